#pragma once
// libxml2 helpers that the XML signers share (the libxml2 back end and the MSXML-choice back ends
// over it): the owner of a parsed document, the scope that keeps libxml2's messages from being
// printed, and steps on the signed document.
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <memory>
#include <string>
#include <string_view>

struct TXmlDocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using TXmlDocPtr = std::unique_ptr<xmlDoc, TXmlDocFree>;

// Parses a document that comes from outside the program (an event, an answer, a file): the network
// is never reached, no DTD is loaded and no external entity, general or parameter, is ever read;
// one that is declared counts as undeclared, so a reference to it fails the parse. Internal entities
// are replaced. OpcoesExtras adds xmlParserOption flags; Encoding null for the document's own.
// Null when the text is not well-formed (the reason goes to the thread's libxml2 error handlers).
TXmlDocPtr LerDocumentoXml(std::string_view Xml, int OpcoesExtras = 0, const char* Encoding = nullptr);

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
