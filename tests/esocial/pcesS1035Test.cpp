// S-1035, careers: the INI key of the law's date, the defaults, the data group written even when
// nothing was set, and the schema failure that lists the writer's alerts.
#include "esocial/events/pcesS1035.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/TabelasTestSupport.h"

namespace {

using esocialtest::MensagemDe;

TEST(S1035Escrita, DataNeverSetStillWritesTheDataGroupWithItsAlerts) {
  TROZodIvavuv c;
  TEvtTabCarreira ev(&c);
  ev.IdeEvento.VerProc = "1.0";
  ev.IdeEmpregador.NrInsc = "12345678000190";
  ev.InfoCarreira.ideCarreira.codCarreira = "C1";
  ev.InfoCarreira.ideCarreira.iniValid = "2024-01";
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find("</ideCarreira><dadosCarreira><dscCarreira/><dtLeiCarr/><sitCarr>1</sitCarr></dadosCarreira>"
                          "</inclusao>"),
            std::string::npos)
      << ev.XML();
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 2) << ev.Gerador.ListaDeAlertas.Text();
  EXPECT_NE(ev.Gerador.ListaDeAlertas[0].find("/dscCarreira() - Nenhum valor informado"), std::string::npos);
  EXPECT_NE(ev.Gerador.ListaDeAlertas[1].find("/dtLeiCarr() - Nenhum valor informado"), std::string::npos);

  // The two group writers are open to callers.
  ev.Gerador.ArquivoFormatoXML.clear();
  ev.GerarIdeCarreira();
  EXPECT_EQ(ev.Gerador.ArquivoFormatoXML, "<ideCarreira><codCarreira>C1</codCarreira><iniValid>2024-01</iniValid></ideCarreira>");
}

class S1035Ini : public ::testing::Test {
protected:
  void SetUp() override {
    c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    base = testpki::ReadFileBytes(esocialtest::Fixture("S1035-completo.ini"));
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S1035Ini, TheLawDateKeyIsSpelledWithALowerCaseLAndTheSituationIsRequired) {
  TEvtTabCarreira ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(base)) << ev.ErroValidacaoCompleto();
  EXPECT_EQ(ev.InfoCarreira.dadosCarreira.dtLeiCarr, EncodeDate(2019, 3, 1));
  EXPECT_EQ(ev.InfoCarreira.dadosCarreira.sitCarr, scExtincao);
  EXPECT_NE(ev.XML().find("<dtLeiCarr>2019-03-01</dtLeiCarr><sitCarr>2</sitCarr>"), std::string::npos) << ev.XML();
  // No situation (a creation, say) is assumed.
  TEvtTabCarreira sem(c.get());
  EXPECT_EQ(MensagemDe([&] { sem.LerArqIni(SubstituirTexto(base, "sitCarr=2\n", "", 0)); }),
            "Evento evtTabCarreira, seção [dadosCarreira], chave sitCarr: valor não informado.");
}

TEST_F(S1035Ini, WithoutTheLawDateTheRequiredKeyErrorNamesIt) {
  // Required in the layout: never the zero date, never an empty element left to the schema check.
  for (const char* depois : {"", "dtleiCarr=\n", "dtleiCarr=0\n"}) {
    TEvtTabCarreira ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, "dtleiCarr=01/03/2019\n", depois, 0)); }),
              "Evento evtTabCarreira, seção [dadosCarreira], chave dtleiCarr: valor não informado.")
        << depois;
    EXPECT_TRUE(ev.XML().empty());
  }
}

TEST_F(S1035Ini, AnImpossibleDateNamesItsKey) {
  TEvtTabCarreira ev(c.get());
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, "01/03/2019", "31/02/2020", 0)); }),
            "Evento evtTabCarreira, seção [dadosCarreira], chave dtleiCarr: valor \"31/02/2020\" inválido.");
}

}  // namespace
