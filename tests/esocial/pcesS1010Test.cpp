// S-1010, payroll items: what S-1.0 requires and 2.x leaves out, the union-dues data of 2.x alone,
// the process lists (INI sections, limits), the INI reader's failures and encodings.
#include "esocial/events/pcesS1010.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/TabelasTestSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;

// Checks the S-1010 event by writing it and by reading it. The writing fixture starts each test
// from an event already filled, with two processes in each of its four lists; Gerar sets the
// layout on the component, generates and returns the XML, and Alertas gives the alerts of that
// same generation. The reading fixture edits a complete INI text, or loads one from disk, and
// compares fields, XML or the exact error message. Many checks repeat over four layouts, because
// contribution, income-tax and FGTS processes exist in all of them while the union dues exist only
// in 2.x.
class S1010Escrita : public ::testing::Test {
protected:
  void SetUp() override { esocialtest::PreencherS1010(ev); }
  std::string Gerar(TVersaoeSocial versao) {
    // Set on each call, so one event can go through several layouts in a loop without being filled
    // again.
    c.Configuracoes()->Geral()->VersaoDF = versao;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  std::string Alertas() const { return ev.Gerador.ListaDeAlertas.Text(); }
  TDadosRubrica& D() { return ev.InfoRubrica.DadosRubrica(); }

  // Has to precede ev, which receives its address and reads the layout through it.
  TROZodIvavuv c;
  TEvtTabRubrica ev{&c};
};

// The table's id and the suspension codes of the contribution and income-tax processes are required
// by every layout: written empty, each with its alert (which the payroll builder's required check
// refuses).
TEST_F(S1010Escrita, EmptyTableIdAndSuspensionCodesRequiredEverywhere) {
  ev.InfoRubrica.ideRubrica.ideTabRubr.clear();
  // Only the first process of each list loses its code. The second ones keep 102 and 202, which
  // shows that an empty code affects its own process and no other.
  D().IdeProcessoCP()[0]->codSusp.clear();
  D().IdeProcessoIRRF()[0]->codSusp.clear();
  // Zero is a value for this integer field: it is written as 0 and raises no alert, so it doesn't
  // enter the count of three below.
  D().natRubr = 0;
  for (TVersaoeSocial versao : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
    SCOPED_TRACE(static_cast<int>(versao));
    const std::string xml = Gerar(versao);
    EXPECT_NE(xml.find("<codRubr>R001</codRubr><ideTabRubr/><iniValid>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<natRubr>0</natRubr>"), std::string::npos);
    EXPECT_NE(xml.find("<extDecisao>1</extDecisao><codSusp/></ideProcessoCP>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<extDecisao>1</extDecisao><codSusp>102</codSusp></ideProcessoCP>"), std::string::npos);
    EXPECT_NE(xml.find("<ideProcessoIRRF><nrProc>22345678901234567891</nrProc><codSusp/></ideProcessoIRRF>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<nrProc>22345678901234567892</nrProc><codSusp>202</codSusp></ideProcessoIRRF>"),
              std::string::npos);
    // One for the table id plus two for the suspension codes. The same three are expected on every
    // pass of the loop, so alerts don't pile up from one generation to the next.
    EXPECT_EQ(Contar(Alertas(), "Nenhum valor informado"), 3) << Alertas();
    EXPECT_NE(Alertas().find("/ideTabRubr() - Nenhum valor informado"), std::string::npos);
    EXPECT_EQ(Contar(Alertas(), "/codSusp() - Nenhum valor informado"), 2) << Alertas();
  }
}

// No layout has a suspension code for the FGTS and union-dues processes: one held is never written.
TEST_F(S1010Escrita, FgtsAndUnionProcessesNeverWriteASuspensionCode) {
  // The two planted codes share the prefix SUSP-, so a single search of the XML rules out both.
  D().IdeProcessoFGTS()[0]->codSusp = "SUSP-FGTS";
  D().IdeProcessoSIND()[0]->codSusp = "SUSP-SIND";
  for (TVersaoeSocial versao : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
    SCOPED_TRACE(static_cast<int>(versao));
    const std::string xml = Gerar(versao);
    // The closing tag follows nrProc at once, leaving no room for a codSusp, not even an empty
    // one.
    EXPECT_NE(xml.find("<ideProcessoFGTS><nrProc>32345678901234567891</nrProc></ideProcessoFGTS>"), std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("SUSP-"), std::string::npos);
    // The union-dues list disappears altogether in S-1.0, while the three 2.x layouts write both
    // of its processes.
    EXPECT_EQ(Contar(xml, "<ideProcessoSIND><nrProc>"), versao == veS01_00_00 ? 0 : 2);
    // Two from the contribution list and two from the income-tax list; a fifth would mean that one
    // of the codes planted above had leaked into the XML.
    EXPECT_EQ(Contar(xml, "<codSusp>"), 4);  // the contribution and income-tax processes' own
  }
}

TEST_F(S1010Escrita, UnionDuesCodeAndProcessesIn2xOnly) {
  std::string xml = Gerar(ve02_04_01);
  EXPECT_NE(xml.find("<codIncFGTS>11</codIncFGTS><codIncSIND>11</codIncSIND>"), std::string::npos);
  EXPECT_EQ(Contar(xml, "<ideProcessoSIND>"), 2);
  xml = Gerar(veS01_00_00);
  // The bare suffix covers codIncSIND and ideProcessoSIND in one search.
  EXPECT_EQ(xml.find("SIND"), std::string::npos) << xml;
  // With the union dues gone, the FGTS processes are the last thing in the group, so its closing
  // tag comes right after them.
  EXPECT_NE(xml.find("</ideProcessoFGTS></dadosRubrica>"), std::string::npos);
  // Each union-dues process left out is named in the Log by its section and key.
  const std::string semLugar = ev.AlertasLeiaute().Text();
  // The processes are named as INI sections, numbered from 01 in list order, even though this
  // event was filled in memory and not read from an INI.
  for (const char* secao : {"[ideProcessoSIND01] nrProc", "[ideProcessoSIND02] nrProc"})
    EXPECT_NE(semLugar.find(std::string("S-1010: ") + secao + " não cabe no leiaute S-1.0 e não será enviado"),
              std::string::npos)
        << semLugar;
}

TEST_F(S1010Escrita, AHundredProcessesInEachListAreAllWrittenWithOneAlertEach) {
  // Starts at 2 because the filled event already has two processes in each list: 98 more make 100,
  // one above the limit of 99.
  for (int i = 2; i < 100; ++i) {
    TIdeProcessoCPCollectionItem* cp = D().IdeProcessoCP().New();
    cp->nrProc = "12345678901234567890";
    // A contribution or income-tax process without its code would add an alert of its own and
    // upset the count of four below, so these two lists get one and the other two don't need it.
    cp->codSusp = "1";
    TProcesso* irrf = D().IdeProcessoIRRF().New();
    irrf->nrProc = "22345678901234567890";
    irrf->codSusp = "2";
    D().IdeProcessoFGTS().New()->nrProc = "32345678901234567890";
    D().IdeProcessoSIND().New()->nrProc = "42345678901234567890";
  }
  const std::string xml = Gerar(ve02_05_00);
  for (const char* tag : {"<ideProcessoCP>", "<ideProcessoIRRF>", "<ideProcessoFGTS>", "<ideProcessoSIND>"})
    EXPECT_EQ(Contar(xml, tag), 100) << tag;
  // One alert for each list that passes the limit, and none for the hundred processes themselves.
  // Fatal, as the loop below indexes all four.
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 4) << Alertas();
  const char* descricoes[] = {"ideProcessoCP(Lista de Processos) - ",
                              "ideProcessoIRRF(Lista de Processos: ideProcessoIRRF) - ",
                              "ideProcessoFGTS(Lista de Processos: ideProcessoFGTS) - ",
                              "ideProcessoSIND(Lista de Processos: ideProcessoSIND) - "};
  // The alerts are matched by position, so the table above must keep the order in which the writer
  // goes through the lists.
  for (int i = 0; i < 4; ++i)
    EXPECT_NE(ev.Gerador.ListaDeAlertas[i].find(std::string(descricoes[i]) +
                                                "Número de ocorrências maior que o máximo permitido - Máximo 99"),
              std::string::npos)
        << ev.Gerador.ListaDeAlertas[i];
}

// ---- INI reader ------------------------------------------------------------------------------------

class S1010Ini : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    // The default for these tests; one that needs another layout changes it before it calls
    // LerArqIni.
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    base = testpki::ReadFileBytes(esocialtest::Fixture("S1010-completo.ini"));
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S1010Ini, UnionDuesAreReadInS1_0Too) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtTabRubrica ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(base)) << ev.ErroValidacaoCompleto();
  // The union-dues code reaches the event although S-1.0 can't send it. Reading and writing are
  // separate here: the fields hold it, the XML doesn't.
  EXPECT_EQ(ev.InfoRubrica.DadosRubrica().codIncSIND, cisBasedecalculo);
  // S-1.0 has no element for it: read, and named as not sent.
  EXPECT_NE(ev.Gerador.ListaDeAlertas.Text().find("S-1010: codIncSIND não cabe no leiaute S-1.0 e não será enviado"),
            std::string::npos)
      << ev.Gerador.ListaDeAlertas.Text();
  // Both processes stay in the event as well, so leaving them out of the XML doesn't delete them
  // from the list.
  EXPECT_EQ(ev.InfoRubrica.DadosRubrica().IdeProcessoSIND().Count(), 2);
  EXPECT_EQ(ev.XML().find("SIND"), std::string::npos);
}

TEST_F(S1010Ini, FimInTheFirstProcessSectionEndsTheList) {
  // FIM takes the place of the first key's value, while the other keys of that section stay as
  // they were.
  const std::string comFim = SubstituirTexto(base, "[ideProcessoCP01]\ntpProc=2", "[ideProcessoCP01]\ntpProc=FIM", 0);
  // A process numbered after "FIM" would never be read: refused naming it.
  TEvtTabRubrica depois(c.get());
  EXPECT_EQ(MensagemDe([&] { depois.LerArqIni(comFim); }),
            "Evento evtTabRubrica, seção [ideProcessoCP02]: a lista terminou antes, na seção [ideProcessoCP01] "
            "(ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.");
  TEvtTabRubrica ev(c.get());
  // Renaming the second section to a name outside the list leaves nothing after the end mark, so
  // the same text now loads. The FGTS section numbered 03 is added to show that the end of one
  // list doesn't end another.
  ASSERT_TRUE(ev.LerArqIni(SubstituirTexto(comFim, "[ideProcessoCP02]", "[outroProcesso02]", 0) +
                           "\n[ideProcessoFGTS03]\nnrProc=32345678901234567893\n"))
      << ev.ErroValidacaoCompleto();
  TDadosRubrica& d = ev.InfoRubrica.DadosRubrica();
  // A list that ends in its first section creates no group at all, rather than an empty one.
  EXPECT_FALSE(d.ideProcessoCPInst());
  // Two sections from the fixture plus the one appended; fatal because index 2 is read next.
  ASSERT_EQ(d.IdeProcessoFGTS().Count(), 3);
  EXPECT_EQ(d.IdeProcessoFGTS()[2]->nrProc, "32345678901234567893");
  EXPECT_EQ(d.IdeProcessoIRRF()[1]->codSusp, "202");

  TEvtTabRubrica semListas(c.get());
  // Cuts the text from the first contribution process onwards. Here the section is absent instead
  // of ended by FIM, and the outcome for the list must be the same.
  std::string texto = base.substr(0, base.find("[ideProcessoCP01]"));
  ASSERT_TRUE(semListas.LerArqIni(texto));
  EXPECT_FALSE(semListas.InfoRubrica.DadosRubrica().ideProcessoCPInst());
}

// The suspension code of a contribution or income-tax process is required by every layout: missing
// or blank, that key's error. No layout has one for the FGTS and union-dues processes: one given there
// is refused naming the key and its section, never dropped.
TEST_F(S1010Ini, SuspensionCodeRequiredWhereTheLayoutHasItAndRefusedWhereItHasNone) {
  // The messages leave out the event's name, which is joined to them in the comparison below. A
  // key without a value and one with a single space both count as not informed.
  const struct {
    std::string antes, depois, mensagem;
  } casos[] = {
      {"codSusp=101\n", "", "seção [ideProcessoCP01], chave codSusp: valor não informado."},
      {"codSusp=102\n", "codSusp=\n", "seção [ideProcessoCP02], chave codSusp: valor não informado."},
      {"codSusp=201\n", "", "seção [ideProcessoIRRF01], chave codSusp: valor não informado."},
      {"codSusp=202\n", "codSusp= \n", "seção [ideProcessoIRRF02], chave codSusp: valor não informado."},
      {"nrProc=32345678901234567892\n", "nrProc=32345678901234567892\ncodSusp=9\n",
       "seção [ideProcessoFGTS02], chave codSusp: valor \"9\" informado, mas o grupo não tem esse elemento em "
       "nenhum leiaute; o evento não foi carregado."},
      {"nrProc=42345678901234567891\n", "nrProc=42345678901234567891\ncodSusp=77\n",
       "seção [ideProcessoSIND01], chave codSusp: valor \"77\" informado, mas o grupo não tem esse elemento em "
       "nenhum leiaute; o evento não foi carregado."},
  };
  // Each of the six cases runs in each of the four layouts, 24 refusals in all, and every layout
  // ends with one reading of the unchanged text.
  for (TVersaoeSocial versao : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
    c->Configuracoes()->Geral()->VersaoDF = versao;
    const std::string& texto = base;  // read in every layout (the union-dues sections too)
    for (const auto& k : casos) {
      SCOPED_TRACE(static_cast<int>(versao));
      SCOPED_TRACE(k.depois);
      // Guards the case itself: if the text to replace weren't in the fixture, the INI would go in
      // unchanged and the case would test nothing.
      ASSERT_NE(texto.find(k.antes), std::string::npos);
      TEvtTabRubrica ev(c.get());
      EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(texto, k.antes, k.depois, 0)); }),
                "Evento evtTabRubrica, " + k.mensagem);
      // A refused event must leave no XML behind that a caller could take for a finished one.
      EXPECT_TRUE(ev.XML().empty());
    }
    // Given where the layout has it, each code is written as read.
    TEvtTabRubrica ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
    // Valor joins the values of a repeated element with a vertical bar, so this checks the codes
    // of both processes and their order at once.
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabRubrica", "infoRubrica/inclusao/dadosRubrica/ideProcessoCP/codSusp"),
              "101|102");
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabRubrica", "infoRubrica/inclusao/dadosRubrica/ideProcessoIRRF/codSusp"),
              "201|202");
  }
}

TEST_F(S1010Ini, ValuesThatDoNotConvertNameEventSectionKeyAndValue) {
  struct Caso {
    std::string antes, depois, mensagem;
  };
  // A code outside its list, a word in an integer field and a two-digit code with no match. The
  // first case carries its section header so that it changes the tpProc of the first process.
  const Caso casos[] = {
      {"[ideProcessoCP01]\ntpProc=2", "[ideProcessoCP01]\ntpProc=7",
       "Evento evtTabRubrica, seção [ideProcessoCP01], chave tpProc: valor \"7\" inválido."},
      {"natRubr=1000", "natRubr=mil", "Evento evtTabRubrica, seção [dadosRubrica], chave natRubr: valor \"mil\" inválido."},
      {"codIncCP=11", "codIncCP=77", "Evento evtTabRubrica, seção [dadosRubrica], chave codIncCP: valor \"77\" inválido."},
  };
  for (const Caso& k : casos) {
    TEvtTabRubrica ev(c.get());
    // The edited text is passed directly and base stays untouched for the next case.
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, k.antes, k.depois, 0)); }), k.mensagem);
    EXPECT_TRUE(ev.XML().empty());
  }
}

TEST_F(S1010Ini, AWindows1252FileReadsAsItsUtf8Copy) {
  TEvtTabRubrica utf8(c.get());
  // LerArqIni gets a path here, where the other tests pass it the INI text itself; it accepts
  // both.
  ASSERT_TRUE(utf8.LerArqIni(esocialtest::Fixture("S1010-acentos-utf8.ini"))) << utf8.ErroValidacaoCompleto();
  TEvtTabRubrica ansi(c.get());
  ASSERT_TRUE(ansi.LerArqIni(esocialtest::Fixture("S1010-acentos-cp1252.ini"))) << ansi.ErroValidacaoCompleto();
  // Compared with accented text, so the Windows-1252 bytes must have been converted on reading and
  // not just carried along.
  EXPECT_EQ(ansi.InfoRubrica.DadosRubrica().dscRubr, "SALÁRIO MÊS");
  EXPECT_EQ(ansi.InfoRubrica.DadosRubrica().observacao, utf8.InfoRubrica.DadosRubrica().observacao);
  ASSERT_TRUE(utf8.GerarXML());
  ASSERT_TRUE(ansi.GerarXML());
  // The two files differ in encoding, yet the whole XML must be equal, which also covers the
  // fields not compared one by one above.
  EXPECT_EQ(ansi.XML(), utf8.XML());
}

}  // namespace
