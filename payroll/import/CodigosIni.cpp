#include "payroll/import/CodigosIni.h"

#include "platform/StrUtils.h"

namespace folhaini {

namespace {

[[noreturn]] void ForaDaLista(std::string_view Valor, const std::string& Aceitos) {
  throw EConvertError("'" + std::string(Valor) + "' não é um código aceito (" + Aceitos + ")");
}

}  // namespace

int InteiroDoCodigo(std::string_view Valor) {
  // The digits rule is the line reader's; here blanks and tabs at both ends do not count.
  int n = 0;
  if (!TextoInteiro(SemBrancosNasPontas(Valor), n))
    throw EConvertError("'" + std::string(Valor) + "' is not a valid integer value");
  return n;
}

std::string OrdinalDoCodigo(std::string_view Valor, int Primeiro, int Ultimo, std::string_view Vazio) {
  if (SemBrancosNasPontas(Valor).empty()) return std::string(Vazio);
  const int n = InteiroDoCodigo(Valor);
  if (n < Primeiro || n > Ultimo) ForaDaLista(Valor, IntToStr(Primeiro) + " a " + IntToStr(Ultimo));
  return IntToStr(n - Primeiro);
}

std::string OrdinalDaTabela(std::string_view Valor, std::initializer_list<std::pair<int, int>> Codigos,
                            std::string_view Vazio) {
  if (SemBrancosNasPontas(Valor).empty()) return std::string(Vazio);
  const int n = InteiroDoCodigo(Valor);
  std::string aceitos;
  for (const auto& [codigo, ordinal] : Codigos) {
    if (codigo == n) return IntToStr(ordinal);
    aceitos += (aceitos.empty() ? "" : ", ") + IntToStr(codigo);
  }
  ForaDaLista(Valor, aceitos);
}

std::string OrdinalProcEmi(std::string_view Valor) { return OrdinalUmDois(InteiroDoCodigo(Valor), Valor); }

std::string OrdinalTpJornada(std::string_view Valor) {
  return OrdinalDaTabela(Valor, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {9, 7}});
}

std::string OrdinalSimNao(std::string_view Valor, std::string_view Vazio) {
  const std::string_view t = SemBrancosNasPontas(Valor);
  if (t.empty()) return std::string(Vazio);
  if (const char* o = SimNaoParaOrdinal(t)) return o;
  ForaDaLista(Valor, "S ou N");
}

}  // namespace folhaini
