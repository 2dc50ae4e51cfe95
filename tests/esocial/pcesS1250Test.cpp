// S-1250, acquisition of rural production: the element form up to 2.04.02 and the attribute form
// from 2.05.00 on (order, amounts under any decimal separator, escaping, empty values), the INI
// sections of its four levels, and the occurrence limits.
#include "esocial/events/pcesS1250.h"

#include <gtest/gtest.h>

#include "platform/FormatSettings.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/PeriodicosMensaisTestSupport.h"

namespace {

using esocialtest::Contar;
using esocialtest::MensagemDe;
using namespace periodicostest;

// One kind of acquisition with one producer, one invoice and one process of each level.
void PreencherPequeno(TEvtAqProd& ev) {
  PreencherEmpregador(ev, ev.IdeEmpregador);
  PreencherIdeEvento(ev.IdeEvento);
  ev.IdeEvento.indRetif = ireOriginal;
  ev.IdeEvento.NrRecibo.clear();  // an original has no receipt (one given would be logged and left out)
  TIdeEstabAdquir& estab = ev.InfoAquisProd.IdeEstabAdquir;
  // Only the number is set here. The type of registration and the kind code indAquis stay at their
  // defaults, which the expected texts below show as 1, so changing a default breaks those tests.
  estab.nrInscAdq = kCnpj;
  TTpAquisItem* tp = estab.TpAquis.New();
  tp->vlrTotAquis = 1234.5;
  TIdeProdutorItem* p = tp->IdeProdutor.New();
  p->tpInscProd = tiCPF;
  p->nrInscProd = kCpf;
  p->vlrBruto = 1000;
  p->vrCPDescPR = 12.3;
  p->vrRatDescPR = 1.1;
  p->vrSenarDesc = 2;
  // Set even though the 2.04.02 test must not find it in the XML: with the value left unset, that
  // omission would prove nothing.
  p->IndOpcCP = icpComercializacao;
  TNfsItem* nf = p->Nfs.New();
  nf->serie = "A1";
  nf->nrDocto = "1001";
  nf->dtEmisNF = EncodeDate(2024, 1, 10);
  nf->vlrBruto = 1000;
  nf->vrCPDescPR = 12.3;
  nf->vrRatDescPR = 1.1;
  nf->vrSenarDesc = 2;
  TInfoProcJudItem* proc = p->InfoProcJud.New();
  proc->nrProcJud = kProcesso;
  // Fourteen digits do not fit in 32 bits (the limit is near 4.29 billion), so a narrowing
  // anywhere between this field and the XML changes the number and fails the comparison.
  proc->codSusp = 12345678901234;
  proc->vrCPNRet = 5;
  proc->vrRatNRet = 0.5;
  proc->vrSenarNRet = 0.25;
  // This process hangs on the kind, not on the producer, and leaves two amounts unset: the
  // attribute form must still write vrRatNRet and vrSenarNRet as 0.00.
  TInfoProcJItem* pj = tp->InfoProcJ.New();
  pj->nrProcJud = kProcesso;
  pj->codSusp = 7;
  pj->vrCPNRet = 1;
}

// Both layouts write this stretch as child elements, so the two writing tests share it. It is a
// std::string because the expected texts are built with +, which cannot join two plain literals.
// Starting the match here also proves that nothing stands between nrInscAdq and the first tpAquis.
const std::string kAntes = "<ideEstabAdquir><tpInscAdq>1</tpInscAdq><nrInscAdq>12345678000190</nrInscAdq>";

TEST(S1250Escrita, ElementFormUpTo2_04WithoutIndOpcCPNorInfoProcJ) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_04_02;
  TEvtAqProd ev(&c);
  PreencherPequeno(ev);
  ASSERT_TRUE(ev.GerarXML());
  // The expected text is one unbroken run up to the closing root tag, and that is how the
  // omissions are proved: nfs follows vrSenarDesc directly, leaving no room for indOpcCP, and
  // tpAquis closes right after ideProdutor, leaving none for infoProcJ.
  EXPECT_NE(ev.XML().find(kAntes +
                          "<tpAquis><indAquis>1</indAquis><vlrTotAquis>1234.50</vlrTotAquis><ideProdutor>"
                          "<tpInscProd>2</tpInscProd><nrInscProd>52998224725</nrInscProd><vlrBruto>1000.00</vlrBruto>"
                          "<vrCPDescPR>12.30</vrCPDescPR><vrRatDescPR>1.10</vrRatDescPR><vrSenarDesc>2.00</vrSenarDesc>"
                          "<nfs><serie>A1</serie><nrDocto>1001</nrDocto><dtEmisNF>2024-01-10</dtEmisNF>"
                          "<vlrBruto>1000.00</vlrBruto><vrCPDescPR>12.30</vrCPDescPR><vrRatDescPR>1.10</vrRatDescPR>"
                          "<vrSenarDesc>2.00</vrSenarDesc></nfs><infoProcJud><nrProcJud>" +
                          kProcesso +
                          "</nrProcJud><codSusp>12345678901234</codSusp><vrCPNRet>5.00</vrCPNRet>"
                          "<vrRatNRet>0.50</vrRatNRet><vrSenarNRet>0.25</vrSenarNRet></infoProcJud></ideProdutor>"
                          "</tpAquis></ideEstabAdquir></infoAquisProd></evtAqProd></eSocial>"),
            std::string::npos)
      << ev.XML();
  EXPECT_TRUE(Alertas(ev).empty());
}

TEST(S1250Escrita, AttributeFormFrom2_05InOrderWithPointDecimalsUnderACommaSetting) {
  TFormatSettings fs = platform::BrazilianFormatSettings();
  fs.DecimalSeparator = ',';
  fs.ThousandSeparator = '.';
  platform::ScopedFormatSettings regional(fs);
  TROZodIvavuv c;
  TEvtAqProd ev(&c);
  PreencherPequeno(ev);
  // Above one million, so that a thousand separator would show as well as a decimal comma: a
  // conversion that followed the regional setting would give 1.234.567,50 where the XML needs
  // 1234567.50.
  ev.InfoAquisProd.IdeEstabAdquir.TpAquis[0]->IdeProdutor[0]->vlrBruto = 1234567.5;
  const std::string esperado =
      kAntes + "<tpAquis indAquis=\"1\" vlrTotAquis=\"1234.50\"><ideProdutor tpInscProd=\"2\" "
               "nrInscProd=\"52998224725\" vlrBruto=\"1234567.50\" vrCPDescPR=\"12.30\" vrRatDescPR=\"1.10\" "
               "vrSenarDesc=\"2.00\" indOpcCP=\"1\"><nfs serie=\"A1\" nrDocto=\"1001\" dtEmisNF=\"2024-01-10\" "
               "vlrBruto=\"1000.00\" vrCPDescPR=\"12.30\" vrRatDescPR=\"1.10\" vrSenarDesc=\"2.00\"></nfs>"
               "<infoProcJud nrProcJud=\"" + kProcesso + "\" codSusp=\"12345678901234\" vrCPNRet=\"5.00\" "
               "vrRatNRet=\"0.50\" vrSenarNRet=\"0.25\"></infoProcJud></ideProdutor><infoProcJ nrProcJud=\"" +
               kProcesso + "\" codSusp=\"7\" vrCPNRet=\"1.00\" vrRatNRet=\"0.00\" vrSenarNRet=\"0.00\"></infoProcJ>"
               "</tpAquis></ideEstabAdquir></infoAquisProd></evtAqProd></eSocial>";
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    c.Configuracoes()->Geral()->VersaoDF = v;
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_NE(ev.XML().find(esperado), std::string::npos) << ev.XML();
    EXPECT_TRUE(Alertas(ev).empty());
  }
  // The version is still S-1.0 from the last pass of the loop. Choosing none keeps the attribute
  // and empties it, unlike the series of an invoice, which disappears when it is not given.
  ev.InfoAquisProd.IdeEstabAdquir.TpAquis[0]->IdeProdutor[0]->IndOpcCP = icpNenhum;
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find(" vrSenarDesc=\"2.00\" indOpcCP=\"\"><nfs "), std::string::npos);
}

class S1250Assinado : public ::testing::Test {
protected:
  void SetUp() override {
    c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  }
  // Members are destroyed in reverse order of declaration, so the component goes before the folder
  // whose path it was given; swapping these two lines would undo that.
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_F(S1250Assinado, FreeTextInEveryAttributeIsEscapedAndTheDocumentSignsAndVerifies) {
  TEvtAqProd ev(c.get());
  PreencherPequeno(ev);
  TTpAquisItem& tp = *ev.InfoAquisProd.IdeEstabAdquir.TpAquis[0];
  TIdeProdutorItem& p = *tp.IdeProdutor[0];
  p.nrInscProd = "52\"99<8>";
  p.Nfs[0]->serie = "A&B";
  p.Nfs[0]->nrDocto = "1<2\"";
  p.InfoProcJud[0]->nrProcJud = "P&\"<";
  tp.InfoProcJ[0]->nrProcJud = "J'&";
  ASSERT_TRUE(ev.GerarXML());
  const std::string& xml = ev.XML();
  // Escaping must happen exactly once: a second pass would escape the ampersand that the first one
  // produced, and A&B would no longer match. The apostrophe is expected as a numeric reference,
  // the quotation mark as a named one.
  for (const char* parte : {"nrInscProd=\"52&quot;99&lt;8&gt;\"", "serie=\"A&amp;B\"", "nrDocto=\"1&lt;2&quot;\"",
                            "<infoProcJud nrProcJud=\"P&amp;&quot;&lt;\"", "<infoProcJ nrProcJud=\"J&#39;&amp;\""})
    EXPECT_NE(xml.find(parte), std::string::npos) << parte << "\n" << xml;
  ASSERT_NO_THROW(ev.SetXML(xml)) << ev.ErroValidacaoCompleto();
  std::string saida;
  // The text is read from the event again because the signature to verify belongs to the document
  // after SetXML, not to the one generated above; saida goes into the failure message.
  EXPECT_TRUE(esocialtest::XmlSecAceita(ev.XML(), dir.Path(), &saida)) << saida;
}

TEST_F(S1250Assinado, EmptyRequiredAttributesDrawAnAlertAndTheSchemaRefusesThem) {
  // A case is a change to a valid producer, the text it must leave in the XML and the alert it
  // must raise. An empty alerta does not skip the check; it demands that there be no alert at all.
  struct Caso {
    std::string nome;
    std::function<void(TIdeProdutorItem&)> mudar;
    std::string parte, alerta;
  };
  // The two empty values part ways at generation: a zero date is reported at once, while an absent
  // indOpcCP raises no alert and is stopped later, when SetXML refuses the document.
  const Caso casos[] = {
      {"zero invoice date", [](TIdeProdutorItem& p) { p.Nfs[0]->dtEmisNF = 0; }, " dtEmisNF=\"\" ",
       "/dtEmisNF() - Nenhum valor informado."},
      {"no option for the payroll contribution", [](TIdeProdutorItem& p) { p.IndOpcCP = icpNenhum; },
       " indOpcCP=\"\">", ""},
  };
  for (const Caso& k : casos) {
    TEvtAqProd ev(c.get());
    PreencherPequeno(ev);
    k.mudar(*ev.InfoAquisProd.IdeEstabAdquir.TpAquis[0]->IdeProdutor[0]);
    // GerarXML returns true even for the case with an alert, so its result alone does not say that
    // the document is acceptable.
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_NE(ev.XML().find(k.parte), std::string::npos) << k.nome;
    const std::vector<std::string> alertas = Alertas(ev);
    if (k.alerta.empty()) {
      EXPECT_TRUE(alertas.empty()) << k.nome;
    } else {
      ASSERT_EQ(alertas.size(), 1u) << k.nome;
      EXPECT_NE(alertas[0].find(k.alerta), std::string::npos) << alertas[0];
    }
    const std::string gerado = ev.XML();
    EXPECT_THROW(ev.SetXML(gerado), EROZodIvavuvException) << k.nome;
    EXPECT_NE(ev.ErroValidacaoCompleto(), "") << k.nome;
  }
}

// ---- INI reader ------------------------------------------------------------------------------------

class S1250Ini : public ::testing::Test {
protected:
  void SetUp() override { c.Configuracoes()->Geral()->VersaoDF = ve02_05_00; }
  // Supplies the header and the acquirer, so the tests write just the sections from tpAquis down,
  // and returns the XML of the event read. A refused text surfaces as an exception whose message
  // MensagemDe collects.
  std::string Ler(TEvtAqProd& ev, const std::string& secoes) {
    return LerSemAssinar(ev, IniCabecalho("evtAqProd") + "[ideEstabAdquir]\ntpInscAdq=1\nnrInscAdq=12345678000190\n" + secoes);
  }
  TROZodIvavuv c;
};

TEST_F(S1250Ini, KindsStopAtAGapAndAKindWithoutProducersIsStillWritten) {
  // A kind numbered after a gap is refused naming it, never dropped.
  TEvtAqProd lacuna(&c);
  // The list ends at the first missing number, 2, but the reader still notices section 3 beyond it
  // and raises an error naming both: the section that would be lost and the place where the list
  // ended.
  EXPECT_EQ(esocialtest::MensagemDe(
                [&] { Ler(lacuna, "[tpAquis1]\nindAquis=2\nvlrTotAquis=10\n[tpAquis3]\nindAquis=3\nvlrTotAquis=1\n"); }),
            "Evento evtAqProd, seção [tpAquis3]: a lista terminou antes, na seção [tpAquis2] (ausente, vazia ou com "
            "\"FIM\"); a seção não seria lida e o evento não foi carregado.");
  TEvtAqProd ev(&c);
  const std::string xml = Ler(ev, "[tpAquis1]\nindAquis=2\nvlrTotAquis=10\n");
  ASSERT_EQ(ev.InfoAquisProd.IdeEstabAdquir.TpAquis.Count(), 1);
  EXPECT_NE(xml.find("<tpAquis indAquis=\"2\" vlrTotAquis=\"10.00\"></tpAquis></ideEstabAdquir>"), std::string::npos)
      << xml;

  std::string nove;
  // Nine kinds are read although the limits test below expects an alert above 3: the reader takes
  // what the text gives, and the maximum is a matter for generation.
  for (int i = 1; i <= 9; ++i) nove += "[tpAquis" + std::to_string(i) + "]\nindAquis=1\nvlrTotAquis=1\n";
  TEvtAqProd todos(&c);
  Ler(todos, nove);
  EXPECT_EQ(todos.InfoAquisProd.IdeEstabAdquir.TpAquis.Count(), 9);
}

// The amounts every producer, invoice and process requires (here all zero but the gross amount).
const std::string kValoresProdutor = "vlrBruto=10\nvrCPDescPR=0\nvrRatDescPR=0\nvrSenarDesc=0\n";
const std::string kValoresNf = "vlrBruto=10\nvrCPDescPR=0\nvrRatDescPR=0\nvrSenarDesc=0\n";

// Section numbers join the positions of the levels with fixed widths: one digit for the kind, five
// for the producer, then four for an invoice or two for a process. So nfs1000010002 is kind 1,
// producer 00001, invoice 0002, and infoProcJud10000101 is process 01 of the same producer.
TEST_F(S1250Ini, ProducersWithTheirInvoicesAndProcesses) {
  TEvtAqProd ev(&c);
  // Dates are read day first, with slashes or hyphens (11-01-2024 is 11 January), and a decimal
  // comma is accepted in amounts, so 1,5 gives 1.5.
  Ler(ev,
      "[tpAquis1]\nindAquis=1\nvlrTotAquis=30\n"
      "[ideProdutor100001]\ntpInscProd=2\nnrInscProd=52998224725\n" + kValoresProdutor + "indOpcCP=1\n"
      // An invoice without series is an invoice; FIM ends the list.
      "[nfs1000010001]\nnrDocto=1\ndtEmisNF=10/01/2024\n" + kValoresNf +
      "[nfs1000010002]\nserie=\nnrDocto=2\ndtEmisNF=11-01-2024\n" + kValoresNf +
      "[nfs1000010003]\nserie=FIM\nnrDocto=3\n"
      "[infoProcJud10000101]\nnrProcJud=123\ncodSusp=12345678901234\nvrCPNRet=1,5\nvrRatNRet=0\nvrSenarNRet=0\n"
      "[ideProdutor100002]\ntpInscProd=1\nnrInscProd=11222333000181\n" + kValoresProdutor + "indOpcCP=1\n"
      "[ideProdutor100003]\ntpInscProd=2\nnrInscProd=52998224725\n" + kValoresProdutor + "indOpcCP=2\n");
  const TIdeProdutorColecao& prods = ev.InfoAquisProd.IdeEstabAdquir.TpAquis[0]->IdeProdutor;
  ASSERT_EQ(prods.Count(), 3);
  // Three invoice sections give two invoices: serie=FIM ends the list even though that section
  // also has an nrDocto, which is not kept.
  ASSERT_EQ(prods[0]->Nfs.Count(), 2);
  EXPECT_EQ(prods[0]->Nfs[0]->serie, "");
  EXPECT_EQ(prods[0]->Nfs[0]->nrDocto, "1");
  EXPECT_EQ(prods[0]->Nfs[1]->dtEmisNF, EncodeDate(2024, 1, 11));
  ASSERT_EQ(prods[0]->InfoProcJud.Count(), 1);
  EXPECT_EQ(prods[0]->InfoProcJud[0]->codSusp, 12345678901234);
  EXPECT_DOUBLE_EQ(prods[0]->InfoProcJud[0]->vrCPNRet, 1.5);
  // A missing indOpcCP (required from 2.05.00 on) and the old default "0" (no code) are refused in
  // IniPadroesLeiauteTest.
  EXPECT_EQ(prods[0]->IndOpcCP, icpComercializacao);
  EXPECT_EQ(prods[1]->IndOpcCP, icpComercializacao);
  EXPECT_EQ(prods[1]->Nfs.Count(), 0);
  EXPECT_EQ(prods[2]->IndOpcCP, icpFolhaPagamento);
  // No series given: the attribute is left out, never written empty.
  EXPECT_NE(ev.XML().find("<nfs nrDocto=\"1\" dtEmisNF=\"2024-01-10\" "), std::string::npos) << ev.XML();
  EXPECT_EQ(ev.XML().find("serie="), std::string::npos) << ev.XML();

  // Every amount and date of a producer, an invoice and a process is required: never 0.00 nor the
  // zero date; an invoice numbered after its list's end is refused naming it.
  const std::string produtor = "[tpAquis1]\nindAquis=1\nvlrTotAquis=30\n"
                               "[ideProdutor100001]\ntpInscProd=2\nnrInscProd=52998224725\nindOpcCP=1\n";
  // Messages are compared whole. Where several keys are missing, as in the invoice with vlrBruto
  // alone, the first of them is named. In the last case the gap is reported although that invoice
  // also lacks its date and amounts.
  const struct {
    std::string secoes, mensagem;
  } erros[] = {
      {"[tpAquis1]\nindAquis=1\n", "Evento evtAqProd, seção [tpAquis1], chave vlrTotAquis: valor não informado."},
      {produtor + "vlrBruto=10\nvrCPDescPR=0\nvrRatDescPR=0\n",
       "Evento evtAqProd, seção [ideProdutor100001], chave vrSenarDesc: valor não informado."},
      {produtor + kValoresProdutor + "[nfs1000010001]\nnrDocto=1\n" + kValoresNf,
       "Evento evtAqProd, seção [nfs1000010001], chave dtEmisNF: valor não informado."},
      {produtor + kValoresProdutor + "[nfs1000010001]\nnrDocto=1\ndtEmisNF=10/01/2024\nvlrBruto=1\n",
       "Evento evtAqProd, seção [nfs1000010001], chave vrCPDescPR: valor não informado."},
      {produtor + kValoresProdutor + "[infoProcJud10000101]\nnrProcJud=123\nvrCPNRet=1\nvrRatNRet=0\nvrSenarNRet=0\n",
       "Evento evtAqProd, seção [infoProcJud10000101], chave codSusp: valor não informado."},
      {produtor + kValoresProdutor + "[nfs1000010002]\nserie=X\nnrDocto=9\n",
       "Evento evtAqProd, seção [nfs1000010002]: a lista terminou antes, na seção [nfs1000010001] (ausente, vazia ou "
       "com \"FIM\"); a seção não seria lida e o evento não foi carregado."},
  };
  for (const auto& k : erros) {
    TEvtAqProd e(&c);
    EXPECT_EQ(esocialtest::MensagemDe([&] { Ler(e, k.secoes); }), k.mensagem);
  }
}

// ---- Occurrence limits ---------------------------------------------------------------------------------

TEST(S1250Limites, EveryListIsWrittenWholeWithOneAlertAboveItsMaximum) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  const std::string mensagem = "Número de ocorrências maior que o máximo permitido - Máximo ";
  struct Caso {
    std::string nome;
    std::function<void(TEvtAqProd&)> encher;
    // The trailing space in the tag matters: without it, the search for infoProcJ would also count
    // the infoProcJud groups.
    std::string grupo;
    int quantos;
    std::string alerta;
  };
  const Caso casos[] = {
      {"4 kinds",
       [](TEvtAqProd& ev) {
         // The small event already has one kind, so three blank ones are added. They have no
         // producers and no total given, yet must raise no alert of their own, since a single one
         // is expected.
         auto& l = ev.InfoAquisProd.IdeEstabAdquir.TpAquis;
         while (l.Count() < 4) l.New();
       },
       "<tpAquis ", 4, "/tpAquis(Lista de Aquisições) - " + mensagem + "3."},
      {"11 processes of a producer",
       [](TEvtAqProd& ev) {
         auto& l = ev.InfoAquisProd.IdeEstabAdquir.TpAquis[0]->IdeProdutor[0]->InfoProcJud;
         while (l.Count() < 11) *l.New() = *l[0];
       },
       "<infoProcJud ", 11, "/infoProcJud(Lista de Processos Judiciais) - " + mensagem + "10."},
      {"11 processes of a kind",
       [](TEvtAqProd& ev) {
         auto& l = ev.InfoAquisProd.IdeEstabAdquir.TpAquis[0]->InfoProcJ;
         while (l.Count() < 11) *l.New() = *l[0];
       },
       "<infoProcJ ", 11, "/infoProcJ(Lista de Processos Judiciais) - " + mensagem + "10."},
      {"15000 producers",
       [](TEvtAqProd& ev) {
         // One more than the 14999 allowed. The added producers get a registration and nothing
         // else, and their unset amounts must draw no alert either.
         auto& l = ev.InfoAquisProd.IdeEstabAdquir.TpAquis[0]->IdeProdutor;
         while (l.Count() < 15000) {
           TIdeProdutorItem* p = l.New();
           p->tpInscProd = tiCPF;
           p->nrInscProd = kCpf;
         }
       },
       "<ideProdutor ", 15000, "/ideProdutor(Lista de Produtores) - " + mensagem + "14999."},
  };
  for (const Caso& k : casos) {
    TEvtAqProd ev(&c);
    PreencherPequeno(ev);
    k.encher(ev);
    ASSERT_TRUE(ev.GerarXML()) << k.nome;
    EXPECT_EQ(Contar(ev.XML(), k.grupo), k.quantos) << k.nome;
    const std::vector<std::string> alertas = Alertas(ev);
    // One alert for the whole list, not one for each surplus item. The check is fatal because
    // alertas[0] is read next.
    ASSERT_EQ(alertas.size(), 1u) << k.nome;
    EXPECT_NE(alertas[0].find(k.alerta), std::string::npos) << alertas[0];
    // The path of groups in the alert keeps no more than one group of each name, however many were
    // written.
    for (const char* g : {"<tpAquis ", "<ideProdutor ", "<nfs ", "<infoProcJud ", "<infoProcJ "})
      EXPECT_LE(Contar(alertas[0], g), 1) << k.nome << " " << g;
  }
}

}  // namespace
