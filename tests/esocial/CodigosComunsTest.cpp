// Codes shared by all events, and the behaviours that set some converters apart from the plain
// "code at the ordinal" rule.
#include <gtest/gtest.h>

#include "esocial/pcesConversaoeSocial.h"
#include "tests/esocial/CodigosTestSupport.h"

namespace {

using namespace codigos_teste;

// Each row pairs a value with its exact text and ends with texts that are no code of that type.
// Near misses such as "02" or "1 " are there because the match is on the text, not on the number
// it spells.
TEST(CodigosComuns, EveryValueToItsCodeAndBack) {
  Conferir<tpTpInsc>("tpInsc", TpInscToStr, StrToTpInsc,
                     {{tiCNPJ, "1"}, {tiCPF, "2"}, {tiCAEPF, "3"}, {tiCNO, "4"}, {tiCGC, "5"}, {tiCEI, "6"}},
                     {"02", "0", "7", "", "1 "});
  Conferir<TpProcEmi>("procEmi", ProcEmiToStr, StrToProcEmi,
                      {{peAplicEmpregador, "1"}, {peAplicGovernamental, "2"}}, {"3", "01", ""});
  // Empty text is not listed as unknown here, since StrToSimNao answers tpNao to it and leaves the
  // flag as it was. "S " is listed, because only wholly blank text gets that treatment.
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
  // Capitals without accents are accepted, while "ALTERAÇÃO" stands among the unknown texts above.
  // The flag starts false, so the call itself has to raise it.
  EXPECT_EQ(StrToModoLancamento(ok, "ALTERACAO"), mlAlteracao);
  EXPECT_TRUE(ok);
}

TEST(CodigosComuns, BlankInputGivesTheDefaultAndLeavesTheFlagAlone) {
  struct Caso {
    const char* texto;
    bool flagAntes;
  };
  // Both starting flags are tried, because a converter that always wrote true or false on blank
  // input would pass with one of them.
  for (Caso c : {Caso{"", true}, Caso{"", false}, Caso{"   ", true}, Caso{" \t\r\n", false}}) {
    SCOPED_TRACE(testing::Message() << '"' << c.texto << "\" flag " << c.flagAntes);
    bool ok = c.flagAntes;
    EXPECT_EQ(StrToSimNao(ok, c.texto), tpNao);
    EXPECT_EQ(ok, c.flagAntes);
    // Set again before each converter, so a flag changed by one call cannot spoil the check of the
    // next.
    ok = c.flagAntes;
    EXPECT_EQ(StrToIndOpcCP(ok, c.texto), icpNenhum);
    EXPECT_EQ(ok, c.flagAntes);
    ok = c.flagAntes;
    EXPECT_EQ(StrToIndSubstPatronalObra(ok, c.texto), ispVazio);
    EXPECT_EQ(ok, c.flagAntes);
    ok = c.flagAntes;
    EXPECT_EQ(StrToCaepf(ok, c.texto), tcVazio);
    EXPECT_EQ(ok, c.flagAntes);
  }
  // Anything else is searched untrimmed.
  bool ok = true;
  EXPECT_EQ(StrToSimNao(ok, " S"), tpSim);
  EXPECT_FALSE(ok);
  // tpSim for " N " shows the fallback for unknown text, which differs from tpNao, the answer to
  // blank text.
  EXPECT_EQ(StrToSimNao(ok, " N "), tpSim);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToSimNao(ok, "s"), tpSim);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToSimNao(ok, "n"), tpNao);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToIndOpcCP(ok, " 2"), icpComercializacao);
  EXPECT_FALSE(ok);
  // Other reverse converters do not trim and do not keep the flag.
  ok = true;
  EXPECT_EQ(StrToSimNaoFacultativo(ok, " "), snfNada);
  EXPECT_FALSE(ok);
  ok = false;
  // Empty text is snfNada's own code, so it counts as found and raises the flag.
  EXPECT_EQ(StrToSimNaoFacultativo(ok, ""), snfNada);
  EXPECT_TRUE(ok);
  ok = true;
  EXPECT_EQ(StrToTpInsc(ok, ""), tiCNPJ);
  EXPECT_FALSE(ok);
}

TEST(CodigosComuns, EmptyCodesOutsideTheReverseList) {
  // Written as an empty text, read back from a code of their own ("0") or not at all.
  EXPECT_EQ(IndOpcCPToStr(icpNenhum), "");
  EXPECT_EQ(CaepfToStr(tcVazio), "");
  EXPECT_EQ(IndSubstPatronalObraToStr(ispVazio), "");
  bool ok = false;
  EXPECT_EQ(StrToCaepf(ok, "0"), tcVazio);
  EXPECT_TRUE(ok);
  ok = false;
  EXPECT_EQ(StrToIndSubstPatronalObra(ok, "0"), ispVazio);
  EXPECT_TRUE(ok);
  ok = true;
  // Unlike the two converters above, this one does not know "0" and falls back to
  // icpComercializacao.
  EXPECT_EQ(StrToIndOpcCP(ok, "0"), icpComercializacao);
  EXPECT_FALSE(ok);
  EXPECT_EQ(IndApurIRToStr(tiaiNenhum), "");
  EXPECT_EQ(CondIngToStr(tciNenhum), "");
}

}  // namespace
