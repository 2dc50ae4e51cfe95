/*
 * Builds one request for the HTTP engine in FRequisicao, runs it and turns an engine error into an
 * exception. Execute clears the abort flag, calls ConfigurarConexao, adds the URL, method and
 * media type, and only then sends. The engine gets a pointer to FAbortar, through which Abortar
 * reaches a running request. FErroSocket and FLastErrorMsg hold the last failure for
 * LastErrorDesc.
 */
#include "framework/VAZaZIdHttpOpenSSL.h"

#include <openssl/crypto.h>

#include <cstdio>

#include "framework/ZIDiUtil.h"
#include "framework/ZIDiWinReqRespClass.h"

namespace {

const char* NomeTipoSSL(TSSLType t) {
  switch (t) {
    case LT_all: return "LT_all";
    case LT_SSLv2: return "LT_SSLv2";
    case LT_SSLv3: return "LT_SSLv3";
    case LT_TLSv1: return "LT_TLSv1";
    case LT_TLSv1_1: return "LT_TLSv1_1";
    case LT_TLSv1_2: return "LT_TLSv1_2";
    case LT_TLSv1_3: return "LT_TLSv1_3";
    case LT_SSHv2: return "LT_SSHv2";
  }
  return "";
}

}  // namespace

TDFeHttpOpenSSL::TDFeHttpOpenSSL(TDFeSSL* ADFeSSL) : TDFeSSLHttpClass(ADFeSSL) {}

void TDFeHttpOpenSSL::TratarErro(const std::string& texto) {
  FLastErrorMsg = texto;
  throw EVAZaZIdException::CreateDef(texto);
}

void TDFeHttpOpenSSL::ConfigurarTipoSSL(TSSLType ASSLType) {
  TZIDiVersaoTLS minima = tlsPadrao, maxima = tlsPadrao;
  if (!FaixaTLS(ASSLType, minima, maxima)) {
    std::string modelo = ConverterTextoNativo("%s, não suporta %s");
    std::string texto = modelo;
    // Each replace takes the first %s left: the library version, then the name of the choice.
    texto.replace(texto.find("%s"), 2, OpenSSL_version(OPENSSL_VERSION));
    texto.replace(texto.find("%s"), 2, NomeTipoSSL(ASSLType));
    TratarErro(texto);
  }
  FRequisicao.VersaoMinima = minima;
  FRequisicao.VersaoMaxima = maxima;
}

void TDFeHttpOpenSSL::ConfigurarConexao() {
  TDFeSSLHttpClass::ConfigurarConexao();
  // The state of the former request goes first, so that LastErrorDesc cannot report an old
  // failure.
  FLastErrorMsg.clear();
  FErroSocket = 0;
  FRequisicao = TZIDiRequisicaoHttp{};
  TZIDiRequisicaoHttp& r = FRequisicao;

  if (!FpDFeSSL->ProxyHost.empty()) {
    r.Proxy = "http://" + FpDFeSSL->ProxyHost;
    if (!FpDFeSSL->ProxyPort.empty()) r.Proxy += ":" + FpDFeSSL->ProxyPort;
    r.ProxyUsuario = FpDFeSSL->ProxyUser;
    r.ProxySenha = FpDFeSSL->ProxyPass;
  }
  r.AgenteUsuario = "Synapse OpenSSL ZIDi/1.0";
  // The Host header is the engine's own: the host alone on the scheme's default port, else host:port.
  if (!SoapAction.empty()) r.Cabecalhos.push_back("SOAPAction: \"" + SoapAction + "\"");
  for (const auto& linha : HeaderReq) r.Cabecalhos.push_back(linha);
  if (FpDFeSSL->UseCertificateHTTP) r.CertificadoCliente = CertificadoClienteDoFacade(*FpDFeSSL);
  // A choice outside the offered range raises here, before Execute sends anything.
  ConfigurarTipoSSL(FpDFeSSL->SSLType);
  r.TimeOutMs = FpDFeSSL->TimeOut;
  r.VerificarServidor = FpDFeSSL->VerificarCertificadoServidor;
  r.ArquivoCA = FpDFeSSL->ArquivoCA;
  if (!DataReq.empty()) r.Corpo = DataReq;
  r.Abortar = &FAbortar;
}

std::string TDFeHttpOpenSSL::LastErrorDesc() {
  // An engine error wins over the stored text. A refused protocol choice leaves FErroSocket at 0,
  // so its own message is returned.
  if (FErroSocket != 0) return TextoErroHttp(FErroSocket) + DicaVerificacaoServidor(FErroSocket);
  return FLastErrorMsg;
}

void TDFeHttpOpenSSL::Execute() {
  FAbortar = false;
  ConfigurarConexao();
  TZIDiRequisicaoHttp& r = FRequisicao;
  r.Url = URL;
  r.Metodo = Method.empty() ? "GET" : Method;
  for (char& c : r.Metodo)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  // POST and PUT send a body even when it is empty; another method, such as GET, does so only when
  // DataReq has content.
  r.EnviarCorpo = !r.Corpo.empty() || r.Metodo == "POST" || r.Metodo == "PUT";
  if (r.EnviarCorpo && !MimeType.empty()) r.Cabecalhos.insert(r.Cabecalhos.begin(), "Content-Type: " + MimeType);

  TZIDiRespostaHttp resp;
  ExecutarRequisicaoHttp(r, resp);
  HTTPResultCode = resp.Status;
  InternalErrorCode = resp.CodigoErro;
  // Kept also when the request fails: the part of the answer that came before the failure.
  DataResp = resp.Corpo;
  HeaderResp.SetText(resp.Cabecalhos);
  if (resp.CodigoErro != ZIDI_ERRO_NENHUM) {
    // Must be set before the LastErrorDesc call below, which would otherwise return the still
    // empty FLastErrorMsg.
    FErroSocket = resp.CodigoErro;
    char cabecalho[64];
    std::snprintf(cabecalho, sizeof cabecalho, "%d", InternalErrorCode);
    std::string texto = ConverterTextoNativo("Erro Interno: %d\r\nErro HTTP: %d\r\nURL: %s");
    texto.replace(texto.find("%d"), 2, cabecalho);
    texto.replace(texto.find("%d"), 2, std::to_string(HTTPResultCode));
    // The URL goes in last, so a "%d" or "%s" inside it is not taken for a placeholder.
    texto.replace(texto.find("%s"), 2, URL);
    TratarErro(texto + "\r\n" + LastErrorDesc());
  }
}

void TDFeHttpOpenSSL::Abortar() { FAbortar = true; }
