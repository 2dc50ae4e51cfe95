/*
 * Translates between the eSocial enumerations and the codes written in event documents, and
 * recognises which event an INI or XML text holds. Most conversions use the ordinal of a value as
 * the index into a constant table, so the order of the entries is as binding as their text; four
 * enumerations instead go through a second list that pairs each text with its value. Event kinds
 * have a richer table, whose rows feed the code, tag and schema conversions and also the detector,
 * which builds a tag index on first use. Conversions from text take an ok flag, and the four that
 * accept a blank text return before touching it.
 */
#include "esocial/pcesConversaoeSocial.h"

#include <array>
#include <iterator>
#include <unordered_map>

namespace {

// True when the text holds nothing but blanks and control characters.
bool EmBranco(std::string_view s) noexcept {
  // The cast matters: where char is signed, the bytes of accented UTF-8 letters are negative and
  // would pass for blanks without it. 0x20 is the space, so tabs and line breaks fall within the
  // limit too.
  for (char c : s)
    if (static_cast<unsigned char>(c) > 0x20) return false;
  // An empty text never enters the loop and counts as blank, so callers treat an empty field and a
  // field of spaces alike.
  return true;
}

// Reverse conversion by position: the table holds the code of each value at its ordinal.
template <class E, std::size_t N>
E PorCodigo(bool& ok, std::string_view s, const std::string_view (&codigos)[N]) {
  // The cast checks nothing by itself: it relies on the index being an ordinal of E, which holds
  // only while the table follows the enumeration's order. E appears in no parameter, so each
  // caller has to name it, while N is deduced from the table.
  return static_cast<E>(BuscarIndicePorTexto(ok, s, codigos));
}

// ---- Event kinds ----

struct TDadosEvento {
  // Code such as "S-1200", the text exchanged by TipoEventoToStr and StrToTipoEvento.
  std::string_view codigo;
  // Name looked for by the detector, as a section in INI text and as an element in XML. It is the
  // code itself for S-2100, S-1220 and S-2305, and empty for the kinds from S-4000 to S-5013.
  std::string_view tag;
  // schErro marks a kind that has no schema here; those are the rows whose tag is empty or merely
  // repeats the code.
  TeSocialSchema schema;
};

// The row number must equal the ordinal of the kind, because the conversions index this table
// directly. The order is that of the enumeration and not numeric: S-2100 is row 11, ahead of
// S-1200 in row 12, and S-2221 closes the table in row 52. Moving a row to sort the codes would
// silently give other kinds its code, tag and schema.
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
// Compares sizes only, so two swapped rows still compile. It also names the last kind: when one is
// added after teS2221, this line has to name the new one, or a missing row goes unnoticed.
static_assert(std::size(kEventos) == teS2221 + 1);

// Copies the code column into an array of its own at compile time, since the text search works on
// a plain list of texts and not on rows. Deriving it keeps both directions of the conversion on
// the same data.
constexpr std::array<std::string_view, std::size(kEventos)> CodigosDosEventos() {
  std::array<std::string_view, std::size(kEventos)> r{};
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = kEventos[i].codigo;
  return r;
}
// Entry i is the code of the kind with ordinal i, so a found index converts straight back into
// TTipoEvento.
constexpr auto kCodigosEventos = CodigosDosEventos();

// Texts of the schemas at their ordinals. They are spelled independently of the event tags and
// can't be derived from them: event S-1298 has the tag "evtReabreEvPer" but the schema text
// "evtReabreEvper", and S-2221 has "evtToxic" against "EvtToxic".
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
// The last schemas were added at the end and not in alphabetical place, which keeps the earlier
// ordinals as they are. A new entry goes after "EvtTreiCap", with the assertion moved to the new
// last value.
static_assert(std::size(kSchemas) == schEvtTreiCap + 1);

// Service names paired by position with the values in the next array; the text at index 2,
// "ConsultarIdentificadoresEventos", belongs to LayConsultaIdentEventos.
constexpr std::string_view kLayOut[] = {"EnviarLoteEventos", "ConsultarLoteEventos",
                                        "ConsultarIdentificadoresEventos", "DownloadEventos"};
// Listing the values makes the pairing independent of their ordinals, but the two arrays must be
// changed together and in the same order.
constexpr TLayOut kLayOutValores[] = {LayEnvioLoteEventos, LayConsultaLoteEventos, LayConsultaIdentEventos,
                                      LayDownloadEventos};

// The last text starts with an underscore, unlike the other three. It is part of the text and has
// to be there when VersaoeSocialToStr is used to compose a longer name.
constexpr std::string_view kVersao[] = {"02_04_01", "02_04_02", "02_05_00", "_S_01_00_00"};
// Parallel to kVersao: a new version needs an entry in both arrays at the same index, and a case
// in VersaoeSocialToDouble, which doesn't read these tables.
constexpr TVersaoeSocial kVersaoValores[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};

// Kinds in the order in which the detection tries them.
constexpr std::size_t kDetectaveis = teS3000 + 2;
// Lists every kind up to teS3000 in ordinal order and then teS2221. The kinds between them are
// left out because their tags are empty: with an empty tag in the index, a bare "[]" in an INI
// text would be recognised as an event.
constexpr std::array<TTipoEvento, kDetectaveis> OrdemDeDeteccao() {
  std::array<TTipoEvento, kDetectaveis> r{};
  // Fills positions 0 to 43 with the kind of the same ordinal, so for these kinds the detection
  // priority is simply the ordinal.
  for (int i = 0; i <= teS3000; ++i) r[static_cast<std::size_t>(i)] = static_cast<TTipoEvento>(i);
  // The extra slot, position 44, goes to teS2221, whose ordinal is 52. From here on position and
  // ordinal differ, which is why the detector translates a position back through this array
  // instead of casting it.
  r[kDetectaveis - 1] = teS2221;
  return r;
}
// Being evaluated at compile time, it is ready before any detector can be built from it, whatever
// the order of static initialisation.
constexpr auto kOrdemDeteccao = OrdemDeDeteccao();

// Detection in one pass over the text. A pattern "[" + tag + "]" occurs at a "[" exactly when the
// text between it and the next "]" is a tag (tags hold no "]"); "<" + tag + " Id=\"" occurs at a "<"
// exactly when the text up to the next blank is a tag (tags hold no blank) and " Id=\"" follows.
// Every occurrence is looked up and the one of the kind first in the order wins, as if each
// pattern had been searched for in turn.
class TDetector {
 public:
  // Indexes each detectable tag by its position in the detection order and measures the longest
  // one, which bounds how far Detectar looks past an opening character.
  TDetector() {
    for (std::size_t i = 0; i < kDetectaveis; ++i) {
      // The kind taken from the order array serves as the row number in kEventos, which again
      // depends on rows matching ordinals.
      std::string_view tag = kEventos[kOrdemDeteccao[i]].tag;
      // With the present tags this ends at 17, the length of "evtInfoEmpregador".
      if (tag.size() > maiorTag_) maiorTag_ = tag.size();
      // The key is a view and not a copy; that holds because the tags are string literals that
      // live as long as the program. emplace doesn't overwrite, so if two kinds ever shared a tag,
      // the one earlier in the order would keep it.
      posicao_.emplace(tag, i);
    }
  }

  // One scan serves both formats: abre starts a candidate, fecha ends its name, and depois is the
  // text that must stand from the ending character on. The result is the recognised kind that
  // ranks first in the order, not the one that appears first in the text: if "[evtRemun]"
  // (position 12) comes before "[evtTabRubrica]" (position 2), the answer is teS1010.
  TTipoEvento Detectar(bool& ok, std::string_view s, char abre, char fecha, std::string_view depois) const {
    // One past the last position means that nothing has been found yet; any real match is smaller
    // and replaces it.
    std::size_t melhor = kDetectaveis;
    // Position 0 can't be beaten, so finding it ends the scan early; otherwise the text is read to
    // its end, as a kind of higher priority may still follow. The search resumes one character
    // after the opening one and not after the closing one, so in "[[evtRemun]" the second bracket
    // still gets its turn.
    for (std::size_t p = s.find(abre); p != std::string_view::npos && melhor > 0; p = s.find(abre, p + 1)) {
      // The window is the longest tag plus one character for its terminator, 18 at present. It
      // keeps the cost of a candidate constant even in a long text without closing characters. p +
      // 1 is at most the length of s, a start that substr accepts, and near the end the window is
      // merely shorter.
      std::string_view resto = s.substr(p + 1, maiorTag_ + 1);
      std::size_t fim = resto.find(fecha);
      // No terminator in the window means the name is longer than any tag, or the text stops
      // first; either way it can't be a match.
      if (fim == std::string_view::npos) continue;
      // The whole name must equal a tag, upper and lower case included: "[evtremun]" and
      // "[evtRemunX]" are both passed over.
      auto it = posicao_.find(resto.substr(0, fim));
      // A kind that ranks no better than the current one is dropped before the following text is
      // compared, which also covers repeated occurrences of the same kind.
      if (it == posicao_.end() || it->second >= melhor) continue;
      // The offset p + 1 + fim is that of the terminator itself, so depois has to begin with
      // fecha. At the end of the text the second substr returns fewer characters, and the
      // comparison then fails without reading past the end.
      if (s.substr(p + 1 + fim).substr(0, depois.size()) != depois) continue;
      // Assigned only after every test has passed, so a name without the required continuation
      // leaves the earlier match in place.
      melhor = it->second;
    }
    // ok is set on every call, to false for an empty text as well.
    ok = melhor < kDetectaveis;
    // teS1000 is also a real answer, so only ok tells a recognised S-1000 from a failed detection.
    return ok ? kOrdemDeteccao[melhor] : teS1000;
  }

 private:
  // From tag to position in kOrdemDeteccao; a lower position wins.
  std::unordered_map<std::string_view, std::size_t> posicao_;
  // Starts at 0 because the constructor raises it while filling the index; the initialiser runs
  // before the constructor's body.
  std::size_t maiorTag_ = 0;
};

// Gives access to the single detector that both detection functions share.
const TDetector& Detector() {
  // Built at the first call and kept until the program ends; the language guarantees one
  // initialisation even when several threads arrive together. The object is const afterwards, so
  // later calls only read the index.
  static const TDetector detector;
  return detector;
}

// Guards the direct indexing of kEventos against values cast from unchecked numbers. The valid
// range is 0 to 52; the lower bound is tested before the cast to the unsigned type, where a
// negative number would become a huge one.
bool EventoValido(TTipoEvento t) { return t >= 0 && static_cast<std::size_t>(t) < std::size(kEventos); }

}  // namespace

// A kind outside the table gives an empty text and raises nothing. teS1200, ordinal 12, reads row
// 12 and gives "S-1200".
std::string TipoEventoToStr(TTipoEvento t) {
  return EventoValido(t) ? std::string(kEventos[t].codigo) : std::string();
}

TTipoEvento StrToTipoEvento(bool& ok, std::string_view s) {
  // Does the same as PorCodigo but calls the search directly, because the code list is a
  // std::array and PorCodigo accepts only built-in arrays.
  return static_cast<TTipoEvento>(BuscarIndicePorTexto(ok, s, kCodigosEventos));
}

// An empty result has two causes: a value outside the table, or a kind whose row has no tag, such
// as teS5001. Callers that must tell them apart can ask TipoEventoToStr, which is empty only in
// the first case.
std::string TipoEventoToTag(TTipoEvento t) {
  return EventoValido(t) ? std::string(kEventos[t].tag) : std::string();
}

// schErro likewise stands both for an invalid value and for a valid kind without a schema, such as
// teS2100.
TeSocialSchema TipoEventoToSchema(TTipoEvento t) { return EventoValido(t) ? kEventos[t].schema : schErro; }

// Looks up by ordinal, so it depends on kSchemas following the order of TeSocialSchema.
std::string SchemaToStr(TeSocialSchema t) { return BuscarTextoPorIndice(t, kSchemas); }

// Searches the value list for t and takes the text at the same index, so the enumeration's own
// order doesn't matter.
std::string LayOutToStr(TLayOut t) { return BuscarTextoPorValor(t, kLayOut, kLayOutValores); }

// Runs the pair of arrays the other way, from the text's index to the value at that index.
TLayOut StrToLayOut(bool& ok, std::string_view s) {
  return BuscarValorPorTexto(ok, s, kLayOut, kLayOutValores);
}

// Relates each service layout to the schema of its own request, as opposed to the schemas of
// single events that TipoEventoToSchema gives. The switch has no default, which lets a compiler
// warn when a new layout isn't handled.
TeSocialSchema LayOutToSchema(TLayOut t) {
  switch (t) {
    case LayEnvioLoteEventos: return schEnvioLoteEventos;
    case LayConsultaLoteEventos: return schConsultaLoteEventos;
    case LayConsultaIdentEventos: return schConsultaIdentEventos;
    case LayDownloadEventos: return schDownloadEventos;
  }
  // Reached only by a value that is none of the four layouts, for instance one cast from a number.
  return schErro;
}

std::string VersaoeSocialToStr(TVersaoeSocial t) { return BuscarTextoPorValor(t, kVersao, kVersaoValores); }

// Turns a version into a number that can be compared by size: the second and third parts become
// the decimals, so 02_04_01 is 2.0401 and 02_04_02 is 2.0402, both below 2.05.
double VersaoeSocialToDouble(TVersaoeSocial t) {
  switch (t) {
    case ve02_04_01: return 2.0401;
    case ve02_04_02: return 2.0402;
    case ve02_05_00: return 2.05;
    // The S version restarts its numbering at 01, so read literally it would be 1.0 and rank below
    // 2.0401. With 10.0 it ranks above the three earlier ones.
    case veS01_00_00: return 10.0;
  }
  // An unknown value gives 0, which compares lower than every version.
  return 0;
}

// Looks for a section header bearing the tag, not the code: "[evtRemun]" is recognised as teS1200,
// "[S-1200]" is not.
TTipoEvento IniToTipoEvento(bool& ok, std::string_view s) {
  // The closing bracket is both the terminator and the whole continuation, so the continuation
  // test adds no condition in this format.
  return Detector().Detectar(ok, s, '[', ']', "]");
}

// Recognises the event element by its tag followed at once by the Id attribute, as in "<evtRemun
// Id=\"". With another attribute first, a line break in place of the space, or a namespace prefix
// before the tag, the element isn't matched.
TTipoEvento XMLToTipoEvento(bool& ok, std::string_view s) {
  // The space ends the name and is also the first character of the continuation. A closing tag or
  // an element without attributes is therefore no match, even when its name is a tag.
  return Detector().Detectar(ok, s, '<', ' ', " Id=\"");
}

// ---- Code tables ----
// Each table holds the code of every value at the value's ordinal (static_assert keeps the sizes
// in step with the enumerations); the paired tables hold the values beside the codes.

namespace {

// Codes shared by all events

constexpr std::string_view kTpTpInsc[] = {"1", "2", "3", "4", "5", "6"};
// Each assertion in this section compares the size with the last enumerator, here ordinal 5 for
// the sixth code. It doesn't notice swapped codes, nor a value appended after the one it names, so
// adding a value means extending the table and updating the assertion too.
static_assert(std::size(kTpTpInsc) == tiCEI + 1);
constexpr std::string_view kTpProcEmi[] = {"1", "2"};
static_assert(std::size(kTpProcEmi) == peAplicGovernamental + 1);
constexpr std::string_view kTpSimNao[] = {"S", "N"};
// tpNao is ordinal 1, so the enumeration runs opposite to the usual false and true: a bool cast to
// it would come out reversed.
static_assert(std::size(kTpSimNao) == tpNao + 1);
constexpr std::string_view kTpSimNaoFacultativo[] = {"", "S", "N"};
// The leading empty text takes ordinal 0 for "not informed" and pushes "S" to 1 and "N" to 2.
// Ordinals are therefore shifted by one against tpSimNao, and the two types can't be cast into
// each other.
static_assert(std::size(kTpSimNaoFacultativo) == snfNao + 1);
constexpr std::string_view kTpIndRetificacao[] = {"1", "2"};
static_assert(std::size(kTpIndRetificacao) == ireRetificacao + 1);
constexpr std::string_view kTpIndApuracao[] = {"1", "2"};
static_assert(std::size(kTpIndApuracao) == ipaAnual + 1);
constexpr std::string_view kTpTpProc[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpTpProc) == tpFAP + 1);
constexpr std::string_view kTModoLancamento[] = {"inclusao", "alteracao", "exclusao"};
// These are whole words in lower case without accents, unlike the short codes around them. In this
// file they are only read, never written.
static_assert(std::size(kTModoLancamento) == mlExclusao + 1);

// Employer and table-event codes

constexpr std::string_view kTpClassTrib[] = {"00", "01", "02", "03", "04", "06", "07", "08", "09", "10",
                                             "11", "13", "14", "21", "22", "60", "70", "80", "85", "99"};
// The codes have gaps: after "04" at index 4 comes "06" at index 5, so a code's number is not its
// index.
static_assert(std::size(kTpClassTrib) == ct99 + 1);
// The explicit value list ties "06" to ct06 by shared index, without relying on its ordinal. A new
// code goes into both arrays at the same place.
constexpr tpClassTrib kTpClassTribValores[] = {ct00, ct01, ct02, ct03, ct04, ct06, ct07, ct08, ct09, ct10,
                                               ct11, ct13, ct14, ct21, ct22, ct60, ct70, ct80, ct85, ct99};
static_assert(std::size(kTpClassTribValores) == std::size(kTpClassTrib));
constexpr std::string_view kTpIndCoop[] = {"0", "1", "2", "3"};
// Tables starting with "0", like this one, have the code equal to the ordinal, while those
// starting with "1" are one ahead of it. Code that works with ordinals has to know which kind it
// deals with.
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
// The code jumps from "3" to "9": isTodosPoderes is ordinal 3 and its text is "9".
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
// Same jump as above: cpcdObrigado is ordinal 3 but is written "9", so the ordinal must not be
// written in place of the code.
static_assert(std::size(kTpContPCD) == cpcdObrigado + 1);
constexpr std::string_view kTpCaepf[] = {"0", "1", "2", "3"};
// Holds the real codes only. tcVazio has no entry, so the two Caepf converters handle it before
// they reach the table.
static_assert(std::size(kTpCaepf) == tcSegEspecial + 1);
constexpr std::string_view kTpIndSubstPatronalObra[] = {"0", "1", "2"};
// As with kTpCaepf, the empty value ispVazio is kept out of the table and dealt with in its
// converters.
static_assert(std::size(kTpIndSubstPatronalObra) == ispPatronalNaoSubstituida + 1);
constexpr std::string_view kTpAliqRat[] = {"1", "2", "3"};
static_assert(std::size(kTpAliqRat) == arat3 + 1);
constexpr std::string_view kTpTpRubr[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpTpRubr) == tpInformativaDedutora + 1);
constexpr std::string_view kTpCodIncCP[] = {"00", "01", "11", "12", "13", "14", "15", "16", "21", "22",
                                            "23", "24", "25", "26", "31", "32", "34", "35", "51", "61",
                                            "91", "92", "93", "94", "95", "96", "97", "98"};
// 28 codes with several gaps; "33" doesn't exist, so "32" is index 15 and "34" index 16. A code
// added in the middle shifts every later index and needs its enumerator at the same place.
static_assert(std::size(kTpCodIncCP) == cicIncidExclusivaEmpregadorSalMaternidade13oSalario + 1);
constexpr std::string_view kTpCodIncIRRF[] = {
    "00", "01", "09", "11", "12", "13", "14", "15", "31", "32", "33", "34", "35", "41", "42", "43",
    "44", "46", "47", "51", "52", "53", "54", "55", "61", "62", "63", "64", "70", "71", "72", "73",
    "74", "75", "76", "77", "78", "79", "81", "82", "83", "91", "92", "93", "94", "95"};
// 46 codes. The gaps begin early, with "09" at index 2 and "11" at index 3, and the last code,
// "95", is index 45.
static_assert(std::size(kTpCodIncIRRF) == ciiIncidenciasuspensajudicialBCIRRFRRA + 1);
constexpr std::string_view kTpCodIncFGTS[] = {"00", "11", "12", "21", "91"};
// "21" is ordinal 3 and "91" ordinal 4. The same two digits can sit at other ordinals in the
// sibling tables, "91" being ordinal 3 in kTpCodIncSIND, so ordinals can't be carried from one to
// the other.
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
// Codes are compared as text and may differ in length: eight have one digit and the last, ordinal
// 8, is "99".
static_assert(std::size(kTpIndMatProc) == impOutros + 1);
constexpr std::string_view kTpIndSusp[] = {"01", "02", "03", "04", "05", "08", "09",
                                           "10", "11", "12", "13", "14", "90", "92"};
// Here one-digit numbers are padded with a zero, and "05" at index 4 is followed by "08" at index
// 5.
static_assert(std::size(kTpIndSusp) == siSemSuspensaoDaExigibilidade + 1);
constexpr std::string_view kTpindAutoria[] = {"1", "2"};
static_assert(std::size(kTpindAutoria) == iaOutraEntidade + 1);

// Worker, contract, leave and termination codes

constexpr std::string_view kTpTpRegTrab[] = {"1", "2"};
static_assert(std::size(kTpTpRegTrab) == trEstatutario + 1);
constexpr std::string_view kTpTpRegPrev[] = {"1", "2", "3"};
static_assert(std::size(kTpTpRegPrev) == rpRPPE + 1);
constexpr std::string_view kTpTpRegPrevFacultativo[] = {"0", "1", "2", "3"};
// The added "0" makes the ordinal equal to the code, while in kTpTpRegPrev code "1" is ordinal 0.
// A value must pass through its text to go from one enumeration to the other.
static_assert(std::size(kTpTpRegPrevFacultativo) == rpfRPPE2 + 1);
constexpr std::string_view kTpTpIndAdmissao[] = {"1", "2", "3"};
static_assert(std::size(kTpTpIndAdmissao) == iaDecorrenteDecisaoJudicial + 1);
constexpr std::string_view kTpTpAdmissao[] = {"1", "2", "3", "4", "5", "6", "7"};
static_assert(std::size(kTpTpAdmissao) == taTransfEmpresaSucedidaInapta + 1);
constexpr std::string_view kTpTpRegJor[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpTpRegJor) == rjTeletrabalhoPrevistoIncisoIIIArt62CLT + 1);
constexpr std::string_view kTpOpcFGTS[] = {"1", "2"};
static_assert(std::size(kTpOpcFGTS) == ofNaoOptante + 1);
constexpr std::string_view kTpIndProvim[] = {"1", "2"};
static_assert(std::size(kTpIndProvim) == ipDecorrenteDecisaoJudicial + 1);
constexpr std::string_view kTpTpProv[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "99"};
// Not padded: "10" is ordinal 9 and "99" ordinal 10.
static_assert(std::size(kTpTpProv) == tpOutros + 1);
constexpr std::string_view kTpUndSalFixo[] = {"1", "2", "3", "4", "5", "6", "7"};
static_assert(std::size(kTpUndSalFixo) == sfNaoaplicavel + 1);
constexpr std::string_view kTpTpContr[] = {"1", "2", "3"};
static_assert(std::size(kTpTpContr) == PrazoDeterminadoVincOcDeUmFato + 1);
constexpr std::string_view kTpTpJornada[] = {"1", "2", "3", "4", "5", "6", "7", "9"};
// There is no "8": tjDemaisTiposJornada is ordinal 7 and is written "9".
static_assert(std::size(kTpTpJornada) == tjDemaisTiposJornada + 1);
constexpr std::string_view kTpTpDia[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
static_assert(std::size(kTpTpDia) == diDiaVariavel + 1);
constexpr std::string_view kTpTmpParc[] = {"0", "1", "2", "3"};
static_assert(std::size(kTpTmpParc) == tpLimitado26HorasSemanais + 1);
// The hour limits aren't in ascending order: 25 hours is "1", 30 is "2" and 26 is "3". Sorting
// this list by hours without moving the codes would exchange two of them.
constexpr tpTmpParc kTpTmpParcValores[] = {tpNaoeTempoParcial, tpLimitado25HorasSemanais,
                                           tpLimitado30HorasSemanais, tpLimitado26HorasSemanais};
static_assert(std::size(kTpTmpParcValores) == std::size(kTpTmpParc));
constexpr std::string_view kTpNatAtividade[] = {"0", "1", "2"};
static_assert(std::size(kTpNatAtividade) == navRural + 1);
constexpr std::string_view kTpInclContr[] = {"0", "1", "2", "3"};
static_assert(std::size(kTpInclContr) == icContratacaoSuperior3Meses + 1);
constexpr std::string_view kTpPlanRP[] = {"0", "1", "2"};
static_assert(std::size(kTpPlanRP) == prpPlanoFinanceiro + 1);
constexpr std::string_view kTpTpDep[] = {"01", "02", "03", "04", "06", "07", "09", "10", "11", "12", "99"};
// "05" and "08" are missing, which puts "06" at index 4, "09" at index 6 and the final "99" at
// index 10.
static_assert(std::size(kTpTpDep) == tdAgregadoOutros + 1);
constexpr std::string_view kTpCnh[] = {"A", "B", "C", "D", "E", "AB", "AC", "AD", "AE"};
// The five single letters come first and the combinations with A after them, so "AB" is ordinal 5
// and "AE" ordinal 8.
static_assert(std::size(kTpCnh) == cnAE + 1);
constexpr std::string_view kTpClassTrabEstrang[] = {"01", "02", "03", "04", "05", "06", "07",
                                                    "08", "09", "10", "11", "12", "99"};
// The last value, ctVazio at ordinal 12, is written "99" and not as an empty text, unlike tcVazio
// and ispVazio.
static_assert(std::size(kTpClassTrabEstrang) == ctVazio + 1);
constexpr std::string_view kTpTmpResid[] = {"0", "1", "2"};
static_assert(std::size(kTpTmpResid) == ttrPrazoDeterminado + 1);
constexpr std::string_view kTpCondIng[] = {"", "1", "2", "3", "4", "5", "6", "7"};
// The empty text at ordinal 0 means that no condition is written, and it makes the ordinal of the
// others equal to their code.
static_assert(std::size(kTpCondIng) == tciOutraCondicao + 1);
constexpr std::string_view kTpNatEstagio[] = {"O", "N"};
// The first code is the capital letter O and not the digit zero.
static_assert(std::size(kTpNatEstagio) == neNaoObrigatorio + 1);
constexpr std::string_view kTpNivelEstagio[] = {"1", "2", "3", "4", "8", "9"};
// After "4" the codes continue with "8" and "9", at ordinals 4 and 5.
static_assert(std::size(kTpNivelEstagio) == nvMaeSocial + 1);
constexpr std::string_view kTpMtvAlt[] = {"1", "2", "3", "9"};
static_assert(std::size(kTpMtvAlt) == maOutros + 1);
constexpr std::string_view kTpInfOnus[] = {"1", "2", "3"};
static_assert(std::size(kTpInfOnus) == ocCedenteCessionario + 1);
constexpr std::string_view kTpMotivosAfastamento[] = {
    "01", "03", "05", "06", "07", "08", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
    "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "33", "34", "35", "37", "38"};
// 33 codes with gaps from the start: "01", "03" and "05" are ordinals 0, 1 and 2, and "38" is
// ordinal 32. Only the text is fit for storing or sending.
static_assert(std::size(kTpMotivosAfastamento) == mtvImpedimentoConcorrenciaEscalaTrabalhoAvulso + 1);
constexpr std::string_view kTpTpAcidTransito[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpTpAcidTransito) == tpatNao + 1);
constexpr std::string_view kTpOnusRemun[] = {"1", "2", "3"};
static_assert(std::size(kTpOnusRemun) == orEmpregadorSindicato + 1);
constexpr std::string_view kTpTpAvPrevio[] = {"1", "2", "4", "5", "6"};
// "3" is skipped, so "4" is ordinal 2 and "6" ordinal 4.
static_assert(std::size(kTpTpAvPrevio) == tpAvPrevTrabDecorrenteDeAcordoEmpregadoEmpregador + 1);
constexpr std::string_view kTpMtvCancAvPrevio[] = {"1", "2", "3", "9"};
static_assert(std::size(kTpMtvCancAvPrevio) == mcOutros + 1);
constexpr std::string_view kTpTpReint[] = {"1", "2", "3", "4", "5", "9"};
// trOutros is ordinal 5 and is written "9".
static_assert(std::size(kTpTpReint) == trOutros + 1);
constexpr std::string_view kTpCumprParcialAviso[] = {"0", "1", "2", "3", "4"};
static_assert(std::size(kTpCumprParcialAviso) == cpaAvisoprevioIndenizadoNaoExigivel + 1);
constexpr std::string_view kTpPensaoAlim[] = {"0", "1", "2", "3"};
static_assert(std::size(kTpPensaoAlim) == paPercentualeValordePensaoAlimenticia + 1);

// Payroll, payment, health and safety codes

constexpr std::string_view kTpIndMV[] = {"1", "2", "3"};
static_assert(std::size(kTpIndMV) == imvSobrelimite + 1);
constexpr std::string_view kTpIndSimples[] = {"0", "1", "2", "3"};
static_assert(std::size(kTpIndSimples) == idsConcomitante + 1);
constexpr std::string_view kTpTpTributo[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpTpTributo) == tptContribSind + 1);
constexpr std::string_view kTpIndApurIR[] = {"", "0", "1"};
// Starting with an empty text, this table has ordinals one ahead of the codes: "0" is ordinal 1
// and "1" is ordinal 2. Writing the ordinal would turn one option into the other.
static_assert(std::size(kTpIndApurIR) == tiaiSituacaoEspecialIRRF + 1);
constexpr std::string_view kTpGrauExp[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpGrauExp) == ge4 + 1);
constexpr std::string_view kTpTpAcConv[] = {"A", "B", "C", "D", "E", "F", "G"};
// Letters by ordinal, from "A" at 0 to "G" at 6.
static_assert(std::size(kTpTpAcConv) == tacAntecipacaoDif + 1);
constexpr std::string_view kTpTpPgto[] = {"1", "2", "3", "5", "6", "7", "9"};
// "4" and "8" are missing, so "5" is ordinal 3 and tpPgtoCompAnt, ordinal 6, is "9".
static_assert(std::size(kTpTpPgto) == tpPgtoCompAnt + 1);
constexpr std::string_view kTpIndNIF[] = {"1", "2", "3"};
static_assert(std::size(kTpIndNIF) == infPaisnaoNIF + 1);
constexpr std::string_view kTpIdAquis[] = {"1", "2", "3", "4", "5", "6"};
static_assert(std::size(kTpIdAquis) == iaAquiProducaoProdutorRuralPessoaJurEntPAAProdIsenta + 1);
constexpr std::string_view kTpIndComerc[] = {"2", "3", "7", "8", "9"};
// The first code is "2", not "0" or "1", and "7" follows "3" at ordinal 2.
static_assert(std::size(kTpIndComerc) == icComProdMercadoExterno + 1);
constexpr std::string_view kTpIndSubstPatr[] = {"0", "1", "2"};
static_assert(std::size(kTpIndSubstPatr) == spParcialmenteSubstituida + 1);
constexpr std::string_view kTpTpContribSind[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpTpContribSind) == csContribConfederativa + 1);
constexpr std::string_view kTpTpCat[] = {"1", "2", "3"};
static_assert(std::size(kTpTpCat) == tcComunicacaoObito + 1);
constexpr std::string_view kTpIniciatCAT[] = {"1", "2", "3"};
static_assert(std::size(kTpIniciatCAT) == icDeterminacaoOrgaoFiscalizador + 1);
constexpr std::string_view kTpTpLocal[] = {"1", "2", "3", "4", "5", "6", "9"};
// The last value breaks the sequence: tlOutros is ordinal 6 and is written "9" where the pattern
// would suggest "7".
static_assert(std::size(kTpTpLocal) == tlOutros + 1);
constexpr std::string_view kTpLateralidade[] = {"0", "1", "2", "3"};
static_assert(std::size(kTpLateralidade) == laAmbas + 1);
constexpr std::string_view kTpIdeOC[] = {"1", "2", "3", "4", "9"};
static_assert(std::size(kTpIdeOC) == idOutros + 1);
constexpr std::string_view kTpTpExameOcup[] = {"0", "1", "2", "3", "4", "9"};
// Ordinal and code agree from 0 to 4, then taDemissional, ordinal 5, is written "9". A test with
// the first values alone wouldn't reveal an ordinal used as a code.
static_assert(std::size(kTpTpExameOcup) == taDemissional + 1);
constexpr std::string_view kTpResAso[] = {"1", "2"};
static_assert(std::size(kTpResAso) == raInapto + 1);
constexpr std::string_view kTpOrdExame[] = {"1", "2"};
static_assert(std::size(kTpOrdExame) == oeSequencial + 1);
constexpr std::string_view kTpIndResult[] = {"1", "2", "3", "4"};
static_assert(std::size(kTpIndResult) == irAgravamento + 1);
constexpr std::string_view kTpUtilizEPC[] = {"0", "1", "2"};
static_assert(std::size(kTpUtilizEPC) == uEPCImplementa + 1);
constexpr std::string_view kTpUtilizEPI[] = {"0", "1", "2"};
// Has the same texts as kTpUtilizEPC but belongs to another enumeration. Two tables with two
// assertions let either list grow without the other.
static_assert(std::size(kTpUtilizEPI) == uEPIUtilizado + 1);
constexpr std::string_view kTpTpAval[] = {"1", "2"};
static_assert(std::size(kTpTpAval) == tpaQualitativo + 1);
constexpr std::string_view kTpModTreiCap[] = {"1", "2", "3"};
static_assert(std::size(kTpModTreiCap) == mtcSemipresencial + 1);
constexpr std::string_view kTpTpTreiCap[] = {"1", "2", "3", "4", "5"};
static_assert(std::size(kTpTpTreiCap) == ttcOutros + 1);
constexpr std::string_view kTpTpProf[] = {"1", "2"};
static_assert(std::size(kTpTpProf) == ttpProfissionalSemVinculo + 1);
constexpr std::string_view kTpNacProf[] = {"1", "2"};
static_assert(std::size(kTpNacProf) == ttpProfissionalEstrangeiro + 1);
}  // namespace

// ---- Codes shared by all events ----

std::string TpInscToStr(tpTpInsc t) { return BuscarTextoPorIndice(t, kTpTpInsc); }
// The pattern of most pairs below: one table serves both directions, so a value written by the
// first function is found by the second at the same index. tiCEI, ordinal 5, becomes "6", and "6"
// is found at index 5.
tpTpInsc StrToTpInsc(bool& ok, std::string_view s) { return PorCodigo<tpTpInsc>(ok, s, kTpTpInsc); }

std::string ProcEmiToStr(TpProcEmi t) { return BuscarTextoPorIndice(t, kTpProcEmi); }
TpProcEmi StrToProcEmi(bool& ok, std::string_view s) { return PorCodigo<TpProcEmi>(ok, s, kTpProcEmi); }

std::string SimNaoToStr(tpSimNao t) { return BuscarTextoPorIndice(t, kTpSimNao); }
tpSimNao StrToSimNao(bool& ok, std::string_view s) {
  // A blank text counts as "no". This path leaves ok as the caller passed it, so the caller has to
  // give it a value before the call if it reads it afterwards.
  if (EmBranco(s)) return tpNao;
  return PorCodigo<tpSimNao>(ok, s, kTpSimNao);
}

std::string SimNaoFacultativoToStr(tpSimNaoFacultativo t) {
  return BuscarTextoPorIndice(t, kTpSimNaoFacultativo);
}
// No blank test as in StrToSimNao: the empty text is an entry of this table, with the "not
// informed" value at its index, and doesn't mean "no".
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

// Only this direction is offered; the words are the names of the operations of a table event,
// "inclusao" being index 0.
TModoLancamento StrToModoLancamento(bool& ok, std::string_view s) {
  return PorCodigo<TModoLancamento>(ok, s, kTModoLancamento);
}

// ---- Employer and table-event codes ----

std::string ClassTribToStr(tpClassTrib t) {
  return BuscarTextoPorValor(t, kTpClassTrib, kTpClassTribValores);
}
// Goes through the paired lists: "06" is found at index 5, and the value at index 5 is ct06.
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
  // icpNenhum has to be tested first: its ordinal is 2, one past the end of the two-entry table.
  return t == icpNenhum ? std::string() : BuscarTextoPorIndice(t, kTpIndOpcCP);
}
TpIndOpcCP StrToIndOpcCP(bool& ok, std::string_view s) {
  // The counterpart of the test in IndOpcCPToStr: an empty field read back becomes icpNenhum
  // again. ok isn't written on this path.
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

// tcVazio is turned into an empty text here because the table has no entry for it.
std::string CaepfToStr(tpCaepf t) { return t == tcVazio ? std::string() : BuscarTextoPorIndice(t, kTpCaepf); }
tpCaepf StrToCaepf(bool& ok, std::string_view s) {
  // Accepts spaces as well as an empty text, so it is wider than what CaepfToStr writes. ok keeps
  // the value it had on entry.
  if (EmBranco(s)) return tcVazio;
  return PorCodigo<tpCaepf>(ok, s, kTpCaepf);
}

std::string IndSubstPatronalObraToStr(tpIndSubstPatronalObra t) {
  // Keeps ispVazio away from the table; without the test the lookup would be made with an ordinal
  // that has no code there.
  return t == ispVazio ? std::string() : BuscarTextoPorIndice(t, kTpIndSubstPatronalObra);
}
tpIndSubstPatronalObra StrToIndSubstPatronalObra(bool& ok, std::string_view s) {
  // A missing field becomes ispVazio and not the first option, "0", which is a real code. As in
  // the other blank tests, ok is not set.
  if (EmBranco(s)) return ispVazio;
  return PorCodigo<tpIndSubstPatronalObra>(ok, s, kTpIndSubstPatronalObra);
}

// The ordinal is one less than the number in the code: arat3 is ordinal 2 and text "3". A
// calculation has to start from the text.
std::string AliqRatToStr(tpAliqRat t) { return BuscarTextoPorIndice(t, kTpAliqRat); }
tpAliqRat StrToAliqRat(bool& ok, std::string_view s) { return PorCodigo<tpAliqRat>(ok, s, kTpAliqRat); }

std::string TpRubrToStr(tpTpRubr t) { return BuscarTextoPorIndice(t, kTpTpRubr); }
tpTpRubr StrToTpRubr(bool& ok, std::string_view s) { return PorCodigo<tpTpRubr>(ok, s, kTpTpRubr); }

std::string CodIncCPToStr(tpCodIncCP t) { return BuscarTextoPorIndice(t, kTpCodIncCP); }
// Needs the two-digit form of the code, since "0" and "1" aren't in the table while "00" and "01"
// are.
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
// The accepted codes are the first two of StrToTpInsc, but the result is another type. A "3" that
// StrToTpInsc finds in its table has no entry in this one.
TptpInscContratante StrToTpInscContratante(bool& ok, std::string_view s) {
  return PorCodigo<TptpInscContratante>(ok, s, kTptpInscContratante);
}

std::string TpInscPropToStr(TpTpInscProp t) { return BuscarTextoPorIndice(t, kTpTpInscProp); }
TpTpInscProp StrToTpInscProp(bool& ok, std::string_view s) {
  return PorCodigo<TpTpInscProp>(ok, s, kTpTpInscProp);
}

std::string SitCargoToStr(tpSitCargo t) { return BuscarTextoPorIndice(t, kTpSitCargo); }
tpSitCargo StrToSitCargo(bool& ok, std::string_view s) { return PorCodigo<tpSitCargo>(ok, s, kTpSitCargo); }
// The career functions share both the type and the table of the position ones. A code added for
// one is therefore accepted for the other as well.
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
// "99" is found at index 8 and gives impOutros; "9" is not in the table.
tpIndMatProc StrToIndMatProc(bool& ok, std::string_view s) {
  return PorCodigo<tpIndMatProc>(ok, s, kTpIndMatProc);
}

std::string IndSuspToStr(tpIndSusp t) { return BuscarTextoPorIndice(t, kTpIndSusp); }
tpIndSusp StrToIndSusp(bool& ok, std::string_view s) { return PorCodigo<tpIndSusp>(ok, s, kTpIndSusp); }

std::string IndAutoriaToStr(tpindAutoria t) { return BuscarTextoPorIndice(t, kTpindAutoria); }
tpindAutoria StrToIndAutoria(bool& ok, std::string_view s) {
  return PorCodigo<tpindAutoria>(ok, s, kTpindAutoria);
}

// ---- Worker, contract, leave and termination codes ----

std::string TpRegTrabToStr(tpTpRegTrab t) { return BuscarTextoPorIndice(t, kTpTpRegTrab); }
tpTpRegTrab StrToTpRegTrab(bool& ok, std::string_view s) {
  return PorCodigo<tpTpRegTrab>(ok, s, kTpTpRegTrab);
}

std::string TpRegPrevToStr(tpTpRegPrev t) { return BuscarTextoPorIndice(t, kTpTpRegPrev); }
tpTpRegPrev StrToTpRegPrev(bool& ok, std::string_view s) {
  return PorCodigo<tpTpRegPrev>(ok, s, kTpTpRegPrev);
}

// Offered for writing only. Its type has one value more than tpTpRegPrev, the one written "0".
std::string TpRegPrevFacultativoToStr(tpTpRegPrevFacultativo t) {
  return BuscarTextoPorIndice(t, kTpTpRegPrevFacultativo);
}

std::string TpIndAdmissaoToStr(tpTpIndAdmissao t) { return BuscarTextoPorIndice(t, kTpTpIndAdmissao); }
tpTpIndAdmissao StrToTpIndAdmissao(bool& ok, std::string_view s) {
  return PorCodigo<tpTpIndAdmissao>(ok, s, kTpTpIndAdmissao);
}

std::string TpAdmissaoToStr(tpTpAdmissao t) { return BuscarTextoPorIndice(t, kTpTpAdmissao); }
tpTpAdmissao StrToTpAdmissao(bool& ok, std::string_view s) {
  return PorCodigo<tpTpAdmissao>(ok, s, kTpTpAdmissao);
}

std::string TpRegJorToStr(tpTpRegJor t) { return BuscarTextoPorIndice(t, kTpTpRegJor); }
tpTpRegJor StrToTpRegJor(bool& ok, std::string_view s) { return PorCodigo<tpTpRegJor>(ok, s, kTpTpRegJor); }

std::string OpcFGTSToStr(tpOpcFGTS t) { return BuscarTextoPorIndice(t, kTpOpcFGTS); }
tpOpcFGTS StrToOpcFGTS(bool& ok, std::string_view s) { return PorCodigo<tpOpcFGTS>(ok, s, kTpOpcFGTS); }

std::string IndProvimToStr(tpIndProvim t) { return BuscarTextoPorIndice(t, kTpIndProvim); }
tpIndProvim StrToIndProvim(bool& ok, std::string_view s) {
  return PorCodigo<tpIndProvim>(ok, s, kTpIndProvim);
}

std::string TpProvToStr(tpTpProv t) { return BuscarTextoPorIndice(t, kTpTpProv); }
// "10" and "99" are whole entries, not digits to be combined: they give ordinals 9 and 10.
tpTpProv StrToTpProv(bool& ok, std::string_view s) { return PorCodigo<tpTpProv>(ok, s, kTpTpProv); }

std::string UndSalFixoToStr(tpUndSalFixo t) { return BuscarTextoPorIndice(t, kTpUndSalFixo); }
tpUndSalFixo StrToUndSalFixo(bool& ok, std::string_view s) {
  return PorCodigo<tpUndSalFixo>(ok, s, kTpUndSalFixo);
}

std::string TpContrToStr(tpTpContr t) { return BuscarTextoPorIndice(t, kTpTpContr); }
tpTpContr StrToTpContr(bool& ok, std::string_view s) { return PorCodigo<tpTpContr>(ok, s, kTpTpContr); }

std::string TpJornadaToStr(tpTpJornada t) { return BuscarTextoPorIndice(t, kTpTpJornada); }
tpTpJornada StrToTpJornada(bool& ok, std::string_view s) {
  return PorCodigo<tpTpJornada>(ok, s, kTpTpJornada);
}

std::string TpDiaToStr(tpTpDia t) { return BuscarTextoPorIndice(t, kTpTpDia); }
tpTpDia StrToTpDia(bool& ok, std::string_view s) { return PorCodigo<tpTpDia>(ok, s, kTpTpDia); }

std::string TmpParcToStr(tpTmpParc t) { return BuscarTextoPorValor(t, kTpTmpParc, kTpTmpParcValores); }
// Found by text and then by position in the value list, so "3" gives tpLimitado26HorasSemanais
// through index 3 of both arrays.
tpTmpParc StrToTmpParc(bool& ok, std::string_view s) {
  return BuscarValorPorTexto(ok, s, kTpTmpParc, kTpTmpParcValores);
}

std::string NatAtividadeToStr(tpNatAtividade t) { return BuscarTextoPorIndice(t, kTpNatAtividade); }
tpNatAtividade StrToNatAtividade(bool& ok, std::string_view s) {
  return PorCodigo<tpNatAtividade>(ok, s, kTpNatAtividade);
}

std::string InclContrToStr(tpInclContr t) { return BuscarTextoPorIndice(t, kTpInclContr); }
tpInclContr StrToInclContr(bool& ok, std::string_view s) {
  return PorCodigo<tpInclContr>(ok, s, kTpInclContr);
}

std::string PlanRPToStr(tpPlanRP t) { return BuscarTextoPorIndice(t, kTpPlanRP); }
tpPlanRP StrToPlanRP(bool& ok, std::string_view s) { return PorCodigo<tpPlanRP>(ok, s, kTpPlanRP); }

std::string TpDepToStr(tpTpDep t) { return BuscarTextoPorIndice(t, kTpTpDep); }
tpTpDep StrToTpDep(bool& ok, std::string_view s) { return PorCodigo<tpTpDep>(ok, s, kTpTpDep); }

std::string CnhToStr(tpCnh t) { return BuscarTextoPorIndice(t, kTpCnh); }
tpCnh StrToCnh(bool& ok, std::string_view s) { return PorCodigo<tpCnh>(ok, s, kTpCnh); }

// ctVazio comes out as "99", so this conversion can't be used to test whether the field is empty.
std::string ClassTrabEstrangToStr(tpClassTrabEstrang t) {
  return BuscarTextoPorIndice(t, kTpClassTrabEstrang);
}
tpClassTrabEstrang StrToClassTrabEstrang(bool& ok, std::string_view s) {
  return PorCodigo<tpClassTrabEstrang>(ok, s, kTpClassTrabEstrang);
}

// Writing only, as with CondIngToStr below; neither has a counterpart that reads the code.
std::string TmpResidToStr(tpTmpResid t) { return BuscarTextoPorIndice(t, kTpTmpResid); }

std::string CondIngToStr(tpCondIng t) { return BuscarTextoPorIndice(t, kTpCondIng); }

std::string NatEstagioToStr(tpNatEstagio t) { return BuscarTextoPorIndice(t, kTpNatEstagio); }
tpNatEstagio StrToNatEstagio(bool& ok, std::string_view s) {
  return PorCodigo<tpNatEstagio>(ok, s, kTpNatEstagio);
}

std::string NivelEstagioToStr(tpNivelEstagio t) { return BuscarTextoPorIndice(t, kTpNivelEstagio); }
tpNivelEstagio StrToNivelEstagio(bool& ok, std::string_view s) {
  return PorCodigo<tpNivelEstagio>(ok, s, kTpNivelEstagio);
}

std::string MtvAltToStr(tpMtvAlt t) { return BuscarTextoPorIndice(t, kTpMtvAlt); }
tpMtvAlt StrToMtvAlt(bool& ok, std::string_view s) { return PorCodigo<tpMtvAlt>(ok, s, kTpMtvAlt); }

std::string InfOnusToStr(tpInfOnus t) { return BuscarTextoPorIndice(t, kTpInfOnus); }
tpInfOnus StrToInfOnus(bool& ok, std::string_view s) { return PorCodigo<tpInfOnus>(ok, s, kTpInfOnus); }

std::string MotivosAfastamentoToStr(tpMotivosAfastamento t) {
  return BuscarTextoPorIndice(t, kTpMotivosAfastamento);
}
// The code has to keep its leading zero: "03" is found at index 1, while "3" isn't an entry.
tpMotivosAfastamento StrToMotivosAfastamento(bool& ok, std::string_view s) {
  return PorCodigo<tpMotivosAfastamento>(ok, s, kTpMotivosAfastamento);
}

std::string TpAcidTransitoToStr(tpTpAcidTransito t) { return BuscarTextoPorIndice(t, kTpTpAcidTransito); }
tpTpAcidTransito StrToTpAcidTransito(bool& ok, std::string_view s) {
  return PorCodigo<tpTpAcidTransito>(ok, s, kTpTpAcidTransito);
}

std::string OnusRemunToStr(tpOnusRemun t) { return BuscarTextoPorIndice(t, kTpOnusRemun); }
tpOnusRemun StrToOnusRemun(bool& ok, std::string_view s) {
  return PorCodigo<tpOnusRemun>(ok, s, kTpOnusRemun);
}

std::string TpAvPrevioToStr(tpTpAvPrevio t) { return BuscarTextoPorIndice(t, kTpTpAvPrevio); }
tpTpAvPrevio StrToTpAvPrevio(bool& ok, std::string_view s) {
  return PorCodigo<tpTpAvPrevio>(ok, s, kTpTpAvPrevio);
}

std::string MtvCancAvPrevioToStr(tpMtvCancAvPrevio t) { return BuscarTextoPorIndice(t, kTpMtvCancAvPrevio); }
tpMtvCancAvPrevio StrToMtvCancAvPrevio(bool& ok, std::string_view s) {
  return PorCodigo<tpMtvCancAvPrevio>(ok, s, kTpMtvCancAvPrevio);
}

std::string TpReintToStr(tpTpReint t) { return BuscarTextoPorIndice(t, kTpTpReint); }
tpTpReint StrToTpReint(bool& ok, std::string_view s) { return PorCodigo<tpTpReint>(ok, s, kTpTpReint); }

std::string CumprParcialAvisoToStr(tpCumprParcialAviso t) {
  return BuscarTextoPorIndice(t, kTpCumprParcialAviso);
}
tpCumprParcialAviso StrToCumprParcialAviso(bool& ok, std::string_view s) {
  return PorCodigo<tpCumprParcialAviso>(ok, s, kTpCumprParcialAviso);
}

// Reading only. The codes start at "0", so the index found equals the code.
tpPensaoAlim StrToPensaoAlim(bool& ok, std::string_view s) {
  return PorCodigo<tpPensaoAlim>(ok, s, kTpPensaoAlim);
}

// ---- Payroll, payment, health and safety codes ----

std::string IndMVToStr(tpIndMV t) { return BuscarTextoPorIndice(t, kTpIndMV); }
tpIndMV StrToIndMV(bool& ok, std::string_view s) { return PorCodigo<tpIndMV>(ok, s, kTpIndMV); }

std::string IndSimplesToStr(tpIndSimples t) { return BuscarTextoPorIndice(t, kTpIndSimples); }
tpIndSimples StrToIndSimples(bool& ok, std::string_view s) {
  return PorCodigo<tpIndSimples>(ok, s, kTpIndSimples);
}

std::string TpTributoToStr(tpTpTributo t) { return BuscarTextoPorIndice(t, kTpTpTributo); }
tpTpTributo StrToTpTributo(bool& ok, std::string_view s) {
  return PorCodigo<tpTpTributo>(ok, s, kTpTpTributo);
}

std::string IndApurIRToStr(tpIndApurIR t) { return BuscarTextoPorIndice(t, kTpIndApurIR); }
// The empty text has its own entry at index 0, which keeps a field left out apart from the code
// "0" at index 1.
tpIndApurIR StrToIndApurIR(bool& ok, std::string_view s) {
  return PorCodigo<tpIndApurIR>(ok, s, kTpIndApurIR);
}

std::string GrauExpToStr(tpGrauExp t) { return BuscarTextoPorIndice(t, kTpGrauExp); }
tpGrauExp StrToGrauExp(bool& ok, std::string_view s) { return PorCodigo<tpGrauExp>(ok, s, kTpGrauExp); }

std::string TpAcConvToStr(tpTpAcConv t) { return BuscarTextoPorIndice(t, kTpTpAcConv); }
tpTpAcConv StrToTpAcConv(bool& ok, std::string_view s) { return PorCodigo<tpTpAcConv>(ok, s, kTpTpAcConv); }

std::string TpPgtoToStr(tpTpPgto t) { return BuscarTextoPorIndice(t, kTpTpPgto); }
tpTpPgto StrToTpPgto(bool& ok, std::string_view s) { return PorCodigo<tpTpPgto>(ok, s, kTpTpPgto); }

std::string IndNIFToStr(tpIndNIF t) { return BuscarTextoPorIndice(t, kTpIndNIF); }
tpIndNIF StrToIndNIF(bool& ok, std::string_view s) { return PorCodigo<tpIndNIF>(ok, s, kTpIndNIF); }

std::string IdAquisToStr(tpIdAquis t) { return BuscarTextoPorIndice(t, kTpIdAquis); }
tpIdAquis StrToIdAquis(bool& ok, std::string_view s) { return PorCodigo<tpIdAquis>(ok, s, kTpIdAquis); }

std::string IndComercToStr(tpIndComerc t) { return BuscarTextoPorIndice(t, kTpIndComerc); }
// "2" gives ordinal 0 and "9" gives ordinal 4, so no constant offset links code and value, and the
// table can't be replaced by arithmetic.
tpIndComerc StrToIndComerc(bool& ok, std::string_view s) {
  return PorCodigo<tpIndComerc>(ok, s, kTpIndComerc);
}

std::string IndSubstPatrToStr(tpIndSubstPatr t) { return BuscarTextoPorIndice(t, kTpIndSubstPatr); }
tpIndSubstPatr StrToIndSubstPatr(bool& ok, std::string_view s) {
  return PorCodigo<tpIndSubstPatr>(ok, s, kTpIndSubstPatr);
}

std::string TpContribSindToStr(tpTpContribSind t) { return BuscarTextoPorIndice(t, kTpTpContribSind); }
tpTpContribSind StrToTpContribSind(bool& ok, std::string_view s) {
  return PorCodigo<tpTpContribSind>(ok, s, kTpTpContribSind);
}

std::string TpCatToStr(tpTpCat t) { return BuscarTextoPorIndice(t, kTpTpCat); }
tpTpCat StrToTpCat(bool& ok, std::string_view s) { return PorCodigo<tpTpCat>(ok, s, kTpTpCat); }

std::string IniciatCATToStr(tpIniciatCAT t) { return BuscarTextoPorIndice(t, kTpIniciatCAT); }
tpIniciatCAT StrToIniciatCAT(bool& ok, std::string_view s) {
  return PorCodigo<tpIniciatCAT>(ok, s, kTpIniciatCAT);
}

std::string TpLocalToStr(tpTpLocal t) { return BuscarTextoPorIndice(t, kTpTpLocal); }
tpTpLocal StrToTpLocal(bool& ok, std::string_view s) { return PorCodigo<tpTpLocal>(ok, s, kTpTpLocal); }

std::string LateralidadeToStr(tpLateralidade t) { return BuscarTextoPorIndice(t, kTpLateralidade); }
tpLateralidade StrToLateralidade(bool& ok, std::string_view s) {
  return PorCodigo<tpLateralidade>(ok, s, kTpLateralidade);
}

std::string IdeOCToStr(tpIdeOC t) { return BuscarTextoPorIndice(t, kTpIdeOC); }
tpIdeOC StrToIdeOC(bool& ok, std::string_view s) { return PorCodigo<tpIdeOC>(ok, s, kTpIdeOC); }

std::string TpExameOcupToStr(tpTpExameOcup t) { return BuscarTextoPorIndice(t, kTpTpExameOcup); }
// "9" is found at index 5; "5" itself isn't a code, although it is a valid ordinal.
tpTpExameOcup StrToTpExameOcup(bool& ok, std::string_view s) {
  return PorCodigo<tpTpExameOcup>(ok, s, kTpTpExameOcup);
}

std::string ResAsoToStr(tpResAso t) { return BuscarTextoPorIndice(t, kTpResAso); }
tpResAso StrToResAso(bool& ok, std::string_view s) { return PorCodigo<tpResAso>(ok, s, kTpResAso); }

std::string OrdExameToStr(tpOrdExame t) { return BuscarTextoPorIndice(t, kTpOrdExame); }
tpOrdExame StrToOrdExame(bool& ok, std::string_view s) { return PorCodigo<tpOrdExame>(ok, s, kTpOrdExame); }

std::string IndResultToStr(tpIndResult t) { return BuscarTextoPorIndice(t, kTpIndResult); }
tpIndResult StrToIndResult(bool& ok, std::string_view s) {
  return PorCodigo<tpIndResult>(ok, s, kTpIndResult);
}

std::string UtilizEPCToStr(tpUtilizEPC t) { return BuscarTextoPorIndice(t, kTpUtilizEPC); }
tpUtilizEPC StrToUtilizEPC(bool& ok, std::string_view s) {
  return PorCodigo<tpUtilizEPC>(ok, s, kTpUtilizEPC);
}

std::string UtilizEPIToStr(tpUtilizEPI t) { return BuscarTextoPorIndice(t, kTpUtilizEPI); }
// Names its own type and table, although StrToUtilizEPC accepts the same three texts. Exchanging
// the tables would still compile, as PorCodigo doesn't tie a table to an enumeration.
tpUtilizEPI StrToUtilizEPI(bool& ok, std::string_view s) {
  return PorCodigo<tpUtilizEPI>(ok, s, kTpUtilizEPI);
}

std::string TpAvalToStr(tpTpAval t) { return BuscarTextoPorIndice(t, kTpTpAval); }
tpTpAval StrToTpAval(bool& ok, std::string_view s) { return PorCodigo<tpTpAval>(ok, s, kTpTpAval); }

std::string ModTreiCapToStr(tpModTreiCap t) { return BuscarTextoPorIndice(t, kTpModTreiCap); }
tpModTreiCap StrToModTreiCap(bool& ok, std::string_view s) {
  return PorCodigo<tpModTreiCap>(ok, s, kTpModTreiCap);
}

std::string TpTreiCapToStr(tpTpTreiCap t) { return BuscarTextoPorIndice(t, kTpTpTreiCap); }
tpTpTreiCap StrToTpTreiCap(bool& ok, std::string_view s) {
  return PorCodigo<tpTpTreiCap>(ok, s, kTpTpTreiCap);
}

std::string TpProfToStr(tpTpProf t) { return BuscarTextoPorIndice(t, kTpTpProf); }
tpTpProf StrToTpProf(bool& ok, std::string_view s) { return PorCodigo<tpTpProf>(ok, s, kTpTpProf); }

std::string NacProfToStr(tpNacProf t) { return BuscarTextoPorIndice(t, kTpNacProf); }
// Like StrToTpProf it reads "1" or "2", but into a separate type. Only the template argument sets
// the type of the result, so when a pair is copied for a new enumeration, both it and the table
// name have to change.
tpNacProf StrToNacProf(bool& ok, std::string_view s) { return PorCodigo<tpNacProf>(ok, s, kTpNacProf); }
