#pragma once
// The crypto back end over the certificate store of our own (in place of the Windows system
// stores): certificates by serial number from the configured store, PFX import and export,
// certificate data, the store listing, the picker, digests and RSA signatures. Keys live in memory
// (store entries, PFX data) or on a PKCS#11 token (A3), whose PIN is the facade's password.
#include <memory>
#include <string>
#include <vector>

#include "framework/VAZaZIdCertStore.h"
#include "framework/VAZaZIdSSL.h"

class TDFeWinCrypt : public TDFeSSLCryptClass {
public:
  explicit TDFeWinCrypt(TDFeSSL* ADFeSSL);
  ~TDFeWinCrypt() override;

  std::string NomeClasse() const override { return "TDFeWinCrypt"; }

  // The loaded certificate's context (a TCertContexto).
  const void* CertContextWinApi() override { return FpCertContext.get(); }
  std::string CertPFXData() override;
  void CarregarCertificadoDeDadosPFX() override;
  void CarregarCertificadoDeNumeroSerie() override;
  void LerInfoCertificadoCarregado() override;
  std::string Versao() override;
  std::string CalcHash(std::istream& AStream, TSSLDgst Digest, bool Assina) override;
  bool ValidarHash(std::istream& AStream, TSSLDgst Digest, const std::string& Hash, bool Assinado) override;
  void DescarregarCertificado() override;
  std::string SelecionarCertificado() override;
  void LerCertificadosStore() override;
  bool CarregarCertificadoPublico(const std::string& DadosX509Base64) override;

  // Opens the configured store and finds the first certificate whose serial-number text equals the
  // given one exactly (letter case counts); raises "Certificado Série: ..., não encontrado!".
  std::shared_ptr<TCertContexto> LocalizarPorNumeroSerie(const std::string& NumeroSerie);

  // The loaded certificate with the way to its key (empty when none is loaded).
  const std::shared_ptr<TCertContexto>& Certificado() const { return FpCertContext; }
  // The private key of the loaded certificate, for signing or a TLS client certificate: in memory,
  // or on the token (after its PIN). Raises the provider messages when it cannot be reached.
  std::shared_ptr<EVP_PKEY> ChavePrivada();
  // Entries skipped by the last store listing, and token modules that failed, with the reason.
  const TAvisosStore& AvisosStore() const { return FAvisosStore; }

protected:
  // The configured system store; raises "TDFeWinCrypt. Erro ao abrir StoreName: ..." when it is missing.
  std::unique_ptr<TCertStore> AbrirStoreSistema() const;
  // The certificates of the configured store as a list of data, the token ones as A3.
  void ListarStore(const TCertStore& Store, TListaCertificados& Lista);
  // The certificate data of a context; with LerTipo also the kind of its key.
  void LerDadosCertificado(const TCertContexto& Contexto, TDadosCertificado& Dados, bool LerTipo);
  // The CNPJ (or CPF) of the ICP-Brasil other names of the subject alternative names.
  virtual std::string CNPJDasExtensoes(X509* Cert);
  // Hands the facade's password to the token of an A3 certificate, once per process.
  void EntregarPINSeNecessario();
  // Logs in on the token with the PIN (an empty PIN logs out); true on success.
  bool DefinirPIN(const std::string& Pin, bool Levantar);
  std::shared_ptr<EVP_PKEY> AdquirirChavePrivada(const TCertContexto& Contexto);
  // The issuers of the certificate found in the store of the loaded certificate and in the "CA" and
  // "Root" stores of the location.
  std::vector<std::shared_ptr<X509>> Cadeia(X509* Cert);

  std::shared_ptr<TCertContexto> FpCertContext;
  std::unique_ptr<TCertStore> FpStore;
  std::string FpPFXData;
  TAvisosStore FAvisosStore;
};

// The serial numbers, each followed by ",", of the certificates whose PIN this process handed to
// their token. Empty when no hardware key is in use.
std::string ListaPINCertificados();

// The serial number of a certificate as the store writes it: the bytes of the encoded integer,
// most significant first, two upper-case hexadecimal digits each.
std::string NumeroSerieCertificado(X509* Cert);
