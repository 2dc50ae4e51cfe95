// Every sample of fixed values from its ticked box to a signed event: xmlsec1 accepts the signature
// and the official schema of the configured layout accepts the document, or, where the published
// sample values do not fit the layout (values given exactly, groups they leave out or repeat),
// both the program's schema check and the official schema refuse it, naming those elements.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "support/ExternalTool.h"
#include "support/TestPki.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

struct CasoFimAFim {
  const char* caixa;
  TVersaoeSocial versao;
  const char* schema;                 // the event's element and schema file
  std::vector<std::string> recusas;   // elements the schema refuses; empty: the event is valid
  std::vector<std::string> ausentes;  // groups the document must not hold
};

std::string Nome(const CasoFimAFim& c) {
  return std::string(c.caixa + 3) + "_v" + testing_support::NomeDeCaso(VersaoeSocialToStr(c.versao));
}

void PrintTo(const CasoFimAFim& c, std::ostream* os) { *os << Nome(c); }

// The 2.05.00 layout for every sample, S-1.0 for the kinds it still has. The refusals:
//  - S-1202 in S-1.0: the pay items carry no indApurIR, which S-1.0 requires;
//  - S-1207 in S-1.0: the employer is identified by CPF (S-1.0 takes a CNPJ only);
//  - S-1260 in S-1.0: the 13-digit process number (17, 20 or 21 digits there);
//  - S-1270 in S-1.0: the entries registered by CPF (12 or 14 digits there);
//  - S-1280 in S-1.0: the port operators are named by codLotacao there, which the sample leaves
//    empty; in 2.05.00 the substitution group with the empty indSubstPatr is left out, so its
//    percRedContrib 500.2 never reaches the document;
//  - S-2205, S-2260 and S-2306: the Brazilian addresses without uf;
//  - S-2210 in S-1.0: the accident kind coded as in 2.x ("1.0.01") and the receipt "123456";
//  - S-2240: no risk factor (fatRisco, agNoc) before the responsible person;
//  - S-2298 and S-2399: the process number "999999999" / "123456789" (20 characters);
//  - S-3000 in S-1.0: the receipt "12345789987654321" (1.d.19 digits there).
std::vector<CasoFimAFim> Casos() {
  return {
      {"cbS1202", ve02_05_00, "evtRmnRPPS", {}, {}},
      {"cbS1202", veS01_00_00, "evtRmnRPPS", {"indApurIR"}, {}},
      {"cbS1207", ve02_05_00, "evtBenPrRP", {}, {}},
      {"cbS1207", veS01_00_00, "evtBenPrRP", {"tpInsc"}, {}},
      {"cbS1250", ve02_05_00, "evtAqProd", {}, {}},
      {"cbS1260", ve02_05_00, "evtComProd", {}, {}},
      {"cbS1260", veS01_00_00, "evtComProd", {"nrProc"}, {}},
      {"cbS1270", ve02_05_00, "evtContratAvNP", {}, {}},
      {"cbS1270", veS01_00_00, "evtContratAvNP", {"nrInsc"}, {}},
      {"cbS1280", ve02_05_00, "evtInfoComplPer", {}, {"infoSubstPatr"}},
      {"cbS1280", veS01_00_00, "evtInfoComplPer", {"codLotacao"}, {}},
      {"cbS1295", ve02_05_00, "evtTotConting", {}, {}},
      {"cbS1298", ve02_05_00, "evtReabreEvPer", {}, {}},
      {"cbS1298", veS01_00_00, "evtReabreEvPer", {}, {}},
      {"cbS1300", ve02_05_00, "evtContrSindPatr", {}, {}},
      {"cbS2205", ve02_05_00, "evtAltCadastral", {"uf"}, {}},
      {"cbS2205", veS01_00_00, "evtAltCadastral", {"uf"}, {}},
      {"cbS2210", ve02_05_00, "evtCAT", {}, {}},
      {"cbS2210", veS01_00_00, "evtCAT", {"tpAcid", "nrRecCatOrig"}, {}},
      {"cbS2240", ve02_05_00, "evtExpRisco", {"respReg"}, {}},
      {"cbS2240", veS01_00_00, "evtExpRisco", {"respReg"}, {}},
      {"cbs2260", ve02_05_00, "evtConvInterm", {"uf"}, {}},
      {"cbS2298", ve02_05_00, "evtReintegr", {"nrProcJud"}, {}},
      {"cbS2298", veS01_00_00, "evtReintegr", {"nrProcJud"}, {}},
      {"cbS2306", ve02_05_00, "evtTSVAltContr", {"uf"}, {}},
      {"cbS2306", veS01_00_00, "evtTSVAltContr", {}, {}},
      {"cbS2399", ve02_05_00, "evtTSVTermino", {"nrProcJud"}, {}},
      {"cbS2399", veS01_00_00, "evtTSVTermino", {"nrProcJud"}, {}},
      {"cbS2400", ve02_05_00, "evtCdBenPrRP", {}, {}},
      {"cbS3000", ve02_05_00, "evtExclusao", {}, {}},
      {"cbS3000", veS01_00_00, "evtExclusao", {"nrRecEvt"}, {}},
  };
}

// The one event of the set, whatever its kind.
TeSocialEvento* UnicoEvento(TEventos& ev) {
  if (ev.Count() != 1) return nullptr;
  for (TGrupoEventos* g :
       {static_cast<TGrupoEventos*>(ev.Periodicos()), static_cast<TGrupoEventos*>(ev.NaoPeriodicos())})
    for (IColecaoEventos* c : g->Colecoes())
      if (c->Count() == 1) return c->Evento(0);
  return nullptr;
}

class AmostrasFimAFim : public FolhaTeste, public ::testing::WithParamInterface<CasoFimAFim> {};

TEST_P(AmostrasFimAFim, SignedAndCheckedAgainstTheOfficialSchema) {
  const CasoFimAFim& c = GetParam();
  ConfigurarComponente(c.versao, tePessoaJuridica);
  janela.Componente().Configuracoes()->WebServices()->Ambiente = taHomologacao;
  janela.SetTexto("edtIdEmpregador", "11222333000181");
  janela.SetMarcado(c.caixa, true);

  folha.GerarEventosSelecionados();
  TeSocialEvento* ev = UnicoEvento(*janela.Componente().Eventos());
  ASSERT_NE(ev, nullptr);
  std::string erro;
  try {
    janela.Componente().Eventos()->GerarXMLs();
  } catch (const std::exception& e) {
    erro = std::string(e.what()) + "\n" + ev->ErroValidacaoCompleto();
  }
  const std::string xml = ev->XML();
  if (c.recusas.empty()) {
    ASSERT_EQ(erro, "") << xml;
    ConferirAssinadoEValido(xml, c.versao, std::string(c.schema) + ".xsd");
    for (const std::string& grupo : c.ausentes) EXPECT_EQ(xml.find("<" + grupo + ">"), std::string::npos) << xml;
    return;
  }
  // Refused: signed all the same, and the official schema refuses it too. Both name the element
  // with its namespace ("{...}uf").
  ASSERT_NE(erro, "") << xml;
  std::string saida;
  EXPECT_TRUE(testpki::XmlSecAceita(xml, &saida)) << saida;
  const std::string arquivo = dir.File("evento.xml");
  testing_support::WriteFile(arquivo, xml);
  const std::string schema =
      std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + PastaOficial(c.versao) + "/" + c.schema + ".xsd";
  EXPECT_NE(testpki::RunTool({"xmllint", "--noout", "--nonet", "--schema", schema, arquivo}, &saida), 0) << xml;
  if (c.recusas.size() == 1) {
    EXPECT_NE(erro.find("}" + c.recusas[0]), std::string::npos) << c.recusas[0] << "\n" << erro;
    EXPECT_NE(saida.find("}" + c.recusas[0]), std::string::npos) << c.recusas[0] << "\n" << saida;
    return;
  }
  // Several refusals: the program names its last one and xmllint its first, so each is named by
  // one of the two and each names one of them.
  bool peloPrograma = false, peloXmllint = false;
  for (const std::string& elemento : c.recusas) {
    const bool p = erro.find("}" + elemento) != std::string::npos;
    const bool x = saida.find("}" + elemento) != std::string::npos;
    EXPECT_TRUE(p || x) << elemento << "\n" << erro << "\n" << saida;
    peloPrograma = peloPrograma || p;
    peloXmllint = peloXmllint || x;
  }
  EXPECT_TRUE(peloPrograma) << erro;
  EXPECT_TRUE(peloXmllint) << saida;
}

INSTANTIATE_TEST_SUITE_P(Amostras, AmostrasFimAFim, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<CasoFimAFim>& i) { return Nome(i.param); });

}  // namespace
