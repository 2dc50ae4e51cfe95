#pragma once
// The code translations of the payroll's per-event files: a payroll code becomes the ordinal text of
// the component's enumeration ("1" becomes "0"). Codes are read as integers ("01" is 1; blanks and
// tabs at both ends do not count); a code outside the ones a key maps, or a text that is no integer,
// raises EConvertError, which the line engine turns into an import error naming file, line, section,
// key and value.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "payroll/import/LeitorLinhasIni.h"

namespace folhaini {

// The integer of a code; EConvertError "'<text>' is not a valid integer value".
int InteiroDoCodigo(std::string_view Valor);

// Codes Primeiro to Ultimo in the component's order: the code less Primeiro. An empty value (after
// the blanks at both ends) gives Vazio.
std::string OrdinalDoCodigo(std::string_view Valor, int Primeiro, int Ultimo, std::string_view Vazio = "");

// Codes as listed: code to ordinal. An empty value gives Vazio.
std::string OrdinalDaTabela(std::string_view Valor, std::initializer_list<std::pair<int, int>> Codigos,
                            std::string_view Vazio = "");

// "S" to "0" and "N" to "1" without regard to case; any other non-empty value raises. An empty value
// gives Vazio.
std::string OrdinalSimNao(std::string_view Valor, std::string_view Vazio = "");

// The emission process: 1 and 2 become "0" and "1"; other integers stay as read (the builders do
// not send it); a text that is no integer, the empty one included, raises.
std::string OrdinalProcEmi(std::string_view Valor);

// The kind of working day: codes 1 to 7 in the component's order, then 9 (the last value).
std::string OrdinalTpJornada(std::string_view Valor);

// A text property stored through a translation.
template <class R, class F>
TCampoIni<R> CampoComo(std::string Secao, std::string Chave, std::string R::*Propriedade, F Traduzir) {
  return {std::move(Secao), std::move(Chave),
          [Propriedade, Traduzir](R& r, std::string_view v) { r.*Propriedade = Traduzir(v); }};
}

}  // namespace folhaini
