// Codes shared by all events, and the behaviours that set some converters apart from the plain
// "code at the ordinal" rule.
#include <gtest/gtest.h>

#include "esocial/pcesConversaoeSocial.h"
#include "tests/esocial/CodigosTestSupport.h"

namespace {

using namespace codigos_teste;

TEST(CodigosComuns, EveryValueToItsCodeAndBack) {
  Conferir<tpTpInsc>("tpInsc", TpInscToStr, StrToTpInsc,
                     {{tiCNPJ, "1"}, {tiCPF, "2"}, {tiCAEPF, "3"}, {tiCNO, "4"}, {tiCGC, "5"}, {tiCEI, "6"}},
                     {"02", "0", "7", "", "1 "});
  Conferir<TpProcEmi>("procEmi", ProcEmiToStr, StrToProcEmi,
                      {{peAplicEmpregador, "1"}, {peAplicGovernamental, "2"}}, {"3", "01", ""});
  Conferir<tpSimNao>("SimNao", SimNaoToStr, StrToSimNao, {{tpSim, "S"}, {tpNao, "N"}},
                     {"Sim", "X", "0", "S "});
  Conferir<tpSimNaoFacultativo>("SimNaoFacultativo", SimNaoFacultativoToStr, StrToSimNaoFacultativo,
                                {{snfNada, ""}, {snfSim, "S"}, {snfNao, "N"}}, {" ", "Nao", "1"});
  Conferir<tpIndRetificacao>("indRetif", IndRetificacaoToStr, StrToIndRetificacao,
                             {{ireOriginal, "1"}, {ireRetificacao, "2"}}, {"0", "3", ""});
  Conferir<tpIndApuracao>("indApuracao", IndApuracaoToStr, StrToIndApuracao,
                          {{iapuMensal, "1"}, {ipaAnual, "2"}}, {"0", "3", "02"});
  Conferir<tpTpProc>("tpProc", TpProcToStr, StrToTpProc,
                     {{tpAdministrativo, "1"}, {tpJudicial, "2"}, {tpINSS, "3"}, {tpFAP, "4"}},
                     {"0", "5", "04"});
  Conferir<TModoLancamento>("ModoLancamento", nullptr, StrToModoLancamento,
                            {{mlInclusao, "inclusao"}, {mlAlteracao, "alteracao"}, {mlExclusao, "exclusao"}},
                            {"alteração", "ALTERAÇÃO", "Exclusão", "incluir", ""});
  bool ok = false;
  EXPECT_EQ(StrToModoLancamento(ok, "ALTERACAO"), mlAlteracao);
  EXPECT_TRUE(ok);
}

}  // namespace
