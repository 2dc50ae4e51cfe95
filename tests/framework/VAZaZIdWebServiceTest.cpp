// The SOAP call template against the local HTTPS server: the order of the steps, the envelope, the
// saved files, which failure is logged where, the send handlers and the integrator.
#include "framework/VAZaZIdWebService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>

#include "framework/ZIDiUtil.h"
#include "platform/Formatting.h"
#include "platform/IniFiles.h"
#include "support/HttpsTestFixture.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using namespace testhttp;

// SERVICO, HEADER and DADOS are the values that TServicoTeste supplies in its overrides.
// Comparisons are byte for byte, so the order of the namespace attributes matters too.
const std::string kEnvelopeEsperado =
    "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Header><nfeCabecMsg "
    "xmlns=\"SERVICO\">HEADER</nfeCabecMsg></soap12:Header><soap12:Body><nfeDadosMsg "
    "xmlns=\"SERVICO\">DADOS</nfeDadosMsg></soap12:Body></soap12:Envelope>";
// Kept apart from the envelope because it is not sent in every case: data that holds a signature
// goes out without it.
const std::string kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// A concrete service whose steps give fixed texts. Tests set its public fields before Executar to
// change a value or make one step fail, and read the counters afterwards to see which steps ran.
class TServicoTeste : public TDFeWebService {
public:
  // Inicializar is called here and not left to the base constructor, because virtual calls made
  // during base construction would not reach the overrides below. The counters already hold their
  // initial 0 by then, so the first Clear is counted.
  explicit TServicoTeste(TVAZaZId* AOwner) : TDFeWebService(AOwner, DuasFases) {
    FPArqEnv = "ped-teste";
    FPArqResp = "ret-teste";
    Inicializar();
  }
  std::string NomeClasse() const override { return "TServicoTeste"; }
  void Clear() override {
    TDFeWebService::Clear();
    ++limpezas;
  }

  // Copied into the protected FP fields by the steps during each call, so a test may change these
  // between two calls on the same object.
  std::string url;
  std::string soapAction = "urn:teste";
  std::string dados = "DADOS";
  bool semCabecalho = false;
  bool falharDados = false;
  bool falharResposta = false;
  int limpezas = 0;
  int finalizacoes = 0;

  using TDFeWebService::CopiarOpcoesGerador;
  using TDFeWebService::ExigirRetornoWS;
  using TDFeWebService::GerarCUFSoap;
  using TDFeWebService::GerarNameSpaceWsdl;
  using TDFeWebService::GerarPrefixoArquivo;

protected:
  // An action of "*" is passed on unchanged; the base class turns it into an empty action and
  // sends no SOAPAction header.
  void DefinirServicoEAction() override {
    FPServico = "SERVICO";
    FPSoapAction = soapAction;
  }
  // The version set here comes out again as the integrator's versaoDados parameter.
  void DefinirURL() override {
    FPURL = url;
    FPVersaoServico = "1.00";
  }
  void DefinirDadosMsg() override {
    if (falharDados) throw EVAZaZIdException("dados inválidos");
    FPDadosMsg = dados;
  }
  std::string GerarCabecalhoDadosSoap() override { return "HEADER"; }
  // The header must be emptied before the base builds the envelope: the base then leaves out
  // soap12:Header altogether. Emptying it afterwards would change nothing in the text already
  // built.
  void DefinirEnvelopeSoap() override {
    if (semCabecalho) FPHeaderElement.clear();
    TDFeWebService::DefinirEnvelopeSoap();
  }
  // FPRetWS is filled before the possible throw, so the summary and the saved answer file still
  // have their content when the handling fails.
  bool TratarResposta() override {
    FPRetWS = "<ret>" + std::to_string(FPRetornoWS.size()) + "</ret>";
    if (falharResposta) throw EVAZaZIdException("resposta ilegível");
    return true;
  }
  std::string GerarMsgLog() override { return "Resumo: " + FPRetWS; }
  // Only the first line of the raised message; the base adds a line break and the detail, as in
  // "Falha no TServicoTeste\r\nresposta ilegível".
  std::string GerarMsgErro(const std::exception&) override { return "Falha no TServicoTeste"; }
  // Counts the end step, so that tests can tell failures that still reach it (1) from the empty
  // URL, which does not (0).
  void FinalizarServico() override { ++finalizacoes; }
};

// A clock that moves one second at each reading, from the real time.
class RelogioQueAnda : public platform::Clock {
public:
  explicit RelogioQueAnda(TDateTime inicio) : agora_(inicio) {}
  // TDateTime counts days, so 1.0 / 86400 is one second. The step is added before returning, so
  // the first reading is already one second after the start.
  TDateTime Now() override {
    agora_ += 1.0 / 86400;
    return agora_;
  }
  // Minutes from UTC: -180 is three hours behind.
  int UtcOffsetMinutes(TDateTime) override { return -180; }
  int Random(int range) override { return range > 1 ? 1 : 0; }

private:
  TDateTime agora_;
};

// servico receives the address of comp, so comp has to be declared before it. The log handler is
// assigned in the constructor body, when log and tratarLog already exist.
class WebServiceTest : public ::testing::Test {
protected:
  WebServiceTest() {
    testing_support::DefinirCertificadoEmpresa(*comp.Configuracoes());
    comp.Configuracoes()->Geral()->SetSSLHttpLib(httpWinHttp);
    comp.Configuracoes()->Arquivos()->SetPathSalvar(dir.Path());
    // The local server's certificate comes from the test CA; without this file verification fails
    // and no request gets through.
    comp.Configuracoes()->Certificados()->SetArquivoCA(TestCaFile());
    // Every line is recorded, and tratarLog decides whether it is reported back as handled. For an
    // error line, that decides between an exception and a false result from Executar.
    comp.OnGerarLog = [this](const std::string& linha, bool& tratado) {
      log.push_back(linha);
      tratado = tratarLog;
    };
    servico.url = server.Url("/servico");
  }

  // rfind with position 0 can match only at the start of the line, so an "ERRO: " in the middle of
  // a message is not counted.
  int LinhasErro() const {
    int n = 0;
    for (const auto& l : log) n += l.rfind("ERRO: ", 0) == 0;
    return n;
  }

  TestHttpServer server;
  testing_support::TempDir dir;
  TVAZaZId comp;
  TServicoTeste servico{&comp};
  std::vector<std::string> log;
  bool tratarLog = false;
};

TEST_F(WebServiceTest, ExecutarSendsTheEnvelopeAndLogsTheStartAndTheSummary) {
  EXPECT_EQ(servico.limpezas, 1);  // cleared as the concrete class when it was made
  EXPECT_TRUE(servico.Executar());

  auto reqs = server.Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(servico.EnvelopeSoap(), kDeclaracao + kEnvelopeEsperado);
  EXPECT_EQ(reqs[0].body, kDeclaracao + kEnvelopeEsperado);
  EXPECT_EQ(reqs[0].HeaderValue("SOAPAction"), "\"urn:teste\"");
  EXPECT_EQ(reqs[0].HeaderValue("Content-Type"), "application/soap+xml; charset=utf-8");
  // The server's default handler answers with an echo of the request, so the expected answer can
  // be computed from the request it recorded.
  EXPECT_EQ(servico.RetornoWS(), EchoJson(reqs[0]));
  EXPECT_EQ(servico.RetWS(), "<ret>" + std::to_string(servico.RetornoWS().size()) + "</ret>");
  // Comparing the whole vector also proves that nothing else was logged and that the start line
  // comes before the summary.
  EXPECT_EQ(log, (std::vector<std::string>{"Inicio TServicoTeste", "Resumo: " + servico.RetWS()}));
  EXPECT_EQ(servico.finalizacoes, 1);
  // One Clear from construction and one from Executar, which drops what an earlier call left
  // behind.
  EXPECT_EQ(servico.limpezas, 2);
}

TEST_F(WebServiceTest, EnvelopeWithoutHeaderAndActionStar) {
  servico.semCabecalho = true;
  // "*" asks for no action at all: the header is absent and the property reads back empty. An
  // action left undefined is an error instead, as the base service test shows.
  servico.soapAction = "*";
  servico.Executar();
  auto reqs = server.Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].body,
            kDeclaracao +
                "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><nfeDadosMsg "
                "xmlns=\"SERVICO\">DADOS</nfeDadosMsg></soap12:Body></soap12:Envelope>");
  EXPECT_EQ(reqs[0].HeaderCount("SOAPAction"), 0);
  EXPECT_EQ(servico.SoapAction(), "");
}

TEST_F(WebServiceTest, ASignedEnvelopeIsSentExactlyAsBuilt) {
  // A Signature element in the data is enough to suppress the XML declaration, so the body begins
  // directly with the envelope.
  servico.dados = "<evento><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/></evento>";
  servico.Executar();
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].body.rfind("<soap12:Envelope ", 0), 0u);
  EXPECT_EQ(server.Requests()[0].body, servico.EnvelopeSoap());
}

TEST_F(WebServiceTest, RequestAndAnswerFilesWithTheirPrefixes) {
  // The two switches work separately: the one in Geral saves the plain data and answer, the one in
  // WebServices saves the "-soap" pair. With both on, four files are expected.
  comp.Configuracoes()->Geral()->Salvar = true;
  comp.Configuracoes()->WebServices()->Salvar = true;
  // With the real clock, request and answer could fall in the same second and share a prefix, and
  // the "later" check below would fail. SetClock gives back the former clock, which is restored
  // right after the call.
  auto anterior = platform::SetClock(std::make_shared<RelogioQueAnda>(Now()));
  servico.Executar();
  platform::SetClock(anterior);

  std::map<std::string, std::string> arquivos;
  for (const auto& e : fs::directory_iterator(dir.Path()))
    arquivos[e.path().filename().string()] = testing_support::ReadFile(e.path().string());
  ASSERT_EQ(arquivos.size(), 4u);
  // name without its 14-digit prefix -> (prefix, content)
  std::map<std::string, std::pair<std::string, std::string>> porNome;
  // The first 14 characters vary with the time, so files are looked up by the rest. A name that is
  // absent gives an empty pair from the map, and the content checks then fail.
  for (const auto& [nome, conteudo] : arquivos) {
    ASSERT_GT(nome.size(), 15u) << nome;
    porNome[nome.substr(14)] = {nome.substr(0, 14), conteudo};
  }
  const auto& envio = porNome["-ped-teste.xml"];
  const auto& envioSoap = porNome["-ped-teste-soap.xml"];
  const auto& retorno = porNome["-ret-teste.xml"];
  const auto& retornoSoap = porNome["-ret-teste-soap.xml"];
  EXPECT_EQ(envio.second, kDeclaracao + "DADOS");
  EXPECT_EQ(envioSoap.second, kDeclaracao + kEnvelopeEsperado);
  EXPECT_EQ(retorno.second, kDeclaracao + servico.RetWS());
  EXPECT_EQ(retornoSoap.second, kDeclaracao + servico.RetornoWS());
  // One prefix for the two request files, a later one for the two answer files.
  EXPECT_EQ(envio.first, envioSoap.first);
  EXPECT_EQ(retorno.first, retornoSoap.first);
  // Comparing as text works because the prefix has a fixed width and runs from year to second:
  // "20240309070504" sorts before "20240309070505".
  EXPECT_LT(envio.first, retorno.first);
  EXPECT_EQ(envio.first.find_first_not_of("0123456789"), std::string::npos);
}

TEST_F(WebServiceTest, TheServerIsVerifiedWithTheCaFileOfTheSettings) {
  TMemIniFile ini;
  // The settings are written while the path is still set; the later reading depends on this copy,
  // because the path is emptied in between.
  comp.Configuracoes()->GravarIni(ini);
  EXPECT_EQ(ini.ReadString("DFe", "ArquivoCA", ""), TestCaFile());

  // Without the file the test server's CA is unknown: nothing reaches it.
  comp.Configuracoes()->Certificados()->SetArquivoCA("");
  EXPECT_NE(MensagemDe([&] { servico.Executar(); }).find("Verifique a configuração \"ArquivoCA\""), std::string::npos);
  EXPECT_TRUE(server.Requests().empty());

  // Read back from the settings file, it reaches the HTTPS core at once.
  comp.Configuracoes()->LerIni(ini);
  // The same component and service are used again, so this also shows that a call that failed
  // verification does not spoil the next one.
  EXPECT_TRUE(servico.Executar());
  EXPECT_EQ(server.Requests().size(), 1u);
}

// ---- failures -----------------------------------------------------------------------------------

TEST_F(WebServiceTest, AnEmptyUrlIsLoggedAndRaisedWithoutTheEndStep) {
  // The URL is checked after the start line is logged but before the part of the call that is
  // closed by FinalizarServico, hence one error line and a count of 0.
  servico.url.clear();
  EXPECT_EQ(MensagemDe([&] { servico.Executar(); }), "URL não definida para: TServicoTeste");
  EXPECT_EQ(log, (std::vector<std::string>{"Inicio TServicoTeste", "ERRO: URL não definida para: TServicoTeste"}));
  EXPECT_EQ(servico.finalizacoes, 0);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebServiceTest, DataFailuresReachTheCallerUnloggedAfterTheEndStep) {
  // Unlike a send failure, this exception keeps its own text: no "Falha no TServicoTeste" line in
  // front and no error line in the log. Only the end step still runs.
  servico.falharDados = true;
  EXPECT_EQ(MensagemDe([&] { servico.Executar(); }), "dados inválidos");
  EXPECT_EQ(LinhasErro(), 0);
  EXPECT_EQ(servico.finalizacoes, 1);
}

TEST_F(WebServiceTest, ATransportFailureIsLoggedOnceAndRaised) {
  // Nothing listens on this port, so the connection itself fails: there is an internal code, while
  // the HTTP status stays 0.
  servico.url = "https://127.0.0.1:" + std::to_string(PortaFechada()) + "/servico";
  std::string msg = MensagemDe([&] { servico.Executar(); });
  const std::string esperado = "Falha no TServicoTeste\r\nErro Interno: 12029\r\nErro HTTP: 0\r\nURL: " + servico.url +
                               "\r\nErro: 12029 - Conexão com o Servidor falhou\r\nNenhum byte da resposta foi recebido.";
  EXPECT_EQ(msg, esperado);
  EXPECT_EQ(LinhasErro(), 1);
  EXPECT_EQ(log.back(), "ERRO: " + esperado);
  EXPECT_EQ(servico.finalizacoes, 1);
  EXPECT_TRUE(TravaLivre(*comp.SSL()));
  // No answer, no answer files, no summary.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(WebServiceTest, AFailingAnswerHandlingStillLogsTheSummaryAndSavesTheAnswer) {
  servico.falharResposta = true;
  comp.Configuracoes()->Geral()->Salvar = true;
  comp.Configuracoes()->WebServices()->Salvar = false;
  std::string msg = MensagemDe([&] { servico.Executar(); });
  EXPECT_EQ(msg, "Falha no TServicoTeste\r\nresposta ilegível");
  // The order is start, summary, error. The summary is logged although TratarResposta threw, so
  // the answer can still be traced.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1], "Resumo: " + servico.RetWS());
  EXPECT_EQ(log[2], "ERRO: Falha no TServicoTeste\r\nresposta ilegível");
  int respostas = 0;
  // The search text does not match "-ret-teste-soap.xml", so only the plain answer file is
  // counted.
  for (const auto& e : fs::directory_iterator(dir.Path())) respostas += e.path().string().find("-ret-teste.xml") != std::string::npos;
  EXPECT_EQ(respostas, 1);
  EXPECT_EQ(servico.finalizacoes, 1);
}

TEST_F(WebServiceTest, AHandledErrorMakesExecutarReturnFalse) {
  servico.url = "https://127.0.0.1:" + std::to_string(PortaFechada()) + "/servico";
  // The same failure as in the transport test, but a handled log line turns the exception into a
  // false result. The error is still logged once and the end step still runs.
  tratarLog = true;
  EXPECT_FALSE(servico.Executar());
  EXPECT_EQ(LinhasErro(), 1);
  EXPECT_EQ(servico.finalizacoes, 1);
}

TEST_F(WebServiceTest, AnExpiredCertificateStopsTheCallBeforeAnyConnection) {
  const std::string pfx = testpki::TestPki::Shared().Expirado().Pfx(testing_support::kSenhaEmpresa);
  comp.Configuracoes()->Certificados()->SetDadosPFX(pfx);
  bool transmitiu = false;
  // Both ways of sending are tried, because the expiry check has to come before the handler as
  // well as before the built-in transport.
  for (bool comOnTransmit : {false, true}) {
    SCOPED_TRACE(comOnTransmit);
    if (comOnTransmit)
      comp.OnTransmit = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                            std::string&, int&, int&) { transmitiu = true; };
    std::string msg = MensagemDe([&] { servico.Executar(); });
    // The expected date is taken from the loaded certificate, so the test does not depend on when
    // the test PKI was made. Ten characters mean a date without a time.
    const std::string data = FormatarData(comp.SSL()->CertDataVenc());
    EXPECT_EQ(msg, "Falha no TServicoTeste\r\nData de Validade do Certificado já expirou: " + data);
    EXPECT_EQ(data.size(), 10u);
  }
  EXPECT_FALSE(transmitiu);
  EXPECT_EQ(server.Connections(), 0);

  // Without the check the call goes out (and the server refuses the expired client certificate).
  comp.Configuracoes()->Certificados()->VerificarValidade = false;
  // The handler from the loop would otherwise stand in for the send, and no connection would reach
  // the server.
  comp.OnTransmit = nullptr;
  std::string msg = MensagemDe([&] { servico.Executar(); });
  EXPECT_NE(msg.find("Erro Interno: "), std::string::npos) << msg;
  EXPECT_GE(server.Connections(), 1);
}

// ---- the send handlers --------------------------------------------------------------------------

TEST_F(WebServiceTest, OnTransmitStandsForTheSend) {
  // The trailing "|" in the expected text shows that the mime type arrives empty; the other three
  // values are the envelope, the address and the action without quotes.
  std::string enviado;
  comp.OnTransmit = [&](const std::string& dados, const std::string& url, const std::string& acao,
                        const std::string& mime, std::string& resposta, int& http, int& interno) {
    enviado = dados + "|" + url + "|" + acao + "|" + mime;
    resposta = "<resposta/>";
    http = 200;
    interno = 0;
  };
  EXPECT_TRUE(servico.Executar());
  EXPECT_EQ(enviado, kDeclaracao + kEnvelopeEsperado + "|" + servico.url + "|urn:teste|");
  EXPECT_EQ(servico.RetornoWS(), "<resposta/>");
  EXPECT_EQ(server.Connections(), 0);

  // An internal code other than 0 marks the send as failed, even though the handler raised
  // nothing.
  comp.OnTransmit = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                        std::string&, int&, int& interno) { interno = 5; };
  EXPECT_EQ(MensagemDe([&] { servico.Executar(); }), "Falha no TServicoTeste\r\nErro ao Transmitir");
}

// What a failed request received is kept under the answer files' names, and the failure's message
// names those files and says how many bytes came and that they may be incomplete. Nothing kept,
// nothing named.
TEST_F(WebServiceTest, AFailedRequestNamesTheFilesHoldingWhatItReceived) {
  // The handler gives a partial answer together with an error code. "<resposta parcial" has 17
  // characters, the byte count quoted in the message.
  comp.OnTransmit = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                        std::string& resposta, int&, int& interno) {
    resposta = "<resposta parcial";
    interno = 5;
  };
  comp.Configuracoes()->Geral()->Salvar = true;
  comp.Configuracoes()->WebServices()->Salvar = true;
  const std::string msg = MensagemDe([&] { servico.Executar(); });
  std::vector<std::string> nomes;
  for (const auto& e : fs::directory_iterator(dir.Path()))
    if (e.path().filename().string().find("-ret-teste") != std::string::npos) nomes.push_back(e.path().filename().string());
  // Directory order is not defined, so the names are sorted. After equal prefixes "-" comes before
  // ".", which puts the "-soap" file at 0 and the plain one at 1; the message names them the other
  // way round.
  std::sort(nomes.begin(), nomes.end());
  ASSERT_EQ(nomes.size(), 2u);
  EXPECT_EQ(nomes[0].substr(14), "-ret-teste-soap.xml");
  EXPECT_EQ(nomes[1].substr(14), "-ret-teste.xml");
  const std::string pasta = IncluirBarraFinal(dir.Path());
  EXPECT_EQ(testing_support::ReadFile(pasta + nomes[1]), "<resposta parcial");
  EXPECT_EQ(msg, "Falha no TServicoTeste\r\nErro ao Transmitir\r\nO que a requisição que falhou recebeu (17 bytes), "
                 "possivelmente incompleto, foi gravado em " + pasta + nomes[1] + " e em " + pasta + nomes[0]);
  EXPECT_EQ(log.back(), "ERRO: " + msg);

  // Without the answer files nothing is named.
  comp.Configuracoes()->Geral()->Salvar = false;
  comp.Configuracoes()->WebServices()->Salvar = false;
  EXPECT_EQ(MensagemDe([&] { servico.Executar(); }), "Falha no TServicoTeste\r\nErro ao Transmitir");
}

TEST(WebServiceRetentar, OnTransmitErrorWithRetentarSendsAgain) {
  // Atomic because the server runs the handler while the test's own thread is waiting inside
  // Executar.
  std::atomic<int> chamadas{0};
  ServerOptions o;
  o.handler = [&](const Request& r) {
    Response resp = EchoHandler(r);
    // Only the first request gets status 500; the second is a normal echo, so the call can
    // succeed.
    if (++chamadas == 1) resp.status = 500;
    return resp;
  };
  TestHttpServer server(o);
  testing_support::TempDir dir;
  TVAZaZId comp;
  comp.Configuracoes()->Arquivos()->SetPathSalvar(dir.Path());
  testing_support::DefinirCertificadoEmpresa(*comp.Configuracoes());
  comp.Configuracoes()->Geral()->SetSSLHttpLib(httpOpenSSL);
  comp.SSL()->ArquivoCA = TestCaFile();
  std::vector<std::string> erros;
  comp.OnTransmitError = [&](int http, int interno, const std::string& url, const std::string& dados,
                             const std::string& acao, bool& retentar, bool& tratado) {
    erros.push_back(std::to_string(http) + "/" + std::to_string(interno) + " " + url + " " + acao + " " +
                    std::to_string(dados.size()));
    // The error is stored first, so the size is 1 at the first failure and a retry is asked for
    // once. Asking every time would repeat the send for as long as the server kept failing.
    retentar = erros.size() == 1;
    tratado = false;
  };
  TServicoTeste servico(&comp);
  servico.url = server.Url("/servico");
  EXPECT_TRUE(servico.Executar());
  EXPECT_EQ(server.Requests().size(), 2u);
  ASSERT_EQ(erros.size(), 1u);
  // 500/0 means that an HTTP answer arrived and the transport itself had no error. The size shows
  // that the handler receives the complete envelope.
  EXPECT_EQ(erros[0], "500/0 " + servico.url + " urn:teste " + std::to_string(servico.EnvelopeSoap().size()));
}

TEST_F(WebServiceTest, OnTransmitErrorWithOnlyTratadoEndsQuietly) {
  servico.url = server.Url("/status/503");
  int chamadas = 0;
  comp.OnTransmitError = [&](int http, int, const std::string&, const std::string&, const std::string&,
                             bool& retentar, bool& tratado) {
    ++chamadas;
    EXPECT_EQ(http, 503);
    // Neither retry nor exception: with tratado alone the call continues as if the send had
    // worked, which is why Executar gives true and no error line is logged.
    retentar = false;
    tratado = true;
  };
  EXPECT_TRUE(servico.Executar());  // the answer handling runs on what arrived (nothing)
  EXPECT_EQ(chamadas, 1);
  EXPECT_EQ(servico.RetornoWS(), "");
  EXPECT_EQ(LinhasErro(), 0);
  EXPECT_EQ(server.Requests().size(), 1u);
}

// ---- integrator ---------------------------------------------------------------------------------

class IntegradorTeste : public TDIZuRudodozudi, public IDFeIntegradorWebService {
public:
  using TDIZuRudodozudi::TDIZuRudodozudi;
  void LimparParametros() override { parametros.clear(); }
  void SetParametro(const std::string& nome, const std::string& valor) override { parametros[nome] = valor; }
  // Keeps a copy of the parameters as they stood at the moment of sending, so that a later
  // LimparParametros cannot empty what the test inspects.
  std::vector<std::string> EnviarParametros() override {
    enviados = parametros;
    return resposta;
  }
  std::map<std::string, std::string> parametros, enviados;
  std::vector<std::string> resposta;
};

TEST_F(WebServiceTest, TheIntegratorCarriesTheEnvelopeAndItsAnswerLines) {
  IntegradorTeste integrador(nullptr);
  comp.SetIntegrador(&integrador);
  const std::string base64 = EncodeBase64("<resposta>ok</resposta>");
  // Exactly one of erro and retorno is set in each case; a non-null erro selects the failure
  // branch in the loop.
  struct Caso {
    std::vector<std::string> linhas;
    const char* erro;
    const char* retorno;
  } casos[] = {
      {{"0", "1", "2", "3", "4", "5", base64}, nullptr, "<resposta>ok</resposta>"},
      {{"0", "1", "2", "3", "4", "5", "texto simples"}, nullptr, "texto simples"},
      // Six lines hold no answer line: the third tells the error.
      {{"0", "1", "erro do integrador", "3", "4", "5"}, "erro do integrador", nullptr},
      {{"0", "1", "outro erro"}, "outro erro", nullptr},
      {{"0", "1"}, "Resposta do Integrador inválida", nullptr},
      {{}, "Resposta do Integrador inválida", nullptr},
  };
  // The answer is the seventh line, index 6: decoded when it is Base64, taken as it stands when it
  // is not, as with "texto simples". With three to six lines the one at index 2 is the error text,
  // and with fewer a fixed message is raised.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linhas.size());
    integrador.resposta = c.linhas;
    std::string msg = MensagemDe([&] { servico.Executar(); });
    if (c.erro) {
      EXPECT_EQ(msg, std::string("Falha no TServicoTeste\r\n") + c.erro);
    } else {
      EXPECT_EQ(msg, "<no error>");
      EXPECT_EQ(servico.RetornoWS(), c.retorno);
    }
    EXPECT_EQ(integrador.enviados["versaoDados"], "1.00");
    EXPECT_EQ(integrador.enviados["cUF"], "35");
    // Checked for the failing cases too, since the parameters go out before the answer is judged.
    // The envelope travels as Base64, declaration included.
    EXPECT_EQ(DecodeBase64(integrador.enviados["dados"]), kDeclaracao + kEnvelopeEsperado);
  }
  EXPECT_EQ(server.Connections(), 0);
  // The integrator is local to the test while comp belongs to the fixture and outlives it, so the
  // pointer must be cleared before the integrator is destroyed.
  comp.SetIntegrador(nullptr);
}

// ---- base steps and helpers ---------------------------------------------------------------------

TEST(TDFeWebService, TheBaseServiceReportsItsMissingSteps) {
  TVAZaZId comp;
  std::vector<std::string> log;
  comp.OnGerarLog = [&](const std::string& l, bool& tratado) {
    log.push_back(l);
    tratado = true;  // every report handled: the call goes on step by step
  };
  TDFeWebService base(&comp);
  // Reports marked as handled do not stop the call, so a single run passes through each missing
  // step; the result is still false.
  EXPECT_FALSE(base.Executar());
  EXPECT_EQ(log[0], "Inicio TDFeWebService");
  const std::vector<std::string> esperadas = {
      "ERRO: DefinirURL não implementado para: TDFeWebService",
      "ERRO: URL não definida para: TDFeWebService",
      "ERRO: DefinirServicoEAction não implementado para: TDFeWebService",
      "ERRO: Servico não definido para: TDFeWebService",
      "ERRO: SoapAction não definido para: TDFeWebService",
      "ERRO: DefinirDadosMsg não implementado para: TDFeWebService",
      "ERRO: GerarVersaoDadosSoap não implementado para: TDFeWebService",
  };
  // Index 0 is the start line, hence i + 1. The order is part of the check: the URL is settled
  // before the service name, the action and the data. Later lines are not compared.
  for (size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(log.at(i + 1), esperadas[i]);
  // The base header content is just the state code, and the undefined service name leaves xmlns
  // empty.
  EXPECT_NE(base.EnvelopeSoap().find(
                "<soap12:Header><nfeCabecMsg xmlns=\"\"><cUF>35</cUF></nfeCabecMsg></soap12:Header>"),
            std::string::npos);
}

TEST_F(WebServiceTest, HelperSteps) {
  {
    // Limited to this block so that the calls below use the normal clock again. 9 March 2024,
    // 07:05:04 gives "20240309070504", each part padded with zeros.
    testing_support::ScopedFixedClock relogio(EncodeDateTime(2024, 3, 9, 7, 5, 4, 0));
    EXPECT_EQ(servico.GerarPrefixoArquivo(), "20240309070504");
  }
  EXPECT_EQ(servico.GerarCUFSoap(), "<cUF>35</cUF>");
  EXPECT_EQ(servico.GerarNameSpaceWsdl(), "/wsdl/");

  // This call leaves an answer in the object, so ExigirRetornoWS passes; after Clear the same
  // check must raise.
  EXPECT_NO_THROW(servico.Executar());
  EXPECT_NO_THROW(servico.ExigirRetornoWS());
  servico.Clear();
  EXPECT_EQ(MensagemDe([&] { servico.ExigirRetornoWS(); }), "Erro ao obter resposta do webservice.");
  EXPECT_EQ(servico.DadosMsg(), "");
  EXPECT_EQ(servico.RetornoWS(), "");

  // Opposite values for the two switches would expose a copy that mixed them up.
  comp.Configuracoes()->Geral()->RetirarAcentos = false;
  comp.Configuracoes()->Geral()->IdentarXML = true;
  comp.Configuracoes()->WebServices()->QuebradeLinha = ";";
  TGeradorOpcoes opcoes;
  servico.CopiarOpcoesGerador(opcoes);
  EXPECT_FALSE(opcoes.RetirarAcentos);
  EXPECT_TRUE(opcoes.IdentarXML);
  EXPECT_EQ(opcoes.QuebraLinha, ";");
  EXPECT_EQ(opcoes.FormatoAlerta, comp.Configuracoes()->Geral()->FormatoAlerta());
}

TEST_F(WebServiceTest, TheSummaryIsShownWhenTheSettingsAskAndNobodyHandledIt) {
  std::vector<std::string> exibidas;
  // The display function is set globally and not on comp. The lambda refers to a local vector, so
  // it has to be removed at the end of the test, before that vector goes away.
  DefinirExibirMensagem([&](const std::string& m) { exibidas.push_back(m); });
  servico.Executar();
  EXPECT_TRUE(exibidas.empty());
  comp.Configuracoes()->WebServices()->Visualizar = true;
  servico.Executar();
  ASSERT_EQ(exibidas.size(), 1u);
  EXPECT_EQ(exibidas[0], "Resumo: " + servico.RetWS());
  // A summary that the log handler reports as handled is not shown again, so the count stays at 1
  // although Visualizar is still on.
  tratarLog = true;
  servico.Executar();
  EXPECT_EQ(exibidas.size(), 1u);
  DefinirExibirMensagem(nullptr);
}

}  // namespace
