// The S-1030 and S-1040 builders: every mapping row, the public-office group, the law's date, the
// version rule of each, the pause before each position, and their error paths.
#include <gtest/gtest.h>

#include "esocial/events/pcesS1030.h"
#include "esocial/events/pcesS1040.h"
#include "payroll/records/US1030.h"
#include "payroll/records/US1040.h"
#include "tests/payroll/ConstrucaoTabelaTestSupport.h"

namespace {

using folhatest::CasoConstrucao;
using folhatest::ConstrucaoTabela;

// Holds one S-1030 record with every group filled, the public office included. The cases below
// remove or spoil single fields, so each error has one cause.
class ConstrucaoS1030 : public ConstrucaoTabela {
protected:
  ConstrucaoS1030() {
    TS1030& r = Novo(folha.VetorTS1030);
    r.id = "ID1123456780000020240315103000000002";
    // Not carried to the event, whose Sequencial is again the zero-based position.
    r.sequencial = "41";
    r.IdeEventoProcEmi = "x";
    // Blanks only at the ends, which complements the S-1020 fixture, where the blank is inside the
    // text.
    r.IdeEventoVerProc = " 2.1 ";
    r.ModoLancamento = "ALTERACAO";
    r.IdeCargoCodCargo = "CAR01";
    r.IdeCargoIniValid = "2015-05";
    r.IdeCargoFimValid = "2030-12";
    r.DadosCargonmCargo = "Técnico de Segurança";
    r.DadosCargocodCBO = "351605";
    // The highest code accepted: 3 gives acTecCientifico, and the case with 4 is refused.
    r.cargoPublicoacumCargo = "3";
    r.cargoPublicocontagemEsp = "2";
    // Here "1" is the no, giving tpNao. The field takes a digit, not a letter: "S" is refused
    // below.
    r.cargoPublicodedicExcl = "1";
    r.cargoPublicoleiCargonrLei = "LEI 123";
    // Day first, in the regional format. Both 10 and 05 could be a month, so a reading with the
    // two exchanged would give 5 October instead of 10 May.
    r.cargoPublicoleiCargodtLei = "10/05/2015";
    r.cargoPublicoleiCargositCargo = "2";
    r.NovaValidadeIniValid = "2016-06";
    r.NovaValidadeFimValid = "2031-07";
  }
  TS1030& Registro() { return *folha.VetorTS1030[0]; }
  TS1030Collection& Lista() { return *janela.Componente().Eventos()->Tabelas()->S1030(); }
};

TEST_F(ConstrucaoS1030, EveryMappingRow) {
  // No index is set for the employer combo box, so this also checks the window's default, tiCNPJ.
  Gerar("cbS1030");
  ASSERT_EQ(Lista().Count(), 1) << PrimeiraMensagem();
  TEvtTabCargo& ev = *Lista()[0]->EvtTabCargo();
  EXPECT_EQ(ev.Id, "ID1123456780000020240315103000000002");
  EXPECT_EQ(ev.Sequencial, 0);
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.IdeEvento.VerProc, "2.1");
  EXPECT_EQ(ev.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(ev.IdeEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.ModoLancamento, mlAlteracao);
  EXPECT_EQ(ev.InfoCargo.IdeCargo.CodCargo, "CAR01");
  EXPECT_EQ(ev.InfoCargo.IdeCargo.iniValid, "2015-05");
  EXPECT_EQ(ev.InfoCargo.IdeCargo.fimValid, "2030-12");
  TDadosCargo& d = ev.InfoCargo.DadosCargo();
  EXPECT_EQ(d.nmCargo, "Técnico de Segurança");
  EXPECT_EQ(d.codCBO, "351605");
  TCargoPublico& cp = d.cargoPublico();
  EXPECT_EQ(cp.acumCargo, acTecCientifico);
  EXPECT_EQ(cp.contagemEsp, ceProfEnsSuperiorMagistradoMembroMinisPublicoTribContas);
  EXPECT_EQ(cp.dedicExcl, tpNao);
  EXPECT_EQ(cp.leiCargo.nrLei, "LEI 123");
  // Compared with an encoded date rather than text, so it proves that day, month and year each
  // landed in the right place.
  EXPECT_EQ(cp.leiCargo.dtLei, EncodeDate(2015, 5, 10));
  EXPECT_EQ(cp.leiCargo.sitCargo, scReestruturacao);
  EXPECT_EQ(ev.InfoCargo.NovaValidade().IniValid, "2016-06");
  EXPECT_EQ(ev.InfoCargo.NovaValidade().FimValid, "2031-07");
  // The blanks are still there: the trimmed version goes to the event only.
  EXPECT_EQ(Registro().IdeEventoVerProc, " 2.1 ");
}

TEST_F(ConstrucaoS1030, PausesTwoSecondsBeforeEachPosition) {
  // With the fixture's own record these two make three positions. They have nothing but a code,
  // which also shows that a record without version, mode or optional groups still builds.
  Novo(folha.VetorTS1030).IdeCargoCodCargo = "CAR02";
  Novo(folha.VetorTS1030).IdeCargoCodCargo = "CAR03";
  Gerar("cbS1030");
  ASSERT_EQ(Lista().Count(), 3) << PrimeiraMensagem();
  // For each record there is a pause of 2000 before its position and one of 50 after it, and a
  // single 600 closes the run: three records give seven entries. The flat builders have no 2000.
  EXPECT_EQ(janela.Pausas, (std::vector<int>{2000, 50, 2000, 50, 2000, 50, 600}));
  // The third record has position 2. The panel text below counts the same way, so it ends at "2 -
  // de - 2" for three records.
  EXPECT_EQ(Lista()[2]->EvtTabCargo()->Sequencial, 2);
  EXPECT_EQ(janela.Paineis[4], "S1030.ini: 2 - de - 2");
}

using CasoS1030 = CasoConstrucao<TS1030, TEvtTabCargo>;

// Empties all six public-office fields together. Leaving even one filled would make the group
// count as given in part, and the build would then be refused for the elements that are missing.
void SemCargoPublico(TS1030& r) {
  r.cargoPublicoacumCargo = r.cargoPublicocontagemEsp = r.cargoPublicodedicExcl = "";
  r.cargoPublicoleiCargonrLei = r.cargoPublicoleiCargodtLei = r.cargoPublicoleiCargositCargo = "";
}

// As in the S-1020 table, an entry has either a check of the event or the text of an error. The
// errors name the group in brackets, then the field and the value as it was read.
const CasoS1030 kCasosS1030[] = {
    {"BlankVersionIsOnePointZero", [](TS1030& r) { r.IdeEventoVerProc = "  "; },
     [](TEvtTabCargo& e) { EXPECT_EQ(e.IdeEvento.VerProc, "1.0"); }},
    {"NameAndCboOnlyHaveNoPublicOffice", SemCargoPublico,
     [](TEvtTabCargo& e) {
       // Name and CBO are enough for the job-data group to exist; the public office inside it
       // depends on its own six fields.
       EXPECT_TRUE(e.InfoCargo.dadosCargoInst());
       EXPECT_FALSE(e.InfoCargo.DadosCargo().cargoPublicInst());
     }},
    // The public office given in part: each of its elements is required, none assumed.
    {"LawNumberAndDedicationWithoutTheOtherElementsIsRefused",
     [](TS1030& r) {
       // Clears first and then fills two fields; in the other order the helper would wipe them
       // again. The error names acumCargo, the first of the elements still missing.
       SemCargoPublico(r);
       r.cargoPublicoleiCargonrLei = "LEI 9";
       r.cargoPublicodedicExcl = "1";
     },
     nullptr, "campo [cargoPublico] acumCargo, valor \"\": valor não informado"},
    {"NewValidityKeptInInclusao", [](TS1030& r) { r.ModoLancamento = "Inclusao"; },
     [](TEvtTabCargo& e) {
       // Differs from S-1020, which drops the new validity outside an alteration. Here the dates
       // alone decide whether the group exists.
       EXPECT_EQ(e.ModoLancamento, mlInclusao);
       EXPECT_EQ(e.InfoCargo.NovaValidade().IniValid, "2016-06");
     }},
    {"NoDataNoGroups",
     [](TS1030& r) {
       SemCargoPublico(r);
       // The mode is still an alteration, yet without dates there is no new-validity group and no
       // error.
       r.DadosCargonmCargo = r.DadosCargocodCBO = r.NovaValidadeIniValid = r.NovaValidadeFimValid = "";
     },
     [](TEvtTabCargo& e) {
       EXPECT_FALSE(e.InfoCargo.dadosCargoInst());
       EXPECT_FALSE(e.InfoCargo.novaValidadeInst());
     }},
    {"DedicExclLetter", [](TS1030& r) { r.cargoPublicodedicExcl = "S"; }, nullptr,
     "campo [cargoPublico] dedicExcl, valor \"S\""},
    // The group requires the exclusive dedication: an empty one is never a yes.
    {"PublicOfficeWithoutDedicExcl", [](TS1030& r) { r.cargoPublicodedicExcl = ""; }, nullptr,
     "campo [cargoPublico] dedicExcl, valor \"\": valor não informado"},
    {"AcumCargoOutOfRange", [](TS1030& r) { r.cargoPublicoacumCargo = "4"; }, nullptr,
     "campo [cargoPublico] acumCargo, valor \"4\""},
    {"ContagemEspNotANumber", [](TS1030& r) { r.cargoPublicocontagemEsp = "1a"; }, nullptr,
     "campo [cargoPublico] contagemEsp, valor \"1a\""},
    {"SitCargoOutOfRange", [](TS1030& r) { r.cargoPublicoleiCargositCargo = "7"; }, nullptr,
     "campo [leiCargo] sitCargo, valor \"7\""},
    // Never the day of the build for a law's date.
    {"UnreadableLawDate", [](TS1030& r) { r.cargoPublicoleiCargodtLei = "xx"; }, nullptr,
     "campo [leiCargo] dtLei, valor \"xx\""},
    {"LawDateNotInTheRegionalFormat", [](TS1030& r) { r.cargoPublicoleiCargodtLei = "2015-05-10"; }, nullptr,
     "campo [leiCargo] dtLei, valor \"2015-05-10\""},
};

class VariacoesS1030 : public ConstrucaoS1030, public ::testing::WithParamInterface<CasoS1030> {};

TEST_P(VariacoesS1030, EventOrErrorPath) {
  // Registro() is the record the fixture put in the list, so changing it in place is enough for
  // the builder to see the case.
  GetParam().Preparar(Registro());
  Gerar("cbS1030");
  folhatest::ConferirCaso(GetParam(), janela, Lista(), [](TS1030CollectionItem& i) { return i.EvtTabCargo(); }, "S1030",
                          ArquivosErro().size());
}

INSTANTIATE_TEST_SUITE_P(S1030, VariacoesS1030, ::testing::ValuesIn(kCasosS1030),
                         folhatest::NomeCaso());

// Holds one S-1040 record whose mode is an exclusion although its data and new validity are
// filled, so the mapping test also proves that the mode does not suppress those groups.
class ConstrucaoS1040 : public ConstrucaoTabela {
protected:
  ConstrucaoS1040() {
    TS1040& r = Novo(folha.VetorTS1040);
    r.id = "ID1123456780000020240315103000000003";
    r.sequencial = "51";
    r.IdeEventoVerProc = "Folha 3.2";
    r.ModoLancamento = "exclusao";
    r.IdeFuncaoCodFuncao = "FUN01";
    r.IdeFuncaoIniValid = "2016-01";
    r.IdeFuncaoFimValid = "2030-12";
    r.DadosFuncaodscFuncao = "Função de confiança";
    r.DadosFuncaocodCBO = "252105";
    r.NovaValidadeIniValid = "2017-02";
    r.NovaValidadeFimValid = "2031-03";
  }
  TS1040& Registro() { return *folha.VetorTS1040[0]; }
  TS1040Collection& Lista() { return *janela.Componente().Eventos()->Tabelas()->S1040(); }
};

TEST_F(ConstrucaoS1040, EveryMappingRow) {
  // Chosen to differ from the default kind, as in the S-1020 test.
  janela.SetIndice("cbTEmpregador", 2);
  Gerar("cbS1040");
  ASSERT_EQ(Lista().Count(), 1) << PrimeiraMensagem();
  TEvtTabFuncao& ev = *Lista()[0]->EvtTabFuncao();
  EXPECT_EQ(ev.Id, "ID1123456780000020240315103000000003");
  EXPECT_EQ(ev.Sequencial, 0);
  // The fixture gives no ProcEmi for this record, so the value does not depend on the file.
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.IdeEvento.VerProc, "Folha3.2");  // blanks removed, as every builder does
  EXPECT_EQ(ev.IdeEmpregador.TpInsc, tiCPF);
  EXPECT_EQ(ev.IdeEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.ModoLancamento, mlExclusao);
  EXPECT_EQ(ev.InfoFuncao.IdeFuncao.codFuncao, "FUN01");
  EXPECT_EQ(ev.InfoFuncao.IdeFuncao.iniValid, "2016-01");
  EXPECT_EQ(ev.InfoFuncao.IdeFuncao.fimValid, "2030-12");
  EXPECT_EQ(ev.InfoFuncao.DadosFuncao().dscFuncao, "Função de confiança");
  EXPECT_EQ(ev.InfoFuncao.DadosFuncao().codCBO, "252105");
  // Copied whatever the mode.
  EXPECT_EQ(ev.InfoFuncao.NovaValidade().IniValid, "2017-02");
  EXPECT_EQ(ev.InfoFuncao.NovaValidade().FimValid, "2031-03");
}

// An empty version would write <verProc/>, which no layout accepts.
TEST_F(ConstrucaoS1040, NoVersionGivesOnePointZeroAsInS1030) {
  Registro().IdeEventoVerProc.clear();
  // Description and CBO are the whole of the data group, so both have to be empty for it to
  // disappear.
  Registro().DadosFuncaodscFuncao.clear();
  Registro().DadosFuncaocodCBO.clear();
  // This record has no version either. Marking its box as well makes one run build both events, so
  // the two builders are compared under the same conditions.
  Novo(folha.VetorTS1030).IdeCargoCodCargo = "CAR01";
  janela.SetMarcado("cbS1030", true);
  Gerar("cbS1040");
  ASSERT_EQ(Lista().Count(), 1) << PrimeiraMensagem();
  EXPECT_EQ(Lista()[0]->EvtTabFuncao()->IdeEvento.VerProc, "1.0");
  EXPECT_FALSE(Lista()[0]->EvtTabFuncao()->InfoFuncao.dadosFuncaoInst());
  EXPECT_EQ(janela.Componente().Eventos()->Tabelas()->S1030()->Items(0)->EvtTabCargo()->IdeEvento.VerProc, "1.0");
}

}  // namespace
