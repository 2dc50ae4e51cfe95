/*
 * Keeps a UTC offset text in step with a detection mode and checks offsets typed by hand. The
 * setters of TTimeZoneConf hold the rule that the text is empty unless the mode is tzManual, and
 * fall back on FusoHorarioDoSistema when no text is given. Manual text goes through ValidarFuso,
 * which splits it with Caracteres and reads the numbers with DuasCasas, before it is stored.
 * ConfiguracaoFusoGlobal hands out one shared instance.
 */
#include "framework/pcnAuxiliar.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/SysUtils.h"

namespace {

// Drops every character up to 0x20 at both ends.
std::string_view Aparado(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
  return s.substr(b, e - b);
}

// Splits a UTF-8 text into its characters (a malformed byte counts as one character), so the
// checks count characters, not bytes. Answers false when there are more than N characters.
template <std::size_t N>
bool Caracteres(std::string_view s, std::string_view (&out)[N], std::size_t& count) {
  count = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + len > s.size()) len = 1;
    for (std::size_t k = 1; k < len; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
        len = 1;
        break;
      }
    }
    // With N = 6, a seventh character ends the scan here while out is full, so nothing is written
    // past the array.
    if (count == N) return false;
    out[count++] = s.substr(i, len);
    i += len;
  }
  return true;
}

// Two characters read as a decimal integer with an optional sign; -99 when they are no integer.
int DuasCasas(std::string_view a, std::string_view b) {
  // A multi-byte character has a size above 1 and is refused here, so a[0] and b[0] are whole
  // characters.
  if (a.size() != 1 || b.size() != 1) return -99;
  char c1 = a[0], c2 = b[0];
  auto digito = [](char c) { return c >= '0' && c <= '9'; };
  if (digito(c1) && digito(c2)) return (c1 - '0') * 10 + (c2 - '0');
  if ((c1 == '-' || c1 == '+') && digito(c2)) return c1 == '-' ? -(c2 - '0') : c2 - '0';
  return -99;
}

void ValidarFuso(std::string_view v) {
  std::string_view ch[6];
  std::size_t n = 0;
  if (!Caracteres(v, ch, n) || n != 6) throw Exception("Tamanho de TimeZone deve ser 6. Ex: -03:00");
  if (ch[0] != "+" && ch[0] != "-") throw Exception("Primeiro caractere deve ser \"+,-\". Ex: -03:00");
  if (ch[3] != ":") throw Exception("Quarto caractere deve ser \":\". Ex: -03:00");
  int hora = DuasCasas(ch[1], ch[2]);
  // DuasCasas answers -99 for text that is no number, which this range and the minute range below
  // both reject.
  if (hora < -11 || hora > 14) throw Exception("Hora deve estar entre -11 a +14. Ex: -03:00");
  int minuto = DuasCasas(ch[4], ch[5]);
  if (minuto < 0 || minuto > 59) throw Exception("Minuto deve estar entre 0 a 59. Ex: -03:00");
}

}  // namespace

void TTimeZoneConf::Assign(const TTimeZoneConf& Source) {
  if (&Source == this) return;
  FModoDeteccao = Source.FModoDeteccao;
  FTimeZoneStr = Source.FTimeZoneStr;
}

void TTimeZoneConf::SetModoDeteccao(TTimeZoneModoDeteccao Value) {
  if (Value == FModoDeteccao) return;
  FModoDeteccao = Value;
  if (FModoDeteccao != tzManual)
    FTimeZoneStr.clear();
  else if (FTimeZoneStr.empty())
    FTimeZoneStr = FusoHorarioDoSistema();
}

void TTimeZoneConf::SetTimeZoneStr(const std::string& Value) {
  if (Value == FTimeZoneStr) return;
  if (FModoDeteccao != tzManual) {
    FTimeZoneStr.clear();
    return;
  }
  if (Aparado(Value).empty()) {
    FTimeZoneStr = FusoHorarioDoSistema();
    return;
  }
  // Checked before the assignment, so an exception leaves FTimeZoneStr as it was. Blanks are not
  // trimmed: " -03:00" has seven characters and is refused.
  ValidarFuso(Value);
  FTimeZoneStr = Value;
}

std::string FusoHorarioDoSistema() {
  int minutos = platform::CurrentClock().UtcOffsetMinutes(Now());
  // The sign is taken before the division, which would lose it under one hour: -30 gives "-00:30",
  // and -180 gives "-03:00".
  char sinal = minutos < 0 ? '-' : '+';
  int total = std::abs(minutos);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%c%02d:%02d", sinal, (total / 60) % 100, total % 60);
  return buf;
}

TTimeZoneConf& ConfiguracaoFusoGlobal() {
  static TTimeZoneConf instancia;
  return instancia;
}
