#pragma once
// The request object with the WinHTTP rules: agent "WinHTTP ZIDi/1.0", a configured proxy bypassed
// for "localhost", per-phase time-outs, the protocol range chosen by SSLType, the client certificate
// on HTTPS requests, and the server certificate verified unless the user switched that off.
#include "framework/ZIDiWinReqRespClass.h"

class TZIDiWinHTTPReqResp : public TZIDiWinReqRespMotor {
public:
  TZIDiWinHTTPReqResp() : TZIDiWinReqRespMotor("WinHTTP ZIDi/1.0", "localhost") {}
  std::string NomeClasse() const override { return "TZIDiWinHTTPReqResp"; }

protected:
  bool SetConnectionSSL() override;
};
