// The program's schema folder: built by scripts/build-schemas.sh from the official schemas, with
// the program's file names and every import resolvable beside the importing file.
#include <gtest/gtest.h>

#include "framework/VAZaZIdSSL.h"
#include "platform/FileUtils.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"

namespace {

using esocialtest::PastaSchemas;

TEST(PastaSchemas, HoldsTheProgramsFileNames) {
  for (const char* nome : {"evtAdmissao-v02_04_01.xsd", "evtAdmissao-v02_04_02.xsd", "evtAdmissao-v02_05_00.xsd",
                           "evtAdmissao-v_S_01_00_00.xsd", "evtInfoEmpregador-v02_05_00.xsd",
                           "evtToxic-v02_05_00.xsd", "EnvioLoteEventos-v1_1_1.xsd", "ConsultaLoteEventos-v1_0_0.xsd",
                           "ConsultaIdentificadoresEventosEmpregador-v1_0_0.xsd",
                           "ConsultaIdentificadoresEventosTabela-v1_0_0.xsd",
                           "ConsultaIdentificadoresEventosTrabalhador-v1_0_0.xsd",
                           "SolicitacaoDownloadEventosPorId-v1_0_0.xsd",
                           "SolicitacaoDownloadEventosPorNrRecibo-v1_0_0.xsd", "RetornoEvento-v1_2_0.xsd",
                           "RetornoProcessamentoLote-v1_3_0.xsd", "xmldsig-core-schema.xsd", "tipos.xsd"})
    EXPECT_TRUE(platform::FileExists(PastaSchemas() + nome)) << nome;
  // Layout folders and version-less event names stay out.
  EXPECT_FALSE(platform::FileExists(PastaSchemas() + "evtAdmissao.xsd"));
  // A lower bound, so that official schemas can be added without touching the test while a nearly
  // empty folder still fails.
  EXPECT_TRUE(platform::ListFolder(PastaSchemas()).size() > 150);
  for (const platform::FileEntry& e : platform::ListFolder(PastaSchemas())) EXPECT_FALSE(e.IsDirectory) << e.Name;
}

// Every schema of the folder compiles where it lies (its imports and includes resolve there).
TEST(PastaSchemas, EverySchemaCompilesInPlace) {
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(xsLibXml2);
  // Counts the schemas tried, because an empty listing would skip the loop and pass; the check
  // after the loop needs more than 150.
  int compilados = 0;
  for (const std::string& nome : platform::ListFiles(PastaSchemas(), "*.xsd")) {
    std::string msg;
    // The document's root is one that no schema declares, so Validar has to return false even when
    // the schema is good. What tells the two failures apart is the message: "Schema inválido"
    // means the schema itself did not load, anything else that only the document was refused.
    EXPECT_FALSE(ssl.Validar("<documentoQueNaoExiste/>", PastaSchemas() + nome, msg)) << nome;
    EXPECT_EQ(msg.find("Schema inválido"), std::string::npos) << nome << ": " << msg;
    ++compilados;
  }
  EXPECT_GT(compilados, 150);
}

// ---- The script on a small official tree of its own -------------------------------------------------

class ScriptSchemas : public ::testing::Test {
protected:
  // Lays out six files that cover the naming cases: evtTeste.xsd under two layout versions, which
  // must not overwrite each other, and xmldsig-core-schema.xsd twice with equal content, which may
  // become one file. The build folder above destino is not created here, so the script has to make
  // it.
  void SetUp() override {
    origem = dir.Path() + "/oficial";
    destino = dir.Path() + "/build/Schemas";
    Escrever("v02_05_00/evtTeste.xsd",
             "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
             "<xs:import namespace=\"http://www.w3.org/2000/09/xmldsig#\" schemaLocation=\"xmldsig-core-schema.xsd\"/>"
             "</xs:schema>");
    Escrever("v02_05_00/xmldsig-core-schema.xsd", kDsig);
    Escrever("v_S_01_00_00/evtTeste.xsd", "<xs:schema><xs:include schemaLocation=\"tipos.xsd\" /></xs:schema>");
    Escrever("v_S_01_00_00/tipos.xsd", "<tipos/>");
    // This import climbs to a sibling folder, a path that would no longer resolve once all files
    // lie in one flat folder.
    Escrever("comunicacao/v1/XSD/Lote/Lote-v1_0_0.xsd",
             "<xs:schema><xs:import schemaLocation=\"../xmldsig/xmldsig-core-schema.xsd\"/></xs:schema>");
    Escrever("comunicacao/v1/XSD/xmldsig/xmldsig-core-schema.xsd", kDsig);
  }

  // nome is relative to origem. Missing folders are made first; a test may call this again with
  // the same name to change a file between two builds.
  void Escrever(const std::string& nome, const std::string& texto) {
    const std::string arquivo = origem + "/" + nome;
    platform::ForceDirectories(platform::ExtractFileDir(arquivo));
    testing_support::WriteFile(arquivo, texto);
  }

  // Returns the script's exit status, 0 on success. Source and destination are parameters so that
  // the tests can also pass destinations the script must refuse.
  int Rodar(const std::string& de, const std::string& para, std::string* saida = nullptr) {
    return testpki::RunTool({"bash", std::string(ESOCIAL_SOURCE_DIR) + "/scripts/build-schemas.sh", de, para}, saida);
  }

  // Both copies of the signature schema are written from this one text, so they are identical
  // until a test changes one.
  const std::string kDsig = "<xs:schema id=\"dsig\"/>";
  testing_support::TempDir dir;
  std::string origem, destino;
};

TEST_F(ScriptSchemas, NamesEventSchemasByVersionAndPutsImportsBeside) {
  std::string saida;
  ASSERT_EQ(Rodar(origem, destino, &saida), 0) << saida;
  std::vector<std::string> nomes = platform::ListFiles(destino, "*");
  // Six files go in and five come out, since the two equal signature schemas merge. Event schemas
  // take their layout folder's name as suffix, while tipos.xsd and Lote-v1_0_0.xsd keep theirs.
  // The comparison covers the order too, which ignores letter case: Lote comes after evtTeste.
  EXPECT_EQ(nomes, (std::vector<std::string>{"evtTeste-v02_05_00.xsd", "evtTeste-v_S_01_00_00.xsd", "Lote-v1_0_0.xsd",
                                             "tipos.xsd", "xmldsig-core-schema.xsd"}));
  // An import that already names a file beside it needs no rewriting, so this schema must arrive
  // unchanged.
  EXPECT_EQ(testing_support::ReadFile(destino + "/evtTeste-v02_05_00.xsd"),
            testing_support::ReadFile(origem + "/v02_05_00/evtTeste.xsd"));
  // An import written with a folder reads the file beside it.
  EXPECT_EQ(testing_support::ReadFile(destino + "/Lote-v1_0_0.xsd"),
            "<xs:schema><xs:import schemaLocation=\"xmldsig-core-schema.xsd\"/></xs:schema>");
  // The official tree is left as it was.
  EXPECT_EQ(testing_support::ReadFile(origem + "/comunicacao/v1/XSD/Lote/Lote-v1_0_0.xsd"),
            "<xs:schema><xs:import schemaLocation=\"../xmldsig/xmldsig-core-schema.xsd\"/></xs:schema>");
  // Built again over itself: the same folder.
  ASSERT_EQ(Rodar(origem, destino, &saida), 0) << saida;
  EXPECT_EQ(platform::ListFiles(destino, "*").size(), 5u);
}

TEST_F(ScriptSchemas, TwoDifferentFilesOfOneNameStopTheBuildAndKeepTheFormerFolder) {
  ASSERT_EQ(Rodar(origem, destino), 0);
  // Only the communication copy changes; the one in v02_05_00 keeps kDsig, so one output name now
  // has two different contents.
  Escrever("comunicacao/v1/XSD/xmldsig/xmldsig-core-schema.xsd", "<xs:schema id=\"outro\"/>");
  std::string saida;
  EXPECT_NE(Rodar(origem, destino, &saida), 0);
  EXPECT_NE(saida.find("xmldsig-core-schema.xsd"), std::string::npos) << saida;
  // The first build's result must survive the failed one, so the file still holds the text from
  // before the change.
  EXPECT_EQ(testing_support::ReadFile(destino + "/xmldsig-core-schema.xsd"), kDsig);
  // The single entry is Schemas itself; a temporary folder left beside it would make two.
  EXPECT_EQ(platform::ListFolder(dir.Path() + "/build").size(), 1u);  // no half-built folder left
}

TEST_F(ScriptSchemas, NeverWritesIntoTheOfficialFolder) {
  std::string saida;
  // Three destinations are refused: one inside the official tree, the tree itself, and its parent.
  // For the first, the folder must not even have been created when the script stops.
  EXPECT_NE(Rodar(origem, origem + "/Schemas", &saida), 0);
  EXPECT_FALSE(platform::PathExists(origem + "/Schemas"));
  EXPECT_NE(Rodar(origem, origem, &saida), 0);
  EXPECT_NE(Rodar(origem, dir.Path(), &saida), 0);  // a folder that holds the official one
}

}  // namespace
