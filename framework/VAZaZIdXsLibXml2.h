#pragma once
// The XML signer over libxml2: enveloped XML signature (RSA with the facade's digest), schema
// validation against an XSD file, and verification of a signed document.
#include <libxml/xmlschemas.h>

#include <map>
#include <memory>
#include <string>

#include "framework/VAZaZIdLibXml2Util.h"
#include "framework/VAZaZIdSSL.h"

// One-time libxml2 set-up for the process (parser initialisation; files load from the local disk
// only, never from the network). Safe to call from any thread, any number of times.
void InicializarLibXml2();

class TDFeSSLXmlSignLibXml2 : public TDFeSSLXmlSignClass {
public:
  explicit TDFeSSLXmlSignLibXml2(TDFeSSL* ADFeSSL) : TDFeSSLXmlSignClass(ADFeSSL) {}

  std::string NomeClasse() const override { return "TDFeSSLXmlSignLibXml2"; }

  std::string Assinar(const std::string& ConteudoXML, const std::string& docElement, const std::string& infElement,
                      const std::string& SignatureNode, const std::string& SelectionNamespaces,
                      const std::string& IdSignature, const std::string& IdAttr) override;
  bool Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro) override;
  bool VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro, const std::string& infElement,
                           const std::string& SignatureNode, const std::string& SelectionNamespaces,
                           const std::string& IdSignature, const std::string& IdAttr) override;
  bool SchemaCarregado(const std::string& ArqSchema) const override { return FSchemas.count(ArqSchema) > 0; }

protected:
  // Name and namespace under which an existing signature is looked for.
  virtual void AjustarParametrosAssinatura(std::string& SignatureNode, std::string& SelectionNamespaces);

private:
  void InicializarLibXml2Objeto();

  struct TValidCtxtFree {
    void operator()(xmlSchemaValidCtxt* c) const { xmlSchemaFreeValidCtxt(c); }
  };
  // A schema this signer has validated with and its validation context, kept for the next
  // validation against the same file.
  struct TSchemaEmUso {
    std::shared_ptr<xmlSchema> Schema;
    std::unique_ptr<xmlSchemaValidCtxt, TValidCtxtFree> Contexto;
  };

  bool FLibXml2Inicializada = false;
  // The schemas by file name. A file is looked at on disk the first time this signer validates
  // against it, never again for the events that follow; a file changed afterwards is read by a
  // new signer (a new facade or component, or the facade cleared).
  std::map<std::string, TSchemaEmUso> FSchemas;
  // The document last signed, as a tree, and the text Assinar returned for it: a validation of
  // that very text reads the tree instead of parsing the text again.
  std::string FUltimoAssinado;
  TXmlDocPtr FDocAssinado;
};
