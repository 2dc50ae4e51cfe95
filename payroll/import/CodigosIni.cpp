/*
 * Translates codes of the payroll's INI files into zero-based ordinal text. OrdinalDaFaixa matches
 * a contiguous range and OrdinalListado a list of pairs; both report a miss without judging it.
 * The functions built on them decide what a miss means: keep the text, put another in its place,
 * or raise EConvertError. Field functions such as TpInscEstabelecimento then only supply the range
 * or table. No state is kept between calls.
 */
#include "payroll/import/CodigosIni.h"

#include <algorithm>

#include "platform/StrUtils.h"

namespace folhaini {

namespace {

// Being noreturn, it lets OrdinalDaTabela end on this call without a return value.
[[noreturn]] void ForaDaLista(std::string_view Valor, const std::string& Aceitos) {
  throw EConvertError(ValorCitado(Valor, '\'') + " não é um código aceito (" + Aceitos + ")");
}

}  // namespace

int InteiroDoCodigo(std::string_view Valor) {
  // The digits rule is the line reader's; here blanks and tabs at both ends do not count.
  int n = 0;
  if (!TextoInteiro(SemBrancosNasPontas(Valor), n))
    throw EConvertError(ValorCitado(Valor, '\'') + " is not a valid integer value");
  return n;
}

std::optional<std::string> OrdinalDaFaixa(std::string_view Valor, int Primeiro, int Ultimo) {
  int n = 0;
  if (!TextoInteiro(SemBrancosNasPontas(Valor), n) || n < Primeiro || n > Ultimo) return std::nullopt;
  // Code 3 of a range 1 to 4 gives "2".
  return IntToStr(n - Primeiro);
}

std::optional<std::string> OrdinalListado(std::string_view Valor, std::initializer_list<std::pair<int, int>> Codigos) {
  int n = 0;
  if (!TextoInteiro(SemBrancosNasPontas(Valor), n)) return std::nullopt;
  for (const auto& [codigo, ordinal] : Codigos)
    if (codigo == n) return IntToStr(ordinal);
  return std::nullopt;
}

std::string FaixaOuComoEsta(std::string_view Valor, int Primeiro, int Ultimo) {
  if (auto o = OrdinalDaFaixa(Valor, Primeiro, Ultimo)) return *o;
  // A value kept as read is refused by the builders unless it reads as an ordinal of the range
  // ("0" of codes 1 to 4 would be sent as code 1): such a value is refused here, never sent as a
  // code the file did not give.
  int n = 0;
  // With codes 1 to 4 the ordinals are 0 to 3, so "0" is refused while "7" passes on as read. In a
  // range that starts at 0 every ordinal is itself a code, and this never raises.
  if (TextoInteiro(SemBrancosNasPontas(Valor), n) && n >= 0 && n <= Ultimo - Primeiro)
    throw EConvertError(ValorCitado(Valor, '\'') + " está fora da tabela (aceitos: " + IntToStr(Primeiro) + " a " +
                        IntToStr(Ultimo) + ")");
  return std::string(Valor);
}

std::string FaixaOu(std::string_view Valor, int Primeiro, int Ultimo, std::string_view Outro) {
  return OrdinalDaFaixa(Valor, Primeiro, Ultimo).value_or(std::string(Outro));
}

std::string DigitosDaSecao(const std::string& Secao, std::string_view Tipo) {
  // The two extra characters are one digit and the "]", so a section without a number gives "".
  // The comparison is case-sensitive: Secao and Tipo must come in the same case.
  if (Secao.size() < Tipo.size() + 2 || Secao.compare(0, Tipo.size(), Tipo) != 0 || Secao.back() != ']') return "";
  // For "[DMDEV01]" and "[DMDEV" the length is 9 - 6 - 1 = 2, giving "01"; leading zeros are kept.
  std::string d = Secao.substr(Tipo.size(), Secao.size() - Tipo.size() - 1);
  for (char c : d)
    if (c < '0' || c > '9') return "";
  return d;
}

std::string OrdinalDaTabela(std::string_view Valor, std::initializer_list<std::pair<int, int>> Codigos,
                            std::string_view Vazio) {
  // Tested before the conversion, which would raise for an empty text.
  if (SemBrancosNasPontas(Valor).empty()) return std::string(Vazio);
  const int n = InteiroDoCodigo(Valor);
  std::string aceitos;
  for (const auto& [codigo, ordinal] : Codigos) {
    if (codigo == n) return IntToStr(ordinal);
    // The list for the message grows during the search, so it is complete exactly when no code
    // matched.
    aceitos += (aceitos.empty() ? "" : ", ") + IntToStr(codigo);
  }
  ForaDaLista(Valor, aceitos);
}

std::string FaixaOuRecusa(std::string_view Valor, int Primeiro, int Ultimo, std::string_view OQue) {
  if (SemBrancosNasPontas(Valor).empty()) return "";
  if (auto o = OrdinalDaFaixa(Valor, Primeiro, Ultimo)) return *o;
  throw EConvertError(ValorCitado(Valor, '\'') + " não é " + std::string(OQue) + " (aceitos: " + IntToStr(Primeiro) +
                      " a " + IntToStr(Ultimo) + ")");
}

std::string TmpParc(std::string_view Valor) {
  if (SemBrancosNasPontas(Valor).empty()) return "";
  // Codes 0 and 1 share ordinal 0. Every integer from 0 to 3 is a listed code, so the refusal for
  // unlisted ordinals cannot occur here; "5" is returned as read.
  return ListadoOuComoEsta(Valor, {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}}, "0 a 4");
}

std::string ListadoOuComoEsta(std::string_view Valor, std::initializer_list<std::pair<int, int>> Codigos,
                              std::string_view Aceitos) {
  if (auto o = OrdinalListado(Valor, Codigos)) return *o;
  int maior = 0;
  // The limit is the largest ordinal, not the largest code. For the working-day table it is 7: "0"
  // raises, "8" is returned as read and "9" gives "7".
  for (const auto& c : Codigos) maior = std::max(maior, c.second);
  int n = 0;
  if (TextoInteiro(SemBrancosNasPontas(Valor), n) && n >= 0 && n <= maior)
    throw EConvertError(ValorCitado(Valor, '\'') + " está fora da tabela (aceitos: " + std::string(Aceitos) + ")");
  return std::string(Valor);
}

std::string TpInscEstabelecimento(std::string_view Valor) {
  return FaixaOuRecusa(Valor, 1, 4, "um tipo de inscrição do estabelecimento");
}

std::string IndRetif(std::string_view Valor) {
  // A blank code stays empty: the builder tells an original (no receipt) from a receipt given
  // without its indicator.
  if (Valor.find_first_not_of(' ') == std::string_view::npos) return "";
  return FaixaOuComoEsta(Valor, 1, 2);
}

// The conversion runs first, so a text that is no integer raises before OrdinalUmDois is reached.
std::string OrdinalProcEmi(std::string_view Valor) { return OrdinalUmDois(InteiroDoCodigo(Valor), Valor); }

std::string OrdinalTpJornada(std::string_view Valor) {
  return ListadoOuComoEsta(Valor, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {9, 7}}, "1 a 7, 9");
}

std::string SimNaoOuComoEsta(std::string_view Valor) {
  // Blanks are removed only for the comparison; a value that is neither yes nor no keeps them.
  if (const char* o = SimNaoParaOrdinal(SemBrancosNasPontas(Valor))) return o;
  return std::string(Valor);
}

}  // namespace folhaini
