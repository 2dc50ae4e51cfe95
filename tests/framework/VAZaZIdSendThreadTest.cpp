// The facade's send: the default media type, the send lock, and the send thread with its time-out.
#include "framework/VAZaZIdSendThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "support/HttpsTestFixture.h"

namespace {

using namespace testhttp;

const std::string kEnvelopeSendThread = "<soap12:Envelope><soap12:Body>x</soap12:Body></soap12:Envelope>";

// ---- a transport that only counts how many sends run at once ------------------------------------

struct Contagem {
  // The counters are atomic because several threads may be inside Execute at the same moment,
  // which is the very case the test has to detect.
  std::atomic<int> ativos{0};
  std::atomic<int> maximo{0};
  std::atomic<int> envios{0};
  std::string ultimoMime;
  bool falhar = false;
  // A send lasts this long by default, enough for two sends let in together to be seen together.
  int duracaoMs = 60;
};

class HttpContador : public TDFeSSLHttpClass {
public:
  HttpContador(TDFeSSL* ssl, Contagem& c) : TDFeSSLHttpClass(ssl), c_(c) {}
  void Execute() override {
    ConfigurarConexao();
    // The result includes this send: 1 when it runs alone, 2 when another one is still inside.
    int agora = ++c_.ativos;
    int antes = c_.maximo.load();
    // Raises the maximum without losing a higher value from another thread. A failed exchange
    // reloads antes: with agora 2 and antes 1, if another thread has stored 3 meanwhile, antes
    // becomes 3 and the loop ends with 3 kept.
    while (agora > antes && !c_.maximo.compare_exchange_weak(antes, agora)) {
    }
    // The pause keeps ativos raised; without it overlapping sends could slip past each other
    // uncounted.
    std::this_thread::sleep_for(std::chrono::milliseconds(c_.duracaoMs));
    c_.ultimoMime = MimeType;
    ++c_.envios;
    // Lowered before the throw below, so that a failing send does not stay counted as running.
    --c_.ativos;
    if (c_.falhar) throw std::runtime_error("falha do transporte");
    DataResp = "ok";
    HTTPResultCode = 200;
  }

private:
  Contagem& c_;
};

class FacadeContador : public TDFeSSL {
public:
  Contagem contagem;
  FacadeContador() {
    SetSSLHttpLib(httpWinHttp);
    UseCertificateHTTP = false;
  }

protected:
  // Whatever library is asked for, the transport made here is the counting one. It keeps a
  // reference to contagem, so the counts of several transports add up in the facade, which has to
  // outlive them.
  std::unique_ptr<TDFeSSLHttpClass> CriarHttpClass(TSSLHttpLib) override {
    return std::make_unique<HttpContador>(this, contagem);
  }
};

TEST(TDFeSSLEnviar, ConcurrentSendsOnOneFacadeRunOneAtATime) {
  for (bool porThread : {false, true}) {
    SCOPED_TRACE(porThread ? "thread mode" : "direct");
    FacadeContador ssl;
    ssl.TimeOutPorThread = porThread;
    std::vector<std::thread> envios;
    for (int i = 0; i < 4; ++i)
      envios.emplace_back([&] {
        // Each thread has an envelope of its own, which leaves the facade as the one object they
        // share.
        std::string envelope = kEnvelopeSendThread;
        EXPECT_EQ(ssl.Enviar(envelope, "https://h/x", "a"), "ok");
      });
    // The joins come before the counters are read and before ssl leaves scope; destroying a thread
    // that is still joinable would end the program.
    for (auto& t : envios) t.join();
    EXPECT_EQ(ssl.contagem.envios.load(), 4);
    // Four sends of 60 ms started together would overlap if the facade let them in, and the
    // maximum would rise above 1.
    EXPECT_EQ(ssl.contagem.maximo.load(), 1);
    EXPECT_TRUE(TravaLivre(ssl));
  }
}

TEST(TDFeSSLEnviar, EmptyMimeTypeSendsTheSoap12DefaultAndFailuresReleaseTheLock) {
  FacadeContador ssl;
  std::string envelope = kEnvelopeSendThread;
  ssl.Enviar(envelope, "https://h/x", "a");
  EXPECT_EQ(ssl.contagem.ultimoMime, "application/soap+xml; charset=utf-8");
  ssl.Enviar(envelope, "https://h/x", "a", "text/xml");
  EXPECT_EQ(ssl.contagem.ultimoMime, "text/xml");

  ssl.contagem.falhar = true;
  for (bool porThread : {false, true}) {
    ssl.TimeOutPorThread = porThread;
    std::string msg = MensagemDe([&] { ssl.Enviar(envelope, "https://h/x", "a"); });
    // rfind with position 0 tries a match only at the start, so 0 means "begins with". Thread mode
    // puts its own prefix before the same text that the direct mode gives.
    EXPECT_EQ(msg.rfind(porThread ? "Erro na thread de envio: Erro Interno: 0\r\n" : "Erro Interno: 0\r\n", 0), 0u)
        << msg;
    EXPECT_TRUE(TravaLivre(ssl));
  }
}

TEST(TDFeSSLEnviar, TheBaseTransportSendsNothingAndReportsZeroCodes) {
  TDFeSSL ssl;
  ssl.UseCertificateHTTP = false;
  std::string envelope = kEnvelopeSendThread;
  // The empty line after the URL is where the error text goes when the transport has one, as in
  // FailuresOfTheTransportAreWrapped.
  EXPECT_EQ(MensagemDe([&] { ssl.Enviar(envelope, "https://h/x", "a"); }),
            "Erro Interno: 0\r\nErro HTTP: 0\r\nURL: https://h/x\r\n\r\nNenhum byte da resposta foi recebido.");
}

// ---- thread mode against the server -------------------------------------------------------------

class SendThreadTest : public ::testing::Test {
protected:
  void SetUp() override {
    ConfigurarFacade(ssl, httpWinHttp);
    ssl.TimeOutPorThread = true;
  }
  // Declared before ssl, so the server is destroyed after it and is still there while the facade
  // shuts down.
  TestHttpServer server;
  TDFeSSL ssl;
};

TEST_F(SendThreadTest, AnswerCredentialsAndCodesComeBackFromTheThread) {
  std::string envelope = kEnvelopeSendThread;
  std::string resposta = ssl.Enviar(envelope, server.Url("/echo"), "urn:teste", "", "Bearer T");
  auto reqs = server.Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(resposta, EchoJson(reqs[0]));
  // The authorization header reaches the request also in thread mode.
  EXPECT_EQ(reqs[0].HeaderValue("Authorization"), "Bearer T");
  EXPECT_EQ(ssl.HTTPResultCode(), 200);

  // The codes of a failed request are the thread's, not stale ones of the facade's own transport.
  std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/status/500?body=falha"), "a"); });
  EXPECT_EQ(msg.rfind("Erro na thread de envio: Erro Interno: 0\r\nErro HTTP: 500\r\n", 0), 0u) << msg;
  EXPECT_EQ(ssl.HTTPResultCode(), 500);
  EXPECT_TRUE(TravaLivre(ssl));
}

TEST_F(SendThreadTest, AFinishedSendWithAnEmptyAnswerIsNoTimeOut) {
  std::string envelope = kEnvelopeSendThread;
  // The answer is empty but the code is 200, so emptiness alone must not be taken for a send that
  // never finished.
  EXPECT_EQ(ssl.Enviar(envelope, server.Url("/vazio?body="), "a"), "");
  EXPECT_EQ(ssl.HTTPResultCode(), 200);
}

TEST(TDFeSSLEnviar, TheThreadTimeOutIsInMilliseconds) {
  // 900 ms is time enough for a send that takes 50 ms (in whole seconds it would be none at all).
  FacadeContador ssl;
  ssl.TimeOutPorThread = true;
  ssl.TimeOut = 900;
  ssl.contagem.duracaoMs = 50;
  std::string envelope = kEnvelopeSendThread;
  EXPECT_EQ(ssl.Enviar(envelope, "https://h/x", "a"), "ok");
}

TEST_F(SendThreadTest, ASendBeyondTheTimeOutIsAbortedAndReported) {
  ssl.TimeOut = 300;
  std::string envelope = kEnvelopeSendThread;
  std::string msg = MensagemDe([&] { ssl.Enviar(envelope, server.Url("/delay/10000"), "a"); });
  // A time-out has a message of its own, without the "Erro na thread de envio" prefix that
  // transport failures get.
  EXPECT_EQ(msg, "Timeout - Não foi possível obter a resposta do servidor");
  EXPECT_EQ(ssl.InternalErrorCode(), 12002);
  EXPECT_TRUE(TravaLivre(ssl));
  // The abort can come before or after the server has recorded the request, so both 0 and 1 are
  // right.
  EXPECT_LE(server.Requests().size(), 1u);

  // The facade goes away right after a time-out without a thread left behind.
  auto outro = std::make_unique<TDFeSSL>();
  ConfigurarFacade(*outro, httpOpenSSL, 200);
  outro->TimeOutPorThread = true;
  EXPECT_EQ(MensagemDe([&] { outro->Enviar(envelope, server.Url("/delay/10000"), "a"); }),
            "Timeout - Não foi possível obter a resposta do servidor");
  // Destroyed here on purpose, straight after the time-out and while the server still exists.
  outro.reset();
}

TEST_F(SendThreadTest, InvalidParameters) {
  std::string vazio;
  EXPECT_EQ(MensagemDe([&] { ssl.Enviar(vazio, server.Url("/echo"), "a"); }),
            "TDFeSendThread, parâmetros inválidos");
  std::string envelope = kEnvelopeSendThread;
  EXPECT_EQ(MensagemDe([&] { ssl.Enviar(envelope, "", "a"); }), "TDFeSendThread, parâmetros inválidos");
  // The constructor itself has to refuse a null facade, since nothing else is called on the thread
  // object.
  EXPECT_EQ(MensagemDe([&] {
              TDFeSendThread t(nullptr, [](TDFeSSL* s) { return std::make_unique<TDFeSSLHttpClass>(s); }, "x",
                               "https://h", "", "");
            }),
            "TDFeSendThread, parâmetros inválidos");
  // Refused parameters must neither keep the lock nor reach the server.
  EXPECT_TRUE(TravaLivre(ssl));
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(SendThreadTest, FailuresOfTheTransportAreWrapped) {
  std::string envelope = kEnvelopeSendThread;
  const std::string url = "https://127.0.0.1:" + std::to_string(PortaFechada()) + "/x";
  std::string msg = MensagemDe([&] { ssl.Enviar(envelope, url, "a"); });
  // With no connection there is no HTTP answer, so the HTTP code stays 0 while the internal code
  // and its text tell the cause.
  EXPECT_EQ(msg, "Erro na thread de envio: Erro Interno: 12029\r\nErro HTTP: 0\r\nURL: " + url +
                     "\r\nErro: 12029 - Conexão com o Servidor falhou\r\nNenhum byte da resposta foi recebido.");
  EXPECT_EQ(ssl.InternalErrorCode(), 12029);
  EXPECT_TRUE(TravaLivre(ssl));
}

}  // namespace
