// The four transports of the facade against the local HTTPS server that demands the test client
// certificate: what arrives on the wire, status and redirection rules, failures and their texts.
#include <gtest/gtest.h>

#include <openssl/ssl.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "framework/VAZaZIdHttpOpenSSL.h"
#include "framework/VAZaZIdHttpWinApi.h"
#include "framework/VAZaZIdSSL.h"
#include "support/ExternalTool.h"
#include "support/HttpsTestFixture.h"
#include "support/TestSupport.h"

namespace {

using namespace testhttp;

// The text holds accented letters and a euro sign, which take more than one byte each in UTF-8.
// Its size() is therefore a byte count larger than the number of characters, and a transport that
// re-encoded the body or counted characters would fail the body or Content-Length check.
const std::string kEnvelope =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
    "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><dados>Ação, çedilha e "
    "€</dados></soap12:Body></soap12:Envelope>";

// One row of expectations per transport. The tests read the flags instead of branching on the
// library, so a difference in behaviour between transports belongs here as a field rather than as
// a condition inside a test.
struct Transporte {
  TSSLHttpLib lib;
  const char* nome;
  const char* agente;
  bool acceptCharset;
  bool authorization;
  bool segueRedirecionamento;
};

// The names become the suffixes of the generated tests, so they must be unique and hold only
// letters, digits or underscores. The last row shares the agent text of WinINet but is expected to
// send neither Accept-Charset nor Authorization, although the test passes it a token like the
// others.
const Transporte kTransportes[] = {
    {httpWinHttp, "WinHttp", "WinHTTP ZIDi/1.0", true, true, true},
    {httpWinINet, "WinINet", "WinINet ZIDi/1.0", true, true, true},
    {httpOpenSSL, "OpenSSL", "Synapse OpenSSL ZIDi/1.0", false, true, false},
    {httpIndy, "SoapRequest", "WinINet ZIDi/1.0", false, false, true},
};

// GoogleTest finds this function by argument-dependent lookup when it describes a parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const Transporte& t, std::ostream* os) { *os << t.nome; }

class TransporteTest : public ::testing::TestWithParam<Transporte> {};

std::string NomeTransporte(const ::testing::TestParamInfo<Transporte>& info) { return info.param.nome; }

INSTANTIATE_TEST_SUITE_P(Todos, TransporteTest, ::testing::ValuesIn(kTransportes), NomeTransporte);

// ---- what arrives -------------------------------------------------------------------------------

TEST_P(TransporteTest, PostArrivesWithTheTransportsHeadersAndTheExactBody) {
  const Transporte& t = GetParam();
  TestHttpServer server;
  TDFeSSL ssl;
  ConfigurarFacade(ssl, t.lib);

  // A separate copy is sent, so that the comparison near the end of the test can tell whether
  // Enviar altered it.
  std::string envelope = kEnvelope;
  // The fourth argument, the content type, is left empty here, and the SOAP 1.2 type with charset
  // utf-8 is expected on the wire in its place.
  std::string resposta = ssl.Enviar(envelope, server.Url("/servico/echo"), "urn:teste", "", "Bearer ABC123");

  auto reqs = server.Requests();
  // The check is an ASSERT because the next line indexes the list; with no request recorded, going
  // on would read past its end. It also catches a transport that silently sends the request twice.
  ASSERT_EQ(reqs.size(), 1u);
  const Request& r = reqs[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.version, "HTTP/1.1");
  EXPECT_EQ(r.target, "/servico/echo");
  EXPECT_EQ(r.HeaderValue("Host"), "127.0.0.1:" + std::to_string(server.Port()));
  EXPECT_EQ(r.HeaderCount("Host"), 1);
  EXPECT_EQ(r.HeaderValue("Content-Type"), "application/soap+xml; charset=utf-8");
  EXPECT_EQ(r.HeaderCount("Content-Type"), 1);
  // A header that was not sent is expected to read as an empty string, which is how one comparison
  // covers both kinds of transport.
  EXPECT_EQ(r.HeaderValue("Accept-Charset"), t.acceptCharset ? "utf-8" : "");
  // The action travels between double quotes: urn:teste given by the caller arrives as "urn:teste"
  // with the quotes as part of the header value.
  EXPECT_EQ(r.HeaderValue("SOAPAction"), "\"urn:teste\"");
  EXPECT_EQ(r.HeaderValue("Authorization"), t.authorization ? "Bearer ABC123" : "");
  EXPECT_EQ(r.HeaderValue("User-Agent"), t.agente);
  // These headers are ones an HTTP library may add by itself. Counting them at zero pins the
  // request to what the facade intends to send.
  EXPECT_EQ(r.HeaderCount("Expect"), 0);
  EXPECT_EQ(r.HeaderCount("Accept"), 0);
  EXPECT_EQ(r.HeaderCount("Accept-Encoding"), 0);
  EXPECT_EQ(r.body, kEnvelope);
  EXPECT_EQ(r.HeaderValue("Content-Length"), std::to_string(kEnvelope.size()));
  // The subject comes from the server's side of the connection, so it proves that the client
  // certificate was really presented during the handshake and not merely configured.
  EXPECT_NE(r.clientCertSubject.find("EMPRESA TESTE LTDA:11222333000181"), std::string::npos);

  // The expected answer is rebuilt from the request the server recorded, so the response body is
  // compared whole and not just searched for a fragment.
  EXPECT_EQ(resposta, EchoJson(r));
  EXPECT_EQ(envelope, kEnvelope);  // the caller's text is left unchanged
  EXPECT_EQ(ssl.HTTPResultCode(), 200);
  EXPECT_EQ(ssl.InternalErrorCode(), 0);
  EXPECT_EQ(ssl.SSLHttpClass()->HeaderResp.GetHeaderValue("Content-Type"), "application/json");
}

// The batch grows until it reaches at least 3 MiB (3145728 bytes), far more than one read or write
// buffer, so a transport that stops after a partial write is caught by the final comparison.
TEST_P(TransporteTest, LargeBatchGoesOutWholeWithoutExpectContinue) {
  TestHttpServer server;
  TDFeSSL ssl;
  ConfigurarFacade(ssl, GetParam().lib);
  std::string lote = "<lote>";
  while (lote.size() < 3 * 1024 * 1024) lote += "<evento Id=\"ID1112223330001812024010112000000001\">dados</evento>";
  lote += "</lote>";
  std::string copia = lote;
  ssl.Enviar(copia, server.Url("/lote"), "urn:lote");
  auto reqs = server.Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].HeaderCount("Expect"), 0);
  // The texts are compared inside EXPECT_TRUE because EXPECT_EQ would print both of them,
  // megabytes each, on a failure.
  EXPECT_TRUE(reqs[0].body == lote);
}

// The method is not passed by the caller: it follows from the content, POST when there is some and
// GET when it is empty. An empty action likewise means that no SOAPAction header is sent, not one
// with an empty value.
TEST_P(TransporteTest, EmptyContentIsAGetWithoutBody) {
  TestHttpServer server;
  TDFeSSL ssl;
  ConfigurarFacade(ssl, GetParam().lib);
  std::string vazio;
  ssl.Enviar(vazio, server.Url("/consulta?x=1"), "", "text/xml");
  auto reqs = server.Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "GET");
  EXPECT_EQ(reqs[0].target, "/consulta?x=1");
  EXPECT_EQ(reqs[0].body, "");
  EXPECT_EQ(reqs[0].HeaderCount("SOAPAction"), 0);
}

TEST_P(TransporteTest, WithoutTheClientCertificateTheServerRefusesTheHandshake) {
  TestHttpServer server;
  TDFeSSL ssl;
  ConfigurarFacade(ssl, GetParam().lib);
  ssl.UseCertificateHTTP = false;
  std::string envelope = kEnvelope;
  // MensagemDe runs the call and gives back the text of the error it raised, or "<no error>" when
  // nothing was raised, so a call that wrongly succeeds fails the prefix check below.
  std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/echo"), "urn:teste"); });
  EXPECT_EQ(msg.rfind("Erro Interno: ", 0), 0u) << msg;
  EXPECT_TRUE(server.Requests().empty());
  // The server notes a failed handshake on its own side, possibly after the client has already
  // seen the error, which is why the count is waited for instead of read at once.
  EXPECT_GE(server.WaitForFailedHandshakes(1), 1);
  EXPECT_TRUE(TravaLivre(ssl));
}

// ---- answers ------------------------------------------------------------------------------------

TEST_P(TransporteTest, OnlyStatus200To202IsASuccess) {
  TestHttpServer server;
  TDFeSSL ssl;
  ConfigurarFacade(ssl, GetParam().lib);
  const std::string falha = "<soap:Fault><soap:Reason>Falhou</soap:Reason></soap:Fault>";

  std::string envelope = kEnvelope;
  std::string msg =
      MensagemDe([&] { ssl.Enviar(envelope, server.Url("/status/500?body=" + PercentEncode(falha)), "a"); });
  // The error text opens with the internal code, the HTTP status and the URL, each ending in CR
  // LF, and closes with the body of the answer. Only this head and the tail are compared, so the
  // wording between them may change. The internal code is 0 because the exchange itself worked and
  // only the status was refused.
  const std::string esperado = "Erro Interno: 0\r\nErro HTTP: 500\r\nURL: " +
                               server.Url("/status/500?body=" + PercentEncode(falha)) + "\r\n";
  EXPECT_EQ(msg.substr(0, esperado.size()), esperado);
  EXPECT_EQ(msg.substr(msg.size() - falha.size()), falha);
  EXPECT_EQ(ssl.HTTPResultCode(), 500);

  // 204 is a success in HTTP terms but lies outside 200 to 202, so it must raise an error like the
  // 500 above.
  msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/status/204"), "a"); });
  EXPECT_NE(msg.find("\r\nErro HTTP: 204\r\n"), std::string::npos) << msg;

  // 202 is the upper end of the accepted range. It follows two failures on the same facade, so it
  // also shows that HTTPResultCode is replaced by each request and that an earlier error does not
  // stick.
  std::string resposta = ssl.Enviar(envelope, server.Url("/status/202?body=aceito"), "a");
  EXPECT_EQ(resposta, "aceito");
  EXPECT_EQ(ssl.HTTPResultCode(), 202);
  EXPECT_TRUE(TravaLivre(ssl));
}

TEST_P(TransporteTest, ARefusedConnectionGivesTheConnectionFailedText) {
  TDFeSSL ssl;
  ConfigurarFacade(ssl, GetParam().lib);
  std::string envelope = kEnvelope;
  // PortaFechada supplies a port on which nothing listens, so the connection is refused at once
  // and no time-out is involved.
  const std::string url = "https://127.0.0.1:" + std::to_string(PortaFechada()) + "/servico";
  std::string msg = MensagemDe([&] { ssl.Enviar(envelope, url, "urn:teste"); });
  // The whole text is compared. The HTTP status is 0 because no answer ever came, and the last
  // sentence tells the user that not one byte was received.
  EXPECT_EQ(msg, "Erro Interno: 12029\r\nErro HTTP: 0\r\nURL: " + url +
                     "\r\nErro: 12029 - Conexão com o Servidor falhou\r\nNenhum byte da resposta foi recebido.");
  EXPECT_EQ(ssl.InternalErrorCode(), 12029);
  EXPECT_TRUE(TravaLivre(ssl));
}

TEST_P(TransporteTest, AServerThatDoesNotAnswerWithinTheTimeOutGivesTheTimeOutText) {
  TestHttpServer server;
  TDFeSSL ssl;
  // The limit of 400 ms is well below the 5000 ms for which the server holds its answer, so the
  // time-out has to come first, with a wide margin for slow machines.
  ConfigurarFacade(ssl, GetParam().lib, 400);
  std::string envelope = kEnvelope;
  std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/delay/5000"), "urn:teste"); });
  EXPECT_NE(msg.find("\r\nErro: 12002 - TimeOut de Requisição\r\n"), std::string::npos) << msg;
  EXPECT_EQ(msg.rfind("Erro Interno: 12002\r\n", 0), 0u) << msg;
  EXPECT_TRUE(TravaLivre(ssl));
}

TEST_P(TransporteTest, TheTimeOutIsIdleTimeSoAnAnswerThatKeepsFlowingIsNeverCut) {
  TestHttpServer server;
  TDFeSSL ssl;
  // The answer takes about 2.5 s in all, with a piece every 250 ms.
  ConfigurarFacade(ssl, GetParam().lib, 1500);
  std::string envelope = kEnvelope;
  // The limit of 1500 ms lies between the gap of 250 ms and the total of about 2500 ms. A
  // transport that measured the whole request would cut the answer after 1.5 s, while one that
  // measures silence never sees more than a quarter of a second.
  std::string resposta = ssl.Enviar(envelope, server.Url("/trickle/250"), "urn:teste");
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(resposta, EchoJson(server.Requests()[0]));
}

TEST_P(TransporteTest, AbortarFromAnotherThreadStopsTheRequest) {
  TestHttpServer server;
  TDFeSSL ssl;
  // The limit of 30 s is longer than the 20 s delay of the server, so an early end of the request
  // can come only from the abort.
  ConfigurarFacade(ssl, GetParam().lib, 30000);
  std::string envelope = kEnvelope;
  // The loop polls up to 400 times at 10 ms, about 4 s at most, and then aborts even if no request
  // was seen, so the test cannot hang here. Aborting before the request has reached the server
  // would exercise a different state of the transport.
  std::thread abortador([&] {
    // Abort once the request is on the server (it waits there for 20 s).
    for (int i = 0; i < 400 && server.Requests().empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ssl.SSLHttpClass()->Abortar();
  });
  std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/delay/20000"), "urn:teste"); });
  // The thread holds references to the local server and facade. It must be joined before the
  // facade is used again, and a thread still joinable when destroyed would end the whole program.
  abortador.join();
  EXPECT_NE(msg.find("Conexão foi abortada"), std::string::npos) << msg;
  EXPECT_TRUE(TravaLivre(ssl));
  // The transport works again afterwards.
  EXPECT_NO_THROW(ssl.Enviar(envelope, server.Url("/echo"), "urn:teste"));
}

TEST_P(TransporteTest, RedirectionsFollowTheTransportsRules) {
  TestHttpServer server;
  TDFeSSL ssl;
  ConfigurarFacade(ssl, GetParam().lib);
  std::string envelope = kEnvelope;
  // The number at the end counts the redirections still to come: redirect/1 points to redirect/0,
  // which gives the final answer.
  const std::string url = server.Url("/servico/redirect/1");
  if (!GetParam().segueRedirecionamento) {
    // This transport returns the 30x answer as it is.
    std::string msg = MensagemDe([&] { ssl.Enviar(envelope, url, "urn:teste", "", "Bearer X"); });
    EXPECT_NE(msg.find("\r\nErro HTTP: 302\r\n"), std::string::npos) << msg;
    EXPECT_EQ(server.Requests().size(), 1u);
    return;
  }
  ssl.Enviar(envelope, url, "urn:teste", "", "Bearer X");
  auto reqs = server.Requests();
  // Two requests are expected, the original POST and the one that follows the 302, so the checks
  // below read the second entry as the redirected request.
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[0].method, "POST");
  // A relative location is resolved against the URL up to its last "/"; the next pass is a GET
  // without body and without the Authorization header.
  EXPECT_EQ(reqs[1].target, "/servico/redirect/0");
  EXPECT_EQ(reqs[1].method, "GET");
  EXPECT_EQ(reqs[1].body, "");
  // The token was given for the first address; sending it on would hand it to whichever server the
  // Location names.
  EXPECT_EQ(reqs[1].HeaderCount("Authorization"), 0);
  EXPECT_EQ(reqs[1].HeaderCount("Content-Length"), 0);
  EXPECT_EQ(ssl.HTTPResultCode(), 200);
}

// ---- server verification ------------------------------------------------------------------------

TEST_P(TransporteTest, AServerCertificateFromAnUnknownCaIsRefusedWithTheUnknownRootText) {
  TDFeSSL ssl;
  ConfigurarFacade(ssl, GetParam().lib);
  std::string envelope = kEnvelope;
  {
    // The test server's own CA is not in the system store: without ArquivoCA it is unknown.
    TestHttpServer server;
    // ConfigurarFacade makes the facade trust the test CA, so the setting is cleared after that
    // call. The client certificate and the rest of the setup stay in place.
    ssl.ArquivoCA.clear();
    std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/echo"), "urn:teste"); });
    EXPECT_EQ(msg.rfind("Erro Interno: 12045\r\nErro HTTP: 0\r\n", 0), 0u) << msg;
    EXPECT_NE(msg.find("\r\nErro: 12045 - Certificado raiz não é confiável pelo provedor de confiança\r\n"
                       "Verifique a configuração \"ArquivoCA\" (\"Arquivo de Certificados Raiz (CA)\", na página "
                       "\"Certificado\"): arquivo PEM ou DER com as autoridades certificadoras raiz do servidor"),
              std::string::npos)
        << msg;
    // An empty list shows that the server was rejected during the handshake, before the envelope
    // left the client.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(TravaLivre(ssl));

    // The root given as a DER file is trusted as the PEM one is.
    testing_support::TempDir dir;
    const std::string der = dir.File("raiz.der");
    std::string saida;
    ASSERT_EQ(testpki::RunTool({"openssl", "x509", "-in", TestCaFile(), "-outform", "DER", "-out", der}, &saida), 0)
        << saida;
    // The same facade has just failed with an unknown root. The next Enviar must therefore pick up
    // the new file and not keep trust settings from the earlier attempt.
    ssl.ArquivoCA = der;
    EXPECT_NO_THROW(ssl.Enviar(envelope, server.Url("/echo"), "urn:teste"));
    // And as an OpenSSL trusted certificate ("BEGIN TRUSTED CERTIFICATE"), as trust bundles hold it.
    const std::string confiavel = dir.File("raiz-confiavel.pem");
    ASSERT_EQ(testpki::RunTool({"openssl", "x509", "-in", TestCaFile(), "-trustout", "-addtrust", "serverAuth", "-out",
                                confiavel},
                               &saida),
              0)
        << saida;
    // Makes sure that the tool really wrote the trusted form. With an ordinary PEM certificate the
    // next request would pass without testing that format.
    ASSERT_NE(testing_support::ReadFile(confiavel).find("BEGIN TRUSTED CERTIFICATE"), std::string::npos);
    ssl.ArquivoCA = confiavel;
    EXPECT_NO_THROW(ssl.Enviar(envelope, server.Url("/echo"), "urn:teste"));
    // The root is taken away again, so the last request can succeed only because verification is
    // off.
    ssl.ArquivoCA.clear();

    // Verification switched off by the user's explicit choice.
    ssl.VerificarCertificadoServidor = false;
    EXPECT_NO_THROW(ssl.Enviar(envelope, server.Url("/echo"), "urn:teste"));
  }
}

// ---- protocol choice ----------------------------------------------------------------------------

TEST_P(TransporteTest, SslChoicesAreRefusedBeforeAnythingIsSent) {
  TestHttpServer server;
  TDFeSSL ssl;
  ConfigurarFacade(ssl, GetParam().lib);
  std::string envelope = kEnvelope;
  // The WinINet-based transports leave the protocol to the library (the choice plays no part).
  const bool escolhe = GetParam().lib == httpWinHttp || GetParam().lib == httpOpenSSL;
  for (TSSLType tipo : {LT_SSLv2, LT_SSLv3}) {
    ssl.SSLType = tipo;
    std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/echo"), "urn:teste"); });
    if (!escolhe) {
      EXPECT_EQ(msg, "<no error>");
      continue;
    }
    EXPECT_EQ(msg.rfind("Erro Interno: ", 0), 0u) << msg;
    if (GetParam().lib == httpOpenSSL) {
      // The OpenSSL transport names both the library version found at run time and the refused
      // protocol. The version is read from the library here too, so the test does not depend on
      // the one installed.
      const std::string nome = tipo == LT_SSLv2 ? "LT_SSLv2" : "LT_SSLv3";
      EXPECT_NE(msg.find(std::string(OpenSSL_version(OPENSSL_VERSION)) + ", não suporta " + nome),
                std::string::npos)
          << msg;
    } else {
      EXPECT_NE(msg.find("Erro: 12157 - Erro relacionado ao Canal Seguro"), std::string::npos) << msg;
    }
    EXPECT_TRUE(TravaLivre(ssl));
  }
  if (escolhe) {
    // Connections are counted, not requests: the refusal has to come before any connection is
    // opened. The transports that ignore the choice do connect, so the check is limited to the
    // others.
    EXPECT_EQ(server.Connections(), 0);
  }
}

// ---- single-transport rules ---------------------------------------------------------------------

TEST(TransporteWinHttp, AfterTenRedirectionsTheLast30xAnswerIsReturned) {
  TestHttpServer server;
  TDFeSSL ssl;
  ConfigurarFacade(ssl, httpWinHttp);
  std::string envelope = kEnvelope;
  std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/a/loop"), "urn:teste"); });
  EXPECT_NE(msg.find("\r\nErro HTTP: 302\r\n"), std::string::npos) << msg;
  // The loop answers with a redirection each time, so the count is the original request plus the
  // ten followed ones, 11 in all. The eleventh 302 is not followed and surfaces as an HTTP error.
  EXPECT_EQ(server.Requests().size(), 11u);
  EXPECT_EQ(server.Requests().back().target, "/a/loop");
  EXPECT_TRUE(TravaLivre(ssl));
}

TEST(TransporteWinHttp, LocationRulesAndMethodChanges) {
  // The location in each target is percent-encoded so that it survives as one query value:
  // c%3Bx%3D1 reaches the Location header as c;x=1, is cut to c and resolves to /a/c, while
  // fim%3Fq%3D1 becomes fim?q=1 and keeps its query.
  struct Caso {
    const char* alvo;
    const char* destino;
    const char* metodo;
  } casos[] = {
      {"/a/b/c?status=302&location=%2Fraiz", "/raiz", "GET"},  // a path from the root
      {"/a/b?status=301&location=c%3Bx%3D1", "/a/c", "GET"},   // cut at ";"
      {"/a/b?status=303&location=fim%3Fq%3D1", "/a/fim?q=1", "GET"},
      {"/a/b?status=307&location=fim", "/a/fim", "POST"},      // 307 keeps the method
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.alvo);
    // A new server for each case keeps the recorded list to exactly two entries, the original
    // request and its redirection.
    TestHttpServer server;
    TDFeSSL ssl;
    ConfigurarFacade(ssl, httpWinHttp);
    std::string envelope = kEnvelope;
    ssl.Enviar(envelope, server.Url(c.alvo), "urn:teste");
    auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[1].target, c.destino);
    EXPECT_EQ(reqs[1].method, c.metodo);
    EXPECT_EQ(reqs[1].body, "");  // the body is never sent again
  }

  // An absolute location.
  TestHttpServer destino;
  TestHttpServer server;
  TDFeSSL ssl;
  ConfigurarFacade(ssl, httpWinHttp);
  std::string envelope = kEnvelope;
  ssl.Enviar(envelope, server.Url("/x?status=302&location=" + PercentEncode(destino.Url("/outro"))), "urn:teste");
  ASSERT_EQ(destino.Requests().size(), 1u);
  EXPECT_EQ(destino.Requests()[0].target, "/outro");
  EXPECT_EQ(destino.Requests()[0].HeaderValue("Host"), "127.0.0.1:" + std::to_string(destino.Port()));
}

TEST(TransporteWinHttp, ServerCertificateProblemsOtherThanTheRootGiveTheCertificateErrorText) {
  struct Caso {
    const char* nome;
    testpki::CertSpec pedido;
  };
  // Each request for a certificate carries a single defect. This one is current and meant for a
  // server but names another host, while the next has the right address and is out of date.
  testpki::CertSpec outroNome;
  outroNome.commonName = "outro.exemplo";
  outroNome.dnsNames = {"outro.exemplo"};
  outroNome.serverAuth = true;
  testpki::CertSpec vencido;
  vencido.commonName = "127.0.0.1";
  vencido.ipAddresses = {"127.0.0.1"};
  vencido.serverAuth = true;
  // Both limits are offsets in seconds from now, with 86400 to the day: valid from ten days ago
  // until yesterday.
  vencido.notBeforeSeconds = -10 * 86400;
  vencido.notAfterSeconds = -86400;
  for (const Caso& c : {Caso{"host name", outroNome}, Caso{"expired", vencido}}) {
    SCOPED_TRACE(c.nome);
    // The certificate is issued by the same shared PKI whose root the facade trusts. Its chain is
    // therefore accepted, and the error must be 12175 for the certificate itself, not 12045 for an
    // unknown root.
    testpki::Cert cert = testpki::TestPki::Shared().Issue(c.pedido);
    ServerOptions o;
    o.certPem = cert.CertPem();
    o.keyPem = cert.KeyPem();
    TestHttpServer server(o);
    TDFeSSL ssl;
    ConfigurarFacade(ssl, httpWinHttp);
    std::string envelope = kEnvelope;
    std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/echo"), "urn:teste"); });
    EXPECT_NE(msg.find("\r\nErro: 12175 - Um ou mais erros foram encontrados no certificado"), std::string::npos)
        << msg;
    EXPECT_NE(msg.find("ArquivoCA"), std::string::npos);
    EXPECT_TRUE(server.Requests().empty());
  }
}

TEST(TransporteWinHttp, UnknownCaByADifferentAuthority) {
  // A separate PKI has its own root. The certificate is right in every other respect, with the
  // proper address and server usage, so only the authority can be the cause of the refusal. Unlike
  // the earlier test, ArquivoCA is set here but does not contain that root.
  testpki::TestPki outra;
  testpki::CertSpec pedido;
  pedido.commonName = "127.0.0.1";
  pedido.ipAddresses = {"127.0.0.1"};
  pedido.serverAuth = true;
  testpki::Cert cert = outra.Issue(pedido);
  ServerOptions o;
  o.certPem = cert.CertPem();
  o.keyPem = cert.KeyPem();
  TestHttpServer server(o);
  TDFeSSL ssl;
  ConfigurarFacade(ssl, httpWinHttp);  // trusts the project's test CA only
  std::string envelope = kEnvelope;
  std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/echo"), "urn:teste"); });
  EXPECT_EQ(msg.rfind("Erro Interno: 12045\r\n", 0), 0u) << msg;
}

TEST(TransporteWinHttp, LtAllNegotiatesWithATls12OnlyServerAndTls13MeansTls13) {
  ServerOptions o;
  // With TLS 1.2 as the highest version of this server, LT_all has to settle on 1.2, and a choice
  // of exactly 1.3 leaves no version in common, which ends in error 12157.
  o.maxTlsVersion = TLS1_2_VERSION;
  TestHttpServer server(o);
  TDFeSSL ssl;
  ConfigurarFacade(ssl, httpWinHttp);
  std::string envelope = kEnvelope;
  ssl.SSLType = LT_all;
  EXPECT_NO_THROW(ssl.Enviar(envelope, server.Url("/echo"), "a"));
  ssl.SSLType = LT_TLSv1_2;
  EXPECT_NO_THROW(ssl.Enviar(envelope, server.Url("/echo"), "a"));
  ssl.SSLType = LT_TLSv1_3;
  std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/echo"), "a"); });
  EXPECT_NE(msg.find("Erro Interno: 12157"), std::string::npos) << msg;
  // Only the first two attempts got as far as a request; the third failed in the handshake.
  EXPECT_EQ(server.Requests().size(), 2u);

  ServerOptions o13;
  o13.minTlsVersion = TLS1_3_VERSION;
  TestHttpServer server13(o13);
  // The facade still holds LT_TLSv1_3 from the failed attempt, so this also shows that the choice
  // works once the server offers that version.
  EXPECT_NO_THROW(ssl.Enviar(envelope, server13.Url("/echo"), "a"));
}

TEST(TransporteWinHttp, MalformedUrlsGiveAClearError) {
  // The ports lie just outside what is usable: 99999 is above the limit of 65535, and 0 cannot be
  // connected to. An unknown scheme has its own code, 12006, apart from the 12005 of a malformed
  // address.
  struct Caso {
    std::string url;
    const char* erro;
  } casos[] = {
      {"https://127.0.0.1:99999/x", "Erro: 12005 - A URL é inválida"},
      {"https://127.0.0.1:0/x", "Erro: 12005 - A URL é inválida"},
      {"https://127.0.0.1/a b", "Erro: 12005 - A URL é inválida"},
      {"gopher://127.0.0.1/x", "Erro: 12006 - O protocolo da URL não é reconhecido ou não é suportado"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.url);
    TDFeSSL ssl;
    ConfigurarFacade(ssl, httpWinHttp);
    std::string envelope = kEnvelope;
    std::string msg = MensagemDe([&] { ssl.Enviar(envelope, c.url, "a"); });
    EXPECT_NE(msg.find(c.erro), std::string::npos) << msg;
    EXPECT_TRUE(TravaLivre(ssl));
  }
}

TEST(TransporteWinHttp, ProxyFromTheEnvironmentWhenNoneIsConfigured) {
  TestHttpServer server;
  TestConnectProxy proxy;
  ScopedEnv a("https_proxy", ("http://127.0.0.1:" + std::to_string(proxy.Port())).c_str());
  ScopedEnv b("no_proxy", nullptr), c("NO_PROXY", nullptr);
  TDFeSSL ssl;
  ConfigurarFacade(ssl, httpWinHttp);
  std::string envelope = kEnvelope;
  ssl.Enviar(envelope, server.Url("/echo"), "urn:teste");
  ASSERT_EQ(proxy.Targets().size(), 1u);
  EXPECT_EQ(proxy.Targets()[0], "127.0.0.1:" + std::to_string(server.Port()));
  ASSERT_EQ(server.Requests().size(), 1u);
  // The proxy only opens a tunnel, so the request inside it still names the server as Host, not
  // the proxy.
  EXPECT_EQ(server.Requests()[0].HeaderValue("Host"), "127.0.0.1:" + std::to_string(server.Port()));

  // no_proxy names the host: straight to the server.
  ScopedEnv d("no_proxy", "example.com,127.0.0.1");
  ssl.Enviar(envelope, server.Url("/echo"), "urn:teste");
  // The proxy count stays at 1 while the server count rises to 2. As the facade is the same one,
  // the environment must be looked at for each request and not once at setup.
  EXPECT_EQ(proxy.Targets().size(), 1u);
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(TransporteWinHttp, ConfiguredProxyWithCredentials) {
  TestHttpServer server;
  TestConnectProxy proxy("usuario", "s3nha");
  // Without this, a proxy set on the machine running the tests could take part in the result.
  ScopedEnv a("https_proxy", nullptr);
  for (TSSLHttpLib lib : {httpWinHttp, httpOpenSSL, httpIndy}) {
    SCOPED_TRACE(lib);
    TDFeSSL ssl;
    ConfigurarFacade(ssl, lib);
    ssl.ProxyHost = "127.0.0.1";
    ssl.ProxyPort = std::to_string(proxy.Port());
    ssl.ProxyUser = "usuario";
    // The wrong password comes first and the right one follows on the same facade, so rejected
    // credentials must not be remembered.
    ssl.ProxyPass = "errada";
    std::string envelope = kEnvelope;
    std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/echo"), "urn:teste"); });
    EXPECT_NE(msg.find("\r\nErro HTTP: 407\r\n"), std::string::npos) << msg;
    ssl.ProxyPass = "s3nha";
    EXPECT_NO_THROW(ssl.Enviar(envelope, server.Url("/echo"), "urn:teste"));
  }
  // Three transports with one accepted attempt each give 3. The attempts answered with 407 are not
  // among the targets and never reach the server.
  EXPECT_EQ(proxy.Targets().size(), 3u);
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST(TransporteWinHttp, TraceLinesGoToTheLogFile) {
  TestHttpServer server;
  testpki::ScratchDir dir;
  TDFeSSL ssl;
  ConfigurarFacade(ssl, httpWinHttp, 5000);
  // LogFile belongs to the WinHTTP request object and not to the common interface, so the facade
  // must already have been set to httpWinHttp for this cast to succeed.
  auto* http = dynamic_cast<TDFeHttpWinHttp*>(ssl.SSLHttpClass());
  ASSERT_NE(http, nullptr);
  http->WinHTTPReqResp().LogFile = dir.File("trace.log");
  std::string envelope = kEnvelope;
  ssl.Enviar(envelope, server.Url("/s/redirect/1"), "urn:teste");

  std::string trace = testpki::ReadFileBytes(dir.File("trace.log"));
  const std::string porta = std::to_string(server.Port());
  // Each text only has to occur somewhere in the trace; their order is not checked. The list
  // covers both passes of the redirection, the POST to redirect/1 and the GET to redirect/0, and
  // one entry spans two lines because the envelope is logged right after its size.
  for (const std::string& linha : {
           "OpenSession, URL: " + server.Url("/s/redirect/1") + ", Proxy: ",
           std::string("  CheckProxyParams: "),
           "OpenConnection, Port: " + porta + ", Host: 127.0.0.1",
           std::string("OpenRequest, Method: POST, URI: /s/redirect/1, UseSSL: True"),
           std::string("  SetConnectionTimeOut 5000"),
           std::string("  SetConnectionSSL, UseSSL: True"),
           std::string("  SetConnectionCertificate, UseSSL: True"),
           std::string("  SetConnectionSecurityFlags, UseSSL: True"),
           std::string("  SetProxyUser, User: "),
           std::string("Send"),
           "  SetHeaderReq:\r\nHost: 127.0.0.1:" + porta + "\r\n",
           "  SendData: " + std::to_string(kEnvelope.size()) + " bytes\r\n" + kEnvelope,
           std::string("Receive"),
           std::string("  ReceiveResponse"),
           std::string("  Response Header: "),
           std::string("  ReadData, BufferSize: 32768"),
           std::string("  BytesRead: "),
           std::string("  Response Data: "),
           std::string("AdjustForRedirection - 1"),
           std::string("  Location: 0"),
           std::string("OpenRequest, Method: GET, URI: /s/redirect/0, UseSSL: True"),
       }) {
    EXPECT_NE(trace.find(linha), std::string::npos) << linha;
  }
  // An entry starts with the time down to the millisecond, all parts separated by colons, as in
  // 12:34:56:789 - OpenSession.
  EXPECT_TRUE(std::regex_search(trace, std::regex("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d - OpenSession, URL: ")));
}

}  // namespace
