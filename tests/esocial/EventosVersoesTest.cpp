// Event kinds, their codes, root elements and schemas; the detection of the kind held in a text;
// the web-service operations and the layout versions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "esocial/pcesConversaoeSocial.h"

namespace {

// One row of expected answers that drives most of the tests below. The tag and the schema text are
// held apart since they need not match: S-1298 has the tag evtReabreEvPer but the schema text
// evtReabreEvper, and S-2245 pairs evtTreiCap with EvtTreiCap.
struct Evento {
  // Equals the row's own index in kEventos. DeteccaoDeReferencia looks rows up as kEventos[t], so
  // a row out of place would give it another kind's tag.
  TTipoEvento tipo;
  const char* codigo;
  // Takes three forms: a root element name, the event's own code (S-2100, S-1220, S-2305), or
  // empty for S-4000 to S-5013. Capitals matter, because detection compares them exactly.
  const char* tag;
  // schErro marks a kind with no schema of its own; the test against the schema files skips those
  // rows.
  TeSocialSchema schema;
  const char* textoSchema;
};

// The 53 kinds in their fixed order.
const Evento kEventos[] = {
    {teS1000, "S-1000", "evtInfoEmpregador", schevtInfoEmpregador, "evtInfoEmpregador"},
    {teS1005, "S-1005", "evtTabEstab", schevtTabEstab, "evtTabEstab"},
    {teS1010, "S-1010", "evtTabRubrica", schevtTabRubrica, "evtTabRubrica"},
    {teS1020, "S-1020", "evtTabLotacao", schevtTabLotacao, "evtTabLotacao"},
    {teS1030, "S-1030", "evtTabCargo", schevtTabCargo, "evtTabCargo"},
    {teS1035, "S-1035", "evtTabCarreira", schevtTabCarreira, "evtTabCarreira"},
    {teS1040, "S-1040", "evtTabFuncao", schevtTabFuncao, "evtTabFuncao"},
    {teS1050, "S-1050", "evtTabHorTur", schevtTabHorTur, "evtTabHorTur"},
    {teS1060, "S-1060", "evtTabAmbiente", schevtTabAmbiente, "evtTabAmbiente"},
    {teS1070, "S-1070", "evtTabProcesso", schevtTabProcesso, "evtTabProcesso"},
    {teS1080, "S-1080", "evtTabOperPort", schevtTabOperPort, "evtTabOperPort"},
    {teS2100, "S-2100", "S-2100", schErro, "Erro"},
    {teS1200, "S-1200", "evtRemun", schevtRemun, "evtRemun"},
    {teS1202, "S-1202", "evtRmnRPPS", schevtRmnRPPS, "evtRmnRPPS"},
    {teS1207, "S-1207", "evtBenPrRP", schevtBenPrRP, "evtBenPrRP"},
    {teS1210, "S-1210", "evtPgtos", schevtPgtos, "evtPgtos"},
    {teS1220, "S-1220", "S-1220", schErro, "Erro"},
    {teS1250, "S-1250", "evtAqProd", schevtAqProd, "evtAqProd"},
    {teS1260, "S-1260", "evtComProd", schevtComProd, "evtComProd"},
    {teS1270, "S-1270", "evtContratAvNP", schevtContratAvNP, "evtContratAvNP"},
    {teS1280, "S-1280", "evtInfoComplPer", schevtInfoComplPer, "evtInfoComplPer"},
    {teS1295, "S-1295", "evtTotConting", schevtTotConting, "evtTotConting"},
    {teS1298, "S-1298", "evtReabreEvPer", schevtReabreEvper, "evtReabreEvper"},
    {teS1299, "S-1299", "evtFechaEvPer", schevtFechaEvPer, "evtFechaEvPer"},
    {teS1300, "S-1300", "evtContrSindPatr", schevtContrSindPatr, "evtContrSindPatr"},
    {teS2190, "S-2190", "evtAdmPrelim", schevtAdmPrelim, "evtAdmPrelim"},
    {teS2200, "S-2200", "evtAdmissao", schevtAdmissao, "evtAdmissao"},
    {teS2205, "S-2205", "evtAltCadastral", schevtAltCadastral, "evtAltCadastral"},
    {teS2206, "S-2206", "evtAltContratual", schevtAltContratual, "evtAltContratual"},
    {teS2210, "S-2210", "evtCAT", schevtCAT, "evtCAT"},
    {teS2220, "S-2220", "evtMonit", schevtMonit, "evtMonit"},
    {teS2230, "S-2230", "evtAfastTemp", schevtAfastTemp, "evtAfastTemp"},
    {teS2240, "S-2240", "evtExpRisco", schevtExpRisco, "evtExpRisco"},
    {teS2245, "S-2245", "evtTreiCap", schEvtTreiCap, "EvtTreiCap"},
    {teS2250, "S-2250", "evtAvPrevio", schevtAvPrevio, "evtAvPrevio"},
    {teS2260, "S-2260", "evtConvInterm", schevtConvInterm, "evtConvInterm"},
    {teS2298, "S-2298", "evtReintegr", schevtReintegr, "evtReintegr"},
    {teS2299, "S-2299", "evtDeslig", schevtDeslig, "evtDeslig"},
    {teS2300, "S-2300", "evtTSVInicio", schevtTSVInicio, "evtTSVInicio"},
    {teS2305, "S-2305", "S-2305", schErro, "Erro"},
    {teS2306, "S-2306", "evtTSVAltContr", schevtTSVAltContr, "evtTSVAltContr"},
    {teS2399, "S-2399", "evtTSVTermino", schevtTSVTermino, "evtTSVTermino"},
    {teS2400, "S-2400", "evtCdBenPrRP", schevtCdBenPrRP, "evtCdBenPrRP"},
    {teS3000, "S-3000", "evtExclusao", schevtExclusao, "evtExclusao"},
    {teS4000, "S-4000", "", schErro, "Erro"},
    {teS4999, "S-4999", "", schErro, "Erro"},
    {teS5001, "S-5001", "", schErro, "Erro"},
    {teS5002, "S-5002", "", schErro, "Erro"},
    {teS5003, "S-5003", "", schErro, "Erro"},
    {teS5011, "S-5011", "", schErro, "Erro"},
    {teS5012, "S-5012", "", schErro, "Erro"},
    {teS5013, "S-5013", "", schErro, "Erro"},
    {teS2221, "S-2221", "evtToxic", schEvtToxic, "EvtToxic"},
};

// Walks the table once and checks the conversions in both directions: kind to code, tag and
// schema, then code back to kind. A new kind needs a row at the position of its enum value, or the
// index check fails from there on.
TEST(TipoEvento, CodeTagAndSchemaOfEveryKindInItsFixedOrder) {
  ASSERT_EQ(std::size(kEventos), 53u);
  for (std::size_t i = 0; i < std::size(kEventos); ++i) {
    const Evento& e = kEventos[i];
    SCOPED_TRACE(e.codigo);
    EXPECT_EQ(static_cast<std::size_t>(e.tipo), i);
    EXPECT_EQ(TipoEventoToStr(e.tipo), e.codigo);
    EXPECT_EQ(TipoEventoToTag(e.tipo), e.tag);
    EXPECT_EQ(TipoEventoToSchema(e.tipo), e.schema);
    EXPECT_EQ(SchemaToStr(TipoEventoToSchema(e.tipo)), e.textoSchema);
    // Starts false, so the later EXPECT_TRUE can pass only if StrToTipoEvento wrote it.
    bool ok = false;
    EXPECT_EQ(StrToTipoEvento(ok, e.codigo), e.tipo);
    EXPECT_TRUE(ok);
  }
  // These three kinds have no schema and carry their code as tag. Fixing their numbers shows that
  // the order is not that of the codes: S-2100 sits at 11, between S-1080 at 10 and S-1200 at 12.
  EXPECT_EQ(teS2100, 11);
  EXPECT_EQ(teS1220, 16);
  EXPECT_EQ(teS2305, 39);
  // The table ends at 52 (teS2221), so 53 is the first value past it; -1 lies below it and 400 far
  // beyond. The answers must be empty texts and schErro.
  for (int fora : {53, -1, 400}) {
    auto t = static_cast<TTipoEvento>(fora);
    EXPECT_EQ(TipoEventoToStr(t), "");
    EXPECT_EQ(TipoEventoToTag(t), "");
    EXPECT_EQ(TipoEventoToSchema(t), schErro);
  }
}

// The whole text must equal a code: a missing hyphen or a blank at either end is a failure, not
// something to be trimmed. Failure returns teS1000, which is also the right answer for S-1000, so
// a caller has to look at ok to tell them apart.
TEST(TipoEvento, EventCodesReadBackWithoutRegardToCaseOnly) {
  struct Caso {
    const char* texto;
    TTipoEvento tipo;
    bool ok;
  } casos[] = {
      {"s-2299", teS2299, true}, {"S-2221", teS2221, true},   {"S-5013", teS5013, true},
      {"S2299", teS1000, false}, {" S-2299", teS1000, false}, {"S-2299 ", teS1000, false},
      {"", teS1000, false},      {"S-9999", teS1000, false},
  };
  for (const Caso& c : casos) {
    // Starts as the opposite of the expected result, so a call that leaves ok untouched fails both
    // the good and the bad cases.
    bool ok = !c.ok;
    EXPECT_EQ(StrToTipoEvento(ok, c.texto), c.tipo) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
}

// Covers schemas that no event kind leads to, besides a few that one does. Dropping "sch" leaves
// the remaining capitals as they are: schevtCS gives evtCS, while schEvtToxic gives EvtToxic.
TEST(TipoEvento, SchemaTextsAreTheValueNamesWithoutTheirPrefix) {
  const std::pair<TeSocialSchema, const char*> outros[] = {
      {schErro, "Erro"},
      {schConsultaLoteEventos, "ConsultaLoteEventos"},
      {schEnvioLoteEventos, "EnvioLoteEventos"},
      {schevtAdesao, "evtAdesao"},
      {schevtBasesTrab, "evtBasesTrab"},
      {schevtCadInicial, "evtCadInicial"},
      {schevtCS, "evtCS"},
      {schevtInsApo, "evtInsApo"},
      {schevtIrrf, "evtIrrf"},
      {schevtIrrfBenef, "evtIrrfBenef"},
      {schRetornoEnvioLoteEventos, "RetornoEnvioLoteEventos"},
      {schRetornoEvento, "RetornoEvento"},
      {schRetornoProcessamentoLote, "RetornoProcessamentoLote"},
      {schConsultaIdentEventos, "ConsultaIdentEventos"},
      {schDownloadEventos, "DownloadEventos"},
      {schEvtToxic, "EvtToxic"},
      {schEvtTreiCap, "EvtTreiCap"},
  };
  for (const auto& [schema, texto] : outros) EXPECT_EQ(SchemaToStr(schema), texto);
  // Pins the last value, so that 57 below is one past the end. A schema added to the enum moves
  // both numbers.
  EXPECT_EQ(schEvtTreiCap, 56);
  EXPECT_EQ(SchemaToStr(static_cast<TeSocialSchema>(57)), "");
}

// Detection is a plain text search, not parsing: an INI text must hold the tag in brackets, an XML
// text the opening tag followed by its Id attribute. When several kinds are present, the one
// earliest in the kinds' order wins, wherever it stands in the text.
TEST(TipoEvento, DetectionInIniAndXmlTexts) {
  struct Caso {
    const char* texto;
    TTipoEvento tipo;
    bool ok;
  };
  // Capitals and both brackets count, so [EVTREMUN] and an unclosed [evtRemun find nothing.
  // [evtDeslig] before [evtTabRubrica] still gives S-1010, as index 2 is tried before 37.
  const Caso ini[] = {
      {"[evtTreiCap]\nfoo=1", teS2245, true},
      {"x=1\r\n[evtToxic]\r\n", teS2221, true},
      {"[EVTREMUN]", teS1000, false},
      {"[evtTabRubrica]\n[evtInfoEmpregador]\n", teS1000, true},  // order of kinds, not of positions
      {"[evtExclusao]\n[evtAdmissao]\n", teS2200, true},
      {"[evtToxic]\n[evtExclusao]\n", teS3000, true},  // S-2221 is tried last
      {"[evtExclusao]\n[evtToxic]\n", teS3000, true},
      {"[evtInfoEmpregador]\n[evtTabRubrica]\n", teS1000, true},
      {"[evtDeslig]\n[evtTabRubrica]\n", teS1010, true},
      {"[S-2100]", teS2100, true},
      {"[evtRemun", teS1000, false},
      {"evtRemun", teS1000, false},
      {"", teS1000, false},
  };
  for (const Caso& c : ini) {
    bool ok = !c.ok;
    EXPECT_EQ(IniToTipoEvento(ok, c.texto), c.tipo) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
  // The pattern wants one blank, then Id, then a double quote: another attribute first, two blanks
  // or a single quote all miss. Unclosed fragments still match. With evtCdBenPrRP (42) around
  // evtRemun (12), the lower index gives S-1200.
  const Caso xml[] = {
      {R"(<eSocial xmlns="x"><evtAdmissao Id="ID1"><ideEvento/></evtAdmissao></eSocial>)", teS2200, true},
      {R"(<evtAdmissao xmlns="x" Id="ID1">)", teS1000, false},
      {R"(<evtAdmissao Id='ID1'>)", teS1000, false},
      {R"(<evtAdmissao  Id="ID1">)", teS1000, false},
      {R"(<EVTADMISSAO Id="ID1">)", teS1000, false},
      {R"(<evtToxic Id="ID1">)", teS2221, true},
      {R"(<evtReabreEvPer Id="ID1">)", teS1298, true},
      {R"(<evtCdBenPrRP Id="x"><evtRemun Id="y">)", teS1200, true},
      {"[evtAdmissao]", teS1000, false},
  };
  for (const Caso& c : xml) {
    bool ok = !c.ok;
    EXPECT_EQ(XMLToTipoEvento(ok, c.texto), c.tipo) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
}

// The detection as plainly described: each kind's pattern searched in turn, in the kinds' order.
TTipoEvento DeteccaoDeReferencia(bool& ok, const std::string& texto, bool xml) {
  // Kinds 0 to 43, then S-2221. The ones left out, S-4000 to S-5013, have empty tags: their INI
  // pattern would be "[]", which the random texts below can contain, and the reference would then
  // report a kind wrongly.
  std::vector<TTipoEvento> ordem;
  for (int i = 0; i <= teS3000; ++i) ordem.push_back(static_cast<TTipoEvento>(i));
  ordem.push_back(teS2221);
  for (TTipoEvento t : ordem) {
    std::string tag = kEventos[t].tag;
    // For S-1200 this gives [evtRemun] or <evtRemun Id=". The closing part makes the whole name
    // match, not just its beginning.
    std::string padrao = xml ? "<" + tag + " Id=\"" : "[" + tag + "]";
    if (texto.find(padrao) != std::string::npos) {
      ok = true;
      return t;
    }
  }
  // Reached when no pattern occurs, an empty text included; ok is what separates this teS1000 from
  // a found S-1000.
  ok = false;
  return teS1000;
}

// Compares the real detection with the simple reference on generated texts, so a faster or
// different search must still give the same kind and the same ok. The pieces are built so that
// near misses are as common as true patterns.
TEST(TipoEvento, DetectionAgreesWithSearchingEachPatternInTurn) {
  // Texts made of whole and broken patterns of every kind, brackets and blanks in odd places.
  std::vector<std::string> pedacos = {"[", "]",  "<",  " ",  " Id=\"", " Id='",
                                      "x", "\n", "[[", "<<", "] Id=\""};
  for (const Evento& e : kEventos) {
    std::string tag = e.tag;
    // An empty tag would add "[]" and empty pieces that stand for no kind. The 45 tags left give
    // seven pieces each, which with the 11 fixed ones makes 326.
    if (tag.empty()) continue;
    pedacos.push_back("[" + tag + "]");
    pedacos.push_back("<" + tag + " Id=\"");
    pedacos.push_back(tag);
    pedacos.push_back("[" + tag);
    pedacos.push_back("<" + tag);
    // The two halves can meet again by chance: "[", "evtR", "emun" and "]" in a row form a real
    // [evtRemun] from four pieces.
    pedacos.push_back(tag.substr(0, tag.size() / 2));
    pedacos.push_back(tag.substr(tag.size() / 2));
  }
  // A fixed seed gives the same texts on each run, so a failure can be reproduced. The 32-bit
  // unsigned type matters too: its wrap-around is part of the generator.
  std::uint32_t semente = 12345;
  auto sorteio = [&semente](std::size_t n) {
    semente = semente * 1664525u + 1013904223u;
    // Drops the low 8 bits, which repeat soonest in a generator of this kind, then reduces to
    // 0..n-1; n must not be zero.
    return static_cast<std::size_t>((semente >> 8) % n);
  };
  for (int caso = 0; caso < 4000; ++caso) {
    std::string texto;
    std::size_t partes = 1 + sorteio(12);
    for (std::size_t i = 0; i < partes; ++i) texto += pedacos[sorteio(pedacos.size())];
    for (bool xml : {false, true}) {
      // ok starts true, so when nothing is found the false has to come from the call itself.
      bool okRef = false, ok = !okRef;
      TTipoEvento esperado = DeteccaoDeReferencia(okRef, texto, xml);
      TTipoEvento obtido = xml ? XMLToTipoEvento(ok, texto) : IniToTipoEvento(ok, texto);
      // Stops at the first disagreement and prints the text, instead of going on through the rest
      // of the 4000.
      ASSERT_EQ(obtido, esperado) << (xml ? "xml: " : "ini: ") << texto;
      ASSERT_EQ(ok, okRef) << texto;
    }
  }
}

// An operation's name and its schema text are separate values, as in EnviarLoteEventos against
// EnvioLoteEventos. Both tables also check that each value equals its row number, so the rows must
// keep the enum's order.
TEST(LayOutEVersao, OperationsAndVersions) {
  const struct {
    TLayOut layout;
    const char* nome;
    TeSocialSchema schema;
    const char* textoSchema;
  } layouts[] = {
      {LayEnvioLoteEventos, "EnviarLoteEventos", schEnvioLoteEventos, "EnvioLoteEventos"},
      {LayConsultaLoteEventos, "ConsultarLoteEventos", schConsultaLoteEventos, "ConsultaLoteEventos"},
      {LayConsultaIdentEventos, "ConsultarIdentificadoresEventos", schConsultaIdentEventos,
       "ConsultaIdentEventos"},
      {LayDownloadEventos, "DownloadEventos", schDownloadEventos, "DownloadEventos"},
  };
  for (std::size_t i = 0; i < std::size(layouts); ++i) {
    const auto& l = layouts[i];
    EXPECT_EQ(static_cast<std::size_t>(l.layout), i);
    EXPECT_EQ(LayOutToStr(l.layout), l.nome);
    EXPECT_EQ(LayOutToSchema(l.layout), l.schema);
    EXPECT_EQ(SchemaToStr(LayOutToSchema(l.layout)), l.textoSchema);
    bool ok = false;
    EXPECT_EQ(StrToLayOut(ok, l.nome), l.layout);
    EXPECT_TRUE(ok);
  }
  bool ok = false;
  EXPECT_EQ(StrToLayOut(ok, "consultarloteeventos"), LayConsultaLoteEventos);
  EXPECT_TRUE(ok);
  // Part of a name is not accepted; it gives the first operation with ok false. ok was true just
  // before, so the call must have cleared it.
  EXPECT_EQ(StrToLayOut(ok, "ConsultarLote"), LayEnvioLoteEventos);
  EXPECT_FALSE(ok);
  EXPECT_EQ(LayOutToStr(static_cast<TLayOut>(4)), "");
  EXPECT_EQ(LayOutToSchema(static_cast<TLayOut>(4)), schErro);

  // The number puts the text's parts in decimal places: 02_04_01 is 2 + 0.04 + 0.0001 = 2.0401.
  // S-1.0 is 10.0, so it compares as newer than the 2.x layouts, and its text keeps a leading
  // underscore.
  const struct {
    TVersaoeSocial versao;
    const char* texto;
    double numero;
  } versoes[] = {
      {ve02_04_01, "02_04_01", 2.0401},
      {ve02_04_02, "02_04_02", 2.0402},
      {ve02_05_00, "02_05_00", 2.05},
      {veS01_00_00, "_S_01_00_00", 10.0},
  };
  for (std::size_t i = 0; i < std::size(versoes); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(versoes[i].versao), i);
    EXPECT_EQ(VersaoeSocialToStr(versoes[i].versao), versoes[i].texto);
    // Compared with a small tolerance, since values such as 2.0401 have no exact binary form.
    EXPECT_DOUBLE_EQ(VersaoeSocialToDouble(versoes[i].versao), versoes[i].numero);
  }
  EXPECT_EQ(VersaoeSocialToStr(static_cast<TVersaoeSocial>(4)), "");
  EXPECT_EQ(VersaoeSocialToDouble(static_cast<TVersaoeSocial>(-1)), 0.0);
}

// Pins sample positions in other enums; a value inserted before one of them shifts its number and
// fails here.
TEST(OutrasEnumeracoes, DeclarationOrder) {
  EXPECT_EQ(stDownloadEvt, 4);
  EXPECT_EQ(eseRetornoDownloadEvt, 7);
  EXPECT_EQ(eseEnvioConsultaIdentEvt, 4);
  EXPECT_EQ(teOrgaoPublicoAutonomoFederal, 6);
  EXPECT_EQ(tePessoaFisica, 2);
}

// ---- Against the official schemas ----

std::string Minusculas(std::string s) {
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold. It works byte by byte, which is enough for plain ASCII file names.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The file of the folder whose name equals `nome` without regard to case; empty when none.
std::filesystem::path ProcurarSemCaixa(const std::filesystem::path& pasta, const std::string& nome) {
  // Throws if the folder cannot be opened, so the caller checks it first. The order of entries is
  // unspecified: if two names differed only in case, either could be returned.
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    if (Minusculas(entrada.path().filename().string()) == Minusculas(nome)) return entrada.path();
  }
  return {};
}

// Ties the names in kEventos to the 2.05.00 schema files: the schema text must name a file, and
// that file must declare the tag with its exact capitals. The file is looked up without regard to
// case because schema texts and tags differ in capitals.
TEST(TipoEvento, EveryEventSchemaTextNamesAnOfficialSchemaThatDeclaresTheTag) {
  const std::filesystem::path pasta = std::filesystem::path(ESOCIAL_SHARED_SCHEMAS) / "v02_05_00";
  ASSERT_TRUE(std::filesystem::is_directory(pasta)) << pasta;
  for (const Evento& e : kEventos) {
    if (e.schema == schErro) continue;
    SCOPED_TRACE(e.codigo);
    std::filesystem::path arquivo = ProcurarSemCaixa(pasta, SchemaToStr(TipoEventoToSchema(e.tipo)) + ".xsd");
    // Ends the test here, as an empty path would leave nothing to read and the two searches below
    // would fail without saying why.
    ASSERT_FALSE(arquivo.empty()) << SchemaToStr(TipoEventoToSchema(e.tipo));
    std::ifstream in(arquivo);
    std::stringstream conteudo;
    conteudo << in.rdbuf();
    EXPECT_NE(conteudo.str().find("<xs:element name=\"" + TipoEventoToTag(e.tipo) + "\">"), std::string::npos)
        << arquivo;
    // The tag and the version text must also form the end of the namespace, as in
    // /evt/evtTabRubrica/v02_05_00, so a change in how VersaoeSocialToStr writes the version is
    // caught here.
    EXPECT_NE(conteudo.str().find("/evt/" + TipoEventoToTag(e.tipo) + "/v" + VersaoeSocialToStr(ve02_05_00)),
              std::string::npos)
        << "namespace of " << arquivo;
  }
}

}  // namespace
