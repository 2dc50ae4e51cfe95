// S-1040, functions: the wording of a failure (the bare Id in front) and the INI default of the
// occupation code.
#include "esocial/events/pcesS1040.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/TabelasTestSupport.h"

namespace {

using esocialtest::MensagemDe;

// A function whose groups fail while being written.
class FuncaoQueFalha : public TEvtTabFuncao {
public:
  using TEvtTabFuncao::TEvtTabFuncao;

protected:
  void GerarIdeFuncao() override { throw EConvertError("'x' is not a valid integer value"); }
};

TEST(S1040Escrita, AFailureCarriesTheBareIdInFront) {
  TROZodIvavuv c;
  FuncaoQueFalha ev(&c);
  esocialtest::PreencherS1040(ev);
  EXPECT_EQ(MensagemDe([&] { ev.GerarXML(); }), esocialtest::kIdTabelas + "\r\n 'x' is not a valid integer value");
}

TEST(S1040Ini, AMissingOccupationCodeIsTheRequiredKeyError) {
  testing_support::TempDir dir;
  auto c = esocialtest::ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  const std::string base = testpki::ReadFileBytes(esocialtest::Fixture("S1040-completo.ini"));
  TEvtTabFuncao ev(c.get());
  // No occupation is assumed (the text "1" no schema takes).
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, "codCBO=212405\n", "", 0)); }),
            "Evento evtTabFuncao, seção [dadosFuncao], chave codCBO: valor não informado.");
}

}  // namespace
