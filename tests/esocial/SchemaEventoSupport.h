#pragma once
// An official event schema walked as a tree of elements: the paths of an element from the event's
// root, why each step may be left out, and what the simple type of an element admits. Shared by
// the tests that check the INI readers against the layouts.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace esocialtest {

inline std::vector<std::string> Partes(const std::string& texto, char separador) {
  std::vector<std::string> r;
  size_t i = 0;
  for (size_t p = texto.find(separador);; p = texto.find(separador, i)) {
    r.push_back(texto.substr(i, p == std::string::npos ? std::string::npos : p - i));
    if (p == std::string::npos) break;
    i = p + 1;
  }
  return r;
}

inline std::string Juntar(const std::vector<std::string>& partes, size_t de, size_t ate, const char* separador = "/") {
  std::string r;
  for (size_t i = de; i < ate; ++i) r += (i > de ? separador : "") + partes[i];
  return r;
}

// One element on a path through a schema: its name and, when the schema lets its parent go without
// it, why ("minOccurs=0", in an xs:choice, or in an optional compositor).
struct Passo {
  std::string nome;
  xmlNodePtr elemento = nullptr;
  std::string opcional;
};

// One official event schema file (in S-1.0 with the shared tipos.xsd), walked from the event's root
// element through inline and named complex types, xs:sequence and xs:choice.
class SchemaEvento {
public:
  SchemaEvento(const std::string& Pasta, const std::string& Raiz) : FRaiz(Raiz) {
    FDoc = Ler(Pasta + "/" + Raiz + ".xsd");
    FTipos = Ler(Pasta + "/tipos.xsd");
  }
  ~SchemaEvento() {
    if (FDoc) xmlFreeDoc(FDoc);
    if (FTipos) xmlFreeDoc(FTipos);
  }
  SchemaEvento(const SchemaEvento&) = delete;
  SchemaEvento& operator=(const SchemaEvento&) = delete;

  // The file was read and declares the event's root element under eSocial.
  bool Existe() const { return RaizDoEvento() != nullptr; }

  // Every way the path Nomes ("a", "b", "c": the elements under the root, one level each) runs in
  // the schema from the event's root element; empty when it does not.
  std::vector<std::vector<Passo>> Caminhos(const std::vector<std::string>& Nomes) const {
    std::vector<std::vector<Passo>> r;
    std::vector<Passo> atual;
    Seguir(RaizDoEvento(), Nomes, 0, atual, r);
    return r;
  }

  // The paths from the root of every element named Nome (to help write a row); SemCaixa: letter
  // case aside.
  std::vector<std::string> OndeHa(const std::string& Nome, bool SemCaixa = false) const {
    std::vector<std::string> r, atual;
    Procurar(RaizDoEvento(), Nome, SemCaixa, atual, r);
    return r;
  }

  // What an element's simple type admits: its built-in base (without prefix: "byte", "string" ...),
  // the values its restrictions enumerate (empty when none does) and their patterns.
  struct TipoSimples {
    std::string base;
    std::vector<std::string> valores;
    std::vector<std::string> padroes;
  };
  TipoSimples TipoSimplesDe(xmlNodePtr Elemento) const {
    TipoSimples r;
    const std::string nome = Atributo(Elemento, "type", false);
    if (!nome.empty())
      Restricoes(nome, r, 0);
    else if (xmlNodePtr s = Filho(Elemento, "simpleType"))
      Restricao(s, r, 0);
    return r;
  }

private:
  static xmlDocPtr Ler(const std::string& arquivo) {
    if (!std::filesystem::exists(arquivo)) return nullptr;
    return xmlReadFile(arquivo.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  }
  static std::string Atributo(xmlNodePtr n, const char* nome, bool SemPrefixo = true) {
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nome));
    if (!v) return "";
    std::string r(reinterpret_cast<const char*>(v));
    xmlFree(v);
    const size_t dois = r.find(':');
    return !SemPrefixo || dois == std::string::npos ? r : r.substr(dois + 1);
  }
  static bool E(xmlNodePtr n, const char* nome) {
    return n && n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(nome)) == 0;
  }
  static bool MinZero(xmlNodePtr n) { return Atributo(n, "minOccurs") == "0"; }
  static xmlNodePtr Filho(xmlNodePtr n, const char* nome) {
    for (xmlNodePtr f = n ? n->children : nullptr; f; f = f->next)
      if (E(f, nome)) return f;
    return nullptr;
  }
  // The event's root element: eSocial's child named after the file.
  xmlNodePtr RaizDoEvento() const {
    if (!FDoc) return nullptr;
    for (xmlNodePtr n = xmlDocGetRootElement(FDoc)->children; n; n = n->next)
      if (E(n, "element") && Atributo(n, "name") == "eSocial")
        for (const auto& f : Filhos(n))
          if (f.nome == FRaiz) return f.elemento;
    return nullptr;
  }
  // The top-level complex type named Nome, in the event's file or in the shared types.
  xmlNodePtr Tipo(const std::string& Nome) const {
    if (Nome.empty()) return nullptr;
    for (xmlDocPtr d : {FDoc, FTipos}) {
      if (!d) continue;
      for (xmlNodePtr n = xmlDocGetRootElement(d)->children; n; n = n->next)
        if (E(n, "complexType") && Atributo(n, "name") == Nome) return n;
    }
    return nullptr;
  }
  // The elements an element's content holds directly (through its compositors), each with why it
  // may be left out of its parent.
  std::vector<Passo> Filhos(xmlNodePtr Elemento) const {
    std::vector<Passo> r;
    xmlNodePtr tipo = Tipo(Atributo(Elemento, "type"));
    if (!tipo) tipo = Filho(Elemento, "complexType");
    if (tipo) Particulas(tipo, "", r);
    return r;
  }
  static void Particulas(xmlNodePtr No, const std::string& Opcional, std::vector<Passo>& r) {
    for (xmlNodePtr n = No->children; n; n = n->next) {
      if (E(n, "element")) {
        const std::string nome = Atributo(n, "name");
        if (!nome.empty()) r.push_back({nome, n, !Opcional.empty() ? Opcional : MinZero(n) ? "minOccurs=0" : ""});
      } else if (E(n, "sequence") || E(n, "choice")) {
        int particulas = 0;
        for (xmlNodePtr f = n->children; f; f = f->next)
          particulas += E(f, "element") || E(f, "sequence") || E(f, "choice");
        std::string motivo = Opcional;
        if (motivo.empty() && MinZero(n)) motivo = std::string("xs:") + reinterpret_cast<const char*>(n->name) + " minOccurs=0";
        if (motivo.empty() && E(n, "choice") && particulas > 1) motivo = "xs:choice";
        Particulas(n, motivo, r);
      }
    }
  }
  void Seguir(xmlNodePtr No, const std::vector<std::string>& Nomes, size_t i, std::vector<Passo>& atual,
              std::vector<std::vector<Passo>>& r) const {
    if (!No) return;
    for (const Passo& p : Filhos(No)) {
      if (p.nome != Nomes[i]) continue;
      atual.push_back(p);
      if (i + 1 == Nomes.size())
        r.push_back(atual);
      else
        Seguir(p.elemento, Nomes, i + 1, atual, r);
      atual.pop_back();
    }
  }
  static bool MesmoNome(const std::string& a, const std::string& b, bool SemCaixa) {
    if (!SemCaixa) return a == b;
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
  }
  void Procurar(xmlNodePtr No, const std::string& Nome, bool SemCaixa, std::vector<std::string>& atual,
                std::vector<std::string>& r) const {
    if (!No || atual.size() > 12) return;
    for (const Passo& p : Filhos(No)) {
      atual.push_back(p.nome);
      if (MesmoNome(p.nome, Nome, SemCaixa)) r.push_back(Juntar(atual, 0, atual.size()));
      Procurar(p.elemento, Nome, SemCaixa, atual, r);
      atual.pop_back();
    }
  }

  // A named type: a built-in one ("xs:..."), or a top-level simple type of either file.
  void Restricoes(const std::string& Nome, TipoSimples& r, int nivel) const {
    const size_t dois = Nome.find(':');
    const std::string prefixo = dois == std::string::npos ? "" : Nome.substr(0, dois);
    const std::string local = dois == std::string::npos ? Nome : Nome.substr(dois + 1);
    if (prefixo == "xs" || prefixo == "xsd") {
      if (r.base.empty()) r.base = local;
      return;
    }
    for (xmlDocPtr d : {FDoc, FTipos}) {
      if (!d) continue;
      for (xmlNodePtr n = xmlDocGetRootElement(d)->children; n; n = n->next)
        if (E(n, "simpleType") && Atributo(n, "name") == local) return Restricao(n, r, nivel + 1);
    }
  }
  void Restricao(xmlNodePtr SimpleType, TipoSimples& r, int nivel) const {
    xmlNodePtr res = Filho(SimpleType, "restriction");
    if (!res || nivel > 8) return;
    std::vector<std::string> valores;
    for (xmlNodePtr f = res->children; f; f = f->next) {
      if (E(f, "enumeration")) valores.push_back(Atributo(f, "value", false));
      if (E(f, "pattern")) r.padroes.push_back(Atributo(f, "value", false));
    }
    // The nearest restriction's values narrow the ones of its base.
    if (r.valores.empty()) r.valores = valores;
    const std::string base = Atributo(res, "base", false);
    if (!base.empty())
      Restricoes(base, r, nivel);
    else if (xmlNodePtr s = Filho(res, "simpleType"))
      Restricao(s, r, nivel + 1);
  }

  std::string FRaiz;
  xmlDocPtr FDoc = nullptr;
  xmlDocPtr FTipos = nullptr;
};

}  // namespace esocialtest
