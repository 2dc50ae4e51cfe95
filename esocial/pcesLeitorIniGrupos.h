#pragma once
// Optional groups and hand-walked lists of the periodic events' INI readers, read by the same rules
// as the numbered lists of TLeitorIniEvento: a group given without its opening key is that key's
// missing-key error, never a group dropped with what the text gave for it; a numbered section
// present after its list ended is refused naming it.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "esocial/pcesLeitorIni.h"

namespace pcesLeitorIniGrupos {

// Whether the optional group read from Secao is given: its guard key (Guarda, an element the group
// requires) holds a value. When it does not, Secao giving any other value, or one of the sections
// Dependentes (read only inside the group) giving any value, is the guard's missing-key error.
inline bool GrupoInformado(const TLeitorIniEvento& ini, std::string_view Secao, std::string_view Guarda,
                           std::initializer_list<std::string_view> Dependentes = {}) {
  if (!ini.Texto(Secao, Guarda).empty()) return true;
  bool dado = ini.SecaoComValor(Secao);
  for (std::string_view d : Dependentes) dado = dado || ini.SecaoComValor(d);
  if (dado) ini.ChaveAusente(Secao, Guarda);
  return false;
}

// The same for a group only some layouts write (Escrito): elsewhere none of its keys is demanded,
// its guard included: the group is given when its section (or a dependant) gives a value, and the
// writer names it in the Log as not sent.
inline bool GrupoInformadoSe(bool Escrito, const TLeitorIniEvento& ini, std::string_view Secao, std::string_view Guarda,
                             std::initializer_list<std::string_view> Dependentes = {}) {
  if (Escrito) return GrupoInformado(ini, Secao, Guarda, Dependentes);
  bool dado = ini.SecaoComValor(Secao);
  for (std::string_view d : Dependentes) dado = dado || ini.SecaoComValor(d);
  return dado;
}

// The same where the dependants are given by name at run time.
inline bool GrupoInformado(const TLeitorIniEvento& ini, std::string_view Secao, std::string_view Guarda,
                           const std::string& Dependente) {
  if (!ini.Texto(Secao, Guarda).empty()) return true;
  if (ini.SecaoComValor(Secao) || ini.SecaoComValor(Dependente)) ini.ChaveAusente(Secao, Guarda);
  return false;
}

// A rubric (TLeitorIniEvento::LerRubrica) whose group the layout writes only where Escrita: there
// its table code and amount are required; elsewhere every key is read as given (the writer tells
// the group has no place), none required.
inline void LerRubricaSe(const TLeitorIniEvento& ini, bool Escrita, std::string_view Secao, const std::string& codRubr,
                         TRubricaCollectionItem& Rubrica, bool ComIndApurIR) {
  if (Escrita) {
    ini.LerRubrica(Secao, codRubr, Rubrica, ComIndApurIR);
    return;
  }
  Rubrica.codRubr = codRubr;
  Rubrica.ideTabRubr = ini.Texto(Secao, "ideTabRubr");
  Rubrica.qtdRubr = ini.Decimal(Secao, "qtdRubr");
  Rubrica.fatorRubr = ini.Decimal(Secao, "fatorRubr");
  Rubrica.vrUnit = ini.Decimal(Secao, "vrUnit");
  Rubrica.vrRubr = ini.Decimal(Secao, "vrRubr");
  if (ComIndApurIR) Rubrica.indApurIR = ini.Codigo(Secao, "indApurIR", "", StrToIndApurIR);
}

// A list without an end key whose item R (Largura digits) exists while one of the sections
// Secoes(R) gives a value, or holds something under it (a blank template does not make an item):
// Item reads each, in order. Termina(R), when given, tells an item that ends the list where it
// stands (a first key "FIM"). An item of the list numbered after the end is refused
// (RecusarSecoesAposOFim) naming its first section that gives a value and the end's first section;
// past the last number the width can write, the list stops (ParaCadaItemNumerado).
template <class FSecoes, class FItem>
void ParaCadaItemPorSecoes(const TLeitorIniEvento& ini, int Largura, FSecoes Secoes, FItem Item,
                           const std::function<bool(const std::string&)>& Termina = {}) {
  auto existe = [&](const std::string& ordinal) -> std::string {
    if (Termina && Termina(ordinal)) return {};
    for (const std::string& s : Secoes(ordinal))
      if (ini.ExisteSecao(s) && !ini.SecaoEmBranco(s)) return s;
    return {};
  };
  int lidos = 0;
  ini.ParaCadaItemNumerado(Largura, existe, [&](const std::string& ordinal) {
    ++lidos;
    Item(ordinal);
  });
  // The end is named by its first present section (the one holding "FIM"), else its first one.
  const std::string ordinalFim = TLeitorIniEvento::SecaoNumerada("", lidos + 1, Largura);
  std::string fim;
  for (const std::string& s : Secoes(ordinalFim))
    if (fim.empty() && ini.ExisteSecao(s)) fim = s;
  if (fim.empty()) {
    const std::vector<std::string> secoesDoFim = Secoes(ordinalFim);
    fim = secoesDoFim.empty() ? ordinalFim : secoesDoFim.front();
  }
  ini.RecusarSecoesAposOFim(Largura, lidos + 1, existe, fim);
}

}  // namespace pcesLeitorIniGrupos
