#pragma once
// The XML signer over libxml2: enveloped XML signature (RSA with the facade's digest), schema
// validation against an XSD file, and verification of a signed document.
#include <libxml/xmlschemas.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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
  std::string AssinarComArvore(const std::string& ConteudoXML, const std::string& docElement,
                               const std::string& infElement, const std::string& SignatureNode,
                               const std::string& SelectionNamespaces, const std::string& IdSignature,
                               const std::string& IdAttr, TArvoreAssinada& Arvore) override;
  bool ValidarArvore(const std::string& ConteudoXML, const TArvoreAssinada& Arvore, const std::string& ArqSchema,
                     std::string& MsgErro) override;
  bool VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro, const std::string& infElement,
                           const std::string& SignatureNode, const std::string& SelectionNamespaces,
                           const std::string& IdSignature, const std::string& IdAttr) override;
  bool SchemaCarregado(const std::string& ArqSchema) const override;

protected:
  // Name and namespace under which an existing signature is looked for.
  virtual void AjustarParametrosAssinatura(std::string& SignatureNode, std::string& SelectionNamespaces);

private:
  void InicializarLibXml2Objeto();
  // The signed text, with the tree it was written from left in Doc.
  std::string AssinarDocumento(const std::string& ConteudoXML, const std::string& docElement,
                               const std::string& infElement, const std::string& SignatureNode,
                               const std::string& SelectionNamespaces, const std::string& IdSignature,
                               const std::string& IdAttr, TXmlDocPtr& Doc);
  bool ValidarDocumento(xmlDocPtr Doc, const std::string& ArqSchema, std::string& MsgErro);

  struct TValidCtxtFree {
    void operator()(xmlSchemaValidCtxt* c) const { xmlSchemaFreeValidCtxt(c); }
  };
  using TValidCtxtPtr = std::unique_ptr<xmlSchemaValidCtxt, TValidCtxtFree>;
  // A schema this signer has validated with and its validation contexts not in use, kept for the
  // next validations against the same file (one context per validation running at once).
  struct TSchemaEmUso {
    std::shared_ptr<xmlSchema> Schema;
    std::vector<TValidCtxtPtr> Livres;
  };

  // The most trees AssinarComArvore leaves with its callers at once; past it, none.
  static constexpr int kLimiteArvoresVivas = 256;
  std::shared_ptr<std::atomic<int>> FArvoresVivas = std::make_shared<std::atomic<int>>(0);

  std::atomic<bool> FLibXml2Inicializada{false};
  // Held while the first signature loads the certificate: the signatures that follow read it only.
  std::mutex FTravaCertificado;
  std::atomic<bool> FCertificadoUsado{false};
  // The schemas by file name. A file is looked at on disk the first time this signer validates
  // against it, never again for the events that follow; a file changed afterwards is read by a
  // new signer (a new facade or component, or the facade cleared).
  mutable std::mutex FTravaSchemas;
  std::map<std::string, TSchemaEmUso> FSchemas;
  // The document last signed by Assinar, as a tree, and the text returned for it: the validation
  // of that very text takes the tree instead of parsing the text again.
  std::mutex FTravaUltimo;
  std::string FUltimoAssinado;
  TXmlDocPtr FDocAssinado;
};
