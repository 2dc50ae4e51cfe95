// S-5002: the layout decides what is read: the 2.x layouts give the deduction for dependants and
// the tax per worker category, S-1.0 the payments with their tax items.
#include <gtest/gtest.h>

#include <string>

#include "esocial/pcesS5002.h"
#include "platform/FormatSettings.h"
#include "platform/IniFiles.h"
#include "tests/esocial/TotalizadoresTestSupport.h"

namespace {

using namespace totalizadores_teste;

// Expected results for one layout. versao is what the reader must derive from the document. dmDev
// tells whether the payments list gets created, and pagamentos is compared only when it is true,
// so rows with false simply carry 0.
struct CasoS5002 {
  const char* fixture;
  TVersaoeSocial versao;
  const char* cpfTrab;
  const char* cpfBenef;
  double vrDedDep;
  int infoIrrf;
  bool dmDev;
  int pagamentos;
};

class S5002Layouts : public testing::TestWithParam<CasoS5002> {};

// Runs the same checks on every layout, so a group that does not belong to the layout is tested by
// its empty value: "", 0 or an uncreated list.
TEST_P(S5002Layouts, ReadsTheGroupsOfItsLayoutOnly) {
  const CasoS5002& c = GetParam();
  auto t = Lido<TS5002>(FixtureTotalizador(c.fixture));
  ASSERT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  TEvtIrrfBenef& e = t->EvtirrfBenef();
  EXPECT_EQ(e.VersaoDF, c.versao);
  EXPECT_EQ(e.IdeEmpregador.NrInsc, "12345678");
  EXPECT_EQ(e.IdeTrabalhador.cpfTrab, c.cpfTrab);
  EXPECT_EQ(e.IdeTrabalhador.cpfBenef, c.cpfBenef);
  EXPECT_DOUBLE_EQ(e.InfoDep.vrDedDep, c.vrDedDep);
  EXPECT_EQ(e.InfoIrrf.Count(), c.infoIrrf);
  EXPECT_EQ(e.IdeTrabalhador.dmDevInst(), c.dmDev);
  if (c.dmDev) {
    EXPECT_EQ(e.IdeTrabalhador.dmDev().Count(), c.pagamentos);
  }
}

// The rows mirror each other. The 2.x ones expect cpfTrab, a deduction of 379.18 and two
// categories; the S-1.0 one expects cpfBenef, no deduction, no categories and two payments.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, S5002Layouts,
    testing::Values(CasoS5002{"s5002-v02_04_01.xml", ve02_04_01, "12345678909", "", 379.18, 2, false, 0},
                    CasoS5002{"s5002-v02_04_02.xml", ve02_04_02, "12345678909", "", 379.18, 2, false, 0},
                    CasoS5002{"s5002-v02_05_00.xml", ve02_05_00, "12345678909", "", 379.18, 2, false, 0},
                    CasoS5002{"s5002-v_S_01_00_00.xml", veS01_00_00, "", "98765432100", 0, 0, true, 2}),
                         testing_support::NomePeloCampo(&CasoS5002::fixture));

TEST(S5002, ReadsTheTaxPerCategoryOfA2xTotalizer) {
  auto t = Lido<TS5002>(FixtureTotalizador("s5002-v02_05_00.xml"));
  const TEvtIrrfBenef& e = t->EvtirrfBenef();
  EXPECT_EQ(e.IdeEvento.nrRecArqBase, "1.2.0000000000000005002");
  EXPECT_EQ(e.IdeEvento.perApur, "2019-01");

  const TInfoIrrfCollectionItem* info = e.InfoIrrf[0];
  EXPECT_EQ(info->CodCateg, 101);
  EXPECT_EQ(info->indResBr, "N");
  ASSERT_EQ(info->basesIrrf.Count(), 2);
  EXPECT_EQ(info->basesIrrf[1]->tpValor, 12);
  // 250.40 has no exact binary form, so the comparison allows a difference of a few units in the
  // last place; plain equality could fail on rounding.
  EXPECT_DOUBLE_EQ(info->basesIrrf[1]->valor, 250.40);
  ASSERT_EQ(info->irrf.Count(), 1);
  // Kept as text because of the leading zero: as an integer it would come back as 56107.
  EXPECT_EQ(info->irrf[0]->tpCR, "056107");
  EXPECT_DOUBLE_EQ(info->irrf[0]->vrIrrfDesc, 505.64);
  EXPECT_EQ(info->idePgtoExt.idePais.codPais, "105");
  EXPECT_EQ(info->idePgtoExt.idePais.indNIF, infBeneficiaNIF);
  EXPECT_EQ(info->idePgtoExt.idePais.nifBenef, "NIF-77");
  // In XML a literal ampersand has to be written as an entity, so this value also shows that
  // entities are decoded.
  EXPECT_EQ(info->idePgtoExt.endExt.dscLograd, "Rua das Flores & Cia");
  EXPECT_EQ(info->idePgtoExt.endExt.nmCid, "Lisboa");
  EXPECT_EQ(info->idePgtoExt.endExt.codPostal, "1000-001");

  // Without idePgtoExt the objects exist with empty values; lists hold only their own items.
  const TInfoIrrfCollectionItem* info2 = e.InfoIrrf[1];
  EXPECT_EQ(info2->CodCateg, 0);
  EXPECT_EQ(info2->indResBr, "S");
  EXPECT_EQ(info2->basesIrrf.Count(), 1);
  EXPECT_EQ(info2->irrf.Count(), 0);
  EXPECT_EQ(info2->idePgtoExt.idePais.codPais, "");
  EXPECT_EQ(info2->idePgtoExt.endExt.dscLograd, "");
}

TEST(S5002, ReadsThePaymentsOfAnS10TotalizerAndNothingOfThe2xGroups) {
  // The fixture with a deduction and a category group added: S-1.0 does not look for them.
  std::string xml = FixtureTotalizador("s5002-v_S_01_00_00.xml");
  // Inserting before the closing tag makes both groups the last children of the event. If the tag
  // were not in the fixture, find would return npos and insert would throw.
  xml.insert(xml.find("</evtIrrfBenef>"),
             "<infoDep><vrDedDep>1</vrDedDep></infoDep><infoIrrf><indResBr>S</indResBr></infoIrrf>");
  auto t = Lido<TS5002>(xml);
  ASSERT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  TEvtIrrfBenef& e = t->EvtirrfBenef();
  // The inserted deduction is 1, so a reader that looked for it would give 1 here.
  EXPECT_DOUBLE_EQ(e.InfoDep.vrDedDep, 0);
  EXPECT_EQ(e.InfoIrrf.Count(), 0);
  EXPECT_EQ(e.IdeEvento.IndApuracao, iapuMensal);

  pcesS5002::TdmDevCollection& dm = e.IdeTrabalhador.dmDev();
  ASSERT_EQ(dm.Count(), 2);
  EXPECT_EQ(dm[0]->perRef, "2023-01");
  EXPECT_EQ(dm[0]->ideDmDev, "DM-1");
  EXPECT_EQ(dm[0]->tpPgto, 1);
  EXPECT_EQ(dm[0]->dtPgto, EncodeDate(2023, 2, 5));
  EXPECT_EQ(dm[0]->codCateg, 101);
  ASSERT_EQ(dm[0]->infoIR().Count(), 3);
  EXPECT_EQ(dm[0]->infoIR()[1]->tpInfoIR, 31);
  EXPECT_DOUBLE_EQ(dm[0]->infoIR()[1]->valor, 800.25);
  EXPECT_DOUBLE_EQ(dm[0]->infoIR()[2]->valor, -15.0);
  EXPECT_EQ(dm[1]->ideDmDev, "DM-2");
  EXPECT_EQ(dm[1]->dtPgto, EncodeDate(2023, 1, 10));
  ASSERT_EQ(dm[1]->infoIR().Count(), 1);
  EXPECT_DOUBLE_EQ(dm[1]->infoIR()[0]->valor, 1200.0);
}

TEST(S5002, A2xTotalizerReadsItsPeriodIndicatorAndATextWithoutNamespaceReadsAs2x) {
  const std::string corpo =
      "<ideEvento><nrRecArqBase>R</nrRecArqBase><indApuracao>2</indApuracao><perApur>2019</perApur></ideEvento>"
      "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><cpfBenef>98765432100</cpfBenef>"
      "<dmDev><perRef>2019-01</perRef></dmDev></ideTrabalhador>"
      "<infoDep><vrDedDep>189,59</vrDedDep></infoDep>"
      "<infoIrrf><basesIrrf><tpValor>11</tpValor><valor>1,5</valor></basesIrrf></infoIrrf>";
  for (const char* versao : {"v02_05_00", ""}) {
    auto t = Lido<TS5002>(Documento("evtIrrfBenef", versao, corpo));
    TEvtIrrfBenef& e = t->EvtirrfBenef();
    // Tests the first character: "v02_05_00" gives ve02_05_00, while the empty text, a document
    // without a version, falls back to ve02_04_01.
    EXPECT_EQ(e.VersaoDF, *versao ? ve02_05_00 : ve02_04_01);
    EXPECT_EQ(e.IdeEvento.IndApuracao, ipaAnual);
    EXPECT_EQ(e.IdeTrabalhador.cpfTrab, "12345678909");
    EXPECT_EQ(e.IdeTrabalhador.cpfBenef, "");
    EXPECT_FALSE(e.IdeTrabalhador.dmDevInst());
    EXPECT_DOUBLE_EQ(e.InfoDep.vrDedDep, 189.59);
    ASSERT_EQ(e.InfoIrrf.Count(), 1);
    EXPECT_DOUBLE_EQ(e.InfoIrrf[0]->basesIrrf[0]->valor, 1.5);
  }
}

TEST(S5002, RendersThe2xValuesIntoAnIni) {
  // Must precede SalvarINI, which formats the amounts. Trailing zeros are dropped, so 250.40
  // appears as "250,4".
  platform::ScopedFormatSettings regional(platform::BrazilianFormatSettings());
  auto t = Lido<TS5002>(FixtureTotalizador("s5002-v02_05_00.xml"));
  TMemIniFile ini;
  EXPECT_TRUE(t->EvtirrfBenef().SalvarINI(ini));
  EXPECT_TRUE(t->EvtirrfBenef().SalvarINI());
  EXPECT_EQ(ini.ReadString("ideTrabalhador", "cpfTrab", ""), "12345678909");
  EXPECT_EQ(ini.ReadString("infoDep", "vrDedDep", ""), "379,18");
  EXPECT_EQ(ini.ReadString("infoIrrf0", "codCateg", ""), "101");
  // The final 1 selects the second base of the first category, the one worth 250.40.
  EXPECT_EQ(ini.ReadString("basesIrrf001", "valor", ""), "250,4");
  EXPECT_EQ(ini.ReadString("irrf000", "tpCR", ""), "056107");
  EXPECT_EQ(ini.ReadString("idePais0", "indNIF", ""), "1");
  EXPECT_EQ(ini.ReadString("endExt0", "dscLograd", ""), "Rua das Flores & Cia");
  EXPECT_EQ(ini.ReadString("infoIrrf1", "indResBr", ""), "S");
}

}  // namespace
