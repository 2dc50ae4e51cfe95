// S-2245, training and qualification: the complementary group only with a date, the duration's
// separators, the defaults, the professionals' names and list limit, and values that do not convert.
#include "esocial/events/pcesS2245.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/NaoPeriodicosSaudeSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;

// Each test starts with its own component, set to layout 2.05.00 with the display of schema errors
// turned off, and with the complete fixture text in base. The reading tests change one piece of
// that text or rebuild its professionals, pass it to LerArqIni, and compare either the fields and
// XML or the message that MensagemDe returns. The test of names and list limit skips the INI text:
// it fills the event's fields directly and generates through Gerar, reading the generator's alerts
// after each run.
class S2245 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    base = testpki::ReadFileBytes(esocialtest::Fixture("S2245-completo.ini"));
  }
  // A failed GerarXML is recorded without stopping the test, so the caller still gets whatever
  // XML() holds.
  std::string Gerar(TEvtTreiCap& ev) {
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }

  // Members are destroyed in reverse order, so the component goes before the directory whose path
  // it was given.
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S2245, WithoutTrainingDateNoComplementNorProfessionals) {
  // The complement given without its date (or duration): that key's error, never the complement and
  // its professionals dropped.
  for (const char* linha : {"dtTreiCap=14/03/2024\n", "durTreiCap=8,5\n"}) {
    TEvtTreiCap ev(c.get());
    // The key is what comes before the first '=': "durTreiCap=8,5\n" gives "durTreiCap".
    const std::string chave = std::string(linha).substr(0, std::string(linha).find('='));
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, linha, "", 0)); }),
              "Evento evtTreiCap, seção [infoComplem], chave " + chave + ": valor não informado.");
  }
}

TEST_F(S2245, DurationSeparatorsRequiredCodesAndNoEarlierTrainingFlag) {
  for (const std::string dur : {"1,5", "1.5"}) {
    std::string texto = SubstituirTexto(base, "durTreiCap=8,5", "durTreiCap=" + dur, 0);
    // The line goes with its newline, so the key is absent and not merely empty.
    texto = SubstituirTexto(texto, "indTreinAnt=S\n", "", 0);
    TEvtTreiCap ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
    // The expected text is contiguous from infoComplem to ideProfResp, so it also pins the order
    // of the elements and the two decimals: both "1,5" and "1.5" become 1.50.
    EXPECT_NE(ev.XML().find("<infoComplem><dtTreiCap>2024-03-14</dtTreiCap><durTreiCap>1.50</durTreiCap>"
                            "<modTreiCap>3</modTreiCap><tpTreiCap>2</tpTreiCap><ideProfResp>"),
              std::string::npos)
        << ev.XML();
    // An absent key reads as tpNao, yet no element is written for it.
    EXPECT_EQ(ev.treiCap.infoComplem.indTreinAnt, tpNao);
    EXPECT_EQ(ev.XML().find("indTreinAnt"), std::string::npos);
  }
  // Neither the training's mode or kind nor a professional's kind or nationality is assumed.
  const struct {
    const char *linha, *secao;
  } casos[] = {{"modTreiCap=3\n", "infoComplem"},
               {"tpTreiCap=2\n", "infoComplem"},
               {"tpProf=2\n", "ideProfResp02"},
               {"nacProf=2\n", "ideProfResp02"}};
  for (const auto& k : casos) {
    TEvtTreiCap ev(c.get());
    const std::string chave = std::string(k.linha).substr(0, std::string(k.linha).find('='));
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, k.linha, "", 0)); }),
              std::string("Evento evtTreiCap, seção [") + k.secao + "], chave " + chave + ": valor não informado.");
  }
}

TEST_F(S2245, ProfessionalNamesOfTwoToSeventyCharactersAndTheListLimit) {
  TEvtTreiCap ev(c.get());
  esocialtest::PreencherS2245(ev);
  TIdeProfRespCollection& lista = ev.treiCap.infoComplem.ideProfResp;
  // Two and seventy characters are the two ends of the accepted length, tried together in one
  // generation that must give no alert.
  lista[0]->nmProf = "AB";
  lista[1]->nmProf = std::string(70, 'N');
  Gerar(ev);
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0) << ev.Gerador.ListaDeAlertas.Text();
  // One character too many gives an alert, not a failure: Gerar still expects GerarXML to succeed.
  lista[1]->nmProf = std::string(71, 'N');
  Gerar(ev);
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 1) << ev.Gerador.ListaDeAlertas.Text();

  // A valid name again, so the list's size is the only thing left to raise an alert.
  lista[1]->nmProf = "JOHN TRAINER";
  while (lista.Count() < 100) *lista.New() = *lista[0];
  // The limit does not cut the list: all 100 are written, one above the maximum of 99.
  EXPECT_EQ(Contar(Gerar(ev), "<ideProfResp>"), 100);
  // The count is 1 and not 2 because the alert of the previous generation, for the 71-character
  // name, is no longer in the list.
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 1);
  EXPECT_NE(ev.Gerador.ListaDeAlertas[0].find(
                "ideProfResp(Lista de Informações relativas ao profissional responsável pelo "
                "treinamento/capacitação/exercício simulado) - Número de ocorrências maior que o máximo permitido - "
                "Máximo 99."),
            std::string::npos)
      << ev.Gerador.ListaDeAlertas[0];
}

TEST_F(S2245, NinetyNineProfessionalSectionsAreRead) {
  std::string texto = base.substr(0, base.find("[ideProfResp01]"));
  const auto profissional = [](int i) {
    // The section number is padded to two digits (1 gives "01"), while the name carries the plain
    // number, so each item can be told apart.
    return "[ideProfResp" + IntParaTextoComZeros(i, 2) + "]\nnmProf=PROF " + std::to_string(i) +
           "\ntpProf=1\nformProf=Tecnico\ncodCBO=351605\nnacProf=1\n";
  };
  for (int i = 1; i <= 99; ++i) texto += profissional(i);
  TEvtTreiCap ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
  ASSERT_EQ(ev.treiCap.infoComplem.ideProfResp.Count(), 99);
  // The index starts at zero, so 98 is the last item; its name shows that the order was kept, not
  // just the count.
  EXPECT_EQ(ev.treiCap.infoComplem.ideProfResp[98]->nmProf, "PROF 99");
  // A hundredth numbered as two digits cut it ([ideProfResp10] again, with other values) is refused,
  // never taken for the tenth.
  TEvtTreiCap cem(c.get());
  // Finding the text at position 0 means the message must begin with it; the line numbers that
  // follow are left unchecked.
  EXPECT_EQ(MensagemDe([&] { cem.LerArqIni(texto + profissional(100)); }).find(
                "Evento evtTreiCap: a seção [ideProfResp10] aparece duas vezes (linhas "),
            0u);
}

TEST_F(S2245, ValuesThatDoNotConvertNameSectionKeyAndValue) {
  const struct {
    std::string antes, depois, mensagem;
  } casos[] = {
      {"durTreiCap=8,5", "durTreiCap=abc",
       "Evento evtTreiCap, seção [infoComplem], chave durTreiCap: valor \"abc\" inválido."},
      {"dtTreiCap=14/03/2024", "dtTreiCap=14/13/2024",
       "Evento evtTreiCap, seção [infoComplem], chave dtTreiCap: valor \"14/13/2024\" inválido."},
      {"tpProf=2", "tpProf=3", "Evento evtTreiCap, seção [ideProfResp02], chave tpProf: valor \"3\" inválido."},
  };
  for (const auto& k : casos) {
    TEvtTreiCap ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, k.antes, k.depois, 0)); }), k.mensagem);
    // A refused load must leave no XML behind, not even for the sections before the bad value.
    EXPECT_TRUE(ev.XML().empty());
  }
}

}  // namespace
