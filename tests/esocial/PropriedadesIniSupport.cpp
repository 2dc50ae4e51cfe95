/*
 * Checks how the INI reader turns keys into eSocial XML, by changing one INI text and comparing
 * the events built from it. TTextoIni yields altered texts, TConstrutorIni builds each into a
 * TConstrucao, and Comparar lists the differences between two event trees that the Avaliar
 * functions turn into a verdict. TConstrucao parses its XML at the first call that needs it and
 * keeps the tree, the document and the schema verdict. TItensDasSecoes ties numbered sections to
 * list elements, so a difference or an alert can be placed in the right item. Differences hold
 * pointers into both trees, which must outlive them. Schemas are cached for the process behind
 * mutexes.
 */
#include "tests/esocial/PropriedadesIniSupport.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesIniciais.h"
#include "esocial/pcesNaoPeriodicos.h"
#include "esocial/pcesPeriodicos.h"
#include "esocial/pcesTabelas.h"
#include "framework/VAZaZIdXsLibXml2.h"
#include "platform/StrUtils.h"
#include "support/SchemaOficial.h"
#include "tests/esocial/SchemaEventoSupport.h"

namespace propriedades {

// ---- The INI text ----

TTextoIni::TTextoIni(const std::string& Texto) : FTexto(Texto) {
  // Cuts the text into physical lines and notes which of them are section headers and keys.
  // FLinhas keeps every byte, so joining the lines gives the original text back; the editing
  // methods rely on this and work by line index, leaving untouched lines exactly as they were.
  size_t i = 0;
  std::string secao;
  while (i < Texto.size()) {
    size_t fim = Texto.find('\n', i);
    // The line keeps its own terminator: "a=1\nb=2" gives "a=1\n" and "b=2". A last line without a
    // newline runs to the end of the text.
    fim = fim == std::string::npos ? Texto.size() : fim + 1;
    FLinhas.push_back(Texto.substr(i, fim - i));
    i = fim;
    std::string limpa = Trim(FLinhas.back());
    // The UTF-8 byte order mark is dropped from the trimmed copy alone, so a header on the first
    // line is still recognised while the stored line keeps the mark.
    if (limpa.rfind("\xEF\xBB\xBF", 0) == 0) limpa = Trim(limpa.substr(3));
    if (limpa.empty() || limpa[0] == ';' || limpa[0] == '#') continue;
    if (limpa.front() == '[' && limpa.back() == ']') {
      secao = Trim(limpa.substr(1, limpa.size() - 2));
      FSecoes.push_back(secao);
      // FLinhaDaSecao runs parallel to FSecoes. A section name that appears twice gets two
      // entries, and the lookups below take the first.
      FLinhaDaSecao.push_back(FLinhas.size() - 1);
      continue;
    }
    const size_t igual = limpa.find('=');
    // A line without "=" or above the first header yields no key but stays in FLinhas. Only the
    // first "=" splits, so "a=b=c" is key "a" with value "b=c".
    if (igual == std::string::npos || secao.empty()) continue;
    FChaves.push_back({secao, Trim(limpa.substr(0, igual)), Trim(limpa.substr(igual + 1)), FLinhas.size() - 1});
  }
}

// Leaves out the whole line of one key, terminator included. Indice is a position in the key list,
// not a line number, and must be in range because it is not checked.
std::string TTextoIni::Sem(size_t Indice) const {
  std::string r;
  r.reserve(FTexto.size());
  for (size_t i = 0; i < FLinhas.size(); ++i)
    if (i != FChaves[Indice].linha) r += FLinhas[i];
  return r;
}

// Gives the header line of the first section with this name, or npos when there is none.
// ComLinhaApos takes such an npos as "insert nowhere".
size_t TTextoIni::LinhaDaSecao(const std::string& Secao) const {
  for (size_t s = 0; s < FSecoes.size(); ++s)
    if (SameText(FSecoes[s], Secao)) return FLinhaDaSecao[s];
  return std::string::npos;
}

// Removes the first section of that name, from its header up to the next header, so comments and
// blank lines between them go too. An unknown name returns the text unchanged.
std::string TTextoIni::SemSecao(const std::string& Secao) const {
  std::string r;
  for (size_t s = 0; s < FSecoes.size(); ++s) {
    if (!SameText(FSecoes[s], Secao)) continue;
    const size_t de = FLinhaDaSecao[s];
    const size_t ate = s + 1 < FSecoes.size() ? FLinhaDaSecao[s + 1] : FLinhas.size();
    for (size_t i = 0; i < FLinhas.size(); ++i)
      if (i < de || i >= ate) r += FLinhas[i];
    return r;
  }
  return FTexto;
}

std::string TTextoIni::SemChaves(const std::vector<size_t>& Indices) const {
  // Lines are marked before anything is copied, so the order of the indices does not matter and a
  // repeated index does no harm.
  std::vector<bool> tirar(FLinhas.size(), false);
  for (size_t i : Indices) tirar[FChaves[i].linha] = true;
  std::string r;
  for (size_t i = 0; i < FLinhas.size(); ++i)
    if (!tirar[i]) r += FLinhas[i];
  return r;
}

std::string TTextoIni::Com(size_t Indice, const std::string& Valor) const {
  return ComLinha(Indice, FChaves[Indice].chave, Valor);
}

// Rewrites the line of one key as key, "=", value. Spaces around the old "=" and after the old
// value are not kept; every other line is copied as it is.
std::string TTextoIni::ComLinha(size_t Indice, const std::string& Chave, const std::string& Valor) const {
  std::string r;
  r.reserve(FTexto.size() + Chave.size() + Valor.size());
  for (size_t i = 0; i < FLinhas.size(); ++i) {
    if (i != FChaves[Indice].linha) {
      r += FLinhas[i];
      continue;
    }
    const std::string& l = FLinhas[i];
    // The old terminator is carried over, so "nome = x\r\n" with value "y" becomes "nome=y\r\n". A
    // last line without a terminator stays without one.
    const size_t fimLinha = l.find_first_of("\r\n");
    r += Chave + "=" + Valor + (fimLinha == std::string::npos ? "" : l.substr(fimLinha));
  }
  return r;
}

// Inserts a new line after line Linha, counted from 0. A number past the last line matches nothing
// and the text comes back unchanged.
std::string TTextoIni::ComLinhaApos(size_t Linha, const std::string& Nova) const {
  std::string r;
  r.reserve(FTexto.size() + Nova.size() + 2);
  for (size_t i = 0; i < FLinhas.size(); ++i) {
    r += FLinhas[i];
    if (i != Linha) continue;
    // The last line may lack its newline; without adding one, the new text would be glued to that
    // line's value.
    if (r.empty() || r.back() != '\n') r += '\n';
    r += Nova + "\n";
  }
  return r;
}

std::string LerFixture(const std::string& Nome) {
  return LerArquivoTextoEventos(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/" + Nome);
}

// Lists the names of the .ini fixtures. The directory iterator promises no order, so the names are
// sorted to make every run walk them alike.
std::vector<std::string> FixturesIni() {
  std::vector<std::string> r;
  for (const auto& e : std::filesystem::directory_iterator(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial"))
    if (e.path().extension() == ".ini") r.push_back(e.path().filename().string());
  std::sort(r.begin(), r.end());
  return r;
}

// Any version other than the three named falls to "S-1.0", so a further layout needs its own case
// here to be told apart.
std::string NomeLeiaute(TVersaoeSocial v) {
  switch (v) {
    case ve02_04_01: return "2.04.01";
    case ve02_04_02: return "2.04.02";
    case ve02_05_00: return "2.05.00";
    default: return "S-1.0";
  }
}

// ---- The event as a tree ----

namespace {

// Mixes a value into a running hash. The result depends on order, so two events with the same
// children in a different order get different hashes, as Iguais also tells them apart.
size_t Misturar(size_t h, size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

// libxml2 keeps the namespace prefix apart from the node's name, so this is the local name and the
// tree compares names without namespaces.
std::string Nome(xmlNodePtr n) { return reinterpret_cast<const char*>(n->name); }

// Copies an element and its descendants into plain nodes that own their strings, so the result
// outlives the libxml2 document. It expects a fresh node, since children, attributes and size are
// added to what r already holds.
void Montar(xmlNodePtr Elemento, TNo& r) {
  r.nome = Nome(Elemento);
  for (xmlAttrPtr a = Elemento->properties; a; a = a->next) {
    const std::string nome = reinterpret_cast<const char*>(a->name);
    // The Id is made anew for each build; kept in the tree, it would make any two events differ.
    if (nome == "Id") continue;
    xmlChar* v = xmlNodeListGetString(Elemento->doc, a->children, 1);
    r.atributos.emplace_back(nome, v ? reinterpret_cast<const char*>(v) : "");
    xmlFree(v);
  }
  // Sorted so that the order in which attributes were written affects neither the hash nor the
  // comparison in Iguais.
  std::sort(r.atributos.begin(), r.atributos.end());
  bool temFilho = false;
  // Signatures are left out, so the dummy one added by Ler never shows up as a difference.
  // ElementoEm skips them too, which keeps child positions here and in the document in step.
  for (xmlNodePtr f = Elemento->children; f; f = f->next)
    if (f->type == XML_ELEMENT_NODE && Nome(f) != "Signature") {
      temFilho = true;
      // The child is created in place and then filled. The reference stays valid during the
      // recursion because deeper calls grow the child's own list, not this one.
      r.filhos.emplace_back();
      Montar(f, r.filhos.back());
    }
  if (!temFilho) {
    // Only an element without child elements gets a text; text between the children of a group is
    // not kept. libxml2 returns a copy here, which must be freed.
    xmlChar* c = xmlNodeGetContent(Elemento);
    r.texto = c ? reinterpret_cast<const char*>(c) : "";
    xmlFree(c);
  }
  const std::hash<std::string> h;
  // The hash is taken after the children are filled and covers name, attributes, text and the
  // children's hashes in order, so one number stands for the whole subtree.
  size_t x = h(r.nome);
  for (const auto& [n, v] : r.atributos) x = Misturar(Misturar(x, h(n)), h(v));
  x = Misturar(x, h(r.texto));
  for (const TNo& f : r.filhos) {
    x = Misturar(x, f.hash);
    r.tamanho += f.tamanho;
  }
  r.hash = x;
}

// Different hashes settle most unequal pairs at the top without a descent. Equal hashes are still
// checked field by field, so a collision cannot make two different subtrees pass as equal.
bool Iguais(const TNo& a, const TNo& b) {
  if (a.hash != b.hash || a.nome != b.nome || a.texto != b.texto || a.atributos != b.atributos ||
      a.filhos.size() != b.filhos.size())
    return false;
  for (size_t i = 0; i < a.filhos.size(); ++i)
    if (!Iguais(a.filhos[i], b.filhos[i])) return false;
  return true;
}

// The name of child i among its siblings: with its position when a sibling has the same name.
std::string NomeNaLista(const std::vector<TNo>& irmaos, size_t i) {
  // Positions count from 1 among siblings of the same name. With children "dep", "dep", "x", the
  // second is "dep[2]" and the third plain "x".
  size_t n = 0, pos = 0;
  for (size_t k = 0; k < irmaos.size(); ++k)
    if (irmaos[k].nome == irmaos[i].nome) {
      ++n;
      if (k <= i) ++pos;
    }
  return n > 1 ? irmaos[i].nome + "[" + std::to_string(pos) + "]" : irmaos[i].nome;
}

// Declared ahead because CompararFilhos and CompararNo call each other.
void CompararNo(const TNo& a, const TNo& b, const std::string& caminho, TDiferencas& r);

// Compares two child lists in two steps: equal subtrees become anchors, then what lies between
// anchors is paired by name. Without the anchors, dropping A from A, B, C of one name would pair A
// with B and B with C and report changes everywhere; with them, only A is reported as removed.
void CompararFilhos(const TNo& a, const TNo& b, const std::string& caminho, TDiferencas& r) {
  const std::vector<TNo>& x = a.filhos;
  const std::vector<TNo>& y = b.filhos;
  const auto sub = [&](const std::string& nome) { return caminho.empty() ? nome : caminho + "/" + nome; };
  // Equal subtrees matched in order (longest common subsequence).
  const size_t n = x.size(), m = y.size();
  // lcs[i][j] is the length of the longest common run of equal subtrees, gaps allowed, between x
  // from i on and y from j on. The extra row and column of zeros stand for an exhausted list, so
  // the table is filled from the end backwards.
  std::vector<std::vector<unsigned>> lcs(n + 1, std::vector<unsigned>(m + 1, 0));
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      lcs[i][j] = Iguais(x[i], y[j]) ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
  std::vector<std::pair<size_t, size_t>> ancoras;
  for (size_t i = 0, j = 0; i < n && j < m;) {
    // Walking forward, an equal pair is taken at once; otherwise the walk advances in the list
    // whose remainder still allows the longer match.
    if (Iguais(x[i], y[j])) {
      ancoras.emplace_back(i, j);
      ++i;
      ++j;
    } else if (lcs[i + 1][j] >= lcs[i][j + 1]) {
      ++i;
    } else {
      ++j;
    }
  }
  // A closing anchor past both ends sends the stretch after the last real match through the same
  // loop.
  ancoras.emplace_back(n, m);
  // Between two anchors: the elements paired by name in order, the rest removed or added.
  size_t i0 = 0, j0 = 0;
  // Each round handles the stretch from i0 and j0 up to the anchor; usadoY keeps an element of y
  // from being paired twice.
  for (const auto& [ia, ja] : ancoras) {
    std::vector<bool> usadoY(ja - j0, false);
    for (size_t i = i0; i < ia; ++i) {
      bool par = false;
      for (size_t j = j0; j < ja; ++j) {
        if (usadoY[j - j0] || y[j].nome != x[i].nome) continue;
        usadoY[j - j0] = true;
        par = true;
        // The path takes its position from the earlier event's list, even when the partner stands
        // elsewhere in the later one. Added elements, which have no partner, take it from the
        // later list.
        CompararNo(x[i], y[j], sub(NomeNaLista(x, i)), r);
        break;
      }
      // The node pointer of a removed element leads into the earlier tree; for added elements and
      // changed values it leads into the later one.
      if (!par) r.push_back({TDiferenca::Removido, sub(NomeNaLista(x, i)), &x[i], "", "", ""});
    }
    for (size_t j = j0; j < ja; ++j)
      if (!usadoY[j - j0]) r.push_back({TDiferenca::Acrescentado, sub(NomeNaLista(y, j)), &y[j], "", "", ""});
    // Steps over the anchor itself, whose two sides are equal and need no report.
    i0 = ia + 1;
    j0 = ja + 1;
  }
}

// Reports what differs between two paired elements: attributes in both directions, then the text
// if neither has children, else the children. When just one side has children, they are reported
// as added or removed and the texts are not compared.
void CompararNo(const TNo& a, const TNo& b, const std::string& caminho, TDiferencas& r) {
  if (Iguais(a, b)) return;
  // Attributes.
  for (const auto& [n, v] : a.atributos) {
    // The init capture is needed because a lambda cannot capture a structured binding by name in
    // C++17.
    const auto it =
        std::find_if(b.atributos.begin(), b.atributos.end(), [&, n = n](const auto& p) { return p.first == n; });
    // The marker "(ausente)" stands for an attribute that one side lacks. AvaliarSemChave tests
    // for this very text, so both places must change together.
    if (it == b.atributos.end())
      r.push_back({TDiferenca::Valor, caminho, &b, n, v, "(ausente)"});
    else if (it->second != v)
      r.push_back({TDiferenca::Valor, caminho, &b, n, v, it->second});
  }
  for (const auto& [n, v] : b.atributos)
    if (std::none_of(a.atributos.begin(), a.atributos.end(), [&, n = n](const auto& p) { return p.first == n; }))
      r.push_back({TDiferenca::Valor, caminho, &b, n, "(ausente)", v});
  if (a.filhos.empty() && b.filhos.empty()) {
    if (a.texto != b.texto) r.push_back({TDiferenca::Valor, caminho, &b, "", a.texto, b.texto});
    return;
  }
  CompararFilhos(a, b, caminho, r);
}

}  // namespace

std::optional<TNo> Arvore(const std::string& Xml) {
  // Network access is barred, messages are silenced and blank nodes between elements are dropped,
  // so indentation does not count as content. Text that does not parse gives nullopt.
  xmlDocPtr doc = xmlReadMemory(Xml.data(), static_cast<int>(Xml.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS);
  if (!doc) return std::nullopt;
  TNo r;
  if (xmlNodePtr raiz = xmlDocGetRootElement(doc)) Montar(raiz, r);
  xmlFreeDoc(doc);
  return r;
}

// Lists the differences from Antes to Depois. The result points into both trees, so neither may be
// a temporary that dies before the list is used. The attributes of the two root elements are not
// compared.
TDiferencas Comparar(const TNo& Antes, const TNo& Depois) {
  TDiferencas r;
  // From the eSocial element: paths start at the event's root element.
  if (Antes.nome != Depois.nome) {
    // Events of different root names share no paths, so the whole of one is reported removed and
    // the whole of the other added.
    r.push_back({TDiferenca::Removido, Antes.nome, &Antes, "", "", ""});
    r.push_back({TDiferenca::Acrescentado, Depois.nome, &Depois, "", "", ""});
    return r;
  }
  CompararFilhos(Antes, Depois, "", r);
  return r;
}

// Joins the differences into one line for messages and stops at the first that would pass Maximo.
// With Maximo 10, "-a='1'" and "-b='2'" give "-a='1'; ...": the separator is already there when
// the second is refused, so the text can end slightly above the limit.
std::string Resumo(const TDiferencas& d, size_t Maximo) {
  std::string r;
  for (const TDiferenca& x : d) {
    std::string s;
    const bool folha = x.no && x.no->filhos.empty();
    switch (x.tipo) {
      case TDiferenca::Removido:
      case TDiferenca::Acrescentado:
        // A leaf shows its text, a group only how many elements it holds, which keeps a dropped
        // group from flooding the message.
        s = (x.tipo == TDiferenca::Removido ? "-" : "+") + x.caminho +
            (folha ? "='" + x.no->texto + "'" : " (" + std::to_string(x.no->tamanho) + " elementos)");
        break;
      case TDiferenca::Valor:
        s = "~" + x.caminho + (x.atributo.empty() ? "" : "/@" + x.atributo) + ": '" + x.antes + "' -> '" + x.depois + "'";
        break;
    }
    if (!r.empty()) r += "; ";
    if (r.size() + s.size() > Maximo) {
      r += "...";
      break;
    }
    r += s;
  }
  return r;
}

// ---- Building ----

namespace {

// A signature of the shape the official schemas require: the schema checks the event, not the
// signature, and the harness does not sign.
const char kAssinaturaFicticia[] =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
    "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
    "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
    "<Reference URI=\"\"><Transforms>"
    "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
    "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
    "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AAAA</DigestValue>"
    "</Reference></SignedInfo><SignatureValue>AAAA</SignatureValue>"
    "<KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate></X509Data></KeyInfo></Signature>";

// The official schemas read once each, freed when the program ends.
std::mutex gTravaSchemas;
std::map<std::string, std::shared_ptr<xmlSchema>>& SchemasLidos() {
  static std::map<std::string, std::shared_ptr<xmlSchema>> m;
  return m;
}

// Returns the parsed schema of a file, or null when it does not exist or cannot be parsed. The
// lock is held through the parse, so two threads asking for one file parse it once. The cache owns
// the schema; callers must not free it.
xmlSchemaPtr SchemaDe(const std::string& Arquivo) {
  std::lock_guard<std::mutex> trava(gTravaSchemas);
  auto it = SchemasLidos().find(Arquivo);
  if (it != SchemasLidos().end()) return it->second.get();
  xmlSchemaPtr s = nullptr;
  if (std::filesystem::exists(Arquivo)) {
    InicializarLibXml2();
    xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(Arquivo.c_str());
    if (p) {
      // Parser messages are swallowed; a schema that fails shows up as a null pointer, which
      // ValidarNoSchema turns into its own error text.
      xmlSchemaSetParserStructuredErrors(p, [](void*, xmlErrorPtr) {}, nullptr);
      s = xmlSchemaParse(p);
      xmlSchemaFreeParserCtxt(p);
    }
  }
  // Failures are stored as well, so a file is tried once per process. The deleter tests for null
  // because a shared_ptr built with a deleter calls it even for a null pointer.
  SchemasLidos()[Arquivo] = std::shared_ptr<xmlSchema>(s, [](xmlSchemaPtr x) {
    if (x) xmlSchemaFree(x);
  });
  return s;
}

// Callback that collects validation messages into the string given as context, parted by " | ",
// with the trailing line breaks removed.
void ErroDeSchema(void* ctx, xmlErrorPtr e) {
  auto* r = static_cast<std::string*>(ctx);
  // Checked before appending, so the text can pass 600 characters by one message and then stops
  // growing.
  if (r->size() > 600) return;
  std::string m = e && e->message ? e->message : "?";
  while (!m.empty() && (m.back() == '\n' || m.back() == '\r')) m.pop_back();
  if (!r->empty()) r->append(" | ");
  r->append(m);
}

}  // namespace

// Validates a document against the schema named after the event's element, in the folder of the
// layout. An empty result means valid; a schema that cannot be loaded gives an error text, so it
// never passes for a valid event.
std::string ValidarNoSchema(xmlDocPtr Documento, TVersaoeSocial Versao, const std::string& Raiz) {
  const std::string arquivo = std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(Versao) + "/" +
                              Raiz + ".xsd";
  xmlSchemaPtr s = SchemaDe(arquivo);
  if (!s) return "sem schema " + arquivo;
  std::string erros;
  xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(s);
  xmlSchemaSetValidStructuredErrors(v, &ErroDeSchema, &erros);
  const int r = xmlSchemaValidateDoc(v, Documento);
  xmlSchemaFreeValidCtxt(v);
  // Zero is valid. Positive codes mean an invalid document and negative ones an internal error;
  // both end in a non-empty text, "inválido" if no message was collected.
  if (r == 0) return "";
  // Without the namespaces: "Element 'codCBO': [facet 'pattern'] ...".
  std::string curto;
  for (size_t i = 0; i < erros.size(); ++i) {
    if (erros[i] == '{') {
      const size_t f = erros.find('}', i);
      if (f != std::string::npos) {
        // Jumps to the closing brace, and the loop's own increment then steps past it: "Element
        // '{ns}codCBO'" becomes "Element 'codCBO'". An opening brace without a closing one is
        // kept.
        i = f;
        continue;
      }
    }
    curto += erros[i];
  }
  return curto.empty() ? "inválido" : curto;
}

// Validates on the first call and keeps the verdict for later ones; empty means the event is
// valid. A construction that failed or does not parse has its own text here, so callers can test
// this one string.
const std::string& TConstrucao::EsquemaErro() const {
  if (!FEsquemaErro) {
    // Must come first: FDocumento is filled by Ler and is null until then.
    Ler();
    if (!construido)
      FEsquemaErro = "não construído";
    else if (!FDocumento)
      FEsquemaErro = "XML ilegível";
    else
      FEsquemaErro = ValidarNoSchema(FDocumento.get(), versao, TipoEventoToTag(tipo));
  }
  return *FEsquemaErro;
}

namespace {

// The element at Indices (element children, the signature left out) of a document's root.
xmlNodePtr ElementoEm(xmlNodePtr Raiz, const std::vector<size_t>& Indices) {
  // Follows child positions down from the root: {1, 0} is the first child of the root's second
  // child. Positions count as in Montar, so the indices of a TCandidato found in the tree lead to
  // the same element in the document.
  xmlNodePtr n = Raiz;
  for (size_t i : Indices) {
    if (!n) return nullptr;
    xmlNodePtr achado = nullptr;
    size_t k = i;
    // The count goes down only for elements that are not signatures, since the tests before it cut
    // the condition short for any other node.
    for (xmlNodePtr f = n->children; f && !achado; f = f->next)
      if (f->type == XML_ELEMENT_NODE && Nome(f) != "Signature" && k-- == 0) achado = f;
    n = achado;
  }
  // An empty list of indices would lead to the root itself; null is returned instead, so no caller
  // removes the root.
  return n == Raiz ? nullptr : n;
}

bool TemElementoFilho(xmlNodePtr n) {
  for (xmlNodePtr f = n->children; f; f = f->next)
    if (f->type == XML_ELEMENT_NODE) return true;
  return false;
}

// Takes the elements away, and every group they leave without content.
void TirarElementos(xmlNodePtr Raiz, const std::vector<xmlNodePtr>& Elementos) {
  // These pointers are dangling once their subtree is freed. They are only compared by address,
  // never followed.
  std::vector<xmlNodePtr> tirados;  // listed elements freed with a subtree
  const auto tirado = [&](xmlNodePtr n) { return std::find(tirados.begin(), tirados.end(), n) != tirados.end(); };
  for (xmlNodePtr n : Elementos) {
    if (tirado(n)) continue;
    // Removes the element, then climbs while the parent is left without element children and
    // without attributes. If "b" is the only child of "a", removing "b" removes "a" too; the root
    // always stays.
    while (n && n != Raiz) {
      // Read before the node is freed, as the climb needs it afterwards.
      xmlNodePtr pai = n->parent;
      // The listed elements inside this subtree go with it.
      for (xmlNodePtr m : Elementos) {
        // The marking has to happen before the free below, because it walks up from each listed
        // element through parents that must still exist.
        if (tirado(m)) continue;
        for (xmlNodePtr a = m; a; a = a->parent)
          if (a == n) {
            tirados.push_back(m);
            break;
          }
      }
      xmlUnlinkNode(n);
      xmlFreeNode(n);
      if (!pai || pai == Raiz || TemElementoFilho(pai) || pai->properties) break;
      n = pai;
    }
  }
}

}  // namespace

// Gives the schema's verdict on the event without one element: empty if the layout lets it be
// absent, else the errors or the reason why the element could not be taken out.
std::string TConstrucao::EsquemaSem(const std::vector<size_t>& Indices) const {
  std::string r;
  if (!ArvoreSem({Indices}, r)) return r.empty() ? "XML ilegível" : r;
  return r;
}

std::string TConstrucao::EsquemaSemAtributo(const std::vector<size_t>& Indices, const std::string& Atributo) const {
  Ler();
  if (!FDocumento) return "XML ilegível";
  // A deep copy is altered, so the document shared by this construction stays whole for later
  // calls; the unique_ptr frees the copy on every return path.
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> copia(xmlCopyDoc(FDocumento.get(), 1), &xmlFreeDoc);
  if (!copia) return "XML ilegível";
  xmlNodePtr raiz = xmlDocGetRootElement(copia.get());
  xmlNodePtr n = ElementoEm(raiz, Indices);
  // xmlUnsetProp gives 0 only when the attribute existed and was removed, so a wrong name is
  // reported rather than validated as if it had been taken away.
  if (!n || xmlUnsetProp(n, reinterpret_cast<const xmlChar*>(Atributo.c_str())) != 0) return "atributo não achado";
  return ValidarNoSchema(copia.get(), versao, TipoEventoToTag(tipo));
}

// Returns the tree of the event without the given elements. Esquema carries the schema's verdict
// when there is a tree, empty for valid, and the reason for the failure when the result is
// nullopt.
std::optional<TNo> TConstrucao::ArvoreSem(const std::vector<std::vector<size_t>>& Elementos, std::string& Esquema) const {
  Ler();
  Esquema.clear();
  if (!FDocumento) {
    Esquema = "XML ilegível";
    return std::nullopt;
  }
  xmlDocPtr copia = xmlCopyDoc(FDocumento.get(), 1);
  if (!copia) {
    Esquema = "XML ilegível";
    return std::nullopt;
  }
  xmlNodePtr raiz = xmlDocGetRootElement(copia);
  std::vector<xmlNodePtr> nos;
  for (const auto& indices : Elementos)
    if (xmlNodePtr n = ElementoEm(raiz, indices); n && std::find(nos.begin(), nos.end(), n) == nos.end())
      nos.push_back(n);
  // Repeated paths were collapsed above, so a path given twice fails this test just like one that
  // leads nowhere. Callers must pass distinct elements.
  if (nos.size() != Elementos.size()) {
    xmlFreeDoc(copia);
    Esquema = "elemento não achado";
    return std::nullopt;
  }
  // Deepest first, so a group is never freed before an element inside it.
  std::sort(nos.begin(), nos.end(), [](xmlNodePtr a, xmlNodePtr b) {
    const auto nivel = [](xmlNodePtr n) {
      int k = 0;
      for (; n; n = n->parent) ++k;
      return k;
    };
    return nivel(a) > nivel(b);
  });
  TirarElementos(raiz, nos);
  // The copy still holds the dummy signature that Ler put in, which the schema asks for; Montar
  // then leaves it out of the tree.
  Esquema = ValidarNoSchema(copia, versao, TipoEventoToTag(tipo));
  TNo r;
  Montar(raiz, r);
  xmlFreeDoc(copia);
  return r;
}

// The pointer leads into this object and lives no longer than it. It is null when the event was
// not built or its XML does not parse.
const TNo* TConstrucao::Arvore() const {
  Ler();
  return FArvore ? &*FArvore : nullptr;
}

// Looks for an alert that says, with a reason, that the key or its whole section is not sent. The
// second fragment is sought from where the first was found, so both must stand in this order
// within one alert. The match is exact to the letter, gender included: "enviada" for a section,
// "enviado" for a key.
bool NaoEnviadaComMotivo(const TConstrucao& c, const TChaveIni& k) {
  const std::string inteira = "seção [" + k.secao + "] (linha ";
  const std::string chave = "seção [" + k.secao + "], chave " + k.chave + " (linha ";
  for (const std::string& a : c.alertas) {
    const size_t i = a.find(inteira);
    if (i != std::string::npos && a.find("): não será enviada; ", i) != std::string::npos) return true;
    const size_t j = a.find(chave);
    if (j != std::string::npos && a.find("\": não será enviado; ", j) != std::string::npos) return true;
  }
  return false;
}

// Compares two events as text apart from the value of the Id, which spares parsing both when
// nothing changed. False does not prove a real difference; the callers then compare the trees.
bool MesmoTexto(const TConstrucao& a, const TConstrucao& b) {
  if (!a.construido || !b.construido) return false;
  const std::string& x = a.xml;
  const std::string& y = b.xml;
  const size_t i = x.find(" Id=\"");
  const size_t j = y.find(" Id=\"");
  // Without an Id, or with Ids that start at different places, the texts can only be compared
  // whole.
  if (i != j || i == std::string::npos) return x == y;
  const size_t fx = x.find('"', i + 5);
  const size_t fy = y.find('"', j + 5);
  if (fx == std::string::npos || fy == std::string::npos) return x == y;
  // Equal up to the Id attribute and equal again from its closing quote on; only the value between
  // them may differ.
  return x.compare(0, i, y, 0, j) == 0 && x.compare(fx, std::string::npos, y, fy, std::string::npos) == 0;
}

// Prepares one component that is reused for many texts, set to save no files and to show no schema
// errors.
TConstrutorIni::TConstrutorIni(TVersaoeSocial Versao) : FVersao(Versao), FC(std::make_unique<TROZodIvavuv>()) {
  TConfiguracoeseSocial& conf = *FC->Configuracoes();
  conf.Geral()->VersaoDF = Versao;
  conf.Geral()->ExibirErroSchema = false;
  conf.Arquivos()->Salvar = false;
  // Kept apart from the configuration because Construir overwrites the setting for each text and
  // needs the default to return to.
  FTipoEmpregador = conf.Geral()->TipoEmpregador;
}

TConstrutorIni::TConstrutorIni(TVersaoeSocial Versao, TEmpregador Empregador) : TConstrutorIni(Versao) {
  FTipoEmpregador = Empregador;
}

TConstrutorIni::~TConstrutorIni() = default;

namespace {

// The start of the error expected from every successful read: the event is complete by then and
// only the signing fails. If the reader's wording changes, every construction counts as failed.
const char kSemAssinatura[] = "Necessário DigestMethod Algorithm SHA256";

// Reads the text into the event, with success arriving as an exception: the signing error marks a
// built event, whose XML and alerts are then copied. Any other exception is the reader's refusal,
// kept in erro. A normal return is an error as well, since no signature can have been made here.
template <class TEvento>
void LerEvento(TEvento* ev, const std::string& texto, TConstrucao& r) {
  try {
    ev->LerArqIni(texto);
    r.erro = "o evento foi assinado sem biblioteca de assinatura";
  } catch (const std::exception& e) {
    const std::string m = e.what();
    if (m.rfind(kSemAssinatura, 0) == 0) {
      r.construido = true;
      r.xml = ev->XML();
      const TStringList& alertas = ev->AlertasLeiaute();
      for (int i = 0; i < alertas.Count(); ++i) r.alertas.push_back(alertas[i]);
    } else {
      r.erro = m;
    }
  }
}

}  // namespace

// Tells whether the unaltered text is fit as the base of a comparison: built, valid and parsed.
// Empty means yes; otherwise the message names the fixture and the layout, followed by the errors.
std::string FalhaDoCompleto(const TConstrucao& Completo, const std::string& Fixture, const std::string& Leiaute) {
  if (Completo.construido && Completo.EsquemaErro().empty() && Completo.Arvore()) return {};
  return Fixture + " " + Leiaute + ": o texto completo não carrega: " + Completo.erro + Completo.EsquemaErro();
}

// Builds the event of one INI text: clears the component, sets the employer kind, detects the
// event type and runs that type's reader. A failure comes back with construido false and erro
// filled.
TConstrucao TConstrutorIni::Construir(const std::string& Texto) {
  TConstrucao r;
  // The component is shared by all calls, so events of the previous text must go first.
  FC->Eventos()->Clear();
  // Set on every call in both directions; otherwise a text with [infoOP] would leave the public
  // body setting behind for the next one. The marker is sought as literal text.
  FC->Configuracoes()->Geral()->TipoEmpregador =
      Texto.find("[infoOP]") != std::string::npos ? teOrgaoPublico : FTipoEmpregador;
  bool achou = false;
  r.tipo = IniToTipoEvento(achou, Texto);
  if (!achou) {
    r.erro = "tipo de evento não identificado";
    return r;
  }
  TEventos& ev = *FC->Eventos();
// Makes one switch case per event type: a new item in the type's collection is created and its
// event reads the text. The lists of types come from the event headers, so a type added there gets
// its case here without an edit. The macro must stay defined until the four lists have been
// expanded.
#define PROPRIEDADES_LER(grupo, tipo, colecao, propriedade)              \
  case tipo:                                                             \
    LerEvento(ev.grupo()->colecao()->New()->propriedade(), Texto, r);    \
    break;
  switch (r.tipo) {
#define PROPRIEDADES_INICIAIS(tipo, colecao, propriedade, classe, tag, schema) PROPRIEDADES_LER(Iniciais, tipo, colecao, propriedade)
#define PROPRIEDADES_TABELAS(tipo, colecao, propriedade, classe, tag, schema) PROPRIEDADES_LER(Tabelas, tipo, colecao, propriedade)
#define PROPRIEDADES_NAOPERIODICOS(tipo, colecao, propriedade, classe, tag, schema) PROPRIEDADES_LER(NaoPeriodicos, tipo, colecao, propriedade)
#define PROPRIEDADES_PERIODICOS(tipo, colecao, propriedade, classe, tag, schema) PROPRIEDADES_LER(Periodicos, tipo, colecao, propriedade)
    ROZODIVAVUV_TIPOS_INICIAIS(PROPRIEDADES_INICIAIS)
    ROZODIVAVUV_TIPOS_TABELAS(PROPRIEDADES_TABELAS)
    ROZODIVAVUV_TIPOS_NAOPERIODICOS(PROPRIEDADES_NAOPERIODICOS)
    ROZODIVAVUV_TIPOS_PERIODICOS(PROPRIEDADES_PERIODICOS)
#undef PROPRIEDADES_INICIAIS
#undef PROPRIEDADES_TABELAS
#undef PROPRIEDADES_NAOPERIODICOS
#undef PROPRIEDADES_PERIODICOS
    default:
      r.erro = "tipo de evento sem leitor INI: " + TipoEventoToStr(r.tipo);
      return r;
  }
#undef PROPRIEDADES_LER
  if (!r.construido) return r;
  // LerEvento fills only the flag, the XML, the alerts and the error. The construction is remade
  // here so that it also carries the layout version, which the schema check needs.
  TConstrucao c = ConstrucaoDeXml(r.xml, FVersao, r.tipo);
  c.alertas = std::move(r.alertas);
  return c;
}

// Wraps an existing XML as a built event without looking at it. Text that does not parse is
// noticed later, when Arvore returns null and EsquemaErro gives its message.
TConstrucao ConstrucaoDeXml(const std::string& Xml, TVersaoeSocial Versao, TTipoEvento Tipo) {
  TConstrucao r;
  r.construido = true;
  r.xml = Xml;
  r.versao = Versao;
  r.tipo = Tipo;
  return r;
}

// Parses the XML once, for both the tree and the schema check. It fills cached members from a
// const method without a lock, so one construction must not be used by two threads at the same
// time.
void TConstrucao::Ler() const {
  if (FLido) return;
  // Set before the work, so XML that does not parse is not tried again on each call.
  FLido = true;
  if (!construido) return;
  // One parse for the tree and the schema, with a signature where the schema wants one.
  std::string texto = xml;
  // The dummy signature goes right before the last closing tag, as the root's final child. Text
  // without that tag is parsed as it stands.
  const size_t fim = texto.rfind("</eSocial>");
  if (fim != std::string::npos) texto.insert(fim, kAssinaturaFicticia);
  xmlDocPtr doc = xmlReadMemory(texto.data(), static_cast<int>(texto.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS);
  if (!doc) return;
  // Copies of a construction share this document, which is why methods that take elements away
  // work on a copy of it.
  FDocumento = std::shared_ptr<_xmlDoc>(doc, xmlFreeDoc);
  FArvore.emplace();
  if (xmlNodePtr raiz = xmlDocGetRootElement(doc)) Montar(raiz, *FArvore);
}

// ---- The verdicts ----

const char* NomePassagem(TPassagem p) {
  switch (p) {
    case TPassagem::Removida: return "removida";
    case TPassagem::Esvaziada: return "esvaziada";
    default: return "fora-da-lista";
  }
}

const char* NomeClasse(TClasse c) {
  switch (c) {
    case TClasse::Padrao: return "default";
    case TClasse::Queda: return "drop";
    case TClasse::Codigo: return "code";
    case TClasse::Esquema: return "schema";
    case TClasse::Recusa: return "refusal";
    case TClasse::Perda: return "lost";
    default: return "other";
  }
}

// The reader's wording for a required key without a value. EErroDaChave compares refusals with it,
// so the two must match in everything but letter case.
std::string ErroChaveAusente(const std::string& Raiz, const std::string& Secao, const std::string& Chave) {
  return "Evento " + Raiz + ", seção [" + Secao + "], chave " + Chave + ": valor não informado.";
}

bool MesmoNome(const std::string& a, const std::string& b) { return SameText(a, b); }

namespace {

// The INI keys whose element has another name: the key, then its element's name. A key may name
// other elements in some sections (the successor's inscription of S-2299 is read from nrInsc and
// tpInsc of [sucessaoVinc]); it is taken as either.
const std::pair<const char*, const char*> kOutrosNomes[] = {
    {"tpTpContribSind", "tpContribSind"}, {"tpInscAnt", "tpInsc"},       {"cnpjEmpregAnt", "nrInsc"},
    {"cnpjOrigem", "nrInsc"},             {"tpTpRegPrev", "tpRegPrev"},  {"tpTpRegTrab", "tpRegTrab"},
    {"nrBenefic", "nrBeneficio"},         {"justContr", "justProrr"},    {"tpAso", "tpExameOcup"},
    {"nrInsc", "cnpjSucessora"},          {"tpInsc", "tpInscSuc"},
    // The S-2299 successor's two names of each field, the other way (S-1.0 writes nrInsc, tpInsc).
    {"cnpjSucessora", "nrInsc"},          {"tpInscSuc", "tpInsc"},
    // S-2400 reads the plan of the regime from [infoBeneficio] dtTerm, its texts' name for it.
    {"dtTerm", "tpPlanRP"},
    // The payroll detail's payment in full, read under the name of its field.
    {"indPagtoTt", "indPgtoTt"},
};

}  // namespace

// Gives the first other name the table has for a key, or the key itself: "cnpjOrigem" gives
// "nrInsc", "codCBO" stays. The order of the rows matters for keys listed more than once.
std::string NomeDoElemento(const std::string& Chave) {
  for (const auto& [chave, elemento] : kOutrosNomes)
    if (SameText(Chave, chave)) return elemento;
  return Chave;
}

// Works from key to element only. Key "tpInscAnt" accepts element "tpInsc", but key "tpInsc" does
// not accept element "tpInscAnt", as the table has no such row.
bool ElementoDaChave(const std::string& Elemento, const std::string& Chave) {
  if (SameText(Elemento, Chave)) return true;
  for (const auto& [chave, elemento] : kOutrosNomes)
    if (SameText(Chave, chave) && SameText(Elemento, elemento)) return true;
  return false;
}

// Searches the element itself, its attributes and everything below, stopping at the first match.
bool ContemElementoDaChave(const TNo& No, const std::string& Chave) {
  if (ElementoDaChave(No.nome, Chave)) return true;
  for (const auto& [n, v] : No.atributos)
    if (ElementoDaChave(n, Chave)) return true;
  for (const TNo& f : No.filhos)
    if (ContemElementoDaChave(f, Chave)) return true;
  return false;
}

// Tells whether some difference concerns the key. A removed or added subtree counts if the key's
// element is anywhere inside it, a changed value only if it is that element or attribute itself.
bool TocaAChave(const TDiferencas& d, const std::string& Chave) {
  for (const TDiferenca& x : d) {
    if (x.tipo != TDiferenca::Valor && x.no && ContemElementoDaChave(*x.no, Chave)) return true;
    if (x.tipo == TDiferenca::Valor) {
      // Takes the last step of the path; without a slash, npos + 1 is 0 and the whole path is
      // used. The position is then cut, so "a/dep[2]" is tested as "dep".
      std::string u = x.atributo.empty() ? x.caminho.substr(x.caminho.rfind('/') + 1) : x.atributo;
      if (ElementoDaChave(u.substr(0, u.find('[')), Chave)) return true;
    }
  }
  return false;
}

namespace {

std::string Minusculo(std::string s) {
  // The cast matters: tolower is undefined for negative values, which the bytes of accented UTF-8
  // letters can be where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Whether an element of the complete event may be missing once the key is gone: the key's own
// element, or a group left with nothing but such elements.
bool Removivel(const TNo& n, const std::string& Chave) {
  if (ElementoDaChave(n.nome, Chave)) return true;
  // A leaf that is not the key's own holds other data. For key "nrInsc", a group of "nrInsc" and
  // "tpInsc" may therefore not vanish, while a group holding only "nrInsc" may.
  if (n.filhos.empty()) return false;
  for (const TNo& f : n.filhos)
    if (!Removivel(f, Chave)) return false;
  return true;
}

// Tests the last step of a path against the key, with its position cut off: "evt/dep[2]" is judged
// as "dep".
bool UltimoPasso(const std::string& caminho, const std::string& Chave) {
  std::string u = caminho.substr(caminho.rfind('/') == std::string::npos ? 0 : caminho.rfind('/') + 1);
  const size_t colchete = u.find('[');
  if (colchete != std::string::npos) u.erase(colchete);
  return ElementoDaChave(u, Chave);
}

// Digits-only texts compare as numbers ("09" is "9").
bool MesmoValor(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const auto digitos = [](const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digitos(a) || !digitos(b)) return false;
  const auto semZeros = [](const std::string& s) {
    // Zeros alone become "0", so "00" equals "0". The digits are compared as text, so codes of any
    // length cannot overflow.
    const size_t p = s.find_first_not_of('0');
    return p == std::string::npos ? std::string("0") : s.substr(p);
  };
  return semZeros(a) == semZeros(b);
}

}  // namespace

// Recognises the reader's refusal for a missing key in its three wordings: the plain one, the one
// that adds what demands the key, and the one that names two keys. Section and key must match, so
// a refusal over another key is not accepted.
bool EErroDaChave(const std::string& Erro, const std::string& Raiz, const std::string& Secao,
                  const std::string& Chave) {
  if (SameText(Erro, ErroChaveAusente(Raiz, Secao, Chave))) return true;
  // A key another key's code (ChaveExigidaPor) or the employer kind (ChaveExigidaDoEmpregador)
  // demands: the same error, naming what demands it.
  const std::string exigida = "Evento " + Raiz + ", seção [" + Secao + "], chave " + Chave +
                              ": valor não informado; o leiaute ";
  // The error must be longer than the prefix: what demands the key has to follow.
  if (Erro.size() > exigida.size() && SameText(Erro.substr(0, exigida.size()), exigida)) return true;
  // A value read under two names (an element's name in another layout, or in older texts): the
  // required-key error names both, "chave <one> (ou chave <other>)", the key among them.
  const std::string inicio = "Evento " + Raiz + ", seção [" + Secao + "], chave ";
  const std::string fim = "): valor não informado.";
  // The length is tested first, so that start and end cannot overlap and the subtraction below
  // cannot wrap around.
  if (Erro.size() <= inicio.size() + fim.size() || !SameText(Erro.substr(0, inicio.size()), inicio) ||
      !SameText(Erro.substr(Erro.size() - fim.size()), fim))
    return false;
  // What is left between start and end is, for example, "nrInsc (ou chave cnpjSucessora"; the
  // closing bracket belongs to the end already cut. Either side of the split may be the key.
  const std::string chaves = Erro.substr(inicio.size(), Erro.size() - inicio.size() - fim.size());
  const std::string ou = " (ou chave ";
  const size_t p = chaves.find(ou);
  if (p == std::string::npos) return false;
  return SameText(chaves.substr(0, p), Chave) || SameText(chaves.substr(p + ou.size()), Chave);
}

namespace {

// The section's name without its number, and its number.
std::pair<std::string, std::string> BaseENumeroSuporte(const std::string& Secao) {
  // "dep01" gives "dep" and "01". The number stays text, so "01" and "1" count as different.
  size_t fim = Secao.size();
  while (fim > 0 && std::isdigit(static_cast<unsigned char>(Secao[fim - 1]))) --fim;
  return {Secao.substr(0, fim), Secao.substr(fim)};
}

}  // namespace

// Recognises the refusal of a section whose list ended earlier at a section of another name. For
// [b03], an error that names [a02] gives true and one that names [b02] gives false, since that is
// a gap in its own list.
bool EGrupoAposOFimDeOutraLista(const std::string& Erro, const std::string& Raiz, const std::string& Secao) {
  const std::string inicio = "Evento " + Raiz + ", seção [" + Secao + "]: a lista terminou antes, na seção [";
  if (Erro.size() <= inicio.size() || !SameText(Erro.substr(0, inicio.size()), inicio)) return false;
  const size_t f = Erro.find(']', inicio.size());
  if (f == std::string::npos) return false;
  return !SameText(BaseENumeroSuporte(Erro.substr(inicio.size(), f - inicio.size())).first,
                   BaseENumeroSuporte(Secao).first);
}

// Recognises a missing-key refusal that names a different section of the same item, meaning
// another name with the same number: for [a01] an error about [b01] counts, one about [b02] or
// [a01] does not. A section without a number never matches.
bool EErroDeOutraSecaoDoItem(const std::string& Erro, const std::string& Raiz, const std::string& Secao) {
  const std::string inicio = "Evento " + Raiz + ", seção [";
  if (Erro.size() <= inicio.size() || !SameText(Erro.substr(0, inicio.size()), inicio)) return false;
  const size_t f = Erro.find(']', inicio.size());
  if (f == std::string::npos) return false;
  const std::string outra = Erro.substr(inicio.size(), f - inicio.size());
  const auto [base, numero] = BaseENumeroSuporte(Secao);
  const auto [baseOutra, numeroOutra] = BaseENumeroSuporte(outra);
  if (numero.empty() || numero != numeroOutra || SameText(base, baseOutra)) return false;
  // The key's name is read from the error up to the colon and handed to EErroDaChave, which checks
  // the rest. If two keys are named, both are taken as one text and match the plain wording.
  const std::string chave = "], chave ";
  if (Erro.compare(f, chave.size(), chave) != 0) return false;
  const size_t fimChave = Erro.find(':', f + chave.size());
  return fimChave != std::string::npos &&
         EErroDaChave(Erro, Raiz, outra, Erro.substr(f + chave.size(), fimChave - f - chave.size()));
}

// Looks for "chave" and the name as a whole word, whatever the letter case. For "nrInsc" the text
// "chave nrInscricao" does not count, and the search goes on to the next occurrence.
bool NomeiaAChave(const std::string& Erro, const std::string& Chave) {
  const std::string e = Minusculo(Erro), c = "chave " + Minusculo(Chave);
  const auto letra = [](char x) { return std::isalnum(static_cast<unsigned char>(x)) || x == '_'; };
  for (size_t p = e.find(c); p != std::string::npos; p = e.find(c, p + 1))
    if (p + c.size() == e.size() || !letra(e[p + c.size()])) return true;
  return false;
}

// Judges the event built after one key was removed; nullopt means the outcome is acceptable. That
// covers a refusal naming the key, an unchanged event where the key was not written, and an event
// that lost only the key's element and still fits the schema. Escrito and Exigido may be empty and
// are called only where their answer decides.
std::optional<TViolacao> AvaliarSemChave(const TConstrucao& Completo, const TConstrucao& Sem, const std::string& Raiz,
                                         const TChaveIni& Chave, const std::function<bool()>& Escrito,
                                         const std::function<bool()>& Exigido) {
  if (!Sem.construido) {
    if (EErroDaChave(Sem.erro, Raiz, Chave.secao, Chave.chave)) {
      // Without Exigido, any refusal naming the key is accepted. With it, the refusal must also be
      // backed by the layout, or it is a violation of its own.
      if (!Exigido || Exigido()) return std::nullopt;
      return TViolacao{TClasse::Recusa, "recusa, mas o leiaute deixa o elemento faltar: " + Sem.erro};
    }
    return TViolacao{TClasse::Outra, "erro: " + Sem.erro};
  }
  // Equal texts skip the trees altogether, so the parse is paid only when something differs.
  const bool mesmo = MesmoTexto(Completo, Sem);
  if (!mesmo && (!Sem.Arvore() || !Completo.Arvore())) return TViolacao{TClasse::Outra, "XML ilegível"};
  const TDiferencas d = mesmo ? TDiferencas{} : Comparar(*Completo.Arvore(), *Sem.Arvore());
  if (d.empty()) {
    // The same event: the key's value is not written (a key the layout does not write), or a
    // default equal to the given value was written for it.
    if (Escrito && Escrito())
      return TViolacao{TClasse::Padrao, "evento inalterado: um padrão igual ao valor dado '" + Chave.valor +
                                            "' foi escrito (outro valor muda o evento)"};
    return std::nullopt;
  }
  // All differences are looked at before deciding, so the verdict does not depend on their order.
  // Lost data outranks a written default, which outranks any other change.
  bool queda = false, padrao = false, outra = false;
  for (const TDiferenca& x : d) {
    switch (x.tipo) {
      case TDiferenca::Removido:
        if (!Removivel(*x.no, Chave.chave)) queda = true;
        break;
      // Taking a key away should not make a new element appear.
      case TDiferenca::Acrescentado:
        outra = true;
        break;
      case TDiferenca::Valor:
        if (x.atributo.empty() ? UltimoPasso(x.caminho, Chave.chave) : ElementoDaChave(x.atributo, Chave.chave)) {
          // Written empty is written without a value: as if left out, the schema judges it.
          if (x.depois != "(ausente)" && !x.depois.empty()) padrao = true;
        } else {
          outra = true;
        }
        break;
    }
  }
  if (queda) return TViolacao{TClasse::Queda, Resumo(d)};
  if (padrao) return TViolacao{TClasse::Padrao, Resumo(d)};
  if (outra) return TViolacao{TClasse::Outra, Resumo(d)};
  // Only the key's element (and groups it alone filled) is gone: the layout must let it go.
  if (!Sem.EsquemaErro().empty()) return TViolacao{TClasse::Esquema, Sem.EsquemaErro() + " [" + Resumo(d) + "]"};
  return std::nullopt;
}

// Judges the event built after the key got a value outside its list of codes. Accepted are a
// refusal that names the key and quotes the value, an unchanged event where the key is not
// written, and an event that carries the value exactly as given.
std::optional<TViolacao> AvaliarForaDaLista(const TConstrucao& Completo, const TConstrucao& Fora,
                                            const TChaveIni& Chave, const std::string& Estranho,
                                            const std::function<bool()>& Escrito) {
  if (!Fora.construido) {
    // A refusal naming the key and quoting the value.
    const std::string e = Minusculo(Fora.erro);
    if (e.find("chave " + Minusculo(Chave.chave)) != std::string::npos &&
        Fora.erro.find("\"" + Estranho + "\"") != std::string::npos)
      return std::nullopt;
    return TViolacao{TClasse::Outra, "erro: " + Fora.erro};
  }
  const bool mesmo = MesmoTexto(Completo, Fora);
  if (!mesmo && (!Fora.Arvore() || !Completo.Arvore())) return TViolacao{TClasse::Outra, "XML ilegível"};
  const TDiferencas d = mesmo ? TDiferencas{} : Comparar(*Completo.Arvore(), *Fora.Arvore());
  if (d.empty()) {
    // If the key is written and the event still did not change, the foreign value was replaced by
    // the original one.
    if (Escrito && Escrito())
      return TViolacao{TClasse::Codigo, "evento inalterado: o valor '" + Estranho + "' foi enviado como '" +
                                            Chave.valor + "'"};
    return std::nullopt;
  }
  bool exato = false, codigo = false, queda = false, outra = false;
  for (const TDiferenca& x : d) {
    const bool daChave = x.atributo.empty() ? UltimoPasso(x.caminho, Chave.chave) : ElementoDaChave(x.atributo, Chave.chave);
    switch (x.tipo) {
      case TDiferenca::Removido:
        // The element disappeared without a refusal, so the value was dropped silently; this
        // counts as a code violation, not as lost data.
        if (ElementoDaChave(x.no->nome, Chave.chave))
          codigo = true;
        else if (Removivel(*x.no, Chave.chave))
          codigo = true;  // the code's group went with it
        else
          queda = true;
        break;
      case TDiferenca::Acrescentado:
        // An element can appear because of the value. That is fine only when it is the key's own
        // and holds the value.
        if (ElementoDaChave(x.no->nome, Chave.chave) && MesmoValor(x.no->texto, Estranho))
          exato = true;
        else
          outra = true;
        break;
      case TDiferenca::Valor:
        // Digits compare as numbers, so "09" written as "9" still counts as sent exactly.
        if (daChave && MesmoValor(x.depois, Estranho))
          exato = true;
        else if (daChave)
          codigo = true;
        else
          outra = true;
        break;
    }
  }
  // An exact value excuses nothing: it is accepted only when no other difference was found beside
  // it.
  if (queda) return TViolacao{TClasse::Queda, Resumo(d)};
  if (codigo) return TViolacao{TClasse::Codigo, Resumo(d)};
  if (outra) return TViolacao{TClasse::Outra, Resumo(d)};
  if (exato) return std::nullopt;
  return TViolacao{TClasse::Outra, Resumo(d)};
}

// ---- The key's element in an event ----

// A number as the texts write it ("1500", "1500.00", "1.500,00", "1500,5"); nullopt for no number.
std::optional<long double> Numero(const std::string& s) {
  if (s.empty() || s.size() > 30 || s.find_first_not_of("0123456789.,-") != std::string::npos) return std::nullopt;
  std::string t = s;
  // With a comma present, dots are thousands separators: "1.500,00" becomes "1500.00". Without
  // one, the dot is the decimal point, so "1.500" is one and a half.
  if (t.find(',') != std::string::npos) {
    t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
    std::replace(t.begin(), t.end(), ',', '.');
  }
  char* fim = nullptr;
  const long double x = std::strtold(t.c_str(), &fim);
  // The whole text must be a number. "2020-01-31" passes the character test, but the conversion
  // stops at the first hyphen, so a date gives nullopt.
  if (!fim || *fim || fim == t.c_str()) return std::nullopt;
  return x;
}

// Whether an element's text carries the value given: the same text (letter case aside), the same
// number, a date (dd/mm/yyyy written yyyy-mm-dd), a month (mm/yyyy written yyyy-mm) or a time
// (hh:mm written hhmm).
// A text without its accents (the writer may send them so), upper case.
std::string SemAcentos(const std::string& s) {
  // Pairs of accented letter and plain capital. The letters are strings because each takes two
  // bytes in UTF-8, which a lookup by single char could not match.
  static const std::pair<const char*, char> kLetras[] = {
      {"á", 'A'}, {"à", 'A'}, {"â", 'A'}, {"ã", 'A'}, {"ä", 'A'}, {"Á", 'A'}, {"À", 'A'}, {"Â", 'A'}, {"Ã", 'A'},
      {"Ä", 'A'}, {"é", 'E'}, {"ê", 'E'}, {"è", 'E'}, {"É", 'E'}, {"Ê", 'E'}, {"È", 'E'}, {"í", 'I'}, {"Í", 'I'},
      {"ó", 'O'}, {"ô", 'O'}, {"õ", 'O'}, {"ö", 'O'}, {"Ó", 'O'}, {"Ô", 'O'}, {"Õ", 'O'}, {"Ö", 'O'}, {"ú", 'U'},
      {"ü", 'U'}, {"Ú", 'U'}, {"Ü", 'U'}, {"ç", 'C'}, {"Ç", 'C'}, {"ñ", 'N'}, {"Ñ", 'N'}};
  std::string r;
  for (size_t i = 0; i < s.size();) {
    if (s.compare(i, 2, "º") == 0 || s.compare(i, 2, "ª") == 0) {  // the writer drops the ordinal signs
      i += 2;
      continue;
    }
    bool trocou = false;
    // The table is tried before the single-byte step below, which would otherwise split a letter
    // in two. "São 1º" becomes "SAO 1".
    for (const auto& [de, para] : kLetras) {
      const size_t n = std::char_traits<char>::length(de);
      if (s.compare(i, n, de) == 0) {
        r += para;
        i += n;
        trocou = true;
        break;
      }
    }
    if (!trocou) r += static_cast<char>(std::toupper(static_cast<unsigned char>(s[i++])));
  }
  return r;
}

bool CarregaOValor(const std::string& Texto, const std::string& Dado) {
  // An empty value would match every empty element, so it is carried by none.
  if (Dado.empty()) return false;
  if (Texto == Dado || SameText(Texto, Dado) || SemAcentos(Texto) == SemAcentos(Dado)) return true;
  // Compares by amount, so "1500.00" in the event carries "1.500,00" from the INI text.
  const auto n = Numero(Texto), m = Numero(Dado);
  if (n && m && *n == *m) return true;
  // The parts are picked by position: "05/03/2020" must appear as "2020-03-05". Likewise "03/2020"
  // appears as "2020-03" and "08:30" as "0830".
  if (Dado.size() == 10 && Dado[2] == '/' && Dado[5] == '/')
    return Texto == Dado.substr(6, 4) + "-" + Dado.substr(3, 2) + "-" + Dado.substr(0, 2);
  if (Dado.size() == 7 && Dado[2] == '/') return Texto == Dado.substr(3, 4) + "-" + Dado.substr(0, 2);
  if (Dado.size() == 5 && Dado[2] == ':') return Texto == Dado.substr(0, 2) + Dado.substr(3, 2);
  return false;
}


// The leaves of the event named after the key and carrying its value. The path walked is kept as
// nodes and positions; a candidate's names are made only when it is found.
namespace {

struct TCaminhoCandidato {
  // Pointers into the tree being walked, one per step and parallel to indices; they are of use
  // only while that tree lives.
  std::vector<const TNo*> nos;
  // Positions among the child nodes, from the root's children down, which ElementoEm can follow in
  // the document.
  std::vector<size_t> indices;
  TCandidato Candidato() const {
    TCandidato c;
    c.nomes.reserve(nos.size());
    for (const TNo* n : nos) c.nomes.push_back(n->nome);
    c.indices = indices;
    return c;
  }
};

// The names of the key's element (ElementoDaChave), found once for a walk.
std::vector<std::string> NomesDoElemento(const std::string& Chave) {
  // The key's own name comes first, then every other name in the table: "nrInsc" gives "nrInsc"
  // and "cnpjSucessora". Testing against this list equals calling ElementoDaChave without going
  // through the table for each node.
  std::vector<std::string> r{Chave};
  for (const auto& [chave, elemento] : kOutrosNomes)
    if (SameText(Chave, chave)) r.emplace_back(elemento);
  return r;
}

bool UmDosNomes(const std::string& Nome, const std::vector<std::string>& Nomes) {
  for (const std::string& n : Nomes)
    if (SameText(Nome, n)) return true;
  return false;
}

// Walks the tree depth first, with atual holding the path to the current node. Leaves are matched
// by name and text, attributes on any element, groups included. The root's own name is not part of
// the path.
void AcharCandidatos(const TNo& n, const TChaveIni& k, const std::vector<std::string>& Nomes, TCaminhoCandidato& atual,
                     std::vector<TCandidato>& r) {
  for (size_t i = 0; i < n.filhos.size(); ++i) {
    const TNo& f = n.filhos[i];
    atual.nos.push_back(&f);
    atual.indices.push_back(i);
    if (f.filhos.empty()) {
      if (UmDosNomes(f.nome, Nomes) && CarregaOValor(f.texto, k.valor)) r.push_back(atual.Candidato());
    } else {
      AcharCandidatos(f, k, Nomes, atual, r);
    }
    if (!f.atributos.empty()) {
      for (const auto& [nome, valor] : f.atributos)
        if (UmDosNomes(nome, Nomes) && CarregaOValor(valor, k.valor)) {
          r.push_back(atual.Candidato());
          // For an attribute, the path ends at the element that carries it and the attribute's
          // name is kept beside it.
          r.back().atributo = nome;
        }
    }
    // Each step is undone before the next sibling, so the path always describes the current node
    // alone.
    atual.nos.pop_back();
    atual.indices.pop_back();
  }
}

}  // namespace

// The section's name without its number ("dependente01" is "dependente").
std::string BaseDaSecao(const std::string& Secao) {
  size_t fim = Secao.size();
  while (fim > 0 && std::isdigit(static_cast<unsigned char>(Secao[fim - 1]))) --fim;
  return Secao.substr(0, fim);
}

bool SobASecao(const TCandidato& c, const std::string& Secao) {
  const std::string base = BaseDaSecao(Secao);
  // The last name is the candidate itself and is left out, since only elements above it count.
  // Writing i + 1 avoids the wrap-around that size() - 1 would give for an empty path.
  for (size_t i = 0; i + 1 < c.nomes.size(); ++i)
    if (SameText(c.nomes[i], base)) return true;
  return false;
}

// The key's element in the complete event: the candidates under an element named after the key's
// section when there are such, else every candidate.
std::vector<TCandidato> ElementosDaChave(const TNo& Evento, const TChaveIni& k) {
  std::vector<TCandidato> todos, sob;
  TCaminhoCandidato atual;
  AcharCandidatos(Evento, k, NomesDoElemento(k.chave), atual, todos);
  for (const TCandidato& c : todos)
    if (SobASecao(c, k.secao)) sob.push_back(c);
  // If "nrInsc" has one value under two groups, the one under the element named after its section
  // wins. Without such an element the section's name says nothing, and all matches stay.
  return sob.empty() ? todos : sob;
}

// The elements named after the key under an element named after its section, whatever their
// value (a value the writer converts): the key's element when the value alone finds none.
static void AcharPorNome(const TNo& n, const TChaveIni& k, bool SobSecao, TCandidato& atual, std::vector<TCandidato>& r) {
  for (size_t i = 0; i < n.filhos.size(); ++i) {
    const TNo& f = n.filhos[i];
    atual.nomes.push_back(f.nome);
    atual.indices.push_back(i);
    // Once inside the section's element, everything below it qualifies, however deep.
    const bool sob = SobSecao || SameText(f.nome, BaseDaSecao(k.secao));
    if (sob && f.filhos.empty() && ElementoDaChave(f.nome, k.chave)) r.push_back(atual);
    AcharPorNome(f, k, sob, atual, r);
    atual.nomes.pop_back();
    atual.indices.pop_back();
  }
}

// Matches leaf elements by name, not attributes. The result is empty when the event has no element
// named after the section.
std::vector<TCandidato> ElementosPeloNome(const TNo& Evento, const TChaveIni& k) {
  std::vector<TCandidato> r;
  TCandidato atual;
  AcharPorNome(Evento, k, false, atual, r);
  return r;
}

// A candidate's names below the event's root element, as SchemaEvento walks them.
std::vector<std::string> AbaixoDaRaiz(const TCandidato& c) {
  // The first name is the event's own element, just below the eSocial element. An empty candidate
  // gives an empty list instead of an iterator past the end.
  return std::vector<std::string>(c.nomes.begin() + (c.nomes.empty() ? 0 : 1), c.nomes.end());
}

// ---- The item a numbered section maps to ----

namespace {

// A section's name split into its name and its number; the number empty for a section without one.
std::pair<std::string, std::string> NomeENumeroDaSecao(const std::string& Secao) {
  // The name is lowered here, so sections that differ only in letter case fall into one family;
  // the number stays text with its zeros.
  size_t fim = Secao.size();
  while (fim > 0 && std::isdigit(static_cast<unsigned char>(Secao[fim - 1]))) --fim;
  return {Minusculo(Secao.substr(0, fim)), Secao.substr(fim)};
}

// The names of the elements above each element of the tree (lower case), by the element's name (lower
// case), and each name as the event writes it.
void AcimaDeCadaNome(const TNo& n, std::vector<std::string>& acima, std::map<std::string, std::set<std::string>>& r,
                     std::map<std::string, std::string>& Grafias) {
  for (const TNo& f : n.filhos) {
    const std::string nome = Minusculo(f.nome);
    // Names add up over every place where the element occurs, so the map says "somewhere in this
    // event", not "at each occurrence". Grafias keeps the first spelling met.
    r[nome].insert(acima.begin(), acima.end());
    Grafias.emplace(nome, f.nome);
    acima.push_back(nome);
    AcimaDeCadaNome(f, acima, r, Grafias);
    acima.pop_back();
  }
}

// The elements named Nome under No, in document order, with their positions: an element of that name
// is not looked into, nor one named after another family (its lists are its own).
void ElementosDaLista(const TNo& No, std::vector<size_t>& Indices, const std::string& Nome,
                      const std::set<std::string>& Outras, std::vector<std::pair<const TNo*, std::vector<size_t>>>& r) {
  for (size_t i = 0; i < No.filhos.size(); ++i) {
    const TNo& f = No.filhos[i];
    // Indices arrives holding the position of No itself, so each stored path runs from the root
    // and Caminho can follow it.
    Indices.push_back(i);
    if (f.nome == Nome)
      r.emplace_back(&f, Indices);
    else if (!f.filhos.empty() && !Outras.count(f.nome))
      ElementosDaLista(f, Indices, Nome, Outras, r);
    Indices.pop_back();
  }
}

// Whether the subtree holds the key's element carrying its value, out of the elements named Fora.
bool CarregaAChave(const TNo& n, const std::vector<std::string>& Nomes, const std::string& Valor,
                   const std::string& Fora) {
  for (const auto& [nome, valor] : n.atributos)
    if (UmDosNomes(nome, Nomes) && CarregaOValor(valor, Valor)) return true;
  for (const TNo& f : n.filhos) {
    // Items of the list below hold their own keys, and a value found there would be credited to
    // the wrong item. An empty Fora skips nothing.
    if (f.nome == Fora) continue;
    if (f.filhos.empty() ? UmDosNomes(f.nome, Nomes) && CarregaOValor(f.texto, Valor)
                         : CarregaAChave(f, Nomes, Valor, Fora))
      return true;
    // A leaf's attributes are tested here, because only groups go through the recursive call,
    // which tests its own.
    if (f.filhos.empty())
      for (const auto& [nome, valor] : f.atributos)
        if (UmDosNomes(nome, Nomes) && CarregaOValor(valor, Valor)) return true;
  }
  return false;
}

}  // namespace

// Maps numbered sections to elements of the complete event in four steps: group the sections into
// families by name and number width, find each family's parent, order the families with parents
// first, and keep those whose sections all find an element. Sections [dep01] and [dep02] form the
// family "dep" of width 2.
TItensDasSecoes::TItensDasSecoes(const TTextoIni& Texto, const TNo& Completo) {
  // The families of the sections that give a value, numbered with an ordinal.
  std::map<std::pair<std::string, size_t>, TFamilia> familias;
  for (const TChaveIni& k : Texto.Chaves()) {
    // A section with only empty values gets no place, as it is not expected to yield an element.
    if (k.valor.empty()) continue;
    const auto [base, numero] = NomeENumeroDaSecao(k.secao);
    // Sections without a number, and those numbered with zeros alone, are not items of a list.
    if (base.empty() || numero.empty() || numero.find_first_not_of('0') == std::string::npos) continue;
    // The width is part of the key, so [dep01] and [dep001] belong to different families.
    TFamilia& f = familias[{base, numero.size()}];
    f.base = base;
    f.digitos = numero.size();
    f.chaves[Minusculo(k.secao)].insert(Minusculo(k.chave));
  }
  std::map<std::string, std::set<std::string>> acima;
  std::map<std::string, std::string> grafias;
  {
    std::vector<std::string> caminho;
    AcimaDeCadaNome(Completo, caminho, acima, grafias);
  }
  std::vector<TFamilia> todas;
  for (auto& [chave, f] : familias) {
    // The map yields the names in text order, which for one width is also number order: "dep02"
    // comes before "dep10".
    for (const auto& [secao, chaves] : f.chaves) f.secoes.push_back(secao);  // sorted: one width
    todas.push_back(std::move(f));
  }
  // Each family's parent: the family of another name whose sections' numbers begin each of its
  // numbers, the longest, whose element holds its element in the complete event. -2: two could be.
  const auto numero = [](const TFamilia& f, size_t i) { return f.secoes[i].substr(f.secoes[i].size() - f.digitos); };
  // Holds the index of the parent in todas, or -1 for a family directly under the event.
  std::vector<int> pai(todas.size(), -1);
  for (size_t a = 0; a < todas.size(); ++a) {
    const TFamilia& f = todas[a];
    std::vector<size_t> melhores;
    for (size_t b = 0; b < todas.size(); ++b) {
      const TFamilia& g = todas[b];
      // A parent cannot have longer numbers than its child, and its element must stand above the
      // child's somewhere in the event.
      if (b == a || g.base == f.base || g.digitos > f.digitos || !acima[f.base].count(g.base)) continue;
      // Every section must find its parent: [b0101] and [b0102] fit family "a" if [a01] exists,
      // because their numbers begin with "01". One section without a match rules the family out.
      bool comeca = true;
      for (size_t i = 0; i < f.secoes.size() && comeca; ++i)
        comeca = g.chaves.count(g.base + numero(f, i).substr(0, g.digitos)) > 0;
      if (!comeca) continue;
      // A longer prefix is the closer parent. For [c010101], a family with [b0101] replaces one
      // with [a01].
      if (!melhores.empty() && todas[melhores.front()].digitos < g.digitos) melhores.clear();
      if (melhores.empty() || todas[melhores.front()].digitos == g.digitos) melhores.push_back(b);
    }
    // Of two of one width, the one whose element lies under the other's.
    for (size_t m : melhores) {
      bool maisFundo = true;
      for (size_t o : melhores)
        if (o != m && !acima[todas[m].base].count(todas[o].base)) maisFundo = false;
      if (maisFundo) {
        pai[a] = static_cast<int>(m);
        break;
      }
    }
    // Candidates remain but none lies under all the others, so the family gets no parent and will
    // not be mapped.
    if (!melhores.empty() && pai[a] < 0) pai[a] = -2;
  }
  // A family after its parent.
  std::vector<int> nova(todas.size(), -1);
  std::vector<bool> mapeada;
  // Repeats until a pass adds nothing, taking a family once its parent is in. Afterwards a
  // parent's index is lower than its child's, which NoEvento and the mapping loop below rely on.
  for (bool mudou = true; mudou;) {
    mudou = false;
    for (size_t a = 0; a < todas.size(); ++a) {
      if (nova[a] >= 0 || (pai[a] >= 0 && nova[pai[a]] < 0)) continue;
      nova[a] = static_cast<int>(FFamilias.size());
      FFamilias.push_back(todas[a]);
      FFamilias.back().pai = pai[a] >= 0 ? nova[pai[a]] : -1;
      // A first guess, parallel to FFamilias: the parent is clear and the event has an element of
      // that name. The loop at the end confirms or withdraws it.
      mapeada.push_back(pai[a] != -2 && acima.count(todas[a].base) > 0);
      mudou = true;
    }
  }
  for (size_t a = 0; a < todas.size(); ++a)
    if (nova[a] < 0) {  // a family whose parents hold one another: no item
      FFamilias.push_back(todas[a]);
      mapeada.push_back(false);
    }
  for (size_t f = 0; f < FFamilias.size(); ++f) {
    TFamilia& x = FFamilias[f];
    // The event's own spelling is needed because ElementosDaLista compares element names exactly,
    // while section names may differ in case.
    x.nome = grafias.count(x.base) ? grafias[x.base] : x.base;
    FNomes.insert(x.nome);
    for (size_t i = 0; i < x.secoes.size(); ++i) {
      FSecoes[x.secoes[i]] = {static_cast<int>(f), static_cast<int>(i)};
      int p = -1;
      if (x.pai >= 0) {
        const TFamilia& g = FFamilias[x.pai];
        // With a parent of width 2, section [b0102] belongs to [a01]. The search finds it, since
        // the parent was chosen only after every section had a match.
        const std::string secaoPai = g.base + numero(x, i).substr(0, g.digitos);
        p = static_cast<int>(std::find(g.secoes.begin(), g.secoes.end(), secaoPai) - g.secoes.begin());
      }
      x.secaoPai.push_back(p);
    }
  }
  // A family maps where each of its sections maps in the complete event, and its parent maps.
  FMapeada = mapeada;
  // FMapeada has to be set before this call, because NoEvento gives places only to families marked
  // in it.
  const TNoEvento completo = NoEvento(Completo);
  for (size_t f = 0; f < FFamilias.size(); ++f) {
    for (const TNoEvento::TLugar& l : completo.FLugares[f])
      if (!l.no) FMapeada[f] = false;
    // The parent comes earlier in the list, so its mark is already final here and an unmapped
    // parent rules out everything beneath it.
    if (FFamilias[f].pai >= 0 && !FMapeada[FFamilias[f].pai]) FMapeada[f] = false;
  }
}

// Returns the family of a section and sets Indice to its position there. An unknown section gives
// -1 and leaves Indice as it was.
int TItensDasSecoes::Secao(const std::string& Secao, int& Indice) const {
  const auto it = FSecoes.find(Minusculo(Secao));
  if (it == FSecoes.end()) return -1;
  Indice = it->second.second;
  return it->second.first;
}

// Finds the element of each section in a given event, by position. The result points to this
// object and to Evento, and both must outlive it. Sections that cannot be placed keep a null
// element.
TItensDasSecoes::TNoEvento TItensDasSecoes::NoEvento(const TNo& Evento) const {
  TNoEvento r;
  r.FItens = this;
  r.FEvento = &Evento;
  r.FLugares.resize(FFamilias.size());
  const TNoEvento::TLugar raiz{&Evento, {}};
  std::vector<size_t> indices;
  for (size_t f = 0; f < FFamilias.size(); ++f) {
    const TFamilia& x = FFamilias[f];
    std::vector<TNoEvento::TLugar>& lugares = r.FLugares[f];
    lugares.resize(x.secoes.size());
    if (!FMapeada[f]) continue;
    std::set<std::string> outras = FNomes;
    outras.erase(x.nome);
    // The sections under each parent section, in order, against the elements under its element.
    for (size_t i = 0; i < x.secoes.size();) {
      // Sections are sorted and share their parent's number as a prefix, so those of one parent
      // stand together and form one run.
      size_t fim = i;
      while (fim < x.secoes.size() && x.secaoPai[fim] == x.secaoPai[i]) ++fim;
      // The parent's places were filled in an earlier round of this loop, thanks to the order of
      // the families.
      const TNoEvento::TLugar& pai = x.secaoPai[i] < 0 ? raiz : r.FLugares[x.pai][x.secaoPai[i]];
      if (pai.no) {
        std::vector<std::pair<const TNo*, std::vector<size_t>>> elementos;
        indices = pai.indices;
        ElementosDaLista(*pai.no, indices, x.nome, outras, elementos);
        // Matched only when the counts agree. With 3 sections and 2 elements there is no telling
        // which one is absent, so the whole run stays unplaced.
        if (elementos.size() == fim - i)
          for (size_t j = i; j < fim; ++j) lugares[j] = {elementos[j - i].first, elementos[j - i].second};
      }
      i = fim;
    }
  }
  return r;
}

bool TItensDasSecoes::Mapeada(const std::string& Secao) const {
  int i = 0;
  const int f = this->Secao(Secao, i);
  return f >= 0 && FMapeada[f];
}

// Tells whether at most one section of the family gives this key a value. Then an alert naming the
// key alone can only mean that item. Sections outside the families count as alone.
bool TItensDasSecoes::SozinhaNaLista(const TChaveIni& k) const {
  int i = 0;
  const int f = Secao(k.secao, i);
  if (f < 0) return true;
  const std::string chave = Minusculo(k.chave);
  int dadas = 0;
  for (const auto& [secao, chaves] : FFamilias[f].chaves) dadas += chaves.count(chave) ? 1 : 0;
  return dadas <= 1;
}

// The names of the lists around a section, from its own outward, in lower case. Empty for a
// section that is not mapped.
std::vector<std::string> TItensDasSecoes::Listas(const std::string& Secao) const {
  std::vector<std::string> r;
  int i = 0;
  int f = this->Secao(Secao, i);
  if (f < 0 || !FMapeada[f]) return r;
  for (; f >= 0; f = FFamilias[f].pai) r.push_back(FFamilias[f].base);
  return r;
}

// The item of a section followed by the items that enclose it, innermost first. Each comes with
// the name of the list element below it, whose items are not its own; that name is empty for the
// first. Empty when the section has no element in this event.
std::vector<std::pair<const TItensDasSecoes::TNoEvento::TLugar*, const std::string*>>
TItensDasSecoes::TNoEvento::Cadeia(const std::string& Secao) const {
  std::vector<std::pair<const TLugar*, const std::string*>> r;
  int i = 0;
  int f = FItens->Secao(Secao, i);
  if (f < 0 || !FLugares[f][i].no) return r;
  // Static because the result keeps a pointer to it after the return.
  static const std::string kNenhum;
  const std::string* abaixo = &kNenhum;
  while (f >= 0) {
    const TFamilia& x = FItens->FFamilias[f];
    // A section is placed only under a placed parent, so every link of the chain has an element
    // and the callers follow it without a test.
    r.emplace_back(&FLugares[f][i], abaixo);
    abaixo = &x.nome;
    i = x.secaoPai[i];
    f = x.pai;
  }
  return r;
}

// Tells whether the event carries the key's value in its item, or in an enclosing item outside the
// nested lists. nullopt means the section has no element here, so nothing can be said.
std::optional<bool> TItensDasSecoes::TNoEvento::Enviada(const TChaveIni& k) const {
  const auto cadeia = Cadeia(k.secao);
  if (cadeia.empty()) return std::nullopt;
  const std::vector<std::string> nomes = NomesDoElemento(k.chave);
  for (const auto& [lugar, abaixo] : cadeia)
    if (CarregaAChave(*lugar->no, nomes, k.valor, *abaixo)) return true;
  return false;
}

// Writes the path just as Comparar does, positions included, so that the two can be compared as
// text. They agree for differences taken with this event as the earlier one.
std::string TItensDasSecoes::TNoEvento::Caminho(const TLugar& l) const {
  std::string r;
  const TNo* n = FEvento;
  for (size_t i : l.indices) {
    r += (r.empty() ? "" : "/") + NomeNaLista(n->filhos, i);
    n = &n->filhos[i];
  }
  return r;
}

// Tells whether any difference falls in the key's own item, or in an enclosing item outside the
// nested lists. nullopt means the section has no element here.
std::optional<bool> TItensDasSecoes::TNoEvento::Alterada(const TDiferencas& d, const TChaveIni& k) const {
  const auto cadeia = Cadeia(k.secao);
  if (cadeia.empty()) return std::nullopt;
  std::vector<std::string> caminhos;
  for (const auto& [lugar, abaixo] : cadeia) caminhos.push_back(Caminho(*lugar));
  for (const TDiferenca& x : d)
    for (size_t n = 0; n < cadeia.size(); ++n) {
      const std::string& c = caminhos[n];
      const std::string& abaixo = *cadeia[n].second;
      // The path must begin with the item's path and end there or go on with a slash; otherwise
      // "evt/dep" would also claim "evt/depend".
      if (x.caminho.compare(0, c.size(), c) != 0 || (x.caminho.size() > c.size() && x.caminho[c.size()] != '/'))
        continue;
      // Looks through the steps below the item for the nested list's name. With item "evt/a[1]"
      // and nested list "b", "evt/a[1]/x" belongs to the item and "evt/a[1]/b[2]/x" does not.
      bool fora = true;  // out of every item of the list below
      for (size_t p = c.size() + 1; p < x.caminho.size() && fora && !abaixo.empty();) {
        const size_t fim = std::min(x.caminho.find('/', p), x.caminho.size());
        fora = x.caminho.compare(p, std::min(x.caminho.find('[', p), fim) - p, abaixo) != 0;
        p = fim + 1;
      }
      if (fora) return true;
      break;  // in another item of that list: not the key's
    }
  return false;
}

namespace {

// The position of No among the elements of its name in the tree, in document order (counted in n).
bool OrdemDoElemento(const TNo& Arvore, const TNo* No, size_t& n) {
  for (const TNo& f : Arvore.filhos) {
    // Tested before counting, so n ends as the number of earlier elements of that name, from 0 on,
    // which is how TrechoDoElemento counts. The caller starts it at 0.
    if (&f == No) return true;
    if (f.nome == No->nome) ++n;
    if (OrdemDoElemento(f, No, n)) return true;
  }
  return false;
}

// Whether the text at p opens an element named Nome ("<agNoc>", "<agNoc ", "<agNoc/>").
bool AbreElemento(const std::string& Xml, size_t p, const std::string& Nome) {
  // The character after the name is checked so that "agNoc" does not match an element whose name
  // merely begins with it.
  if (Xml.compare(p + 1, Nome.size(), Nome) != 0 || p + 1 + Nome.size() >= Xml.size()) return false;
  const char c = Xml[p + 1 + Nome.size()];
  return c == '>' || c == ' ' || c == '/';
}

// The bytes of the Nth element named Nome of an event's text (from the "<" of its start tag to the
// ">" of its end tag, included); nullopt when not found.
std::optional<std::pair<size_t, size_t>> TrechoDoElemento(const std::string& Xml, const std::string& Nome, size_t N) {
  size_t inicio = std::string::npos;
  for (size_t p = Xml.find('<'); p != std::string::npos; p = Xml.find('<', p + 1))
    if (AbreElemento(Xml, p, Nome) && N-- == 0) {
      inicio = p;
      break;
    }
  if (inicio == std::string::npos) return std::nullopt;
  // Counts open elements of the same name, so an item holding another of its name ends at its own
  // end tag and not at the inner one.
  int nivel = 0;
  for (size_t p = inicio; p != std::string::npos; p = Xml.find('<', p + 1)) {
    const size_t fim = Xml.find('>', p);
    if (fim == std::string::npos) return std::nullopt;
    if (AbreElemento(Xml, p, Nome)) {
      // A self-closing tag opens no level. When it is the sought element itself, it is the whole
      // stretch.
      if (Xml[fim - 1] != '/') ++nivel;
      else if (nivel == 0) return std::make_pair(inicio, fim);
    } else if (Xml.compare(p + 1, Nome.size() + 2, "/" + Nome + ">") == 0 && --nivel == 0) {
      return std::make_pair(inicio, fim);
    }
  }
  return std::nullopt;
}

}  // namespace

// Shortcut that avoids parsing the second event. It returns true when every differing byte lies
// within the key's item, and nullopt otherwise, never false, so the caller must then compare the
// trees.
std::optional<bool> TItensDasSecoes::TNoEvento::AlteradaNoTexto(const std::string& Xml, const std::string& Outro,
                                                               const TChaveIni& k) const {
  const auto cadeia = Cadeia(k.secao);
  if (cadeia.empty() || !FEvento) return std::nullopt;
  // The texts compared after the event's Id, which each build makes anew.
  const size_t idX = Xml.find(" Id=\""), idY = Outro.find(" Id=\"");
  if (idX == std::string::npos || idX != idY || Xml.compare(0, idX, Outro, 0, idY) != 0) return std::nullopt;
  const size_t ix = Xml.find('"', idX + 5), iy = Outro.find('"', idY + 5);
  if (ix == std::string::npos || iy == std::string::npos) return std::nullopt;
  size_t p = 0;
  const size_t maximo = std::min(Xml.size() - ix, Outro.size() - iy);
  while (p < maximo && Xml[ix + p] == Outro[iy + p]) ++p;
  // The common ending is limited to what the common beginning left over, so they cannot overlap.
  // For "x11y" and "x1y" the beginning is "x1", the ending "y", and the differing part of the
  // first is its second "1".
  size_t q = 0;
  while (q < maximo - p && Xml[Xml.size() - 1 - q] == Outro[Outro.size() - 1 - q]) ++q;
  const size_t de = ix + p, ate = Xml.size() - q;  // the bytes of this text that differ: [de, ate)
  const TNo* item = cadeia.front().first->no;
  size_t n = 0;
  if (!OrdemDoElemento(*FEvento, item, n)) return std::nullopt;
  const auto trecho = TrechoDoElemento(Xml, item->nome, n);
  // The difference must start after the item's opening bracket and stop before its final one, so
  // the item itself exists in both texts.
  if (trecho && trecho->first < de && ate <= trecho->second) return true;
  return std::nullopt;
}

// Tells whether the key can be judged by its item alone. That holds if the item carries the value,
// or if no match for the key stands outside the lists; a single match outside them makes it false,
// as does a section without an element.
bool TItensDasSecoes::TNoEvento::Estrita(const TChaveIni& k) const {
  const std::optional<bool> noItem = Enviada(k);
  if (!noItem) return false;
  if (*noItem) return true;
  // Carried elsewhere only: in another item of its lists (judged in its item), or out of them all.
  std::set<std::string> listas;
  for (const auto& [lugar, abaixo] : Cadeia(k.secao)) listas.insert(lugar->no->nome);
  for (const TCandidato& c : ElementosDaChave(*FEvento, k))
    if (std::none_of(c.nomes.begin(), c.nomes.end(), [&](const std::string& n) { return listas.count(n) > 0; }))
      return false;
  return true;
}

// ---- The groups of a key, and the alerts that name it ----

TGruposDasChaves::TGruposDasChaves(TVersaoeSocial Versao, TTipoEvento Tipo) : FVersao(Versao), FTipo(Tipo) {}

namespace {

// The schemas read once each for the process (a property reads one event's in many texts).
const esocialtest::SchemaEvento* SchemaDosGrupos(TVersaoeSocial Versao, const std::string& Raiz) {
  static std::map<std::pair<int, std::string>, std::unique_ptr<esocialtest::SchemaEvento>> lidos;
  static std::mutex trava;
  std::lock_guard<std::mutex> t(trava);
  // The entry is made on first use and kept even if the schema does not exist, so it is not read
  // again. The returned pointer stays valid because the map lasts as long as the process.
  auto& s = lidos[{static_cast<int>(Versao), Raiz}];
  if (!s)
    s = std::make_unique<esocialtest::SchemaEvento>(
        std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(Versao), Raiz);
  return s->Existe() ? s.get() : nullptr;
}

}  // namespace

// Gives the names, in lower case, of the groups the key lies in according to the schemas. The
// reference stays valid after the lock is released, as a std::map does not move its entries and a
// filled set is not changed again.
const std::set<std::string>& TGruposDasChaves::Grupos(const TChaveIni& k, const std::vector<std::string>& Listas) {
  // Kept for the process: the groups depend on the event, the layout, the section's name and the key.
  static std::map<std::string, std::set<std::string>> grupos;
  static std::mutex trava;
  std::lock_guard<std::mutex> t(trava);
  std::string chave = std::to_string(FVersao) + "\t" + std::to_string(FTipo) + "\t" +
                      BaseDaSecao(Minusculo(k.secao)) + "\t" + Minusculo(k.chave);
  // The lists belong to the cache key because they cut the paths short and so change the result.
  for (const std::string& l : Listas) chave += "\t" + l;
  const auto it = grupos.find(chave);
  if (it != grupos.end()) return it->second;
  std::set<std::string>& r = grupos[chave];
  if (!FLidos) {
    FLidos = true;
    const std::string raiz = TipoEventoToTag(FTipo);
    // Besides the event's own layout, two others are read, so group names that only they use are
    // known as well. The search in FSchemas keeps one schema from being added twice.
    for (TVersaoeSocial v : {FVersao, ve02_05_00, veS01_00_00})
      if (const esocialtest::SchemaEvento* s = SchemaDosGrupos(v, raiz);
          s && std::find(FSchemas.begin(), FSchemas.end(), s) == FSchemas.end())
        FSchemas.push_back(s);
  }
  const std::string grupo = BaseDaSecao(Minusculo(k.secao));
  // The steps of a path before its last (Ultimo: with it), or, with lists, before the first of them.
  const auto juntar = [&](const std::string& Caminho, bool Ultimo) {
    // For the path "evt/a/b/k" this adds "evt", "a" and "b". With "b" among the lists it stops
    // before it and adds "evt" and "a", since an alert about "b" would not say which item is
    // meant.
    const std::vector<std::string> passos = esocialtest::Partes(Caminho, '/');
    for (size_t i = 0; i + (Ultimo ? 0 : 1) < passos.size(); ++i) {
      if (std::find(Listas.begin(), Listas.end(), Minusculo(passos[i])) != Listas.end()) break;
      r.insert(Minusculo(passos[i]));
    }
  };
  bool achou = false;
  for (const auto& s : FSchemas)
    for (const std::string& c : s->OndeHa(NomeDoElemento(k.chave), true)) {
      const std::vector<std::string> passos = esocialtest::Partes(c, '/');
      // Only paths that pass through an element named after the section count, because the same
      // key name can occur in several groups.
      if (std::any_of(passos.begin(), passos.end() - 1, [&](const std::string& p) { return Minusculo(p) == grupo; })) {
        juntar(c, false);
        achou = true;
      }
    }
  // When no path of the key passes through the section's name, the paths to the section's own
  // element are used, that element included.
  if (!achou)
    for (const auto& s : FSchemas)
      for (const std::string& c : s->OndeHa(BaseDaSecao(k.secao), true)) juntar(c, true);
  if (Listas.empty()) r.insert(grupo);
  return r;
}

// Drops everything up to the first ") - ", so "(x) - y" gives "y". An alert without that mark is
// returned whole.
std::string MensagemDoAlerta(const std::string& a) {
  const size_t p = a.find(") - ");
  return p == std::string::npos ? a : a.substr(p + 4);
}

// Cuts the message after its first ": ", leaving the part that begins with what the alert is
// about: "aviso: vrUnit não cabe" gives "vrUnit não cabe".
std::string AssuntoDoAlerta(const std::string& a) {
  const std::string m = MensagemDoAlerta(a);
  const size_t dois = m.find(": ");
  return dois == std::string::npos ? m : m.substr(dois + 2);
}

// Tells whether some alert says that the key is not sent, whether it names the key, its section or
// a group around it. An alert that may concern another item of the list is not accepted for this
// one.
bool NomeadaComoNaoEnviada(const TConstrucao& c, const TChaveIni& k, TGruposDasChaves& Grupos,
                           const TItensDasSecoes& Itens) {
  // A key of an item of a list where another item gives the key too is named by its section alone.
  const bool doItem = Itens.Mapeada(k.secao) && !Itens.SozinhaNaLista(k);
  for (const std::string& a : c.alertas) {
    const std::string assunto = AssuntoDoAlerta(a);
    static const std::string kSecao = "seção [", kSemLugar = " não cabe no leiaute ";
    if (assunto.rfind(kSecao, 0) == 0) {
      const size_t fim = assunto.find(']');
      // An alert about another section says nothing of this key, even if the key's name appears
      // further on.
      if (fim == std::string::npos || !SameText(assunto.substr(kSecao.size(), fim - kSecao.size()), k.secao)) continue;
      const std::string resto = assunto.substr(fim + 1);
      if (resto.rfind(" (linha ", 0) == 0) return true;  // the section whole
      // The 8 skips ", chave "; the key's name then runs up to the line number in brackets.
      if (resto.rfind(", chave ", 0) == 0 && SameText(resto.substr(8, resto.find(" (linha") - 8), k.chave)) return true;
      continue;
    }
    // The subject: the key of its section ("[ideRespInf] nmResp", "infoPgto01/indResBr"), its section
    // (with its number), the key, or a group it lies in.
    if (SameText(assunto.substr(0, k.secao.size() + k.chave.size() + 3), "[" + k.secao + "] " + k.chave)) return true;
    // The subject is the first word. With a slash it must match both section and key, and an alert
    // of that form is settled there without trying the looser tests below.
    const std::string sujeito = assunto.substr(0, assunto.find(' '));
    const size_t barra = sujeito.find('/');
    if (barra != std::string::npos) {
      if (SameText(sujeito.substr(0, barra), k.secao) && SameText(sujeito.substr(barra + 1), k.chave)) return true;
      continue;
    }
    if (SameText(sujeito, k.secao)) return true;
    // The key alone: about its item where no other item gives it, or where the layout has no place
    // for it in any item ("vrUnit não cabe no leiaute S-1.0").
    if (SameText(sujeito, k.chave) &&
        (!doItem || assunto.compare(sujeito.size(), kSemLugar.size(), kSemLugar) == 0))
      return true;
    // The groups the key lies in, sought in the schemas only where an alert's subject is no name of its own.
    if (Grupos.Grupos(k, doItem ? Itens.Listas(k.secao) : std::vector<std::string>{}).count(Minusculo(sujeito)) > 0)
      return true;
  }
  return false;
}

}  // namespace propriedades
