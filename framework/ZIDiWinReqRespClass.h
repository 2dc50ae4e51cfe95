#pragma once
// The request object of the WinHTTP and WinINet transports: it splits the URL, finds a proxy,
// composes the header block, presents the client certificate, follows redirections by the rules
// below and turns error numbers into Portuguese texts. The two bindings (TZIDiWinHTTPReqResp,
// TZIDiWinINetReqResp) give each step its values; the wire work is done by the one HTTP engine of
// the system (framework/ZIDiHttpCurl.h).
//
// Handles: a "session" (agent, proxy, time-out, TLS range), a "connection" (host and port) and a
// "request" (method, path, certificate, the answer once received) exist from OpenSession to the
// final CloseHandles of one Execute. Abortar may be called from any thread: it raises a flag that
// stops the running request within 50 ms; the handles are closed by the thread that runs Execute.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/VAZaZIdSSL.h"
#include "framework/ZIDiHttpCurl.h"
#include "framework/ZODaZeze.h"
#include "platform/SysUtils.h"

// The exception of the request objects; the message passes through ConverterTextoNativo.
class EZIDiWinReqResp : public Exception {
public:
  explicit EZIDiWinReqResp(const std::string& msg);
};

// "Erro: <code> - <text>" for an error number (see TZIDiWinReqResp::GetWinInetError).
std::string TextoErroHttp(int ErrorCode);

// For the error numbers of a failed server-certificate check (12045, 12175): a line break and one
// line that names the setting of further trusted roots; else an empty text.
std::string DicaVerificacaoServidor(int ErrorCode);

// The proxy that the environment gives for a URL of the protocol and host ("https_proxy" for
// HTTPS, else "http_proxy"; "no_proxy" honoured): "host:port" or "host" (an "http://" prefix, a
// user part and a final "/" removed), empty when none applies. The user part, when present, goes
// into ProxyUser/ProxyPass.
std::string ProxyDoAmbiente(const std::string& Prot, const std::string& Host, std::string& ProxyUser,
                            std::string& ProxyPass);

// The protocol range for a protocol choice: LT_all and LT_SSHv2 leave the library's negotiation
// (TLS 1.2 and 1.3 on Debian 12); LT_TLSv1_3 is TLS 1.3 alone. False for SSL 2.0 and 3.0, which no
// supported library offers.
bool FaixaTLS(TSSLType SSLType, TZIDiVersaoTLS& Minima, TZIDiVersaoTLS& Maxima);

// The client certificate and key that the facade's crypto back end holds (loaded when needed); null
// when the back end holds none in memory.
std::shared_ptr<const TZIDiCertificadoCliente> CertificadoClienteDoFacade(TDFeSSL& ADFeSSL);

struct TZIDiSessaoHttp {
  std::string Agente;
  std::string Proxy;        // "host:port" or empty
  std::string ProxyBypass;  // host names that skip the proxy (";" separated)
  long TimeOutMs = 0;
  TZIDiVersaoTLS VersaoMinima = tlsPadrao;
  TZIDiVersaoTLS VersaoMaxima = tlsPadrao;
};

struct TZIDiConexaoHttp {
  std::string Host;
  uint16_t Porta = 0;
};

struct TZIDiRequisicaoAberta {
  std::string Metodo;
  std::string URI;
  bool Seguro = false;
  bool VerificarServidor = true;
  std::shared_ptr<const TZIDiCertificadoCliente> Certificado;
  std::string ProxyUsuario, ProxySenha;
  bool Respondida = false;
  TZIDiRespostaHttp Resposta;
  size_t Lidos = 0;
};

class TZIDiWinReqResp {
public:
  TZIDiWinReqResp();
  virtual ~TZIDiWinReqResp();
  TZIDiWinReqResp(const TZIDiWinReqResp&) = delete;
  TZIDiWinReqResp& operator=(const TZIDiWinReqResp&) = delete;

  virtual std::string NomeClasse() const { return "TZIDiWinReqResp"; }

  void Clear();
  // Runs the request; the answer body goes into Resp (replaced).
  virtual void Execute(std::string& Resp);
  // Data := DataToPost, Method := "POST", then Execute(AResp).
  void Execute(const std::string& DataToPost, std::string& AResp);
  // Stops a running Execute from any thread (it then fails with "Conexão foi abortada").
  virtual void Abortar();
  virtual std::string GetWinInetError(int ErrorCode);

  // The header block of the next send: Host first, the lines already in HeaderReq, then
  // Content-Type, Accept-Charset and SOAPAction; each line ended by CR LF.
  std::string BuildHeaders();

  std::string LogFile;
  std::shared_ptr<const TZIDiCertificadoCliente> CertContext;
  THttpHeader HeaderReq;
  THttpHeader HeaderResp;
  std::string SOAPAction;
  std::string MimeType = "text/html";
  const std::string& Method() const { return FMethod; }
  void SetMethod(const std::string& value);
  std::string Charsets = "utf-8";
  const std::string& URL() const { return FURL; }
  void SetURL(const std::string& value);
  const std::string& URI() const { return FURI; }
  const std::string& Prot() const { return FProt; }
  const std::string& Host() const { return FHost; }
  const std::string& Port() const { return FPort; }
  uint16_t PortNumber() const;
  std::string Data;
  std::string ProxyHost, ProxyPort, ProxyUser, ProxyPass;
  std::string ProxyHostAndPort() const;
  bool EncodeDataToUTF8 = false;
  int TimeOut = 10000;
  TSSLType SSLType = LT_all;
  int HttpResultCode() const { return FHttpResultCode; }
  int InternalErrorCode() const { return FInternalErrorCode; }

  // Verification of the server's certificate and host name (on unless switched off by the user),
  // against the system store plus the roots in ArquivoCA (PEM). Not touched by Clear.
  bool VerificarServidor = true;
  std::string ArquivoCA;

  bool UseSSL() const;
  bool UseCertificate() const { return UseSSL() && CertContext != nullptr; }

protected:
  // Slots of the bindings, in their order; the base writes the trace line and checks for an abort.
  virtual int QueryHttpResultCode();
  virtual bool SessionOpen();
  virtual void ResetRequest();
  virtual bool InternalOpenSession();
  virtual bool InternalOpenConnection();
  virtual bool InternalOpenRequest();
  virtual bool SetHeaderReq();
  virtual bool SendData(const std::string& ABody);
  virtual bool ReceiveResponse();
  virtual int ReadData(char* Buffer, int Size);
  virtual bool SetConnectionTimeOut();
  virtual bool SetConnectionSSL();
  virtual bool SetConnectionCertificate();
  virtual bool SetConnectionSecurityFlags();
  virtual bool SetProxyUser();
  virtual void CloseHandles();

  // Raises "Conexão foi abortada" when no session is open or Abortar was called.
  void CheckNotAborted();
  // InternalErrorCode := the last error; HttpResultCode := QueryHttpResultCode.
  void UpdateErrorCodes();
  void Trace(const std::string& texto);
  // Runs the open request through the HTTP engine with the header block and the body; false with
  // FLastError set on a failure.
  bool PerformRequest(const std::string& ABlocoCabecalho, const std::string& ABody);

  // The steps the two bindings share on the HTTP engine; each returns false after UpdateErrorCodes
  // on a failure.
  bool EngineOpenSession(const char* AAgente, const char* ABypass);
  bool EngineOpenConnection();
  bool EngineOpenRequest();
  bool EngineSetCertificate();
  bool EngineSetProxyUser();
  bool EngineSend(const std::string& ABody);
  bool EngineReceive();
  int EngineRead(char* Buffer, int Size);
  int EngineStatus() const;
  bool EngineFail(int ACodigo);
  // The error number that the next failure reports ("the operating system's last error").
  void SetLastError(int codigo) { FLastError = codigo; }
  int LastError() const { return FLastError; }
  bool Aborted() const { return FAborted.load(); }

  std::unique_ptr<TZIDiSessaoHttp> FpSession;
  std::unique_ptr<TZIDiConexaoHttp> FpConnection;
  std::unique_ptr<TZIDiRequisicaoAberta> FpRequest;
  int FRedirections = 0;

private:
  void OpenSession();
  void OpenConnection();
  void OpenRequest();
  void Send();
  void Receive(std::string& Resp);
  bool NeedRedirection();
  void AdjustForRedirection();
  void CheckProxyParams();
  void FindIEProxy();
  [[noreturn]] void Falha(const char* modelo);

  std::string FMethod = "GET";
  std::string FURL;
  std::string FURI, FProt, FHost, FPort;
  int FHttpResultCode = 0;
  int FInternalErrorCode = 0;
  int FLastError = 0;
  std::atomic<bool> FAborted{false};
};
