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
