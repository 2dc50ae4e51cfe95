// S-5001: every layout is read the same way; the worker with lawsuits and complementary data,
// the contributions per revenue code and the bases per establishment, category and reference
// period.
#include <gtest/gtest.h>

#include <string>

#include "esocial/pcesS5001.h"
#include "platform/FormatSettings.h"
#include "platform/IniFiles.h"
#include "tests/esocial/TotalizadoresTestSupport.h"

namespace {

using namespace totalizadores_teste;

// A row names a fixture and the values its parsed event must show. The braces below fill the
// fields by position, and the counts are neighbouring ints, so a swapped pair still compiles.
// procJud and infoCpCalc may be 0, but estabs must be at least 1, because the test goes on to
// index the first establishment.
struct CasoS5001 {
  const char* fixture;
  const char* nrRecArqBase;
  tpIndApuracao indApuracao;
  const char* perApur;
  tpTpInsc tpInsc;
  const char* nrInsc;
  const char* cpfTrab;
  int procJud;
  int infoCpCalc;
  int estabs;
  const char* codLotacao;  // of the first establishment
  int categs;              // of the first establishment
};

class S5001Layouts : public testing::TestWithParam<CasoS5001> {};

// Parses the fixture of the row once and compares the header, the worker and the list sizes. A
// reading that stopped early ends the test at the first assertion and prints the reader's own
// message, instead of a run of mismatches on half-filled fields.
TEST_P(S5001Layouts, ReadsTheHeaderAndTheShapeOfEveryLayout) {
  const CasoS5001& c = GetParam();
  auto t = Lido<TS5001>(FixtureTotalizador(c.fixture));
  ASSERT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  const TEvtBasesTrab& e = t->EvtBasesTrab();
  EXPECT_EQ(e.IdeEvento.nrRecArqBase, c.nrRecArqBase);
  EXPECT_EQ(e.IdeEvento.IndApuracao, c.indApuracao);
  EXPECT_EQ(e.IdeEvento.perApur, c.perApur);
  EXPECT_EQ(e.IdeEmpregador.TpInsc, c.tpInsc);
  EXPECT_EQ(e.IdeEmpregador.NrInsc, c.nrInsc);
  EXPECT_EQ(e.IdeTrabalhador.cpfTrab, c.cpfTrab);
  EXPECT_EQ(e.IdeTrabalhador.procJudTrab.Count(), c.procJud);
  EXPECT_EQ(e.InfoCpCalc.Count(), c.infoCpCalc);
  // Fatal on purpose of order: the next two lines index item 0, which exists only if this count
  // holds.
  ASSERT_EQ(e.InfoCp.IdeEstabLot.Count(), c.estabs);
  EXPECT_EQ(e.InfoCp.IdeEstabLot[0]->codLotacao, c.codLotacao);
  EXPECT_EQ(e.InfoCp.IdeEstabLot[0]->InfoCategIncid.Count(), c.categs);
}

// The first row is the annual case: its period is a bare year, "2018", and its employer is
// registered as tiCPF. The third row has two of each group, so its sizes differ from the ones and
// zeros elsewhere. googletest demands unique test names, and the generator is handed the fixture
// field, so give a new row its own fixture.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, S5001Layouts,
    testing::Values(CasoS5001{"s5001-v02_04_01.xml", "1.1.0000000000000000241", ipaAnual, "2018", tiCPF,
                              "12345678909", "98765432100", 0, 0, 1, "L1", 1},
                    CasoS5001{"s5001-v02_04_02.xml", "1.1.0000000000000000242", iapuMensal, "2018-09", tiCNPJ,
                              "12345678", "11122233396", 0, 1, 1, "L2", 1},
                    CasoS5001{"s5001-v02_05_00.xml", "1.2.0000000000001234567", iapuMensal, "2019-01", tiCNPJ,
                              "12345678", "12345678909", 2, 2, 2, "LOT01", 2},
                    CasoS5001{"s5001-v_S_01_00_00.xml", "1.2.0000000000007654321", iapuMensal, "2023-01",
                              tiCNPJ, "12345678", "12345678909", 1, 1, 1, "LOT01", 1}),
                         testing_support::NomePeloCampo(&CasoS5001::fixture));

// Goes through the fixture whose groups come in pairs. Checking the second item, and not just the
// size, shows that the reader moves on to the next occurrence instead of filling two items from
// the first one.
TEST(S5001, ReadsLawsuitsContributionsAndBasesOfA2xTotalizer) {
  auto t = Lido<TS5001>(FixtureTotalizador("s5001-v02_05_00.xml"));
  const TEvtBasesTrab& e = t->EvtBasesTrab();

  const TProcJudTrabCollection& procs = e.IdeTrabalhador.procJudTrab;
  ASSERT_EQ(procs.Count(), 2);
  EXPECT_EQ(procs[1]->nrProcJud, "00000000000000000022");
  EXPECT_EQ(procs[1]->codSusp, "2");

  // tpCR is a text in infoCpCalc and an integer in calcTerc.
  EXPECT_EQ(e.InfoCpCalc[0]->tpCR, "108201");
  EXPECT_DOUBLE_EQ(e.InfoCpCalc[0]->vrCpSeg, 330.0);
  EXPECT_EQ(e.InfoCpCalc[1]->tpCR, "108202");
  EXPECT_DOUBLE_EQ(e.InfoCpCalc[1]->vrCpSeg, 12.5);

  // The establishment, category and base pointers below refer to items inside the event held by t,
  // so t has to outlive them.
  const TIdeEstabLotCollectionItem* estab = e.InfoCp.IdeEstabLot[0];
  EXPECT_EQ(estab->tpInsc, tiCNPJ);
  EXPECT_EQ(estab->nrInsc, "12345678000190");
  const TInfoCategIncidCollectionItem* categ = estab->InfoCategIncid[0];
  EXPECT_EQ(categ->matricula, "MAT-001");
  EXPECT_EQ(categ->codCateg, 101);
  EXPECT_EQ(categ->indSimples, idsNaosubstituida);
  ASSERT_EQ(categ->InfoBaseCS.Count(), 2);
  EXPECT_EQ(categ->InfoBaseCS[1]->tpValor, 21);
  EXPECT_DOUBLE_EQ(categ->InfoBaseCS[1]->valor, 150.75);
  ASSERT_EQ(categ->CalcTerc.Count(), 1);
  EXPECT_EQ(categ->CalcTerc[0]->tpCR, 121802);
  EXPECT_DOUBLE_EQ(categ->CalcTerc[0]->vrDescTerc, 58.0);

  // Each list holds only the occurrences of its own parent.
  const TInfoCategIncidCollectionItem* categ2 = estab->InfoCategIncid[1];
  EXPECT_EQ(categ2->matricula, "");
  EXPECT_EQ(categ2->codCateg, 721);
  EXPECT_EQ(categ2->indSimples, idsNenhum);
  // The first category has two bases and this one has one. A search over the whole establishment
  // would give 3 here, and a calcTerc count of 1 instead of 0.
  ASSERT_EQ(categ2->InfoBaseCS.Count(), 1);
  EXPECT_EQ(categ2->InfoBaseCS[0]->ind13, 1);
  EXPECT_EQ(categ2->CalcTerc.Count(), 0);
  const TIdeEstabLotCollectionItem* estab2 = e.InfoCp.IdeEstabLot[1];
  EXPECT_EQ(estab2->tpInsc, tiCNO);
  ASSERT_EQ(estab2->InfoCategIncid.Count(), 1);
  // A category with no bases at all: its list is still there and has size 0.
  EXPECT_EQ(estab2->InfoCategIncid[0]->InfoBaseCS.Count(), 0);
  EXPECT_FALSE(e.IdeTrabalhador.InfoCompl.SucessaoVincInst());
}

TEST(S5001, ReadsComplementaryDataAndReferencePeriodsOfAnS10Totalizer) {
  auto t = Lido<TS5001>(FixtureTotalizador("s5001-v_S_01_00_00.xml"));
  TEvtBasesTrab& e = t->EvtBasesTrab();

  TInfoCompl& compl_ = e.IdeTrabalhador.InfoCompl;
  // Each optional group is tested with its Inst method before its accessor is used. The order
  // matters: reading detInfoPerRef is shown further down to create it, and an Inst check made
  // after such an accessor would pass even if the text had no group.
  ASSERT_TRUE(compl_.SucessaoVincInst());
  EXPECT_EQ(compl_.sucessaoVinc().nrInsc, "11222333000181");
  EXPECT_EQ(compl_.sucessaoVinc().matricAnt, "ANT-9");
  EXPECT_EQ(compl_.sucessaoVinc().dtAdm, EncodeDate(2015, 3, 2));
  ASSERT_TRUE(compl_.InfoIntermInst());
  ASSERT_EQ(compl_.infoInterm().Count(), 2);
  EXPECT_EQ(compl_.infoInterm()[1]->dia, 12);
  ASSERT_TRUE(compl_.InfoComplContInst());
  EXPECT_EQ(compl_.infoComplCont()[0]->codCBO, "252210");
  EXPECT_EQ(compl_.infoComplCont()[0]->natAtividade, navUrbano);
  EXPECT_EQ(compl_.infoComplCont()[0]->qtdDiasTrab, 20);
  // The lawsuit after infoCompl is the worker's own.
  ASSERT_EQ(e.IdeTrabalhador.procJudTrab.Count(), 1);
  EXPECT_EQ(e.IdeTrabalhador.procJudTrab[0]->codSusp, "3");

  const TInfoCategIncidCollectionItem* categ = e.InfoCp.IdeEstabLot[0]->InfoCategIncid[0];
  EXPECT_EQ(categ->indSimples, idsIntegralmente);
  EXPECT_EQ(categ->CalcTerc[0]->tpCR, 122102);
  ASSERT_EQ(categ->InfoPerRef.Count(), 1);
  TInfoPerRefCollectionItem* per = categ->InfoPerRef[0];
  EXPECT_EQ(per->perRef, "2022-12");
  ASSERT_TRUE(per->DetInfoPerRefInst());
  ASSERT_EQ(per->detInfoPerRef().Count(), 2);
  EXPECT_EQ(per->detInfoPerRef()[0]->tpValor, 12);
  // The line above uses tpValor and this one tpVrPerRef(), yet both reach the same value of a
  // detail. The INI test finds this same 13 under the key tpValor.
  EXPECT_EQ(per->detInfoPerRef()[1]->tpVrPerRef(), 13);
  EXPECT_EQ(per->detInfoPerRef()[1]->ind13, 1);
  EXPECT_DOUBLE_EQ(per->detInfoPerRef()[1]->vrPerRef, 75.5);
  ASSERT_TRUE(per->IdeADCInst());
  ASSERT_EQ(per->ideADC().Count(), 1);
  EXPECT_EQ(per->ideADC()[0]->dtAcConv, EncodeDate(2022, 11, 30));
  EXPECT_EQ(per->ideADC()[0]->tpAcConv, tacLegislacaoFederalEstadualMunicipalDistrital);
  EXPECT_EQ(per->ideADC()[0]->dsc, "Lei 1234");
  EXPECT_EQ(per->ideADC()[0]->remunSuc, snfNao);
}

// Header shared by the hand-written documents. Its code 2 and year 2019 make an annual event, and
// one test compares "R1", ipaAnual and the employer number, so changing it here breaks that test.
// It is a plain pointer, so callers wrap it in std::string before appending literals with +.
const char* kCabecalho =
    "<ideEvento><nrRecArqBase>R1</nrRecArqBase><indApuracao>2</indApuracao><perApur>2019</perApur></ideEvento>"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

// The three contributions are repeated siblings directly under the event, with no enclosing list
// element. Checking the code of index 2 proves that the loop runs to the last one, even though the
// infoCp group that would follow is absent.
TEST(S5001, WithoutInfoCpStillReadsTheWorkerAndTheContributions) {
  auto t = Lido<TS5001>(Documento(
      "evtBasesTrab", "v02_05_00",
      std::string(kCabecalho) +
          "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><procJudTrab><nrProcJud>P1</nrProcJud><codSusp>1</codSusp>"
          "</procJudTrab></ideTrabalhador>"
          "<infoCpCalc><tpCR>108201</tpCR><vrCpSeg>1</vrCpSeg><vrDescSeg>1</vrDescSeg></infoCpCalc>"
          "<infoCpCalc><tpCR>108202</tpCR><vrCpSeg>2</vrCpSeg><vrDescSeg>2</vrDescSeg></infoCpCalc>"
          "<infoCpCalc><tpCR>108203</tpCR><vrCpSeg>3</vrCpSeg><vrDescSeg>3</vrDescSeg></infoCpCalc>"));
  ASSERT_TRUE(t->LeituraCompleta());
  const TEvtBasesTrab& e = t->EvtBasesTrab();
  EXPECT_EQ(e.IdeEvento.nrRecArqBase, "R1");
  EXPECT_EQ(e.IdeEvento.IndApuracao, ipaAnual);
  EXPECT_EQ(e.IdeEmpregador.NrInsc, "12345678");
  EXPECT_EQ(e.IdeTrabalhador.procJudTrab.Count(), 1);
  ASSERT_EQ(e.InfoCpCalc.Count(), 3);
  EXPECT_EQ(e.InfoCpCalc[2]->tpCR, "108203");
  // The InfoCp object can be used without its element; only its list is empty.
  EXPECT_EQ(e.InfoCp.IdeEstabLot.Count(), 0);
}

// Two placements of a stray lawsuit: beside a worker, then in a document with no worker at all.
// Both must leave the worker's list at 0.
TEST(S5001, ALawsuitOutsideTheWorkerIsNotRead) {
  auto fora = Lido<TS5001>(Documento(
      "evtBasesTrab", "v_S_01_00_00",
      std::string(kCabecalho) +
          "<ideTrabalhador><cpfTrab>1</cpfTrab></ideTrabalhador>"
          "<procJudTrab><nrProcJud>P1</nrProcJud><codSusp>1</codSusp></procJudTrab>"));
  EXPECT_EQ(fora->EvtBasesTrab().IdeTrabalhador.procJudTrab.Count(), 0);
  // With ideTrabalhador missing, a reader that fell back to searching the event itself would find
  // P1 and count 1.
  auto semTrabalhador = Lido<TS5001>(Documento(
      "evtBasesTrab", "v_S_01_00_00",
      std::string(kCabecalho) + "<procJudTrab><nrProcJud>P1</nrProcJud><codSusp>1</codSusp></procJudTrab>"));
  EXPECT_EQ(semTrabalhador->EvtBasesTrab().IdeTrabalhador.procJudTrab.Count(), 0);
}

// Two periods in one category: 2019-01 has no details, 2019-02 has one. The pair shows that the
// details of the second are not credited to the first.
TEST(S5001, AReferencePeriodWithoutDetailsLeavesItsListUncreated) {
  auto t = Lido<TS5001>(Documento(
      "evtBasesTrab", "v_S_01_00_00",
      std::string(kCabecalho) +
          "<infoCp><ideEstabLot><tpInsc>1</tpInsc><nrInsc>1</nrInsc><codLotacao>L</codLotacao><infoCategIncid>"
          "<codCateg>101</codCateg><indSimples>7</indSimples><infoPerRef><perRef>2019-01</perRef></infoPerRef>"
          "<infoPerRef><perRef>2019-02</perRef><detInfoPerRef><ind13>0</ind13><tpValor>14</tpValor>"
          "<vrPerRef>1</vrPerRef></detInfoPerRef></infoPerRef></infoCategIncid></ideEstabLot></infoCp>"));
  ASSERT_TRUE(t->LeituraCompleta());
  TInfoCategIncidCollectionItem* categ = t->EvtBasesTrab().InfoCp.IdeEstabLot[0]->InfoCategIncid[0];
  EXPECT_EQ(categ->indSimples, idsNenhum);  // a code outside the table
  ASSERT_EQ(categ->InfoPerRef.Count(), 2);
  TInfoPerRefCollectionItem* semDetalhe = categ->InfoPerRef[0];
  // These two checks must stay ahead of the Count call on detInfoPerRef. That call creates the
  // list, as the repeated Inst check then confirms, so moving it up would make this one fail.
  EXPECT_FALSE(semDetalhe->DetInfoPerRefInst());
  EXPECT_FALSE(semDetalhe->IdeADCInst());
  EXPECT_EQ(semDetalhe->detInfoPerRef().Count(), 0);  // reading the property creates it
  EXPECT_TRUE(semDetalhe->DetInfoPerRefInst());
  // A detail that names the value tpValor is read as well.
  ASSERT_EQ(categ->InfoPerRef[1]->detInfoPerRef().Count(), 1);
  EXPECT_EQ(categ->InfoPerRef[1]->detInfoPerRef()[0]->tpVrPerRef(), 14);
}

TEST(S5001, RendersItsValuesIntoAnIni) {
  // Has to be in place before SalvarINI runs, since that is when numbers become text: 420.15 is
  // written as "420,15", while 4200 gets no decimals.
  platform::ScopedFormatSettings regional(platform::BrazilianFormatSettings());  // "," as decimal separator
  auto t = Lido<TS5001>(FixtureTotalizador("s5001-v_S_01_00_00.xml"));
  TMemIniFile ini;
  // Both overloads must report success, but only the one given an ini leaves something the test
  // can inspect.
  EXPECT_TRUE(t->EvtBasesTrab().SalvarINI(ini));
  EXPECT_TRUE(t->EvtBasesTrab().SalvarINI());
  EXPECT_EQ(ini.ReadString("evtBasesTrab", "Id", ""), "ID1123456780000002023020112000000004");
  EXPECT_EQ(ini.ReadString("ideEvento", "IndApuracao", ""), "1");
  EXPECT_EQ(ini.ReadString("ideEmpregador", "tpInsc", ""), "1");
  // Section names are the group name followed by zero-based indexes, with more digits for deeper
  // groups: procJudTrab00, infoCategIncid0000, infoBaseCS000000. The last digit of
  // detInfoPerRef000001 picks the second detail, whose value is 13. A wrong section or key returns
  // the default "" and so fails the comparison.
  EXPECT_EQ(ini.ReadString("procJudTrab00", "nrProcJud", ""), "00000000000000000033");
  EXPECT_EQ(ini.ReadString("infoCpCalc0", "vrCpSeg", ""), "420,15");
  EXPECT_EQ(ini.ReadString("ideEstabLot00", "codLotacao", ""), "LOT01");
  EXPECT_EQ(ini.ReadString("infoCategIncid0000", "indSimples", ""), "1");
  EXPECT_EQ(ini.ReadString("infoBaseCS000000", "valor", ""), "4200");
  EXPECT_EQ(ini.ReadString("calcTerc00000", "tpCR", ""), "122102");
  EXPECT_EQ(ini.ReadString("InfoPerRef00000", "perRef", ""), "2022-12");
  EXPECT_EQ(ini.ReadString("detInfoPerRef000001", "tpValor", ""), "13");
}

}  // namespace
