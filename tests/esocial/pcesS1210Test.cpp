// S-1210, payments: the fully filled event in the four layouts (signed, checked by xmlsec1 and by
// each layout's official schema), the S-1.0 shape, the 2.x detail groups, the list limits, the INI
// reader (round trip, end rules, failures) and the registration in the periodic group.
#include "esocial/events/pcesS1210.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesPeriodicos.h"
#include "framework/VAZaZIdUtil.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/RemuneracaoTestSupport.h"

namespace {

using esocialtest::Contar;
using remuneracaotest::Grupo;
using remuneracaotest::Ord;
using remuneracaotest::TextoIni;

// ---- The fully filled event and its INI text ------------------------------------------------------------

void PreencherRubricasComPensao(TRubricasComPensaoCollection& l, const std::string& prefixo) {
  // Every list gets two items so that writer and reader must handle repetition, not just the first
  // entry. The index goes into the code: prefix "RET" gives rubrics RET1 and RET2, each with two
  // alimony entries.
  for (int k = 1; k <= 2; ++k) {
    TRubricasComPensaoItem* r = l.New();
    remuneracaotest::PreencherRubrica(*r, prefixo + std::to_string(k), tiaiNenhum);
    r->matricula = "NUNCA";  // kept, never written
    for (int a = 1; a <= 2; ++a) {
      TPensaoAlimCollectionItem* p = r->penAlim().New();
      p->cpfBenef = "52998224725";
      // The index becomes the day of birth, 1 and 2 January 2005, so the two alimony entries
      // differ in date as well as in name.
      p->dtNasctoBenef = EncodeDate(2005, 1, a);
      p->nmBenefic = "ALIMENTANDO " + std::to_string(a);
      p->vlrPensao = 300.1;
    }
  }
}

// comMatricula is true for the partial items of payroll payments and false for both benefit lists.
// The expected counts of matricula elements further down depend on this split, so a change here
// moves them.
void PreencherRubricas(TRubricaCollection& l, const std::string& prefixo, bool comMatricula) {
  for (int k = 1; k <= 2; ++k) {
    TRubricaCollectionItem* r = l.New();
    remuneracaotest::PreencherRubrica(*r, prefixo + std::to_string(k), tiaiNenhum);
    if (comMatricula) r->matricula = "MAT" + std::to_string(k);
  }
}

// Two payments: remuneration (every detail group) from a resident abroad, and an own-regime
// servant's remuneration from a resident.
void PreencherS1210(TEvtPgtos& ev) {
  // The same event serves every layout: fields that a layout has no place for are still filled,
  // and the tests check that the writer leaves them out.
  ev.Id = remuneracaotest::kId;
  ev.Sequencial = 1;
  remuneracaotest::PreencherIdentificacao(ev.IdeEvento, ev.IdeEmpregador);
  ev.IdeBenef.CpfBenef = "52998224725";
  ev.IdeBenef.deps().vrDedDep = 189.59;
  for (int i = 1; i <= 2; ++i) {
    TInfoPgtoItem* p = ev.IdeBenef.InfoPgto.New();
    // The dates come out as 6 and 7 January 2024, which the expected XML of the S-1.0 test spells
    // out.
    p->DtPgto = EncodeDate(2024, 1, 5 + i);
    // Payment 1 has the same code "1" in S-1.0 and 2.x. Payment 2 is the kind whose code changes
    // between layouts: "4" in S-1.0 and "5" in 2.x.
    p->TpPgto = i == 1 ? tpPgtoRemun1200 : tpPgtoRemun1202;
    p->IndResBr = i == 1 ? tpNao : tpSim;
    // Period, statement and net amount of the payment itself belong to the S-1.0 shape. Their
    // values differ from those in the detail groups below (2023-11, DMFL1, 1500.5), so a search
    // for 2024-01 in a 2.x payment cannot hit a detail by accident.
    p->perRef = "2024-01";
    p->ideDmDev = "DM" + std::to_string(i);
    p->vrLiq = 2500.33;
    for (int j = 1; j <= 2; ++j) {
      TdetPgtoFlItem* f = p->detPgtoFl.New();
      // Gives the periods 2023-11 and 2023-12.
      f->perRef = "2023-1" + std::to_string(j);
      f->ideDmDev = "DMFL" + std::to_string(j);
      f->indPagtoTt = j == 1 ? tpSim : tpNao;
      f->vrLiq = 1500.5;
      f->nrRecArq = "1.2.0000000000000000" + std::to_string(j);
      PreencherRubricasComPensao(f->retPagtoTot(), "RET");
      // Two payments, two details each and two items per detail make 8 partial items with a
      // matricula, the count the registration number test expects.
      PreencherRubricas(f->infoPgtoParc(), "PARC", true);
    }
    TDetPgtoBenPr& b = p->detPgtoBenPr();
    b.perRef = "2023-12";
    b.ideDmDev = "BEN1";
    b.indPgtoTt = tpNao;
    b.vrLiq = 800;
    PreencherRubricas(b.retPgtoTot(), "BRET", false);
    // A payment has one benefit detail, so the whole event holds 4 BPARC items, two per payment,
    // none with a matricula.
    PreencherRubricas(b.infoPgtoParc(), "BPARC", false);
    for (int j = 1; j <= 2; ++j) {
      TDetPgtoFerItem* f = p->detPgtoFer().New();
      f->codCateg = 101;
      f->matricula = "MATFER" + std::to_string(j);
      // Vacation starts on 11 and 12 January, and the registrations are MATFER1 and MATFER2. Both
      // payments repeat the same pair, which gives 4 in the event.
      f->dtIniGoz = EncodeDate(2024, 1, 10 + j);
      f->qtDias = 30;
      f->vrLiq = 3000.75;
      PreencherRubricasComPensao(f->detRubrFer, "FER");
    }
    for (int j = 1; j <= 2; ++j) {
      TDetPgtoAntItem* a = p->detPgtoAnt().New();
      a->codCateg = 101;
      for (int k = 1; k <= 2; ++k) {
        TInfoPgtoAntItem* x = a->infoPgtoAnt.New();
        x->tpBcIRRF = k == 1 ? ciiNaoeBasedeCalculo : ciiNaoeBasedeCalculoAcordoInternacional;
        // Amounts 100.1 and 200.2, paired with two different incidence codes, so exchanged items
        // would show.
        x->vrBcIRRF = 100.1 * k;
      }
    }
    // Anything added to the loop after this point reaches payment 1 alone; details meant for both
    // payments go above it.
    if (p->IndResBr != tpNao) continue;  // the foreign payment is a non-resident's only
    p->IdePgtoExt.idePais.codPais = "105";
    p->IdePgtoExt.idePais.indNIF = infDispensadoNIF;
    p->IdePgtoExt.idePais.nifBenef = "NIF123";
    TEndExt& e = p->IdePgtoExt.endExt;
    e.dscLograd = "MAIN STREET";
    e.nrLograd = "10";
    e.complem = "APT 1";
    e.bairro = "CENTER";
    e.nmCid = "LISBOA";
    e.codPostal = "1000-001";
  }
}

// Section names are built from the parent's ordinals plus two digits per level. With ord "01001"
// the first rubric is retPgtoTot0100101 and its first alimony penAlim010010101; with a vacation's
// ord "011" they are detRubrFer01101 and penAlim0110101. Both parents share the penAlim prefix,
// and the different length of the digits (9 against 7) keeps their sections apart.
void IniRubricasComPensao(TextoIni& t, const std::string& base, const std::string& ord, TRubricasComPensaoCollection& l) {
  for (int k = 0; k < l.Count(); ++k) {
    TRubricasComPensaoItem& r = *l[k];
    remuneracaotest::IniRubrica(t, base + ord + Ord(k + 1, 2), r, false);
    // The Inst() test comes before the accessor, here and in the optional groups below, so that a
    // group nobody filled gives no section.
    if (r.pensaoAlimInst())
      for (int a = 0; a < r.penAlim().Count(); ++a) {
        const TPensaoAlimCollectionItem& p = *r.penAlim()[a];
        t.Secao("penAlim" + ord + Ord(k + 1, 2) + Ord(a + 1, 2)).Chave("cpfBenef", p.cpfBenef);
        // Keys go to the section opened last, so these three still belong to the penAlim section
        // of the statement above. Opening another section in between would move them there.
        t.Data("dtNasctoBenef", p.dtNasctoBenef).Chave("nmBenefic", p.nmBenefic).Valor("vlrPensao", p.vlrPensao);
      }
  }
}

// Versao: the layout the text is read for (S-1.0 codes the own-regime payments 4 and 5).
std::string IniS1210(TEvtPgtos& ev, TVersaoeSocial Versao = ve02_05_00) {
  TextoIni t;
  remuneracaotest::IniIdentificacao(t, "evtPgtos", ev.IdeEvento, ev.IdeEmpregador);
  t.Secao("ideBenef").Chave("cpfBenef", ev.IdeBenef.CpfBenef);
  // Without this test an event with no deduction would get a [deps] section of its own.
  if (ev.IdeBenef.depsInst()) t.Secao("deps").Valor("vrDedDep", ev.IdeBenef.deps().vrDedDep);
  for (int i = 0; i < ev.IdeBenef.InfoPgto.Count(); ++i) {
    TInfoPgtoItem& p = *ev.IdeBenef.InfoPgto[i];
    const std::string I = Ord(i + 1, 2);
    // TpPgtoToStr gives the 2.x code. Left as it is, the "5" of tpPgtoRemun1202 would be read in
    // S-1.0 as tpPgtoBenefPrev1207 and the round trip would change the kind of payment, hence the
    // two replacements below.
    std::string tp = TpPgtoToStr(p.TpPgto);
    if (Versao == veS01_00_00 && p.TpPgto == tpPgtoRemun1202) tp = "4";
    if (Versao == veS01_00_00 && p.TpPgto == tpPgtoBenefPrev1207) tp = "5";
    t.Secao("infoPgto" + I).Data("dtPgto", p.DtPgto).Chave("tpPgto", tp);
    // PerRef and IdeDmDev start with a capital at payment level, while the detail sections use
    // perRef and ideDmDev. The fixture test looks for the capitalised spelling.
    t.Chave("indResBr", SimNaoToStr(p.IndResBr)).Chave("PerRef", p.perRef).Chave("IdeDmDev", p.ideDmDev);
    t.Valor("vrLiq", p.vrLiq);
    for (int j = 0; j < p.detPgtoFl.Count(); ++j) {
      TdetPgtoFlItem& f = *p.detPgtoFl[j];
      // Payroll details take three digits because their list goes up to 200, so payment 1 with
      // detail 1 is "01001".
      const std::string IJ = I + Ord(j + 1, 3);
      t.Secao("detPgtoFl" + IJ).Chave("perRef", f.perRef).Chave("ideDmDev", f.ideDmDev);
      // The payroll detail uses the key indPagtoTt and the benefit detail indPgtoTt. The reader
      // also takes indPgtoTt for payroll, as the end rules test shows.
      t.Chave("indPagtoTt", SimNaoToStr(f.indPagtoTt)).Valor("vrLiq", f.vrLiq).Chave("nrRecArq", f.nrRecArq);
      if (f.retPagtoToInst()) IniRubricasComPensao(t, "retPgtoTot", IJ, f.retPagtoTot());
      if (f.infoPgtoFlInst())
        for (int k = 0; k < f.infoPgtoParc().Count(); ++k) {
          // infoPgtoParc sections serve payroll and benefit details alike. The digits tell them
          // apart: payment, detail and item make seven (0100101), while a benefit's payment and
          // item make four (0101).
          remuneracaotest::IniRubrica(t, "infoPgtoParc" + IJ + Ord(k + 1, 2), *f.infoPgtoParc()[k], false);
          // Must follow IniRubrica directly, since it adds the key to the section that call has
          // just opened.
          t.Chave("matricula", f.infoPgtoParc()[k]->matricula);
        }
    }
    if (p.detPgtoBenPrInst()) {
      TDetPgtoBenPr& b = p.detPgtoBenPr();
      // One benefit detail per payment, so the payment's ordinal alone numbers the section.
      t.Secao("detPgtoBenPr" + I).Chave("perRef", b.perRef).Chave("ideDmDev", b.ideDmDev);
      t.Chave("indPgtoTt", SimNaoToStr(b.indPgtoTt)).Valor("vrLiq", b.vrLiq);
      if (b.retPgtoTotInst())
        for (int k = 0; k < b.retPgtoTot().Count(); ++k)
          remuneracaotest::IniRubrica(t, "retPgtoTot" + I + Ord(k + 1, 2), *b.retPgtoTot()[k], false);
      if (b.infoPgtoParcInst())
        for (int k = 0; k < b.infoPgtoParc().Count(); ++k)
          remuneracaotest::IniRubrica(t, "infoPgtoParc" + I + Ord(k + 1, 2), *b.infoPgtoParc()[k], false);
    }
    if (p.detPgtoFerInst())
      for (int j = 0; j < p.detPgtoFer().Count(); ++j) {
        TDetPgtoFerItem& f = *p.detPgtoFer()[j];
        // One digit is enough for vacations, whose limit is 5: payment 1, vacation 1 is
        // detPgtoFer011.
        const std::string IJ = I + Ord(j + 1, 1);
        t.Secao("detPgtoFer" + IJ).Chave("codCateg", f.codCateg).Chave("matricula", f.matricula);
        t.Data("dtIniGoz", f.dtIniGoz).Chave("qtDias", f.qtDias).Valor("vrLiq", f.vrLiq);
        IniRubricasComPensao(t, "detRubrFer", IJ, f.detRubrFer);
      }
    if (p.detPgtoAntInst())
      for (int j = 0; j < p.detPgtoAnt().Count(); ++j) {
        TDetPgtoAntItem& a = *p.detPgtoAnt()[j];
        const std::string IJ = I + Ord(j + 1, 2);
        t.Secao("detPgtoAnt" + IJ).Chave("codCateg", a.codCateg);
        for (int k = 0; k < a.infoPgtoAnt.Count(); ++k) {
          // Three ordinals of two digits each: payment 1, earlier payment 1, item 1 give
          // infoPgtoAnt010101.
          t.Secao("infoPgtoAnt" + IJ + Ord(k + 1, 2)).Chave("tpBcIRRF", CodIncIRRFToStr(a.infoPgtoAnt[k]->tpBcIRRF));
          t.Valor("vrBcIRRF", a.infoPgtoAnt[k]->vrBcIRRF);
        }
      }
    const TPgtoExt& x = p.IdePgtoExt;
    // The country is the key the reader demands of this section, so without one no section is
    // written. Nothing may be added to the loop below this point for payments that have no foreign
    // data.
    if (x.idePais.codPais.empty()) continue;
    // Country and address are two groups in the event and in the XML, but one flat section in the
    // INI text.
    t.Secao("idePgtoExt" + I).Chave("codPais", x.idePais.codPais).Chave("indNIF", IndNIFToStr(x.idePais.indNIF));
    t.Chave("nifBenef", x.idePais.nifBenef).Chave("dscLograd", x.endExt.dscLograd).Chave("nrLograd", x.endExt.nrLograd);
    t.Chave("complem", x.endExt.complem).Chave("bairro", x.endExt.bairro).Chave("nmCid", x.endExt.nmCid);
    t.Chave("codPostal", x.endExt.codPostal);
  }
  return t.Texto();
}



// ---- Signed and validated in every layout -------------------------------------------------------------

class S1210Leiaute : public remuneracaotest::LeiauteOficial {};

// Runs once per layout in the list below. The schema check covers what the string comparisons of
// the other tests do not, such as the order and format of elements they never mention.
TEST_P(S1210Leiaute, FullEventIsSignedVerifiedAndValidByTheOfficialSchema) {
  TEvtPgtos ev(c.get());
  PreencherS1210(ev);
  ConferirAssinadoEValido(ev, "evtPgtos.xsd");
}

TEST_P(S1210Leiaute, IniTextGivesTheSameDocumentAsTheFilledEvent) {
  // The layout is passed on because the text itself depends on it: payment 2 is written with
  // tpPgto 4 for S-1.0 and 5 for the others.
  ConferirIdaEVolta<TEvtPgtos>(PreencherS1210, [&](TEvtPgtos& ev) { return IniS1210(ev, GetParam()); });
}

INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S1210Leiaute, ::testing::Values(ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00),
                         remuneracaotest::NomeVersao);

// ---- The two shapes ---------------------------------------------------------------------------------------

using S1210Escrita = remuneracaotest::EscritaDe<TEvtPgtos, PreencherS1210>;

TEST_F(S1210Escrita, LayoutS1_0WritesThePaymentAloneWithoutIndApuracao) {
  // A rectification brings in nrRecibo, so the expected text can show that perApur follows the
  // receipt directly, with no indApuracao between them.
  ev.IdeEvento.indRetif = ireRetificacao;
  ev.IdeEvento.NrRecibo = "1.2.0000000000000000001";
  const std::string xml = Gerar(veS01_00_00);
  EXPECT_NE(xml.find("<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.0000000000000000001</nrRecibo>"
                     "<perApur>2024-01</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"),
            std::string::npos)
      << xml;
  // One unbroken string from the beneficiary's cpfBenef to the closing tag: a deps group, an
  // indResBr or any detail group written in S-1.0 would break the match.
  EXPECT_NE(xml.find("<ideBenef><cpfBenef>52998224725</cpfBenef>"
                     "<infoPgto><dtPgto>2024-01-06</dtPgto><tpPgto>1</tpPgto><perRef>2024-01</perRef>"
                     "<ideDmDev>DM1</ideDmDev><vrLiq>2500.33</vrLiq></infoPgto>"
                     "<infoPgto><dtPgto>2024-01-07</dtPgto><tpPgto>4</tpPgto><perRef>2024-01</perRef>"
                     "<ideDmDev>DM2</ideDmDev><vrLiq>2500.33</vrLiq></infoPgto></ideBenef>"),
            std::string::npos)
      << xml;
  // The second payment was "4" as tpPgtoRemun1202. Changing its kind and generating the same event
  // again must give "5".
  ev.IdeBenef.InfoPgto[1]->TpPgto = tpPgtoBenefPrev1207;
  EXPECT_NE(Gerar(veS01_00_00).find("<tpPgto>5</tpPgto>"), std::string::npos);
}

TEST_F(S1210Escrita, Layout2xWritesTheDetailOfEachPayment) {
  const std::string xml = Gerar(ve02_05_00);
  EXPECT_NE(xml.find("<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-01</perApur>"),
            std::string::npos);
  // The match runs straight from indResBr into detPgtoFl, which pins the order and shows that the
  // payment's own period, statement and amount are not written between them.
  EXPECT_NE(xml.find("<cpfBenef>52998224725</cpfBenef><deps><vrDedDep>189.59</vrDedDep></deps><infoPgto>"
                     "<dtPgto>2024-01-06</dtPgto><tpPgto>1</tpPgto><indResBr>N</indResBr><detPgtoFl>"),
            std::string::npos)
      << xml;
  const std::string infoPgto = Grupo(xml, "infoPgto");
  // These three values occur at payment level alone, so finding one inside the group would mean
  // that an S-1.0 field had reached the 2.x layout.
  for (const char* ausente : {"<perRef>2024-01</perRef>", "<ideDmDev>DM1</ideDmDev>", "<vrLiq>2500.33</vrLiq>"})
    EXPECT_EQ(infoPgto.find(ausente), std::string::npos) << ausente;
  EXPECT_NE(infoPgto.find("</detPgtoAnt><idePgtoExt><idePais><codPais>105</codPais><indNIF>2</indNIF>"
                          "<nifBenef>NIF123</nifBenef></idePais><endExt><dscLograd>MAIN STREET</dscLograd>"),
            std::string::npos)
      << infoPgto;
  // The second payment is made to a resident: no idePgtoExt.
  EXPECT_EQ(Contar(xml, "<idePgtoExt>"), 1);
  // The deduction is still set in the event, yet S-1.0 leaves it out.
  EXPECT_EQ(Grupo(Gerar(veS01_00_00), "ideBenef").find("deps"), std::string::npos);
}

// What the layouts require and nobody set is written empty with its alert (the builders'
// required-key check names it): a category never "0", an S-1.0 payment's period never left out.
TEST_F(S1210Escrita, CategoryAndPeriodNobodySetAreWrittenEmptyWithTheirAlerts) {
  TInfoPgtoItem& p = *ev.IdeBenef.InfoPgto[0];
  // Zero stands for a category nobody set. One vacation and one earlier payment lose theirs, both
  // in payment 1, so each empty element is expected once and the alert twice.
  p.detPgtoFer()[0]->codCateg = 0;
  p.detPgtoAnt()[1]->codCateg = 0;
  std::string xml = Gerar(ve02_05_00);
  EXPECT_EQ(Contar(xml, "<detPgtoFer><codCateg/><matricula>MATFER1</matricula>"), 1) << xml;
  EXPECT_EQ(Contar(xml, "<detPgtoAnt><codCateg/>"), 1) << xml;
  EXPECT_EQ(Contar(xml, "<codCateg>0</codCateg>"), 0);
  std::string alertas = ev.Gerador.ListaDeAlertas.Text();
  EXPECT_EQ(Contar(alertas, "/codCateg() - Nenhum valor informado"), 2) << alertas;

  // Done after the 2.x checks and written in S-1.0, the layout that has a period at payment level.
  p.perRef.clear();
  xml = Gerar(veS01_00_00);
  EXPECT_NE(xml.find("<tpPgto>1</tpPgto><perRef/><ideDmDev>DM1</ideDmDev>"), std::string::npos) << xml;
  // The alerts are read again because the text taken earlier belongs to the previous generation.
  alertas = ev.Gerador.ListaDeAlertas.Text();
  EXPECT_NE(alertas.find("/perRef() - Nenhum valor informado"), std::string::npos) << alertas;
}

TEST_F(S1210Escrita, PayrollDetailsGivenAreWrittenWhateverThePaymentKind) {
  // The 2.x payment has a place for them in every kind, a vacation payment's beside its vacation detail.
  ev.IdeBenef.InfoPgto.Delete(1);
  for (tpTpPgto tipo : {tpPgtoRemun1200, tpPgtoResc2299, tpPgtoResc2399, tpPgtoRemun1202, tpPgtoBenefPrev1207,
                        tpPgtoFerias, tpPgtoCompAnt}) {
    // One payment is left after the deletion and keeps its details while its kind changes, so
    // every pass expects the same two detPgtoFl and two detPgtoFer.
    ev.IdeBenef.InfoPgto[0]->TpPgto = tipo;
    const std::string xml = Gerar(ve02_05_00);
    EXPECT_EQ(Contar(xml, "<detPgtoFl>"), 2) << TpPgtoToStr(tipo);
    EXPECT_EQ(Contar(xml, "<detPgtoFer>"), ev.IdeBenef.InfoPgto[0]->detPgtoFer().Count()) << TpPgtoToStr(tipo);
  }
}

// 2.x has idePgtoExt optional: written for a non-resident when it gives a value (its required
// elements then written, empty ones with their alerts), never as an empty group nor for a resident.
TEST_F(S1210Escrita, ForeignPaymentOnlyForNonResidentsWhenGiven) {
  TInfoPgtoItem& p = *ev.IdeBenef.InfoPgto[0];
  // A fresh group discards what the fixture filled in. The payment is still a non-resident's, so
  // the absence below comes from the empty group and not from residence.
  p.IdePgtoExt = TPgtoExt();
  EXPECT_EQ(Gerar(ve02_05_00).find("idePgtoExt"), std::string::npos);
  p.IdePgtoExt.endExt.nmCid = "LISBOA";
  const std::string xml = Gerar(ve02_05_00);
  // A city alone is enough to bring out the whole group. codPais and dscLograd appear empty,
  // indNIF appears with its default code 1, and the unset nifBenef and the other unset address
  // fields are left out.
  EXPECT_NE(xml.find("<idePgtoExt><idePais><codPais/><indNIF>1</indNIF></idePais><endExt><dscLograd/><nmCid>LISBOA</nmCid>"
                     "</endExt></idePgtoExt>"),
            std::string::npos)
      << Grupo(xml, "idePgtoExt");
  // The city is still set; residence alone now suppresses the group.
  p.IndResBr = tpSim;
  EXPECT_EQ(Gerar(ve02_05_00).find("idePgtoExt"), std::string::npos);
}

TEST_F(S1210Escrita, RegistrationNumberWhereEachLayoutHasIt) {
  // matricula of vacation pay and of partial payroll payments from 2.04.02 on; never in the rubrics
  // with alimony (retPgtoTot, detRubrFer) although they carry one.
  struct Caso {
    TVersaoeSocial versao;
    int ferias, parcial;
  };
  // Vacations: 2 payments x 2 = 4. Partial payroll items: 2 payments x 2 details x 2 items = 8.
  // Layout 2.04.01 expects none of either.
  for (const Caso& k : {Caso{ve02_04_01, 0, 0}, Caso{ve02_04_02, 4, 8}, Caso{ve02_05_00, 4, 8}}) {
    const std::string xml = Gerar(k.versao);
    EXPECT_EQ(Contar(xml, "<codCateg>101</codCateg><matricula>MATFER"), k.ferias) << k.versao;
    // The tag in the search keeps the vacations' MATFER values out of this count.
    EXPECT_EQ(Contar(xml, "<infoPgtoParc><matricula>MAT"), k.parcial) << k.versao;
    EXPECT_EQ(Contar(xml, "NUNCA"), 0);
    EXPECT_EQ(Contar(xml, "<infoPgtoParc><codRubr>BPARC"), 4);  // benefit payments: no matricula
  }
}

TEST_F(S1210Escrita, BenefitPaymentWithPartialItemsOnly) {
  ev.IdeBenef.InfoPgto.Delete(1);
  TInfoPgtoItem& p = *ev.IdeBenef.InfoPgto[0];
  // Assigning a new object drops both rubric lists the fixture had filled. From here on only
  // infoPgtoParc() is called, so that retPgtoTot stays uncreated and is not written.
  p.detPgtoBenPr() = TDetPgtoBenPr();
  p.detPgtoBenPr().perRef = "2023-12";
  PreencherRubricas(p.detPgtoBenPr().infoPgtoParc(), "BPARC", false);
  const std::string ben = Grupo(Gerar(ve02_05_00), "detPgtoBenPr");
  EXPECT_EQ(ben.find("retPgtoTot"), std::string::npos);
  EXPECT_EQ(Contar(ben, "<infoPgtoParc>"), 2);
}

TEST(S1210Limites, ListsAboveTheirLimitAreWrittenWithOneAlert) {
  using Enche = std::function<void(TEvtPgtos&, int)>;
  // Each case names the element, the description its alert carries, the highest count allowed and
  // a function that brings the list up to a given size.
  struct Caso {
    std::string tag, descricao;
    int maximo;
    Enche encher;
  };
  // Every nested list is filled in the first payment. The cases hold this lambda by reference, so
  // it has to be declared before them and outlive them.
  auto p = [](TEvtPgtos& e) -> TInfoPgtoItem& { return *e.IdeBenef.InfoPgto[0]; };
  // Several lists share the description "Lista de Detalhamento de Pagamento", so the tag is needed
  // to tell them apart. The functions add items until the count is reached, counting the two
  // already there from the filled event.
  const Caso casos[] = {
      {"infoPgto", "Lista de Informações de Pagamento", 60,
       [](TEvtPgtos& e, int n) { while (e.IdeBenef.InfoPgto.Count() < n) e.IdeBenef.InfoPgto.New(); }},
      {"detPgtoFl", "Lista de Detalhamento de Pagamento", 200,
       [&](TEvtPgtos& e, int n) { while (p(e).detPgtoFl.Count() < n) p(e).detPgtoFl.New(); }},
      {"detPgtoFer", "Lista de Detalhamento de Pagamento", 5,
       [&](TEvtPgtos& e, int n) { while (p(e).detPgtoFer().Count() < n) p(e).detPgtoFer().New(); }},
      {"retPgtoTot", "Lista de retPgtoTot", 99,
       [&](TEvtPgtos& e, int n) {
         auto& l = p(e).detPgtoFl[0]->retPagtoTot();
         while (l.Count() < n) l.New();
       }},
      {"detRubrFer", "Lista de detRubrFer", 99,
       [&](TEvtPgtos& e, int n) {
         auto& l = p(e).detPgtoFer()[0]->detRubrFer;
         while (l.Count() < n) l.New();
       }},
      {"detPgtoAnt", "Lista de Detalhamento de Pagamento Anterior", 99,
       [&](TEvtPgtos& e, int n) { while (p(e).detPgtoAnt().Count() < n) p(e).detPgtoAnt().New(); }},
      {"infoPgtoAnt", "Lista de Detalhamento de Pagamento", 99,
       [&](TEvtPgtos& e, int n) {
         auto& l = p(e).detPgtoAnt()[0]->infoPgtoAnt;
         while (l.Count() < n) l.New();
       }},
  };
  TROZodIvavuv c;
  // A 2.x layout, because S-1.0 writes none of the detail lists.
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tag);
    // A new event per case: a list left above its limit by one case would add its own alert to the
    // next.
    TEvtPgtos ev(&c);
    PreencherS1210(ev);
    remuneracaotest::ConferirLimite(ev, k.tag, k.descricao, k.maximo, k.encher);
  }
}

// ---- INI reader ------------------------------------------------------------------------------------------

const std::string kIniMinimoS1210 =
    "[evtPgtos]\nId=" + remuneracaotest::kId +
    "\nSequencial=1\n"
    "[ideEvento]\nindApuracao=1\nperApur=2024-01\nverProc=1.0\n"
    "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n"
    "[ideBenef]\ncpfBenef=52998224725\n"
    "[infoPgto01]\ndtPgto=06/01/2024\ntpPgto=1\nindResBr=S\nPerRef=2024-01\nIdeDmDev=DM1\nvrLiq=10\n";

class S1210Ini : public remuneracaotest::LeitorIni {};

// 2.x has idePgtoExt optional (minOccurs 0) and no rule that requires it for a beneficiary not
// resident in Brazil: such a payment without the section loads and is written without the group.
TEST_F(S1210Ini, NonResidentWithoutForeignPaymentLoadsIn2x) {
  TEvtPgtos ev(c.get());
  // A single key changes in the minimal text, so the result depends on residence and on nothing
  // else.
  Ler(ev, SubstituirTexto(kIniMinimoS1210, "indResBr=S", "indResBr=N", 0));
  EXPECT_NE(ev.XML().find("<indResBr>N</indResBr>"), std::string::npos) << ev.XML();
  EXPECT_EQ(ev.XML().find("idePgtoExt"), std::string::npos) << ev.XML();
}

TEST_F(S1210Ini, EndRulesAndGuards) {
  struct Caso {
    std::string nome, acrescimo;
    std::function<void(TEvtPgtos&)> confere;
  };
  const Caso casos[] = {
      {"PagamentoFolhaSemPeriodo",
       "[detPgtoFl01001]\nperRef=\nideDmDev=A\nindPagtoTt=S\nvrLiq=1\n[detPgtoFl01002]\nperRef=2023-12\nideDmDev=B\n"
       "indPgtoTt=N\nvrLiq=1\n"
       "[detPgtoFl01003]\nperRef=FIM\n",
       [](TEvtPgtos& ev) {
         // An empty perRef does not end the list, because the section gives other values: it loads
         // as item 0. The third section, with perRef "FIM", does end it, which leaves two items.
         auto& l = ev.IdeBenef.InfoPgto[0]->detPgtoFl;
         ASSERT_EQ(l.Count(), 2);
         EXPECT_EQ(l[0]->perRef, "");
         EXPECT_EQ(l[1]->ideDmDev, "B");
         EXPECT_EQ(l[0]->indPagtoTt, tpSim);
         EXPECT_EQ(l[1]->indPagtoTt, tpNao);  // under the element's own name
       }},
      {"BeneficioSoComParcela",
       "[detPgtoBenPr01]\nperRef=2023-12\nideDmDev=X\nindPgtoTt=S\nvrLiq=1\n"
       "[infoPgtoParc0101]\ncodRubr=R1\nideTabRubr=T\nvrRubr=1\n",
       [](TEvtPgtos& ev) {
         // The four digits of infoPgtoParc0101 attach the rubric to the benefit detail of payment
         // 1. With no retPgtoTot section, that list must not be created at all.
         TInfoPgtoItem& p = *ev.IdeBenef.InfoPgto[0];
         ASSERT_TRUE(p.detPgtoBenPrInst());
         EXPECT_EQ(p.detPgtoBenPr().ideDmDev, "X");
         EXPECT_EQ(p.detPgtoBenPr().infoPgtoParc().Count(), 1);
         EXPECT_FALSE(p.detPgtoBenPr().retPgtoTotInst());
       }},
      {"DeducaoVazia", "[deps]\nvrDedDep=\n", [](TEvtPgtos& ev) { EXPECT_FALSE(ev.IdeBenef.depsInst()); }},
      {"MatriculaDoPagamentoParcial",
       "[detPgtoFl01001]\nperRef=2023-12\nideDmDev=A\nindPagtoTt=S\nvrLiq=1\n"
       "[retPgtoTot0100101]\ncodRubr=R1\nideTabRubr=T\nvrRubr=1\nmatricula=NAO\n"
       "[penAlim010010101]\ncpfBenef=52998224725\nnmBenefic=FILHO\nvlrPensao=1\n"
       "[infoPgtoParc0100101]\nmatricula=M1\ncodRubr=R2\nideTabRubr=T\nvrRubr=1\n",
       [](TEvtPgtos& ev) {
         TdetPgtoFlItem& f = *ev.IdeBenef.InfoPgto[0]->detPgtoFl[0];
         // The section gave matricula=NAO, and the reader ignores it for rubrics with alimony. The
         // partial item's M1 is both read and written.
         EXPECT_EQ(f.retPagtoTot()[0]->matricula, "");
         EXPECT_EQ(f.retPagtoTot()[0]->penAlim()[0]->nmBenefic, "FILHO");
         EXPECT_EQ(f.infoPgtoParc()[0]->matricula, "M1");
         EXPECT_NE(ev.XML().find("<infoPgtoParc><matricula>M1</matricula><codRubr>R2</codRubr>"), std::string::npos);
       }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    TEvtPgtos ev(c.get());
    // Every case is the minimal text plus its own sections, so all of them describe details of
    // payment 01.
    Ler(ev, kIniMinimoS1210 + k.acrescimo);
    k.confere(ev);
  }

  // A group given without its guard key (the benefit detail's period, also under its rubrics alone;
  // the foreign payment's country), a payment given without its date, and a payment numbered after
  // the list's end are refused naming them, never dropped with what they give.
  const auto ausente = [](const std::string& secao, const std::string& chave) {
    return "Evento evtPgtos, seção [" + secao + "], chave " + chave + ": valor não informado.";
  };
  const struct {
    std::string acrescimo, mensagem;
  } erros[] = {
      {"[detPgtoBenPr01]\nideDmDev=X\n", ausente("detPgtoBenPr01", "perRef")},
      {"[infoPgtoParc0101]\ncodRubr=R1\nideTabRubr=T\nvrRubr=1\n", ausente("detPgtoBenPr01", "perRef")},
      {"[idePgtoExt01]\nnmCid=LISBOA\n", ausente("idePgtoExt01", "codPais")},
      // The foreign payment given for a beneficiary resident in Brazil: refused naming both keys.
      {"[idePgtoExt01]\ncodPais=105\nindNIF=2\ndscLograd=MAIN STREET\nnmCid=LISBOA\n",
       "Evento evtPgtos, seção [idePgtoExt01], chave codPais: valor \"105\" informado com a chave indResBr \"S\" da "
       "seção [infoPgto01], que não o admite; o evento não foi carregado."},
      {"[infoPgto02]\ndtPgto=\ntpPgto=1\n", ausente("infoPgto02", "dtPgto")},
      // A blank [infoPgto02] (its keys empty) ends the list; followed by a later payment it is one
      // without its date.
      {"[infoPgto02]\ndtPgto=\n[infoPgto03]\ndtPgto=07/01/2024\n", ausente("infoPgto02", "dtPgto")},
      {"[detPgtoFl01001]\nperRef=2023-12\nideDmDev=A\nindPagtoTt=S\n", ausente("detPgtoFl01001", "vrLiq")},
      {"[detPgtoFl01001]\nperRef=2023-12\nideDmDev=A\nindPagtoTt=S\nvrLiq=1\n[retPgtoTot0100101]\ncodRubr=R1\nvrRubr=1\n",
       ausente("retPgtoTot0100101", "ideTabRubr")},
  };
  for (const auto& k : erros) {
    SCOPED_TRACE(k.acrescimo);
    TPeriodicos& p = *c->Eventos()->Periodicos();
    // The lambda gives the check the number of S-1210 events in the group at the moment it asks,
    // not a number taken before the load.
    ConferirErroConversao(kIniMinimoS1210 + k.acrescimo, k.mensagem, [&] { return p.S1210()->Count(); });
  }
}

TEST_F(S1210Ini, TheFixtureUsesEveryNumberedSectionAtItsWidth) {
  // The fixture reads back into the filled event (round trip above); these are its section names.
  const std::string texto = testpki::ReadFileBytes(esocialtest::Fixture("S1210-completo.ini"));
  // Read the digits by level: penAlim010010101 is payment 01, detail 001, rubric 01, alimony 01,
  // while penAlim0110101 is payment 01, vacation 1, rubric 01, alimony 01.
  for (const char* secao : {"[infoPgto01]", "[detPgtoFl01001]", "[retPgtoTot0100101]", "[penAlim010010101]",
                            "[infoPgtoParc0100101]", "[detPgtoBenPr01]", "[retPgtoTot0101]", "[infoPgtoParc0101]",
                            "[detPgtoFer011]", "[detRubrFer01101]", "[penAlim0110101]", "[detPgtoAnt0101]",
                            "[infoPgtoAnt010101]", "[idePgtoExt01]"})
    EXPECT_NE(texto.find(secao), std::string::npos) << secao;
  // The leading line break makes each key match from the start of its line, and the search
  // respects capitals, so "perRef" would not satisfy "PerRef".
  for (const char* chave : {"\nPerRef=", "\nIdeDmDev=", "\nindPagtoTt=", "\nindPgtoTt="})
    EXPECT_NE(texto.find(chave), std::string::npos) << chave;
}

TEST_F(S1210Ini, OwnRegimePaymentCodesOfLayoutS1_0) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  for (const auto& [codigo, tipo] : {std::pair{"4", tpPgtoRemun1202}, std::pair{"5", tpPgtoBenefPrev1207}}) {
    TEvtPgtos ev(c.get());
    // Ler returns an empty text when the load succeeds, otherwise the comparison prints what it
    // returned.
    ASSERT_EQ(Ler(ev, SubstituirTexto(kIniMinimoS1210, "tpPgto=1", std::string("tpPgto=") + codigo, 0)), "");
    EXPECT_EQ(ev.IdeBenef.InfoPgto[0]->TpPgto, tipo);
    EXPECT_NE(ev.XML().find(std::string("<tpPgto>") + codigo + "</tpPgto>"), std::string::npos);
  }
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtPgtos v2(c.get());
  // The same "5" that S-1.0 has just read as tpPgtoBenefPrev1207 is tpPgtoRemun1202 in 2.x.
  Ler(v2, SubstituirTexto(kIniMinimoS1210, "tpPgto=1", "tpPgto=5", 0));
  EXPECT_EQ(v2.IdeBenef.InfoPgto[0]->TpPgto, tpPgtoRemun1202);
}

// S-1.0 identifies the payments by the month alone: an indApuracao given is named once in the alerts
// with its line and value, and the event is written without it; 2.x writes it.
TEST_F(S1210Ini, IndApuracaoGivenInS1_0IsNamedAsNotSent) {
  const std::string texto = SubstituirTexto(kIniMinimoS1210, "indApuracao=1", "indApuracao=2", 0);
  const std::string alerta = "S-1210: seção [ideEvento], chave indApuracao (linha 5), valor \"2\": não será enviado; "
                             "o leiaute S-1.0 não tem indApuracao neste evento";
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtPgtos s10(c.get());
  // The load has to succeed: a key the layout does not have is reported in the alerts and does not
  // refuse the event.
  ASSERT_EQ(Ler(s10, texto), "");
  EXPECT_NE(s10.XML().find("<ideEvento><indRetif>1</indRetif><perApur>2024-01</perApur><tpAmb>"), std::string::npos)
      << s10.XML();
  EXPECT_EQ(s10.XML().find("indApuracao"), std::string::npos);
  EXPECT_EQ(Contar(s10.Alertas(), alerta), 1) << s10.Alertas();

  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtPgtos v2(c.get());
  ASSERT_EQ(Ler(v2, texto), "");
  EXPECT_NE(v2.XML().find("<indApuracao>2</indApuracao><perApur>2024-01</perApur>"), std::string::npos) << v2.XML();
  EXPECT_EQ(v2.Alertas().find("indApuracao"), std::string::npos) << v2.Alertas();
}

TEST_F(S1210Ini, ValuesThatDoNotConvertNameEventSectionKeyAndValue) {
  const auto erro = [](const std::string& secao, const std::string& chave, const std::string& valor) {
    return "Evento evtPgtos, seção [" + secao + "], chave " + chave + ": valor \"" + valor + "\" inválido.";
  };
  // Code 4 is refused here although S-1.0 accepts it, since this text is read in a 2.x layout.
  // "1a" shows that the whole value must be a number, not just its first digit.
  const std::pair<std::string, std::string> casos[] = {
      {SubstituirTexto(kIniMinimoS1210, "tpPgto=1", "tpPgto=8", 0), erro("infoPgto01", "tpPgto", "8")},
      {SubstituirTexto(kIniMinimoS1210, "tpPgto=1", "tpPgto=4", 0), erro("infoPgto01", "tpPgto", "4")},
      {kIniMinimoS1210 + "[detPgtoFer011]\ncodCateg=x\n", erro("detPgtoFer011", "codCateg", "x")},
      {kIniMinimoS1210 + "[detPgtoAnt0101]\ncodCateg=1a\n", erro("detPgtoAnt0101", "codCateg", "1a")},
      {kIniMinimoS1210 + "[deps]\nvrDedDep=doze\n", erro("deps", "vrDedDep", "doze")},
  };
  TPeriodicos& p = *c->Eventos()->Periodicos();
  for (const auto& [texto, mensagem] : casos) {
    ConferirErroConversao(texto, mensagem, [&] { return p.S1210()->Count(); });
  }
}

TEST_F(S1210Ini, RegisteredInThePeriodicGroupAndReadFromTheFixture) {
  TPeriodicos& p = *c->Eventos()->Periodicos();
  ASSERT_TRUE(p.LoadFromIni(kIniMinimoS1210));
  ASSERT_EQ(p.S1210()->Count(), 1);
  // The event is reached through the group, so this covers registration, loading and signing
  // together.
  EXPECT_TRUE(XMLContemAssinatura(p.S1210()->GetItem(0)->evtPgtos()->XML()));

  // The fixture's items differ from one another (so that an item lost is never taken for a copy of
  // another): each repeated rubric code gets "-1", "-2", ... and each repeated amount 1, 2, ... more,
  // in the order of the document.
  ConferirFixtura<TEvtPgtos>("S1210-completo.ini", PreencherS1210, [](std::string xml) {
    // Counts how often each value has been met, by element name and original value, so equal
    // amounts in vrUnit and vrRubr are counted separately.
    std::map<std::pair<std::string, std::string>, int> vistos;
    for (const std::string nome : {"codRubr", "vrUnit", "vrRubr", "vlrPensao"}) {
      const std::string abre = "<" + nome + ">";
      // The search resumes just after the start of the tag already handled. The replacement lies
      // behind that position, so a change in length does not disturb it and a new value is not
      // visited twice.
      for (size_t p = xml.find(abre); p != std::string::npos; p = xml.find(abre, p + 1)) {
        const size_t a = p + abre.size(), b = xml.find('<', a);
        const std::string valor = xml.substr(a, b - a);
        // The count before the increment is used: the first occurrence gets 0 and stays as it is.
        // RET1 occurs four times (2 payments x 2 details) and becomes RET1, RET1-1, RET1-2 and
        // RET1-3.
        const int n = vistos[{nome, valor}]++;
        if (n == 0) continue;
        const size_t ponto = valor.find('.');
        // Only the whole part of an amount is raised and the decimals are copied as text, which
        // avoids rounding: 300.10 met a second time becomes 301.10. Without a decimal point the
        // whole value is taken as the integer.
        const std::string novo = nome == "codRubr" ? valor + "-" + std::to_string(n)
                                                   : std::to_string(std::stoll(valor.substr(0, ponto)) + n) +
                                                         (ponto == std::string::npos ? "" : valor.substr(ponto));
        xml.replace(a, b - a, novo);
      }
    }
    return xml;
  });
}

}  // namespace
