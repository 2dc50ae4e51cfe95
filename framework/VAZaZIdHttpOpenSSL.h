#pragma once
// The HTTP back end of the choice httpOpenSSL: one request on the HTTP engine with OpenSSL's TLS,
// agent "Synapse OpenSSL ZIDi/1.0", HTTP/1.1, the media type sent as given, the SOAP action and the
// request's own header lines, the client certificate and key of the crypto back end, the protocol
// choice checked against what the loaded OpenSSL offers, the configured proxy only, and no
// redirection (a 30x answer is returned as it is).
#include <atomic>
#include <string>

#include "framework/VAZaZIdSSL.h"
#include "framework/ZIDiHttpCurl.h"

class TDFeHttpOpenSSL : public TDFeSSLHttpClass {
public:
  explicit TDFeHttpOpenSSL(TDFeSSL* ADFeSSL);

  std::string NomeClasse() const override { return "TDFeHttpOpenSSL"; }

  void ConfigurarConexao() override;
  std::string LastErrorDesc() override;
  void Execute() override;
  // Callable from any thread while Execute runs.
  void Abortar() override;

  // The protocol range for the choice; a choice the loaded OpenSSL does not offer raises
  // "<OpenSSL version>, não suporta <choice>".
  void ConfigurarTipoSSL(TSSLType ASSLType);

  // The request as the last ConfigurarConexao prepared it.
  const TZIDiRequisicaoHttp& Requisicao() const { return FRequisicao; }

private:
  [[noreturn]] void TratarErro(const std::string& texto);

  TZIDiRequisicaoHttp FRequisicao;
  std::string FLastErrorMsg;
  int FErroSocket = 0;
  std::atomic<bool> FAbortar{false};
};
