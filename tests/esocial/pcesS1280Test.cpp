// S-1280, complementary periodic information: the substitution group and its guard, the port
// operators (by CNPJ in 2.x, by workplace code in S-1.0), the factors taken from the port-operator
// sections, the order of the groups and the occurrence limit.
#include "esocial/events/pcesS1280.h"

#include <gtest/gtest.h>

#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/PeriodicosMensaisTestSupport.h"

namespace {

using namespace periodicostest;

const std::string kEmpregador = "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

class S1280 : public ::testing::Test {
protected:
  void SetUp() override { c.Configuracoes()->Geral()->VersaoDF = ve02_05_00; }
  std::string Ler(TEvtInfoComplPer& ev, const std::string& secoes) {
    return LerSemAssinar(ev, IniCabecalho("evtInfoComplPer") + secoes);
  }
  TROZodIvavuv c;
};

TEST_F(S1280, TheSubstitutionGroupNeedsItsIndicator) {
  // An indicator that is no kind of substitution, or none beside the reduction, is refused naming
  // it: the group given is never dropped.
  TEvtInfoComplPer vazio(&c);
  EXPECT_EQ(esocialtest::MensagemDe([&] { Ler(vazio, "[infoSubstPatr]\nindSubstPatr=0\npercRedContrib=10\n"); }),
            "Evento evtInfoComplPer, seção [infoSubstPatr], chave indSubstPatr: valor \"0\" inválido.");
  TEvtInfoComplPer semIndicador(&c);
  EXPECT_EQ(esocialtest::MensagemDe([&] { Ler(semIndicador, "[infoSubstPatr]\npercRedContrib=10\n"); }),
            "Evento evtInfoComplPer, seção [infoSubstPatr], chave indSubstPatr: valor não informado.");
  TEvtInfoComplPer semReducao(&c);
  EXPECT_EQ(esocialtest::MensagemDe([&] { Ler(semReducao, "[infoSubstPatr]\nindSubstPatr=1\n"); }),
            "Evento evtInfoComplPer, seção [infoSubstPatr], chave percRedContrib: valor não informado.");
  std::string xml;

  TEvtInfoComplPer parcial(&c);
  xml = Ler(parcial, "[infoSubstPatr]\nindSubstPatr=2\npercRedContrib=10,5\n");
  EXPECT_NE(xml.find(kEmpregador + "<infoSubstPatr><indSubstPatr>2</indSubstPatr><percRedContrib>10.50</percRedContrib>"
                                   "</infoSubstPatr></evtInfoComplPer>"),
            std::string::npos)
      << xml;
}

// The layout has one infoAtivConcom for the event: each factor comes from whichever section gives it
// (an operator's or [infoAtivConcom]), and sections that give different values are refused.
TEST_F(S1280, TheFactorsAreOneGroupGivenByAnySectionAlike) {
  struct Caso {
    std::string secoes;
    int operadores;
    std::string infoAtivConcom;  // "" when not written
  };
  const Caso casos[] = {
      // The same values in two sections (written alike or not) are one group.
      {"[infoSubstPatrOpPort0001]\ncnpjOpPortuario=11222333000181\nfatorMes=1\nfator13=3\n"
       "[infoSubstPatrOpPort0002]\ncnpjOpPortuario=22333444000155\nfatorMes=1,00\nfator13=3\n",
       2, "<infoAtivConcom><fatorMes>1.00</fatorMes><fator13>3.00</fator13></infoAtivConcom>"},
      // A section without factors keeps what an earlier one gave.
      {"[infoSubstPatrOpPort0001]\ncnpjOpPortuario=11222333000181\nfatorMes=1\nfator13=3\n"
       "[infoSubstPatrOpPort0002]\ncnpjOpPortuario=22333444000155\nfatorMes=\n",
       2, "<infoAtivConcom><fatorMes>1.00</fatorMes><fator13>3.00</fator13></infoAtivConcom>"},
      // Each factor from the section that gives it: no section must give both.
      {"[infoSubstPatrOpPort0001]\ncnpjOpPortuario=11222333000181\nfatorMes=1\n[infoAtivConcom]\nfator13=3\n",
       1, "<infoAtivConcom><fatorMes>1.00</fatorMes><fator13>3.00</fator13></infoAtivConcom>"},
      // Port operators without any factor: no infoAtivConcom.
      {"[infoSubstPatrOpPort0001]\ncnpjOpPortuario=11222333000181\n", 1, ""},
      // A section is an operator when it names one by CNPJ or by workplace code; FIM ends the list.
      {"[infoSubstPatrOpPort0001]\ncnpjOpPortuario=11222333000181\ncodLotacao=LOT01\n"
       "[infoSubstPatrOpPort0002]\ncnpjOpPortuario=FIM\n",
       1, ""},
      {"", 0, ""},
  };
  for (const Caso& k : casos) {
    TEvtInfoComplPer ev(&c);
    const std::string xml = Ler(ev, k.secoes);
    EXPECT_EQ(ev.infoSubstPatrOpPortInst() ? ev.InfoSubstPatrOpPort().Count() : 0, k.operadores) << k.secoes;
    EXPECT_EQ(esocialtest::Contar(xml, "<infoSubstPatrOpPort>"), k.operadores);
    EXPECT_EQ(ev.infoAtivConcomInst(), !k.infoAtivConcom.empty()) << k.secoes;
    if (!k.infoAtivConcom.empty()) {
      EXPECT_NE(xml.find("</infoSubstPatrOpPort>" + k.infoAtivConcom + "</evtInfoComplPer>"), std::string::npos)
          << xml;
    }
  }
  // One factor given without the other anywhere, a section that gives values without naming its operator, and an
  // operator numbered after the list's end: refused naming them, never 0.00 nor dropped.
  const struct {
    std::string secoes, mensagem;
  } erros[] = {
      {"[infoSubstPatrOpPort0001]\ncnpjOpPortuario=11222333000181\nfatorMes=1\n",
       "Evento evtInfoComplPer, seção [infoSubstPatrOpPort0001], chave fator13: valor não informado."},
      {"[infoAtivConcom]\nfator13=2\n", "Evento evtInfoComplPer, seção [infoAtivConcom], chave fatorMes: valor não informado."},
      // Two sections with different factors: neither is sent for the other.
      {"[infoSubstPatrOpPort0001]\ncnpjOpPortuario=11222333000181\nfatorMes=1\nfator13=3\n"
       "[infoSubstPatrOpPort0002]\ncnpjOpPortuario=22333444000155\nfatorMes=2\nfator13=3\n",
       "Evento evtInfoComplPer, seção [infoSubstPatrOpPort0002], chave fatorMes: valor \"2\" diferente do valor \"1\" "
       "da seção [infoSubstPatrOpPort0001]; o leiaute tem um só elemento para os dois, e o evento não foi carregado."},
      {"[infoSubstPatrOpPort0001]\ncnpjOpPortuario=11222333000181\nfatorMes=1\nfator13=3\n[infoAtivConcom]\nfatorMes=1\nfator13=4\n",
       "Evento evtInfoComplPer, seção [infoAtivConcom], chave fator13: valor \"4\" diferente do valor \"3\" "
       "da seção [infoSubstPatrOpPort0001]; o leiaute tem um só elemento para os dois, e o evento não foi carregado."},
      {"[infoSubstPatrOpPort0001]\nfatorMes=1\nfator13=2\n",
       "Evento evtInfoComplPer, seção [infoSubstPatrOpPort0001], chave cnpjOpPortuario: valor não informado."},
      {"[infoSubstPatrOpPort0001]\ncnpjOpPortuario=11222333000181\n[infoSubstPatrOpPort0002]\ncnpjOpPortuario=FIM\n"
       "[infoSubstPatrOpPort0003]\ncnpjOpPortuario=22333444000155\n",
       "Evento evtInfoComplPer, seção [infoSubstPatrOpPort0003]: a lista terminou antes, na seção "
       "[infoSubstPatrOpPort0002] (ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado."},
  };
  for (const auto& k : erros) {
    TEvtInfoComplPer ev(&c);
    EXPECT_EQ(esocialtest::MensagemDe([&] { Ler(ev, k.secoes); }), k.mensagem);
  }
}

TEST_F(S1280, PortOperatorsByCnpjIn2xAndByWorkplaceCodeInS1_0) {
  TEvtInfoComplPer ev(&c);
  PreencherS1280(ev);
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(
      ev.XML().find("<infoSubstPatrOpPort><cnpjOpPortuario>11222333000181</cnpjOpPortuario></infoSubstPatrOpPort>"
                    "<infoSubstPatrOpPort><cnpjOpPortuario>22333444000155</cnpjOpPortuario></infoSubstPatrOpPort>"),
      std::string::npos)
      << ev.XML();
  c.Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find("<infoSubstPatrOpPort><codLotacao>LOT01</codLotacao></infoSubstPatrOpPort>"
                          "<infoSubstPatrOpPort><codLotacao>LOT02</codLotacao></infoSubstPatrOpPort>"),
            std::string::npos)
      << ev.XML();
  EXPECT_EQ(ev.XML().find("cnpjOpPortuario"), std::string::npos);
}

TEST_F(S1280, AnOperatorWithoutTheLayoutsNameIsItsRequiredKeyErrorAndTheOtherNameIsLeftOut) {
  const std::string secoes = "[infoSubstPatrOpPort0001]\ncodLotacao=LOT01\n"
                             "[infoSubstPatrOpPort0002]\ncnpjOpPortuario=22333444000155\n";
  const struct {
    TVersaoeSocial versao;
    std::string mensagem;
  } casos[] = {
      {veS01_00_00, "Evento evtInfoComplPer, seção [infoSubstPatrOpPort0002], chave codLotacao: valor não informado."},
      {ve02_05_00,
       "Evento evtInfoComplPer, seção [infoSubstPatrOpPort0001], chave cnpjOpPortuario: valor não informado."},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(VersaoeSocialToStr(k.versao));
    c.Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtInfoComplPer ev(&c);
    EXPECT_EQ(esocialtest::MensagemDe([&] { Ler(ev, secoes); }), k.mensagem);
  }
  // Both names given: each layout writes its own, and does not read the other, which the account of
  // the text names with its line.
  for (const auto& [versao, outra] : {std::pair{veS01_00_00, std::string("cnpjOpPortuario")},
                                      std::pair{ve02_05_00, std::string("codLotacao")}}) {
    c.Configuracoes()->Geral()->VersaoDF = versao;
    TEvtInfoComplPer ambos(&c);
    const std::string xml = Ler(ambos, "[infoSubstPatrOpPort0001]\ncodLotacao=LOT01\ncnpjOpPortuario=22333444000155\n");
    EXPECT_EQ(xml.find("<" + outra + ">"), std::string::npos) << xml;
    const std::vector<std::string> alertas = Alertas(ambos);
    ASSERT_EQ(alertas.size(), 1u) << outra;
    EXPECT_NE(alertas[0].find("S-1280: seção [infoSubstPatrOpPort0001], chave " + outra + " (linha "), std::string::npos)
        << alertas[0];
    EXPECT_NE(alertas[0].find(": chave não lida; o valor não será enviado."), std::string::npos) << alertas[0];
    EXPECT_TRUE(ambos.InfoSubstPatrOpPort()[0]->codLotacao.empty() != (versao == veS01_00_00));
    EXPECT_TRUE(ambos.InfoSubstPatrOpPort()[0]->cnpjOpPortuario.empty() == (versao == veS01_00_00));
  }
  // A filled event without the layout's name (the object model): the writer's alerts name the key
  // left empty and the name that has no place.
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtInfoComplPer preenchido(&c);
  PreencherEmpregador(preenchido, preenchido.IdeEmpregador);
  preenchido.InfoSubstPatrOpPort().New()->codLotacao = "LOT01";
  ASSERT_TRUE(preenchido.GerarXML());
  const std::string alertas = preenchido.Gerador.ListaDeAlertas.Text();
  EXPECT_NE(alertas.find("/cnpjOpPortuario(seção [infoSubstPatrOpPort0001], chave cnpjOpPortuario) - Nenhum valor "
                         "informado."),
            std::string::npos)
      << alertas;
  EXPECT_NE(alertas.find("/codLotacao() - S-1280: codLotacao não cabe no leiaute 2.05.00 e não será enviado."),
            std::string::npos)
      << alertas;
}

TEST_F(S1280, ConcomitantActivityAloneIsWrittenRightAfterTheEmployer) {
  TEvtInfoComplPer ev(&c);
  PreencherEmpregador(ev, ev.IdeEmpregador);
  ev.InfoAtivConcom().fatorMes = 1;
  ev.InfoAtivConcom().fator13 = 2;
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find(kEmpregador + "<infoAtivConcom><fatorMes>1.00</fatorMes><fator13>2.00</fator13>"
                                        "</infoAtivConcom></evtInfoComplPer>"),
            std::string::npos)
      << ev.XML();
}

TEST_F(S1280, TenThousandPortOperatorsAreAllWrittenWithOneAlert) {
  TEvtInfoComplPer ev(&c);
  PreencherS1280(ev);
  while (ev.InfoSubstPatrOpPort().Count() < 10000) *ev.InfoSubstPatrOpPort().New() = *ev.InfoSubstPatrOpPort()[0];
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(esocialtest::Contar(ev.XML(), "<infoSubstPatrOpPort>"), 10000);
  const std::vector<std::string> alertas = Alertas(ev);
  ASSERT_EQ(alertas.size(), 1u);
  EXPECT_NE(alertas[0].find("/infoSubstPatrOpPort(Lista de Operadores Portuarios) - "
                            "Número de ocorrências maior que o máximo permitido - Máximo 9999."),
            std::string::npos)
      << alertas[0];
  ev.InfoSubstPatrOpPort().Delete(0);
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_TRUE(Alertas(ev).empty());
}

}  // namespace
