// S-1070, processes: what depends on the kind of process and on the layout, the court's group and
// its key, the suspensions (their defaults, their numbered sections and their limit).
#include "esocial/events/pcesS1070.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosHorarioAmbienteProcessoSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;
using esocialtest::PreencherS1070;

// Each test starts from its own component and its own copy of the complete INI fixture. Gerar
// writes an event filled in code, while LidoEGerado first fills one from INI text. The layout
// lives in the component's configuration and not in the event, so it stays as the last Gerar left
// it.
class S1070 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    base = testpki::ReadFileBytes(esocialtest::FixtureCompleta(teS1070));
  }
  // The version is set on every call, so leaving the argument out returns to 2.05.00 after a call
  // with another layout.
  std::string Gerar(TEvtTabProcesso& ev, TVersaoeSocial versao = ve02_05_00) {
    c->Configuracoes()->Geral()->VersaoDF = versao;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  // The INI text read (a schema failure does not matter here) and the event written again.
  std::string LidoEGerado(TEvtTabProcesso& ev, const std::string& texto) {
    // Only this exception type is absorbed; another one escapes and fails the test. The event
    // keeps what was read before the throw, and Gerar then writes from it.
    try {
      ev.LerArqIni(texto);
    } catch (const EROZodIvavuvException&) {
    }
    return Gerar(ev);
  }

  // Declared before the component so that it is destroyed after it: members go in reverse order,
  // and the component was built on this directory's path.
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S1070, AuthorshipForJudicialProcessesAndTheNoteFromLayout2_04_02) {
  TEvtTabProcesso ev(c.get());
  PreencherS1070(ev, mlInclusao);
  EXPECT_NE(Gerar(ev).find("<dadosProc><indAutoria>1</indAutoria><indMatProc>1</indMatProc>"
                           "<observacao>Contribuicao suspensa por liminar</observacao><dadosProcJud>"),
            std::string::npos)
      << ev.XML();
  // The author filled for the judicial process is still in the event; the change of kind alone
  // keeps it out of the XML. impOutros is written as 99.
  ev.InfoProcesso.ideProcesso.tpProc = tpAdministrativo;
  ev.InfoProcesso.dadosProc().indMatProc = impOutros;
  EXPECT_NE(Gerar(ev).find("<dadosProc><indMatProc>99</indMatProc><observacao>"), std::string::npos) << ev.XML();
  // The note is still filled when 2.04.01 leaves it out, so its absence there comes from the
  // layout. The last step empties it under 2.05.00, where an empty note writes no tag.
  for (TVersaoeSocial v : {ve02_04_02, veS01_00_00}) EXPECT_NE(Gerar(ev, v).find("<observacao>"), std::string::npos);
  EXPECT_EQ(Gerar(ev, ve02_04_01).find("observacao"), std::string::npos);
  ev.InfoProcesso.dadosProc().observacao.clear();
  EXPECT_EQ(Gerar(ev).find("observacao"), std::string::npos);
}

// What nobody set is written empty with its alert (the builders' required-key check names it),
// never as a code: no kind of process, no author of a judicial one, no municipality 0.
TEST_F(S1070, KindAuthorAndMunicipalityNobodySetAreWrittenEmptyWithTheirAlerts) {
  TEvtTabProcesso ev(c.get());
  PreencherS1070(ev, mlInclusao);
  ev.InfoProcesso.dadosProc().indAutoria = TDadosProc::IndAutoriaNaoInformada;
  ev.InfoProcesso.dadosProc().DadosProcJud().codMunic = 0;
  std::string xml = Gerar(ev);
  EXPECT_NE(xml.find("<dadosProc><indAutoria/><indMatProc>1</indMatProc>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ufVara>SP</ufVara><codMunic/><idVara>12</idVara>"), std::string::npos) << xml;
  std::string alertas = ev.Gerador.ListaDeAlertas.Text();
  // The count shuts out a third alert and the two searches say which keys were named; either check
  // alone would let a wrong key through.
  EXPECT_EQ(Contar(alertas, "Nenhum valor informado"), 2) << alertas;
  EXPECT_NE(alertas.find("/indAutoria() - Nenhum valor informado"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("/codMunic() - Nenhum valor informado"), std::string::npos) << alertas;

  TEvtTabProcesso novo(c.get());
  PreencherS1070(novo, mlInclusao);
  novo.InfoProcesso.ideProcesso.tpProc = TIdeProcesso::TpProcNaoInformado;
  xml = Gerar(novo);
  // Not a judicial process that anybody stated: no author either.
  EXPECT_NE(xml.find("<ideProcesso><tpProc/><nrProc>"), std::string::npos) << xml;
  // PreencherS1070 did set an author here, so the tag is absent because of the unstated kind. The
  // single alert counted below shows that the omitted author is not reported as missing.
  EXPECT_NE(xml.find("<dadosProc><indMatProc>1</indMatProc>"), std::string::npos) << xml;
  alertas = novo.Gerador.ListaDeAlertas.Text();
  EXPECT_EQ(Contar(alertas, "Nenhum valor informado"), 1) << alertas;
  EXPECT_NE(alertas.find("/tpProc() - Nenhum valor informado"), std::string::npos) << alertas;
  // Fresh events with nothing filled: the not-informed values must be the initial ones, otherwise
  // a forgotten field would be written as a real code.
  EXPECT_EQ(TEvtTabProcesso(c.get()).InfoProcesso.ideProcesso.tpProc, TIdeProcesso::TpProcNaoInformado);
  EXPECT_EQ(TEvtTabProcesso(c.get()).InfoProcesso.dadosProc().indAutoria, TDadosProc::IndAutoriaNaoInformada);
}

TEST_F(S1070, TheCourtIsReadUnderUfVaraAndNeedsIt) {
  TEvtTabProcesso ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(base)) << ev.ErroValidacaoCompleto();
  EXPECT_NE(ev.XML().find("<dadosProcJud><ufVara>SP</ufVara><codMunic>3550308</codMunic><idVara>12</idVara>"
                          "</dadosProcJud>"),
            std::string::npos);
  // The court given by its other keys: the state is required, the court never dropped.
  TEvtTabProcesso sem(c.get());
  // The whole line goes, newline included, so the key is absent and not merely empty, while
  // codMunic and idVara still show that a court was meant.
  EXPECT_EQ(MensagemDe([&] { sem.LerArqIni(SubstituirTexto(base, "UfVara=SP\n", "", 0)); }),
            "Evento evtTabProcesso, seção [dadosProcJud], chave UfVara: valor não informado.");
  EXPECT_EQ(MensagemDe([&] { TEvtTabProcesso(c.get()).LerArqIni(SubstituirTexto(base, "codMunic=3550308\n", "", 0)); }),
            "Evento evtTabProcesso, seção [dadosProcJud], chave codMunic: valor não informado.");
  // Without the section there is no court.
  TEvtTabProcesso nenhum(c.get());
  ASSERT_TRUE(nenhum.LerArqIni(SubstituirTexto(base, "[dadosProcJud]\nUfVara=SP\ncodMunic=3550308\nidVara=12\n", "", 0)))
      << nenhum.ErroValidacaoCompleto();
  EXPECT_FALSE(nenhum.InfoProcesso.dadosProc().dadosProcJudInst());
  EXPECT_EQ(nenhum.XML().find("dadosProcJud"), std::string::npos);
}

TEST_F(S1070, SuspensionsEndAtFimAndASectionWithItsCodeOnlyIsRefused) {
  TEvtTabProcesso fim(c.get());
  // The newline in the pattern limits it to the code that is exactly 2. FIM in the first key ends
  // the list at that section, so the section's other keys make no second item.
  ASSERT_TRUE(fim.LerArqIni(SubstituirTexto(base, "codSusp=2\n", "codSusp=FIM\n", 0)));
  ASSERT_EQ(fim.InfoProcesso.dadosProc().infoSusp().Count(), 1);
  EXPECT_EQ(fim.InfoProcesso.dadosProc().infoSusp()[0]->codSusp, "12345678901234");  // 14 digits, whole

  // The suspension's kind and deposit are required: no default states them.
  const std::string texto = base.substr(0, base.find("[infoSusp01]")) + "[infoSusp01]\ncodSusp=77\n";
  // The text stops right after a first suspension that has nothing but its code, and the cases
  // below append the keys they need. With three keys missing, indSusp is the one named.
  TEvtTabProcesso so(c.get());
  EXPECT_EQ(MensagemDe([&] { so.LerArqIni(texto); }),
            "Evento evtTabProcesso, seção [infoSusp01], chave indSusp: valor não informado.");
  TEvtTabProcesso semDeposito(c.get());
  const std::string xml = LidoEGerado(semDeposito, texto + "indSusp=01\ndtDecisao=01/03/2024\nindDeposito=N\n");
  EXPECT_NE(xml.find("<infoSusp><codSusp>77</codSusp><indSusp>01</indSusp><dtDecisao>2024-03-01</dtDecisao>"
                     "<indDeposito>N</indDeposito></infoSusp></dadosProc>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(MensagemDe([&] { TEvtTabProcesso(c.get()).LerArqIni(texto + "indSusp=01\ndtDecisao=01/03/2024\n"); }),
            "Evento evtTabProcesso, seção [infoSusp01], chave indDeposito: valor não informado.");
  // The decision's date too: never the zero date.
  EXPECT_EQ(MensagemDe([&] { TEvtTabProcesso(c.get()).LerArqIni(texto + "indSusp=01\nindDeposito=N\n"); }),
            "Evento evtTabProcesso, seção [infoSusp01], chave dtDecisao: valor não informado.");

  TEvtTabProcesso nenhuma(c.get());
  EXPECT_EQ(LidoEGerado(nenhuma, base.substr(0, base.find("[infoSusp01]"))).find("infoSusp"), std::string::npos);
  EXPECT_FALSE(nenhuma.InfoProcesso.dadosProc().infoSuspInst());
}

TEST_F(S1070, NinetyNineSuspensionSectionsAndAHundredSuspensionsInCode) {
  // The text is rebuilt from what precedes the suspensions, 99 generated sections and the fixture
  // from [novaValidade] on. Section numbers take two digits, 01 to 99, so 99 is as many as the INI
  // text can name.
  std::string texto = base.substr(0, base.find("[infoSusp01]"));
  for (int i = 1; i <= 99; ++i)
    texto += "[infoSusp" + IntParaTextoComZeros(i, 2) + "]\ncodSusp=" + std::to_string(i) + "\nindSusp=01\ndtDecisao=01/03/2024\nindDeposito=N\n";
  texto += base.substr(base.find("[novaValidade]"));
  TEvtTabProcesso ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
  TInfoSuspCollection& lista = ev.InfoProcesso.dadosProc().infoSusp();
  ASSERT_EQ(lista.Count(), 99);
  EXPECT_EQ(lista[98]->codSusp, "99");

  *lista.New() = {"100", siDepositoJudicial, EncodeDate(2024, 3, 1), tpSim};
  // The hundredth item exists only in memory, beyond the limit of 99. The writer keeps it, giving
  // 100 groups, and reports the excess by an alert instead of cutting the list or failing.
  const std::string xml = Gerar(ev);
  EXPECT_EQ(Contar(xml, "<infoSusp>"), 100);
  esocialtest::EsperarAlertaMaximo99(ev.Gerador, "infoSusp", "Lista de Informações de Suspensão");
}

TEST_F(S1070, ValuesThatDoNotConvertNameSectionKeyAndValue) {
  const struct {
    std::string antes, depois, mensagem;
    TVersaoeSocial versao = ve02_05_00;
  } casos[] = {
      // S-1.0 lists the kinds 1, 2 and 4: a benefit number (3) is no code there.
      {"tpProc=2", "tpProc=3", "Evento evtTabProcesso, seção [ideProcesso], chave tpProc: valor \"3\" inválido.",
       veS01_00_00},
      {"dtDecisao=15/02/2024", "dtDecisao=31/02/2024",
       "Evento evtTabProcesso, seção [infoSusp01], chave dtDecisao: valor \"31/02/2024\" inválido."},
      {"tpProc=2", "tpProc=7", "Evento evtTabProcesso, seção [ideProcesso], chave tpProc: valor \"7\" inválido."},
      {"indMatProc=1", "indMatProc=9", "Evento evtTabProcesso, seção [dadosProc], chave indMatProc: valor \"9\" inválido."},
      {"codMunic=3550308", "codMunic=SP", "Evento evtTabProcesso, seção [dadosProcJud], chave codMunic: valor \"SP\" inválido."},
      {"indDeposito=N", "indDeposito=T", "Evento evtTabProcesso, seção [infoSusp01], chave indDeposito: valor \"T\" inválido."},
  };
  for (const auto& k : casos) {
    // Set for each row, since the first leaves S-1.0 in the shared configuration and the others
    // expect 2.05.00.
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtTabProcesso ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, k.antes, k.depois, 0)); }), k.mensagem);
    // The event is new in each row, so an empty XML shows that the failed conversion stopped the
    // reading before anything was written.
    EXPECT_TRUE(ev.XML().empty());
  }
}

}  // namespace
