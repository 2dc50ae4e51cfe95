// The S-1020 builder: every mapping row, the inscription-kind rule, the groups it always or never
// fills, and its error path.
#include <gtest/gtest.h>

#include "esocial/events/pcesS1020.h"
#include "payroll/records/US1020.h"
#include "tests/payroll/ConstrucaoTabelaTestSupport.h"

namespace {

using folhatest::CasoConstrucao;
using folhatest::ConstrucaoTabela;

// Holds one fully filled S-1020 record, which each test alters through Registro() before running
// Gerar("cbS1020") and reading the outcome from Lista(). Almost every field gets its own value, so
// two fields swapped in the mapping would show up as a failed comparison.
class ConstrucaoS1020 : public ConstrucaoTabela {
protected:
  ConstrucaoS1020() {
    TS1020& r = Novo(folha.VetorTS1020);
    // The event must not show this 31: its Sequencial is the record's position in the list,
    // counted from zero.
    r.sequencial = "31";
    r.id = "ID1123456780000020240315103000000001";
    r.IdeEventoTpAmb = "1";
    r.IdeEventoProcEmi = "x";  // never read
    r.IdeEventoVerProc = "Folha 3.2";
    // These two are decoys. The event's employer comes from the window, so neither the "x" nor the
    // row of nines may reach it.
    r.IdeEmpregadorTpInsc = "x";
    r.IdeEmpregadorNrInsc = "99999999999999";
    // Written in lower case here and as "Exclusao" in a case below: the mode is recognised as a
    // word whatever its capitals.
    r.ModoLancamento = "alteracao";
    r.IdeLotacaocodLotacao = "LOT01";
    r.IdeLotacaoIniValid = "2018-01";
    r.IdeLotacaoFimValid = "2030-12";
    // One digit on purpose: the event must carry the two-digit code, so "3" has to come out as
    // "03".
    r.DadosLotacaotpLotacao = "3";
    // The blanks around the 4 check that the code is trimmed before it is converted; it must still
    // give tiCNO.
    r.DadosLotacaoTpInsc = " 4 ";
    r.DadosLotacaoNrInsc = "12345678901234";
    r.fPasLotacaoFpas = "507";
    r.fPasLotacaocodTercs = "0115";
    r.fPasLotacaocodTercsSusp = "0003";
    r.procJudTerceirocodTerc = "1234";
    r.procJudTerceironrProcJud = "PJ0001";
    r.procJudTerceirocodSusp = "401";
    // The two partial-contract kinds count from zero, so "0" is a CNPJ and "1" a CPF.
    // DadosLotacaoTpInsc uses 1 and 2 for the same pair, so the two conversions cannot be shared.
    r.InfoEmprParcialtpInscContrat = "0";
    r.InfoEmprParcialNrInscContrat = "11222333000181";
    r.InfoEmprParcialtpInscProp = "1";
    r.InfoEmprParcialnrInscProp = "52998224725";
    r.NovaValidadeIniValid = "2019-02";
    r.NovaValidadeFimValid = "2029-11";
  }
  TS1020& Registro() { return *folha.VetorTS1020[0]; }
  TS1020Collection& Lista() { return *janela.Componente().Eventos()->Tabelas()->S1020(); }
};

TEST_F(ConstrucaoS1020, EveryMappingRow) {
  // Index 2 selects a CPF employer. The window's default gives tiCNPJ, as the S-1030 mapping test
  // shows, so a builder that ignored the combo box would fail here.
  janela.SetIndice("cbTEmpregador", 2);
  Gerar("cbS1020");
  // An ASSERT, because the next line takes item 0 and would have nothing to read if the build had
  // failed; the window's first message then tells why.
  ASSERT_EQ(Lista().Count(), 1) << PrimeiraMensagem();
  TevtTabLotacao& ev = *Lista()[0]->EvtTabLotacao();
  EXPECT_EQ(ev.Id, "ID1123456780000020240315103000000001");
  EXPECT_EQ(ev.Sequencial, 0);  // the file's sequencial is not used
  // The record holds "x" here, which is no code at all, so this value can only be one the builder
  // sets itself.
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  // The blank inside the text goes too, not just those at the ends: "Folha 3.2" becomes
  // "Folha3.2".
  EXPECT_EQ(ev.IdeEvento.VerProc, "Folha3.2");
  EXPECT_EQ(ev.ideEmpregador.TpInsc, tiCPF);
  EXPECT_EQ(ev.ideEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.ModoLancamento, mlAlteracao);
  EXPECT_EQ(ev.infoLotacao.ideLotacao.codLotacao, "LOT01");
  EXPECT_EQ(ev.infoLotacao.ideLotacao.iniValid, "2018-01");
  EXPECT_EQ(ev.infoLotacao.ideLotacao.fimValid, "2030-12");
  TDadosLotacao& d = ev.infoLotacao.dadosLotacao();
  EXPECT_EQ(d.tpLotacao, "03");
  EXPECT_EQ(d.tpInsc, tiCNO);
  EXPECT_EQ(d.nrInsc, "12345678901234");
  EXPECT_EQ(d.fPasLotacao.Fpas, "507");
  EXPECT_EQ(d.fPasLotacao.codTercs, "0115");
  EXPECT_EQ(d.fPasLotacao.codTercsSusp, "0003");
  // The three flat procJudTerceiro fields of the record make a single item in the event's list,
  // checked before item 0 is read.
  ASSERT_EQ(d.fPasLotacao.infoProcJudTerceiros().procJudTerceiro.Count(), 1);
  const TProcJudTerceiroCollectionItem& p = *d.fPasLotacao.infoProcJudTerceiros().procJudTerceiro[0];
  EXPECT_EQ(p.codTerc, "1234");
  EXPECT_EQ(p.nrProcJud, "PJ0001");
  EXPECT_EQ(p.codSusp, "401");
  EXPECT_EQ(d.infoEmprParcial.tpInscContrat, icCNPJ);
  EXPECT_EQ(d.infoEmprParcial.NrInscContrat, "11222333000181");
  EXPECT_EQ(d.infoEmprParcial.tpInscProp, tpCPF);
  EXPECT_EQ(d.infoEmprParcial.nrInscProp, "52998224725");
  // Present because the fixture's mode is an alteration; the cases below show that an inclusion or
  // an exclusion drops the group even when the record has both dates.
  EXPECT_EQ(ev.infoLotacao.novaValidade().IniValid, "2019-02");
  EXPECT_EQ(ev.infoLotacao.novaValidade().FimValid, "2029-11");
  // The record keeps what its reader stored.
  EXPECT_EQ(Registro().DadosLotacaotpLotacao, "3");
  // Trimming and padding must work on copies. If the builder wrote them back, the record would no
  // longer match the file it was read from.
  EXPECT_EQ(Registro().DadosLotacaoTpInsc, " 4 ");
  EXPECT_EQ(Registro().IdeEventoVerProc, "Folha 3.2");
}

using CasoS1020 = CasoConstrucao<TS1020, TevtTabLotacao>;

// Each entry changes the fixture's full record and carries either a check of the event or the text
// expected in the error, in which case the check is null. Whatever an entry does not touch keeps
// the fixture's value, so the expected texts may depend on it.
const CasoS1020 kCasosS1020[] = {
    {"NoIdLeavesTheComponentsId", [](TS1020& r) { r.id.clear(); }, [](TevtTabLotacao& e) { EXPECT_EQ(e.Id, ""); }},
    {"NoModeKeepsInclusao", [](TS1020& r) { r.ModoLancamento.clear(); },
     [](TevtTabLotacao& e) {
       // An empty mode is no error. It counts as an inclusion, and the dates 2019-02 and 2029-11
       // still in the record are left out.
       EXPECT_EQ(e.ModoLancamento, mlInclusao);
       EXPECT_FALSE(e.infoLotacao.novaValidadeInst());
     }},
    {"ExclusaoHasNoNewValidity", [](TS1020& r) { r.ModoLancamento = "Exclusao"; },
     [](TevtTabLotacao& e) {
       EXPECT_EQ(e.ModoLancamento, mlExclusao);
       EXPECT_FALSE(e.infoLotacao.novaValidadeInst());
     }},
    {"TpLotacaoOfOneDigit", [](TS1020& r) { r.DadosLotacaotpLotacao = "1"; },
     [](TevtTabLotacao& e) { EXPECT_EQ(e.infoLotacao.dadosLotacao().tpLotacao, "01"); }},
    {"TpLotacaoOfTwoDigitsStays", [](TS1020& r) { r.DadosLotacaotpLotacao = "10"; },
     [](TevtTabLotacao& e) { EXPECT_EQ(e.infoLotacao.dadosLotacao().tpLotacao, "10"); }},
    {"TpLotacaoWithBlanks", [](TS1020& r) { r.DadosLotacaotpLotacao = " 0 4"; },
     [](TevtTabLotacao& e) { EXPECT_EQ(e.infoLotacao.dadosLotacao().tpLotacao, "04"); }},
    {"InscriptionCode1IsCnpj", [](TS1020& r) { r.DadosLotacaoTpInsc = "1"; },
     [](TevtTabLotacao& e) { EXPECT_EQ(e.infoLotacao.dadosLotacao().tpInsc, tiCNPJ); }},
    {"InscriptionCode2IsCpf", [](TS1020& r) { r.DadosLotacaoTpInsc = "2"; },
     [](TevtTabLotacao& e) { EXPECT_EQ(e.infoLotacao.dadosLotacao().tpInsc, tiCPF); }},
    {"InscriptionCode3IsCaepf", [](TS1020& r) { r.DadosLotacaoTpInsc = "3"; },
     [](TevtTabLotacao& e) { EXPECT_EQ(e.infoLotacao.dadosLotacao().tpInsc, tiCAEPF); }},
    {"InscriptionCode0IsItselfCnpj", [](TS1020& r) { r.DadosLotacaoTpInsc = "0"; },
     [](TevtTabLotacao& e) { EXPECT_EQ(e.infoLotacao.dadosLotacao().tpInsc, tiCNPJ); }},
    {"InscriptionCode5IsItselfCei", [](TS1020& r) { r.DadosLotacaoTpInsc = "5"; },
     [](TevtTabLotacao& e) { EXPECT_EQ(e.infoLotacao.dadosLotacao().tpInsc, tiCEI); }},
    {"InscriptionTextWithAValidCpf",
     [](TS1020& r) {
       // "CPF" is not a numeric code, so the kind is worked out from the number. Without its
       // punctuation 529.982.247-25 has eleven digits and its check digits, 25, are right, which
       // gives tiCPF.
       r.DadosLotacaoTpInsc = "CPF";
       r.DadosLotacaoNrInsc = "529.982.247-25";
     },
     [](TevtTabLotacao& e) { EXPECT_EQ(e.infoLotacao.dadosLotacao().tpInsc, tiCPF); }},
    {"InscriptionTextWithAValidCnpj",
     [](TS1020& r) {
       // The text says CPF but the number is a valid fourteen-digit CNPJ. The result follows the
       // number, which proves that the word itself is not interpreted.
       r.DadosLotacaoTpInsc = "CPF";
       r.DadosLotacaoNrInsc = "11222333000181";
     },
     [](TevtTabLotacao& e) { EXPECT_EQ(e.infoLotacao.dadosLotacao().tpInsc, tiCNPJ); }},
    // A kind of allocation 02 to 09 has someone else's inscription: its kind is never assumed.
    {"NoInscriptionCodeNorNumber",
     [](TS1020& r) {
       // The fixture's allocation kind stays "3", and the error quotes it padded as 03. With
       // neither code nor number there is nothing to derive the kind from.
       r.DadosLotacaoTpInsc.clear();
       r.DadosLotacaoNrInsc.clear();
     },
     {}, "campo [dadosLotacao] TpInsc, valor \"\": tipo de inscrição não informado; o tipo de lotação 03 exige a inscrição"},
    {"OwnAllocationWithoutInscription",
     [](TS1020& r) {
       // Kind 01 is the exception to the case above: both inscription fields may be empty, and the
       // event is still built with an empty number.
       r.DadosLotacaotpLotacao = "01";
       r.DadosLotacaoTpInsc.clear();
       r.DadosLotacaoNrInsc.clear();
     },
     [](TevtTabLotacao& e) { EXPECT_EQ(e.infoLotacao.dadosLotacao().nrInsc, ""); }},
    {"OtherEntitiesCodesAlwaysSetFpasOnlyWhenGiven",
     [](TS1020& r) {
       r.fPasLotacaoFpas.clear();
       r.fPasLotacaocodTercs.clear();
       r.fPasLotacaocodTercsSusp.clear();
       // All three process fields have to be empty for the group to be left out. One filled field
       // would start the group and make the missing ones an error, as the next case shows.
       r.procJudTerceironrProcJud.clear();
       r.procJudTerceirocodTerc.clear();
       r.procJudTerceirocodSusp.clear();
     },
     [](TevtTabLotacao& e) {
       // The allocation group itself must survive, since its kind and its partial-contract data
       // are still filled. ASSERT stops the test before the members are read.
       ASSERT_TRUE(e.infoLotacao.dadosLotacaoInst());
       const TFPasLotacao& f = e.infoLotacao.dadosLotacao().fPasLotacao;
       EXPECT_EQ(f.Fpas, "");
       EXPECT_EQ(f.codTercs, "");
       EXPECT_EQ(f.codTercsSusp, "");
       EXPECT_FALSE(f.infoProcJudTerceirosInst());
     }},
    // A process given without the codes every layout requires of it is refused naming the first.
    {"ProcessWithoutCodes",
     [](TS1020& r) {
       // The number PJ0001 stays, so the process counts as given. Both codes are missing, and
       // codTerc is the one reported because it is checked before codSusp.
       r.procJudTerceirocodTerc.clear();
       r.procJudTerceirocodSusp.clear();
     },
     nullptr, "campo [procJudTerceiro01] codTerc, valor \"\": valor não informado"},
    {"PartialContractorKindsWithBlanks",
     [](TS1020& r) {
       // The reverse of the fixture's pair, where the contractor is a CNPJ and the owner a CPF, so
       // exchanging the two fields would fail here as well.
       r.InfoEmprParcialtpInscContrat = " 1";
       r.InfoEmprParcialtpInscProp = "0 ";
     },
     [](TevtTabLotacao& e) {
       EXPECT_EQ(e.infoLotacao.dadosLotacao().infoEmprParcial.tpInscContrat, icCPF);
       EXPECT_EQ(e.infoLotacao.dadosLotacao().infoEmprParcial.tpInscProp, tpCNPJ);
     }},
    {"InscriptionTextWithNeitherCpfNorCnpj",
     [](TS1020& r) {
       // Eleven digits, but not a CPF: the check digits for 123456789 are 09, not 01. Length alone
       // must not be enough to choose a kind.
       r.DadosLotacaoTpInsc = "CPF";
       r.DadosLotacaoNrInsc = "12345678901";
     },
     nullptr, "campo [dadosLotacao] TpInsc, valor \"CPF\""},
    {"InscriptionCodeOutOfTheTable", [](TS1020& r) { r.DadosLotacaoTpInsc = "6"; }, nullptr,
     "campo [dadosLotacao] TpInsc, valor \"6\""},
    {"NegativeInscriptionCode", [](TS1020& r) { r.DadosLotacaoTpInsc = "-1"; }, nullptr,
     "campo [dadosLotacao] TpInsc, valor \"-1\""},
    {"ContractorKindNotANumber", [](TS1020& r) { r.InfoEmprParcialtpInscContrat = "J"; }, nullptr,
     "campo [InfoEmprParcial] tpInscContrat, valor \"J\""},
    {"OwnerKindOutOfRange", [](TS1020& r) { r.InfoEmprParcialtpInscProp = "2"; }, nullptr,
     "campo [InfoEmprParcial] tpInscProp, valor \"2\""},
};

// googletest constructs the fixture anew for each case, so the change made by one entry cannot
// leak into the next.
class VariacoesS1020 : public ConstrucaoS1020, public ::testing::WithParamInterface<CasoS1020> {};

TEST_P(VariacoesS1020, EventOrErrorPath) {
  // The change must come before Gerar, since the builder reads the record during that call.
  GetParam().Preparar(Registro());
  Gerar("cbS1020");
  // The lambda tells the shared check how to reach the event inside a list item. The error files
  // are counted here, after the run, so those it wrote are included.
  folhatest::ConferirCaso(GetParam(), janela, Lista(), [](TS1020CollectionItem& i) { return i.EvtTabLotacao(); },
                          "S1020", ArquivosErro().size());
}

INSTANTIATE_TEST_SUITE_P(S1020, VariacoesS1020, ::testing::ValuesIn(kCasosS1020), folhatest::NomeCaso());

}  // namespace
