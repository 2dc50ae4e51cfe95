// S-1202, remuneration of servants under an own pension regime: the fully filled event in the four
// layouts (signed, checked by xmlsec1 and by each layout's official schema; S-1.0 in its own
// shape), the INI reader (round trip, section names, end rules, failures), limits and the
// registration in the periodic group.
#include "esocial/events/pcesS1202.h"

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
using remuneracaotest::Ord;
using remuneracaotest::TextoIni;

// Gives the list two establishments, each with two remuneration items of two rubrics, so one call
// adds 4 items and 8 rubrics. Items of the current period also get a health plan and those of
// earlier periods do not; the counts in WhatEachLayoutWrites rest on that difference.
void NovosEstabs(pcesS1202::TIdeEstabCollection& l, bool perApur) {
  for (int e = 1; e <= 2; ++e) {
    pcesS1202::TIdeEstabCollectionItem* es = l.New();
    es->tpInsc = tiCNPJ;
    // e - 1 supplies the last of the 14 digits: 12345678000190 for the first establishment and
    // 12345678000191 for the second.
    es->nrInsc = "1234567800019" + std::to_string(e - 1);
    for (int r = 1; r <= 2; ++r) {
      // One of the establishment's two lists is filled and the other stays empty. IniEstabs and
      // the calls to Distinguir pick the list by the same split, so the three have to change
      // together.
      TRemunPer1202CollectionItem* it = (perApur ? es->remunPerApur : es->remunPerAnt).New();
      it->matricula = "MAT" + std::to_string(r);
      it->codCateg = 301;
      for (int i = 1; i <= 2; ++i)
        remuneracaotest::PreencherRubrica(*it->itensRemun.New(), "RUB" + std::to_string(i), tiaiNormal);
      if (perApur) remuneracaotest::PreencherSaudeColet(it->infoSaudeColet());
    }
  }
}

// The fixture's items differ from one another (so that an item lost is never taken for a copy of
// another): each repeated rubric code gets "-1", "-2", ... and each repeated amount 1, 2, ... more, in
// the order the event holds them.
void Distinguir(TRemunPer1202Collection& l, std::map<std::pair<std::string, double>, int>& vistos) {
  // Returns how often this name and amount were met before, then counts the present one. The first
  // 10.00 gets 0 and keeps its value, the second gets 1 and becomes 11.00. The key holds the
  // amount as it was before the addition.
  const auto vez = [&](const char* chave, double v) { return vistos[{chave, v}]++; };
  for (int r = 0; r < l.Count(); ++r) {
    for (int i = 0; i < l[r]->itensRemun.Count(); ++i) {
      TRubricaCollectionItem& rub = *l[r]->itensRemun[i];
      // Rubric codes share the map with the amounts, paired with 0 in the amount's place. At the
      // first meeting n is 0 and the code stays as it is; the second RUB1 becomes RUB1-1. The
      // lookup is done with the code still without its suffix.
      if (const int n = vistos[{rub.codRubr, 0}]++) rub.codRubr += "-" + std::to_string(n);
      rub.vrUnit += vez("vrUnit", rub.vrUnit);
      rub.vrRubr += vez("vrRubr", rub.vrRubr);
    }
    // Items of earlier periods come here without a health plan, so they are skipped before
    // infoSaudeColet() is called on them.
    if (!l[r]->infoSaudeColetInst()) continue;
    TDetOperCollection& ops = l[r]->infoSaudeColet().detOper;
    for (int o = 0; o < ops.Count(); ++o) {
      ops[o]->vrPgTit += vez("vrPgTit", ops[o]->vrPgTit);
      for (int d = 0; d < ops[o]->detPlano.Count(); ++d)
        ops[o]->detPlano[d]->vlrPgDep += vez("vlrPgDep", ops[o]->detPlano[d]->vlrPgDep);
    }
  }
}

// Fills the data of both layout families in one event; each layout then writes its share. Each of
// the two statements gets 2 x 2 items for the current period and 2 laws x 2 periods x 2 x 2 = 16
// for earlier ones, 40 items and 80 rubrics in the event. The expected counts in the tests below
// are products of these loops, so a changed loop bound changes them too.
void PreencherS1202(TEvtRemunRPPS& ev) {
  ev.Id = remuneracaotest::kId;
  ev.Sequencial = 1;
  remuneracaotest::PreencherIdentificacao(ev.ideEvento, ev.ideEmpregador);
  ev.ideTrabalhador.cpfTrab = "52998224725";
  ev.ideTrabalhador.nisTrab = "12345678901";
  ev.ideTrabalhador.qtdDepFP = 2;
  for (int i = 1; i <= 2; ++i) {
    TProcJudTrabCollectionItem* p = ev.ideTrabalhador.procJudTrab().New();
    p->tpTrib = tptPrevidenciaria;
    // 19 fixed digits and i make a process number of 20 digits, different for each of the two
    // processes.
    p->nrProcJud = "1234567890123456789" + std::to_string(i);
    p->codSusp = std::to_string(i);
  }
  for (int d = 1; d <= 2; ++d) {
    pcesS1202::TDMDevCollectionItem* dm = ev.dmDev.New();
    dm->ideDmDev = "DM" + std::to_string(d);
    // The category stands on the statement as well as on each item made by NovosEstabs, because
    // S-1.0 writes the statement's and the 2.x layouts write the item's.
    dm->codCateg = 301;
    dm->remunOrgSuc = tpNao;
    NovosEstabs(dm->infoPerApur().ideEstab, true);
    for (int a = 1; a <= 2; ++a) {
      pcesS1202::TIdeADCCollectionItem* lei = dm->infoPerAnt().ideADC.New();
      // a serves as the day, so the two laws differ in date, number and date of effect.
      lei->DtLei = EncodeDate(2022, 3, a);
      lei->nrLei = "LEI" + std::to_string(a);
      lei->DtEf = EncodeDate(2022, 4, a);
      for (int q = 1; q <= 2; ++q) {
        pcesS1202::TIdePeriodoCollectionItem* p = lei->idePeriodo.New();
        // 2 * a + q keeps the months apart across the laws: 2023-03 and 2023-04 under the first,
        // 2023-05 and 2023-06 under the second. The results stay below 10, which the fixed "0"
        // needs.
        p->perRef = "2023-0" + std::to_string(2 * a + q);
        NovosEstabs(p->ideEstab, false);
      }
    }
  }
  // One map serves the whole event, so the numbering runs on from statement to statement. RUB1
  // occurs once in each of the 40 items, hence the last one is RUB1-39. A map for each statement
  // would give both statements the same codes.
  std::map<std::pair<std::string, double>, int> vistos;
  for (int d = 0; d < ev.dmDev.Count(); ++d) {
    pcesS1202::TDMDevCollectionItem& dm = *ev.dmDev[d];
    for (int e = 0; e < dm.infoPerApur().ideEstab.Count(); ++e) Distinguir(dm.infoPerApur().ideEstab[e]->remunPerApur, vistos);
    for (int a = 0; a < dm.infoPerAnt().ideADC.Count(); ++a)
      for (int q = 0; q < dm.infoPerAnt().ideADC[a]->idePeriodo.Count(); ++q)
        for (int e = 0; e < dm.infoPerAnt().ideADC[a]->idePeriodo[q]->ideEstab.Count(); ++e)
          Distinguir(dm.infoPerAnt().ideADC[a]->idePeriodo[q]->ideEstab[e]->remunPerAnt, vistos);
  }
}

// Writes the establishments of one parent with their items and rubrics. sufixo carries the numbers
// of the groups above, and each level appends its own: "01" for a statement leads to ideEstab0101,
// "011001" for an earlier period leads to ideEstab01100101.
void IniEstabs(TextoIni& t, const std::string& sufixo, pcesS1202::TIdeEstabCollection& l, bool perApur) {
  for (int e = 0; e < l.Count(); ++e) {
    pcesS1202::TIdeEstabCollectionItem& es = *l[e];
    const std::string E = sufixo + Ord(e + 1, 2);
    t.Secao("ideEstab" + E).Chave("tpInsc", TpInscToStr(es.tpInsc)).Chave("nrInsc", es.nrInsc);
    TRemunPer1202Collection& itens = perApur ? es.remunPerApur : es.remunPerAnt;
    for (int r = 0; r < itens.Count(); ++r) {
      TRemunPer1202CollectionItem& it = *itens[r];
      // Items add two digits and rubrics three, which gives remunPerApur010101 and
      // itensRemun010101001 for the first of each.
      const std::string R = E + Ord(r + 1, 2);
      t.Secao((perApur ? "remunPerApur" : "remunPerAnt") + R).Chave("matricula", it.matricula).Chave("codCateg", it.codCateg);
      for (int i = 0; i < it.itensRemun.Count(); ++i)
        remuneracaotest::IniRubrica(t, "itensRemun" + R + Ord(i + 1, 3), *it.itensRemun[i], true);
      // The health plan's sections start from the item's own number, so the first operator of item
      // 010101 is detOper01010101.
      if (it.infoSaudeColetInst()) remuneracaotest::IniSaudeColet(t, R, it.infoSaudeColet());
    }
  }
}

// Turns a filled event into INI text, the other half of the round trip with PreencherS1202. The
// text has just the keys named here and in the helpers called, so a field added to the filler also
// needs its key here to come back when the text is read.
std::string IniS1202(TEvtRemunRPPS& ev) {
  TextoIni t;
  remuneracaotest::IniIdentificacao(t, "evtRmnRPPS", ev.ideEvento, ev.ideEmpregador);
  t.Secao("ideTrabalhador").Chave("cpfTrab", ev.ideTrabalhador.cpfTrab).Chave("nisTrab", ev.ideTrabalhador.nisTrab);
  // No new section is opened, so the key joins ideTrabalhador from the line above. The same holds
  // for codSusp and remunOrgSuc below.
  t.Chave("qtdDepFP", ev.ideTrabalhador.qtdDepFP);
  for (int i = 0; i < ev.ideTrabalhador.procJudTrab().Count(); ++i) {
    const TProcJudTrabCollectionItem& p = *ev.ideTrabalhador.procJudTrab()[i];
    t.Secao("procJudTrab" + Ord(i + 1, 2)).Chave("tpTrib", TpTributoToStr(p.tpTrib)).Chave("nrProcJud", p.nrProcJud);
    t.Chave("codSusp", p.codSusp);
  }
  for (int d = 0; d < ev.dmDev.Count(); ++d) {
    pcesS1202::TDMDevCollectionItem& dm = *ev.dmDev[d];
    const std::string D = Ord(d + 1, 2);
    t.Secao("dmDev" + D).Chave("ideDmDev", dm.ideDmDev).Chave("codCateg", dm.codCateg);
    t.Chave("remunOrgSuc", SimNaoToStr(dm.remunOrgSuc));
    // The two optional groups are asked for with their Inst methods first, so an event without one
    // of them gives no sections for it.
    if (dm.infoPerApurInst()) IniEstabs(t, D, dm.infoPerApur().ideEstab, true);
    if (dm.infoPerAntInst())
      for (int a = 0; a < dm.infoPerAnt().ideADC.Count(); ++a) {
        pcesS1202::TIdeADCCollectionItem& lei = *dm.infoPerAnt().ideADC[a];
        // Laws are numbered with a single digit, unlike the other levels: the first law of the
        // first statement is ideADC011. One digit is enough for the limit of 8 laws that
        // S1202Limites checks.
        const std::string A = D + Ord(a + 1, 1);
        t.Secao("ideADC" + A).Data("dtLei", lei.DtLei).Chave("nrLei", lei.nrLei).Data("dtEf", lei.DtEf);
        for (int q = 0; q < lei.idePeriodo.Count(); ++q) {
          // Periods take three digits, as up to 200 are allowed under a law: the first one here is
          // idePeriodo011001.
          const std::string Q = A + Ord(q + 1, 3);
          t.Secao("idePeriodo" + Q).Chave("perRef", lei.idePeriodo[q]->perRef);
          IniEstabs(t, Q, lei.idePeriodo[q]->ideEstab, false);
        }
      }
  }
  return t.Texto();
}


// Adds nothing to the base; it gives the parameterized tests below a suite name of their own,
// which INSTANTIATE_TEST_SUITE_P refers to.
class S1202Leiaute : public remuneracaotest::LeiauteOficial {};

TEST_P(S1202Leiaute, FullEventIsSignedVerifiedAndValidByTheOfficialSchema) {
  TEvtRemunRPPS ev(c.get());
  PreencherS1202(ev);
  ConferirAssinadoEValido(ev, "evtRmnRPPS.xsd");
}

// Hands over the filler and the text writer as a pair. They have to agree on section numbers and
// keys, for the event read back knows nothing but what the text says.
TEST_P(S1202Leiaute, IniTextGivesTheSameDocumentAsTheFilledEvent) {
  ConferirIdaEVolta<TEvtRemunRPPS>(PreencherS1202, IniS1202);
}

// Each of the two TEST_P bodies above runs once per layout, eight runs in all, with NomeVersao
// supplying the part of the test name that tells the layouts apart.
INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S1202Leiaute, ::testing::Values(ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00),
                         remuneracaotest::NomeVersao);

using S1202Escrita = remuneracaotest::EscritaDe<TEvtRemunRPPS, PreencherS1202>;

// Generates the same event in each layout and compares what is present with what that layout
// should hold. Comparing the result of a search with v2x or !v2x covers both directions in one
// line: the text must be there in one family and missing in the other.
TEST_F(S1202Escrita, WhatEachLayoutWrites) {
  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
    SCOPED_TRACE(VersaoeSocialToStr(v));
    const bool v2x = v != veS01_00_00;
    const std::string xml = Gerar(v);
    EXPECT_EQ(xml.find("<cpfTrab>52998224725</cpfTrab><nisTrab>12345678901</nisTrab><qtdDepFP>2</qtdDepFP><procJudTrab>") !=
                  std::string::npos,
              v2x);
    EXPECT_EQ(xml.find("<ideDmDev>DM1</ideDmDev><codCateg>301</codCateg><infoPerApur>") != std::string::npos, !v2x);
    // MAT1 occurs once in each establishment. A statement has 2 establishments in the current
    // period and 2 laws x 2 periods x 2 = 8 in earlier ones, so two statements give 20. S-1.0 has
    // no category after the matricula, hence 0.
    EXPECT_EQ(Contar(xml, "<matricula>MAT1</matricula><codCateg>301</codCateg>"), v2x ? 2 * (2 + 8) : 0);
    EXPECT_EQ(Contar(xml, "<infoSaudeColet>"), v2x ? 2 * 4 : 0);  // current period only
    EXPECT_EQ(Contar(xml, "<ideADC>"), v2x ? 4 : 0);
    // S-1.0 has no law level: remunOrgSuc and the periods stand directly in infoPerAnt.
    EXPECT_EQ(xml.find("<infoPerAnt><remunOrgSuc>N</remunOrgSuc><idePeriodo><perRef>2023-03</perRef>") != std::string::npos,
              !v2x);
    // The same count in both families: 2 statements x 2 laws x 2 periods. S-1.0 drops the laws but
    // keeps the periods that were under them.
    EXPECT_EQ(Contar(xml, "<idePeriodo>"), 8);
    // 2 statements x 2 rubrics x (4 current + 16 earlier items) gives 80 in S-1.0; the 2.x layouts
    // do not write this element.
    EXPECT_EQ(Contar(xml, "<indApurIR>0</indApurIR>"), v2x ? 0 : 2 * 2 * (4 + 16));
  }
  // An infoPerAnt without laws is written all the same (the schema decides).
  ev.dmDev[0]->infoPerAnt().ideADC.Clear();
  // The searched text runs from the end of the current period to the end of the statement, so it
  // matches only if infoPerAnt is there and has nothing inside.
  EXPECT_NE(Gerar(ve02_05_00).find("</infoPerApur><infoPerAnt></infoPerAnt></dmDev>"), std::string::npos);
}

TEST(S1202Limites, ListsAboveTheirLimitAreWrittenWithOneAlert) {
  using Enche = std::function<void(TEvtRemunRPPS&, int)>;
  // One list to overfill: the element's tag, the description its alert shows, the highest count
  // allowed, and a function that grows the list to a given size.
  struct Caso {
    std::string tag, descricao;
    int maximo;
    Enche encher;
  };
  // The lists below the statement are grown in the first one, which exists because PreencherS1202
  // runs before the growing function.
  auto dm = [](TEvtRemunRPPS& e) -> pcesS1202::TDMDevCollectionItem& { return *e.dmDev[0]; };
  // Each function fills up to n and does not add n: with the two items already there, a call with
  // 25 adds 23. Two cases share the description "Lista de remunPerApur", so the tag is what tells
  // them apart.
  const Caso casos[] = {
      {"dmDev", "Lista de Identificação de Demostrativos", 99,
       [](TEvtRemunRPPS& e, int n) { while (e.dmDev.Count() < n) e.dmDev.New()->ideDmDev = "X"; }},
      {"ideEstab", "Lista de remunPerApur", 24,
       [&](TEvtRemunRPPS& e, int n) { while (dm(e).infoPerApur().ideEstab.Count() < n) dm(e).infoPerApur().ideEstab.New(); }},
      {"remunPerApur", "Lista de remunPerApur", 10,
       [&](TEvtRemunRPPS& e, int n) {
         auto& l = dm(e).infoPerApur().ideEstab[0]->remunPerApur;
         while (l.Count() < n) l.New();
       }},
      {"ideADC", "Lista de Leis", 8,
       [&](TEvtRemunRPPS& e, int n) { while (dm(e).infoPerAnt().ideADC.Count() < n) dm(e).infoPerAnt().ideADC.New(); }},
      {"idePeriodo", "Lista de Periodos", 200,
       [&](TEvtRemunRPPS& e, int n) {
         auto& l = dm(e).infoPerAnt().ideADC[0]->idePeriodo;
         while (l.Count() < n) l.New();
       }},
  };
  TROZodIvavuv c;
  // A 2.x layout is needed here, as ideADC is one of the lists and S-1.0 does not write it.
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tag);
    // A fresh event for each case keeps a list overfilled by one case from raising its alert in
    // the next.
    TEvtRemunRPPS ev(&c);
    PreencherS1202(ev);
    remuneracaotest::ConferirLimite(ev, k.tag, k.descricao, k.maximo, k.encher);
  }
}

// Smallest text used as a base: one statement, establishment, item and rubric. It ends with a line
// break so that tests can append sections. codCateg=301 stands in it twice, so replacements
// include the line before it (ideDmDev or matricula) to hit the intended one. Rewording a line
// here can leave those replacements without a match.
const std::string kIniMinimoS1202 =
    "[evtRmnRPPS]\nId=" + remuneracaotest::kId +
    "\nSequencial=1\n"
    "[ideEvento]\nindApuracao=1\nperApur=2024-01\nverProc=1.0\n"
    "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n"
    "[ideTrabalhador]\ncpfTrab=52998224725\n"
    "[dmDev01]\nideDmDev=DM1\ncodCateg=301\n"
    "[ideEstab0101]\ntpInsc=1\nnrInsc=12345678000190\n"
    "[remunPerApur010101]\nmatricula=M1\ncodCateg=301\n"
    "[itensRemun010101001]\ncodRubr=RUB1\nideTabRubr=TAB01\nvrRubr=10\nindApurIR=0\n";

class S1202Ini : public remuneracaotest::LeitorIni {};

// Covers section numbering down to the deepest level, and how the dependants' list ends. A missing
// or empty cpfDep still gives a dependant; the value FIM closes the list.
TEST_F(S1202Ini, SectionNamesAndHealthPlanDependantsWithoutCpf) {
  TEvtRemunRPPS ev(c.get());
  // The digits in a section name are the numbers of its ancestors. detPlano0101010102 is statement
  // 01, establishment 01, item 01, operator 01, dependant 02; itensRemun0110010101001 is statement
  // 01, law 1, period 001, establishment 01, item 01, rubric 001.
  const std::string texto = kIniMinimoS1202 +
                            "[detOper01010101]\ncnpjOper=11222333000181\nregANS=123456\nvrPgTit=10\n"
                            "[detPlano0101010101]\ntpDep=01\nnmDep=SEM CPF\ndtNascto=01/02/2010\nvlrPgDep=5\n"
                            "[detPlano0101010102]\ntpDep=01\ncpfDep=\nnmDep=CPF VAZIO\ndtNascto=01/02/2010\nvlrPgDep=5\n"
                            "[detPlano0101010103]\ncpfDep=FIM\n"
                            "[ideADC011]\ndtLei=01/03/2022\nnrLei=LEI1\n"
                            "[idePeriodo011001]\nperRef=2023-01\n"
                            "[ideEstab01100101]\ntpInsc=1\nnrInsc=12345678000190\n"
                            "[remunPerAnt0110010101]\nmatricula=M9\ncodCateg=301\n"
                            "[itensRemun0110010101001]\ncodRubr=RUB9\nideTabRubr=TAB01\nvrRubr=1\n";
  // Stops the test if reading fails, since the lines below index into lists that would then be
  // empty.
  ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
  TRemunPer1202CollectionItem& atual = *ev.dmDev[0]->infoPerApur().ideEstab[0]->remunPerApur[0];
  // The kind of income-tax calculation is S-1.0's: in 2.05.00 it is not read, and named with its line.
  EXPECT_EQ(atual.itensRemun[0]->indApurIR, tiaiNenhum);
  EXPECT_NE(ev.Alertas().find("seção [itensRemun010101001], chave indApurIR (linha "), std::string::npos) << ev.Alertas();
  const TDetPlanoCollection& planos = atual.infoSaudeColet().detOper[0]->detPlano;
  ASSERT_EQ(planos.Count(), 2);  // present sections are dependants; cpfDep=FIM ends the list
  EXPECT_EQ(planos[0]->nmDep, "SEM CPF");
  EXPECT_EQ(planos[1]->nmDep, "CPF VAZIO");
  TRemunPer1202CollectionItem& anterior =
      *ev.dmDev[0]->infoPerAnt().ideADC[0]->idePeriodo[0]->ideEstab[0]->remunPerAnt[0];
  // M9 and RUB9 occur only in the earlier-period sections, so these values show that those
  // sections were read and not the current period's M1 and RUB1.
  EXPECT_EQ(anterior.matricula, "M9");
  EXPECT_EQ(anterior.itensRemun[0]->codRubr, "RUB9");
  EXPECT_EQ(ev.dmDev[0]->remunOrgSuc, tpNao);  // missing key: 2.x does not write it

  // A dependant numbered after "FIM" would never be read: refused naming it.
  TEvtRemunRPPS depois(c.get());
  // The end marker is replaced by itself followed by dependant 04. Dependants 01 and 02 still
  // precede the marker, so the late section is the one thing that makes this text differ from the
  // accepted one.
  const std::string fim = "[detPlano0101010103]\ncpfDep=FIM\n";
  EXPECT_EQ(esocialtest::MensagemDe([&] {
              depois.LerArqIni(SubstituirTexto(texto, fim, fim + "[detPlano0101010104]\nnmDep=DEPOIS DO FIM\n", 0));
            }),
            "Evento evtRmnRPPS, seção [detPlano0101010104]: a lista terminou antes, na seção [detPlano0101010103] "
            "(ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.");
}

TEST_F(S1202Ini, S1_0TakesTheDemonstrativeCategoryAndAlertsWhatItLeavesOut) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  // The demonstrative's category is required: never taken from a remuneration item's.
  const std::string semCategoria = SubstituirTexto(kIniMinimoS1202, "ideDmDev=DM1\ncodCateg=301\n", "ideDmDev=DM1\n", 0);
  // The item in this text still has its category 301, which makes the error prove that the reader
  // does not fall back on it.
  TEvtRemunRPPS ev(c.get());
  EXPECT_EQ(esocialtest::MensagemDe([&] { Ler(ev, semCategoria); }),
            "Evento evtRmnRPPS, seção [dmDev01], chave codCateg: valor não informado.");
  // The category given for the demonstrative is written.
  TEvtRemunRPPS dado(c.get());
  // 302 differs from the item's 301, so the category found in the XML can come only from the
  // statement.
  EXPECT_EQ(Ler(dado, SubstituirTexto(kIniMinimoS1202, "ideDmDev=DM1\ncodCateg=301\n", "ideDmDev=DM1\ncodCateg=302\n", 0)), "");
  EXPECT_NE(dado.XML().find("<ideDmDev>DM1</ideDmDev><codCateg>302</codCateg>"), std::string::npos) << dado.XML();

  // The full text: valid in S-1.0; the worker's 2.x data, the health plans and the laws are left out
  // with one alert each.
  TEvtRemunRPPS completo(c.get());
  ASSERT_TRUE(completo.LerArqIni(esocialtest::Fixture("S1202-completo.ini"))) << completo.ErroValidacaoCompleto();
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlLintAceita(
      completo.XML(), esocialtest::SchemaOficial(esocialtest::PastaOficial(veS01_00_00), "evtRmnRPPS.xsd"), dir.Path(),
      &saida))
      << saida;
  // ideTrabalhador closes right after cpfTrab, and the rubrics follow matricula directly: the
  // worker's other data and the item's category have left no trace.
  EXPECT_NE(completo.XML().find("<ideTrabalhador><cpfTrab>52998224725</cpfTrab></ideTrabalhador><dmDev><ideDmDev>DM1"
                                "</ideDmDev><codCateg>301</codCateg><infoPerApur><ideEstab><tpInsc>1</tpInsc>"
                                "<nrInsc>12345678000190</nrInsc><remunPerApur><matricula>MAT1</matricula><itensRemun>"
                                "<codRubr>RUB1</codRubr>"),
            std::string::npos)
      << completo.XML();
  const std::string alertas = completo.Gerador.ListaDeAlertas.Text();
  // Equal counts mean that the list holds layout alerts and nothing else, such as an alert about a
  // list's limit.
  EXPECT_EQ(completo.Gerador.ListaDeAlertas.Count(), completo.AlertasLeiaute().Count());
  const auto quantos = [&](const std::string& grupo) {
    return Contar(alertas, "S-1202: " + grupo + " não cabe no leiaute S-1.0 e não será enviado.");
  };
  EXPECT_EQ(quantos("nisTrab"), 1) << alertas;
  EXPECT_EQ(quantos("qtdDepFP"), 1);
  EXPECT_EQ(quantos("procJudTrab"), 1);
  EXPECT_EQ(quantos("infoSaudeColet"), 2 * 2 * 2);  // each remuneration item of the period with its plan
  EXPECT_EQ(quantos("ideADC"), 2 * 2);              // each law
  EXPECT_EQ(quantos("vrUnit"), 1);                  // once, however many rubrics give it
  // The category of each remuneration item (2.x's; S-1.0 has the statement's only) is not read: the
  // account of the text names it with its line, in each of the 2 x 2 items of the period and the
  // 2 x 2 x 2 x 2 x 2 of the earlier periods.
  EXPECT_EQ(Contar(alertas, ", chave codCateg (linha "), 2 * 2 * 2 + 2 * 2 * 2 * 2 * 2) << alertas;
  // The 35 is the key's position in S1202-completo.ini, so text inserted above that section in the
  // fixture changes this expected message.
  EXPECT_EQ(Contar(alertas, "S-1202: seção [remunPerApur010101], chave codCateg (linha 35), valor \"301\": chave não lida"), 1)
      << alertas;
  // The sum closes the account: 3 for the worker's data, 8 health plans, 4 laws, 1 unit value and
  // 40 unread categories make 56. An alert of another kind would break it even though the single
  // counts above still held.
  EXPECT_EQ(completo.Gerador.ListaDeAlertas.Count(), 3 + 8 + 4 + 1 + 40) << alertas;
}

// Checks the exact message of each refused text, then that a good one is registered as an S-1202
// event. The messages name event, section and key, so a renamed section has to be followed here.
TEST_F(S1202Ini, FailuresAndRegistration) {
  TPeriodicos& p = *c->Eventos()->Periodicos();
  const std::pair<std::string, std::string> casos[] = {
      {SubstituirTexto(kIniMinimoS1202, "[ideEstab0101]\ntpInsc=1", "[ideEstab0101]\ntpInsc=7", 0),
       "Evento evtRmnRPPS, seção [ideEstab0101], chave tpInsc: valor \"7\" inválido."},
      {kIniMinimoS1202 + "[ideADC011]\ndtLei=31/02/2022\n",
       "Evento evtRmnRPPS, seção [ideADC011], chave dtLei: valor \"31/02/2022\" inválido."},
      // A law given without its date (2.x), and a law numbered after the list's end.
      {kIniMinimoS1202 + "[ideADC011]\nnrLei=LEI1\n", "Evento evtRmnRPPS, seção [ideADC011], chave dtLei: valor não informado."},
      {kIniMinimoS1202 + "[ideADC011]\ndtLei=FIM\n[ideADC012]\ndtLei=01/03/2022\nnrLei=LEI2\n",
       "Evento evtRmnRPPS, seção [ideADC012]: a lista terminou antes, na seção [ideADC011] (ausente, vazia ou com "
       "\"FIM\"); a seção não seria lida e o evento não foi carregado."},
      // A law's later period without its first (the law where the list ended): refused naming the gap.
      {kIniMinimoS1202 + "[idePeriodo011002]\nperRef=2023-01\n",
       "Evento evtRmnRPPS, seção [idePeriodo011002]: a lista terminou antes, na seção [idePeriodo011001] (ausente, "
       "vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado."},
      // Required where written (2.x): a remuneration item's category, an operator's amount.
      {SubstituirTexto(kIniMinimoS1202, "matricula=M1\ncodCateg=301\n", "matricula=M1\n", 0),
       "Evento evtRmnRPPS, seção [remunPerApur010101], chave codCateg: valor não informado."},
      {kIniMinimoS1202 + "[detOper01010101]\ncnpjOper=11222333000181\nregANS=123456\n",
       "Evento evtRmnRPPS, seção [detOper01010101], chave vrPgTit: valor não informado."},
      {kIniMinimoS1202 + "[detOper01010101]\ncnpjOper=11222333000181\nregANS=123456\nvrPgTit=1\n"
                    "[detPlano0101010101]\ncpfDep=FIM\n[detPlano0101010102]\nnmDep=DEPOIS DO FIM\n",
       "Evento evtRmnRPPS, seção [detPlano0101010102]: a lista terminou antes, na seção [detPlano0101010101] "
       "(ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado."},
  };
  // The count is passed as a function, so it can be taken at the moment of checking and not just
  // once before the call.
  for (const auto& [texto, mensagem] : casos) {
    ConferirErroConversao(texto, mensagem, [&] { return p.S1202()->Count(); });
  }
  // The kind of income-tax calculation, S-1.0's, is converted there (2.x does not read it).
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  ConferirErroConversao(SubstituirTexto(kIniMinimoS1202, "indApurIR=0\n", "indApurIR=9\n", 0),
                        "Evento evtRmnRPPS, seção [itensRemun010101001], chave indApurIR: valor \"9\" inválido.",
                        [&] { return p.S1202()->Count(); });
  // The layout setting stays until it is changed, so it goes back to 2.05.00 for the remaining
  // checks.
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  ASSERT_TRUE(p.LoadFromIni(kIniMinimoS1202));
  // A count of exactly 1 also shows that none of the refused texts left an event behind.
  ASSERT_EQ(p.S1202()->Count(), 1);
  EXPECT_EQ(p.S1202()->GetItem(0)->TipoEvento(), teS1202);

  // Ties the fixture file to the filler. The S-1.0 test above reads the file but takes its
  // expected counts from the filler's loops, so the two have to be changed together.
  ConferirFixtura<TEvtRemunRPPS>("S1202-completo.ini", PreencherS1202);
}

}  // namespace
