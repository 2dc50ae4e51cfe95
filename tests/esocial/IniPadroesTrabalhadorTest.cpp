// The coded keys of the worker, health and exclusion events with a default in their INI readers, one
// row each, driven as a user drives them: the project's full INI text, which loads in the layout,
// minus the key, through LoadFromStringINI, GerarXMLs and the official schema, in each layout the
// event has. A default that would state a fact the text did not give is the layout's required-key
// error; an optional element is left out; a default that states nothing is kept where it stands.
// Also: S-2400's plan from its own key or, in texts written for the old reading, from dtTerm with a
// Log line; and the internship level that S-1.0 requires only of an intern (category 901).
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesNaoPeriodicos.h"
#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosTestSupport.h"

namespace {

using esocialtest::Fixture;

constexpr TVersaoeSocial v0401 = ve02_04_01, v0402 = ve02_04_02, v0500 = ve02_05_00, vS10 = veS01_00_00;

enum TEsperadoTrabalhador {
  CargaFalha,     // the load fails with the message
  CargaSemElemento,  // the event loads and has no element at the path
  CargaComValor,  // the event loads with the value at the path
};

struct Caso {
  const char* fixture;  // a full INI text of the project
  const char* secao;    // the section the key is taken from
  const char* chave;
  std::vector<TVersaoeSocial> leiautes;
  TEsperadoTrabalhador esperado;
  const char* mensagemOuCaminho;  // CargaFalha: the message; else the element's path from the event's root
  const char* valor;              // CargaComValor: the value written
};

// The text without the line Chave=... of [Secao] (it must be there: a changed fixture fails here).
std::string SemChaveTrabalhador(const std::string& texto, const std::string& secao, const std::string& chave) {
  const size_t s = texto.find("[" + secao + "]\n");
  EXPECT_NE(s, std::string::npos) << "[" << secao << "]";
  if (s == std::string::npos) return texto;
  const size_t fim = std::min(texto.find("\n[", s + 1), texto.size());
  size_t p = texto.find("\n" + chave + "=", s);
  EXPECT_TRUE(p != std::string::npos && p < fim) << "[" << secao << "] " << chave;
  if (p == std::string::npos || p >= fim) return texto;
  const size_t fimLinha = texto.find('\n', p + 1);
  return texto.substr(0, p) + texto.substr(fimLinha == std::string::npos ? texto.size() : fimLinha);
}

// The texts of every element at Caminho ("evtDeslig/infoDeslig/indCumprParc", from the event's root
// under eSocial), in document order.
std::vector<std::string> ValoresTrabalhador(const std::string& xml, const std::string& caminho) {
  std::vector<std::string> nomes;
  for (size_t i = 0, p; i <= caminho.size(); i = p + 1) {
    p = std::min(caminho.find('/', i), caminho.size());
    nomes.push_back(caminho.substr(i, p - i));
  }
  std::vector<std::string> r;
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    ADD_FAILURE() << "XML ilegível: " << xml;
    return r;
  }
  std::vector<xmlNodePtr> nivel{xmlDocGetRootElement(doc)};
  for (const std::string& nome : nomes) {
    std::vector<xmlNodePtr> proximo;
    for (xmlNodePtr pai : nivel)
      for (xmlNodePtr n = pai->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && nome == reinterpret_cast<const char*>(n->name)) proximo.push_back(n);
    nivel = std::move(proximo);
  }
  for (xmlNodePtr n : nivel) {
    xmlChar* t = xmlNodeGetContent(n);
    r.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
    if (t) xmlFree(t);
  }
  xmlFreeDoc(doc);
  return r;
}

class IniPadroesTrabalhador : public ::testing::Test {
protected:
  void Novo(TVersaoeSocial versao) {
    c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = versao;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    log.clear();
    c->OnGerarLog = [this](const std::string& linha, bool&) { log.push_back(linha); };
  }

  // The one non-periodic event the text makes, generated, signed, validated again and accepted by
  // the layout's official schema; its XML ("" when the load failed, with *erro set).
  std::string Carregar(const std::string& texto, std::string* erro = nullptr) {
    std::string xml, msg;
    try {
      c->Eventos()->LoadFromStringINI(texto);
      c->Eventos()->GerarXMLs();
    } catch (const std::exception& e) {
      msg = e.what();
    }
    if (erro) *erro = msg;
    if (!msg.empty()) {
      if (!erro) ADD_FAILURE() << msg;
      return "";
    }
    TNaoPeriodicos& np = *c->Eventos()->NaoPeriodicos();
    std::vector<TeSocialEvento*> eventos;
    for (IColecaoEventos* l : np.Colecoes())
      for (int i = 0; i < l->Count(); ++i) eventos.push_back(l->Evento(i));
    if (eventos.size() != 1) {
      ADD_FAILURE() << eventos.size() << " eventos";
      return "";
    }
    xml = eventos[0]->XML();
    std::string raiz = xml.substr(xml.find("<evt") + 1);
    raiz = raiz.substr(0, raiz.find_first_of(" >"));
    std::string saida;
    const TVersaoeSocial versao = c->Configuracoes()->Geral()->VersaoDF;
    EXPECT_TRUE(esocialtest::XmlLintAceita(
        xml, esocialtest::SchemaOficial(esocialtest::PastaOficial(versao), raiz + ".xsd"), dir.Path(), &saida))
        << saida << xml;
    return xml;
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::vector<std::string> log;
};

TEST_F(IniPadroesTrabalhador, EachCodedDefaultIsTheLayoutsErrorLeftOutOrKeptAsItsSchemaSays) {
  const Caso casos[] = {
      // ---- Required where written: a fact never assumed ----
      // S-2200: the kind of appointment of a statutory servant; the kind of the apprentice's employer.
      {"S2200-S10-estatutario.ini", "infoEstatutario", "tpProv", {vS10}, CargaFalha,
       "Evento evtAdmissao, seção [infoEstatutario], chave tpProv: valor não informado.", ""},
      {"S2200-aprendiz.ini", "aprend", "tpInsc", {v0401, v0402, v0500, vS10}, CargaFalha,
       "Evento evtAdmissao, seção [aprend], chave tpInsc: valor não informado.", ""},
      // S-2200 in S-1.0: the plan of a servant under an own pension regime (tpRegPrev 2).
      {"S2200-S10-estatutario.ini", "infoEstatutario", "tpPlanRP", {vS10}, CargaFalha,
       "Evento evtAdmissao, seção [infoEstatutario], chave tpPlanRP: valor não informado.", ""},
      // S-2206: the workday regime of the section that gives the rest of the contract's regime.
      {"S2206-utf8.ini", "infoCeletista", "tpRegJor", {v0401, v0402, v0500}, CargaFalha,
       "Evento evtAltContratual, seção [infoCeletista], chave tpRegJor: valor não informado.", ""},
      {"S2206-S10-completo.ini", "infoCeletista", "tpRegJor", {vS10}, CargaFalha,
       "Evento evtAltContratual, seção [infoCeletista], chave tpRegJor: valor não informado.", ""},
      {"S2206-aprendiz.ini", "aprend", "tpInsc", {v0401, v0402, v0500, vS10}, CargaFalha,
       "Evento evtAltContratual, seção [aprend], chave tpInsc: valor não informado.", ""},
      // S-1.0 writes the servant's group for its indicators, and the plan in it ("0" is a plan there).
      {"S2206-S10-estatutario.ini", "infoEstatutario", "tpPlanRP", {vS10}, CargaFalha,
       "Evento evtAltContratual, seção [infoEstatutario], chave tpPlanRP: valor não informado.", ""},
      // S-2221: a refusal of the exam (or none).
      {"S2221-completo.ini", "toxicologico", "indRecusa", {v0500}, CargaFalha,
       "Evento evtToxic, seção [toxicologico], chave indRecusa: valor não informado.", ""},
      // S-2240: the collective and individual protection of every agent; the place of an environment.
      {"S2240-completo.ini", "agNoc01001", "utilizEPC", {v0401, v0402, v0500, vS10}, CargaFalha,
       "Evento evtExpRisco, seção [agNoc01001], chave utilizEPC: valor não informado.", ""},
      {"S2240-completo.ini", "agNoc01001", "utilizEPI", {v0401, v0402, v0500, vS10}, CargaFalha,
       "Evento evtExpRisco, seção [agNoc01001], chave utilizEPI: valor não informado.", ""},
      {"S2240-completo.ini", "infoAmb01", "localAmb", {vS10}, CargaFalha,
       "Evento evtExpRisco, seção [infoAmb01], chave localAmb: valor não informado.", ""},
      // S-2298: a payment in court (2.x).
      {"S2298-tpReint2.ini", "infoReintegr", "indPagtoJuizo", {v0401, v0402, v0500}, CargaFalha,
       "Evento evtReintegr, seção [infoReintegr], chave indPagtoJuizo: valor não informado.", ""},
      // S-2299: the notice worked in part or in full (2.x).
      {"S2299-10.ini", "infoDeslig", "indCumprParc", {v0401, v0402, v0500}, CargaFalha,
       "Evento evtDeslig, seção [infoDeslig], chave indCumprParc: valor não informado.", ""},
      // S-3000: the kind of period of the payroll excluded (2.x; S-1.0 for S-1200 and its kin).
      {"S3000-completo.ini", "ideFolhaPagto", "indApuracao", {v0401, v0402, v0500}, CargaFalha,
       "Evento evtExclusao, seção [ideFolhaPagto], chave indApuracao: valor não informado.", ""},
      {"S3000-completo.ini", "ideFolhaPagto", "indApuracao", {vS10}, CargaFalha,
       "Evento evtExclusao, seção [ideFolhaPagto], chave indApuracao: valor não informado; o leiaute o exige com a "
       "chave tpEvento \"S-1200\" da seção [infoExclusao]; o evento não foi carregado.", ""},
      {"S3000-S1210-completo.ini", "ideFolhaPagto", "indApuracao", {v0401, v0402, v0500}, CargaFalha,
       "Evento evtExclusao, seção [ideFolhaPagto], chave indApuracao: valor não informado.", ""},
      // S-2300, S-2306: the internship level (2.x; S-1.0 below).
      {"S2300-utf8.ini", "infoEstagiario", "nivEstagio", {v0401, v0402, v0500}, CargaFalha,
       "Evento evtTSVInicio, seção [infoEstagiario], chave nivEstagio: valor não informado.", ""},
      {"S2306-utf8.ini", "infoEstagiario", "nivEstagio", {v0401, v0402, v0500}, CargaFalha,
       "Evento evtTSVAltContr, seção [infoEstagiario], chave nivEstagio: valor não informado.", ""},
      // S-2400: the plan and the reason a benefit ends.
      {"S2400-completo.ini", "infoBeneficio", "tpPlanRP", {v0401, v0402, v0500}, CargaFalha,
       "Evento evtCdBenPrRP, seção [infoBeneficio], chave tpPlanRP (ou chave dtTerm): valor não informado.", ""},
      {"S2400-completo.ini", "fimBeneficio", "mtvFim", {v0401, v0402, v0500}, CargaFalha,
       "Evento evtCdBenPrRP, seção [fimBeneficio], chave mtvFim: valor não informado.", ""},

      // ---- Optional: left out ----
      {"S2190-utf8.ini", "infoRegPrelim", "natAtividade", {vS10}, CargaSemElemento, "evtAdmPrelim/infoRegPrelim/natAtividade",
       ""},
      {"S2300-utf8.ini", "infoTSVInicio", "natAtividade", {v0401, v0402, v0500, vS10}, CargaSemElemento,
       "evtTSVInicio/infoTSVInicio/natAtividade", ""},
      {"S2306-utf8.ini", "infoTSVAlteracao", "natAtividade", {v0401, v0402, v0500, vS10}, CargaSemElemento,
       "evtTSVAltContr/infoTSVAlteracao/natAtividade", ""},
      {"S2300-S10-completo.ini", "infoMandElet", "indRemunCargo", {vS10}, CargaSemElemento,
       "evtTSVInicio/infoTSVInicio/infoComplementares/infoMandElet/indRemunCargo", ""},
      // S-2240 in S-1.0: the absence of a harmful agent (09.01.001) has no protective equipment.
      {"S2240-S10-sem-agente.ini", "agNoc01001", "utilizEPC", {vS10}, CargaSemElemento, "evtExpRisco/infoExpRisco/agNoc/epcEpi",
       ""},
      {"S2240-S10-sem-agente.ini", "agNoc01001", "utilizEPI", {vS10}, CargaSemElemento, "evtExpRisco/infoExpRisco/agNoc/epcEpi",
       ""},

      // ---- Kept: the layout writes no element for them ----
      {"S2298-tpReint2.ini", "infoReintegr", "indPagtoJuizo", {vS10}, CargaSemElemento, "evtReintegr/infoReintegr/indPagtoJuizo",
       ""},
      {"S2299-10.ini", "infoDeslig", "indCumprParc", {vS10}, CargaSemElemento, "evtDeslig/infoDeslig/indCumprParc", ""},
      // No schema of the training event has indTreinAnt: given or not, it is not written.
      {"S2245-completo.ini", "infoComplem", "indTreinAnt", {v0500}, CargaSemElemento, "evtTreiCap/treiCap/infoComplem/indTreinAnt",
       ""},
  };
  for (const Caso& k : casos) {
    for (TVersaoeSocial versao : k.leiautes) {
      SCOPED_TRACE(std::string(k.fixture) + " [" + k.secao + "] " + k.chave + " " + VersaoeSocialToStr(versao));
      const std::string completo = testpki::ReadFileBytes(Fixture(k.fixture));
      // The full text loads in the layout (or, where it states something else the layout refuses,
      // fails for that): what follows is the missing key's doing.
      Novo(versao);
      std::string erroCompleto;
      const bool carrega = !Carregar(completo, &erroCompleto).empty();
      if (k.esperado != CargaFalha && !carrega) {
        ADD_FAILURE() << erroCompleto;
        continue;
      }
      EXPECT_EQ(erroCompleto.find(std::string("chave ") + k.chave + ":"), std::string::npos) << erroCompleto;
      Novo(versao);
      std::string erro;
      const std::string xml = Carregar(SemChaveTrabalhador(completo, k.secao, k.chave), &erro);
      switch (k.esperado) {
        case CargaFalha:
          EXPECT_EQ(erro, k.mensagemOuCaminho);
          break;
        case CargaSemElemento:
          EXPECT_EQ(erro, "");
          EXPECT_EQ(ValoresTrabalhador(xml, k.mensagemOuCaminho), std::vector<std::string>{}) << xml;
          break;
        case CargaComValor:
          EXPECT_EQ(erro, "");
          EXPECT_EQ(ValoresTrabalhador(xml, k.mensagemOuCaminho), std::vector<std::string>{k.valor}) << xml;
          break;
      }
    }
  }
}

// ---- Codes given: written as given, or refused naming the key --------------------------------------

// estCiv and dtBase: missing or 0 state none (no element); a code of the list is written; any other
// value is refused naming the key and quoting it, never dropped. S-2200's tpPlanRP "0" is a plan in
// S-1.0: written. A key given where its selector's value has no place for it is refused naming both.
TEST_F(IniPadroesTrabalhador, GivenCodesAreWrittenOrRefusedNamingTheKeyNeverDropped) {
  const struct {
    const char* fixture;
    std::vector<TVersaoeSocial> leiautes;
    const char* de;  // the line replaced
    const char* para;
    const char* caminho;  // "": the load fails with Esperado
    const char* esperado;
  } casos[] = {
      {"S2200-utf8.ini", {v0500}, "estCiv=2", "estCiv=5", "evtAdmissao/trabalhador/estCiv", "5"},
      {"S2200-S10-completo.ini", {vS10}, "estCiv=2", "estCiv=0", "evtAdmissao/trabalhador/estCiv", nullptr},
      {"S2200-utf8.ini", {v0500}, "estCiv=2", "estCiv=6", "",
       "Evento evtAdmissao, seção [trabalhador], chave estCiv: valor \"6\" inválido."},
      {"S2200-S10-completo.ini", {vS10}, "estCiv=2", "estCiv=9", "",
       "Evento evtAdmissao, seção [trabalhador], chave estCiv: valor \"9\" inválido."},
      {"S2200-utf8.ini", {v0500}, "dtBase=5", "dtBase=12", "evtAdmissao/vinculo/infoRegimeTrab/infoCeletista/dtBase",
       "12"},
      {"S2200-S10-completo.ini", {vS10}, "dtBase=5", "dtBase=0", "evtAdmissao/vinculo/infoRegimeTrab/infoCeletista/dtBase",
       nullptr},
      {"S2200-S10-completo.ini", {vS10}, "dtBase=5", "dtBase=13", "",
       "Evento evtAdmissao, seção [infoCeletista], chave dtBase: valor \"13\" inválido."},
      {"S2206-utf8.ini", {v0500}, "dtBase=3", "dtBase=-1", "",
       "Evento evtAltContratual, seção [infoCeletista], chave dtBase: valor \"-1\" inválido."},
      {"S2200-S10-estatutario.ini", {vS10}, "tpPlanRP=1", "tpPlanRP=0",
       "evtAdmissao/vinculo/infoRegimeTrab/infoEstatutario/tpPlanRP", "0"},
      // A dependant of a code: the salary's description of a fixed unit (1: per hour). S-1.0 only
      // requires it for units 6 and 7 and takes it with any unit; 2.x refuses it.
      {"S2200-S10-completo.ini", {vS10}, "undSalFixo=5", "undSalFixo=1\ndscSalVar=COMISSOES",
       "evtAdmissao/vinculo/infoContrato/remuneracao/dscSalVar", "COMISSOES"},
      {"S2200-utf8.ini", {v0500}, "undSalFixo=5", "undSalFixo=1\ndscSalVar=COMISSÕES", "",
       "Evento evtAdmissao, seção [remuneracao], chave dscSalVar: valor \"COMISSÕES\" informado com undSalFixo "
       "\"1\", que não o admite."},
      {"S2200-utf8.ini", {v0500}, "undSalFixo=5", "undSalFixo=6\ndscSalVar=COMISSOES",
       "evtAdmissao/vinculo/infoContrato/remuneracao/dscSalVar", "COMISSOES"},
  };
  for (const auto& k : casos) {
    for (TVersaoeSocial versao : k.leiautes) {
      SCOPED_TRACE(std::string(k.fixture) + " " + k.para + " " + VersaoeSocialToStr(versao));
      const std::string base = testpki::ReadFileBytes(Fixture(k.fixture));
      ASSERT_NE(base.find(std::string(k.de) + "\n"), std::string::npos);
      Novo(versao);
      std::string erro;
      const std::string xml = Carregar(SubstituirTexto(base, k.de, k.para, 0), &erro);
      if (*k.caminho == 0) {
        EXPECT_EQ(erro, k.esperado);
        continue;
      }
      EXPECT_EQ(erro, "");
      EXPECT_EQ(ValoresTrabalhador(xml, k.caminho), k.esperado ? std::vector<std::string>{k.esperado} : std::vector<std::string>{})
          << xml;
    }
  }
}

// ---- S-2400: the plan ---------------------------------------------------------------------------

TEST_F(IniPadroesTrabalhador, S2400SendsThePlanTheTextGivesOrTheOneAnOlderTextKeptInDtTerm) {
  const std::string base = testpki::ReadFileBytes(Fixture("S2400-completo.ini"));
  const std::string caminho = "evtCdBenPrRP/infoBeneficio/tpPlanRP";
  for (TVersaoeSocial versao : {v0401, v0402, v0500}) {
    SCOPED_TRACE(VersaoeSocialToStr(versao));
    // Its own key, as given, without a word in the Log.
    Novo(versao);
    std::string xml = Carregar(base);
    EXPECT_EQ(ValoresTrabalhador(xml, caminho), std::vector<std::string>{"2"});
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("tpPlanRP") != std::string::npos; }),
              0);
    Novo(versao);
    xml = Carregar(SubstituirTexto(base, "tpPlanRP=2", "tpPlanRP=1", 0));
    EXPECT_EQ(ValoresTrabalhador(xml, caminho), std::vector<std::string>{"1"});

    // A text written for the old reading: the plan under dtTerm is taken, and the Log says so. The
    // plan key wins over it.
    Novo(versao);
    xml = Carregar(testpki::ReadFileBytes(Fixture("S2400-exterior-completo.ini")));
    EXPECT_EQ(ValoresTrabalhador(xml, caminho), std::vector<std::string>{"2"});
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "Evento evtCdBenPrRP, seção [infoBeneficio], chave tpPlanRP: valor não informado; usado o "
                        "plano \"2\" da chave dtTerm."),
              log.end())
        << testing::PrintToString(log);
    Novo(versao);
    xml = Carregar(SubstituirTexto(base, "tpPlanRP=2", "tpPlanRP=1\ndtTerm=2", 0));
    EXPECT_EQ(ValoresTrabalhador(xml, caminho), std::vector<std::string>{"1"});

    // Neither: no plan is assumed, whatever dtTerm holds that is no plan.
    for (const char* dtTerm : {"", "\ndtTerm=31/12/2024", "\ndtTerm=0", "\ndtTerm="}) {
      SCOPED_TRACE(dtTerm);
      Novo(versao);
      std::string erro;
      Carregar(SubstituirTexto(base, "tpPlanRP=2", dtTerm, 0), &erro);
      EXPECT_EQ(erro, "Evento evtCdBenPrRP, seção [infoBeneficio], chave tpPlanRP (ou chave dtTerm): valor não informado.");
    }
    // A code under dtTerm outside the plans' table: that key's bad value, quoted.
    Novo(versao);
    std::string erro;
    Carregar(SubstituirTexto(base, "tpPlanRP=2", "dtTerm=97", 0), &erro);
    EXPECT_NE(erro.find("[infoBeneficio], chave dtTerm"), std::string::npos) << erro;
    EXPECT_NE(erro.find("\"97\""), std::string::npos) << erro;
  }
}

// ---- S-2300, S-2306: the internship level ----------------------------------------------------------

TEST_F(IniPadroesTrabalhador, S10RequiresTheInternshipLevelOfAnInternOnly) {
  const struct {
    const char* fixture;
    const char* raiz;
    const char* grupo;      // the path of infoEstagiario from the event's root
    const char* categoria;  // the key line the category is given in (S-2306 identifies the worker by the
                            // registration number, which excludes the category)
  } eventos[] = {
      {"S2300-S10-completo.ini", "evtTSVInicio", "evtTSVInicio/infoTSVInicio/infoComplementares/infoEstagiario",
       "codCateg=410"},
      {"S2306-S10-completo.ini", "evtTSVAltContr", "evtTSVAltContr/infoTSVAlteracao/infoComplementares/infoEstagiario",
       "matricula=TSV-0001"},
  };
  for (const auto& e : eventos) {
    SCOPED_TRACE(e.fixture);
    const std::string base = testpki::ReadFileBytes(Fixture(e.fixture));
    const std::string semNivel = SemChaveTrabalhador(base, "infoEstagiario", "nivEstagio");
    // An intern (901): required.
    Novo(vS10);
    std::string erro;
    // (An intern has no nature of activity: its key goes too.)
    Carregar(SubstituirTexto(SubstituirTexto(semNivel, e.categoria, "codCateg=901", 0), "natAtividade=1\n", "", 0),
             &erro);
    EXPECT_EQ(erro, std::string("Evento ") + e.raiz + ", seção [infoEstagiario], chave nivEstagio: valor não informado.");
    // A civil-service volunteer (906) loads without it, and none is written; given, it is written.
    Novo(vS10);
    std::string xml = Carregar(SubstituirTexto(semNivel, e.categoria, "codCateg=906", 0));
    EXPECT_EQ(ValoresTrabalhador(xml, std::string(e.grupo) + "/natEstagio"), std::vector<std::string>{"N"}) << xml;
    EXPECT_EQ(ValoresTrabalhador(xml, std::string(e.grupo) + "/nivEstagio"), std::vector<std::string>{}) << xml;
    Novo(vS10);
    xml = Carregar(SubstituirTexto(base, e.categoria, "codCateg=906", 0));
    EXPECT_EQ(ValoresTrabalhador(xml, std::string(e.grupo) + "/nivEstagio"), std::vector<std::string>{"4"}) << xml;
  }
}

// ---- S-2300, S-2306: a pay given with a fixed part of 0 ---------------------------------------------

// The layout takes a fixed part of 0 ("Se undSalFixo for igual a [7], preencher com 0": for the other
// units the schema takes it too): a pay the text gives is written as given, never dropped for its amount.
TEST_F(IniPadroesTrabalhador, APayGivenWithAFixedPartOfZeroIsWrittenAsGiven) {
  const struct {
    const char* fixture;
    TVersaoeSocial versao;
    const char* caminho;  // the path of remuneracao from the event's root
  } eventos[] = {
      {"S2300-utf8.ini", v0500, "evtTSVInicio/infoTSVInicio/infoComplementares/remuneracao"},
      {"S2300-S10-completo.ini", vS10, "evtTSVInicio/infoTSVInicio/infoComplementares/remuneracao"},
      {"S2306-utf8.ini", v0500, "evtTSVAltContr/infoTSVAlteracao/infoComplementares/remuneracao"},
      {"S2306-S10-completo.ini", vS10, "evtTSVAltContr/infoTSVAlteracao/infoComplementares/remuneracao"},
  };
  for (const auto& e : eventos) {
    SCOPED_TRACE(e.fixture);
    const std::string base = testpki::ReadFileBytes(Fixture(e.fixture));
    Novo(e.versao);
    const std::string xml = Carregar(SubstituirTexto(base, "vrSalFx=3200,00", "vrSalFx=0,00", 0));
    EXPECT_EQ(ValoresTrabalhador(xml, std::string(e.caminho) + "/vrSalFx"), std::vector<std::string>{"0.00"}) << xml;
    EXPECT_EQ(ValoresTrabalhador(xml, std::string(e.caminho) + "/undSalFixo"), std::vector<std::string>{"5"}) << xml;
    // (The texts go without accents, as every text of the events.)
    EXPECT_EQ(ValoresTrabalhador(xml, std::string(e.caminho) + "/dscSalVar"), std::vector<std::string>{"GRATIFICACAO"})
        << xml;
  }
}

}  // namespace
