/*
 * Runs one HTTP request as a fixed chain of virtual steps: Execute opens session, connection and
 * request, sends, reads the answer and repeats connection to answer for each redirection it
 * follows. The base steps trace and mostly check for an abort; the Engine methods fill the three
 * handle structs, and PerformRequest turns those into a single blocking engine call. The whole
 * answer is therefore in memory once the send returns, and the receive and read steps only copy
 * out of it. A failing step returns false with its code already stored, and Falha makes the
 * exception from that code. The free helpers cover error texts, the proxy from the environment,
 * TLS ranges and the copying of settings and results between the facade and the request object.
 */
#include "framework/ZIDiWinReqRespClass.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/VAZaZIdOpenSSL.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

namespace {

// Replaces only the first "%s" and does not scan the inserted value again, so a percent sign
// inside an error text stays as it is. A template without "%s" comes back unchanged.
std::string FormatarWinReqResp(const char* modelo, const std::string& valor) {
  std::string r(modelo);
  size_t p = r.find("%s");
  if (p != std::string::npos) r.replace(p, 2, valor);
  return r;
}

const char* SimNao(bool v) { return v ? "True" : "False"; }

// Texts that the system itself gives for error numbers of the HTTP stack outside the transport's
// own table.
const char* TextoDoSistema(int codigo) {
  switch (codigo) {
    case ZIDI_ERRO_SEM_MEMORIA:
      return "Memória insuficiente para concluir a operação";
    case ZIDI_ERRO_INTERNO:
      return "Ocorreu um erro interno na comunicação HTTP";
    case ZIDI_ERRO_URL_INVALIDA:
      return "A URL é inválida";
    case ZIDI_ERRO_ESQUEMA_URL:
      return "O protocolo da URL não é reconhecido ou não é suportado";
    case ZIDI_ERRO_CANCELADO:
      return "Conexão foi abortada";
    case ZIDI_ERRO_CERTIFICADO_CLIENTE_EXIGIDO:
      return "O servidor exige um certificado de cliente, que não foi apresentado";
    case ZIDI_ERRO_RESPOSTA_INVALIDA:
      return "O servidor retornou uma resposta inválida ou não reconhecida";
    default:
      return nullptr;
  }
}

const char* TextoDaTabela(int codigo) {
  switch (codigo) {
    case 12002:
      return "TimeOut de Requisição";
    case 12007:
      return "O nome do servidor não pode ser resolvido";
    case 12029:
      return "Conexão com o Servidor falhou";
    case 12030:
      return "A conexão com o servidor foi redefinida ou encerrada, ou um protocolo SSL incompatível foi encontrado";
    case 12031:
      return "A conexão com o servidor foi redefinida";
    case 12045:
      return "Certificado raiz não é confiável pelo provedor de confiança";
    case 12057:
      return "Revogação do Certificado não pode ser verificada porque o servidor de revogação está offline";
    case 12157:
      return "Erro relacionado ao Canal Seguro";
    case 12175:
      return "Um ou mais erros foram encontrados no certificado Secure Sockets Layer (SSL) enviado pelo servidor";
    case 12185:
      return "O contexto para o certificado de cliente SSL não tem uma chave privada associada a ele. O "
             "certificado de cliente pode ter sido importado para o computador sem a chave privada";
    case 12186:
      return "Falha ao obter a Chave Privada do Certificado para comunicação segura";
    default:
      return nullptr;
  }
}

// Local time as "hh:mm:ss:zzz", with a colon before the milliseconds too: "09:05:03:007".
std::string HoraTrace() {
  int h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(Now(), h, m, s, ms);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d:%03d", h, m, s, ms);
  return buf;
}

// A host in a URL or a Host header: an IPv6 literal goes in square brackets.
std::string HostParaUrl(const std::string& host) {
  if (host.find(':') != std::string::npos) return "[" + host + "]";
  return host;
}

// Decides whether one no_proxy entry covers the host. With ".example.com:8080" the entry shrinks
// to "example.com"; "ws.example.com" then matches because the character before the suffix is a
// dot, while "badexample.com" has a "d" there and does not.
bool NomeCasaNoProxy(const std::string& host, std::string entrada) {
  entrada = Trim(entrada);
  // This test must stay ahead of the front() and back() calls below, which need a non-empty
  // string.
  if (entrada.empty()) return false;
  if (entrada == "*") return true;
  // An entry may carry a port ("example.com:8080"): only the name is compared.
  if (entrada.front() != '[') {
    // Exactly one colon means name and port. Two or more mean a bare IPv6 address such as "::1",
    // which must stay whole.
    size_t dois = entrada.find(':');
    if (dois != std::string::npos && entrada.find(':', dois + 1) == std::string::npos) entrada.resize(dois);
  } else if (entrada.back() == ']') {
    // Host comes from SetURL without brackets, so "[::1]" has to become "::1" before the
    // comparison.
    entrada = entrada.substr(1, entrada.size() - 2);
  }
  if (entrada.front() == '.') entrada.erase(0, 1);
  if (entrada.size() > 1 && entrada.front() == '*' && entrada[1] == '.') entrada.erase(0, 2);
  if (SameText(host, entrada)) return true;
  // A domain entry covers its sub-domains.
  return host.size() > entrada.size() && host[host.size() - entrada.size() - 1] == '.' &&
         SameText(std::string_view(host).substr(host.size() - entrada.size()), entrada);
}

// A variable that is set but empty counts as not set, so the callers can go on to their next
// choice.
const char* Ambiente(const char* nome) {
  const char* v = std::getenv(nome);
  return (v && *v) ? v : nullptr;
}

}  // namespace

// ---- free helpers -------------------------------------------------------------------------------

EZIDiWinReqResp::EZIDiWinReqResp(const std::string& msg) : Exception(ConverterTextoNativo(msg)) {}

// The system texts are tried before the transport table. Code 12007 gives "Erro: 12007 - " and its
// text; a code unknown to both tables still shows its number, and only a zero code without a text
// yields an empty string.
std::string TextoErroHttp(int ErrorCode) {
  const char* texto = TextoDoSistema(ErrorCode);
  if (!texto) texto = TextoDaTabela(ErrorCode);
  std::string r = ConverterTextoNativo(texto ? texto : "");
  if (ErrorCode != 0) r = IntToStr(ErrorCode) + " - " + r;
  if (!r.empty()) r = "Erro: " + r;
  return r;
}

std::string DicaVerificacaoServidor(int ErrorCode) {
  if (ErrorCode != ZIDI_ERRO_CA_DESCONHECIDA && ErrorCode != ZIDI_ERRO_CERTIFICADO_SERVIDOR) return "";
  return "\r\n" + ConverterTextoNativo(
                      "Verifique a configuração \"ArquivoCA\" (\"Arquivo de Certificados Raiz (CA)\", na página "
                      "\"Certificado\"): arquivo PEM ou DER com as autoridades certificadoras "
                      "raiz do servidor (as raízes da ICP-Brasil não fazem parte do repositório do sistema)");
}

std::string ProxyDoAmbiente(const std::string& Prot, const std::string& Host, std::string& ProxyUser,
                            std::string& ProxyPass) {
  // The lower-case name wins over the upper-case one for HTTPS. For other protocols only the
  // lower-case "http_proxy" is consulted.
  const char* valor = SameText(Prot, "https") ? (Ambiente("https_proxy") ? Ambiente("https_proxy")
                                                                         : Ambiente("HTTPS_PROXY"))
                                              : Ambiente("http_proxy");
  if (!valor) return "";

  const char* excecoes = Ambiente("no_proxy") ? Ambiente("no_proxy") : Ambiente("NO_PROXY");
  if (excecoes) {
    std::string lista = excecoes;
    size_t inicio = 0;
    // Walks the comma list; the last item has no comma, so its end is set to the list size and the
    // next start lies beyond it, which ends the loop. One matching entry is enough to go without a
    // proxy.
    while (inicio <= lista.size()) {
      size_t fim = lista.find(',', inicio);
      if (fim == std::string::npos) fim = lista.size();
      if (NomeCasaNoProxy(Host, lista.substr(inicio, fim - inicio))) return "";
      inicio = fim + 1;
    }
  }

  std::string proxy = Trim(valor);
  size_t esquema = proxy.find("://");
  if (esquema != std::string::npos) {
    // Only a plain HTTP proxy (the one that tunnels HTTPS with CONNECT) is taken.
    if (!SameText(proxy.substr(0, esquema), "http")) return "";
    proxy.erase(0, esquema + 3);
  }
  size_t barra = proxy.find('/');
  if (barra != std::string::npos) proxy.resize(barra);
  // The last "@" splits the user part from the host, so a password may contain one:
  // "joe:p@ss@px:3128" gives user "joe", password "p@ss" and proxy "px:3128".
  size_t arroba = proxy.rfind('@');
  if (arroba != std::string::npos) {
    std::string usuario = proxy.substr(0, arroba);
    proxy.erase(0, arroba + 1);
    size_t dois = usuario.find(':');
    // A user name that the caller already has is kept together with its password; the pair is
    // never mixed with one from the environment.
    if (ProxyUser.empty()) {
      ProxyUser = usuario.substr(0, dois);
      ProxyPass = dois == std::string::npos ? "" : usuario.substr(dois + 1);
    }
  }
  return proxy;
}

// A fixed choice sets both ends to the same version, so nothing else can be negotiated. When the
// result is false, Minima and Maxima are left untouched.
bool FaixaTLS(TSSLType SSLType, TZIDiVersaoTLS& Minima, TZIDiVersaoTLS& Maxima) {
  switch (SSLType) {
    case LT_SSLv2:
    case LT_SSLv3:
      return false;
    case LT_TLSv1:
      Minima = Maxima = tls1_0;
      return true;
    case LT_TLSv1_1:
      Minima = Maxima = tls1_1;
      return true;
    case LT_TLSv1_2:
      Minima = Maxima = tls1_2;
      return true;
    case LT_TLSv1_3:
      Minima = Maxima = tls1_3;
      return true;
    default:
      Minima = Maxima = tlsPadrao;
      return true;
  }
}

// Loading comes first so that the pointer tests see a certificate that had been configured but not
// yet read. A back end of another class fails the cast and gives null, which the request object
// treats as having no client certificate.
std::shared_ptr<const TZIDiCertificadoCliente> CertificadoClienteDoFacade(TDFeSSL& ADFeSSL) {
  ADFeSSL.CarregarCertificadoSeNecessario();
  auto* openssl = dynamic_cast<TDFeOpenSSL*>(ADFeSSL.SSLCryptClass());
  if (!openssl || !openssl->Certificado()) return nullptr;
  return std::make_shared<TZIDiCertificadoCliente>(openssl->Certificado(), openssl->ChavePrivada());
}

// The certificate is reset when its use is off, because a reused request object would otherwise go
// on presenting the earlier one. SSLType and the proxy fields are not copied here and remain the
// caller's task.
void CopiarSegurancaDoFacade(TDFeSSL& ADFeSSL, TZIDiWinReqResp& AReqResp) {
  if (ADFeSSL.UseCertificateHTTP)
    AReqResp.CertContext = CertificadoClienteDoFacade(ADFeSSL);
  else
    AReqResp.CertContext.reset();
  AReqResp.TimeOut = ADFeSSL.TimeOut;
  AReqResp.VerificarServidor = ADFeSSL.VerificarCertificadoServidor;
  AReqResp.ArquivoCA = ADFeSSL.ArquivoCA;
}

// The codes are copied on both paths, so whoever catches the exception can still read them from
// AHttp. The response headers are copied only after a success; the body goes straight into
// DataResp.
void ExecutarReqResp(TZIDiWinReqResp& AReqResp, TDFeSSLHttpClass& AHttp) {
  try {
    AReqResp.Execute(AHttp.DataResp);
  } catch (...) {
    AHttp.HTTPResultCode = AReqResp.HttpResultCode();
    AHttp.InternalErrorCode = AReqResp.InternalErrorCode();
    throw;
  }
  AHttp.HTTPResultCode = AReqResp.HttpResultCode();
  AHttp.InternalErrorCode = AReqResp.InternalErrorCode();
  AHttp.HeaderResp.SetText(AReqResp.HeaderResp.Text());
}

// ---- TZIDiWinReqResp ----------------------------------------------------------------------------

TZIDiWinReqResp::TZIDiWinReqResp() { Clear(); }

// In a destructor the virtual call reaches this class's own CloseHandles, not an override in a
// derived class, so a derived class must release anything of its own itself.
TZIDiWinReqResp::~TZIDiWinReqResp() {
  FAborted = true;
  CloseHandles();
}

// Sets the per-request values back to their defaults. The URL, proxy fields and LogFile survive,
// so a caller that wants those changed must set them itself.
void TZIDiWinReqResp::Clear() {
  CertContext.reset();
  HeaderReq.Clear();
  HeaderResp.Clear();
  SOAPAction.clear();
  MimeType = "text/html";
  FMethod = "GET";
  Charsets = "utf-8";
  Data.clear();
  EncodeDataToUTF8 = false;
  TimeOut = 10000;
  SSLType = LT_all;
  FHttpResultCode = 0;
  FInternalErrorCode = 0;
  FRedirections = 0;
}

// Upper case is part of the contract: PerformRequest and AdjustForRedirection compare with "POST",
// "PUT" and "GET" exactly.
void TZIDiWinReqResp::SetMethod(const std::string& value) {
  std::string novo = UpperCase(value);
  if (novo == FMethod) return;
  FMethod = novo;
}

// Splits the URL into protocol, host, port and path, while FURL keeps the text as given because
// relative redirections are resolved against it. Setting the same text again returns at once, as
// the parts are already right.
void TZIDiWinReqResp::SetURL(const std::string& value) {
  if (value == FURL) return;
  FURL = value;
  FProt.clear();
  FHost.clear();
  FPort.clear();

  std::string resto = value;
  size_t esquema = resto.find("://");
  if (esquema != std::string::npos) {
    FProt = resto.substr(0, esquema);
    resto.erase(0, esquema + 3);
  } else {
    FProt = "http";
  }

  size_t fimAutoridade = resto.find_first_of("/?#");
  std::string autoridade = resto.substr(0, fimAutoridade);
  std::string caminho = fimAutoridade == std::string::npos ? "" : resto.substr(fimAutoridade);

  // User data in the URL is dropped from the host and is not used for a login.
  size_t arroba = autoridade.rfind('@');
  if (arroba != std::string::npos) autoridade.erase(0, arroba + 1);

  std::string porta;
  if (!autoridade.empty() && autoridade.front() == '[') {
    // For "[::1]:8080" the bracket closes at index 4, so the host is "::1" and the port text
    // starts at index 6. FHost is stored without brackets; HostParaUrl puts them back where a URL
    // or header needs them.
    size_t fecha = autoridade.find(']');
    FHost = autoridade.substr(1, fecha == std::string::npos ? std::string::npos : fecha - 1);
    if (fecha != std::string::npos && fecha + 1 < autoridade.size() && autoridade[fecha + 1] == ':')
      porta = autoridade.substr(fecha + 2);
  } else {
    size_t dois = autoridade.find(':');
    FHost = autoridade.substr(0, dois);
    if (dois != std::string::npos) porta = autoridade.substr(dois + 1);
  }
  // A URL without a host, such as "/x", points to the local machine.
  if (FHost.empty()) FHost = "localhost";

  // The port is stored as text and is filled in from the protocol, so after SetURL it is not
  // empty. Its range is not checked here; EngineOpenConnection does that.
  if (porta.empty()) {
    if (SameText(FProt, "https"))
      porta = "443";
    else if (SameText(FProt, "ftp"))
      porta = "21";
    else
      porta = "80";
  }
  FPort = porta;

  if (caminho.empty() || caminho.front() != '/')
    FURI = "/" + caminho;
  else
    FURI = caminho;
  // A fragment is never sent.
  size_t frag = FURI.find('#');
  if (frag != std::string::npos) FURI.resize(frag);
}

bool TZIDiWinReqResp::UseSSL() const { return SameText(FProt, "https"); }

// Port text that is not a number from 1 to 65535 gives the protocol's default here, whereas
// EngineOpenConnection refuses the same text with an error.
uint16_t TZIDiWinReqResp::PortNumber() const {
  int n = 0;
  if (!TryStrToInt(FPort, n) || n <= 0 || n > 65535) n = 0;
  if (n == 0) return UseSSL() ? 443 : 80;
  return static_cast<uint16_t>(n);
}

// A port that is empty, zero or not a number is left out, and the result is the host alone.
std::string TZIDiWinReqResp::ProxyHostAndPort() const {
  int porta = 0;
  if (TryStrToInt(ProxyPort, porta) && porta != 0) return ProxyHost + ":" + ProxyPort;
  return ProxyHost;
}

// Besides returning the block, this changes HeaderReq. SetHeaderReq calls it for the trace and
// EngineSend calls it again for the real send, so any line added here must stand up to being built
// twice.
std::string TZIDiWinReqResp::BuildHeaders() {
  std::string host = HostParaUrl(FHost);
  const bool https = UseSSL();
  // The port is named only when it differs from the protocol's default: HTTPS on 8443 gives
  // "host:8443", HTTPS on 443 just "host". Port 80 on HTTPS is not a default and is written.
  if (!((FPort == "80" && !https) || (FPort == "443" && https))) host += ":" + FPort;
  // The old Host line goes first; without this the second call would leave two, and one from
  // before a redirection could name the wrong server.
  int i = HeaderReq.GetHeaderIndex("Host:");
  if (i >= 0) HeaderReq.Delete(i);
  HeaderReq.Insert(0, "Host: " + host);

  if (!MimeType.empty()) {
    std::string tipo = MimeType;
    // One charset parameter: added only when the media type names none.
    if (!Charsets.empty() && LowerCase(MimeType).find("charset=") == std::string::npos)
      tipo += "; charset=" + Charsets;
    HeaderReq.AddHeader("Content-Type", tipo);
  }
  if (!Charsets.empty()) HeaderReq.AddHeader("Accept-Charset", Charsets);
  if (!SOAPAction.empty()) {
    std::string acao;
    // A quote inside the action is doubled before the whole value is quoted, so a"b becomes
    // "a""b".
    for (char c : SOAPAction) {
      if (c == '"') acao += '"';
      acao += c;
    }
    HeaderReq.AddHeader("SOAPAction", "\"" + acao + "\"");
  }

  std::string bloco;
  for (const auto& linha : HeaderReq) {
    bloco += linha;
    bloco += "\r\n";
  }
  return bloco;
}

std::string TZIDiWinReqResp::GetWinInetError(int ErrorCode) { return TextoErroHttp(ErrorCode); }

// Without a LogFile nothing is written, but the callers have built the text by then, so their
// arguments are evaluated in any case.
void TZIDiWinReqResp::Trace(const std::string& texto) {
  if (LogFile.empty()) return;
  GravarLog(LogFile, HoraTrace() + " - " + texto, false);
}

// A missing session counts as an abort, so this may only be called between the opening of the
// session and CloseHandles. It throws instead of returning false, which bypasses the caller's own
// failure text.
void TZIDiWinReqResp::CheckNotAborted() {
  if (FpSession && !FAborted.load()) return;
  // The caller of the transport reads the code: the abort is reported as a cancelled operation.
  FLastError = ZIDI_ERRO_CANCELADO;
  FInternalErrorCode = FLastError;
  throw EZIDiWinReqResp("Conexão foi abortada");
}

void TZIDiWinReqResp::UpdateErrorCodes() {
  FInternalErrorCode = FLastError;
  FHttpResultCode = QueryHttpResultCode();
}

// The text is taken from FInternalErrorCode, so a failing step must have called UpdateErrorCodes
// before it returned false. An abort takes precedence: CheckNotAborted then throws and the
// template is not used.
void TZIDiWinReqResp::Falha(const char* modelo) {
  if (FAborted.load()) CheckNotAborted();
  throw EZIDiWinReqResp(FormatarWinReqResp(modelo, GetWinInetError(FInternalErrorCode) +
                                             DicaVerificacaoServidor(FInternalErrorCode)));
}

// ---- base slots ---------------------------------------------------------------------------------

int TZIDiWinReqResp::QueryHttpResultCode() { return 0; }

bool TZIDiWinReqResp::SessionOpen() { return FpSession != nullptr; }

// Lowers the abort flag so that an object aborted earlier can run again, and zeroes the last error
// so that a successful run reports no code from the previous one.
void TZIDiWinReqResp::ResetRequest() {
  CloseHandles();
  HeaderResp.Clear();
  FRedirections = 0;
  FLastError = 0;
  FAborted = false;
}

// No abort check here: the session does not exist yet, and CheckNotAborted would throw for that
// reason alone. An abort at this stage is noticed in SetConnectionTimeOut.
bool TZIDiWinReqResp::InternalOpenSession() { return true; }

bool TZIDiWinReqResp::InternalOpenConnection() {
  CheckNotAborted();
  return true;
}

bool TZIDiWinReqResp::InternalOpenRequest() {
  CheckNotAborted();
  return true;
}

bool TZIDiWinReqResp::SetHeaderReq() {
  Trace("  SetHeaderReq:\r\n" + BuildHeaders());
  CheckNotAborted();
  return FpRequest != nullptr;
}

bool TZIDiWinReqResp::SendData(const std::string& ABody) {
  Trace("  SendData: " + IntToStr(static_cast<int64_t>(ABody.size())) + " bytes" + "\r\n" + ABody);
  CheckNotAborted();
  return FpRequest != nullptr;
}

bool TZIDiWinReqResp::ReceiveResponse() {
  Trace("  ReceiveResponse");
  CheckNotAborted();
  return FpRequest != nullptr;
}

// Zero means that the base has no objection and the derived class may read; -1 means that no
// request is open, which Receive reports as a failure.
int TZIDiWinReqResp::ReadData(char*, int Size) {
  Trace("  ReadData, BufferSize: " + IntToStr(Size));
  CheckNotAborted();
  return FpRequest ? 0 : -1;
}

bool TZIDiWinReqResp::SetConnectionTimeOut() {
  Trace("  SetConnectionTimeOut " + IntToStr(TimeOut));
  CheckNotAborted();
  return FpSession != nullptr;
}

bool TZIDiWinReqResp::SetConnectionSSL() {
  Trace(std::string("  SetConnectionSSL, UseSSL: ") + SimNao(UseSSL()));
  CheckNotAborted();
  return FpSession != nullptr;
}

bool TZIDiWinReqResp::SetConnectionCertificate() {
  Trace(std::string("  SetConnectionCertificate, UseSSL: ") + SimNao(UseSSL()));
  CheckNotAborted();
  return FpRequest != nullptr;
}

bool TZIDiWinReqResp::SetConnectionSecurityFlags() {
  Trace(std::string("  SetConnectionSecurityFlags, UseSSL: ") + SimNao(UseSSL()));
  CheckNotAborted();
  return FpRequest != nullptr;
}

bool TZIDiWinReqResp::SetProxyUser() {
  Trace("  SetProxyUser, User: " + ProxyUser);
  CheckNotAborted();
  return FpRequest != nullptr;
}

// Also drops the stored answer, since it lives inside the request. The result codes and HeaderResp
// are members of the object and stay readable.
void TZIDiWinReqResp::CloseHandles() {
  FpRequest.reset();
  FpConnection.reset();
  FpSession.reset();
}

void TZIDiWinReqResp::Abortar() { FAborted = true; }

// ---- engine -------------------------------------------------------------------------------------

bool TZIDiWinReqResp::PerformRequest(const std::string& ABlocoCabecalho, const std::string& ABody) {
  if (!FpSession || !FpConnection || !FpRequest) {
    FLastError = ZIDI_ERRO_INTERNO;
    return false;
  }
  TZIDiRequisicaoHttp req;
  req.Url = std::string(FpRequest->Seguro ? "https://" : "http://") + HostParaUrl(FpConnection->Host) + ":" +
            IntToStr(FpConnection->Porta) + FpRequest->URI;
  req.Metodo = FpRequest->Metodo;
  // Cuts the block that BuildHeaders joined back into single lines; empty ones are skipped so that
  // no blank header reaches the engine.
  size_t inicio = 0;
  while (inicio < ABlocoCabecalho.size()) {
    size_t fim = ABlocoCabecalho.find("\r\n", inicio);
    if (fim == std::string::npos) fim = ABlocoCabecalho.size();
    if (fim > inicio) req.Cabecalhos.push_back(ABlocoCabecalho.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  req.Corpo = ABody;
  // A POST or PUT counts as having a body even when that body is empty; other methods send one
  // only when there is data.
  req.EnviarCorpo = !ABody.empty() || req.Metodo == "POST" || req.Metodo == "PUT";
  req.AgenteUsuario = FpSession->Agente;
  req.TimeOutMs = FpSession->TimeOutMs;

  // The bypass list takes whole host names, compared without regard to case and with no wildcards
  // or sub-domains. It is separate from no_proxy, which has already been applied when the proxy
  // was looked up.
  bool semProxy = FpSession->Proxy.empty();
  if (!semProxy && !FpSession->ProxyBypass.empty()) {
    size_t i = 0;
    const std::string& lista = FpSession->ProxyBypass;
    while (i <= lista.size()) {
      size_t f = lista.find(';', i);
      if (f == std::string::npos) f = lista.size();
      if (SameText(Trim(lista.substr(i, f - i)), FpConnection->Host)) semProxy = true;
      i = f + 1;
    }
  }
  if (!semProxy) {
    req.Proxy = "http://" + FpSession->Proxy;
    req.ProxyUsuario = FpRequest->ProxyUsuario;
    req.ProxySenha = FpRequest->ProxySenha;
  }

  req.VersaoMinima = FpSession->VersaoMinima;
  req.VersaoMaxima = FpSession->VersaoMaxima;
  req.VerificarServidor = FpRequest->VerificarServidor;
  req.ArquivoCA = ArquivoCA;
  if (FpRequest->Seguro) req.CertificadoCliente = FpRequest->Certificado;
  // The engine gets the address of the flag, not its value, so that an Abortar from another thread
  // is seen during the call.
  req.Abortar = &FAborted;

  ExecutarRequisicaoHttp(req, FpRequest->Resposta);
  FpRequest->Lidos = 0;
  // Only FLastError is set here; EngineSend passes it on through UpdateErrorCodes. Respondida
  // stays false, so EngineStatus goes on answering 0.
  if (FpRequest->Resposta.CodigoErro != ZIDI_ERRO_NENHUM) {
    Trace("  " + VersaoMotorHttp() + ": " + FpRequest->Resposta.Detalhe);
    FLastError = FpRequest->Resposta.CodigoErro;
    return false;
  }
  FpRequest->Respondida = true;
  return true;
}

// ---- the request --------------------------------------------------------------------------------

void TZIDiWinReqResp::FindIEProxy() {
  // Works on copies, so the object's own user and password change only when a proxy is really
  // found.
  std::string usuario = ProxyUser, senha = ProxyPass;
  std::string proxy = ProxyDoAmbiente(FProt, FHost, usuario, senha);
  Trace("  FindIEProxy: " + proxy);
  if (proxy.empty()) return;
  size_t dois = proxy.find(':');
  // In "[::1]:3128" the port colon is the first one after the bracket. The brackets stay in
  // ProxyHost, because ProxyHostAndPort joins host and port without adding any.
  if (!proxy.empty() && proxy.front() == '[') dois = proxy.find(':', proxy.find(']'));
  ProxyHost = proxy.substr(0, dois);
  ProxyPort = dois == std::string::npos ? "" : proxy.substr(dois + 1);
  ProxyUser = usuario;
  ProxyPass = senha;
}

void TZIDiWinReqResp::CheckProxyParams() {
  Trace("  CheckProxyParams: " + ProxyHostAndPort());
  // A configured proxy takes precedence over the environment. What FindIEProxy stores stays in the
  // object, so a later Execute finds ProxyHost filled and does not look again.
  if (ProxyHost.empty()) FindIEProxy();
}

// The proxy must be settled before InternalOpenSession, since EngineOpenSession copies it into the
// session. The time-out and TLS steps come after, as they need that session to exist.
void TZIDiWinReqResp::OpenSession() {
  Trace("OpenSession, URL: " + FURL + ", Proxy: " + ProxyHostAndPort());
  CheckProxyParams();
  if (!InternalOpenSession()) Falha("Falha abrindo Sessão HTTP. %s");
  if (!SetConnectionTimeOut()) Falha("Falha ajustando Timeout da Conexão. %s");
  if (!SetConnectionSSL()) Falha("Falha ajustando SSL. %s");
}

void TZIDiWinReqResp::OpenConnection() {
  Trace("OpenConnection, Port: " + FPort + ", Host: " + FHost);
  if (!InternalOpenConnection()) Falha("Falha abrindo Conexão HTTP. %s");
}

// InternalOpenRequest has to come first: the certificate, security and proxy user steps write into
// the request that it creates.
void TZIDiWinReqResp::OpenRequest() {
  Trace("OpenRequest, Method: " + FMethod + ", URI: " + FURI + ", UseSSL: " + SimNao(UseSSL()));
  if (!InternalOpenRequest()) Falha("Falha abrindo Requisição HTTP. %s");
  if (!SetConnectionCertificate()) Falha("Falha ajustando certificado na Conexão. %s");
  if (!SetConnectionSecurityFlags()) Falha("Falha ajustando parâmetros de segurança na Conexão. %s");
  if (!SetProxyUser()) Falha("Falha ajustando Usuário no Proxy. %s");
}

void TZIDiWinReqResp::Send() {
  Trace("Send");
  if (!SetHeaderReq()) Falha("Falha ajustando o Cabeçalho da Requisição. %s");
  // The conversion is made on a copy, so Data keeps the caller's bytes.
  const std::string corpo = EncodeDataToUTF8 ? AnsiParaTexto(Data) : Data;
  if (!SendData(corpo)) Falha("Falha Enviando a Requisição. %s");
  // Header lines set by the caller serve one send only; the next one starts from an empty list.
  HeaderReq.Clear();
}

void TZIDiWinReqResp::Receive(std::string& Resp) {
  Trace("Receive");
  if (!ReceiveResponse()) Falha("Falha ao Receber Resposta. %s");
  const std::string cabecalhos = HeaderResp.Text();
  Trace("  Response Header: " + IntToStr(static_cast<int64_t>(cabecalhos.size())) + " bytes" + "\r\n" +
        cabecalhos);
  // The body is taken in pieces of up to 32768 bytes until a read gives 0. A body of 40000 bytes
  // takes three reads: 32768, 7232 and 0.
  std::vector<char> buffer(32768);
  for (;;) {
    int lidos = ReadData(buffer.data(), static_cast<int>(buffer.size()));
    if (lidos < 0) Falha("Falha ao Ler Dados da Resposta. %s");
    if (lidos == 0) break;
    Resp.append(buffer.data(), static_cast<size_t>(lidos));
  }
  Trace("  Response Data: " + IntToStr(static_cast<int64_t>(Resp.size())) + " bytes" + "\r\n" + Resp);
}

bool TZIDiWinReqResp::NeedRedirection() {
  switch (FHttpResultCode) {
    case 301:
    case 302:
    case 303:
    case 307:
      break;
    default:
      return false;
  }
  // Up to ten redirections are followed. An eleventh redirecting answer is not an error: it is
  // handed to the caller as the final result, with its own status code.
  if (FRedirections >= 10) return false;
  AdjustForRedirection();
  return true;
}

// Location is read before the header list is cleared, and the new URL is worked out from the
// current one. The values of the old request are then emptied so that the next send does not
// repeat them.
void TZIDiWinReqResp::AdjustForRedirection() {
  ++FRedirections;
  Trace("AdjustForRedirection - " + IntToStr(FRedirections));

  std::string local = HeaderResp.GetHeaderValue("Location:");
  size_t ponto = local.find(';');
  if (ponto != std::string::npos) local.resize(ponto);
  local = Trim(local);
  Trace("  Location: " + local);

  if (local.rfind("//", 0) == 0 || local.find("://") != std::string::npos || local.rfind("www.", 0) == 0) {
    // "//host/path" keeps the protocol of the current URL.
    SetURL(local.rfind("//", 0) == 0 ? FProt + ":" + local : local);
  } else if (!local.empty() && local.front() == '/') {
    // A path from the root replaces the whole path of the current URL.
    size_t esquema = FURL.find("://");
    size_t raiz = FURL.find('/', esquema == std::string::npos ? 0 : esquema + 3);
    SetURL(FURL.substr(0, raiz) + local);
  } else {
    size_t barra = FURL.rfind('/');
    SetURL(FURL.substr(0, barra == std::string::npos ? 0 : barra + 1) + local);
  }

  Data.clear();
  HeaderReq.Clear();
  HeaderResp.Clear();
  MimeType = "text/html";

  const int codigo = FHttpResultCode;
  // A 303 turns every other method into GET; a 301 or 302 does so only for POST, and a 307 leaves
  // the method alone.
  if (FMethod != "GET" && (codigo == 303 || (FMethod == "POST" && (codigo == 301 || codigo == 302))))
    SetMethod("GET");
}

// The handles are closed on both ways out, and an exception goes on to the caller with the result
// codes still stored.
void TZIDiWinReqResp::Execute(std::string& Resp) {
  ResetRequest();
  try {
    OpenSession();
    OpenConnection();
    OpenRequest();
    for (;;) {
      Send();
      Receive(Resp);
      UpdateErrorCodes();
      if (!NeedRedirection()) break;
      // The session is kept across redirections, so agent, proxy and time-out stay those chosen
      // for the first URL. Connection and request are rebuilt because host, path and protocol may
      // have changed.
      OpenConnection();
      OpenRequest();
      // Receive appends, so the body of the redirecting answer must go before the next one is
      // read.
      Resp.clear();
    }
  } catch (...) {
    CloseHandles();
    throw;
  }
  CloseHandles();
}

// Data and the method stay set on the object afterwards; a later plain Execute starts from them.
void TZIDiWinReqResp::Execute(const std::string& DataToPost, std::string& AResp) {
  Data = DataToPost;
  SetMethod("POST");
  Execute(AResp);
}

// ---- steps shared by the bindings ---------------------------------------------------------------

bool TZIDiWinReqResp::EngineFail(int ACodigo) {
  FLastError = ACodigo;
  UpdateErrorCodes();
  return false;
}

bool TZIDiWinReqResp::EngineOpenSession(const char* AAgente, const char* ABypass) {
  FpSession = std::make_unique<TZIDiSessaoHttp>();
  FpSession->Agente = AAgente;
  if (!ProxyHost.empty()) {
    FpSession->Proxy = ProxyHostAndPort();
    FpSession->ProxyBypass = ABypass ? ABypass : "";
  }
  return true;
}

bool TZIDiWinReqResp::EngineOpenConnection() {
  // Protocol, port and host are checked before the connection is created, so a bad URL fails
  // without network traffic. Port text "0" or "70000" is refused as an invalid URL.
  if (!SameText(FProt, "http") && !SameText(FProt, "https")) return EngineFail(ZIDI_ERRO_ESQUEMA_URL);
  int porta = 0;
  if (!TryStrToInt(FPort, porta) || porta <= 0 || porta > 65535 || FHost.empty())
    return EngineFail(ZIDI_ERRO_URL_INVALIDA);
  FpConnection = std::make_unique<TZIDiConexaoHttp>();
  FpConnection->Host = FHost;
  FpConnection->Porta = static_cast<uint16_t>(porta);
  return true;
}

// Takes a snapshot of method, path and protocol; later changes to the object do not affect a
// request that is already open.
bool TZIDiWinReqResp::EngineOpenRequest() {
  if (!FpConnection) return EngineFail(ZIDI_ERRO_INTERNO);
  FpRequest = std::make_unique<TZIDiRequisicaoAberta>();
  FpRequest->Metodo = FMethod;
  FpRequest->URI = FURI;
  FpRequest->Seguro = UseSSL();
  FpRequest->VerificarServidor = VerificarServidor;
  return true;
}

bool TZIDiWinReqResp::EngineSetCertificate() {
  // Plain HTTP or no certificate is a success, not a failure. Once a certificate is to be
  // presented, it must come with its private key, or the step fails before anything is sent.
  if (!UseCertificate()) return true;
  if (!CertContext->Certificado() || !CertContext->TemChave()) return EngineFail(ZIDI_ERRO_CERTIFICADO_SEM_CHAVE);
  FpRequest->Certificado = CertContext;
  return true;
}

// A user name of blanks means no proxy login. Trim serves only for the test; the values are stored
// with their spaces.
bool TZIDiWinReqResp::EngineSetProxyUser() {
  if (Trim(ProxyUser).empty()) return true;
  FpRequest->ProxyUsuario = ProxyUser;
  if (!Trim(ProxyPass).empty()) FpRequest->ProxySenha = ProxyPass;
  return true;
}

// The whole exchange happens here. The abort check comes before the result is looked at, so a
// cancelled call is reported as an abort and not as whatever error the engine returned.
bool TZIDiWinReqResp::EngineSend(const std::string& ABody) {
  bool ok = PerformRequest(BuildHeaders(), ABody);
  CheckNotAborted();
  if (!ok) UpdateErrorCodes();
  return ok;
}

// Nothing is received from the network at this point: EngineSend already has the answer, and this
// step only publishes its headers. Without an answer it fails as an aborted connection.
bool TZIDiWinReqResp::EngineReceive() {
  if (!FpRequest->Respondida) return EngineFail(ZIDI_ERRO_CONEXAO_ABORTADA);
  HeaderResp.SetText(FpRequest->Resposta.Cabecalhos);
  return true;
}

int TZIDiWinReqResp::EngineRead(char* Buffer, int Size) {
  const std::string& corpo = FpRequest->Resposta.Corpo;
  // Lidos is limited to the body size so that the unsigned subtraction cannot wrap around. A
  // negative Size counts as 0, and at the end of the body the result is 0, which ends the loop in
  // Receive.
  size_t restante = corpo.size() - std::min(FpRequest->Lidos, corpo.size());
  size_t n = std::min(restante, static_cast<size_t>(Size < 0 ? 0 : Size));
  if (n > 0) std::memcpy(Buffer, corpo.data() + FpRequest->Lidos, n);
  FpRequest->Lidos += n;
  Trace("  BytesRead: " + IntToStr(static_cast<int64_t>(n)));
  return static_cast<int>(n);
}

// Gives 0 until an answer has arrived, so UpdateErrorCodes may call it after a failure at any
// step.
int TZIDiWinReqResp::EngineStatus() const {
  if (!FpRequest || !FpRequest->Respondida) return 0;
  return FpRequest->Resposta.Status;
}

// ---- TZIDiWinReqRespMotor -----------------------------------------------------------------------

int TZIDiWinReqRespMotor::QueryHttpResultCode() { return EngineStatus(); }

// The steps of this class share one pattern: the base version runs first for the trace and the
// abort check, and the engine step follows only if it succeeded.
bool TZIDiWinReqRespMotor::InternalOpenSession() {
  if (!TZIDiWinReqResp::InternalOpenSession()) return false;
  return EngineOpenSession(FAgente, FBypass);
}

bool TZIDiWinReqRespMotor::SetConnectionTimeOut() {
  if (!TZIDiWinReqResp::SetConnectionTimeOut()) return false;
  // A TimeOut of zero or less is not passed on, and the session keeps its initial 0.
  if (TimeOut > 0) FpSession->TimeOutMs = TimeOut;
  return true;
}

bool TZIDiWinReqRespMotor::InternalOpenConnection() {
  if (!TZIDiWinReqResp::InternalOpenConnection()) return false;
  return EngineOpenConnection();
}

bool TZIDiWinReqRespMotor::InternalOpenRequest() {
  if (!TZIDiWinReqResp::InternalOpenRequest()) return false;
  return EngineOpenRequest();
}

bool TZIDiWinReqRespMotor::SetConnectionCertificate() {
  if (!TZIDiWinReqResp::SetConnectionCertificate()) return false;
  return EngineSetCertificate();
}

bool TZIDiWinReqRespMotor::SetConnectionSecurityFlags() {
  if (!TZIDiWinReqResp::SetConnectionSecurityFlags()) return false;
  // The setting is copied again although EngineOpenRequest has done so, which means that the value
  // at this step is the one used for the send.
  FpRequest->VerificarServidor = VerificarServidor;
  return true;
}

bool TZIDiWinReqRespMotor::SetProxyUser() {
  if (!TZIDiWinReqResp::SetProxyUser()) return false;
  return EngineSetProxyUser();
}

bool TZIDiWinReqRespMotor::SendData(const std::string& ABody) {
  if (!TZIDiWinReqResp::SendData(ABody)) return false;
  return EngineSend(ABody);
}

bool TZIDiWinReqRespMotor::ReceiveResponse() {
  if (!TZIDiWinReqResp::ReceiveResponse()) return false;
  return EngineReceive();
}

int TZIDiWinReqRespMotor::ReadData(char* Buffer, int Size) {
  int r = TZIDiWinReqResp::ReadData(Buffer, Size);
  // Any result other than 0 from the base is passed on, so its -1 reaches Receive; 0 leads to the
  // actual copy from the stored body.
  if (r != 0) return r;
  return EngineRead(Buffer, Size);
}
