// The S-1210 builder from records: numbering, the employer from FPTABEMP, the payment groups nested
// by the parent each follows in the file, the vacation payment with its vacation detail and the
// alimony under the rubric its digits name, and the error path.
#include <gtest/gtest.h>

#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1210.h"
#include "payroll/records/US1210.h"
#include "platform/Formatting.h"
#include "platform/SysUtils.h"
#include "tests/payroll/RemuneracaoTestSupport.h"
#include "tests/payroll/LinhasTestSupport.h"

namespace {

using L = std::vector<std::string>;

// Opens one record: each [evtPagto] block in a file counts as one in what Ler returns. The
// sequencial of 5 is the same in every block on purpose, so a test can tell the file's number from
// the one the builder assigns. With verProc left empty the built event is expected to carry "1.0".
L Beneficiario(const std::string& cpf, const std::string& verProc = "") {
  return {"[evtPagto]", "id=ID9", "sequencial=5", "[ideEvento]", "indRetif=1", "perApur=2024/01",
          "VerProc=" + verProc, "[idebenef]", "cpfbenef=" + cpf, "[deps]", "vrDedDep=189.59"};
}

// Payment n of a beneficiary (its TpPgto as the payroll writes it).
L Pagamento(int n, const std::string& tpPgto = "1") {
  // The section number is a literal 0 followed by n, so n should stay a single digit to keep the
  // two-digit form. Details written after this block belong to this payment.
  return {"[infoPgto0" + std::to_string(n) + "]", "DtPgto=15/01/2024", "TpPgto=" + tpPgto, "IndResBr=S"};
}

// Payroll detail n (its section number) with its demonstrative and net value.
L Detalhe(int n, const std::string& ideDmDev, const std::string& vrLiq) {
  // The period goes in with a slash, 2024/01, and the event is expected to hold 2024-01. nrRecArq
  // repeats n (REC1, REC2), so a test can tell which section a built detail came from.
  return {"[detPgtoFl0100" + std::to_string(n) + "]", "perRef=2024/01", "ideDmDev=" + ideDmDev, "indPagtoTt=0",
          "vrLiq=" + vrLiq, "nrRecArq=REC" + std::to_string(n)};
}

// Rubric paid in total n (its section number).
L Rubrica(int n, const std::string& codRubr, const std::string& vrRubr) {
  // The digits before n are fixed, whatever detail the rubric follows; position in the file
  // decides its parent. fatorRubr and vrUnit are empty on purpose: the event is still expected to
  // build without them.
  return {"[retPgtoTot010010" + std::to_string(n) + "]", "codRubr=" + codRubr, "ideTabRubr=TAB01", "qtdRubr=1",
          "fatorRubr=", "vrUnit=", "vrRubr=" + vrRubr};
}

// A vacation payment (payment n) with its vacation detail, a vacation rubric of code 511 and two
// alimony beneficiaries after it.
L Ferias(int n) {
  // Only the payment section uses n; the vacation detail is written as [detPgtoFer011] for any n.
  // Ferias(2) therefore still lands under payment 2, because the detail follows it in the file.
  return {"[infoPgto0" + std::to_string(n) + "]", "DtPgto=16/01/2024", "TpPgto=7", "IndResBr=S", "[detPgtoFer011]",
          "codCateg=101", "matricula=MAT01", "dtIniGoz=01/02/2024", "qtDias=30", "vrLiq=3000.00"};
}
// Digits link these sections: penAlim0110101 is rubric 01101 plus item 01, so both items belong to
// detRubrFer01101. The second beneficiary has no dtNasctoBenef, which covers the missing date. The
// file order matters too, since the block has to follow a vacation detail, as it does after
// Ferias.
const L kPensoes = {"[detRubrFer01101]", "codRubr=511",        "ideTabRubr=TAB01",         "vrRubr=10",
                    "[penAlim0110101]",  "cpfBenef=52998224725", "dtNasctoBenef=01/02/2010", "nmBenefic=Ana",
                    "vlrPensao=850.00",  "[penAlim0110102]",     "cpfBenef=11144477735",      "nmBenefic=Rui",
                    "vlrPensao=0.10"};

// Gives the tests both ends of the builder: the records read into folha and the events collected
// in the window's component. The order is Ler to fill the records, then any change to records or
// window, then Gerar, and only then Evento.
class ConstrucaoS1210 : public folhatest::FolhaComBanco {
protected:
  // GerarEventosSelecionados works from what is marked in the window, so S-1210 has to be marked
  // before any test calls Gerar.
  ConstrucaoS1210() { janela.SetMarcado("cbS1210", true); }

  TS1210Collection& Lista() { return *janela.Componente().Eventos()->Periodicos()->S1210(); }
  // Valid only for an index below the count Gerar returned. Fetch it again after each Gerar, since
  // a new run fills the list anew.
  TEvtPgtos& Evento(int i) { return *Lista()[i]->evtPgtos(); }
  // The record side, as text and before conversion. The error tests change it between Ler and
  // Gerar.
  TS1210& Registro(int i) { return *folha.VetorTS1210[static_cast<size_t>(i)]; }
  // Returns how many events the list holds after the run, not how many records were read: a run
  // that stops at an error returns fewer, down to 0 when the first record fails.
  int Gerar() {
    folha.GerarEventosSelecionados();
    return Lista().Count();
  }
};

TEST_F(ConstrucaoS1210, EventsNumberedFromZeroAndTheEmployerOfTheCompany) {
  const L um = Pagamento(1) + Detalhe(1, "DM1", "100");
  ASSERT_EQ(Ler("S1210.ini", Beneficiario(folhatest::kCpfComum) + um + Beneficiario(folhatest::kCpfInativo) + um +
                                 Beneficiario(folhatest::kCpfIntermitente) + um),
            3);
  // The insured type depends on both the company and the employer index: 0001 gives CNPJ at index
  // 0 but CPF at index 2, while 0002 gives CPF at 0 and at 1.
  const struct {
    const char* empresa;
    int empregador;
    tpTpInsc tpInsc;
  } casos[] = {{"0001", 0, tiCNPJ}, {"0001", 2, tiCPF}, {"0002", 0, tiCPF}, {"0002", 1, tiCPF}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.empresa) + "/" + std::to_string(c.empregador));
    janela.SetTexto("edCodEmpresa", c.empresa);
    janela.SetIndice("cbTEmpregador", c.empregador);
    // Still 3 in each of the four rounds: a run replaces the events of the previous one and does
    // not add to them, otherwise the second round would give 6.
    ASSERT_EQ(Gerar(), 3) << Mensagens();
    // The query text is left in qryCAEPF after the run, so this shows that the employer was looked
    // up with the company code typed in the window.
    EXPECT_EQ(folha.Banco.qryCAEPF.SQL(), std::string(" SELECT CGCANT FROM FPTABEMP WHERE CODIGO = '") + c.empresa + "'");
    for (int i = 0; i < 3; ++i) {
      // The two numbers differ by one: the third event has Sequencial 2 and Id "3". Neither comes
      // from the file, which says 5 and ID9.
      EXPECT_EQ(Evento(i).Sequencial, i);
      EXPECT_EQ(Evento(i).Id, std::to_string(i + 1));
      EXPECT_EQ(Evento(i).IdeEmpregador.TpInsc, c.tpInsc);
      EXPECT_EQ(Evento(i).IdeEmpregador.NrInsc, "12345678000190");
      EXPECT_EQ(Evento(i).IdeEvento.VerProc, "1.0");
      EXPECT_EQ(Registro(i).Sequencial, "5");  // the records keep the file's texts
      EXPECT_EQ(Registro(i).verProc, "");
    }
    EXPECT_EQ(Evento(2).IdeBenef.CpfBenef, folhatest::kCpfIntermitente);
  }
  // The panel counts from zero, so three records end at "2 - de - 2".
  EXPECT_EQ(janela.Paineis[4], "S1210.ini: 2 - de - 2");
  // One entry for each of the four runs, although the file was read only once.
  EXPECT_EQ(janela.Compactados.size(), 4u);
  EXPECT_EQ(janela.Compactados[0], "/exp/S1210.ini");
}

TEST_F(ConstrucaoS1210, PaymentDetailsRubricsAndAlimony) {
  // Order builds the tree here: rubrics 1 to 3 follow detail 1 and belong to it, detail 2 has none
  // before payment 2 starts, and the alimony comes after the vacation rubric of payment 2.
  Ler("S1210.ini", Beneficiario(folhatest::kCpfComum, "Folha 1") + Pagamento(1) +
                       Detalhe(1, "DM1", "2500.10") + Rubrica(1, "512", "100.00") + Rubrica(2, "511", "849.99") +
                       Rubrica(3, "548", "1.01") + Detalhe(2, "DM2", "0.30") + Ferias(2) + kPensoes);
  // Checked before building, so that a failure in reading the alimony is not mistaken for one in
  // nesting it.
  ASSERT_EQ(Registro(0).ListapenAlim02.Count(), 2);
  ASSERT_EQ(Gerar(), 1) << Mensagens();
  TEvtPgtos& ev = Evento(0);
  EXPECT_EQ(ev.IdeEvento.indRetif, ireOriginal);
  EXPECT_EQ(ev.IdeEvento.perApur, "2024-01");
  EXPECT_EQ(ev.IdeEvento.VerProc, "Folha 1");  // as read, blanks kept
  EXPECT_EQ(ev.IdeBenef.deps().vrDedDep, 189.59);
  ASSERT_EQ(ev.IdeBenef.InfoPgto.Count(), 2);
  TInfoPgtoItem& p = *ev.IdeBenef.InfoPgto[0];
  EXPECT_EQ(p.DtPgto, EncodeDate(2024, 1, 15));
  EXPECT_EQ(p.TpPgto, tpPgtoRemun1200);
  EXPECT_EQ(p.IndResBr, tpSim);
  // The payment has no demonstrative of its own: S-1.0 writes one payment per detail, from the detail.
  EXPECT_EQ(p.ideDmDev, "");
  EXPECT_EQ(p.perRef, "");
  EXPECT_EQ(p.vrLiq, 0);
  // Both details precede payment 2 in the file, so payment 1 has them both and payment 2 has the
  // vacation detail alone.
  ASSERT_EQ(p.detPgtoFl.Count(), 2);
  TdetPgtoFlItem& d = *p.detPgtoFl[0];
  EXPECT_EQ(d.perRef, "2024-01");
  EXPECT_EQ(d.ideDmDev, "DM1");
  // The file's indPagtoTt=0 means yes here: the value is a position in the enumeration, not a
  // truth value.
  EXPECT_EQ(d.indPagtoTt, tpSim);
  EXPECT_EQ(d.vrLiq, 2500.10);
  EXPECT_EQ(d.nrRecArq, "REC1");
  EXPECT_FALSE(d.infoPgtoFlInst());
  ASSERT_EQ(d.retPagtoTot().Count(), 3);
  EXPECT_FALSE(p.detPgtoFl[1]->retPagtoToInst());
  // The file's alimony is that of the vacation rubric it follows: no payroll rubric takes it, not
  // even one of code 511.
  for (TRubricasComPensaoItem* r : d.retPagtoTot()) EXPECT_FALSE(r->pensaoAlimInst()) << r->codRubr;
  TRubricasComPensaoItem& r511 = *d.retPagtoTot()[1];
  EXPECT_EQ(r511.codRubr, "511");
  EXPECT_EQ(r511.ideTabRubr, "TAB01");
  EXPECT_EQ(r511.qtdRubr, 1);
  EXPECT_EQ(r511.vrRubr, 849.99);

  TInfoPgtoItem& f = *ev.IdeBenef.InfoPgto[1];
  EXPECT_EQ(f.TpPgto, tpPgtoFerias);
  // The vacation detail must appear under its own payment only; a copy here would declare the
  // 3000.00 twice.
  EXPECT_FALSE(p.detPgtoFerInst());
  ASSERT_TRUE(f.detPgtoFerInst());
  ASSERT_EQ(f.detPgtoFer().Count(), 1);
  TDetPgtoFerItem& fer = *f.detPgtoFer()[0];
  EXPECT_EQ(fer.codCateg, 101);
  EXPECT_EQ(fer.matricula, "MAT01");
  EXPECT_EQ(fer.dtIniGoz, EncodeDate(2024, 2, 1));
  EXPECT_EQ(fer.qtDias, 30);
  EXPECT_EQ(fer.vrLiq, 3000.00);
  ASSERT_EQ(fer.detRubrFer.Count(), 1);
  TRubricasComPensaoItem& rf = *fer.detRubrFer[0];
  EXPECT_EQ(rf.codRubr, "511");
  EXPECT_EQ(rf.vrRubr, 10);
  ASSERT_TRUE(rf.pensaoAlimInst());
  ASSERT_EQ(rf.penAlim().Count(), 2);
  EXPECT_EQ(rf.penAlim()[0]->cpfBenef, "52998224725");
  EXPECT_EQ(rf.penAlim()[0]->dtNasctoBenef, EncodeDate(2010, 2, 1));
  // Names are put in upper case on the way to the event: the file has Ana and Rui.
  EXPECT_EQ(rf.penAlim()[0]->nmBenefic, "ANA");
  EXPECT_EQ(rf.penAlim()[0]->vlrPensao, 850.00);
  EXPECT_EQ(rf.penAlim()[1]->nmBenefic, "RUI");
  // A birth date the file leaves out becomes 0 and is no error, unlike one that is given but
  // cannot be read.
  EXPECT_EQ(rf.penAlim()[1]->dtNasctoBenef, 0);
}

// Each alimony item goes under the vacation rubric its section's digits name: one of the first
// rubric's after the second rubric (the record's count) is the first rubric's. None twice, none left
// out.
TEST_F(ConstrucaoS1210, AlimonyUnderTheVacationRubricItNames) {
  // Items 03 and 04 carry 01102 and go to rubric 548. Item 05 comes last in the file but carries
  // 01101, so it must go back to rubric 511, after Ana and Rui. Nesting by position alone would
  // put Lia under 548.
  Ler("S1210.ini", Beneficiario(folhatest::kCpfComum) + Ferias(1) + kPensoes +
                       L{"[detRubrFer01102]", "codRubr=548", "ideTabRubr=TAB01", "vrRubr=20", "[penAlim0110203]",
                         "cpfBenef=11144477735", "nmBenefic=Eva", "vlrPensao=1.00", "[penAlim0110204]",
                         "cpfBenef=39053344705", "nmBenefic=Ivo", "vlrPensao=2.00", "[penAlim0110105]",
                         "cpfBenef=86288366757", "nmBenefic=Lia", "vlrPensao=3.00"});
  ASSERT_EQ(Gerar(), 1) << Mensagens();
  // Writes the tree as text, each rubric followed by its beneficiaries in braces, so one
  // comparison catches an item that is missing, repeated, misplaced or out of order.
  std::string arvore;
  for (TRubricasComPensaoItem* rb : Evento(0).IdeBenef.InfoPgto[0]->detPgtoFer()[0]->detRubrFer) {
    arvore += rb->codRubr + "{";
    if (rb->pensaoAlimInst())
      for (TPensaoAlimCollectionItem* a : rb->penAlim()) arvore += a->nmBenefic + " ";
    arvore += "}";
  }
  EXPECT_EQ(arvore, "511{ANA RUI LIA }548{EVA IVO }");
}

// The period of each payroll detail is declared in 2.x for payments of remuneration events only;
// S-1.0, whose payments are written from the details, wants it for every kind.
TEST_F(ConstrucaoS1210, DetailPeriodOnlyForRemunerationPaymentsOutsideS1_0) {
  const struct {
    const char* tpPgto;  // as the payroll writes it
    tpTpPgto tipo;
    bool periodo;
  } casos[] = {{"1", tpPgtoRemun1200, true}, {"5", tpPgtoRemun1202, true}, {"2", tpPgtoResc2299, false},
               {"9", tpPgtoCompAnt, false}};
  for (TVersaoeSocial versao : {ve02_05_00, veS01_00_00}) {
    // Set before Gerar because both the period rule and the accepted payment kinds depend on the
    // layout version.
    janela.Componente().Configuracoes()->Geral()->VersaoDF = versao;
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.tpPgto) + " " + VersaoeSocialToStr(versao));
      // Read again in each round, with Gerar still giving 1 event: a new reading replaces the
      // records of the one before.
      Ler("S1210.ini", Beneficiario(folhatest::kCpfComum) + Pagamento(1, c.tpPgto) + Detalhe(1, "DM1", "1"));
      if (versao == veS01_00_00 && c.tipo == tpPgtoCompAnt) {
        // S-1.0 has no payment kind 9: refused, never left to the schema.
        EXPECT_EQ(Gerar(), 0);
        EXPECT_NE(Mensagens().find("campo TpPgto, valor \"9\": o tipo de pagamento 9 do arquivo não existe no leiaute "
                                   "S-1.0"),
                  std::string::npos)
            << Mensagens();
        continue;
      }
      ASSERT_EQ(Gerar(), 1) << Mensagens();
      TInfoPgtoItem& p = *Evento(0).IdeBenef.InfoPgto[0];
      EXPECT_EQ(p.TpPgto, c.tipo);
      // The || binds tighter than the ?:, so the period is expected when either side holds. Kind 2
      // gives "" in 2.5 and "2024-01" in S-1.0; kind 1 gives "2024-01" in both.
      EXPECT_EQ(p.detPgtoFl[0]->perRef, c.periodo || versao == veS01_00_00 ? "2024-01" : "");
    }
  }
}

// Two payments: each takes only the details that follow it in the file, each detail only its own
// rubrics; no amount is declared twice.
TEST_F(ConstrucaoS1210, EachPaymentTakesOnlyItsOwnDetails) {
  // Section numbers run on through the whole record and do not restart with each payment: rubrics
  // 3 and 4 belong to detail 3, under payment 2. Only the order in the file tells the parents
  // apart.
  Ler("S1210.ini", Beneficiario(folhatest::kCpfComum) + Pagamento(1) + Detalhe(1, "D1", "850.00") +
                       Rubrica(1, "A", "1000.00") + Pagamento(2, "2") + Detalhe(2, "D2", "10.00") +
                       Rubrica(2, "B", "10.00") + Detalhe(3, "D3", "20.00") + Rubrica(3, "C", "20.00") +
                       Rubrica(4, "D", "0.01"));
  ASSERT_EQ(Gerar(), 1) << Mensagens();
  std::string arvore;
  for (TInfoPgtoItem* p : Evento(0).IdeBenef.InfoPgto) {
    arvore += "{";
    for (TdetPgtoFlItem* d : p->detPgtoFl) {
      arvore += d->ideDmDev + ":";
      for (TRubricasComPensaoItem* r : d->retPagtoTot()) arvore += r->codRubr + " ";
    }
    arvore += "}";
  }
  EXPECT_EQ(arvore, "{D1:A }{D2:B D3:C D }");
}

// Each case changes one value of the second of three beneficiaries read from a valid file; the
// builder reports it by its error path and keeps the event before it.
struct CasoErroS1210 {
  // Also becomes the test's name suffix, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* nome;
  // Applied to the record in memory after a valid file was read, which reaches states such as a
  // missing parent link without a file that produces them.
  std::function<void(TS1210&)> estragar;
  // A part of the expected message, searched for after its fixed prefix has been checked.
  const char* erro;
};

// GoogleTest finds this by argument lookup and prints the case by name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const CasoErroS1210& c, std::ostream* os) { *os << c.nome; }

// Each change starts from the same record: payment 1 with one detail and one rubric, and payment 2
// for vacation with one detail, one rubric and two alimony items. Record values are not the file's
// codes: a vacation payment is "7" in the file but "5" here, and "0" is a remuneration payment.
// That is why "7" is out of range in a record.
const CasoErroS1210 kErrosS1210[] = {
    {"PaymentWithoutDetail", [](TS1210& r) { r.AdicionarinfoPgto("", "16/01/2024", "0", "0"); },
     "pagamento 3 (infoPgto) sem detalhamento de pagamento (detPgtoFl)"},
    {"RecordWithPaymentsAndNoDetail", [](TS1210& r) { r.ListadetPgtoFl.Clear(); r.ListaretPgtoTot.Clear(); },
     "pagamento 1 (infoPgto) sem detalhamento de pagamento (detPgtoFl)"},
    {"DetailBeforeAnyOfTwoPayments",
     [](TS1210& r) {
       // The extra payment brings the record to three, the number the message reports. With its
       // parent link cleared, the detail cannot be placed.
       r.AdicionarinfoPgto("", "16/01/2024", "0", "0");
       r.ListadetPgtoFl[0]->infoPgto = nullptr;
     },
     "grupo detPgtoFl 1 sem infoPgto antes dele no arquivo (o registro tem 3 grupos infoPgto)"},
    {"VacationPaymentWithoutVacationDetail", [](TS1210& r) { r.ListadetPgtoFer.Clear(); },
     "pagamento 2 (infoPgto) de férias (tpPgto 7) sem detalhamento de férias (detPgtoFer)"},
    {"VacationPaymentWithoutVacationRubric",
     [](TS1210& r) {
       // Alimony items point to their vacation rubric, so both lists are emptied together. Leaving
       // the alimony would mix in a second fault, and the case is about the missing rubric.
       r.ListadetRubrFer.Clear();
       r.ListapenAlim02.Clear();
     },
     "pagamento 2 (infoPgto) de férias (tpPgto 7) sem rubrica de férias (detRubrFer)"},
    {"SecondVacationPayment", [](TS1210& r) { r.AdicionarinfoPgto("", "16/01/2024", "5", "0"); },
     "pagamento 3 (infoPgto) de férias (tpPgto 7): o registro já tem o pagamento de férias 2"},
    {"VacationDetailWithoutVacationPayment", [](TS1210& r) { r.ListainfoPgto[1]->TpPgto = "0"; },
     "detalhamento de férias (detPgtoFer, detRubrFer ou penAlim) sem pagamento de férias (tpPgto 7)"},
    {"AlimonyWithoutVacationRubric", [](TS1210& r) { r.ListapenAlim02[0]->detRubrFer = nullptr; },
     "grupo penAlim 1 sem detRubrFer antes dele no arquivo (o registro tem 1 grupo detRubrFer)"},
    {"VacationRubricWithoutVacationDetail", [](TS1210& r) { r.ListadetRubrFer[0]->detPgtoFer = nullptr; },
     "grupo detRubrFer 1 sem detPgtoFer antes dele no arquivo (o registro tem 1 grupo detPgtoFer)"},
    {"VacationDetailWithoutPayment", [](TS1210& r) { r.ListadetPgtoFer[0]->infoPgto = nullptr; },
     "grupo detPgtoFer 1 sem infoPgto antes dele no arquivo (o registro tem 2 grupos infoPgto)"},
    {"VacationDetailUnderAnotherPayment", [](TS1210& r) { r.ListadetPgtoFer[0]->infoPgto = r.ListainfoPgto[0]; },
     "detalhamento de férias 1 (detPgtoFer) sob o pagamento 1 (infoPgto), que não é o pagamento de férias (tpPgto 7)"},
    {"SecondVacationDetailWithoutRubric",
     [](TS1210& r) {
       // The add call returns the new item's index, and the parent link is set by hand, as reading
       // would do. It points at payment 2, the vacation one, so the only fault left is the missing
       // rubric.
       r.ListadetPgtoFer[r.AdicionardetPgtoFer("101", "MAT01", "01/03/2024", "5", "1.00")]->infoPgto =
           r.ListainfoPgto[1];
     },
     "detalhamento de férias 2 (detPgtoFer) sem rubrica de férias (detRubrFer)"},
    {"VacationDaysUnreadable", [](TS1210& r) { r.ListadetPgtoFer[0]->qtDias = "trinta"; },
     "campo qtDias, valor \"trinta\""},
    {"PaymentDateNotADate", [](TS1210& r) { r.ListainfoPgto[0]->DtPgto = "32/01/2024"; },
     "campo DtPgto, valor \"32/01/2024\""},
    {"AlimonyBirthDateNotADate", [](TS1210& r) { r.ListapenAlim02[0]->dtNasctoBenef = "2010-02-01"; },
     "campo dtNasctoBenef, valor \"2010-02-01\""},
    {"DeductionWithThousandsSeparator", [](TS1210& r) { r.vrDedDep = "1,189.59"; },
     "campo vrDedDep, valor \"1,189.59\""},
    {"PaymentTypeOutOfRange", [](TS1210& r) { r.ListainfoPgto[0]->TpPgto = "7"; }, "campo TpPgto, valor \"7\""},
    {"NetValueUnreadable", [](TS1210& r) { r.ListadetPgtoFl[0]->vrLiq = "2.500,00"; },
     "campo vrLiq, valor \"2.500,00\""},
    {"RubricAmountUnreadable", [](TS1210& r) { r.ListaretPgtoTot[0]->vrRubr = "abc"; },
     "campo [retPgtoTot] vrRubr, valor \"abc\""},
    // The amounts, the days and the residence the layout requires are never written as 0 or "no".
    {"NetValueNotGiven", [](TS1210& r) { r.ListadetPgtoFl[0]->vrLiq = ""; },
     "campo vrLiq, valor \"\": valor líquido não informado (pagamento 1, detPgtoFl)"},
    {"RubricAmountNotGiven", [](TS1210& r) { r.ListaretPgtoTot[0]->vrRubr = ""; },
     "campo [retPgtoTot] vrRubr, valor \"\": valor não informado (pagamento 1, retPgtoTot)"},
    // Named by the key the file wrote it under.
    {"RubricAmountNotGivenUnderItsShortKey",
     [](TS1210& r) {
       r.ListaretPgtoTot[0]->vrRubr = "";
       r.ListaretPgtoTot[0]->ChaveVrRubr = "vrRub";
     },
     "campo [retPgtoTot] vrRub, valor \"\": valor não informado (pagamento 1, retPgtoTot)"},
    {"VacationDaysNotGiven", [](TS1210& r) { r.ListadetPgtoFer[0]->qtDias = ""; },
     "campo qtDias, valor \"\": dias de férias não informados (detalhamento de férias 1, detPgtoFer)"},
    {"VacationNetValueNotGiven", [](TS1210& r) { r.ListadetPgtoFer[0]->vrLiq = ""; },
     "campo vrLiq, valor \"\": valor líquido não informado (detalhamento de férias 1, detPgtoFer)"},
    {"VacationRubricAmountNotGiven", [](TS1210& r) { r.ListadetRubrFer[0]->vrRubr = ""; },
     "campo vrRubr, valor \"\": valor da rubrica não informado (rubrica de férias 1, detRubrFer)"},
    {"AlimonyAmountNotGiven", [](TS1210& r) { r.ListapenAlim02[0]->vlrPensao = ""; },
     "campo vlrPensao, valor \"\": valor da pensão não informado (pensão 1, penAlim)"},
    {"ResidenceNotGiven", [](TS1210& r) { r.ListainfoPgto[0]->IndResBr = ""; },
     "campo IndResBr, valor \"\": residência no Brasil não informada (pagamento 1, infoPgto)"},
};

// Joins the fixture to the table of cases, so each case starts with its own window and records.
class ErrosS1210 : public ConstrucaoS1210, public ::testing::WithParamInterface<CasoErroS1210> {};

TEST_P(ErrosS1210, ReportedAndTheOtherRecordsStay) {
  const L completo = Pagamento(1) + Detalhe(1, "DM1", "10") + Rubrica(1, "511", "10") + Ferias(2) + kPensoes;
  ASSERT_EQ(Ler("S1210.ini", Beneficiario(folhatest::kCpfComum) + completo + Beneficiario(folhatest::kCpfInativo) +
                                 completo + Beneficiario(folhatest::kCpfIntermitente) + completo),
            3);
  // Index 1 is the second record, which the message calls "registro 2".
  GetParam().estragar(Registro(1));
  // One event, not two: the build stops at the failing record, so the first event stays and the
  // valid third record is not built.
  ASSERT_EQ(Gerar(), 1);
  EXPECT_EQ(Evento(0).IdeBenef.CpfBenef, folhatest::kCpfComum);
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  // rfind with position 0 can match only at the start, so this is a prefix test; the case's own
  // text may stand anywhere after it.
  EXPECT_EQ(janela.Mensagens[0].rfind("Erro Arquivo S1210.ini: GerarS1210, registro 2: ", 0), 0u) << janela.Mensagens[0];
  EXPECT_NE(janela.Mensagens[0].find(GetParam().erro), std::string::npos) << janela.Mensagens[0];
  // The failure must also leave exactly one file in ArquivosEnviados, named for this event.
  const std::vector<std::string> arquivos = TFolha::ListarArquivosPasta(dir.File("ArquivosEnviados"));
  ASSERT_EQ(arquivos.size(), 1u);
  EXPECT_EQ(arquivos[0].rfind("Gerar S1210_", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(S1210, ErrosS1210, ::testing::ValuesIn(kErrosS1210),
                         [](const ::testing::TestParamInfo<CasoErroS1210>& i) { return std::string(i.param.nome); });

TEST_F(ConstrucaoS1210, AFailingCompanyLookupTakesTheErrorPath) {
  Ler("S1210.ini", Beneficiario(folhatest::kCpfComum) + Pagamento(1) + Detalhe(1, "DM1", "1"));
  // Closed after reading, so the records are intact and the failure comes from the employer query
  // during the build. It is reported against record 1, and no event is kept.
  folha.Banco.adTabelas.Close();
  EXPECT_EQ(Gerar(), 0);
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  EXPECT_EQ(janela.Mensagens[0].rfind("Erro Arquivo S1210.ini: GerarS1210, registro 1: ", 0), 0u) << janela.Mensagens[0];
}

}  // namespace
