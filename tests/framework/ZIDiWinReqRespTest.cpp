// The request object's own rules, without the network: URL split, header block, error texts, proxy
// from the environment, protocol ranges.
#include "framework/ZIDiWinReqRespClass.h"

#include <gtest/gtest.h>

#include "framework/ZIDiWinHTTPReqResp.h"
#include "support/TestHttpServer.h"

namespace {

TEST(TZIDiWinReqResp, SplitsTheUrl) {
  struct Caso {
    const char* url;
    const char* prot;
    const char* host;
    const char* port;
    const char* uri;
    uint16_t numero;
    bool ssl;
  } casos[] = {
      {"https://webservices.envio.esocial.gov.br/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc",
       "https", "webservices.envio.esocial.gov.br", "443",
       "/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc", 443, true},
      {"https://host:8443", "https", "host", "8443", "/", 8443, true},
      {"http://host", "http", "host", "80", "/", 80, false},
      {"HTTPS://Host/a?b=1&c=2", "HTTPS", "Host", "443", "/a?b=1&c=2", 443, true},
      {"http://user:senha@host:8080/x", "http", "host", "8080", "/x", 8080, false},
      {"https://[::1]:9443/p", "https", "::1", "9443", "/p", 9443, true},
      {"host.com/caminho", "http", "host.com", "80", "/caminho", 80, false},
      {"ftp://arquivos/x", "ftp", "arquivos", "21", "/x", 21, false},
      {"https:///sem-host", "https", "localhost", "443", "/sem-host", 443, true},
      {"http://host?q=1#frag", "http", "host", "80", "/?q=1", 80, false},
      {"https://host:abc/", "https", "host", "abc", "/", 443, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.url);
    TZIDiWinHTTPReqResp r;
    r.SetURL(c.url);
    EXPECT_EQ(r.Prot(), c.prot);
    EXPECT_EQ(r.Host(), c.host);
    EXPECT_EQ(r.Port(), c.port);
    EXPECT_EQ(r.URI(), c.uri);
    EXPECT_EQ(r.PortNumber(), c.numero);
    EXPECT_EQ(r.UseSSL(), c.ssl);
  }
}

TEST(TZIDiWinReqResp, ComposesTheHeaderBlock) {
  struct Caso {
    const char* url;
    const char* mime;
    const char* charsets;
    const char* soapAction;
    const char* esperado;
  } casos[] = {
      // Host alone only on the scheme's own default port.
      {"https://h/x", "text/xml", "utf-8", "",
       "Host: h\r\nContent-Type: text/xml; charset=utf-8\r\nAccept-Charset: utf-8\r\n"},
      {"https://h:8443/x", "", "utf-8", "", "Host: h:8443\r\nAccept-Charset: utf-8\r\n"},
      {"http://h:443/x", "", "", "", "Host: h:443\r\n"},
      {"http://h/x", "", "", "", "Host: h\r\n"},
      {"https://h:80/x", "", "", "", "Host: h:80\r\n"},
      {"https://[::1]:9443/x", "", "", "", "Host: [::1]:9443\r\n"},
      // One charset parameter, whatever the letter case of the one given.
      {"https://h/x", "application/soap+xml; charset=utf-8", "utf-8", "",
       "Host: h\r\nContent-Type: application/soap+xml; charset=utf-8\r\nAccept-Charset: utf-8\r\n"},
      {"https://h/x", "text/xml; Charset=ISO-8859-1", "utf-8", "",
       "Host: h\r\nContent-Type: text/xml; Charset=ISO-8859-1\r\nAccept-Charset: utf-8\r\n"},
      {"https://h/x", "text/xml", "", "", "Host: h\r\nContent-Type: text/xml\r\n"},
      // The action in double quotes, a quote inside doubled.
      {"https://h/x", "", "", "urn:a\"b", "Host: h\r\nSOAPAction: \"urn:a\"\"b\"\r\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.url + std::string(" ") + c.mime);
    TZIDiWinHTTPReqResp r;
    r.SetURL(c.url);
    r.MimeType = c.mime;
    r.Charsets = c.charsets;
    r.SOAPAction = c.soapAction;
    EXPECT_EQ(r.BuildHeaders(), c.esperado);
  }
}

TEST(TZIDiWinReqResp, KeepsGivenLinesBetweenHostAndItsOwnAndComposesTheSameBlockTwice) {
  TZIDiWinHTTPReqResp r;
  r.SetURL("https://h:8443/x");
  r.MimeType = "text/xml";
  r.SOAPAction = "urn:teste";
  r.HeaderReq.AddHeader("Authorization", "Bearer abc");
  r.HeaderReq.AddHeader("SOAPAction", "\"antiga\"");
  const std::string esperado =
      "Host: h:8443\r\nAuthorization: Bearer abc\r\nSOAPAction: \"urn:teste\"\r\n"
      "Content-Type: text/xml; charset=utf-8\r\nAccept-Charset: utf-8\r\n";
  EXPECT_EQ(r.BuildHeaders(), esperado);
  EXPECT_EQ(r.BuildHeaders(), esperado);
}

TEST(TZIDiWinReqResp, MethodIsUpperCaseAndClearRestoresTheDefaults) {
  TZIDiWinHTTPReqResp r;
  r.SetMethod("post");
  EXPECT_EQ(r.Method(), "POST");
  r.SetURL("https://h/x");
  r.LogFile = "trace.log";
  r.MimeType = "text/xml";
  r.TimeOut = 1;
  r.SSLType = LT_TLSv1_2;
  r.ProxyHost = "proxy";
  r.Clear();
  EXPECT_EQ(r.Method(), "GET");
  EXPECT_EQ(r.MimeType, "text/html");
  EXPECT_EQ(r.Charsets, "utf-8");
  EXPECT_EQ(r.TimeOut, 10000);
  EXPECT_EQ(r.SSLType, LT_all);
  // Not touched by Clear.
  EXPECT_EQ(r.URL(), "https://h/x");
  EXPECT_EQ(r.LogFile, "trace.log");
  EXPECT_EQ(r.ProxyHost, "proxy");
}

TEST(TZIDiWinReqResp, ProxyHostAndPortAddsOnlyANonZeroPort) {
  TZIDiWinHTTPReqResp r;
  r.ProxyHost = "proxy";
  EXPECT_EQ(r.ProxyHostAndPort(), "proxy");
  r.ProxyPort = "0";
  EXPECT_EQ(r.ProxyHostAndPort(), "proxy");
  r.ProxyPort = "x";
  EXPECT_EQ(r.ProxyHostAndPort(), "proxy");
  r.ProxyPort = "3128";
  EXPECT_EQ(r.ProxyHostAndPort(), "proxy:3128");
}

TEST(TZIDiWinReqResp, ErrorTexts) {
  struct Caso {
    int codigo;
    const char* texto;
  } casos[] = {
      {12002, "Erro: 12002 - TimeOut de Requisição"},
      {12029, "Erro: 12029 - Conexão com o Servidor falhou"},
      {12045, "Erro: 12045 - Certificado raiz não é confiável pelo provedor de confiança"},
      {12186, "Erro: 12186 - Falha ao obter a Chave Privada do Certificado para comunicação segura"},
      {12017, "Erro: 12017 - Conexão foi abortada"},
      {12999, "Erro: 12999 - "},
      {0, ""},
  };
  TZIDiWinHTTPReqResp r;
  for (const auto& c : casos) EXPECT_EQ(r.GetWinInetError(c.codigo), c.texto) << c.codigo;

  EXPECT_EQ(DicaVerificacaoServidor(12029), "");
  EXPECT_NE(DicaVerificacaoServidor(12045).find("\r\nVerifique a configuração \"ArquivoCA\""), std::string::npos);
  EXPECT_NE(DicaVerificacaoServidor(12175).find("ArquivoCA"), std::string::npos);
}

TEST(ProxyDoAmbiente, TakesTheVariableOfTheProtocolAndHonoursNoProxy) {
  struct Caso {
    const char* https;
    const char* http;
    const char* noProxy;
    const char* prot;
    const char* host;
    const char* proxy;
    const char* usuario;
  } casos[] = {
      {"http://10.1.1.1:3128/", nullptr, nullptr, "https", "h.gov.br", "10.1.1.1:3128", ""},
      {"proxy:8080", nullptr, nullptr, "https", "h.gov.br", "proxy:8080", ""},
      {"http://u:s@proxy:8080", nullptr, nullptr, "https", "h.gov.br", "proxy:8080", "u"},
      {nullptr, "http://proxy:8080", nullptr, "https", "h.gov.br", "", ""},
      {nullptr, "http://proxy:8080", nullptr, "http", "h.gov.br", "proxy:8080", ""},
      {"socks5://proxy:1080", nullptr, nullptr, "https", "h.gov.br", "", ""},
      {"proxy:8080", nullptr, "localhost,.gov.br", "https", "h.gov.br", "", ""},
      {"proxy:8080", nullptr, "gov.br", "https", "webservices.h.gov.br", "", ""},
      {"proxy:8080", nullptr, "esocial.gov.br", "https", "outro.gov.br", "proxy:8080", ""},
      {"proxy:8080", nullptr, "*", "https", "h", "", ""},
      {"proxy:8080", nullptr, " 127.0.0.1:443 , x", "https", "127.0.0.1", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.prot) + " " + c.host);
    testhttp::ScopedEnv a("https_proxy", c.https), b("HTTPS_PROXY", nullptr), d("http_proxy", c.http),
        e("no_proxy", c.noProxy), f("NO_PROXY", nullptr);
    std::string usuario, senha;
    EXPECT_EQ(ProxyDoAmbiente(c.prot, c.host, usuario, senha), c.proxy);
    EXPECT_EQ(usuario, c.usuario);
  }
}

TEST(FaixaTLS, LtAllIsTheLibraryDefaultAndSslIsRefused) {
  struct Caso {
    TSSLType tipo;
    bool ok;
    TZIDiVersaoTLS minima;
    TZIDiVersaoTLS maxima;
  } casos[] = {
      {LT_all, true, tlsPadrao, tlsPadrao},     {LT_SSHv2, true, tlsPadrao, tlsPadrao},
      {LT_TLSv1, true, tls1_0, tls1_0},         {LT_TLSv1_1, true, tls1_1, tls1_1},
      {LT_TLSv1_2, true, tls1_2, tls1_2},       {LT_TLSv1_3, true, tls1_3, tls1_3},
      {LT_SSLv2, false, tlsPadrao, tlsPadrao},  {LT_SSLv3, false, tlsPadrao, tlsPadrao},
  };
  for (const auto& c : casos) {
    TZIDiVersaoTLS minima = tlsPadrao, maxima = tlsPadrao;
    EXPECT_EQ(FaixaTLS(c.tipo, minima, maxima), c.ok) << c.tipo;
    EXPECT_EQ(minima, c.minima) << c.tipo;
    EXPECT_EQ(maxima, c.maxima) << c.tipo;
  }
}

}  // namespace
