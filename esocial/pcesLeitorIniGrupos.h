#pragma once
// Optional groups and hand-walked lists of the periodic events' INI readers, read by the same rules
// as the numbered lists of TLeitorIniEvento: a group given without its opening key is that key's
// missing-key error, never a group dropped with what the text gave for it; a numbered section
// present after its list ended is refused naming it.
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
// Secoes(R) exists (Secoes may give none: the list ends there, as at a first key "FIM"): Item
// reads each, in order. An item of the list numbered after the first one
// missing is refused (SecaoAposOFim) naming its first present section; past the last number the
// width can write, the list stops (ParaCadaItemNumerado).
template <class FSecoes, class FItem>
void ParaCadaItemPorSecoes(const TLeitorIniEvento& ini, int Largura, FSecoes Secoes, FItem Item) {
  auto existe = [&](const std::string& ordinal) -> std::string {
    for (const std::string& s : Secoes(ordinal))
      if (ini.ExisteSecao(s)) return s;
    return {};
  };
  int lidos = 0;
  ini.ParaCadaItemNumerado(Largura, existe, [&](const std::string& ordinal) {
    ++lidos;
    Item(ordinal);
  });
  int ultimo = 1;
  for (int i = 0; i < Largura; ++i) ultimo *= 10;
  const std::string fim = TLeitorIniEvento::SecaoNumerada("", lidos + 1, Largura);
  for (int n = lidos + 2; n < ultimo; ++n) {
    const std::string s = existe(TLeitorIniEvento::SecaoNumerada("", n, Largura));
    if (s.empty()) continue;
    const std::vector<std::string> secoesDoFim = Secoes(fim);
    ini.SecaoAposOFim(s, secoesDoFim.empty() ? fim : secoesDoFim.front());
  }
}

}  // namespace pcesLeitorIniGrupos
