// S-2221, toxicological exam: the refusal's default, a missing examination date, the physician's
// state of one letter and values that do not convert.
#include "esocial/events/pcesS2221.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/NaoPeriodicosSaudeSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::MensagemDe;

class S2221 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    base = testpki::ReadFileBytes(esocialtest::Fixture("S2221-completo.ini"));
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S2221, ARefusalIsNeverAssumedAndAOneLetterStateGivesNoAlert) {
  // Missing or empty, the refusal (or its absence) is the required-key error: no event is made.
  for (const std::string depois : {"", "indRecusa=\n"}) {
    TEvtToxic ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, "indRecusa=S\n", depois, 0)); }),
              "Evento evtToxic, seção [toxicologico], chave indRecusa: valor não informado.");
    EXPECT_TRUE(ev.XML().empty());
  }
  TEvtToxic ev(c.get());
  // The official schema wants two letters: the one-letter state is written as given and refused there.
  EXPECT_THROW(ev.LerArqIni(SubstituirTexto(base, "ufCRM=SP", "ufCRM=S", 0)), EROZodIvavuvException);
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find("<ufCRM>S</ufCRM><indRecusa>S</indRecusa></toxicologico>"), std::string::npos) << ev.XML();
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0) << ev.Gerador.ListaDeAlertas.Text();
}

TEST_F(S2221, AMissingExaminationDateIsWrittenEmptyWithItsAlert) {
  // From the INI text: the required-key error, no date assumed.
  TEvtToxic ev(c.get());
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, "dtExame=12/03/2024\n", "", 0)); }),
            "Evento evtToxic, seção [toxicologico], chave dtExame: valor não informado.");
  // Filled in code without it: written empty with its alert, which the schema failure carries.
  TEvtToxic codigo(c.get());
  ASSERT_TRUE(codigo.LerArqIni(base));
  TEvtToxic ev2(c.get());
  ev2.IdeEvento = codigo.IdeEvento;
  ev2.IdeEmpregador = codigo.IdeEmpregador;
  ev2.IdeVinculo = codigo.IdeVinculo;
  ev2.toxicologico = codigo.toxicologico;
  ev2.toxicologico.dtExame = 0;
  ASSERT_TRUE(ev2.GerarXML());
  EXPECT_NE(ev2.XML().find("<toxicologico><dtExame/><cnpjLab>"), std::string::npos) << ev2.XML();
  EXPECT_NE(ev2.Gerador.ListaDeAlertas.Text().find("/dtExame() - Nenhum valor informado"), std::string::npos)
      << ev2.Gerador.ListaDeAlertas.Text();
  const std::string gerado = ev2.XML();
  const std::string msg = MensagemDe([&] { ev2.SetXML(gerado); });
  EXPECT_EQ(msg.rfind("Falha na validação dos dados do evento: EvtToxic-v02_05_00\r\n", 0), 0u) << msg;
  EXPECT_NE(msg.find("/dtExame() - Nenhum valor informado"), std::string::npos) << msg;
}

TEST_F(S2221, ValuesThatDoNotConvertNameSectionKeyAndValue) {
  const struct {
    std::string antes, depois, mensagem;
  } casos[] = {
      {"dtExame=12/03/2024", "dtExame=31/02/2024",
       "Evento evtToxic, seção [toxicologico], chave dtExame: valor \"31/02/2024\" inválido."},
      {"indRecusa=S", "indRecusa=X", "Evento evtToxic, seção [toxicologico], chave indRecusa: valor \"X\" inválido."},
      {"tpInsc=1", "tpInsc=9", "Evento evtToxic, seção [ideEmpregador], chave tpInsc: valor \"9\" inválido."},
  };
  for (const auto& k : casos) {
    TEvtToxic ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, k.antes, k.depois, 0)); }), k.mensagem);
    EXPECT_TRUE(ev.XML().empty());
  }
}

}  // namespace
