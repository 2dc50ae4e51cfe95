#pragma once
// The crypto back end over OpenSSL: the certificate and its private key from PKCS #12 data, the
// certificate data, digests and RSA signatures over a stream, their verification, and a public
// certificate from Base64 DER.
#include <string>

#include "framework/VAZaZIdSSL.h"

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

// Loads the OpenSSL providers once per process (default, and legacy so that PFX files exported by
// Windows with RC2-40/3DES load). Safe to call from any thread, any number of times.
void InicializarOpenSSL();

class TDFeOpenSSL : public TDFeSSLCryptClass {
public:
  explicit TDFeOpenSSL(TDFeSSL* ADFeSSL);
  ~TDFeOpenSSL() override;

  std::string NomeClasse() const override { return "TDFeOpenSSL"; }

  void CarregarCertificadoDeDadosPFX() override;
  void Clear() override;
  std::string Versao() override;
  std::string CalcHash(std::istream& AStream, TSSLDgst Digest, bool Assina) override;
  bool ValidarHash(std::istream& AStream, TSSLDgst Digest, const std::string& Hash, bool Assinado) override;
  void DescarregarCertificado() override;
  bool CarregarCertificadoPublico(const std::string& DadosX509Base64) override;

  std::string OpenSSLVersion();
  bool OpenSSLOldVersion();

  // The loaded certificate and private key (owned by the back end; empty when none is loaded).
  X509* Certificado() const { return FCert; }
  EVP_PKEY* ChavePrivada() const { return FPrivKey; }

private:
  void LerDadosCertificado();

  EVP_PKEY* FPrivKey = nullptr;
  X509* FCert = nullptr;
  std::string FVersion;
  bool FOldVersion = false;
};
