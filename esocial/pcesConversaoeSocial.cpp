#include "esocial/pcesConversaoeSocial.h"

#include <array>
#include <iterator>
#include <unordered_map>

namespace {

// True when the text holds nothing but blanks and control characters.
bool EmBranco(std::string_view s) noexcept {
  for (char c : s)
    if (static_cast<unsigned char>(c) > 0x20) return false;
  return true;
}

// Reverse conversion by position: the table holds the code of each value at its ordinal.
template <class E, std::size_t N>
E PorCodigo(bool& ok, std::string_view s, const std::string_view (&codigos)[N]) {
  return static_cast<E>(BuscarIndicePorTexto(ok, s, codigos));
}

// ---- Event kinds ----

struct TDadosEvento {
  std::string_view codigo;
  std::string_view tag;
  TeSocialSchema schema;
};

constexpr TDadosEvento kEventos[] = {
    {"S-1000", "evtInfoEmpregador", schevtInfoEmpregador},  // teS1000
    {"S-1005", "evtTabEstab", schevtTabEstab},              // teS1005
    {"S-1010", "evtTabRubrica", schevtTabRubrica},          // teS1010
    {"S-1020", "evtTabLotacao", schevtTabLotacao},          // teS1020
    {"S-1030", "evtTabCargo", schevtTabCargo},              // teS1030
    {"S-1035", "evtTabCarreira", schevtTabCarreira},        // teS1035
    {"S-1040", "evtTabFuncao", schevtTabFuncao},            // teS1040
    {"S-1050", "evtTabHorTur", schevtTabHorTur},            // teS1050
    {"S-1060", "evtTabAmbiente", schevtTabAmbiente},        // teS1060
    {"S-1070", "evtTabProcesso", schevtTabProcesso},        // teS1070
    {"S-1080", "evtTabOperPort", schevtTabOperPort},        // teS1080
    {"S-2100", "S-2100", schErro},                          // teS2100
    {"S-1200", "evtRemun", schevtRemun},                    // teS1200
    {"S-1202", "evtRmnRPPS", schevtRmnRPPS},                // teS1202
    {"S-1207", "evtBenPrRP", schevtBenPrRP},                // teS1207
    {"S-1210", "evtPgtos", schevtPgtos},                    // teS1210
    {"S-1220", "S-1220", schErro},                          // teS1220
    {"S-1250", "evtAqProd", schevtAqProd},                  // teS1250
    {"S-1260", "evtComProd", schevtComProd},                // teS1260
    {"S-1270", "evtContratAvNP", schevtContratAvNP},        // teS1270
    {"S-1280", "evtInfoComplPer", schevtInfoComplPer},      // teS1280
    {"S-1295", "evtTotConting", schevtTotConting},          // teS1295
    {"S-1298", "evtReabreEvPer", schevtReabreEvper},        // teS1298
    {"S-1299", "evtFechaEvPer", schevtFechaEvPer},          // teS1299
    {"S-1300", "evtContrSindPatr", schevtContrSindPatr},    // teS1300
    {"S-2190", "evtAdmPrelim", schevtAdmPrelim},            // teS2190
    {"S-2200", "evtAdmissao", schevtAdmissao},              // teS2200
    {"S-2205", "evtAltCadastral", schevtAltCadastral},      // teS2205
    {"S-2206", "evtAltContratual", schevtAltContratual},    // teS2206
    {"S-2210", "evtCAT", schevtCAT},                        // teS2210
    {"S-2220", "evtMonit", schevtMonit},                    // teS2220
    {"S-2230", "evtAfastTemp", schevtAfastTemp},            // teS2230
    {"S-2240", "evtExpRisco", schevtExpRisco},              // teS2240
    {"S-2245", "evtTreiCap", schEvtTreiCap},                // teS2245
    {"S-2250", "evtAvPrevio", schevtAvPrevio},              // teS2250
    {"S-2260", "evtConvInterm", schevtConvInterm},          // teS2260
    {"S-2298", "evtReintegr", schevtReintegr},              // teS2298
    {"S-2299", "evtDeslig", schevtDeslig},                  // teS2299
    {"S-2300", "evtTSVInicio", schevtTSVInicio},            // teS2300
    {"S-2305", "S-2305", schErro},                          // teS2305
    {"S-2306", "evtTSVAltContr", schevtTSVAltContr},        // teS2306
    {"S-2399", "evtTSVTermino", schevtTSVTermino},          // teS2399
    {"S-2400", "evtCdBenPrRP", schevtCdBenPrRP},            // teS2400
    {"S-3000", "evtExclusao", schevtExclusao},              // teS3000
    {"S-4000", "", schErro},                                // teS4000
    {"S-4999", "", schErro},                                // teS4999
    {"S-5001", "", schErro},                                // teS5001
    {"S-5002", "", schErro},                                // teS5002
    {"S-5003", "", schErro},                                // teS5003
    {"S-5011", "", schErro},                                // teS5011
    {"S-5012", "", schErro},                                // teS5012
    {"S-5013", "", schErro},                                // teS5013
    {"S-2221", "evtToxic", schEvtToxic},                    // teS2221
};
static_assert(std::size(kEventos) == teS2221 + 1);

constexpr std::array<std::string_view, std::size(kEventos)> CodigosDosEventos() {
  std::array<std::string_view, std::size(kEventos)> r{};
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = kEventos[i].codigo;
  return r;
}
constexpr auto kCodigosEventos = CodigosDosEventos();

constexpr std::string_view kSchemas[] = {"Erro",
                                         "ConsultaLoteEventos",
                                         "EnvioLoteEventos",
                                         "evtAdesao",
                                         "evtAdmissao",
                                         "evtAdmPrelim",
                                         "evtAfastTemp",
                                         "evtAltCadastral",
                                         "evtAltContratual",
                                         "evtAqProd",
                                         "evtAvPrevio",
                                         "evtBasesTrab",
                                         "evtBenPrRP",
                                         "evtCadInicial",
                                         "evtCAT",
                                         "evtCdBenPrRP",
                                         "evtComProd",
                                         "evtContratAvNP",
                                         "evtContrSindPatr",
                                         "evtConvInterm",
                                         "evtCS",
                                         "evtDeslig",
                                         "evtExclusao",
                                         "evtExpRisco",
                                         "evtFechaEvPer",
                                         "evtInfoComplPer",
                                         "evtInfoEmpregador",
                                         "evtInsApo",
                                         "evtIrrf",
                                         "evtIrrfBenef",
                                         "evtMonit",
                                         "evtPgtos",
                                         "evtReabreEvper",
                                         "evtReintegr",
                                         "evtRemun",
                                         "evtRmnRPPS",
                                         "evtTabAmbiente",
                                         "evtTabCargo",
                                         "evtTabCarreira",
                                         "evtTabEstab",
                                         "evtTabFuncao",
                                         "evtTabHorTur",
                                         "evtTabLotacao",
                                         "evtTabOperPort",
                                         "evtTabProcesso",
                                         "evtTabRubrica",
                                         "evtTotConting",
                                         "evtTSVAltContr",
                                         "evtTSVInicio",
                                         "evtTSVTermino",
                                         "RetornoEnvioLoteEventos",
                                         "RetornoEvento",
                                         "RetornoProcessamentoLote",
                                         "ConsultaIdentEventos",
                                         "DownloadEventos",
                                         "EvtToxic",
                                         "EvtTreiCap"};
static_assert(std::size(kSchemas) == schEvtTreiCap + 1);

constexpr std::string_view kLayOut[] = {"EnviarLoteEventos", "ConsultarLoteEventos",
                                        "ConsultarIdentificadoresEventos", "DownloadEventos"};
constexpr TLayOut kLayOutValores[] = {LayEnvioLoteEventos, LayConsultaLoteEventos, LayConsultaIdentEventos,
                                      LayDownloadEventos};

constexpr std::string_view kVersao[] = {"02_04_01", "02_04_02", "02_05_00", "_S_01_00_00"};
constexpr TVersaoeSocial kVersaoValores[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};

// Kinds in the order in which the detection tries them.
constexpr std::size_t kDetectaveis = teS3000 + 2;
constexpr std::array<TTipoEvento, kDetectaveis> OrdemDeDeteccao() {
  std::array<TTipoEvento, kDetectaveis> r{};
  for (int i = 0; i <= teS3000; ++i) r[static_cast<std::size_t>(i)] = static_cast<TTipoEvento>(i);
  r[kDetectaveis - 1] = teS2221;
  return r;
}
constexpr auto kOrdemDeteccao = OrdemDeDeteccao();

// Detection in one pass over the text. A pattern "[" + tag + "]" occurs at a "[" exactly when the
// text between it and the next "]" is a tag (tags hold no "]"); "<" + tag + " Id=\"" occurs at a "<"
// exactly when the text up to the next blank is a tag (tags hold no blank) and " Id=\"" follows.
// Every occurrence is looked up and the one of the kind first in the order wins, as if each
// pattern had been searched for in turn.
class TDetector {
 public:
  TDetector() {
    for (std::size_t i = 0; i < kDetectaveis; ++i) {
      std::string_view tag = kEventos[kOrdemDeteccao[i]].tag;
      if (tag.size() > maiorTag_) maiorTag_ = tag.size();
      posicao_.emplace(tag, i);
    }
  }

  TTipoEvento Detectar(bool& ok, std::string_view s, char abre, char fecha, std::string_view depois) const {
    std::size_t melhor = kDetectaveis;
    for (std::size_t p = s.find(abre); p != std::string_view::npos && melhor > 0; p = s.find(abre, p + 1)) {
      std::string_view resto = s.substr(p + 1, maiorTag_ + 1);
      std::size_t fim = resto.find(fecha);
      if (fim == std::string_view::npos) continue;
      auto it = posicao_.find(resto.substr(0, fim));
      if (it == posicao_.end() || it->second >= melhor) continue;
      if (s.substr(p + 1 + fim).substr(0, depois.size()) != depois) continue;
      melhor = it->second;
    }
    ok = melhor < kDetectaveis;
    return ok ? kOrdemDeteccao[melhor] : teS1000;
  }

 private:
  std::unordered_map<std::string_view, std::size_t> posicao_;
  std::size_t maiorTag_ = 0;
};

const TDetector& Detector() {
  static const TDetector detector;
  return detector;
}

bool EventoValido(TTipoEvento t) { return t >= 0 && static_cast<std::size_t>(t) < std::size(kEventos); }

}  // namespace

std::string TipoEventoToStr(TTipoEvento t) {
  return EventoValido(t) ? std::string(kEventos[t].codigo) : std::string();
}

TTipoEvento StrToTipoEvento(bool& ok, std::string_view s) {
  return static_cast<TTipoEvento>(BuscarIndicePorTexto(ok, s, kCodigosEventos));
}

std::string TipoEventoToTag(TTipoEvento t) {
  return EventoValido(t) ? std::string(kEventos[t].tag) : std::string();
}

TeSocialSchema TipoEventoToSchema(TTipoEvento t) { return EventoValido(t) ? kEventos[t].schema : schErro; }

std::string SchemaToStr(TeSocialSchema t) { return BuscarTextoPorIndice(t, kSchemas); }

std::string LayOutToStr(TLayOut t) { return BuscarTextoPorValor(t, kLayOut, kLayOutValores); }

TLayOut StrToLayOut(bool& ok, std::string_view s) {
  return BuscarValorPorTexto(ok, s, kLayOut, kLayOutValores);
}

TeSocialSchema LayOutToSchema(TLayOut t) {
  switch (t) {
    case LayEnvioLoteEventos: return schEnvioLoteEventos;
    case LayConsultaLoteEventos: return schConsultaLoteEventos;
    case LayConsultaIdentEventos: return schConsultaIdentEventos;
    case LayDownloadEventos: return schDownloadEventos;
  }
  return schErro;
}

std::string VersaoeSocialToStr(TVersaoeSocial t) { return BuscarTextoPorValor(t, kVersao, kVersaoValores); }

double VersaoeSocialToDouble(TVersaoeSocial t) {
  switch (t) {
    case ve02_04_01: return 2.0401;
    case ve02_04_02: return 2.0402;
    case ve02_05_00: return 2.05;
    case veS01_00_00: return 10.0;
  }
  return 0;
}

TTipoEvento IniToTipoEvento(bool& ok, std::string_view s) {
  return Detector().Detectar(ok, s, '[', ']', "]");
}

TTipoEvento XMLToTipoEvento(bool& ok, std::string_view s) {
  return Detector().Detectar(ok, s, '<', ' ', " Id=\"");
}

// ---- Code tables ----
// Each table holds the code of every value at the value's ordinal (static_assert keeps the sizes
// in step with the enumerations); the paired tables hold the values beside the codes.

namespace {

// Codes shared by all events

constexpr std::string_view kTpTpInsc[] = {"1", "2", "3", "4", "5", "6"};
static_assert(std::size(kTpTpInsc) == tiCEI + 1);
constexpr std::string_view kTpProcEmi[] = {"1", "2"};
static_assert(std::size(kTpProcEmi) == peAplicGovernamental + 1);
constexpr std::string_view kTpSimNao[] = {"S", "N"};
static_assert(std::size(kTpSimNao) == tpNao + 1);
constexpr std::string_view kTpSimNaoFacultativo[] = {"", "S", "N"};
static_assert(std::size(kTpSimNaoFacultativo) == snfNao + 1);
constexpr std::string_view kTpIndRetificacao[] = {"1", "2"};
static_assert(std::size(kTpIndRetificacao) == ireRetificacao + 1);
constexpr std::string_view kTpIndApuracao[] = {"1", "2"};
static_assert(std::size(kTpIndApuracao) == ipaAnual + 1);
constexpr std::string_view kTpTpProc[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpTpProc) == tpFAP + 1);
constexpr std::string_view kTModoLancamento[] = {"inclusao", "alteracao", "exclusao"};
static_assert(std::size(kTModoLancamento) == mlExclusao + 1);

// Employer and table-event codes

constexpr std::string_view kTpClassTrib[] = {"00", "01", "02", "03", "04", "06", "07", "08", "09", "10",
                                             "11", "13", "14", "21", "22", "60", "70", "80", "85", "99"};
static_assert(std::size(kTpClassTrib) == ct99 + 1);
constexpr tpClassTrib kTpClassTribValores[] = {ct00, ct01, ct02, ct03, ct04, ct06, ct07, ct08, ct09, ct10,
                                               ct11, ct13, ct14, ct21, ct22, ct60, ct70, ct80, ct85, ct99};
static_assert(std::size(kTpClassTribValores) == std::size(kTpClassTrib));
constexpr std::string_view kTpIndCoop[] = {"0", "1", "2", "3"};
static_assert(std::size(kTpIndCoop) == icOutrasCooperativas + 1);
constexpr std::string_view kTpIndConstr[] = {"0", "1"};
static_assert(std::size(kTpIndConstr) == iconEmpresaConstrutora + 1);
constexpr std::string_view kTpIndDesFolha[] = {"0", "1"};
static_assert(std::size(kTpIndDesFolha) == idfEmpresaenquadradanosArt7_9 + 1);
constexpr std::string_view kTpIndOptRegEletron[] = {"0", "1"};
static_assert(std::size(kTpIndOptRegEletron) == iorOptoupeloregistro + 1);
constexpr std::string_view kTpIndOpcCP[] = {"1", "2"};
static_assert(std::size(kTpIndOpcCP) == icpNenhum);  // icpNenhum is written as an empty text
constexpr std::string_view kTpIndAcordoIsencaoMulta[] = {"0", "1"};
static_assert(std::size(kTpIndAcordoIsencaoMulta) == iaiComacordo + 1);
constexpr std::string_view kTpIdeSubteto[] = {"1", "2", "3", "9"};
static_assert(std::size(kTpIdeSubteto) == isTodosPoderes + 1);
constexpr std::string_view kTpIndSitPF[] = {"0", "1", "2"};
static_assert(std::size(kTpIndSitPF) == isPFSaidaPaisCaraterPermanente + 1);
constexpr std::string_view kTpIndSitPJ[] = {"0", "1", "2", "3", "4"};
static_assert(std::size(kTpIndSitPJ) == isPJIncorporacao + 1);
constexpr std::string_view kTpRegPt[] = {"0", "1", "2", "3", "4", "5", "6"};
static_assert(std::size(kTpRegPt) == rptEletronicoOutros + 1);
constexpr std::string_view kTpContApr[] = {"0", "1", "2"};
static_assert(std::size(kTpContApr) == caObrigado + 1);
constexpr std::string_view kTpContPCD[] = {"0", "1", "2", "9"};
static_assert(std::size(kTpContPCD) == cpcdObrigado + 1);
constexpr std::string_view kTpCaepf[] = {"0", "1", "2", "3"};
static_assert(std::size(kTpCaepf) == tcSegEspecial + 1);
constexpr std::string_view kTpIndSubstPatronalObra[] = {"0", "1", "2"};
static_assert(std::size(kTpIndSubstPatronalObra) == ispPatronalNaoSubstituida + 1);
constexpr std::string_view kTpAliqRat[] = {"1", "2", "3"};
static_assert(std::size(kTpAliqRat) == arat3 + 1);
constexpr std::string_view kTpTpRubr[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpTpRubr) == tpInformativaDedutora + 1);
constexpr std::string_view kTpCodIncCP[] = {"00", "01", "11", "12", "13", "14", "15", "16", "21", "22",
                                            "23", "24", "25", "26", "31", "32", "34", "35", "51", "61",
                                            "91", "92", "93", "94", "95", "96", "97", "98"};
static_assert(std::size(kTpCodIncCP) == cicIncidExclusivaEmpregadorSalMaternidade13oSalario + 1);
constexpr std::string_view kTpCodIncIRRF[] = {
    "00", "01", "09", "11", "12", "13", "14", "15", "31", "32", "33", "34", "35", "41", "42", "43",
    "44", "46", "47", "51", "52", "53", "54", "55", "61", "62", "63", "64", "70", "71", "72", "73",
    "74", "75", "76", "77", "78", "79", "81", "82", "83", "91", "92", "93", "94", "95"};
static_assert(std::size(kTpCodIncIRRF) == ciiIncidenciasuspensajudicialBCIRRFRRA + 1);
constexpr std::string_view kTpCodIncFGTS[] = {"00", "11", "12", "21", "91"};
static_assert(std::size(kTpCodIncFGTS) == cdfIncidenciadecisaojudicial + 1);
constexpr std::string_view kTpCodIncSIND[] = {"00", "11", "31", "91"};
static_assert(std::size(kTpCodIncSIND) == cisIncidenciasuspensajudicial + 1);
constexpr std::string_view kTpExtDecisao[] = {"1", "2"};
static_assert(std::size(kTpExtDecisao) == edContribPatronaisSegurados + 1);
constexpr std::string_view kTptpInscContratante[] = {"1", "2"};
static_assert(std::size(kTptpInscContratante) == icCPF + 1);
constexpr std::string_view kTpTpInscProp[] = {"1", "2"};
static_assert(std::size(kTpTpInscProp) == tpCPF + 1);
constexpr std::string_view kTpSitCargo[] = {"1", "2", "3"};
static_assert(std::size(kTpSitCargo) == scReestruturacao + 1);
constexpr std::string_view kTpAcumCargo[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpAcumCargo) == acTecCientifico + 1);
constexpr std::string_view kTpContagemEsp[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpContagemEsp) == ceAtividadedeRisco + 1);
constexpr std::string_view kTpTpIntervalo[] = {"1", "2"};
static_assert(std::size(kTpTpIntervalo) == tinHorarioVariavel + 1);
constexpr std::string_view kTpLocalAmb[] = {"1", "2", "3"};
static_assert(std::size(kTpLocalAmb) == laPrestInstalacaoTerceiro + 1);
constexpr std::string_view kTpIndMatProc[] = {"1", "2", "3", "4", "5", "6", "7", "8", "99"};
static_assert(std::size(kTpIndMatProc) == impOutros + 1);
constexpr std::string_view kTpIndSusp[] = {"01", "02", "03", "04", "05", "08", "09",
                                           "10", "11", "12", "13", "14", "90", "92"};
static_assert(std::size(kTpIndSusp) == siSemSuspensaoDaExigibilidade + 1);
constexpr std::string_view kTpindAutoria[] = {"1", "2"};
static_assert(std::size(kTpindAutoria) == iaOutraEntidade + 1);

}  // namespace

// ---- Codes shared by all events ----

std::string TpInscToStr(tpTpInsc t) { return BuscarTextoPorIndice(t, kTpTpInsc); }
tpTpInsc StrToTpInsc(bool& ok, std::string_view s) { return PorCodigo<tpTpInsc>(ok, s, kTpTpInsc); }

std::string ProcEmiToStr(TpProcEmi t) { return BuscarTextoPorIndice(t, kTpProcEmi); }
TpProcEmi StrToProcEmi(bool& ok, std::string_view s) { return PorCodigo<TpProcEmi>(ok, s, kTpProcEmi); }

std::string SimNaoToStr(tpSimNao t) { return BuscarTextoPorIndice(t, kTpSimNao); }
tpSimNao StrToSimNao(bool& ok, std::string_view s) {
  if (EmBranco(s)) return tpNao;
  return PorCodigo<tpSimNao>(ok, s, kTpSimNao);
}

std::string SimNaoFacultativoToStr(tpSimNaoFacultativo t) {
  return BuscarTextoPorIndice(t, kTpSimNaoFacultativo);
}
tpSimNaoFacultativo StrToSimNaoFacultativo(bool& ok, std::string_view s) {
  return PorCodigo<tpSimNaoFacultativo>(ok, s, kTpSimNaoFacultativo);
}

std::string IndRetificacaoToStr(tpIndRetificacao t) { return BuscarTextoPorIndice(t, kTpIndRetificacao); }
tpIndRetificacao StrToIndRetificacao(bool& ok, std::string_view s) {
  return PorCodigo<tpIndRetificacao>(ok, s, kTpIndRetificacao);
}

std::string IndApuracaoToStr(tpIndApuracao t) { return BuscarTextoPorIndice(t, kTpIndApuracao); }
tpIndApuracao StrToIndApuracao(bool& ok, std::string_view s) {
  return PorCodigo<tpIndApuracao>(ok, s, kTpIndApuracao);
}

std::string TpProcToStr(tpTpProc t) { return BuscarTextoPorIndice(t, kTpTpProc); }
tpTpProc StrToTpProc(bool& ok, std::string_view s) { return PorCodigo<tpTpProc>(ok, s, kTpTpProc); }

TModoLancamento StrToModoLancamento(bool& ok, std::string_view s) {
  return PorCodigo<TModoLancamento>(ok, s, kTModoLancamento);
}

// ---- Employer and table-event codes ----

std::string ClassTribToStr(tpClassTrib t) {
  return BuscarTextoPorValor(t, kTpClassTrib, kTpClassTribValores);
}
tpClassTrib StrToClassTrib(bool& ok, std::string_view s) {
  return BuscarValorPorTexto(ok, s, kTpClassTrib, kTpClassTribValores);
}

std::string IndCoopToStr(TpIndCoop t) { return BuscarTextoPorIndice(t, kTpIndCoop); }
TpIndCoop StrToIndCoop(bool& ok, std::string_view s) { return PorCodigo<TpIndCoop>(ok, s, kTpIndCoop); }

std::string IndConstrToStr(TpIndConstr t) { return BuscarTextoPorIndice(t, kTpIndConstr); }
TpIndConstr StrToIndConstr(bool& ok, std::string_view s) {
  return PorCodigo<TpIndConstr>(ok, s, kTpIndConstr);
}

std::string IndDesFolhaToStr(TpIndDesFolha t) { return BuscarTextoPorIndice(t, kTpIndDesFolha); }
TpIndDesFolha StrToIndDesFolha(bool& ok, std::string_view s) {
  return PorCodigo<TpIndDesFolha>(ok, s, kTpIndDesFolha);
}

std::string IndOptRegEletronToStr(TpIndOptRegEletron t) {
  return BuscarTextoPorIndice(t, kTpIndOptRegEletron);
}
TpIndOptRegEletron StrToIndOptRegEletron(bool& ok, std::string_view s) {
  return PorCodigo<TpIndOptRegEletron>(ok, s, kTpIndOptRegEletron);
}

std::string IndOpcCPToStr(TpIndOpcCP t) {
  return t == icpNenhum ? std::string() : BuscarTextoPorIndice(t, kTpIndOpcCP);
}
TpIndOpcCP StrToIndOpcCP(bool& ok, std::string_view s) {
  if (EmBranco(s)) return icpNenhum;
  return PorCodigo<TpIndOpcCP>(ok, s, kTpIndOpcCP);
}

std::string IndAcordoIsencaoMultaToStr(tpIndAcordoIsencaoMulta t) {
  return BuscarTextoPorIndice(t, kTpIndAcordoIsencaoMulta);
}
tpIndAcordoIsencaoMulta StrToIndAcordoIsencaoMulta(bool& ok, std::string_view s) {
  return PorCodigo<tpIndAcordoIsencaoMulta>(ok, s, kTpIndAcordoIsencaoMulta);
}

std::string IdeSubtetoToStr(tpIdeSubteto t) { return BuscarTextoPorIndice(t, kTpIdeSubteto); }
tpIdeSubteto StrToIdeSubteto(bool& ok, std::string_view s) {
  return PorCodigo<tpIdeSubteto>(ok, s, kTpIdeSubteto);
}

std::string IndSitPFToStr(tpIndSitPF t) { return BuscarTextoPorIndice(t, kTpIndSitPF); }
tpIndSitPF StrToIndSitPF(bool& ok, std::string_view s) { return PorCodigo<tpIndSitPF>(ok, s, kTpIndSitPF); }

std::string IndSitPJToStr(tpIndSitPJ t) { return BuscarTextoPorIndice(t, kTpIndSitPJ); }
tpIndSitPJ StrToIndSitPJ(bool& ok, std::string_view s) { return PorCodigo<tpIndSitPJ>(ok, s, kTpIndSitPJ); }

std::string RegPtToStr(tpRegPt t) { return BuscarTextoPorIndice(t, kTpRegPt); }
tpRegPt StrToRegPt(bool& ok, std::string_view s) { return PorCodigo<tpRegPt>(ok, s, kTpRegPt); }

std::string ContAprToStr(tpContApr t) { return BuscarTextoPorIndice(t, kTpContApr); }
tpContApr StrToContApr(bool& ok, std::string_view s) { return PorCodigo<tpContApr>(ok, s, kTpContApr); }

std::string ContPCDToStr(tpContPCD t) { return BuscarTextoPorIndice(t, kTpContPCD); }
tpContPCD StrToContPCD(bool& ok, std::string_view s) { return PorCodigo<tpContPCD>(ok, s, kTpContPCD); }

std::string CaepfToStr(tpCaepf t) { return t == tcVazio ? std::string() : BuscarTextoPorIndice(t, kTpCaepf); }
tpCaepf StrToCaepf(bool& ok, std::string_view s) {
  if (EmBranco(s)) return tcVazio;
  return PorCodigo<tpCaepf>(ok, s, kTpCaepf);
}

std::string IndSubstPatronalObraToStr(tpIndSubstPatronalObra t) {
  return t == ispVazio ? std::string() : BuscarTextoPorIndice(t, kTpIndSubstPatronalObra);
}
tpIndSubstPatronalObra StrToIndSubstPatronalObra(bool& ok, std::string_view s) {
  if (EmBranco(s)) return ispVazio;
  return PorCodigo<tpIndSubstPatronalObra>(ok, s, kTpIndSubstPatronalObra);
}

std::string AliqRatToStr(tpAliqRat t) { return BuscarTextoPorIndice(t, kTpAliqRat); }
tpAliqRat StrToAliqRat(bool& ok, std::string_view s) { return PorCodigo<tpAliqRat>(ok, s, kTpAliqRat); }

std::string TpRubrToStr(tpTpRubr t) { return BuscarTextoPorIndice(t, kTpTpRubr); }
tpTpRubr StrToTpRubr(bool& ok, std::string_view s) { return PorCodigo<tpTpRubr>(ok, s, kTpTpRubr); }

std::string CodIncCPToStr(tpCodIncCP t) { return BuscarTextoPorIndice(t, kTpCodIncCP); }
tpCodIncCP StrToCodIncCP(bool& ok, std::string_view s) { return PorCodigo<tpCodIncCP>(ok, s, kTpCodIncCP); }

std::string CodIncIRRFToStr(tpCodIncIRRF t) { return BuscarTextoPorIndice(t, kTpCodIncIRRF); }
tpCodIncIRRF StrToCodIncIRRF(bool& ok, std::string_view s) {
  return PorCodigo<tpCodIncIRRF>(ok, s, kTpCodIncIRRF);
}

std::string CodIncFGTSToStr(tpCodIncFGTS t) { return BuscarTextoPorIndice(t, kTpCodIncFGTS); }
tpCodIncFGTS StrToCodIncFGTS(bool& ok, std::string_view s) {
  return PorCodigo<tpCodIncFGTS>(ok, s, kTpCodIncFGTS);
}

std::string CodIncSINDToStr(tpCodIncSIND t) { return BuscarTextoPorIndice(t, kTpCodIncSIND); }
tpCodIncSIND StrToCodIncSIND(bool& ok, std::string_view s) {
  return PorCodigo<tpCodIncSIND>(ok, s, kTpCodIncSIND);
}

std::string ExtDecisaoToStr(tpExtDecisao t) { return BuscarTextoPorIndice(t, kTpExtDecisao); }
tpExtDecisao StrToExtDecisao(bool& ok, std::string_view s) {
  return PorCodigo<tpExtDecisao>(ok, s, kTpExtDecisao);
}

std::string TpInscContratanteToStr(TptpInscContratante t) {
  return BuscarTextoPorIndice(t, kTptpInscContratante);
}
TptpInscContratante StrToTpInscContratante(bool& ok, std::string_view s) {
  return PorCodigo<TptpInscContratante>(ok, s, kTptpInscContratante);
}

std::string TpInscPropToStr(TpTpInscProp t) { return BuscarTextoPorIndice(t, kTpTpInscProp); }
TpTpInscProp StrToTpInscProp(bool& ok, std::string_view s) {
  return PorCodigo<TpTpInscProp>(ok, s, kTpTpInscProp);
}

std::string SitCargoToStr(tpSitCargo t) { return BuscarTextoPorIndice(t, kTpSitCargo); }
tpSitCargo StrToSitCargo(bool& ok, std::string_view s) { return PorCodigo<tpSitCargo>(ok, s, kTpSitCargo); }
std::string SitCarrToStr(tpSitCargo t) { return BuscarTextoPorIndice(t, kTpSitCargo); }
tpSitCargo StrToSitCarr(bool& ok, std::string_view s) { return PorCodigo<tpSitCargo>(ok, s, kTpSitCargo); }

std::string AcumCargoToStr(tpAcumCargo t) { return BuscarTextoPorIndice(t, kTpAcumCargo); }
tpAcumCargo StrToAcumCargo(bool& ok, std::string_view s) {
  return PorCodigo<tpAcumCargo>(ok, s, kTpAcumCargo);
}

std::string ContagemEspToStr(tpContagemEsp t) { return BuscarTextoPorIndice(t, kTpContagemEsp); }
tpContagemEsp StrToContagemEsp(bool& ok, std::string_view s) {
  return PorCodigo<tpContagemEsp>(ok, s, kTpContagemEsp);
}

std::string TpIntervaloToStr(tpTpIntervalo t) { return BuscarTextoPorIndice(t, kTpTpIntervalo); }
tpTpIntervalo StrToTpIntervalo(bool& ok, std::string_view s) {
  return PorCodigo<tpTpIntervalo>(ok, s, kTpTpIntervalo);
}

std::string LocalAmbToStr(tpLocalAmb t) { return BuscarTextoPorIndice(t, kTpLocalAmb); }
tpLocalAmb StrToLocalAmb(bool& ok, std::string_view s) { return PorCodigo<tpLocalAmb>(ok, s, kTpLocalAmb); }

std::string IndMatProcToStr(tpIndMatProc t) { return BuscarTextoPorIndice(t, kTpIndMatProc); }
tpIndMatProc StrToIndMatProc(bool& ok, std::string_view s) {
  return PorCodigo<tpIndMatProc>(ok, s, kTpIndMatProc);
}

std::string IndSuspToStr(tpIndSusp t) { return BuscarTextoPorIndice(t, kTpIndSusp); }
tpIndSusp StrToIndSusp(bool& ok, std::string_view s) { return PorCodigo<tpIndSusp>(ok, s, kTpIndSusp); }

std::string IndAutoriaToStr(tpindAutoria t) { return BuscarTextoPorIndice(t, kTpindAutoria); }
tpindAutoria StrToIndAutoria(bool& ok, std::string_view s) {
  return PorCodigo<tpindAutoria>(ok, s, kTpindAutoria);
}
