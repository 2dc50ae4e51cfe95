// S-5013: the employer's FGTS bases and deposits, held exactly to four decimal places.
#include <gtest/gtest.h>

#include <string>

#include "esocial/pcesS5013.h"
#include "tests/esocial/TotalizadoresTestSupport.h"

namespace {

using namespace totalizadores_teste;

// Checks that TS5013 reads the FGTS bases and deposits of an S-5013 document into TEvtFGTS.
// Amounts are compared through DezMilesimos, a whole number of ten-thousandths, so 1234.56 is
// expected as 12345600 with no floating-point tolerance. Fixtures cover a 2.x and an S-1.0 layout,
// and small documents built in the tests cover rounding, misplaced groups and a missing infoFGTS.
TEST(S5013, ReadsTheBasesAndDepositsOfA2xTotalizer) {
  auto t = Lido<TS5013>(FixtureTotalizador("s5013-v02_05_00.xml"));
  ASSERT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  const TEvtFGTS& e = t->EvtFGTS();
  EXPECT_EQ(e.IdeEvento.perApur, "2019-01");
  // Unlike S-5011 and S-5012, the receipt is not shown with the identification; it is found only
  // in InfoFGTS.
  EXPECT_EQ(e.IdeEvento.nrRecArqBase, "");
  EXPECT_EQ(e.IdeEmpregador.NrInsc, "12345678");
  EXPECT_EQ(e.InfoFGTS.nrRecArqBase, "1.2.0000000000000005013");
  EXPECT_EQ(e.InfoFGTS.indExistInfo, 1);
  const pcesS5013::TBasePerApurCollection& bases = e.InfoFGTS.infoBaseFGTS.basePerApur;
  ASSERT_EQ(bases.Count(), 2);
  EXPECT_EQ(bases[0]->tpValor, 11);
  EXPECT_EQ(bases[0]->baseFGTS.DezMilesimos, 12345600);
  EXPECT_EQ(bases[1]->baseFGTS.DezMilesimos, 100);
  ASSERT_EQ(e.InfoFGTS.infoDpsFGTS.dpsPerApur.Count(), 1);
  EXPECT_EQ(e.InfoFGTS.infoDpsFGTS.dpsPerApur[0]->tpDps, 51);
  EXPECT_EQ(e.InfoFGTS.infoDpsFGTS.dpsPerApur[0]->vrFGTS.DezMilesimos, 987600);
}

TEST(S5013, AnS10TotalizerGivesTheBasesOfItsFirstLotation) {
  auto t = Lido<TS5013>(FixtureTotalizador("s5013-v_S_01_00_00.xml"));
  ASSERT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  const TEvtFGTS& e = t->EvtFGTS();
  EXPECT_EQ(e.IdeEvento.perApur, "2023-01");
  EXPECT_EQ(e.InfoFGTS.nrRecArqBase, "1.2.0000000000000005113");
  ASSERT_EQ(e.InfoFGTS.infoBaseFGTS.basePerApur.Count(), 1);
  // 80000000 ten-thousandths are 8000.00.
  EXPECT_EQ(e.InfoFGTS.infoBaseFGTS.basePerApur[0]->baseFGTS.DezMilesimos, 80000000);
}

TEST(S5013, HoldsMoneyToFourPlaces) {
  auto t = Lido<TS5013>(Documento(
      "evtFGTS", "v02_05_00",
      "<infoFGTS><infoBaseFGTS><basePerApur><tpValor>11</tpValor><baseFGTS>1234.56789</baseFGTS></basePerApur>"
      "<basePerApur><tpValor>12</tpValor><baseFGTS>0,00005</baseFGTS></basePerApur>"
      "<basePerApur><tpValor>13</tpValor><baseFGTS>-2.00015</baseFGTS></basePerApur></infoBaseFGTS></infoFGTS>"));
  const pcesS5013::TBasePerApurCollection& bases = t->EvtFGTS().InfoFGTS.infoBaseFGTS.basePerApur;
  ASSERT_EQ(bases.Count(), 3);
  EXPECT_EQ(bases[0]->baseFGTS.DezMilesimos, 12345679);
  EXPECT_DOUBLE_EQ(bases[0]->baseFGTS.AsDouble(), 1234.5679);
  EXPECT_EQ(bases[1]->baseFGTS.DezMilesimos, 1);
  EXPECT_EQ(bases[2]->baseFGTS.DezMilesimos, -20002);
}

// The base sits directly under infoFGTS instead of inside infoBaseFGTS, so it is ignored. The
// deposits are still read, which shows that they do not depend on any base being present.
TEST(S5013, DepositsWithoutBasesAndBasesOutsideTheirGroup) {
  auto t = Lido<TS5013>(Documento(
      "evtFGTS", "v02_05_00",
      "<infoFGTS><basePerApur><tpValor>11</tpValor><baseFGTS>1</baseFGTS></basePerApur>"
      "<infoDpsFGTS><dpsPerApur><tpDps>51</tpDps><vrFGTS>8</vrFGTS></dpsPerApur>"
      "<dpsPerApur><tpDps>52</tpDps><vrFGTS>9.5</vrFGTS></dpsPerApur></infoDpsFGTS></infoFGTS>"));
  ASSERT_TRUE(t->LeituraCompleta());
  EXPECT_EQ(t->EvtFGTS().InfoFGTS.infoBaseFGTS.basePerApur.Count(), 0);
  const pcesS5013::TDpsPerApurCollection& dps = t->EvtFGTS().InfoFGTS.infoDpsFGTS.dpsPerApur;
  ASSERT_EQ(dps.Count(), 2);
  EXPECT_EQ(dps[1]->tpDps, 52);
  EXPECT_EQ(dps[1]->vrFGTS.DezMilesimos, 95000);
}

// With no infoFGTS the bases beside the identification are skipped, the read still counts as
// complete, and SalvarINI must succeed with empty collections.
TEST(S5013, WithoutInfoFGTSOnlyTheIdentificationIsRead) {
  auto t = Lido<TS5013>(Documento("evtFGTS", "v02_05_00",
                                  "<ideEvento><perApur>2019-05</perApur></ideEvento>"
                                  "<infoBaseFGTS><basePerApur><tpValor>11</tpValor></basePerApur></infoBaseFGTS>"));
  ASSERT_TRUE(t->LeituraCompleta());
  EXPECT_EQ(t->EvtFGTS().IdeEvento.perApur, "2019-05");
  EXPECT_EQ(t->EvtFGTS().InfoFGTS.infoBaseFGTS.basePerApur.Count(), 0);
  EXPECT_TRUE(t->EvtFGTS().SalvarINI());
}

}  // namespace
