// The periodic samples (S-1202 ... S-1300): one event of fixed values per ticked box, compared value
// by value with the published sample tables; their refusal of the production environment.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1202.h"
#include "esocial/events/pcesS1207.h"
#include "esocial/events/pcesS1250.h"
#include "esocial/events/pcesS1260.h"
#include "esocial/events/pcesS1270.h"
#include "esocial/events/pcesS1280.h"
#include "esocial/events/pcesS1295.h"
#include "esocial/events/pcesS1298.h"
#include "esocial/events/pcesS1300.h"
#include "payroll/records/UUtil.h"
#include "tests/payroll/AmostrasTestSupport.h"

namespace {

using namespace amostrastest;

// Adds typed access to the periodic lists on top of the shared fixture, which supplies the form
// (janela), the generator (folha) and helpers such as Gerar and Ambiente.
class AmostrasPeriodicas : public AmostraTeste {
protected:
  // Walks from the form's component to the lists on each call and keeps no pointer of its own, so
  // it can be called before or after a run. Nothing on the way is checked for null.
  TPeriodicos& P() { return *janela.Componente().Eventos()->Periodicos(); }
};

// The header of each sample, as the sample table gives it.
struct CasoCabecalhoPeriodico {
  // The box name has three uses: it ticks the box, selects the list in LerCabecalhoPeriodico and
  // becomes the suffix of the test name.
  const char* caixa;
  const char* perApur;
  // Only null against non-null selects the header type to check; the text itself is then compared
  // with NrRecibo.
  const char* recibo;   // nullptr: the event has no rectification fields
  tpTpInsc tpInsc;
  bool numeroDaJanela;  // the employer is the form's number; else the fixed CPF of the samples
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes instead of its box name.
void PrintTo(const CasoCabecalhoPeriodico& c, std::ostream* os) { *os << c.caixa; }

// Each row runs through both parameterized tests below, so the nine rows give eighteen tests. A
// new row also needs its own branch in LerCabecalhoPeriodico.
const CasoCabecalhoPeriodico kCabecalhosPeriodicos[] = {
    {"cbS1202", "2015-05", "", tiCNPJ, true},      {"cbS1207", "2017-05", kRecibo, tiCNPJ, true},
    {"cbS1250", "2015-06", kRecibo, tiCNPJ, true}, {"cbS1260", "2015-06", kRecibo, tiCPF, false},
    {"cbS1270", "2015-06", kRecibo, tiCNPJ, true}, {"cbS1280", "2015-06", kRecibo, tiCNPJ, true},
    {"cbS1295", "2015-06", kRecibo, tiCNPJ, true}, {"cbS1298", "2015-06", nullptr, tiCNPJ, true},
    {"cbS1300", "2015-06", kRecibo, tiCNPJ, true},
};

// What the headers of the nine kinds have in common, read from the one event of the kind's list.
struct CabecalhoPeriodico {
  // Filled in even when it is not 1, while the pointers below then stay null. Callers must check
  // it before they follow any of them.
  int quantos = 0;
  // This pointer and the ones below refer to parts of an event held by the list. They own nothing
  // and must not be used once the list has been cleared.
  TeSocial* ev = nullptr;
  // When one event was found, exactly one of ide3 and ide4 is set, depending on the header type
  // that the event class declares.
  TIdeEvento3* ide3 = nullptr;
  TIdeEvento4* ide4 = nullptr;
  TIdeEmpregador* empregador = nullptr;
};

// The list and event classes differ per kind, so both are template parameters. The callable takes
// a list item and returns a pointer to its event, whose members are then looked up at compile
// time.
template <class TLista, class F>
CabecalhoPeriodico LerPeriodico(TLista& lista, F evento) {
  CabecalhoPeriodico c;
  c.quantos = lista.Count();
  if (c.quantos == 1) {
    auto* e = evento(*lista[0]);
    c.ev = e;
    // Event classes spell their header members in two ways: S-1260 has IdeEmpregador where S-1207
    // has ideEmpregador. Because the type of e depends on the template parameters, the branch not
    // taken is never instantiated, and the missing spelling causes no compile error.
    if constexpr (requires { e->IdeEvento; }) {
      // Without extra parentheses, decltype yields the member's declared type. Writing
      // decltype((e->IdeEvento)) would yield a reference, the comparison would always be false,
      // and a TIdeEvento4 header would fall into the other branch and not compile.
      if constexpr (std::is_same_v<decltype(e->IdeEvento), TIdeEvento4>)
        c.ide4 = &e->IdeEvento;
      else
        c.ide3 = &e->IdeEvento;
      c.empregador = &e->IdeEmpregador;
    } else {
      // The lower-case spelling is taken to go with TIdeEvento3; an unrelated header type here
      // would stop the build at this assignment.
      c.ide3 = &e->ideEvento;
      c.empregador = &e->ideEmpregador;
    }
  }
  return c;
}

// Turns the box name, known only at run time, into the matching list and accessor. The lambdas are
// needed because the accessor names differ from kind to kind, even in their first letter.
CabecalhoPeriodico LerCabecalhoPeriodico(TPeriodicos& p, const std::string& caixa) {
  if (caixa == "cbS1202") return LerPeriodico(*p.S1202(), [](auto& i) { return i.evtRmnRPPS(); });
  if (caixa == "cbS1207") return LerPeriodico(*p.S1207(), [](auto& i) { return i.evtBenPrRP(); });
  if (caixa == "cbS1250") return LerPeriodico(*p.S1250(), [](auto& i) { return i.EvtAqProd(); });
  if (caixa == "cbS1260") return LerPeriodico(*p.S1260(), [](auto& i) { return i.EvtComProd(); });
  if (caixa == "cbS1270") return LerPeriodico(*p.S1270(), [](auto& i) { return i.EvtContratAvNP(); });
  if (caixa == "cbS1280") return LerPeriodico(*p.S1280(), [](auto& i) { return i.EvtInfoComplPer(); });
  if (caixa == "cbS1295") return LerPeriodico(*p.S1295(), [](auto& i) { return i.evtTotConting(); });
  if (caixa == "cbS1298") return LerPeriodico(*p.S1298(), [](auto& i) { return i.EvtReabreEvPer(); });
  // The last kind is also the fallback: any name not matched above reads the S-1300 list, so a
  // forgotten branch shows up as a wrong count or header rather than as an error here.
  return LerPeriodico(*p.S1300(), [](auto& i) { return i.EvtContrSindPatr(); });
}

// Joins the fixture with the table row, which TEST_P then reads through GetParam.
class CabecalhosPeriodicos : public AmostrasPeriodicas, public ::testing::WithParamInterface<CasoCabecalhoPeriodico> {};

TEST_P(CabecalhosPeriodicos, OneEventWithTheTablesHeader) {
  const CasoCabecalhoPeriodico& c = GetParam();
  Gerar(c.caixa);
  CabecalhoPeriodico h = LerCabecalhoPeriodico(P(), c.caixa);
  // Has to be fatal: with any other count the pointers in h are null and the lines below would
  // dereference them.
  ASSERT_EQ(h.quantos, 1);
  // The total over the whole component is checked as well, so an event landing in some other list
  // would be noticed.
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 1);
  EXPECT_EQ(h.ev->Sequencial, 0);
  EXPECT_EQ(h.ev->Id, "");
  // Tests the pointer and not the text. Of the nine rows only cbS1298 holds nullptr and goes to
  // the TIdeEvento4 branch.
  if (c.recibo) {
    ASSERT_NE(h.ide3, nullptr);
    EXPECT_EQ(h.ide3->indRetif, ireOriginal);
    EXPECT_EQ(h.ide3->NrRecibo, c.recibo);
    EXPECT_EQ(h.ide3->IndApuracao, iapuMensal);
    EXPECT_EQ(h.ide3->perApur, c.perApur);
    EXPECT_EQ(h.ide3->ProcEmi, peAplicEmpregador);
    EXPECT_EQ(h.ide3->VerProc, "1.0");
  } else {
    ASSERT_NE(h.ide4, nullptr);
    EXPECT_EQ(h.ide4->IndApuracao, iapuMensal);
    EXPECT_EQ(h.ide4->perApur, c.perApur);
    EXPECT_EQ(h.ide4->ProcEmi, peAplicEmpregador);
    EXPECT_EQ(h.ide4->VerProc, "1.0");
  }
  EXPECT_EQ(h.empregador->TpInsc, c.tpInsc);
  if (c.numeroDaJanela) {
    EXPECT_EQ(h.empregador->NrInsc, kEmpregador);
  } else {
    // The fixed CPF is checked by length and by CPFValido, not against a literal, so another valid
    // number would pass too.
    EXPECT_EQ(h.empregador->NrInsc.size(), 11u);
    EXPECT_TRUE(CPFValido(h.empregador->NrInsc)) << h.empregador->NrInsc;
  }
  // No file entry, no progress, no message.
  ConferirSemCabecaDeRegistros();

  // A second run clears the lists first: again one event.
  folha.GerarEventosSelecionados();
  // The header is read again because h still points at the event of the first run. Without the
  // clearing, both counts would be 2.
  EXPECT_EQ(LerCabecalhoPeriodico(P(), c.caixa).quantos, 1);
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 1);
}

TEST_P(CabecalhosPeriodicos, ProductionIsRefusedAndNothingIsAdded) {
  // Skipping three characters drops the "cbS" prefix: "cbS1202" + 3 is "1202", which gives
  // "S-1202". The box names must therefore keep a prefix of exactly that length.
  ConferirRecusaEmProducao(GetParam().caixa, std::string("S-") + (GetParam().caixa + 3));
}

// Names each case after its box, as in
// Amostras/CabecalhosPeriodicos.OneEventWithTheTablesHeader/cbS1202. GoogleTest needs these
// suffixes to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Amostras, CabecalhosPeriodicos, ::testing::ValuesIn(kCabecalhosPeriodicos),
                         [](const ::testing::TestParamInfo<CasoCabecalhoPeriodico>& i) { return std::string(i.param.caixa); });

// S-1260 declares a fixed natural person as employer whatever the form holds; S-1207 (a pension
// regime's body, a legal entity in S-1.0) takes the form's number.
TEST_F(AmostrasPeriodicas, TheS1260EmployerIsAFixedCpfAndTheS1207OneTheForms) {
  // Set before generating, since the number has to be on the form when the events are built. It
  // differs from the fixture's usual number, so a value fixed in S-1207 would be caught.
  janela.SetTexto("edtIdEmpregador", "99999999000199");
  janela.SetMarcado("cbS1207", true);
  // Ticks the second box and generates with the first still ticked, so one run yields both events
  // read below.
  Gerar("cbS1260");
  const TIdeEmpregador& a = P().S1207()->Items(0)->evtBenPrRP()->ideEmpregador;
  const TIdeEmpregador& b = P().S1260()->Items(0)->EvtComProd()->IdeEmpregador;
  EXPECT_EQ(a.TpInsc, tiCNPJ);
  EXPECT_EQ(a.NrInsc, "99999999000199");
  EXPECT_EQ(b.TpInsc, tiCPF);
  EXPECT_TRUE(CPFValido(b.NrInsc));
  EXPECT_NE(b.NrInsc, "99999999000199");
}

// Shared by the current and the earlier period, which carry the same item. A fatal failure here
// leaves only this helper; the calling test goes on with its next line.
void ConferirItemS1202(const TRubricaCollection& itens) {
  ASSERT_EQ(itens.Count(), 1);
  const TRubricaCollectionItem& i = *itens[0];
  EXPECT_EQ(i.codRubr, "987654");
  EXPECT_EQ(i.ideTabRubr, "E380");
  EXPECT_DOUBLE_EQ(i.qtdRubr, 100);
  EXPECT_DOUBLE_EQ(i.fatorRubr, 50);
  // The amounts are independent table values, not a calculation: 100 units at 3296.35 would be
  // 329635, while vrRubr is 3330.3.
  EXPECT_DOUBLE_EQ(i.vrUnit, 3296.35);
  EXPECT_DOUBLE_EQ(i.vrRubr, 3330.3);
  EXPECT_EQ(i.indApurIR, tiaiNormal);
}

// Follows the event from the worker down to the single items, asserting each count before indexing
// into that list. Personal and company numbers are checked for validity or length, the other
// values mostly against literals.
TEST_F(AmostrasPeriodicas, S1202Body) {
  Gerar("cbS1202");
  TEvtRemunRPPS& ev = *P().S1202()->Items(0)->evtRmnRPPS();
  EXPECT_TRUE(CPFValido(ev.ideTrabalhador.cpfTrab));
  EXPECT_EQ(ev.ideTrabalhador.nisTrab.size(), 11u);
  EXPECT_EQ(ev.ideTrabalhador.qtdDepFP, 0);
  ASSERT_EQ(ev.ideTrabalhador.procJudTrab().Count(), 1);
  EXPECT_EQ(ev.ideTrabalhador.procJudTrab()[0]->tpTrib, tptPrevidenciaria);
  EXPECT_EQ(ev.ideTrabalhador.procJudTrab()[0]->nrProcJud.size(), 20u);
  EXPECT_EQ(ev.ideTrabalhador.procJudTrab()[0]->codSusp, "123456789");

  ASSERT_EQ(ev.dmDev.Count(), 1);
  pcesS1202::TDMDevCollectionItem& dm = *ev.dmDev[0];
  EXPECT_EQ(dm.ideDmDev, "1");
  EXPECT_EQ(dm.codCateg, 101);
  ASSERT_EQ(dm.infoPerApur().ideEstab.Count(), 1);
  const pcesS1202::TIdeEstabCollectionItem& estab = *dm.infoPerApur().ideEstab[0];
  EXPECT_EQ(estab.tpInsc, tiCNPJ);
  EXPECT_TRUE(CNPJValido(estab.nrInsc)) << estab.nrInsc;
  ASSERT_EQ(estab.remunPerApur.Count(), 1);
  // The same establishment type serves both periods and has a list for each. Here only
  // remunPerApur may be filled; under infoPerAnt further down it is the other way round.
  EXPECT_EQ(estab.remunPerAnt.Count(), 0);
  const TRemunPer1202CollectionItem& remun = *estab.remunPerApur[0];
  EXPECT_EQ(remun.matricula, "A1234");
  EXPECT_EQ(remun.codCateg, 101);
  ConferirItemS1202(remun.itensRemun);
  ASSERT_EQ(remun.infoSaudeColet().detOper.Count(), 1);
  const TDetOperCollectionItem& oper = *remun.infoSaudeColet().detOper[0];
  EXPECT_TRUE(CNPJValido(oper.cnpjOper));
  EXPECT_EQ(oper.regANS.size(), 6u);
  EXPECT_DOUBLE_EQ(oper.vrPgTit, 1.5);
  ASSERT_EQ(oper.detPlano.Count(), 1);
  EXPECT_EQ(oper.detPlano[0]->tpDep, tdConjuge);
  EXPECT_TRUE(CPFValido(oper.detPlano[0]->cpfDep));
  EXPECT_EQ(oper.detPlano[0]->dtNascto, kAgora);
  EXPECT_FALSE(oper.detPlano[0]->nmDep.empty());
  EXPECT_DOUBLE_EQ(oper.detPlano[0]->vlrPgDep, 0.75);

  ASSERT_EQ(dm.infoPerAnt().ideADC.Count(), 1);
  const pcesS1202::TIdeADCCollectionItem& adc = *dm.infoPerAnt().ideADC[0];
  EXPECT_EQ(adc.DtLei, kAgora);
  EXPECT_EQ(adc.nrLei, "321321/2017");
  EXPECT_EQ(adc.DtEf, kAgora);
  ASSERT_EQ(adc.idePeriodo.Count(), 1);
  // The reference month lies two months before the event's own period, which is 2015-05 in the
  // header table.
  EXPECT_EQ(adc.idePeriodo[0]->perRef, "2015-03");
  ASSERT_EQ(adc.idePeriodo[0]->ideEstab.Count(), 1);
  const pcesS1202::TIdeEstabCollectionItem& ant = *adc.idePeriodo[0]->ideEstab[0];
  EXPECT_EQ(ant.tpInsc, tiCNPJ);
  EXPECT_TRUE(CNPJValido(ant.nrInsc));
  ASSERT_EQ(ant.remunPerAnt.Count(), 1);
  EXPECT_EQ(ant.remunPerApur.Count(), 0);
  EXPECT_EQ(ant.remunPerAnt[0]->matricula, "A1234");
  EXPECT_EQ(ant.remunPerAnt[0]->codCateg, 101);
  ConferirItemS1202(ant.remunPerAnt[0]->itensRemun);
  // An earlier period carries no health plan block, unlike the current one checked above.
  EXPECT_FALSE(ant.remunPerAnt[0]->infoSaudeColetInst());
}

TEST_F(AmostrasPeriodicas, S1207Body) {
  Gerar("cbS1207");
  TEvtBenPrRP& ev = *P().S1207()->Items(0)->evtBenPrRP();
  EXPECT_TRUE(CPFValido(ev.ideBenef.cpfBenef));
  ASSERT_EQ(ev.dmDev.Count(), 1);
  const pcesS1207::TDMDevCollectionItem& dm = *ev.dmDev[0];
  EXPECT_EQ(dm.tpBenef, 1);
  // Only the length of the benefit number is fixed by the test, not its digits.
  EXPECT_EQ(dm.nrBenefic.size(), 7u);
  EXPECT_EQ(dm.ideDmDev, "1");
  // The two items are compared by position, so their order in the list counts.
  ASSERT_EQ(dm.itens.Count(), 2);
  EXPECT_EQ(dm.itens[0]->codRubr, "1");
  EXPECT_EQ(dm.itens[0]->ideTabRubr, "E07");
  EXPECT_DOUBLE_EQ(dm.itens[0]->vrRubr, 110.53);
  EXPECT_EQ(dm.itens[1]->codRubr, "2");
  EXPECT_EQ(dm.itens[1]->ideTabRubr, "E08");
  EXPECT_DOUBLE_EQ(dm.itens[1]->vrRubr, 2568.89);
}

// Every invoice repeats the producer's own amounts, so the totals are not sums: a producer with
// four invoices of 4000.54 still has vlrBruto 4000.54. With no invoices the loop does nothing and
// only the totals are checked, which is why the tests check the invoice lists separately through
// Notas.
void ConferirValoresProdutor(const TIdeProdutorItem& p) {
  EXPECT_DOUBLE_EQ(p.vlrBruto, 4000.54);
  EXPECT_DOUBLE_EQ(p.vrCPDescPR, 3850.32);
  EXPECT_DOUBLE_EQ(p.vrRatDescPR, 500.3);
  EXPECT_DOUBLE_EQ(p.vrSenarDesc, 2500.3);
  for (int i = 0; i < p.Nfs.Count(); ++i) {
    const TNfsItem& n = *p.Nfs[i];
    EXPECT_EQ(n.serie, "00004");
    EXPECT_EQ(n.dtEmisNF, kAgora);
    EXPECT_DOUBLE_EQ(n.vlrBruto, 4000.54);
    EXPECT_DOUBLE_EQ(n.vrCPDescPR, 3850.32);
    EXPECT_DOUBLE_EQ(n.vrRatDescPR, 500.3);
    EXPECT_DOUBLE_EQ(n.vrSenarDesc, 2500.3);
  }
}

// Collects the invoice numbers in list order, so a single vector comparison covers count, order
// and repeated numbers.
std::vector<std::string> Notas(const TIdeProdutorItem& p) {
  std::vector<std::string> r;
  for (int i = 0; i < p.Nfs.Count(); ++i) r.push_back(p.Nfs[i]->nrDocto);
  return r;
}

TEST_F(AmostrasPeriodicas, S1250ThreeAcquisitions) {
  Gerar("cbS1250");
  TEvtAqProd& ev = *P().S1250()->Items(0)->EvtAqProd();
  const TIdeEstabAdquir& estab = ev.InfoAquisProd.IdeEstabAdquir;
  EXPECT_EQ(estab.tpInscAdq, tiCNPJ);
  EXPECT_TRUE(CNPJValido(estab.nrInscAdq));
  ASSERT_EQ(estab.TpAquis.Count(), 3);
  // Easy to misread: a has 14 digits, and b is the same number with a further 4 at the end, 15
  // digits in all.
  const std::string a = "64896549898789", b = "648965498987894";

  const TTpAquisItem& q1 = *estab.TpAquis[0];
  EXPECT_EQ(q1.indAquis, iaAquiProducaoProdutorRuralPessoaFisSegEspGeral);
  // Independent of the producers below it, whose gross amounts add up to 2 x 4000.54 = 8001.08.
  EXPECT_DOUBLE_EQ(q1.vlrTotAquis, 520000.8);
  ASSERT_EQ(q1.IdeProdutor.Count(), 2);
  const TIdeProdutorItem& p11 = *q1.IdeProdutor[0];
  const TIdeProdutorItem& p12 = *q1.IdeProdutor[1];
  EXPECT_EQ(p11.tpInscProd, tiCNPJ);
  EXPECT_TRUE(CNPJValido(p11.nrInscProd));
  EXPECT_EQ(p12.tpInscProd, tiCNPJ);
  EXPECT_EQ(p12.nrInscProd, p11.nrInscProd);  // the same producer CNPJ
  // Repeated numbers are expected: three of the first producer's four invoices share number b, and
  // so do all four of the second's.
  EXPECT_EQ(Notas(p11), (std::vector<std::string>{a, b, b, b}));
  EXPECT_EQ(Notas(p12), (std::vector<std::string>{b, b, b, b}));
  ConferirValoresProdutor(p11);
  ConferirValoresProdutor(p12);
  ASSERT_EQ(p11.InfoProcJud.Count(), 1);
  ASSERT_EQ(p12.InfoProcJud.Count(), 1);
  const TInfoProcJudItem& j11 = *p11.InfoProcJud[0];
  EXPECT_EQ(j11.nrProcJud.size(), 8u);
  EXPECT_EQ(j11.codSusp, 333);
  EXPECT_DOUBLE_EQ(j11.vrCPNRet, 99999.99);
  EXPECT_DOUBLE_EQ(j11.vrRatNRet, 88888.88);
  EXPECT_DOUBLE_EQ(j11.vrSenarNRet, 77777.77);
  EXPECT_EQ(p12.InfoProcJud[0]->nrProcJud, j11.nrProcJud);  // process A twice
  // The process number is shared with the first producer, but the suspension code is not: 222
  // here, 333 there.
  EXPECT_EQ(p12.InfoProcJud[0]->codSusp, 222);
  EXPECT_DOUBLE_EQ(p12.InfoProcJud[0]->vrSenarNRet, 77777.77);

  // The second and third acquisitions have the same two natural-person producers.
  const TTpAquisItem& q2 = *estab.TpAquis[1];
  const TTpAquisItem& q3 = *estab.TpAquis[2];
  EXPECT_EQ(q2.indAquis, iaAquiProducaoProdutorRuralPessoaFisSegEspGeralEntPAA);
  EXPECT_DOUBLE_EQ(q2.vlrTotAquis, 520000.8);
  EXPECT_EQ(q3.indAquis, iaAquiProducaoProdutorRuralPessoaJurEntPAA);
  EXPECT_DOUBLE_EQ(q3.vlrTotAquis, 33300.8);
  // One loop body checks both acquisitions. A failed ASSERT inside it ends the whole test, so the
  // third may then go unchecked.
  for (const TTpAquisItem* q : {&q2, &q3}) {
    ASSERT_EQ(q->IdeProdutor.Count(), 2);
    const TIdeProdutorItem& c1 = *q->IdeProdutor[0];
    const TIdeProdutorItem& c2 = *q->IdeProdutor[1];
    EXPECT_EQ(c1.tpInscProd, tiCPF);
    EXPECT_EQ(c2.tpInscProd, tiCPF);
    EXPECT_TRUE(CPFValido(c1.nrInscProd));
    EXPECT_TRUE(CPFValido(c2.nrInscProd));
    EXPECT_NE(c1.nrInscProd, c2.nrInscProd);
    // Compares with the second acquisition in both passes: trivially true for q2, while for q3 it
    // proves that the producers are the same and in the same order.
    EXPECT_EQ(c1.nrInscProd, q2.IdeProdutor[0]->nrInscProd);
    EXPECT_EQ(c2.nrInscProd, q2.IdeProdutor[1]->nrInscProd);
    EXPECT_EQ(Notas(c1), (std::vector<std::string>{a, b}));
    // The second producer has totals but no invoices, so ConferirValoresProdutor checks only its
    // four totals.
    EXPECT_TRUE(Notas(c2).empty());
    ConferirValoresProdutor(c1);
    ConferirValoresProdutor(c2);
    ASSERT_EQ(c1.InfoProcJud.Count(), 1);
    ASSERT_EQ(c2.InfoProcJud.Count(), 1);
    const TInfoProcJudItem& b1 = *c1.InfoProcJud[0];
    const TInfoProcJudItem& b2 = *c2.InfoProcJud[0];
    EXPECT_EQ(b1.codSusp, 222);
    EXPECT_DOUBLE_EQ(b1.vrCPNRet, 22222.22);
    EXPECT_DOUBLE_EQ(b1.vrRatNRet, 22222.22);
    EXPECT_DOUBLE_EQ(b1.vrSenarNRet, 22222.22);
    EXPECT_EQ(b2.codSusp, 333);
    EXPECT_DOUBLE_EQ(b2.vrCPNRet, 33333.99);
    EXPECT_DOUBLE_EQ(b2.vrRatNRet, 33333.88);
    EXPECT_DOUBLE_EQ(b2.vrSenarNRet, 33333.77);
    // Processes A, B and C are three different numbers of 8 digits.
    EXPECT_EQ(b1.nrProcJud.size(), 8u);
    EXPECT_EQ(b2.nrProcJud.size(), 8u);
    EXPECT_NE(b1.nrProcJud, b2.nrProcJud);
    EXPECT_NE(b1.nrProcJud, j11.nrProcJud);
    EXPECT_NE(b2.nrProcJud, j11.nrProcJud);
  }
}

// Checks the first two sales side by side, since they differ only in a few places, and the third
// on its own.
TEST_F(AmostrasPeriodicas, S1260ThreeKindsOfSale) {
  Gerar("cbS1260");
  TEvtComProd& ev = *P().S1260()->Items(0)->EvtComProd();
  TIdeEstabel& estab = ev.InfoComProd.IdeEstabel;
  EXPECT_EQ(estab.nrInscEstabRural.size(), 14u);
  ASSERT_EQ(estab.TpComerc.Count(), 3);

  TTpComercItem& v1 = *estab.TpComerc[0];
  TTpComercItem& v2 = *estab.TpComerc[1];
  TTpComercItem& v3 = *estab.TpComerc[2];
  EXPECT_EQ(v1.indComerc, icComProdPorProdRuralPFInclusiveSegEspEfetuadaDirVarejoConsFinal);
  EXPECT_DOUBLE_EQ(v1.vrTotCom, 5000.8);
  EXPECT_EQ(v2.indComerc, icComProdPorProdRuralPFSegEspVendasPJOuIntermPF);
  EXPECT_DOUBLE_EQ(v2.vrTotCom, 5000.8);
  // The same indicator as the first sale, so the indicator does not identify a sale; position and
  // amounts do.
  EXPECT_EQ(v3.indComerc, icComProdPorProdRuralPFInclusiveSegEspEfetuadaDirVarejoConsFinal);
  EXPECT_DOUBLE_EQ(v3.vrTotCom, 123456.65);

  ASSERT_EQ(v1.IdeAdquir.Count(), 4);
  ASSERT_EQ(v2.IdeAdquir.Count(), 4);
  // Copied once as the reference: all eight acquirers of the first two sales must carry this
  // number.
  const std::string cnpj = v1.IdeAdquir[0]->nrInsc;
  EXPECT_TRUE(CNPJValido(cnpj));
  // Which acquirers carry an invoice, and the third of the second sale without vrRetPR.
  const bool comNota1[] = {true, false, false, true};
  const bool comNota2[] = {false, false, false, true};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    for (TTpComercItem* v : {&v1, &v2}) {
      TIdeAdquirItem& a = *v->IdeAdquir[i];
      EXPECT_EQ(a.tpInsc, tiCNPJ);
      EXPECT_EQ(a.nrInsc, cnpj);
      EXPECT_DOUBLE_EQ(a.vrComerc, 8888.88);
      // The condition groups as (v == &v2 && i == 2), so 0 is expected for one acquirer only, the
      // third of the second sale, and 9999.99 for the other seven.
      EXPECT_DOUBLE_EQ(a.vrRetPR, v == &v2 && i == 2 ? 0 : 9999.99);
    }
    EXPECT_EQ(v1.IdeAdquir[i]->nfsInst(), comNota1[i]);
    EXPECT_EQ(v2.IdeAdquir[i]->nfsInst(), comNota2[i]);
  }
  // The fourth acquirer is the only one of the second sale with an invoice, as comNota2 says.
  TNfsColecao& nfs = v2.IdeAdquir[3]->nfs();
  ASSERT_EQ(nfs.Count(), 1);
  EXPECT_EQ(nfs[0]->serie, "00004");
  EXPECT_EQ(nfs[0]->nrDocto, "648965498987894");
  EXPECT_EQ(nfs[0]->dtEmisNF, kAgora);
  EXPECT_DOUBLE_EQ(nfs[0]->vlrBruto, 4000.54);
  EXPECT_DOUBLE_EQ(nfs[0]->vrSenarDesc, 2500.3);

  ASSERT_EQ(v3.IdeAdquir.Count(), 1);
  EXPECT_EQ(v3.IdeAdquir[0]->tpInsc, tiCNPJ);
  EXPECT_TRUE(CNPJValido(v3.IdeAdquir[0]->nrInsc));
  EXPECT_DOUBLE_EQ(v3.IdeAdquir[0]->vrComerc, 1234569.98);
  EXPECT_DOUBLE_EQ(v3.IdeAdquir[0]->vrRetPR, 123654.78);
  EXPECT_FALSE(v3.IdeAdquir[0]->nfsInst());
  EXPECT_EQ(v1.InfoProcJud.Count(), 0);
  EXPECT_EQ(v2.InfoProcJud.Count(), 0);
  ASSERT_EQ(v3.InfoProcJud.Count(), 1);
  const TInfoProcJudItem& j = *v3.InfoProcJud[0];
  EXPECT_EQ(j.tpProc, tpAdministrativo);
  EXPECT_EQ(j.tpTrib, tptIRRF);
  EXPECT_EQ(j.nrProcJud, "12345678901234567");  // 17 digits, as every layout takes
  EXPECT_EQ(j.codSusp, 444);
  EXPECT_DOUBLE_EQ(j.vrCPNRet, 123.65);
  EXPECT_DOUBLE_EQ(j.vrRatNRet, 123.65);
  EXPECT_DOUBLE_EQ(j.vrSenarNRet, 123.65);
  EXPECT_DOUBLE_EQ(j.vrCPSusp, 123.65);
  EXPECT_DOUBLE_EQ(j.vrRatSusp, 123.65);
  // Two hundredths below the five amounts before it, a difference that EXPECT_DOUBLE_EQ does tell
  // apart.
  EXPECT_DOUBLE_EQ(j.vrSenarSusp, 123.63);
}

TEST_F(AmostrasPeriodicas, S1270FourEntries) {
  Gerar("cbS1270");
  TEvtContratAvNP& ev = *P().S1270()->Items(0)->EvtContratAvNP();
  ASSERT_EQ(ev.remunAvNp.Count(), 4);
  // Expected registration type by position; only the first entry is a CNPJ.
  const tpTpInsc tipos[] = {tiCNPJ, tiCAEPF, tiCAEPF, tiCAEPF};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TRemunAvNPItem& r = *ev.remunAvNp[i];
    EXPECT_EQ(r.tpInsc, tipos[i]);
    EXPECT_EQ(r.codLotacao, "1");
    // The five bases share one value. A failure shows the entry through SCOPED_TRACE but not which
    // of the five fields was wrong.
    for (double v : {r.vrBcCp00, r.vrBcCp15, r.vrBcCp20, r.vrBcCp25, r.vrBcCp13}) EXPECT_DOUBLE_EQ(v, 650.65);
    EXPECT_DOUBLE_EQ(r.vrBcFgts, 894.65);
    EXPECT_DOUBLE_EQ(r.vrDescCP, 500.3);
  }
  // Number A as CNPJ and as CAEPF; two other CAEPFs of 14 digits.
  EXPECT_TRUE(CNPJValido(ev.remunAvNp[0]->nrInsc));
  EXPECT_EQ(ev.remunAvNp[2]->nrInsc, ev.remunAvNp[0]->nrInsc);
  EXPECT_EQ(ev.remunAvNp[1]->nrInsc.size(), 14u);
  EXPECT_EQ(ev.remunAvNp[3]->nrInsc.size(), 14u);
  EXPECT_NE(ev.remunAvNp[1]->nrInsc, ev.remunAvNp[3]->nrInsc);
  EXPECT_NE(ev.remunAvNp[1]->nrInsc, ev.remunAvNp[0]->nrInsc);
}

// Ticks three boxes for a single run, so it also shows that the kinds do not disturb each other;
// the total at the end must be one event per box.
TEST_F(AmostrasPeriodicas, S1280S1295S1300Bodies) {
  for (const char* c : {"cbS1280", "cbS1295", "cbS1300"}) janela.SetMarcado(c, true);
  folha.GerarEventosSelecionados();

  TEvtInfoComplPer& s1280 = *P().S1280()->Items(0)->EvtInfoComplPer();
  EXPECT_EQ(s1280.InfoSubstPatr().indSubstPatr, spVazio);
  EXPECT_DOUBLE_EQ(s1280.InfoSubstPatr().percRedContrib, 500.2);
  ASSERT_EQ(s1280.InfoSubstPatrOpPort().Count(), 2);
  EXPECT_TRUE(CNPJValido(s1280.InfoSubstPatrOpPort()[0]->cnpjOpPortuario));
  EXPECT_TRUE(CNPJValido(s1280.InfoSubstPatrOpPort()[1]->cnpjOpPortuario));
  // The two port operators must be different companies, not one number used twice.
  EXPECT_NE(s1280.InfoSubstPatrOpPort()[0]->cnpjOpPortuario, s1280.InfoSubstPatrOpPort()[1]->cnpjOpPortuario);
  EXPECT_EQ(s1280.InfoSubstPatrOpPort()[0]->codLotacao, "OPPORT01");
  EXPECT_EQ(s1280.InfoSubstPatrOpPort()[1]->codLotacao, "OPPORT02");
  EXPECT_DOUBLE_EQ(s1280.InfoAtivConcom().fatorMes, 9);
  EXPECT_DOUBLE_EQ(s1280.InfoAtivConcom().fator13, 1);

  const TIdeRespInf& resp = P().S1295()->Items(0)->evtTotConting()->IdeRespInf;
  EXPECT_FALSE(resp.nmResp.empty());
  EXPECT_TRUE(CPFValido(resp.cpfResp));
  // Two-digit area code, " - ", eight digits.
  ASSERT_EQ(resp.telefone.size(), 13u);
  // Reads positions 2 to 4, between area code and number. The fatal size check before it keeps
  // substr within the string.
  EXPECT_EQ(resp.telefone.substr(2, 3), " - ");
  // Dropping the separator leaves 2 + 8 = 10 digits, so no letter can hide in either part.
  EXPECT_EQ(ApenasDigitos(resp.telefone).size(), 10u);
  EXPECT_NE(resp.email.find('@'), std::string::npos);

  const TContribSindColecao& contrib = P().S1300()->Items(0)->EvtContrSindPatr()->ContribSind;
  ASSERT_EQ(contrib.Count(), 1);
  EXPECT_TRUE(CNPJValido(contrib[0]->cnpjSindic));
  EXPECT_EQ(contrib[0]->tpContribSind, csContribSindical);
  EXPECT_DOUBLE_EQ(contrib[0]->vlrContribSind, 1500.5);
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 3);
}

// Both runs use the same form. The ticks are set once and must survive the refusal, so changing
// the environment is all the second run needs.
TEST_F(AmostrasPeriodicas, RefusedInProductionBuiltOnceTheEnvironmentIsRestricted) {
  janela.SetMarcado("cbS1202", true);
  janela.SetMarcado("cbS1300", true);
  Ambiente(taProducao);
  EXPECT_THROW(folha.GerarEventosSelecionados(), Exception);
  // With two boxes ticked, the refusal must come before either event is added, leaving no partial
  // result.
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 0);
  Ambiente(taHomologacao);
  folha.GerarEventosSelecionados();
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 2);
}

}  // namespace
