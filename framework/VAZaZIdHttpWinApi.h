#pragma once
// The HTTP back end of the choices httpWinINet and httpWinHttp: copies the facade's settings and the
// prepared request into a request object (TZIDiWinINetReqResp or TZIDiWinHTTPReqResp, by the
// facade's SSLHttpLib at creation) and runs it.
#include <memory>
#include <string>

#include "framework/VAZaZIdSSL.h"
#include "framework/ZIDiWinReqRespClass.h"

class TDFeHttpWinHttp : public TDFeSSLHttpClass {
public:
  explicit TDFeHttpWinHttp(TDFeSSL* ADFeSSL);

  std::string NomeClasse() const override { return "TDFeHttpWinHttp"; }

  void ConfigurarConexao() override;
  std::string LastErrorDesc() override;
  void Execute() override;
  // Callable from any thread while Execute runs.
  void Abortar() override;

  // The request object (its LogFile turns the trace on; the back end never sets it).
  TZIDiWinReqResp& WinHTTPReqResp() { return *FWinHTTPReqResp; }

private:
  std::unique_ptr<TZIDiWinReqResp> FWinHTTPReqResp;
};
