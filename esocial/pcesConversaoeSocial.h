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
