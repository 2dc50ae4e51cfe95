// S-2399, end of a worker without employment bond: the worker's group by layout, alimony by
// category and layout (read and written), reason "07", when payments are written, the groups each
// layout has room for, the INI sections numbered by payment item, and the statement limit.
#include "esocial/events/pcesS2399.h"

#include <gtest/gtest.h>

#include "tests/esocial/EventosDesligamentoSupport.h"
#include "tests/esocial/IniCarregadoTestSupport.h"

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
            "<ideTrabSemVinculo><cpfTrab>52998224725</cpfTrab><codCateg>201</codCateg></ideTrabSemVinculo>");
  ev.IdeTrabSemVInc.matricula = "MAT-0002";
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
               {"721", ve02_04_02, false}, {"201", ve02_04_01, false}};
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
  // 201 in S-1.0 without the kind of alimony: with its percentage and amount given, the kind's
  // required-key error; without them, no element (optional: no kind assumed).
  EXPECT_EQ(MensagemDe([&] { Ler(SubstituirTexto(base, "pensAlim=3\n", "", 0), veS01_00_00); }),
            "Evento evtTSVTermino, seção [infoTSVTermino], chave pensAlim: valor não informado.");
  TEvtTSVTermino& sem =
      Ler(SubstituirTexto(base, "pensAlim=3\npercAliment=10,5\nvrAlim=250,00\n", "", 0), veS01_00_00);
  EXPECT_EQ(sem.InfoTSVTermino.percAliment, 0);
  EXPECT_TRUE(Tem(sem.XML(), "<mtvDesligTSV>01</mtvDesligTSV><verbasResc>")) << sem.XML();
  // Alimony given for a category that has none is refused naming both keys, never left out; S-1.0
  // identifies by the registration number alone: without a category given, the registered one
  // decides (the authority's check) and the alimony given is written.
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00})
    EXPECT_EQ(MensagemDe([&] { Ler(SubstituirTexto(base, "codCateg=201", "codCateg=101", 0), v); }),
              "Evento evtTSVTermino, seção [infoTSVTermino], chave pensAlim: valor \"3\" informado com a chave codCateg "
              "\"101\" da seção [ideTrabSemVinculo], que não o admite; o evento não foi carregado.");
  TEvtTSVTermino& registrada = Ler(SubstituirTexto(base, "codCateg=201\n", "matricula=MAT-0002\n", 0), veS01_00_00);
  EXPECT_TRUE(Tem(registrada.XML(), "<mtvDesligTSV>01</mtvDesligTSV><pensAlim>3</pensAlim><percAliment>10.50</percAliment>"
                                    "<vrAlim>250.00</vrAlim>"))
      << registrada.XML();
  // Neither: S-1.0 requires one of the two, and the error names both.
  EXPECT_EQ(MensagemDe([&] { Ler(SubstituirTexto(base, "codCateg=201\n", "", 0), veS01_00_00); }),
            "Evento evtTSVTermino, seção [ideTrabSemVinculo], chave codCateg (ou chave matricula): valor não informado.");
  // The registration number and the category together: S-1.0 takes the category only without the
  // number ("Informação obrigatória e exclusiva se não houver preenchimento de matricula"), so the
  // number is written and the category named as not sent, with its line; it still decides the
  // alimony. 2.x has no registration number: there it is named as not read and the category decides.
  const std::string ambos = SubstituirTexto(base, "codCateg=201\n", "codCateg=201\nmatricula=MAT-0002\n", 0);
  TEvtTSVTermino& emS10 = Ler(ambos, veS01_00_00);
  EXPECT_TRUE(Tem(emS10.XML(), "<matricula>MAT-0002</matricula></ideTrabSemVinculo>")) << emS10.XML();
  EXPECT_TRUE(Tem(emS10.XML(), "<pensAlim>3</pensAlim>")) << emS10.XML();
  EXPECT_NE(emS10.Alertas().find("S-2399: seção [ideTrabSemVinculo], chave codCateg (linha " +
                                 std::to_string(esocialtest::LinhaNoTexto(ambos, "codCateg=201")) +
                                 "), valor \"201\": não será enviado; o leiaute admite a categoria só sem a "
                                 "matrícula, e foi enviada a matrícula, matricula"),
            std::string::npos)
      << emS10.Alertas();
  TEvtTSVTermino& em2x = Ler(ambos, ve02_05_00);
  EXPECT_TRUE(Tem(em2x.XML(), "<codCateg>201</codCateg></ideTrabSemVinculo>")) << em2x.XML();
  EXPECT_NE(em2x.Alertas().find("S-2399: seção [ideTrabSemVinculo], chave matricula (linha 19)"), std::string::npos)
      << em2x.Alertas();
  // A percentage given with a kind that has none (2: amount only) is refused naming both keys.
  EXPECT_EQ(MensagemDe([&] { Ler(SubstituirTexto(base, "pensAlim=3", "pensAlim=2", 0), veS01_00_00); }),
            "Evento evtTSVTermino, seção [infoTSVTermino], chave percAliment: valor \"10,5\" informado com pensAlim "
            "\"2\", que não o admite.");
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

// The reason decides between the payments and the new CPF: a reason or a category outside its
// table, a group given for a reason that does not take it, and the new CPF without a reason are
// refused naming the keys; the groups the reason takes are written.
TEST_F(S2399, ReasonsAndCategoriesOutsideTheirTablesAndGroupsOfAnotherReasonAreRefused) {
  const std::string sete = testpki::ReadFileBytes(FixtureDesligamento(teS2399, "07"));
  const std::string semMotivo = SubstituirTexto(sete, "mtvDesligTSV=07\n", "", 0);
  const std::string evento = "Evento evtTSVTermino, seção ";
  const struct {
    std::string texto, mensagem;
    bool soComMudancaCPF = false;  // the group exists from 2.05.00 on: 2.04.x name its section as not read
  } casos[] = {
      {SubstituirTexto(base, "mtvDesligTSV=01", "mtvDesligTSV=97", 0),
       evento + "[infoTSVTermino], chave mtvDesligTSV: valor \"97\" inválido."},
      {SubstituirTexto(base, "mtvDesligTSV=01", "mtvDesligTSV=1", 0),
       evento + "[infoTSVTermino], chave mtvDesligTSV: valor \"1\" inválido."},
      {SubstituirTexto(base, "codCateg=201", "codCateg=997", 0),
       evento + "[ideTrabSemVinculo], chave codCateg: valor \"997\" inválido."},
      {SubstituirTexto(base, "mtvDesligTSV=01", "mtvDesligTSV=07", 0),
       evento + "[dmDev01], chave ideDmDev: valor \"D1\" informado com a chave mtvDesligTSV \"07\" da seção "
                "[infoTSVTermino], que não o admite; o evento não foi carregado."},
      {sete + "\n[procJudTrab01]\ntpTrib=1\nnrProcJud=00012345620248260101\n",
       evento + "[procJudTrab01], chave tpTrib: valor \"1\" informado com a chave mtvDesligTSV \"07\" da seção "
                "[infoTSVTermino], que não o admite; o evento não foi carregado."},
      {sete + "\n[infoMV]\nindMV=2\n",
       evento + "[infoMV], chave indMV: valor \"2\" informado com a chave mtvDesligTSV \"07\" da seção "
                "[infoTSVTermino], que não o admite; o evento não foi carregado."},
      {base + "\n[mudancaCPF]\nnovoCPF=11144477735\n",
       evento + "[mudancaCPF], chave novoCPF: valor \"11144477735\" informado com a chave mtvDesligTSV \"01\" da "
                "seção [infoTSVTermino], que não o admite; o evento não foi carregado.",
       true},
      {semMotivo,
       evento + "[mudancaCPF], chave novoCPF: valor informado sem a chave mtvDesligTSV da seção [infoTSVTermino], que "
                "diz se ele cabe; o evento não foi carregado.",
       true},
  };
  for (TVersaoeSocial v : {ve02_04_01, ve02_05_00, veS01_00_00})
    for (const auto& k : casos) {
      SCOPED_TRACE(VersaoeSocialToStr(v) + ": " + k.mensagem);
      if (k.soComMudancaCPF && v == ve02_04_01) {
        TEvtTSVTermino& ev = Ler(k.texto, v);
        EXPECT_EQ(ev.InfoTSVTermino.mudancaCPF.novoCPF, "");
        EXPECT_NE(ev.Alertas().find("S-2399: seção [mudancaCPF] (linha "), std::string::npos)
            << ev.Alertas();
        continue;
      }
      EXPECT_EQ(MensagemDe([&] { Ler(k.texto, v); }), k.mensagem);
    }

  // "07": the new CPF where the layout has it, no payments; without a reason (optional) and
  // without the new CPF, the payments the text gives are written.
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    const std::string xml = Ler(sete, v).XML();
    EXPECT_TRUE(Tem(xml, "<mtvDesligTSV>07</mtvDesligTSV>")) << xml;
    EXPECT_TRUE(Tem(xml, "<mudancaCPF><novoCPF>11144477735</novoCPF></mudancaCPF><quarentena>")) << xml;
    EXPECT_FALSE(Tem(xml, "verbasResc"));
    const std::string sem = Ler(SubstituirTexto(base, "mtvDesligTSV=01\n", "", 0), v).XML();
    EXPECT_FALSE(Tem(sem, "mtvDesligTSV"));
    EXPECT_EQ(Contar(sem, "<dmDev>"), 2) << sem;
  }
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
  // Both left out are named once in the Log, never dropped without a word.
  for (const char* grupo : {"infoSaudeColet", "infoAgNocivo"})
    EXPECT_EQ(Contar(ev.Gerador.ListaDeAlertas.Text(), std::string("S-2399: ") + grupo +
                                                          " não cabe no leiaute S-1.0 e não será enviado."),
              1)
        << ev.Gerador.ListaDeAlertas.Text();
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

  // Without the item's section its numbered groups have no item to be read under: refused naming
  // the first of them and the item, never dropped.
  const std::string sem =
      SubstituirTexto(SubstituirTexto(base, "[detVerbas0101001]", "[outra0101001]", 0), "[detVerbas0101002]", "[outra0101002]", 0);
  EXPECT_EQ(MensagemDe([&] { TEvtTSVTermino(c.get()).LerArqIni(sem); }),
            "Evento evtTSVTermino: a seção [detOper010100101] não foi lida: não há a seção [detVerbas0101001] acima "
            "dela; o evento não foi carregado.");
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
