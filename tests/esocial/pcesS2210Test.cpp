// S-2210, work accident report: the causing agents and the codes S-1.0 leaves out, the groups that
// exist only with their key, the hour of an occupational disease, the defaults, the list limits,
// and values that do not convert (the event then leaves the event set's list).
#include "esocial/events/pcesS2210.h"

#include "esocial/events/pcesS2220.h"
#include "esocial/events/pcesS2221.h"
#include "esocial/events/pcesS2230.h"
#include "esocial/events/pcesS2240.h"
#include "esocial/events/pcesS2245.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/NaoPeriodicosSaudeSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;

class S2210 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    base = testpki::ReadFileBytes(esocialtest::Fixture("S2210-completo.ini"));
  }
  std::string Gerar(TEvtCAT& ev, TVersaoeSocial v = ve02_05_00) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  // The INI text read (a schema failure does not matter here) and the event written again.
  std::string LidoEGerado(TEvtCAT& ev, const std::string& texto, TVersaoeSocial v = ve02_05_00) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    try {
      ev.LerArqIni(texto);
    } catch (const EROZodIvavuvException&) {
    }
    return Gerar(ev, v);
  }
  std::string Sem(std::string texto, std::initializer_list<const char*> linhas) const {
    for (const char* l : linhas) texto = SubstituirTexto(texto, std::string(l) + "\n", "", 0);
    return texto;
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S2210, CausingAgentsAndCodesByLayout) {
  TEvtCAT ev(c.get());
  esocialtest::PreencherS2210(ev);
  ev.Cat.agenteCausador.New()->codAgntCausador = 302050500;
  const std::string v2x = Gerar(ev);
  EXPECT_EQ(Contar(v2x, "<agenteCausador>"), 3);
  EXPECT_NE(v2x.find("<dscLocal>Deposito central</dscLocal><codAmb>AMB01</codAmb>"), std::string::npos) << v2x;
  EXPECT_NE(v2x.find("<atestado><codCNES>1234567</codCNES><dtAtendimento>"), std::string::npos) << v2x;
  EXPECT_NE(v2x.find("<emitente><nmEmit>ANA MEDICA</nmEmit><ideOC>1</ideOC><nrOC>123456</nrOC><ufOC>SP</ufOC>"
                     "</emitente></atestado><catOrigem><nrRecCatOrig>1.1.1234567890123456789</nrRecCatOrig>"
                     "</catOrigem></cat>"),
            std::string::npos)
      << v2x;

  const std::string s10 = Gerar(ev, veS01_00_00);
  EXPECT_EQ(Contar(s10, "<agenteCausador>"), 1);
  EXPECT_NE(s10.find("<agenteCausador><codAgntCausador>302010300</codAgntCausador></agenteCausador><atestado>"
                     "<dtAtendimento>"),
            std::string::npos)
      << s10;
  EXPECT_EQ(s10.find("codAmb"), std::string::npos);
  EXPECT_EQ(s10.find("codCNES"), std::string::npos);
  EXPECT_EQ(Contar(s10, "<parteAtingida>"), 1);
  // Each value left out is told, in the order written: the bond's category too, which S-1.0 takes
  // only without the registration number.
  const char* deixados[] = {"nisTrab",          "codCateg",         "codAmb", "parteAtingida02",
                            "agenteCausador02", "agenteCausador03", "codCNES"};
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 7) << ev.Gerador.ListaDeAlertas.Text();
  ASSERT_EQ(ev.AlertasLeiaute().Count(), 7);
  for (int i = 0; i < 7; ++i) {
    const std::string motivo = i == 1 ? " informado com a matrícula (o leiaute admite a categoria só sem a matrícula, e foi enviada a matrícula, matricula)" : " não cabe no leiaute S-1.0";
    const std::string fim = std::string("/") + deixados[i] + "() - S-2210: " + deixados[i] + motivo +
                            " e não será enviado.";
    const std::string& a = ev.AlertasLeiaute()[i];
    EXPECT_EQ(a.substr(a.size() - std::min(a.size(), fim.size())), fim) << a;
  }
  // 2.x writes them all, without an alert.
  Gerar(ev);
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0) << ev.Gerador.ListaDeAlertas.Text();
}

TEST_F(S2210, FullS1_0TextIsSignedAndValidWithTheFirstPartAndAgent) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtCAT ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(esocialtest::Fixture("S2210-S10-completo.ini"))) << ev.ErroValidacaoCompleto();
  const std::string xml = ev.XML();
  ASSERT_TRUE(XMLContemAssinatura(xml));
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlSecAceita(xml, dir.Path(), &saida)) << saida;
  EXPECT_TRUE(esocialtest::XmlLintAceita(
      xml, esocialtest::SchemaOficial(esocialtest::PastaOficial(veS01_00_00), "evtCAT.xsd"), dir.Path(), &saida))
      << saida;
  EXPECT_NE(xml.find("<codPostal>01001</codPostal><ideLocalAcid><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
                     "</ideLocalAcid></localAcidente><parteAtingida><codParteAting>753030000</codParteAting>"
                     "<lateralidade>1</lateralidade></parteAtingida><agenteCausador><codAgntCausador>302010300"
                     "</codAgntCausador></agenteCausador><atestado><dtAtendimento>2024-03-08</dtAtendimento>"),
            std::string::npos)
      << xml;
  const std::string alertas = ev.Gerador.ListaDeAlertas.Text();
  // The text gives the worker's NIS, which S-1.0 has no place for, and the category beside the
  // registration number: each named.
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 4) << alertas;
  EXPECT_NE(alertas.find("S-2210: nisTrab não cabe no leiaute S-1.0 e não será enviado."), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("S-2210: seção [ideVinculo], chave codCateg (linha 19), valor \"101\": não será enviado; "),
            std::string::npos)
      << alertas;
  for (const char* g : {"codAmb", "codCNES"})
    EXPECT_NE(alertas.find(std::string("S-2210: ") + g + " não cabe no leiaute S-1.0 e não será enviado."),
              std::string::npos)
        << g << alertas;

  // A second body part or causing agent given cannot be sent in S-1.0, which takes one of each: the
  // text is refused naming it (the layout leaves the choice to the text), never sent without it.
  const std::string s10 = testpki::ReadFileBytes(esocialtest::Fixture("S2210-S10-completo.ini"));
  for (const auto& [depois, secao] :
       {std::pair<std::string, std::string>{"[parteAtingida01]", "[parteAtingida02]\ncodParteAting=753070700\n"
                                                                 "lateralidade=2\n"},
        {"[agenteCausador01]", "[agenteCausador02]\ncodAgntCausador=302030300\n"}}) {
    const size_t fim = s10.find("\n[", s10.find(depois) + 1) + 1;
    const std::string texto = s10.substr(0, fim) + secao + s10.substr(fim);
    const std::string nome = secao.substr(1, secao.find(']') - 1);
    EXPECT_EQ(MensagemDe([&] { TEvtCAT(c.get()).LerArqIni(texto); }),
              "Evento evtCAT, seção [" + nome + "]: número acima do último que a lista aceita; o evento não foi "
              "carregado.");
  }
}

TEST_F(S2210, GroupsThatExistOnlyWithTheirKey) {
  // A certificate given without its attendance date: that key's error (never dropped with its issuer).
  EXPECT_EQ(MensagemDe([&] {
              TEvtCAT(c.get()).LerArqIni(SubstituirTexto(base, "dtAtendimento=08/03/2024", "dtAtendimento=", 0));
            }),
            "Evento evtCAT, seção [atestado], chave dtAtendimento: valor não informado.");
  // Without its section neither the certificate nor its issuer is read or written.
  const auto semSecao = esocialtest::SemSecaoIni;
  TEvtCAT ev(c.get());
  std::string xml = LidoEGerado(ev, semSecao(semSecao(base, "atestado"), "emitente"));
  EXPECT_EQ(xml.find("<atestado>"), std::string::npos) << xml;
  EXPECT_TRUE(ev.Cat.atestado.emitente.nmEmit.empty());
  EXPECT_TRUE(ev.Cat.atestado.codCID.empty());

  TEvtCAT sem(c.get());
  const std::string semInsc =
      SubstituirTexto(base, "tpInsc=1\nnrInsc=12345678000190\n\n[parteAtingida01]", "nrInsc=\n\n[parteAtingida01]", 0);
  xml = LidoEGerado(sem, Sem(semInsc, {"codMunic=3550308", "nrRecCatOrig=1.1.1234567890123456789"}));
  EXPECT_EQ(xml.find("ideLocalAcid"), std::string::npos);
  EXPECT_EQ(xml.find("catOrigem"), std::string::npos);
  EXPECT_NE(xml.find("<cep>01001000</cep><uf>SP</uf>"), std::string::npos) << xml;  // codMunic 0 left out

  TEvtCAT codigo(c.get());
  esocialtest::PreencherS2210(codigo);
  codigo.Cat.atestado.dtAtendimento = 0;
  EXPECT_EQ(Gerar(codigo).find("emitente"), std::string::npos);
}

TEST_F(S2210, AnOccupationalDiseaseHasNoHour) {
  TEvtCAT ev(c.get());
  esocialtest::PreencherS2210(ev);
  ev.Cat.hrAcid.clear();
  ev.Cat.hrsTrabAntesAcid.clear();
  const struct {
    TVersaoeSocial versao;
    std::string esperado;
  } casos[] = {
      {ve02_04_01, "<tpAcid>1.0.01</tpAcid><hrAcid/><hrsTrabAntesAcid/><tpCat>"},
      {ve02_04_02, "<tpAcid>1.0.01</tpAcid><hrAcid/><hrsTrabAntesAcid/><tpCat>"},
      {ve02_05_00, "<tpAcid>1.0.01</tpAcid><hrsTrabAntesAcid/><tpCat>"},
      {veS01_00_00, "<tpAcid>1.0.01</tpAcid><tpCat>"},
  };
  for (const auto& k : casos)
    EXPECT_NE(Gerar(ev, k.versao).find(k.esperado), std::string::npos) << VersaoeSocialToStr(k.versao) << ev.XML();
}

TEST_F(S2210, MissingKeys) {
  // The states are optional: not written.
  TEvtCAT ev(c.get());
  const std::string xml = LidoEGerado(ev, Sem(base, {"uf=SP", "ufOC=SP"}));
  EXPECT_NE(xml.find("<localAcidente><tpLocal>1</tpLocal>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<nrOC>123456</nrOC>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<uf>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("ufOC"), std::string::npos) << xml;

  // A kind of report, its initiative, a place, a side, a council, a death, a police report, a
  // hospital stay or a leave is never assumed: each is required.
  const struct {
    const char *chave, *secao;
  } casos[] = {{"tpCat", "cat"},           {"iniciatCAT", "cat"},        {"tpLocal", "localAcidente"},
               {"lateralidade", "parteAtingida01"}, {"ideOC", "emitente"}, {"indCatObito", "cat"},
               {"indComunPolicia", "cat"}, {"indInternacao", "atestado"}, {"indAfast", "atestado"}};
  for (const auto& k : casos) {
    TEvtCAT sem(c.get());
    std::string texto = base;
    const size_t p = texto.find(std::string("\n") + k.chave + "=");
    ASSERT_NE(p, std::string::npos) << k.chave;
    texto.erase(p + 1, texto.find('\n', p + 1) - p);
    EXPECT_EQ(MensagemDe([&] { sem.LerArqIni(texto); }),
              std::string("Evento evtCAT, seção [") + k.secao + "], chave " + k.chave + ": valor não informado.");
  }
}

TEST_F(S2210, ListLimitsInCodeAndNinetyNineSections) {
  TEvtCAT ev(c.get());
  esocialtest::PreencherS2210(ev);
  while (ev.Cat.parteAtingida.Count() < 100) *ev.Cat.parteAtingida.New() = {753030000, laAmbas};
  EXPECT_EQ(Contar(Gerar(ev), "<parteAtingida>"), 100);
  esocialtest::EsperarAlertaMaximo99(ev.Gerador, "parteAtingida", "Lista de Partes Atingidas");

  TEvtCAT ag(c.get());
  esocialtest::PreencherS2210(ag);
  while (ag.Cat.agenteCausador.Count() < 100) ag.Cat.agenteCausador.New()->codAgntCausador = 302010300;
  EXPECT_EQ(Contar(Gerar(ag), "<agenteCausador>"), 100);
  esocialtest::EsperarAlertaMaximo99(ag.Gerador, "agenteCausador", "Lista de Agentes Causadores");
  EXPECT_EQ(Contar(Gerar(ag, veS01_00_00), "<agenteCausador>"), 1);
  // S-1.0 has no list limit to alert: each agent left out is told instead.
  const std::string alertas = ag.Gerador.ListaDeAlertas.Text();
  EXPECT_EQ(Contar(alertas, "Número de ocorrências"), 0);
  // Besides them, the category given beside the registration number.
  EXPECT_EQ(Contar(alertas, "não cabe no leiaute S-1.0") + 1, ag.AlertasLeiaute().Count());
  EXPECT_EQ(Contar(alertas, "S-2210: codCateg informado com a matrícula (o leiaute admite a categoria só sem a matrícula, e foi enviada a matrícula, matricula) e não será enviado."), 1);
  EXPECT_EQ(ag.AlertasLeiaute().Count(), 99 + 5) << alertas;  // agents 2 to 100, the second part, two codes, the NIS
  EXPECT_NE(alertas.find("/agenteCausador100() - S-2210: agenteCausador100 não cabe"), std::string::npos);

  std::string texto = base.substr(0, base.find("[parteAtingida01]"));
  for (int i = 1; i <= 99; ++i)
    texto += "[parteAtingida" + IntParaTextoComZeros(i, 2) + "]\ncodParteAting=" + std::to_string(753030000 + i) +
             "\nlateralidade=1\n";
  texto += base.substr(base.find("[agenteCausador01]"));
  TEvtCAT lido(c.get());
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  ASSERT_TRUE(lido.LerArqIni(texto)) << lido.ErroValidacaoCompleto();
  ASSERT_EQ(lido.Cat.parteAtingida.Count(), 99);
  EXPECT_EQ(lido.Cat.parteAtingida[98]->codParteAting, 753030099);
  EXPECT_EQ(lido.Cat.parteAtingida[98]->lateralidade, laEsquerda);
}

TEST_F(S2210, ValuesThatDoNotConvertNameSectionKeyAndLeaveNothingInTheList) {
  const struct {
    std::string antes, depois, mensagem;
  } casos[] = {
      {"codParteAting=753030000", "codParteAting=12A",
       "Evento evtCAT, seção [parteAtingida01], chave codParteAting: valor \"12A\" inválido."},
      {"codAgntCausador=302030300", "codAgntCausador=X",
       "Evento evtCAT, seção [agenteCausador02], chave codAgntCausador: valor \"X\" inválido."},
      {"tpLocal=1", "tpLocal=8", "Evento evtCAT, seção [localAcidente], chave tpLocal: valor \"8\" inválido."},
      {"codSitGeradora=200004300", "codSitGeradora=99999999999",
       "Evento evtCAT, seção [cat], chave codSitGeradora: valor \"99999999999\" inválido."},
      {"dtAcid=08/03/2024", "dtAcid=31/02/2024",
       "Evento evtCAT, seção [cat], chave dtAcid: valor \"31/02/2024\" inválido."},
      {"lateralidade=2", "lateralidade=E",
       "Evento evtCAT, seção [parteAtingida02], chave lateralidade: valor \"E\" inválido."},
  };
  for (const auto& k : casos) {
    const std::string texto = SubstituirTexto(base, k.antes, k.depois, 0);
    TEvtCAT ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(texto); }), k.mensagem);
    EXPECT_TRUE(ev.XML().empty());
    EXPECT_EQ(MensagemDe([&] { c->Eventos()->LoadFromStringINI(texto); }), k.mensagem);
    EXPECT_EQ(c->Eventos()->NaoPeriodicos()->S2210()->Count(), 0);
  }
}

// An INI text read by one event class: the error (or "<nenhum erro>"), the text written, its alerts
// and its schema failure.
struct TLido {
  std::string mensagem, xml, alertas, erroSchema;
};
template <class E>
TLido Ler(TROZodIvavuv* c, const std::string& texto) {
  E ev(c);
  TLido l;
  l.mensagem = MensagemDe([&] { ev.LerArqIni(texto); });
  l.erroSchema = ev.ErroValidacaoCompleto();
  if (ev.XML().empty()) ev.GerarXML();  // the text as written, where the schema refused it
  l.xml = ev.XML();
  l.alertas = ev.Gerador.ListaDeAlertas.Text();
  return l;
}

// The worker's NIS is optional in the 2.x schemas of the health and safety events and the leave:
// without the key the element is left out (never an empty element, nor an alert of a missing value),
// and the event passes its schema; given, it is written as read.
TEST(NisTrabOpcional, LeftOutWhenMissingInTheEventsWhoseSchemaHasItOptional) {
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  const std::string nis = "nisTrab=12345678901\n";
  const struct {
    const char* fixture;
    const char* evento;
    bool lido;    // the reader takes the key
    bool valido;  // the fixture passes the 2.05.00 schema (that of S-2240 is written for S-1.0)
    TLido (*ler)(TROZodIvavuv*, const std::string&);
  } casos[] = {
      {"S2210-completo.ini", "evtCAT", true, true, &Ler<TEvtCAT>},
      {"S2220-completo.ini", "evtMonit", false, true, &Ler<TevtMonit>},
      {"S2221-completo.ini", "evtToxic", true, true, &Ler<TEvtToxic>},
      {"S2230-completo.ini", "evtAfastTemp", true, true, &Ler<TEvtAfastTemp>},
      {"S2240-completo.ini", "evtExpRisco", false, false, &Ler<TEvtExpRisco>},
      {"S2245-completo.ini", "evtTreiCap", true, true, &Ler<TEvtTreiCap>},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.fixture);
    const std::string base = testpki::ReadFileBytes(esocialtest::Fixture(k.fixture));
    ASSERT_EQ(base.find(nis) != std::string::npos, k.lido);
    const TLido sem = k.ler(c.get(), SubstituirTexto(base, nis, "", 0));
    if (k.valido) {
      EXPECT_EQ(sem.mensagem, "<nenhum erro>");
      EXPECT_TRUE(sem.erroSchema.empty()) << sem.erroSchema;
    }
    EXPECT_EQ(sem.erroSchema.find("nisTrab"), std::string::npos) << sem.erroSchema;
    EXPECT_NE(sem.xml.find("<ideVinculo><cpfTrab>"), std::string::npos) << sem.xml;
    EXPECT_EQ(sem.xml.find("nisTrab"), std::string::npos) << sem.xml;
    EXPECT_EQ(sem.alertas.find("nisTrab"), std::string::npos) << sem.alertas;
    if (!k.lido) continue;
    const TLido com = k.ler(c.get(), base);
    EXPECT_EQ(com.mensagem, "<nenhum erro>");
    EXPECT_EQ(folhatest::Valor(com.xml, k.evento, "ideVinculo/nisTrab"), "12345678901");
  }
}

// S-1.0 takes the category of the bond only without the registration number ("Informação
// obrigatória e exclusiva se não houver preenchimento de matricula"): both given, the event loads
// with the number alone and the category is named once with its line, never written beside it for
// the schema to refuse; without the number the category is written, and named nowhere.
TEST(MatriculaOuCategoria, InS10TheBondIsIdentifiedByTheRegistrationNumberWhenGiven) {
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  const struct {
    const char* fixture;
    const char* codigo;
    const char* matricula;  // the registration line, right above codCateg=101
    int linha;              // codCateg's line
    TLido (*ler)(TROZodIvavuv*, const std::string&);
  } casos[] = {
      {"S2210-S10-completo.ini", "S-2210", "MAT-001", 19, &Ler<TEvtCAT>},
      {"S2220-completo.ini", "S-2220", "MAT-001", 18, &Ler<TevtMonit>},
      {"S2230-S10-completo.ini", "S-2230", "MAT-0001", 18, &Ler<TEvtAfastTemp>},
      {"S2240-completo.ini", "S-2240", "MAT-001", 18, &Ler<TEvtExpRisco>},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.fixture);
    const std::string base = testpki::ReadFileBytes(esocialtest::Fixture(k.fixture));
    const std::string linhas = "matricula=" + std::string(k.matricula) + "\ncodCateg=101\n";
    ASSERT_NE(base.find(linhas), std::string::npos);
    const TLido ambos = k.ler(c.get(), base);
    EXPECT_EQ(ambos.mensagem, "<nenhum erro>");
    EXPECT_EQ(esocialtest::Grupo(ambos.xml, "ideVinculo"),
              "<ideVinculo><cpfTrab>52998224725</cpfTrab><matricula>" + std::string(k.matricula) +
                  "</matricula></ideVinculo>");
    EXPECT_EQ(Contar(ambos.alertas, "codCateg"), 1) << ambos.alertas;
    EXPECT_NE(ambos.alertas.find(std::string(k.codigo) + ": seção [ideVinculo], chave codCateg (linha " +
                                 std::to_string(k.linha) + "), valor \"101\": não será enviado; "),
              std::string::npos)
        << ambos.alertas;

    const TLido soCategoria = k.ler(c.get(), SubstituirTexto(base, linhas, "codCateg=101\n", 0));
    EXPECT_EQ(soCategoria.mensagem, "<nenhum erro>");
    EXPECT_EQ(esocialtest::Grupo(soCategoria.xml, "ideVinculo"),
              "<ideVinculo><cpfTrab>52998224725</cpfTrab><codCateg>101</codCateg></ideVinculo>");
    EXPECT_EQ(soCategoria.alertas.find("codCateg"), std::string::npos) << soCategoria.alertas;
  }
}

}  // namespace
