// The identifier consultations and the event download against the local eSocial test server:
// signed requests valid against their schemas (the server checks them; xmlsec1 checks the
// signature), the operations and envelopes of the WSDLs, the answers read and their documents
// saved.
#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "platform/Formatting.h"
#include "tests/esocial/WebServicesTestSupport.h"

namespace {

using esocialtest::MensagemDe;
using namespace esocialserver;
using wstest::Ambiente;

// Start of the service addresses used in the expected SOAPAction headers, envelope namespaces and
// schema namespaces below, so they must match what the requests carry character for character.
const std::string kBase = "http://www.esocial.gov.br";

// Writes the document to verificar.xml in pasta and lets xmlsec1 check it against the test CA;
// exit code 0 means the signature holds. The tool's output goes to saida, which callers stream
// into the assertion so that a failure shows the reason.
bool AssinaturaValida(const std::string& documento, const std::string& pasta, std::string* saida) {
  const std::string arquivo = pasta + "/verificar.xml";
  testing_support::WriteFile(arquivo, documento);
  return testpki::RunTool({"xmlsec1", "--verify", "--trusted-pem", testhttp::TestCaFile(), arquivo}, saida) == 0;
}

// Builds the body a request is expected to have, for comparison as a whole string. dados goes in
// verbatim, without escaping, because it is the signed XML itself; externo and interno must bring
// their own "v1:" prefix, which the envelope binds to nsV1.
std::string Envelope(const std::string& nsV1, const std::string& externo, const std::string& interno,
                     const std::string& dados) {
  // The double spaces before the two xmlns declarations matter: the tests compare the body with
  // EXPECT_EQ, so collapsing them would break the match.
  return "<soap:Envelope  xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"  xmlns:v1=\"" + nsV1 +
         "\"><soap:Body><" + externo + "><" + interno + ">" + dados + "</" + interno + "></" + externo +
         "></soap:Body></soap:Envelope>";
}

// ---- identifier consultations ----

TEST(ConsultaIdentificadores, EmpregadorComCnpj) {
  Ambiente a;
  // The two switches save different things: this one the copy per identifier, the one of Geral the
  // request and answer pair (-ped-con and -con).
  a.Conf().Arquivos()->Salvar = true;
  a.Conf().Geral()->Salvar = true;
  // The full 14-digit CNPJ goes in, but the request carries its first eight digits with tpInsc 1:
  // 11222333000181 becomes 11222333. The date is cut to its month, so 2021-02-01 is sent as
  // perApur 2021-02.
  ASSERT_TRUE(a.Componente->ConsultaIdentificadoresEventosEmpregador("11222333000181", teS1200, EncodeDate(2021, 2, 1)));

  // at(0) throws when no request reached the server, so the test fails here instead of reading
  // past an empty list.
  const PedidoESocial p = a.Servidor.Pedidos().at(0);
  EXPECT_EQ(p.erro, "");
  EXPECT_EQ(p.operacao, kConsultarIdentEmpregador);
  EXPECT_EQ(p.http.path, "/servicos/empregador/dwlcirurgico/WsConsultarIdentificadoresEventos.svc");
  EXPECT_EQ(p.http.HeaderValue("SOAPAction"),
            "\"" + kBase +
                "/servicos/empregador/consulta/identificadores-eventos/v1_0_0/ServicoConsultarIdentificadoresEventos/"
                "ConsultarIdentificadoresEventosEmpregador\"");
  // The component keeps the service object after the call, so the message sent and the answer read
  // can still be inspected through it.
  TConsultaIdentEventos& s = *a.WS().ConsultaIdentEventos();
  // Signed: sent exactly as built, without a declaration.
  EXPECT_EQ(p.http.body, Envelope(kBase + "/servicos/empregador/consulta/identificadores-eventos/v1_0_0",
                                  "v1:ConsultarIdentificadoresEventosEmpregador",
                                  "v1:consultaEventosEmpregador", s.DadosMsg()));
  // rfind with position 0 is a starts-with test: it gives 0 on a match at the beginning and npos
  // otherwise. The expected text stops at "<Signature" because the signature itself is checked by
  // xmlsec1 below.
  EXPECT_EQ(s.DadosMsg().rfind("<eSocial xmlns=\"" + kBase +
                                   "/schema/consulta/identificadores-eventos/empregador/v1_0_0\"><consultaIdentificadoresEvts>"
                                   "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador>"
                                   "<consultaEvtsEmpregador><tpEvt>S-1200</tpEvt><perApur>2021-02</perApur>"
                                   "</consultaEvtsEmpregador></consultaIdentificadoresEvts><Signature",
                               0),
            0u)
      << s.DadosMsg();
  std::string saida;
  EXPECT_TRUE(AssinaturaValida(s.DadosMsg(), a.Pasta.Path(), &saida)) << saida;

  const TRetConsultaIdentEvt& r = *s.RetConsultaIdentEvt();
  EXPECT_EQ(r.Status.cdResposta, 201);
  // An ASSERT, since the next line reads index 2 and needs the three entries to exist.
  ASSERT_EQ(r.RetIdentEvts.Count(), 3);
  EXPECT_EQ(r.RetIdentEvts[2]->nrRec, "1.1.0000000000000000003");

  // Request and answer files with the consultation's own prefix; one copy of the answer per
  // identifier (Arquivos.Salvar).
  const std::string prefixo = "S-1200-11222333000181-02-2021-20210305143015";
  // The names use the full CNPJ although the request has its root. The prefix joins event kind,
  // CNPJ, month, year and the clock (20210305143015 is 2021-03-05 14:30:15); the copies append
  // kind, CNPJ and period to the identifier without separators, so S-1200, 11222333000181 and
  // 02-2021 give S-12001122233300018102-2021.
  EXPECT_EQ(a.Arquivos(),
            (std::vector<std::string>{"ID1112223330000002021030514070900001-S-12001122233300018102-2021.xml",
                                      "ID1112223330000002021030514070900002-S-12001122233300018102-2021.xml",
                                      "ID1112223330000002021030514070900003-S-12001122233300018102-2021.xml",
                                      prefixo + "-con.xml", prefixo + "-ped-con.xml"}));
  // The whole sequence is compared, so an additional status change or a missing return to idle
  // fails the test.
  EXPECT_EQ(a.Status, (std::vector<TStatusROZodIvavuv>{stConsultaIdentEvt, stIdle}));
  ASSERT_EQ(a.Transmissoes.size(), 2u);
  EXPECT_EQ(a.Transmissoes[0].tipo, eseEnvioConsultaIdentEvt);
  EXPECT_EQ(a.Transmissoes[1].tipo, eseRetornoConsultaIdentEvt);
  EXPECT_EQ(a.Log.at(0), "Inicio TConsultaIdentEventos");
  EXPECT_EQ(a.Log.at(1), "Versão Layout: 02_04_01 \r\nAmbiente: 2 \r\nStatus Código: 201 \r\n"
                         "Status Descrição: Solicitação processada com sucesso. \r\n");
}

TEST(ConsultaIdentificadores, TabelaETrabalhadorComCpf) {
  Ambiente a;
  // An 11-digit CPF is sent whole with tpInsc 2, unlike the CNPJ. The key "R&1" is passed raw to
  // show that the request builder escapes it to "R&amp;1".
  ASSERT_TRUE(a.Componente->ConsultaIdentificadoresEventosTabela("52998224725", teS1010, "R&1",
                                                                 EncodeDateTime(2021, 1, 1, 8, 0, 0, 0),
                                                                 EncodeDateTime(2021, 1, 31, 18, 0, 0, 0)));
  ASSERT_TRUE(a.Componente->ConsultaIdentificadoresEventosTrabalhador("52998224725", "52998224725",
                                                                      EncodeDate(2021, 1, 1), EncodeDate(2021, 2, 1)));
  // Taken before the third call below, so index 0 is the table consultation and index 1 the worker
  // one.
  const auto pedidos = a.Servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].erro, "");
  EXPECT_EQ(pedidos[0].operacao, kConsultarIdentTabela);
  EXPECT_NE(pedidos[0].documento.find("<tpInsc>2</tpInsc><nrInsc>52998224725</nrInsc>"), std::string::npos);
  EXPECT_NE(pedidos[0].documento.find("<chEvt>R&amp;1</chEvt><dtIni>2021-01-01T08:00:00</dtIni>"), std::string::npos)
      << pedidos[0].documento;
  EXPECT_EQ(pedidos[1].erro, "");
  EXPECT_EQ(pedidos[1].operacao, kConsultarIdentTrabalhador);
  EXPECT_NE(pedidos[1].documento.find("<cpfTrab>52998224725</cpfTrab>"), std::string::npos);
  // The worker consultation keeps the event kind and period of the earlier call in its prefix.
  a.Conf().Geral()->Salvar = true;
  // The same consultation again, now with saving on, because the earlier calls left no file whose
  // name could be checked.
  ASSERT_TRUE(a.Componente->ConsultaIdentificadoresEventosTrabalhador("52998224725", "52998224725",
                                                                      EncodeDate(2021, 1, 1), EncodeDate(2021, 2, 1)));
  // S-1010 comes from the table call, which was given no period; 12-1899 is the month of date zero
  // in Delphi's date convention, 30 December 1899.
  EXPECT_EQ(a.Arquivos().at(0), "S-1010-52998224725-12-1899-20210305143015-con.xml");
}

TEST(ConsultaIdentificadores, PedidoInvalidoNaoEnviado) {
  Ambiente a;
  a.Componente->OnTransmissaoEventos = nullptr;
  // A CPF of the worker with letters fails the request schema before anything is sent.
  EXPECT_THROW(a.Componente->ConsultaIdentificadoresEventosTrabalhador("11222333000181", "5299822472X",
                                                                       EncodeDate(2021, 1, 1), EncodeDate(2021, 2, 1)),
               EROZodIvavuvException);
  EXPECT_TRUE(a.Servidor.Pedidos().empty());
  // The status has to return to idle even though the call left by an exception; otherwise the
  // component would look busy afterwards.
  EXPECT_EQ(a.Componente->Status(), stIdle);
  // A request refused before sending leaves no error line, in contrast to the transport failure in
  // the next test.
  EXPECT_TRUE(a.LinhasErro().empty());
}

TEST(ConsultaIdentificadores, FalhaDoTransporte) {
  Ambiente a;
  // Replaces the server's normal answer to this operation with a fault, so the request does arrive
  // and the failure comes from the answer.
  a.Servidor.Responder(kConsultarIdentEmpregador, Falha("Servidor indisponível"));
  const std::string msg =
      MensagemDe([&] { a.Componente->ConsultaIdentificadoresEventosEmpregador("11222333000181", teS1000, EncodeDate(2021, 1, 1)); });
  // Fixes just the leading line break of the message, leaving its wording open; the log check
  // below then ties the logged line to this same text.
  EXPECT_EQ(msg.rfind("\r\n", 0), 0u) << msg;
  EXPECT_EQ(a.LinhasErro(), (std::vector<std::string>{"ERRO: " + msg}));
  EXPECT_EQ(a.Componente->Status(), stIdle);
}

// ---- download ----

TEST(DownloadEventos, PorIdentificador) {
  Ambiente a;
  a.Conf().Arquivos()->Salvar = true;
  // The identifier has blanks on both sides and the expected request shows it without them, so it
  // has to be trimmed before the XML is built.
  ASSERT_TRUE(a.Componente->DownloadEventos("11222333000181", " ID1112223330000002021030514070900001 ", ""));

  const PedidoESocial p = a.Servidor.Pedidos().at(0);
  EXPECT_EQ(p.erro, "");
  EXPECT_EQ(p.operacao, kDownloadPorId);
  EXPECT_EQ(p.http.HeaderValue("SOAPAction"),
            "\"" + kBase +
                "/servicos/empregador/download/solicitacao/v1_0_0/ServicoSolicitarDownloadEventos/"
                "SolicitarDownloadEventosPorId\"");
  TDownloadEventos& s = *a.WS().DownloadEventos();
  EXPECT_EQ(p.http.body, Envelope(kBase + "/servicos/empregador/download/solicitacao/v1_0_0",
                                  "v1:SolicitarDownloadEventosPorId", "v1:solicitacao", s.DadosMsg()));
  EXPECT_EQ(s.DadosMsg().rfind("<eSocial xmlns=\"" + kBase +
                                   "/schema/download/solicitacao/id/v1_0_0\"><download><ideEmpregador><tpInsc>1</tpInsc>"
                                   "<nrInsc>11222333</nrInsc></ideEmpregador><solicDownloadEvtsPorId>"
                                   "<id>ID1112223330000002021030514070900001</id></solicDownloadEvtsPorId></download>"
                                   "<Signature",
                               0),
            0u)
      << s.DadosMsg();
  // The service keeps the eight-digit root that went into nrInsc, not the 14 digits it was called
  // with.
  EXPECT_EQ(s.Cnpj, "11222333");
  std::string saida;
  EXPECT_TRUE(AssinaturaValida(s.DadosMsg(), a.Pasta.Path(), &saida)) << saida;

  // Both the event and the receipt of the first file; the event of the second; nothing for the
  // third (status only).
  const TRetDownloadEvt& r = *s.RetDownloadEvt();
  ASSERT_EQ(r.Arquivo.Count(), 3);
  // Events are named by their identifier and receipts by their receipt number, with the same
  // -down.xml ending. Three files for three entries is a coincidence: the entries give two, one
  // and none.
  EXPECT_EQ(a.Arquivos(), (std::vector<std::string>{"1.2.0000000000012345001-down.xml",
                                                     "ID1112223330000002021030514070900001-down.xml",
                                                     "ID1112223330000002021030514070900002-down.xml"}));
  // The saved file is the document from the answer with an XML declaration put in front, and
  // nothing else changed.
  EXPECT_EQ(a.LerSalvo("ID1112223330000002021030514070900001-down.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + r.Arquivo[0]->XML);
  EXPECT_EQ(a.LerSalvo("1.2.0000000000012345001-down.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + r.Arquivo[0]->XMLRecibo);
  EXPECT_EQ(a.Status, (std::vector<TStatusROZodIvavuv>{stDownloadEvt, stIdle}));
  ASSERT_EQ(a.Transmissoes.size(), 2u);
  EXPECT_EQ(a.Transmissoes[0].tipo, eseEnvioDownloadEvt);
  EXPECT_EQ(a.Transmissoes[1].tipo, eseRetornoDownloadEvt);
}

TEST(DownloadEventos, PorReciboQuandoOIdentificadorEmBranco) {
  Ambiente a;
  // Three blanks count as no identifier, so the download goes by receipt number. That number is
  // trimmed and its "&" escaped: " 1.2.0000000000012345001&A " is sent as
  // 1.2.0000000000012345001&amp;A.
  ASSERT_TRUE(a.Componente->DownloadEventos("52998224725", "   ", " 1.2.0000000000012345001&A "));
  const PedidoESocial p = a.Servidor.Pedidos().at(0);
  EXPECT_EQ(p.erro, "");
  EXPECT_EQ(p.operacao, kDownloadPorNrRecibo);
  TDownloadEventos& s = *a.WS().DownloadEventos();
  EXPECT_EQ(s.TipoDownload, "PorNrRecibo");
  EXPECT_EQ(s.DadosMsg().rfind("<eSocial xmlns=\"" + kBase +
                                   "/schema/download/solicitacao/nrRecibo/v1_0_0\"><download><ideEmpregador>"
                                   "<tpInsc>2</tpInsc><nrInsc>52998224725</nrInsc></ideEmpregador>"
                                   "<solicDownloadEventosPorNrRecibo><nrRec>1.2.0000000000012345001&amp;A</nrRec>"
                                   "</solicDownloadEventosPorNrRecibo></download><Signature",
                               0),
            0u)
      << s.DadosMsg();
}

TEST(DownloadEventos, DocumentosSalvosComoVieram) {
  // Whether the result comes as XML or as escaped text, each document is saved as eSocial sent it:
  // its "&amp;" stays an entity and the file is well-formed XML.
  for (Forma forma : {Forma::Padrao, Forma::Prefixada, Forma::Escapada}) {
    SCOPED_TRACE(static_cast<int>(forma));
    // A new environment for each form, so that a file saved in an earlier round cannot satisfy the
    // checks of a later one.
    Ambiente a;
    a.Conf().Arquivos()->Salvar = true;
    std::string doc = FixtureWebServices("retornoDownload.xml");
    // 22 is the length of "<verProc>1.0</verProc>" (9 + 3 + 10). The fixture must contain that
    // text: otherwise find gives npos and replace throws.
    doc.replace(doc.find("<verProc>1.0</verProc>"), 22, "<verProc>1&lt;2</verProc>");
    a.Servidor.Responder(kDownloadPorId, Resposta(kDownloadPorId, doc, forma));
    ASSERT_TRUE(a.Componente->DownloadEventos("11222333000181", "ID1112223330000002021030514070900001", ""));
    const std::string salvo = a.LerSalvo("ID1112223330000002021030514070900001-down.xml");
    EXPECT_NE(salvo.find("EMPRESA TESTE &amp; FILHOS LTDA"), std::string::npos) << salvo;
    // Unescaping once too often would turn this into 1<2, which is no longer well-formed; the
    // escaped form of the answer is where that could happen.
    EXPECT_NE(salvo.find("<verProc>1&lt;2</verProc>"), std::string::npos);
    std::string saida;
    EXPECT_EQ(testpki::RunTool({"xmllint", "--noout", a.PastaSalvar() + "ID1112223330000002021030514070900001-down.xml"},
                               &saida),
              0)
        << saida;
  }
}

TEST(DownloadEventos, PedidosNoMesmoSegundoNaoSobrescrevemArquivos) {
  // The clock stands still: both downloads get the same prefix; the second request's files get "-2".
  Ambiente a;
  // Together the two switches give four files per request: request and answer, each as bare
  // message and as SOAP envelope. Two downloads therefore make eight.
  a.Conf().Geral()->Salvar = true;
  a.Conf().WebServices()->Salvar = true;
  ASSERT_TRUE(a.Componente->DownloadEventos("11222333000181", "ID1112223330000002021030514070900001", ""));
  // Copied now because the second download goes through the same accessor and its message would be
  // read instead.
  const std::string porId = a.WS().DownloadEventos()->DadosMsg();
  ASSERT_TRUE(a.Componente->DownloadEventos("11222333000181", "", "1.2.0000000000012345001"));
  const std::string porRecibo = a.WS().DownloadEventos()->DadosMsg();
  // The list is in character order, and "-" sorts before ".", which is why each "-2.xml" name
  // comes ahead of its unnumbered one.
  EXPECT_EQ(a.Arquivos(), (std::vector<std::string>{
                              "20210305143015-dow-2.xml", "20210305143015-dow-soap-2.xml",
                              "20210305143015-dow-soap.xml", "20210305143015-dow.xml",
                              "20210305143015-ped-dow-2.xml", "20210305143015-ped-dow-soap-2.xml",
                              "20210305143015-ped-dow-soap.xml", "20210305143015-ped-dow.xml"}));
  // Without this difference the two lookups below could pass even if both files held the same
  // request.
  EXPECT_NE(porId, porRecibo);
  EXPECT_NE(a.LerSalvo("20210305143015-ped-dow.xml").find(porId), std::string::npos);
  EXPECT_NE(a.LerSalvo("20210305143015-ped-dow-2.xml").find(porRecibo), std::string::npos);
}

TEST(DownloadEventos, RespostaSemResultado) {
  Ambiente a;
  // A well-formed answer whose eSocial element is empty: the transport succeeds, but there is no
  // download result to read.
  RespostaESocial r = Resposta(kDownloadPorId, "<eSocial/>");
  a.Servidor.Responder(kDownloadPorId, r);
  const std::string msg = MensagemDe([&] { a.Componente->DownloadEventos("11222333000181", "ID1", ""); });
  // The error text carries the complete body the server returned, so the user can see what came in
  // place of a result.
  EXPECT_EQ(msg, "\r\nErro ao obter resposta do webservice.\r\n" + r.corpo);
  EXPECT_EQ(a.Componente->Status(), stIdle);
}

}  // namespace
