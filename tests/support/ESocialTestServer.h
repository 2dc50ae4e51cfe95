#pragma once
// A local eSocial test server: the HTTPS test server (support/TestHttpServer.h: 127.0.0.1, a port
// the system chooses, the client certificate demanded and checked against the test CA) with a
// handler that behaves as the four eSocial web services, judged by the official WSDLs and schemas
// of ../shared/schemas/comunicacao/v1_5:
//
//   - the path names the service (the paths of the program's service table):
//       /servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc          WsEnviarLoteEventos
//       /servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc    WsConsultarLoteEventos
//       /servicos/empregador/dwlcirurgico/WsConsultarIdentificadoresEventos.svc WsConsultarIdentificadoresEventos
//       /servicos/empregador/dwlcirurgico/WsSolicitarDownloadEventos.svc        WsSolicitarDownloadEventos
//     (also under "/producao", which the production section of TabelaServicos uses);
//   - a POST with content type text/xml whose SOAPAction (quoted or not) is the soapAction of one
//     of the service's WSDL operations;
//   - a SOAP 1.1 envelope whose Body holds exactly the operation's wrapper element in the WSDL's
//     namespace, holding exactly its inner element (loteEventos, consulta, consultaEventos<Op>,
//     solicitacao), holding exactly one eSocial document valid against the operation's request
//     schema (EnvioLoteEventos-v1_1_1.xsd, ConsultaLoteEventos-v1_0_0.xsd,
//     ConsultaIdentificadoresEventos<Op>-v1_0_0.xsd, SolicitacaoDownloadEventos<Kind>-v1_0_0.xsd).
// A request that passes is answered with the answer set for its operation (by default the
// fixture of tests/fixtures/webservices: lot received 201, lot processed with two totalizers,
// three identifiers, a download with an event and a receipt) inside
// <s:Envelope><s:Body><OpResponse xmlns=ns><OpResult>...; a request that fails is answered with
// HTTP 500 and a SOAP fault whose faultstring tells why, and the reason is recorded.
//
//   esocialserver::ServidorESocial servidor;
//   servidor.GravarTabelaServicos(dir.File("servicos.ini"));   // Arquivos.IniServicos
//   servidor.Responder(esocialserver::kConsultarLoteEventos,
//                      esocialserver::Resposta(esocialserver::kConsultarLoteEventos, doc));
//   ... the component calls ...
//   auto pedidos = servidor.Pedidos();   // each with its operation, verdict and document
//
// Header only: it needs libxml2, which the test programs of the eSocial component link.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/HttpsTestFixture.h"
#include "support/TestHttpServer.h"
#include "support/ExternalTool.h"
#include "support/TestPki.h"

namespace esocialserver {

// Operation names, as the WSDLs declare them.
inline constexpr const char* kEnviarLoteEventos = "EnviarLoteEventos";
inline constexpr const char* kConsultarLoteEventos = "ConsultarLoteEventos";
inline constexpr const char* kConsultarIdentEmpregador = "ConsultarIdentificadoresEventosEmpregador";
inline constexpr const char* kConsultarIdentTabela = "ConsultarIdentificadoresEventosTabela";
inline constexpr const char* kConsultarIdentTrabalhador = "ConsultarIdentificadoresEventosTrabalhador";
inline constexpr const char* kDownloadPorId = "SolicitarDownloadEventosPorId";
inline constexpr const char* kDownloadPorNrRecibo = "SolicitarDownloadEventosPorNrRecibo";

inline const char* kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

inline std::string PastaComunicacao() { return std::string(ESOCIAL_SHARED_SCHEMAS) + "/comunicacao/v1_5/"; }
inline std::string FixtureWebServices(const std::string& nome) {
  return testpki::ReadFileBytes(std::string(ESOCIAL_TEST_FIXTURES) + "/webservices/" + nome);
}

// One operation of a service, as read from its official WSDL.
struct OperacaoWsdl {
  std::string servico;          // "WsEnviarLoteEventos"
  std::string caminho;          // path of the service table
  std::string nome;             // "EnviarLoteEventos"
  std::string soapAction;       // from the binding
  std::string nameSpace;        // targetNamespace of the WSDL
  std::string elementoInterno;  // the child of the wrapper ("loteEventos")
  std::string schemaPedido;     // the request schema (absolute path)
  std::string fixturePadrao;    // the default answer document
};

namespace detalhe {

inline std::string Texto(const xmlChar* t) { return t ? reinterpret_cast<const char*>(t) : ""; }

inline std::string Atributo(xmlNode* n, const char* nome) {
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nome));
  std::string r = Texto(v);
  xmlFree(v);
  return r;
}

inline std::vector<xmlNode*> Filhos(xmlNode* n) {
  std::vector<xmlNode*> r;
  for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) r.push_back(c);
  return r;
}

inline std::string NsDe(xmlNode* n) { return n && n->ns ? Texto(n->ns->href) : ""; }
inline std::string NomeDe(xmlNode* n) { return n ? Texto(n->name) : ""; }

struct DocLivre {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocLivre>;

inline Doc LerXml(const std::string& xml, std::string& erro) {
  xmlInitParser();
  xmlParserCtxtPtr ctx = xmlNewParserCtxt();
  xmlDoc* d = xmlCtxtReadMemory(ctx, xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!d) {
    xmlErrorPtr e = xmlCtxtGetLastError(ctx);
    erro = "XML mal formado: " + std::string(e && e->message ? e->message : "?");
  }
  xmlFreeParserCtxt(ctx);
  return Doc(d);
}

// Validates the document against the schema file with xmllint (a process of its own, so the
// program's libxml2 settings play no part); "" when valid, else xmllint's messages.
inline std::string Validar(const std::string& documento, const std::string& schema, const testpki::ScratchDir& pasta) {
  static std::atomic<int> n{0};
  const std::string arquivo = pasta.Write("pedido-" + std::to_string(++n) + ".xml", documento);
  std::string saida;
  if (testpki::RunTool({"xmllint", "--noout", "--nonet", "--schema", schema, arquivo}, &saida) == 0) return "";
  while (!saida.empty() && (saida.back() == '\n' || saida.back() == ' ')) saida.pop_back();
  return saida.empty() ? "xmllint falhou" : saida;
}

inline std::string Escapar(std::string_view t) {
  std::string r;
  for (char c : t) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r.push_back(c);
    }
  }
  return r;
}

inline std::string SemDeclaracao(std::string doc) {
  if (doc.rfind("\xEF\xBB\xBF", 0) == 0) doc.erase(0, 3);
  if (doc.rfind("<?xml", 0) == 0) doc.erase(0, doc.find("?>") + 2);
  const size_t i = doc.find_first_not_of(" \t\r\n");
  return i == std::string::npos ? "" : doc.substr(i);
}

struct ServicoWsdl {
  const char* servico;
  const char* caminho;
  const char* wsdl;
};

inline const ServicoWsdl kServicos[] = {
    {"WsEnviarLoteEventos", "/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc",
     "WSDL/LoteEventos/WsEnviarLoteEventos-v1_1_0.wsdl"},
    {"WsConsultarLoteEventos", "/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc",
     "WSDL/LoteEventos/WsConsultarLoteEventos-v1_1_0.wsdl"},
    {"WsConsultarIdentificadoresEventos", "/servicos/empregador/dwlcirurgico/WsConsultarIdentificadoresEventos.svc",
     "WSDL/Eventos/WsConsultarIdentificadoresEventos-v1_0_0.wsdl"},
    {"WsSolicitarDownloadEventos", "/servicos/empregador/dwlcirurgico/WsSolicitarDownloadEventos.svc",
     "WSDL/Eventos/WsSolicitarDownloadEventos-v1_0_0.wsdl"},
};

// The request schema and the default answer of an operation.
inline void Completar(OperacaoWsdl& op) {
  const std::string x = PastaComunicacao() + "XSD/";
  const std::string& n = op.nome;
  if (n == kEnviarLoteEventos) {
    op.schemaPedido = x + "LoteEventos/Envio/EnvioLoteEventos-v1_1_1.xsd";
    op.fixturePadrao = "retornoEnvioLote-201.xml";
  } else if (n == kConsultarLoteEventos) {
    op.schemaPedido = x + "LoteEventos/Consulta/ConsultaLoteEventos-v1_0_0.xsd";
    op.fixturePadrao = "retornoProcessamento-processado.xml";
  } else if (n.rfind("ConsultarIdentificadoresEventos", 0) == 0) {
    op.schemaPedido = x + "Eventos/ConsultaIdentificadoresEventos/ConsultaIdentificadoresEventos" +
                      n.substr(std::string("ConsultarIdentificadoresEventos").size()) + "-v1_0_0.xsd";
    op.fixturePadrao = "retornoConsultaIdentificadores.xml";
  } else if (n.rfind("SolicitarDownloadEventos", 0) == 0) {
    op.schemaPedido = x + "Eventos/SolicitacaoDownloadEventos/SolicitacaoDownloadEventos" +
                      n.substr(std::string("SolicitarDownloadEventos").size()) + "-v1_0_0.xsd";
    op.fixturePadrao = "retornoDownload.xml";
  }
}

inline std::vector<OperacaoWsdl> LerWsdls() {
  std::vector<OperacaoWsdl> ops;
  for (const ServicoWsdl& s : kServicos) {
    std::string erro;
    Doc doc = LerXml(testpki::ReadFileBytes(PastaComunicacao() + s.wsdl), erro);
    if (!doc) throw std::runtime_error(std::string(s.wsdl) + ": " + erro);
    xmlXPathContextPtr xp = xmlXPathNewContext(doc.get());
    xmlXPathRegisterNs(xp, BAD_CAST "wsdl", BAD_CAST "http://schemas.xmlsoap.org/wsdl/");
    xmlXPathRegisterNs(xp, BAD_CAST "soap", BAD_CAST "http://schemas.xmlsoap.org/wsdl/soap/");
    xmlXPathRegisterNs(xp, BAD_CAST "xs", BAD_CAST "http://www.w3.org/2001/XMLSchema");
    const std::string ns = Atributo(xmlDocGetRootElement(doc.get()), "targetNamespace");
    xmlXPathObjectPtr r = xmlXPathEvalExpression(BAD_CAST "//wsdl:binding/wsdl:operation", xp);
    for (int i = 0; r && r->nodesetval && i < r->nodesetval->nodeNr; ++i) {
      xmlNode* opNode = r->nodesetval->nodeTab[i];
      OperacaoWsdl op;
      op.servico = s.servico;
      op.caminho = s.caminho;
      op.nome = Atributo(opNode, "name");
      op.nameSpace = ns;
      for (xmlNode* c : Filhos(opNode))
        if (NomeDe(c) == "operation") op.soapAction = Atributo(c, "soapAction");
      const std::string expr = "//wsdl:types/xs:schema/xs:element[@name='" + op.nome +
                               "']/xs:complexType/xs:sequence/xs:element/@name";
      xmlXPathObjectPtr interno = xmlXPathEvalExpression(BAD_CAST expr.c_str(), xp);
      if (interno && interno->nodesetval && interno->nodesetval->nodeNr == 1)
        op.elementoInterno = Texto(interno->nodesetval->nodeTab[0]->children->content);
      xmlXPathFreeObject(interno);
      Completar(op);
      ops.push_back(op);
    }
    xmlXPathFreeObject(r);
    xmlXPathFreeContext(xp);
  }
  return ops;
}

}  // namespace detalhe

// The operations of the four official WSDLs (read once).
inline const std::vector<OperacaoWsdl>& Operacoes() {
  static const std::vector<OperacaoWsdl> ops = detalhe::LerWsdls();
  return ops;
}

inline const OperacaoWsdl& Operacao(const std::string& nome) {
  for (const OperacaoWsdl& op : Operacoes())
    if (op.nome == nome) return op;
  throw std::runtime_error("operação desconhecida: " + nome);
}

// How the result document is put into the answer envelope.
enum class Forma {
  Padrao,     // <OpResult> + document
  Prefixada,  // <r:OpResponse xmlns:r=ns><r:OpResult> + document
  Escapada,   // <OpResult> + the document as escaped text
};

struct RespostaESocial {
  int status = 200;
  std::string corpo;
  std::string contentType = "text/xml; charset=utf-8";
  bool derrubarConexao = false;
  // >= 0: only this many bytes of the body go out, then the connection is closed (the head
  // announces the whole body).
  long cortarApos = -1;
};

// The SOAP answer of an operation carrying the result document (a declaration in front of it is
// dropped).
inline RespostaESocial Resposta(const std::string& operacao, const std::string& documento, Forma forma = Forma::Padrao) {
  const OperacaoWsdl& op = Operacao(operacao);
  const std::string doc = detalhe::SemDeclaracao(documento);
  std::string r = "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"" + std::string(kSoap11) +
                  "\"><s:Body>";
  if (forma == Forma::Prefixada)
    r += "<r:" + op.nome + "Response xmlns:r=\"" + op.nameSpace + "\"><r:" + op.nome + "Result>" + doc + "</r:" +
         op.nome + "Result></r:" + op.nome + "Response>";
  else
    r += "<" + op.nome + "Response xmlns=\"" + op.nameSpace + "\"><" + op.nome + "Result>" +
         (forma == Forma::Escapada ? detalhe::Escapar(doc) : doc) + "</" + op.nome + "Result></" + op.nome +
         "Response>";
  r += "</s:Body></s:Envelope>";
  RespostaESocial resp;
  resp.corpo = r;
  return resp;
}

// A SOAP 1.1 fault with the HTTP status (500 as the government's services answer).
inline RespostaESocial Falha(const std::string& motivo, int status = 500, const std::string& codigo = "s:Client") {
  RespostaESocial r;
  r.status = status;
  r.corpo = "<s:Envelope xmlns:s=\"" + std::string(kSoap11) + "\"><s:Body><s:Fault><faultcode>" + codigo +
            "</faultcode><faultstring xml:lang=\"pt-BR\">" + detalhe::Escapar(motivo) +
            "</faultstring></s:Fault></s:Body></s:Envelope>";
  return r;
}

// A status-only answer document of the operation (valid against its answer schema): "lote
// aguardando" (101), the consultation errors 501 to 505, and so on.
inline std::string DocumentoStatus(const std::string& operacao, int cdResposta, const std::string& descResposta) {
  const std::string status = "<status><cdResposta>" + std::to_string(cdResposta) + "</cdResposta><descResposta>" +
                             detalhe::Escapar(descResposta) + "</descResposta></status>";
  const std::string base = "http://www.esocial.gov.br/schema/";
  if (operacao == kEnviarLoteEventos)
    return "<eSocial xmlns=\"" + base + "lote/eventos/envio/retornoEnvio/v1_1_0\"><retornoEnvioLoteEventos>" + status +
           "</retornoEnvioLoteEventos></eSocial>";
  if (operacao == kConsultarLoteEventos)
    return "<eSocial xmlns=\"" + base +
           "lote/eventos/envio/retornoProcessamento/v1_3_0\"><retornoProcessamentoLoteEventos>" + status +
           "</retornoProcessamentoLoteEventos></eSocial>";
  if (operacao.rfind("ConsultarIdentificadoresEventos", 0) == 0)
    return "<eSocial xmlns=\"" + base +
           "consulta/identificadores-eventos/retorno/v1_0_0\"><retornoConsultaIdentificadoresEvts>" + status +
           "</retornoConsultaIdentificadoresEvts></eSocial>";
  return "<eSocial xmlns=\"" + base + "download/solicitacao/retorno/v1_0_0\"><download>" + status +
         "</download></eSocial>";
}

// One request as the server saw it.
struct PedidoESocial {
  testhttp::Request http;
  std::string operacao;   // "" when it could not be told
  std::string erro;       // why it was refused; "" when it was accepted
  std::string documento;  // the eSocial request document found in the body, as serialized by libxml2
};

class ServidorESocial {
public:
  // The options of the HTTPS server (its handler is this server's); by default the client
  // certificate of the test CA is demanded.
  explicit ServidorESocial(testhttp::ServerOptions opcoes = {}) {
    Operacoes();  // the WSDLs are read before the first request
    opcoes.handler = [this](const testhttp::Request& r) { return Atender(r); };
    FServidor = std::make_unique<testhttp::TestHttpServer>(std::move(opcoes));
  }

  int Porta() const { return FServidor->Port(); }
  std::string BaseUrl() const { return FServidor->BaseUrl(); }
  testhttp::TestHttpServer& Http() { return *FServidor; }

  // The service table of the program pointing at this server: "[eSocial_H]" with the paths
  // above, "[eSocial_P]" with the same paths under "/producao".
  std::string TabelaServicos() const {
    std::string t = ";;;;;;;;;;;;;; ENDERECOS DO eSocial ;;;;;;;;;;;;;;;;\r\n";
    for (const char* secao : {"eSocial_H", "eSocial_P"}) {
      const std::string prefixo = std::string(secao) == "eSocial_P" ? "/producao" : "";
      t += "[" + std::string(secao) + "]\r\n";
      const char* chaves[] = {"EnviarLoteEventos", "ConsultarLoteEventos", "ConsultarIdentificadoresEventos",
                              "DownloadEventos"};
      for (size_t i = 0; i < 4; ++i) t += std::string(chaves[i]) + "=" + BaseUrl() + prefixo + detalhe::kServicos[i].caminho + "\r\n";
      t += "\r\n";
    }
    return t;
  }
  void GravarTabelaServicos(const std::string& arquivo) const {
    std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
    f << TabelaServicos();
    if (!f) throw std::runtime_error("não foi possível gravar " + arquivo);
  }

  // The answer to every later accepted request of the operation.
  void Responder(const std::string& operacao, RespostaESocial resposta) {
    Operacao(operacao);
    std::lock_guard<std::mutex> trava(FTrava);
    FRespostas[operacao] = std::move(resposta);
  }

  std::vector<PedidoESocial> Pedidos() const {
    std::lock_guard<std::mutex> trava(FTrava);
    return FPedidos;
  }

private:
  testhttp::Response Atender(const testhttp::Request& req) {
    PedidoESocial p;
    p.http = req;
    RespostaESocial r = Julgar(req, p);
    if (!p.erro.empty()) r = Falha(p.erro);
    {
      std::lock_guard<std::mutex> trava(FTrava);
      FPedidos.push_back(p);
    }
    testhttp::Response resp;
    resp.status = r.status;
    resp.body = r.corpo;
    resp.dropConnection = r.derrubarConexao;
    resp.cutBodyAfter = r.cortarApos;
    resp.headers.push_back({"Content-Type", r.contentType});
    return resp;
  }

  RespostaESocial Julgar(const testhttp::Request& req, PedidoESocial& p) {
    using namespace detalhe;
    std::string caminho = req.path;
    if (caminho.rfind("/producao/", 0) == 0) caminho.erase(0, 9);
    std::vector<const OperacaoWsdl*> doServico;
    for (const OperacaoWsdl& op : Operacoes())
      if (op.caminho == caminho) doServico.push_back(&op);
    if (doServico.empty()) {
      p.erro = "serviço desconhecido: " + req.path;
      return {};
    }
    if (req.method != "POST") {
      p.erro = "método " + req.method + " não aceito";
      return {};
    }
    if (req.clientCertSubject.empty()) {
      p.erro = "certificado do cliente ausente";
      return {};
    }
    if (req.HeaderValue("Content-Type").rfind("text/xml", 0) != 0) {
      p.erro = "Content-Type não é text/xml: " + req.HeaderValue("Content-Type");
      return {};
    }
    std::string acao = req.HeaderValue("SOAPAction");
    if (acao.size() >= 2 && acao.front() == '"' && acao.back() == '"') acao = acao.substr(1, acao.size() - 2);
    const OperacaoWsdl* op = nullptr;
    for (const OperacaoWsdl* o : doServico)
      if (o->soapAction == acao) op = o;
    if (!op) {
      p.erro = "SOAPAction desconhecida para " + std::string(doServico.front()->servico) + ": [" + acao + "]";
      return {};
    }
    p.operacao = op->nome;

    std::string erro;
    Doc env = LerXml(req.body, erro);
    if (!env) {
      p.erro = erro;
      return {};
    }
    xmlNode* raiz = xmlDocGetRootElement(env.get());
    if (NomeDe(raiz) != "Envelope" || NsDe(raiz) != kSoap11) {
      p.erro = "raiz não é o Envelope SOAP 1.1: {" + NsDe(raiz) + "}" + NomeDe(raiz);
      return {};
    }
    std::vector<xmlNode*> partes = Filhos(raiz);
    xmlNode* body = nullptr;
    for (xmlNode* n : partes)
      if (NomeDe(n) == "Body" && NsDe(n) == kSoap11) body = n;
    if (!body) {
      p.erro = "Envelope sem Body";
      return {};
    }
    auto unico = [&](xmlNode* pai, const std::string& nome, const std::string& ns, const char* oque) -> xmlNode* {
      std::vector<xmlNode*> f = Filhos(pai);
      if (f.size() != 1) {
        p.erro = std::string(oque) + ": esperado um elemento {" + ns + "}" + nome + ", há " + std::to_string(f.size());
        return nullptr;
      }
      if (!nome.empty() && (NomeDe(f[0]) != nome || NsDe(f[0]) != ns)) {
        p.erro = std::string(oque) + ": esperado {" + ns + "}" + nome + ", recebido {" + NsDe(f[0]) + "}" + NomeDe(f[0]);
        return nullptr;
      }
      return f[0];
    };
    xmlNode* externo = unico(body, op->nome, op->nameSpace, "Body");
    if (!externo) return {};
    xmlNode* interno = unico(externo, op->elementoInterno, op->nameSpace, op->nome.c_str());
    if (!interno) return {};
    xmlNode* esocial = unico(interno, "", "", op->elementoInterno.c_str());
    if (!esocial) return {};

    xmlBufferPtr buf = xmlBufferCreate();
    xmlNodeDump(buf, env.get(), esocial, 0, 0);
    p.documento = Texto(xmlBufferContent(buf));
    xmlBufferFree(buf);
    const std::string invalido = Validar(p.documento, op->schemaPedido, FPasta);
    if (!invalido.empty()) {
      p.erro = "documento do pedido inválido: " + invalido;
      return {};
    }

    std::lock_guard<std::mutex> trava(FTrava);
    auto it = FRespostas.find(op->nome);
    if (it != FRespostas.end()) return it->second;
    return Resposta(op->nome, FixtureWebServices(op->fixturePadrao));
  }

  testpki::ScratchDir FPasta;
  mutable std::mutex FTrava;
  std::map<std::string, RespostaESocial> FRespostas;
  std::vector<PedidoESocial> FPedidos;
  std::unique_ptr<testhttp::TestHttpServer> FServidor;  // last: stopped first
};

}  // namespace esocialserver
