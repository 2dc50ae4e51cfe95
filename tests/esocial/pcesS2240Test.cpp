// S-2240, exposure to harmful agents: how the numbered sections nest and end, the groups that
// differ between 2.x and S-1.0, the protective equipment's efficacy and complement, the list
// limits by layout, the Windows-1252 file and values that do not convert.
#include "esocial/events/pcesS2240.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/NaoPeriodicosSaudeSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;

class S2240 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    base = testpki::ReadFileBytes(esocialtest::Fixture("S2240-completo.ini"));
    cabecalho = base.substr(0, base.find("[infoAmb01]"));
    responsaveis = base.substr(base.find("[respReg1]"));
  }
  std::string Gerar(TEvtExpRisco& ev, TVersaoeSocial v = veS01_00_00) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  std::string LidoEGerado(TEvtExpRisco& ev, const std::string& texto, TVersaoeSocial v = veS01_00_00) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    try {
      ev.LerArqIni(texto);
    } catch (const EROZodIvavuvException&) {
    }
    return Gerar(ev, v);
  }
  static std::string Agente(const std::string& sufixo, const std::string& cod) {
    return "[agNoc" + sufixo + "]\ncodAgNoc=" + cod + "\ntpAval=2\nutilizEPC=0\nutilizEPI=0\n";
  }
  static std::string Ambiente(int q) {
    return "[infoAmb" + IntParaTextoComZeros(q, 2) + "]\nlocalAmb=1\ndscSetor=Setor " + std::to_string(q) +
           "\ntpInsc=1\nnrInsc=12345678000190\n[infoAtiv" + IntParaTextoComZeros(q, 2) + "]\ndscAtivDes=Atividade " +
           std::to_string(q) + "\n";
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base, cabecalho, responsaveis;
};

TEST_F(S2240, AgentsOfEveryEnvironmentInOneListAndOneActivity) {
  // The layout holds one description of the activities: the environments' sections give that one
  // (repeated, or in some of them only); two that differ are refused naming both, neither sent.
  auto ambiente = [](int q, const std::string& dsc) {
    std::string a = Ambiente(q);
    const std::string chave = "dscAtivDes=Atividade " + std::to_string(q) + "\n";
    return SubstituirTexto(a, chave, dsc.empty() ? std::string() : "dscAtivDes=" + dsc + "\n", 0);
  };
  for (const auto& [primeira, segunda] : {std::pair<std::string, std::string>{"Operar prensa", "Operar prensa"},
                                          {"Operar prensa", ""}, {"", "Operar prensa"}}) {
    TEvtExpRisco ev(c.get());
    const std::string xml = LidoEGerado(ev, cabecalho + ambiente(1, primeira) + Agente("01001", "01.01.001") +
                                                ambiente(2, segunda) + Agente("02001", "02.01.001") + responsaveis);
    ASSERT_EQ(ev.infoExpRisco.agNoc.Count(), 2);
    EXPECT_EQ(ev.infoExpRisco.agNoc[1]->codAgNoc, "02.01.001");
    EXPECT_EQ(ev.infoExpRisco.InfoAmb.Count(), 2);
    EXPECT_EQ(Contar(xml, "<infoAtiv><dscAtivDes>Operar prensa</dscAtivDes></infoAtiv>"), 1) << xml;
  }
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  EXPECT_EQ(MensagemDe([&] {
              TEvtExpRisco(c.get()).LerArqIni(cabecalho + Ambiente(1) + Agente("01001", "01.01.001") + Ambiente(2) +
                                               Agente("02001", "02.01.001") + responsaveis);
            }),
            "Evento evtExpRisco, seção [infoAtiv02], chave dscAtivDes: valor \"Atividade 2\" diferente do valor "
            "\"Atividade 1\" da seção [infoAtiv01]; o leiaute tem um só elemento para os dois, e o evento não foi "
            "carregado.");
  // None given: the key's error, named in the first environment's section.
  EXPECT_EQ(MensagemDe([&] {
              TEvtExpRisco(c.get()).LerArqIni(cabecalho + ambiente(1, "") + Agente("01001", "01.01.001") +
                                               ambiente(2, "") + responsaveis);
            }),
            "Evento evtExpRisco, seção [infoAtiv01], chave dscAtivDes: valor não informado.");
  // The groups of an environment or of an agent not given would not be read: refused naming them.
  const struct {
    std::string extra, mensagem;
  } orfaos[] = {
      {"[infoAtiv03]\ndscAtivDes=Atividade 1\n",
       "Evento evtExpRisco, seção [infoAtiv03]: a lista terminou antes, na seção [infoAmb03]"},
      {Agente("03001", "01.01.001"), "Evento evtExpRisco, seção [agNoc03001]: a lista terminou antes, na seção [infoAmb03]"},
      {"[epiCompl01002]\nmedProtecao=S\n",
       "Evento evtExpRisco, seção [epiCompl01002]: a lista terminou antes, na seção [agNoc01002]"},
      {"[epi0200201]\ndocAval=CA 1\neficEpi=S\n",
       "Evento evtExpRisco, seção [epi0200201]: a lista terminou antes, na seção [agNoc02002]"},
  };
  for (const auto& k : orfaos) {
    const std::string texto = cabecalho + ambiente(1, "Operar prensa") + Agente("01001", "01.01.001") +
                              ambiente(2, "") + Agente("02001", "09.01.001") + k.extra + responsaveis;
    const std::string m = MensagemDe([&] { TEvtExpRisco(c.get()).LerArqIni(texto); });
    EXPECT_EQ(m.substr(0, k.mensagem.size()), k.mensagem) << m;
  }

  // Without the start date (required): that key's error, the environments never dropped.
  TEvtExpRisco sem(c.get());
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  EXPECT_EQ(MensagemDe([&] { sem.LerArqIni(SubstituirTexto(base, "dtIniCondicao=01/03/2024", "dtIniCondicao=", 0)); }),
            "Evento evtExpRisco, seção [infoExpRisco], chave dtIniCondicao: valor não informado.");
}

TEST_F(S2240, AnAgentWithoutComplementKeepsTheNextAgentsAndWritesNoComplement) {
  const std::string epi =
      "[epi0100101]\ncaEPI=12341\ndocAval=CA 2\neficEpi=S\n[epi0100201]\ndocAval=CA 1\neficEpi=N\n";
  const std::string compl2 =
      "[epiCompl01002]\nmedProtecao=N\ncondFuncto=N\nusoInint=N\nprzValid=N\nperiodicTroca=N\nhigienizacao=N\n";
  auto usado = [&](const std::string& sufixo, const std::string& cod) {
    return SubstituirTexto(Agente(sufixo, cod), "utilizEPI=0", "utilizEPI=2", 0);
  };
  TEvtExpRisco ev(c.get());
  const std::string agentes = cabecalho + Ambiente(1) + usado("01001", "01.01.001") + usado("01002", "02.01.001");
  const std::string xml = LidoEGerado(ev, agentes + epi + compl2 + responsaveis);
  ASSERT_EQ(ev.infoExpRisco.agNoc.Count(), 2);
  EXPECT_EQ(Contar(xml, "<epiCompl>"), 1) << xml;
  EXPECT_NE(xml.find("<epi><docAval>CA 1</docAval></epi><epiCompl><medProtecao>N</medProtecao>"), std::string::npos)
      << xml;
  // The S-1.0 item writes its document, the agent the efficacy its items give.
  EXPECT_NE(xml.find("<utilizEPI>2</utilizEPI><eficEpi>S</eficEpi><epi><docAval>CA 2</docAval></epi></epcEpi></agNoc>"),
            std::string::npos)
      << xml;
  // The CA is 2.x's: S-1.0 does not read it, and names it with its line as not sent.
  EXPECT_EQ(ev.infoExpRisco.agNoc[0]->epcEpi().epi()[0]->caEPI, "");
  EXPECT_NE(ev.Alertas().find("S-2240: seção [epi0100101], chave caEPI (linha "), std::string::npos) << ev.Alertas();

  // S-1.0 takes items and their requirements with a used individual protection (utilizEPI 2) only:
  // given for an agent that does not use it, they are refused naming both keys, never sent against
  // the rule.
  const std::string naoUsado = cabecalho + Ambiente(1) + Agente("01001", "01.01.001") + usado("01002", "02.01.001");
  TEvtExpRisco itens(c.get());
  EXPECT_EQ(MensagemDe([&] { itens.LerArqIni(naoUsado + epi + compl2 + responsaveis); }),
            "Evento evtExpRisco, seção [epi0100101], chave caEPI: valor \"12341\" informado com a chave utilizEPI \"0\" "
            "da seção [agNoc01001], que não o admite; o evento não foi carregado.");
  TEvtExpRisco requisitos(c.get());
  EXPECT_EQ(MensagemDe([&] {
              requisitos.LerArqIni(naoUsado + "[epi0100201]\ndocAval=CA 1\neficEpi=N\n" +
                                   SubstituirTexto(compl2, "01002", "01001", 0) + responsaveis);
            }),
            "Evento evtExpRisco, seção [epiCompl01001], chave medProtecao: valor \"N\" informado com a chave utilizEPI "
            "\"0\" da seção [agNoc01001], que não o admite; o evento não foi carregado.");
}

// S-1.0 opens each protective item with its document (docAval, required in the item) and writes the
// efficacy once per agent, from its items: an agent whose individual protection is used (utilizEPI
// 2) requires each item's efficacy, never taken from the other items; another agent leaves it out
// when no item gives it. Missing or empty: that key's error, never an item without its document for
// the schema to refuse.
TEST_F(S2240, TheItemsDocumentAndEfficacyInS10) {
  const std::string item1 = "[epi0100101]\ncaEPI=12341\ndocAval=CA 12341\ndscEPI=Protetor auricular\neficEpi=S\n";
  const std::string item2 = "[epi0100102]\ncaEPI=12342\ndocAval=CA 12342\ndscEPI=Luva térmica\neficEpi=S\n";
  ASSERT_NE(base.find(item1), std::string::npos);
  ASSERT_NE(base.find(item2), std::string::npos);
  auto trocar = [&](const std::string& antes, const std::string& depois) {
    return SubstituirTexto(base, antes, depois, 0);
  };
  const struct {
    std::string texto, chave;
  } recusados[] = {
      {trocar("Protetor auricular\neficEpi=S\n", "Protetor auricular\n"), "[epi0100101], chave eficEpi"},
      {trocar("Luva térmica\neficEpi=S\n", "Luva térmica\neficEpi=\n"), "[epi0100102], chave eficEpi"},
      {trocar("docAval=CA 12341\n", ""), "[epi0100101], chave docAval"},
      {trocar("docAval=CA 12342\n", "docAval=\n"), "[epi0100102], chave docAval"},
      // A section that gives other keys is an item: its document is required, the item never dropped.
      {trocar("caEPI=12341\ndocAval=CA 12341\n", ""), "[epi0100101], chave docAval"},
  };
  for (const auto& k : recusados) {
    TEvtExpRisco ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(k.texto); }), "Evento evtExpRisco, seção " + k.chave + ": valor não informado.");
  }

  const std::string eficEpi = "infoExpRisco/agNoc/epcEpi/eficEpi";
  TEvtExpRisco completo(c.get());
  EXPECT_EQ(folhatest::Valor(LidoEGerado(completo, base), "evtExpRisco", eficEpi), "S|S|S|S");
  EXPECT_EQ(folhatest::Valor(completo.XML(), "evtExpRisco", "infoExpRisco/agNoc/epcEpi/epi/docAval"),
            "CA 12341|CA 12342|CA 12341|CA 12342|CA 12341|CA 12342|CA 12341|CA 12342");
  // An agent that does not use the equipment (utilizEPI 0 or 1) takes no items in S-1.0, so no
  // efficacy either: its items, with or without their efficacy, are refused naming both keys, never
  // dropped nor sent.
  for (const char* uso : {"0", "1"}) {
    std::string semUso = trocar("utilizEPI=2\n", "utilizEPI=" + std::string(uso) + "\n");
    for (const bool comEficacia : {true, false}) {
      const std::string texto =
          comEficacia ? semUso : SubstituirTexto(semUso, "Protetor auricular\neficEpi=S\n", "Protetor auricular\n", 0);
      TEvtExpRisco recusado(c.get());
      EXPECT_EQ(MensagemDe([&] { recusado.LerArqIni(texto); }),
                "Evento evtExpRisco, seção [epi0100101], chave caEPI: valor \"12341\" informado com a chave utilizEPI \"" +
                    std::string(uso) + "\" da seção [agNoc01001], que não o admite; o evento não foi carregado.")
          << uso << comEficacia;
      EXPECT_TRUE(recusado.XML().empty());
    }
  }
}

TEST_F(S2240, NumberedSectionsFillTheirWidthAndOnePastItIsAnError) {
  std::string texto = cabecalho + Ambiente(1);
  // The first agent uses individual protection (utilizEPI 2), the only use that takes items.
  for (int r = 1; r <= 999; ++r) texto += Agente("01" + IntParaTextoComZeros(r, 3), "01.01.001");
  texto = SubstituirTexto(texto, "utilizEPI=0", "utilizEPI=2", 0);
  for (int n = 1; n <= 99; ++n) texto += "[epi01001" + IntParaTextoComZeros(n, 2) + "]\ndocAval=CA\neficEpi=S\n";
  for (int n = 3; n <= 9; ++n)
    texto += "[respReg" + std::to_string(n) + "]\ndtIni=01/03/2024\ncpfResp=52998224725\nnrOc=1\n";
  TEvtExpRisco ev(c.get());
  LidoEGerado(ev, texto + responsaveis);
  EXPECT_EQ(ev.infoExpRisco.agNoc.Count(), 999);
  EXPECT_EQ(ev.infoExpRisco.agNoc[0]->epcEpi().epi().Count(), 99);
  EXPECT_EQ(ev.infoExpRisco.respReg().Count(), 9);

  // A section numbered past what its width holds is not cut off without a word.
  const struct {
    std::string secao, corpo;
  } alem[] = {
      {"respReg10", "dtIni=01/03/2024\ncpfResp=52998224725\n"},
      {"agNoc011000", "codAgNoc=01.01.001\n"},
      {"epi01001100", "docAval=CA\neficEpi=S\n"},
  };
  for (const auto& k : alem) {
    TEvtExpRisco lido(c.get());
    EXPECT_EQ(MensagemDe([&] { lido.LerArqIni(texto + "[" + k.secao + "]\n" + k.corpo + responsaveis); }),
              "Evento evtExpRisco, seção [" + k.secao +
                  "]: número acima do último que a lista aceita; o evento não foi carregado.");
  }
}

TEST_F(S2240, GroupsByLayout) {
  TEvtExpRisco ev(c.get());
  esocialtest::PreencherS2240(ev);
  const std::string s10 = Gerar(ev);
  EXPECT_NE(s10.find("<infoAmb><localAmb>1</localAmb><dscSetor>Producao</dscSetor><tpInsc>1</tpInsc>"
                     "<nrInsc>12345678000190</nrInsc></infoAmb>"),
            std::string::npos)
      << s10;
  EXPECT_NE(s10.find("<epcEpi><utilizEPC>2</utilizEPC><eficEpc>S</eficEpc><utilizEPI>2</utilizEPI><eficEpi>S</eficEpi>"
                     "<epi><docAval>CA 12341</docAval><dscEPI>Protetor auricular</dscEPI></epi>"),
            std::string::npos)
      << s10;
  EXPECT_NE(s10.find("<respReg><cpfResp>11144477735</cpfResp><ideOC>9</ideOC><dscOC>CRQ</dscOC><nrOC>654321</nrOC>"
                     "<ufOC>RJ</ufOC></respReg>"),
            std::string::npos)
      << s10;
  EXPECT_NE(s10.find("<respReg><cpfResp>52998224725</cpfResp><ideOC>4</ideOC><nrOC>"), std::string::npos) << s10;
  EXPECT_NE(s10.find("<obs><obsCompl>Medicoes em dois turnos</obsCompl></obs>"), std::string::npos) << s10;

  const std::string v2x = Gerar(ev, ve02_05_00);
  EXPECT_NE(v2x.find("<infoAmb><codAmb>AMB01</codAmb></infoAmb>"), std::string::npos) << v2x;
  EXPECT_NE(v2x.find("<utilizEPI>2</utilizEPI><epi><caEPI>12341</caEPI><dscEPI>Protetor auricular</dscEPI>"
                     "<eficEpi>S</eficEpi><medProtecao>S</medProtecao><condFuncto>S</condFuncto><usoInint>S</usoInint>"),
            std::string::npos)
      << v2x;
  EXPECT_EQ(v2x.find("epiCompl"), std::string::npos);
  EXPECT_NE(v2x.find("<cpfResp>52998224725</cpfResp><nisResp>12345678901</nisResp><nmResp>CARLOS ENGENHEIRO</nmResp>"),
            std::string::npos);
  EXPECT_NE(v2x.find("<obs><metErg>"), std::string::npos);

  // The observations: metErg alone only in 2.x.
  ev.infoExpRisco.obs.obsCompl.clear();
  EXPECT_NE(Gerar(ev, ve02_05_00).find("<obs><metErg>Avaliacao ergonomica preliminar</metErg></obs>"), std::string::npos);
  EXPECT_EQ(Gerar(ev).find("<obs>"), std::string::npos);
}

TEST_F(S2240, EfficacyOfTheProtectiveItemsAndTheEmptyList) {
  TEvtExpRisco ev(c.get());
  esocialtest::PreencherS2240(ev);
  TEpcEpi& e = ev.infoExpRisco.agNoc[0]->epcEpi();
  e.epi()[1]->eficEpi = snfNao;  // mixed: the agent's protection is not effective, and an alert says so
  e.utilizEPC = uEPCNaoImplementa;
  std::string xml = Gerar(ev);
  EXPECT_NE(xml.find("<epcEpi><utilizEPC>1</utilizEPC><utilizEPI>2</utilizEPI><eficEpi>N</eficEpi><epi>"),
            std::string::npos)
      << xml;
  auto alertaDeEficacia = [&] {
    for (const std::string& l : ev.Gerador.ListaDeAlertas)
      if (l.find("EPIs do agente nocivo 01.01.001 com eficácias diferentes") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(alertaDeEficacia());
  e.epi()[0]->eficEpi = snfNao;
  EXPECT_NE(Gerar(ev).find("<utilizEPI>2</utilizEPI><eficEpi>N</eficEpi><epi>"), std::string::npos);
  EXPECT_FALSE(alertaDeEficacia());
  // The layout takes the efficacy with a used individual protection (utilizEPI 2) only: with another
  // use the items' efficacy is told, never sent.
  e.utilizEPI = uEPINaoUtilizado;
  xml = Gerar(ev);
  EXPECT_EQ(folhatest::Valor(xml, "evtExpRisco", "infoExpRisco/agNoc/epcEpi/utilizEPI"), "1|2|2|2") << xml;
  EXPECT_EQ(folhatest::Valor(xml, "evtExpRisco", "infoExpRisco/agNoc/epcEpi/eficEpi"), "S|S|S") << xml;
  EXPECT_NE(ev.Gerador.ListaDeAlertas.Text().find("eficEpi informado com utilizEPI diferente de 2 e não será enviado"),
            std::string::npos)
      << ev.Gerador.ListaDeAlertas.Text();
  e.utilizEPI = uEPIUtilizado;

  e.epi().Clear();  // exists, empty: the complement without items
  xml = Gerar(ev);
  EXPECT_NE(xml.find("<utilizEPI>2</utilizEPI><epiCompl><medProtecao>S</medProtecao>"), std::string::npos) << xml;
  TEvtExpRisco nunca(c.get());
  nunca.infoExpRisco.agNoc.New()->codAgNoc = "01.01.001";
  EXPECT_NE(Gerar(nunca).find("<epcEpi><utilizEPC>0</utilizEPC><utilizEPI>0</utilizEPI></epcEpi>"), std::string::npos);
}

// The efficacy of the collective protection is sent with an implemented one (utilizEPC 2) alone: given
// with another use, the account names it once, with its section, its line and the use given, in every
// layout, and the next agent still writes its own. Filled in code, the writer tells it as it tells
// eficEpi.
TEST_F(S2240, TheEfficacyOfACollectiveProtectionNotImplementedIsNamedWithItsSection) {
  const auto agente = [](const std::string& sufixo, const std::string& cod, const std::string& uso,
                         const std::string& eficacia) {
    return "[agNoc" + sufixo + "]\ncodAgNoc=" + cod + "\ntpAval=1\nutilizEPC=" + uso + "\neficEpc=" + eficacia +
           "\nutilizEPI=0\n";
  };
  const std::string texto = cabecalho + Ambiente(1) + agente("01001", "01.01.001", "1", "S") +
                            agente("01002", "02.01.001", "2", "N") + responsaveis;
  const std::string linha = std::to_string(1 + Contar(texto.substr(0, texto.find("eficEpc=S")), "\n"));
  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
    SCOPED_TRACE(static_cast<int>(v));
    TEvtExpRisco ev(c.get());
    const std::string xml = LidoEGerado(ev, texto, v);
    EXPECT_EQ(Contar(xml, "<eficEpc>"), 1) << xml;
    EXPECT_NE(xml.find("<utilizEPC>2</utilizEPC><eficEpc>N</eficEpc>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<utilizEPC>1</utilizEPC><utilizEPI>"), std::string::npos) << xml;
    EXPECT_EQ(Contar(ev.Alertas(), "eficEpc"), 1) << ev.Alertas();
    EXPECT_NE(ev.Alertas().find("S-2240: seção [agNoc01001], chave eficEpc (linha " + linha +
                                "), valor \"S\": não será enviado; a eficácia do EPC só é enviada com utilizEPC 2 "
                                "(EPC implementado); utilizEPC informado \"1\""),
              std::string::npos)
        << ev.Alertas();
  }

  TEvtExpRisco ev(c.get());
  esocialtest::PreencherS2240(ev);
  ev.infoExpRisco.agNoc[0]->epcEpi().utilizEPC = uEPCNaoAplica;
  const std::string xml = Gerar(ev);
  EXPECT_EQ(Contar(xml, "<eficEpc>"), 3) << xml;  // the other three agents' own
  EXPECT_NE(ev.Gerador.ListaDeAlertas.Text().find("eficEpc informado com utilizEPC diferente de 2 e não será enviado"),
            std::string::npos)
      << ev.Gerador.ListaDeAlertas.Text();
}

// The absence of a harmful agent (09.01.001) has no protective equipment in S-1.0: its use is not
// required, nothing is written, and equipment given there is told; 2.x requires and writes it.
TEST_F(S2240, TheAbsenceOfAHarmfulAgentHasNoProtectiveEquipmentInS10) {
  const std::string texto = testpki::ReadFileBytes(esocialtest::Fixture("S2240-S10-sem-agente.ini"));
  const std::string semUso = SubstituirTexto(texto, "utilizEPC=0\nutilizEPI=0\n", "", 0);
  ASSERT_NE(semUso, texto);
  auto alertas = [](TEvtExpRisco& ev) {
    std::vector<std::string> r;
    // The writer's alerts (the text's 2.x keys S-1.0 does not read are named apart).
    for (const std::string& a : ev.AlertasLeiaute())
      if (a.find(" não lida; ") == std::string::npos) r.push_back(a.substr(a.find(" - ") + 3));
    return r;
  };
  const std::string oficial = esocialtest::SchemaOficial(esocialtest::PastaOficial(veS01_00_00), "evtExpRisco.xsd");
  struct Caso {
    std::string texto;
    bool alerta;
  };
  for (const Caso& k : {Caso{semUso, false}, Caso{texto, false},
                        Caso{SubstituirTexto(texto, "utilizEPI=0", "utilizEPI=2\n[epi0100101]\ndocAval=CA 1", 0), true},
                        Caso{SubstituirTexto(texto, "utilizEPC=0", "utilizEPC=2", 0), true}}) {
    TEvtExpRisco ev(c.get());
    c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
    ASSERT_EQ(MensagemDe([&] { ev.LerArqIni(k.texto); }), "<nenhum erro>") << k.texto;
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtExpRisco", "infoExpRisco/agNoc/codAgNoc"), "09.01.001");
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtExpRisco", "infoExpRisco/agNoc/epcEpi"), "") << ev.XML();
    std::string saida;
    EXPECT_TRUE(esocialtest::XmlLintAceita(ev.XML(), oficial, dir.Path(), &saida)) << saida << ev.XML();
    EXPECT_EQ(alertas(ev), k.alerta ? std::vector<std::string>{"S-2240: epcEpi do agente 09.01.001 não cabe no "
                                                               "leiaute S-1.0 e não será enviado."}
                                    : std::vector<std::string>{})
        << k.texto;
  }
  // Any other agent still requires both.
  TEvtExpRisco outro(c.get());
  EXPECT_EQ(MensagemDe([&] { outro.LerArqIni(SubstituirTexto(semUso, "09.01.001", "01.01.001", 0)); }),
            "Evento evtExpRisco, seção [agNoc01001], chave utilizEPC: valor não informado.");
  // 2.x: required and written for this agent too.
  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00}) {
    TEvtExpRisco ev(c.get());
    c->Configuracoes()->Geral()->VersaoDF = v;
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(semUso, "codAgNoc=09.01.001", "codAgNoc=09.01.001\ntpAval=2", 0)); }),
              "Evento evtExpRisco, seção [agNoc01001], chave utilizEPC: valor não informado.");
  }
  TEvtExpRisco v2x(c.get());
  esocialtest::PreencherS2240(v2x);
  v2x.infoExpRisco.agNoc[0]->codAgNoc = "09.01.001";
  EXPECT_NE(Gerar(v2x, ve02_05_00).find("<codFatRis>09.01.001</codFatRis><tpAval>"), std::string::npos);
  EXPECT_NE(Gerar(v2x, ve02_05_00).find("<epcEpi><utilizEPC>2</utilizEPC>"), std::string::npos);
  // In S-1.0 only the other agents keep theirs.
  const int agentes = v2x.infoExpRisco.agNoc.Count();
  EXPECT_EQ(Contar(Gerar(v2x), "<epcEpi>"), agentes - 1);
  EXPECT_EQ(Contar(Gerar(v2x, ve02_05_00), "<epcEpi>"), agentes);
}

TEST_F(S2240, ListLimitsByLayout) {
  const struct {
    TVersaoeSocial versao;
    int ambientes, responsaveis;
    std::string tag, descricao, maximo;
  } casos[] = {
      {veS01_00_00, 10, 2, "infoAmb", "Lista de Informações Ambientais", "9"},
      {ve02_05_00, 100, 2, "infoAmb", "Lista de Informações Ambientais", "99"},
      {ve02_05_00, 2, 10, "respReg", "Lista de Responsáveis pelo registro", "9"},
      {veS01_00_00, 2, 100, "respReg", "Lista de Responsáveis pelo registro", "99"},
  };
  for (const auto& k : casos) {
    TEvtExpRisco ev(c.get());
    esocialtest::PreencherS2240(ev);
    // S-1.0 has no NIS, and takes the category only without the registration number (each would be
    // named).
    if (k.versao == veS01_00_00) {
      ev.IdeVinculo.nisTrab.clear();
      ev.IdeVinculo.codCateg = 0;
    }
    while (ev.infoExpRisco.InfoAmb.Count() < k.ambientes) *ev.infoExpRisco.InfoAmb.New() = *ev.infoExpRisco.InfoAmb[0];
    while (ev.infoExpRisco.respReg().Count() < k.responsaveis)
      *ev.infoExpRisco.respReg().New() = *ev.infoExpRisco.respReg()[0];
    Gerar(ev, k.versao);
    ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 1) << ev.Gerador.ListaDeAlertas.Text();
    EXPECT_NE(ev.Gerador.ListaDeAlertas[0].find(k.tag + "(" + k.descricao +
                                                ") - Número de ocorrências maior que o máximo permitido - Máximo " +
                                                k.maximo + "."),
              std::string::npos)
        << ev.Gerador.ListaDeAlertas[0];
    ev.infoExpRisco.InfoAmb.Delete(ev.infoExpRisco.InfoAmb.Count() - 1);
    ev.infoExpRisco.respReg().Delete(ev.infoExpRisco.respReg().Count() - 1);
    Gerar(ev, k.versao);
    EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0) << ev.Gerador.ListaDeAlertas.Text();
  }

  TEvtExpRisco ev(c.get());
  esocialtest::PreencherS2240(ev);
  // S-1.0 has no NIS, nor the category beside the registration number (each would be named).
  ev.IdeVinculo.nisTrab.clear();
  ev.IdeVinculo.codCateg = 0;
  TEpiCollection& epi = ev.infoExpRisco.agNoc[0]->epcEpi().epi();
  while (epi.Count() < 51) *epi.New() = *epi[0];
  EXPECT_EQ(Contar(Gerar(ev), "<epi>"), 51 + 6);
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 1);
  EXPECT_NE(ev.Gerador.ListaDeAlertas[0].find("epi(Lista de EPI) - Número de ocorrências maior que o máximo "
                                              "permitido - Máximo 50."),
            std::string::npos);
  while (ev.infoExpRisco.agNoc.Count() < 1000) ev.infoExpRisco.agNoc.New()->codAgNoc = "09.01.001";
  Gerar(ev);
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 2);
  EXPECT_NE(ev.Gerador.ListaDeAlertas[1].find("agNoc(Lista de Fatores de Riscos) - Número de ocorrências maior que "
                                              "o máximo permitido - Máximo 999."),
            std::string::npos);
}

TEST_F(S2240, AWindows1252FileReadsTheSame) {
  TEvtExpRisco utf8(c.get());
  ASSERT_TRUE(utf8.LerArqIni(esocialtest::Fixture("S2240-completo.ini"))) << utf8.ErroValidacaoCompleto();
  TEvtExpRisco cp1252(c.get());
  ASSERT_TRUE(cp1252.LerArqIni(esocialtest::Fixture("S2240-cp1252.ini"))) << cp1252.ErroValidacaoCompleto();
  EXPECT_EQ(cp1252.infoExpRisco.infoAtiv.dscAtivDes, "Operação de máquinas e manutenção");
  ASSERT_TRUE(utf8.GerarXML());
  ASSERT_TRUE(cp1252.GerarXML());
  EXPECT_EQ(cp1252.XML(), utf8.XML());
}

TEST_F(S2240, ValuesThatDoNotConvertNameSectionKeyAndValue) {
  const struct {
    std::string antes, depois, mensagem;
  } casos[] = {
      {"intConc=86,5", "intConc=abc", "Evento evtExpRisco, seção [agNoc01001], chave intConc: valor \"abc\" inválido."},
      {"dtIniCondicao=01/03/2024", "dtIniCondicao=2024-13-01",
       "Evento evtExpRisco, seção [infoExpRisco], chave dtIniCondicao: valor \"2024-13-01\" inválido."},
      {"utilizEPI=2", "utilizEPI=3", "Evento evtExpRisco, seção [agNoc01001], chave utilizEPI: valor \"3\" inválido."},
      {"usoInint=N", "usoInint=talvez",
       "Evento evtExpRisco, seção [epiCompl01001], chave usoInint: valor \"talvez\" inválido."},
      {"ideOC=4", "ideOC=X", "Evento evtExpRisco, seção [respReg1], chave ideOC: valor \"X\" inválido."},
  };
  for (const auto& k : casos) {
    TEvtExpRisco ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, k.antes, k.depois, 0)); }), k.mensagem);
    EXPECT_TRUE(ev.XML().empty());
  }
}

}  // namespace
