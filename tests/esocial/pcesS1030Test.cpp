// S-1030, job positions: the public office and its law by the guard key, and the INI defaults.
#include "esocial/events/pcesS1030.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"

namespace {

using esocialtest::MensagemDe;

class S1030Ini : public ::testing::Test {
protected:
  void SetUp() override {
    c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    base = testpki::ReadFileBytes(esocialtest::Fixture("S1030-completo.ini"));
    base = base.substr(0, base.find("[cargoPublico]"));
  }
  // Reads the text (a schema failure is allowed) and gives the text as written, before signing.
  std::string Escrito(TEvtTabCargo& ev, const std::string& texto) {
    try {
      ev.LerArqIni(texto);
    } catch (const EROZodIvavuvException&) {
    }
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S1030Ini, PublicOfficeOnlyWithItsAccumulationKey) {
  // A public office given by its other keys: the accumulation is required, the office never dropped.
  TEvtTabCargo sem(c.get());
  EXPECT_EQ(MensagemDe([&] { sem.LerArqIni(base + "[cargoPublico]\ncontagemEsp=2\ndedicExcl=N\n[leiCargo]\nnrLei=L1\n"); }),
            "Evento evtTabCargo, seção [cargoPublico], chave acumCargo: valor não informado.");
  // Without any of its sections there is no public office.
  TEvtTabCargo nenhum(c.get());
  ASSERT_TRUE(nenhum.LerArqIni(base)) << nenhum.ErroValidacaoCompleto();
  EXPECT_FALSE(nenhum.InfoCargo.DadosCargo().cargoPublicInst());
  EXPECT_EQ(nenhum.XML().find("cargoPublico"), std::string::npos);

  TEvtTabCargo com(c.get());
  const std::string xml = Escrito(
      com, base + "[cargoPublico]\nacumCargo=3\ncontagemEsp=1\ndedicExcl=N\n[leiCargo]\nnrLei=L1\ndtLei=10/05/2020\nsitCargo=1\n");
  EXPECT_NE(xml.find("<cargoPublico><acumCargo>3</acumCargo><contagemEsp>1</contagemEsp><dedicExcl>N</dedicExcl>"
                     "<leiCargo><nrLei>L1</nrLei><dtLei>2020-05-10</dtLei><sitCargo>1</sitCargo></leiCargo></cargoPublico></dadosCargo>"),
            std::string::npos)
      << xml;
  // The law's number and date are required in the group: neither is assumed.
  TEvtTabCargo semLei(c.get());
  EXPECT_EQ(MensagemDe([&] { semLei.LerArqIni(base + "[cargoPublico]\nacumCargo=3\ncontagemEsp=1\ndedicExcl=N\n[leiCargo]\nsitCargo=1\n"); }),
            "Evento evtTabCargo, seção [leiCargo], chave nrLei: valor não informado.");

  // Exclusive dedication is required and never assumed.
  TEvtTabCargo semDedicacao(c.get());
  EXPECT_EQ(esocialtest::MensagemDe([&] { semDedicacao.LerArqIni(base + "[cargoPublico]\nacumCargo=3\ncontagemEsp=1\n"); }),
            "Evento evtTabCargo, seção [cargoPublico], chave dedicExcl: valor não informado.");
}

TEST_F(S1030Ini, AMissingOccupationCodeIsTheRequiredKeyError) {
  TEvtTabCargo ev(c.get());
  const std::string texto = SubstituirTexto(base, "codCBO=212405\n", "", 0);
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(texto); }),
            "Evento evtTabCargo, seção [dadosCargo], chave codCBO: valor não informado.");
}

TEST_F(S1030Ini, AnImpossibleLawDateNamesItsKey) {
  TEvtTabCargo ev(c.get());
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(base + "[cargoPublico]\nacumCargo=1\ncontagemEsp=1\ndedicExcl=N\n[leiCargo]\nnrLei=L1\ndtLei=30/02/2020\n"); }),
            "Evento evtTabCargo, seção [leiCargo], chave dtLei: valor \"30/02/2020\" inválido.");
}

}  // namespace
