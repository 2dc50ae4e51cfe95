#pragma once
// Helpers of the totalizer reader tests: the hand-written totalizer documents, a short way to
// read one, small documents built in the test, and validation against the official schemas.
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>
#include <string>
#include <string_view>

#include "support/TestSupport.h"

namespace totalizadores_teste {

inline std::string PastaFixtures() { return std::string(ESOCIAL_TEST_FIXTURES) + "/totalizadores"; }

inline std::string FixtureTotalizador(const std::string& nome) {
  return testing_support::ReadFile(PastaFixtures() + "/" + nome);
}

// A fresh holder of the kind that has read the text.
template <class T>
std::unique_ptr<T> Lido(const std::string& texto) {
  auto t = std::make_unique<T>();
  t->SetXml(texto);
  return t;
}

// A totalizer document: <eSocial xmlns=".../evt/<evento>/<versao>"><evento Id="...">corpo</evento></eSocial>.
// An empty versao leaves the namespace out.
inline std::string Documento(std::string_view evento, std::string_view versao, std::string_view corpo) {
  std::string s = "<eSocial";
  if (!versao.empty()) {
    s += " xmlns=\"http://www.esocial.gov.br/schema/evt/";
    s.append(evento);
    s += "/";
    s.append(versao);
    s += "\"";
  }
  s += "><";
  s.append(evento);
  s += " Id=\"ID1123456780000002019020112000000099\">";
  s.append(corpo);
  s += "</";
  s.append(evento);
  s += "></eSocial>";
  return s;
}

// Empty when the document is valid against the schema file (relative to the official schema
// folder); otherwise the validation messages.
inline std::string ErrosDeSchema(const std::string& xml, const std::string& schemaRelativo) {
  std::string erros;
  const std::string caminho = std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + schemaRelativo;
  xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(caminho.c_str());
  xmlSchemaPtr schema = pctx ? xmlSchemaParse(pctx) : nullptr;
  if (!schema) {
    if (pctx) xmlSchemaFreeParserCtxt(pctx);
    return "schema ilegível: " + caminho;
  }
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "totalizador.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    erros = "documento mal formado";
  } else {
    xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(
        vctx,
        [](void* ctx, xmlErrorPtr e) {
          auto* s = static_cast<std::string*>(ctx);
          *s += e->message ? e->message : "?";
        },
        &erros);
    if (xmlSchemaValidateDoc(vctx, doc) != 0 && erros.empty()) erros = "inválido";
    xmlSchemaFreeValidCtxt(vctx);
    xmlFreeDoc(doc);
  }
  xmlSchemaFree(schema);
  xmlSchemaFreeParserCtxt(pctx);
  return erros;
}

}  // namespace totalizadores_teste
