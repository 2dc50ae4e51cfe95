// S-5012: the employer's income tax by revenue code, read the same way in every layout.
#include <gtest/gtest.h>

#include <string>

#include "esocial/pcesS5012.h"
#include "platform/FormatSettings.h"
#include "platform/IniFiles.h"
#include "tests/esocial/TotalizadoresTestSupport.h"

namespace {

using namespace totalizadores_teste;

// Checks that TS5012 reads the income tax revenue codes of an S-5012 document into TEvtIrrf. The
// suite's parameter is just a fixture name, so the three layouts are held to one set of expected
// values. The other tests cover codes placed outside infoIRRF and the values written to an INI.
class S5012Layouts : public testing::TestWithParam<const char*> {};

TEST_P(S5012Layouts, ReadsTheRevenueCodesInDocumentOrder) {
  auto t = Lido<TS5012>(FixtureTotalizador(GetParam()));
  ASSERT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  const TEvtIrrf& e = t->EvtIrrf();
  EXPECT_EQ(e.IdeEvento.perApur, "2019-01");
  EXPECT_EQ(e.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(e.IdeEmpregador.NrInsc, "12345678");
  EXPECT_EQ(e.InfoIRRF.nrRecArqBase, "1.2.0000000000000005012");
  // The receipt is shown with the event's identification too.
  EXPECT_EQ(e.IdeEvento.nrRecArqBase, "1.2.0000000000000005012");
  EXPECT_EQ(e.IdeEvento.IndApuracao, iapuMensal);
  EXPECT_EQ(e.InfoIRRF.indExistInfo, 1);
  const pcesS5012::TInfoCRContribCollection& cr = e.InfoIRRF.InfoCRContrib;
  // Guards the indexing up to cr[2].
  ASSERT_EQ(cr.Count(), 3);
  EXPECT_EQ(cr[0]->tpCR, "056107");
  EXPECT_DOUBLE_EQ(cr[0]->vrCR, 505.64);
  // "047301" comes last although it is the lowest code, so a reader that sorted the list would
  // fail. Codes are compared as text, which keeps the leading zero.
  EXPECT_EQ(cr[1]->tpCR, "058806");
  EXPECT_EQ(cr[2]->tpCR, "047301");
  EXPECT_DOUBLE_EQ(cr[2]->vrCR, 1000.10);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, S5012Layouts,
                         testing::Values("s5012-v02_04_01.xml", "s5012-v02_04_02.xml", "s5012-v02_05_00.xml"),
                         testing_support::NomePeloCampo([](const char* fixture) { return fixture; }));

TEST(S5012, RevenueCodesOutsideInfoIRRFAreNotRead) {
  // A revenue code placed next to the identification, used first alone and then beside a real
  // infoIRRF.
  const std::string fora =
      "<ideEvento><perApur>2019-01</perApur></ideEvento>"
      "<infoCRContrib><tpCR>1</tpCR><vrCR>1</vrCR></infoCRContrib>";
  auto semInfo = Lido<TS5012>(Documento("evtIrrf", "v02_05_00", fora));
  ASSERT_TRUE(semInfo->LeituraCompleta());
  EXPECT_EQ(semInfo->EvtIrrf().IdeEvento.perApur, "2019-01");
  EXPECT_EQ(semInfo->EvtIrrf().InfoIRRF.nrRecArqBase, "");
  EXPECT_EQ(semInfo->EvtIrrf().InfoIRRF.indExistInfo, 0);
  EXPECT_EQ(semInfo->EvtIrrf().InfoIRRF.InfoCRContrib.Count(), 0);

  // Only the code inside the group may count: the list holds one item, "2", and the stray "1" is
  // not added to it. Its amount also shows that "2,5" is read as 2.5.
  auto aoLado = Lido<TS5012>(Documento(
      "evtIrrf", "v02_05_00",
      fora + "<infoIRRF><nrRecArqBase>R</nrRecArqBase><infoCRContrib><tpCR>2</tpCR><vrCR>2,5</vrCR>"
             "</infoCRContrib></infoIRRF>"));
  ASSERT_EQ(aoLado->EvtIrrf().InfoIRRF.InfoCRContrib.Count(), 1);
  EXPECT_EQ(aoLado->EvtIrrf().InfoIRRF.InfoCRContrib[0]->tpCR, "2");
  EXPECT_DOUBLE_EQ(aoLado->EvtIrrf().InfoIRRF.InfoCRContrib[0]->vrCR, 2.5);
}

TEST(S5012, RendersItsValuesIntoAnIni) {
  // Gives the decimal comma expected in the last check.
  platform::ScopedFormatSettings regional(platform::BrazilianFormatSettings());
  auto t = Lido<TS5012>(FixtureTotalizador("s5012-v02_05_00.xml"));
  TMemIniFile ini;
  EXPECT_TRUE(t->EvtIrrf().SalvarINI(ini));
  EXPECT_TRUE(t->EvtIrrf().SalvarINI());
  EXPECT_EQ(ini.ReadString("evtIrrf", "Id", ""), "ID1123456780000002019020112000000041");
  EXPECT_EQ(ini.ReadString("infoIRRF", "indExistInfo", ""), "1");
  EXPECT_EQ(ini.ReadString("InfoCRContrib0", "tpCR", ""), "056107");
  // The index in the section name starts at zero, so this is the third code; 1000.10 loses its
  // last zero and becomes "1000,1".
  EXPECT_EQ(ini.ReadString("InfoCRContrib2", "vrCR", ""), "1000,1");
}

}  // namespace
