/*
 * Runs one HTTP request on a private libcurl easy and multi handle pair and turns the outcome into
 * the engine's error numbers. ExecutarRequisicaoHttp sets the options, then drives the transfer in
 * a loop of its own, which lets it watch the abort flag and the idle clock between steps. While
 * the loop runs, libcurl calls back to store body and headers and to prepare the TLS context. A
 * Contexto links these callbacks to the request and the answer, and keeps the reasons for a
 * refusal that a CURLcode cannot express. After the loop the error text is settled first, because
 * MapearErro searches it to choose a number.
 */
#include "framework/ZIDiHttpCurl.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>

#include <unistd.h>

#include "framework/VAZaZIdOpenSSLUtil.h"

namespace {

// curl_global_init has to come before other libcurl use and is not thread-safe in all builds, so
// call_once lets one thread run it while the others wait.
void InicializarCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Folds ASCII letters alone, whatever the locale; a text shorter than the prefix never matches.
bool ComecaSemCaixa(const std::string& texto, const char* prefixo) {
  size_t n = std::strlen(prefixo);
  if (texto.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    char a = texto[i], b = prefixo[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

// Lowers copies of both texts, ASCII letters only, so the caller's strings stay as they are.
bool ContemSemCaixa(const std::string& texto, const char* parte) {
  std::string t = texto, p = parte;
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (char& c : p)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t.find(p) != std::string::npos;
}

// Handed to libcurl as the user pointer of the callbacks. It lives on the stack of
// ExecutarRequisicaoHttp, and so do the pointers' targets for the length of the call; it must not
// be kept beyond that.
struct Contexto {
  const TZIDiRequisicaoHttp* req = nullptr;
  TZIDiRespostaHttp* resp = nullptr;
  bool falhaArquivoCA = false;
  std::string erroArquivoCA;  // why the CA file was refused
  bool certificadoSemChave = false;
  bool falhaChave = false;
};

// libcurl may deliver the body in many pieces, so each is appended. Returning a count other than
// the one received would make libcurl end the transfer with a write error.
size_t AoReceberCorpo(char* dados, size_t tamanho, size_t quantidade, void* usuario) {
  auto* c = static_cast<Contexto*>(usuario);
  size_t n = tamanho * quantidade;
  c->resp->Corpo.append(dados, n);
  return n;
}

// Receives one header line per call, with its line end, which is stripped and written again as CR
// LF. The empty line that closes the headers thus arrives too and is stored as a bare CR LF.
size_t AoReceberCabecalho(char* dados, size_t tamanho, size_t quantidade, void* usuario) {
  auto* c = static_cast<Contexto*>(usuario);
  size_t n = tamanho * quantidade;
  std::string linha(dados, n);
  while (!linha.empty() && (linha.back() == '\r' || linha.back() == '\n')) linha.pop_back();
  // A new status line starts a new answer (an interim 1xx answer is dropped).
  if (ComecaSemCaixa(linha, "HTTP/")) c->resp->Cabecalhos.clear();
  c->resp->Cabecalhos += linha;
  c->resp->Cabecalhos += "\r\n";
  return n;
}

// Runs just before the TLS handshake, after libcurl has set up its own context: adds the further
// trusted roots and presents the client certificate held in memory.
CURLcode AoPrepararSsl(CURL*, void* sslctx, void* usuario) {
  auto* c = static_cast<Contexto*>(usuario);
  auto* ctx = static_cast<SSL_CTX*>(sslctx);
  const TZIDiRequisicaoHttp& req = *c->req;

  if (req.VerificarServidor && !req.ArquivoCA.empty()) {
    // The store belongs to the SSL_CTX and is not freed here. A result of 0 from
    // AdicionarCertificadosCA counts as failure, and the returned code stops the handshake and
    // becomes the result of the transfer.
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    if (!store || AdicionarCertificadosCA(store, req.ArquivoCA, &c->erroArquivoCA) == 0) {
      c->falhaArquivoCA = true;
      return CURLE_SSL_CACERT_BADFILE;
    }
  }

  // Without a client certificate the handshake simply goes on; the server decides whether it
  // accepts that.
  if (req.CertificadoCliente && req.CertificadoCliente->Certificado()) {
    if (!req.CertificadoCliente->TemChave()) {
      c->certificadoSemChave = true;
      return CURLE_SSL_CERTPROBLEM;
    }
    // The certificate goes in before the key because OpenSSL compares a new key with the
    // certificate already loaded. The context takes its own references, so the object's pointers
    // stay valid and owned by it.
    if (SSL_CTX_use_certificate(ctx, req.CertificadoCliente->Certificado()) != 1 ||
        SSL_CTX_use_PrivateKey(ctx, req.CertificadoCliente->Chave()) != 1 ||
        SSL_CTX_check_private_key(ctx) != 1) {
      c->falhaChave = true;
      return CURLE_SSL_CERTPROBLEM;
    }
  }
  return CURLE_OK;
}

// Separates a chain that ends in no trusted root from other verification failures. An expired
// certificate, for instance, falls to the default branch and is reported as 12175 instead of
// 12045.
bool RaizDesconhecida(long verificacao) {
  switch (verificacao) {
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_CERT_UNTRUSTED:
      return true;
    default:
      return false;
  }
}

// The TLS 1.3 alert for a missing client certificate has no CURLcode of its own and shows up only
// in OpenSSL's text, hence the search in the message.
int ErroCanalSeguro(const std::string& detalhe) {
  if (ContemSemCaixa(detalhe, "certificate required")) return ZIDI_ERRO_CERTIFICADO_CLIENTE_EXIGIDO;
  return ZIDI_ERRO_CANAL_SEGURO;
}

// Needs c.resp->Detalhe already filled, since some codes are told apart by its text. A code not
// listed becomes ZIDI_ERRO_INTERNO.
int MapearErro(CURLcode codigo, const Contexto& c, long verificacao, long erroSO) {
  const std::string& detalhe = c.resp->Detalhe;
  switch (codigo) {
    case CURLE_OK:
      return ZIDI_ERRO_NENHUM;
    case CURLE_OPERATION_TIMEDOUT:
      return ZIDI_ERRO_TIMEOUT;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return ZIDI_ERRO_ESQUEMA_URL;
    case CURLE_URL_MALFORMAT:
      return ZIDI_ERRO_URL_INVALIDA;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return ZIDI_ERRO_NOME_NAO_RESOLVIDO;
    case CURLE_COULDNT_CONNECT:
      return ZIDI_ERRO_CONEXAO_FALHOU;
    // A wrong host name also ends here, with a chain result of X509_V_OK, and so gives
    // ZIDI_ERRO_CERTIFICADO_SERVIDOR.
    case CURLE_PEER_FAILED_VERIFICATION:
      return RaizDesconhecida(verificacao) ? ZIDI_ERRO_CA_DESCONHECIDA : ZIDI_ERRO_CERTIFICADO_SERVIDOR;
    // Also the code AoPrepararSsl returns when ArquivoCA cannot be used.
    case CURLE_SSL_CACERT_BADFILE:
      return ZIDI_ERRO_CERTIFICADO_SERVIDOR;
    case CURLE_SSL_CERTPROBLEM:
      return c.certificadoSemChave ? ZIDI_ERRO_CERTIFICADO_SEM_CHAVE : ZIDI_ERRO_CHAVE_PRIVADA;
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
      return ZIDI_ERRO_CHAVE_PRIVADA;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return ErroCanalSeguro(detalhe);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      // In TLS 1.3 the client may finish its handshake before the server rejects its certificate,
      // so a TLS refusal can surface as a plain send or receive error. The text is therefore
      // tested before the socket error.
      if (ContemSemCaixa(detalhe, "SSL")) return ErroCanalSeguro(detalhe);
      return erroSO == ECONNRESET ? ZIDI_ERRO_CONEXAO_REDEFINIDA : ZIDI_ERRO_CONEXAO_ABORTADA;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
      return ZIDI_ERRO_CONEXAO_ABORTADA;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
      return ZIDI_ERRO_RESPOSTA_INVALIDA;
    case CURLE_OUT_OF_MEMORY:
      return ZIDI_ERRO_SEM_MEMORIA;
    case CURLE_ABORTED_BY_CALLBACK:
      return ZIDI_ERRO_CANCELADO;
    default:
      return ZIDI_ERRO_INTERNO;
  }
}

// Gives the lower bound of the range; tlsPadrao leaves it to libcurl.
long VersaoCurl(TZIDiVersaoTLS v) {
  switch (v) {
    case tls1_0:
      return CURL_SSLVERSION_TLSv1_0;
    case tls1_1:
      return CURL_SSLVERSION_TLSv1_1;
    case tls1_2:
      return CURL_SSLVERSION_TLSv1_2;
    case tls1_3:
      return CURL_SSLVERSION_TLSv1_3;
    default:
      return CURL_SSLVERSION_DEFAULT;
  }
}

// Gives the upper bound, which libcurl keeps in the high 16 bits so that it can be joined to the
// lower bound.
long VersaoMaximaCurl(TZIDiVersaoTLS v) {
  switch (v) {
    case tls1_0:
      return CURL_SSLVERSION_MAX_TLSv1_0;
    case tls1_1:
      return CURL_SSLVERSION_MAX_TLSv1_1;
    case tls1_2:
      return CURL_SSLVERSION_MAX_TLSv1_2;
    case tls1_3:
      return CURL_SSLVERSION_MAX_TLSv1_3;
    default:
      return CURL_SSLVERSION_MAX_DEFAULT;
  }
}

// Frees the handles on every way out of the request. The order matters: the easy handle leaves the
// multi handle before either is cleaned up, and the header list goes last because the easy handle
// points to it without a copy.
struct Recursos {
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  curl_slist* cabecalhos = nullptr;
  bool anexado = false;
  ~Recursos() {
    if (multi && easy && anexado) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    if (cabecalhos) curl_slist_free_all(cabecalhos);
  }
};

// The colon is part of the comparison, so "Accept" is not found in a line such as
// "Accept-Encoding: gzip".
bool TemCabecalho(const std::vector<std::string>& linhas, const char* nome) {
  std::string prefixo = std::string(nome) + ":";
  for (const auto& l : linhas)
    if (ComecaSemCaixa(l, prefixo.c_str())) return true;
  return false;
}

}  // namespace

// ---- TZIDiCertificadoCliente --------------------------------------------------------------------

TZIDiCertificadoCliente::TZIDiCertificadoCliente(X509* cert, EVP_PKEY* key) : FCert(cert), FKey(key) {
  // The object holds references of its own, so the caller still has to release the ones it came
  // with.
  if (FCert) X509_up_ref(FCert);
  if (FKey) EVP_PKEY_up_ref(FKey);
}

TZIDiCertificadoCliente::~TZIDiCertificadoCliente() {
  if (FCert) X509_free(FCert);
  if (FKey) EVP_PKEY_free(FKey);
}

// ---- the request --------------------------------------------------------------------------------

std::string VersaoMotorHttp() { return curl_version(); }

void ExecutarRequisicaoHttp(const TZIDiRequisicaoHttp& req, TZIDiRespostaHttp& resp) {
  InicializarCurl();
  // Clears what an earlier request left, since the callbacks append to the body and headers.
  resp = TZIDiRespostaHttp{};

  Recursos r;
  r.easy = curl_easy_init();
  r.multi = curl_multi_init();
  if (!r.easy || !r.multi) {
    resp.CodigoErro = ZIDI_ERRO_SEM_MEMORIA;
    return;
  }

  Contexto ctx;
  ctx.req = &req;
  ctx.resp = &resp;
  char bufErro[CURL_ERROR_SIZE] = {0};
  CURL* h = r.easy;

  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, bufErro);
  curl_easy_setopt(h, CURLOPT_URL, req.Url.c_str());
  // Another scheme fails with CURLE_UNSUPPORTED_PROTOCOL, which MapearErro reports as 12006.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for its time-outs, which is unsuitable in a program with
  // several threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, AoReceberCorpo);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &ctx);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, AoReceberCabecalho);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &ctx);
  if (!req.AgenteUsuario.empty()) curl_easy_setopt(h, CURLOPT_USERAGENT, req.AgenteUsuario.c_str());
  if (req.TimeOutMs > 0) curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, req.TimeOutMs);

  // Proxy: exactly what the transport decided; an empty text switches off libcurl's own reading of
  // the proxy variables.
  curl_easy_setopt(h, CURLOPT_PROXY, req.Proxy.c_str());
  if (!req.Proxy.empty()) {
    // Keeps the proxy's reply to CONNECT out of AoReceberCabecalho, so a tunnelled request stores
    // the server's headers.
    curl_easy_setopt(h, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (!req.ProxyUsuario.empty()) {
      curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, req.ProxyUsuario.c_str());
      curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, req.ProxySenha.c_str());
    }
  }

  // Method and body.
  if (req.EnviarCorpo) {
    // The explicit size lets the body hold zero bytes. CURLOPT_POSTFIELDS does not copy, so
    // req.Corpo must stay unchanged until the transfer ends.
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.Corpo.size()));
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, req.Corpo.data());
    // CURLOPT_POSTFIELDS has already made this a POST; the custom request replaces just the verb,
    // as for a PUT with a body.
    if (req.Metodo != "POST") curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, req.Metodo.c_str());
  } else if (req.Metodo.empty() || req.Metodo == "GET") {
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  } else if (req.Metodo == "HEAD") {
    // A custom "HEAD" verb would leave libcurl waiting for the body that Content-Length announces;
    // this option tells it that none comes.
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, req.Metodo.c_str());
  }

  // Headers: the transport's lines; libcurl's own additions switched off.
  for (const auto& l : req.Cabecalhos) r.cabecalhos = curl_slist_append(r.cabecalhos, l.c_str());
  // A name with nothing after the colon tells libcurl to leave that header out. The same form is
  // used below for Accept and Content-Type, but only where the caller gave no line of its own.
  r.cabecalhos = curl_slist_append(r.cabecalhos, "Expect:");
  if (!TemCabecalho(req.Cabecalhos, "Accept")) r.cabecalhos = curl_slist_append(r.cabecalhos, "Accept:");
  if (!TemCabecalho(req.Cabecalhos, "Content-Type"))
    r.cabecalhos = curl_slist_append(r.cabecalhos, "Content-Type:");
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, r.cabecalhos);

  // TLS.
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, req.VerificarServidor ? 1L : 0L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, req.VerificarServidor ? 2L : 0L);
  // The two bounds share one number: TLS 1.2 for both is 6 | (6 << 16) = 393222.
  curl_easy_setopt(h, CURLOPT_SSLVERSION, VersaoCurl(req.VersaoMinima) | VersaoMaximaCurl(req.VersaoMaxima));
#if LIBCURL_VERSION_NUM >= 0x075700
  // The option exists from libcurl 7.87.0 (0x075700). Without a cached store, the roots added in
  // AoPrepararSsl stay with this request.
  curl_easy_setopt(h, CURLOPT_CA_CACHE_TIMEOUT, 0L);
#endif
  // Without the system's CA bundle the roots of ArquivoCA still serve (libcurl would otherwise
  // refuse to start the handshake).
  if (req.VerificarServidor) {
    char* caPadrao = nullptr;
    // The built-in bundle and folder are tested separately, and a path that can be read is left in
    // place.
    if (curl_easy_getinfo(h, CURLINFO_CAINFO, &caPadrao) == CURLE_OK && caPadrao && access(caPadrao, R_OK) != 0)
      curl_easy_setopt(h, CURLOPT_CAINFO, nullptr);
    char* pastaPadrao = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_CAPATH, &pastaPadrao) == CURLE_OK && pastaPadrao &&
        access(pastaPadrao, R_OK | X_OK) != 0)
      curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, AoPrepararSsl);
  curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, &ctx);

  if (curl_multi_add_handle(r.multi, h) != CURLM_OK) {
    resp.CodigoErro = ZIDI_ERRO_INTERNO;
    return;
  }
  // Set only after the handle was added, so that the destructor does not remove a handle that
  // never joined.
  r.anexado = true;

  using relogio = std::chrono::steady_clock;
  auto ultimoMovimento = relogio::now();
  // No real counter is -1, so the first pass always counts as movement and starts the idle clock.
  curl_off_t ultimoEnviado = -1, ultimoRecebido = -1;
  long ultimoCabecalho = -1, ultimaRequisicao = -1;
  bool abortado = false, ocioso = false;
  CURLcode resultado = CURLE_OK;
  bool concluido = false;
  int rodando = 1;

  for (;;) {
    if (curl_multi_perform(r.multi, &rodando) != CURLM_OK) {
      resultado = CURLE_OUT_OF_MEMORY;
      concluido = true;
      break;
    }
    int restantes = 0;
    // Reads the queue until it is empty; the result of the transfer is available only from its
    // DONE message.
    while (CURLMsg* msg = curl_multi_info_read(r.multi, &restantes)) {
      if (msg->msg == CURLMSG_DONE) {
        resultado = msg->data.result;
        concluido = true;
      }
    }
    // Tested before the abort flag and the idle clock, so a transfer that has just finished keeps
    // its result.
    if (concluido || rodando == 0) break;

    if (req.Abortar && req.Abortar->load()) {
      abortado = true;
      break;
    }

    // Idle time-out: any byte moved (request or answer, headers or body) restarts it.
    curl_off_t enviado = 0, recebido = 0;
    long cabecalho = 0, requisicao = 0;
    curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &enviado);
    curl_easy_getinfo(h, CURLINFO_SIZE_DOWNLOAD_T, &recebido);
    curl_easy_getinfo(h, CURLINFO_HEADER_SIZE, &cabecalho);
    curl_easy_getinfo(h, CURLINFO_REQUEST_SIZE, &requisicao);
    auto agora = relogio::now();
    if (enviado != ultimoEnviado || recebido != ultimoRecebido || cabecalho != ultimoCabecalho ||
        requisicao != ultimaRequisicao) {
      ultimoEnviado = enviado;
      ultimoRecebido = recebido;
      ultimoCabecalho = cabecalho;
      ultimaRequisicao = requisicao;
      ultimoMovimento = agora;
    } else if (req.TimeOutMs > 0 &&
               agora - ultimoMovimento >= std::chrono::milliseconds(req.TimeOutMs)) {
      ocioso = true;
      break;
    }

    int eventos = 0;
    // Sleeps until a socket is ready or 50 ms have passed. With TimeOutMs = 5000 a silent
    // connection is thus given up roughly 5000 to 5050 ms after its last byte.
    curl_multi_poll(r.multi, nullptr, 0, 50, &eventos);
  }

  // Copied before any return and before MapearErro, which looks for words in this text.
  resp.Detalhe = bufErro;
  if (abortado) {
    resp.CodigoErro = ZIDI_ERRO_CANCELADO;
    if (resp.Detalhe.empty()) resp.Detalhe = "Operation aborted";
    return;
  }
  if (ocioso) {
    resp.CodigoErro = ZIDI_ERRO_TIMEOUT;
    if (resp.Detalhe.empty()) resp.Detalhe = "No data moved within the time-out";
    return;
  }
  if (resp.Detalhe.empty() && resultado != CURLE_OK) resp.Detalhe = curl_easy_strerror(resultado);

  long status = 0, verificacao = 0, erroSO = 0, codigoConnect = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(h, CURLINFO_SSL_VERIFYRESULT, &verificacao);
  curl_easy_getinfo(h, CURLINFO_OS_ERRNO, &erroSO);
  curl_easy_getinfo(h, CURLINFO_HTTP_CONNECTCODE, &codigoConnect);

  // A connect code of 0 means that no proxy answered a CONNECT. With 407 the tunnel failed, yet
  // the caller gets Status 407 and error 0, as for an ordinary answer.
  if (resultado != CURLE_OK && codigoConnect != 0 && (codigoConnect < 200 || codigoConnect > 299)) {
    // The proxy refused the tunnel: its answer is the answer (as a proxy answer is with WinHTTP).
    resp.Status = static_cast<int>(codigoConnect);
    resp.CodigoErro = ZIDI_ERRO_NENHUM;
    return;
  }
  resp.CodigoErro = MapearErro(resultado, ctx, verificacao, erroSO);
  if (ctx.falhaArquivoCA)
    resp.Detalhe = "Arquivo de Certificados Raiz (CA) não pôde ser usado: " +
                   (ctx.erroArquivoCA.empty() ? req.ArquivoCA : ctx.erroArquivoCA);
  // On failure Status stays 0, even if a status line had arrived before the connection broke.
  if (resp.CodigoErro == ZIDI_ERRO_NENHUM) resp.Status = static_cast<int>(status);
}
