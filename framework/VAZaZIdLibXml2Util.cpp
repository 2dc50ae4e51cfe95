#include "framework/VAZaZIdLibXml2Util.h"

#include <libxml/xmlsave.h>

#include <cstring>

#include "framework/VAZaZIdException.h"

namespace {

void SemMensagem(void*, const char*, ...) {}

}  // namespace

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
  for (xmlNodePtr c = n; c; c = c->next) {
    if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content &&
        std::strchr(reinterpret_cast<const char*>(c->content), '\n')) {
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
  xmlSaveClose(ctx);
  std::string out(reinterpret_cast<const char*>(xmlBufferContent(buf)), static_cast<size_t>(xmlBufferLength(buf)));
  xmlBufferFree(buf);
  return out;
}
