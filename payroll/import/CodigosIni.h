#pragma once
// The code translations of the payroll's per-event files: a payroll code becomes the ordinal text of
// the component's enumeration ("1" becomes "0"). Codes are read as integers ("01" is 1; blanks and
// tabs at both ends do not count).
//
// The tables of the readers are the payroll's export contract. A code is never sent as another one:
// a value outside the codes a key maps is either refused here (EConvertError, which the line engine
// turns into an import error naming file, line, section, key and value) or kept as read, and the
// builder, which checks it against its list for the chosen layout, refuses it naming the value.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "payroll/import/LeitorLinhasIni.h"

namespace folhaini {

// The integer of a code; EConvertError "'<text>' is not a valid integer value".
int InteiroDoCodigo(std::string_view Valor);

// The ordinal of a code Primeiro to Ultimo (the code less Primeiro), or nothing when the value is no
// integer of that range.
std::optional<std::string> OrdinalDaFaixa(std::string_view Valor, int Primeiro, int Ultimo);
// The ordinal of a listed code (code, ordinal), or nothing when the value is no listed integer.
std::optional<std::string> OrdinalListado(std::string_view Valor, std::initializer_list<std::pair<int, int>> Codigos);

// Codes Primeiro to Ultimo: the code less Primeiro; any other value as read, except an integer that
// would read as an ordinal of the range (0 of codes 1 to 4), which raises EConvertError.
std::string FaixaOuComoEsta(std::string_view Valor, int Primeiro, int Ultimo);
// Codes Primeiro to Ultimo: the code less Primeiro; any other value (the empty one included) Outro.
std::string FaixaOu(std::string_view Valor, int Primeiro, int Ultimo, std::string_view Outro);

// The digits of a section of a numbered kind: "[IDEESTABLOT02001]" of "[IDEESTABLOT" gives "02001";
// "" when the section is not the kind followed by digits and "]".
std::string DigitosDaSecao(const std::string& Secao, std::string_view Tipo);

// Codes as listed: code to ordinal. An empty value gives Vazio; any other value raises, naming the
// codes accepted.
std::string OrdinalDaTabela(std::string_view Valor, std::initializer_list<std::pair<int, int>> Codigos,
                            std::string_view Vazio = "");

// A code that states a fact (a kind, a reason): Primeiro to Ultimo give the code less Primeiro; a
// value of blanks only is empty (nothing stated, which the builders refuse where the layout sends
// it); any other value raises "'<value>' não é <OQue> (aceitos: Primeiro a Ultimo)", since it would
// be sent as a fact the file never stated.
std::string FaixaOuRecusa(std::string_view Valor, int Primeiro, int Ultimo, std::string_view OQue);

// The inscription kind of an establishment (S-1200, S-2299): the payroll's 1 to 4 give "0" to "3"; a
// value of blanks only is empty (no kind stated, which the builders refuse); any other value raises,
// since it would be sent as a kind the file never stated.
std::string TpInscEstabelecimento(std::string_view Valor);

// The part-time kind of a contract (S-2200, S-2206): the payroll's 1 to 4 give "0" to "3", and "0",
// eSocial's code of "not part-time", gives "0" as well; a value of blanks only is empty (the builders
// refuse it where the layout sends the working hours); any other value as read (the builders refuse
// it, naming it).
std::string TmpParc(std::string_view Valor);

// A code listed as (code, ordinal): a listed code gives its ordinal; a value of blanks only, or one
// that is no integer of the ordinals' range, as read (the builder refuses it, naming it); an integer
// of that range that is no code raises "'<value>' está fora da tabela (aceitos: <Aceitos>)", since it
// would be sent as the code of that ordinal.
std::string ListadoOuComoEsta(std::string_view Valor, std::initializer_list<std::pair<int, int>> Codigos,
                              std::string_view Aceitos);

// "S" to "0" and "N" to "1" without regard to case (blanks and tabs at both ends aside); any other
// value as read.
std::string SimNaoOuComoEsta(std::string_view Valor);

// The rectification indicator of the non-periodic files: a value of blanks only gives "0", the codes
// 1 and 2 give "0" and "1", any other value is stored as read.
std::string IndRetif(std::string_view Valor);

// The emission process: 1 and 2 become "0" and "1"; other integers stay as read (the builders do
// not send it); a text that is no integer, the empty one included, raises.
std::string OrdinalProcEmi(std::string_view Valor);

// The kind of working day: codes 1 to 7 in the component's order, then 9 (the last value); any other
// value as read, except 0, which would read as the first ordinal and raises.
std::string OrdinalTpJornada(std::string_view Valor);

// A text property stored through a translation.
template <class R, class F>
TCampoIni<R> CampoComo(std::string Secao, std::string Chave, std::string R::*Propriedade, F Traduzir) {
  return {std::move(Secao), std::move(Chave),
          [Propriedade, Traduzir](R& r, std::string_view v) { r.*Propriedade = Traduzir(v); }};
}

}  // namespace folhaini
