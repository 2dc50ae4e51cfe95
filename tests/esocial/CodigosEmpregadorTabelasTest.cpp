// Codes of the employer information event and of the table events (S-1000 to S-1080).
#include <gtest/gtest.h>

#include "esocial/pcesConversaoeSocial.h"
#include "tests/esocial/CodigosTestSupport.h"

namespace {

using namespace codigos_teste;

// Checks the code tables of the employer and table events, one Conferir call per converter pair.
// Each call brings the writer, the reader, the full list of values with their texts, and a few
// texts that are no code of that type. Those last texts are picked close to real codes: the number
// after the end of a run, a number inside a gap, or a real code with a zero added or dropped. A
// code added to a converter needs its pair here, and has to leave the list of unknown texts if it
// stands there.
TEST(CodigosEmpregadorETabelas, EveryValueToItsCodeAndBack) {
  // The codes have gaps, so they cannot be worked out by counting: "04" is followed by "06" and
  // "11" by "13". "05" and "12" probe those gaps, while "0" and "1" are "00" and "01" without
  // their leading zero.
  Conferir<tpClassTrib>(
      "classTrib", ClassTribToStr, StrToClassTrib,
      {{ct00, "00"}, {ct01, "01"}, {ct02, "02"}, {ct03, "03"}, {ct04, "04"}, {ct06, "06"}, {ct07, "07"},
       {ct08, "08"}, {ct09, "09"}, {ct10, "10"}, {ct11, "11"}, {ct13, "13"}, {ct14, "14"}, {ct21, "21"},
       {ct22, "22"}, {ct60, "60"}, {ct70, "70"}, {ct80, "80"}, {ct85, "85"}, {ct99, "99"}},
      {"5", "05", "0", "1", "12", "98", ""});
  // The run starts at "0", so its four values end at "3" and "4" is the first text past it. "00"
  // spells the same number as a real code but is a different text.
  Conferir<TpIndCoop>("indCoop", IndCoopToStr, StrToIndCoop,
                      {{icNaoecooperativa, "0"},
                       {icCooperativadeTrabalho, "1"},
                       {icCooperativadeProducao, "2"},
                       {icOutrasCooperativas, "3"}},
                      {"4", "00", ""});
  Conferir<TpIndConstr>("indConstr", IndConstrToStr, StrToIndConstr,
                        {{iconNaoeConstrutora, "0"}, {iconEmpresaConstrutora, "1"}}, {"2", "01"});
  // "S" is listed as unknown because this choice is written with digits, unlike the "S" and "N" of
  // tpSimNao.
  Conferir<TpIndDesFolha>("indDesFolha", IndDesFolhaToStr, StrToIndDesFolha,
                          {{idfNaoAplicavel, "0"}, {idfEmpresaenquadradanosArt7_9, "1"}}, {"2", "S"});
  Conferir<TpIndOptRegEletron>("indOptRegEletron", IndOptRegEletronToStr, StrToIndOptRegEletron,
                               {{iorNaooptou, "0"}, {iorOptoupeloregistro, "1"}}, {"2", ""});
  // icpNenhum is written as empty text, so it has a pair of its own, and Vazio::PadraoBranco goes
  // with the call because the reader answers blank input with that default and leaves the flag
  // untouched. "0" is unknown to this reader, although the readers of tpCaepf and
  // tpIndSubstPatronalObra accept it.
  Conferir<TpIndOpcCP>("indOpcCP", IndOpcCPToStr, StrToIndOpcCP,
                       {{icpComercializacao, "1"}, {icpFolhaPagamento, "2"}, {icpNenhum, ""}},
                       {"3", "0", "01"}, Vazio::PadraoBranco);
  Conferir<tpIndAcordoIsencaoMulta>("indAcordoIsenMulta", IndAcordoIsencaoMultaToStr,
                                    StrToIndAcordoIsencaoMulta, {{iaiSemacordo, "0"}, {iaiComacordo, "1"}},
                                    {"2", "S"});
  // The codes jump from "3" to "9", so isTodosPoderes does not carry the next number in the run.
  // "4" is what counting on would give, and "09" is the real code with a zero added.
  Conferir<tpIdeSubteto>(
      "subteto", IdeSubtetoToStr, StrToIdeSubteto,
      {{isExecutivo, "1"}, {isLegislativo, "2"}, {isJudiciario, "3"}, {isTodosPoderes, "9"}},
      {"4", "0", "09"});
  Conferir<tpIndSitPF>(
      "indSitPF", IndSitPFToStr, StrToIndSitPF,
      {{isPFSitNormal, "0"}, {isPFEncerrEspolio, "1"}, {isPFSaidaPaisCaraterPermanente, "2"}}, {"3", "00"});
  // One more value than tpIndSitPF's three would not be enough to match this run: it goes from "0"
  // to "4", which makes "3" a real code here and an unknown one there.
  Conferir<tpIndSitPJ>("indSitPJ", IndSitPJToStr, StrToIndSitPJ,
                       {{isPJSitNormal, "0"},
                        {isPJExtincao, "1"},
                        {isPJFusao, "2"},
                        {isPJCisao, "3"},
                        {isPJIncorporacao, "4"}},
                       {"5", "04"});
  // Seven values run without a gap from "0" to "6", so "7" is the first number past the end and
  // "06" the last code with a zero added.
  Conferir<tpRegPt>("regPt", RegPtToStr, StrToRegPt,
                    {{rptNaoUtiliza, "0"},
                     {rptManual, "1"},
                     {rptMecanico, "2"},
                     {rptEletronico, "3"},
                     {rptNaoEletronicoAlternativo, "4"},
                     {rptEletronicoAlternativo, "5"},
                     {rptEletronicoOutros, "6"}},
                    {"7", "06"});
  // caObrigado is "2" here, while cpcdObrigado in the next table is "9". The two tables look alike
  // but cannot share a converter, which is why "9" is listed as unknown for this one.
  Conferir<tpContApr>("contApr", ContAprToStr, StrToContApr,
                      {{caDispensado, "0"}, {caDispensadoParcialmente, "1"}, {caObrigado, "2"}}, {"3", "9"});
  // "3" and "8" are the two ends of the gap between "2" and "9". A reader that took the position
  // in the list for the code would accept "3" as cpcdObrigado.
  Conferir<tpContPCD>("contPCD", ContPCDToStr, StrToContPCD,
                      {{cpcdDispensado, "0"},
                       {cpcdDispensadoParcialmente, "1"},
                       {cpcdExigibilidadeSuspensa, "2"},
                       {cpcdObrigado, "9"}},
                      {"3", "8", "09"});
  // "0" is deliberately absent from the unknown texts: StrToCaepf reads it as tcVazio and raises
  // the flag, although tcVazio is written as empty text. It cannot be a pair either, because
  // writing tcVazio does not give "0" back.
  Conferir<tpCaepf>("tpCaepf", CaepfToStr, StrToCaepf,
                    {{tcVazio, ""}, {tcContrIndividual, "1"}, {tcProdRural, "2"}, {tcSegEspecial, "3"}},
                    {"4", "01"}, Vazio::PadraoBranco);
  // As with tpCaepf, "0" is read as the empty value but never written, so it fits neither list.
  // Only the padded "02" and the number past the end are left as unknown texts.
  Conferir<tpIndSubstPatronalObra>(
      "indSubstPatrObra", IndSubstPatronalObraToStr, StrToIndSubstPatronalObra,
      {{ispVazio, ""}, {ispPatronalSubstituida, "1"}, {ispPatronalNaoSubstituida, "2"}}, {"3", "02"},
      Vazio::PadraoBranco);
  // "1.0" equals "1" as a number, so it would slip through if the text were parsed instead of
  // compared.
  Conferir<tpAliqRat>("aliqRat", AliqRatToStr, StrToAliqRat, {{arat1, "1"}, {arat2, "2"}, {arat3, "3"}},
                      {"0", "4", "1.0"});
  Conferir<tpTpRubr>(
      "tpRubr", TpRubrToStr, StrToTpRubr,
      {{tpVencimento, "1"}, {tpDesconto, "2"}, {tpInformativa, "3"}, {tpInformativaDedutora, "4"}},
      {"0", "5"});
  // The codes come in blocks with gaps between and inside them. "33" falls between "32" and "34",
  // "99" follows the last code, "0" and "1" lack the leading zero, and "011" has one too many. The
  // enumerators use both the cic and the ci prefix, so a search for one prefix misses part of the
  // table.
  Conferir<tpCodIncCP>("codIncCP", CodIncCPToStr, StrToCodIncCP,
                       {{cicNaoeBasedeCalculo, "00"},
                        {cicNaoeBasedeCalculoAcordoInternacionalPrevidenciaSocial, "01"},
                        {cicBasedeCalculodoSalariodeContribuicaoMensal, "11"},
                        {cicBasedeCalculodaContribPrevsobre13oSalario, "12"},
                        {cicBasedeCalculodaContribExclusivaEmpregadorMensal, "13"},
                        {cicBasedeCalculodaContribExclusivaEmpregador13oSalario, "14"},
                        {cicBasedeCalculodaContribExclusivaSeguradoMensal, "15"},
                        {cicBasedeCalculodaContribExclusivaSegurado13oSalario, "16"},
                        {cicBasedeCalculodaContribPrevSalMaternidade, "21"},
                        {cicBasedeCalculodaContribPrevSalMaternidade13oSalario, "22"},
                        {ciBasedeCalcContribPrevAuxilioDoencaRegPropriodePrevSocial, "23"},
                        {ciBasedeCalcContribPrevAuxDoenca13oSalDoencaRegPropPrevSocial, "24"},
                        {cicBasedeCalculodaContribMaternidadeINSS, "25"},
                        {cicBasedeCalculodaContribMaternidade13INSS, "26"},
                        {cicContribuicaoDescontadadoSegurado, "31"},
                        {cicContribuicaoDescontadadoSegurado13oSalario, "32"},
                        {cicContribuicaoDescontadadoSeguradoSEST, "34"},
                        {cicContribuicaoDescontadadoSeguradoSENAT, "35"},
                        {cicSalarioFamilia, "51"},
                        {ciComplementodeSalMinRegimePropriodePrevSocial, "61"},
                        {cicIncidsuspensajudicialBCSCMensal, "91"},
                        {cicIncidsuspensajudicialBC13oSalario, "92"},
                        {cicIncidsuspensajudicialBCSalMaternidade, "93"},
                        {cicIncidsuspensajudicialBCSalMaternidade13oSalario, "94"},
                        {cicIncidExclusivaEmpregadorMensal, "95"},
                        {cicIncidExclusivaEmpregador13osalario, "96"},
                        {cicIncidExclusivaEmpregadorSalMaternidade, "97"},
                        {cicIncidExclusivaEmpregadorSalMaternidade13oSalario, "98"}},
                       {"0", "1", "33", "99", "011"});
  // The longest table of this test. Its unknown texts aim at the holes: "45" lies between "44" and
  // "46", "80" between "79" and "81", and "96" follows the last code. "9" and "0" are "09" and
  // "00" without the leading zero. As in tpCodIncCP, the enumerators mix two prefixes, here cii
  // and ci.
  Conferir<tpCodIncIRRF>("codIncIRRF", CodIncIRRFToStr, StrToCodIncIRRF,
                         {{ciiNaoeBasedeCalculo, "00"},
                          {ciiNaoeBasedeCalculoAcordoInternacional, "01"},
                          {ciiOutrasVerbasNaoConsideradas, "09"},
                          {ciiBasedeCalculoIRRFRemMensal, "11"},
                          {ciiBasedeCalculoIRRF13oSalario, "12"},
                          {ciiBasedeCalculoIRRFFerias, "13"},
                          {ciiBasedeCalculoIRRFPLR, "14"},
                          {ciiBasedeCalculoIRRFRRA, "15"},
                          {ciiValorIRRFRemMensal, "31"},
                          {ciiValorIRRF13oSalario, "32"},
                          {ciiValorIRRFFerias, "33"},
                          {ciiValorIRRFPLR, "34"},
                          {ciiValorIRRFPLRRRA, "35"},
                          {ciPrevSocialOficialRemMensal, "41"},
                          {ciPrevSocialOficial13Salario, "42"},
                          {ciPrevSocialOficialFerias, "43"},
                          {ciPrevSocialOficialRRA, "44"},
                          {ciPrevPrivadaSalarioMensal, "46"},
                          {ciPrevPrivada13Salario, "47"},
                          {ciPensaoAlimenticiaRemMensal, "51"},
                          {ciPensaoAlimenticia13Salario, "52"},
                          {ciPensaoAlimenticiaFerias, "53"},
                          {ciPensaoAlimenticiaPLR, "54"},
                          {ciPensaoAlimenticiaRRA, "55"},
                          {ciFundoAposentadoriaProgIndFAPIRemMensal, "61"},
                          {ciFundoAposentadoriaProgIndFAPI13Salario, "62"},
                          {ciFundacaoPrevCompServidorPubFederalFunprespRemMensal, "63"},
                          {ciFundacaoPrevCompServidorPubFederalFunpresp13Salario, "64"},
                          {ciParcelaIsenta65AnosRemMensal, "70"},
                          {ciParcelaIsenta65Anos13Salario, "71"},
                          {ciDiaria, "72"},
                          {ciAjudaDeCusto, "73"},
                          {ciIndenizacaoRescisaoContratoInclusiveAtituloPDV, "74"},
                          {ciAbonoPecuniario, "75"},
                          {ciPensaoAposOureformaPorMolestiaGraveOuAcidServicoRemMensal, "76"},
                          {ciPensaoAposOureformaPorMolestiaGraveOuAcidServico13Salario, "77"},
                          {ciValPagosATitOuSocioMicroEmpOuEmpPeqPorteExcProLaboreEAlugueis, "78"},
                          {ciOutros, "79"},
                          {ciDepositoJudicial, "81"},
                          {ciCompJudicialAnoCalendario, "82"},
                          {ciCompJudicialAnosAnteriores, "83"},
                          {ciiIncidenciasuspensajudicialBCIRRF, "91"},
                          {ciiIncidenciasuspensajudicialBCIRRF13Salario, "92"},
                          {ciiIncidenciasuspensajudicialBCIRRFFerias, "93"},
                          {ciiIncidenciasuspensajudicialBCIRRFPLR, "94"},
                          {ciiIncidenciasuspensajudicialBCIRRFRRA, "95"}},
                         {"9", "0", "45", "80", "96"});
  // "01" and "92" are real codes in tpCodIncCP and tpCodIncIRRF but not here, so a mix-up between
  // these similar tables would show.
  Conferir<tpCodIncFGTS>("codIncFGTS", CodIncFGTSToStr, StrToCodIncFGTS,
                         {{cdfNaoeBasedeCalculo, "00"},
                          {cdfBasedeCalculoFGTS, "11"},
                          {cdfBasedeCalculoFGTS13Sal, "12"},
                          {cdfBasedeCalculoFGTSRescisorio, "21"},
                          {cdfIncidenciadecisaojudicial, "91"}},
                         {"0", "01", "92"});
  // "12" is a code of tpCodIncFGTS and "81" one of tpCodIncIRRF. Neither belongs to this table,
  // though "00", "11" and "91" are common to all of them.
  Conferir<tpCodIncSIND>("codIncSIND", CodIncSINDToStr, StrToCodIncSIND,
                         {{cisNaoebasedecalculo, "00"},
                          {cisBasedecalculo, "11"},
                          {cisValorlaboraldescontada, "31"},
                          {cisIncidenciasuspensajudicial, "91"}},
                         {"0", "12", "81"});
  Conferir<tpExtDecisao>("extDecisao", ExtDecisaoToStr, StrToExtDecisao,
                         {{edContribPatronais, "1"}, {edContribPatronaisSegurados, "2"}}, {"0", "3"});
  // Only two of the tpTpInsc codes exist here: "3" is tiCAEPF there and unknown in this type. The
  // next call has the same two texts with an enum and converters of its own.
  Conferir<TptpInscContratante>("tpInscContrat", TpInscContratanteToStr, StrToTpInscContratante,
                                {{icCNPJ, "1"}, {icCPF, "2"}}, {"3", "0"});
  Conferir<TpTpInscProp>("tpInscProp", TpInscPropToStr, StrToTpInscProp, {{tpCNPJ, "1"}, {tpCPF, "2"}},
                         {"3", "0"});
  // sitCargo and sitCarr share the enum tpSitCargo but have separate converters. A value added to
  // the enum therefore has to be handled in both pairs, and both tables here must grow with it.
  Conferir<tpSitCargo>("sitCargo", SitCargoToStr, StrToSitCargo,
                       {{scCriacao, "1"}, {scExtincao, "2"}, {scReestruturacao, "3"}}, {"0", "4"});
  Conferir<tpSitCargo>("sitCarr", SitCarrToStr, StrToSitCarr,
                       {{scCriacao, "1"}, {scExtincao, "2"}, {scReestruturacao, "3"}}, {"0", "4"});
  // "S" is listed because this is a choice among four numbered cases, not a yes or no letter.
  Conferir<tpAcumCargo>(
      "acumCargo", AcumCargoToStr, StrToAcumCargo,
      {{acNaoAcumulavel, "1"}, {acProfSaude, "2"}, {acProfessor, "3"}, {acTecCientifico, "4"}},
      {"0", "5", "S"});
  // ceNao is "1", not "0", so the run starts one higher than in tables such as tpContApr, and "0"
  // is an unknown text.
  Conferir<tpContagemEsp>("contagemEsp", ContagemEspToStr, StrToContagemEsp,
                          {{ceNao, "1"},
                           {ceProfInfantilFundamentalMedio, "2"},
                           {ceProfEnsSuperiorMagistradoMembroMinisPublicoTribContas, "3"},
                           {ceAtividadedeRisco, "4"}},
                          {"0", "5"});
  Conferir<tpTpIntervalo>("tpInterv", TpIntervaloToStr, StrToTpIntervalo,
                          {{tinHorarioFixo, "1"}, {tinHorarioVariavel, "2"}}, {"0", "3"});
  Conferir<tpLocalAmb>(
      "localAmb", LocalAmbToStr, StrToLocalAmb,
      {{laEstabProprioEmpregador, "1"}, {laEstabTerceiro, "2"}, {laPrestInstalacaoTerceiro, "3"}},
      {"0", "4"});
  // The run "1" to "8" is followed by "99" for impOutros. "9" is thus the text most easily
  // mistaken for it, and "01" is a code of tpIndSusp below but not of this table.
  Conferir<tpIndMatProc>("indMatProc", IndMatProcToStr, StrToIndMatProc,
                         {{impTributaria, "1"},
                          {impAutorizacaoTrabalhadorMenor, "2"},
                          {impDispensaPCD, "3"},
                          {impDispensaAprendiz, "4"},
                          {impSegurancaoeSaudeTrabalhador, "5"},
                          {impConversaoLicencaSaudeAcidenteTrabalho, "6"},
                          {impFGTS, "7"},
                          {impContribuicaoSindical, "8"},
                          {impOutros, "99"}},
                         {"9", "0", "01"});
  // Two-digit texts with three gaps: "05" to "08", "14" to "90" and "90" to "92". "06", "07" and
  // "91" fall into the first and the last gap, while "6" and "1" test that a missing leading zero
  // is not made up for.
  Conferir<tpIndSusp>("indSusp", IndSuspToStr, StrToIndSusp,
                      {{siLiminarMandadoSeguranca, "01"},
                       {siDepositoJudicial, "02"},
                       {siDepositoAdministrativo, "03"},
                       {siAntecipacaoTutela, "04"},
                       {siLiminarMedidaCautelar, "05"},
                       {siSentencaMandadoSegurancaFavoravelContribuinte, "08"},
                       {siSentencaAcaoOrdinariaFavContribuinteConfirmadaPeloTRF, "09"},
                       {siAcordaoTRFFavoravelContribuinte, "10"},
                       {siAcordaoSTJRecursoEspecialFavoravelContribuinte, "11"},
                       {siAcordaoSTFRecursoExtraordinarioFavoravelContribuinte, "12"},
                       {siSentenca1instanciaNaoTransitadaJulgadoEfeitoSusp, "13"},
                       {siContestacaoAdministrativaFAP, "14"},
                       {siDecisaoDefinitivaAFavorDoContribuinte, "90"},
                       {siSemSuspensaoDaExigibilidade, "92"}},
                      {"6", "06", "07", "1", "91"});
  // "0" and "3" are the neighbours on either side of the two codes, since this run starts at "1".
  Conferir<tpindAutoria>("indAutoria", IndAutoriaToStr, StrToIndAutoria,
                         {{iaProprioContribuinte, "1"}, {iaOutraEntidade, "2"}}, {"0", "3"});
}

}  // namespace
