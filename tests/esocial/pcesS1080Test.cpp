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
    // The fixture's rate 2 and adjusted rate 3 stay as given when the factor becomes 0,5, although
    // 2 times 0.5 is 1: the adjusted rate is taken from the INI and not computed. Matching the
    // group from its opening to its closing tag also rules out further elements.
    EXPECT_NE(ev.XML().find("<dadosOperPortuario>" + k.dados + "</dadosOperPortuario>"), std::string::npos)
        << k.depois << ev.XML();
  }
  // No rate, factor nor adjusted rate is assumed (never 0 written).
  for (const std::string chave : {"aliqRat", "fap", "aliqRatAjust"}) {
    TEvtTabOperPort sem(c.get());
    // The newline before and the equals sign after make the key match whole: without the sign,
    // aliqRat could also be found in aliqRatAjust.
    const size_t p = base.find("\n" + chave + "=");
    ASSERT_NE(p, std::string::npos) << chave;
    // p is the newline that ends the previous line. That newline is kept and the text resumes
    // after the next one, so exactly the line of this key disappears and its neighbours stay
    // intact.
    const std::string texto = base.substr(0, p + 1) + base.substr(base.find('\n', p + 1) + 1);
    EXPECT_EQ(esocialtest::MensagemDe([&] { sem.LerArqIni(texto); }),
              "Evento evtTabOperPort, seção [dadosOperPortuario], chave " + chave + ": valor não informado.");
  }
}

TEST(S1080, AnAlterationWithoutItsNewValiditySectionWritesNoneAndAnEndAloneNamesTheStart) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  c->Configuracoes()->Geral()->ExibirErroSchema = false;
  const std::string base = testpki::ReadFileBytes(esocialtest::FixtureCompleta(teS1080));
  // The new validity is optional in an alteration: without its section none is written.
  TEvtTabOperPort ev(c.get());
  // The cut takes [novaValidade] and whatever follows it in the fixture; the reading must still
  // return true.
  ASSERT_TRUE(ev.LerArqIni(base.substr(0, base.find("[novaValidade]")))) << ev.ErroValidacaoCompleto();
  EXPECT_FALSE(ev.InfoOperPortuario.novaValidadeInst());
  // The two closing tags side by side leave no room for a novaValidade element, not even an empty
  // one.
  EXPECT_NE(ev.XML().find("</dadosOperPortuario></alteracao>"), std::string::npos) << ev.XML();
  // Given by its end alone, its start is required: never an empty one written.
  TEvtTabOperPort soFim(c.get());
  EXPECT_EQ(esocialtest::MensagemDe(
                [&] { soFim.LerArqIni(base.substr(0, base.find("[novaValidade]")) + "[novaValidade]\nfimValid=2025-12\n"); }),
            "Evento evtTabOperPort, seção [novaValidade], chave iniValid: valor não informado.");
}

}  // namespace
