// S-2205, change of worker registration data: the full event in the four layouts (signed, checked
// by xmlsec1 and by xmllint against the official schema), the INI round trip, and what the worker
// group holds in each layout.
#include <gtest/gtest.h>

#include "esocial/events/pcesS2205.h"
#include "tests/esocial/TrabalhadorTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::Dia;

void PreencherS2205(TEvtAltCadastral& ev, bool Extras) {
  ev.Id = "ID1123456780000002024031510203000001";
  ev.Sequencial = 1;
  esocialtest::PreencherIdentificacao(ev.ideEvento, ev.ideEmpregador);
  ev.ideTrabalhador.cpfTrab = "12345678909";
  ev.dtAlteracao = Dia(2024, 3, 1);
  esocialtest::PreencherTrabalhador(ev.trabalhador, Extras, false);
  ev.trabalhador.IndPriEmpr = snfSim;
  ev.trabalhador.PaisNac = "105";
}

class S2205Completo : public esocialtest::TesteLeiaute {};

TEST_P(S2205Completo, SignedVerifiedAndValidByTheOfficialSchema) {
  TEvtAltCadastral* ev = c->Eventos()->NaoPeriodicos()->S2205()->New()->EvtAltCadastral();
  PreencherS2205(*ev, true);
  esocialtest::VerificarAssinadoEValido(*ev, GetParam(), "evtAltCadastral", dir.Path());
}

TEST_P(S2205Completo, TheIniFixtureGivesTheEventFilledInCode) {
  esocialtest::VerificarIniComoCodigo<TEvtAltCadastral>(*c, esocialtest::LerFixture("S2205-utf8.ini"),
                                                        [](TEvtAltCadastral& ev) { PreencherS2205(ev, false); });
}

INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S2205Completo, ::testing::ValuesIn(esocialtest::QuatroLeiautes()),
                         esocialtest::NomeLeiaute);

TEST(S2205Escrita, TheWorkerGroupByLayout) {
  TROZodIvavuv c;
  TEvtAltCadastral ev(&c);
  PreencherS2205(ev, false);
  struct Caso {
    TVersaoeSocial v;
    bool nascimento, paisNac;
  };
  for (const Caso k : {Caso{ve02_04_01, false, false}, Caso{ve02_04_02, true, false}, Caso{ve02_05_00, true, false},
                       Caso{veS01_00_00, false, true}}) {
    c.Configuracoes()->Geral()->VersaoDF = k.v;
    ASSERT_TRUE(ev.GerarXML());
    const std::string& xml = ev.XML();
    EXPECT_EQ(Contar(xml, "<cpfTrab>"), 1);
    EXPECT_NE(xml.find("<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador><alteracao><dtAlteracao>"
                       "2024-03-01</dtAlteracao><dadosTrabalhador>"),
              std::string::npos);
    EXPECT_EQ(xml.find("indPriEmpr"), std::string::npos);
    EXPECT_EQ(xml.find("<nascimento>") != std::string::npos, k.nascimento) << VersaoeSocialToStr(k.v);
    EXPECT_EQ(xml.find("<nmSoc>JOANA DA SILVA</nmSoc><paisNac>105</paisNac>") != std::string::npos, k.paisNac);
  }
  // nisTrab: optional in the 2.x registration change (minOccurs 0): a missing one is left out,
  // never written empty, whatever the category.
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  ev.trabalhador.NisTrab.clear();
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(ev.XML().find("nisTrab"), std::string::npos);
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0);
  ev.codCateg = 901;
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(ev.XML().find("nisTrab"), std::string::npos);
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0);
}

TEST(S2205Ini, SectionNamesInAnyCase) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  std::string t = esocialtest::LerFixture("S2205-utf8.ini");
  t = esocialtest::TrocarLinha(t, "[ideTrabalhador]", "[IDETRABALHADOR]");
  t = esocialtest::TrocarLinha(t, "[dadosTrabalhador]", "[dadostrabalhador]");
  TEvtAltCadastral ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(t)) << ev.ErroValidacaoCompleto();
  EXPECT_EQ(ev.ideTrabalhador.cpfTrab, "12345678909");
  EXPECT_EQ(ev.trabalhador.PaisNac, "105");
  // S-1.0 has no birth group in a registration change: [nascimento] is not read there.
  EXPECT_EQ(ev.trabalhador.Nascimento.PaisNac, "");
  EXPECT_EQ(ev.trabalhador.CpfTrab, "");
  EXPECT_EQ(ev.codCateg, 0);
}

}  // namespace
