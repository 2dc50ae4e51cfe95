#pragma once
// The one HTTP engine under every transport of the system: a single request (no automatic
// redirection) over libcurl, with the rules the transports share and nothing of libcurl's own
// choices left switched on:
// - HTTP/1.1 only (no HTTP/2 through ALPN), no "Expect: 100-continue", no "Accept: */*", no
//   automatic decompression, no redirection, no proxy taken from the environment by libcurl (the
//   transports decide the proxy themselves and pass it here), no CA cache shared between requests;
// - a connect time-out plus an idle time-out: the request fails when no byte moves in either
//   direction for TimeOutMs, so a large batch that keeps flowing is never cut;
// - an abort flag that another thread may set at any moment (checked at least every 50 ms);
// - the server certificate and host name verified against the system CA store plus an optional
//   PEM file of further roots (the ICP-Brasil roots are not in Debian's store);
// - the client certificate and key handed to OpenSSL in memory through the SSL_CTX callback
//   (never written to a file).
// Failures come back as the error numbers the Windows HTTP stack uses (12002 time-out, 12029
// connection failed, 12045 unknown root, ...), so that every transport reports them with the same
// texts.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

// Error numbers of the Windows HTTP stack that the engine reports.
enum : int {
  ZIDI_ERRO_NENHUM = 0,
  ZIDI_ERRO_SEM_MEMORIA = 8,
  ZIDI_ERRO_TIMEOUT = 12002,
  ZIDI_ERRO_INTERNO = 12004,
  ZIDI_ERRO_URL_INVALIDA = 12005,
  ZIDI_ERRO_ESQUEMA_URL = 12006,
  ZIDI_ERRO_NOME_NAO_RESOLVIDO = 12007,
  ZIDI_ERRO_CANCELADO = 12017,
  ZIDI_ERRO_CONEXAO_FALHOU = 12029,
  ZIDI_ERRO_CONEXAO_ABORTADA = 12030,
  ZIDI_ERRO_CONEXAO_REDEFINIDA = 12031,
  ZIDI_ERRO_CERTIFICADO_CLIENTE_EXIGIDO = 12044,
  ZIDI_ERRO_CA_DESCONHECIDA = 12045,
  ZIDI_ERRO_RESPOSTA_INVALIDA = 12152,
  ZIDI_ERRO_CANAL_SEGURO = 12157,
  ZIDI_ERRO_CERTIFICADO_SERVIDOR = 12175,
  ZIDI_ERRO_CERTIFICADO_SEM_CHAVE = 12185,
  ZIDI_ERRO_CHAVE_PRIVADA = 12186,
};

// The client certificate presented in the TLS handshake: the certificate and its private key, held
// by reference count (the crypto back end may unload its own copy meanwhile).
class TZIDiCertificadoCliente {
public:
  // Takes a reference on both; either may be null (a certificate without key cannot be presented).
  TZIDiCertificadoCliente(X509* cert, EVP_PKEY* key);
  ~TZIDiCertificadoCliente();
  TZIDiCertificadoCliente(const TZIDiCertificadoCliente&) = delete;
  TZIDiCertificadoCliente& operator=(const TZIDiCertificadoCliente&) = delete;

  X509* Certificado() const { return FCert; }
  EVP_PKEY* Chave() const { return FKey; }
  bool TemChave() const { return FKey != nullptr; }

private:
  X509* FCert;
  EVP_PKEY* FKey;
};

// TLS protocol range (values of the engine, not of libcurl).
enum TZIDiVersaoTLS : int { tlsPadrao, tls1_0, tls1_1, tls1_2, tls1_3 };

struct TZIDiRequisicaoHttp {
  std::string Url;     // scheme://host[:port]/path?query
  std::string Metodo;  // GET, POST, HEAD, PUT, ... (upper case)
  // Header lines "Name: value" sent as they are (a "Host" line replaces libcurl's own).
  std::vector<std::string> Cabecalhos;
  std::string Corpo;
  bool EnviarCorpo = false;  // with a body (also an empty one: Content-Length: 0)
  std::string AgenteUsuario;
  long TimeOutMs = 0;  // connect and idle time-out; 0 or less: none

  // Proxy "scheme://host:port" (empty: none, whatever the environment holds).
  std::string Proxy;
  std::string ProxyUsuario, ProxySenha;

  // TLS
  TZIDiVersaoTLS VersaoMinima = tlsPadrao;  // tlsPadrao: the library's default negotiation
  TZIDiVersaoTLS VersaoMaxima = tlsPadrao;
  bool VerificarServidor = true;
  std::string ArquivoCA;  // PEM roots trusted beside the system store
  std::shared_ptr<const TZIDiCertificadoCliente> CertificadoCliente;

  const std::atomic<bool>* Abortar = nullptr;  // set by another thread to stop the request
};

struct TZIDiRespostaHttp {
  int Status = 0;
  std::string Cabecalhos;  // status line and header lines of the final answer, each ended by CR LF
  std::string Corpo;
  int CodigoErro = ZIDI_ERRO_NENHUM;  // one of the numbers above; 0: an answer arrived
  std::string Detalhe;                // the library's own description of a failure (for traces)
};

// Runs one request; never throws for network or TLS failures (they come back in CodigoErro).
void ExecutarRequisicaoHttp(const TZIDiRequisicaoHttp& req, TZIDiRespostaHttp& resp);

// Text of the library version, as "libcurl/7.88.1 OpenSSL/3.0.x ...".
std::string VersaoMotorHttp();
