/*
 * Checks dates and document numbers, shifts dates by years and empties folder trees. CNPJValido
 * and CPFValido differ only in length and weights and share ConfereDigitos. LimpaPasta makes all
 * its refusals before LimparArvore deletes anything.
 */
#include "payroll/records/UUtil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "framework/ZIDiUtil.h"
#include "platform/FileUtils.h"
#include "platform/FormatSettings.h"
#include "platform/Formatting.h"
#include "platform/StrUtils.h"
#include "platform/ProgramVersion.h"

namespace {

// The digits of a CNPJ or CPF written with or without ".", "/" and "-"; false for any other
// character.
bool DigitosDocumento(std::string_view Texto, std::string& Digitos) {
  // On false the digits gathered so far stay in Digitos, so use them only after true. Separators
  // are accepted at any position.
  Digitos.clear();
  for (char c : Texto) {
    if (c == '.' || c == '/' || c == '-') continue;
    if (c < '0' || c > '9') return false;
    Digitos.push_back(c);
  }
  return true;
}

// Remainders 0 and 1 both give 0: a sum of 23 leaves 1 and gives 0, while 54 leaves 10 and gives
// 1.
int DigitoModulo11(int soma) {
  const int r = soma % 11;
  return r < 2 ? 0 : 11 - r;
}

}  // namespace

bool DataMascaraValida(std::string_view Texto) {
  // Compared exactly, so a partly filled mask such as "01/  /    " goes on to the parser.
  if (Texto == "  /  /    " || Texto == "  /  /  " || Texto == " / /  " || Texto == "  -  -    ") return false;
  TDateTime d;
  return TryStrToDateTime(Texto, d);
}

bool DataSemSeparadorValida(std::string_view Texto, std::string_view Separador) {
  std::string t;
  t += Texto.substr(0, 2);
  t += Separador;
  // The size tests keep substr from throwing on short text: with "/", "0102" becomes "01/02/" and
  // "01022024" becomes "01/02/2024". Characters after the eighth are ignored.
  if (Texto.size() > 2) t += Texto.substr(2, 2);
  t += Separador;
  if (Texto.size() > 4) t += Texto.substr(4, 4);
  TDateTime d;
  return TryStrToDate(t, d, platform::CurrentFormatSettings());
}

namespace {

// The two check digits of a document of Tamanho digits by the modulo-11 rule: weights by the
// position (from 1) of each digit before them.
bool ConfereDigitos(std::string_view Texto, size_t Tamanho, int (*Peso1)(int), int (*Peso2)(int)) {
  std::string d;
  // Settling the length first keeps every index below inside d.
  if (!DigitosDocumento(Texto, d) || d.size() != Tamanho) return false;
  int soma1 = 0, soma2 = 0;
  for (int p = 1; p <= static_cast<int>(Tamanho) - 2; ++p) {
    const int x = d[static_cast<size_t>(p - 1)] - '0';
    soma1 += x * Peso1(p);
    soma2 += x * Peso2(p);
  }
  const int dv1 = DigitoModulo11(soma1);
  // The first check digit enters the second sum with weight 2, so dv1 must be known by now. For a
  // CPF beginning with nine 1s, 54 gives 1, then 63 + 2 = 65 leaves 10 and gives 1.
  const int dv2 = DigitoModulo11(soma2 + 2 * dv1);
  return d[Tamanho - 2] - '0' == dv1 && d[Tamanho - 1] - '0' == dv2;
}

}  // namespace

bool CNPJValido(std::string_view Texto) {
  // The weights run 5 to 2 then 9 to 2 for the first digit, and 6 to 2 then 9 to 3 for the second.
  return ConfereDigitos(
      Texto, 14, [](int p) { return p <= 4 ? 6 - p : 14 - p; }, [](int p) { return p <= 5 ? 7 - p : 15 - p; });
}

bool CPFValido(std::string_view Texto) {
  return ConfereDigitos(Texto, 11, [](int p) { return 11 - p; }, [](int p) { return 12 - p; });
}

std::string ApenasDigitos(std::string_view Texto) { return SomenteDigitos(Texto); }

std::string VersaoDoExecutavel() {
  char texto[64];
  // Four ints of at most 11 characters, three dots and the terminator need 48 of the 64 bytes.
  std::snprintf(texto, sizeof texto, "%d.%d.%d.%d", platform::kVersionMajor, platform::kVersionMinor,
                platform::kVersionRelease, platform::kVersionBuild);
  return texto;
}

bool VariantEhInteiro(const Variant& Valor) {
  std::string texto;
  try {
    // A variant whose conversion to text raises Exception counts as no integer.
    texto = Valor.AsString();
  } catch (const Exception&) {
    return false;
  }
  int n;
  return TryStrToInt(texto, n);
}

TDateTime SomaAnos(TDateTime Data, int Anos) {
  int ano, mes, dia;
  DecodeDate(Data, ano, mes, dia);
  const int alvo = ano + Anos;
  // 29 February 2024 plus 1 year becomes 28 February 2025; plus 4 years it stays the 29th.
  if (mes == 2 && dia == 29 && !IsLeapYear(alvo)) dia = 28;
  const TDateTime hora = TimeOf(Data);
  const TDateTime data = EncodeDate(alvo, mes, dia);
  // Below day zero the time counts away from zero: day -2 at 06:00 is -2.25, so the time is
  // subtracted.
  return data >= 0 ? data + hora : data - hora;
}

namespace {

// The path must end in "/", as entry names are appended to it directly.
void LimparArvore(const std::string& pasta) {
  for (const platform::FileEntry& e : platform::ListFolder(pasta)) {
    const std::string caminho = pasta + e.Name;
    struct stat st;
    // lstat describes a link itself, so a link to a folder goes to unlink instead of being walked.
    if (::lstat(caminho.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      // A folder we cannot write into keeps its files: give its owner the rights back first.
      if ((st.st_mode & S_IRWXU) != S_IRWXU) ::chmod(caminho.c_str(), st.st_mode | S_IRWXU);
      LimparArvore(caminho + "/");
    } else {
      ::unlink(caminho.c_str());  // links are removed themselves, never followed
    }
  }
}

// Resolves links and ".." before comparing, so "/usr/.." counts as the root.
bool MesmaPasta(const std::string& a, const std::string& b) {
  std::error_code ec1, ec2;
  const auto ca = std::filesystem::weakly_canonical(a, ec1);
  const auto cb = std::filesystem::weakly_canonical(b, ec2);
  return !ec1 && !ec2 && ca == cb;
}

}  // namespace

bool LimpaPasta(const std::string& Pasta) {
  const std::string t = Trim(Pasta);
  if (t.empty()) throw Exception("LimpaPasta: pasta não informada");
  if (MesmaPasta(t, "/")) throw Exception("LimpaPasta: a raiz do sistema de arquivos não pode ser limpa: " + t);
  for (const std::string& home : platform::HomeFolders())
    if (MesmaPasta(t, home)) throw Exception("LimpaPasta: a pasta pessoal do usuário não pode ser limpa: " + t);
  const std::string pasta = platform::IncludeTrailingPathDelimiter(t);
  struct stat st;
  // The trailing "/" is taken off because lstat would follow a link written with it; a link to a
  // folder therefore returns false.
  if (::lstat(platform::ExcludeTrailingPathDelimiter(pasta).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return false;
  LimparArvore(pasta);
  return true;
}
