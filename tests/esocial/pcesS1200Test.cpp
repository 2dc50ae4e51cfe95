// S-1200, remuneration: the fully filled event in the four layouts (signed, checked by xmlsec1 and
// by each layout's official schema), the layout switches, the list limits, the INI reader (round
// trip, numbered sections, end rules, failures) and the registration in the periodic group.
#include "esocial/events/pcesS1200.h"

#include <gtest/gtest.h>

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

TRemunPer1200CollectionItem* NovoItemRemun(TRemunPer1200Collection& l, int n, bool perApur, bool SoIni) {
  TRemunPer1200CollectionItem* r = l.New();
  r->matricula = "MAT" + std::to_string(n);
  r->indSimples = n == 1 ? idsIntegralmente : idsConcomitante;
  // tiaiNenhum is given in one case only: an earlier-period item (perApur false) in the INI shape
  // (SoIni true). The reader does not take indApurIR for earlier periods, so a filled value there
  // would make the round trip differ. In the other three combinations the rubric has tiaiNormal.
  for (int i = 1; i <= 2; ++i)
    remuneracaotest::PreencherRubrica(*r->itensRemun.New(), "RUB" + std::to_string(i), perApur || !SoIni ? tiaiNormal : tiaiNenhum);
  if (perApur) remuneracaotest::PreencherSaudeColet(r->infoSaudeColet());
  r->infoAgNocivo().grauExp = ge2;
  if (!SoIni)
    for (int i = 1; i <= 2; ++i) r->infoTrabInterm.New()->codConv = "CONVITEM" + std::to_string(i);
  return r;
}

// Adds establishment n, where n must be 1 to 10: the number is 13 fixed digits followed by n - 1,
// so n = 1 gives 12345678000190 and n = 2 gives 12345678000191, while n = 11 would make it 15
// digits long.
TIdeEstabLotCollectionItemS1200* NovoEstab(TIdeEstabLotCollectionS1200& l, int n) {
  TIdeEstabLotCollectionItemS1200* e = l.New();
  e->tpInsc = tiCNPJ;
  e->nrInsc = "1234567800019" + std::to_string(n - 1);
  e->codLotacao = "LOT0" + std::to_string(n);
  return e;
}

// Every optional group and every list at two items at every level. SoIni leaves out what the INI
// format cannot carry (a remuneration item's convocations, infoComplCont, indApurIR of earlier
// periods).
void PreencherS1200(TEvtRemun& ev, bool SoIni = false) {
  ev.Id = remuneracaotest::kId;
  ev.Sequencial = 1;
  remuneracaotest::PreencherIdentificacao(ev.ideEvento, ev.ideEmpregador);
  TeS1200IdeTrabalhador& t = ev.ideTrabalhador;
  t.cpfTrab = "52998224725";
  t.nisTrab = "12345678901";
  t.infoMV().indMV = imvDescontadaoutras;
  for (int i = 1; i <= 2; ++i) {
    TRemunOutrEmprCollectionItem* r = t.infoMV().remunOutrEmpr.New();
    r->tpInsc = tiCNPJ;
    r->nrInsc = "1122233300018" + std::to_string(i);
    r->codCateg = 101;
    r->vlrRemunOE = 1000.5 * i;
  }
  pcesS1200::TInfoComplem& ic = t.infoComplem();
  ic.nmTrab = "MARIA DA SILVA";
  ic.dtNascto = EncodeDate(1990, 5, 10);
  ic.codCBO = "252105";
  ic.natAtividade = navUrbano;
  ic.qtdDiasTrab = 20;
  pcesS1200::TSucessaoVinc& s = ic.sucessaoVinc();
  s.tpInscAnt = tiCNPJ;
  s.cnpjEmpregAnt = "11222333000181";
  s.matricAnt = "ANT01";
  s.dtAdm = EncodeDate(2020, 1, 2);
  s.observacao = "SUCESSAO";
  for (int i = 1; i <= 2; ++i) {
    TProcJudTrabCollectionItem* p = t.procJudTrab().New();
    p->tpTrib = tptPrevidenciaria;
    p->nrProcJud = "1234567890123456789" + std::to_string(i);
    p->codSusp = std::to_string(i);
  }
  // The shape the INI format gives: the days of the month, then the days worked.
  t.infoInterm().New()->qtdDiasInterm = 10;
  // A day item leaves the quantity unset, and the first item above leaves the day at 0; S-1.0
  // writes that 0 as a day of its own, see IntermittentWorkByLayout.
  t.infoInterm().New()->dia = 5;
  t.infoInterm().New()->dia = 6;

  // Two of everything at each level makes the totals products of two: 2 demonstratives x 2
  // establishments x 2 items = 8 current items, and 2 demonstratives x 2 instruments x 2 periods x
  // 2 establishments x 2 items = 32 earlier ones, each item with two rubrics. WhatEachLayoutWrites
  // and GroupsLeftOutOrWrittenEmpty count on these products, so a changed loop bound changes their
  // expected numbers.
  for (int d = 1; d <= 2; ++d) {
    TDMDevCollectionItemS1200* dm = ev.dmDev.New();
    dm->ideDmDev = "DM" + std::to_string(d);
    dm->codCateg = 101;
    for (int e = 1; e <= 2; ++e) {
      TIdeEstabLotCollectionItemS1200* es = NovoEstab(dm->infoPerApur().ideEstabLot, e);
      es->qtdDiasAv = 5;
      for (int r = 1; r <= 2; ++r) NovoItemRemun(es->remunPerApur, r, true, SoIni);
    }
    for (int a = 1; a <= 2; ++a) {
      pcesS1200::TIdeADCCollectionItem* adc = dm->infoPerAnt().ideADC.New();
      adc->dtAcConv = EncodeDate(2023, 5, a);
      adc->tpAcConv = a == 1 ? tacAcordoColTrab : tacConvencaoColTrab;
      adc->compAcConv = "2023-04";
      adc->dtEfAcConv = EncodeDate(2023, 6, a);
      adc->dsc = "ACORDO " + std::to_string(a);
      adc->remunSuc = tpNao;
      for (int q = 1; q <= 2; ++q) {
        pcesS1200::TIdePeriodoCollectionItem* p = adc->idePeriodo.New();
        p->perRef = "2023-0" + std::to_string(q);
        for (int e = 1; e <= 2; ++e) {
          TIdeEstabLotCollectionItemS1200* es = NovoEstab(p->ideEstabLot, e);
          for (int r = 1; r <= 2; ++r) NovoItemRemun(es->remunPerAnt, r, false, SoIni);
        }
      }
    }
    for (int i = 1; i <= 2; ++i) dm->infoTrabInterm.New()->codConv = "CONV" + std::to_string(i);
    // Rural and 15 days here against urban and 20 days in infoComplem, with the same CBO: the
    // layout test can thus tell which of the two groups a value was written from.
    if (!SoIni) {
      dm->infoComplCont().codCBO = "252105";
      dm->infoComplCont().natAtividade = navRural;
      dm->infoComplCont().qtdDiasTrab = 15;
    }
  }
}

// Writes one item and its subgroups. The ord argument is the chain of numbers from the
// demonstrative down to the item, ending in the item's single digit. The subgroups repeat it and a
// list adds its own number, so item 0010011 has its first rubric in [itensRemun0010011001].
void IniItemRemun(TextoIni& t, const std::string& ord, TRemunPer1200CollectionItem& r, bool perApur) {
  t.Secao((perApur ? "remunPerApur" : "remunPerAnt") + ord).Chave("matricula", r.matricula);
  t.Chave("indSimples", IndSimplesToStr(r.indSimples));
  for (int i = 0; i < r.itensRemun.Count(); ++i)
    remuneracaotest::IniRubrica(t, "itensRemun" + ord + Ord(i + 1, 3), *r.itensRemun[i], perApur);
  if (r.infoSaudeColetInst()) remuneracaotest::IniSaudeColet(t, ord, r.infoSaudeColet());
  if (r.infoAgNocivoInst()) t.Secao("infoAgNocivo" + ord).Chave("grauExp", GrauExpToStr(r.infoAgNocivo().grauExp));
}

// The INI text of a filled event, section by section as the reader expects it.
std::string IniS1200(TEvtRemun& ev) {
  TextoIni t;
  remuneracaotest::IniIdentificacao(t, "evtRemun", ev.ideEvento, ev.ideEmpregador);
  TeS1200IdeTrabalhador& tr = ev.ideTrabalhador;
  t.Secao("ideTrabalhador").Chave("cpfTrab", tr.cpfTrab).Chave("nisTrab", tr.nisTrab);
  // An optional group gets a section only when the event holds it. The presence query must come
  // before the accessor: PreencherS1200 creates a group just by calling its accessor, so asking
  // through the accessor would make the group present.
  if (tr.infoMVInst()) {
    t.Secao("infoMV").Chave("indMV", IndMVToStr(tr.infoMV().indMV));
    for (int i = 0; i < tr.infoMV().remunOutrEmpr.Count(); ++i) {
      const TRemunOutrEmprCollectionItem& r = *tr.infoMV().remunOutrEmpr[i];
      t.Secao("remunOutrEmpr" + Ord(i + 1, 2)).Chave("tpInsc", TpInscToStr(r.tpInsc)).Chave("nrInsc", r.nrInsc);
      t.Chave("codCateg", r.codCateg).Valor("vlrRemunOE", r.vlrRemunOE);
    }
  }
  if (tr.infoComplemInst()) {
    pcesS1200::TInfoComplem& ic = tr.infoComplem();
    t.Secao("infoComplem").Chave("nmTrab", ic.nmTrab).Data("dtNascto", ic.dtNascto).Chave("codCBO", ic.codCBO);
    t.Chave("natAtividade", NatAtividadeToStr(ic.natAtividade)).Chave("qtdDiasTrab", ic.qtdDiasTrab);
    if (ic.sucessaoVincInst()) {
      pcesS1200::TSucessaoVinc& s = ic.sucessaoVinc();
      t.Secao("sucessaoVinc").Chave("tpInscAnt", TpInscToStr(s.tpInscAnt)).Chave("cnpjEmpregAnt", s.cnpjEmpregAnt);
      t.Chave("matricAnt", s.matricAnt).Data("dtAdm", s.dtAdm).Chave("observacao", s.observacao);
    }
  }
  if (tr.procJudTrabInst())
    for (int i = 0; i < tr.procJudTrab().Count(); ++i) {
      const TProcJudTrabCollectionItem& p = *tr.procJudTrab()[i];
      t.Secao("procJudTrab" + Ord(i + 1, 2)).Chave("tpTrib", TpTributoToStr(p.tpTrib));
      t.Chave("nrProcJud", p.nrProcJud).Chave("codSusp", p.codSusp);
    }
  if (tr.infoIntermInst()) {
    // Item 0 holds the quantity and goes to the unnumbered section; the day items follow from 01,
    // so item 1 becomes [infoInterm01]. A present list therefore needs at least that first item.
    t.Secao("infoInterm").Chave("qtdDiasInterm", tr.infoInterm()[0]->qtdDiasInterm);
    for (int i = 1; i < tr.infoInterm().Count(); ++i) t.Secao("infoInterm" + Ord(i, 2)).Chave("dia", tr.infoInterm()[i]->dia);
  }
  for (int d = 0; d < ev.dmDev.Count(); ++d) {
    TDMDevCollectionItemS1200& dm = *ev.dmDev[d];
    // Section numbers grow by plain concatenation with a fixed width for each level: three digits
    // for a demonstrative, establishment, period or rubric, one for an instrument or a
    // remuneration item. Without the leading zeros the joined digits could be split in more than
    // one way.
    const std::string D = Ord(d + 1, 3);
    t.Secao("dmDev" + D).Chave("ideDmDev", dm.ideDmDev).Chave("codCateg", dm.codCateg);
    if (dm.infoPerApurInst())
      for (int e = 0; e < dm.infoPerApur().ideEstabLot.Count(); ++e) {
        TIdeEstabLotCollectionItemS1200& es = *dm.infoPerApur().ideEstabLot[e];
        const std::string DE = D + Ord(e + 1, 3);
        t.Secao("ideEstabLot" + DE).Chave("tpInsc", TpInscToStr(es.tpInsc)).Chave("nrInsc", es.nrInsc);
        t.Chave("codLotacao", es.codLotacao).Chave("qtdDiasAv", es.qtdDiasAv);
        for (int r = 0; r < es.remunPerApur.Count(); ++r) IniItemRemun(t, DE + Ord(r + 1, 1), *es.remunPerApur[r], true);
      }
    if (dm.infoPerAntInst())
      for (int a = 0; a < dm.infoPerAnt().ideADC.Count(); ++a) {
        pcesS1200::TIdeADCCollectionItem& adc = *dm.infoPerAnt().ideADC[a];
        // The earlier-period chain puts the instrument's one digit after the demonstrative: 0011,
        // then 0011001 with the period, 0011001001 with the establishment and 00110010011 with the
        // item. ideEstabLot is used in both chains, told apart by the length, 6 digits against 10.
        const std::string DA = D + Ord(a + 1, 1);
        t.Secao("ideADC" + DA).Data("dtAcConv", adc.dtAcConv).Chave("tpAcConv", TpAcConvToStr(adc.tpAcConv));
        t.Chave("compAcConv", adc.compAcConv).Data("dtEfAcConv", adc.dtEfAcConv).Chave("dsc", adc.dsc);
        t.Chave("remunSuc", SimNaoToStr(adc.remunSuc));
        for (int q = 0; q < adc.idePeriodo.Count(); ++q) {
          pcesS1200::TIdePeriodoCollectionItem& p = *adc.idePeriodo[q];
          const std::string DAQ = DA + Ord(q + 1, 3);
          t.Secao("idePeriodo" + DAQ).Chave("perRef", p.perRef);
          for (int e = 0; e < p.ideEstabLot.Count(); ++e) {
            TIdeEstabLotCollectionItemS1200& es = *p.ideEstabLot[e];
            const std::string DAQE = DAQ + Ord(e + 1, 3);
            t.Secao("ideEstabLot" + DAQE).Chave("tpInsc", TpInscToStr(es.tpInsc)).Chave("nrInsc", es.nrInsc);
            t.Chave("codLotacao", es.codLotacao);
            for (int r = 0; r < es.remunPerAnt.Count(); ++r)
              IniItemRemun(t, DAQE + Ord(r + 1, 1), *es.remunPerAnt[r], false);
          }
        }
      }
    for (int i = 0; i < dm.infoTrabInterm.Count(); ++i)
      t.Secao("infoTrabInterm" + D + Ord(i + 1, 2)).Chave("codConv", dm.infoTrabInterm[i]->codConv);
  }
  return t.Texto();
}

// ---- Signed and validated in every layout -------------------------------------------------------------

class S1200Leiaute : public remuneracaotest::LeiauteOficial {};

// Runs once for each of the four layouts instantiated below, with everything filled, including
// what a given layout does not write: the writer must leave those groups out for the schema to
// accept the document.
TEST_P(S1200Leiaute, FullEventIsSignedVerifiedAndValidByTheOfficialSchema) {
  TEvtRemun ev(c.get());
  PreencherS1200(ev);
  ConferirAssinadoEValido(ev, "evtRemun.xsd");
}

TEST_P(S1200Leiaute, IniTextGivesTheSameDocumentAsTheFilledEvent) {
  // The lambda is needed to pass SoIni: a document holding groups the INI cannot carry would come
  // back without them and not match. IniS1200 turns the filled event into the text that is read.
  ConferirIdaEVolta<TEvtRemun>([](TEvtRemun& ev) { PreencherS1200(ev, true); }, IniS1200);
}

INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S1200Leiaute, ::testing::Values(ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00),
                         remuneracaotest::NomeVersao);

// ---- Layout switches and limits ---------------------------------------------------------------------------

void PreencherS1200Completo(TEvtRemun& ev) { PreencherS1200(ev); }
using S1200Escrita = remuneracaotest::EscritaDe<TEvtRemun, PreencherS1200Completo>;

TEST_F(S1200Escrita, WhatEachLayoutWrites) {
  struct Caso {
    TVersaoeSocial versao;
    // Each flag predicts whether one piece of XML appears, and it is compared with the search
    // result by ==, so an element written in a layout that should not have it fails as well. v2x
    // is true for the three 2.x layouts, so0401 for 2.04.01 only.
    bool v2x, so0401, comComplCont, comIndApurIR, intermDemonstrativo, intermItem;
    std::string sucessao;
  };
  // The end of sucessaoVinc is common to the four layouts. Only its head varies: the CNPJ alone up
  // to 2.04.02, the type added in 2.05.00, and the names tpInsc and nrInsc in S-1.0.
  const std::string resto = "<matricAnt>ANT01</matricAnt><dtAdm>2020-01-02</dtAdm><observacao>SUCESSAO</observacao>"
                            "</sucessaoVinc>";
  const Caso casos[] = {
      {ve02_04_01, true, true, false, false, true, false,
       "<sucessaoVinc><cnpjEmpregAnt>11222333000181</cnpjEmpregAnt>" + resto},
      {ve02_04_02, true, false, true, false, false, true,
       "<sucessaoVinc><cnpjEmpregAnt>11222333000181</cnpjEmpregAnt>" + resto},
      {ve02_05_00, true, false, true, false, false, true,
       "<sucessaoVinc><tpInscAnt>1</tpInscAnt><cnpjEmpregAnt>11222333000181</cnpjEmpregAnt>" + resto},
      {veS01_00_00, false, false, true, true, false, false,
       "<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>" + resto},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(VersaoeSocialToStr(k.versao));
    const std::string xml = Gerar(k.versao);
    EXPECT_EQ(xml.find("<nisTrab>12345678901</nisTrab>") != std::string::npos, k.v2x);
    EXPECT_EQ(xml.find("<compAcConv>2023-04</compAcConv><dtEfAcConv>2023-06-01</dtEfAcConv>") != std::string::npos, k.v2x);
    EXPECT_EQ(xml.find("<vrUnit>10.50</vrUnit>") != std::string::npos, k.v2x);
    EXPECT_EQ(Contar(xml, "<infoSaudeColet>"), k.v2x ? 8 : 0);  // under remunPerApur only
    // Occupation, activity and days are expected in infoComplem under 2.04.01 and in infoComplCont
    // under the other three layouts. Cutting out the infoComplem group first keeps the second from
    // answering for the first.
    const std::string complem = Grupo(xml, "infoComplem");
    EXPECT_EQ(complem.find("<dtNascto>1990-05-10</dtNascto><codCBO>252105</codCBO><natAtividade>1</natAtividade>"
                           "<qtdDiasTrab>20</qtdDiasTrab><sucessaoVinc>") != std::string::npos,
              k.so0401)
        << complem;
    EXPECT_NE(complem.find(k.sucessao), std::string::npos) << complem;
    // Convocations change place with the layout: at the end of the demonstrative in 2.04.01,
    // inside the remuneration items in 2.04.02 and 2.05.00, and in neither place in S-1.0. The
    // event has both filled, with CONV and CONVITEM texts to tell them apart.
    EXPECT_EQ(xml.find("<infoTrabInterm><codConv>CONV1</codConv></infoTrabInterm><infoTrabInterm><codConv>CONV2</codConv>"
                       "</infoTrabInterm></dmDev>") != std::string::npos,
              k.intermDemonstrativo);
    EXPECT_EQ(Contar(xml, "<codConv>CONVITEM1</codConv>"), k.intermItem ? 8 + 32 : 0);
    EXPECT_EQ(xml.find("<infoComplCont><codCBO>252105</codCBO><natAtividade>2</natAtividade><qtdDiasTrab>15</qtdDiasTrab>"
                       "</infoComplCont></dmDev>") != std::string::npos,
              k.comComplCont);
    // Every rubric carries indApurIR in S-1.0 (all filled with tiaiNormal here).
    EXPECT_EQ(Contar(xml, "<indApurIR>0</indApurIR>"), k.comIndApurIR ? 16 + 64 : 0);
  }
}

TEST_F(S1200Escrita, IntermittentWorkByLayout) {
  EXPECT_EQ(Grupo(Gerar(ve02_04_01), "ideTrabalhador").find("infoInterm"), std::string::npos);
  // These two layouts write one group with the quantity from the first item; the day items 5 and 6
  // of the same list leave no trace.
  for (TVersaoeSocial v : {ve02_04_02, ve02_05_00})
    EXPECT_NE(Gerar(v).find("</procJudTrab><infoInterm><qtdDiasInterm>10</qtdDiasInterm></infoInterm></ideTrabalhador>"),
              std::string::npos);
  // S-1.0 turns each item into a day, the quantity item too: it has no day, hence the leading 0.
  EXPECT_NE(Gerar(veS01_00_00)
                .find("</procJudTrab><infoInterm><dia>0</dia></infoInterm><infoInterm><dia>5</dia></infoInterm>"
                      "<infoInterm><dia>6</dia></infoInterm></ideTrabalhador>"),
            std::string::npos);
}

TEST_F(S1200Escrita, GroupsLeftOutOrWrittenEmpty) {
  TDMDevCollectionItemS1200& dm = *ev.dmDev[0];
  // Clear empties the lists but keeps the groups that hold them, which is the case under test:
  // present and without items. The second demonstrative keeps its items for the counts below.
  dm.infoPerAnt().ideADC.Clear();
  dm.infoPerApur().ideEstabLot.Clear();
  TRemunPer1200CollectionItem& anterior = *ev.dmDev[1]->infoPerAnt().ideADC[0]->idePeriodo[0]->ideEstabLot[0]->remunPerAnt[0];
  remuneracaotest::PreencherSaudeColet(anterior.infoSaudeColet());
  TRemunPer1200CollectionItem& atual = *ev.dmDev[1]->infoPerApur().ideEstabLot[0]->remunPerApur[0];
  atual.indSimples = idsNenhum;
  ev.ideTrabalhador.infoComplem().natAtividade = navNaoInformar;
  // 2.04.01 is the layout in which infoComplem has natAtividade (see WhatEachLayoutWrites), so the
  // missing tag at the end is due to navNaoInformar and not to the version.
  const std::string xml = Gerar(ve02_04_01);
  const std::string primeiro = Grupo(xml, "dmDev");
  // No instrument: no infoPerAnt; no establishment: an empty infoPerApur all the same.
  EXPECT_EQ(primeiro.find("infoPerAnt"), std::string::npos);
  EXPECT_NE(primeiro.find("<codCateg>101</codCateg><infoPerApur></infoPerApur>"), std::string::npos) << primeiro;
  EXPECT_EQ(Contar(xml, "<infoSaudeColet>"), 4);  // the earlier-period item's never
  // The second demonstrative alone still has items: 2 x 2 = 4 current and 2 x 2 x 2 x 2 = 16
  // earlier, less the one set to idsNenhum, which writes no tag: 19.
  EXPECT_EQ(Contar(xml, "<indSimples>"), 4 + 16 - 1);
  EXPECT_EQ(Grupo(xml, "infoComplem").find("natAtividade"), std::string::npos);
}

TEST(S1200Limites, ListsAboveTheirLimitAreWrittenWithOneAlert) {
  using Enche = std::function<void(TEvtRemun&, int)>;
  // Each row grows one list of an already filled event. encher tops the list up to n, so it counts
  // on finding no more than n items: a longer list would stay as it is.
  struct Caso {
    std::string nome, tag, descricao;
    int maximo;
    Enche encher;  // grows the list to the given count
  };
  // dm and per pick the first demonstrative and its first earlier period, so that a row grows a
  // single list past its limit and just one alert is expected.
  auto dm = [](TEvtRemun& e) -> TDMDevCollectionItemS1200& { return *e.dmDev[0]; };
  auto per = [&](TEvtRemun& e) -> pcesS1200::TIdePeriodoCollectionItem& {
    return *dm(e).infoPerAnt().ideADC[0]->idePeriodo[0];
  };
  // ideEstabLot appears twice, each time with its own text and limit: 500 in the current period
  // and 99 in an earlier one. The tag alone does not separate the two alerts.
  const Caso casos[] = {
      {"dmDev", "dmDev", "Lista de Demostrativo de Valores", 999,
       [](TEvtRemun& e, int n) {
         while (e.dmDev.Count() < n) {
           auto* d = e.dmDev.New();
           d->ideDmDev = "X";
           d->codCateg = 101;
         }
       }},
      {"ideEstabLotApur", "ideEstabLot", "Lista de Estabelecimentos/Locação", 500,
       [&](TEvtRemun& e, int n) {
         while (dm(e).infoPerApur().ideEstabLot.Count() < n) NovoEstab(dm(e).infoPerApur().ideEstabLot, 1);
       }},
      {"ideEstabLotAnt", "ideEstabLot", "Lista de Estabelecimento/Lotação", 99,
       [&](TEvtRemun& e, int n) { while (per(e).ideEstabLot.Count() < n) NovoEstab(per(e).ideEstabLot, 1); }},
      {"remunPerApur", "remunPerApur", "Lista de remunPerApur", 8,
       [&](TEvtRemun& e, int n) {
         auto& l = dm(e).infoPerApur().ideEstabLot[0]->remunPerApur;
         while (l.Count() < n) NovoItemRemun(l, 1, true, true);
       }},
      {"remunPerAnt", "remunPerAnt", "Lista de remunPerAnt", 8,
       [&](TEvtRemun& e, int n) {
         auto& l = per(e).ideEstabLot[0]->remunPerAnt;
         while (l.Count() < n) NovoItemRemun(l, 1, false, true);
       }},
      {"ideADC", "ideADC", "Lista de Identificação de Instrumentos", 8,
       [&](TEvtRemun& e, int n) { while (dm(e).infoPerAnt().ideADC.Count() < n) dm(e).infoPerAnt().ideADC.New(); }},
      {"idePeriodo", "idePeriodo", "Lista de Periodos", 180,
       [&](TEvtRemun& e, int n) {
         auto& l = dm(e).infoPerAnt().ideADC[0]->idePeriodo;
         while (l.Count() < n) l.New();
       }},
      {"infoTrabInterm", "infoTrabInterm", "Lista de Informações de Convocação", 99,
       [&](TEvtRemun& e, int n) { while (dm(e).infoTrabInterm.Count() < n) dm(e).infoTrabInterm.New()->codConv = "C"; }},
      {"infoInterm", "infoInterm", "Informações relativas ao trabalho intermitente", 31,
       [](TEvtRemun& e, int n) { while (e.ideTrabalhador.infoInterm().Count() < n) e.ideTrabalhador.infoInterm().New()->dia = 1; }},
  };
  TROZodIvavuv c;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    // Only S-1.0 writes one infoInterm for each item; the 2.x layouts write one at most and could
    // not show a limit of 31. The other rows run in 2.04.01, the layout in which infoTrabInterm
    // stands directly under the demonstrative.
    c.Configuracoes()->Geral()->VersaoDF = k.nome == "infoInterm" ? veS01_00_00 : ve02_04_01;
    TEvtRemun ev(&c);
    PreencherS1200(ev);
    remuneracaotest::ConferirLimite(ev, k.tag, k.descricao, k.maximo, k.encher);
  }
}

// ---- INI reader ------------------------------------------------------------------------------------------

// A small event valid in 2.05.00: one demonstrative, one establishment, one remuneration item, one rubric.
const std::string kIniMinimo =
    "[evtRemun]\nId=" + remuneracaotest::kId +
    "\nSequencial=1\n"
    "[ideEvento]\nindApuracao=1\nperApur=2024-01\nverProc=1.0\n"
    "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n"
    "[ideTrabalhador]\ncpfTrab=52998224725\n"
    "[dmDev001]\nideDmDev=DM1\ncodCateg=101\n"
    "[ideEstabLot001001]\ntpInsc=1\nnrInsc=12345678000190\ncodLotacao=LOT01\n"
    "[itensRemun0010011001]\ncodRubr=RUB1\nideTabRubr=TAB01\nvrRubr=100,00\n";

class S1200Ini : public remuneracaotest::LeitorIni {};

TEST_F(S1200Ini, SectionNamesAtEveryLevel) {
  TEvtRemun ev(c.get());
  // The digits read as a path: detOper 001 001 1 01 is demonstrative, establishment, item and
  // operator, and detPlano adds two digits of its own; remunPerAnt 001 1 001 001 1 is
  // demonstrative, instrument, period, establishment and item. A digit too many or too few names
  // another place in the tree or none.
  const std::string texto = kIniMinimo +
                            "[detOper001001101]\ncnpjOper=11222333000181\nregANS=123456\nvrPgTit=10\n"
                            "[detPlano00100110101]\ntpDep=01\nnmDep=FILHA\ndtNascto=01/02/2010\nvlrPgDep=5\n"
                            "[ideADC0011]\ndtAcConv=01/05/2023\ntpAcConv=A\ndsc=ACORDO\nremunSuc=N\n"
                            "[idePeriodo0011001]\nperRef=2023-01\n"
                            "[ideEstabLot0011001001]\ntpInsc=1\nnrInsc=12345678000190\ncodLotacao=LOT01\n"
                            "[remunPerAnt00110010011]\nmatricula=M1\n"
                            "[itensRemun00110010011001]\ncodRubr=RUB9\nideTabRubr=TAB01\nvrRubr=12.34\n";
  ASSERT_EQ(Ler(ev, texto), "");
  // kIniMinimo has no [remunPerApur0010011] section: this item exists because its rubric section
  // [itensRemun0010011001] does.
  TRemunPer1200CollectionItem& atual = *ev.dmDev[0]->infoPerApur().ideEstabLot[0]->remunPerApur[0];
  EXPECT_EQ(atual.itensRemun[0]->codRubr, "RUB1");
  EXPECT_EQ(atual.itensRemun[0]->indApurIR, tiaiNenhum);  // not given: no kind of calculation assumed
  ASSERT_EQ(atual.infoSaudeColet().detOper.Count(), 1);
  ASSERT_EQ(atual.infoSaudeColet().detOper[0]->detPlano.Count(), 1);
  EXPECT_EQ(atual.infoSaudeColet().detOper[0]->detPlano[0]->nmDep, "FILHA");
  TRemunPer1200CollectionItem& anterior =
      *ev.dmDev[0]->infoPerAnt().ideADC[0]->idePeriodo[0]->ideEstabLot[0]->remunPerAnt[0];
  EXPECT_EQ(anterior.matricula, "M1");
  EXPECT_EQ(anterior.indSimples, idsNenhum);  // missing: not informed
  EXPECT_EQ(anterior.itensRemun[0]->codRubr, "RUB9");
  EXPECT_DOUBLE_EQ(anterior.itensRemun[0]->vrRubr, 12.34);
  EXPECT_EQ(anterior.itensRemun[0]->indApurIR, tiaiNenhum);  // never read for earlier periods

  // Written again in S-1.0, the layout that has indApurIR: the rubric closes right after its
  // value, so tiaiNenhum writes no tag.
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find("<vrRubr>100.00</vrRubr></itensRemun>"), std::string::npos);
  EXPECT_NE(ev.XML().find("<vrRubr>12.34</vrRubr></itensRemun>"), std::string::npos);
}

TEST_F(S1200Ini, RemunerationItemsWithoutEndKeyAndOtherEndRules) {
  struct Caso {
    std::string nome, acrescimo;
    std::function<void(TEvtRemun&)> confere;
  };
  const Caso casos[] = {
      {"AgenteNocivoSozinho", "[infoAgNocivo0010012]\ngrauExp=3\n",
       [](TEvtRemun& ev) {
         // The second item comes into being from [infoAgNocivo0010012] alone: the last digit is
         // the item number, and matricula, indSimples and the rubrics stay empty. The next row
         // shows the opposite: a [remunPerApur0010012] section by itself makes no item.
         auto& l = ev.dmDev[0]->infoPerApur().ideEstabLot[0]->remunPerApur;
         ASSERT_EQ(l.Count(), 2);
         EXPECT_EQ(l[1]->matricula, "");
         EXPECT_EQ(l[1]->indSimples, idsNenhum);
         EXPECT_EQ(l[1]->itensRemun.Count(), 0);
         EXPECT_EQ(l[1]->infoAgNocivo().grauExp, ge3);
         EXPECT_NE(ev.XML().find("<remunPerApur><infoAgNocivo><grauExp>3</grauExp>"),
                   std::string::npos);
       }},
      {"SoRemunPerApur", "[remunPerApur0010012]\nmatricula=M2\n",
       [](TEvtRemun& ev) { EXPECT_EQ(ev.dmDev[0]->infoPerApur().ideEstabLot[0]->remunPerApur.Count(), 1); }},
      {"InstrumentoFim", "[ideADC0011]\ndtAcConv=FIM\n", [](TEvtRemun& ev) { EXPECT_FALSE(ev.dmDev[0]->infoPerAntInst()); }},
      {"InfoMVSemIndicador", "[infoMV]\nindMV=\n[remunOutrEmpr01]\nnrInsc=11222333000181\n",
       [](TEvtRemun& ev) { EXPECT_FALSE(ev.ideTrabalhador.infoMVInst()); }},
      {"SucessaoSemNome", "[sucessaoVinc]\ncnpjEmpregAnt=11222333000181\ndtAdm=02/01/2020\n",
       [](TEvtRemun& ev) {
         // [sucessaoVinc] creates the infoComplem that contains it, though the text has no
         // [infoComplem]; name and birth date are then written as empty tags.
         ASSERT_TRUE(ev.ideTrabalhador.infoComplemInst());
         EXPECT_EQ(ev.ideTrabalhador.infoComplem().nmTrab, "");
         EXPECT_NE(ev.XML().find("<infoComplem><nmTrab></nmTrab><dtNascto></dtNascto><sucessaoVinc>"), std::string::npos);
       }},
      {"DiasIntermitentes", "[infoInterm]\nqtdDiasInterm=10\n[infoInterm01]\ndia=5\n",
       [](TEvtRemun& ev) {
         auto& l = ev.ideTrabalhador.infoInterm();
         ASSERT_EQ(l.Count(), 2);
         EXPECT_EQ(l[0]->qtdDiasInterm, 10);
         EXPECT_EQ(l[0]->dia, 0);
         EXPECT_EQ(l[1]->dia, 5);
       }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    TEvtRemun ev(c.get());
    // The result is not checked: a row may make an incomplete event, as the one with an empty
    // worker name does, and confere looks at what was read and written.
    Ler(ev, kIniMinimo + k.acrescimo);
    k.confere(ev);
  }
  // A section numbered after its list's end (a gap, "FIM", an empty first key) would never be read:
  // refused naming it and where the list ended.
  const struct {
    // secao is the section that could not be reached, fim the one where the list stopped: with
    // dmDev001 read and dmDev002 absent, dmDev003 is refused. In the second row ideADC0011 is
    // present but says FIM.
    std::string acrescimo, secao, fim;
  } depois[] = {
      {"[dmDev003]\nideDmDev=DM3\n", "dmDev003", "dmDev002"},
      {"[ideADC0011]\ndtAcConv=FIM\n[ideADC0012]\ndtAcConv=01/05/2023\n", "ideADC0012", "ideADC0011"},
  };
  for (const auto& k : depois) {
    TEvtRemun ev(c.get());
    EXPECT_EQ(esocialtest::MensagemDe([&] { ev.LerArqIni(kIniMinimo + k.acrescimo); }),
              "Evento evtRemun, seção [" + k.secao + "]: a lista terminou antes, na seção [" + k.fim +
                  "] (ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.");
  }
  // A present section whose first key was left out while later ones follow: that key is named.
  TEvtRemun vazio(c.get());
  EXPECT_EQ(esocialtest::MensagemDe([&] {
              vazio.LerArqIni(kIniMinimo + "[ideADC0011]\ndtAcConv=\n[ideADC0012]\ndtAcConv=01/05/2023\n");
            }),
            "Evento evtRemun, seção [ideADC0011], chave dtAcConv: valor não informado.");
}

TEST_F(S1200Ini, NineRemunerationItemsEndTheOneDigitList) {
  std::string texto = kIniMinimo;
  // Item 1 is already in kIniMinimo, so 2 to 9 use up what one digit can number. Each item is made
  // by its rubric section alone.
  for (int r = 2; r <= 9; ++r)
    texto += "[itensRemun001001" + std::to_string(r) + "001]\ncodRubr=R\nideTabRubr=T\nvrRubr=1\n";
  TEvtRemun ev(c.get());
  Ler(ev, texto);
  // Nine are kept although the limit is 8: reading does not cut the list, and the excess shows in
  // the alert searched for below.
  EXPECT_EQ(ev.dmDev[0]->infoPerApur().ideEstabLot[0]->remunPerApur.Count(), 9);
  bool alerta = false;
  for (const std::string& a : ev.Gerador.ListaDeAlertas)
    alerta = alerta || a.find("remunPerApur(Lista de remunPerApur) - Número de ocorrências maior que o máximo "
                              "permitido - Máximo 8.") != std::string::npos;
  EXPECT_TRUE(alerta);
}

TEST_F(S1200Ini, ValuesThatDoNotConvertNameEventSectionKeyAndValue) {
  struct Caso {
    std::string acrescimo, mensagem;
  };
  const auto erro = [](const std::string& secao, const std::string& chave, const std::string& valor) {
    return "Evento evtRemun, seção [" + secao + "], chave " + chave + ": valor \"" + valor + "\" inválido.";
  };
  // Each row spoils one value in a different kind of section, and the message must name the
  // section with its full number, not just its prefix. 31/02/1990 has the right form but no such
  // day exists, and 300 is a number yet not accepted as a day.
  const Caso casos[] = {
      {"[ideEstabLot001002]\ntpInsc=7\nnrInsc=1\n", erro("ideEstabLot001002", "tpInsc", "7")},
      {"[remunPerApur0010011]\nindSimples=5\n", erro("remunPerApur0010011", "indSimples", "5")},
      {"[ideADC0011]\ndtAcConv=01/05/2023\ntpAcConv=Z\n", erro("ideADC0011", "tpAcConv", "Z")},
      {"[infoComplem]\nnmTrab=MARIA\ndtNascto=31/02/1990\n", erro("infoComplem", "dtNascto", "31/02/1990")},
      {"[itensRemun0010011002]\ncodRubr=R2\nvrRubr=doze\n", erro("itensRemun0010011002", "vrRubr", "doze")},
      {"[infoInterm01]\ndia=300\n", erro("infoInterm01", "dia", "300")},
  };
  for (const Caso& k : casos) {
    // Through the periodic group: the failed event is not left in its list and nothing is signed.
    TPeriodicos& p = *c->Eventos()->Periodicos();
    ConferirErroConversao(kIniMinimo + k.acrescimo, k.mensagem, [&] { return p.S1200()->Count(); });
  }
  // Comma and point are both decimal separators here, so neither may be taken as a thousands mark:
  // 12,34 and 12.34 both give 12.34.
  for (const char* valor : {"12,34", "12.34"}) {
    TEvtRemun ev(c.get());
    ASSERT_EQ(Ler(ev, SubstituirTexto(kIniMinimo, "vrRubr=100,00", std::string("vrRubr=") + valor, 0)), "");
    EXPECT_DOUBLE_EQ(ev.dmDev[0]->infoPerApur().ideEstabLot[0]->remunPerApur[0]->itensRemun[0]->vrRubr, 12.34);
  }
}

TEST_F(S1200Ini, ASchemaRefusalListsTheWritersAlerts) {
  c->Configuracoes()->Geral()->ExibirErroSchema = false;
  TEvtRemun ev(c.get());
  // The key stays with an empty value, which the reading lets through; the refusal comes later,
  // from the schema, when the writer has already left its alert.
  const std::string msg = Ler(ev, SubstituirTexto(kIniMinimo, "ideTabRubr=TAB01", "ideTabRubr=", 0));
  ASSERT_EQ(msg.rfind("Falha na validação dos dados do evento: evtRemun-v02_05_00\r\n", 0), 0u) << msg;
  EXPECT_NE(msg.find("/ideTabRubr() - Nenhum valor informado."), std::string::npos) << msg;
}

TEST_F(S1200Ini, RegisteredInThePeriodicGroupAndReadFromTheFixtures) {
  TPeriodicos& p = *c->Eventos()->Periodicos();
  // Loading through the group creates the event, reads it and signs it in one call, as the checks
  // below show: one item, of type teS1200, its XML with a signature.
  ASSERT_TRUE(p.LoadFromIni(kIniMinimo));
  ASSERT_EQ(p.S1200()->Count(), 1);
  EXPECT_EQ(p.S1200()->GetItem(0)->TipoEvento(), teS1200);
  EXPECT_TRUE(XMLContemAssinatura(p.S1200()->GetItem(0)->evtRemun()->XML()));

  // The full fixture, and a Windows-1252 copy of a text with accents that reads the same.
  TEvtRemun completo(c.get());
  ASSERT_TRUE(completo.LerArqIni(esocialtest::Fixture("S1200-completo.ini"))) << completo.ErroValidacaoCompleto();
  EXPECT_EQ(completo.dmDev.Count(), 2);
  TEvtRemun utf8(c.get());
  ASSERT_TRUE(utf8.LerArqIni(esocialtest::Fixture("S1200-utf8.ini"))) << utf8.ErroValidacaoCompleto();
  EXPECT_EQ(utf8.ideTrabalhador.infoComplem().nmTrab, "JOSÉ CONCEIÇÃO");
  TEvtRemun cp1252(c.get());
  ASSERT_TRUE(cp1252.LerArqIni(esocialtest::Fixture("S1200-cp1252.ini")));
  EXPECT_EQ(cp1252.ideTrabalhador.infoComplem().nmTrab, "JOSÉ CONCEIÇÃO");
  // Equal names could hide a difference elsewhere; comparing the whole XML shows that the encoding
  // of the INI leaves no trace in the document.
  EXPECT_EQ(cp1252.XML(), utf8.XML());
}

}  // namespace
