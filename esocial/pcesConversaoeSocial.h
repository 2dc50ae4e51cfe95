#pragma once
// The eSocial vocabulary: the event kinds with their codes, root elements (also the INI section of
// the event) and schemas; the web-service operations; the layout versions; the detection of the
// event kind held in an INI or XML text; and every code table of the eSocial fields, each with a
// converter from value to code (name ending "ToStr") and one back (name beginning "StrTo").
//
// Forward converters give the code of the value; a value outside its enumeration (an ordinal cast
// from a file) gives the empty text, never a read past the table.
// Reverse converters take the output flag first: the value of the first code equal to the text
// without regard to ASCII letter case, with the flag set; when no code matches, the first value of
// the enumeration with the flag cleared. Texts are compared as given (no trimming), except that
// StrToSimNao, StrToIndOpcCP, StrToIndSubstPatronalObra and StrToCaepf answer their default value
// for a blank text and leave the flag untouched. No converter raises.
#include <string>
#include <string_view>

#include "framework/pcnConversao.h"

// ---- Event kinds, layouts, versions and schemas ----

// The event kinds. The order is fixed (ordinals are stored and relied upon): S-2100, S-1220 and
// S-2305 are placeholders without an event class, S-4000 to S-5013 have no root element, and
// S-2221 comes last.
enum TTipoEvento : int {
  teS1000,
  teS1005,
  teS1010,
  teS1020,
  teS1030,
  teS1035,
  teS1040,
  teS1050,
  teS1060,
  teS1070,
  teS1080,
  teS2100,
  teS1200,
  teS1202,
  teS1207,
  teS1210,
  teS1220,
  teS1250,
  teS1260,
  teS1270,
  teS1280,
  teS1295,
  teS1298,
  teS1299,
  teS1300,
  teS2190,
  teS2200,
  teS2205,
  teS2206,
  teS2210,
  teS2220,
  teS2230,
  teS2240,
  teS2245,
  teS2250,
  teS2260,
  teS2298,
  teS2299,
  teS2300,
  teS2305,
  teS2306,
  teS2399,
  teS2400,
  teS3000,
  teS4000,
  teS4999,
  teS5001,
  teS5002,
  teS5003,
  teS5011,
  teS5012,
  teS5013,
  teS2221
};

// The schemas; SchemaToStr gives the name without "sch".
enum TeSocialSchema : int {
  schErro,
  schConsultaLoteEventos,
  schEnvioLoteEventos,
  schevtAdesao,
  schevtAdmissao,
  schevtAdmPrelim,
  schevtAfastTemp,
  schevtAltCadastral,
  schevtAltContratual,
  schevtAqProd,
  schevtAvPrevio,
  schevtBasesTrab,
  schevtBenPrRP,
  schevtCadInicial,
  schevtCAT,
  schevtCdBenPrRP,
  schevtComProd,
  schevtContratAvNP,
  schevtContrSindPatr,
  schevtConvInterm,
  schevtCS,
  schevtDeslig,
  schevtExclusao,
  schevtExpRisco,
  schevtFechaEvPer,
  schevtInfoComplPer,
  schevtInfoEmpregador,
  schevtInsApo,
  schevtIrrf,
  schevtIrrfBenef,
  schevtMonit,
  schevtPgtos,
  schevtReabreEvper,
  schevtReintegr,
  schevtRemun,
  schevtRmnRPPS,
  schevtTabAmbiente,
  schevtTabCargo,
  schevtTabCarreira,
  schevtTabEstab,
  schevtTabFuncao,
  schevtTabHorTur,
  schevtTabLotacao,
  schevtTabOperPort,
  schevtTabProcesso,
  schevtTabRubrica,
  schevtTotConting,
  schevtTSVAltContr,
  schevtTSVInicio,
  schevtTSVTermino,
  schRetornoEnvioLoteEventos,
  schRetornoEvento,
  schRetornoProcessamentoLote,
  schConsultaIdentEventos,
  schDownloadEventos,
  schEvtToxic,
  schEvtTreiCap
};

// The web-service operations.
enum TLayOut : int {
  LayEnvioLoteEventos,
  LayConsultaLoteEventos,
  LayConsultaIdentEventos,
  LayDownloadEventos
};

// The layout versions.
enum TVersaoeSocial : int { ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00 };

// A layout of the 2.x family (2.04.01, 2.04.02, 2.05.00): every one but S-1.0.
inline bool Layout2x(TVersaoeSocial v) { return v != veS01_00_00; }

// Status of the component and of each web service.
enum TStatusROZodIvavuv : int { stIdle, stEnvLoteEventos, stConsultaLote, stConsultaIdentEvt, stDownloadEvt };

// Kind of text passed to the component's OnTransmissaoEventos notification.
enum TeSocialEventos : int {
  eseEnvioLote,
  eseRetornoLote,
  eseEnvioConsulta,
  eseRetornoConsulta,
  eseEnvioConsultaIdentEvt,
  eseRetornoConsultaIdentEvt,
  eseEnvioDownloadEvt,
  eseRetornoDownloadEvt
};

// The employer kind of the settings and of the event set.
enum TEmpregador : int {
  tePessoaJuridica,
  teOrgaoPublico,
  tePessoaFisica,
  teOrgaoPublicoExecutivoFederal,
  teOrgaoPublicoLegislativoFederal,
  teOrgaoPublicoJudiciarioFederal,
  teOrgaoPublicoAutonomoFederal
};

// Event code ("S-1000").
std::string TipoEventoToStr(TTipoEvento t);
// The kind of the first event code equal to the text without regard to case ("s-2299" gives
// teS2299); teS1000 with the flag cleared when none is ("S2299").
TTipoEvento StrToTipoEvento(bool& ok, std::string_view s);
// Root element of the event inside the eSocial document, also the INI section of the event
// ("evtInfoEmpregador"); the placeholders S-2100, S-1220 and S-2305 give their event code, the kinds
// S-4000 to S-5013 the empty text.
std::string TipoEventoToTag(TTipoEvento t);
// Schema of the event kind; schErro for kinds without one.
TeSocialSchema TipoEventoToSchema(TTipoEvento t);
// Schema text: the value name without "sch" ("evtReabreEvper", "EvtTreiCap"). The event's schema
// file is this text + "-v" + VersaoeSocialToStr + ".xsd".
std::string SchemaToStr(TeSocialSchema t);

// Operation name, also the key in the service table ("EnviarLoteEventos").
std::string LayOutToStr(TLayOut t);
// The operation named by the text without regard to case; LayEnvioLoteEventos with the flag
// cleared when none is.
TLayOut StrToLayOut(bool& ok, std::string_view s);
// Schema of the operation's request; schErro for a value outside the enumeration.
TeSocialSchema LayOutToSchema(TLayOut t);

// Version text of namespaces and schema file names ("02_05_00", "_S_01_00_00").
std::string VersaoeSocialToStr(TVersaoeSocial t);
// Version number of the service table (2.0401, 2.0402, 2.05, 10.0); 0 outside the enumeration.
double VersaoeSocialToDouble(TVersaoeSocial t);

// Detection of the event kind held in a text. The kinds are tried in their order (teS1000 to
// teS3000, then teS2221), not in the order in which they occur in the text; the first whose
// pattern occurs anywhere in the text (letter case regarded) wins and sets the flag. The INI pattern
// is "[" + tag + "]", the XML pattern "<" + tag + " Id=\"". When no pattern occurs: teS1000 with the
// flag cleared. The kinds without a tag (S-4000 to S-5013) are never detected.
TTipoEvento IniToTipoEvento(bool& ok, std::string_view s);
TTipoEvento XMLToTipoEvento(bool& ok, std::string_view s);

// ---- Codes shared by all events ----

// tpInsc (also tpInscAnt, tpInscSuc, tpInscAdq, tpInscProd and the employer and transmitter identification of
// the answer documents)
enum tpTpInsc : int { tiCNPJ, tiCPF, tiCAEPF, tiCNO, tiCGC, tiCEI };
std::string TpInscToStr(tpTpInsc t);
tpTpInsc StrToTpInsc(bool& ok, std::string_view s);

// procEmi
enum TpProcEmi : int { peAplicEmpregador, peAplicGovernamental };
std::string ProcEmiToStr(TpProcEmi t);
TpProcEmi StrToProcEmi(bool& ok, std::string_view s);

// the yes/no fields (cadIni, compSemMovto, medProtecao, condFuncto, usoInint, przValid, periodicTroca,
// higienizacao, clauAssec, the disability flags and others)
enum tpSimNao : int { tpSim, tpNao };
std::string SimNaoToStr(tpSimNao t);
tpSimNao StrToSimNao(bool& ok, std::string_view s);  // blank: tpNao, flag untouched

// the optional yes/no fields (acumCargo, indTetoRGPS, indAbonoPerm, indRemunCargo, indEntEd, indEtt,
// contEntEd, indExcApur1250 and others); snfNada is the empty code, and an empty text reads back to it
enum tpSimNaoFacultativo : int { snfNada, snfSim, snfNao };
std::string SimNaoFacultativoToStr(tpSimNaoFacultativo t);
tpSimNaoFacultativo StrToSimNaoFacultativo(bool& ok, std::string_view s);

// indRetif
enum tpIndRetificacao : int { ireOriginal, ireRetificacao };
std::string IndRetificacaoToStr(tpIndRetificacao t);
tpIndRetificacao StrToIndRetificacao(bool& ok, std::string_view s);

// indApuracao
enum tpIndApuracao : int { iapuMensal, ipaAnual };
std::string IndApuracaoToStr(tpIndApuracao t);
tpIndApuracao StrToIndApuracao(bool& ok, std::string_view s);

// tpProc
enum tpTpProc : int { tpAdministrativo, tpJudicial, tpINSS, tpFAP };
std::string TpProcToStr(tpTpProc t);
tpTpProc StrToTpProc(bool& ok, std::string_view s);

// the INI key ModoLancamento of a table event (read with the default "inclusao"); no forward
// converter. Accented words ("alteração") match nothing.
enum TModoLancamento : int { mlInclusao, mlAlteracao, mlExclusao };
TModoLancamento StrToModoLancamento(bool& ok, std::string_view s);

// ---- Employer and table-event codes ----

// classTrib (S-1000)
enum tpClassTrib : int {
  ct00,
  ct01,
  ct02,
  ct03,
  ct04,
  ct06,
  ct07,
  ct08,
  ct09,
  ct10,
  ct11,
  ct13,
  ct14,
  ct21,
  ct22,
  ct60,
  ct70,
  ct80,
  ct85,
  ct99
};
// Paired lists of codes and values; no match gives ct00 with the flag cleared.
std::string ClassTribToStr(tpClassTrib t);
tpClassTrib StrToClassTrib(bool& ok, std::string_view s);

// indCoop (S-1000)
enum TpIndCoop : int {
  icNaoecooperativa,
  icCooperativadeTrabalho,
  icCooperativadeProducao,
  icOutrasCooperativas
};
std::string IndCoopToStr(TpIndCoop t);
TpIndCoop StrToIndCoop(bool& ok, std::string_view s);

// indConstr (S-1000)
enum TpIndConstr : int { iconNaoeConstrutora, iconEmpresaConstrutora };
std::string IndConstrToStr(TpIndConstr t);
TpIndConstr StrToIndConstr(bool& ok, std::string_view s);

// indDesFolha (S-1000)
enum TpIndDesFolha : int { idfNaoAplicavel, idfEmpresaenquadradanosArt7_9 };
std::string IndDesFolhaToStr(TpIndDesFolha t);
TpIndDesFolha StrToIndDesFolha(bool& ok, std::string_view s);

// indOptRegEletron (S-1000)
enum TpIndOptRegEletron : int { iorNaooptou, iorOptoupeloregistro };
std::string IndOptRegEletronToStr(TpIndOptRegEletron t);
TpIndOptRegEletron StrToIndOptRegEletron(bool& ok, std::string_view s);

// indOpcCP (S-1000, S-1250)
enum TpIndOpcCP : int { icpComercializacao, icpFolhaPagamento, icpNenhum };
// icpNenhum is written as the empty text; a blank text reads as icpNenhum with the flag untouched.
std::string IndOpcCPToStr(TpIndOpcCP t);
TpIndOpcCP StrToIndOpcCP(bool& ok, std::string_view s);

// indAcordoIsenMulta (S-1000)
enum tpIndAcordoIsencaoMulta : int { iaiSemacordo, iaiComacordo };
std::string IndAcordoIsencaoMultaToStr(tpIndAcordoIsencaoMulta t);
tpIndAcordoIsencaoMulta StrToIndAcordoIsencaoMulta(bool& ok, std::string_view s);

// subteto (S-1000)
enum tpIdeSubteto : int { isExecutivo, isLegislativo, isJudiciario, isTodosPoderes };
std::string IdeSubtetoToStr(tpIdeSubteto t);
tpIdeSubteto StrToIdeSubteto(bool& ok, std::string_view s);

// indSitPF (S-1000)
enum tpIndSitPF : int { isPFSitNormal, isPFEncerrEspolio, isPFSaidaPaisCaraterPermanente };
std::string IndSitPFToStr(tpIndSitPF t);
tpIndSitPF StrToIndSitPF(bool& ok, std::string_view s);

// indSitPJ (S-1000)
enum tpIndSitPJ : int { isPJSitNormal, isPJExtincao, isPJFusao, isPJCisao, isPJIncorporacao };
std::string IndSitPJToStr(tpIndSitPJ t);
tpIndSitPJ StrToIndSitPJ(bool& ok, std::string_view s);

// regPt (S-1005): the establishment's time-recording system: none, manual, mechanical, electronic,
// alternative non-electronic, alternative electronic, other electronic.
enum tpRegPt : int {
  rptNaoUtiliza,
  rptManual,
  rptMecanico,
  rptEletronico,
  rptNaoEletronicoAlternativo,
  rptEletronicoAlternativo,
  rptEletronicoOutros
};
std::string RegPtToStr(tpRegPt t);
tpRegPt StrToRegPt(bool& ok, std::string_view s);

// contApr (S-1005)
enum tpContApr : int { caDispensado, caDispensadoParcialmente, caObrigado };
std::string ContAprToStr(tpContApr t);
tpContApr StrToContApr(bool& ok, std::string_view s);

// contPCD (S-1005)
enum tpContPCD : int { cpcdDispensado, cpcdDispensadoParcialmente, cpcdExigibilidadeSuspensa, cpcdObrigado };
std::string ContPCDToStr(tpContPCD t);
tpContPCD StrToContPCD(bool& ok, std::string_view s);

// tpCaepf (S-1005)
enum tpCaepf : int { tcVazio, tcContrIndividual, tcProdRural, tcSegEspecial };
// tcVazio is written as the empty text and read back from "0"; a blank text reads as tcVazio with
// the flag untouched.
std::string CaepfToStr(tpCaepf t);
tpCaepf StrToCaepf(bool& ok, std::string_view s);

// indSubstPatrObra (S-1005)
enum tpIndSubstPatronalObra : int { ispVazio, ispPatronalSubstituida, ispPatronalNaoSubstituida };
// ispVazio is written as the empty text and read back from "0"; a blank text reads as ispVazio with
// the flag untouched.
std::string IndSubstPatronalObraToStr(tpIndSubstPatronalObra t);
tpIndSubstPatronalObra StrToIndSubstPatronalObra(bool& ok, std::string_view s);

// aliqRat (S-1005, S-1020, S-1080; read in S-5011)
enum tpAliqRat : int { arat1, arat2, arat3 };
std::string AliqRatToStr(tpAliqRat t);
tpAliqRat StrToAliqRat(bool& ok, std::string_view s);

// tpRubr (S-1010)
enum tpTpRubr : int { tpVencimento, tpDesconto, tpInformativa, tpInformativaDedutora };
std::string TpRubrToStr(tpTpRubr t);
tpTpRubr StrToTpRubr(bool& ok, std::string_view s);

// codIncCP (S-1010)
enum tpCodIncCP : int {
  cicNaoeBasedeCalculo,
  cicNaoeBasedeCalculoAcordoInternacionalPrevidenciaSocial,
  cicBasedeCalculodoSalariodeContribuicaoMensal,
  cicBasedeCalculodaContribPrevsobre13oSalario,
  cicBasedeCalculodaContribExclusivaEmpregadorMensal,
  cicBasedeCalculodaContribExclusivaEmpregador13oSalario,
  cicBasedeCalculodaContribExclusivaSeguradoMensal,
  cicBasedeCalculodaContribExclusivaSegurado13oSalario,
  cicBasedeCalculodaContribPrevSalMaternidade,
  cicBasedeCalculodaContribPrevSalMaternidade13oSalario,
  ciBasedeCalcContribPrevAuxilioDoencaRegPropriodePrevSocial,
  ciBasedeCalcContribPrevAuxDoenca13oSalDoencaRegPropPrevSocial,
  cicBasedeCalculodaContribMaternidadeINSS,
  cicBasedeCalculodaContribMaternidade13INSS,
  cicContribuicaoDescontadadoSegurado,
  cicContribuicaoDescontadadoSegurado13oSalario,
  cicContribuicaoDescontadadoSeguradoSEST,
  cicContribuicaoDescontadadoSeguradoSENAT,
  cicSalarioFamilia,
  ciComplementodeSalMinRegimePropriodePrevSocial,
  cicIncidsuspensajudicialBCSCMensal,
  cicIncidsuspensajudicialBC13oSalario,
  cicIncidsuspensajudicialBCSalMaternidade,
  cicIncidsuspensajudicialBCSalMaternidade13oSalario,
  cicIncidExclusivaEmpregadorMensal,
  cicIncidExclusivaEmpregador13osalario,
  cicIncidExclusivaEmpregadorSalMaternidade,
  cicIncidExclusivaEmpregadorSalMaternidade13oSalario
};
std::string CodIncCPToStr(tpCodIncCP t);
tpCodIncCP StrToCodIncCP(bool& ok, std::string_view s);

// codIncIRRF (S-1010), tpBcIRRF (S-1210)
enum tpCodIncIRRF : int {
  ciiNaoeBasedeCalculo,
  ciiNaoeBasedeCalculoAcordoInternacional,
  ciiOutrasVerbasNaoConsideradas,
  ciiBasedeCalculoIRRFRemMensal,
  ciiBasedeCalculoIRRF13oSalario,
  ciiBasedeCalculoIRRFFerias,
  ciiBasedeCalculoIRRFPLR,
  ciiBasedeCalculoIRRFRRA,
  ciiValorIRRFRemMensal,
  ciiValorIRRF13oSalario,
  ciiValorIRRFFerias,
  ciiValorIRRFPLR,
  ciiValorIRRFPLRRRA,
  ciPrevSocialOficialRemMensal,
  ciPrevSocialOficial13Salario,
  ciPrevSocialOficialFerias,
  ciPrevSocialOficialRRA,
  ciPrevPrivadaSalarioMensal,
  ciPrevPrivada13Salario,
  ciPensaoAlimenticiaRemMensal,
  ciPensaoAlimenticia13Salario,
  ciPensaoAlimenticiaFerias,
  ciPensaoAlimenticiaPLR,
  ciPensaoAlimenticiaRRA,
  ciFundoAposentadoriaProgIndFAPIRemMensal,
  ciFundoAposentadoriaProgIndFAPI13Salario,
  ciFundacaoPrevCompServidorPubFederalFunprespRemMensal,
  ciFundacaoPrevCompServidorPubFederalFunpresp13Salario,
  ciParcelaIsenta65AnosRemMensal,
  ciParcelaIsenta65Anos13Salario,
  ciDiaria,
  ciAjudaDeCusto,
  ciIndenizacaoRescisaoContratoInclusiveAtituloPDV,
  ciAbonoPecuniario,
  ciPensaoAposOureformaPorMolestiaGraveOuAcidServicoRemMensal,
  ciPensaoAposOureformaPorMolestiaGraveOuAcidServico13Salario,
  ciValPagosATitOuSocioMicroEmpOuEmpPeqPorteExcProLaboreEAlugueis,
  ciOutros,
  ciDepositoJudicial,
  ciCompJudicialAnoCalendario,
  ciCompJudicialAnosAnteriores,
  ciiIncidenciasuspensajudicialBCIRRF,
  ciiIncidenciasuspensajudicialBCIRRF13Salario,
  ciiIncidenciasuspensajudicialBCIRRFFerias,
  ciiIncidenciasuspensajudicialBCIRRFPLR,
  ciiIncidenciasuspensajudicialBCIRRFRRA
};
std::string CodIncIRRFToStr(tpCodIncIRRF t);
tpCodIncIRRF StrToCodIncIRRF(bool& ok, std::string_view s);

// codIncFGTS (S-1010)
enum tpCodIncFGTS : int {
  cdfNaoeBasedeCalculo,
  cdfBasedeCalculoFGTS,
  cdfBasedeCalculoFGTS13Sal,
  cdfBasedeCalculoFGTSRescisorio,
  cdfIncidenciadecisaojudicial
};
std::string CodIncFGTSToStr(tpCodIncFGTS t);
tpCodIncFGTS StrToCodIncFGTS(bool& ok, std::string_view s);

// codIncSIND (S-1010)
enum tpCodIncSIND : int {
  cisNaoebasedecalculo,
  cisBasedecalculo,
  cisValorlaboraldescontada,
  cisIncidenciasuspensajudicial
};
std::string CodIncSINDToStr(tpCodIncSIND t);
tpCodIncSIND StrToCodIncSIND(bool& ok, std::string_view s);

// extDecisao (S-1010)
enum tpExtDecisao : int { edContribPatronais, edContribPatronaisSegurados };
std::string ExtDecisaoToStr(tpExtDecisao t);
tpExtDecisao StrToExtDecisao(bool& ok, std::string_view s);

// tpInscContrat (S-1020)
enum TptpInscContratante : int { icCNPJ, icCPF };
std::string TpInscContratanteToStr(TptpInscContratante t);
TptpInscContratante StrToTpInscContratante(bool& ok, std::string_view s);

// tpInscProp (S-1020)
enum TpTpInscProp : int { tpCNPJ, tpCPF };
std::string TpInscPropToStr(TpTpInscProp t);
TpTpInscProp StrToTpInscProp(bool& ok, std::string_view s);

// sitCargo (S-1030), sitCarr (S-1035)
enum tpSitCargo : int { scCriacao, scExtincao, scReestruturacao };
// Two pairs with the same codes, one per field.
std::string SitCargoToStr(tpSitCargo t);
tpSitCargo StrToSitCargo(bool& ok, std::string_view s);
std::string SitCarrToStr(tpSitCargo t);
tpSitCargo StrToSitCarr(bool& ok, std::string_view s);

// acumCargo (S-1030)
enum tpAcumCargo : int { acNaoAcumulavel, acProfSaude, acProfessor, acTecCientifico };
std::string AcumCargoToStr(tpAcumCargo t);
tpAcumCargo StrToAcumCargo(bool& ok, std::string_view s);

// contagemEsp (S-1030)
enum tpContagemEsp : int {
  ceNao,
  ceProfInfantilFundamentalMedio,
  ceProfEnsSuperiorMagistradoMembroMinisPublicoTribContas,
  ceAtividadedeRisco
};
std::string ContagemEspToStr(tpContagemEsp t);
tpContagemEsp StrToContagemEsp(bool& ok, std::string_view s);

// tpInterv (S-1050; read in the contract data of a batch answer)
enum tpTpIntervalo : int { tinHorarioFixo, tinHorarioVariavel };
std::string TpIntervaloToStr(tpTpIntervalo t);
tpTpIntervalo StrToTpIntervalo(bool& ok, std::string_view s);

// localAmb (S-1060, S-2240)
enum tpLocalAmb : int { laEstabProprioEmpregador, laEstabTerceiro, laPrestInstalacaoTerceiro };
std::string LocalAmbToStr(tpLocalAmb t);
tpLocalAmb StrToLocalAmb(bool& ok, std::string_view s);

// indMatProc (S-1070)
enum tpIndMatProc : int {
  impTributaria,
  impAutorizacaoTrabalhadorMenor,
  impDispensaPCD,
  impDispensaAprendiz,
  impSegurancaoeSaudeTrabalhador,
  impConversaoLicencaSaudeAcidenteTrabalho,
  impFGTS,
  impContribuicaoSindical,
  impOutros
};
std::string IndMatProcToStr(tpIndMatProc t);
tpIndMatProc StrToIndMatProc(bool& ok, std::string_view s);

// indSusp (S-1070)
enum tpIndSusp : int {
  siLiminarMandadoSeguranca,
  siDepositoJudicial,
  siDepositoAdministrativo,
  siAntecipacaoTutela,
  siLiminarMedidaCautelar,
  siSentencaMandadoSegurancaFavoravelContribuinte,
  siSentencaAcaoOrdinariaFavContribuinteConfirmadaPeloTRF,
  siAcordaoTRFFavoravelContribuinte,
  siAcordaoSTJRecursoEspecialFavoravelContribuinte,
  siAcordaoSTFRecursoExtraordinarioFavoravelContribuinte,
  siSentenca1instanciaNaoTransitadaJulgadoEfeitoSusp,
  siContestacaoAdministrativaFAP,
  siDecisaoDefinitivaAFavorDoContribuinte,
  siSemSuspensaoDaExigibilidade
};
std::string IndSuspToStr(tpIndSusp t);
tpIndSusp StrToIndSusp(bool& ok, std::string_view s);

// indAutoria (S-1070)
enum tpindAutoria : int { iaProprioContribuinte, iaOutraEntidade };
std::string IndAutoriaToStr(tpindAutoria t);
tpindAutoria StrToIndAutoria(bool& ok, std::string_view s);

// ---- Worker, contract, leave and termination codes ----

// tpRegTrab (S-2200, S-2300; read in S-5003)
enum tpTpRegTrab : int { trCLT, trEstatutario };
std::string TpRegTrabToStr(tpTpRegTrab t);
tpTpRegTrab StrToTpRegTrab(bool& ok, std::string_view s);

// tpRegPrev (S-2200, S-2206, S-2300, S-2306)
enum tpTpRegPrev : int { rpRGPS, rpRPPS, rpRPPE };
std::string TpRegPrevToStr(tpTpRegPrev t);
tpTpRegPrev StrToTpRegPrev(bool& ok, std::string_view s);

// tpRegPrev (S-2306)
enum tpTpRegPrevFacultativo : int { rpfNenhum, rpfRGPS, rpfRPPS, rpfRPPE2 };
std::string TpRegPrevFacultativoToStr(tpTpRegPrevFacultativo t);  // forward only

// indAdmissao (S-2200)
enum tpTpIndAdmissao : int { iaNormal, iaDecorrenteAcaoFiscal, iaDecorrenteDecisaoJudicial };
std::string TpIndAdmissaoToStr(tpTpIndAdmissao t);
tpTpIndAdmissao StrToTpIndAdmissao(bool& ok, std::string_view s);

// tpAdmissao (S-2200)
enum tpTpAdmissao : int {
  taAdmissao,
  taTransfEmpresaMesmoGrupoEconomico,
  taTransfEmpresaConsorciadaOuDeConsorcio,
  taTransfPorMotivoSucessaoIncorporacaoCisaoOuFuso,
  taTransfEmpregadoDomesticoParaOutroRepresentanteMesmaFamiliar,
  taMudancaDeCPF,
  // Code 7, S-1.0 only: transfer when the predecessor company is deemed unfit for not existing in
  // fact. Last, so that the ordinals stored before it keep their meaning.
  taTransfEmpresaSucedidaInapta
};
std::string TpAdmissaoToStr(tpTpAdmissao t);
tpTpAdmissao StrToTpAdmissao(bool& ok, std::string_view s);

// tpRegJor (S-2200, S-2206; read in the contract data of a batch answer)
enum tpTpRegJor : int {
  rjSubmetidosHorarioTrabalho,
  rjAtividadeExtEspecificadaIncisoIArt62CLT,
  rjFuncoesEspecificadasIncisoIIArt62CLT,
  rjTeletrabalhoPrevistoIncisoIIIArt62CLT
};
std::string TpRegJorToStr(tpTpRegJor t);
tpTpRegJor StrToTpRegJor(bool& ok, std::string_view s);

// opcFGTS (S-2200, S-2300)
enum tpOpcFGTS : int { ofOptante, ofNaoOptante };
std::string OpcFGTSToStr(tpOpcFGTS t);
tpOpcFGTS StrToOpcFGTS(bool& ok, std::string_view s);

// indProvim (S-2200)
enum tpIndProvim : int { ipNormal, ipDecorrenteDecisaoJudicial };
std::string IndProvimToStr(tpIndProvim t);
tpIndProvim StrToIndProvim(bool& ok, std::string_view s);

// tpProv (S-2200)
enum tpTpProv : int {
  tpNomeacaoCargoEfetivo,
  tpNomeacaoExcluvivamenteCargoComissao,
  tpIncorporacaoMatriculaOuNomeacao,
  tpMatricula,
  tpRedistribuicao,
  tpDiplomacao,
  tpContratacaoPorTempoDeterminado,
  tpRemocao,
  tpDesignacao,
  tpMudancaDeCpf,
  tpOutros
};
std::string TpProvToStr(tpTpProv t);
tpTpProv StrToTpProv(bool& ok, std::string_view s);

// undSalFixo (S-2190, S-2200, S-2206, S-2300, S-2306; read in the contract data of a batch answer)
enum tpUndSalFixo : int {
  sfPorHora,
  sfPorDia,
  sfPorSemana,
  sfPorQuinzena,
  sfPorMes,
  sfPorTarefa,
  sfNaoaplicavel
};
std::string UndSalFixoToStr(tpUndSalFixo t);
tpUndSalFixo StrToUndSalFixo(bool& ok, std::string_view s);

// tpContr (S-2190, S-2200, S-2206; read in the contract data of a batch answer)
enum tpTpContr : int { PrazoIndeterminado, PrazoDeterminado, PrazoDeterminadoVincOcDeUmFato };
std::string TpContrToStr(tpTpContr t);
tpTpContr StrToTpContr(bool& ok, std::string_view s);

// tpJornada (S-2200, S-2206; read in the contract data of a batch answer)
enum tpTpJornada : int {
  tjJornadaComHorarioDiarioFolgaFixos,
  tjJornada12x36,
  tjJornadaComHorarioDiarioFixoFolgaVariavel,
  tjJornadaComHorarioDiarioFixoEFolgaFixaDomingo,
  tjJornadaComHorarioDiarioFixoEFolgaFixaExcetoDomingo,
  tjJornadaComHorarioDiarioFixoEFolhaFixaOutroDiaDaSemana,
  tjTurnoIninterruptoDeRevezamento,
  tjDemaisTiposJornada
};
std::string TpJornadaToStr(tpTpJornada t);
tpTpJornada StrToTpJornada(bool& ok, std::string_view s);

// dia (S-2200, S-2206; read in the contract data of a batch answer)
enum tpTpDia : int {
  diSegundaFeira,
  diTercaFeira,
  diQuartaFeira,
  diQuintaFeira,
  diSextaFeira,
  diSabado,
  diDomingo,
  diDiaVariavel
};
std::string TpDiaToStr(tpTpDia t);
tpTpDia StrToTpDia(bool& ok, std::string_view s);

// tmpParc (S-2200, S-2206; read in the contract data of a batch answer)
enum tpTmpParc : int {
  tpNaoeTempoParcial,
  tpLimitado25HorasSemanais,
  tpLimitado30HorasSemanais,
  tpLimitado26HorasSemanais
};
// Paired lists of codes and values; no match gives tpNaoeTempoParcial with the flag cleared.
std::string TmpParcToStr(tpTmpParc t);
tpTmpParc StrToTmpParc(bool& ok, std::string_view s);

// natAtividade (S-1200, S-2190, S-2200, S-2206, S-2300, S-2306)
enum tpNatAtividade : int { navNaoInformar, navUrbano, navRural };
std::string NatAtividadeToStr(tpNatAtividade t);
tpNatAtividade StrToNatAtividade(bool& ok, std::string_view s);

// tpInclContr (S-2200)
enum tpInclContr : int { icNenhum, icLocaisSemFiliais, icEstudoDeMercado, icContratacaoSuperior3Meses };
std::string InclContrToStr(tpInclContr t);
tpInclContr StrToInclContr(bool& ok, std::string_view s);

// tpPlanRP (S-2200, S-2206, S-2400)
enum tpPlanRP : int { prpNenhum, prpPlanoPrevidenciarioOuUnico, prpPlanoFinanceiro };
std::string PlanRPToStr(tpPlanRP t);
tpPlanRP StrToPlanRP(bool& ok, std::string_view s);

// tpDep (S-1200, S-1202, S-2200, S-2205, S-2299, S-2300, S-2399)
enum tpTpDep : int {
  tdConjuge,
  tdCompanheiroComFilhoOuVivaMais5Anos,
  tdFilhoOuEnteado,
  tdFilhoOuEnteadoUniverOuEscolaTec,
  tdIrmaoNetoBisnetoGuardaJudicial,
  tdIrmaoNetoBisnetoUniverOuEscolaTecGuardaJudicial,
  tdPaisAvosBisavos,
  tdMenorPobreGuardaJudicial,
  tdPessoaIncapazTutorOuCurador,
  tdExConjuge,
  tdAgregadoOutros
};
std::string TpDepToStr(tpTpDep t);
tpTpDep StrToTpDep(bool& ok, std::string_view s);

// categoriaCnh (S-2200, S-2205, S-2300)
enum tpCnh : int { cnA, cnB, cnC, cnD, cnE, cnAB, cnAC, cnAD, cnAE };
std::string CnhToStr(tpCnh t);
tpCnh StrToCnh(bool& ok, std::string_view s);

// classTrabEstrang (S-2200, S-2205, S-2300)
enum tpClassTrabEstrang : int {
  ctVistoPermanente,
  ctVistoTemporario,
  ctAsilado,
  ctRefugiado,
  ctSolicitanteRefugio,
  ctResidentePaisFrontBrasil,
  ctDefFisicoMais51Anos,
  ctComResidenciaProvAnistiadoSituacaoIrregular,
  ctPermanenciaBrasilRazaoFilhosOuConjugeBras,
  ctBeneficiadoAcordoPaisesMercosul,
  ctDependenteAgenteDiplomaticoOuConsular,
  ctBeneficiadoTratadoAmizade,
  ctVazio
};
std::string ClassTrabEstrangToStr(tpClassTrabEstrang t);
tpClassTrabEstrang StrToClassTrabEstrang(bool& ok, std::string_view s);

// tmpResid of the group trabImig
enum tpTmpResid : int { ttrNenhum, ttrPrazoIndeterminado, ttrPrazoDeterminado };
std::string TmpResidToStr(tpTmpResid t);  // forward only

// condIng of the group trabImig
enum tpCondIng : int {
  tciNenhum,
  tciRefugiado,
  tciSolicitanteDeRefugio,
  tciPermanenciaNoBrasilReuniaoFamiliar,
  tciBeneficiadopeloAcordoEntrePaisesDoMercosul,
  tciDependenteDeAgenteDiplomatico,
  tciBeneficiadoPeloTratadoDeAmizade,
  tciOutraCondicao
};
// Forward only; tciNenhum has no code (the group trabImig is left out) and gives the empty text.
std::string CondIngToStr(tpCondIng t);

// natEstagio (S-2300, S-2306)
enum tpNatEstagio : int { neObrigatiorio, neNaoObrigatorio };
std::string NatEstagioToStr(tpNatEstagio t);
tpNatEstagio StrToNatEstagio(bool& ok, std::string_view s);

// nivEstagio (S-2300, S-2306)
enum tpNivelEstagio : int { nvFundamental, nvMedio, nvEnsinoProfis, nvSuperior, nvEspecial, nvMaeSocial };
std::string NivelEstagioToStr(tpNivelEstagio t);
tpNivelEstagio StrToNivelEstagio(bool& ok, std::string_view s);

// mtvAlter (S-2206)
enum tpMtvAlt : int { maPromocao, maReadaptacao, maAproveitamento, maOutros };
std::string MtvAltToStr(tpMtvAlt t);
tpMtvAlt StrToMtvAlt(bool& ok, std::string_view s);

// infOnus (S-2230, S-2300)
enum tpInfOnus : int { ocCedente, ocCessionario, ocCedenteCessionario };
std::string InfOnusToStr(tpInfOnus t);
tpInfOnus StrToInfOnus(bool& ok, std::string_view s);

// codMotAfast (S-2200, S-2230, S-2300)
enum tpMotivosAfastamento : int {
  mtvAcidenteDoencaTrabalho,
  mtvAcidenteDoencaNaoTrabalho,
  mtvAfastLicencaRegimeProprioSemRemuneracao,
  mtvAposentadoriaInvalidez,
  mtvAcompanhamentoFamiliaEnfermo,
  mtvAfastamentoEmpregadoConCuradorFGTS,
  mtvAfastLicencaRegimeProprioComRemuneracao,
  mtvCarcere,
  mtvCargoEletivoCeletistasGeral,
  mtvCargoEletivoServidorPublico,
  mtvCessaoRequisicao,
  mtvGozoFeriasRecesso,
  mtvLicencaRemunerada,
  mtvLicencaMaternidade120Dias,
  mtvLicencaMaternidadeEmpresaCidada,
  mtvLicencaMaternidadeAbortoNaoCriminoso,
  mtvLicencaMaternidadeAdocaoGuardaJudicial,
  mtvLicencaNaoRemunerada,
  mtvMandatoEleitoralSemRemuneracao,
  mtvMandatoEleitoralComRemuneracao,
  mtvMandatoSindical,
  mtvMulherVitimaViolencia,
  mtvParticipacaoCNPS,
  mtvQualificacao,
  mtvRepresentanteSindical,
  mtvServicoMilitar,
  mtvSuspensaoDisciplinar,
  mtvServidorPublicoDisponibilidade,
  mtvLicencaMaternidade180Dias,
  mtvInatividadetrabalhadorAvulso90Dias,
  mtvLicencaMaternidadeAntecipacaoProrrogacao,
  mtvSuspensaoTemporariaContratoTrabalhoNosTermosMP936_2020,
  mtvImpedimentoConcorrenciaEscalaTrabalhoAvulso
};
std::string MotivosAfastamentoToStr(tpMotivosAfastamento t);
tpMotivosAfastamento StrToMotivosAfastamento(bool& ok, std::string_view s);

// origAlt (S-2230); no converter.
enum tpOrigemAltAfast : int {
  oaaPorIniciativaDoEmpregador,
  oaaRevisaoAdministrativa,
  oaaDeterminacaoJudicial
};

// tpAcidTransito (S-2230)
enum tpTpAcidTransito : int { tpatAtropelamento, tpatColisao, tpatOutros, tpatNao };
std::string TpAcidTransitoToStr(tpTpAcidTransito t);
tpTpAcidTransito StrToTpAcidTransito(bool& ok, std::string_view s);

// infOnusRemun (S-2230)
enum tpOnusRemun : int { orEmpregador, orSindicato, orEmpregadorSindicato };
std::string OnusRemunToStr(tpOnusRemun t);
tpOnusRemun StrToOnusRemun(bool& ok, std::string_view s);

// tpAvPrevio (S-2250)
enum tpTpAvPrevio : int {
  tpAvPrevTrabDadoPeloEmpregadorAoEmpregadoRed2horasDiarias,
  tpAvPrevTrabDadoPeloEmpregadorAoEmpregadoRedDiasCorridos,
  tpAvPrevPeloEmpregadoNaoDispensadoDeSeuCumprimento,
  tpAvPrevTrabDadoPeloEmpregadorRuralComRed1DiaporSemana,
  tpAvPrevTrabDecorrenteDeAcordoEmpregadoEmpregador
};
std::string TpAvPrevioToStr(tpTpAvPrevio t);
tpTpAvPrevio StrToTpAvPrevio(bool& ok, std::string_view s);

// mtvCancAvPrevio (S-2250)
enum tpMtvCancAvPrevio : int {
  mcReconsideracaoPrevistaArt489CLT,
  mcDeterminacaoJudicial,
  mcCumprimentoNormaLegal,
  mcOutros
};
std::string MtvCancAvPrevioToStr(tpMtvCancAvPrevio t);
tpMtvCancAvPrevio StrToMtvCancAvPrevio(bool& ok, std::string_view s);

// tpReint (S-2298)
enum tpTpReint : int {
  trReintegracaoDecisaoJudicial,
  trReintegracaoAnistiaLegal,
  trReversaoServidorPublico,
  trReconducaoServidorPublico,
  trReinclusoMilitar,
  trOutros
};
std::string TpReintToStr(tpTpReint t);
tpTpReint StrToTpReint(bool& ok, std::string_view s);

// indCumprParc (S-2299)
enum tpCumprParcialAviso : int {
  cpaCumprimentoTotal,
  cpaCumprimentoParcialNovoEmprego,
  cpaCumprimentoParcialEmpregador,
  cpaOutrasCumprimentoParcial,
  cpaAvisoprevioIndenizadoNaoExigivel
};
std::string CumprParcialAvisoToStr(tpCumprParcialAviso t);
tpCumprParcialAviso StrToCumprParcialAviso(bool& ok, std::string_view s);

// pensAlim (S-2299, S-2399)
enum tpPensaoAlim : int {
  paNaoExistePensaoAlimenticia,
  paPercentualDePensaoAlimenticia,
  paValorDePensaoAlimenticia,
  paPercentualeValordePensaoAlimenticia
};
tpPensaoAlim StrToPensaoAlim(bool& ok, std::string_view s);  // reverse only

// ---- Payroll, payment, health and safety codes ----

// indMV (S-1200, S-2299, S-2399)
enum tpIndMV : int { imvDescontadaempregador, imvDescontadaoutras, imvSobrelimite };
std::string IndMVToStr(tpIndMV t);
tpIndMV StrToIndMV(bool& ok, std::string_view s);

// indSimples (S-1200, S-2299, S-2399; read in S-5001)
enum tpIndSimples : int { idsNenhum, idsIntegralmente, idsNaosubstituida, idsConcomitante };
std::string IndSimplesToStr(tpIndSimples t);
tpIndSimples StrToIndSimples(bool& ok, std::string_view s);

// tpTrib (S-1200, S-1202, S-2299, S-2399)
enum tpTpTributo : int { tptIRRF, tptPrevidenciaria, tptFGTS, tptContribSind };
std::string TpTributoToStr(tpTpTributo t);
tpTpTributo StrToTpTributo(bool& ok, std::string_view s);

// indApurIR (S-1200, S-2299, S-2399)
enum tpIndApurIR : int { tiaiNenhum, tiaiNormal, tiaiSituacaoEspecialIRRF };
// tiaiNenhum is the empty code, and an empty text reads back to it.
std::string IndApurIRToStr(tpIndApurIR t);
tpIndApurIR StrToIndApurIR(bool& ok, std::string_view s);

// grauExp (S-1200, S-2299, S-2399)
enum tpGrauExp : int { ge1, ge2, ge3, ge4 };
std::string GrauExpToStr(tpGrauExp t);
tpGrauExp StrToGrauExp(bool& ok, std::string_view s);

// tpAcConv (S-1200, S-2299)
enum tpTpAcConv : int {
  tacAcordoColTrab,
  tacLegislacaoFederalEstadualMunicipalDistrital,
  tacConvencaoColTrab,
  tacSetencNormativa,
  tacConversaoLicenSaudeAcidTrabalho,
  tacOutrasVerbas,
  tacAntecipacaoDif
};
std::string TpAcConvToStr(tpTpAcConv t);
tpTpAcConv StrToTpAcConv(bool& ok, std::string_view s);

// tpPgto (S-1210)
enum tpTpPgto : int {
  tpPgtoRemun1200,
  tpPgtoResc2299,
  tpPgtoResc2399,
  tpPgtoRemun1202,
  tpPgtoBenefPrev1207,
  tpPgtoFerias,
  tpPgtoCompAnt
};
std::string TpPgtoToStr(tpTpPgto t);
tpTpPgto StrToTpPgto(bool& ok, std::string_view s);

// indNIF (S-1210; read in S-5002)
enum tpIndNIF : int { infBeneficiaNIF, infDispensadoNIF, infPaisnaoNIF };
std::string IndNIFToStr(tpIndNIF t);
tpIndNIF StrToIndNIF(bool& ok, std::string_view s);

// indAquis (S-1250)
enum tpIdAquis : int {
  iaAquiProducaoProdutorRuralPessoaFisSegEspGeral,
  iaAquiProducaoProdutorRuralPessoaFisSegEspGeralEntPAA,
  iaAquiProducaoProdutorRuralPessoaJurEntPAA,
  iaAquiProducaoProdutorRuralPessoaFisSegEspGeralProdIsenta,
  iaAquiProducaoProdutorRuralPessoaFisSegEspGeralEntPAAProdIsenta,
  iaAquiProducaoProdutorRuralPessoaJurEntPAAProdIsenta
};
std::string IdAquisToStr(tpIdAquis t);
tpIdAquis StrToIdAquis(bool& ok, std::string_view s);

// indComerc (S-1260)
enum tpIndComerc : int {
  icComProdPorProdRuralPFInclusiveSegEspEfetuadaDirVarejoConsFinal,
  icComProdPorProdRuralPFSegEspVendasPJOuIntermPF,
  icComProdPorProdIsenta,
  icComProdPorPFSegEspEntProgAquiAliPAA,
  icComProdMercadoExterno
};
std::string IndComercToStr(tpIndComerc t);
tpIndComerc StrToIndComerc(bool& ok, std::string_view s);

// indSubstPatr (S-1280)
enum tpIndSubstPatr : int { spVazio, spIntegralmenteSubstituida, spParcialmenteSubstituida };
std::string IndSubstPatrToStr(tpIndSubstPatr t);
tpIndSubstPatr StrToIndSubstPatr(bool& ok, std::string_view s);

// tpContribSind (S-1300)
enum tpTpContribSind : int {
  csContribSindical,
  csContribAssociativa,
  csContribAssistencial,
  csContribConfederativa
};
std::string TpContribSindToStr(tpTpContribSind t);
tpTpContribSind StrToTpContribSind(bool& ok, std::string_view s);

// tpCat (S-2210)
enum tpTpCat : int { tcInicial, tcReabertura, tcComunicacaoObito };
std::string TpCatToStr(tpTpCat t);
tpTpCat StrToTpCat(bool& ok, std::string_view s);

// iniciatCAT (S-2210)
enum tpIniciatCAT : int { icIniciativaEmpregador, icOrdemJudicial, icDeterminacaoOrgaoFiscalizador };
std::string IniciatCATToStr(tpIniciatCAT t);
tpIniciatCAT StrToIniciatCAT(bool& ok, std::string_view s);

// tpLocal (S-2210)
enum tpTpLocal : int {
  tlEstabEmpregadorBrasil,
  tlEstabEmpregadorExterior,
  tlEmpresaOndeEmpregadorPrestaServico,
  tlViaPublica,
  tlAreaRural,
  tlEmbarcacao,
  tlOutros
};
std::string TpLocalToStr(tpTpLocal t);
tpTpLocal StrToTpLocal(bool& ok, std::string_view s);

// lateralidade (S-2210)
enum tpLateralidade : int { laNaoAplicavel, laEsquerda, laDireita, laAmbas };
std::string LateralidadeToStr(tpLateralidade t);
tpLateralidade StrToLateralidade(bool& ok, std::string_view s);

// ideOC (S-2210, S-2230, S-2240)
enum tpIdeOC : int { idCRM, idCRO, idRMS, idCREA, idOutros };
std::string IdeOCToStr(tpIdeOC t);
tpIdeOC StrToIdeOC(bool& ok, std::string_view s);

// tpExameOcup (S-2220)
enum tpTpExameOcup : int {
  taAdmissional,
  taPeriodico,
  taRetornoAoTrabalho,
  taMudancaDeFuncao,
  taMonitoracaoPontual,
  taDemissional
};
std::string TpExameOcupToStr(tpTpExameOcup t);
tpTpExameOcup StrToTpExameOcup(bool& ok, std::string_view s);

// resAso (S-2220)
enum tpResAso : int { raApto, raInapto };
std::string ResAsoToStr(tpResAso t);
tpResAso StrToResAso(bool& ok, std::string_view s);

// ordExame (S-2220)
enum tpOrdExame : int { orReferencial, oeSequencial };
std::string OrdExameToStr(tpOrdExame t);
tpOrdExame StrToOrdExame(bool& ok, std::string_view s);

// indResult (S-2220)
enum tpIndResult : int { irNormal, irAlterado, irEstavel, irAgravamento };
std::string IndResultToStr(tpIndResult t);
tpIndResult StrToIndResult(bool& ok, std::string_view s);

// utilizEPC (S-2240)
enum tpUtilizEPC : int { uEPCNaoAplica, uEPCNaoImplementa, uEPCImplementa };
std::string UtilizEPCToStr(tpUtilizEPC t);
tpUtilizEPC StrToUtilizEPC(bool& ok, std::string_view s);

// utilizEPI (S-2240)
enum tpUtilizEPI : int { uEPINaoAplica, uEPINaoUtilizado, uEPIUtilizado };
std::string UtilizEPIToStr(tpUtilizEPI t);
tpUtilizEPI StrToUtilizEPI(bool& ok, std::string_view s);

// tpAval (S-2240)
enum tpTpAval : int { tpaQuantitativo, tpaQualitativo };
std::string TpAvalToStr(tpTpAval t);
tpTpAval StrToTpAval(bool& ok, std::string_view s);

// modTreiCap (S-2245)
enum tpModTreiCap : int { mtcPresencial, mtcEaD, mtcSemipresencial };
std::string ModTreiCapToStr(tpModTreiCap t);
tpModTreiCap StrToModTreiCap(bool& ok, std::string_view s);

// tpTreiCap (S-2245)
enum tpTpTreiCap : int { ttcInicial, ttcPeriodico, ttcReciclagem, ttcEventual, ttcOutros };
std::string TpTreiCapToStr(tpTpTreiCap t);
tpTpTreiCap StrToTpTreiCap(bool& ok, std::string_view s);

// tpProf (S-2245)
enum tpTpProf : int { ttpProfissionalEmpregado, ttpProfissionalSemVinculo };
std::string TpProfToStr(tpTpProf t);
tpTpProf StrToTpProf(bool& ok, std::string_view s);

// nacProf (S-2245)
enum tpNacProf : int { ttpProfissionalBrasileiro, ttpProfissionalEstrangeiro };
std::string NacProfToStr(tpNacProf t);
tpNacProf StrToNacProf(bool& ok, std::string_view s);
