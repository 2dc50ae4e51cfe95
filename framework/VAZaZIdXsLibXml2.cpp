#include "framework/VAZaZIdXsLibXml2.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "framework/VAZaZIdLibXml2Util.h"
#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "platform/StrUtils.h"

namespace {

constexpr const char* kDsigNs = "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* kDeclaracaoUTF8LibXml2 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// ---- small text helpers -------------------------------------------------------------------------

std::string NomeLocal(const std::string& q) {
  size_t p = q.find(':');
  return p == std::string::npos ? q : q.substr(p + 1);
}

// ---- libxml2 plumbing ---------------------------------------------------------------------------

// The last error libxml2 reported during one call.
struct CapturaErros {
  bool Houve = false;
  int Codigo = 0;
  std::string Mensagem;

  static void Estruturado(void* ctx, xmlErrorPtr e) {
    auto* c = static_cast<CapturaErros*>(ctx);
    if (!c || !e) return;
    c->Houve = true;
    c->Codigo = e->code;
    c->Mensagem = e->message ? e->message : "";
    while (!c->Mensagem.empty() && (c->Mensagem.back() == '\n' || c->Mensagem.back() == '\r'))
      c->Mensagem.pop_back();
  }
};

// Short texts are kept packed in their nodes (fewer allocations); libxml2's own setters, the only
// writers of text here, handle them.
TXmlDocPtr LerDocumento(const std::string& xml) { return LerDocumentoXml(xml, XML_PARSE_COMPACT); }

bool Combina(xmlNodePtr n, const std::string& nome, const std::string& ns) {
  if (!n || n->type != XML_ELEMENT_NODE || !n->name) return false;
  if (nome != reinterpret_cast<const char*>(n->name)) return false;
  if (ns.empty()) return true;
  return n->ns && n->ns->href && ns == reinterpret_cast<const char*>(n->ns->href);
}

xmlNodePtr BuscarDescendentes(xmlNodePtr n, const std::string& nome, const std::string& ns) {
  for (xmlNodePtr c = n->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    if (Combina(c, nome, ns)) return c;
    if (xmlNodePtr r = BuscarDescendentes(c, nome, ns)) return r;
  }
  return nullptr;
}

// Search by name from a node: the node itself, else its descendants depth-first in document order.
xmlNodePtr Buscar(xmlNodePtr n, const std::string& nome, const std::string& ns = "") {
  if (!n) return nullptr;
  if (TrimView(nome).empty() || Combina(n, nome, ns)) return n;
  return BuscarDescendentes(n, nome, ns);
}

std::string ConteudoBuffer(xmlOutputBufferPtr buf) {
  const xmlChar* p = xmlOutputBufferGetContent(buf);
  size_t n = xmlOutputBufferGetSize(buf);
  return p ? std::string(reinterpret_cast<const char*>(p), n) : std::string();
}

struct Subarvore {
  xmlNodePtr Raiz;
};

int VisivelNaSubarvore(void* dados, xmlNodePtr node, xmlNodePtr parent) {
  xmlNodePtr raiz = static_cast<Subarvore*>(dados)->Raiz;
  xmlNodePtr n = (node && node->type != XML_NAMESPACE_DECL) ? node : parent;
  for (; n; n = n->parent)
    if (n == raiz) return 1;
  return 0;
}

// While it lives, each ancestor of the node (and the document) holds the path down to the node as its
// only child: the other children are set aside, then put back where they were. The canonical form of
// a subtree takes from outside it only its ancestors' namespace declarations and xml: attributes,
// which stay; canonicalising a small subtree (a SignedInfo) then walks the path, not the whole
// document.
class TSoOCaminho {
public:
  explicit TSoOCaminho(xmlNodePtr no) {
    for (xmlNodePtr n = no; n && n->parent; n = n->parent)
      FCortes.push_back({n->parent, n->parent->children, n->parent->last, n, n->prev, n->next});
    for (const Corte& c : FCortes) {
      c.Pai->children = c.Pai->last = c.No;
      c.No->prev = c.No->next = nullptr;
    }
  }
  ~TSoOCaminho() {
    for (auto c = FCortes.rbegin(); c != FCortes.rend(); ++c) {
      c->Pai->children = c->Filhos;
      c->Pai->last = c->Ultimo;
      c->No->prev = c->Anterior;
      c->No->next = c->Proximo;
    }
  }
  TSoOCaminho(const TSoOCaminho&) = delete;
  TSoOCaminho& operator=(const TSoOCaminho&) = delete;

private:
  struct Corte {
    xmlNodePtr Pai, Filhos, Ultimo, No, Anterior, Proximo;
  };
  std::vector<Corte> FCortes;
};

// Canonical XML 1.0 (inclusive, without comments) of a node within its document: the node and its
// descendants, with every namespace in scope at the node, exactly as a verifier computes it. An absent
// node or the root element gives the whole document. libxml2 refuses a document with a node it cannot
// canonicalise (a relative namespace name, an entity reference) wherever that node is; SoOCaminho
// walks only the path to the node, for a document already canonicalised whole since its last change
// outside the node.
std::string Canonico(xmlDocPtr doc, xmlNodePtr no, bool SoOCaminho = false) {
  xmlNodePtr raiz = xmlDocGetRootElement(doc);
  if (no && !raiz) throw EVAZaZIdException("Erro: Falha ao localizar o nó Raiz");
  xmlOutputBufferPtr buf = xmlAllocOutputBuffer(nullptr);
  if (!buf) throw EVAZaZIdException("Erro ao aplicar transformação C14N");
  int r;
  if (!no || no == raiz) {
    r = xmlC14NExecute(doc, nullptr, nullptr, XML_C14N_1_0, nullptr, 0, buf);
  } else {
    Subarvore s{no};
    std::optional<TSoOCaminho> caminho;
    if (SoOCaminho) caminho.emplace(no);
    r = xmlC14NExecute(doc, &VisivelNaSubarvore, &s, XML_C14N_1_0, nullptr, 0, buf);
  }
  std::string out = r >= 0 ? ConteudoBuffer(buf) : std::string();
  xmlOutputBufferClose(buf);
  if (r < 0 || out.empty()) throw EVAZaZIdException("Erro ao aplicar transformação C14N");
  return out;
}

std::string CanonicoPorNome(xmlDocPtr doc, const std::string& nomeQualificado) {
  std::string nome = NomeLocal(nomeQualificado);
  if (nome.empty()) return Canonico(doc, nullptr);
  xmlNodePtr raiz = xmlDocGetRootElement(doc);
  if (!raiz) throw EVAZaZIdException("Erro: Falha ao localizar o nó Raiz");
  xmlNodePtr e = Buscar(raiz, nome);
  if (!e) throw EVAZaZIdException("Erro: Falha ao localizar o nó de Assinatura");
  return Canonico(doc, e);
}

// Puts the signature template as the last child of docElement (or of the root); returns it.
xmlNodePtr InserirModelo(xmlDocPtr doc, const std::string& modelo, const std::string& docElement) {
  // The parsed template is kept per thread while the same template text comes again.
  struct ModeloLido {
    std::string Texto;
    TXmlDocPtr Doc;
  };
  thread_local ModeloLido lido;
  if (!lido.Doc || lido.Texto != modelo) {
    const std::string envolvido = "<a>" + modelo + "</a>";
    lido.Doc.reset(
        xmlReadMemory(envolvido.data(), static_cast<int>(envolvido.size()), nullptr, nullptr, XML_PARSE_NONET));
    lido.Texto = lido.Doc ? modelo : std::string();
  }
  xmlNodePtr envoltorio = lido.Doc ? xmlDocGetRootElement(lido.Doc.get()) : nullptr;
  if (!envoltorio) throw EVAZaZIdException("Erro ao selecionar os elementos do XML.");
  xmlNodePtr copia = xmlDocCopyNode(envoltorio, doc, 1);
  if (!copia) throw EVAZaZIdException("Erro ao selecionar os elementos do XML.");

  xmlNodePtr alvo = xmlDocGetRootElement(doc);
  std::string nome = NomeLocal(docElement);
  if (!nome.empty()) alvo = Buscar(alvo, nome);
  if (!alvo || !copia->children) {
    xmlFreeNode(copia);
    throw EVAZaZIdException("Nenhum elemento encontrado");
  }
  xmlNodePtr filhos = copia->children;
  copia->children = nullptr;
  copia->last = nullptr;
  xmlFreeNode(copia);
  xmlAddChildList(alvo, filhos);
  return alvo->last;
}

void DefinirTexto(xmlNodePtr no, const std::string& texto) {
  xmlNodeAddContentLen(no, reinterpret_cast<const xmlChar*>(texto.data()), static_cast<int>(texto.size()));
}

// Empty elements come out as a start tag followed by its end tag.
std::string Serializar(xmlDocPtr doc) {
  return SerializarDocumento(doc, nullptr, XML_SAVE_NO_EMPTY, "Erro ao selecionar os elementos do XML.");
}

std::string SerializarNo(xmlDocPtr doc, xmlNodePtr no) {
  xmlBufferPtr buf = xmlBufferCreate();
  if (!buf) return "";
  xmlNodeDump(buf, doc, no, 0, 0);
  std::string out(reinterpret_cast<const char*>(xmlBufferContent(buf)), static_cast<size_t>(xmlBufferLength(buf)));
  xmlBufferFree(buf);
  return out;
}

// ---- compiled schemas, one per file, refreshed when the file changes ----------------------------

struct SchemaFree {
  void operator()(xmlSchema* s) const { xmlSchemaFree(s); }
};

struct SchemaCompilado {
  std::shared_ptr<xmlSchema> Schema;
  long long Tamanho = -1;
  long long ModificadoNs = -1;
};

enum class ResultadoSchema { Ok, SemContexto, Invalido };

std::mutex gSchemasMutex;
std::map<std::string, SchemaCompilado>& Schemas() {
  static std::map<std::string, SchemaCompilado> m;
  return m;
}

std::shared_ptr<xmlSchema> ObterSchema(const std::string& arquivo, ResultadoSchema& resultado) {
  struct stat st {};
  long long tamanho = -1, modificado = -1;
  if (::stat(arquivo.c_str(), &st) == 0) {
    tamanho = static_cast<long long>(st.st_size);
    modificado = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  }
  std::lock_guard<std::mutex> lock(gSchemasMutex);
  auto it = Schemas().find(arquivo);
  if (it != Schemas().end() && it->second.Tamanho == tamanho && it->second.ModificadoNs == modificado) {
    resultado = ResultadoSchema::Ok;
    return it->second.Schema;
  }
  xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(arquivo.c_str());
  if (!pctx) {
    resultado = ResultadoSchema::SemContexto;
    return nullptr;
  }
  CapturaErros cap;
  xmlSchemaSetParserStructuredErrors(pctx, &CapturaErros::Estruturado, &cap);
  xmlSchemaPtr s = xmlSchemaParse(pctx);
  xmlSchemaFreeParserCtxt(pctx);
  if (!s) {
    resultado = ResultadoSchema::Invalido;
    if (it != Schemas().end()) Schemas().erase(it);
    return nullptr;
  }
  SchemaCompilado c;
  c.Schema = std::shared_ptr<xmlSchema>(s, SchemaFree());
  c.Tamanho = tamanho;
  c.ModificadoNs = modificado;
  Schemas()[arquivo] = c;
  resultado = ResultadoSchema::Ok;
  return c.Schema;
}

}  // namespace

void InicializarLibXml2() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    // Schemas and their imports load from the local disk for every caller; nothing in the process
    // reaches the network. Documents from outside read no external entity at all (LerDocumentoXml).
    xmlSetExternalEntityLoader(&xmlNoNetExternalEntityLoader);
  });
}

void TDFeSSLXmlSignLibXml2::InicializarLibXml2Objeto() {
  if (FLibXml2Inicializada.load(std::memory_order_acquire)) return;
  InicializarLibXml2();
  FLibXml2Inicializada.store(true, std::memory_order_release);
}

bool TDFeSSLXmlSignLibXml2::SchemaCarregado(const std::string& ArqSchema) const {
  std::lock_guard<std::mutex> trava(FTravaSchemas);
  return FSchemas.count(ArqSchema) > 0;
}

void TDFeSSLXmlSignLibXml2::AjustarParametrosAssinatura(std::string& SignatureNode,
                                                        std::string& SelectionNamespaces) {
  SignatureNode = "Signature";
  SelectionNamespaces = kDsigNs;
}

namespace {

// An existing signature: after infElement among its siblings (from the last backwards), then among
// infElement's following siblings, else the root's last child.
xmlNodePtr EncontrarAssinatura(xmlDocPtr doc, const std::string& infElement, const std::string& nome,
                               const std::string& ns) {
  xmlNodePtr raiz = xmlDocGetRootElement(doc);
  if (!raiz) return nullptr;
  xmlNodePtr e = nullptr;
  std::string local = NomeLocal(infElement);
  if (!local.empty()) e = Buscar(raiz, local);
  if (e && e->parent && e->parent->name && *e->parent->name) {
    for (xmlNodePtr c = e->parent->last; c && c != e; c = c->prev)
      if (Combina(c, nome, ns)) return c;
  }
  if (e) {
    for (xmlNodePtr c = e->next; c; c = c->next)
      if (Combina(c, nome, ns)) return c;
  }
  if (raiz->last && Combina(raiz->last, nome, ns)) return raiz->last;
  return nullptr;
}

}  // namespace

std::string TDFeSSLXmlSignLibXml2::Assinar(const std::string& ConteudoXML, const std::string& docElement,
                                           const std::string& infElement, const std::string& SignatureNode,
                                           const std::string& SelectionNamespaces,
                                           const std::string& IdSignature, const std::string& IdAttr) {
  {
    std::lock_guard<std::mutex> trava(FTravaUltimo);
    FUltimoAssinado.clear();
    FDocAssinado.reset();
  }
  TXmlDocPtr doc;
  std::string saida = AssinarDocumento(ConteudoXML, docElement, infElement, SignatureNode, SelectionNamespaces,
                                       IdSignature, IdAttr, doc);
  // The tree is kept for a validation of the very text returned, which then needs no parse.
  std::lock_guard<std::mutex> trava(FTravaUltimo);
  FDocAssinado = std::move(doc);
  FUltimoAssinado = saida;
  return saida;
}

std::string TDFeSSLXmlSignLibXml2::AssinarComArvore(const std::string& ConteudoXML, const std::string& docElement,
                                                    const std::string& infElement, const std::string& SignatureNode,
                                                    const std::string& SelectionNamespaces,
                                                    const std::string& IdSignature, const std::string& IdAttr,
                                                    TArvoreAssinada& Arvore) {
  Arvore.reset();
  TXmlDocPtr doc;
  std::string saida = AssinarDocumento(ConteudoXML, docElement, infElement, SignatureNode, SelectionNamespaces,
                                       IdSignature, IdAttr, doc);
  // Trees held by the callers are counted: past the limit the text is parsed again at its
  // validation instead (a set of thousands of events signed before the first is validated would
  // otherwise hold a tree per event, several times the memory of its text).
  if (FArvoresVivas->fetch_add(1) >= kLimiteArvoresVivas) {
    FArvoresVivas->fetch_sub(1);
    return saida;
  }
  std::shared_ptr<std::atomic<int>> vivas = FArvoresVivas;
  Arvore = TArvoreAssinada(doc.release(), [vivas](void* d) {
    xmlFreeDoc(static_cast<xmlDocPtr>(d));
    vivas->fetch_sub(1);
  });
  return saida;
}

std::string TDFeSSLXmlSignLibXml2::AssinarDocumento(const std::string& ConteudoXML, const std::string& docElement,
                                                    const std::string& infElement, const std::string& SignatureNode,
                                                    const std::string& SelectionNamespaces,
                                                    const std::string& IdSignature, const std::string& IdAttr,
                                                    TXmlDocPtr& Doc) {
  InicializarLibXml2Objeto();
  Doc.reset();

  const bool declaracaoAdicionada = !XMLDeclaraUTF8(ConteudoXML);
  // Line breaks go before the digest is taken, so that the signature covers the text returned.
  const std::string x = declaracaoAdicionada
                            ? TrocarQuebrasDeLinha(kDeclaracaoUTF8LibXml2 + RemoverDeclaracaoXML(ConteudoXML), "")
                            : TrocarQuebrasDeLinha(ConteudoXML, "");

  const std::string uri = ExtrairURI(x, docElement, IdAttr);

  CapturaErros erros;
  TEscopoErrosLibXml2 escopo(&erros, &CapturaErros::Estruturado);
  TXmlDocPtr doc = LerDocumento(x);
  if (!doc) throw EVAZaZIdException("Erro: Falha ao interpretar o XML \"xmlParseDoc\"");

  std::string nomeAssinatura = SignatureNode, nsAssinatura = SelectionNamespaces;
  AjustarParametrosAssinatura(nomeAssinatura, nsAssinatura);
  if (xmlNodePtr antiga = EncontrarAssinatura(doc.get(), infElement, nomeAssinatura, nsAssinatura)) {
    xmlUnlinkNode(antiga);
    xmlFreeNode(antiga);
  }
  if (x.find("&#") != std::string::npos && doc->children) RemoverQuebrasDoTexto(doc->children);

  const std::string canonico = uri.empty() ? Canonico(doc.get(), nullptr) : CanonicoPorNome(doc.get(), infElement);

  const std::string modelo = ElementoAssinatura(uri, true, IdSignature, FpDFeSSL->SSLDgst);
  xmlNodePtr assinatura = InserirModelo(doc.get(), modelo, docElement);

  xmlNodePtr digestValue = Buscar(assinatura, "DigestValue");
  if (!digestValue) throw EVAZaZIdException("Node DigestValue não encontrado");
  DefinirTexto(digestValue, FpDFeSSL->CalcHash(canonico, FpDFeSSL->SSLDgst, outBase64, false));

  xmlNodePtr signedInfo = Buscar(assinatura, "SignedInfo");
  if (!signedInfo) throw EVAZaZIdException("Node SignedInfo não encontrado");
  // The whole document (but the signature, which holds nothing libxml2 refuses) went through the
  // canonicaliser above.
  const std::string signedInfoCanonico = Canonico(doc.get(), signedInfo, true);

  xmlNodePtr signatureValue = Buscar(assinatura, "SignatureValue");
  if (!signatureValue) throw EVAZaZIdException("Node SignatureValue não encontrado");
  if (FCertificadoUsado.load(std::memory_order_acquire)) {
    DefinirTexto(signatureValue, FpDFeSSL->CalcHash(signedInfoCanonico, FpDFeSSL->SSLDgst, outBase64, true));
  } else {
    // The first signature may load the certificate: one thread at a time until it is loaded.
    std::lock_guard<std::mutex> trava(FTravaCertificado);
    DefinirTexto(signatureValue, FpDFeSSL->CalcHash(signedInfoCanonico, FpDFeSSL->SSLDgst, outBase64, true));
    FCertificadoUsado.store(true, std::memory_order_release);
  }

  xmlNodePtr certificado = Buscar(assinatura, "X509Certificate");
  if (!certificado) throw EVAZaZIdException("Node X509Certificate não encontrado");
  DefinirTexto(certificado, FpDFeSSL->DadosCertificado().DERBase64);

  std::string saida = Serializar(doc.get());
  if (declaracaoAdicionada) saida = RemoverDeclaracaoXML(saida);
  // The line breaks go in place (the text is never blank here).
  if (!TrimView(saida).empty())
    saida.erase(std::remove_if(saida.begin(), saida.end(), [](char c) { return c == '\r' || c == '\n'; }), saida.end());
  // The tree is the returned text's document: the text was parsed after its line breaks went, so
  // the only line breaks of the serialised text are the serialiser's own between top-level nodes
  // (after the declaration), which belong to no element.
  Doc = std::move(doc);
  return saida;
}

bool TDFeSSLXmlSignLibXml2::Validar(const std::string& ConteudoXML, const std::string& ArqSchema,
                                    std::string& MsgErro) {
  InicializarLibXml2Objeto();
  MsgErro.clear();

  CapturaErros erros;
  TEscopoErrosLibXml2 escopo(&erros, &CapturaErros::Estruturado);
  // The text this signer has just returned is validated on the tree it was written from, which
  // goes with it.
  TXmlDocPtr doc;
  {
    std::lock_guard<std::mutex> trava(FTravaUltimo);
    if (FDocAssinado && ConteudoXML == FUltimoAssinado) {
      doc = std::move(FDocAssinado);
      FUltimoAssinado.clear();
    }
  }
  if (!doc) doc = LerDocumento(ConteudoXML);
  return ValidarDocumento(doc.get(), ArqSchema, MsgErro);
}

bool TDFeSSLXmlSignLibXml2::ValidarArvore(const std::string& ConteudoXML, const TArvoreAssinada& Arvore,
                                          const std::string& ArqSchema, std::string& MsgErro) {
  if (!Arvore) return Validar(ConteudoXML, ArqSchema, MsgErro);
  InicializarLibXml2Objeto();
  MsgErro.clear();
  CapturaErros erros;
  TEscopoErrosLibXml2 escopo(&erros, &CapturaErros::Estruturado);
  return ValidarDocumento(static_cast<xmlDocPtr>(Arvore.get()), ArqSchema, MsgErro);
}

bool TDFeSSLXmlSignLibXml2::ValidarDocumento(xmlDocPtr doc, const std::string& ArqSchema, std::string& MsgErro) {
  if (!doc || !xmlDocGetRootElement(doc)) {
    MsgErro = "Erro: Falha ao interpretar o XML \"xmlParseDoc\"";
    return false;
  }

  // A validation context of the schema not in use by another thread, given back afterwards.
  TSchemaEmUso* uso = nullptr;
  TValidCtxtPtr contexto;
  {
    std::lock_guard<std::mutex> trava(FTravaSchemas);
    auto usado = FSchemas.find(ArqSchema);
    if (usado == FSchemas.end()) {
      ResultadoSchema resultado = ResultadoSchema::Ok;
      std::shared_ptr<xmlSchema> schema = ObterSchema(ArqSchema, resultado);
      if (!schema) {
        MsgErro = resultado == ResultadoSchema::SemContexto
                      ? "Error: não foi possivel criar um contexto de validação para o Schema"
                      : "Erro: Schema inválido";
        return false;
      }
      usado = FSchemas.emplace(ArqSchema, TSchemaEmUso{std::move(schema), {}}).first;
    }
    uso = &usado->second;
    if (!uso->Livres.empty()) {
      contexto = std::move(uso->Livres.back());
      uso->Livres.pop_back();
    } else {
      contexto.reset(xmlSchemaNewValidCtxt(uso->Schema.get()));
    }
  }
  xmlSchemaValidCtxtPtr vctx = contexto.get();
  if (!vctx) {
    MsgErro = "Erro: Não foi possivel criar um contexto para o Schema";
    return false;
  }
  CapturaErros validacao;
  xmlSchemaSetValidStructuredErrors(vctx, &CapturaErros::Estruturado, &validacao);
  xmlResetLastError();
  int r = xmlSchemaValidateDoc(vctx, doc);
  xmlSchemaSetValidStructuredErrors(vctx, nullptr, nullptr);
  {
    std::lock_guard<std::mutex> trava(FTravaSchemas);
    uso->Livres.push_back(std::move(contexto));
  }
  if (r == 0) return true;
  if (validacao.Houve)
    MsgErro = std::to_string(validacao.Codigo) + " - " + validacao.Mensagem;
  else
    MsgErro = "Erro indefinido, ao validar o Documento com o Schema";
  return false;
}

bool TDFeSSLXmlSignLibXml2::VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro,
                                                const std::string& infElement, const std::string& SignatureNode,
                                                const std::string& SelectionNamespaces, const std::string&,
                                                const std::string&) {
  InicializarLibXml2Objeto();
  MsgErro.clear();

  // Whatever the outcome, no certificate stays loaded in the facade.
  struct Descarregar {
    TDFeSSL* ssl;
    ~Descarregar() {
      try {
        ssl->DescarregarCertificado();
      } catch (...) {
      }
    }
  } descarregar{FpDFeSSL};

  CapturaErros erros;
  TEscopoErrosLibXml2 escopo(&erros, &CapturaErros::Estruturado);
  TXmlDocPtr doc = LerDocumento(ConteudoXML);
  if (!doc) {
    MsgErro = "Erro: Falha ao interpretar o XML \"xmlParseDoc\"";
    return false;
  }
  xmlNodePtr raiz = xmlDocGetRootElement(doc.get());
  if (!raiz) {
    MsgErro = "Erro: Falha ao localizar o nó Raiz";
    return false;
  }
  std::string nomeAssinatura = SignatureNode, nsAssinatura = SelectionNamespaces;
  AjustarParametrosAssinatura(nomeAssinatura, nsAssinatura);
  xmlNodePtr assinatura = EncontrarAssinatura(doc.get(), infElement, nomeAssinatura, nsAssinatura);
  if (!assinatura) {
    MsgErro = "Erro: Falha ao localizar o nó de Assinatura";
    return false;
  }

  const std::string textoAssinatura = SerializarNo(doc.get(), assinatura);
  const std::string uri = ExtrairTextoEntre(textoAssinatura, "<Reference URI=\"", "\">");
  const std::string digestValue = DecodeBase64(LerConteudoElemento(textoAssinatura, "DigestValue", true));
  const TSSLDgst digest = LerDigestAssinatura(textoAssinatura);

  std::string canonico;
  if (!uri.empty()) {
    canonico = CanonicoPorNome(doc.get(), infElement);
  } else {
    // The enveloped-signature transform: the document without the signature. The signature goes
    // back where it was, so that its canonical SignedInfo keeps the namespaces in scope there.
    xmlNodePtr pai = assinatura->parent;
    xmlNodePtr proximo = assinatura->next;
    xmlUnlinkNode(assinatura);
    try {
      canonico = Canonico(doc.get(), nullptr);
    } catch (...) {
      xmlFreeNode(assinatura);
      throw;
    }
    if (proximo)
      xmlAddPrevSibling(proximo, assinatura);
    else
      xmlAddChild(pai, assinatura);
  }

  if (digestValue.empty() || !FpDFeSSL->ValidarHash(canonico, digest, digestValue, false)) {
    MsgErro = "DigestValue não confere. Conteúdo de \"" + infElement + "\" foi alterado";
    return false;
  }

  // The signature is checked against the certificate it carries, never against a configured one.
  if (!FpDFeSSL->CarregarCertificadoPublico(LerConteudoElemento(textoAssinatura, "X509Certificate", true))) return false;
  const std::string signedInfo = CanonicoPorNome(doc.get(), "SignedInfo");
  const std::string signatureValue = DecodeBase64(LerConteudoElemento(textoAssinatura, "SignatureValue", true));
  if (signatureValue.empty()) return false;
  return FpDFeSSL->ValidarHash(signedInfo, digest, signatureValue, true);
}
