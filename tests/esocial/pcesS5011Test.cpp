// S-5011: the employer's contributions per establishment and lotation; the layout decides the
// ...VA bases and where the work's CNO is kept.
#include <gtest/gtest.h>

#include <string>

#include "esocial/pcesS5011.h"
#include "platform/FormatSettings.h"
#include "platform/IniFiles.h"
#include "tests/esocial/TotalizadoresTestSupport.h"

namespace {

using namespace totalizadores_teste;

// Checks how TS5011 turns S-5011 documents, from fixtures or built in place, into the tree under
// EvtCS(). One parameterized suite runs the same few checks over four layouts, taking its expected
// values from CasoS5011. The tests after it go through single fixtures in depth, then use small
// documents for the rules that depend on the layout or on odd text, and end with the INI output.
// Each test loads its own object with Lido, and the establishment and lotation pointers it takes
// are used only while that object is alive.
struct CasoS5011 {
  const char* fixture;
  TVersaoeSocial versao;
  tpIndApuracao indApuracao;
  const char* nrRecArqBase;
  int indExistInfo;
  int estabs;
  int crContrib;
  double vrBcCp00AvNPort;  // of the first lotation
  double vrBcFgts;
  double vrDescCP;
};

class S5011Layouts : public testing::TestWithParam<CasoS5011> {};

TEST_P(S5011Layouts, ReadsEveryLayoutAndShowsTheReceiptWithTheIdentification) {
  const CasoS5011& c = GetParam();
  auto t = Lido<TS5011>(FixtureTotalizador(c.fixture));
  // Stops the case on an incomplete read and prints the reader's message, as the indexing further
  // down needs a filled tree.
  ASSERT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  const TEvtCS& e = t->EvtCS();
  EXPECT_EQ(e.VersaoDF, c.versao);
  EXPECT_EQ(e.IdeEvento.IndApuracao, c.indApuracao);
  EXPECT_EQ(e.InfoCS.nrRecArqBase, c.nrRecArqBase);
  // The receipt must appear in both groups with the same text; a reader that fills only InfoCS
  // fails here.
  EXPECT_EQ(e.IdeEvento.nrRecArqBase, c.nrRecArqBase);
  EXPECT_EQ(e.InfoCS.indExistInfo, c.indExistInfo);
  // An assertion rather than an expectation because the first establishment is indexed next. Its
  // lotation list is indexed without a check, so a fixture added to the suite needs a lotation in
  // its first establishment.
  ASSERT_EQ(e.InfoCS.ideEstab.Count(), c.estabs);
  EXPECT_EQ(e.InfoCS.infoCRContrib.Count(), c.crContrib);
  const pcesS5011::TideLotacaoCollectionItem* lot = e.InfoCS.ideEstab[0]->ideLotacao[0];
  // In the 2.x rows the three amounts differ (20, 21, 22 or 10, 15, 16), so a value read into its
  // neighbour's field shows up. The S-1.0 row expects 0 for vrBcFgts.
  EXPECT_DOUBLE_EQ(lot->basesAvNPort.vrBcCp00, c.vrBcCp00AvNPort);
  EXPECT_DOUBLE_EQ(lot->basesAvNPort.vrBcFgts, c.vrBcFgts);
  EXPECT_DOUBLE_EQ(lot->basesAvNPort.vrDescCP, c.vrDescCP);
  // These totals belong to the employer, so no worker is identified in any of the four layouts.
  EXPECT_EQ(e.IdeTrabalhador.cpfTrab, "");
}

// Each row follows the field order of CasoS5011: the v02_05_00 row expects 2 establishments, 2
// revenue codes and the amounts 10, 15 and 16. Case names are built from the fixture field, and
// GoogleTest needs them unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, S5011Layouts,
    testing::Values(CasoS5011{"s5011-v02_04_01.xml", ve02_04_01, ipaAnual, "1.1.0000000000000000511", 2, 1, 1, 20, 21, 22},
                    CasoS5011{"s5011-v02_04_02.xml", ve02_04_02, ipaAnual, "1.1.0000000000000000511", 2, 1, 1, 20, 21, 22},
                    CasoS5011{"s5011-v02_05_00.xml", ve02_05_00, iapuMensal, "1.2.0000000000000005011", 1, 2, 2, 10, 15, 16},
                    CasoS5011{"s5011-v_S_01_00_00.xml", veS01_00_00, iapuMensal, "1.2.0000000000000005111", 1, 1, 1, 30, 0, 31}),
                         testing_support::NomePeloCampo(&CasoS5011::fixture));

TEST(S5011, ReadsEveryGroupOfA2xTotalizer) {
  auto t = Lido<TS5011>(FixtureTotalizador("s5011-v02_05_00.xml"));
  const TEvtCS& e = t->EvtCS();
  EXPECT_EQ(e.IdeEmpregador.NrInsc, "12345678");
  EXPECT_DOUBLE_EQ(e.InfoCS.InfoCpSeg.vrDescCP, 1100.50);
  const TInfoContrib& contrib = e.InfoCS.InfoContrib;
  EXPECT_EQ(contrib.classTrib, "99");
  EXPECT_EQ(contrib.infoPJ.indConstr, 1);
  EXPECT_EQ(contrib.infoPJ.indSubstPatr, 2);
  EXPECT_DOUBLE_EQ(contrib.infoPJ.percRedContrib, 10.0);
  EXPECT_DOUBLE_EQ(contrib.infoPJ.infoAtConc.fatorMes, 45.5);
  EXPECT_DOUBLE_EQ(contrib.infoPJ.infoAtConc.fator13, 40.25);

  const pcesS5011::TideEstabCollectionItem* estab = e.InfoCS.ideEstab[0];
  EXPECT_EQ(estab->TpInsc, tiCNPJ);
  EXPECT_EQ(estab->NrInsc, "12345678000190");
  EXPECT_EQ(estab->infoEstab.cnaePrep, "4120400");
  EXPECT_EQ(estab->infoEstab.AliqRat, arat2);
  EXPECT_DOUBLE_EQ(estab->infoEstab.fap, 1.2345);
  // The three figures agree with one another: rate 2 times factor 1.2345 is 2.469.
  EXPECT_DOUBLE_EQ(estab->infoEstab.aliqRatAjust, 2.469);
  EXPECT_EQ(estab->infoEstab.infoComplObra.indSubstPatrObra, 1);

  ASSERT_EQ(estab->ideLotacao.Count(), 2);
  const pcesS5011::TideLotacaoCollectionItem* lot = estab->ideLotacao[0];
  EXPECT_EQ(lot->codLotacao, "LOT01");
  EXPECT_EQ(lot->fpas, 507);
  EXPECT_EQ(lot->codTercs, "0079");
  EXPECT_EQ(lot->codTercsSusp, "0001");
  ASSERT_EQ(lot->infoTercSusp.Count(), 2);
  EXPECT_EQ(lot->infoTercSusp[1]->codTerc, "0003");
  EXPECT_EQ(lot->InfoEmprParcial.tpInscContrat, 1);
  EXPECT_EQ(lot->InfoEmprParcial.nrInscContrat, "11222333000181");
  EXPECT_EQ(lot->InfoEmprParcial.tpInscProp, 2);
  EXPECT_EQ(lot->InfoEmprParcial.nrInscProp, "12345678909");
  // Neither place for the work's CNO is filled by this fixture; the 2.x document built further
  // down shows which of the two receives one.
  EXPECT_EQ(lot->InfoEmprParcial.cnoObra, "");
  EXPECT_EQ(lot->cnoObra, "");
  EXPECT_EQ(lot->dadosOpPort.cnpjOpPortuario, "11222333000181");
  // The port operator has a rate and factor of its own, apart from the establishment's arat2 and
  // 1.2345 checked above.
  EXPECT_EQ(lot->dadosOpPort.AliqRat, arat3);
  EXPECT_DOUBLE_EQ(lot->dadosOpPort.fap, 0.5);
  ASSERT_EQ(lot->basesremun.Count(), 2);
  const TbasesCp& cp = lot->basesremun[0]->basesCp;
  EXPECT_EQ(lot->basesremun[0]->indIncid, 1);
  EXPECT_EQ(lot->basesremun[0]->codCateg, 101);
  EXPECT_DOUBLE_EQ(cp.vrBcCp00, 5000.0);
  EXPECT_DOUBLE_EQ(cp.vrBcCp25, 1.25);
  EXPECT_DOUBLE_EQ(cp.vrSuspBcCp20, 2.20);
  // The VA bases stay at zero in a 2.x layout.
  EXPECT_DOUBLE_EQ(cp.vrBcCp00VA, 0);
  EXPECT_DOUBLE_EQ(cp.vrDescSest, 3.01);
  EXPECT_DOUBLE_EQ(cp.vrCalcSenat, 3.04);
  EXPECT_DOUBLE_EQ(cp.vrSalFam, 45.0);
  EXPECT_EQ(lot->basesremun[1]->codCateg, 721);
  EXPECT_DOUBLE_EQ(lot->basesremun[1]->basesCp.vrBcCp00, 700.0);
  EXPECT_DOUBLE_EQ(lot->basesAvNPort.vrBcCp13, 14.0);
  ASSERT_EQ(lot->infoSubstPatrOpPort.Count(), 1);
  EXPECT_EQ(lot->infoSubstPatrOpPort[0]->cnpjOpPortuario, "44555666000172");
  // The second lotation holds nothing of the first.
  const pcesS5011::TideLotacaoCollectionItem* lot2 = estab->ideLotacao[1];
  EXPECT_EQ(lot2->fpas, 515);
  EXPECT_EQ(lot2->infoTercSusp.Count(), 0);
  EXPECT_EQ(lot2->basesremun.Count(), 0);
  EXPECT_EQ(lot2->InfoEmprParcial.nrInscContrat, "");

  ASSERT_EQ(estab->basesAquis.Count(), 1);
  EXPECT_EQ(estab->basesAquis[0]->indAquis, 1);
  EXPECT_DOUBLE_EQ(estab->basesAquis[0]->vlrAquis, 1000.0);
  EXPECT_DOUBLE_EQ(estab->basesAquis[0]->vrSenarCalc, 9.0);
  ASSERT_EQ(estab->basesComerc.Count(), 1);
  EXPECT_EQ(estab->basesComerc[0]->indComerc, 2);
  EXPECT_DOUBLE_EQ(estab->basesComerc[0]->vrBcComPr, 500.0);
  EXPECT_DOUBLE_EQ(estab->basesComerc[0]->vrCPSusp, 1.5);
  ASSERT_EQ(estab->infoCREstab.Count(), 1);
  EXPECT_EQ(estab->infoCREstab[0]->tpCR, "106201");

  // An establishment without lotations or details is still kept. Its empty CNAE shows that
  // "4120400" does not carry over from the establishment before it.
  const pcesS5011::TideEstabCollectionItem* estab2 = e.InfoCS.ideEstab[1];
  EXPECT_EQ(estab2->TpInsc, tiCNO);
  EXPECT_EQ(estab2->ideLotacao.Count(), 0);
  EXPECT_EQ(estab2->infoEstab.cnaePrep, "");

  // This list belongs to the employer as a whole and is separate from the infoCREstab of each
  // establishment.
  EXPECT_EQ(e.InfoCS.infoCRContrib[1]->tpCR, "107101");
  EXPECT_DOUBLE_EQ(e.InfoCS.infoCRContrib[1]->vrCR, 36.0);
}

TEST(S5011, AnS10TotalizerReadsTheVABasesAndTheWorksCnoOfThePartialContract) {
  auto t = Lido<TS5011>(FixtureTotalizador("s5011-v_S_01_00_00.xml"));
  const TEvtCS& e = t->EvtCS();
  const pcesS5011::TideEstabCollectionItem* estab = e.InfoCS.ideEstab[0];
  // The establishment's own rate; the reference establishment's FAP is not its own.
  EXPECT_EQ(estab->infoEstab.AliqRat, arat1);
  EXPECT_DOUBLE_EQ(estab->infoEstab.fap, 0);
  EXPECT_DOUBLE_EQ(estab->infoEstab.aliqRatAjust, 0);
  const pcesS5011::TideLotacaoCollectionItem* lot = estab->ideLotacao[0];
  // The reverse of the 2.x rule: here the CNO stays inside the partial contract and the lotation's
  // own field is left empty.
  EXPECT_EQ(lot->InfoEmprParcial.cnoObra, "123456789012");
  EXPECT_EQ(lot->cnoObra, "");
  const TbasesCp& cp = lot->basesremun[0]->basesCp;
  EXPECT_DOUBLE_EQ(cp.vrBcCp00, 6000.0);
  // The eight VA amounts run from 100 to 107 without repeating, so two swapped fields cannot pass.
  EXPECT_DOUBLE_EQ(cp.vrBcCp00VA, 100.0);
  EXPECT_DOUBLE_EQ(cp.vrBcCp15VA, 101.0);
  EXPECT_DOUBLE_EQ(cp.vrBcCp20VA, 102.0);
  EXPECT_DOUBLE_EQ(cp.vrBcCp25VA, 103.0);
  EXPECT_DOUBLE_EQ(cp.vrSuspBcCp00VA, 104.0);
  EXPECT_DOUBLE_EQ(cp.vrSuspBcCp15VA, 105.0);
  EXPECT_DOUBLE_EQ(cp.vrSuspBcCp20VA, 106.0);
  EXPECT_DOUBLE_EQ(cp.vrSuspBcCp25VA, 107.0);
}

// Opening groups shared by the documents built in the tests, with an employer identified by CPF.
// Being a plain char pointer, it has to be wrapped in std::string before a literal can be added to
// it.
const char* kCabecalhoS5011 =
    "<ideEvento><indApuracao>1</indApuracao><perApur>2019-01</perApur></ideEvento>"
    "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideEmpregador>";

// Two lotations cover both sides of the rule. A has its CNO inside infoEmprParcial, and the reader
// moves it up to the lotation; B has one directly under the lotation but no partial contract, and
// it is dropped.
TEST(S5011, A2xLotationKeepsTheCnoGivenInsideThePartialContract) {
  const std::string corpo = std::string(kCabecalhoS5011) +
                            "<infoCS><ideEstab><ideLotacao><codLotacao>A</codLotacao><infoEmprParcial>"
                            "<tpInscContrat>1</tpInscContrat><cnoObra>111122223333</cnoObra></infoEmprParcial>"
                            "<basesRemun><basesCp><vrBcCp00VA>9</vrBcCp00VA></basesCp></basesRemun></ideLotacao>"
                            "<ideLotacao><codLotacao>B</codLotacao><cnoObra>999</cnoObra></ideLotacao>"
                            "</ideEstab></infoCS>";
  auto t = Lido<TS5011>(Documento("evtCS", "v02_05_00", corpo));
  ASSERT_TRUE(t->LeituraCompleta());
  const pcesS5011::TideEstabCollectionItem* estab = t->EvtCS().InfoCS.ideEstab[0];
  EXPECT_EQ(estab->ideLotacao[0]->cnoObra, "111122223333");
  // The number is moved, not copied: the partial contract's own field stays empty in this layout.
  EXPECT_EQ(estab->ideLotacao[0]->InfoEmprParcial.cnoObra, "");
  // The document does carry a VA base of 9, so the zero comes from the layout and not from a
  // missing element.
  EXPECT_DOUBLE_EQ(estab->ideLotacao[0]->basesremun[0]->basesCp.vrBcCp00VA, 0);
  EXPECT_EQ(estab->ideLotacao[1]->cnoObra, "");  // no partial contract
}

// The establishment and the revenue code sit beside the identification instead of inside infoCS,
// so neither may be picked up. A document without infoCS still counts as a complete read.
TEST(S5011, WithoutInfoCSOnlyTheIdentificationIsRead) {
  auto t = Lido<TS5011>(Documento(
      "evtCS", "v02_05_00",
      std::string(kCabecalhoS5011) + "<ideEstab><tpInsc>1</tpInsc></ideEstab><infoCRContrib><tpCR>1</tpCR></infoCRContrib>"));
  ASSERT_TRUE(t->LeituraCompleta());
  const TEvtCS& e = t->EvtCS();
  EXPECT_EQ(e.IdeEvento.perApur, "2019-01");
  EXPECT_EQ(e.IdeEmpregador.TpInsc, tiCPF);
  EXPECT_EQ(e.IdeEmpregador.NrInsc, "12345678909");
  EXPECT_EQ(e.InfoCS.nrRecArqBase, "");
  EXPECT_EQ(e.InfoCS.ideEstab.Count(), 0);
  EXPECT_EQ(e.InfoCS.infoCRContrib.Count(), 0);
}

// The two texts as written in the document and what each must become. The conversions are
// independent, so one row tests both.
struct CasoRat {
  const char* aliqRat;
  const char* fatorMes;
  tpAliqRat rat;
  double fator;
};

class S5011Rat : public testing::TestWithParam<CasoRat> {};

TEST_P(S5011Rat, RatCodesOutsideTheTableGiveRat1AndFactorsTakeACommaToo) {
  // The factor goes under the employer's infoPJ and the rate under the establishment's infoEstab,
  // so neither result can hide an error in the other.
  const std::string corpo = std::string(kCabecalhoS5011) +
                            "<infoCS><infoContrib><infoPJ><infoAtConc><fatorMes>" + GetParam().fatorMes +
                            "</fatorMes></infoAtConc></infoPJ></infoContrib><ideEstab><infoEstab><aliqRat>" +
                            GetParam().aliqRat + "</aliqRat></infoEstab></ideEstab></infoCS>";
  auto t = Lido<TS5011>(Documento("evtCS", "v_S_01_00_00", corpo));
  EXPECT_EQ(t->EvtCS().InfoCS.ideEstab[0]->infoEstab.AliqRat, GetParam().rat);
  EXPECT_DOUBLE_EQ(t->EvtCS().InfoCS.InfoContrib.infoPJ.infoAtConc.fatorMes, GetParam().fator);
}

// Rates "4", "0" and empty all fall back to arat1. For the factor, "45.5" and "45,5" both give
// 45.5, while empty and "x" give 0 instead of an error.
INSTANTIATE_TEST_SUITE_P(Codigos, S5011Rat,
                         testing::Values(CasoRat{"1", "45.5", arat1, 45.5}, CasoRat{"2", "45,5", arat2, 45.5},
                                         CasoRat{"3", "1,2345", arat3, 1.2345}, CasoRat{"4", "", arat1, 0},
                                         CasoRat{"0", "x", arat1, 0}, CasoRat{"", "100", arat1, 100}),
                         testing_support::NomeNumeradoPeloCampo(
                             [](const CasoRat& c) { return std::string(c.aliqRat) + "_" + c.fatorMes; }));

TEST(S5011, RendersItsValuesIntoAnIni) {
  // The decimal comma expected below, as in "45,5", comes from these settings, so they must be in
  // force before SalvarINI runs.
  platform::ScopedFormatSettings regional(platform::BrazilianFormatSettings());
  auto t = Lido<TS5011>(FixtureTotalizador("s5011-v02_05_00.xml"));
  TMemIniFile ini;
  EXPECT_TRUE(t->EvtCS().SalvarINI(ini));
  // The form without an argument must succeed as well; only its return value is checked.
  EXPECT_TRUE(t->EvtCS().SalvarINI());
  EXPECT_EQ(ini.ReadString("infoCS", "nrRecArqBase", ""), "1.2.0000000000000005011");
  EXPECT_EQ(ini.ReadString("infoAtConc", "fatorMes", ""), "45,5");
  // Section numbers start at zero: ideEstab0001 is the second establishment, and "4" is the code
  // written for its tiCNO.
  EXPECT_EQ(ini.ReadString("ideEstab0001", "tpInsc", ""), "4");
  EXPECT_EQ(ini.ReadString("infoEstab0000", "aliqRat", ""), "2");
  // In nested sections the longer number ends in the item's own index, so this is the second
  // lotation and infoTercSusp00000001 is the second suspended code, "0003".
  EXPECT_EQ(ini.ReadString("ideLotacao000001", "codLotacao", ""), "LOT02");
  EXPECT_EQ(ini.ReadString("infoTercSusp00000001", "codTerc", ""), "0003");
  EXPECT_EQ(ini.ReadString("basesRemun00000001", "indincid", ""), "2");
  // Trailing zeros are not written: 45.0 becomes "45".
  EXPECT_EQ(ini.ReadString("basesCp00000000", "vrSalFam", ""), "45");
  EXPECT_EQ(ini.ReadString("basesAvNPort000000", "vrBcFgts", ""), "15");
  EXPECT_EQ(ini.ReadString("infoSubstPatrOpPort000000000", "cnpjOpPortuario", ""), "44555666000172");
  EXPECT_EQ(ini.ReadString("basesAquis00000", "vrSenarCalc", ""), "9");
  EXPECT_EQ(ini.ReadString("basesComerc00000", "vrBcComPR", ""), "500");
  EXPECT_EQ(ini.ReadString("infoCREstab000000", "tpCR", ""), "106201");
  EXPECT_EQ(ini.ReadString("infoCRContrib01", "vrCR", ""), "36");
}

}  // namespace
