/*
 * Signs XML by filling in a signature template, checks such signatures, and validates documents
 * against a schema. libxml2 supplies the tree, XPath and canonical forms, OpenSSL computes the
 * digests and verifies, and the private-key operation goes through the facade's CalcHash. Signing
 * and verifying share the same helpers for the Reference digest and the canonical SignedInfo, so a
 * change there affects both sides alike. When signing, the order is fixed: Reference digests
 * first, then SignedInfo, then SignatureValue and KeyInfo. Both signer classes run this one
 * template routine and differ in their key check, error texts and last adjustment.
 */
#include "framework/VAZaZIdXsMsXml.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstring>
#include <memory>
#include <vector>

#include "framework/VAZaZIdCapicom.h"
#include "framework/VAZaZIdLibXml2Util.h"
#include "framework/VAZaZIdOpenSSL.h"
#include "framework/VAZaZIdOpenSSLUtil.h"
#include "framework/VAZaZIdUtil.h"
#include "framework/VAZaZIdWinCrypt.h"
#include "framework/VAZaZIdXsLibXml2.h"
#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "platform/FileUtils.h"
#include "platform/StrUtils.h"

namespace {

constexpr const char* kDsigNsMsXml = "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* kC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
constexpr const char* kC14NComentarios = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments";
constexpr const char* kExcC14N = "http://www.w3.org/2001/10/xml-exc-c14n#";
constexpr const char* kExcC14NComentarios = "http://www.w3.org/2001/10/xml-exc-c14n#WithComments";
constexpr const char* kEnveloped = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";

// Documents never load a DTD or anything from outside (LerDocumentoXml); internal entities are
// replaced. The text is UTF-8 whatever its declaration says.
constexpr int kOpcoesDocumento = XML_PARSE_IGNORE_ENC | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

struct XPathCtxFree {
  void operator()(xmlXPathContext* c) const { xmlXPathFreeContext(c); }
};
struct XPathObjFree {
  void operator()(xmlXPathObject* o) const { xmlXPathFreeObject(o); }
};

// The first error libxml2 reports in this thread while the scope lives; nothing is printed.
class EscopoErros {
public:
  // The handler receives this object's own address as its context, so an instance must stay where
  // it was built for as long as it lives.
  EscopoErros() : FEscopo(this, &EscopoErros::Estruturado) {}

  bool Houve = false;
  int Codigo = 0, Linha = 0, Coluna = 0;
  std::string Mensagem;

private:
  static void Estruturado(void* ctx, xmlErrorPtr e) {
    auto* s = static_cast<EscopoErros*>(ctx);
    // Only the first error is kept: later ones are often mere consequences of it, and Validar
    // reports a single position.
    if (!s || !e || s->Houve) return;
    s->Houve = true;
    s->Codigo = e->code;
    s->Linha = e->line;
    // For parser errors libxml2 puts the column in int2.
    s->Coluna = e->int2;
    // libxml2 ends its messages with a line break, which would otherwise land in the middle of
    // MsgErro.
    s->Mensagem = Trim(e->message ? e->message : "");
  }

  TEscopoErrosLibXml2 FEscopo;  // last: the handlers are put back before the fields go
};

// Yields null when the text cannot be parsed; each caller tests for that and builds its own error
// from it.
TXmlDocPtr LerDocumentoMsXml(const std::string& xml) {
  InicializarLibXml2();
  return LerDocumentoXml(xml, kOpcoesDocumento, "UTF-8");
}

std::string Texto(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

// A null node, a missing attribute and an empty one all give "". Callers chain this on FilhoDs
// without a null test and let the empty algorithm name be refused further on. The value from
// xmlGetProp is a copy, hence the xmlFree.
std::string Atributo(xmlNodePtr n, const char* nome) {
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nome));
  std::string r = Texto(v);
  xmlFree(v);
  return r;
}

// Joins the text of the node and all its descendants; a null node gives "", which the verification
// then treats as a missing value.
std::string ConteudoNo(xmlNodePtr n) {
  xmlChar* v = xmlNodeGetContent(n);
  std::string r = Texto(v);
  xmlFree(v);
  return r;
}

// Compares the namespace URI and not the prefix, so a Signature under a default namespace and a
// ds:Signature both match, while an element of the same name from another namespace does not.
bool EhDs(xmlNodePtr n, const char* nome) {
  return n && n->type == XML_ELEMENT_NODE && n->name && std::strcmp(reinterpret_cast<const char*>(n->name), nome) == 0 &&
         n->ns && n->ns->href && std::strcmp(reinterpret_cast<const char*>(n->ns->href), kDsigNsMsXml) == 0;
}

// Looks at direct children only and accepts a null parent, so lookups can be chained and a missing
// level simply ends in null.
xmlNodePtr FilhoDs(xmlNodePtr n, const char* nome) {
  for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
    if (EhDs(c, nome)) return c;
  return nullptr;
}

// Depth-first in document order: a child is tested before its own descendants, and the first match
// wins.
xmlNodePtr DescendenteDs(xmlNodePtr n, const char* nome) {
  for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next) {
    if (EhDs(c, nome)) return c;
    if (xmlNodePtr r = DescendenteDs(c, nome)) return r;
  }
  return nullptr;
}

// The node is emptied first and the text appended separately, because xmlNodeSetContent would
// interpret entity references in its argument while xmlNodeAddContentLen takes the characters
// literally.
void DefinirTextoMsXml(xmlNodePtr n, const std::string& texto) {
  xmlNodeSetContent(n, nullptr);
  xmlNodeAddContentLen(n, reinterpret_cast<const xmlChar*>(texto.data()), static_cast<int>(texto.size()));
}

// The prefixes declared in SelectionNamespaces: xmlns:p="uri" (or with single quotes), blank-separated.
std::vector<std::pair<std::string, std::string>> Prefixos(const std::string& declaracoes) {
  // For xmlns:ds="u" the name starts at 6, '=' is at 8 and the quotes are at 9 and 11, giving the
  // pair (ds, u), and the scan resumes at 12. A default xmlns="..." has no colon and is passed
  // over. A malformed declaration ends the scan, keeping the pairs already read.
  std::vector<std::pair<std::string, std::string>> r;
  size_t p = 0;
  while ((p = declaracoes.find("xmlns:", p)) != std::string::npos) {
    p += 6;
    size_t igual = declaracoes.find('=', p);
    if (igual == std::string::npos) break;
    std::string prefixo = Trim(declaracoes.substr(p, igual - p));
    size_t a = declaracoes.find_first_of("\"'", igual);
    if (a == std::string::npos) break;
    // The closing quote must be the same character as the opening one, so the other kind may
    // appear inside the URI.
    size_t f = declaracoes.find(declaracoes[a], a + 1);
    if (f == std::string::npos) break;
    if (!prefixo.empty()) r.emplace_back(prefixo, declaracoes.substr(a + 1, f - a - 1));
    p = f + 1;
  }
  return r;
}

// The nodes the XPath selects from the context node, in document order; none for an expression that
// does not compile or uses an undeclared prefix.
std::vector<xmlNodePtr> Selecionar(xmlDocPtr doc, xmlNodePtr contexto, const std::string& xpath,
                                   const std::string& declaracoes) {
  // The pointers returned belong to the document: they are valid only while it lives and until the
  // node is freed.
  std::vector<xmlNodePtr> r;
  std::unique_ptr<xmlXPathContext, XPathCtxFree> ctx(xmlXPathNewContext(doc));
  if (!ctx) return r;
  for (const auto& [prefixo, uri] : Prefixos(declaracoes))
    xmlXPathRegisterNs(ctx.get(), reinterpret_cast<const xmlChar*>(prefixo.c_str()),
                       reinterpret_cast<const xmlChar*>(uri.c_str()));
  // Makes relative expressions work, such as the .//ds:KeyInfo path that VerificarAssinatura
  // evaluates from the signature.
  ctx->node = contexto;
  std::unique_ptr<xmlXPathObject, XPathObjFree> obj(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.c_str()), ctx.get()));
  // An expression that evaluates to a number, string or boolean also counts as selecting nothing.
  if (!obj || obj->type != XPATH_NODESET || !obj->nodesetval) return r;
  for (int i = 0; i < obj->nodesetval->nodeNr; ++i) r.push_back(obj->nodesetval->nodeTab[i]);
  return r;
}

// ---- canonical forms and digests ----------------------------------------------------------------

struct Visibilidade {
  xmlNodePtr Dentro;  // subtree that is seen (the whole document when absent)
  xmlNodePtr Fora;    // subtree left out (the enveloped signature), or none
};

// Called by the canonicalizer for each node to decide whether it is written. It climbs from the
// node to the top: meeting Fora anywhere hides the node, even inside Dentro, so the climb goes on
// after Dentro has been found.
int Visivel(void* dados, xmlNodePtr node, xmlNodePtr parent) {
  auto* v = static_cast<Visibilidade*>(dados);
  // A namespace declaration is a different structure with no usable parent link, so the element it
  // is being written for decides instead. This also lets declarations inherited from outside
  // Dentro appear on elements inside it.
  xmlNodePtr n = (node && node->type != XML_NAMESPACE_DECL) ? node : parent;
  bool dentro = v->Dentro == nullptr;
  for (xmlNodePtr p = n; p; p = p->parent) {
    if (p == v->Fora) return 0;
    if (p == v->Dentro) dentro = true;
  }
  return dentro ? 1 : 0;
}

// The defaults, inclusive C14N 1.0 without comments, apply when a Reference names no
// canonicalization transform.
struct Canonizacao {
  int Modo = XML_C14N_1_0;
  int Comentarios = 0;
  std::vector<std::string> PrefixosInclusivos;  // of the exclusive form
};

// Returns false and leaves c untouched for an algorithm it does not know; the caller turns that
// into an exception. A null method reads as an empty algorithm, so it takes that path before its
// children are touched.
bool LerCanonizacao(xmlNodePtr metodo, Canonizacao& c) {
  const std::string alg = Atributo(metodo, "Algorithm");
  if (alg == kC14N || alg == kC14NComentarios) {
    c.Modo = XML_C14N_1_0;
    c.Comentarios = alg == kC14NComentarios;
  } else if (alg == kExcC14N || alg == kExcC14NComentarios) {
    c.Modo = XML_C14N_EXCLUSIVE_1_0;
    c.Comentarios = alg == kExcC14NComentarios;
    for (xmlNodePtr f = metodo->children; f; f = f->next)
      if (f->type == XML_ELEMENT_NODE && f->name && std::strcmp(reinterpret_cast<const char*>(f->name), "InclusiveNamespaces") == 0) {
        std::string lista = Atributo(f, "PrefixList");
        size_t i = 0;
        // Splits on single spaces and drops empty pieces: "a  b" gives a at 0, nothing at 2, and b
        // at 3.
        while (i < lista.size()) {
          size_t j = lista.find(' ', i);
          if (j == std::string::npos) j = lista.size();
          if (j > i) c.PrefixosInclusivos.push_back(lista.substr(i, j - i));
          i = j + 1;
        }
      }
  } else {
    return false;
  }
  return true;
}

std::string Canonico(xmlDocPtr doc, const Visibilidade& v, const Canonizacao& c) {
  std::vector<xmlChar*> prefixos;
  // The array borrows the strings held in c and ends with a null pointer, as libxml2 expects; c
  // must therefore outlive the call below.
  for (const auto& p : c.PrefixosInclusivos) prefixos.push_back(const_cast<xmlChar*>(reinterpret_cast<const xmlChar*>(p.c_str())));
  prefixos.push_back(nullptr);
  xmlOutputBufferPtr buf = xmlAllocOutputBuffer(nullptr);
  if (!buf) throw EVAZaZIdException("Erro ao aplicar transformação C14N");
  // The callback argument is a non-const pointer, so a local copy is passed instead of casting
  // away the const.
  Visibilidade copia = v;
  int r = xmlC14NExecute(doc, &Visivel, &copia, c.Modo, c.PrefixosInclusivos.empty() ? nullptr : prefixos.data(),
                         c.Comentarios, buf);
  std::string out;
  // The result is copied out before the buffer is closed, and the failure is thrown only after
  // closing it, so that neither path leaks the buffer.
  if (r >= 0) {
    const xmlChar* p = xmlOutputBufferGetContent(buf);
    out.assign(reinterpret_cast<const char*>(p), xmlOutputBufferGetSize(buf));
  }
  xmlOutputBufferClose(buf);
  if (r < 0) throw EVAZaZIdException("Erro ao aplicar transformação C14N");
  return out;
}

// Turns the algorithm URI of a DigestMethod into the OpenSSL digest and the facade's enum value.
// An absent DigestMethod arrives as "" and is refused like an unknown one.
const EVP_MD* MetodoDigest(const std::string& alg, TSSLDgst& dgst) {
  if (alg == "http://www.w3.org/2000/09/xmldsig#sha1") {
    dgst = dgstSHA1;
    return EVP_sha1();
  }
  if (alg == "http://www.w3.org/2001/04/xmlenc#sha256") {
    dgst = dgstSHA256;
    return EVP_sha256();
  }
  if (alg == "http://www.w3.org/2001/04/xmlenc#sha512") {
    dgst = dgstSHA512;
    return EVP_sha512();
  }
  throw EVAZaZIdException::CreateDef("DigestMethod \"" + alg + "\" não suportado");
}

// Signing uses only the enum value set in dgst, which it hands to CalcHash; verifying uses only
// the returned OpenSSL digest. The two must name the same hash in each branch, or signatures made
// here would not verify here.
const EVP_MD* MetodoAssinatura(const std::string& alg, TSSLDgst& dgst) {
  if (alg == "http://www.w3.org/2000/09/xmldsig#rsa-sha1") {
    dgst = dgstSHA1;
    return EVP_sha1();
  }
  if (alg == "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256") {
    dgst = dgstSHA256;
    return EVP_sha256();
  }
  if (alg == "http://www.w3.org/2001/04/xmldsig-more#rsa-sha512") {
    dgst = dgstSHA512;
    return EVP_sha512();
  }
  throw EVAZaZIdException::CreateDef("SignatureMethod \"" + alg + "\" não suportado");
}

// Returns raw bytes, for example 20 for SHA-1 and 32 for SHA-256. Signing encodes them in base64,
// and verifying compares them with the decoded DigestValue.
std::string Resumo(const std::string& dados, const EVP_MD* md) {
  unsigned char buf[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (EVP_Digest(dados.data(), dados.size(), buf, &n, md, nullptr) != 1) {
    ERR_clear_error();
    throw EVAZaZIdException("Erro ao calcular o DigestValue");
  }
  return std::string(reinterpret_cast<char*>(buf), n);
}

// The element whose Id (or ID, or id) attribute has the value.
xmlNodePtr ElementoPorId(xmlNodePtr n, const std::string& id) {
  // Searches n, its following siblings and their subtrees in document order, and returns the first
  // match. Attributes are compared by name because no DTD is loaded to declare which of them are
  // of type ID.
  for (xmlNodePtr c = n; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    for (const char* nome : {"Id", "ID", "id"}) {
      xmlChar* v = xmlGetNoNsProp(c, reinterpret_cast<const xmlChar*>(nome));
      // The comparison must come before the xmlFree, since v is a copy owned here and is null when
      // the attribute is absent.
      bool igual = v && id == reinterpret_cast<const char*>(v);
      xmlFree(v);
      if (igual) return c;
    }
    if (xmlNodePtr r = ElementoPorId(c->children, id)) return r;
  }
  return nullptr;
}

// The digest of one Reference of the signature, by its URI, transforms and digest method.
std::string ResumoReferencia(xmlDocPtr doc, xmlNodePtr assinatura, xmlNodePtr referencia) {
  // An empty URI means the whole document, so Dentro stays null. "#A1" looks for the element with
  // the identifier A1 and narrows the digest to its subtree. A URI that does not begin with '#'
  // would point outside the document and is refused.
  const std::string uri = Atributo(referencia, "URI");
  Visibilidade v{nullptr, nullptr};
  if (!uri.empty()) {
    if (uri[0] != '#') throw EVAZaZIdException::CreateDef("Referência \"" + uri + "\" não suportada");
    v.Dentro = ElementoPorId(xmlDocGetRootElement(doc), uri.substr(1));
    if (!v.Dentro) throw EVAZaZIdException::CreateDef("Elemento da referência \"" + uri + "\" não encontrado");
  }
  Canonizacao c;
  // Starts at the first Transform and goes on through its siblings. With no Transforms element the
  // loop does not run and the default canonical form is used. If several canonicalizations are
  // listed, the last one sets the mode.
  for (xmlNodePtr t = DescendenteDs(FilhoDs(referencia, "Transforms"), "Transform"); t; t = t->next) {
    if (!EhDs(t, "Transform")) continue;
    if (Atributo(t, "Algorithm") == kEnveloped)
      v.Fora = assinatura;
    else if (!LerCanonizacao(t, c))
      throw EVAZaZIdException::CreateDef("Transform \"" + Atributo(t, "Algorithm") + "\" não suportado");
  }
  // A same-document reference never carries comments.
  c.Comentarios = 0;
  TSSLDgst dgst = dgstSHA1;
  const EVP_MD* md = MetodoDigest(Atributo(FilhoDs(referencia, "DigestMethod"), "Algorithm"), dgst);
  return Resumo(Canonico(doc, v, c), md);
}

std::string CanonicoSignedInfo(xmlDocPtr doc, xmlNodePtr signedInfo) {
  Canonizacao c;
  // The whole document is passed with SignedInfo as the visible subtree, instead of a detached
  // copy, so that namespaces declared on its ancestors appear in the canonical text as the
  // inclusive form requires.
  xmlNodePtr metodo = FilhoDs(signedInfo, "CanonicalizationMethod");
  if (!metodo || !LerCanonizacao(metodo, c))
    throw EVAZaZIdException::CreateDef("CanonicalizationMethod \"" + Atributo(metodo, "Algorithm") + "\" não suportado");
  return Canonico(doc, Visibilidade{signedInfo, nullptr}, c);
}

std::string SerializarMsXml(xmlDocPtr doc) {
  // Writes no XML declaration, and writes empty elements as a start and end tag pair rather than
  // in the short form.
  return SerializarDocumento(doc, "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_NO_EMPTY, "Assinatura Falhou.");
}

// Tells a newly inserted template, whose digest is still blank, from a signature already
// completed. A signature with no DigestValue at all also counts as blank.
bool DigestVazio(xmlNodePtr assinatura) {
  xmlNodePtr d = DescendenteDs(assinatura, "DigestValue");
  return !d || Trim(ConteudoNo(d)).empty();
}

// Whether the loaded certificate has a private key the back end can sign with (true when it cannot tell).
bool TemChavePrivada(TDFeSSL* ssl) {
  // Here a token is enough, and otherwise there must be a key not flagged by ChaveNaoConfere. With
  // no certificate loaded the answer is false.
  if (auto* wc = dynamic_cast<TDFeWinCrypt*>(ssl->SSLCryptClass())) {
    const auto& c = wc->Certificado();
    return c && (c->Token || (c->Chave && !c->ChaveNaoConfere));
  }
  if (auto* os = dynamic_cast<TDFeOpenSSL*>(ssl->SSLCryptClass())) return os->ChavePrivada() != nullptr;
  return true;
}

}  // namespace

// ---- TDFeSSLXmlSignMsXml ------------------------------------------------------------------------

void TDFeSSLXmlSignMsXml::AjustarParametros(std::string& SignatureNode, std::string& SelectionNamespaces) {
  // An empty node falls back to the default path. The ds declaration is put in front unless the
  // text already starts with it: xmlns:n="u" becomes the ds declaration, a space, then
  // xmlns:n="u". The fixed XPath in VerificarAssinatura relies on the ds prefix being registered.
  if (SignatureNode.empty()) SignatureNode = kSignatureNodePadrao;
  const std::string ds = kDeclaracaoDs;
  if (SelectionNamespaces.empty())
    SelectionNamespaces = ds;
  else if (SelectionNamespaces.compare(0, ds.size(), ds) != 0)
    SelectionNamespaces = ds + " " + SelectionNamespaces;
}

std::string TDFeSSLXmlSignMsXml::AssinarPorModelo(const std::string& ConteudoXML, const std::string& docElement,
                                                  const std::string& SignatureNode,
                                                  const std::string& SelectionNamespaces,
                                                  const std::string& IdSignature, const std::string& IdAttr,
                                                  const char* MsgSemNo, const std::function<void()>& VerificarChave,
                                                  const std::string& CertificadoBase64) {
  // Works on copies, as the parameters may be completed with defaults.
  std::string no = SignatureNode, ns = SelectionNamespaces;
  AjustarParametros(no, ns);
  // Line breaks go before the digests are taken, so that the signature covers the text returned.
  std::string xml = TrocarQuebrasDeLinha(UTF8ParaTexto(ConteudoXML), "");
  // A template is inserted when the text has no signature or the default node is asked for. Only a
  // caller naming its own node in a text that already holds a signature gets that existing element
  // filled in place.
  const bool modelo = !XMLContemAssinatura(xml) || no == kSignatureNodePadrao;
  if (modelo) xml = InserirSignatureElement(xml, false, docElement, IdSignature, IdAttr);

  // Declared before the parse so that libxml2 errors are captured from there to the end of the
  // method.
  EscopoErros erros;
  TXmlDocPtr doc = LerDocumentoMsXml(xml);
  if (!doc) throw EVAZaZIdException("Não foi possível carregar XML\r\n" + xml);

  xmlNodePtr assinatura = nullptr;
  std::vector<xmlNodePtr> nos = Selecionar(doc.get(), reinterpret_cast<xmlNodePtr>(doc.get()), no, ns);
  if (modelo && nos.size() > 1) {
    // Re-signing with the default node: the new template is signed and the signature it replaces,
    // beside it, goes.
    for (auto it = nos.rbegin(); it != nos.rend() && !assinatura; ++it)
      if (EhDs(*it, "Signature") && DigestVazio(*it)) assinatura = *it;
    // The search above runs from the last match backwards, so the last blank template is chosen.
    // Only signatures under the same parent are removed; those elsewhere in the document stay.
    if (assinatura)
      for (xmlNodePtr n : nos)
        if (n != assinatura && EhDs(n, "Signature") && n->parent == assinatura->parent) {
          // xmlFreeNode does not detach the node, so it is unlinked first. From here on nos may
          // hold freed pointers; the fallback below reads it only when assinatura is still null,
          // in which case nothing was freed.
          xmlUnlinkNode(n);
          xmlFreeNode(n);
        }
  }
  // Covers a single match, a signature filled in place, and several matches of which none is
  // blank.
  if (!assinatura && !nos.empty() && EhDs(nos.front(), "Signature")) assinatura = nos.front();
  if (!assinatura) throw EVAZaZIdException(MsgSemNo);

  // Throws when there is no usable key. It runs after the signature node has been found, so a
  // missing node is reported first, and before any digest is computed.
  VerificarChave();
  // Must stay ahead of the digests: text altered after them would no longer match its DigestValue.
  if (xmlNodePtr raiz = xmlDocGetRootElement(doc.get())) RemoverQuebrasDoTexto(raiz);

  xmlNodePtr signedInfo = FilhoDs(assinatura, "SignedInfo");
  if (!signedInfo) throw EVAZaZIdException("Assinatura Falhou.");
  // Every Reference must have its digest written before SignedInfo is canonicalized, because the
  // DigestValue elements are part of what SignatureValue covers.
  for (xmlNodePtr r = signedInfo->children; r; r = r->next) {
    if (!EhDs(r, "Reference")) continue;
    xmlNodePtr valor = FilhoDs(r, "DigestValue");
    if (!valor) throw EVAZaZIdException("Assinatura Falhou.");
    DefinirTextoMsXml(valor, EncodeBase64(ResumoReferencia(doc.get(), assinatura, r)));
  }
  // The method named in the template decides the hash. The returned OpenSSL digest is not needed
  // here, but the call still refuses an unsupported method.
  TSSLDgst dgst = dgstSHA1;
  MetodoAssinatura(Atributo(FilhoDs(signedInfo, "SignatureMethod"), "Algorithm"), dgst);
  const std::string valorAssinatura =
      FpDFeSSL->CalcHash(CanonicoSignedInfo(doc.get(), signedInfo), dgst, outBase64, true);
  xmlNodePtr signatureValue = FilhoDs(assinatura, "SignatureValue");
  // An empty result from CalcHash is treated as a failed signature, so no document goes out with a
  // blank SignatureValue.
  if (valorAssinatura.empty() || !signatureValue) throw EVAZaZIdException("Assinatura Falhou.");
  DefinirTextoMsXml(signatureValue, valorAssinatura);

  // The key information names the certificates of the key.
  xmlNodePtr keyInfo = FilhoDs(assinatura, "KeyInfo");
  // The XML Signature schema fixes the order SignedInfo, SignatureValue, KeyInfo, so a new KeyInfo
  // goes right after SignatureValue and takes its namespace.
  if (!keyInfo) keyInfo = xmlAddNextSibling(signatureValue, xmlNewDocNode(doc.get(), signatureValue->ns,
                                                                         reinterpret_cast<const xmlChar*>("KeyInfo"), nullptr));
  // Anything the template or an earlier signature left here is dropped, so the signature names
  // only the current certificate. The head is read again on each pass because unlinking moves it.
  while (keyInfo->children) {
    xmlNodePtr c = keyInfo->children;
    xmlUnlinkNode(c);
    xmlFreeNode(c);
  }
  // This nesting under KeyInfo is the path by which VerificarAssinatura later finds the
  // certificate.
  xmlNodePtr x509Data = xmlNewChild(keyInfo, keyInfo->ns, reinterpret_cast<const xmlChar*>("X509Data"), nullptr);
  xmlNodePtr x509Cert = xmlNewChild(x509Data, keyInfo->ns, reinterpret_cast<const xmlChar*>("X509Certificate"), nullptr);
  DefinirTextoMsXml(x509Cert, CertificadoBase64);

  return SerializarMsXml(doc.get());
}

std::string TDFeSSLXmlSignMsXml::Assinar(const std::string& ConteudoXML, const std::string& docElement,
                                         const std::string&, const std::string& SignatureNode,
                                         const std::string& SelectionNamespaces, const std::string& IdSignature,
                                         const std::string& IdAttr) {
  // The certificate must be loaded before its data is read in the next statement; the same text
  // then goes into the signature and into the final adjustment.
  FpDFeSSL->CarregarCertificadoSeNecessario();
  const std::string certificado = FpDFeSSL->DadosCertificado().DERBase64;
  std::string assinado = AssinarPorModelo(
      ConteudoXML, docElement, SignatureNode, SelectionNamespaces, IdSignature, IdAttr,
      "Erro ao encontrar nó para Assinatura",
      [this] {
        // Runs inside AssinarPorModelo, once the node to sign has been found.
        if (!TemChavePrivada(FpDFeSSL))
          throw EVAZaZIdException("Falha ao obter a Chave Privada do Certificado para Assinatura.");
      },
      certificado);
  return AjustarAssinatura(assinado, certificado);
}

// Problems with the document return false with MsgErro filled; a schema of the wrong namespace, or
// one that cannot be used, raises an exception.
bool TDFeSSLXmlSignMsXml::Validar(const std::string& ConteudoXML, const std::string& ArqSchema,
                                  std::string& MsgErro) {
  MsgErro.clear();
  std::string xml = UTF8ParaTexto(ConteudoXML);
  {
    // The inner block ends this error capture and frees the tree before the validator below does
    // its own parse.
    EscopoErros erros;
    TXmlDocPtr doc = LerDocumentoMsXml(xml);
    if (!doc) {
      // Gives the code and position of the first parse error, for example "Err: 76, Lin: 3, Pos:
      // 12 - " followed by its message.
      MsgErro = "Não foi possível carregar o arquivo.\r\nErr: " + std::to_string(erros.Codigo) +
                ", Lin: " + std::to_string(erros.Linha) + ", Pos: " + std::to_string(erros.Coluna) + " - " +
                erros.Mensagem;
      return false;
    }
  }
  // The schema is taken for the facade's namespace: one written for another namespace is refused.
  if (!FpDFeSSL->NameSpaceURI.empty()) {
    // Stays empty if the schema cannot be read or parsed or has no targetNamespace. Each of these
    // then fails the comparison below and is reported as a namespace mismatch. An empty
    // NameSpaceURI in the facade skips the check altogether.
    std::string alvo;
    try {
      EscopoErros erros;
      TXmlDocPtr schema = LerDocumentoMsXml(platform::ReadFileBytes(ArqSchema));
      if (xmlNodePtr raiz = schema ? xmlDocGetRootElement(schema.get()) : nullptr)
        alvo = Atributo(raiz, "targetNamespace");
    } catch (const std::exception&) {
    }
    if (alvo != FpDFeSSL->NameSpaceURI)
      throw EVAZaZIdException::CreateDef("O namespace \"" + FpDFeSSL->NameSpaceURI +
                                         "\" não corresponde ao targetNamespace do schema " + ArqSchema);
  }
  // A declaration of another encoding would make the schema validation read the UTF-8 text wrongly.
  if (!ObterDeclaracaoXML(xml).empty() && !XMLDeclaraUTF8(xml)) xml = RemoverDeclaracaoXML(xml);
  // A new validator starts with an empty schema cache, so the schema is read afresh on each call
  // and a file changed between calls takes effect.
  TDFeSSLXmlSignLibXml2 validador(FpDFeSSL);
  bool ok = validador.Validar(xml, ArqSchema, MsgErro);
  // These texts are the ones by which the libxml2 signer reports an unusable schema. The match
  // depends on their exact wording, so they must change together with it.
  if (!ok && (MsgErro == "Erro: Schema inválido" || MsgErro.rfind("Error: não foi possivel criar", 0) == 0))
    throw EVAZaZIdException::CreateDef(MsgErro + ": " + ArqSchema);
  return ok;
}

// Finds the signature and its certificate, recomputes every Reference digest, then checks
// SignatureValue over SignedInfo. The digests tie the content to SignedInfo and the signature ties
// SignedInfo to the key, so both steps have to pass.
bool TDFeSSLXmlSignMsXml::VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro,
                                              const std::string&, const std::string& SignatureNode,
                                              const std::string& SelectionNamespaces, const std::string&,
                                              const std::string&) {
  MsgErro.clear();
  std::string no = SignatureNode, ns = SelectionNamespaces;
  AjustarParametros(no, ns);

  EscopoErros erros;
  TXmlDocPtr doc = LerDocumentoMsXml(UTF8ParaTexto(ConteudoXML));
  if (!doc) {
    MsgErro = "Não foi possível carregar o arquivo.";
    return false;
  }
  std::vector<xmlNodePtr> nos = Selecionar(doc.get(), reinterpret_cast<xmlNodePtr>(doc.get()), no, ns);
  // Only the first node selected is considered; if it is not a Signature of the XML signature
  // namespace, the check ends there.
  xmlNodePtr assinatura = !nos.empty() && EhDs(nos.front(), "Signature") ? nos.front() : nullptr;
  if (!assinatura) {
    MsgErro = "Não foi possível ler o nó de Assinatura (" + no + ")";
    return false;
  }
  // Evaluated from the signature found above, so certificates of other signatures in the document
  // are not picked up.
  std::vector<xmlNodePtr> certs = Selecionar(doc.get(), assinatura, ".//ds:KeyInfo/ds:X509Data/ds:X509Certificate", ns);
  if (certs.empty()) {
    MsgErro = "Erro ao ler <X509Data> da Assinatura";
    return false;
  }
  std::unique_ptr<X509, decltype(&X509_free)> cert(CertificadoDeDERBase64(ConteudoNo(certs.front())), X509_free);
  // The key is borrowed from the certificate, so cert has to live until the verification is over.
  EVP_PKEY* chave = cert ? X509_get0_pubkey(cert.get()) : nullptr;
  ERR_clear_error();
  if (!chave) {
    MsgErro = "Erro obter a Chave Publica de <X509Certificate>";
    return false;
  }
  // The shared helpers throw on unsupported algorithms and references that cannot be found; here
  // those become a false result with the reason in MsgErro.
  try {
    xmlNodePtr signedInfo = FilhoDs(assinatura, "SignedInfo");
    if (!signedInfo) throw EVAZaZIdException("SignedInfo não encontrado");
    for (xmlNodePtr r = signedInfo->children; r; r = r->next) {
      if (!EhDs(r, "Reference")) continue;
      const std::string esperado = DecodeBase64(ConteudoNo(FilhoDs(r, "DigestValue")));
      // A missing or undecodable DigestValue gives an empty string, which is refused outright. The
      // comparison is on decoded bytes, so the way the base64 was laid out need not match.
      if (esperado.empty() || esperado != ResumoReferencia(doc.get(), assinatura, r)) {
        MsgErro = "Erro ao verificar assinatura do arquivo: DigestValue da referência \"" + Atributo(r, "URI") +
                  "\" não confere";
        return false;
      }
    }
    TSSLDgst dgst = dgstSHA1;
    const EVP_MD* md = MetodoAssinatura(Atributo(FilhoDs(signedInfo, "SignatureMethod"), "Algorithm"), dgst);
    const std::string canonico = CanonicoSignedInfo(doc.get(), signedInfo);
    const std::string valor = DecodeBase64(ConteudoNo(FilhoDs(assinatura, "SignatureValue")));
    TMdCtxPtr ctx(EVP_MD_CTX_new());
    // EVP_DigestVerify returns 1 for a match, 0 for a mismatch and may return a negative value on
    // error, so the result is compared with 1 and not tested as a boolean.
    bool ok = ctx && !valor.empty() && EVP_DigestVerifyInit(ctx.get(), nullptr, md, nullptr, chave) == 1 &&
              EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(valor.data()), valor.size(),
                               reinterpret_cast<const unsigned char*>(canonico.data()), canonico.size()) == 1;
    // A mismatch can leave entries in the thread's OpenSSL error queue, which would confuse later
    // calls that read it.
    ERR_clear_error();
    if (!ok) MsgErro = "Erro ao verificar assinatura do arquivo: SignatureValue não confere";
    return ok;
  } catch (const std::exception& e) {
    MsgErro = std::string("Erro ao verificar assinatura do arquivo: ") + e.what();
    return false;
  }
}

// ---- TDFeSSLXmlSignMsXmlCapicom -----------------------------------------------------------------

std::string TDFeSSLXmlSignMsXmlCapicom::Assinar(const std::string& ConteudoXML, const std::string& docElement,
                                                const std::string&, const std::string& SignatureNode,
                                                const std::string& SelectionNamespaces,
                                                const std::string& IdSignature, const std::string& IdAttr) {
  // Checked before the certificate is loaded, so a wrong back end shows up as a configuration
  // error and not as a missing key.
  auto* capicom = dynamic_cast<TDFeCapicom*>(FpDFeSSL->SSLCryptClass());
  if (!capicom) throw EVAZaZIdException("Erro de configuração. SSLCryptClass não é TDFeCapicom");
  FpDFeSSL->CarregarCertificadoSeNecessario();
  const std::string assinado = AssinarPorModelo(
      ConteudoXML, docElement, SignatureNode, SelectionNamespaces, IdSignature, IdAttr,
      "É preciso carregar o template antes de assinar.",
      [capicom] {
        // The certificate is read when the check runs, after the load above, and not when the
        // lambda is created.
        const auto& c = capicom->Certificado();
        if (!c || !(c->Token || (c->Chave && !c->ChaveNaoConfere)))
          throw EVAZaZIdException("Erro ao criar a chave do CSP.");
      },
      FpDFeSSL->DadosCertificado().DERBase64);
  // The certificate element was written from the CAPICOM store: only the last one stays.
  return AjustarAssinatura(assinado, "");
}
