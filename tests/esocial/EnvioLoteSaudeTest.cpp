// Lots of the non-periodic health, safety and exclusion events read from their INI fixtures and
// sent to the local eSocial test server: 2.05.00 with S-2210, S-2220, S-2221, S-2245, S-2400 and
// S-3000; S-1.0 with S-2210, S-2220, S-2240 and S-3000. The server finds each lot valid and the
// events go out in the group's order.
#include <gtest/gtest.h>

#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvLoteEventos.h"
#include "framework/ZIDiUtil.h"
#include "tests/esocial/NaoPeriodicosSaudeSupport.h"
#include "tests/esocial/WebServicesTestSupport.h"

namespace {

using wstest::Ambiente;

struct LoteSaude {
  TVersaoeSocial versao;
  std::vector<std::string> fixtures;  // loaded backwards on purpose
  std::vector<std::string> raizes;    // in the group's order
};

class EnvioLoteSaude : public ::testing::TestWithParam<LoteSaude> {};

TEST_P(EnvioLoteSaude, OneEventOfEachKindGoesOutInTheGroupsOrder) {
  Ambiente a;
  a.Conf().Geral()->VersaoDF = GetParam().versao;
  for (const std::string& f : GetParam().fixtures) {
    std::string ini = testpki::ReadFileBytes(esocialtest::Fixture(f));
    // Each event gets an identifier of its own.
    const size_t id = ini.find("Id=");
    ini.erase(id, ini.find('\n', id) - id);
    ASSERT_TRUE(a.Componente->Eventos()->LoadFromStringINI(ini)) << f;
  }
  ASSERT_EQ(a.Componente->Eventos()->NaoPeriodicos()->Count(), static_cast<int>(GetParam().fixtures.size()));

  wstest::EsperarLoteValidoNaOrdem(a, 2, GetParam().raizes);
}

INSTANTIATE_TEST_SUITE_P(
    Saude, EnvioLoteSaude,
    ::testing::Values(LoteSaude{ve02_05_00,
                           {"S3000-completo.ini", "S2400-completo.ini", "S2245-completo.ini", "S2221-completo.ini",
                            "S2220-completo.ini", "S2210-completo.ini"},
                           {"evtCAT", "evtMonit", "evtToxic", "evtTreiCap", "evtCdBenPrRP", "evtExclusao"}},
                      LoteSaude{veS01_00_00,
                           {"S3000-completo.ini", "S2240-completo.ini", "S2220-completo.ini", "S2210-S10-completo.ini"},
                           {"evtCAT", "evtMonit", "evtExpRisco", "evtExclusao"}}),
    [](const ::testing::TestParamInfo<LoteSaude>& i) { return "v" + VersaoeSocialToStr(i.param.versao); });

}  // namespace
