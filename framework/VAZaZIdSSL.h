#pragma once
// The security facade: the one object through which the document framework loads the employer's
// certificate, computes digests and signatures, signs XML, validates XML against a schema and sends
// HTTPS requests. It owns three exchangeable back ends (crypto, HTTP, XML signature) and forwards each
// operation to the back end of its concern.
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/VAZaZIdException.h"
#include "framework/ZODaZeze.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"

enum TSSLLib : int { libNone, libOpenSSL, libCapicom, libCapicomSoap, libWinCrypt, libCustom };
enum TSSLCryptLib : int { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum TSSLHttpLib : int { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum TSSLXmlSignLib : int { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
enum TSSLTipoCertificado : int { tpcDesconhecido, tpcA1, tpcA3 };
enum TSSLDgst : int { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };
enum TSSLHashOutput : int { outHexa, outBase64, outBinary };
enum TSSLStoreLocation : int { slMemory, slLocalMachine, slCurrentUser, slActiveDirectory, slSmartCard };
enum TSSLType : int { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };

// Standard Base64 (RFC 4648 alphabet, "=" padding) without line breaks.
std::string EncodeBase64(const std::string& bytes);
// Decodes Base64; white space inside the text is skipped. Text that is not Base64 gives an empty result.
std::string DecodeBase64(const std::string& text);

class TDFeSSL;

// What the system knows about one certificate.
class TDadosCertificado {
public:
  TDadosCertificado() { Clear(); }
  virtual ~TDadosCertificado() = default;

  void Clear();

  std::string NumeroSerie;
  const std::string& IssuerName() const { return FIssuerName; }
  void SetIssuerName(const std::string& value);  // derives Certificadora
  std::string Certificadora;
  TDateTime DataVenc = 0;
  const std::string& SubjectName() const { return FSubjectName; }
  void SetSubjectName(const std::string& value);  // derives RazaoSocial and CNPJ
  std::string RazaoSocial;
  std::string CNPJ;
  TSSLTipoCertificado Tipo = tpcDesconhecido;
  std::string DERBase64;
  std::string ThumbPrint;

  static std::string GetCNPJFromSubjectName(const std::string& SubjectName);
  static std::string GetRazaoSocialFromSubjectName(const std::string& SubjectName);
  static std::string GetCertificadoraFromIssuerName(const std::string& SubjectName);

private:
  std::string FIssuerName;
  std::string FSubjectName;
};

// Owning list of certificate data.
class TListaCertificados : public TZIDiObjectList<TDadosCertificado> {
public:
  TListaCertificados() : TZIDiObjectList<TDadosCertificado>(true) {}
  TDadosCertificado* New();
  TDadosCertificado* GetObject(int Index) const { return GetItem(Index); }
  void SetObject(int Index, std::unique_ptr<TDadosCertificado> Item) { SetItem(Index, std::move(Item)); }
};

// Crypto back-end base: certificate loading by source, certificate data, digests. Every operation
// that a concrete back end must supply fails here with its "não suportado"/"não implementado" text.
class TDFeSSLCryptClass {
public:
  explicit TDFeSSLCryptClass(TDFeSSL* ADFeSSL);
  virtual ~TDFeSSLCryptClass() = default;
  TDFeSSLCryptClass(const TDFeSSLCryptClass&) = delete;
  TDFeSSLCryptClass& operator=(const TDFeSSLCryptClass&) = delete;

  virtual std::string NomeClasse() const { return "TDFeSSLCryptClass"; }

  // Opaque certificate context for the transports that need one (none here).
  virtual const void* CertContextWinApi() { return nullptr; }
  virtual std::string CertPFXData();
  virtual void CarregarCertificadoDeArquivoPFX();
  virtual void CarregarCertificadoDeURLPFX();
  virtual void CarregarCertificadoDeDadosPFX();
  virtual void CarregarCertificadoDeNumeroSerie();
  virtual void LerInfoCertificadoCarregado() {}
  virtual void Clear();
  virtual std::string Versao() { return ""; }
  // Raw digest of the whole stream; RSA-signed with the certificate's private key when Assina.
  virtual std::string CalcHash(std::istream& AStream, TSSLDgst Digest, bool Assina);
  virtual bool ValidarHash(std::istream& AStream, TSSLDgst Digest, const std::string& Hash, bool Assinado);
  virtual void DescarregarCertificado();
  virtual std::string SelecionarCertificado();
  virtual void LerCertificadosStore();
  virtual bool CarregarCertificadoPublico(const std::string& DadosX509Base64);

  void CarregarCertificado();
  void CarregarCertificadoSeNecessario();
  void CarregarDadosSeNecessario();

  std::string CertNumeroSerie();
  std::string CertIssuerName();
  std::string CertCertificadora();
  TDateTime CertDataVenc();
  std::string CertSubjectName();
  std::string CertRazaoSocial();
  std::string CertCNPJ();
  TSSLTipoCertificado CertTipo();

  TDadosCertificado& DadosCertificado() { return FDadosCertificado; }
  TListaCertificados& ListaCertificados() { return FListaCertificados; }
  TDFeSSL* DFeSSL() const { return FpDFeSSL; }

  bool CertificadoLido = false;

protected:
  [[noreturn]] void NaoSuportado(const std::string& operacao) const;
  [[noreturn]] void NaoImplementado(const std::string& operacao) const;

  TDFeSSL* FpDFeSSL;
  TDadosCertificado FDadosCertificado;
  TListaCertificados FListaCertificados;
};

// HTTP back-end base: request and answer buffers and codes; performs no request.
class TDFeSSLHttpClass {
public:
  explicit TDFeSSLHttpClass(TDFeSSL* ADFeSSL);
  virtual ~TDFeSSLHttpClass() = default;
  TDFeSSLHttpClass(const TDFeSSLHttpClass&) = delete;
  TDFeSSLHttpClass& operator=(const TDFeSSLHttpClass&) = delete;

  virtual std::string NomeClasse() const { return "TDFeSSLHttpClass"; }

  virtual void ConfigurarConexao();
  virtual std::string LastErrorDesc() { return ""; }
  virtual void Execute();
  virtual void Abortar() {}

  void Clear();
  void HTTPMethod(const std::string& AMethod, const std::string& AURL);
  // One request built from the arguments (POST with a body, else GET) and judged by its status
  // (200 to 202); any failure raises the composed "Erro Interno: ..." text (VAZaZIdSendThread.cpp).
  std::string Enviar(const std::string& ConteudoXML, const std::string& AURL, const std::string& ASoapAction,
                     const std::string& AMimeType, const std::string& AAuthorizationHeader = "");

  std::string DataReq;   // request body (bytes)
  std::string DataResp;  // answer body (bytes)
  THttpHeader HeaderReq;
  THttpHeader HeaderResp;
  std::string URL;
  std::string Method;
  std::string SoapAction;
  std::string MimeType;
  int HTTPResultCode = 0;
  int InternalErrorCode = 0;

protected:
  TDFeSSL* FpDFeSSL;
};

// A signer's own tree of a text it signed, held by the caller from the signature to the text's
// validation, so that the validation reads the tree instead of parsing the text again. Opaque;
// empty when the signer keeps none. Freed with its last holder.
using TArvoreAssinada = std::shared_ptr<void>;

// XML-signature back-end base, with the text operations on signed XML that the signers share.
// The signers may sign and validate on several threads at once; VerificarAssinatura and a change
// of certificate must not run meanwhile.
class TDFeSSLXmlSignClass {
public:
  explicit TDFeSSLXmlSignClass(TDFeSSL* ADFeSSL) : FpDFeSSL(ADFeSSL) {}
  virtual ~TDFeSSLXmlSignClass() = default;
  TDFeSSLXmlSignClass(const TDFeSSLXmlSignClass&) = delete;
  TDFeSSLXmlSignClass& operator=(const TDFeSSLXmlSignClass&) = delete;

  virtual std::string NomeClasse() const { return "TDFeSSLXmlSignClass"; }

  virtual std::string Assinar(const std::string& ConteudoXML, const std::string& docElement,
                              const std::string& infElement, const std::string& SignatureNode,
                              const std::string& SelectionNamespaces, const std::string& IdSignature,
                              const std::string& IdAttr);
  virtual bool Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro);
  // Assinar that also hands over the tree of the signed text (empty here: this signer keeps none).
  virtual std::string AssinarComArvore(const std::string& ConteudoXML, const std::string& docElement,
                                       const std::string& infElement, const std::string& SignatureNode,
                                       const std::string& SelectionNamespaces, const std::string& IdSignature,
                                       const std::string& IdAttr, TArvoreAssinada& Arvore);
  // Validar of the signed text whose tree AssinarComArvore gave (the tree is read when there is
  // one, else the text).
  virtual bool ValidarArvore(const std::string& ConteudoXML, const TArvoreAssinada& Arvore,
                             const std::string& ArqSchema, std::string& MsgErro);
  virtual bool VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro,
                                   const std::string& infElement, const std::string& SignatureNode,
                                   const std::string& SelectionNamespaces, const std::string& IdSignature,
                                   const std::string& IdAttr);
  // True when the signer holds the schema of that file from an earlier validation: the facade then
  // does not look for the file on disk again.
  virtual bool SchemaCarregado(const std::string& /*ArqSchema*/) const { return false; }

protected:
  // Puts the empty signature template at the end of the last docElement.
  std::string InserirSignatureElement(const std::string& ConteudoXML, bool AddX509Data,
                                      const std::string& docElement, const std::string& IdSignature,
                                      const std::string& IdAttr);
  // Normalises a signed XML: declaration, line breaks, the certificate in KeyInfo, blanks in the value.
  std::string AjustarAssinatura(const std::string& ConteudoXML, const std::string& ADFeSSLCertificado);
  // The digest of a signed XML, from its signature-method algorithm.
  TSSLDgst LerDigestAssinatura(const std::string& ConteudoXML);

  TDFeSSL* FpDFeSSL;
};

using TDFeSSLAntesDeAssinar =
    std::function<void(std::string& ConteudoXML, const std::string& docElement, const std::string& infElement,
                       const std::string& SignatureNode, const std::string& SelectionNamespaces,
                       const std::string& IdSignature)>;

class TDFeSSL {
public:
  TDFeSSL();
  virtual ~TDFeSSL();
  TDFeSSL(const TDFeSSL&) = delete;
  TDFeSSL& operator=(const TDFeSSL&) = delete;

  void Clear();

  std::string Assinar(const std::string& ConteudoXML, const std::string& docElement,
                      const std::string& infElement, const std::string& SignatureNode = "",
                      const std::string& SelectionNamespaces = "", const std::string& IdSignature = "",
                      const std::string& IdAttr = "");
  bool Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro);
  // Assinar handing over the signer's tree of the signed text (empty when the signer keeps none or
  // AntesDeAssinar replaced the text), and Validar of that text with its tree: the event set signs
  // every event, then validates each without parsing it again.
  std::string Assinar(const std::string& ConteudoXML, const std::string& docElement, const std::string& infElement,
                      const std::string& SignatureNode, const std::string& SelectionNamespaces,
                      const std::string& IdSignature, const std::string& IdAttr, TArvoreAssinada& Arvore);
  bool Validar(const std::string& ConteudoXML, const TArvoreAssinada& Arvore, const std::string& ArqSchema,
               std::string& MsgErro);
  bool VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro,
                           const std::string& infElement = "", const std::string& SignatureNode = "",
                           const std::string& SelectionNamespaces = "", const std::string& IdSignature = "",
                           const std::string& IdAttr = "");

  void HTTPMethod(const std::string& AMethod, const std::string& AURL);
  // One HTTPS request under the send lock, or on a send thread with a time-out when
  // TimeOutPorThread is on (VAZaZIdSendThread.cpp). An empty MIME type sends
  // "application/soap+xml; charset=utf-8".
  std::string Enviar(std::string& ConteudoXML, const std::string& AURL, const std::string& ASoapAction,
                     const std::string& AMimeType = "", const std::string& AAuthorizationHeader = "");
  std::string HTTPGet(const std::string& AURL);
  std::string HTTPPost(const std::string& ADataToSend, const std::string& AURL);

  // Digests. A null stream raises "Stream inválido", an empty one "Stream vazio".
  std::string CalcHash(std::istream* AStream, TSSLDgst Digest, TSSLHashOutput ModoSaida = outHexa,
                       bool Assina = false);
  std::string CalcHash(const std::string& BinaryString, TSSLDgst Digest, TSSLHashOutput ModoSaida = outHexa,
                       bool Assina = false);
  // The lines, each ended by CR LF.
  std::string CalcHash(const TStringList& AStringList, TSSLDgst Digest, TSSLHashOutput ModoSaida = outHexa,
                       bool Assina = false);
  std::string CalcHashArquivo(const std::string& NomeArquivo, TSSLDgst Digest, TSSLHashOutput ModoSaida = outHexa,
                              bool Assina = false);
  bool ValidarHash(std::istream* AStream, TSSLDgst Digest, const std::string& Hash, bool Assinado = false);
  bool ValidarHash(const std::string& SourceString, TSSLDgst Digest, const std::string& Hash,
                   bool Assinado = false);
  bool ValidarHash(const TStringList& AStringList, TSSLDgst Digest, const std::string& Hash,
                   bool Assinado = false);
  // RFC 2104 keyed digest, raw bytes.
  std::string CalcHMAC(const std::string& BinaryString, const std::string& AKey, TSSLDgst Digest);

  void CarregarCertificado();
  void CarregarCertificadoSeNecessario();
  void DescarregarCertificado();
  void LerCertificadosStore();
  std::string SelecionarCertificado();
  virtual bool CarregarCertificadoPublico(const std::string& DadosX509Base64);
  void ValidarCNPJCertificado(const std::string& CNPJDocumento);

  // Certificate getters (they load the certificate when no certificate data is held yet).
  std::string CertNumeroSerie();
  TDateTime CertDataVenc();
  std::string CertCertificadora();
  std::string CertIssuerName();
  std::string CertSubjectName();
  std::string CertRazaoSocial();
  std::string CertCNPJ();
  TSSLTipoCertificado CertTipo();
  const void* CertContextWinApi();
  bool CertificadoLido() const;
  TDadosCertificado& DadosCertificado() { return FSSLCryptClass->DadosCertificado(); }
  TListaCertificados& ListaCertificados() { return FSSLCryptClass->ListaCertificados(); }
  int HTTPResultCode() const { return FSSLHttpClass->HTTPResultCode; }
  int InternalErrorCode() const { return FSSLHttpClass->InternalErrorCode; }
  // The bytes received of the last request's answer, also when it failed: an HTTP error answer's
  // body, or what came before the connection broke or the time ran out; empty when none came.
  const std::string& RespostaRecebida() const { return FSSLHttpClass->DataResp; }

  TDFeSSLCryptClass* SSLCryptClass() const { return FSSLCryptClass.get(); }
  TDFeSSLHttpClass* SSLHttpClass() const { return FSSLHttpClass.get(); }
  TDFeSSLXmlSignClass* SSLXmlSignClass() const { return FSSLXmlSignClass.get(); }

  // Back-end choices: changing one replaces the back end.
  TSSLCryptLib SSLCryptLib() const { return FSSLCryptLib; }
  void SetSSLCryptLib(TSSLCryptLib value);
  TSSLHttpLib SSLHttpLib() const { return FSSLHttpLib; }
  void SetSSLHttpLib(TSSLHttpLib value);
  TSSLXmlSignLib SSLXmlSignLib() const { return FSSLXmlSignLib; }
  void SetSSLXmlSignLib(TSSLXmlSignLib value);

  // Certificate sources: they exclude one another (the file may serve as the URL's cache).
  const std::string& ArquivoPFX() const { return FArquivoPFX; }
  void SetArquivoPFX(const std::string& value);
  const std::string& DadosPFX() const { return FDadosPFX; }
  void SetDadosPFX(const std::string& value);
  const std::string& URLPFX() const { return FURLPFX; }
  void SetURLPFX(const std::string& value);
  const std::string& NumeroSerie() const { return FNumeroSerie; }
  void SetNumeroSerie(const std::string& value);
  // The password is held scrambled with a key made at run time.
  std::string Senha() const;
  void SetSenha(const std::string& value);

  TSSLType SSLType = LT_all;
  TSSLDgst SSLDgst = dgstSHA1;
  TSSLStoreLocation StoreLocation = slCurrentUser;
  std::string StoreName = "My";
  std::string ProxyHost, ProxyPort, ProxyUser, ProxyPass;
  int TimeOut = 5000;
  bool TimeOutPorThread = false;
  std::string NameSpaceURI;
  bool UseCertificateHTTP = true;
  // The server's certificate and host name are verified against the system CA store plus the roots
  // in ArquivoCA (a PEM or DER file; the ICP-Brasil roots are not in the system store). Switching the
  // verification off is the user's explicit choice.
  std::string ArquivoCA;
  bool VerificarCertificadoServidor = true;
  TDFeSSLAntesDeAssinar AntesDeAssinar;

  // Held for the HTTP send and its worker thread.
  std::mutex FHttpSendCriticalSection;

protected:
  // Back-end factories for a library choice.
  virtual std::unique_ptr<TDFeSSLCryptClass> CriarCryptClass(TSSLCryptLib lib);
  virtual std::unique_ptr<TDFeSSLHttpClass> CriarHttpClass(TSSLHttpLib lib);
  virtual std::unique_ptr<TDFeSSLXmlSignClass> CriarXmlSignClass(TSSLXmlSignLib lib);

private:
  std::string AssinarTexto(const std::string& ConteudoXML, const std::string& docElement,
                           const std::string& infElement, const std::string& SignatureNode,
                           const std::string& SelectionNamespaces, const std::string& IdSignature,
                           const std::string& IdAttr, TArvoreAssinada* Arvore);

  std::unique_ptr<TDFeSSLCryptClass> FSSLCryptClass;
  std::unique_ptr<TDFeSSLHttpClass> FSSLHttpClass;
  std::unique_ptr<TDFeSSLXmlSignClass> FSSLXmlSignClass;
  TSSLCryptLib FSSLCryptLib = cryNone;
  TSSLHttpLib FSSLHttpLib = httpNone;
  TSSLXmlSignLib FSSLXmlSignLib = xsNone;
  std::string FArquivoPFX, FDadosPFX, FURLPFX, FNumeroSerie;
  std::string FSenha;
  std::string FK;
};
