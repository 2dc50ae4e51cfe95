// S-1080, port operators: the rates read with either decimal separator, and their defaults.
#include "esocial/events/pcesS1080.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosHorarioAmbienteProcessoSupport.h"

namespace {

using esocialtest::ComponentePronto;

TEST(S1080, RatesReadWithEitherSeparatorAndTheRateRequired) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  c->Configuracoes()->Geral()->ExibirErroSchema = false;
  const std::string base = testpki::ReadFileBytes(esocialtest::FixtureCompleta(teS1080));
  const struct {
    std::string antes, depois, dados;
    bool valido;
  } casos[] = {
      {"fap=1,5", "fap=0,5", "<aliqRat>2</aliqRat><fap>0.5000</fap><aliqRatAjust>3.0000</aliqRatAjust>", true},
      {"fap=1,5", "fap=0.5", "<aliqRat>2</aliqRat><fap>0.5000</fap><aliqRatAjust>3.0000</aliqRatAjust>", true},
      {"aliqRat=2\n", "aliqRat=3\n", "<aliqRat>3</aliqRat><fap>1.5000</fap><aliqRatAjust>3.0000</aliqRatAjust>", true},
      // Without fap, 0 is written (the element is required), which the 2.05.00 schema refuses.
      {"fap=1,5\n", "", "<aliqRat>2</aliqRat><fap>0.0000</fap><aliqRatAjust>3.0000</aliqRatAjust>", false},
  };
  for (const auto& k : casos) {
    TEvtTabOperPort ev(c.get());
    const std::string texto = SubstituirTexto(base, k.antes, k.depois, 0);
    if (k.valido) {
      ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
    } else {
      EXPECT_THROW(ev.LerArqIni(texto), EROZodIvavuvException);
      ASSERT_TRUE(ev.GerarXML());
    }
    EXPECT_NE(ev.XML().find("<dadosOperPortuario>" + k.dados + "</dadosOperPortuario>"), std::string::npos)
        << k.depois << ev.XML();
  }
  // No rate is assumed.
  TEvtTabOperPort sem(c.get());
  EXPECT_EQ(esocialtest::MensagemDe([&] { sem.LerArqIni(SubstituirTexto(base, "aliqRat=2\n", "", 0)); }),
            "Evento evtTabOperPort, seção [dadosOperPortuario], chave aliqRat: valor não informado.");
}

TEST(S1080, AnAlterationWithoutItsNewValiditySectionStillWritesTheGroup) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  c->Configuracoes()->Geral()->ExibirErroSchema = false;
  const std::string base = testpki::ReadFileBytes(esocialtest::FixtureCompleta(teS1080));
  TEvtTabOperPort ev(c.get());
  // The empty start of the new validity is refused by the schema, with the writer's alert.
  const std::string msg = esocialtest::MensagemDe([&] { ev.LerArqIni(base.substr(0, base.find("[novaValidade]"))); });
  EXPECT_NE(msg.find("<alteracao><novaValidade> ID:/iniValid() - Nenhum valor informado."), std::string::npos) << msg;
  ASSERT_TRUE(ev.InfoOperPortuario.novaValidadeInst());
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find("</dadosOperPortuario><novaValidade><iniValid/></novaValidade></alteracao>"),
            std::string::npos)
      << ev.XML();
}

}  // namespace
