// S-2230, temporary leave: start and end as independent groups (whatever the regional date
// format), what the reason decides, the certificates and their issuers from INI, the groups of
// S-1.0 in its schema's order, the certificate limit and values that do not convert.
#include "esocial/events/pcesS2230.h"

#include <gtest/gtest.h>

#include "platform/FormatSettings.h"
#include "platform/StrUtils.h"
#include "tests/esocial/EventosDesligamentoSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::Dia;
using esocialtest::FixtureDesligamento;
using esocialtest::Grupo;
using esocialtest::MensagemDe;
using esocialtest::PreencherS2230;

using esocialtest::Tem;

class S2230 : public esocialtest::TesteEventoNaoPeriodico<TEvtAfastTemp> {
protected:
  void SetUp() override {
    TesteEventoNaoPeriodico::SetUp();
    base = testpki::ReadFileBytes(FixtureDesligamento(teS2230, "completo"));
  }
  std::string base;
};

TEST_F(S2230, StartAndEndAreIndependentWhateverTheRegionalDateFormat) {
  TFormatSettings americano = platform::BrazilianFormatSettings();
  americano.ShortDateFormat = "mm/dd/yyyy";
  for (bool regionalAmericano : {false, true}) {
    std::unique_ptr<platform::ScopedFormatSettings> escopo;
    if (regionalAmericano) escopo = std::make_unique<platform::ScopedFormatSettings>(americano);
    TEvtAfastTemp ev(c.get());
    PreencherS2230(ev);
    ev.infoAfastamento.iniAfastamento.DtIniAfast = 0;
    EXPECT_TRUE(Tem(Gerar(ev), "<infoAfastamento><infoRetif><origRetif>1</origRetif><tpProc>2</tpProc>"
                               "<nrProc>00012345620248260100</nrProc></infoRetif><fimAfastamento>"
                               "<dtTermAfast>2024-03-20</dtTermAfast></fimAfastamento></infoAfastamento>"))
        << ev.XML();
    ev.infoAfastamento.infoRetif.origRetif = 0;
    EXPECT_TRUE(Tem(Gerar(ev), "<infoAfastamento><fimAfastamento><dtTermAfast>2024-03-20</dtTermAfast>"
                               "</fimAfastamento></infoAfastamento>"));
    ev.infoAfastamento.fimAfastamento.dtTermAfast = 0;
    EXPECT_TRUE(Tem(Gerar(ev), "<infoAfastamento></infoAfastamento>"));
  }
}

TEST_F(S2230, TheReasonDecidesAccidentFieldsAndCertificates) {
  const struct {
    tpMotivosAfastamento motivo;
    std::string codigo;
    bool acidente, atestados;
  } casos[] = {
      {mtvAcidenteDoencaTrabalho, "01", true, true},
      {mtvAcidenteDoencaNaoTrabalho, "03", true, true},
      {mtvLicencaMaternidadeAntecipacaoProrrogacao, "35", false, true},
      {mtvLicencaMaternidade120Dias, "17", false, false},
  };
  for (const auto& k : casos) {
    TEvtAfastTemp ev(c.get());
    PreencherS2230(ev);
    ev.infoAfastamento.iniAfastamento.codMotAfast = k.motivo;
    const std::string xml = Gerar(ev);
    SCOPED_TRACE(k.codigo);
    EXPECT_TRUE(Tem(xml, "<codMotAfast>" + k.codigo + "</codMotAfast>"));
    EXPECT_EQ(Tem(xml, "<infoMesmoMtv>N</infoMesmoMtv><tpAcidTransito>2</tpAcidTransito>"), k.acidente);
    EXPECT_EQ(Contar(xml, "<infoAtestado>"), k.atestados ? 2 : 0);
  }
  TEvtAfastTemp ev(c.get());
  PreencherS2230(ev);
  ev.infoAfastamento.iniAfastamento.tpAcidTransito = tpatNao;
  EXPECT_TRUE(Tem(Gerar(ev), "<infoMesmoMtv>N</infoMesmoMtv><observacao>"));
  // A certificate without issuer: no emitente.
  TEvtAfastTemp semEmitente(c.get());
  PreencherS2230(semEmitente);
  semEmitente.infoAfastamento.iniAfastamento.infoAtestado().Clear();
  TinfoAtestadoItem* a = semEmitente.infoAfastamento.iniAfastamento.infoAtestado().New();
  a->codCID = "J11";
  a->qtDiasAfast = 2;
  EXPECT_TRUE(Tem(Gerar(semEmitente), "<infoAtestado><codCID>J11</codCID><qtdDiasAfast>2</qtdDiasAfast></infoAtestado>"
                                      "<infoCessao>"));
}

// The accident's details and (2.x) the certificates are written for an accident or illness (01, 03),
// the certificates also for the extended maternity leave (35): given with another reason they are
// refused naming both keys, never dropped.
TEST_F(S2230, DetailsOfAReasonThatHasNoPlaceForThemAreRefused) {
  const std::string acidente = "infoMesmoMtv=N\ntpAcidTransito=2\n";
  const std::string semAcidente = SubstituirTexto(base, acidente, "", 0);
  const struct {
    std::string texto;
    TVersaoeSocial versao;
    std::string erro;  // empty: loads
  } casos[] = {
      {SubstituirTexto(base, "codMotAfast=01", "codMotAfast=17", 0), ve02_05_00,
       "Evento evtAfastTemp, seção [iniAfastamento], chave infoMesmoMtv: valor \"N\" informado com codMotAfast "
       "\"17\", que não o admite."},
      {SubstituirTexto(base, "codMotAfast=01\ninfoMesmoMtv=N\n", "codMotAfast=35\n", 0), veS01_00_00,
       "Evento evtAfastTemp, seção [iniAfastamento], chave tpAcidTransito: valor \"2\" informado com codMotAfast "
       "\"35\", que não o admite."},
      {SubstituirTexto(semAcidente, "codMotAfast=01", "codMotAfast=17", 0), ve02_05_00,
       "Evento evtAfastTemp, seção [infoAtestado1], chave codCID: valor \"J11\" informado com a chave codMotAfast "
       "\"17\" da seção [iniAfastamento], que não o admite; o evento não foi carregado."},
      {SubstituirTexto(semAcidente, "codMotAfast=01", "codMotAfast=35", 0), ve02_05_00, ""},
      // S-1.0 has no certificates: named in the Log, whatever the reason.
      {esocialtest::SemSecaoIni(
           esocialtest::SemSecaoIni(SubstituirTexto(semAcidente, "codMotAfast=01", "codMotAfast=17", 0), "infoCessao"),
           "infoMandSind"),
       veS01_00_00, ""},
      // S-1.0's cession goes with reason 14 only ("O (se {codMotAfast} = [14]); N (nos demais casos)").
      {SubstituirTexto(semAcidente, "codMotAfast=01", "codMotAfast=17", 0), veS01_00_00,
       "Evento evtAfastTemp, seção [infoCessao], chave cnpjCess: valor \"11222333000181\" informado com a chave "
       "codMotAfast \"17\" da seção [iniAfastamento], que não o admite; o evento não foi carregado."},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.erro);
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtAfastTemp ev(c.get());
    if (k.erro.empty()) {
      ASSERT_TRUE(ev.LerArqIni(k.texto)) << ev.ErroValidacaoCompleto();
      EXPECT_EQ(Contar(ev.XML(), "<infoAtestado>"), k.versao == veS01_00_00 ? 0 : 2);
    } else {
      EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(k.texto); }), k.erro);
      EXPECT_TRUE(ev.XML().empty());
    }
  }
}

TEST_F(S2230, CertificatesAreReadFromTheirOwnOrTheirIssuersSections) {
  const std::string inicio = base.substr(0, base.find("[emitente1]"));
  const std::string fim = base.substr(base.find("[infoCessao]"));
  // The council is required; the state, optional, is not assumed.
  TEvtAfastTemp& ev = Ler(inicio + "[emitente1]\nnmEmit=JOAO DA SILVA\nideOC=1\nnrOc=123456\n[infoAtestado1]\n"
                                   "codCID=J11\nqtdDiasAfast=3\n" + fim);
  EXPECT_TRUE(Tem(ev.XML(), "<infoAtestado><codCID>J11</codCID><qtdDiasAfast>3</qtdDiasAfast><emitente>"
                            "<nmEmit>JOAO DA SILVA</nmEmit><ideOC>1</ideOC><nrOc>123456</nrOc>"
                            "</emitente></infoAtestado>"))
      << ev.XML();

  // A certificate without issuer is one from 2.04.02 on (the issuer is optional there): written
  // without it, never dropped. 2.04.01 requires the issuer: its first key's error.
  TEvtAfastTemp& sem = Ler(inicio + "[infoAtestado1]\ncodCID=J11\nqtdDiasAfast=3\n" + fim);
  EXPECT_TRUE(Tem(sem.XML(), "<infoAtestado><codCID>J11</codCID><qtdDiasAfast>3</qtdDiasAfast></infoAtestado>"))
      << sem.XML();
  c->Configuracoes()->Geral()->VersaoDF = ve02_04_01;
  EXPECT_EQ(MensagemDe([&] {
              TEvtAfastTemp(c.get()).LerArqIni(inicio + "[infoAtestado1]\ncodCID=J11\nqtdDiasAfast=3\n" + fim);
            }),
            "Evento evtAfastTemp, seção [emitente1], chave nmEmit: valor não informado.");
  // A certificate given by either section after a gap would not be read: refused naming it.
  EXPECT_EQ(MensagemDe([&] {
              Ler(inicio + "[infoAtestado1]\nqtdDiasAfast=3\n[infoAtestado3]\nqtdDiasAfast=4\n" + fim);
            }),
            "Evento evtAfastTemp, seção [infoAtestado3]: a lista terminou antes, na seção [infoAtestado2] (ausente, "
            "vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.");

  // Ten certificates in code: all written, one alert; nine issuer sections at most from INI, and a
  // tenth fails the load instead of being cut off.
  std::string nove;
  for (int n = 1; n <= 9; ++n)
    nove += "[emitente" + std::to_string(n) + "]\nnmEmit=E" + std::to_string(n) + "\nideOC=1\nnrOc=1\n[infoAtestado" +
            std::to_string(n) + "]\nqtdDiasAfast=1\n";
  EXPECT_EQ(MensagemDe([&] { TEvtAfastTemp(c.get()).LerArqIni(inicio + nove + "[emitente10]\nnmEmit=E10\n" + fim); }),
            "Evento evtAfastTemp, seção [emitente10]: número acima do último que a lista aceita; o evento não foi "
            "carregado.");
  TEvtAfastTemp& lidos = Ler(inicio + nove + fim);
  TinfoAtestado& lista = lidos.infoAfastamento.iniAfastamento.infoAtestado();
  ASSERT_EQ(lista.Count(), 9);
  lista.New()->qtDiasAfast = 1;
  EXPECT_EQ(Contar(Gerar(lidos), "<infoAtestado>"), 10);
  int alertas = 0;
  for (const std::string& a : lidos.Gerador.ListaDeAlertas)
    alertas += Tem(a, "infoAtestado(Lista de Informações de Atestados) - Número de ocorrências maior que o máximo "
                      "permitido - Máximo 9.");
  EXPECT_EQ(alertas, 1);
}

TEST_F(S2230, S1_0WritesTheAcquisitionPeriodAndTheMandatesInItsSchemasOrderWithoutCertificates) {
  TEvtAfastTemp ev(c.get());
  PreencherS2230(ev);
  const std::string xml = Gerar(ev, veS01_00_00);
  EXPECT_TRUE(Tem(xml, "<observacao>Afastamento por acidente no trajeto</observacao></iniAfastamento>")) << xml;
  EXPECT_FALSE(Tem(xml, "infoAtestado"));
  EXPECT_EQ(ev.infoAfastamento.iniAfastamento.infoAtestado().Count(), 2);  // kept all the same
  // One alert per certificate left out, and one per group the reason (01) does not take: each part
  // given is named, none dropped without a word.
  std::vector<std::string> alertas;
  for (const std::string& a : ev.AlertasLeiaute()) alertas.push_back(a.substr(a.find("S-2230: ")));
  EXPECT_EQ(alertas, (std::vector<std::string>{
                         "S-2230: nisTrab não cabe no leiaute S-1.0 e não será enviado.",
                         "S-2230: codCateg informado com a matrícula (o leiaute admite a categoria só sem a matrícula, e foi enviada a matrícula, matricula) "
                         "e não será enviado.",
                         "S-2230: perAquis não cabe com o motivo codMotAfast \"01\" e não será enviado.",
                         "S-2230: infoAtestado não cabe no leiaute S-1.0 e não será enviado.",
                         "S-2230: infoAtestado não cabe no leiaute S-1.0 e não será enviado.",
                         "S-2230: infoCessao não cabe com o motivo codMotAfast \"01\" e não será enviado.",
                         "S-2230: infoMandSind não cabe com o motivo codMotAfast \"01\" e não será enviado.",
                         "S-2230: infoMandElet não cabe com o motivo codMotAfast \"01\" e não será enviado."}));
  // Each group with the reason that takes it, in the schema's place.
  TiniAfastamento& i = ev.infoAfastamento.iniAfastamento;
  i.infoMesmoMtv = snfNada;
  i.tpAcidTransito = tpatNao;
  i.infoAtestado().Clear();
  const struct {
    tpMotivosAfastamento motivo;
    std::string grupo;
  } casos[] = {
      {mtvGozoFeriasRecesso, "<perAquis><dtInicio>2023-03-01</dtInicio><dtFim>2024-02-28</dtFim></perAquis>"},
      {mtvCessaoRequisicao, "<infoCessao><cnpjCess>11222333000181</cnpjCess><infOnus>2</infOnus></infoCessao>"},
      {mtvMandatoSindical,
       "<infoMandSind><cnpjSind>11444777000161</cnpjSind><infOnusRemun>2</infOnusRemun></infoMandSind>"},
      {mtvMandatoEleitoralSemRemuneracao,
       "<infoMandElet><cnpjMandElet>11222333000181</cnpjMandElet><indRemunCargo>N</indRemunCargo></infoMandElet>"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.grupo);
    i.codMotAfast = k.motivo;
    const std::string x = Gerar(ev, veS01_00_00);
    EXPECT_TRUE(Tem(x, "</observacao>" + k.grupo + "</iniAfastamento>")) << x;
    EXPECT_EQ(ev.AlertasLeiaute().Count(), 5);  // the three other groups, the bond's NIS and category
  }
  i.codMotAfast = mtvGozoFeriasRecesso;
  i.perAquis.dtFim = 0;
  EXPECT_TRUE(Tem(Gerar(ev, veS01_00_00), "<perAquis><dtInicio>2023-03-01</dtInicio></perAquis>"));
  // 2.x has no acquisition period nor elective mandate: each given is named in the Log.
  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00}) {
    const std::string x = Gerar(ev, v);
    EXPECT_FALSE(Tem(x, "perAquis") || Tem(x, "infoMandElet"));
    std::string alertas2x;
    for (const std::string& a : ev.AlertasLeiaute()) alertas2x += a + "\n";
    EXPECT_TRUE(Tem(alertas2x, "perAquis não cabe no leiaute")) << alertas2x;
    EXPECT_TRUE(Tem(alertas2x, "infoMandElet não cabe no leiaute")) << alertas2x;
  }
}

TEST_F(S2230, FullS1_0TextIsSignedAndValidAndTellsTheCertificatesLeftOut) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  auto valido = [&](const std::string& texto) {
    TEvtAfastTemp* ev = &Ler(texto, veS01_00_00);
    const std::string xml = ev->XML();
    EXPECT_TRUE(XMLContemAssinatura(xml));
    std::string saida;
    EXPECT_TRUE(esocialtest::XmlLintAceita(
        xml, esocialtest::SchemaOficial(esocialtest::PastaOficial(veS01_00_00), "evtAfastTemp.xsd"), dir.Path(), &saida))
        << saida;
    return ev;
  };
  // The 2.x text of an accident, without the groups its reason does not take in S-1.0.
  TEvtAfastTemp& ev = *valido(esocialtest::SemSecaoIni(esocialtest::SemSecaoIni(base, "infoCessao"), "infoMandSind"));
  const std::string xml = ev.XML();
  EXPECT_TRUE(Tem(xml, "<iniAfastamento><dtIniAfast>2024-03-01</dtIniAfast><codMotAfast>01</codMotAfast>")) << xml;
  EXPECT_FALSE(Tem(xml, "infoAtestado"));
  // The 2.x text's NIS, which S-1.0 has no place for, is named too, and the category given beside
  // the registration number (S-1.0 takes it only without one).
  const std::string categoria = "S-2230: seção [ideVinculo], chave codCateg (linha 19), valor \"101\": não será enviado; ";
  ASSERT_EQ(ev.AlertasLeiaute().Count(), 4);
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 4) << ev.Gerador.ListaDeAlertas.Text();
  for (const std::string& a : ev.AlertasLeiaute())
    EXPECT_TRUE(Tem(a, "S-2230: infoAtestado não cabe no leiaute S-1.0 e não será enviado.") ||
                Tem(a, "S-2230: nisTrab não cabe no leiaute S-1.0 e não será enviado.") || Tem(a, categoria))
        << a;
  // Each group of S-1.0 with the reason that takes it.
  for (const auto& [variante, grupo] : std::vector<std::pair<std::string, std::string>>{
           {"S10-ferias", "<codMotAfast>15</codMotAfast><observacao>Ferias</observacao><perAquis><dtInicio>"
                          "2023-03-01</dtInicio><dtFim>2024-02-28</dtFim></perAquis>"},
           {"S10-cessao", "<infoCessao><cnpjCess>11222333000181</cnpjCess><infOnus>2</infOnus></infoCessao>"},
           {"S10-mandsind", "<infoMandSind><cnpjSind>11444777000161</cnpjSind><infOnusRemun>2</infOnusRemun>"},
           {"S10-mandelet", "<infoMandElet><cnpjMandElet>11222333000181</cnpjMandElet><indRemunCargo>N"}}) {
    SCOPED_TRACE(variante);
    TEvtAfastTemp* lido = valido(testpki::ReadFileBytes(FixtureDesligamento(teS2230, variante)));
    EXPECT_TRUE(Tem(lido->XML(), grupo)) << lido->XML();
    EXPECT_TRUE(Tem(lido->XML(), "<ideVinculo><cpfTrab>52998224725</cpfTrab><matricula>MAT-0001</matricula>"
                                 "</ideVinculo>"));
    // Only the category given beside the registration number is named.
    ASSERT_EQ(lido->AlertasLeiaute().Count(), 1);
    EXPECT_TRUE(Tem(lido->AlertasLeiaute()[0],
                    "S-2230: seção [ideVinculo], chave codCateg (linha 18), valor \"101\": não será enviado; "))
        << lido->AlertasLeiaute()[0];
  }
}

TEST_F(S2230, DefaultsOfTheStartAndValuesThatDoNotConvert) {
  // Missing, the accident's details are not informed (no reason is assumed: see the cases below).
  TEvtAfastTemp& ev =
      Ler(SubstituirTexto(SubstituirTexto(base, "tpAcidTransito=2\n", "", 0), "infoMesmoMtv=N\n", "", 0));
  EXPECT_EQ(ev.infoAfastamento.iniAfastamento.codMotAfast, mtvAcidenteDoencaTrabalho);
  EXPECT_EQ(ev.infoAfastamento.iniAfastamento.infoMesmoMtv, snfNada);
  EXPECT_EQ(ev.infoAfastamento.iniAfastamento.tpAcidTransito, tpatNao);
  // The start given without its date: that key's error (the start is never dropped with its reason).
  EXPECT_EQ(MensagemDe([&] {
              TEvtAfastTemp(c.get()).LerArqIni(SubstituirTexto(base, "dtIniAfast=01/03/2024", "dtIniAfast=", 0));
            }),
            "Evento evtAfastTemp, seção [iniAfastamento], chave dtIniAfast: valor não informado.");

  const struct {
    std::string antes, depois, mensagem;
  } casos[] = {
      {"origRetif=1", "origRetif=X", "Evento evtAfastTemp, seção [infoRetif], chave origRetif: valor \"X\" inválido."},
      {"codMotAfast=01", "codMotAfast=99",
       "Evento evtAfastTemp, seção [iniAfastamento], chave codMotAfast: valor \"99\" inválido."},
      {"codMotAfast=01\n", "", "Evento evtAfastTemp, seção [iniAfastamento], chave codMotAfast: valor não informado."},
      {"dtTermAfast=20/03/2024", "dtTermAfast=32/03/2024",
       "Evento evtAfastTemp, seção [fimAfastamento], chave dtTermAfast: valor \"32/03/2024\" inválido."},
      {"codCateg=101", "codCateg=7O1", "Evento evtAfastTemp, seção [ideVinculo], chave codCateg: valor \"7O1\" inválido."},
  };
  TNaoPeriodicos& g = *c->Eventos()->NaoPeriodicos();
  const int antes = g.S2230()->Count();
  for (const auto& k : casos) {
    EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(SubstituirTexto(base, k.antes, k.depois, 0)); }), k.mensagem);
    EXPECT_EQ(g.S2230()->Count(), antes);
  }
}

}  // namespace
