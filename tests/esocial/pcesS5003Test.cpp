// S-5003: the layout decides the whole shape below infoFGTS: establishment-and-lotation with the
// deposits apart in 2.x, establishment, lotation and contract with up to ten levels in S-1.0.
#include <gtest/gtest.h>

#include <string>

#include "esocial/pcesS5003.h"
#include "tests/esocial/TotalizadoresTestSupport.h"

namespace {

using namespace totalizadores_teste;

// Header for the hand-written documents of both layouts. It carries a nisTrab even when the
// document is declared as S-1.0, which lets one test show that the declared layout, and not the
// presence of the element, decides whether it is read.
const char* kCabecalhoS5003 =
    "<ideEvento><nrRecArqBase>R</nrRecArqBase><indApuracao>1</indApuracao><perApur>2023-01</perApur></ideEvento>"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
    "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab></ideTrabalhador>";

// Follows the 2.x shape along its two separate branches: establishments with their contracts and
// bases, then the deposits. The absence of the S-1.0 branch is checked through IdeEstabInst,
// without calling the accessor.
TEST(S5003, ReadsEstablishmentsContractsAndDepositsOfA2xTotalizer) {
  auto t = Lido<TS5003>(FixtureTotalizador("s5003-v02_05_00.xml"));
  ASSERT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  TEvtBasesFGTS& e = t->EvtBasesFGTS();
  EXPECT_EQ(e.VersaoDF, ve02_05_00);
  EXPECT_EQ(e.IdeEvento.nrRecArqBase, "1.2.0000000000000005003");
  EXPECT_EQ(e.IdeEvento.perApur, "2019-01");
  EXPECT_EQ(e.IdeTrabalhador.cpfTrab, "12345678909");
  EXPECT_EQ(e.IdeTrabalhador.nisTrab, "12345678901");
  EXPECT_EQ(e.infoFGTS.dtVenc, EncodeDate(2019, 2, 7));
  EXPECT_FALSE(e.infoFGTS.IdeEstabInst());

  ASSERT_TRUE(e.infoFGTS.IdeEstabLotInst());
  TIdeEstabLot2Collection& estabs = e.infoFGTS.IdeEstabLot();
  ASSERT_EQ(estabs.Count(), 2);
  EXPECT_EQ(estabs[0]->nrInsc, "12345678000190");
  EXPECT_EQ(estabs[0]->codLotacao, "LOT01");
  TInfoTrabFGTSCollection& trabs = estabs[0]->InfoTrabFGTS();
  ASSERT_EQ(trabs.Count(), 2);
  TInfoTrabFGTSCollectionItem* t1 = trabs[0];
  EXPECT_EQ(t1->matricula, "MAT-001");
  EXPECT_EQ(t1->codCateg, 101);
  EXPECT_EQ(t1->dtAdm, EncodeDate(2010, 5, 3));
  EXPECT_EQ(t1->dtDeslig, EncodeDate(2019, 1, 31));
  EXPECT_EQ(t1->mtvDeslig, "02");
  ASSERT_EQ(t1->InfoBaseFGTS.basePerApur().Count(), 2);
  EXPECT_EQ(t1->InfoBaseFGTS.basePerApur()[1]->tpValor, 12);
  EXPECT_DOUBLE_EQ(t1->InfoBaseFGTS.basePerApur()[1]->remFGTS, 250.0);
  ASSERT_EQ(t1->InfoBaseFGTS.infoBasePerAntE().Count(), 1);
  EXPECT_EQ(t1->InfoBaseFGTS.infoBasePerAntE()[0]->perRef, "2018-11");
  ASSERT_EQ(t1->InfoBaseFGTS.infoBasePerAntE()[0]->basePerAntE().Count(), 1);
  EXPECT_EQ(t1->InfoBaseFGTS.infoBasePerAntE()[0]->basePerAntE()[0]->tpValorE, 91);
  EXPECT_DOUBLE_EQ(t1->InfoBaseFGTS.infoBasePerAntE()[0]->basePerAntE()[0]->remFGTSE, 120.0);
  // The first contract is checked through admission and dismissal, this one through dtInicio,
  // dtTerm and mtvDesligTSV, so the two together cover both sets of date fields. It also has no
  // bases, and the list for them must remain uncreated.
  TInfoTrabFGTSCollectionItem* t2 = trabs[1];
  EXPECT_EQ(t2->dtInicio, EncodeDate(2018, 6, 1));
  EXPECT_EQ(t2->dtTerm, EncodeDate(2019, 1, 15));
  EXPECT_EQ(t2->mtvDesligTSV, "01");
  EXPECT_FALSE(t2->InfoBaseFGTS.BasePerApurInst());
  ASSERT_EQ(estabs[1]->InfoTrabFGTS().Count(), 1);
  EXPECT_EQ(estabs[1]->InfoTrabFGTS()[0]->codCateg, 103);

  ASSERT_TRUE(e.infoFGTS.InfoDpsFGTSInst());
  // Deposits do not hang under an establishment. The first item repeats the matricula MAT-001 of
  // the first contract above, and that value, not a position, is what relates the two.
  TInfoTrabDpsCollection& dps = e.infoFGTS.infoDpsFGTS().infoTrabDps();
  ASSERT_EQ(dps.Count(), 2);
  EXPECT_EQ(dps[0]->matricula, "MAT-001");
  ASSERT_EQ(dps[0]->dpsPerApur().Count(), 2);
  EXPECT_EQ(dps[0]->dpsPerApur()[1]->tpDps, 52);
  EXPECT_DOUBLE_EQ(dps[0]->dpsPerApur()[1]->dpsFGTS, 20.0);
  EXPECT_EQ(dps[1]->codCateg, 721);
  // A deposit entry may come without amounts; its list is then not created, which differs from a
  // created list of size 0.
  EXPECT_FALSE(dps[1]->dpsPerApurInst());
}

// Follows the S-1.0 shape down to its deepest list and checks that neither 2.x branch was created
// on the way. The first lotation carries the full set of groups, the second only a few, so
// defaults and values are tested in the same reading.
TEST(S5003, ReadsTenLevelsOfAnS10Totalizer) {
  auto t = Lido<TS5003>(FixtureTotalizador("s5003-v_S_01_00_00.xml"));
  ASSERT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  TEvtBasesFGTS& e = t->EvtBasesFGTS();
  EXPECT_EQ(e.VersaoDF, veS01_00_00);
  EXPECT_EQ(e.IdeEvento.IndApuracao, iapuMensal);
  EXPECT_EQ(e.infoFGTS.dtVenc, EncodeDate(2023, 2, 20));
  EXPECT_FALSE(e.infoFGTS.IdeEstabLotInst());
  EXPECT_FALSE(e.infoFGTS.InfoDpsFGTSInst());

  ASSERT_EQ(e.infoFGTS.IdeEstab().Count(), 1);
  pcesS5003::TIdeEstabCollectionItem* estab = e.infoFGTS.IdeEstab()[0];
  EXPECT_EQ(estab->nrInsc, "12345678000190");
  ASSERT_EQ(estab->ideLotacao().Count(), 2);

  // The first lotation has no inscription of its own: the succession's one is not taken for it.
  pcesS5003::TideLotacaoCOllectionItem* lot1 = estab->ideLotacao()[0];
  EXPECT_EQ(lot1->codLotacao, "LOT01");
  EXPECT_EQ(lot1->tpLotacao, "01");
  // With no tpInsc of its own the lotation shows tiCNPJ. The succession deeper down has tiCPF and
  // 98765432100, so a search that went below the direct children would be noticed in both fields.
  EXPECT_EQ(lot1->tpInsc, tiCNPJ);
  EXPECT_EQ(lot1->nrInsc, "");
  ASSERT_EQ(lot1->infoTrabFGTS().Count(), 1);
  TInfoTrabFGTSCollectionItem* trab = lot1->infoTrabFGTS()[0];
  EXPECT_EQ(trab->categOrig, 102);
  EXPECT_EQ(trab->tpRegTrab, trCLT);
  EXPECT_EQ(trab->remunSuc, snfSim);
  EXPECT_EQ(trab->sucessaoVinc.tpInsc, tiCPF);
  EXPECT_EQ(trab->sucessaoVinc.nrInsc, "98765432100");
  EXPECT_EQ(trab->sucessaoVinc.matricAnt, "ANT-1");
  EXPECT_EQ(trab->sucessaoVinc.dtAdm, EncodeDate(2012, 4, 2));
  EXPECT_EQ(trab->ProcCS.nrProcJud, "00000000000000000301");

  pcesS5003::TBasePerApurCollectionItem* base = trab->InfoBaseFGTS.basePerApur()[0];
  EXPECT_EQ(base->indIncid, 1);
  EXPECT_DOUBLE_EQ(base->remFGTS, 5000.0);
  EXPECT_DOUBLE_EQ(base->dpsFGTS, 400.0);
  // The suspended items exist under the current-period base here and under the earlier-period base
  // further down. The first path ends in one lawsuit and the other in two, so a mix-up between
  // them changes a count.
  ASSERT_EQ(base->detRubrSusp().Count(), 1);
  EXPECT_EQ(base->detRubrSusp()[0]->codRubr, "R100");
  EXPECT_EQ(base->detRubrSusp()[0]->ideTabRubr, "TAB1");
  EXPECT_DOUBLE_EQ(base->detRubrSusp()[0]->vrRubr, 300.0);
  ASSERT_EQ(base->detRubrSusp()[0]->ideProcessoFGTS().Count(), 1);
  EXPECT_EQ(base->detRubrSusp()[0]->ideProcessoFGTS()[0]->nrProc, "00000000000000000101");

  // The longest path starts here. Counted from the event: infoFGTS, establishment, lotation,
  // contract, InfoBaseFGTS, infoBasePerAntE, basePerAntE, detRubrSusp and ideProcessoFGTS, which
  // makes ten levels with the event itself.
  TinfoBasePerAntECollectionItem* ant = trab->InfoBaseFGTS.infoBasePerAntE()[0];
  EXPECT_EQ(ant->perRef, "2022-06");
  TBasePerAntECollectionItem* baseAnt = ant->basePerAntE()[0];
  EXPECT_EQ(baseAnt->tpValorE, 13);
  EXPECT_EQ(baseAnt->indIncidE, 9);
  EXPECT_DOUBLE_EQ(baseAnt->dpsFGTSE, 6.40);
  ASSERT_EQ(baseAnt->detRubrSusp().Count(), 1);
  pcesS5003::TideProcessoFGTSCollection& procs = baseAnt->detRubrSusp()[0]->ideProcessoFGTS();  // level 10
  ASSERT_EQ(procs.Count(), 2);
  EXPECT_EQ(procs[1]->nrProc, "00000000000000000202");

  // A contract without bases keeps its lawsuit empty.
  pcesS5003::TideLotacaoCOllectionItem* lot2 = estab->ideLotacao()[1];
  // This lotation does have an inscription, tiCNO with twelve digits, which shows that the empty
  // one of the first lotation is not just a field that is never filled.
  EXPECT_EQ(lot2->tpInsc, tiCNO);
  EXPECT_EQ(lot2->nrInsc, "123456789012");
  TInfoTrabFGTSCollectionItem* trab2 = lot2->infoTrabFGTS()[0];
  EXPECT_EQ(trab2->remunSuc, snfNao);
  EXPECT_EQ(trab2->dtDeslig, EncodeDate(2023, 1, 20));
  EXPECT_EQ(trab2->ProcCS.nrProcJud, "");
  EXPECT_FALSE(trab2->InfoBaseFGTS.BasePerApurInst());
  EXPECT_EQ(trab2->sucessaoVinc.nrInsc, "");
}

// Declares each shape under the namespace of the other layout. The foreign groups are passed over
// without an error, so the first reading still counts as complete and the due date, which both
// layouts share, is filled.
TEST(S5003, AShapeThatDoesNotMatchTheNamespaceReadsNothingBelowTheDueDate) {
  const std::string forma2x =
      "<infoFGTS><dtVenc>2019-02-07</dtVenc><ideEstabLot><tpInsc>1</tpInsc><nrInsc>1</nrInsc>"
      "<infoTrabFGTS><codCateg>101</codCateg></infoTrabFGTS></ideEstabLot>"
      "<infoDpsFGTS><infoTrabDps><codCateg>101</codCateg></infoTrabDps></infoDpsFGTS></infoFGTS>";
  // No std::string wrapper is needed around the header here: forma2x is already a std::string, so
  // + has a string operand.
  auto a = Lido<TS5003>(Documento("evtBasesFGTS", "v_S_01_00_00", kCabecalhoS5003 + forma2x));
  EXPECT_TRUE(a->LeituraCompleta());
  EXPECT_EQ(a->EvtBasesFGTS().infoFGTS.dtVenc, EncodeDate(2019, 2, 7));
  EXPECT_EQ(a->EvtBasesFGTS().IdeTrabalhador.nisTrab, "");  // S-1.0 has no NIS
  EXPECT_FALSE(a->EvtBasesFGTS().infoFGTS.IdeEstabInst());
  EXPECT_FALSE(a->EvtBasesFGTS().infoFGTS.IdeEstabLotInst());
  EXPECT_FALSE(a->EvtBasesFGTS().infoFGTS.InfoDpsFGTSInst());

  const std::string formaS10 =
      "<infoFGTS><dtVenc>2023-02-20</dtVenc><ideEstab><tpInsc>1</tpInsc><nrInsc>1</nrInsc><ideLotacao>"
      "<codLotacao>L</codLotacao><infoTrabFGTS><codCateg>101</codCateg></infoTrabFGTS></ideLotacao></ideEstab>"
      "</infoFGTS>";
  auto b = Lido<TS5003>(Documento("evtBasesFGTS", "v02_05_00", kCabecalhoS5003 + formaS10));
  // The same header as in the first half, but declared as 2.x, so now the NIS is read.
  EXPECT_EQ(b->EvtBasesFGTS().IdeTrabalhador.nisTrab, "12345678901");
  EXPECT_FALSE(b->EvtBasesFGTS().infoFGTS.IdeEstabInst());
  EXPECT_FALSE(b->EvtBasesFGTS().infoFGTS.IdeEstabLotInst());
}

// Two infoDpsFGTS elements, with one and two contracts, end up in a single list of 1 + 2 = 3 items
// in document order. The values all differ, so a second element that restarted at index 0 would
// overwrite A with B and be caught.
TEST(S5003, EveryOccurrenceOfTheDepositsGoesIntoItsOwnItems) {
  auto t = Lido<TS5003>(Documento(
      "evtBasesFGTS", "v02_05_00",
      std::string(kCabecalhoS5003) +
          "<infoFGTS><infoDpsFGTS><infoTrabDps><matricula>A</matricula><codCateg>101</codCateg><dpsPerApur>"
          "<tpDps>51</tpDps><dpsFGTS>1</dpsFGTS></dpsPerApur></infoTrabDps></infoDpsFGTS>"
          "<infoDpsFGTS><infoTrabDps><matricula>B</matricula><codCateg>102</codCateg><dpsPerApur>"
          "<tpDps>52</tpDps><dpsFGTS>2</dpsFGTS></dpsPerApur></infoTrabDps><infoTrabDps><matricula>C</matricula>"
          "</infoTrabDps></infoDpsFGTS></infoFGTS>"));
  ASSERT_TRUE(t->LeituraCompleta());
  TInfoTrabDpsCollection& dps = t->EvtBasesFGTS().infoFGTS.infoDpsFGTS().infoTrabDps();
  ASSERT_EQ(dps.Count(), 3);
  EXPECT_EQ(dps[0]->matricula, "A");
  EXPECT_DOUBLE_EQ(dps[0]->dpsPerApur()[0]->dpsFGTS, 1.0);
  EXPECT_EQ(dps[1]->matricula, "B");
  EXPECT_EQ(dps[1]->codCateg, 102);
  // B must own the amount with code 52. If the amounts of the second element went to the first
  // item, this list would lack it.
  EXPECT_EQ(dps[1]->dpsPerApur()[0]->tpDps, 52);
  EXPECT_EQ(dps[2]->matricula, "C");
  EXPECT_FALSE(dps[2]->dpsPerApurInst());
}

// texto is only the content between the indApuracao tags and is pasted in unescaped, so it has to
// be valid XML text.
struct CasoApuracao {
  const char* texto;
  tpIndApuracao esperado;
};

class S5003Apuracao : public testing::TestWithParam<CasoApuracao> {};

// The document holds nothing but ideEvento, which also shows that the code is read without an
// employer, a worker or any bases.
TEST_P(S5003Apuracao, UnknownCodesGiveTheFirstValue) {
  auto t = Lido<TS5003>(Documento("evtBasesFGTS", "v_S_01_00_00",
                                  std::string("<ideEvento><indApuracao>") + GetParam().texto +
                                      "</indApuracao></ideEvento>"));
  EXPECT_EQ(t->EvtBasesFGTS().IdeEvento.IndApuracao, GetParam().esperado);
}

// "2" is the row that proves a real lookup, because the other three would pass even if the reader
// always gave iapuMensal. "3" stands for an unknown code and "" for an element without text.
// googletest refuses empty or repeated names, and the field alone cannot name the empty row, so
// the generator with numbers is used.
INSTANTIATE_TEST_SUITE_P(Codigos, S5003Apuracao,
                         testing::Values(CasoApuracao{"1", iapuMensal}, CasoApuracao{"2", ipaAnual},
                                         CasoApuracao{"3", iapuMensal}, CasoApuracao{"", iapuMensal}),
                         testing_support::NomeNumeradoPeloCampo(&CasoApuracao::texto));

// Unlike CasoApuracao, elemento is the complete element with its tags, which lets a row leave it
// out altogether.
struct CasoRemunSuc {
  const char* elemento;
  tpSimNaoFacultativo esperado;
};

class S5003RemunSuc : public testing::TestWithParam<CasoRemunSuc> {};

TEST_P(S5003RemunSuc, TellsYesNoOrNothing) {
  auto t = Lido<TS5003>(Documento(
      "evtBasesFGTS", "v_S_01_00_00",
      std::string("<infoFGTS><ideEstab><ideLotacao><infoTrabFGTS><codCateg>101</codCateg>") + GetParam().elemento +
          "</infoTrabFGTS></ideLotacao></ideEstab></infoFGTS>"));
  // Item 0 is taken at each level without a count check, because the document above always holds
  // exactly one establishment, one lotation and one contract. Keep that nesting when editing the
  // text.
  EXPECT_EQ(t->EvtBasesFGTS().infoFGTS.IdeEstab()[0]->ideLotacao()[0]->infoTrabFGTS()[0]->remunSuc,
            GetParam().esperado);
}

// Three different inputs must give snfNada: an empty element, no element and the unknown letter X.
// None of them may turn into snfNao, which is reserved for an explicit N.
INSTANTIATE_TEST_SUITE_P(Codigos, S5003RemunSuc,
                         testing::Values(CasoRemunSuc{"<remunSuc>S</remunSuc>", snfSim},
                                         CasoRemunSuc{"<remunSuc>N</remunSuc>", snfNao},
                                         CasoRemunSuc{"<remunSuc></remunSuc>", snfNada},
                                         CasoRemunSuc{"", snfNada}, CasoRemunSuc{"<remunSuc>X</remunSuc>", snfNada}),
                         testing_support::NomeNumeradoPeloCampo(&CasoRemunSuc::elemento));

// Checks what remains after a failure in the middle of the document: the reading is reported as
// incomplete with a message, and everything read up to that point stays available through the
// event.
TEST(S5003, AnImpossibleDateEndsTheReadingAtThatContract) {
  std::string xml = FixtureTotalizador("s5003-v_S_01_00_00.xml");
  const std::string de = "<dtDeslig>2023-01-20</dtDeslig>";
  // Only the first match is replaced, and the checks below rely on it being in the contract of the
  // second lotation. If the fixture lost this date, find would return npos and replace would
  // throw.
  xml.replace(xml.find(de), de.size(), "<dtDeslig>2023-02-30</dtDeslig>");
  auto t = Lido<TS5003>(xml);
  EXPECT_FALSE(t->LeituraCompleta());
  EXPECT_NE(t->ErroLeitura(), "");
  pcesS5003::TIdeEstabCollectionItem* estab = t->EvtBasesFGTS().infoFGTS.IdeEstab()[0];
  // Still 2, because the second lotation and its contract joined their lists before the bad date
  // was reached. Items are therefore added first and filled afterwards.
  ASSERT_EQ(estab->ideLotacao().Count(), 2);
  EXPECT_EQ(estab->ideLotacao()[0]->infoTrabFGTS()[0]->ProcCS.nrProcJud, "00000000000000000301");
  TInfoTrabFGTSCollectionItem* trab2 = estab->ideLotacao()[1]->infoTrabFGTS()[0];
  // These three checks fix the reading order within a contract: remunSuc, then dtDeslig, then
  // mtvDeslig. The failing field itself keeps 0, the value of an unset date. Reordering the reads
  // would change which fields survive a failure.
  EXPECT_EQ(trab2->remunSuc, snfNao);  // read before the date
  EXPECT_EQ(trab2->dtDeslig, 0);
  EXPECT_EQ(trab2->mtvDeslig, "");     // read after it
}

}  // namespace
