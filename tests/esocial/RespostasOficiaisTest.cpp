// The answer fixtures that the reader and web-service tests use are valid against the official
// answer schemas (the receipts inside the processing answer against their own receipt schema).
#include <gtest/gtest.h>

#include <regex>

#include "support/TestSupport.h"
#include "tests/esocial/RespostasTestSupport.h"

namespace {

using namespace respostastest;

// The exit status of xmllint decides: 0 means the file was read and is valid, so an unreadable
// file or schema fails just as an invalid document does. With --nonet no import is fetched over
// the network; saida takes the tool's output for the failure message.
bool ValidoNoSchema(const std::string& arquivo, const std::string& schema, std::string* saida) {
  return testpki::RunTool({"xmllint", "--noout", "--nonet", "--schema", schema, arquivo}, saida) == 0;
}

TEST(RespostasOficiais, FixturesValidasPeloSchemaDaResposta) {
  const struct {
    const char* fixture;
    std::string schema;
  } casos[] = {
      {"retornoEnvioLote-201.xml", SchemaRetornoEnvio()},
      {"retornoEnvioLote-erros.xml", SchemaRetornoEnvio()},
      {"retornoProcessamento-101.xml", SchemaRetornoProcessamento()},
      {"retornoProcessamento-processado.xml", SchemaRetornoProcessamento()},
      {"retornoConsultaIdentificadores.xml", SchemaRetornoIdentificadores()},
      {"retornoDownload.xml", SchemaRetornoDownload()},
  };
  for (const auto& c : casos) {
    std::string saida;
    EXPECT_TRUE(ValidoNoSchema(std::string(ESOCIAL_TEST_FIXTURES) + "/webservices/" + c.fixture, c.schema, &saida))
        << c.fixture << ": " << saida;
  }
}

TEST(RespostasOficiais, RecibosDoProcessamentoValidosPeloSchemaDoRecibo) {
  const std::string texto = FixtureResposta("retornoProcessamento-processado.xml");
  // The lazy [\s\S]*? ends each match at the first closing tag, so two receipts in a row are not
  // taken as one, and it crosses line breaks, which a dot would not. The group captures the
  // version, such as v1_2_1.
  const std::regex recibo(
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/(v1_[23]_[01])\">[\\s\\S]*?</eSocial>");
  testing_support::TempDir dir;
  int n = 0;
  for (std::sregex_iterator it(texto.begin(), texto.end(), recibo), fim; it != fim; ++it, ++n) {
    const std::string versao = (*it)[1];
    const std::string schema = versao == "v1_2_1"
                                   ? SchemaComunicacao("v1_5/XSD/Eventos/RetornoEvento/RetornoEvento-v1_2_1.xsd")
                                   : SchemaComunicacao("retornoEvento-v1_3_0/RetornoEvento-v1_3_0.xsd");
    // xmllint is given a path, so each receipt goes to a file of its own: recibo0.xml, recibo1.xml
    // and so on.
    const std::string arquivo = dir.File("recibo" + std::to_string(n) + ".xml");
    testing_support::WriteFile(arquivo, it->str());
    std::string saida;
    EXPECT_TRUE(ValidoNoSchema(arquivo, schema, &saida)) << versao << ": " << saida;
  }
  // Without this count, a pattern that matched nothing would skip the loop and the test would pass
  // with no receipt checked.
  EXPECT_EQ(n, 3);
}

}  // namespace
