// The lot consultation against the local eSocial test server: the request as the WSDL declares it,
// the answer read with its totalizers and saved, the log, status and transmission notifications,
// and the failures (transport, missing URL, expired certificate, answers that cannot be read).
#include <gtest/gtest.h>

#include "esocial/pcesS5001.h"
#include "framework/ZIDiUtil.h"
#include "tests/esocial/WebServicesTestSupport.h"

namespace {

using esocialtest::MensagemDe;
using namespace esocialserver;
using wstest::Ambiente;

// Expected at the head of the request body and of the saved files alike, and compared byte for
// byte, so the quotes and the case of UTF-8 count.
const std::string kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Builds the whole body a test expects, to be compared as one string: even the double spaces
// inside the soap:Envelope tag are part of the expectation. The protocol goes in as given, so a
// caller whose protocol holds markup characters must pass it already escaped.
std::string EnvelopeConsulta(const std::string& protocolo) {
  return kDeclaracao +
         "<soap:Envelope  xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"  "
         "xmlns:v1=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/"
         "v1_1_0\"><soap:Body><v1:ConsultarLoteEventos><v1:consulta>"
         "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0\">"
         "<consultaLoteEventos><protocoloEnvio>" +
         protocolo +
         "</protocoloEnvio></consultaLoteEventos></eSocial></v1:consulta></v1:ConsultarLoteEventos></soap:Body>"
         "</soap:Envelope>";
}

// Only Arquivos()->Salvar is switched on here, which is why the files expected further down are
// the two totalizers alone; the request and answer files hang on the switches tried in
// ArquivosDoPedidoEDaResposta.
TEST(ConsultaLote, PedidoRespostaTotalizadoresENotificacoes) {
  Ambiente a;
  a.Conf().Arquivos()->Salvar = true;
  ASSERT_TRUE(a.Componente->Consultar("1.2.202103.0000000000012345678"));

  // A local list of its own, which must stay in scope because p below refers into it. The size is
  // asserted before the first element is touched.
  const auto pedidos = a.Servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const PedidoESocial& p = pedidos[0];
  // The server puts its reason for refusing a request in erro, so an empty text means that the
  // service, action, wrapper and document were all accepted.
  EXPECT_EQ(p.erro, "");
  EXPECT_EQ(p.operacao, kConsultarLoteEventos);
  EXPECT_EQ(p.http.method, "POST");
  EXPECT_EQ(p.http.path, "/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc");
  // The header value is expected with its surrounding double quotes, as SOAP 1.1 writes it.
  EXPECT_EQ(p.http.HeaderValue("SOAPAction"),
            "\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0/"
            "ServicoConsultarLoteEventos/ConsultarLoteEventos\"");
  // rfind with position 0 can only match at the start, so this is a "begins with" check and leaves
  // room for a charset parameter after the media type.
  EXPECT_EQ(p.http.HeaderValue("Content-Type").rfind("text/xml", 0), 0u) << p.http.HeaderValue("Content-Type");
  EXPECT_NE(p.http.clientCertSubject.find("EMPRESA TESTE LTDA"), std::string::npos);
  // Unsigned: sent with the UTF-8 declaration in front of the envelope.
  EXPECT_EQ(p.http.body, EnvelopeConsulta("1.2.202103.0000000000012345678"));

  const TRetConsultaLote& r = *a.WS().ConsultaLote()->RetConsultaLote();
  EXPECT_EQ(r.Status.cdResposta, 201);
  // An assertion that ends the test, because the lines below index the events up to 2.
  ASSERT_EQ(r.RetEventos.Count(), 3);
  EXPECT_EQ(r.RetEventos[0]->Id, "ID1112223330000002021030514070900001");
  EXPECT_EQ(r.RetEventos[1]->Id, "ID1112223330000002021030514070900002");
  EXPECT_EQ(r.RetEventos[0]->Recibo.nrRecibo, "1.2.0000000000012345001");
  EXPECT_EQ(r.RetEventos[2]->Processamento.Ocorrencias.Count(), 2);
  ASSERT_EQ(r.RetEventos[0]->tot.Count(), 2);
  // The cast gives null when the totalizer was read into another event class, so the assertion on
  // the next line has to come before the CPF is read.
  auto* s5001 = dynamic_cast<TS5001*>(r.RetEventos[0]->tot[0]->Evento->GetEvento());
  ASSERT_NE(s5001, nullptr);
  EXPECT_EQ(s5001->EvtBasesTrab().IdeTrabalhador.cpfTrab, "12345678909");

  // Each totalizer saved under its event's Id and its kind, UTF-8 with the declaration.
  EXPECT_EQ(a.Arquivos(), (std::vector<std::string>{"ID1112223330000002021030514070900001-S5001.xml",
                                                     "ID1112223330000002021030514070900001-S5011.xml"}));
  // Cutting the declaration off must leave exactly the XML that the reader holds for this
  // totalizer: saving adds the prefix and changes nothing else.
  const std::string salvo = a.LerSalvo("ID1112223330000002021030514070900001-S5001.xml");
  EXPECT_EQ(salvo.rfind(kDeclaracao, 0), 0u);
  EXPECT_EQ(salvo.substr(kDeclaracao.size()), r.RetEventos[0]->tot[0]->XML);

  // The whole sequence is compared, so an extra or repeated status notification fails as well as a
  // missing one.
  EXPECT_EQ(a.Status, (std::vector<TStatusROZodIvavuv>{stConsultaLote, stIdle}));
  ASSERT_EQ(a.Transmissoes.size(), 2u);
  // The request is notified first and the answer second, each with the same text that the service
  // object still holds after the call.
  EXPECT_EQ(a.Transmissoes[0].tipo, eseEnvioConsulta);
  EXPECT_EQ(a.Transmissoes[0].xml, a.WS().ConsultaLote()->DadosMsg());
  EXPECT_EQ(a.Transmissoes[1].tipo, eseRetornoConsulta);
  EXPECT_EQ(a.Transmissoes[1].xml, a.WS().ConsultaLote()->RetWS());
  ASSERT_EQ(a.Log.size(), 2u);
  EXPECT_EQ(a.Log[0], "Inicio TConsultaLote");
  // Every field in the summary ends with a space before its line break, and the receipt time is
  // written day first. Ambiente is 2 here and 1 once the production environment is set, as
  // ProducaoECertificadoSempreEnviado checks.
  EXPECT_EQ(a.Log[1],
            "Versão Layout: 02_04_01 \r\nAmbiente: 2 \r\nVersão Aplicativo: 1.5.0 \r\nStatus Código: 201 \r\n"
            "Status Descrição: Lote processado com sucesso. \r\nRecebimento: 05/03/2021 14:07:09 \r\n");
}

// The protocol is sent as typed: the spaces at both ends survive, and the characters <, &, \" and
// > each become an entity. Trimming or escaping twice would change the body and fail the
// comparison.
TEST(ConsultaLote, ProtocoloComoDigitadoEEscapado) {
  Ambiente a;
  ASSERT_TRUE(a.Componente->Consultar(" 1.2<&\"> "));
  // The element is copied, so p does not depend on the list returned by Pedidos(); at() throws if
  // no request arrived.
  const auto p = a.Servidor.Pedidos().at(0);
  EXPECT_EQ(p.erro, "");
  EXPECT_EQ(p.http.body, EnvelopeConsulta(" 1.2&lt;&amp;&quot;&gt; "));
}

// Consultar returns true for each of these codes, the 5xx ones included: its result says that the
// answer could be read, not that the consultation was accepted. Callers have to look at cdResposta
// for that.
TEST(ConsultaLote, RespostasDeStatus) {
  const struct {
    int codigo;
    const char* descricao;
  } casos[] = {{101, "Lote Aguardando Processamento."},
               {501, "Solicitação de consulta incorreta - Erro preenchimento."},
               {502, "Solicitação de consulta incorreta - Schema Inválido."},
               {503, "Solicitação de consulta incorreta - Versão do Schema Não Permitida."},
               {504, "Solicitação de consulta incorreta - Erro Certificado."},
               {505, "Solicitação de consulta incorreta - Consulta nula."}};
  Ambiente a;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    // The answer has to be in place before Consultar runs. The same component serves all the rows,
    // so each pass also shows that the previous code and description are gone.
    a.Servidor.Responder(kConsultarLoteEventos,
                         Resposta(kConsultarLoteEventos, DocumentoStatus(kConsultarLoteEventos, c.codigo, c.descricao)));
    ASSERT_TRUE(a.Componente->Consultar("P"));
    const TRetConsultaLote& r = *a.WS().ConsultaLote()->RetConsultaLote();
    EXPECT_EQ(r.Status.cdResposta, c.codigo);
    EXPECT_EQ(r.Status.descResposta, c.descricao);
    EXPECT_EQ(r.RetEventos.Count(), 0);
  }
}

// The same processed answer arrives in three forms and must be read to the same values. Each form
// gets a new Ambiente, so a result left from the form before cannot make a pass succeed.
TEST(ConsultaLote, FormasDaResposta) {
  for (Forma forma : {Forma::Padrao, Forma::Prefixada, Forma::Escapada}) {
    SCOPED_TRACE(static_cast<int>(forma));
    Ambiente a;
    a.Servidor.Responder(kConsultarLoteEventos,
                         Resposta(kConsultarLoteEventos, FixtureWebServices("retornoProcessamento-processado.xml"), forma));
    ASSERT_TRUE(a.Componente->Consultar("P"));
    const TRetConsultaLote& r = *a.WS().ConsultaLote()->RetConsultaLote();
    ASSERT_EQ(r.RetEventos.Count(), 3);
    // The accented name and the & in the next text show decoding mistakes: a missing unescape
    // would leave &amp; and a wrong character set would spoil the accents.
    EXPECT_EQ(r.RetEventos[0]->Recibo.Contrato.Trabalhador.NmTrab, "JOSÉ DA SILVA");
    EXPECT_EQ(r.RetEventos[0]->Processamento.Ocorrencias[0]->Descricao,
              "Data de admissão anterior ao início das obrigações & prazos.");
    ASSERT_NE(r.RetEventos[0]->tot[1]->Evento, nullptr);
  }
}

// The two switches are independent: geral saves the documents, webServices the files ending in
// -soap. The lists are in byte order, where '-' comes before '.', so ped-sit-soap.xml precedes
// ped-sit.xml. The constant time prefix holds only under a fixed clock.
TEST(ConsultaLote, ArquivosDoPedidoEDaResposta) {
  const struct {
    bool geral, webServices;
    std::vector<std::string> arquivos;
  } casos[] = {
      {true, true, {"20210305143015-ped-sit-soap.xml", "20210305143015-ped-sit.xml", "20210305143015-sit-soap.xml",
                    "20210305143015-sit.xml"}},
      {true, false, {"20210305143015-ped-sit.xml", "20210305143015-sit.xml"}},
      {false, true, {"20210305143015-ped-sit-soap.xml", "20210305143015-sit-soap.xml"}},
      {false, false, {}},
  };
  for (const auto& c : casos) {
    // to_string turns each bool into a digit, so a failure marked 10 is the row with geral on and
    // webServices off.
    SCOPED_TRACE(std::to_string(c.geral) + std::to_string(c.webServices));
    Ambiente a;
    a.Conf().Geral()->Salvar = c.geral;
    a.Conf().WebServices()->Salvar = c.webServices;
    ASSERT_TRUE(a.Componente->Consultar("P"));
    EXPECT_EQ(a.Arquivos(), c.arquivos);
    if (c.geral) {
      // The saved documents are the service's own request and answer texts with the declaration
      // put in front.
      EXPECT_EQ(a.LerSalvo("20210305143015-ped-sit.xml"), kDeclaracao + a.WS().ConsultaLote()->DadosMsg());
      EXPECT_EQ(a.LerSalvo("20210305143015-sit.xml"), kDeclaracao + a.WS().ConsultaLote()->RetWS());
    }
  }
}

TEST(ConsultaLote, FalhaSoapHttp500) {
  Ambiente a;
  a.Conf().Geral()->Salvar = true;
  a.Servidor.Responder(kConsultarLoteEventos, Falha("Erro interno do servidor"));
  // MensagemDe runs the call and returns the text of the exception it raises, or "<nenhum erro>"
  // when there is none.
  const std::string msg = MensagemDe([&] { a.Componente->Consultar("P"); });
  ASSERT_EQ(msg.rfind("\r\n", 0), 0u) << msg;  // the service adds no text of its own
  EXPECT_NE(msg.find("500"), std::string::npos) << msg;
  ASSERT_EQ(a.LinhasErro().size(), 1u);
  EXPECT_EQ(a.LinhasErro()[0], "ERRO: " + msg);
  // The status returns to idle even though the call ends in an exception; otherwise the component
  // would look busy after a failure.
  EXPECT_EQ(a.Status, (std::vector<TStatusROZodIvavuv>{stConsultaLote, stIdle}));
  EXPECT_EQ(a.Componente->Status(), stIdle);
  // The request was saved, and the error answer's body as the answer file.
  EXPECT_EQ(a.Arquivos(), (std::vector<std::string>{"20210305143015-ped-sit.xml", "20210305143015-sit.xml"}));
  // The error body is expected exactly as the server sent it, unlike a normal answer, which is
  // compared with the declaration added.
  EXPECT_EQ(a.LerSalvo("20210305143015-sit.xml"), Falha("Erro interno do servidor").corpo);
}

// With the error treated in the log handler, Consultar reports the failure by returning false and
// raises nothing.
TEST(ConsultaLote, ErroTratadoPeloLogRetornaFalso) {
  Ambiente a;
  a.TratarErros = true;
  a.Servidor.Responder(kConsultarLoteEventos, Falha("Erro interno do servidor"));
  // Starts as true so that the false checked below can only come from the call.
  bool r = true;
  EXPECT_EQ(MensagemDe([&] { r = a.Componente->Consultar("P"); }), "<nenhum erro>");
  EXPECT_FALSE(r);
  EXPECT_EQ(a.LinhasErro().size(), 2u);  // the transport failure, then the call's own report
  EXPECT_EQ(a.Componente->Status(), stIdle);
}

TEST(ConsultaLote, SemURL) {
  Ambiente a;
  // Replaces the service list before the call with one that has a URL for sending lots but none
  // for consulting them.
  testing_support::WriteFile(a.Pasta.File("servicos.ini"), "[eSocial_H]\r\nEnviarLoteEventos=https://127.0.0.1:1/x\r\n");
  const std::string msg = MensagemDe([&] { a.Componente->Consultar("P"); });
  // This text has no leading line break, unlike the transport and answer failures. The URL is
  // looked up after the start line is logged but before any status change, hence the empty Status
  // below.
  EXPECT_EQ(msg, "URL não definida para: TConsultaLote");
  EXPECT_EQ(a.Log, (std::vector<std::string>{"Inicio TConsultaLote", "ERRO: URL não definida para: TConsultaLote"}));
  EXPECT_TRUE(a.Status.empty());
  EXPECT_TRUE(a.Servidor.Pedidos().empty());
}

TEST(ConsultaLote, CertificadoVencidoNadaEnviado) {
  Ambiente a;
  a.Conf().Certificados()->SetDadosPFX(testpki::TestPki::Shared().Expirado().Pfx(testhttp::kSenhaPfx));
  const TDateTime venc = a.Componente->SSL()->CertDataVenc();
  // TDateTime counts days, so 1.0 / 24 puts the clock one hour past the expiry, whatever date the
  // certificate carries. The guard is a named variable so that it lasts through the call.
  testing_support::ScopedFixedClock depois(venc + 1.0 / 24);
  const std::string msg = MensagemDe([&] { a.Componente->Consultar("P"); });
  EXPECT_EQ(msg, "\r\nData de Validade do Certificado já expirou: " + FormatarData(venc));
  EXPECT_TRUE(a.Servidor.Pedidos().empty());
  // Zero connections says more than zero requests: the expiry is checked before the server is even
  // contacted.
  EXPECT_EQ(a.Servidor.Http().Connections(), 0);
  EXPECT_EQ(a.Componente->Status(), stIdle);
}

TEST(ConsultaLote, RespostaSemResultado) {
  Ambiente a;
  a.Conf().Geral()->Salvar = true;
  RespostaESocial vazia;
  // Well-formed SOAP with no consultation result in the body, so it is the search for the result
  // that fails and not the XML parsing.
  vazia.corpo = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><x/></s:Body></s:Envelope>";
  a.Servidor.Responder(kConsultarLoteEventos, vazia);
  const std::string msg = MensagemDe([&] { a.Componente->Consultar("P"); });
  EXPECT_EQ(msg, "\r\nErro ao obter resposta do webservice.\r\n" + vazia.corpo);
  // The summary was logged and the raw answer saved before the failure was reported.
  ASSERT_GE(a.Log.size(), 3u);
  EXPECT_EQ(a.Log[1].rfind("Versão Layout: ", 0), 0u);
  EXPECT_EQ(a.Log[2], "ERRO: " + msg);
  EXPECT_EQ(a.Arquivos(), (std::vector<std::string>{"20210305143015-ped-sit.xml", "20210305143015-sit.xml"}));
}

TEST(ConsultaLote, RespostaIlegivel) {
  Ambiente a;
  a.Servidor.Responder(
      kConsultarLoteEventos,
      Resposta(kConsultarLoteEventos, "<eSocial><retornoProcessamentoLoteEventos><status><cdResposta>2x</cdResposta>"
                                      "</status></retornoProcessamentoLoteEventos></eSocial>"));
  const std::string msg = MensagemDe([&] { a.Componente->Consultar("P"); });
  // Here the result element is found, but 2x is not a number. Only the fixed start of the message
  // is compared, since what follows it is not pinned down here.
  EXPECT_EQ(msg.rfind("\r\nErro ao obter resposta do webservice.\r\n", 0), 0u) << msg;
}

// File names are built from the Id and tipo in the answer. The separators in a/b\c are dropped,
// giving abc, and /etc/S5011 becomes etcS5011. The Id that climbs with ../ gets no file but one
// error line, and Consultar still returns true.
TEST(ConsultaLote, NomesDeArquivoVindosDaResposta) {
  Ambiente a;
  a.Conf().Arquivos()->Salvar = true;
  const std::string tot = "<tot tipo=\"S5001\"><eSocial><evtBasesTrab Id=\"X\"/></eSocial></tot>";
  const std::string doc =
      "<eSocial><retornoProcessamentoLoteEventos><status><cdResposta>201</cdResposta></status><retornoEventos>"
      "<evento Id=\"../../fora\"><retornoEvento/>" + tot + "</evento>"
      "<evento Id=\"a/b\\c\"><retornoEvento/>" + tot + "</evento>"
      "<evento Id=\"ID1\"><retornoEvento/><tot tipo=\"/etc/S5011\"><x/></tot></evento>"
      "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>";
  a.Servidor.Responder(kConsultarLoteEventos, Resposta(kConsultarLoteEventos, doc));
  ASSERT_TRUE(a.Componente->Consultar("P"));
  EXPECT_EQ(a.Arquivos(), (std::vector<std::string>{"ID1-etcS5011.xml", "abc-S5001.xml"}));
  ASSERT_EQ(a.LinhasErro().size(), 1u);
  EXPECT_NE(a.LinhasErro()[0].find("../../fora-S5001.xml"), std::string::npos) << a.LinhasErro()[0];
  EXPECT_FALSE(std::filesystem::exists(a.Pasta.File("fora-S5001.xml")));
}

TEST(ConsultaLote, ProducaoECertificadoSempreEnviado) {
  Ambiente a;
  a.Conf().WebServices()->Ambiente = taProducao;
  a.Componente->SSL()->UseCertificateHTTP = false;  // Clear switches it back on
  // The server takes no request from a client without a certificate, as
  // ClienteSemCertificadoNaoChega shows, so a recorded request proves that the certificate was
  // sent despite the switch above.
  ASSERT_TRUE(a.Componente->Consultar("P"));
  const auto p = a.Servidor.Pedidos().at(0);
  EXPECT_EQ(p.http.path, "/producao/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc");
  EXPECT_EQ(p.erro, "");
  EXPECT_NE(a.Log[1].find("Ambiente: 1 \r\n"), std::string::npos);
}

TEST(ConsultaLote, DuasConsultasCadaUmaComLeitorNovo) {
  Ambiente a;
  ASSERT_TRUE(a.Componente->Consultar("P"));
  // Read only before the second call. Later checks fetch the reader again, because this pointer
  // must not be counted on once Consultar has run again.
  const TRetConsultaLote* primeiro = a.WS().ConsultaLote()->RetConsultaLote();
  EXPECT_EQ(primeiro->RetEventos.Count(), 3);
  a.Servidor.Responder(kConsultarLoteEventos, Resposta(kConsultarLoteEventos, FixtureWebServices("retornoProcessamento-101.xml")));
  ASSERT_TRUE(a.Componente->Consultar("P"));
  // The second answer has no events, so anything but 0 would mean that the three from the first
  // call were carried over.
  EXPECT_EQ(a.WS().ConsultaLote()->RetConsultaLote()->RetEventos.Count(), 0);
  EXPECT_EQ(a.WS().ConsultaLote()->RetConsultaLote()->Status.cdResposta, 101);
  EXPECT_EQ(a.WS().ConsultaLote()->Protocolo, "P");
}

}  // namespace
