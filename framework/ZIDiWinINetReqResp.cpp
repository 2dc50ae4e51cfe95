#include "framework/ZIDiWinINetReqResp.h"

// Each step runs the base step first (trace and abort check) and goes on only when it succeeded.

int TZIDiWinINetReqResp::QueryHttpResultCode() { return EngineStatus(); }

bool TZIDiWinINetReqResp::InternalOpenSession() {
  if (!TZIDiWinReqResp::InternalOpenSession()) return false;
  return EngineOpenSession("WinINet ZIDi/1.0", nullptr);
}

bool TZIDiWinINetReqResp::SetConnectionTimeOut() {
  if (!TZIDiWinReqResp::SetConnectionTimeOut()) return false;
  if (TimeOut > 0) FpSession->TimeOutMs = TimeOut;
  return true;
}

bool TZIDiWinINetReqResp::SetConnectionSSL() {
  // Nothing to set: the library's own negotiation applies (no trace, no abort check).
  return true;
}

bool TZIDiWinINetReqResp::InternalOpenConnection() {
  if (!TZIDiWinReqResp::InternalOpenConnection()) return false;
  return EngineOpenConnection();
}

bool TZIDiWinINetReqResp::InternalOpenRequest() {
  if (!TZIDiWinReqResp::InternalOpenRequest()) return false;
  return EngineOpenRequest();
}

bool TZIDiWinINetReqResp::SetConnectionCertificate() {
  if (!TZIDiWinReqResp::SetConnectionCertificate()) return false;
  return EngineSetCertificate();
}

bool TZIDiWinINetReqResp::SetConnectionSecurityFlags() {
  if (!TZIDiWinReqResp::SetConnectionSecurityFlags()) return false;
  // The server is verified (store plus ArquivoCA) unless the user switched verification off.
  FpRequest->VerificarServidor = VerificarServidor;
  return true;
}

bool TZIDiWinINetReqResp::SetProxyUser() {
  if (!TZIDiWinReqResp::SetProxyUser()) return false;
  return EngineSetProxyUser();
}

bool TZIDiWinINetReqResp::SetHeaderReq() {
  // The block is added to the request here and goes out with it (SendData).
  return TZIDiWinReqResp::SetHeaderReq();
}

bool TZIDiWinINetReqResp::SendData(const std::string& ABody) {
  if (!TZIDiWinReqResp::SendData(ABody)) return false;
  return EngineSend(ABody);
}

bool TZIDiWinINetReqResp::ReceiveResponse() {
  if (!TZIDiWinReqResp::ReceiveResponse()) return false;
  return EngineReceive();
}

int TZIDiWinINetReqResp::ReadData(char* Buffer, int Size) {
  int r = TZIDiWinReqResp::ReadData(Buffer, Size);
  if (r != 0) return r;
  return EngineRead(Buffer, Size);
}
