#pragma once
// The request object with the WinINet rules: agent "WinINet ZIDi/1.0", the configured proxy (no
// bypass list), the same time-out for connect, send and receive, the library's own protocol
// negotiation (SSLType plays no part), the client certificate on HTTPS requests, and the server
// certificate verified unless the user switched that off.
#include "framework/ZIDiWinReqRespClass.h"

class TZIDiWinINetReqResp : public TZIDiWinReqResp {
public:
  std::string NomeClasse() const override { return "TZIDiWinINetReqResp"; }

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
