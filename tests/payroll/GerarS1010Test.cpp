// The S-1010 builder: every mapping row, the payroll's code tables against the component's code
// lists, the shared head, its error path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1010.h"
#include "payroll/records/US1010.h"
#include "tests/payroll/CasosConstrutorTeste.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

// Several texts carry blanks on purpose: "2018 -01", " 2030-12", "10 00" and " 1" must come out as
// 2018-01, 2030-12, 1000 and the decision extent 1. The description and the remark have blanks
// too, but those are text and must keep them.
void RegistroCompletoS1010(TS1010& r) {
  r.id = "ID1123456780000020240315103000000001";
  r.Sequencial = "21";
  r.TpAmb = r.IdeEventoTpAmb = "2";
  r.IdeEventoProcEmi = "1";
  r.IdeEventoVerProc = "Folha 3.2";
  r.IdeEmpregadorTpInsc = "1";
  r.IdeEmpregadorNrInsc = "12345678";
  // The new validity dates at the end reach the event only with this mode. With "Inclusao" or an
  // empty mode they are left out.
  r.ModoLancamento = "Alteracao";
  r.IdeRubricaCodRubr = "1000";
  r.IdeRubricaideTabRubr = "TAB01";
  r.IdeRubricaIniValid = "2018 -01";
  r.IdeRubricaFimValid = " 2030-12";
  r.DadosRubricadscRubr = "Salário família";
  r.DadosRubricanatRubr = "10 00";
  r.DadosRubricatpRubr = "2";
  // Incidence codes are read as codes first: "11" is the third entry of the table, not position
  // 11.
  r.DadosRubricacodIncCP = "11";
  r.DadosRubricacodIncIRRF = "95";
  r.DadosRubricacodIncFGTS = "11";
  r.DadosRubricacodIncSIND = "31";
  r.DadosRubricaRepDSR = "S";
  r.DadosRubricaobservacao = "Observação livre";
  // Unlike the incidence codes, this is a position counted from zero, so "1" is the judicial kind
  // and "5" is refused.
  r.IdeProcessoCPtpProc = "1";
  r.IdeProcessoCPnrProc = "CP0001";
  r.IdeProcessoCPExtDecisao = " 1";
  r.IdeProcessoCPcodSusp = "301";
  r.IdeProcessoIRRFnrProc = "IR0001";
  r.IdeProcessoIRRFcodSusp = "302";
  r.IdeProcessoFGTSnrProc = "FG0001";
  r.IdeProcessoFGTScodSusp = "";  // no layout has a suspension code for FGTS or union processes
  r.IdeProcessoSINDnrProc = "SI0001";
  r.IdeProcessoSINDcodSusp = "";
  r.NovaValidadeIniValid = "2019-02";
  r.NovaValidadeFimValid = "2029-11";
}

// Selects S-1010 in the window and offers the way to its records and events. Um serves tests that
// build many single records in turn; the others fill the vector through Novo and start the run
// themselves.
class ConstrucaoS1010 : public FolhaTeste {
protected:
  ConstrucaoS1010() {
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    janela.SetMarcado("cbS1010", true);
    folha.PastaImportacao = "/exp";
  }
  TS1010& Novo() {
    folha.VetorTS1010.push_back(NovoRegistroFolha<TS1010>());
    return *folha.VetorTS1010.back();
  }
  // S-1010 hangs under the component's Tabelas group, whereas S-1005 is found under Iniciais.
  TS1010Collection& Lista() { return *janela.Componente().Eventos()->Tabelas()->S1010(); }
  TEvtTabRubrica& Evento(int i) { return *Lista()[i]->EvtTabRubrica(); }
  // Builds one record prepared by Preparar; its event (nullptr after an error).
  TEvtTabRubrica* Um(const std::function<void(TS1010&)>& Preparar) {
    // Records and messages of an earlier call are dropped, otherwise the count would not be 1 or
    // an old error would make a good record look refused. Preparar runs after the full record is
    // written, so its changes win.
    folha.VetorTS1010.clear();
    TS1010& r = Novo();
    RegistroCompletoS1010(r);
    Preparar(r);
    janela.Mensagens.clear();
    folha.GerarEventosSelecionados();
    // The pointer leads into the component's list, which the next run fills anew, so it should be
    // used before Um is called again.
    return Lista().Count() == 1 && janela.Mensagens.empty() ? &Evento(0) : nullptr;
  }
};

// Uses two records so that the running number and the panel's figures can be told from constants.
// They differ only in the Id, which the second one lacks.
TEST_F(ConstrucaoS1010, EveryMappingRow) {
  RegistroCompletoS1010(Novo());
  RegistroCompletoS1010(Novo());
  // An empty Id must stay empty in the event, while a record that has one gets its index as text.
  folha.VetorTS1010[1]->id.clear();
  janela.SetIndice("cbTEmpregador", 1);
  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  ASSERT_EQ(Lista().Count(), 2);
  TEvtTabRubrica& ev = Evento(0);
  EXPECT_EQ(ev.Id, "0");  // the index, not the record's Id
  EXPECT_EQ(Evento(1).Id, "");
  EXPECT_EQ(ev.Sequencial, 0);
  EXPECT_EQ(Evento(1).Sequencial, 1);
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.IdeEvento.VerProc, "Folha3.2");
  EXPECT_EQ(ev.IdeEmpregador.TpInsc, tiCNPJ);
  // The number comes from the window; the record's own is the shorter "12345678".
  EXPECT_EQ(ev.IdeEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.ModoLancamento, mlAlteracao);
  const TIdeRubrica& ide = ev.InfoRubrica.ideRubrica;
  EXPECT_EQ(ide.CodRubr, "1000");
  EXPECT_EQ(ide.ideTabRubr, "TAB01");
  EXPECT_EQ(ide.iniValid, "2018-01");
  EXPECT_EQ(ide.fimValid, "2030-12");
  TDadosRubrica& d = ev.InfoRubrica.DadosRubrica();
  EXPECT_EQ(d.dscRubr, "Salário família");
  // The nature becomes an integer once its inner blank is removed, so "10 00" gives 1000 and not
  // 10.
  EXPECT_EQ(d.natRubr, 1000);
  EXPECT_EQ(d.tpRubr, tpDesconto);
  EXPECT_EQ(d.codIncCP, cicBasedeCalculodoSalariodeContribuicaoMensal);
  EXPECT_EQ(d.codIncIRRF, ciiIncidenciasuspensajudicialBCIRRFRRA);
  EXPECT_EQ(d.codIncFGTS, cdfBasedeCalculoFGTS);
  EXPECT_EQ(d.codIncSIND, cisValorlaboraldescontada);
  EXPECT_EQ(d.observacao, "Observação livre");
  // The event holds processes as lists, while the record has one set of fields per kind, so a
  // filled set becomes exactly one item.
  ASSERT_EQ(d.IdeProcessoCP().Count(), 1);
  EXPECT_EQ(d.IdeProcessoCP()[0]->tpProc, tpJudicial);  // the text is the ordinal
  EXPECT_EQ(d.IdeProcessoCP()[0]->nrProc, "CP0001");
  EXPECT_EQ(d.IdeProcessoCP()[0]->ExtDecisao, edContribPatronaisSegurados);
  EXPECT_EQ(d.IdeProcessoCP()[0]->codSusp, "301");
  ASSERT_EQ(d.IdeProcessoIRRF().Count(), 1);
  EXPECT_EQ(d.IdeProcessoIRRF()[0]->nrProc, "IR0001");
  EXPECT_EQ(d.IdeProcessoIRRF()[0]->codSusp, "302");
  ASSERT_EQ(d.IdeProcessoFGTS().Count(), 1);
  EXPECT_EQ(d.IdeProcessoFGTS()[0]->nrProc, "FG0001");
  EXPECT_EQ(d.IdeProcessoFGTS()[0]->codSusp, "");  // only the number goes on
  ASSERT_EQ(d.IdeProcessoSIND().Count(), 1);
  EXPECT_EQ(d.IdeProcessoSIND()[0]->nrProc, "SI0001");
  EXPECT_EQ(ev.InfoRubrica.novaValidade().IniValid, "2019-02");
  EXPECT_EQ(ev.InfoRubrica.novaValidade().FimValid, "2029-11");

  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S1010.ini"});
  // Two records leave the index of the last one in both places, 1 and not 2.
  EXPECT_EQ(janela.Paineis[4], "S1010.ini: 1 - de - 1");
  EXPECT_EQ(folha.VetorTS1010[0]->DadosRubricanatRubr, "10 00");  // the record keeps its texts
  EXPECT_EQ(folha.VetorTS1010[0]->IdeRubricaIniValid, "2018 -01");
}

// The payroll's codes are the component's codes: each one read gives its value, written back as read.
TEST_F(ConstrucaoS1010, EveryCodeOfTheTablesGoesBackAsRead) {
  // The order matters as much as the codes: the loop below expects each code's index to equal the
  // ordinal of its enum value. A code added to the enum must be put at the same place here.
  const std::vector<std::string> cp = {"00", "01", "11", "12", "13", "14", "15", "16", "21", "22",
                                       "23", "24", "25", "26", "31", "32", "34", "35", "51", "61",
                                       "91", "92", "93", "94", "95", "96", "97", "98"};
  const std::vector<std::string> irrf = {"00", "01", "09", "11", "12", "13", "14", "15", "31", "32", "33", "34",
                                         "35", "41", "42", "43", "44", "46", "47", "51", "52", "53", "54", "55",
                                         "61", "62", "63", "64", "70", "71", "72", "73", "74", "75", "76", "77",
                                         "78", "79", "81", "82", "83", "91", "92", "93", "94", "95"};
  const std::vector<std::string> fgts = {"00", "11", "12", "21", "91"};
  const std::vector<std::string> sind = {"00", "11", "31", "91"};
  const std::vector<std::string> tipos = {"1", "2", "3", "4"};
  // The two long tables have their sizes pinned, so that a code lost while editing them is noticed
  // instead of just going untested.
  ASSERT_EQ(cp.size(), 28u);
  ASSERT_EQ(irrf.size(), 46u);
  const size_t n = irrf.size();
  // IRRF is the longest table, so its 46 rounds also pass through the shorter ones, which wrap
  // around. In the last round, i = 45, CP is at 45 % 28 = 17, code "35", FGTS at 0, code "00", and
  // the item type at 1, code "2".
  for (size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    TEvtTabRubrica* ev = Um([&](TS1010& r) {
      r.DadosRubricacodIncIRRF = irrf[i];
      r.DadosRubricacodIncCP = cp[i % cp.size()];
      r.DadosRubricacodIncFGTS = fgts[i % fgts.size()];
      r.DadosRubricacodIncSIND = sind[i % sind.size()];
      r.DadosRubricatpRubr = tipos[i % tipos.size()];
    });
    // A null event must end the test here, as the next line dereferences it. The message list is
    // tested for emptiness because Um also returns null when the count is wrong without any error.
    ASSERT_NE(ev, nullptr) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
    const TDadosRubrica& d = ev->InfoRubrica.DadosRubrica();
    // Checked in both directions: the ordinal shows that the text chose the right value, and the
    // text written back shows that the two conversions agree.
    EXPECT_EQ(static_cast<size_t>(d.codIncIRRF), i);
    EXPECT_EQ(CodIncIRRFToStr(d.codIncIRRF), irrf[i]);
    EXPECT_EQ(static_cast<size_t>(d.codIncCP), i % cp.size());
    EXPECT_EQ(CodIncCPToStr(d.codIncCP), cp[i % cp.size()]);
    EXPECT_EQ(static_cast<size_t>(d.codIncFGTS), i % fgts.size());
    EXPECT_EQ(CodIncFGTSToStr(d.codIncFGTS), fgts[i % fgts.size()]);
    EXPECT_EQ(static_cast<size_t>(d.codIncSIND), i % sind.size());
    EXPECT_EQ(CodIncSINDToStr(d.codIncSIND), sind[i % sind.size()]);
    EXPECT_EQ(static_cast<size_t>(d.tpRubr), i % tipos.size());
    EXPECT_EQ(TpRubrToStr(d.tpRubr), tipos[i % tipos.size()]);
  }
}

// An empty record states neither the item's nature nor its incidences: none of them is assumed (no
// nature 1000, no "not a base"); the error path names the first missing one and no event stays.
TEST_F(ConstrucaoS1010, AnEmptyRecordIsRefusedNamingTheNature) {
  // The record is left just as NovoRegistroFolha makes it. Type and incidences are missing as
  // well, but the nature is checked first and the builder stops there, hence the single message.
  Novo();
  folha.GerarEventosSelecionados();
  EXPECT_EQ(Lista().Count(), 0);
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  EXPECT_NE(janela.Mensagens[0].find("campo [dadosRubrica] natRubr, valor \"\": natureza da rubrica não informada"),
            std::string::npos)
      << janela.Mensagens[0];
  // The INI is listed for packing even though its only record was refused.
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S1010.ini"});
}

// The texts with blanks are still in the record, so the second run has to clean and convert them
// again and reach the same values. The count of 1 shows that the first run's event was replaced,
// not joined.
TEST_F(ConstrucaoS1010, ASecondRunGivesTheSameEvents) {
  RegistroCompletoS1010(Novo());
  folha.GerarEventosSelecionados();
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 1);
  EXPECT_EQ(Evento(0).InfoRubrica.ideRubrica.iniValid, "2018-01");
  EXPECT_EQ(Evento(0).InfoRubrica.DadosRubrica().natRubr, 1000);
  EXPECT_EQ(Evento(0).Id, "0");
}

using CasoS1010 = folhatest::CasoConstrutorJanela<TS1010, TEvtTabRubrica>;

// Rows have the same four parts as in the S-1005 table, and an empty {} stands for no check just
// as nullptr does. The quoted value tells where blanks are removed: a nature of " " is reported as
// "", while an IRRF incidence of " " is reported with its blank.
const CasoS1010 kCasosS1010[] = {
    {"CPCodeFiveIsTheOrdinalFive", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricacodIncCP = "5"; },
     [](TEvtTabRubrica& e) {
       // "5" is not among the two-digit codes, so it is taken as a position: entry 5, counted from
       // zero, is code "14". By contrast " 09" in the next row is the code 09, third in its table,
       // and not position 9.
       EXPECT_EQ(e.InfoRubrica.DadosRubrica().codIncCP, cicBasedeCalculodaContribExclusivaEmpregador13oSalario);
     },
     ""},
    {"IRRFCodeNineWithABlank", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricacodIncIRRF = " 09"; },
     [](TEvtTabRubrica& e) { EXPECT_EQ(e.InfoRubrica.DadosRubrica().codIncIRRF, ciiOutrasVerbasNaoConsideradas); },
     ""},
    {"ItemTypeThree", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricatpRubr = "3"; },
     [](TEvtTabRubrica& e) { EXPECT_EQ(e.InfoRubrica.DadosRubrica().tpRubr, tpInformativa); }, ""},
    // The item's type, nature and incidences are never assumed: a missing one is refused naming it.
    {"NoItemType", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricatpRubr = ""; }, {},
     "campo [dadosRubrica] tpRubr, valor \"\": tipo da rubrica não informado"},
    {"EmptyNature", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricanatRubr = " "; }, {},
     "campo [dadosRubrica] natRubr, valor \"\": natureza da rubrica não informada"},
    {"NoCPIncidence", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricacodIncCP = ""; }, {},
     "campo [dadosRubrica] codIncCP, valor \"\": código de incidência não informado"},
    {"NoIRRFIncidence", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricacodIncIRRF = " "; }, {},
     "campo [dadosRubrica] codIncIRRF, valor \" \": código de incidência não informado"},
    {"NoFGTSIncidence", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricacodIncFGTS = ""; }, {},
     "campo [dadosRubrica] codIncFGTS, valor \"\": código de incidência não informado"},
    {"NewValidityOnlyForAlteration", [](TS1010& r, FakeJanelaFolha&) { r.ModoLancamento = "Inclusao"; },
     [](TEvtTabRubrica& e) { EXPECT_FALSE(e.InfoRubrica.novaValidadInst()); }, ""},
    {"NoModeNoNewValidity", [](TS1010& r, FakeJanelaFolha&) { r.ModoLancamento = ""; },
     [](TEvtTabRubrica& e) {
       // No mode means inclusion, and the validity dates still in the record are then ignored
       // without an error.
       EXPECT_EQ(e.ModoLancamento, mlInclusao);
       EXPECT_FALSE(e.InfoRubrica.novaValidadInst());
     },
     ""},
    {"ModeInLowerCase", [](TS1010& r, FakeJanelaFolha&) { r.ModoLancamento = "exclusao"; },
     [](TEvtTabRubrica& e) { EXPECT_EQ(e.ModoLancamento, mlExclusao); }, ""},
    // A process given in part is refused naming the key it lacks: never dropped, never a default.
    {"CPProcessWithoutKind", [](TS1010& r, FakeJanelaFolha&) { r.IdeProcessoCPtpProc = ""; }, nullptr,
     "campo [ideProcessoCP01] tpProc, valor \"\": valor não informado"},
    {"CPProcessWithoutDecisionExtent", [](TS1010& r, FakeJanelaFolha&) { r.IdeProcessoCPExtDecisao = " "; }, nullptr,
     "campo [ideProcessoCP01] ExtDecisao, valor \" \": valor não informado"},
    {"IRRFProcessWithOnlyASuspension", [](TS1010& r, FakeJanelaFolha&) { r.IdeProcessoIRRFnrProc = ""; }, nullptr,
     "campo [IdeProcessoIRRF01] nrProc, valor \"\": valor não informado"},
    {"FGTSSuspensionCodeHasNoElement", [](TS1010& r, FakeJanelaFolha&) { r.IdeProcessoFGTScodSusp = "303"; }, nullptr,
     "campo [ideProcessoFGTS01] codSusp, valor \"303\""},
    {"BlankValidityDates",
     [](TS1010& r, FakeJanelaFolha&) { r.IdeRubricaIniValid = r.IdeRubricaFimValid = "  "; },
     [](TEvtTabRubrica& e) {
       // Dates of nothing but blanks end up empty, and the record is still accepted.
       EXPECT_EQ(e.InfoRubrica.ideRubrica.iniValid, "");
       EXPECT_EQ(e.InfoRubrica.ideRubrica.fimValid, "");
     },
     ""},
    {"CPCodeWithALetter", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricacodIncCP = "1A"; }, nullptr,
     "campo [dadosRubrica] codIncCP, valor \"1A\""},
    {"CPCodeOutsideTheTable", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricacodIncCP = "99"; }, nullptr,
     "campo [dadosRubrica] codIncCP, valor \"99\""},
    {"IRRFCodeOutsideTheTable", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricacodIncIRRF = "96"; }, nullptr,
     "campo [dadosRubrica] codIncIRRF, valor \"96\""},
    {"ItemTypeSeven", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricatpRubr = "7"; }, nullptr,
     "campo [dadosRubrica] tpRubr, valor \"7\""},
    {"FGTSCodeUnknown", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricacodIncFGTS = "99"; }, nullptr,
     "campo [dadosRubrica] codIncFGTS, valor \"99\""},
    {"UnionCodeUnknown", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricacodIncSIND = "S"; }, nullptr,
     "campo [dadosRubrica] codIncSIND, valor \"S\""},
    {"NatureNotANumber", [](TS1010& r, FakeJanelaFolha&) { r.DadosRubricanatRubr = "10a"; }, nullptr,
     "campo [dadosRubrica] natRubr, valor \"10a\""},
    {"ProcessKindFive", [](TS1010& r, FakeJanelaFolha&) { r.IdeProcessoCPtpProc = "5"; }, nullptr,
     "campo [ideProcessoCP01] tpProc, valor \"5\""},
    {"DecisionExtentTwo", [](TS1010& r, FakeJanelaFolha&) { r.IdeProcessoCPExtDecisao = "2"; }, nullptr,
     "campo [ideProcessoCP01] ExtDecisao, valor \"2\""},
};

// Adds the table row to the fixture, which gtest builds anew for each row, so records and messages
// do not carry over.
class VariacoesS1010 : public ConstrucaoS1010, public ::testing::WithParamInterface<CasoS1010> {};

TEST_P(VariacoesS1010, EventOrErrorPath) {
  TS1010& r = Novo();
  RegistroCompletoS1010(r);
  // The member pointer tells the shared check how to get from a list item to its event, which lets
  // S-1005 and S-1010 use the same code although their accessors have different names.
  folhatest::ConferirCaso(GetParam(), r, folha, janela, Lista(), &TS1010CollectionItem::EvtTabRubrica, "S1010");
}

INSTANTIATE_TEST_SUITE_P(S1010, VariacoesS1010, ::testing::ValuesIn(kCasosS1010), folhatest::NomeDoCaso());

}  // namespace
