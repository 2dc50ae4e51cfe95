// The S-1050, S-1060 and S-1070 builders: every mapping row, the groups made only when a value
// exists, the conversions and their error paths.
#include <gtest/gtest.h>

#include "esocial/events/pcesS1050.h"
#include "esocial/events/pcesS1060.h"
#include "esocial/events/pcesS1070.h"
#include "payroll/records/US1050.h"
#include "payroll/records/US1060.h"
#include "payroll/records/US1070.h"
#include "tests/payroll/ConstrucaoTabelaTestSupport.h"

namespace {

using folhatest::CasoConstrucao;
using folhatest::ConstrucaoTabela;

// ---- S-1050 -------------------------------------------------------------------------------------

class ConstrucaoS1050 : public ConstrucaoTabela {
protected:
  // Builds one complete record before each test. The values are raw text as read from the file,
  // some deliberately irregular: a blank inside "Folha 3.2", a lower case "s". The plain test and
  // the case table both start from it, so changing a value here changes the base of each S-1050
  // case.
  ConstrucaoS1050() {
    TS1050& r = Novo(folha.VetorTS1050);
    r.id = "ID1123456780000020240315103000000004";
    // A number other than the expected one, so the test shows that the record's own sequence is
    // not copied: 61 goes in and the event has 0.
    r.sequencial = "61";
    r.IdeEventoProcEmi = "1";
    r.IdeEventoVerProc = "Folha 3.2";
    r.ModoLancamento = "Alteracao";
    r.ideHorContratualcodHorContrat = "HOR01";
    r.ideHorContratualIniValid = "2018-01";
    r.ideHorContratualFimValid = "2030-12";
    r.dadosHorContratualhrEntr = "0800";
    r.dadosHorContratualhrSaida = "1700";
    r.dadosHorContratualdurJornada = "480";
    r.dadosHorContratualperHorFlexivel = "s";
    r.horarioIntervalotpInterv = "1";
    r.horarioIntervalodurInterv = "60";
    r.horarioIntervaloiniInterv = "1200";
    r.horarioIntervalotermInterv = "1300";
    r.NovaValidadeIniValid = "2019-02";
    r.NovaValidadeFimValid = "2029-11";
  }
  // Returns the record itself, not a copy, so a change made through it before Gerar is what the
  // builder reads. It relies on the constructor having put a record at index 0.
  TS1050& Registro() { return *folha.VetorTS1050[0]; }
  TS1050Collection& Lista() { return *janela.Componente().Eventos()->Tabelas()->S1050(); }
};

// Follows one full record through the builder into the event. The count is an ASSERT because the
// lines after it index the list; when no event was made, the first message of the window explains
// the failure.
TEST_F(ConstrucaoS1050, EveryMappingRow) {
  Gerar("cbS1050");
  ASSERT_EQ(Lista().Count(), 1) << PrimeiraMensagem();
  TEvtTabHorTur& ev = *Lista()[0]->EvtTabHorContratual();
  EXPECT_EQ(ev.Id, "ID1123456780000020240315103000000004");
  EXPECT_EQ(ev.Sequencial, 0);
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  // The blank inside the text is taken out: "Folha 3.2" becomes "Folha3.2".
  EXPECT_EQ(ev.IdeEvento.VerProc, "Folha3.2");
  // The fixture gives the record no employer registration, so this kind and number come from the
  // window's setup. The empty record case further down finds the same number.
  EXPECT_EQ(ev.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(ev.IdeEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.ModoLancamento, mlAlteracao);
  const TInfoHorContratual& hc = ev.InfoHorContratual;
  EXPECT_EQ(hc.ideHorContratual.codHorContrat, "HOR01");
  EXPECT_EQ(hc.ideHorContratual.iniValid, "2018-01");
  EXPECT_EQ(hc.ideHorContratual.fimValid, "2030-12");
  TDadosHorContratual& d = ev.InfoHorContratual.dadosHorContratual();
  EXPECT_EQ(d.hrEntr, "0800");
  EXPECT_EQ(d.hrSaida, "1700");
  // The workday length is text in the record and a number in the event, "480" becoming 480. The
  // times above stay text, which keeps the leading zero of "0800".
  EXPECT_EQ(d.durJornada, 480);
  EXPECT_EQ(d.perHorFlexivel, tpSim);
  ASSERT_EQ(d.horarioIntervalo.Count(), 1);
  EXPECT_EQ(d.horarioIntervalo[0]->tpInterv, tinHorarioVariavel);
  EXPECT_EQ(d.horarioIntervalo[0]->durInterv, 60);
  EXPECT_EQ(d.horarioIntervalo[0]->iniInterv, "1200");
  EXPECT_EQ(d.horarioIntervalo[0]->termInterv, "1300");
  EXPECT_EQ(ev.InfoHorContratual.novaValidade().IniValid, "2019-02");
  EXPECT_EQ(ev.InfoHorContratual.novaValidade().FimValid, "2029-11");
  // The last two checks read the record again after the build: the mode and the flexibility still
  // hold the text they were given, so the conversions must not write back into the record.
  EXPECT_EQ(Registro().ModoLancamento, "Alteracao");
  EXPECT_EQ(Registro().dadosHorContratualperHorFlexivel, "s");
}

using CasoS1050 = CasoConstrucao<TS1050, TEvtTabHorTur>;

// Each row holds a name, a change to the complete record, a check of the event and, for a refused
// value, the expected error text. A row expecting an error has nullptr for the check; a row
// expecting an event leaves the error out. Since the rest of the record stays valid, a failure
// points to the changed key.
const CasoS1050 kCasosS1050[] = {
    {"FlexibleN", [](TS1050& r) { r.dadosHorContratualperHorFlexivel = "n"; },
     [](TEvtTabHorTur& e) { EXPECT_EQ(e.InfoHorContratual.dadosHorContratual().perHorFlexivel, tpNao); }},
    // The flexibility is S or N as the file writes it, the blanks around the letter no part of it:
    // another text is refused, never sent as a no.
    {"FlexibleSWithABlankIsS", [](TS1050& r) { r.dadosHorContratualperHorFlexivel = " S "; },
     [](TEvtTabHorTur& e) { EXPECT_EQ(e.InfoHorContratual.dadosHorContratual().perHorFlexivel, tpSim); }},
    {"FlexibleOtherTextIsRefused", [](TS1050& r) { r.dadosHorContratualperHorFlexivel = "S N"; }, nullptr,
     "campo [dadosHorContratual] perHorFlexivel, valor \"S N\": esperado S ou N"},
    {"FlexibleLowerCaseN", [](TS1050& r) { r.dadosHorContratualperHorFlexivel = "n"; },
     [](TEvtTabHorTur& e) { EXPECT_EQ(e.InfoHorContratual.dadosHorContratual().perHorFlexivel, tpNao); }},
    // The schedule's data require the flexibility: an empty text is never a yes.
    {"ScheduleWithoutFlexibility", [](TS1050& r) { r.dadosHorContratualperHorFlexivel = ""; }, nullptr,
     "campo [dadosHorContratual] perHorFlexivel, valor \"\": valor não informado"},
    // A break lacking its kind or its length is refused naming the key, never dropped.
    {"BreakTypeWithoutLength", [](TS1050& r) { r.horarioIntervalodurInterv.clear(); }, nullptr,
     "campo [horarioIntervalo01] durInterv, valor \"\": duração do intervalo não informada"},
    {"BreakLengthWithoutType", [](TS1050& r) { r.horarioIntervalotpInterv.clear(); }, nullptr,
     "campo [horarioIntervalo01] tpInterv, valor \"\": tipo do intervalo não informado"},
    // Keys of blanks and a tab alone are keys not given: a break of such keys is no break, and a
    // kind of blanks is a kind not given (quoted as the file writes it).
    {"BreakOfBlanksIsNoBreak",
     [](TS1050& r) {
       // All four keys of the break have to be blank for the break to disappear. With one of kind
       // or length still filled, the record is refused instead, as the rows above show.
       r.horarioIntervalotpInterv = r.horarioIntervalodurInterv = "  \t";
       r.horarioIntervaloiniInterv = r.horarioIntervalotermInterv = " ";
     },
     [](TEvtTabHorTur& e) { EXPECT_EQ(e.InfoHorContratual.dadosHorContratual().horarioIntervalo.Count(), 0); }},
    {"BreakTypeOfBlanks", [](TS1050& r) { r.horarioIntervalotpInterv = "  \t"; }, nullptr,
     "campo [horarioIntervalo01] tpInterv, valor \"  \\t\": tipo do intervalo não informado"},
    {"BreakWithoutTimes",
     [](TS1050& r) { r.horarioIntervaloiniInterv = r.horarioIntervalotermInterv = ""; },
     [](TEvtTabHorTur& e) {
       // An ASSERT inside this lambda leaves only the lambda, not the test. That is enough here,
       // as it keeps the next line from indexing an empty list.
       ASSERT_EQ(e.InfoHorContratual.dadosHorContratual().horarioIntervalo.Count(), 1);
       EXPECT_EQ(e.InfoHorContratual.dadosHorContratual().horarioIntervalo[0]->iniInterv, "");
     }},
    {"EmptyRecordHasOnlyTheWindowsValues", [](TS1050& r) { r = TS1050(); },
     [](TEvtTabHorTur& e) {
       // An empty record still gives an event. The Id stays empty, the version falls back to "1.0"
       // and the mode to inclusion, while the employer number comes from the window.
       EXPECT_EQ(e.Id, "");
       EXPECT_EQ(e.IdeEvento.VerProc, "1.0");
       EXPECT_EQ(e.ModoLancamento, mlInclusao);
       EXPECT_EQ(e.IdeEmpregador.NrInsc, "12345678000190");
       // The Inst calls tell whether an optional group exists. With no schedule data and no new
       // validity, neither group may be made; an empty one would count as present.
       EXPECT_FALSE(e.InfoHorContratual.dadosHorContratualInst());
       EXPECT_FALSE(e.InfoHorContratual.novaValidadeInst());
     }},
    {"ProcEmiLetterFailsThoughReplaced", [](TS1050& r) { r.IdeEventoProcEmi = "A"; }, nullptr,
     "campo IdeEventoProcEmi, valor \"A\""},
    {"WorkdayLengthNotANumber", [](TS1050& r) { r.dadosHorContratualdurJornada = "8h"; }, nullptr,
     "campo [dadosHorContratual] durJornada, valor \"8h\""},
    {"BreakTypeOutOfRange", [](TS1050& r) { r.horarioIntervalotpInterv = "2"; }, nullptr,
     "campo [horarioIntervalo01] tpInterv, valor \"2\""},
    {"BreakLengthNotANumber", [](TS1050& r) { r.horarioIntervalodurInterv = "1:00"; }, nullptr,
     "campo [horarioIntervalo01] durInterv, valor \"1:00\""},
};

// Joins the prepared record with the case parameter. GoogleTest builds a new fixture object for
// each case, so a change made by one row does not reach the next.
class VariacoesS1050 : public ConstrucaoS1050, public ::testing::WithParamInterface<CasoS1050> {};

// The order matters: the change must reach the record before Gerar reads it, and the error files
// are counted only after the build, so that a file written by a failing case is included.
TEST_P(VariacoesS1050, EventOrErrorPath) {
  GetParam().Preparar(Registro());
  Gerar("cbS1050");
  // The lambda takes the event out of a list item. The event accessor has a different name in each
  // layout, so passing it in lets one helper check all three tables.
  folhatest::ConferirCaso(GetParam(), janela, Lista(), [](TS1050CollectionItem& i) { return i.EvtTabHorContratual(); },
                          "S1050", ArquivosErro().size());
}

// The names come from the first field of the rows. GoogleTest needs them unique within the suite
// and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(S1050, VariacoesS1050, ::testing::ValuesIn(kCasosS1050),
                         folhatest::NomeCaso());

// ---- S-1060 -------------------------------------------------------------------------------------

class ConstrucaoS1060 : public ConstrucaoTabela {
protected:
  // The S-1060 base record differs from the S-1050 one on purpose: an empty version, a lower case
  // mode and a registration number with a blank, each covering another branch of the conversions.
  ConstrucaoS1060() {
    TS1060& r = Novo(folha.VetorTS1060);
    r.id = "ID1123456780000020240315103000000005";
    // A value other than the expected one: the event still gets peAplicEmpregador. The text must
    // be a valid number all the same, since the ProcEmiNotANumber row expects "1.0" to be refused.
    r.IdeEventoProcEmi = "2";
    r.IdeEventoVerProc = "";
    r.ModoLancamento = "inclusao";
    r.ideAmbientecodAmb = "AMB01";
    r.ideAmbienteIniValid = "2018-01";
    r.ideAmbienteFimValid = "2030-12";
    r.dadosAmbientedscAmb = "Galpão de produção";
    r.dadosAmbientelocalAmb = "2";
    r.dadosAmbienteTpInsc = "5";
    // Here the blank belongs to the value and stays: the event has "12 345" too, unlike the
    // version text, whose blanks are removed.
    r.dadosAmbienteNrInsc = "12 345";
    r.fatorRiscocodFatRis = "01.01.001";
    r.NovaValidadeIniValid = "2019-02";
    r.NovaValidadeFimValid = "2029-11";
    // The layout version decides which fields are sent. The expectations on nmAmb in the plain
    // test and in the long description case hold only with 2.05.00, so this line must stay in step
    // with them.
    janela.Componente().Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  }
  TS1060& Registro() { return *folha.VetorTS1060[0]; }
  TS1060Collection& Lista() { return *janela.Componente().Eventos()->Tabelas()->S1060(); }
};

TEST_F(ConstrucaoS1060, EveryMappingRow) {
  Gerar("cbS1060");
  ASSERT_EQ(Lista().Count(), 1) << PrimeiraMensagem();
  TEvtTabAmbiente& ev = *Lista()[0]->EvtTabAmbiente();
  EXPECT_EQ(ev.Id, "ID1123456780000020240315103000000005");
  EXPECT_EQ(ev.Sequencial, 0);
  EXPECT_EQ(ev.ideEvento.ProcEmi, peAplicEmpregador);
  // The record's version text is empty, so the default is used.
  EXPECT_EQ(ev.ideEvento.VerProc, "1.0");
  EXPECT_EQ(ev.ideEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(ev.ideEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.ModoLancamento, mlInclusao);
  EXPECT_EQ(ev.infoAmbiente.ideAmbiente.codAmb, "AMB01");
  EXPECT_EQ(ev.infoAmbiente.ideAmbiente.iniValid, "2018-01");
  EXPECT_EQ(ev.infoAmbiente.ideAmbiente.fimValid, "2030-12");
  const TDadosAmbiente& d = ev.infoAmbiente.dadosAmbiente();
  EXPECT_EQ(d.dscAmb, "Galpão de produção");
  EXPECT_EQ(d.localAmb, laPrestInstalacaoTerceiro);
  EXPECT_EQ(d.tpInsc, tiCEI);
  EXPECT_EQ(d.nrInsc, "12 345");
  EXPECT_EQ(d.nmAmb, "Galpão de produção");  // the name of the description; no allocation sent
  EXPECT_EQ(d.codLotacao, "");
  EXPECT_EQ(ev.infoAmbiente.novaValidade().IniValid, "2019-02");
  EXPECT_EQ(ev.infoAmbiente.novaValidade().FimValid, "2029-11");
}

// The 2.04.x environment has the payroll's risk factor, which it requires, and no name; 2.05.00 has
// the name and keeps the risk factor for the writer's alert.
TEST_F(ConstrucaoS1060, RiskFactorAndNameWhereTheLayoutHasThem) {
  // A reference to the live configuration, so that each version set in the loops is the one the
  // next Gerar sees.
  TGeralConfeSocial& geral = *janela.Componente().Configuracoes()->Geral();
  for (TVersaoeSocial versao : {ve02_04_01, ve02_04_02, ve02_05_00}) {
    SCOPED_TRACE(VersaoeSocialToStr(versao));
    // Empties the list before each pass, so the single event counted below belongs to the version
    // under test and not to the previous one.
    Lista().Clear();
    geral.VersaoDF = versao;
    // The blanks around the code are trimmed before it is sent; the event must have "01.01.001".
    Registro().fatorRiscocodFatRis = " 01.01.001 ";
    Gerar("cbS1060");
    ASSERT_EQ(Lista().Count(), 1) << PrimeiraMensagem();
    TDadosAmbiente& d = Lista()[0]->EvtTabAmbiente()->infoAmbiente.dadosAmbiente();
    ASSERT_TRUE(d.fatorRiscoInst());
    ASSERT_EQ(d.fatorRisco().Count(), 1);
    EXPECT_EQ(d.fatorRisco()[0]->codFatRis, "01.01.001");
    EXPECT_EQ(d.nmAmb, versao == ve02_05_00 ? "Galpão de produção" : "");
  }
  // Required in 2.04.x: a record without it gives no event, and no code is made up.
  for (TVersaoeSocial versao : {ve02_04_01, ve02_04_02}) {
    // The first loop leaves an event in the list. Without this, the count of 0 below could not
    // show that the build gave none.
    Lista().Clear();
    // Messages are cleared for the same reason: each pass must add exactly one, and the test reads
    // it at index 0.
    janela.Mensagens.clear();
    geral.VersaoDF = versao;
    // Blanks alone count as a missing code, and the message then says so rather than quoting the
    // blanks.
    Registro().fatorRiscocodFatRis = "  ";
    Gerar("cbS1060");
    EXPECT_EQ(Lista().Count(), 0);
    ASSERT_EQ(janela.Mensagens.size(), 1u);
    // The whole message is compared, not a part: record number counted from 1, section, key and
    // the layout version in dotted form, which changes with the pass.
    EXPECT_EQ(janela.Mensagens[0], "Erro Arquivo S1060.ini: GerarS1060, registro 1: S-1060, seção [fatorRisco001], chave "
                                   "codFatRis: valor não informado; o leiaute " +
                                       std::string(versao == ve02_04_01 ? "2.04.01" : "2.04.02") +
                                       " exige um fator de risco do ambiente");
  }
}

using CasoS1060 = CasoConstrucao<TS1060, TEvtTabAmbiente>;

// These rows run with the 2.05.00 layout set by the fixture. A row that needs the 2.04.x rules
// does not fit here; those are tested in the loops above.
const CasoS1060 kCasosS1060[] = {
    {"NoDataNoGroups",
     [](TS1060& r) {
       r.dadosAmbientedscAmb = r.dadosAmbientelocalAmb = r.dadosAmbienteTpInsc = r.dadosAmbienteNrInsc = "";
       // The risk factor has to be cleared along with the rest, so that nothing is left that could
       // call for the environment's data group.
       r.fatorRiscocodFatRis = "";
       r.NovaValidadeIniValid = r.NovaValidadeFimValid = "";
     },
     [](TEvtTabAmbiente& e) {
       EXPECT_FALSE(e.infoAmbiente.dadosAmbienteInst());
       EXPECT_FALSE(e.infoAmbiente.novaValidadeInst());
     }},
    // The name is the description trimmed and cut at 100 characters (not bytes); the description
    // keeps the whole text.
    {"LongDescriptionCutForTheName",
     [](TS1060& r) { r.dadosAmbientedscAmb = " " + std::string(98, 'x') + "çã e mais texto"; },
     [](TEvtTabAmbiente& e) {
       // The limit is reached exactly: after trimming, 98 x plus two accented letters make 100
       // characters. In UTF-8 they take 102 bytes, so a cut at 100 bytes would lose the last
       // letter.
       EXPECT_EQ(e.infoAmbiente.dadosAmbiente().nmAmb, std::string(98, 'x') + "çã");
       EXPECT_EQ(e.infoAmbiente.dadosAmbiente().dscAmb, " " + std::string(98, 'x') + "çã e mais texto");
     }},
    {"LocalAmbZero", [](TS1060& r) { r.dadosAmbientelocalAmb = "0"; },
     [](TEvtTabAmbiente& e) { EXPECT_EQ(e.infoAmbiente.dadosAmbiente().localAmb, laEstabProprioEmpregador); }},
    {"LocalAmbOutOfRange", [](TS1060& r) { r.dadosAmbientelocalAmb = "3"; }, nullptr,
     "campo [dadosAmbiente] localAmb, valor \"3\""},
    // No kind in the file is no kind sent (2.05.00 leaves it out), never a CNPJ.
    {"NoInscriptionKindSendsNone", [](TS1060& r) { r.dadosAmbienteTpInsc = ""; },
     [](TEvtTabAmbiente& e) { EXPECT_FALSE(e.infoAmbiente.dadosAmbiente().tpInscInformado); }},
    {"InscriptionKindOutOfRange", [](TS1060& r) { r.dadosAmbienteTpInsc = "6"; }, nullptr,
     "campo [dadosAmbiente] TpInsc, valor \"6\""},
    {"ProcEmiNotANumber", [](TS1060& r) { r.IdeEventoProcEmi = "1.0"; }, nullptr, "campo IdeEventoProcEmi, valor \"1.0\""},
};

class VariacoesS1060 : public ConstrucaoS1060, public ::testing::WithParamInterface<CasoS1060> {};

// Same steps as for S-1050: change the record, build, then compare the list, the messages and the
// number of error files with what the row expects.
TEST_P(VariacoesS1060, EventOrErrorPath) {
  GetParam().Preparar(Registro());
  Gerar("cbS1060");
  folhatest::ConferirCaso(GetParam(), janela, Lista(), [](TS1060CollectionItem& i) { return i.EvtTabAmbiente(); },
                          "S1060", ArquivosErro().size());
}

INSTANTIATE_TEST_SUITE_P(S1060, VariacoesS1060, ::testing::ValuesIn(kCasosS1060),
                         folhatest::NomeCaso());

// ---- S-1070 -------------------------------------------------------------------------------------

class ConstrucaoS1070 : public ConstrucaoTabela {
protected:
  // Many values of the S-1070 base record carry blanks before, after or inside them. The plain
  // test expects the clean value in the event, so tidying these texts would remove what it checks.
  ConstrucaoS1070() {
    TS1070& r = Novo(folha.VetorTS1070);
    r.id = "ID1123456780000020240315103000000006";
    r.IdeEventoProcEmi = "1";
    r.IdeEventoVerProc = "v 9";
    r.IdeEmpregadorTpInsc = " 1 ";
    r.ModoLancamento = "ALTERACAO";
    r.IdeProcessotpProc = "1";
    // Kept as text all the way: as a number it would lose its leading zeros.
    r.IdeProcessonrProc = "00012345620204036100";
    r.IdeProcessoIniValid = "2020 -01";
    r.IdeProcessoFimValid = " 2030-12";
    r.DadosProcIndAutoria = " 1";
    r.DadosProcindMatProc = "8 ";
    r.DadosProcJudUfVara = "SP";
    r.DadosProcJudcodMunic = "3550308";
    r.DadosProcJudIdVara = "12";
    r.infoSuspcodSusp = "501";
    // The blank between the digits does not get the value refused: it gives
    // siSemSuspensaoDaExigibilidade. The 14 of the SuspensionKindOutOfRange row is refused.
    r.infoSuspindSusp = "1 3";
    // Day first, with a blank before the year; it must still give 15 March 2020.
    r.infoSuspdtDecisao = "15/03/ 2020";
    // In this field 1 means no: the event gets tpNao. It is a numeric code, unlike the S or N of
    // the S-1050 flexibility, and a letter is refused.
    r.infoSuspindDeposito = " 1";
    r.NovaValidadeIniValid = "2021-02";
    r.NovaValidadeFimValid = "2029-11";
  }
  TS1070& Registro() { return *folha.VetorTS1070[0]; }
  TS1070Collection& Lista() { return *janela.Componente().Eventos()->Tabelas()->S1070(); }
};

TEST_F(ConstrucaoS1070, EveryMappingRow) {
  Gerar("cbS1070");
  ASSERT_EQ(Lista().Count(), 1) << PrimeiraMensagem();
  TEvtTabProcesso& ev = *Lista()[0]->EvtTabProcesso();
  EXPECT_EQ(ev.Id, "ID1123456780000020240315103000000006");
  EXPECT_EQ(ev.Sequencial, 0);
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.IdeEvento.VerProc, "v9");
  EXPECT_EQ(ev.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(ev.IdeEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.ModoLancamento, mlAlteracao);
  const TIdeProcesso& ide = ev.InfoProcesso.ideProcesso;
  EXPECT_EQ(ide.tpProc, tpJudicial);
  EXPECT_EQ(ide.nrProc, "00012345620204036100");
  EXPECT_EQ(ide.iniValid, "2020-01");
  EXPECT_EQ(ide.fimValid, "2030-12");
  TDadosProc& d = ev.InfoProcesso.dadosProc();
  EXPECT_EQ(d.indAutoria, iaOutraEntidade);
  EXPECT_EQ(d.indMatProc, impOutros);
  // The fixture sets no observation, so the event must leave it empty.
  EXPECT_EQ(d.observacao, "");
  EXPECT_EQ(d.DadosProcJud().UfVara, "SP");
  EXPECT_EQ(d.DadosProcJud().codMunic, 3550308);
  EXPECT_EQ(d.DadosProcJud().idVara, "12");
  ASSERT_EQ(d.infoSusp().Count(), 1);
  const TInfoSuspCollectionItem& s = *d.infoSusp()[0];
  EXPECT_EQ(s.codSusp, "501");
  EXPECT_EQ(s.indSusp, siSemSuspensaoDaExigibilidade);
  EXPECT_EQ(s.dtDecisao, EncodeDate(2020, 3, 15));
  EXPECT_EQ(s.indDeposito, tpNao);
  EXPECT_EQ(ev.InfoProcesso.novaValidade().IniValid, "2021-02");
  EXPECT_EQ(ev.InfoProcesso.novaValidade().FimValid, "2029-11");
  // The blanks are still in the record after the build: cleaning applies to the value sent, not to
  // the stored text.
  EXPECT_EQ(Registro().IdeEmpregadorTpInsc, " 1 ");
  EXPECT_EQ(Registro().infoSuspdtDecisao, "15/03/ 2020");
}

using CasoS1070 = CasoConstrucao<TS1070, TEvtTabProcesso>;

// Rows for the judicial process of the fixture, except where a row changes the kind. Several texts
// are refused only because the process is judicial or because a suspension is present.
const CasoS1070 kCasosS1070[] = {
    // A suspension lacking its code or its kind is refused naming the key, never dropped.
    {"SuspensionCodeWithoutKind", [](TS1070& r) { r.infoSuspindSusp.clear(); }, nullptr,
     "campo [infoSusp01] indSusp, valor \"\": indicativo da suspensão não informado"},
    {"SuspensionKindWithoutCode", [](TS1070& r) { r.infoSuspcodSusp.clear(); }, nullptr,
     "campo [infoSusp01] codSusp, valor \"\": código da suspensão não informado"},
    {"SuspensionWithoutDate",
     [](TS1070& r) { r.infoSuspdtDecisao = ""; },
     [](TEvtTabProcesso& e) {
       // The decision date is optional, unlike code, kind and deposit: the suspension is kept and
       // its date stays 0, the value of a date not set.
       ASSERT_EQ(e.InfoProcesso.dadosProc().infoSusp().Count(), 1);
       EXPECT_EQ(e.InfoProcesso.dadosProc().infoSusp()[0]->dtDecisao, 0);
     }},
    // Whether the amount is deposited is never assumed.
    // Who brought a judicial process is never assumed.
    {"JudicialProcessWithoutAuthorship", [](TS1070& r) { r.DadosProcIndAutoria = ""; }, nullptr,
     "campo [dadosProc] IndAutoria, valor \"\": autoria da ação judicial não informada"},
    {"SuspensionWithoutDeposit", [](TS1070& r) { r.infoSuspindDeposito = ""; }, nullptr,
     "campo [infoSusp01] indDeposito, valor \"\": depósito não informado"},
    {"AdministrativeProcessWithoutCourtNorData",
     [](TS1070& r) {
       // With kind 0 the process is administrative, and the empty authorship that a judicial
       // process is refused for is accepted. Every key of the data, court and suspension has to be
       // cleared for the group to be left out.
       r.IdeProcessotpProc = "0";
       r.DadosProcIndAutoria = r.DadosProcindMatProc = r.DadosProcJudUfVara = r.DadosProcJudcodMunic = "";
       r.DadosProcJudIdVara = r.infoSuspcodSusp = r.infoSuspindSusp = "";
       r.infoSuspdtDecisao = r.infoSuspindDeposito = "";
     },
     [](TEvtTabProcesso& e) {
       EXPECT_EQ(e.InfoProcesso.ideProcesso.tpProc, tpAdministrativo);
       EXPECT_FALSE(e.InfoProcesso.dadosProcsInst());
     }},
    {"ProcEmiLetterFailsThoughReplaced", [](TS1070& r) { r.IdeEventoProcEmi = "X"; }, nullptr,
     "campo IdeEventoProcEmi, valor \"X\""},
    {"ProcessKindOutOfRange", [](TS1070& r) { r.IdeProcessotpProc = "4"; }, nullptr, "campo [ideProcesso] tpProc, valor \"4\""},
    {"SuspensionKindOutOfRange", [](TS1070& r) { r.infoSuspindSusp = "14"; }, nullptr, "campo [infoSusp01] indSusp, valor \"14\""},
    {"MunicipalityNotANumber", [](TS1070& r) { r.DadosProcJudcodMunic = "SP01"; }, nullptr,
     "campo [dadosProcJud] DadosProcJudcodMunic, valor \"SP01\""},
    {"DepositNotANumber", [](TS1070& r) { r.infoSuspindDeposito = "N"; }, nullptr, "campo [infoSusp01] indDeposito, valor \"N\""},
    {"AuthorshipOutOfRange", [](TS1070& r) { r.DadosProcIndAutoria = "2"; }, nullptr,
     "campo [dadosProc] IndAutoria, valor \"2\""},
    // Never the day of the build for a decision's date.
    {"UnreadableDecisionDate", [](TS1070& r) { r.infoSuspdtDecisao = "xx"; }, nullptr,
     "campo infoSuspdtDecisao, valor \"xx\""},
};

class VariacoesS1070 : public ConstrucaoS1070, public ::testing::WithParamInterface<CasoS1070> {};

// The row's change goes in before the build and the error files are counted after it, as in the
// other two suites.
TEST_P(VariacoesS1070, EventOrErrorPath) {
  GetParam().Preparar(Registro());
  Gerar("cbS1070");
  folhatest::ConferirCaso(GetParam(), janela, Lista(), [](TS1070CollectionItem& i) { return i.EvtTabProcesso(); },
                          "S1070", ArquivosErro().size());
}

INSTANTIATE_TEST_SUITE_P(S1070, VariacoesS1070, ::testing::ValuesIn(kCasosS1070),
                         folhatest::NomeCaso());

}  // namespace
