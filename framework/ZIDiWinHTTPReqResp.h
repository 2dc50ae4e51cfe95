#pragma once
// The request object with the WinHTTP rules: agent "WinHTTP ZIDi/1.0", a configured proxy bypassed
// for "localhost", per-phase time-outs, the protocol range chosen by SSLType, the client certificate
// on HTTPS requests, and the server certificate verified unless the user switched that off.
#include "framework/ZIDiWinReqRespClass.h"

class TZIDiWinHTTPReqResp : public TZIDiWinReqResp {
public:
  std::string NomeClasse() const override { return "TZIDiWinHTTPReqResp"; }

protected:
  int QueryHttpResultCode() override;
  bool InternalOpenSession() override;
  bool InternalOpenConnection() override;
  bool InternalOpenRequest() override;
  bool SetHeaderReq() override;
  bool SendData(const std::string& ABody) override;
  bool ReceiveResponse() override;
  int ReadData(char* Buffer, int Size) override;
  bool SetConnectionTimeOut() override;
  bool SetConnectionSSL() override;
  bool SetConnectionCertificate() override;
  bool SetConnectionSecurityFlags() override;
  bool SetProxyUser() override;
};
