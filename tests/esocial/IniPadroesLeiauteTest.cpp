// The defaults of the table and periodic events' INI keys, decided by each layout's schema: the
// project's full INI texts with one key taken out, loaded as a user loads them (LoadFromStringINI:
// read, written, signed, validated), generated again (GerarXMLs) and checked against the official
// schema. A missing key whose element the layout requires and whose default would state a fact is
// the required-key error naming event, section and key; an optional one leaves its element out; a
// default that states nothing the text did not give (a marker, a value the layout does not write, a
// key read only when given) keeps its value.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesIniciais.h"
#include "esocial/pcesNaoPeriodicos.h"
#include "esocial/pcesPeriodicos.h"
#include "esocial/pcesTabelas.h"
#include "platform/StrUtils.h"
#include "tests/esocial/EventosTestSupport.h"

namespace {

const std::vector<TVersaoeSocial> k2x = {ve02_04_01, ve02_04_02, ve02_05_00};
const std::vector<TVersaoeSocial> kTodos = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};
const std::vector<TVersaoeSocial> kS10 = {veS01_00_00};
const std::vector<TVersaoeSocial> k205 = {ve02_05_00};

enum TEsperado { Erro, Ausente, Mantido };

// One default: the fixture, the key taken out of its section, the layouts, and what follows:
// Erro: alvo is the load's message; Ausente: no node at the path alvo; Mantido: the first node at
// the path alvo holds valor. Paths start at the event's root element ("evtTabRubrica/..."); a last
// step "@name" is an attribute.
struct TPadrao {
  std::string fixture, secao, chave;
  std::vector<TVersaoeSocial> leiautes;
  TEsperado esperado;
  std::string alvo;
  std::string valor = {};
};

std::string Msg(const std::string& evento, const std::string& secao, const std::string& chave) {
  return "Evento " + evento + ", seção [" + secao + "], chave " + chave + ": valor não informado.";
}

const TPadrao kPadroes[] = {
    // ---- S-1000 ----
    {"S1000-utf8.ini", "infoCadastro", "classTrib", k2x, Erro, Msg("evtInfoEmpregador", "infoCadastro", "classTrib")},
    {"S1000-S10-completo.ini", "infoCadastro", "classTrib", kS10, Erro,
     Msg("evtInfoEmpregador", "infoCadastro", "classTrib")},
    {"S1000-utf8.ini", "infoCadastro", "indDesFolha", k2x, Erro, Msg("evtInfoEmpregador", "infoCadastro", "indDesFolha")},
    {"S1000-S10-completo.ini", "infoCadastro", "indDesFolha", kS10, Erro,
     Msg("evtInfoEmpregador", "infoCadastro", "indDesFolha")},
    {"S1000-utf8.ini", "infoCadastro", "indOptRegEletron", k2x, Erro,
     Msg("evtInfoEmpregador", "infoCadastro", "indOptRegEletron")},
    {"S1000-S10-completo.ini", "infoCadastro", "indOptRegEletron", kS10, Erro,
     Msg("evtInfoEmpregador", "infoCadastro", "indOptRegEletron")},
    // Optional in 2.x; S-1.0 requires both of a legal entity (the fixture's).
    {"S1000-utf8.ini", "infoCadastro", "indCoop", k2x, Ausente, "evtInfoEmpregador/infoEmpregador/inclusao/infoCadastro/indCoop"},
    {"S1000-S10-completo.ini", "infoCadastro", "indCoop", kS10, Erro, Msg("evtInfoEmpregador", "infoCadastro", "indCoop")},
    {"S1000-utf8.ini", "infoCadastro", "indConstr", k2x, Ausente,
     "evtInfoEmpregador/infoEmpregador/inclusao/infoCadastro/indConstr"},
    {"S1000-S10-completo.ini", "infoCadastro", "indConstr", kS10, Erro,
     Msg("evtInfoEmpregador", "infoCadastro", "indConstr")},
    // The header every table event shares: the employer, the program's version and the start of
    // the validity.
    {"S1000-utf8.ini", "ideEmpregador", "nrInsc", k2x, Erro, Msg("evtInfoEmpregador", "ideEmpregador", "nrInsc")},
    {"S3000-completo.ini", "ideEmpregador", "nrInsc", kS10, Erro, Msg("evtExclusao", "ideEmpregador", "nrInsc")},
    {"S1000-utf8.ini", "ideEvento", "verProc", k2x, Erro, Msg("evtInfoEmpregador", "ideEvento", "verProc")},
    {"S1000-S10-completo.ini", "ideEvento", "verProc", kS10, Erro, Msg("evtInfoEmpregador", "ideEvento", "verProc")},
    {"S1000-utf8.ini", "idePeriodo", "iniValid", k2x, Erro, Msg("evtInfoEmpregador", "idePeriodo", "iniValid")},
    {"S1010-S10-completo.ini", "ideRubrica", "iniValid", kS10, Erro, Msg("evtTabRubrica", "ideRubrica", "iniValid")},
    // A new validity that gives its end only: its start is required, never the group dropped.
    {"S1050-completo.ini", "novaValidade", "iniValid", k2x, Erro, Msg("evtTabHorTur", "novaValidade", "iniValid")},
    {"S1010-S10-completo.ini", "novaValidade", "iniValid", kS10, Erro, Msg("evtTabRubrica", "novaValidade", "iniValid")},
    // A group given by other keys of its section: its opening key is required, never the group
    // (with what it gave) dropped.
    {"S1000-S10-completo.ini", "dadosIsencao", "ideMinLei", kS10, Erro,
     Msg("evtInfoEmpregador", "dadosIsencao", "ideMinLei")},
    {"S1070-completo.ini", "dadosProcJud", "UfVara", k2x, Erro, Msg("evtTabProcesso", "dadosProcJud", "UfVara")},
    // classTrib 08: S-1.0 writes no option for it (given, it is named as not sent); missing, there is
    // none either (no longer "1").
    {"S1000-S10-completo.ini", "infoCadastro", "indOpcCP", kS10, Ausente,
     "evtInfoEmpregador/infoEmpregador/inclusao/infoCadastro/indOpcCP"},
    // indPorte "N" is never written: the size stays undeclared.
    {"S1000-S10-completo.ini", "infoCadastro", "indPorte", kS10, Ausente,
     "evtInfoEmpregador/infoEmpregador/inclusao/infoCadastro/indPorte"},
    // Read only when given: no group.
    {"S1000-utf8.ini", "infoComplementares", "indSitPJ", k2x, Ausente,
     "evtInfoEmpregador/infoEmpregador/inclusao/infoCadastro/infoComplementares/situacaoPJ"},
    {"S1000-S10-completo.ini", "infoOrgInternacional", "indAcordoIsenMulta", kS10, Ausente,
     "evtInfoEmpregador/infoEmpregador/inclusao/infoCadastro/infoOrgInternacional"},

    // ---- S-1005 ----
    {"S1005-completo.ini", "infoTrab", "regPt", k2x, Erro, Msg("evtTabEstab", "infoTrab", "regPt")},
    {"S1005-completo.ini", "infoApr", "contApr", k2x, Erro, Msg("evtTabEstab", "infoApr", "contApr")},
    {"S1005-completo.ini", "procAdmJudRat", "tpProc", k2x, Erro, Msg("evtTabEstab", "procAdmJudRat", "tpProc")},
    {"S1005-S10-completo.ini", "procAdmJudRat", "tpProc", kS10, Erro, Msg("evtTabEstab", "procAdmJudRat", "tpProc")},

    // ---- S-1010 ----
    {"S1010-completo.ini", "dadosRubrica", "codIncCP", k2x, Erro, Msg("evtTabRubrica", "dadosRubrica", "codIncCP")},
    {"S1010-S10-completo.ini", "dadosRubrica", "codIncCP", kS10, Erro, Msg("evtTabRubrica", "dadosRubrica", "codIncCP")},
    {"S1010-completo.ini", "dadosRubrica", "codIncIRRF", k2x, Erro, Msg("evtTabRubrica", "dadosRubrica", "codIncIRRF")},
    {"S1010-S10-completo.ini", "dadosRubrica", "codIncIRRF", kS10, Erro,
     Msg("evtTabRubrica", "dadosRubrica", "codIncIRRF")},
    {"S1010-completo.ini", "dadosRubrica", "codIncFGTS", k2x, Erro, Msg("evtTabRubrica", "dadosRubrica", "codIncFGTS")},
    {"S1010-S10-completo.ini", "dadosRubrica", "codIncFGTS", kS10, Erro,
     Msg("evtTabRubrica", "dadosRubrica", "codIncFGTS")},
    {"S1010-completo.ini", "dadosRubrica", "codIncSIND", k2x, Erro, Msg("evtTabRubrica", "dadosRubrica", "codIncSIND")},

    // ---- S-1030, S-1040: the occupation code ----
    {"S1030-completo.ini", "dadosCargo", "codCBO", k2x, Erro, Msg("evtTabCargo", "dadosCargo", "codCBO")},
    {"S1040-completo.ini", "dadosFuncao", "codCBO", k2x, Erro, Msg("evtTabFuncao", "dadosFuncao", "codCBO")},

    // ---- S-1020: the inscription of the kinds 02 to 09 (the fixture's 02, a construction work) ----
    {"S1020-completo.ini", "dadosLotacao", "nrInsc", kTodos, Erro, Msg("evtTabLotacao", "dadosLotacao", "nrInsc")},
    {"S1020-completo.ini", "dadosLotacao", "tpInsc", kTodos, Erro, Msg("evtTabLotacao", "dadosLotacao", "tpInsc")},

    // ---- S-1050: a break that gives its length without its kind: the kind is required, the list
    // never ended there with the break dropped ----
    {"S1050-completo.ini", "horarioIntervalo01", "tpInterv", k2x, Erro,
     Msg("evtTabHorTur", "horarioIntervalo01", "tpInterv")},
    // A fixed break's start: required where it is written.
    {"S1050-completo.ini", "horarioIntervalo01", "iniInterv", k2x, Erro,
     Msg("evtTabHorTur", "horarioIntervalo01", "iniInterv")},
    // A required number: never 0.
    {"S1050-completo.ini", "dadosHorContratual", "durJornada", k2x, Erro,
     Msg("evtTabHorTur", "dadosHorContratual", "durJornada")},

    // ---- S-1060: the environment's inscription, required in 2.04.x, optional in 2.05.00 ----
    {"S1060-completo.ini", "dadosAmbiente", "nrInsc", {ve02_04_01, ve02_04_02}, Erro,
     Msg("evtTabAmbiente", "dadosAmbiente", "nrInsc")},
    {"S1060-completo.ini", "dadosAmbiente", "nrInsc", k205, Ausente, "evtTabAmbiente/infoAmbiente/alteracao/dadosAmbiente/nrInsc"},
    {"S1060-completo.ini", "dadosAmbiente", "tpInsc", k2x, Erro, Msg("evtTabAmbiente", "dadosAmbiente", "tpInsc")},

    // ---- S-1070 ----
    {"S1070-completo.ini", "ideProcesso", "tpProc", kTodos, Erro, Msg("evtTabProcesso", "ideProcesso", "tpProc")},

    // ---- S-1080: a required amount, never 0.00 ----
    {"S1080-completo.ini", "dadosOperPortuario", "fap", k2x, Erro, Msg("evtTabOperPort", "dadosOperPortuario", "fap")},

    // ---- S-3000: the event excluded is never assumed ----
    {"S3000-completo.ini", "infoExclusao", "tpEvento", kTodos, Erro, Msg("evtExclusao", "infoExclusao", "tpEvento")},

    // ---- The period of the periodic events: never assumed ----
    {"S1200-completo.ini", "ideEvento", "perApur", k2x, Erro, Msg("evtRemun", "ideEvento", "perApur")},
    {"S1298-completo.ini", "ideEvento", "perApur", kTodos, Erro, Msg("evtReabreEvPer", "ideEvento", "perApur")},
    // A retification's receipt: required with indRetif "2"; given without indRetif, refused naming
    // both keys (never sent as an original without it).
    {"S1300-completo.ini", "ideEvento", "nrRecibo", k2x, Erro, Msg("evtContrSindPatr", "ideEvento", "nrRecibo")},
    {"S1300-completo.ini", "ideEvento", "indRetif", k2x, Erro,
     "Evento evtContrSindPatr, seção [ideEvento], chave nrRecibo: valor informado sem a chave indRetif, que diz se "
     "ele cabe; o evento não foi carregado."},

    // ---- The period's kind (monthly or annual) of the periodic events ----
    {"S1200-completo.ini", "ideEvento", "indApuracao", k2x, Erro, Msg("evtRemun", "ideEvento", "indApuracao")},
    {"S1200-S10-completo.ini", "ideEvento", "indApuracao", kS10, Erro, Msg("evtRemun", "ideEvento", "indApuracao")},
    {"S1298-completo.ini", "ideEvento", "indApuracao", kTodos, Erro, Msg("evtReabreEvPer", "ideEvento", "indApuracao")},
    // S-1.0 writes no kind in S-1210: nothing is missing.
    {"S1210-S10-completo.ini", "ideEvento", "indApuracao", kS10, Ausente, "evtPgtos/ideEvento/indApuracao"},

    // ---- S-1200 ----
    {"S1200-completo.ini", "procJudTrab01", "tpTrib", k2x, Erro, Msg("evtRemun", "procJudTrab01", "tpTrib")},
    {"S1200-S10-completo.ini", "procJudTrab01", "tpTrib", kS10, Erro, Msg("evtRemun", "procJudTrab01", "tpTrib")},
    {"S1200-completo.ini", "detPlano00100110101", "tpDep", k2x, Erro, Msg("evtRemun", "detPlano00100110101", "tpDep")},
    // Optional in S-1.0: no kind of income-tax calculation is assumed.
    {"S1200-S10-completo.ini", "itensRemun0010011001", "indApurIR", kS10, Ausente,
     "evtRemun/dmDev/infoPerApur/ideEstabLot/remunPerApur/itensRemun/indApurIR"},
    // Not written: natAtividade's "0" and indSimples's "0" write nothing.
    {"S1200-completo.ini", "infoComplem", "natAtividade", {ve02_04_01}, Ausente, "evtRemun/ideTrabalhador/infoComplem/natAtividade"},

    // ---- S-1202 ----
    {"S1202-completo.ini", "procJudTrab01", "tpTrib", k2x, Erro, Msg("evtRmnRPPS", "procJudTrab01", "tpTrib")},
    {"S1202-completo.ini", "detPlano0101010101", "tpDep", k2x, Erro, Msg("evtRmnRPPS", "detPlano0101010101", "tpDep")},
    {"S1202-S10-completo.ini", "dmDev01", "remunOrgSuc", kS10, Erro, Msg("evtRmnRPPS", "dmDev01", "remunOrgSuc")},
    {"S1202-S10-completo.ini", "itensRemun010101001", "indApurIR", kS10, Erro,
     Msg("evtRmnRPPS", "itensRemun010101001", "indApurIR")},
    {"S1207-S10-completo.ini", "itensRemun0101001", "indApurIR", kS10, Erro,
     Msg("evtBenPrRP", "itensRemun0101001", "indApurIR")},

    // ---- S-1210 ----
    {"S1210-completo.ini", "idePgtoExt01", "indNIF", k2x, Erro, Msg("evtPgtos", "idePgtoExt01", "indNIF")},

    // ---- S-1250: the producer's option, an attribute from 2.05.00 on ----
    {"S1250-completo.ini", "ideProdutor100001", "indOpcCP", k205, Erro, Msg("evtAqProd", "ideProdutor100001", "indOpcCP")},
    {"S1250-completo.ini", "ideProdutor100001", "indOpcCP", {ve02_04_01, ve02_04_02}, Ausente,
     "evtAqProd/infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/indOpcCP"},

    // ---- The shared health-plan reader of the terminations: the dependant's kind (after nmDep) ----
    {"S2399-01.ini", "detPlano01010010101", "tpDep", k2x, Erro, Msg("evtTSVTermino", "detPlano01010010101", "tpDep")},

    // ---- S-1260 ----
    {"S1260-completo.ini", "infoProcJud1000101", "tpProc", kTodos, Erro, Msg("evtComProd", "infoProcJud1000101", "tpProc")},

    // ---- Periodic events: amounts, numbers and kinds the layout requires are never 0.00, 0 or a
    // first code; an optional group's key leaves the group given by its section ----
    // A rubric's amount (the rubric reader every remuneration and payment shares).
    {"S1200-completo.ini", "itensRemun0010011001", "vrRubr", k2x, Erro, Msg("evtRemun", "itensRemun0010011001", "vrRubr")},
    {"S1200-S10-completo.ini", "itensRemun0010011001", "vrRubr", kS10, Erro,
     Msg("evtRemun", "itensRemun0010011001", "vrRubr")},
    // The suspension code: required in 2.04.01 and S-1.0; optional in 2.04.02 and 2.05.00, where a
    // missing one is left out (never written as an empty element).
    {"S1200-completo.ini", "procJudTrab01", "codSusp", {ve02_04_01}, Erro, Msg("evtRemun", "procJudTrab01", "codSusp")},
    {"S1200-S10-completo.ini", "procJudTrab01", "codSusp", kS10, Erro, Msg("evtRemun", "procJudTrab01", "codSusp")},
    {"S1200-completo.ini", "procJudTrab01", "codSusp", {ve02_04_02, ve02_05_00}, Ausente,
     "evtRemun/ideTrabalhador/procJudTrab/codSusp"},
    // The number of intermittent days (2.04.02, 2.05.00): without it there is no group, never one
    // made of the S-1.0 days.
    {"S1200-completo.ini", "infoInterm", "qtdDiasInterm", {ve02_04_02, ve02_05_00}, Ausente,
     "evtRemun/ideTrabalhador/infoInterm"},
    // A statement's category.
    {"S1200-completo.ini", "dmDev001", "codCateg", k2x, Erro, Msg("evtRemun", "dmDev001", "codCateg")},
    {"S1200-S10-completo.ini", "dmDev001", "codCateg", kS10, Erro, Msg("evtRemun", "dmDev001", "codCateg")},
    // The kind of another employer's inscription: never taken from the number's length.
    {"S1200-completo.ini", "remunOutrEmpr01", "tpInsc", k2x, Erro, Msg("evtRemun", "remunOutrEmpr01", "tpInsc")},
    {"S1200-S10-completo.ini", "remunOutrEmpr01", "tpInsc", kS10, Erro, Msg("evtRemun", "remunOutrEmpr01", "tpInsc")},
    {"S1200-completo.ini", "sucessaoVinc", "tpInscAnt", k205, Erro, Msg("evtRemun", "sucessaoVinc", "tpInscAnt")},
    // A group's required opening key missing while its section gives other values: that key's
    // error, never the group dropped.
    {"S1200-completo.ini", "infoComplem", "nmTrab", k2x, Erro, Msg("evtRemun", "infoComplem", "nmTrab")},
    // An optional opening key (the registration of an earlier period's item): the item stays, without it.
    {"S1200-completo.ini", "remunPerAnt00110010011", "matricula", k2x, Ausente,
     "evtRemun/dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/remunPerAnt/matricula"},
    // The kind of benefit (2.x): never "00".
    {"S1207-completo.ini", "dmDev01", "tpBenef", k2x, Erro, Msg("evtBenPrRP", "dmDev01", "tpBenef")},
    // Net amounts of a payment.
    {"S1210-completo.ini", "detPgtoFl01001", "vrLiq", k2x, Erro, Msg("evtPgtos", "detPgtoFl01001", "vrLiq")},
    {"S1210-S10-completo.ini", "infoPgto01", "vrLiq", kS10, Erro, Msg("evtPgtos", "infoPgto01", "vrLiq")},
    {"S1210-S10-completo.ini", "infoPgto01", "IdeDmDev", kS10, Erro, Msg("evtPgtos", "infoPgto01", "IdeDmDev")},
    // An invoice's amount (the invoice reader of S-1250 and S-1260).
    {"S1250-completo.ini", "nfs1000010001", "vlrBruto", k2x, Erro, Msg("evtAqProd", "nfs1000010001", "vlrBruto")},
    // The bases of S-1270.
    {"S1270-completo.ini", "remunAvNP001", "vrBcCp00", kTodos, Erro, Msg("evtContratAvNP", "remunAvNP001", "vrBcCp00")},
    // The kind of union contribution.
    {"S1300-completo.ini", "contribSind001", "tpTpContribSind", k2x, Erro,
     Msg("evtContrSindPatr", "contribSind001", "tpTpContribSind (ou chave tpContribSind)")},
};

// The text without the key's line in its section (both must be there: a changed fixture fails).
std::string SemChave(const std::string& texto, const std::string& secao, const std::string& chave) {
  std::vector<std::string> linhas;
  size_t i = 0;
  while (i <= texto.size()) {
    size_t f = texto.find('\n', i);
    if (f == std::string::npos) f = texto.size();
    linhas.push_back(texto.substr(i, f - i));
    i = f + 1;
  }
  std::string atual, r;
  bool tirou = false;
  for (const std::string& l : linhas) {
    std::string t = l;
    if (!t.empty() && t.back() == '\r') t.pop_back();
    if (t.size() > 1 && t.front() == '[' && t.back() == ']') atual = t.substr(1, t.size() - 2);
    const size_t igual = t.find('=');
    if (!tirou && SameText(atual, secao) && igual != std::string::npos && SameText(t.substr(0, igual), chave)) {
      tirou = true;
      continue;
    }
    r += l;
    r += '\n';
  }
  EXPECT_TRUE(tirou) << "[" << secao << "] " << chave;
  return r;
}

// The nodes at Caminho below the document's event element (the root's first element child).
std::vector<std::string> Valores(const std::string& xml, const std::string& caminho) {
  std::vector<std::string> r;
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    ADD_FAILURE() << "XML ilegível";
    return r;
  }
  std::vector<std::string> passos;
  for (size_t i = 0;;) {
    const size_t p = caminho.find('/', i);
    passos.push_back(caminho.substr(i, p == std::string::npos ? std::string::npos : p - i));
    if (p == std::string::npos) break;
    i = p + 1;
  }
  const auto nome = [](xmlNodePtr n) { return std::string(reinterpret_cast<const char*>(n->name)); };
  const auto texto = [](xmlNodePtr n) {
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    xmlFree(c);
    return s;
  };
  std::vector<xmlNodePtr> nivel;
  for (xmlNodePtr n = xmlDocGetRootElement(doc)->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && nome(n) == passos[0]) nivel.push_back(n);
  for (size_t k = 1; k < passos.size(); ++k) {
    std::vector<xmlNodePtr> prox;
    for (xmlNodePtr pai : nivel) {
      if (passos[k][0] == '@') {
        if (xmlChar* a = xmlGetProp(pai, reinterpret_cast<const xmlChar*>(passos[k].c_str() + 1))) {
          r.push_back(reinterpret_cast<const char*>(a));
          xmlFree(a);
        }
        continue;
      }
      for (xmlNodePtr n = pai->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && nome(n) == passos[k]) prox.push_back(n);
    }
    nivel = std::move(prox);
  }
  if (passos.back()[0] != '@')
    for (xmlNodePtr n : nivel) r.push_back(texto(n));
  xmlFreeDoc(doc);
  return r;
}

class IniPadroesLeiaute : public ::testing::Test {
protected:
  // The component's one event after the load and GerarXMLs; nullptr when there is none.
  TeSocialEvento* Evento() {
    TEventos& e = *c->Eventos();
    for (TGrupoEventos* g : {static_cast<TGrupoEventos*>(e.Iniciais()), static_cast<TGrupoEventos*>(e.Tabelas()),
                             static_cast<TGrupoEventos*>(e.NaoPeriodicos()), static_cast<TGrupoEventos*>(e.Periodicos())})
      for (int t = 0; t <= static_cast<int>(teS2221); ++t)
        if (IColecaoEventos* l = g->Colecao(static_cast<TTipoEvento>(t)); l && l->Count() > 0)
          return l->Evento(l->Count() - 1);
    return nullptr;
  }

  void Rodar(const TPadrao& p, TVersaoeSocial v) {
    c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = v;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    const std::string texto = SemChave(testpki::ReadFileBytes(esocialtest::Fixture(p.fixture)), p.secao, p.chave);
    if (p.esperado == Erro) {
      EXPECT_EQ(esocialtest::MensagemDe([&] { c->Eventos()->LoadFromStringINI(texto); }), p.alvo);
      EXPECT_EQ(Evento(), nullptr);
      return;
    }
    const std::string msg = esocialtest::MensagemDe([&] {
      c->Eventos()->LoadFromStringINI(texto);
      c->Eventos()->GerarXMLs();
    });
    ASSERT_EQ(msg, "<nenhum erro>");
    TeSocialEvento* ev = Evento();
    ASSERT_NE(ev, nullptr);
    const std::string raiz = p.alvo.substr(0, p.alvo.find('/'));
    std::string saida;
    EXPECT_TRUE(esocialtest::XmlLintAceita(
        ev->XML(), esocialtest::SchemaOficial(esocialtest::PastaOficial(v), raiz + ".xsd"), dir.Path(), &saida))
        << saida << ev->XML();
    const std::vector<std::string> achados = Valores(ev->XML(), p.alvo);
    if (p.esperado == Ausente) {
      // Fewer nodes than the full text writes (none where it writes one): the key's element is gone,
      // and the path is right. Where the full text writes none either, none is written.
      const size_t completos = NosDoTextoCompleto(p, v);
      if (completos == 0) {
        EXPECT_TRUE(achados.empty()) << ev->XML();
      } else {
        EXPECT_LT(achados.size(), completos) << ev->XML();
      }
      // A list's end key ends the list there: no later item is read.
      if (p.chave == "tpInterv") {
        EXPECT_TRUE(achados.empty()) << ev->XML();
      }
    } else {
      ASSERT_FALSE(achados.empty()) << ev->XML();
      EXPECT_EQ(achados.front(), p.valor);
    }
  }

  // The nodes the full fixture writes at the path: some where the layout has a place for the
  // key's value (checked), none where it has not (the element form of S-1250 has no producer's
  // option; S-1.0's S-1210 has no period kind).
  size_t NosDoTextoCompleto(const TPadrao& p, TVersaoeSocial v) {
    auto completo = esocialtest::ComponentePronto(dir.Path());
    completo->Configuracoes()->Geral()->VersaoDF = v;
    completo->Configuracoes()->Geral()->ExibirErroSchema = false;
    completo->Eventos()->LoadFromStringINI(testpki::ReadFileBytes(esocialtest::Fixture(p.fixture)));
    completo->Eventos()->GerarXMLs();
    std::swap(c, completo);
    TeSocialEvento* ev = Evento();
    std::swap(c, completo);
    if (!ev) {
      ADD_FAILURE() << "texto completo sem evento";
      return 0;
    }
    const size_t n = Valores(ev->XML(), p.alvo).size();
    const bool semLugar = (p.chave == "indOpcCP" && (v == ve02_04_01 || v == ve02_04_02)) ||
                          (p.chave == "indOpcCP" && v == veS01_00_00 && p.fixture == "S1000-S10-completo.ini") ||
                          (p.chave == "indApuracao" && v == veS01_00_00);
    EXPECT_EQ(n == 0, semLugar) << "caminho " << p.alvo << "\n" << ev->XML();
    return n;
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_F(IniPadroesLeiaute, EachDefaultIsTheLayoutsRequiredKeyErrorAnAbsentElementOrAKeptMarker) {
  for (const TPadrao& p : kPadroes) {
    for (TVersaoeSocial v : p.leiautes) {
      SCOPED_TRACE(p.fixture + " [" + p.secao + "] " + p.chave + " " + esocialtest::PastaOficial(v));
      Rodar(p, v);
    }
  }
}

// A given value is converted as before: a code is written, a text that is no code is refused (also
// the text a reader once used as its default).
TEST_F(IniPadroesLeiaute, AGivenValueIsConvertedAsBefore) {
  const struct {
    std::string fixture, antes, depois;
    TVersaoeSocial versao;
    std::string caminho, valor, erro;
  } casos[] = {
      {"S1010-completo.ini", "codIncCP=11", "codIncCP=00", ve02_05_00,
       "evtTabRubrica/infoRubrica/inclusao/dadosRubrica/codIncCP", "00", ""},
      {"S1000-S10-completo.ini", "indOpcCP=2", "indOpcCP=1", veS01_00_00,
       "evtInfoEmpregador/infoEmpregador/inclusao/infoCadastro/indOpcCP", "1", ""},
      {"S1000-S10-completo.ini", "indOpcCP=2", "indOpcCP=0", veS01_00_00, "", "",
       "Evento evtInfoEmpregador, seção [infoCadastro], chave indOpcCP: valor \"0\" inválido."},
      {"S1200-completo.ini", "tpDep=01", "tpDep=00", ve02_05_00, "", "",
       "Evento evtRemun, seção [detPlano00100110101], chave tpDep: valor \"00\" inválido."},
      {"S1250-completo.ini", "indOpcCP=1", "indOpcCP=0", ve02_05_00, "", "",
       "Evento evtAqProd, seção [ideProdutor100001], chave indOpcCP: valor \"0\" inválido."},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.fixture + " " + k.depois);
    c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    std::string t = testpki::ReadFileBytes(esocialtest::Fixture(k.fixture));
    const size_t p = t.find(k.antes + "\n");
    ASSERT_NE(p, std::string::npos);
    t.replace(p, k.antes.size(), k.depois);
    // S-1.0 takes the option of a producer's class only (07, 21): the text's class 08 made 07.
    if (k.fixture == "S1000-S10-completo.ini") t.replace(t.find("classTrib=08"), 12, "classTrib=07");
    const std::string msg = esocialtest::MensagemDe([&] { c->Eventos()->LoadFromStringINI(t); });
    if (!k.erro.empty()) {
      EXPECT_EQ(msg, k.erro);
      continue;
    }
    ASSERT_EQ(msg, "<nenhum erro>");
    const std::vector<std::string> v = Valores(Evento()->XML(), k.caminho);
    ASSERT_FALSE(v.empty()) << Evento()->XML();
    EXPECT_EQ(v.front(), k.valor);
  }
}

}  // namespace
