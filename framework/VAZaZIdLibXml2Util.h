#pragma once
// libxml2 helpers that the XML signers share (the libxml2 back end and the MSXML-choice back ends
// over it): the owner of a parsed document, the scope that keeps libxml2's messages from being
// printed, and steps on the signed document.
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <memory>
#include <string>

struct TXmlDocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using TXmlDocPtr = std::unique_ptr<xmlDoc, TXmlDocFree>;

// Routes this thread's structured libxml2 messages to the handler given, and the generic ones
// nowhere (nothing is printed), for the life of the scope; the former handlers come back at its end.
class TEscopoErrosLibXml2 {
public:
  TEscopoErrosLibXml2(void* Contexto, xmlStructuredErrorFunc Tratador);
  ~TEscopoErrosLibXml2();
  TEscopoErrosLibXml2(const TEscopoErrosLibXml2&) = delete;
  TEscopoErrosLibXml2& operator=(const TEscopoErrosLibXml2&) = delete;

private:
  xmlStructuredErrorFunc FStructured;
  void* FStructuredCtx;
  xmlGenericErrorFunc FGeneric;
  void* FGenericCtx;
};

// Drops the line feeds from the text and CDATA nodes of n, its following siblings and everything
// below them. Line feeds that survive parsing only come from character references; the signed text
// carries none.
void RemoverQuebrasDoTexto(xmlNodePtr n);

// The document as text (xmlSaveOption flags in Opcoes; Encoding null for the document's own);
// raises EVAZaZIdException with MsgErro when libxml2 cannot make the buffer.
std::string SerializarDocumento(xmlDocPtr doc, const char* Encoding, int Opcoes, const char* MsgErro);
