/*
 * Turns the text of the group last extracted by a TLeitor into typed values, strictly enough that
 * a malformed number raises EConvertError instead of passing as another value. Inteiro and Decimal
 * check the raw text character by character, and Byte narrows what Inteiro gives. AtributoDoGrupo
 * and ConteudoDoGrupo work on the group's markup directly, without a reader. LerInscricao and
 * LerStatus combine the field helpers to fill whole records.
 */
#include "esocial/pcesRetornoClass.h"

#include <cmath>
#include <limits>

#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "platform/StrUtils.h"

namespace pcesRetornoClass {

namespace {

// Names the tag and the refused text in the message. Being noreturn, it may end a path of a
// function that must give a value, as in the catch of Decimal.
[[noreturn]] void ErroConversao(std::string_view Tag, std::string_view Valor, const char* tipo) {
  std::string msg = "Tag <";
  msg.append(Tag);
  msg += "> com conteúdo inválido (";
  msg += tipo;
  msg += "): '";
  msg.append(Valor);
  msg += "'";
  throw EConvertError(ConverterTextoNativo(msg));
}

// The trimmed, undecoded content of the field.
std::string Bruto(TLeitor& Leitor, std::string_view Tag) { return Leitor.rCampo(tcEsp, Tag).AsString(); }


bool EhBranco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Texto(TLeitor& Leitor, std::string_view Tag) { return Leitor.rCampo(tcStr, Tag).AsString(); }

int Inteiro(TLeitor& Leitor, std::string_view Tag) {
  const std::string v = Bruto(Leitor, Tag);
  if (v.empty()) return 0;
  size_t i = 0;
  bool negativo = false;
  if (v[0] == '+' || v[0] == '-') {
    negativo = v[0] == '-';
    i = 1;
  }
  // A sign with no digit after it is refused here; the loop below would otherwise give 0.
  if (i >= v.size()) ErroConversao(Tag, v, "inteiro");
  int64_t n = 0;
  for (; i < v.size(); ++i) {
    const char c = v[i];
    if (c < '0' || c > '9') ErroConversao(Tag, v, "inteiro");
    n = n * 10 + (c - '0');
    // The bound is checked after each digit, so n stays far from the int64_t limit however long
    // the text is. It lets 2147483648 through because the sign is not yet applied: "-2147483648"
    // is then valid, while "2147483648" fails the check after the loop.
    if (n > static_cast<int64_t>(std::numeric_limits<int>::max()) + 1) ErroConversao(Tag, v, "inteiro");
  }
  if (negativo) n = -n;
  if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min()) ErroConversao(Tag, v, "inteiro");
  return static_cast<int>(n);
}

uint8_t Byte(TLeitor& Leitor, std::string_view Tag) {
  const int n = Inteiro(Leitor, Tag);
  // The message shows the converted number, so "+0300" is reported as '300'.
  if (n < 0 || n > 255) ErroConversao(Tag, std::to_string(n), "byte");
  return static_cast<uint8_t>(n);
}

double Decimal(TLeitor& Leitor, std::string_view Tag) {
  const std::string v = Bruto(Leitor, Tag);
  if (v.empty()) return 0;
  // Only a sign, digits and one decimal separator: TextoParaFloat would also drop thousands
  // separators, which an answer never carries.
  size_t separadores = 0, digitos = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (c >= '0' && c <= '9') ++digitos;
    else if (c == '.' || c == ',') ++separadores;
    else if (!((c == '-' || c == '+') && i == 0)) ErroConversao(Tag, v, "decimal");
  }
  // "44,5" has three digits and one separator and goes on; "1.234,56" has two separators and "-"
  // has no digit, so both are refused.
  if (digitos == 0 || separadores > 1) ErroConversao(Tag, v, "decimal");
  try {
    return TextoParaFloat(v);
  } catch (const EConvertError&) {
    ErroConversao(Tag, v, "decimal");
  }
}

TDateTime Data(TLeitor& Leitor, std::string_view Tag) {
  return Leitor.rCampo(tcDat, Tag).AsDateTime();
}

TDateTime DataHora(TLeitor& Leitor, std::string_view Tag) {
  return Leitor.rCampo(tcDatHor, Tag).AsFloat();
}

std::string AtributoDoGrupo(std::string_view Grupo, std::string_view Atributo) {
  const size_t inicio = Grupo.find('<');
  if (inicio == std::string_view::npos || Atributo.empty()) return {};
  size_t fim = FimDaTagInicial(Grupo, inicio);
  if (fim == std::string_view::npos) fim = Grupo.size();
  const std::string_view tag = Grupo.substr(inicio, fim - inicio);

  // Walk the attributes name="value" of the tag, after its element name.
  size_t p = 1;
  while (p < tag.size() && !EhBranco(tag[p])) ++p;
  while (p < tag.size()) {
    while (p < tag.size() && EhBranco(tag[p])) ++p;
    const size_t nomeIni = p;
    while (p < tag.size() && tag[p] != '=' && !EhBranco(tag[p]) && tag[p] != '/') ++p;
    const std::string_view nome = tag.substr(nomeIni, p - nomeIni);
    while (p < tag.size() && EhBranco(tag[p])) ++p;
    if (p >= tag.size() || tag[p] != '=') {
      // Without this step a "/" would give an empty name and leave p in place, and the loop would
      // never end.
      if (p == nomeIni) ++p;  // a stray character ("/" of a self-closed tag)
      continue;
    }
    ++p;
    while (p < tag.size() && EhBranco(tag[p])) ++p;
    if (p >= tag.size()) break;
    const char aspa = tag[p];
    if (aspa != '"' && aspa != '\'') break;
    const size_t valorIni = ++p;
    while (p < tag.size() && tag[p] != aspa) ++p;
    const std::string_view valor = tag.substr(valorIni, p - valorIni);
    ++p;
    if (nome == Atributo) return DecodificarConteudoXML(valor);
  }
  return {};
}

std::string ConteudoDoGrupo(std::string_view Grupo, std::string_view Tag) {
  const size_t inicio = Grupo.find('<');
  if (inicio == std::string_view::npos) return {};
  const size_t fimTag = FimDaTagInicial(Grupo, inicio);
  if (fimTag == std::string_view::npos || (fimTag > 0 && Grupo[fimTag - 1] == '/')) return {};
  std::string fecha = "</";
  fecha.append(Tag);
  fecha += '>';
  size_t fim = Grupo.rfind(fecha);
  // With no closing tag after the start tag, the content runs to the end of the group.
  if (fim == std::string_view::npos || fim <= fimTag) fim = Grupo.size();
  return std::string(TrimView(Grupo.substr(fimTag + 1, fim - fimTag - 1)));
}

bool TextoParaBooleano(std::string_view Valor, bool& Ok) {
  const std::string_view v = TrimView(Valor);
  Ok = true;
  // Setting bit 0x20 turns an ASCII capital into its small letter, so "TRUE" and "True" both
  // match.
  if (v.size() == 4 && (v[0] | 0x20) == 't' && (v[1] | 0x20) == 'r' && (v[2] | 0x20) == 'u' && (v[3] | 0x20) == 'e')
    return true;
  if (v.size() == 5 && (v[0] | 0x20) == 'f' && (v[1] | 0x20) == 'a' && (v[2] | 0x20) == 'l' &&
      (v[3] | 0x20) == 's' && (v[4] | 0x20) == 'e')
    return false;
  size_t i = (!v.empty() && (v[0] == '-' || v[0] == '+')) ? 1 : 0;
  if (i < v.size()) {
    bool zero = true;
    // The digits are only looked at, never converted, so no length can overflow: "-0" and "000"
    // give false, "010" gives true.
    for (; i < v.size(); ++i) {
      if (v[i] < '0' || v[i] > '9') {
        Ok = false;
        return false;
      }
      if (v[i] != '0') zero = false;
    }
    return !zero;
  }
  // Reached by empty text and by a lone sign.
  Ok = false;
  return false;
}

void LerInscricao(TLeitor& Leitor, TInscricao& Inscricao) {
  bool ok = false;
  Inscricao.TpInsc = StrToTpInsc(ok, Texto(Leitor, "tpInsc"));
  Inscricao.NrInsc = Texto(Leitor, "nrInsc");
}

void LerStatus(TLeitor& Leitor, TStatus& Status, bool ComTempoEstimado) {
  Status.cdResposta = Inteiro(Leitor, "cdResposta");
  Status.descResposta = Texto(Leitor, "descResposta");
  // Without ComTempoEstimado the field keeps the value it had.
  if (ComTempoEstimado) Status.tempoEstimadoConclusao = Inteiro(Leitor, "tempoEstimadoConclusao");
}

}  // namespace pcesRetornoClass
