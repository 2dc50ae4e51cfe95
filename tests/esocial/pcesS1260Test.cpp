// S-1260, sale of rural production: the groups of a kind of sale (the process element nrProc, the
// suspended amounts left out at zero, invoices as child elements in every layout), the INI that
// lists processes per buyer while the event keeps them per kind, and the occurrence limits.
#include "esocial/events/pcesS1260.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/PeriodicosMensaisTestSupport.h"

namespace {

using esocialtest::Contar;
using namespace periodicostest;

TEST(S1260Escrita, AKindOfSaleWithItsBuyerAndProcessInEveryLayout) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->TipoEmpregador = tePessoaFisica;
  TEvtComProd ev(&c);
  PreencherEmpregador(ev, ev.IdeEmpregador, tiCPF);
  PreencherIdeEvento(ev.IdeEvento);
  ev.InfoComProd.IdeEstabel.nrInscEstabRural = "12345678901234";
  TTpComercItem* tp = ev.InfoComProd.IdeEstabel.TpComerc.New();
  tp->indComerc = icComProdPorProdRuralPFSegEspVendasPJOuIntermPF;
  tp->vrTotCom = 1500;
  // The invoice accessor nfs() is not called for this buyer, because it creates the list on first
  // use. The check on nfsInst() at the end shows that generating the XML four times did not create
  // it either.
  TIdeAdquirItem* sem = tp->IdeAdquir.New();
  sem->tpInsc = tiCNPJ;
  sem->nrInsc = "11222333000181";
  sem->vrComerc = 700;
  TIdeAdquirItem* com = tp->IdeAdquir.New();
  com->tpInsc = tiCPF;
  com->nrInsc = kCpf;
  com->vrComerc = 800;
  TNfsItem* nf = com->nfs().New();
  nf->nrDocto = "1";
  nf->dtEmisNF = EncodeDate(2024, 1, 10);
  nf->vlrBruto = 800;
  // Of the suspended amounts just vrRatSusp is given, and the expected text has no other. codSusp
  // is also unset yet is written as 0, so leaving out zeros applies to those amounts and not to
  // the code.
  TInfoProcJudItem* p = tp->InfoProcJud.New();
  p->tpProc = tpJudicial;
  p->nrProcJud = kProcesso;
  p->vrRatSusp = 3;

  // One text serves the four layouts, so the test fails if any of them alters the group. The
  // invoice has no series element because none was given, while its unset discounts are written as
  // 0.00.
  const std::string grupo =
      "<infoComProd><ideEstabel><nrInscEstabRural>12345678901234</nrInscEstabRural><tpComerc><indComerc>3</indComerc>"
      "<vrTotCom>1500.00</vrTotCom><ideAdquir><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"
      "<vrComerc>700.00</vrComerc></ideAdquir><ideAdquir><tpInsc>2</tpInsc><nrInsc>52998224725</nrInsc>"
      "<vrComerc>800.00</vrComerc><nfs><nrDocto>1</nrDocto><dtEmisNF>2024-01-10</dtEmisNF><vlrBruto>800.00</vlrBruto>"
      "<vrCPDescPR>0.00</vrCPDescPR><vrRatDescPR>0.00</vrRatDescPR><vrSenarDesc>0.00</vrSenarDesc></nfs></ideAdquir>"
      "<infoProcJud><tpProc>2</tpProc><nrProc>" +
      kProcesso +
      "</nrProc><codSusp>0</codSusp><vrRatSusp>3.00</vrRatSusp></infoProcJud></tpComerc></ideEstabel>"
      "</infoComProd></evtComProd></eSocial>";
  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
    // The event was built before this assignment, so the version has to be read from the component
    // at each generation, not kept from construction.
    c.Configuracoes()->Geral()->VersaoDF = v;
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_NE(ev.XML().find(grupo), std::string::npos) << v << "\n" << ev.XML();
    // Comparing two booleans checks both directions: the element must be missing in S-1.0 and
    // present in the three 2.x layouts.
    EXPECT_EQ(ev.XML().find("<indApuracao>") == std::string::npos, v == veS01_00_00) << v;
  }
  EXPECT_FALSE(sem->nfsInst());
}

// ---- INI reader ------------------------------------------------------------------------------------

std::string IniS1260(const std::string& secoes) {
  return "[evtComProd]\nId=" + kIdCpf +
         "\n[ideEvento]\nindApuracao=1\nperApur=2024-01\nverProc=1.0\n[ideEmpregador]\ntpInsc=2\nnrInsc=" + kCpf +
         "\n[ideEstabel]\nnrInscEstabRural=12345678901234\n" + secoes;
}

// Sections are numbered with fixed widths: one digit for the kind, four for the buyer, then three
// for an invoice or two for a process. infoProcJud1000201 is therefore kind 1, buyer 0002, process
// 01, and nfs10002001 is invoice 001 of the same buyer.
TEST(S1260Ini, ProcessesListedPerBuyerAreKeptPerKindBuyerAfterBuyer) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtComProd ev(&c);
  const std::string xml = LerSemAssinar(
      ev,
      IniS1260("[tpComerc1]\nindComerc=2\nvrTotCom=10\n"
               "[ideAdquir10001]\ntpInsc=1\nnrInsc=11222333000181\nvrComerc=4\n"
               "[infoProcJud1000101]\nnrProc=A1\ntpProc=1\ncodSusp=1\n"
               "[infoProcJud1000102]\nnrProc=A2\ntpProc=2\ncodSusp=12345678901234\n"
               "[ideAdquir10002]\ntpInsc=2\nnrInsc=52998224725\nvrComerc=6\n"
               "[nfs10002001]\nnrDocto=7\ndtEmisNF=10/01/2024\nvlrBruto=6\nvrCPDescPR=0\nvrRatDescPR=0\nvrSenarDesc=0\n"
               "[nfs10002002]\nserie=FIM\n"
               "[infoProcJud1000201]\nnrProc=B1\ntpProc=1\ncodSusp=2\n"
               "[tpComerc2]\nindComerc=3\nvrTotCom=5\n"));
  const TTpComercColecao& tps = ev.InfoComProd.IdeEstabel.TpComerc;
  ASSERT_EQ(tps.Count(), 2);
  // One list on the kind gathers the processes of its buyers: A1 and A2 from the first, then B1
  // from the second. The order is what remains of the grouping in the INI.
  const TInfoProcJudCollection& procs = tps[0]->InfoProcJud;
  ASSERT_EQ(procs.Count(), 3);
  EXPECT_EQ(procs[0]->nrProcJud, "A1");
  EXPECT_EQ(procs[0]->tpProc, tpAdministrativo);
  EXPECT_EQ(procs[1]->nrProcJud, "A2");
  EXPECT_EQ(procs[1]->tpProc, tpJudicial);
  EXPECT_EQ(procs[1]->codSusp, 12345678901234);
  EXPECT_EQ(procs[2]->nrProcJud, "B1");
  // A kind without buyers is accepted, and its lists stay empty rather than taking up anything
  // from the kind before it.
  EXPECT_EQ(tps[1]->InfoProcJud.Count(), 0);
  EXPECT_EQ(tps[1]->IdeAdquir.Count(), 0);
  EXPECT_FALSE(tps[0]->IdeAdquir[0]->nfsInst());  // no invoice section, no list
  ASSERT_TRUE(tps[0]->IdeAdquir[1]->nfsInst());
  EXPECT_EQ(tps[0]->IdeAdquir[1]->nfs().Count(), 1);  // without series, up to FIM
  EXPECT_NE(xml.find("<infoProcJud><tpProc>1</tpProc><nrProc>A1</nrProc><codSusp>1</codSusp></infoProcJud>"
                     "<infoProcJud><tpProc>2</tpProc><nrProc>A2</nrProc><codSusp>12345678901234</codSusp></infoProcJud>"
                     "<infoProcJud><tpProc>1</tpProc><nrProc>B1</nrProc><codSusp>2</codSusp></infoProcJud></tpComerc>"
                     "<tpComerc><indComerc>3</indComerc><vrTotCom>5.00</vrTotCom></tpComerc>"),
            std::string::npos)
      << xml;

  // A missing amount or suspension code is never 0.00 or 0: the required-key error.
  const struct {
    std::string secoes, mensagem;
  } erros[] = {
      {"[tpComerc1]\nindComerc=2\n", "Evento evtComProd, seção [tpComerc1], chave vrTotCom: valor não informado."},
      {"[tpComerc1]\nindComerc=2\nvrTotCom=10\n[ideAdquir10001]\ntpInsc=1\nnrInsc=11222333000181\n",
       "Evento evtComProd, seção [ideAdquir10001], chave vrComerc: valor não informado."},
      {"[tpComerc1]\nindComerc=2\nvrTotCom=10\n[ideAdquir10001]\ntpInsc=1\nnrInsc=11222333000181\nvrComerc=4\n"
       "[infoProcJud1000101]\nnrProc=A1\ntpProc=1\n",
       "Evento evtComProd, seção [infoProcJud1000101], chave codSusp: valor não informado."},
      // The processes are numbered by buyer: a kind without buyers has no place for them, and a
      // process given there is refused naming the buyer it is numbered under, never dropped.
      {"[tpComerc1]\nindComerc=3\nvrTotCom=5\n[infoProcJud1000101]\nnrProc=C1\ntpProc=1\ncodSusp=1\n",
       "Evento evtComProd: a seção [infoProcJud1000101] não foi lida: não há a seção [ideAdquir10001] acima dela; o "
       "evento não foi carregado."},
  };
  // Each case reads into a new event, so nothing kept from one refused text can affect the next.
  for (const auto& k : erros) {
    TEvtComProd e(&c);
    EXPECT_EQ(esocialtest::MensagemDe([&] { LerSemAssinar(e, IniS1260(k.secoes)); }), k.mensagem);
  }
}

// S-1.0 identifies the sale by the month alone: an indApuracao given is named once in the alerts with
// its line and value, and the event is written without it; 2.x writes it.
TEST(S1260Ini, IndApuracaoGivenInS1_0IsNamedAsNotSent) {
  TROZodIvavuv c;
  // The value becomes 2 so that it differs from the 1 in the helper: the alert and the 2.05.00 XML
  // must then both show what was read from the text.
  const std::string texto = SubstituirTexto(IniS1260("[tpComerc1]\nindComerc=3\nvrTotCom=5\n"), "indApuracao=1",
                                            "indApuracao=2", 0);
  const std::string alerta = "S-1260: seção [ideEvento], chave indApuracao (linha 4), valor \"2\": não será enviado; "
                             "o leiaute S-1.0 não tem indApuracao neste evento";
  c.Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtComProd s10(&c);
  const std::string xml = LerSemAssinar(s10, texto);
  // With perApur directly after indRetif there is no room for the element in its usual place; the
  // next search extends that to the whole document.
  EXPECT_NE(xml.find("<ideEvento><indRetif>1</indRetif><perApur>2024-01</perApur><tpAmb>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("indApuracao"), std::string::npos);
  EXPECT_NE(xml.find("<tpComerc><indComerc>3</indComerc><vrTotCom>5.00</vrTotCom></tpComerc>"), std::string::npos);
  // Alertas() is searched as one text, so counting occurrences is what shows that the alert was
  // not repeated.
  EXPECT_EQ(Contar(s10.Alertas(), alerta), 1) << s10.Alertas();

  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtComProd v2(&c);
  EXPECT_NE(LerSemAssinar(v2, texto).find("<indApuracao>2</indApuracao><perApur>2024-01</perApur>"), std::string::npos);
  EXPECT_EQ(v2.Alertas().find("indApuracao"), std::string::npos) << v2.Alertas();
}

// ---- Occurrence limits ---------------------------------------------------------------------------------

TEST(S1260Limites, EveryListIsWrittenWholeWithOneAlertAboveItsMaximum) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  const std::string mensagem = "Número de ocorrências maior que o máximo permitido - Máximo ";
  struct Caso {
    std::string nome;
    std::function<void(TEvtComProd&)> encher;
    std::string grupo;
    // This counts the tag in the whole document, while the maximum applies to the list of one
    // kind. PreencherS1260 leaves two more processes and two more buyers outside the first kind,
    // so 11 processes there make 11 + 2 = 13 tags and still a single alert.
    int quantos;
    std::string alerta;
  };
  const Caso casos[] = {
      {"6 kinds", [](TEvtComProd& ev) { auto& l = ev.InfoComProd.IdeEstabel.TpComerc; while (l.Count() < 6) l.New(); },
       "<tpComerc>", 6, "/tpComerc(Lista de Comercialização) - " + mensagem + "5."},
      {"11 processes",
       [](TEvtComProd& ev) {
         // Copies the first process until there are 11, so the filled event must already have one
         // in this kind.
         auto& l = ev.InfoComProd.IdeEstabel.TpComerc[0]->InfoProcJud;
         while (l.Count() < 11) *l.New() = *l[0];
       },
       "<infoProcJud>", 11 + 2, "/infoProcJud(Lista de Informações de Processos) - " + mensagem + "10."},
      {"10000 buyers",
       [](TEvtComProd& ev) {
         // Fills the list up to 10000 from whatever it already holds, one over the 9999 allowed;
         // each new buyer gets a number and nothing else.
         auto& l = ev.InfoComProd.IdeEstabel.TpComerc[0]->IdeAdquir;
         while (l.Count() < 10000) l.New()->nrInsc = kCpf;
       },
       "<ideAdquir>", 10000 + 2, "/ideAdquir(Lista de Adquirentes de Produção) - " + mensagem + "9999."},
  };
  for (const Caso& k : casos) {
    TEvtComProd ev(&c);
    PreencherS1260(ev);
    k.encher(ev);
    ASSERT_TRUE(ev.GerarXML()) << k.nome;
    EXPECT_EQ(Contar(ev.XML(), k.grupo), k.quantos) << k.nome;
    std::vector<std::string> alertas;
    // Other alerts are set aside here, so the count below speaks for the occurrence limits alone.
    for (const std::string& a : Alertas(ev))
      if (a.find("Número de ocorrências") != std::string::npos) alertas.push_back(a);
    ASSERT_EQ(alertas.size(), 1u) << k.nome;
    EXPECT_NE(alertas[0].find(k.alerta), std::string::npos) << alertas[0];
  }
}

}  // namespace
