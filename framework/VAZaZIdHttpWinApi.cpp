/*
 * Feeds the facade's settings and the prepared request to one of two request objects and runs it.
 * The constructor makes the choice once, so a later change of the facade's SSLHttpLib does not
 * affect this object. Execute configures, runs and copies the results back, on failure as well as
 * on success.
 */
#include "framework/VAZaZIdHttpWinApi.h"

#include "framework/ZIDiWinHTTPReqResp.h"
#include "framework/ZIDiWinINetReqResp.h"

TDFeHttpWinHttp::TDFeHttpWinHttp(TDFeSSL* ADFeSSL) : TDFeSSLHttpClass(ADFeSSL) {
  // A null facade gets the WinHTTP object, as does a choice other than httpWinINet.
  if (ADFeSSL && ADFeSSL->SSLHttpLib() == httpWinINet)
    FWinHTTPReqResp = std::make_unique<TZIDiWinINetReqResp>();
  else
    FWinHTTPReqResp = std::make_unique<TZIDiWinHTTPReqResp>();
}

void TDFeHttpWinHttp::ConfigurarConexao() {
  TDFeSSLHttpClass::ConfigurarConexao();
  TZIDiWinReqResp& r = *FWinHTTPReqResp;
  r.Clear();
  r.ProxyHost = FpDFeSSL->ProxyHost;
  r.ProxyPort = FpDFeSSL->ProxyPort;
  r.ProxyUser = FpDFeSSL->ProxyUser;
  r.ProxyPass = FpDFeSSL->ProxyPass;
  r.SetURL(URL);
  r.SetMethod(Method);
  r.MimeType = MimeType;
  r.SOAPAction = SoapAction;
  for (const auto& linha : HeaderReq) r.HeaderReq.Add(linha);
  if (FpDFeSSL->UseCertificateHTTP)
    r.CertContext = CertificadoClienteDoFacade(*FpDFeSSL);
  else
    r.CertContext.reset();
  r.SSLType = FpDFeSSL->SSLType;
  r.TimeOut = FpDFeSSL->TimeOut;
  r.VerificarServidor = FpDFeSSL->VerificarCertificadoServidor;
  r.ArquivoCA = FpDFeSSL->ArquivoCA;
  // With no body to send, Data stays as Clear left it above.
  if (!DataReq.empty()) r.Data = DataReq;
}

std::string TDFeHttpWinHttp::LastErrorDesc() {
  return FWinHTTPReqResp->GetWinInetError(InternalErrorCode) + DicaVerificacaoServidor(InternalErrorCode);
}

void TDFeHttpWinHttp::Execute() {
  ConfigurarConexao();
  try {
    FWinHTTPReqResp->Execute(DataResp);
  } catch (...) {
    // The codes must be stored before the rethrow, because LastErrorDesc builds its text from
    // InternalErrorCode.
    HTTPResultCode = FWinHTTPReqResp->HttpResultCode();
    InternalErrorCode = FWinHTTPReqResp->InternalErrorCode();
    throw;
  }
  HTTPResultCode = FWinHTTPReqResp->HttpResultCode();
  InternalErrorCode = FWinHTTPReqResp->InternalErrorCode();
  HeaderResp.SetText(FWinHTTPReqResp->HeaderResp.Text());
}

void TDFeHttpWinHttp::Abortar() { FWinHTTPReqResp->Abortar(); }
