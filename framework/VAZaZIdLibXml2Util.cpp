/*
 * Parses, cleans and serializes XML documents with libxml2. LerDocumentoXml works with one parser
 * context per thread, whose SAX handlers are replaced once so that external entities and subsets
 * are ignored. TEscopoErrosLibXml2 swaps the message handlers for the length of a scope, and a
 * caller that wants the reason for a failed parse opens one around it. The other functions work on
 * a tree already parsed.
 */
#include "framework/VAZaZIdLibXml2Util.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <climits>
#include <cstring>

#include "framework/VAZaZIdException.h"

namespace {

void SemMensagem(void*, const char*, ...) {}

// Entity declarations of a document from outside: only the internal ones are kept. An external
// entity never declared is never loaded, whatever the parse options.
void DeclararSoEntidadesInternas(void* ctx, const xmlChar* name, int type, const xmlChar* publicId,
                                 const xmlChar* systemId, xmlChar* content) {
  if (type != XML_INTERNAL_GENERAL_ENTITY && type != XML_INTERNAL_PARAMETER_ENTITY &&
      type != XML_INTERNAL_PREDEFINED_ENTITY)
    return;
  xmlSAX2EntityDecl(ctx, name, type, publicId, systemId, content);
}

// Neither the external subset nor any entity is fetched.
void SemSubconjuntoExterno(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}
xmlParserInputPtr SemEntidadeExterna(void*, const xmlChar*, const xmlChar*) { return nullptr; }

struct ParserFree {
  void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

}  // namespace

TXmlDocPtr LerDocumentoXml(std::string_view Xml, int OpcoesExtras, const char* Encoding) {
  // libxml2 takes the length as an int, so a longer text is refused rather than cut by the cast
  // below.
  if (Xml.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  // Each thread keeps one parser context: parsing a small document then costs no set-up.
  thread_local std::unique_ptr<xmlParserCtxt, ParserFree> parser([] {
    xmlParserCtxtPtr c = xmlNewParserCtxt();
    if (c && c->sax) {
      c->sax->entityDecl = &DeclararSoEntidadesInternas;
      c->sax->externalSubset = &SemSubconjuntoExterno;
      c->sax->resolveEntity = &SemEntidadeExterna;
    }
    return c;
  }());
  if (!parser || !parser->sax) return nullptr;
  // The mask is applied after the OR, so the DTD and XInclude flags are dropped even when
  // OpcoesExtras asks for them.
  const int opcoes = (OpcoesExtras | XML_PARSE_NONET | XML_PARSE_NOENT) &
                     ~(XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID | XML_PARSE_XINCLUDE);
  return TXmlDocPtr(
      xmlCtxtReadMemory(parser.get(), Xml.data(), static_cast<int>(Xml.size()), nullptr, Encoding, opcoes));
}

// The initializers save the current handlers before the body replaces them. Nested scopes must end
// in reverse order, or an older handler would be put back too early.
TEscopoErrosLibXml2::TEscopoErrosLibXml2(void* Contexto, xmlStructuredErrorFunc Tratador)
    : FStructured(xmlStructuredError),
      FStructuredCtx(xmlStructuredErrorContext),
      FGeneric(xmlGenericError),
      FGenericCtx(xmlGenericErrorContext) {
  xmlSetStructuredErrorFunc(Contexto, Tratador);
  xmlSetGenericErrorFunc(nullptr, &SemMensagem);
}

TEscopoErrosLibXml2::~TEscopoErrosLibXml2() {
  xmlSetStructuredErrorFunc(FStructuredCtx, FStructured);
  xmlSetGenericErrorFunc(FGenericCtx, FGeneric);
}

void RemoverQuebrasDoTexto(xmlNodePtr n) {
  // The loop walks the siblings and the recursion goes down one level, so the call depth follows
  // the nesting of the elements.
  for (xmlNodePtr c = n; c; c = c->next) {
    if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content &&
        std::strchr(reinterpret_cast<const char*>(c->content), '\n')) {
      // Works on a copy, since setting the content frees the old one. The text "a&#10;b" in the
      // source arrives here with a line feed and leaves as "ab".
      std::string t(reinterpret_cast<const char*>(c->content));
      std::string s;
      for (char ch : t)
        if (ch != '\n') s += ch;
      xmlNodeSetContentLen(c, reinterpret_cast<const xmlChar*>(s.data()), static_cast<int>(s.size()));
    }
    if (c->type == XML_ELEMENT_NODE && c->children) RemoverQuebrasDoTexto(c->children);
  }
}

std::string SerializarDocumento(xmlDocPtr doc, const char* Encoding, int Opcoes, const char* MsgErro) {
  xmlBufferPtr buf = xmlBufferCreate();
  if (!buf) throw EVAZaZIdException(MsgErro);
  xmlSaveCtxtPtr ctx = xmlSaveToBuffer(buf, Encoding, Opcoes);
  if (!ctx) {
    xmlBufferFree(buf);
    throw EVAZaZIdException(MsgErro);
  }
  xmlSaveDoc(ctx, doc);
  // Closing flushes what the save context still holds; reading the buffer before this could give a
  // cut document.
  xmlSaveClose(ctx);
  // Copied by length into a string of its own, because the buffer is freed next.
  std::string out(reinterpret_cast<const char*>(xmlBufferContent(buf)), static_cast<size_t>(xmlBufferLength(buf)));
  xmlBufferFree(buf);
  return out;
}
