/*
 * Runs one HTTP request for the facade through a request object that lives as long as the back
 * end. Execute has ConfigurarConexao copy the facade's settings and the prepared request into that
 * object, runs it, then copies the status, error code and headers back. LastErrorDesc turns the
 * error code of that run into text.
 */
#include "framework/VAZaZIdHttpIndy.h"

#include "framework/ZIDiWinINetReqResp.h"

TDFeHttpIndy::TDFeHttpIndy(TDFeSSL* ADFeSSL)
    : TDFeSSLHttpClass(ADFeSSL), FIndyReqResp(std::make_unique<TZIDiWinINetReqResp>()) {}

void TDFeHttpIndy::ConfigurarConexao() {
  TDFeSSLHttpClass::ConfigurarConexao();
  TZIDiWinReqResp& r = *FIndyReqResp;
  r.Clear();
  r.ProxyHost.clear();
  r.ProxyPort.clear();
  r.ProxyUser.clear();
  r.ProxyPass.clear();
  // Without a proxy host the four fields stay empty, so a port or user set alone never reaches the
  // request.
  if (!FpDFeSSL->ProxyHost.empty()) {
    r.ProxyHost = FpDFeSSL->ProxyHost;
    r.ProxyPort = FpDFeSSL->ProxyPort;
    r.ProxyUser = FpDFeSSL->ProxyUser;
    r.ProxyPass = FpDFeSSL->ProxyPass;
  }
  r.SetURL(URL);
  r.SetMethod(Method);
  FMimeType = MimeType;
  // The media type goes out as given: no charset added and no Accept-Charset.
  r.Charsets.clear();
  r.MimeType = FMimeType;
  r.SOAPAction = SoapAction;
  if (FpDFeSSL->UseCertificateHTTP)
    r.CertContext = CertificadoClienteDoFacade(*FpDFeSSL);
  else
    r.CertContext.reset();
  r.TimeOut = FpDFeSSL->TimeOut;
  r.VerificarServidor = FpDFeSSL->VerificarCertificadoServidor;
  r.ArquivoCA = FpDFeSSL->ArquivoCA;
  r.Data = DataReq;
}

std::string TDFeHttpIndy::LastErrorDesc() {
  return FIndyReqResp->GetWinInetError(InternalErrorCode) + DicaVerificacaoServidor(InternalErrorCode);
}

void TDFeHttpIndy::Execute() {
  ConfigurarConexao();
  try {
    FIndyReqResp->Execute(DataResp);
  } catch (...) {
    // The codes are copied before the exception goes on, so that LastErrorDesc can describe this
    // failure.
    HTTPResultCode = FIndyReqResp->HttpResultCode();
    InternalErrorCode = FIndyReqResp->InternalErrorCode();
    throw;
  }
  HTTPResultCode = FIndyReqResp->HttpResultCode();
  InternalErrorCode = FIndyReqResp->InternalErrorCode();
  HeaderResp.SetText(FIndyReqResp->HeaderResp.Text());
}

void TDFeHttpIndy::Abortar() { FIndyReqResp->Abortar(); }
