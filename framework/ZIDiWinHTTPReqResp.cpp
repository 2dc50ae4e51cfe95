/*
 * Carries out the phases of an HTTP exchange by pairing each base step with the matching engine
 * call, or with settings written straight to the shared session and request objects. Time-out and
 * TLS range go into FpSession and the verification switch into FpRequest, so those objects must
 * exist before their steps run. A false result means the step did not complete.
 */
#include "framework/ZIDiWinHTTPReqResp.h"

// Each step runs the base step first (trace and abort check) and goes on only when it succeeded.

int TZIDiWinHTTPReqResp::QueryHttpResultCode() { return EngineStatus(); }

bool TZIDiWinHTTPReqResp::InternalOpenSession() {
  if (!TZIDiWinReqResp::InternalOpenSession()) return false;
  return EngineOpenSession("WinHTTP ZIDi/1.0", "localhost");
}

bool TZIDiWinHTTPReqResp::SetConnectionTimeOut() {
  if (!TZIDiWinReqResp::SetConnectionTimeOut()) return false;
  // Zero or a negative TimeOut leaves the session's current value untouched.
  if (TimeOut > 0) FpSession->TimeOutMs = TimeOut;
  return true;
}

bool TZIDiWinHTTPReqResp::SetConnectionSSL() {
  if (!TZIDiWinReqResp::SetConnectionSSL()) return false;
  // Without SSL the step succeeds and the session's version range stays as it was.
  if (!UseSSL()) return true;
  TZIDiVersaoTLS minima = tlsPadrao, maxima = tlsPadrao;
  // An SSLType with no range fails here, before either session limit is written.
  if (!FaixaTLS(SSLType, minima, maxima)) return EngineFail(ZIDI_ERRO_CANAL_SEGURO);
  FpSession->VersaoMinima = minima;
  FpSession->VersaoMaxima = maxima;
  return true;
}

bool TZIDiWinHTTPReqResp::InternalOpenConnection() {
  if (!TZIDiWinReqResp::InternalOpenConnection()) return false;
  return EngineOpenConnection();
}

bool TZIDiWinHTTPReqResp::InternalOpenRequest() {
  if (!TZIDiWinReqResp::InternalOpenRequest()) return false;
  return EngineOpenRequest();
}

bool TZIDiWinHTTPReqResp::SetConnectionCertificate() {
  if (!TZIDiWinReqResp::SetConnectionCertificate()) return false;
  return EngineSetCertificate();
}

bool TZIDiWinHTTPReqResp::SetConnectionSecurityFlags() {
  if (!TZIDiWinReqResp::SetConnectionSecurityFlags()) return false;
  // The server is verified (store plus ArquivoCA) unless the user switched verification off.
  FpRequest->VerificarServidor = VerificarServidor;
  return true;
}

bool TZIDiWinHTTPReqResp::SetProxyUser() {
  if (!TZIDiWinReqResp::SetProxyUser()) return false;
  return EngineSetProxyUser();
}

bool TZIDiWinHTTPReqResp::SetHeaderReq() {
  // The block goes with the request itself (SendData).
  return TZIDiWinReqResp::SetHeaderReq();
}

bool TZIDiWinHTTPReqResp::SendData(const std::string& ABody) {
  if (!TZIDiWinReqResp::SendData(ABody)) return false;
  return EngineSend(ABody);
}

bool TZIDiWinHTTPReqResp::ReceiveResponse() {
  if (!TZIDiWinReqResp::ReceiveResponse()) return false;
  return EngineReceive();
}

int TZIDiWinHTTPReqResp::ReadData(char* Buffer, int Size) {
  int r = TZIDiWinReqResp::ReadData(Buffer, Size);
  // Only 0 from the base step lets the engine read; for example, -1 is returned unchanged and
  // Buffer gets nothing from the engine.
  if (r != 0) return r;
  return EngineRead(Buffer, Size);
}
