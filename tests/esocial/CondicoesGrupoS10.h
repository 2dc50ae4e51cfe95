#pragma once
// The S-1.0 schema's group conditions that a code of the event decides: each row quotes the
// condition of the group's xs:documentation (CONDICAO_GRUPO, or the field's "Validação") verbatim,
// and its predicate over the event says what the condition asks of the group: present (O), absent
// (N), or nothing the event alone can tell (OC, or a condition on another event). Both roads' gate
// properties check every S-1.0 event they build against this table.
//
//   for (const std::string& v : propriedades::CondicoesVioladas(xml)) ADD_FAILURE() << v;
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace propriedades {

// An event read for the conditions: the first value of an element by its name (anywhere in the
// event, the signature left out), and whether an element of the name is there.
class TEventoCondicoes {
public:
  explicit TEventoCondicoes(const std::string& Xml)
      : FDoc(xmlReadMemory(Xml.data(), static_cast<int>(Xml.size()), nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
             &xmlFreeDoc) {}
  bool Lido() const { return FDoc != nullptr; }
  // The event's own element (evtDeslig ...).
  std::string Raiz() const {
    xmlNodePtr e = Evento();
    return e ? reinterpret_cast<const char*>(e->name) : "";
  }
  // The text of the first element named Nome ("parent/name": under a parent of that name); "" when
  // there is none.
  std::string Valor(const std::string& Nome) const {
    xmlNodePtr n = Achar(Evento(), Nome);
    if (!n) return "";
    xmlChar* c = xmlNodeGetContent(n);
    std::string r = c ? reinterpret_cast<const char*>(c) : "";
    xmlFree(c);
    return r;
  }
  bool Tem(const std::string& Nome) const { return Achar(Evento(), Nome) != nullptr; }

private:
  xmlNodePtr Evento() const {
    xmlNodePtr r = FDoc ? xmlDocGetRootElement(FDoc.get()) : nullptr;
    for (xmlNodePtr f = r ? r->children : nullptr; f; f = f->next)
      if (f->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(f->name)) != "Signature") return f;
    return nullptr;
  }
  // Nome is an element's name, or "parent/name" for one under a parent of that name.
  static xmlNodePtr Achar(xmlNodePtr n, const std::string& Nome) {
    const size_t barra = Nome.find('/');
    const std::string pai = barra == std::string::npos ? "" : Nome.substr(0, barra);
    const std::string nome = barra == std::string::npos ? Nome : Nome.substr(barra + 1);
    for (xmlNodePtr f = n ? n->children : nullptr; f; f = f->next) {
      if (f->type != XML_ELEMENT_NODE) continue;
      if (nome == reinterpret_cast<const char*>(f->name) &&
          (pai.empty() || pai == reinterpret_cast<const char*>(n->name)))
        return f;
      if (xmlNodePtr a = Achar(f, Nome)) return a;
    }
    return nullptr;
  }
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> FDoc;
};

enum class TExigencia { Presente, Ausente, Livre };

struct TCondicaoGrupo {
  const char* evento;    // the event's element
  const char* grupo;     // the group (or field) the condition is about
  const char* portao;    // the code that decides it
  const char* condicao;  // the schema's text, verbatim
  TExigencia (*regra)(const std::string& Codigo, const TEventoCondicoes& Evento);
};

namespace condicoes {

inline bool Em(const std::string& v, std::initializer_list<const char*> Lista) {
  return std::any_of(Lista.begin(), Lista.end(), [&](const char* c) { return v == c; });
}
inline TExigencia OSeNao(bool Presente) { return Presente ? TExigencia::Presente : TExigencia::Ausente; }
// "S-2190" as a number (2190); 0 for another text.
inline int NumeroDoEvento(const std::string& v) {
  if (v.size() != 6 || v.compare(0, 2, "S-") != 0 || v.find_first_not_of("0123456789", 2) != std::string::npos) return 0;
  return std::stoi(v.substr(2));
}

}  // namespace condicoes

inline const std::vector<TCondicaoGrupo>& CondicoesGrupoS10() {
  using namespace condicoes;
  static const std::vector<TCondicaoGrupo> r = {
      {"evtDeslig", "sucessaoVinc", "mtvDeslig",
       "O (se {mtvDeslig}(2299_infoDeslig_mtvDeslig) = [11, 12, 13, 28, 29, 37, 43]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return OSeNao(Em(c, {"11", "12", "13", "28", "29", "37", "43"})); }},
      {"evtDeslig", "transfTit", "mtvDeslig",
       "O (se {mtvDeslig}(2299_infoDeslig_mtvDeslig) = [34]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return OSeNao(c == "34"); }},
      {"evtDeslig", "mudancaCPF", "mtvDeslig",
       "O (se {mtvDeslig}(2299_infoDeslig_mtvDeslig) = [36]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return OSeNao(c == "36"); }},
      {"evtDeslig", "verbasResc", "mtvDeslig",
       "N (se {mtvDeslig}(2299_infoDeslig_mtvDeslig) = [11, 12, 13, 25, 28, 29, 30, 34, 36, 43, 44] OU "
       "{dtDeslig}(2299_infoDeslig_dtDeslig) for anterior ao início de obrigatoriedade dos eventos periódicos para o "
       "empregador OU {tpRegTrab}(2200_vinculo_tpRegTrab) em S-2200 = [2]); OC (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) {
         return Em(c, {"11", "12", "13", "25", "28", "29", "30", "34", "36", "43", "44"}) ? TExigencia::Ausente
                                                                                        : TExigencia::Livre;
       }},
      {"evtAfastTemp", "infoCessao", "codMotAfast",
       "O (se {codMotAfast}(../codMotAfast) = [14]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return OSeNao(c == "14"); }},
      {"evtAfastTemp", "infoMandSind", "codMotAfast",
       "O (se {codMotAfast}(../codMotAfast) = [24]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return OSeNao(c == "24"); }},
      // The declarant's legal nature is not in the event: with 22 the event alone cannot tell.
      {"evtAfastTemp", "infoMandElet", "codMotAfast",
       "O (se {codMotAfast}(../codMotAfast) = [22] e se a natureza jurídica do declarante for igual a 1XX-X, 201-1 "
       "ou 203-8); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return c == "22" ? TExigencia::Livre : TExigencia::Ausente; }},
      // The category and regime are in the worker's registration: with 15 the event alone cannot tell.
      {"evtAfastTemp", "perAquis", "codMotAfast",
       "O (se {codMotAfast}(../codMotAfast) = [15] E (o código de categoria no RET for igual a [1XX, 301, 302, 303, "
       "304, 306, 307, 309, 310, 312, 410] com {tpRegTrab} em S-2200/S-2300 = [1] OU o código de categoria no RET for "
       "igual a [401] com {tpRegTrab}(2300_infoTSVInicio_infoComplementares_infoDirigenteSindical_tpRegTrab) em "
       "S-2300 = [1] ou não informado) E {dtIniAfast}(../dtIniAfast) >= [2021-07-19]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return c == "15" ? TExigencia::Livre : TExigencia::Ausente; }},
      {"evtExclusao", "ideTrabalhador", "tpEvento",
       "O (se {tpEvento}(../tpEvento) corresponder a um dos eventos não periódicos (S-2190 a S-2420 ou S-8299) ou um "
       "dos eventos periódicos (S-1200 a S-1210); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) {
         const int n = NumeroDoEvento(c);
         return OSeNao((n >= 2190 && n <= 2420) || n == 8299 || (n >= 1200 && n <= 1210));
       }},
      {"evtExclusao", "ideFolhaPagto", "tpEvento",
       "O (se {tpEvento}(../tpEvento) corresponder a um dos eventos periódicos (S-1200 a S-1280 ou S-1300)); N (nos "
       "demais casos)",
       [](const std::string& c, const TEventoCondicoes&) {
         const int n = NumeroDoEvento(c);
         return OSeNao((n >= 1200 && n <= 1280) || n == 1300);
       }},
      // The employer's S-1000 (indConstr) is not in the event: with 4 the event alone cannot tell.
      {"evtTabEstab", "infoObra", "ideEstab/tpInsc",
       "O (se {indConstr}(1000_infoEmpregador_inclusao_infoCadastro_indConstr) em S-1000 = [1] e "
       "{ideEstab/tpInsc}(1005_infoEstab_inclusao_ideEstab_tpInsc) = [4]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return c == "4" ? TExigencia::Livre : TExigencia::Ausente; }},
      // fap's "Validação" a): required of a legal person's construction site without cnpjResp.
      {"evtTabEstab", "fap", "ideEstab/tpInsc",
       "a) {ideEstab/tpInsc}(1005_infoEstab_inclusao_ideEstab_tpInsc) = [4] e o campo {cnpjResp}(../cnpjResp) não "
       "estiver informado; ou",
       [](const std::string& c, const TEventoCondicoes& e) {
         return e.Tem("dadosEstab") && e.Valor("ideEmpregador/tpInsc") == "1" && c == "4" && !e.Tem("cnpjResp")
                    ? TExigencia::Presente
                    : TExigencia::Livre;
       }},
      // aliqRat's "Validação": a rate given needs its process.
      {"evtTabEstab", "procAdmJudRat", "aliqRat",
       "Validação: Preenchimento obrigatório e exclusivo se a alíquota informada for diferente da definida na "
       "legislação vigente para o código CNAE informado (neste caso, deverá haver informações de processo em "
       "{procAdmJudRat}(1005_infoEstab_inclusao_dadosEstab_aliqGilrat_procAdmJudRat)).",
       [](const std::string& c, const TEventoCondicoes&) { return c.empty() ? TExigencia::Livre : TExigencia::Presente; }},
      {"evtAdmissao", "horContratual", "tpRegJor",
       "O (se {tpRegJor}(2200_vinculo_infoRegimeTrab_infoCeletista_tpRegJor) = [1] e se grupo "
       "{desligamento}(2200_vinculo_desligamento) não estiver preenchido); OC (se "
       "{tpRegJor}(2200_vinculo_infoRegimeTrab_infoCeletista_tpRegJor) for diferente de [1] e se grupo "
       "{desligamento}(2200_vinculo_desligamento) não estiver preenchido); F (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes& e) {
         return c == "1" && !e.Tem("desligamento") ? TExigencia::Presente : TExigencia::Livre;
       }},
      {"evtAdmissao", "infoCeletista", "tpRegTrab",
       "O (se {tpRegTrab}(2200_vinculo_tpRegTrab) = [1]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return OSeNao(c == "1"); }},
      {"evtAdmissao", "infoEstatutario", "tpRegTrab",
       "O (se {tpRegTrab}(2200_vinculo_tpRegTrab) = [2]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return OSeNao(c == "2"); }},
      {"evtAdmissao", "aprend", "codCateg",
       "N (se {codCateg}(2200_vinculo_infoContrato_codCateg) for diferente de [103]); OC (se "
       "{codCateg}(2200_vinculo_infoContrato_codCateg) = [103] e se grupo {desligamento}(2200_vinculo_desligamento) "
       "não estiver preenchido); F (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return c == "103" ? TExigencia::Livre : TExigencia::Ausente; }},
      {"evtAdmissao", "trabTemporario", "codCateg",
       "N (se {codCateg}(2200_vinculo_infoContrato_codCateg) for diferente de [106]); O (se "
       "{codCateg}(2200_vinculo_infoContrato_codCateg) = [106] e se grupo {desligamento}(2200_vinculo_desligamento) "
       "não estiver preenchido); F (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes& e) {
         if (c != "106") return TExigencia::Ausente;
         return e.Tem("desligamento") ? TExigencia::Livre : TExigencia::Presente;
       }},
      {"evtAdmissao", "localTrabGeral", "codCateg",
       "N (se {codCateg}(2200_vinculo_infoContrato_codCateg) = [104]); O (se "
       "{codCateg}(2200_vinculo_infoContrato_codCateg) for diferente de [104] e se grupo "
       "{desligamento}(2200_vinculo_desligamento) não estiver preenchido); F (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes& e) {
         if (c == "104") return TExigencia::Ausente;
         return e.Tem("desligamento") ? TExigencia::Livre : TExigencia::Presente;
       }},
      {"evtAdmissao", "localTempDom", "codCateg",
       "N (se {codCateg}(2200_vinculo_infoContrato_codCateg) for diferente de [104, 106]); O (se "
       "{codCateg}(2200_vinculo_infoContrato_codCateg) = [104, 106] e se grupo {desligamento}(2200_vinculo_desligamento) "
       "não estiver preenchido); F (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes& e) {
         if (!Em(c, {"104", "106"})) return TExigencia::Ausente;
         return e.Tem("desligamento") ? TExigencia::Livre : TExigencia::Presente;
       }},
      {"evtAdmissao", "sucessaoVinc", "tpAdmissao",
       "O (se {tpAdmissao}(2200_vinculo_infoRegimeTrab_infoCeletista_tpAdmissao) = [2, 3, 4, 7] ou "
       "{tpProv}(2200_vinculo_infoRegimeTrab_infoEstatutario_tpProv) = [5, 8]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes& e) {
         return OSeNao(Em(c, {"2", "3", "4", "7"}) || Em(e.Valor("tpProv"), {"5", "8"}));
       }},
      {"evtAdmissao", "mudancaCPF", "tpAdmissao",
       "O (se {tpAdmissao}(2200_vinculo_infoRegimeTrab_infoCeletista_tpAdmissao) = [6] ou "
       "{tpProv}(2200_vinculo_infoRegimeTrab_infoEstatutario_tpProv) = [10]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes& e) { return OSeNao(c == "6" || e.Valor("tpProv") == "10"); }},
      {"evtAltContratual", "horContratual", "tpRegJor",
       "O (se {tpRegJor}(../../infoRegimeTrab_infoCeletista_tpRegJor) = [1]); OC (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return c == "1" ? TExigencia::Presente : TExigencia::Livre; }},
      {"evtAltContratual", "trabTemporario", "codCateg",
       "OC (se {codCateg}(2206_altContratual_vinculo_infoContrato_codCateg) = [106]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return c == "106" ? TExigencia::Livre : TExigencia::Ausente; }},
      {"evtAltContratual", "aprend", "codCateg",
       "OC (se {codCateg}(2206_altContratual_vinculo_infoContrato_codCateg) = [103]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return c == "103" ? TExigencia::Livre : TExigencia::Ausente; }},
      {"evtAltContratual", "localTempDom", "codCateg",
       "O (se {codCateg}(2206_altContratual_vinculo_infoContrato_codCateg) = [104, 106]); N (nos demais casos)",
       [](const std::string& c, const TEventoCondicoes&) { return OSeNao(Em(c, {"104", "106"})); }},
      {"evtAltContratual", "localTrabGeral", "codCateg",
       "O (se {codCateg}(2206_altContratual_vinculo_infoContrato_codCateg) for diferente de [104]); N (nos demais "
       "casos)",
       [](const std::string& c, const TEventoCondicoes&) { return OSeNao(c != "104"); }},
  };
  return r;
}

// The conditions of the table an S-1.0 event breaks, one line each ("evtDeslig sucessaoVinc
// ausente com mtvDeslig '37': O (se ...)"); an event without its gate's code is not judged by the
// row (the code decides nothing there).
inline std::vector<std::string> CondicoesVioladas(const std::string& Xml) {
  std::vector<std::string> r;
  const TEventoCondicoes e(Xml);
  if (!e.Lido()) return r;
  const std::string raiz = e.Raiz();
  for (const TCondicaoGrupo& c : CondicoesGrupoS10()) {
    if (raiz != c.evento || !e.Tem(c.portao)) continue;
    const std::string codigo = e.Valor(c.portao);
    const TExigencia x = c.regra(codigo, e);
    const bool tem = e.Tem(c.grupo);
    if ((x == TExigencia::Presente && !tem) || (x == TExigencia::Ausente && tem))
      r.push_back(raiz + " " + c.grupo + (tem ? " presente" : " ausente") + " com " + c.portao + " '" + codigo +
                  "': " + c.condicao);
  }
  return r;
}

// Whether the row's gate is the element Portao: its last step ("ideEstab/tpInsc" is "tpInsc"),
// letter case aside.
inline bool MesmoPortao(const TCondicaoGrupo& c, const std::string& Portao) {
  std::string portao = c.portao;
  if (portao.find('/') != std::string::npos) portao = portao.substr(portao.find('/') + 1);
  if (portao.size() != Portao.size()) return false;
  for (size_t i = 0; i < portao.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(portao[i])) != std::tolower(static_cast<unsigned char>(Portao[i])))
      return false;
  return true;
}

// Whether a row of the table has the event's element Evento decided by the element Portao (the
// gate's last step, letter case aside): such a key is tried as a gate even where no code of it
// changes the event, so that a rule left out by a reader or builder (the group written whatever
// the code) is still caught by the condition.
inline bool DecideCondicao(const std::string& Evento, const std::string& Portao) {
  for (const TCondicaoGrupo& c : CondicoesGrupoS10())
    if (Evento == c.evento && MesmoPortao(c, Portao)) return true;
  return false;
}

// The codes the table's conditions name for a gate (its last step, letter case aside): the numbers
// of their lists ("[11, 12, 13]") and the events they name ("S-2190"). A gate whose schema type lists
// no codes (a table of the layout, a pattern) is probed with these.
inline std::vector<std::string> CodigosDasCondicoes(const std::string& Portao) {
  std::set<std::string> r;
  for (const TCondicaoGrupo& c : CondicoesGrupoS10()) {
    if (!MesmoPortao(c, Portao)) continue;
    const std::string t = c.condicao;
    for (size_t a = t.find('['); a != std::string::npos; a = t.find('[', a + 1)) {
      const size_t b = t.find(']', a);
      if (b == std::string::npos) break;
      std::string item;
      for (size_t i = a + 1; i <= b; ++i) {
        if (std::isdigit(static_cast<unsigned char>(t[i]))) {
          item += t[i];
        } else {
          if (!item.empty() && (t[i] == ',' || t[i] == ']') && item.size() <= 3) r.insert(item);
          if (!std::isdigit(static_cast<unsigned char>(t[i])) && t[i] != ' ' && t[i] != ',' && t[i] != ']') item = "#";
          else item.clear();
        }
      }
    }
    for (size_t a = t.find("S-"); a != std::string::npos; a = t.find("S-", a + 1))
      if (a + 6 <= t.size() && std::all_of(t.begin() + a + 2, t.begin() + a + 6, ::isdigit)) r.insert(t.substr(a, 6));
  }
  return std::vector<std::string>(r.begin(), r.end());
}

// The groups the table requires (O) of an S-1.0 event were its gate given Codigo: the rows of the
// event's element whose gate is named Portao, judged over the event Xml (the fixture's event, whose
// other values the code leaves alone). A refusal of a value given in such a group refuses what the
// layout asks for.
inline std::vector<std::string> GruposExigidos(const std::string& Xml, const std::string& Portao,
                                               const std::string& Codigo) {
  std::vector<std::string> r;
  const TEventoCondicoes e(Xml);
  if (!e.Lido()) return r;
  for (const TCondicaoGrupo& c : CondicoesGrupoS10())
    if (e.Raiz() == c.evento && MesmoPortao(c, Portao) && c.regra(Codigo, e) == TExigencia::Presente)
      r.push_back(c.grupo);
  return r;
}

}  // namespace propriedades
