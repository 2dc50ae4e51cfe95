// The smaller periodic events (S-1250, S-1260, S-1270, S-1280, S-1295, S-1300) kind by kind and
// layout by layout: the fully filled event written, signed, verified by xmlsec1 and validated
// against the official schema of its layout; the same event read from its INI fixture gives the
// same text; their registration in the periodic group; the values the INI reader refuses; the lot
// that carries one of each.
#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvLoteEventos.h"
#include "framework/ZIDiUtil.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/PeriodicosMensaisTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::MensagemDe;
using periodicostest::Tipo;
using periodicostest::Tipos;

std::string LerFixture(const Tipo& t) { return testpki::ReadFileBytes(esocialtest::Fixture(t.Fixture())); }

struct Caso {
  const Tipo* tipo;
  TVersaoeSocial versao;
};

std::vector<Caso> Casos() {
  std::vector<Caso> r;
  for (const Tipo& t : Tipos())
    for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) r.push_back({&t, v});
  return r;
}

std::string NomeCaso(const ::testing::TestParamInfo<Caso>& i) {
  return i.param.tipo->nome + "_" + VersaoeSocialToStr(i.param.versao);
}

class PeriodicosMensais : public ::testing::TestWithParam<Caso> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = GetParam().versao;
    c->Configuracoes()->Geral()->TipoEmpregador = GetParam().tipo->empregador;
  }
  // The validator's refusal of a layout without the kind's schema.
  std::string SemSchema() const {
    return "Arquivo \r\n" + esocialtest::PastaSchemas() + GetParam().tipo->raiz + "-v" +
           VersaoeSocialToStr(veS01_00_00) + ".xsd\r\nNão encontrado";
  }
  bool TemSchema() const { return GetParam().versao != veS01_00_00 || GetParam().tipo->temS10; }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(PeriodicosMensais, FullEventIsSignedVerifiedAndValidByTheOfficialSchema) {
  const Tipo& t = *GetParam().tipo;
  TeSocialEvento* ev = t.Novo(*c, true);
  ASSERT_TRUE(ev->GerarXML());
  const std::string gerado = ev->XML();
  ASSERT_EQ(gerado.find("<" + t.raiz + " Id=\"" + ev->Id + "\">"), gerado.find("<" + t.raiz)) << gerado;

  if (!TemSchema()) {
    EXPECT_EQ(MensagemDe([&] { ev->SetXML(gerado); }), SemSchema());
    return;
  }
  ASSERT_NO_THROW(ev->SetXML(gerado)) << ev->ErroValidacaoCompleto() << "\n" << gerado;
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlSecAceita(ev->XML(), dir.Path(), &saida)) << saida;
  const std::string schema = esocialtest::SchemaOficial(esocialtest::PastaOficial(GetParam().versao), t.raiz + ".xsd");
  EXPECT_TRUE(esocialtest::XmlLintAceita(ev->XML(), schema, dir.Path(), &saida)) << saida << ev->XML();
}

TEST_P(PeriodicosMensais, IniFixtureGivesTheTextOfTheEventFilledInCode) {
  const Tipo& t = *GetParam().tipo;
  TeSocialEvento* esperado = t.Novo(*c, t.nome != "S1250");
  // The processes of a kind of acquisition have no INI section.
  if (t.nome == "S1250") periodicostest::PreencherS1250(static_cast<TEvtAqProd&>(*esperado), false);
  ASSERT_TRUE(esperado->GerarXML());

  TeSocialEvento* lido = t.Novo(*c, false);
  if (TemSchema())
    ASSERT_NO_THROW(t.LerArqIni(*lido, LerFixture(t))) << lido->ErroValidacaoCompleto();
  else
    EXPECT_EQ(MensagemDe([&] { t.LerArqIni(*lido, LerFixture(t)); }), SemSchema());
  ASSERT_TRUE(lido->GerarXML());
  EXPECT_EQ(lido->Id, esperado->Id);
  EXPECT_EQ(lido->XML(), esperado->XML());
}

TEST_P(PeriodicosMensais, TheGroupLoadsTheIniIntoTheKindsList) {
  const Tipo& t = *GetParam().tipo;
  TPeriodicos& grupo = *c->Eventos()->Periodicos();
  if (TemSchema()) {
    ASSERT_TRUE(grupo.LoadFromIni(LerFixture(t)));
    EXPECT_EQ(t.Quantos(*c), 1);
  } else {
    // Refused by the validator, the event does not stay in its list.
    EXPECT_EQ(MensagemDe([&] { grupo.LoadFromIni(LerFixture(t)); }), SemSchema());
    EXPECT_EQ(t.Quantos(*c), 0);
  }
  EXPECT_EQ(grupo.Count(), t.Quantos(*c));
}

INSTANTIATE_TEST_SUITE_P(TiposELeiautes, PeriodicosMensais, ::testing::ValuesIn(Casos()), NomeCaso);

}  // namespace
