// S-1050, working hours: the breaks as each kind writes them, the data group's defaults, the
// break list's limit and the numbered break sections of the INI reader.
#include "esocial/events/pcesS1050.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosHorarioAmbienteProcessoSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::Grupo;
using esocialtest::MensagemDe;

// These tests check how a working-hours event is written and read. Each test gets a component set
// to layout 2.05.00 and, in base, a complete INI text. A test either fills an event in code and
// writes it through Gerar, or edits base by text substitution and loads it with LerArqIni. Each
// event is built on the component c, so it is a local of the test body and is gone before the
// fixture releases c.
class S1050 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    base = testpki::ReadFileBytes(esocialtest::FixtureCompleta(teS1050));
  }
  // EXPECT rather than ASSERT: after a failed write the text is still returned, so the caller's
  // comparison also shows what was written.
  std::string Gerar(TEvtTabHorTur& ev) {
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }

  // Members are destroyed in reverse order, so declaring dir before c makes the component go
  // before the directory it was set up on.
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S1050, AFixedBreakHasItsTimesAVariableOneKeepsThemInTheObjectOnly) {
  TEvtTabHorTur ev(c.get());
  esocialtest::PreencherS1050(ev, mlInclusao);
  EXPECT_EQ(Grupo(Gerar(ev), "dadosHorContratual"),
            "<dadosHorContratual><hrEntr>0800</hrEntr><hrSaida>1800</hrSaida><durJornada>480</durJornada>"
            "<perHorFlexivel>N</perHorFlexivel>"
            "<horarioIntervalo><tpInterv>1</tpInterv><durInterv>60</durInterv><iniInterv>1200</iniInterv>"
            "<termInterv>1300</termInterv></horarioIntervalo>"
            "<horarioIntervalo><tpInterv>2</tpInterv><durInterv>15</durInterv></horarioIntervalo>"
            "</dadosHorContratual>");
  // Index 1 is the second break, the variable one. Its times are still in the object after the
  // write, so the writer skips them by kind and does not clear them.
  const THorarioIntervaloCollectionItem& variavel = *ev.InfoHorContratual.dadosHorContratual().horarioIntervalo[1];
  EXPECT_EQ(variavel.iniInterv, "1530");
  EXPECT_EQ(variavel.termInterv, "1545");
}

TEST_F(S1050, LengthsOfZeroAreWrittenAndDataNeverSetStillWritesItsGroup) {
  TEvtTabHorTur ev(c.get());
  ev.InfoHorContratual.ideHorContratual.codHorContrat = "H1";
  ev.InfoHorContratual.ideHorContratual.iniValid = "2024-01";
  // The kind is left at its default, which comes out as tpInterv 1, a fixed break. That is why the
  // two times set here are written.
  THorarioIntervaloCollectionItem* h = ev.InfoHorContratual.dadosHorContratual().horarioIntervalo.New();
  h->iniInterv = "1200";
  h->termInterv = "1300";
  EXPECT_EQ(Grupo(Gerar(ev), "dadosHorContratual"),
            "<dadosHorContratual><hrEntr/><hrSaida/><durJornada>0</durJornada><perHorFlexivel>S</perHorFlexivel>"
            "<horarioIntervalo><tpInterv>1</tpInterv><durInterv>0</durInterv><iniInterv>1200</iniInterv>"
            "<termInterv>1300</termInterv></horarioIntervalo></dadosHorContratual>");
  // Empty times are written as empty elements and told in the alerts; the write itself still
  // succeeds.
  const std::string alertas = ev.Gerador.ListaDeAlertas.Text();
  EXPECT_NE(alertas.find("/hrEntr() - Nenhum valor informado."), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("/hrSaida() - Nenhum valor informado."), std::string::npos) << alertas;
}

TEST_F(S1050, AHundredBreaksAreAllWrittenWithOneAlert) {
  TEvtTabHorTur ev(c.get());
  esocialtest::PreencherS1050(ev);
  // The loop tops the list up to 100, whatever PreencherS1050 put in it. The added breaks are
  // variable, so their empty times are not written.
  THorarioIntervaloCollection& lista = ev.InfoHorContratual.dadosHorContratual().horarioIntervalo;
  while (lista.Count() < 100) *lista.New() = {tinHorarioVariavel, 10, "", ""};
  const std::string xml = Gerar(ev);
  // The limit of 99 is not a cut: the hundredth break is written too and only an alert tells of
  // it.
  EXPECT_EQ(Contar(xml, "<horarioIntervalo>"), 100);
  esocialtest::EsperarAlertaMaximo99(ev.Gerador, "horarioIntervalo", "Lista de Horário de Intervalo");
  // Indexes start at zero, so 99 is the hundredth break. The zero count after the second write
  // also shows that each write starts a fresh alert list.
  lista.Delete(99);
  Gerar(ev);
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0);
}

TEST_F(S1050, BreakSectionsEndAtFimAndNothingIsReadAfterTheEnd) {
  // A break numbered after a gap would never be read: refused naming it.
  const std::string texto = SubstituirTexto(base, "[horarioIntervalo02]", "[horarioIntervalo03]", 0);
  // The text now has sections 01 and 03. The reader stops at the absent 02, then finds 03 behind
  // the end and refuses the whole event.
  TEvtTabHorTur lacuna(c.get());
  EXPECT_EQ(esocialtest::MensagemDe([&] { lacuna.LerArqIni(texto); }),
            "Evento evtTabHorTur, seção [horarioIntervalo03]: a lista terminou antes, na seção [horarioIntervalo02] "
            "(ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.");
  // The length of the day, flexible hours and each break's length are required and never assumed.
  for (const char* chave : {"durJornada=480\n", "perHorFlexivel=N\n"}) {
    TEvtTabHorTur sem(c.get());
    // The expected key is the removed line up to its equals sign: "durJornada=480\n" gives
    // "durJornada".
    EXPECT_EQ(esocialtest::MensagemDe([&] { sem.LerArqIni(SubstituirTexto(base, chave, "", 0)); }),
              "Evento evtTabHorTur, seção [dadosHorContratual], chave " +
                  std::string(chave).substr(0, std::string(chave).find('=')) + ": valor não informado.");
  }

  // A tpInterv of "FIM" ends the list (nothing numbered after).
  TEvtTabHorTur fim(c.get());
  // The end mark goes into section 01, so the list ends before its first break. Section 02 must
  // also be renamed below, or it would be refused as numbered after the end.
  const std::string comFim = SubstituirTexto(base, "tpInterv=1", "tpInterv=FIM", 0);
  ASSERT_TRUE(fim.LerArqIni(SubstituirTexto(comFim, "[horarioIntervalo02]", "[outroIntervalo02]", 0)));
  EXPECT_EQ(fim.InfoHorContratual.dadosHorContratual().horarioIntervalo.Count(), 0);
  // The untouched text is the control: both of its breaks are read.
  TEvtTabHorTur ambos(c.get());
  ASSERT_TRUE(ambos.LerArqIni(base));
  EXPECT_EQ(ambos.InfoHorContratual.dadosHorContratual().horarioIntervalo.Count(), 2);
  // A variable break has no fixed start nor end: a time given for it is refused naming both keys,
  // never dropped.
  for (const std::string chave : {"iniInterv", "termInterv"}) {
    TEvtTabHorTur variavel(c.get());
    EXPECT_EQ(MensagemDe([&] {
                // The length 15 belongs to section 02, whose kind is 2, so the key added right
                // after it lands in the variable break.
                variavel.LerArqIni(SubstituirTexto(base, "durInterv=15\n", "durInterv=15\n" + chave + "=1530\n", 0));
              }),
              "Evento evtTabHorTur, seção [horarioIntervalo02], chave " + chave +
                  ": valor \"1530\" informado com tpInterv \"2\", que não o admite.");
  }
}

TEST_F(S1050, NinetyNineBreakSectionsAreReadAndTheListEnds) {
  std::string texto = base.substr(0, base.find("[horarioIntervalo01]"));
  // Each break's length is its own number: i = 7 gives section [horarioIntervalo07] with
  // durInterv=7. The numbers are padded to two digits.
  for (int i = 1; i <= 99; ++i)
    texto += "[horarioIntervalo" + IntParaTextoComZeros(i, 2) + "]\ntpInterv=2\ndurInterv=" + std::to_string(i) + "\n";
  texto += base.substr(base.find("[novaValidade]"));
  TEvtTabHorTur ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();  // 99 breaks are within the schema
  const THorarioIntervaloCollection& l = ev.InfoHorContratual.dadosHorContratual().horarioIntervalo;
  ASSERT_EQ(l.Count(), 99);
  // Index 98 must hold section 99. Its length of 99 shows that the last section was read and that
  // the order was kept.
  EXPECT_EQ(l[98]->durInterv, 99);
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0);
}

TEST_F(S1050, IntegersOutsideTheirRangeAreRefusedNotCut) {
  TEvtTabHorTur grande(c.get());
  c->Configuracoes()->Geral()->ExibirErroSchema = false;
  // A 64-bit length is read whole; the writer and the schema tell it is too long.
  const std::string msg =
      MensagemDe([&] { grande.LerArqIni(SubstituirTexto(base, "durJornada=480", "durJornada=5000000000", 0)); });
  // 5000000000 is above 4294967296, so a 32-bit field would have kept 705032704. The event keeps
  // the value it read even though the load then failed.
  EXPECT_EQ(grande.InfoHorContratual.dadosHorContratual().durJornada, 5000000000LL);
  EXPECT_NE(msg.find("Tamanho maior que o máximo permitido [5000000000]"), std::string::npos) << msg;
  TEvtTabHorTur intervalo(c.get());
  // A break's length has a narrower range than the day's: the same number is refused while
  // reading, with an error that names section and key.
  EXPECT_EQ(MensagemDe([&] { intervalo.LerArqIni(SubstituirTexto(base, "durInterv=60", "durInterv=5000000000", 0)); }),
            "Evento evtTabHorTur, seção [horarioIntervalo01], chave durInterv: valor \"5000000000\" inválido.");
}

}  // namespace
