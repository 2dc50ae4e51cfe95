// The S-1005 builder: every mapping row, the code tables it converts, the shared head, its error path.
#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1005.h"
#include "esocial/events/pcesS1010.h"
#include "payroll/records/US1005.h"
#include "payroll/records/US1010.h"
#include "tests/payroll/CasosConstrutorTeste.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

// A record the reader could have stored: codes already turned into ordinals where it does so.
void RegistroCompleto(TS1005& r) {
  // Some texts here are picked so that a wrong mapping shows. Sequencial is "11" while the first
  // event must be numbered 0, and VerProc holds a blank that the event drops. The variation cases
  // below start from this same record, so changing a text here also changes what they build and
  // which message they get.
  r.id = "ID1123456780000020240315103000000001";
  r.Sequencial = "11";
  r.VerProc = "Folha 3.2";
  r.EmpregadorTpInsc = "1";
  r.ModoLancamento = "alteracao";
  // Read as a code, not as a position: 1 gives tiCNPJ, 2 tiCPF and 4 tiCNO, while 0 and 6 are
  // refused. Because the establishment is a CNPJ, the CAEPF kind and the work's substitution set
  // further down fit 2.x but not S-1.0.
  r.IdeEstabTpInsc = "1";
  r.IdeEstabNrInsc = "12345678000190";
  r.IdeEstabIniValid = "2024-01";
  r.IdeEstabFimValid = "2030-12";
  r.DadosEstabcnaePrep = "8411600";
  // This text is a position counted from zero, not a rate: "0" gives arat1, "1" gives arat2, and
  // "3" is refused. The two process kinds below work the same way, "0" being administrative and
  // "1" judicial.
  r.aliqGilratAliqRat = "1";
  r.aliqGilratFap = "1.05";
  // Written with a comma while the FAP above has a point, since both decimal marks must be read:
  // "2,1" becomes 2.1 and "1.05" becomes 1.05.
  r.aliqGilratAliqRatAjust = "2,1";
  r.ProcAdmJudRattpProc = "1";
  r.ProcAdmJudRatnrProc = "PROCRAT01";
  r.ProcAdmJudRatcodSusp = "111";
  r.ProcAdmJudFaptpProc = "0";
  r.ProcAdmJudFapnrProc = "PROCFAP02";
  r.ProcAdmJudFapcodSusp = "222";
  r.infoCaepftpCaepf = "3";
  r.infoObraindSubstPatrObra = "1";
  r.infoTrabregPt = "5";
  r.infoAprcontApr = "2";
  r.infoAprnrProcJud = "APR77";
  r.contEntEd = "S";
  r.infoEntEducNrInsc = "11222333000181";
  // A code again: 0, 1, 2 and 9 are accepted, 3 and 4 are refused. If it were read as a position,
  // "3" would be the fourth kind instead of an error.
  r.infoPCDcontPCD = "9";
  r.infoPCDnrProcJud = "PCD99";
  r.NovaValidadeIniValid = "2025-02";
  r.NovaValidadeFimValid = "2031-03";
}

// Gives the tests a window with S-1005 selected and short ways to the records and events. A test
// fills records through Novo, runs folha.GerarEventosSelecionados, then reads the events through
// Lista and Evento and the side effects from janela.
class ConstrucaoS1005 : public FolhaTeste {
protected:
  ConstrucaoS1005() {
    // The punctuation is deliberate: the event must carry the number exactly as the window holds
    // it, not reduced to digits.
    janela.SetTexto("edtIdEmpregador", "12.345.678/0001-90");
    janela.SetMarcado("cbS1005", true);
    // The builder joins this folder to the file name, which is why the tests expect
    // "/exp/S1005.ini" in Compactados.
    folha.PastaImportacao = "/exp";
  }
  // Returns the record held in the vector, not a copy, so what a test writes through the reference
  // is what the builder reads on the next run.
  TS1005& Novo() {
    folha.VetorTS1005.push_back(NovoRegistroFolha<TS1005>());
    return *folha.VetorTS1005.back();
  }
  TS1005Collection& Lista() { return *janela.Componente().Eventos()->Iniciais()->S1005(); }
  // The index is not checked here, so a test asserts the list's Count before it reads an event.
  TEvtTabEstab& Evento(int i) { return *Lista()[i]->evtTabEstab(); }
};

// Follows one full record through the whole mapping. No layout version is set, and the record
// relies on that: S-1.0 would refuse its CAEPF kind because the establishment is a CNPJ.
TEST_F(ConstrucaoS1005, EveryMappingRow) {
  RegistroCompleto(Novo());
  // The window's choice wins over the record's own kind. The record says "1", yet index 2 makes
  // the employer tiCPF below.
  janela.SetIndice("cbTEmpregador", 2);
  folha.GerarEventosSelecionados();
  // The streamed text is evaluated only when the assertion fails, so Mensagens[0] is not read
  // while the list is empty.
  ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  ASSERT_EQ(Lista().Count(), 1);
  TEvtTabEstab& ev = Evento(0);
  EXPECT_EQ(ev.Id, "ID1123456780000020240315103000000001");
  EXPECT_EQ(ev.Sequencial, 0);  // the running number, not the file's 11
  EXPECT_EQ(ev.ideEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.ideEvento.VerProc, "Folha3.2");
  EXPECT_EQ(ev.ideEmpregador.TpInsc, tiCPF);
  EXPECT_EQ(ev.ideEmpregador.NrInsc, "12.345.678/0001-90");
  EXPECT_EQ(ev.ModoLancamento, mlAlteracao);
  const TIdeEstab& ide = ev.infoEstab.IdeEstab;
  EXPECT_EQ(ide.tpInsc, tiCNPJ);
  EXPECT_EQ(ide.nrInsc, "12345678000190");
  EXPECT_EQ(ide.iniValid, "2024-01");
  EXPECT_EQ(ide.fimValid, "2030-12");
  TDadosEstab& d = ev.infoEstab.DadosEstab();
  EXPECT_EQ(d.cnaePrep, "8411600");
  EXPECT_EQ(d.aliqGilrat.AliqRat, arat2);
  EXPECT_DOUBLE_EQ(d.aliqGilrat.Fap, 1.05);
  EXPECT_DOUBLE_EQ(d.aliqGilrat.AliqRatAjust, 2.1);
  EXPECT_EQ(d.aliqGilrat.ProcAdmJudRat().tpProc, tpJudicial);
  EXPECT_EQ(d.aliqGilrat.ProcAdmJudRat().nrProc, "PROCRAT01");
  EXPECT_EQ(d.aliqGilrat.ProcAdmJudRat().codSusp, "111");
  EXPECT_EQ(d.aliqGilrat.ProcAdmJudFap().tpProc, tpAdministrativo);
  EXPECT_EQ(d.aliqGilrat.ProcAdmJudFap().nrProc, "PROCFAP02");
  EXPECT_EQ(d.aliqGilrat.ProcAdmJudFap().codSusp, "222");
  EXPECT_EQ(d.infoCaepf().tpCaepf, tcSegEspecial);
  EXPECT_EQ(d.infoObra().indSubstPatrObra, ispPatronalSubstituida);
  EXPECT_EQ(d.infoTrab.regPt, rptEletronicoAlternativo);
  EXPECT_EQ(d.infoTrab.infoApr().contApr, caObrigado);
  EXPECT_EQ(d.infoTrab.infoApr().nrProcJud, "APR77");
  EXPECT_EQ(d.infoTrab.infoApr().contEntEd, snfNada);  // contEntEd is not used
  ASSERT_EQ(d.infoTrab.infoApr().infoEntEduc.Count(), 1);
  EXPECT_EQ(d.infoTrab.infoApr().infoEntEduc[0]->nrInsc, "11222333000181");
  EXPECT_EQ(d.infoTrab.infoPCD().contPCD, cpcdObrigado);
  EXPECT_EQ(d.infoTrab.infoPCD().nrProcJud, "PCD99");
  EXPECT_EQ(ev.infoEstab.NovaValidade().IniValid, "2025-02");
  EXPECT_EQ(ev.infoEstab.NovaValidade().FimValid, "2031-03");

  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S1005.ini"});
  // Both figures are the zero-based index of the last record handled, so one record leaves "0 - de
  // - 0" and not "1 - de - 1".
  EXPECT_EQ(janela.Paineis[4], "S1005.ini: 0 - de - 0");
  // One pause of 50 for the record, then a single 600 at the end of the builder. With three
  // records the list becomes 50, 50, 50, 600.
  EXPECT_EQ(janela.Pausas, (std::vector<int>{50, 600}));
}

// Checks that numbering follows the position in the vector, that blank values get their defaults,
// and that building leaves the records as they were. The last point matters because the same
// records can be built again.
TEST_F(ConstrucaoS1005, ThreeRecordsRunningNumberAndUnchangedRecords) {
  for (int i = 0; i < 3; ++i) {
    TS1005& r = Novo();
    RegistroCompleto(r);
    // The + binds tighter than the ?:, so the digit is added only to the long text. Records 0 and
    // 2 get Ids ending in 0 and 2, and record 1 gets an empty one.
    r.id = i == 1 ? "" : "ID112345678000002024031510300000000" + std::to_string(i);
    r.IdeEstabTpInsc = "2";
    // A lone blank counts as no version, and the event then states "1.0".
    r.VerProc = " ";
  }
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Evento(i).Sequencial, i);
    EXPECT_EQ(Evento(i).infoEstab.IdeEstab.tpInsc, tiCPF);
    EXPECT_EQ(Evento(i).ideEvento.VerProc, "1.0");
    // The builder must put converted values in the event alone. Had it written "1.0" or the
    // running number back here, a later run would start from changed texts.
    EXPECT_EQ(folha.VetorTS1005[i]->Sequencial, "11");
    EXPECT_EQ(folha.VetorTS1005[i]->IdeEstabTpInsc, "2");
    EXPECT_EQ(folha.VetorTS1005[i]->VerProc, " ");
  }
  EXPECT_EQ(Evento(0).Id, "ID1123456780000020240315103000000000");
  EXPECT_EQ(Evento(1).Id, "");  // the component makes it
  EXPECT_EQ(janela.Pausas, (std::vector<int>{50, 50, 50, 600}));

  // A second run over the same records gives the same events.
  folha.GerarEventosSelecionados();
  // Still three and not six: the list is emptied before it is filled again, so repeated runs do
  // not pile up events.
  ASSERT_EQ(Lista().Count(), 3);
  EXPECT_EQ(Evento(2).Sequencial, 2);
  EXPECT_EQ(Evento(2).ideEvento.VerProc, "1.0");
  EXPECT_EQ(Evento(2).infoEstab.IdeEstab.tpInsc, tiCPF);
}

// With no record the loop has nothing to build, but the step after it still runs: the INI is
// listed for packing and no error is raised.
TEST_F(ConstrucaoS1005, NoRecordStillAddsTheFileEntry) {
  folha.GerarEventosSelecionados();
  EXPECT_EQ(Lista().Count(), 0);
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S1005.ini"});
  EXPECT_TRUE(janela.Mensagens.empty());
}

// An error ends this builder but not the run. The events of records one and two stay, the third is
// taken back, and records four and five are not built, so the count is 2 and not 4.
TEST_F(ConstrucaoS1005, AFailingThirdRecordOfFive) {
  for (int i = 0; i < 5; ++i) RegistroCompleto(Novo());
  // Index 2 is the third record. The error counts records from one and so reports 3, while
  // Sequencial counts from zero.
  folha.VetorTS1005[2]->infoPCDcontPCD = "4";
  // A second builder is selected so that the test can see the run going on after the S-1005 error.
  janela.SetMarcado("cbS1010", true);
  folha.VetorTS1010.push_back(NovoRegistroFolha<TS1010>());
  TS1010& rubrica = *folha.VetorTS1010.back();
  // Nature, type and the incidences are what the S-1010 builder refuses to do without. They are
  // given here so that this record builds and its event can be counted.
  rubrica.DadosRubricanatRubr = "1000";
  rubrica.DadosRubricatpRubr = "1";
  rubrica.DadosRubricacodIncCP = rubrica.DadosRubricacodIncIRRF = rubrica.DadosRubricacodIncFGTS = "11";
  rubrica.DadosRubricacodIncSIND = "11";
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 2);  // the failing record's event is removed
  EXPECT_EQ(Evento(1).Sequencial, 1);
  folhatest::EsperarErro(janela, folha.PastaErro, "S1005", 3, "campo [infoPCD] contPCD, valor \"4\"");
  EXPECT_EQ(janela.Componente().Eventos()->Tabelas()->S1010()->Count(), 1);  // the next builder ran
}

using CasoS1005 = folhatest::CasoConstrutorJanela<TS1005, TEvtTabEstab>;

// Each row holds a name, a change to the full record or the window, a check of the event, and an
// error text. A row that expects an event has a check and an empty text; a row that expects a
// refusal has nullptr and the start or whole of the message. Since the change is made on a
// complete record, one altered field is normally enough to reach the rule being tried.
const CasoS1005 kCasosS1005[] = {
    {"EstablishmentInscriptionKinds",
     [](TS1005& r, FakeJanelaFolha&) { r.IdeEstabTpInsc = "4"; },
     [](TEvtTabEstab& e) { EXPECT_EQ(e.infoEstab.IdeEstab.tpInsc, tiCNO); }, ""},
    {"FapWithAPoint", [](TS1005& r, FakeJanelaFolha&) { r.aliqGilratFap = "0.5"; },
     [](TEvtTabEstab& e) { EXPECT_DOUBLE_EQ(e.infoEstab.DadosEstab().aliqGilrat.Fap, 0.5); }, ""},
    {"FapWithAComma", [](TS1005& r, FakeJanelaFolha&) { r.aliqGilratFap = "0,5"; },
     [](TEvtTabEstab& e) { EXPECT_DOUBLE_EQ(e.infoEstab.DadosEstab().aliqGilrat.Fap, 0.5); }, ""},
    {"AliqRatZeroIsTheFirstRate", [](TS1005& r, FakeJanelaFolha&) { r.aliqGilratAliqRat = "0"; },
     [](TEvtTabEstab& e) { EXPECT_EQ(e.infoEstab.DadosEstab().aliqGilrat.AliqRat, arat1); }, ""},
    // A FAP process lacking its kind, number or suspension is refused naming the key, never dropped.
    {"FapProcessWithoutKind", [](TS1005& r, FakeJanelaFolha&) { r.ProcAdmJudFaptpProc.clear(); }, nullptr,
     "campo [procAdmJudFap] tpProc, valor \"\": tipo do processo do FAP não informado"},
    {"FapProcessWithoutNumber", [](TS1005& r, FakeJanelaFolha&) { r.ProcAdmJudFapnrProc.clear(); }, nullptr,
     "campo [procAdmJudFap] nrProc, valor \"\": número do processo do FAP não informado"},
    {"FapProcessWithoutSuspension", [](TS1005& r, FakeJanelaFolha&) { r.ProcAdmJudFapcodSusp.clear(); }, nullptr,
     "campo [procAdmJudFap] codSusp, valor \"\": código da suspensão do FAP não informado"},
    {"FapProcessNotGiven",
     [](TS1005& r, FakeJanelaFolha&) { r.ProcAdmJudFaptpProc = r.ProcAdmJudFapnrProc = r.ProcAdmJudFapcodSusp = ""; },
     [](TEvtTabEstab& e) { EXPECT_FALSE(e.infoEstab.DadosEstab().aliqGilrat.procAdmJudFapInst()); }, ""},
    {"ContPCDZero", [](TS1005& r, FakeJanelaFolha&) { r.infoPCDcontPCD = "0"; },
     [](TEvtTabEstab& e) { EXPECT_EQ(e.infoEstab.DadosEstab().infoTrab.infoPCD().contPCD, cpcdDispensado); }, ""},
    {"ContPCDOne", [](TS1005& r, FakeJanelaFolha&) { r.infoPCDcontPCD = "1"; },
     [](TEvtTabEstab& e) {
       EXPECT_EQ(e.infoEstab.DadosEstab().infoTrab.infoPCD().contPCD, cpcdDispensadoParcialmente);
     },
     ""},
    {"ContPCDTwo", [](TS1005& r, FakeJanelaFolha&) { r.infoPCDcontPCD = "2"; },
     [](TEvtTabEstab& e) {
       EXPECT_EQ(e.infoEstab.DadosEstab().infoTrab.infoPCD().contPCD, cpcdExigibilidadeSuspensa);
     },
     ""},
    {"SubstitutionNotSubstituted", [](TS1005& r, FakeJanelaFolha&) { r.infoObraindSubstPatrObra = "2"; },
     [](TEvtTabEstab& e) {
       // These codes start at one: "1" is substituted, "2" is not, and "3" is refused.
       EXPECT_EQ(e.infoEstab.DadosEstab().infoObra().indSubstPatrObra, ispPatronalNaoSubstituida);
     },
     ""},
    {"EmployerKindOnlyWithTheRecordsText",
     [](TS1005& r, FakeJanelaFolha& j) {
       // The record's text decides whether the window is asked at all. With the text empty the
       // employer is tiCNPJ even though index 2 would give tiCPF, as it does in EveryMappingRow.
       r.EmpregadorTpInsc.clear();
       j.SetIndice("cbTEmpregador", 2);
     },
     [](TEvtTabEstab& e) { EXPECT_EQ(e.ideEmpregador.TpInsc, tiCNPJ); }, ""},
    {"ModeWordInAnyCaseOthersAreInclusion", [](TS1005& r, FakeJanelaFolha&) { r.ModoLancamento = "A"; },
     [](TEvtTabEstab& e) { EXPECT_EQ(e.ModoLancamento, mlInclusao); }, ""},
    // S-1.0 without a process about the rate sends no rate: an empty record touches no group.
    {"UntouchedGroupsStayAbsent",
     [](TS1005& r, FakeJanelaFolha& j) {
       // The version belongs to the component's configuration and must be set before the build,
       // because the builder applies different rules for each layout.
       j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
       TS1005 vazio;
       // The two inscription texts are copied out before r is overwritten, as the assignment below
       // replaces the whole record in the vector.
       vazio.IdeEstabNrInsc = r.IdeEstabNrInsc;
       vazio.IdeEstabTpInsc = r.IdeEstabTpInsc;  // the inscription is always stated
       r = vazio;
     },
     [](TEvtTabEstab& e) {
       EXPECT_EQ(e.Id, "");
       EXPECT_FALSE(e.infoEstab.dadosEstabInst());
       EXPECT_FALSE(e.infoEstab.NovaValidadeInst());
     },
     ""},
    {"GroupsOnlyWhereAValueIs",
     [](TS1005& r, FakeJanelaFolha&) {
       // A group stays absent only if none of its fields has a value, so each group's fields are
       // emptied together. Leaving infoAprnrProcJud, for instance, would still give infoApr
       // something to carry.
       r.ProcAdmJudRattpProc = r.ProcAdmJudRatnrProc = r.ProcAdmJudRatcodSusp = "";
       r.infoCaepftpCaepf = r.infoObraindSubstPatrObra = r.infoAprcontApr = r.infoAprnrProcJud = "";
       r.infoEntEducNrInsc = r.infoPCDcontPCD = r.infoPCDnrProcJud = r.infoTrabregPt = "";
     },
     [](TEvtTabEstab& e) {
       // This group itself remains, because the CNAE, the rate and the FAP process were not
       // cleared.
       TDadosEstab& d = e.infoEstab.DadosEstab();
       EXPECT_FALSE(d.aliqGilrat.procAdmJudRatInst());
       EXPECT_FALSE(d.infoCaepfInst());
       EXPECT_FALSE(d.infoObraInst());
       EXPECT_FALSE(d.infoTrab.infoAprInst());
       EXPECT_FALSE(d.infoTrab.infoPCDInst());
       // The time clock kind is a plain value inside infoTrab and not a group, so a flag tells
       // whether it was given.
       EXPECT_FALSE(d.infoTrab.regPtInformado());
     },
     ""},
    {"ContPCDThree", [](TS1005& r, FakeJanelaFolha&) { r.infoPCDcontPCD = "3"; }, nullptr,
     "campo [infoPCD] contPCD, valor \"3\""},
    {"ProcessKindFive", [](TS1005& r, FakeJanelaFolha&) { r.ProcAdmJudRattpProc = "5"; }, nullptr,
     "campo [procAdmJudRat] tpProc, valor \"5\""},
    {"FapProcessKindNotANumber", [](TS1005& r, FakeJanelaFolha&) { r.ProcAdmJudFaptpProc = "x"; }, nullptr,
     "campo [procAdmJudFap] tpProc, valor \"x\""},
    {"EstablishmentInscriptionSix", [](TS1005& r, FakeJanelaFolha&) { r.IdeEstabTpInsc = "6"; }, nullptr,
     "campo [ideEstab] TpInsc, valor \"6\""},
    {"EstablishmentInscriptionZero", [](TS1005& r, FakeJanelaFolha&) { r.IdeEstabTpInsc = "0"; }, nullptr,
     "campo [ideEstab] TpInsc, valor \"0\""},
    // Where the layout sends the rate (2.x), a record without one is refused: no rate is assumed.
    {"AliqRatNotGiven", [](TS1005& r, FakeJanelaFolha&) { r.aliqGilratAliqRat = ""; }, nullptr,
     "campo [AliqGilrat] AliqRat, valor \"\": alíquota RAT não informada (exigida no leiaute 2.04.01)"},
    // S-1.0, by the rules the INI reader follows too: the rate only with the process that grants it
    // ("deverá haver informações de processo em procAdmJudRat") and that process only with its rate;
    // the FAP of a legal entity's construction site always.
    {"S10RateWithoutItsProcess",
     [](TS1005& r, FakeJanelaFolha& j) {
       // The CAEPF kind left in the record would also be refused for a CNPJ, but the rate and its
       // process are checked earlier, so theirs is the message expected.
       j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
       r.ProcAdmJudRattpProc = r.ProcAdmJudRatnrProc = r.ProcAdmJudRatcodSusp = "";
     },
     nullptr, "campo [procAdmJudRat] nrProc, valor \"\": processo da alíquota RAT não informado"},
    {"S10ProcessWithoutItsRate",
     [](TS1005& r, FakeJanelaFolha& j) {
       j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
       r.aliqGilratAliqRat = "";
     },
     nullptr,
     "campo [AliqGilrat] AliqRat, valor \"\": alíquota RAT não informada (exigida no leiaute S-1.0 com o processo da "
     "alíquota, procAdmJudRat)"},
    {"S10WorkWithoutItsFap",
     [](TS1005& r, FakeJanelaFolha& j) {
       j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
       r.IdeEstabTpInsc = "4";
       // Kind 4 is a construction site, which makes the FAP compulsory. This is checked before the
       // CAEPF kind that is still in the record.
       r.aliqGilratFap = "";
     },
     nullptr, "campo [AliqGilrat] Fap, valor \"\": FAP não informado"},
    {"S10WorkWithItsFap",
     [](TS1005& r, FakeJanelaFolha& j) {
       j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
       r.IdeEstabTpInsc = "4";
       // A CAEPF kind does not fit a construction site in S-1.0, so it has to go before this
       // record can give an event. The substitution stays because kind 4 is where it belongs.
       r.infoCaepftpCaepf.clear();
     },
     [](TEvtTabEstab& e) {
       // The flag is checked besides the number, since a double alone cannot tell a FAP that was
       // given from one that was not.
       EXPECT_TRUE(e.infoEstab.DadosEstab().aliqGilrat.FapDado);
       EXPECT_DOUBLE_EQ(e.infoEstab.DadosEstab().aliqGilrat.Fap, 1.05);
       EXPECT_EQ(e.infoEstab.DadosEstab().infoObra().indSubstPatrObra, ispPatronalSubstituida);
     },
     ""},
    // The FAP is a legal entity's: S-1.0 ("exclusivo por Pessoa Jurídica") refuses a person's, 2.x
    // leaves it and the adjusted rate out, named in the Log. The same rule as the INI reader's.
    {"S10PersonsFapIsRefused",
     [](TS1005& r, FakeJanelaFolha& j) {
       j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
       // This makes the employer a person with inscription kind 2, the kind quoted in the message.
       // The FAP itself is the untouched "1.05" of the full record.
       j.SetIndice("cbTEmpregador", tePessoaFisica);
       r.infoCaepftpCaepf = r.infoObraindSubstPatrObra = "";
     },
     nullptr,
     "campo [AliqGilrat] Fap, valor \"1.05\": FAP informado por empregador sem CNPJ (tipo de inscrição 2): no "
     "leiaute S-1.0 o FAP é exclusivo de pessoa jurídica"},
    {"PersonsFapIsLoggedIn2x",
     [](TS1005&, FakeJanelaFolha& j) {
       j.Componente().Configuracoes()->Geral()->VersaoDF = ve02_05_00;
       j.SetIndice("cbTEmpregador", tePessoaFisica);
     },
     [](TEvtTabEstab& e) {
       // In 2.x the builder accepts the record, and the rule shows up when the XML is written. The
       // document and its alerts are therefore read after this call.
       ASSERT_TRUE(e.GerarXML());
       EXPECT_EQ(e.XML().find("<fap>"), std::string::npos) << e.XML();
       EXPECT_EQ(e.XML().find("<aliqRatAjust>"), std::string::npos);
       std::string alertas;
       // The alerts are joined into one text so that the search below depends neither on their
       // order nor on how many others there are.
       for (int i = 0; i < e.Gerador.ListaDeAlertas.Count(); ++i) alertas += e.Gerador.ListaDeAlertas[i] + "\n";
       for (const char* chave : {"fap", "aliqRatAjust"})
         EXPECT_NE(alertas.find(std::string("S-1005: ") + chave + " só cabe a um empregador com CNPJ (tpInsc 1) e não "
                                "será enviado"),
                   std::string::npos)
             << alertas;
     },
     ""},
    // S-1.0: the CAEPF's kind and the work's substitution only for those kinds of establishment
    // ("N (nos demais casos)"); 2.x writes them as given (EveryMappingRow).
    {"S10CaepfKindOfACnpjEstablishment",
     [](TS1005&, FakeJanelaFolha& j) { j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00; },
     nullptr,
     "campo [infoCaepf] tpCaepf, valor \"3\": no leiaute S-1.0 só cabe a um estabelecimento CAEPF ([ideEstab] "
     "TpInsc 3), e [ideEstab] TpInsc é \"1\""},
    // The establishment's kind is quoted as the file writes it, a tab shown as such.
    {"S10CaepfKindOfACnpjEstablishmentGivenWithATab",
     [](TS1005& r, FakeJanelaFolha& j) {
       j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
       // The tab does not stop the kind from being read as 1, so the refusal concerns the CAEPF
       // kind. The message must show the tab as a backslash and a t, hence the doubled backslash
       // in the expected text.
       r.IdeEstabTpInsc = "1\t";
     },
     nullptr,
     "campo [infoCaepf] tpCaepf, valor \"3\": no leiaute S-1.0 só cabe a um estabelecimento CAEPF ([ideEstab] "
     "TpInsc 3), e [ideEstab] TpInsc é \"1\\t\""},
    {"S10WorkSubstitutionOfACnpjEstablishment",
     [](TS1005& r, FakeJanelaFolha& j) {
       j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
       // The CAEPF kind is checked before the substitution, so leaving it in would give the
       // message of the earlier case instead of this one.
       r.infoCaepftpCaepf.clear();
     },
     nullptr,
     "campo [infoObra] indSubstPatrObra, valor \"1\": no leiaute S-1.0 só cabe a um estabelecimento CNO "
     "([ideEstab] TpInsc 4), e [ideEstab] TpInsc é \"1\""},
    {"S10CaepfWithItsKind",
     [](TS1005& r, FakeJanelaFolha& j) {
       j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
       r.IdeEstabTpInsc = "3";
       // Kind 3 is no construction site, so the substitution would be refused and no event would
       // come out.
       r.infoObraindSubstPatrObra.clear();
     },
     [](TEvtTabEstab& e) { EXPECT_EQ(e.infoEstab.DadosEstab().infoCaepf().tpCaepf, tcSegEspecial); }, ""},
    // S-1.0's establishment is no CPF (its ideEstab/tpInsc lists 1, 3 and 4).
    {"S10EstablishmentOfACpf",
     [](TS1005& r, FakeJanelaFolha& j) {
       j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
       // The same kind is accepted in 2.x, where ThreeRecordsRunningNumberAndUnchangedRecords
       // builds three events with it.
       r.IdeEstabTpInsc = "2";
       r.infoCaepftpCaepf = r.infoObraindSubstPatrObra = "";
     },
     nullptr,
     "campo [ideEstab] TpInsc, valor \"2\": o tipo de inscrição 2 do arquivo não existe no leiaute S-1.0 em "
     "ideEstab/tpInsc (aceitos: 1, 3, 4)"},
    // A CAEPF's kind is required there ("O (se ideEstab/tpInsc = [3])").
    {"S10CaepfWithoutItsKind",
     [](TS1005& r, FakeJanelaFolha& j) {
       j.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
       r.IdeEstabTpInsc = "3";
       r.infoObraindSubstPatrObra.clear();
       r.infoCaepftpCaepf.clear();
     },
     nullptr,
     "campo [infoCaepf] tpCaepf, valor \"\": valor não informado; o leiaute o exige com [ideEstab] TpInsc \"3\""},
    {"AliqRatOutOfRange", [](TS1005& r, FakeJanelaFolha&) { r.aliqGilratAliqRat = "3"; }, nullptr,
     "campo [AliqGilrat] AliqRat, valor \"3\""},
    {"UnreadableFap", [](TS1005& r, FakeJanelaFolha&) { r.aliqGilratFap = "1,0,5"; }, nullptr,
     "campo [AliqGilrat] Fap, valor \"1,0,5\""},
    {"UnreadableAdjustedRate", [](TS1005& r, FakeJanelaFolha&) { r.aliqGilratAliqRatAjust = "dois"; }, nullptr,
     "campo [AliqGilrat] AliqRatAjust, valor \"dois\""},
    {"CaepfKindOutOfRange", [](TS1005& r, FakeJanelaFolha&) { r.infoCaepftpCaepf = "4"; }, nullptr,
     "campo [infoCaepf] tpCaepf, valor \"4\""},
    {"SubstitutionOutOfRange", [](TS1005& r, FakeJanelaFolha&) { r.infoObraindSubstPatrObra = "3"; }, nullptr,
     "campo [infoObra] indSubstPatrObra, valor \"3\""},
    {"TimeClockOutOfRange", [](TS1005& r, FakeJanelaFolha&) { r.infoTrabregPt = "7"; }, nullptr,
     "campo [InfoTrab] regPt, valor \"7\""},
    {"ApprenticeQuotaNotANumber", [](TS1005& r, FakeJanelaFolha&) { r.infoAprcontApr = "S"; }, nullptr,
     "campo [infoApr] contApr, valor \"S\""},
};

// Joins the fixture above with a table row as parameter, so each row runs in a fresh fixture and a
// version or window choice set by one row does not reach the next.
class VariacoesS1005 : public ConstrucaoS1005, public ::testing::WithParamInterface<CasoS1005> {};

TEST_P(VariacoesS1005, EventOrErrorPath) {
  TS1005& r = Novo();
  // The full record has to be written before ConferirCaso gets it with the row, because the row's
  // change is meant to alter these texts and would otherwise be overwritten.
  RegistroCompleto(r);
  folhatest::ConferirCaso(GetParam(), r, folha, janela, Lista(), &TS1005CollectionItem::evtTabEstab, "S1005");
}

// gtest needs the names returned by the generator to be unique within the suite and free of
// blanks, so new rows should keep to that style.
INSTANTIATE_TEST_SUITE_P(S1005, VariacoesS1005, ::testing::ValuesIn(kCasosS1005), folhatest::NomeDoCaso());

}  // namespace
