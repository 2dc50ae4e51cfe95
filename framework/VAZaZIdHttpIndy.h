#pragma once
// The HTTP back end of the choice httpIndy (the SOAP-request transport): a WinINet-style request
// object with the proxy only when the facade names one, the media type sent unchanged (no charset
// added, no Accept-Charset), the SOAP action, the client certificate, and no Authorization header.
// The status reported is the server's own.
#include <memory>
#include <string>

#include "framework/VAZaZIdSSL.h"
#include "framework/ZIDiWinReqRespClass.h"

class TDFeHttpIndy : public TDFeSSLHttpClass {
public:
  explicit TDFeHttpIndy(TDFeSSL* ADFeSSL);

  std::string NomeClasse() const override { return "TDFeHttpIndy"; }

  void ConfigurarConexao() override;
  std::string LastErrorDesc() override;
  void Execute() override;
  // Callable from any thread while Execute runs: the running request stops; nothing it uses is freed.
  void Abortar() override;

  TZIDiWinReqResp& IndyReqResp() { return *FIndyReqResp; }

private:
  std::unique_ptr<TZIDiWinReqResp> FIndyReqResp;
  std::string FMimeType;
};
