// S-1010, payroll items: what S-1.0 requires and 2.x leaves out, the union-dues data of 2.x alone,
// the process lists (INI sections, limits), the INI reader's failures and encodings.
#include "esocial/events/pcesS1010.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/TabelasTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;

class S1010Escrita : public ::testing::Test {
protected:
  void SetUp() override { esocialtest::PreencherS1010(ev); }
  std::string Gerar(TVersaoeSocial versao) {
    c.Configuracoes()->Geral()->VersaoDF = versao;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  std::string Alertas() const { return ev.Gerador.ListaDeAlertas.Text(); }
  TDadosRubrica& D() { return ev.InfoRubrica.DadosRubrica(); }

  TROZodIvavuv c;
  TEvtTabRubrica ev{&c};
};

// The table's id is required by every layout (written empty with its alert); the suspension code of
// a contribution process by S-1.0 only.
TEST_F(S1010Escrita, EmptyTableIdRequiredEverywhereAndSuspensionCodeInS1_0Only) {
  ev.InfoRubrica.ideRubrica.ideTabRubr.clear();
  D().IdeProcessoCP()[0]->codSusp.clear();
  D().IdeProcessoIRRF()[0]->codSusp.clear();
  D().natRubr = 0;
  std::string xml = Gerar(ve02_05_00);
  EXPECT_NE(xml.find("<codRubr>R001</codRubr><ideTabRubr/><iniValid>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<extDecisao>1</extDecisao></ideProcessoCP>"), std::string::npos);
  EXPECT_NE(xml.find("<natRubr>0</natRubr>"), std::string::npos);
  EXPECT_EQ(Contar(Alertas(), "Nenhum valor informado"), 1) << Alertas();
  EXPECT_NE(Alertas().find("/ideTabRubr() - Nenhum valor informado"), std::string::npos);

  xml = Gerar(veS01_00_00);
  EXPECT_NE(xml.find("<codRubr>R001</codRubr><ideTabRubr/><iniValid>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<extDecisao>1</extDecisao><codSusp/></ideProcessoCP>"), std::string::npos);
  // The IRRF suspension code is left out in every layout.
  EXPECT_NE(xml.find("<ideProcessoIRRF><nrProc>22345678901234567891</nrProc></ideProcessoIRRF>"), std::string::npos);
  EXPECT_EQ(Contar(Alertas(), "Nenhum valor informado"), 2) << Alertas();
  EXPECT_NE(Alertas().find("/ideTabRubr() - Nenhum valor informado"), std::string::npos);
}

TEST_F(S1010Escrita, UnionDuesCodeAndProcessesIn2xOnly) {
  std::string xml = Gerar(ve02_04_01);
  EXPECT_NE(xml.find("<codIncFGTS>11</codIncFGTS><codIncSIND>11</codIncSIND>"), std::string::npos);
  EXPECT_EQ(Contar(xml, "<ideProcessoSIND>"), 2);
  xml = Gerar(veS01_00_00);
  EXPECT_EQ(xml.find("SIND"), std::string::npos) << xml;
  EXPECT_NE(xml.find("</ideProcessoFGTS></dadosRubrica>"), std::string::npos);
}

TEST_F(S1010Escrita, AHundredProcessesInEachListAreAllWrittenWithOneAlertEach) {
  for (int i = 2; i < 100; ++i) {
    TIdeProcessoCPCollectionItem* cp = D().IdeProcessoCP().New();
    cp->nrProc = "12345678901234567890";
    cp->codSusp = "1";
    D().IdeProcessoIRRF().New()->nrProc = "22345678901234567890";
    D().IdeProcessoFGTS().New()->nrProc = "32345678901234567890";
    D().IdeProcessoSIND().New()->nrProc = "42345678901234567890";
  }
  const std::string xml = Gerar(ve02_05_00);
  for (const char* tag : {"<ideProcessoCP>", "<ideProcessoIRRF>", "<ideProcessoFGTS>", "<ideProcessoSIND>"})
    EXPECT_EQ(Contar(xml, tag), 100) << tag;
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 4) << Alertas();
  const char* descricoes[] = {"ideProcessoCP(Lista de Processos) - ",
                              "ideProcessoIRRF(Lista de Processos: ideProcessoIRRF) - ",
                              "ideProcessoFGTS(Lista de Processos: ideProcessoFGTS) - ",
                              "ideProcessoSIND(Lista de Processos: ideProcessoSIND) - "};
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
  EXPECT_EQ(ev.InfoRubrica.DadosRubrica().codIncSIND, cisBasedecalculo);
  EXPECT_EQ(ev.InfoRubrica.DadosRubrica().IdeProcessoSIND().Count(), 2);
  EXPECT_EQ(ev.XML().find("SIND"), std::string::npos);
}

TEST_F(S1010Ini, FimInTheFirstProcessSectionEndsTheListAndFgtsHasNoSuspensionCode) {
  const std::string comFim = SubstituirTexto(base, "[ideProcessoCP01]\ntpProc=2", "[ideProcessoCP01]\ntpProc=FIM", 0);
  // A process numbered after "FIM" would never be read: refused naming it.
  TEvtTabRubrica depois(c.get());
  EXPECT_EQ(MensagemDe([&] { depois.LerArqIni(comFim); }),
            "Evento evtTabRubrica, seção [ideProcessoCP02]: a lista terminou antes, na seção [ideProcessoCP01] "
            "(ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.");
  TEvtTabRubrica ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(SubstituirTexto(comFim, "[ideProcessoCP02]", "[outroProcesso02]", 0) +
                           "\n[ideProcessoFGTS03]\nnrProc=32345678901234567893\ncodSusp=9\n"))
      << ev.ErroValidacaoCompleto();
  TDadosRubrica& d = ev.InfoRubrica.DadosRubrica();
  EXPECT_FALSE(d.ideProcessoCPInst());
  ASSERT_EQ(d.IdeProcessoFGTS().Count(), 3);
  EXPECT_EQ(d.IdeProcessoFGTS()[2]->codSusp, "");
  EXPECT_EQ(d.IdeProcessoIRRF()[1]->codSusp, "202");

  TEvtTabRubrica semListas(c.get());
  std::string texto = base.substr(0, base.find("[ideProcessoCP01]"));
  ASSERT_TRUE(semListas.LerArqIni(texto));
  EXPECT_FALSE(semListas.InfoRubrica.DadosRubrica().ideProcessoCPInst());
}

TEST_F(S1010Ini, ValuesThatDoNotConvertNameEventSectionKeyAndValue) {
  struct Caso {
    std::string antes, depois, mensagem;
  };
  const Caso casos[] = {
      {"[ideProcessoCP01]\ntpProc=2", "[ideProcessoCP01]\ntpProc=7",
       "Evento evtTabRubrica, seção [ideProcessoCP01], chave tpProc: valor \"7\" inválido."},
      {"natRubr=1000", "natRubr=mil", "Evento evtTabRubrica, seção [dadosRubrica], chave natRubr: valor \"mil\" inválido."},
      {"codIncCP=11", "codIncCP=77", "Evento evtTabRubrica, seção [dadosRubrica], chave codIncCP: valor \"77\" inválido."},
  };
  for (const Caso& k : casos) {
    TEvtTabRubrica ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, k.antes, k.depois, 0)); }), k.mensagem);
    EXPECT_TRUE(ev.XML().empty());
  }
}

TEST_F(S1010Ini, AWindows1252FileReadsAsItsUtf8Copy) {
  TEvtTabRubrica utf8(c.get());
  ASSERT_TRUE(utf8.LerArqIni(esocialtest::Fixture("S1010-acentos-utf8.ini"))) << utf8.ErroValidacaoCompleto();
  TEvtTabRubrica ansi(c.get());
  ASSERT_TRUE(ansi.LerArqIni(esocialtest::Fixture("S1010-acentos-cp1252.ini"))) << ansi.ErroValidacaoCompleto();
  EXPECT_EQ(ansi.InfoRubrica.DadosRubrica().dscRubr, "SALÁRIO MÊS");
  EXPECT_EQ(ansi.InfoRubrica.DadosRubrica().observacao, utf8.InfoRubrica.DadosRubrica().observacao);
  ASSERT_TRUE(utf8.GerarXML());
  ASSERT_TRUE(ansi.GerarXML());
  EXPECT_EQ(ansi.XML(), utf8.XML());
}

}  // namespace
