// S-1298, reopening of the periodic events: the period and nothing else.
#include "esocial/events/pcesS1298.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosHorarioAmbienteProcessoSupport.h"

namespace {

using esocialtest::ComponentePronto;

// Checks the XML of TEvtReabreEvPer by two routes: INI text through LerArqIni, and an object
// filled in code and then written by GerarXML. SetUp prepares what both share: a component on a
// temporary directory, set to layout 2.05.00 and the taHomologacao environment, and the full
// fixture text, which the first test alters before reading.
class S1298 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    c->Configuracoes()->WebServices()->Ambiente = taHomologacao;
    base = testpki::ReadFileBytes(esocialtest::FixtureCompleta(teS1298));
  }
  // Declared before the component so that it is destroyed after it, since the component is created
  // with this path.
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S1298, ThePeriodInItsIdentificationAndRectificationKeysIgnored) {
  // The keys go right under the section header; the expected XML passes straight from ideEvento to
  // indApuracao, so neither leaves an element.
  const std::string comRetificacao =
      SubstituirTexto(base, "[ideEvento]\n", "[ideEvento]\nindRetif=9\nnrRecibo=1.2.3\n", 0);
  TEvtReabreEvPer ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(comRetificacao)) << ev.ErroValidacaoCompleto();
  EXPECT_NE(ev.XML().find("<evtReabreEvPer Id=\"ID1123456780000002024031510203001298\"><ideEvento>"
                          "<indApuracao>1</indApuracao><perApur>2024-03</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                          "<verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
                          "</ideEmpregador></evtReabreEvPer>"),
            std::string::npos)
      << ev.XML();
  EXPECT_EQ(ev.IdeEvento.perApur, "2024-03");
}

TEST_F(S1298, AnEmptyPeriodIsWrittenEmptyWithItsAlert) {
  TEvtReabreEvPer ev(c.get());
  esocialtest::PreencherS1298(ev);
  ev.IdeEvento.perApur.clear();
  ev.IdeEvento.IndApuracao = ipaAnual;
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find("<indApuracao>2</indApuracao><perApur/><tpAmb>"), std::string::npos) << ev.XML();
  // Exactly one alert: the empty period is not also reported for its length.
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 1);
  EXPECT_NE(ev.Gerador.ListaDeAlertas[0].find("/perApur() - Nenhum valor informado."), std::string::npos);
}

}  // namespace
