// Codes of the payroll and payment events and of the health and safety events.
#include <gtest/gtest.h>

#include "esocial/pcesConversaoeSocial.h"
#include "tests/esocial/CodigosTestSupport.h"

namespace {

using namespace codigos_teste;

// Pins the two-way mapping between payroll, payment, health and safety enumerations and the text
// codes written for them. Each Conferir call takes one enumeration's writer and reader, a table of
// its values in declaration order, and a few texts the reader must refuse. The calls share no
// state, so their order is free, and a fatal failure ends only its own table while the next one
// still runs. A refused text must give the table's first value with the flag cleared, so only the
// flag tells a miss from a genuine first value.
TEST(CodigosFolhaPagamentoSaudeSeguranca, EveryValueToItsCodeAndBack) {
  // Ordinals 0 to 2 pair with codes 1 to 3, and the refused "0" and "4" sit just outside both
  // ends. The row count is deduced from the braces, and the ordinal after the last row, here 3,
  // must write an empty text. An enumerator appended with a code of its own therefore fails here
  // until it gets a row.
  Conferir<tpIndMV>("indMV", IndMVToStr, StrToIndMV,
                    {{imvDescontadaempregador, "1"}, {imvDescontadaoutras, "2"}, {imvSobrelimite, "3"}},
                    {"0", "4"});
  // Here the "none" value has a real code, "0", so ordinal and code agree. Empty input still has
  // to be refused: it returns idsNenhum like "0" does, but with the flag cleared.
  Conferir<tpIndSimples>(
      "indSimples", IndSimplesToStr, StrToIndSimples,
      {{idsNenhum, "0"}, {idsIntegralmente, "1"}, {idsNaosubstituida, "2"}, {idsConcomitante, "3"}},
      {"4", ""});
  Conferir<tpTpTributo>("tpTrib", TpTributoToStr, StrToTpTributo,
                        {{tptIRRF, "1"}, {tptPrevidenciaria, "2"}, {tptFGTS, "3"}, {tptContribSind, "4"}},
                        {"0", "5"});
  // The first value is written as empty text, and empty text must read back to it with the flag
  // set. Codes therefore trail ordinals by one: tiaiNormal is ordinal 1 and writes "0". The lone
  // space is listed by hand because Conferir skips its leading-space check for an empty code.
  Conferir<tpIndApurIR>("indApurIR", IndApurIRToStr, StrToIndApurIR,
                        {{tiaiNenhum, ""}, {tiaiNormal, "0"}, {tiaiSituacaoEspecialIRRF, "1"}},
                        {"2", " ", "00"});
  Conferir<tpGrauExp>("grauExp", GrauExpToStr, StrToGrauExp, {{ge1, "1"}, {ge2, "2"}, {ge3, "3"}, {ge4, "4"}},
                      {"0", "5"});
  // Letter codes are where the lower-case pass matters: "a" must read as tacAcordoColTrab just as
  // "A" does. Refusing "AB" shows that the whole text is compared, not its first letter.
  Conferir<tpTpAcConv>("tpAcConv", TpAcConvToStr, StrToTpAcConv,
                       {{tacAcordoColTrab, "A"},
                        {tacLegislacaoFederalEstadualMunicipalDistrital, "B"},
                        {tacConvencaoColTrab, "C"},
                        {tacSetencNormativa, "D"},
                        {tacConversaoLicenSaudeAcidTrabalho, "E"},
                        {tacOutrasVerbas, "F"},
                        {tacAntecipacaoDif, "G"}},
                       {"H", "1", "AB"});
  // Codes 4 and 8 are gaps, so a code can't be computed from the ordinal: tpPgtoRemun1202 is
  // ordinal 3 but writes "5", and tpPgtoCompAnt is ordinal 6 but writes "9".
  Conferir<tpTpPgto>("tpPgto", TpPgtoToStr, StrToTpPgto,
                     {{tpPgtoRemun1200, "1"},
                      {tpPgtoResc2299, "2"},
                      {tpPgtoResc2399, "3"},
                      {tpPgtoRemun1202, "5"},
                      {tpPgtoBenefPrev1207, "6"},
                      {tpPgtoFerias, "7"},
                      {tpPgtoCompAnt, "9"}},
                     {"4", "8", "0"});
  Conferir<tpIndNIF>("indNIF", IndNIFToStr, StrToIndNIF,
                     {{infBeneficiaNIF, "1"}, {infDispensadoNIF, "2"}, {infPaisnaoNIF, "3"}}, {"0", "4"});
  Conferir<tpIdAquis>("indAquis", IdAquisToStr, StrToIdAquis,
                      {{iaAquiProducaoProdutorRuralPessoaFisSegEspGeral, "1"},
                       {iaAquiProducaoProdutorRuralPessoaFisSegEspGeralEntPAA, "2"},
                       {iaAquiProducaoProdutorRuralPessoaJurEntPAA, "3"},
                       {iaAquiProducaoProdutorRuralPessoaFisSegEspGeralProdIsenta, "4"},
                       {iaAquiProducaoProdutorRuralPessoaFisSegEspGeralEntPAAProdIsenta, "5"},
                       {iaAquiProducaoProdutorRuralPessoaJurEntPAAProdIsenta, "6"}},
                      {"0", "7"});
  // The codes start at 2 and jump from 3 to 7, so ordinal 2 writes "7".
  Conferir<tpIndComerc>("indComerc", IndComercToStr, StrToIndComerc,
                        {{icComProdPorProdRuralPFInclusiveSegEspEfetuadaDirVarejoConsFinal, "2"},
                         {icComProdPorProdRuralPFSegEspVendasPJOuIntermPF, "3"},
                         {icComProdPorProdIsenta, "7"},
                         {icComProdPorPFSegEspEntProgAquiAliPAA, "8"},
                         {icComProdMercadoExterno, "9"}},
                        {"1", "4", "0"});
  // Despite its name, spVazio is written as "0", and empty input must not be accepted for it.
  Conferir<tpIndSubstPatr>(
      "indSubstPatr", IndSubstPatrToStr, StrToIndSubstPatr,
      {{spVazio, "0"}, {spIntegralmenteSubstituida, "1"}, {spParcialmenteSubstituida, "2"}}, {"3", ""});
  Conferir<tpTpContribSind>("tpContribSind", TpContribSindToStr, StrToTpContribSind,
                            {{csContribSindical, "1"},
                             {csContribAssociativa, "2"},
                             {csContribAssistencial, "3"},
                             {csContribConfederativa, "4"}},
                            {"0", "5"});
  Conferir<tpTpCat>("tpCat", TpCatToStr, StrToTpCat,
                    {{tcInicial, "1"}, {tcReabertura, "2"}, {tcComunicacaoObito, "3"}}, {"0", "4"});
  Conferir<tpIniciatCAT>(
      "iniciatCAT", IniciatCATToStr, StrToIniciatCAT,
      {{icIniciativaEmpregador, "1"}, {icOrdemJudicial, "2"}, {icDeterminacaoOrgaoFiscalizador, "3"}},
      {"0", "4"});
  Conferir<tpTpLocal>("tpLocal", TpLocalToStr, StrToTpLocal,
                      {{tlEstabEmpregadorBrasil, "1"},
                       {tlEstabEmpregadorExterior, "2"},
                       {tlEmpresaOndeEmpregadorPrestaServico, "3"},
                       {tlViaPublica, "4"},
                       {tlAreaRural, "5"},
                       {tlEmbarcacao, "6"},
                       {tlOutros, "9"}},
                      {"7", "8", "0"});
  Conferir<tpLateralidade>("lateralidade", LateralidadeToStr, StrToLateralidade,
                           {{laNaoAplicavel, "0"}, {laEsquerda, "1"}, {laDireita, "2"}, {laAmbas, "3"}},
                           {"4"});
  Conferir<tpIdeOC>("ideOC", IdeOCToStr, StrToIdeOC,
                    {{idCRM, "1"}, {idCRO, "2"}, {idRMS, "3"}, {idCREA, "4"}, {idOutros, "9"}}, {"5", "0"});
  // The codes start at 0 and match the ordinals up to 4; taDemissional, ordinal 5, breaks the run
  // with "9", which is why "5" must be refused.
  Conferir<tpTpExameOcup>("tpExameOcup", TpExameOcupToStr, StrToTpExameOcup,
                          {{taAdmissional, "0"},
                           {taPeriodico, "1"},
                           {taRetornoAoTrabalho, "2"},
                           {taMudancaDeFuncao, "3"},
                           {taMonitoracaoPontual, "4"},
                           {taDemissional, "9"}},
                          {"5", "8"});
  Conferir<tpResAso>("resAso", ResAsoToStr, StrToResAso, {{raApto, "1"}, {raInapto, "2"}}, {"0", "3"});
  Conferir<tpOrdExame>("ordExame", OrdExameToStr, StrToOrdExame, {{orReferencial, "1"}, {oeSequencial, "2"}},
                       {"0", "3"});
  Conferir<tpIndResult>("indResult", IndResultToStr, StrToIndResult,
                        {{irNormal, "1"}, {irAlterado, "2"}, {irEstavel, "3"}, {irAgravamento, "4"}},
                        {"0", "5"});
  Conferir<tpUtilizEPC>("utilizEPC", UtilizEPCToStr, StrToUtilizEPC,
                        {{uEPCNaoAplica, "0"}, {uEPCNaoImplementa, "1"}, {uEPCImplementa, "2"}}, {"3"});
  Conferir<tpUtilizEPI>("utilizEPI", UtilizEPIToStr, StrToUtilizEPI,
                        {{uEPINaoAplica, "0"}, {uEPINaoUtilizado, "1"}, {uEPIUtilizado, "2"}}, {"3"});
  Conferir<tpTpAval>("tpAval", TpAvalToStr, StrToTpAval, {{tpaQuantitativo, "1"}, {tpaQualitativo, "2"}},
                     {"0", "3"});
  Conferir<tpModTreiCap>("modTreiCap", ModTreiCapToStr, StrToModTreiCap,
                         {{mtcPresencial, "1"}, {mtcEaD, "2"}, {mtcSemipresencial, "3"}}, {"0", "4"});
  Conferir<tpTpTreiCap>(
      "tpTreiCap", TpTreiCapToStr, StrToTpTreiCap,
      {{ttcInicial, "1"}, {ttcPeriodico, "2"}, {ttcReciclagem, "3"}, {ttcEventual, "4"}, {ttcOutros, "5"}},
      {"0", "6"});
  Conferir<tpTpProf>("tpProf", TpProfToStr, StrToTpProf,
                     {{ttpProfissionalEmpregado, "1"}, {ttpProfissionalSemVinculo, "2"}}, {"0", "3"});
  Conferir<tpNacProf>("nacProf", NacProfToStr, StrToNacProf,
                      {{ttpProfissionalBrasileiro, "1"}, {ttpProfissionalEstrangeiro, "2"}}, {"0", "3"});
}

}  // namespace
