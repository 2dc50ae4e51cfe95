#pragma once
// Answer documents of the eSocial web services used by the tests: the fixtures of
// tests/fixtures/webservices (each valid against its official answer schema) and small builders.
#include <string>

#include "support/ExternalTool.h"
#include "support/TestPki.h"

namespace respostastest {

inline std::string FixtureResposta(const std::string& nome) {
  return testpki::ReadFileBytes(std::string(ESOCIAL_TEST_FIXTURES) + "/webservices/" + nome);
}

inline std::string SchemaComunicacao(const std::string& caminho) {
  return std::string(ESOCIAL_SHARED_SCHEMAS) + "/comunicacao/" + caminho;
}

// The answer schemas of the four services.
inline std::string SchemaRetornoEnvio() {
  return SchemaComunicacao("v1_5/XSD/LoteEventos/RetornoEnvio/RetornoEnvioLoteEventos-v1_1_0.xsd");
}
inline std::string SchemaRetornoProcessamento() {
  return SchemaComunicacao("v1_5/XSD/LoteEventos/RetornoProcessamento/RetornoProcessamentoLote-v1_3_0.xsd");
}
inline std::string SchemaRetornoIdentificadores() {
  return SchemaComunicacao(
      "v1_5/XSD/Eventos/ConsultaIdentificadoresEventos/RetornoConsultaIdentificadoresEventos-v1_0_0.xsd");
}
inline std::string SchemaRetornoDownload() {
  return SchemaComunicacao(
      "v1_5/XSD/Eventos/SolicitacaoDownloadEventos/RetornoSolicitacaoDownloadEventos-v1_0_0.xsd");
}

}  // namespace respostastest
