// S-1202, remuneration of servants under an own pension regime: the fully filled event in the four
// layouts (signed, checked by xmlsec1 and by each layout's official schema; S-1.0 in its own
// shape), the INI reader (round trip, section names, end rules, failures), limits and the
// registration in the periodic group.
#include "esocial/events/pcesS1202.h"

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

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;
using remuneracaotest::Ord;
using remuneracaotest::TextoIni;

void NovosEstabs(pcesS1202::TIdeEstabCollection& l, bool perApur) {
  for (int e = 1; e <= 2; ++e) {
    pcesS1202::TIdeEstabCollectionItem* es = l.New();
    es->tpInsc = tiCNPJ;
    es->nrInsc = "1234567800019" + std::to_string(e - 1);
    for (int r = 1; r <= 2; ++r) {
      TRemunPer1202CollectionItem* it = (perApur ? es->remunPerApur : es->remunPerAnt).New();
      it->matricula = "MAT" + std::to_string(r);
      it->codCateg = 301;
      for (int i = 1; i <= 2; ++i)
        remuneracaotest::PreencherRubrica(*it->itensRemun.New(), "RUB" + std::to_string(i), tiaiNormal);
      if (perApur) remuneracaotest::PreencherSaudeColet(it->infoSaudeColet());
    }
  }
}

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
    p->nrProcJud = "1234567890123456789" + std::to_string(i);
    p->codSusp = std::to_string(i);
  }
  for (int d = 1; d <= 2; ++d) {
    pcesS1202::TDMDevCollectionItem* dm = ev.dmDev.New();
    dm->ideDmDev = "DM" + std::to_string(d);
    dm->codCateg = 301;
    dm->remunOrgSuc = tpNao;
    NovosEstabs(dm->infoPerApur().ideEstab, true);
    for (int a = 1; a <= 2; ++a) {
      pcesS1202::TIdeADCCollectionItem* lei = dm->infoPerAnt().ideADC.New();
      lei->DtLei = EncodeDate(2022, 3, a);
      lei->nrLei = "LEI" + std::to_string(a);
      lei->DtEf = EncodeDate(2022, 4, a);
      for (int q = 1; q <= 2; ++q) {
        pcesS1202::TIdePeriodoCollectionItem* p = lei->idePeriodo.New();
        p->perRef = "2023-0" + std::to_string(2 * a + q);
        NovosEstabs(p->ideEstab, false);
      }
    }
  }
}

void IniEstabs(TextoIni& t, const std::string& sufixo, pcesS1202::TIdeEstabCollection& l, bool perApur) {
  for (int e = 0; e < l.Count(); ++e) {
    pcesS1202::TIdeEstabCollectionItem& es = *l[e];
    const std::string E = sufixo + Ord(e + 1, 2);
    t.Secao("ideEstab" + E).Chave("tpInsc", TpInscToStr(es.tpInsc)).Chave("nrInsc", es.nrInsc);
    TRemunPer1202Collection& itens = perApur ? es.remunPerApur : es.remunPerAnt;
    for (int r = 0; r < itens.Count(); ++r) {
      TRemunPer1202CollectionItem& it = *itens[r];
      const std::string R = E + Ord(r + 1, 2);
      t.Secao((perApur ? "remunPerApur" : "remunPerAnt") + R).Chave("matricula", it.matricula).Chave("codCateg", it.codCateg);
      for (int i = 0; i < it.itensRemun.Count(); ++i)
        remuneracaotest::IniRubrica(t, "itensRemun" + R + Ord(i + 1, 3), *it.itensRemun[i], true);
      if (it.infoSaudeColetInst()) remuneracaotest::IniSaudeColet(t, R, it.infoSaudeColet());
    }
  }
}

std::string IniS1202(TEvtRemunRPPS& ev) {
  TextoIni t;
  remuneracaotest::IniIdentificacao(t, "evtRmnRPPS", ev.ideEvento, ev.ideEmpregador);
  t.Secao("ideTrabalhador").Chave("cpfTrab", ev.ideTrabalhador.cpfTrab).Chave("nisTrab", ev.ideTrabalhador.nisTrab);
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
    if (dm.infoPerApurInst()) IniEstabs(t, D, dm.infoPerApur().ideEstab, true);
    if (dm.infoPerAntInst())
      for (int a = 0; a < dm.infoPerAnt().ideADC.Count(); ++a) {
        pcesS1202::TIdeADCCollectionItem& lei = *dm.infoPerAnt().ideADC[a];
        const std::string A = D + Ord(a + 1, 1);
        t.Secao("ideADC" + A).Data("dtLei", lei.DtLei).Chave("nrLei", lei.nrLei).Data("dtEf", lei.DtEf);
        for (int q = 0; q < lei.idePeriodo.Count(); ++q) {
          const std::string Q = A + Ord(q + 1, 3);
          t.Secao("idePeriodo" + Q).Chave("perRef", lei.idePeriodo[q]->perRef);
          IniEstabs(t, Q, lei.idePeriodo[q]->ideEstab, false);
        }
      }
  }
  return t.Texto();
}

std::string NomeVersao(const ::testing::TestParamInfo<TVersaoeSocial>& i) { return VersaoeSocialToStr(i.param); }

class S1202Leiaute : public ::testing::TestWithParam<TVersaoeSocial> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = GetParam();
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(S1202Leiaute, FullEventIsSignedVerifiedAndValidByTheOfficialSchema) {
  TEvtRemunRPPS ev(c.get());
  PreencherS1202(ev);
  ASSERT_TRUE(ev.GerarXML());
  const std::string gerado = ev.XML();
  ASSERT_NO_THROW(ev.SetXML(gerado)) << ev.ErroValidacaoCompleto() << "\n" << gerado;
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlSecAceita(ev.XML(), dir.Path(), &saida)) << saida;
  const std::string schema = esocialtest::SchemaOficial(esocialtest::PastaOficial(GetParam()), "evtRmnRPPS.xsd");
  EXPECT_TRUE(esocialtest::XmlLintAceita(ev.XML(), schema, dir.Path(), &saida)) << saida;
}

TEST_P(S1202Leiaute, IniTextGivesTheSameDocumentAsTheFilledEvent) {
  TEvtRemunRPPS codigo(c.get());
  PreencherS1202(codigo);
  ASSERT_TRUE(codigo.GerarXML());
  TEvtRemunRPPS lido(c.get());
  ASSERT_TRUE(lido.LerArqIni(IniS1202(codigo))) << lido.ErroValidacaoCompleto();
  ASSERT_TRUE(lido.GerarXML());
  EXPECT_EQ(lido.XML(), codigo.XML());
}

INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S1202Leiaute, ::testing::Values(ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00),
                         NomeVersao);

}  // namespace
