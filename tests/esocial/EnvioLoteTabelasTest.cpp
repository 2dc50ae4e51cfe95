// A lot with one table event of each kind S-1005, S-1010, S-1020, S-1030, S-1035, S-1040 (layout
// 2.05.00), read from their INI fixtures and sent to the local eSocial test server.
#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvLoteEventos.h"
#include "framework/ZIDiUtil.h"
#include "tests/esocial/TabelasTestSupport.h"
#include "tests/esocial/WebServicesTestSupport.h"

namespace {

using namespace esocialserver;
using wstest::Ambiente;

TEST(EnvioLoteTabelas, OneEventOfEachKindGoesOutInTheGroupsOrder) {
  Ambiente a;
  a.Conf().Geral()->VersaoDF = ve02_05_00;
  const char* tipos[] = {"S1040", "S1035", "S1030", "S1020", "S1010", "S1005"};  // loaded backwards on purpose
  int sequencial = 1;
  for (const char* tipo : tipos) {
    std::string ini = testpki::ReadFileBytes(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/" + tipo + "-completo.ini");
    // Each event gets an identifier of its own.
    ini = SubstituirTexto(ini, "Id=" + esocialtest::kIdTabelas, "", 0);
    ini = SubstituirTexto(ini, "Sequencial=1", "Sequencial=" + std::to_string(++sequencial), 0);
    ASSERT_TRUE(a.Componente->Eventos()->LoadFromStringINI(ini)) << tipo;
  }
  ASSERT_EQ(a.Componente->Eventos()->Iniciais()->Count() + a.Componente->Eventos()->Tabelas()->Count(), 6);

  wstest::EsperarLoteValidoNaOrdem(a, 1, {"evtTabEstab", "evtTabRubrica", "evtTabLotacao", "evtTabCargo",
                                          "evtTabCarreira", "evtTabFuncao"});
}

}  // namespace
