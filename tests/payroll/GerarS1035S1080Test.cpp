// The builders of the flat files: S-1035 (careers, the single record) and S-1080 (port operators, one
// event per record): their head, every mapping row, their error path.
#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1035.h"
#include "esocial/events/pcesS1080.h"
#include "payroll/records/US1035.h"
#include "payroll/records/US1080.h"
#include "tests/payroll/CasosConstrutorTeste.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

// Fills a whole career record in the flat format, where codes are digits: mode "1" must become
// mlAlteracao, while S-1020 and S-1030 expect a word. The overload below does the same for a port
// operator.
void RegistroCompletoS1035S1080(TS1035& r) {
  // Goes to the event's Sequencial as a number, and the event's Id stays empty. It therefore has
  // to be numeric: "ID7" is refused below.
  r.id = "7";
  r.IdeEventoTpAmb = "2";
  // Has to convert even though the event gets peAplicEmpregador whatever code is given; a value
  // such as "x" stops the build.
  r.IdeEventoProcEmi = "1";
  r.IdeEventoVerProc = " Folha 3.2";
  r.IdeEmpregadorTpInsc = "1";
  r.IdeEmpregadorNrInsc = "12345678";
  r.ModoLancamento = "1";
  r.ideCarreiracodCarreira = "CARR01";
  r.ideCarreiraIniValid = "2020-01";
  r.ideCarreirafimValid = "2030-12";
  r.dadosCarreiradscCarreira = "Carreira de Auditoria Fiscal";
  r.dadosCarreiraleiCarr = "Lei 8.112";
  // Day first again: 11 December 1990, which a month-first reading would turn into 12 November.
  r.dadosCarreiradtLeiCarr = "11/12/1990";
  r.dadosCarreirasitCarr = "2";
  r.NovaValidadeiniValid = "2021-02";
  r.NovaValidadeFimValid = "2031-03";
}

// The number n tells two records apart: 0 and 1 differ in id, CNPJ, rate, factor and adjusted
// rate. An event built from the wrong record therefore fails on several fields.
void RegistroCompletoS1035S1080(TS1080& r, int n = 0) {
  r.id = std::to_string(40 + n);
  // The id, 40 or 41, becomes the event's Sequencial; the "9" below is the same in both records
  // and must not appear in either event.
  r.sequencial = "9";
  r.IdeEventoTpAmb = "2";
  r.IdeEventoProcEmi = "0";
  r.IdeEventoVerProc = "Folha 3.2";
  r.IdeEmpregadorTpInsc = "1";
  r.IdeEmpregadorNrInsc = "12345678";
  r.ModoLancamento = "2";
  r.IdeOperPortuariocnpjOpPortuario = n == 0 ? "11222333000181" : "11444777000161";
  r.IdeOperPortuarioIniValid = "2020-01";
  r.IdeOperPortuarioFimValid = "2030-12";
  // A position in the list of rates, not the rate itself: "0" stands for arat1 and "2" for arat3.
  r.DadosOperPortuarioAliqRat = n == 0 ? "2" : "0";
  // One record has a decimal point and the other a comma; both must be read, as 1.05 and 0.5.
  r.DadosOperPortuarioFap = n == 0 ? "1.05" : "0,5";
  r.DadosOperPortuarioAliqRatAjust = n == 0 ? "3,15" : "1";
  r.NovaValidadeIniValid = "2021-02";
  r.NovaValidadeFimValid = "2031-03";
}

// Common ground for both flat builders, resting directly on FolhaTeste. It sets only the employer
// number and the import folder; each test fills its records, marks the boxes and, apart from the
// table-driven ones, starts the run itself.
class ConstrucaoPlanos : public FolhaTeste {
protected:
  ConstrucaoPlanos() {
    // The full number, unlike the eight digits "12345678" in the records, so the comparison shows
    // that the window's value is the one used.
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    folha.PastaImportacao = "/exp";
  }
  TS1035Collection& Lista1035() { return *janela.Componente().Eventos()->Tabelas()->S1035(); }
  TS1080Collection& Lista1080() { return *janela.Componente().Eventos()->Tabelas()->S1080(); }
  // Adds the record to the array before filling it and returns a reference, so a test can spoil
  // one field of a record that is already in place for the run.
  TS1080& Novo1080(int n) {
    folha.VetorTS1080.push_back(NovoRegistroFolha<TS1080>());
    RegistroCompletoS1035S1080(*folha.VetorTS1080.back(), n);
    return *folha.VetorTS1080.back();
  }
};

TEST_F(ConstrucaoPlanos, CareerEveryMappingRow) {
  RegistroCompletoS1035S1080(*folha.RegistroTS1035);
  // Whatever the array holds, the single record makes the one event.
  for (int i = 0; i < 2; ++i) folha.VetorTS1035.push_back(NovoRegistroFolha<TS1035>());
  // Marking the box is what selects the builder; GerarEventosSelecionados takes no argument.
  janela.SetMarcado("cbS1035", true);
  // The record says "1" for the employer kind, but the expected tiCPF follows this index.
  janela.SetIndice("cbTEmpregador", 2);
  folha.GerarEventosSelecionados();
  // Checked first, so that a refused record shows its own message instead of just a wrong count.
  ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  // The array holds two blank records at this point. One event, with the data of the single
  // record, shows that the array was not walked.
  ASSERT_EQ(Lista1035().Count(), 1);
  TEvtTabCarreira& ev = *Lista1035()[0]->evtTabCarreira();
  EXPECT_EQ(ev.Id, "");
  // The id "7" converted to a number, not a position: the position of a single record would be 0.
  EXPECT_EQ(ev.Sequencial, 7);
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.IdeEvento.VerProc, "Folha3.2");  // blanks removed, as every builder does
  EXPECT_EQ(ev.IdeEmpregador.TpInsc, tiCPF);
  EXPECT_EQ(ev.IdeEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.ModoLancamento, mlAlteracao);
  const TInfoCarreira& info = ev.InfoCarreira;
  EXPECT_EQ(info.ideCarreira.codCarreira, "CARR01");
  EXPECT_EQ(info.ideCarreira.iniValid, "2020-01");
  EXPECT_EQ(info.ideCarreira.fimValid, "2030-12");
  EXPECT_EQ(info.dadosCarreira.dscCarreira, "Carreira de Auditoria Fiscal");
  EXPECT_EQ(info.dadosCarreira.leiCarr, "Lei 8.112");
  EXPECT_EQ(info.dadosCarreira.dtLeiCarr, EncodeDate(1990, 12, 11));
  EXPECT_EQ(info.dadosCarreira.sitCarr, scReestruturacao);
  EXPECT_EQ(ev.InfoCarreira.NovaValidade().IniValid, "2021-02");
  EXPECT_EQ(ev.InfoCarreira.NovaValidade().FimValid, "2031-03");

  // With a single record both the position and the last position are 0.
  EXPECT_EQ(janela.Paineis[4], "S1035.ini: 0 - de - 0");
  // A run of one record: 50 after it and 600 at the end, with no 2000 before it as S-1030 has.
  EXPECT_EQ(janela.Pausas, (std::vector<int>{50, 600}));
  // S-1035 adds no file entry here, while S-1080 adds one even when it has no records.
  EXPECT_TRUE(janela.Compactados.empty());
}

TEST_F(ConstrucaoPlanos, PortOperatorsOneEventPerRecordFromThatRecord) {
  Novo1080(0);
  Novo1080(1);
  janela.SetMarcado("cbS1080", true);
  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  ASSERT_EQ(Lista1080().Count(), 2);
  TEvtTabOperPort& a = *Lista1080()[0]->EvtTabOperPortuario();
  TEvtTabOperPort& b = *Lista1080()[1]->EvtTabOperPortuario();
  EXPECT_EQ(a.Id, "");
  // Taken from each record's id, so the numbers start at 40 rather than at 0.
  EXPECT_EQ(a.Sequencial, 40);
  EXPECT_EQ(b.Sequencial, 41);
  EXPECT_EQ(a.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(a.IdeEvento.VerProc, "Folha3.2");
  EXPECT_EQ(a.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(a.IdeEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(a.ModoLancamento, mlExclusao);
  EXPECT_EQ(a.InfoOperPortuario.ideOperPortuario.cnpjOpPortuario, "11222333000181");
  EXPECT_EQ(b.InfoOperPortuario.ideOperPortuario.cnpjOpPortuario, "11444777000161");
  EXPECT_EQ(a.InfoOperPortuario.ideOperPortuario.iniValid, "2020-01");
  EXPECT_EQ(a.InfoOperPortuario.ideOperPortuario.fimValid, "2030-12");
  // Code "2" gives arat3 because the codes count from zero; code "0" in the second record gives
  // arat1.
  EXPECT_EQ(a.InfoOperPortuario.dadosOperPortuario().aliqRat, arat3);
  EXPECT_DOUBLE_EQ(a.InfoOperPortuario.dadosOperPortuario().fap, 1.05);
  EXPECT_DOUBLE_EQ(a.InfoOperPortuario.dadosOperPortuario().aliqRatAjust, 3.15);
  EXPECT_EQ(b.InfoOperPortuario.dadosOperPortuario().aliqRat, arat1);
  EXPECT_DOUBLE_EQ(b.InfoOperPortuario.dadosOperPortuario().fap, 0.5);
  EXPECT_DOUBLE_EQ(b.InfoOperPortuario.dadosOperPortuario().aliqRatAjust, 1);
  EXPECT_EQ(a.InfoOperPortuario.novaValidade().IniValid, "2021-02");
  EXPECT_EQ(a.InfoOperPortuario.novaValidade().FimValid, "2031-03");

  // One entry for the whole file, not one for each of the two records, built from the import
  // folder and the file name.
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S1080.ini"});
  EXPECT_EQ(janela.Paineis[4], "S1080.ini: 1 - de - 1");
  // One 50 for each of the two records, then the closing 600.
  EXPECT_EQ(janela.Pausas, (std::vector<int>{50, 50, 600}));
  EXPECT_EQ(folha.VetorTS1080[1]->sequencial, "9");  // the records are not changed

  // The list must start afresh on every run; if events were added to the earlier ones, the count
  // would be 4 instead of 2.
  folha.GerarEventosSelecionados();  // and a second run gives the same events
  ASSERT_EQ(Lista1080().Count(), 2);
  EXPECT_EQ(Lista1080()[1]->EvtTabOperPortuario()->Sequencial, 41);
}

TEST_F(ConstrucaoPlanos, OptionalGroupsOnlyWithAValue) {
  RegistroCompletoS1035S1080(*folha.RegistroTS1035);
  // Both dates have to be empty for the group to be left out, here and in the port-operator record
  // below.
  folha.RegistroTS1035->NovaValidadeiniValid = folha.RegistroTS1035->NovaValidadeFimValid = "";
  // An empty start of validity in the career's key is accepted too: the run must end without a
  // message.
  folha.RegistroTS1035->ideCarreiraIniValid = "";
  TS1080& r = Novo1080(0);
  r.NovaValidadeIniValid = r.NovaValidadeFimValid = r.IdeOperPortuarioFimValid = "";
  janela.SetMarcado("cbS1035", true);
  janela.SetMarcado("cbS1080", true);
  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  EXPECT_FALSE(Lista1035()[0]->evtTabCarreira()->InfoCarreira.novaValidadeInst());
  EXPECT_FALSE(Lista1080()[0]->EvtTabOperPortuario()->InfoOperPortuario.novaValidadeInst());
  // A missing end date is passed on as an empty text and is not an error, because the key itself
  // always belongs to the event.
  EXPECT_EQ(Lista1080()[0]->EvtTabOperPortuario()->InfoOperPortuario.ideOperPortuario.fimValid, "");
}

// S-1080 works the other way round from S-1035: the array makes the events and the single record
// is ignored. With an empty array no pause is made, not even the closing 600, but the file entry
// is still added.
TEST_F(ConstrucaoPlanos, NoPortOperatorOnlyTheFileEntry) {
  RegistroCompletoS1035S1080(*folha.RegistroTS1080);  // the single record alone makes no event
  janela.SetMarcado("cbS1080", true);
  folha.GerarEventosSelecionados();
  EXPECT_EQ(Lista1080().Count(), 0);
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S1080.ini"});
  EXPECT_TRUE(janela.Pausas.empty());
  EXPECT_TRUE(janela.Mensagens.empty());
}

// Leaves the career record as the fixture gives it, without data. The empty id is reported since
// it is needed as a number, and S-1080 is marked too, to show that the failure ends one builder
// and not the run.
TEST_F(ConstrucaoPlanos, AnEmptyCareerRecordTakesTheErrorPath) {
  janela.SetMarcado("cbS1035", true);
  janela.SetMarcado("cbS1080", true);
  Novo1080(0);
  folha.GerarEventosSelecionados();
  EXPECT_EQ(Lista1035().Count(), 0);
  folhatest::EsperarErro(janela, folha.PastaErro, "S1035", 1, "campo id, valor \"\"");
  EXPECT_EQ(Lista1080().Count(), 1);  // the next builder ran
}

TEST_F(ConstrucaoPlanos, ASecondPortOperatorFails) {
  Novo1080(0);
  // The first record stays sound, so the test can tell whether a failure in the second takes the
  // earlier event with it. It must not: the event numbered 40 remains and only the failing one is
  // gone.
  Novo1080(1).DadosOperPortuarioFap = "abc";
  janela.SetMarcado("cbS1080", true);
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista1080().Count(), 1);
  EXPECT_EQ(Lista1080()[0]->EvtTabOperPortuario()->Sequencial, 40);
  folhatest::EsperarErro(janela, folha.PastaErro, "S1080", 2, "campo DadosOperPortuarioFap, valor \"abc\"");
}

// Errors of the single career record and of a port-operator record (the field, its value): the
// record's event is removed.
using CasoS1035 = folhatest::CasoConstrutorJanela<TS1035, TEvtTabCarreira>;
using CasoS1080 = folhatest::CasoConstrutorJanela<TS1080, TEvtTabOperPort>;

// Conversions for the career record. Modes 0 to 2 are accepted as digits, while "3" and the word
// "Inclusao" are refused. A date must exist in the calendar: 31/02/1990 is an error and is not
// moved on to March. Errors here name the record's own field, without a group in brackets.
const CasoS1035 kCasos1035[] = {
    {"IdNotANumber", [](TS1035& r, FakeJanelaFolha&) { r.id = "ID7"; }, nullptr, "campo id, valor \"ID7\""},
    {"ProcEmiMustConvertThoughReplaced", [](TS1035& r, FakeJanelaFolha&) { r.IdeEventoProcEmi = "x"; }, nullptr,
     "campo IdeEventoProcEmi, valor \"x\""},
    {"ModeOnlyAsADigit", [](TS1035& r, FakeJanelaFolha&) { r.ModoLancamento = "Inclusao"; }, nullptr,
     "campo ModoLancamento, valor \"Inclusao\""},
    {"ModeOutOfRange", [](TS1035& r, FakeJanelaFolha&) { r.ModoLancamento = "3"; }, nullptr,
     "campo ModoLancamento, valor \"3\""},
    {"SituationOutOfRange", [](TS1035& r, FakeJanelaFolha&) { r.dadosCarreirasitCarr = "7"; }, nullptr,
     "campo dadosCarreirasitCarr, valor \"7\""},
    {"LawDateUnreadable", [](TS1035& r, FakeJanelaFolha&) { r.dadosCarreiradtLeiCarr = "31/02/1990"; }, nullptr,
     "campo dadosCarreiradtLeiCarr, valor \"31/02/1990\""},
    {"LawDateMissing", [](TS1035& r, FakeJanelaFolha&) { r.dadosCarreiradtLeiCarr = ""; }, nullptr,
     "campo dadosCarreiradtLeiCarr, valor \"\""},
    // An empty version would write <verProc/>, which no layout accepts.
    {"EmptyVersionIsOnePointZero", [](TS1035& r, FakeJanelaFolha&) { r.IdeEventoVerProc = ""; },
     [](TEvtTabCarreira& e) { EXPECT_EQ(e.IdeEvento.VerProc, "1.0"); }, ""},
    {"ModeZero", [](TS1035& r, FakeJanelaFolha&) { r.ModoLancamento = "0"; },
     [](TEvtTabCarreira& e) { EXPECT_EQ(e.ModoLancamento, mlInclusao); }, ""},
};

// Every entry expects an error, so each check is null. A missing factor is refused and not taken
// as zero, and "1,2,3" fails although a single comma is a valid decimal sign. The rate codes end
// at 2, so "3" is out of range.
const CasoS1080 kCasos1080[] = {
    {"UnreadableFap", [](TS1080& r, FakeJanelaFolha&) { r.DadosOperPortuarioFap = "abc"; }, nullptr,
     "campo DadosOperPortuarioFap, valor \"abc\""},
    {"MissingFap", [](TS1080& r, FakeJanelaFolha&) { r.DadosOperPortuarioFap = ""; }, nullptr,
     "campo DadosOperPortuarioFap, valor \"\""},
    {"UnreadableAdjustedRate", [](TS1080& r, FakeJanelaFolha&) { r.DadosOperPortuarioAliqRatAjust = "1,2,3"; },
     nullptr, "campo DadosOperPortuarioAliqRatAjust, valor \"1,2,3\""},
    {"RateOutOfRange", [](TS1080& r, FakeJanelaFolha&) { r.DadosOperPortuarioAliqRat = "3"; }, nullptr,
     "campo DadosOperPortuarioAliqRat, valor \"3\""},
    {"IdEmpty", [](TS1080& r, FakeJanelaFolha&) { r.id = ""; }, nullptr, "campo id, valor \"\""},
    {"ProcEmiMustConvertThoughReplaced", [](TS1080& r, FakeJanelaFolha&) { r.IdeEventoProcEmi = ""; }, nullptr,
     "campo IdeEventoProcEmi, valor \"\""},
    {"ModeAsAWord", [](TS1080& r, FakeJanelaFolha&) { r.ModoLancamento = "Inclusao"; }, nullptr,
     "campo ModoLancamento, valor \"Inclusao\""},
};

// Separate classes although both are empty: googletest ties a list of cases to a fixture type, and
// the two lists hold different record types.
class VariacoesS1035 : public ConstrucaoPlanos, public ::testing::WithParamInterface<CasoS1035> {};
class VariacoesS1080 : public ConstrucaoPlanos, public ::testing::WithParamInterface<CasoS1080> {};

TEST_P(VariacoesS1035, EventOrErrorPath) {
  // The record must be complete before the case changes it. An empty one would fail at its id and
  // hide the error that the case is about.
  RegistroCompletoS1035S1080(*folha.RegistroTS1035);
  janela.SetMarcado("cbS1035", true);
  // The shared check receives the record and the sheet itself, since the test makes no call of its
  // own to prepare the case or start the run; the box therefore has to be marked beforehand.
  folhatest::ConferirCaso(GetParam(), *folha.RegistroTS1035, folha, janela, Lista1035(),
                          &TS1035CollectionItem::evtTabCarreira, "S1035");
}

TEST_P(VariacoesS1080, ErrorPath) {
  janela.SetMarcado("cbS1080", true);
  // The record is added while the arguments are evaluated, so it is already in the array when the
  // check begins. The member pointer tells the check how to get from a list item to its event.
  folhatest::ConferirCaso(GetParam(), Novo1080(0), folha, janela, Lista1080(), &TS1080CollectionItem::EvtTabOperPortuario,
                          "S1080");
}

INSTANTIATE_TEST_SUITE_P(S1035, VariacoesS1035, ::testing::ValuesIn(kCasos1035), folhatest::NomeDoCaso());
INSTANTIATE_TEST_SUITE_P(S1080, VariacoesS1080, ::testing::ValuesIn(kCasos1080), folhatest::NomeDoCaso());

}  // namespace
