#pragma once
// The request object with the WinINet rules: agent "WinINet ZIDi/1.0", the configured proxy (no
// bypass list), the same time-out for connect, send and receive, the library's own protocol
// negotiation (SSLType plays no part), the client certificate on HTTPS requests, and the server
// certificate verified unless the user switched that off.
#include "framework/ZIDiWinReqRespClass.h"

class TZIDiWinINetReqResp : public TZIDiWinReqRespMotor {
public:
  TZIDiWinINetReqResp() : TZIDiWinReqRespMotor("WinINet ZIDi/1.0", nullptr) {}
  std::string NomeClasse() const override { return "TZIDiWinINetReqResp"; }

protected:
  bool SetConnectionSSL() override;
};
