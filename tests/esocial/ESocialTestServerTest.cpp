// The local eSocial test server judges what it receives: the operations read from the official
// WSDLs, and requests refused for the wrong service, action, wrapper, namespace, document or
// client.
#include "support/ESocialTestServer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/VAZaZIdSSL.h"
#include "support/HttpsTestFixture.h"

namespace {

using namespace esocialserver;

const std::string kCaminhoConsulta = "/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc";
// The namespace of the service, taken from the WSDL side; the document in kPedido has its own
// schema namespace, and the two must not be swapped.
const std::string kNsConsulta =
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0";
// Built from kNsConsulta, so it has to stay below it: constants in one source file are initialized
// in the order they are written.
const std::string kAcaoConsulta = kNsConsulta + "/ServicoConsultarLoteEventos/ConsultarLoteEventos";
// The smallest request used as valid here. The accepted case expects it back unchanged as
// documento, so its text matters to the byte.
const std::string kPedido =
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0\">"
    "<consultaLoteEventos><protocoloEnvio>P</protocoloEnvio></consultaLoteEventos></eSocial>";

// Namespace, outer element and inner element are separate parameters so that a case can get them
// wrong one by one. The document goes in unescaped as child XML, which lets a caller pass two in a
// row.
std::string EnvelopeServidor(const std::string& ns, const std::string& externo, const std::string& interno,
                     const std::string& doc) {
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:v1=\"" + ns +
         "\"><soap:Body><v1:" + externo + "><v1:" + interno + ">" + doc + "</v1:" + interno + "></v1:" + externo +
         "></soap:Body></soap:Envelope>";
}

// Seven names looked up and a size of seven together mean that the table holds these operations
// and no more. acaoTermina is only the tail of the action; its start is checked against the
// operation's namespace.
TEST(ServidorESocial, OperacoesDosWsdls) {
  const struct {
    const char* nome;
    const char* interno;
    const char* acaoTermina;
  } casos[] = {
      {kEnviarLoteEventos, "loteEventos", "/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/EnviarLoteEventos"},
      {kConsultarLoteEventos, "consulta", "/ServicoConsultarLoteEventos/ConsultarLoteEventos"},
      {kConsultarIdentEmpregador, "consultaEventosEmpregador",
       "/ServicoConsultarIdentificadoresEventos/ConsultarIdentificadoresEventosEmpregador"},
      {kConsultarIdentTabela, "consultaEventosTabela", "/ConsultarIdentificadoresEventosTabela"},
      {kConsultarIdentTrabalhador, "consultaEventosTrabalhador", "/ConsultarIdentificadoresEventosTrabalhador"},
      {kDownloadPorId, "solicitacao", "/ServicoSolicitarDownloadEventos/SolicitarDownloadEventosPorId"},
      {kDownloadPorNrRecibo, "solicitacao", "/SolicitarDownloadEventosPorNrRecibo"},
  };
  EXPECT_EQ(Operacoes().size(), 7u);
  for (const auto& c : casos) {
    const OperacaoWsdl& op = Operacao(c.nome);
    EXPECT_EQ(op.elementoInterno, c.interno) << c.nome;
    EXPECT_TRUE(op.soapAction.ends_with(c.acaoTermina)) << op.soapAction;
    EXPECT_EQ(op.soapAction.rfind(op.nameSpace + "/", 0), 0u) << op.soapAction;
    // The server validates each document against this schema, so a wrong path should show up here
    // and not as a refused request.
    EXPECT_TRUE(std::filesystem::exists(op.schemaPedido)) << op.schemaPedido;
  }
}

// The first row is the request that must be accepted, and the others depart from it. An empty
// erroContem marks acceptance; otherwise it is a fragment of the server's reason.
TEST(ServidorESocial, PedidosRecusados) {
  // The schema namespace of the lot document, used below in the place where the service namespace
  // belongs.
  const std::string loteNs = "http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1";
  const struct {
    const char* caso;
    std::string caminho, acao, corpo, erroContem;
  } casos[] = {
      {"aceito", kCaminhoConsulta, kAcaoConsulta, EnvelopeServidor(kNsConsulta, "ConsultarLoteEventos", "consulta", kPedido), ""},
      {"v1 no namespace do lote", kCaminhoConsulta, kAcaoConsulta,
       EnvelopeServidor(loteNs, "ConsultarLoteEventos", "loteEventos", kPedido), "esperado {" + kNsConsulta + "}ConsultarLoteEventos"},
      {"elemento interno errado", kCaminhoConsulta, kAcaoConsulta,
       EnvelopeServidor(kNsConsulta, "ConsultarLoteEventos", "loteEventos", kPedido), "}consulta, recebido"},
      {"ação de outro serviço", kCaminhoConsulta,
       "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/EnviarLoteEventos",
       EnvelopeServidor(kNsConsulta, "ConsultarLoteEventos", "consulta", kPedido), "SOAPAction desconhecida"},
      {"documento inválido", kCaminhoConsulta, kAcaoConsulta,
       EnvelopeServidor(kNsConsulta, "ConsultarLoteEventos", "consulta",
                "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/"
                "v1_0_0\"><consultaLoteEventos/></eSocial>"),
       "documento do pedido inválido"},
      {"dois documentos", kCaminhoConsulta, kAcaoConsulta,
       EnvelopeServidor(kNsConsulta, "ConsultarLoteEventos", "consulta", kPedido + kPedido), "há 2"},
      {"mal formado", kCaminhoConsulta, kAcaoConsulta, "<soap:Envelope>", "XML mal formado"},
      {"serviço desconhecido", "/outro.svc", kAcaoConsulta, "", "serviço desconhecido"},
  };
  ServidorESocial servidor;
  TDFeSSL ssl;
  testhttp::ConfigurarFacade(ssl, httpOpenSSL);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::string corpo = c.corpo;
    // One server serves all the rows and its list keeps growing, so each row is checked against
    // the count before it. Exactly one more is expected even for a refused request or an unknown
    // service: refusals are recorded too.
    const size_t antes = servidor.Pedidos().size();
    // This MensagemDe, from testhttp, returns "<no error>" when nothing is raised, not the
    // Portuguese text of the one in esocialtest.
    const std::string erro = testhttp::MensagemDe([&] { ssl.Enviar(corpo, servidor.BaseUrl() + c.caminho, c.acao, "text/xml"); });
    const auto pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), antes + 1);
    if (c.erroContem.empty()) {
      EXPECT_EQ(erro, "<no error>");
      EXPECT_EQ(pedidos.back().erro, "");
      EXPECT_EQ(pedidos.back().documento, kPedido);
    } else {
      // A refusal is checked from both ends: the server's record holds the reason, and the client
      // gets HTTP 500 with a SOAP fault in the message.
      EXPECT_NE(pedidos.back().erro.find(c.erroContem), std::string::npos) << pedidos.back().erro;
      EXPECT_NE(erro.find("Erro HTTP: 500"), std::string::npos) << erro;
      EXPECT_NE(erro.find("<faultstring"), std::string::npos) << erro;
    }
  }
}

// The client is set up by hand, without ConfigurarFacade, because it must have no certificate. The
// CA file is still given, so that distrust of the server is not what makes the call fail.
TEST(ServidorESocial, ClienteSemCertificadoNaoChega) {
  ServidorESocial servidor;
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(cryOpenSSL);
  ssl.SetSSLHttpLib(httpOpenSSL);
  ssl.ArquivoCA = testhttp::TestCaFile();
  ssl.UseCertificateHTTP = false;
  // A body the server would accept, which leaves the absent certificate as the difference. The
  // empty list below shows that the call failed before any request was recorded.
  std::string corpo = EnvelopeServidor(kNsConsulta, "ConsultarLoteEventos", "consulta", kPedido);
  EXPECT_NE(testhttp::MensagemDe([&] { ssl.Enviar(corpo, servidor.BaseUrl() + kCaminhoConsulta, kAcaoConsulta, "text/xml"); }),
            "<no error>");
  EXPECT_TRUE(servidor.Pedidos().empty());
}

// Checks the test server's own status answers against the official schemas, so that the client
// tests are not fed documents that the real format would forbid.
TEST(ServidorESocial, DocumentosDeStatusValidos) {
  const std::pair<const char*, std::string> casos[] = {
      {kEnviarLoteEventos, "v1_5/XSD/LoteEventos/RetornoEnvio/RetornoEnvioLoteEventos-v1_1_0.xsd"},
      {kConsultarLoteEventos, "v1_5/XSD/LoteEventos/RetornoProcessamento/RetornoProcessamentoLote-v1_3_0.xsd"},
      {kConsultarIdentTabela,
       "v1_5/XSD/Eventos/ConsultaIdentificadoresEventos/RetornoConsultaIdentificadoresEventos-v1_0_0.xsd"},
      {kDownloadPorId, "v1_5/XSD/Eventos/SolicitacaoDownloadEventos/RetornoSolicitacaoDownloadEventos-v1_0_0.xsd"},
  };
  testpki::ScratchDir pasta;
  for (const auto& [op, schema] : casos) {
    // The description has an accent and a bare &, so the file is well formed only if
    // DocumentoStatus escapes it; the operation name keeps the files apart.
    const std::string arquivo = pasta.Write(std::string(op) + ".xml", DocumentoStatus(op, 503, "Versão & schema"));
    std::string saida;
    // xmllint exits with 0 only when the document is valid, and --nonet keeps it from fetching
    // anything over the network.
    EXPECT_EQ(testpki::RunTool({"xmllint", "--noout", "--nonet", "--schema",
                                std::string(ESOCIAL_SHARED_SCHEMAS) + "/comunicacao/" + schema, arquivo},
                               &saida),
              0)
        << op << ": " << saida;
  }
}

}  // namespace
