#include "framework/ZIDiWinHTTPReqResp.h"

bool TZIDiWinHTTPReqResp::SetConnectionSSL() {
  if (!TZIDiWinReqResp::SetConnectionSSL()) return false;
  if (!UseSSL()) return true;
  TZIDiVersaoTLS minima = tlsPadrao, maxima = tlsPadrao;
  if (!FaixaTLS(SSLType, minima, maxima)) return EngineFail(ZIDI_ERRO_CANAL_SEGURO);
  FpSession->VersaoMinima = minima;
  FpSession->VersaoMaxima = maxima;
  return true;
}
