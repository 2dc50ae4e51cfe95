// S-2399, end of a worker without employment bond: the worker's group by layout, alimony by
// category and layout (read and written), reason "07", when payments are written, the groups each
// layout has room for, the INI sections numbered by payment item, and the statement limit.
#include "esocial/events/pcesS2399.h"

#include <gtest/gtest.h>

#include "tests/esocial/EventosDesligamentoSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::FixtureDesligamento;
using esocialtest::Grupo;
using esocialtest::MensagemDe;
using esocialtest::PreencherS2399;

using esocialtest::Tem;

class S2399 : public esocialtest::TesteEventoNaoPeriodico<TEvtTSVTermino> {
protected:
  void SetUp() override {
    TesteEventoNaoPeriodico::SetUp();
    base = testpki::ReadFileBytes(FixtureDesligamento(teS2399, "01"));
  }
  std::string base;
};

TEST_F(S2399, TheWorkersGroupByLayoutAndRegistration) {
  TEvtTSVTermino ev(c.get());
  PreencherS2399(ev, "01");
  for (TVersaoeSocial v : {ve02_04_01, ve02_05_00})
    EXPECT_EQ(Grupo(Gerar(ev, v), "ideTrabSemVinculo"),
              "<ideTrabSemVinculo><cpfTrab>52998224725</cpfTrab><nisTrab>12345678901</nisTrab><codCateg>201</codCateg>"
              "</ideTrabSemVinculo>");
  EXPECT_EQ(Grupo(Gerar(ev, veS01_00_00), "ideTrabSemVinculo"),
            "<ideTrabSemVinculo><cpfTrab>52998224725</cpfTrab><matricula>MAT-0002</matricula></ideTrabSemVinculo>");
  ev.IdeTrabSemVInc.matricula.clear();
  ev.IdeTrabSemVInc.codCateg = 0;
  EXPECT_EQ(Grupo(Gerar(ev, veS01_00_00), "ideTrabSemVinculo"),
            "<ideTrabSemVinculo><cpfTrab>52998224725</cpfTrab><codCateg>0</codCateg></ideTrabSemVinculo>");
}

TEST_F(S2399, AlimonyOnlyForItsCategoriesFromLayout2_05_00ReadAndWritten) {
  const struct {
    std::string categoria;
    TVersaoeSocial v;
    bool pensao;
  } casos[] = {{"201", ve02_05_00, true}, {"202", veS01_00_00, true}, {"721", ve02_05_00, true},
               {"721", ve02_04_02, false}, {"201", ve02_04_01, false}, {"101", veS01_00_00, false}};
  for (const auto& k : casos) {
    TEvtTSVTermino& ev = Ler(SubstituirTexto(base, "codCateg=201", "codCateg=" + k.categoria, 0), k.v);
    SCOPED_TRACE(k.categoria + " " + VersaoeSocialToStr(k.v));
    EXPECT_EQ(ev.InfoTSVTermino.pensAlim, k.pensao ? paPercentualeValordePensaoAlimenticia : paNaoExistePensaoAlimenticia);
    EXPECT_EQ(ev.InfoTSVTermino.vrAlim, k.pensao ? 250 : 0);
    EXPECT_EQ(Tem(ev.XML(), "<mtvDesligTSV>01</mtvDesligTSV><pensAlim>3</pensAlim><percAliment>10.50</percAliment>"
                            "<vrAlim>250.00</vrAlim><verbasResc>"),
              k.pensao);
    EXPECT_EQ(Tem(ev.XML(), "pensAlim"), k.pensao);
  }
  // 201 in S-1.0 without the key: "0" written, the amounts not read.
  TEvtTSVTermino& sem = Ler(SubstituirTexto(base, "pensAlim=3\n", "", 0), veS01_00_00);
  EXPECT_EQ(sem.InfoTSVTermino.percAliment, 0);
  EXPECT_TRUE(Tem(sem.XML(), "<mtvDesligTSV>01</mtvDesligTSV><pensAlim>0</pensAlim><verbasResc>")) << sem.XML();
}

TEST_F(S2399, ReasonSevenAndWhenPaymentsAreWritten) {
  TEvtTSVTermino ev(c.get());
  PreencherS2399(ev, "07");
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    const std::string xml = Gerar(ev, v);
    EXPECT_FALSE(Tem(xml, "verbasResc"));
    EXPECT_TRUE(Tem(xml, "<mudancaCPF><novoCPF>11144477735</novoCPF></mudancaCPF><quarentena>"));
  }
  EXPECT_FALSE(Tem(Gerar(ev, ve02_04_02), "mudancaCPF"));

  // Another reason: payments only with statements or court cases, whatever other employers hold.
  TEvtTSVTermino outro(c.get());
  PreencherS2399(outro, "01");
  TVerbasRescS2399& v = outro.InfoTSVTermino.verbasResc;
  v.dmDev.Clear();
  EXPECT_TRUE(Tem(Gerar(outro), "<verbasResc><procJudTrab>"));
  v.procJudTrab().Clear();
  ASSERT_TRUE(v.infoMVInst());
  EXPECT_FALSE(Tem(Gerar(outro), "verbasResc"));
  EXPECT_FALSE(Tem(outro.XML(), "mudancaCPF"));
}

TEST_F(S2399, HealthPlanAndHarmfulAgentsOnlyWhereTheLayoutHasRoom) {
  TEvtTSVTermino ev(c.get());
  PreencherS2399(ev, "01");
  const std::string xml2x = Gerar(ev);
  EXPECT_EQ(Contar(xml2x, "<infoSaudeColet>"), 2);
  EXPECT_EQ(Contar(xml2x, "<infoAgNocivo>"), 2);
  const std::string s10 = Gerar(ev, veS01_00_00);
  EXPECT_EQ(Contar(s10, "infoSaudeColet"), 0);
  EXPECT_EQ(Contar(s10, "infoAgNocivo"), 0);
  EXPECT_EQ(Contar(s10, "<infoSimples><indSimples>2</indSimples></infoSimples>"), 2);
  // The first item carries indApurIR, the second none.
  EXPECT_TRUE(Tem(s10, "<vrRubr>1501.00</vrRubr><indApurIR>0</indApurIR></detVerbas><detVerbas><codRubr>R1102</codRubr>"
                       "<ideTabRubr>TAB1</ideTabRubr><qtdRubr>2.00</qtdRubr><fatorRubr>1.50</fatorRubr>"
                       "<vrRubr>1502.00</vrRubr></detVerbas>"))
      << s10;
}

TEST_F(S2399, SectionsNumberedByPaymentItemAndTheHighestItemDecides) {
  // The operator of item 002 joins the establishment's list; the last harmful-agent section read
  // (item 002) decides. (A dependant without tpDep is the required-key error: IniPadroesLeiauteTest.)
  const std::string texto = base + "\n[detOper010100201]\ncnpjOper=11999888000105\nregANS=999999\nvrPgTit=1\n"
                                    "[detPlano01010020101]\nnmDep=COM TIPO\ntpDep=03\ndtNascto=01/01/2010\nvlrPgDep=1\n"
                                    "[infoAgNocivo0101002]\ngrauExp=4\n";
  TEvtTSVTermino& ev = Ler(texto);
  const TideEstabLotItem& e = *ev.InfoTSVTermino.verbasResc.dmDev[0]->ideEstabLot[0];
  ASSERT_EQ(e.infoSaudeColet().detOper.Count(), 3);
  EXPECT_EQ(e.infoSaudeColet().detOper[2]->cnpjOper, "11999888000105");
  EXPECT_EQ(e.infoSaudeColet().detOper[2]->detPlano[0]->tpDep, tdFilhoOuEnteado);
  EXPECT_EQ(e.infoAgNocivo().grauExp, ge4);
  EXPECT_EQ(e.detVerbas[1]->indApurIR, tiaiNenhum);

  // Without the first item's section the items after it would never be read: refused naming the
  // first of them.
  TEvtTSVTermino semPrimeiro(c.get());
  EXPECT_EQ(esocialtest::MensagemDe(
                [&] { semPrimeiro.LerArqIni(SubstituirTexto(base, "[detVerbas0101001]", "[outra0101001]", 0)); }),
            "Evento evtTSVTermino, seção [detVerbas0101002]: a lista terminou antes, na seção [detVerbas0101001] "
            "(ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.");
}

TEST_F(S2399, HundredStatementsWithOneAlertAndValuesThatDoNotConvert) {
  TEvtTSVTermino ev(c.get());
  PreencherS2399(ev, "01");
  while (ev.InfoTSVTermino.verbasResc.dmDev.Count() < 100) ev.InfoTSVTermino.verbasResc.dmDev.New()->ideDmDev = "X";
  EXPECT_EQ(Contar(Gerar(ev), "<dmDev>"), 100);
  int alertas = 0;
  for (const std::string& a : ev.Gerador.ListaDeAlertas)
    alertas += Tem(a, "dmDev(Lista de Demonstrativos) - Número de ocorrências maior que o máximo permitido - Máximo 99.");
  EXPECT_EQ(alertas, 1);

  const struct {
    std::string antes, depois, mensagem;
  } casos[] = {
      {"codCateg=201", "codCateg=7O1",
       "Evento evtTSVTermino, seção [ideTrabSemVinculo], chave codCateg: valor \"7O1\" inválido."},
      {"pensAlim=3", "pensAlim=5", "Evento evtTSVTermino, seção [infoTSVTermino], chave pensAlim: valor \"5\" inválido."},
      {"dtTerm=10/03/2024", "dtTerm=10/13/2024",
       "Evento evtTSVTermino, seção [infoTSVTermino], chave dtTerm: valor \"10/13/2024\" inválido."},
      {"[detPlano01010010101]\nnmDep=ANA DA SILVA\ntpDep=01", "[detPlano01010010101]\nnmDep=ANA DA SILVA\ntpDep=X",
       "Evento evtTSVTermino, seção [detPlano01010010101], chave tpDep: valor \"X\" inválido."},
  };
  TNaoPeriodicos& g = *c->Eventos()->NaoPeriodicos();
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  for (const auto& k : casos) {
    const std::string ruim = SubstituirTexto(base, k.antes, k.depois, 0);
    ASSERT_NE(ruim, base) << k.antes;
    EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(ruim); }), k.mensagem);
    EXPECT_EQ(g.S2399()->Count(), 0);
  }
}

}  // namespace
