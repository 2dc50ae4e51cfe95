// The lot send against the local eSocial test server, end to end: an S-1000 read from INI is
// signed and validated, put in a lot, sent with the client certificate in the envelope the WSDL
// declares, and the answer read; the lot built without sending; and the failures.
#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvLoteEventos.h"
#include "esocial/events/pcesS1000.h"
#include "tests/esocial/WebServicesTestSupport.h"

namespace {

using esocialtest::MensagemDe;
using namespace esocialserver;
using wstest::Ambiente;

// The value begins with a blank. The failure tests append it to "WebService: ", so the message
// they expect has two blanks after the colon; dropping this one breaks their match from position
// 0.
const std::string kServico =
    " http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/EnviarLoteEventos";

// The text is compared for equality with what was sent, so the doubled blanks inside the Envelope
// tag count. The lot goes in as it is, without escaping.
std::string EnvelopeLote(const std::string& lote) {
  return "<soap:Envelope  xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"  "
         "xmlns:v1=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\"><soap:Body>"
         "<v1:EnviarLoteEventos><v1:loteEventos>" +
         lote + "</v1:loteEventos></v1:EnviarLoteEventos></soap:Body></soap:Envelope>";
}

// An S-1000 read from the INI fixture: written, signed and validated by the event itself.
TevtInfoEmpregador& S1000DoIni(Ambiente& a) {
  // The event is created in the component's own list, which is where Enviar and GerarLote find it;
  // most callers can therefore ignore the returned reference.
  TevtInfoEmpregador* ev = a.Componente->Eventos()->Iniciais()->S1000()->New()->evtInfoEmpregador();
  const std::string ini = testpki::ReadFileBytes(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/S1000-utf8.ini");
  // An exception is used because the ASSERT macros only work in functions that return void.
  if (!ev->LerArqIni(ini)) throw std::runtime_error("S-1000 não lido");
  return *ev;
}

TEST(EnvioLote, S1000DoIniAssinadoEnviadoERespostaLida) {
  Ambiente a;
  TevtInfoEmpregador& ev = S1000DoIni(a);
  // The signature is already there after reading; sending has not begun.
  ASSERT_NE(ev.XML().find("<Signature"), std::string::npos);
  // Drops what reading the event logged, so that the two entries counted below belong to the send
  // alone.
  a.Log.clear();

  ASSERT_TRUE(a.Componente->Enviar(1));

  const auto pedidos = a.Servidor.Pedidos();
  // Stops the test before pedidos[0] would be read from an empty list.
  ASSERT_EQ(pedidos.size(), 1u);
  const PedidoESocial& p = pedidos[0];
  EXPECT_EQ(p.erro, "");
  EXPECT_EQ(p.operacao, kEnviarLoteEventos);
  EXPECT_EQ(p.http.method, "POST");
  EXPECT_EQ(p.http.path, "/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc");
  EXPECT_EQ(p.http.HeaderValue("SOAPAction"),
            "\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/"
            "EnviarLoteEventos\"");
  // rfind with position 0 is a prefix test, so parameters such as a charset may follow the media
  // type.
  EXPECT_EQ(p.http.HeaderValue("Content-Type").rfind("text/xml", 0), 0u);
  EXPECT_NE(p.http.clientCertSubject.find("EMPRESA TESTE LTDA"), std::string::npos);

  // The lot holds the signed event; the envelope is sent exactly as built, without a declaration.
  TEnvioLote& s = *a.WS().EnvioLote();
  const std::string& lote = s.DadosMsg();
  // The employer goes out with eight digits, 11222333, the transmitter with all fourteen,
  // 11222333000181. The comparison ends where the event's own XML begins, since its signed content
  // is not fixed here.
  EXPECT_EQ(lote.rfind("<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\">"
                       "<envioLoteEventos grupo=\"1\"><ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc>"
                       "</ideEmpregador><ideTransmissor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"
                       "</ideTransmissor><eventos><evento Id=\"" + ev.Id + "\"> <eSocial",
                       0),
            0u)
      << lote;
  EXPECT_EQ(p.http.body, EnvelopeLote(lote));
  EXPECT_EQ(s.EnvelopeSoap(), p.http.body);

  const TRetEnvioLote& r = *s.RetEnvioLote();
  // No answer was set in this test, so these values come from the test server's default one.
  EXPECT_EQ(r.Status.cdResposta, 201);
  EXPECT_EQ(r.DadosRecLote.Protocolo, "1.2.202103.0000000000012345678");

  ASSERT_EQ(a.Log.size(), 2u);
  EXPECT_EQ(a.Log[0], "Inicio TEnvioLote");
  EXPECT_EQ(a.Log[1], "Versão Layout: 02_04_01 \r\nAmbiente: 2 \r\nVersão Aplicativo: 1.5.0 \r\nStatus Código: 201 \r\n"
                      "Status Descrição: Lote Recebido com Sucesso. \r\nRecebimento: 05/03/2021 14:07:09 \r\n");
  // Status was not cleared along with Log, so this equality also shows that reading the event
  // changed no status.
  EXPECT_EQ(a.Status, (std::vector<TStatusROZodIvavuv>{stEnvLoteEventos, stIdle}));
  ASSERT_EQ(a.Transmissoes.size(), 2u);
  EXPECT_EQ(a.Transmissoes[0].tipo, eseEnvioLote);
  // The transmission event carries the bare lot, not the SOAP envelope around it.
  EXPECT_EQ(a.Transmissoes[0].xml, lote);
  EXPECT_EQ(a.Transmissoes[1].tipo, eseRetornoLote);
  EXPECT_EQ(a.Transmissoes[1].xml, s.RetWS());
}

TEST(EnvioLote, ArquivosDoPedidoEDaResposta) {
  // The two flags act independently: geral saves the lot and the answer's content, webServices the
  // two "-soap" files. With only geral on, for example, two files are expected, neither of them
  // "-soap".
  const struct {
    bool geral, webServices;
    std::vector<std::string> arquivos;
  } casos[] = {
      {true, true,
       {"210305143015-env-lot-soap.xml", "210305143015-env-lot.xml", "210305143015-rec-soap.xml",
        "210305143015-rec.xml"}},
      {true, false, {"210305143015-env-lot.xml", "210305143015-rec.xml"}},
      {false, true, {"210305143015-env-lot-soap.xml", "210305143015-rec-soap.xml"}},
  };
  for (const auto& c : casos) {
    // A failure is labelled with both flags, for example "10" for geral alone.
    SCOPED_TRACE(std::to_string(c.geral) + std::to_string(c.webServices));
    // A new environment for each case keeps the files of one from being counted in the next.
    Ambiente a;
    S1000DoIni(a);
    a.Conf().Geral()->Salvar = c.geral;
    a.Conf().WebServices()->Salvar = c.webServices;
    ASSERT_TRUE(a.Componente->Enviar(1));
    std::vector<std::string> arquivos;
    for (const std::string& f : a.Arquivos())
      if (f.rfind("2103", 0) == 0) arquivos.push_back(f);  // the event files are saved elsewhere too
    // The order counts too: "-soap.xml" comes before ".xml" because '-' sorts before '.'.
    EXPECT_EQ(arquivos, c.arquivos);
  }
}

TEST(EnvioLote, RespostasPrefixadaEEscapada) {
  for (Forma forma : {Forma::Prefixada, Forma::Escapada}) {
    Ambiente a;
    S1000DoIni(a);
    a.Servidor.Responder(kEnviarLoteEventos, Resposta(kEnviarLoteEventos, FixtureWebServices("retornoEnvioLote-erros.xml"), forma));
    // Enviar returns true even though the answer's code is 401: a refusal by the service is read
    // from Status, not from the return value.
    ASSERT_TRUE(a.Componente->Enviar(1));
    const TRetEnvioLote& r = *a.WS().EnvioLote()->RetEnvioLote();
    EXPECT_EQ(r.Status.cdResposta, 401);
    ASSERT_EQ(r.Status.Ocorrencias.Count(), 2);
    // The ampersand is expected as plain text, so both forms of the answer must end up fully
    // unescaped.
    EXPECT_EQ(r.Status.Ocorrencias[0]->Descricao, "Certificado do transmissor & empregador não confere.");
    // The summary of an answer without reception data ends with "Recebimento: " and a blank.
    EXPECT_EQ(a.Log.back().substr(a.Log.back().size() - 16), "Recebimento:  \r\n");
  }
}

TEST(EnvioLote, FalhaDoServicoInativoOuInoperante) {
  Ambiente a;
  S1000DoIni(a);
  a.Conf().Geral()->Salvar = true;
  a.Servidor.Responder(kEnviarLoteEventos, Falha("Erro interno"));
  a.Log.clear();
  // If nothing were raised, msg would be "<nenhum erro>" and the prefix check below would fail.
  const std::string msg = MensagemDe([&] { a.Componente->Enviar(1); });
  const std::string inicio = "WebService: " + kServico + "\r\n- Inativo ou Inoperante tente novamente.\r\n";
  EXPECT_EQ(msg.rfind(inicio, 0), 0u) << msg;
  EXPECT_NE(msg.find("Erro HTTP: 500"), std::string::npos) << msg;
  // The exception's text is also logged, exactly once, after "ERRO: ".
  EXPECT_EQ(a.LinhasErro(), (std::vector<std::string>{"ERRO: " + msg}));
  EXPECT_EQ(a.Componente->Status(), stIdle);
  // The error answer's body is kept as the answer file, as received.
  std::vector<std::string> respostas;
  for (const std::string& f : a.Arquivos())
    if (f.find("-rec") != std::string::npos) respostas.push_back(f);
  ASSERT_EQ(respostas, std::vector<std::string>{"210305143015-rec.xml"});
  EXPECT_EQ(a.LerSalvo(respostas[0]), Falha("Erro interno").corpo);
}

TEST(EnvioLote, FalhaDeTls) {
  // A server that trusts another CA refuses the client certificate during the handshake.
  testhttp::ServerOptions opcoes;
  testpki::CertSpec outraCa;
  outraCa.commonName = "OUTRA AC";
  outraCa.ca = true;
  outraCa.ownKey = true;
  // The list holds only this other CA, and it must be filled before Ambiente is built with the
  // options.
  opcoes.clientCaPem = {testpki::TestPki::Shared().Issue(outraCa).CertPem()};
  Ambiente a(opcoes);
  S1000DoIni(a);
  const std::string msg = MensagemDe([&] { a.Componente->Enviar(1); });
  EXPECT_EQ(msg.rfind("WebService: " + kServico + "\r\n- Inativo ou Inoperante tente novamente.\r\n", 0), 0u) << msg;
  // The handshake comes before any HTTP, so the server records no request.
  EXPECT_TRUE(a.Servidor.Pedidos().empty());
  EXPECT_EQ(a.Componente->Status(), stIdle);
}

TEST(EnvioLote, LoteInvalidoNaoEnviado) {
  Ambiente a;  // no event: the lot's "eventos" is empty
  a.Log.clear();
  EXPECT_THROW(a.Componente->Enviar(1), EROZodIvavuvException);
  EXPECT_TRUE(a.Servidor.Pedidos().empty());
  // Unlike a service failure, a lot refused before sending leaves no "ERRO: " line; the caller
  // learns of it from the exception alone.
  EXPECT_TRUE(a.LinhasErro().empty());
  EXPECT_EQ(a.Status, (std::vector<TStatusROZodIvavuv>{stEnvLoteEventos, stIdle}));
}

TEST(EnvioLote, DoisEnviosEGrupoMantido) {
  Ambiente a;
  S1000DoIni(a);
  ASSERT_TRUE(a.Componente->Enviar(3));
  // Set between the sends, so the first gets the default answer with a protocol and the second one
  // with errors and none. A leftover protocol would show below.
  a.Servidor.Responder(kEnviarLoteEventos, Resposta(kEnviarLoteEventos, FixtureWebServices("retornoEnvioLote-erros.xml")));
  ASSERT_TRUE(a.Componente->Enviar(3));
  EXPECT_EQ(a.WS().EnvioLote()->RetEnvioLote()->Status.Ocorrencias.Count(), 2);  // a new reader
  EXPECT_EQ(a.WS().EnvioLote()->RetEnvioLote()->DadosRecLote.Protocolo, "");
  a.WS().EnvioLote()->Clear();
  // Clear keeps the group number given to Enviar.
  EXPECT_EQ(a.WS().EnvioLote()->Grupo(), 3);
  EXPECT_NE(a.Servidor.Pedidos().at(1).documento.find("grupo=\"3\""), std::string::npos);
}

TEST(EnvioLote, GerarLoteSemEnviar) {
  Ambiente a;
  S1000DoIni(a);
  a.Conf().Geral()->Salvar = true;
  a.Conf().WebServices()->Salvar = true;
  a.Log.clear();
  a.Status.clear();
  // Reading the event may already have saved files, so the new ones are found by difference from
  // this list.
  std::vector<std::string> antes = a.Arquivos();
  ASSERT_TRUE(a.Componente->GerarLote(2, true));
  EXPECT_TRUE(a.Servidor.Pedidos().empty());
  // Building alone logs a different start line from a send, which logs "Inicio TEnvioLote", and
  // changes no status.
  EXPECT_EQ(a.Log, (std::vector<std::string>{"Inicio TWebServices"}));
  EXPECT_TRUE(a.Status.empty());
  TEnvioLote& s = *a.WS().EnvioLote();
  EXPECT_NE(s.DadosMsg().find("<envioLoteEventos grupo=\"2\">"), std::string::npos);
  EXPECT_EQ(s.EnvelopeSoap(), EnvelopeLote(s.DadosMsg()));
  std::vector<std::string> novos;
  for (const std::string& f : a.Arquivos())
    if (std::find(antes.begin(), antes.end(), f) == antes.end()) novos.push_back(f);
  EXPECT_EQ(novos, (std::vector<std::string>{"210305143015-env-lot-soap.xml", "210305143015-env-lot.xml"}));

  // Without the save flag nothing is written.
  antes = a.Arquivos();
  ASSERT_TRUE(a.Componente->GerarLote(2, false));
  EXPECT_EQ(a.Arquivos(), antes);
}

}  // namespace
