// The S-2299 builder: every mapping row, the payment groups nested under the parents the payroll's
// sections name (the reader's links), and bad records through the error path.
#include <gtest/gtest.h>

#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2299.h"
#include "payroll/records/US2299.h"
#include "tests/payroll/ConstrutorTestSupport.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

// As the reader links a file whose groups all name the first statement and its first establishment.
void Ligar(TS2299& r) {
  for (const auto& e : r.ListaideEstabLot) e->dmDev = r.ListadmDev.empty() ? nullptr : r.ListadmDev[0].get();
  US2299::TSideEstabLot* primeiro = r.ListaideEstabLot.empty() ? nullptr : r.ListaideEstabLot[0].get();
  for (const auto& v : r.ListadetVerbas) v->ideEstabLot = primeiro;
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
    r.mtvDeslig = "11";
    r.dtDeslig = "31/01/2020";
    r.indPagtoAPI = "0";
    r.dtProjFimAPI = "01/03/2020";
    r.pensAlim = "3";
    r.percAliment = "12.5";
    r.vrAlim = "300,10";
    r.nrCertObito = "CO1";
    r.observacao = "Demissão";
    r.cpfSubstituto = "11144477735";
    r.cnpjEmpSucessora = "11222333000181";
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
  EXPECT_EQ(d.mtvDeslig, "11");
  EXPECT_EQ(d.dtDeslig, EncodeDate(2020, 1, 31));
  EXPECT_EQ(d.indPagtoAPI, tpSim);
  EXPECT_EQ(d.dtProjFimAPI, EncodeDate(2020, 3, 1));
  EXPECT_EQ(d.pensAlim, paPercentualeValordePensaoAlimenticia);
  EXPECT_DOUBLE_EQ(d.percAliment, 12.5);
  EXPECT_DOUBLE_EQ(d.vrAlim, 300.1);
  EXPECT_EQ(d.SucessaoVinc.nrInsc, "11222333000181");
  EXPECT_EQ(d.nrCertObito, "");  // not read
  EXPECT_EQ(d.Observacao, "");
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
  EXPECT_EQ(estab[1]->detVerbas.Count(), 0);
  EXPECT_FALSE(estab[1]->infoAgNocivoInst());

  const TRubricaCollection& v = estab[0]->detVerbas;
  ASSERT_EQ(v.Count(), 3);
  EXPECT_EQ(v[0]->codRubr, "R001");
  EXPECT_EQ(v[0]->ideTabRubr, "TAB1");
  EXPECT_DOUBLE_EQ(v[0]->qtdRubr, 1.5);
  EXPECT_DOUBLE_EQ(v[0]->fatorRubr, 2);
  EXPECT_DOUBLE_EQ(v[0]->vrUnit, 10);
  EXPECT_DOUBLE_EQ(v[0]->vrRubr, 1234.56);
  EXPECT_EQ(v[1]->codRubr, "R002");
  EXPECT_DOUBLE_EQ(v[1]->qtdRubr, 0);
  EXPECT_DOUBLE_EQ(v[1]->vrRubr, 20.5);
  EXPECT_EQ(v[2]->ideTabRubr, "");
  for (const TRubricaCollectionItem* i : v) EXPECT_EQ(i->indApurIR, tiaiNormal);
  ASSERT_TRUE(estab[0]->infoAgNocivoInst());
  EXPECT_EQ(estab[0]->infoAgNocivo().grauExp, ge3);  // the last one given

  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S2299.ini"});
  EXPECT_EQ(folha.VetorTS2299[0]->percAliment, "12.5");  // the record keeps its texts
}

using CasoS2299 = folhatest::CasoConstrutor<TS2299, TEvtDeslig>;

const CasoS2299 kCasos[] = {
    {"NoStatementNoPayments",
     [](TS2299& r) {
       r.ListadmDev.clear();
       r.ListaideEstabLot.clear();
       r.ListadetVerbas.clear();
       r.ListainfoAgNocivo.clear();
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
    {"EstablishmentsOfNoStatement", [](TS2299& r) { r.ListadmDev.clear(); }, nullptr,
     "grupo ideEstabLot 1 sem dmDev a que pertença no registro"},
    {"RubricLineWithoutItsEstablishment", [](TS2299& r) { r.ListadetVerbas[1]->ideEstabLot = nullptr; }, nullptr,
     "grupo detVerbas 2 sem ideEstabLot a que pertença no registro"},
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

INSTANTIATE_TEST_SUITE_P(S2299, VariacoesS2299, ::testing::ValuesIn(kCasos), folhatest::NomeCaso<CasoS2299>);

}  // namespace
