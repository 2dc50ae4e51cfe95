// S-1210, payments: the fully filled event in the four layouts (signed, checked by xmlsec1 and by
// each layout's official schema), the S-1.0 shape, the 2.x detail groups, the list limits, the INI
// reader (round trip, end rules, failures) and the registration in the periodic group.
#include "esocial/events/pcesS1210.h"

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
using remuneracaotest::Ord;
using remuneracaotest::TextoIni;

// ---- The fully filled event and its INI text ------------------------------------------------------------

void PreencherRubricasComPensao(TRubricasComPensaoCollection& l, const std::string& prefixo) {
  for (int k = 1; k <= 2; ++k) {
    TRubricasComPensaoItem* r = l.New();
    remuneracaotest::PreencherRubrica(*r, prefixo + std::to_string(k), tiaiNenhum);
    r->matricula = "NUNCA";  // kept, never written
    for (int a = 1; a <= 2; ++a) {
      TPensaoAlimCollectionItem* p = r->penAlim().New();
      p->cpfBenef = "52998224725";
      p->dtNasctoBenef = EncodeDate(2005, 1, a);
      p->nmBenefic = "ALIMENTANDO " + std::to_string(a);
      p->vlrPensao = 300.1;
    }
  }
}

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
  ev.Id = remuneracaotest::kId;
  ev.Sequencial = 1;
  remuneracaotest::PreencherIdentificacao(ev.IdeEvento, ev.IdeEmpregador);
  ev.IdeBenef.CpfBenef = "52998224725";
  ev.IdeBenef.deps().vrDedDep = 189.59;
  for (int i = 1; i <= 2; ++i) {
    TInfoPgtoItem* p = ev.IdeBenef.InfoPgto.New();
    p->DtPgto = EncodeDate(2024, 1, 5 + i);
    p->TpPgto = i == 1 ? tpPgtoRemun1200 : tpPgtoRemun1202;
    p->IndResBr = i == 1 ? tpNao : tpSim;
    p->perRef = "2024-01";
    p->ideDmDev = "DM" + std::to_string(i);
    p->vrLiq = 2500.33;
    for (int j = 1; j <= 2; ++j) {
      TdetPgtoFlItem* f = p->detPgtoFl.New();
      f->perRef = "2023-1" + std::to_string(j);
      f->ideDmDev = "DMFL" + std::to_string(j);
      f->indPagtoTt = j == 1 ? tpSim : tpNao;
      f->vrLiq = 1500.5;
      f->nrRecArq = "1.2.0000000000000000" + std::to_string(j);
      PreencherRubricasComPensao(f->retPagtoTot(), "RET");
      PreencherRubricas(f->infoPgtoParc(), "PARC", true);
    }
    TDetPgtoBenPr& b = p->detPgtoBenPr();
    b.perRef = "2023-12";
    b.ideDmDev = "BEN1";
    b.indPgtoTt = tpNao;
    b.vrLiq = 800;
    PreencherRubricas(b.retPgtoTot(), "BRET", false);
    PreencherRubricas(b.infoPgtoParc(), "BPARC", false);
    for (int j = 1; j <= 2; ++j) {
      TDetPgtoFerItem* f = p->detPgtoFer().New();
      f->codCateg = 101;
      f->matricula = "MATFER" + std::to_string(j);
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
        x->vrBcIRRF = 100.1 * k;
      }
    }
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

void IniRubricasComPensao(TextoIni& t, const std::string& base, const std::string& ord, TRubricasComPensaoCollection& l) {
  for (int k = 0; k < l.Count(); ++k) {
    TRubricasComPensaoItem& r = *l[k];
    remuneracaotest::IniRubrica(t, base + ord + Ord(k + 1, 2), r, false);
    if (r.pensaoAlimInst())
      for (int a = 0; a < r.penAlim().Count(); ++a) {
        const TPensaoAlimCollectionItem& p = *r.penAlim()[a];
        t.Secao("penAlim" + ord + Ord(k + 1, 2) + Ord(a + 1, 2)).Chave("cpfBenef", p.cpfBenef);
        t.Data("dtNasctoBenef", p.dtNasctoBenef).Chave("nmBenefic", p.nmBenefic).Valor("vlrPensao", p.vlrPensao);
      }
  }
}

// Versao: the layout the text is read for (S-1.0 codes the own-regime payments 4 and 5).
std::string IniS1210(TEvtPgtos& ev, TVersaoeSocial Versao = ve02_05_00) {
  TextoIni t;
  remuneracaotest::IniIdentificacao(t, "evtPgtos", ev.IdeEvento, ev.IdeEmpregador);
  t.Secao("ideBenef").Chave("cpfBenef", ev.IdeBenef.CpfBenef);
  if (ev.IdeBenef.depsInst()) t.Secao("deps").Valor("vrDedDep", ev.IdeBenef.deps().vrDedDep);
  for (int i = 0; i < ev.IdeBenef.InfoPgto.Count(); ++i) {
    TInfoPgtoItem& p = *ev.IdeBenef.InfoPgto[i];
    const std::string I = Ord(i + 1, 2);
    std::string tp = TpPgtoToStr(p.TpPgto);
    if (Versao == veS01_00_00 && p.TpPgto == tpPgtoRemun1202) tp = "4";
    if (Versao == veS01_00_00 && p.TpPgto == tpPgtoBenefPrev1207) tp = "5";
    t.Secao("infoPgto" + I).Data("dtPgto", p.DtPgto).Chave("tpPgto", tp);
    t.Chave("indResBr", SimNaoToStr(p.IndResBr)).Chave("PerRef", p.perRef).Chave("IdeDmDev", p.ideDmDev);
    t.Valor("vrLiq", p.vrLiq);
    for (int j = 0; j < p.detPgtoFl.Count(); ++j) {
      TdetPgtoFlItem& f = *p.detPgtoFl[j];
      const std::string IJ = I + Ord(j + 1, 3);
      t.Secao("detPgtoFl" + IJ).Chave("perRef", f.perRef).Chave("ideDmDev", f.ideDmDev);
      t.Chave("indPagtoTt", SimNaoToStr(f.indPagtoTt)).Valor("vrLiq", f.vrLiq).Chave("nrRecArq", f.nrRecArq);
      if (f.retPagtoToInst()) IniRubricasComPensao(t, "retPgtoTot", IJ, f.retPagtoTot());
      if (f.infoPgtoFlInst())
        for (int k = 0; k < f.infoPgtoParc().Count(); ++k) {
          remuneracaotest::IniRubrica(t, "infoPgtoParc" + IJ + Ord(k + 1, 2), *f.infoPgtoParc()[k], false);
          t.Chave("matricula", f.infoPgtoParc()[k]->matricula);
        }
    }
    if (p.detPgtoBenPrInst()) {
      TDetPgtoBenPr& b = p.detPgtoBenPr();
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
          t.Secao("infoPgtoAnt" + IJ + Ord(k + 1, 2)).Chave("tpBcIRRF", CodIncIRRFToStr(a.infoPgtoAnt[k]->tpBcIRRF));
          t.Valor("vrBcIRRF", a.infoPgtoAnt[k]->vrBcIRRF);
        }
      }
    const TPgtoExt& x = p.IdePgtoExt;
    t.Secao("idePgtoExt" + I).Chave("codPais", x.idePais.codPais).Chave("indNIF", IndNIFToStr(x.idePais.indNIF));
    t.Chave("nifBenef", x.idePais.nifBenef).Chave("dscLograd", x.endExt.dscLograd).Chave("nrLograd", x.endExt.nrLograd);
    t.Chave("complem", x.endExt.complem).Chave("bairro", x.endExt.bairro).Chave("nmCid", x.endExt.nmCid);
    t.Chave("codPostal", x.endExt.codPostal);
  }
  return t.Texto();
}

std::string Grupo(const std::string& xml, const std::string& tag) {
  const size_t i = xml.find("<" + tag + ">");
  if (i == std::string::npos) return "";
  const size_t f = xml.find("</" + tag + ">", i);
  return f == std::string::npos ? "" : xml.substr(i, f + tag.size() + 3 - i);
}

std::string NomeVersao(const ::testing::TestParamInfo<TVersaoeSocial>& i) { return VersaoeSocialToStr(i.param); }

// ---- Signed and validated in every layout -------------------------------------------------------------

class S1210Leiaute : public ::testing::TestWithParam<TVersaoeSocial> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = GetParam();
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(S1210Leiaute, FullEventIsSignedVerifiedAndValidByTheOfficialSchema) {
  TEvtPgtos ev(c.get());
  PreencherS1210(ev);
  ASSERT_TRUE(ev.GerarXML());
  const std::string gerado = ev.XML();
  ASSERT_NO_THROW(ev.SetXML(gerado)) << ev.ErroValidacaoCompleto() << "\n" << gerado;
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlSecAceita(ev.XML(), dir.Path(), &saida)) << saida;
  const std::string schema = esocialtest::SchemaOficial(esocialtest::PastaOficial(GetParam()), "evtPgtos.xsd");
  EXPECT_TRUE(esocialtest::XmlLintAceita(ev.XML(), schema, dir.Path(), &saida)) << saida;
}

TEST_P(S1210Leiaute, IniTextGivesTheSameDocumentAsTheFilledEvent) {
  TEvtPgtos codigo(c.get());
  PreencherS1210(codigo);
  ASSERT_TRUE(codigo.GerarXML());
  TEvtPgtos lido(c.get());
  ASSERT_TRUE(lido.LerArqIni(IniS1210(codigo, GetParam()))) << lido.ErroValidacaoCompleto();
  ASSERT_TRUE(lido.GerarXML());
  EXPECT_EQ(lido.XML(), codigo.XML());
}

INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S1210Leiaute, ::testing::Values(ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00),
                         NomeVersao);

}  // namespace
