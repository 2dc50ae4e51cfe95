#pragma once
// The XML signers of the MSXML choices (xsMsXml, xsMsXmlCapicom), as thin layers over libxml2 and
// the security facade. They keep the MSXML road: the empty signature template is put into the text
// before the last end tag of docElement, the signature node is selected by an XPath
// (SignatureNode) with the prefixes of SelectionNamespaces, its references and SignedInfo are
// filled, and the signed text is adjusted (one X509Certificate, no line breaks). Validation checks
// the document against an XSD file; verification checks the references and the signature value
// with the key of the certificate the signature carries.
#include <functional>
#include <string>

#include "framework/VAZaZIdSSL.h"

class TDFeSSLXmlSignMsXml : public TDFeSSLXmlSignClass {
public:
  explicit TDFeSSLXmlSignMsXml(TDFeSSL* ADFeSSL) : TDFeSSLXmlSignClass(ADFeSSL) {}

  std::string NomeClasse() const override { return "TDFeSSLXmlSignMsXml"; }

  std::string Assinar(const std::string& ConteudoXML, const std::string& docElement, const std::string& infElement,
                      const std::string& SignatureNode, const std::string& SelectionNamespaces,
                      const std::string& IdSignature, const std::string& IdAttr) override;
  bool Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro) override;
  bool VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro, const std::string& infElement,
                           const std::string& SignatureNode, const std::string& SelectionNamespaces,
                           const std::string& IdSignature, const std::string& IdAttr) override;

  // The XPath of the signature when none is given, and the declaration of its prefix (45 characters).
  static constexpr const char* kSignatureNodePadrao = ".//ds:Signature";
  static constexpr const char* kDeclaracaoDs = "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"";

  // An empty SignatureNode becomes the default XPath; an empty SelectionNamespaces becomes the ds
  // declaration, and one that does not begin with it gets it, and a blank, in front.
  static void AjustarParametros(std::string& SignatureNode, std::string& SelectionNamespaces);

protected:
  // Inserts the template when the document holds no signature or the default node is asked for,
  // selects the signature node (none: raises MsgSemNo), runs VerificarChave, fills the signature
  // and gives the serialised document before the final adjustment.
  std::string AssinarPorModelo(const std::string& ConteudoXML, const std::string& docElement,
                               const std::string& SignatureNode, const std::string& SelectionNamespaces,
                               const std::string& IdSignature, const std::string& IdAttr, const char* MsgSemNo,
                               const std::function<void()>& VerificarChave, const std::string& CertificadoBase64);
};

class TDFeSSLXmlSignMsXmlCapicom : public TDFeSSLXmlSignMsXml {
public:
  explicit TDFeSSLXmlSignMsXmlCapicom(TDFeSSL* ADFeSSL) : TDFeSSLXmlSignMsXml(ADFeSSL) {}

  std::string NomeClasse() const override { return "TDFeSSLXmlSignMsXmlCapicom"; }

  std::string Assinar(const std::string& ConteudoXML, const std::string& docElement, const std::string& infElement,
                      const std::string& SignatureNode, const std::string& SelectionNamespaces,
                      const std::string& IdSignature, const std::string& IdAttr) override;
};
