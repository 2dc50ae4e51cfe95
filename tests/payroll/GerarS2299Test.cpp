// The S-2299 builder: every mapping row, the payment groups nested under the parents the payroll's
// sections name (the reader's links), and bad records through the error path.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2299.h"
#include "payroll/records/US2299.h"
#include "tests/payroll/ConstrutorTestSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

// As the reader links a file whose groups all name the first statement and its first establishment.
void Ligar(TS2299& r) {
  for (const auto& e : r.ListaideEstabLot) e->dmDev = r.ListadmDev.empty() ? nullptr : r.ListadmDev[0].get();
  US2299::TSideEstabLot* primeiro = r.ListaideEstabLot.empty() ? nullptr : r.ListaideEstabLot[0].get();
  for (const auto& v : r.ListadetVerbas) v->ideEstabLot = primeiro;
  // Every establishment carries a rubric line (the layouts require one): the last line is the last
  // establishment's.
  if (r.ListaideEstabLot.size() > 1 && r.ListadetVerbas.size() > 1)
    r.ListadetVerbas.back()->ideEstabLot = r.ListaideEstabLot.back().get();
  for (const auto& a : r.ListainfoAgNocivo) a->ideEstabLot = primeiro;
}

class ConstrucaoS2299 : public FolhaTeste {
protected:
  ConstrucaoS2299() {
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    janela.SetMarcado("cbS2299", true);
    folha.PastaImportacao = "/exp";
  }
  // A termination with every field the builder reads, as the reader stores them: two statements,
  // two establishments, three rubric lines and two exposures.
  TS2299& Desligamento() {
    folha.VetorTS2299.push_back(NovoRegistroFolha<TS2299>());
    TS2299& r = *folha.VetorTS2299.back();
    r.sequencial = "21";
    r.indRetif = "1";
    r.nrRecibo = "1.9.000";
    r.tpAmb = "2";
    r.procEmi = "1";
    r.verProc = "Folha 3.2";
    r.tpInsc = "1";
    r.nrInsc = "99999999";
    r.cpfTrab = "52998224725";
    r.nisTrab = "12345678901";
    r.matricula = "MAT 10";
    r.mtvDeslig = "02";
    r.dtDeslig = "31/01/2020";
    r.indPagtoAPI = "0";
    r.dtProjFimAPI = "01/03/2020";
    r.pensAlim = "3";
    r.percAliment = "12.5";
    r.vrAlim = "300,10";
    r.indCumprParc = "2";
    r.observacao = "Demissão";
    r.AdicionarDmDev("DM1");
    r.AdicionarDmDev("DM2");
    r.AdicionarideEstabLot("0", "11222333000181", "LOT1");
    r.AdicionarideEstabLot("3", "11444777000161", "LOT2");
    r.AdicionardetVerbas("R001", "TAB1", "1.5", "2", "10", "1234.56");
    r.AdicionardetVerbas("R002", "TAB2", "", "", "", "20,5");
    r.AdicionardetVerbas("R003", "", "", "", "", "7");
    r.AdicionarinfoAgNocivo("0");
    r.AdicionarinfoAgNocivo("2");
    Ligar(r);
    return r;
  }

  TS2299Collection& Lista() { return *janela.Componente().Eventos()->NaoPeriodicos()->S2299(); }
  TEvtDeslig& Evento(int i) { return *Lista()[i]->EvtDeslig(); }
};

TEST_F(ConstrucaoS2299, EveryMappingRowAndTheNesting) {
  Desligamento();
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 1) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  TEvtDeslig& ev = Evento(0);
  EXPECT_EQ(ev.Id, "");
  EXPECT_EQ(ev.Sequencial, 0);
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.IdeEvento.indRetif, ireRetificacao);
  EXPECT_EQ(ev.IdeEvento.NrRecibo, "1.9.000");
  EXPECT_EQ(ev.IdeEvento.VerProc, "Folha3.2");
  EXPECT_EQ(ev.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(ev.IdeEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.IdeVinculo.cpfTrab, "52998224725");
  EXPECT_EQ(ev.IdeVinculo.nisTrab, "12345678901");
  EXPECT_EQ(ev.IdeVinculo.matricula, "MAT 10");

  const TInfoDeslig& d = ev.InfoDeslig;
  EXPECT_EQ(d.mtvDeslig, "02");
  EXPECT_EQ(d.dtDeslig, EncodeDate(2020, 1, 31));
  EXPECT_EQ(d.indPagtoAPI, tpSim);
  EXPECT_EQ(d.dtProjFimAPI, EncodeDate(2020, 3, 1));
  EXPECT_EQ(d.pensAlim, paPercentualeValordePensaoAlimenticia);
  EXPECT_DOUBLE_EQ(d.percAliment, 12.5);
  EXPECT_DOUBLE_EQ(d.vrAlim, 300.1);
  EXPECT_EQ(d.indCumprParc, cpaCumprimentoParcialEmpregador);
  EXPECT_EQ(d.Observacao, "Demissão");
  ASSERT_EQ(d.observacoes.Count(), 1);
  EXPECT_EQ(d.observacoes[0]->observacao, "Demissão");
  EXPECT_EQ(d.transfTit.cpfSubstituto, "");

  ASSERT_TRUE(d.verbasRescInst());
  const TDmDevCollectionS2299& dm = d.VerbasResc().dmDev;
  ASSERT_EQ(dm.Count(), 2);
  EXPECT_EQ(dm[0]->ideDmDev, "DM1");
  EXPECT_EQ(dm[1]->ideDmDev, "DM2");
  // The establishments belong to the first statement, the rubric lines and the exposure to its first
  // establishment: nothing is declared twice.
  EXPECT_FALSE(dm[1]->infoPerApurInst());
  ASSERT_TRUE(dm[0]->infoPerApurInst());
  const pcesCommon::TideEstabLotCollection& estab = dm[0]->infoPerApur().ideEstabLot;
  ASSERT_EQ(estab.Count(), 2);
  EXPECT_EQ(estab[0]->tpInsc, tiCNPJ);
  EXPECT_EQ(estab[0]->nrInsc, "11222333000181");
  EXPECT_EQ(estab[0]->codLotacao, "LOT1");
  EXPECT_EQ(estab[1]->tpInsc, tiCNO);
  EXPECT_EQ(estab[1]->nrInsc, "11444777000161");
  EXPECT_EQ(estab[1]->codLotacao, "LOT2");
  ASSERT_EQ(estab[1]->detVerbas.Count(), 1);
  EXPECT_EQ(estab[1]->detVerbas[0]->ideTabRubr, "");
  EXPECT_FALSE(estab[1]->infoAgNocivoInst());

  const TRubricaCollection& v = estab[0]->detVerbas;
  ASSERT_EQ(v.Count(), 2);
  EXPECT_EQ(v[0]->codRubr, "R001");
  EXPECT_EQ(v[0]->ideTabRubr, "TAB1");
  EXPECT_DOUBLE_EQ(v[0]->qtdRubr, 1.5);
  EXPECT_DOUBLE_EQ(v[0]->fatorRubr, 2);
  EXPECT_DOUBLE_EQ(v[0]->vrUnit, 10);
  EXPECT_DOUBLE_EQ(v[0]->vrRubr, 1234.56);
  EXPECT_EQ(v[1]->codRubr, "R002");
  EXPECT_DOUBLE_EQ(v[1]->qtdRubr, 0);
  EXPECT_DOUBLE_EQ(v[1]->vrRubr, 20.5);
  for (const TRubricaCollectionItem* i : v) EXPECT_EQ(i->indApurIR, tiaiNormal);
  ASSERT_TRUE(estab[0]->infoAgNocivoInst());
  EXPECT_EQ(estab[0]->infoAgNocivo().grauExp, ge3);  // the last one given

  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S2299.ini"});
  EXPECT_EQ(folha.VetorTS2299[0]->percAliment, "12.5");  // the record keeps its texts
}

using CasoS2299 = folhatest::CasoConstrutor<TS2299, TEvtDeslig>;

// A termination without statements, payments or harmful agents.
void SemVerbas(TS2299& r) {
  r.ListadmDev.clear();
  r.ListaideEstabLot.clear();
  r.ListadetVerbas.clear();
  r.ListainfoAgNocivo.clear();
}

const CasoS2299 kCasosS2299[] = {
    {"NoStatementNoPayments",
     [](TS2299& r) {
       SemVerbas(r);
     },
     [](TEvtDeslig& e) { EXPECT_FALSE(e.InfoDeslig.verbasRescInst()); }, ""},
    {"StatementsWithoutEstablishments",
     [](TS2299& r) {
       r.ListaideEstabLot.clear();
       r.ListadetVerbas.clear();
       r.ListainfoAgNocivo.clear();
     },
     [](TEvtDeslig& e) {
       ASSERT_EQ(e.InfoDeslig.VerbasResc().dmDev.Count(), 2);
       for (const TDMDevCollectionItemS2299* d : e.InfoDeslig.VerbasResc().dmDev) EXPECT_FALSE(d->infoPerApurInst());
     },
     ""},
    {"NoExposureLeavesTheGroupAbsent", [](TS2299& r) { r.ListainfoAgNocivo.clear(); },
     [](TEvtDeslig& e) {
       EXPECT_FALSE(e.InfoDeslig.VerbasResc().dmDev[0]->infoPerApur().ideEstabLot[0]->infoAgNocivoInst());
     },
     ""},
    {"EmptyExposuresAreSkipped",
     [](TS2299& r) {
       r.ListainfoAgNocivo.clear();
       r.AdicionarinfoAgNocivo("3");
       r.AdicionarinfoAgNocivo("");
       Ligar(r);
     },
     [](TEvtDeslig& e) {
       EXPECT_EQ(e.InfoDeslig.VerbasResc().dmDev[0]->infoPerApur().ideEstabLot[0]->infoAgNocivo().grauExp, ge4);
     },
     ""},
    {"EmptyEstablishmentValuesKeepDefaults",
     [](TS2299& r) {
       r.ListaideEstabLot.clear();
       r.AdicionarideEstabLot("1", "", "LOT9");
       Ligar(r);
     },
     [](TEvtDeslig& e) {
       const TideEstabLotItem& i = *e.InfoDeslig.VerbasResc().dmDev[0]->infoPerApur().ideEstabLot[0];
       EXPECT_EQ(i.tpInsc, tiCPF);
       EXPECT_EQ(i.nrInsc, "");
       EXPECT_EQ(i.codLotacao, "LOT9");
       EXPECT_EQ(i.detVerbas.Count(), 3);
     },
     ""},
    {"EmptyHeadValuesLeaveTheirFields",
     [](TS2299& r) { r.indRetif = r.nrRecibo = r.verProc = r.dtProjFimAPI = r.percAliment = r.vrAlim = ""; },
     [](TEvtDeslig& e) {
       EXPECT_EQ(e.IdeEvento.indRetif, ireOriginal);
       EXPECT_EQ(e.IdeEvento.VerProc, "1.0");
       EXPECT_EQ(e.InfoDeslig.dtProjFimAPI, 0);
       EXPECT_DOUBLE_EQ(e.InfoDeslig.percAliment, 0);
       EXPECT_DOUBLE_EQ(e.InfoDeslig.vrAlim, 0);
     },
     ""},
    // Each group under the parent it names: the second establishment under the second statement
    // with the third rubric line; no line twice, none left out.
    {"GroupsUnderTheParentsTheyName",
     [](TS2299& r) {
       r.ListaideEstabLot[1]->dmDev = r.ListadmDev[1].get();
       r.ListadetVerbas[2]->ideEstabLot = r.ListaideEstabLot[1].get();
       r.ListainfoAgNocivo[1]->ideEstabLot = r.ListaideEstabLot[1].get();
     },
     [](TEvtDeslig& e) {
       const TDmDevCollectionS2299& dm = e.InfoDeslig.VerbasResc().dmDev;
       ASSERT_EQ(dm.Count(), 2);
       ASSERT_EQ(dm[0]->infoPerApur().ideEstabLot.Count(), 1);
       ASSERT_EQ(dm[1]->infoPerApur().ideEstabLot.Count(), 1);
       const TideEstabLotItem& um = *dm[0]->infoPerApur().ideEstabLot[0];
       const TideEstabLotItem& dois = *dm[1]->infoPerApur().ideEstabLot[0];
       EXPECT_EQ(um.codLotacao, "LOT1");
       ASSERT_EQ(um.detVerbas.Count(), 2);
       EXPECT_EQ(um.detVerbas[1]->codRubr, "R002");
       EXPECT_EQ(um.infoAgNocivo().grauExp, ge1);
       EXPECT_EQ(dois.codLotacao, "LOT2");
       ASSERT_EQ(dois.detVerbas.Count(), 1);
       EXPECT_EQ(dois.detVerbas[0]->codRubr, "R003");
       EXPECT_EQ(dois.infoAgNocivo().grauExp, ge3);
     },
     ""},
    // The death certificate and the lawsuit go with their reasons, never with another.
    {"DeathCertificateOfADeath",
     [](TS2299& r) {
       r.mtvDeslig = "09";
       r.nrCertObito = "CO1";
     },
     [](TEvtDeslig& e) { EXPECT_EQ(e.InfoDeslig.nrCertObito, "CO1"); }, ""},
    {"LawsuitOfACourtDecision",
     [](TS2299& r) {
       r.mtvDeslig = "17";
       r.nrProcTrab = "00012345620248260100";
     },
     [](TEvtDeslig& e) { EXPECT_EQ(e.InfoDeslig.nrProcTrab, "00012345620248260100"); }, ""},
    {"DeathCertificateWithAnotherReason", [](TS2299& r) { r.nrCertObito = "CO1"; }, nullptr,
     "campo [infoDeslig] nrCertObito, valor \"CO1\": a certidão de óbito só vai com os motivos 09 e 10, e "
     "[infoDeslig] mtvDeslig é \"02\""},
    {"LawsuitWithAnotherReason", [](TS2299& r) { r.nrProcTrab = "00012345620248260100"; }, nullptr,
     "campo [infoDeslig] nrProcTrab, valor \"00012345620248260100\": o processo trabalhista só vai com o motivo 17"},
    // The substitute holder goes with its reason, 34 (no payments there), never with another.
    {"SubstituteHolderOfReason34",
     [](TS2299& r) {
       r.mtvDeslig = "34";
       r.cpfSubstituto = "11144477735";
       r.transfTitdtNascto = "15/01/1980";
       SemVerbas(r);
     },
     [](TEvtDeslig& e) {
       EXPECT_EQ(e.InfoDeslig.transfTit.cpfSubstituto, "11144477735");
       EXPECT_EQ(e.InfoDeslig.transfTit.dtNascto, EncodeDate(1980, 1, 15));
     },
     ""},
    {"SubstituteHolderWithAnotherReason", [](TS2299& r) { r.cpfSubstituto = "11144477735"; }, nullptr,
     "campo [transfTit] cpfSubstituto, valor \"11144477735\": o substituto (transfTit) só vai com o motivo 34, e "
     "[infoDeslig] mtvDeslig é \"02\""},
    {"SubstituteHolderWithoutItsBirthDate",
     [](TS2299& r) {
       r.mtvDeslig = "34";
       r.cpfSubstituto = "11144477735";
       SemVerbas(r);
     },
     nullptr, "campo [transfTit] dtNascto, valor \"\": valor não informado"},
    // The payments of a reason whose payments go with the successor: never dropped in silence.
    {"PaymentsWithAReasonThatSendsNone",
     [](TS2299& r) {
       r.mtvDeslig = "11";
       r.cnpjEmpSucessora = "11222333000181";
     },
     nullptr,
     "campo [dmDev01] ideDmDev, valor \"DM1\": as verbas rescisórias não vão com o motivo do desligamento, e "
     "[infoDeslig] mtvDeslig é \"11\""},
    {"EstablishmentsOfNoStatement", [](TS2299& r) { r.ListadmDev.clear(); }, nullptr,
     "grupo ideEstabLot 1 sem dmDev a que pertença no registro"},
    {"RubricLineWithoutItsEstablishment", [](TS2299& r) { r.ListadetVerbas[1]->ideEstabLot = nullptr; }, nullptr,
     "grupo detVerbas 2 sem ideEstabLot a que pertença no registro"},
    // 2.x requires the notice's fulfilment: never "in full" for a code not given.
    {"NoticeFulfilmentNotGiven", [](TS2299& r) { r.indCumprParc = ""; }, nullptr,
     "campo [infoDeslig] indCumprParc, valor \"\": cumprimento do aviso prévio não informado"},
    {"NoticeFulfilmentOutOfItsList", [](TS2299& r) { r.indCumprParc = "5"; }, nullptr,
     "campo [infoDeslig] indCumprParc, valor \"5\""},
    {"AlimonyPercentUnreadable", [](TS2299& r) { r.percAliment = "12,5%"; }, nullptr, "campo percAliment, valor \"12,5%\""},
    {"AlimonyAmountUnreadable", [](TS2299& r) { r.vrAlim = "1.234,56"; }, nullptr, "campo vrAlim, valor \"1.234,56\""},
    {"RubricAmountUnreadable", [](TS2299& r) { r.ListadetVerbas[1]->vrRubr = "1.234,5,6"; }, nullptr,
     "campo vrRubr, valor \"1.234,5,6\""},
    // The required amounts and indicators are never assumed.
    {"RubricAmountNotGiven", [](TS2299& r) { r.ListadetVerbas[2]->vrRubr = ""; }, nullptr,
     "campo vrRubr, valor \"\": valor da rubrica não informado"},
    {"StatementIdNotGiven", [](TS2299& r) { r.ListadmDev[1]->ideDmDev = ""; }, nullptr,
     "campo ideDmDev, valor \"\": identificador do demonstrativo não informado"},
    {"NoticePaidNotGiven", [](TS2299& r) { r.indPagtoAPI = ""; }, nullptr,
     "campo indPagtoAPI, valor \"\": indicativo de aviso prévio indenizado não informado"},
    {"RubricQuantityUnreadable", [](TS2299& r) { r.ListadetVerbas[0]->qtdRubr = "x"; }, nullptr,
     "campo qtdRubr, valor \"x\""},
    // The file's code 5 (stored 4) is named as the file writes it.
    {"AlimonyKindOutOfRange", [](TS2299& r) { r.pensAlim = "4"; }, nullptr, "campo pensAlim, valor \"5\""},
    // What the file does not state is never "no alimony" or a CNPJ.
    {"AlimonyKindNotGiven", [](TS2299& r) { r.pensAlim = ""; }, nullptr,
     "campo pensAlim, valor \"\": indicativo de pensão alimentícia não informado"},
    {"EstablishmentKindNotGiven",
     [](TS2299& r) {
       r.ListaideEstabLot.clear();
       r.AdicionarideEstabLot("", "11222333000181", "LOT9");
       Ligar(r);
     },
     nullptr, "campo ideEstabLot.tpInsc, valor \"\": tipo de inscrição do estabelecimento não informado"},
    {"ExposureOutOfRange", [](TS2299& r) { r.ListainfoAgNocivo[0]->grauExp = "4"; }, nullptr, "campo grauExp, valor \"4\""},
    {"EstablishmentKindOutOfRange", [](TS2299& r) { r.ListaideEstabLot[0]->tpInsc = "6"; }, nullptr, "valor \"6\""},
    {"NoticePaidNeitherYesNorNo", [](TS2299& r) { r.indPagtoAPI = "X"; }, nullptr, "campo indPagtoAPI, valor \"X\""},
    {"IndRetifOutOfRange", [](TS2299& r) { r.indRetif = "2"; }, nullptr, "campo indRetif, valor \"2\""},
    {"TerminationDateUnreadable", [](TS2299& r) { r.dtDeslig = "31/02/2020"; }, nullptr,
     "campo dtDeslig, valor \"31/02/2020\""},
    {"ProjectedEndUnreadable", [](TS2299& r) { r.dtProjFimAPI = "março"; }, nullptr, "campo dtProjFimAPI, valor \"março\""},
};

class VariacoesS2299 : public ConstrucaoS2299, public ::testing::WithParamInterface<CasoS2299> {};

TEST_P(VariacoesS2299, EventOrErrorPath) {
  GetParam().preparar(Desligamento());
  folha.GerarEventosSelecionados();
  folhatest::ConferirCaso(GetParam(), "S2299", janela, folha.PastaErro, [&] { return Lista().Count(); },
                          [&]() -> TEvtDeslig& { return Evento(0); });
}

INSTANTIATE_TEST_SUITE_P(S2299, VariacoesS2299, ::testing::ValuesIn(kCasosS2299), folhatest::NomeCaso<CasoS2299>);

// What the reason decides in S-1.0, where the layout says more than 2.x: the payments of 43 and 44
// go nowhere ("verbasResc: N (se mtvDeslig = [11, 12, 13, 25, 28, 29, 30, 34, 36, 43, 44] ...)"), and
// a statement states its establishments ("infoPerApur: O (se não existir o grupo infoPerAnt)"; the
// file has no earlier periods).
TEST_F(ConstrucaoS2299, InS10TheReasonAndTheStatementsDecideThePayments) {
  ConfigurarComponente(veS01_00_00, tePessoaJuridica);
  const struct {
    const char* nome;
    std::function<void(TS2299&)> preparar;
    const char* erro;  // "" built
  } casos[] = {
      {"43 with payments",
       [](TS2299& r) {
         r.mtvDeslig = "43";
         r.cnpjEmpSucessora = "11222333000181";
       },
       "campo [dmDev01] ideDmDev, valor \"DM1\": as verbas rescisórias não vão com o motivo do desligamento, e "
       "[infoDeslig] mtvDeslig é \"43\""},
      {"44 with payments", [](TS2299& r) { r.mtvDeslig = "44"; }, "[infoDeslig] mtvDeslig é \"44\""},
      // The reason is quoted as the file writes it, a tab shown as such.
      {"44 with a tab, with payments", [](TS2299& r) { r.mtvDeslig = "44\t"; }, "[infoDeslig] mtvDeslig é \"44\\t\""},
      {"a statement without establishments",
       [](TS2299& r) {
         for (const auto& e : r.ListaideEstabLot) e->dmDev = r.ListadmDev[1].get();
       },
       "campo ideDmDev, valor \"DM1\": demonstrativo 1 sem estabelecimento ([ideEstabLot...]); o leiaute S-1.0 exige "
       "infoPerApur quando não há infoPerAnt"},
      {"each statement with its establishment",
       [](TS2299& r) { r.ListaideEstabLot[1]->dmDev = r.ListadmDev[1].get(); }, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    folha.VetorTS2299.clear();
    janela.Mensagens.clear();
    Lista().Clear();
    k.preparar(Desligamento());
    folha.GerarEventosSelecionados();
    if (*k.erro == '\0') {
      ASSERT_EQ(Lista().Count(), 1) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
      ASSERT_TRUE(Evento(0).GerarXML());
      EXPECT_EQ(folhatest::Valor(Evento(0).XML(), "evtDeslig", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/codLotacao"),
                "LOT1|LOT2");
    } else {
      EXPECT_EQ(Lista().Count(), 0);
      ASSERT_EQ(janela.Mensagens.size(), 1u);
      EXPECT_NE(janela.Mensagens[0].find(k.erro), std::string::npos) << janela.Mensagens[0];
    }
  }
}

// S-1.0 has no element for the notice's fulfilment: one the file gives, whatever its text, is named
// in the Log (the writer's alert), never dropped without a word, and never refuses the event.
TEST_F(ConstrucaoS2299, InS10TheNoticesFulfilmentGivenIsNamedInTheLog) {
  ConfigurarComponente(veS01_00_00, tePessoaJuridica);
  for (const char* dado : {"2", "7", ""}) {
    SCOPED_TRACE(dado);
    folha.VetorTS2299.clear();
    janela.Mensagens.clear();
    Lista().Clear();
    TS2299& r = Desligamento();
    r.ListaideEstabLot[1]->dmDev = r.ListadmDev[1].get();  // each statement with its establishment
    r.indCumprParc = dado;
    folha.GerarEventosSelecionados();
    ASSERT_EQ(Lista().Count(), 1) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
    ASSERT_TRUE(Evento(0).GerarXML());
    EXPECT_EQ(Evento(0).XML().find("indCumprParc"), std::string::npos);
    bool alertado = false;
    for (int i = 0; i < Evento(0).AlertasLeiaute().Count(); ++i)
      alertado = alertado || Evento(0).AlertasLeiaute()[i].find("S-2299: indCumprParc não cabe no leiaute S-1.0 e "
                                                                 "não será enviado") != std::string::npos;
    EXPECT_EQ(alertado, *dado != '\0');
  }
}

// Every reason of each layout's table, on both roads, with and without a successor: the successor
// is sent where the layout has it, required where the layout requires it, and refused naming its
// key where the layout has no place for it; the INI text and the payroll file give the same outcome.
//  2.x (the successions): 11, 12, 13, 25, 28, 29 and 30 take it, none requires it;
//  S-1.0 sucessaoVinc: "CONDICAO_GRUPO: O (se {mtvDeslig}(2299_infoDeslig_mtvDeslig) = [11, 12, 13, 28,
//  29, 37, 43]); N (nos demais casos)".
TEST_F(ConstrucaoS2299, EveryReasonOfTheLayoutTakesTheSuccessorAsTheLayoutSaysOnBothRoads) {
  const std::string ini =
      "[evtDeslig]\nId=ID1123456780001902024031510203000001\nSequencial=1\n[ideEvento]\nindRetif=1\nprocEmi=1\n"
      "verProc=1.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n[ideVinculo]\ncpfTrab=52998224725\n"
      "nisTrab=12345678901\nmatricula=MAT 10\n[infoDeslig]\ndtDeslig=31/01/2020\nindPagtoAPI=N\npensAlim=0\n"
      "indCumprParc=0\n";
  const std::string sucessora = "[sucessaoVinc]\ntpInsc=1\nnrInsc=11222333000181\n";
  // The groups S-1.0 requires of 34 and 36 (the substitute holder, the new CPF).
  const auto outros = [](const std::string& mtv) -> std::string {
    if (mtv == "34") return "[transfTit]\ncpfSubstituto=11144477735\ndtNascto=15/01/1980\n";
    if (mtv == "36") return "[mudancaCPF]\nnovoCPF=11144477735\n";
    return "";
  };
  // The outcome: "enviada" (the successor at its elements), "sem" (built without it), "recusada" (the
  // load or the build refused, naming the successor's key), or the message of anything else.
  const auto resultadoIni = [&](const std::string& mtv, bool comSucessora) -> std::string {
    TEvtDeslig ev(&janela.Componente());
    try {
      ev.LerArqIni(ini + "mtvDeslig=" + mtv + "\n" + (comSucessora ? sucessora : "") + outros(mtv));
    } catch (const std::exception& e) {
      const std::string m = e.what();
      return m.find("seção [sucessaoVinc], chave ") != std::string::npos ? "recusada" : m;
    }
    const std::string nr = folhatest::Valor(ev.XML(), "evtDeslig", "infoDeslig/sucessaoVinc/" +
                                            std::string(janela.Componente().Configuracoes()->Geral()->VersaoDF ==
                                                                veS01_00_00 ? "nrInsc" : "cnpjSucessora"));
    return nr == "11222333000181" ? "enviada" : nr.empty() ? "sem" : nr;
  };
  const auto resultadoFolha = [&](const std::string& mtv, bool comSucessora) -> std::string {
    folha.VetorTS2299.clear();
    janela.Mensagens.clear();
    Lista().Clear();
    TS2299& r = Desligamento();
    r.mtvDeslig = mtv;
    r.cnpjEmpSucessora = comSucessora ? "11222333000181" : "";
    if (mtv == "34") {
      r.cpfSubstituto = "11144477735";
      r.transfTitdtNascto = "15/01/1980";
    }
    SemVerbas(r);
    folha.GerarEventosSelecionados();
    if (Lista().Count() == 0) {
      const std::string m = janela.Mensagens.empty() ? "nenhum evento" : janela.Mensagens[0];
      return m.find("campo [sucessaoVinc] cnpjEmpSucessora") != std::string::npos ? "recusada"
             : m.find("campo [infoDeslig] mtvDeslig") != std::string::npos  ? "recusada por mtvDeslig"
                                                                            : m;
    }
    TEvtDeslig& ev = Evento(0);
    if (!ev.GerarXML()) return "não escrito";
    const bool s10 = janela.Componente().Configuracoes()->Geral()->VersaoDF == veS01_00_00;
    const std::string nr =
        folhatest::Valor(ev.XML(), "evtDeslig", std::string("infoDeslig/sucessaoVinc/") + (s10 ? "nrInsc" : "cnpjSucessora"));
    return nr == "11222333000181" ? "enviada" : nr.empty() ? "sem" : nr;
  };
  const struct {
    TVersaoeSocial leiaute;
    int ultimo;
    std::set<int> comSucessora;
    bool exigida;
  } leiautes[] = {
      {ve02_05_00, 40, {11, 12, 13, 25, 28, 29, 30}, false},
      {veS01_00_00, 47, {11, 12, 13, 28, 29, 37, 43}, true},
  };
  for (const auto& l : leiautes) {
    ConfigurarComponente(l.leiaute, tePessoaJuridica);
    for (int m = 1; m <= l.ultimo; ++m) {
      char mtv[3];
      std::snprintf(mtv, sizeof mtv, "%02d", m);
      SCOPED_TRACE(VersaoeSocialToStr(l.leiaute) + " mtvDeslig " + mtv);
      const bool cabe = l.comSucessora.count(m) > 0;
      const std::string com = cabe ? "enviada" : "recusada";
      const std::string sem = cabe && l.exigida ? "recusada" : "sem";
      EXPECT_EQ(resultadoIni(mtv, true), com);
      EXPECT_EQ(resultadoFolha(mtv, true), com);
      EXPECT_EQ(resultadoIni(mtv, false), sem);
      // The file has no key for the new CPF S-1.0 requires of 36: there the reason is refused.
      EXPECT_EQ(resultadoFolha(mtv, false), l.exigida && m == 36 ? "recusada por mtvDeslig" : sem);
    }
  }
}

}  // namespace
