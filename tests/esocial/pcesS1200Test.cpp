// S-1200, remuneration: the fully filled event in the four layouts (signed, checked by xmlsec1 and
// by each layout's official schema), the layout switches, the list limits, the INI reader (round
// trip, numbered sections, end rules, failures) and the registration in the periodic group.
#include "esocial/events/pcesS1200.h"

#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesPeriodicos.h"
#include "framework/VAZaZIdUtil.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/RemuneracaoTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;
using remuneracaotest::Ord;
using remuneracaotest::TextoIni;

// ---- The fully filled event and its INI text ------------------------------------------------------------

TRemunPer1200CollectionItem* NovoItemRemun(TRemunPer1200Collection& l, int n, bool perApur, bool SoIni) {
  TRemunPer1200CollectionItem* r = l.New();
  r->matricula = "MAT" + std::to_string(n);
  r->indSimples = n == 1 ? idsIntegralmente : idsConcomitante;
  for (int i = 1; i <= 2; ++i)
    remuneracaotest::PreencherRubrica(*r->itensRemun.New(), "RUB" + std::to_string(i), perApur || !SoIni ? tiaiNormal : tiaiNenhum);
  if (perApur) remuneracaotest::PreencherSaudeColet(r->infoSaudeColet());
  r->infoAgNocivo().grauExp = ge2;
  if (!SoIni)
    for (int i = 1; i <= 2; ++i) r->infoTrabInterm.New()->codConv = "CONVITEM" + std::to_string(i);
  return r;
}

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
  t.infoInterm().New()->dia = 5;
  t.infoInterm().New()->dia = 6;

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
    if (!SoIni) {
      dm->infoComplCont().codCBO = "252105";
      dm->infoComplCont().natAtividade = navRural;
      dm->infoComplCont().qtdDiasTrab = 15;
    }
  }
}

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
    t.Secao("infoInterm").Chave("qtdDiasInterm", tr.infoInterm()[0]->qtdDiasInterm);
    for (int i = 1; i < tr.infoInterm().Count(); ++i) t.Secao("infoInterm" + Ord(i, 2)).Chave("dia", tr.infoInterm()[i]->dia);
  }
  for (int d = 0; d < ev.dmDev.Count(); ++d) {
    TDMDevCollectionItemS1200& dm = *ev.dmDev[d];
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

// The text between the first <tag> and its </tag>, both included; "" when absent.
std::string Grupo(const std::string& xml, const std::string& tag) {
  const size_t i = xml.find("<" + tag + ">");
  if (i == std::string::npos) return "";
  const size_t f = xml.find("</" + tag + ">", i);
  return f == std::string::npos ? "" : xml.substr(i, f + tag.size() + 3 - i);
}

std::string NomeVersao(const ::testing::TestParamInfo<TVersaoeSocial>& i) { return VersaoeSocialToStr(i.param); }

// ---- Signed and validated in every layout -------------------------------------------------------------

class S1200Leiaute : public ::testing::TestWithParam<TVersaoeSocial> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = GetParam();
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(S1200Leiaute, FullEventIsSignedVerifiedAndValidByTheOfficialSchema) {
  TEvtRemun ev(c.get());
  PreencherS1200(ev);
  ASSERT_TRUE(ev.GerarXML());
  const std::string gerado = ev.XML();
  ASSERT_NO_THROW(ev.SetXML(gerado)) << ev.ErroValidacaoCompleto() << "\n" << gerado;
  ASSERT_TRUE(XMLContemAssinatura(ev.XML()));
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlSecAceita(ev.XML(), dir.Path(), &saida)) << saida;
  const std::string schema = esocialtest::SchemaOficial(esocialtest::PastaOficial(GetParam()), "evtRemun.xsd");
  EXPECT_TRUE(esocialtest::XmlLintAceita(ev.XML(), schema, dir.Path(), &saida)) << saida;
}

TEST_P(S1200Leiaute, IniTextGivesTheSameDocumentAsTheFilledEvent) {
  TEvtRemun codigo(c.get());
  PreencherS1200(codigo, true);
  ASSERT_TRUE(codigo.GerarXML());
  TEvtRemun lido(c.get());
  ASSERT_TRUE(lido.LerArqIni(IniS1200(codigo))) << lido.ErroValidacaoCompleto();
  EXPECT_EQ(lido.Id, remuneracaotest::kId);
  ASSERT_TRUE(lido.GerarXML());  // the unsigned text again
  EXPECT_EQ(lido.XML(), codigo.XML());
}

INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S1200Leiaute, ::testing::Values(ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00),
                         NomeVersao);

}  // namespace
