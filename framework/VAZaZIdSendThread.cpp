#include "framework/VAZaZIdSendThread.h"

#include <algorithm>

#include "framework/ZIDiHttpCurl.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kNenhumaResposta = "Nenhum byte da resposta foi recebido.";

std::string TextoErroEnvio(int interno, int http, const std::string& url) {
  // "Erro Interno: %d\r\nErro HTTP: %d\r\nURL: %s"
  return "Erro Interno: " + std::to_string(interno) + "\r\nErro HTTP: " + std::to_string(http) + "\r\nURL: " + url;
}

}  // namespace

// ---- TDFeSSLHttpClass::Enviar -------------------------------------------------------------------

std::string TDFeSSLHttpClass::Enviar(const std::string& ConteudoXML, const std::string& AURL,
                                     const std::string& ASoapAction, const std::string& AMimeType,
                                     const std::string& AAuthorizationHeader) {
  // Texts are UTF-8 already: the body bytes are the text's bytes. Nothing of an earlier answer is
  // taken for this one's.
  DataReq.clear();
  DataResp.clear();
  std::string metodo = "GET";
  if (!ConteudoXML.empty()) {
    metodo = "POST";
    DataReq = ConteudoXML;
  }
  HeaderReq.Clear();
  if (!AAuthorizationHeader.empty()) HeaderReq.AddHeader("Authorization", AAuthorizationHeader);
  SoapAction = ASoapAction;
  MimeType = AMimeType;

  try {
    HTTPMethod(metodo, AURL);
    if (HTTPResultCode < 200 || HTTPResultCode > 202) throw EVAZaZIdException("");
  } catch (...) {
    // What was received is kept in DataResp (an error answer's body, or the part of an answer
    // that came before the connection broke) and shown; when nothing came, the text says so.
    throw EVAZaZIdException::CreateDef(TextoErroEnvio(InternalErrorCode, HTTPResultCode, URL) + "\r\n" +
                                       LastErrorDesc() + "\r\n" +
                                       (DataResp.empty() ? std::string(kNenhumaResposta) : DataResp));
  }
  return DataResp;
}

// ---- TDFeSSL::Enviar ----------------------------------------------------------------------------

std::string TDFeSSL::Enviar(std::string& ConteudoXML, const std::string& AURL, const std::string& ASoapAction,
                            const std::string& AMimeType, const std::string& AAuthorizationHeader) {
  if (UseCertificateHTTP) CarregarCertificadoSeNecessario();
  const std::string mime = AMimeType.empty() ? "application/soap+xml; charset=utf-8" : AMimeType;

  if (!TimeOutPorThread) {
    std::lock_guard<std::mutex> trava(FHttpSendCriticalSection);
    return FSSLHttpClass->Enviar(ConteudoXML, AURL, ASoapAction, mime, AAuthorizationHeader);
  }

  // Thread mode: the time-out is in milliseconds; the thread is aborted and ended before returning.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(TimeOut, 0));
  TDFeSendThread envio(
      this, [this](TDFeSSL*) { return CriarHttpClass(FSSLHttpLib); }, ConteudoXML, AURL, ASoapAction, mime,
      AAuthorizationHeader);
  const bool concluido = envio.WaitUntil(limite);
  if (!concluido) envio.Abort();

  // The codes of the request that was made, for the caller and for OnTransmitError, and what was
  // received of its answer (RespostaRecebida).
  FSSLHttpClass->DataResp = envio.Response();
  FSSLHttpClass->HTTPResultCode = envio.HTTPResultCode();
  FSSLHttpClass->InternalErrorCode = concluido ? envio.InternalErrorCode() : ZIDI_ERRO_TIMEOUT;

  if (!concluido) throw EVAZaZIdException("Timeout - Não foi possível obter a resposta do servidor");
  if (!envio.ExceptMessage().empty())
    throw EVAZaZIdException::CreateDef(ConverterTextoNativo("Erro na thread de envio: ") + envio.ExceptMessage());
  return envio.Response();
}

// ---- TDFeSendThread -----------------------------------------------------------------------------

TDFeSendThread::TDFeSendThread(TDFeSSL* ADFeSSL, const TDFeSSLHttpClassOf& SSLHttpClass,
                               const std::string& AConteudoXML, const std::string& AURL,
                               const std::string& ASoapAction, const std::string& AMimeType,
                               const std::string& AAuthorizationHeader)
    : FDFeSSL(ADFeSSL) {
  if (!ADFeSSL || !SSLHttpClass || AConteudoXML.empty() || AURL.empty())
    throw EVAZaZIdException("TDFeSendThread, parâmetros inválidos");
  FSSLHttp = SSLHttpClass(ADFeSSL);
  if (!FSSLHttp) throw EVAZaZIdException("TDFeSendThread, parâmetros inválidos");
  FConteudoXML = AConteudoXML;
  FURL = AURL;
  FSoapAction = ASoapAction;
  FMimeType = AMimeType;
  FAuthorizationHeader = AAuthorizationHeader;
  FThread = std::thread([this] { Execute(); });
}

TDFeSendThread::~TDFeSendThread() {
  if (!FThread.joinable()) return;
  if (!Done()) Abort();
  if (FThread.joinable()) FThread.join();
}

void TDFeSendThread::Execute() {
  std::string resposta, erro;
  int http = 0, interno = 0;

  // The facade's send lock, given up when the send is aborted while waiting for it.
  std::unique_lock<std::mutex> trava(FDFeSSL->FHttpSendCriticalSection, std::defer_lock);
  while (!FAbortado.load() && !trava.try_lock()) std::this_thread::sleep_for(std::chrono::milliseconds(5));

  if (trava.owns_lock() && !FAbortado.load()) {
    try {
      resposta = FSSLHttp->Enviar(FConteudoXML, FURL, FSoapAction, FMimeType, FAuthorizationHeader);
    } catch (const std::exception& e) {
      erro = e.what();
    } catch (...) {
      erro = "Erro desconhecido";
    }
    // Also what a failed request received (an error answer, an answer cut short).
    if (!erro.empty()) resposta = FSSLHttp->DataResp;
    http = FSSLHttp->HTTPResultCode;
    interno = FSSLHttp->InternalErrorCode;
  } else {
    erro = ConverterTextoNativo("Conexão foi abortada");
    interno = ZIDI_ERRO_CANCELADO;
  }
  if (trava.owns_lock()) trava.unlock();

  {
    std::lock_guard<std::mutex> estado(FEstado);
    FResponse = std::move(resposta);
    FExceptMessage = std::move(erro);
    FHTTPResultCode = http;
    FInternalErrorCode = interno;
    FDone = true;
  }
  FTerminou.notify_all();
}

bool TDFeSendThread::Done() const {
  std::lock_guard<std::mutex> estado(FEstado);
  return FDone;
}

bool TDFeSendThread::WaitUntil(std::chrono::steady_clock::time_point ALimite) {
  std::unique_lock<std::mutex> estado(FEstado);
  return FTerminou.wait_until(estado, ALimite, [this] { return FDone; });
}

void TDFeSendThread::Abort() {
  FAbortado = true;
  // The transport may start its request just after an abort request: repeat it until the thread ends.
  std::unique_lock<std::mutex> estado(FEstado);
  while (!FDone) {
    estado.unlock();
    FSSLHttp->Abortar();
    estado.lock();
    FTerminou.wait_for(estado, std::chrono::milliseconds(20), [this] { return FDone; });
  }
  estado.unlock();
  if (FThread.joinable()) FThread.join();
}

std::string TDFeSendThread::Response() const {
  std::lock_guard<std::mutex> estado(FEstado);
  return FResponse;
}

std::string TDFeSendThread::ExceptMessage() const {
  std::lock_guard<std::mutex> estado(FEstado);
  return FExceptMessage;
}

int TDFeSendThread::HTTPResultCode() const {
  std::lock_guard<std::mutex> estado(FEstado);
  return FHTTPResultCode;
}

int TDFeSendThread::InternalErrorCode() const {
  std::lock_guard<std::mutex> estado(FEstado);
  return FInternalErrorCode;
}
