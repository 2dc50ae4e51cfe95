#pragma once
// The CAPICOM crypto back end: the Windows back end with a second handle on the loaded certificate
// and a store in memory ("VOZoRaded") that holds it, for the XML signer that takes its key through
// CAPICOM. Here both handles are the same certificate of our own store, set by every way of loading
// (PFX data and file, serial number), so a certificate given as PFX data loads as well.
#include <memory>
#include <string>

#include "framework/VAZaZIdWinCrypt.h"

class TDFeCapicom : public TDFeWinCrypt {
public:
  explicit TDFeCapicom(TDFeSSL* ADFeSSL) : TDFeWinCrypt(ADFeSSL) {}
  ~TDFeCapicom() override;

  std::string NomeClasse() const override { return "TDFeCapicom"; }

  void CarregarCertificadoDeDadosPFX() override;
  void CarregarCertificadoDeNumeroSerie() override;
  void LerInfoCertificadoCarregado() override;
  void DescarregarCertificado() override;
  std::string SelecionarCertificado() override;

  // The CAPICOM certificate and the store in memory that holds it (empty when none is loaded).
  const std::shared_ptr<TCertContexto>& Certificado() const { return FCertificado; }
  TCertStore* Store() const { return FCertStoreMem.get(); }

protected:
  // The digits of the other name 2.16.76.1.3.3 (the company's CNPJ) alone.
  std::string CNPJDasExtensoes(X509* Cert) override;

private:
  std::shared_ptr<TCertContexto> FCertificado;
  std::unique_ptr<TCertStore> FCertStoreMem;
};
