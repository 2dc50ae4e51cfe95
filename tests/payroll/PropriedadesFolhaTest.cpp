// Properties of the payroll road over the whole export folder, in 2.05.00 and S-1.0: every key of every
// record of the folder for sending, taken away (its line left blank), emptied and set to blanks and a
// tab in turn, and every coded key set to a value outside its list. Each file is imported alone, its
// builder run and its events written (unsigned; a placeholder signature lets the official schema
// check the rest).
//
// P1 (a key taken away) holds when the import or the builder stops with an error naming the file and
// the key, or the events equal the complete folder's events less the key's own element (and groups
// left empty by it). An unchanged event that still writes the key's element is a default equal to
// the given value when another value of the key changes the event.
// The key set to blanks and a tab alone ("brancos"), or to a no-break space alone, which the writer
// writes as nothing ("rigido"), does what the emptied key does (the file's own run when its value is
// empty): the same events (Ids aside) and Log, or the same refusal once the quoted value is read as
// empty (DiferencaDoCodigoCercado, the gate property's comparison). Each section of blanks does what
// the section emptied does, and the section emptied ("retirada"), or of blanks without its last key
// ("semfecho"), what the section taken out does, but for the rows of kSecoesComAlgoSobElas; so does
// a numbered slot whose yes/no flags the folder gives, written as the payroll writes a slot it does
// not use: each flag at "N", every other value emptied, with and without its last key ("padroes").
// P2 (a code out of its list) holds when the import or the builder refuses naming the key and
// quoting the value, or the value is written as given in the key's element.
//
// Violations are sorted into default (a value written for a missing key), drop (a group or event
// that other keys filled gone), code (a code sent as another or as nothing), misplaced (the same
// values under other parents) and other. Rows of ExcecoesPropriedadesFolha.h may give a key its
// class's outcome; ViolacoesConhecidasFolha.h lists the cases not mended yet. With
// ESOCIAL_PROPRIEDADES_FOLHA_RELATORIO naming a file, every violation found (listed or not) is
// written there, one line each.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesConversaoeSocial.h"
#include "payroll/Folha.h"
#include "tests/payroll/EventoGeradoTestSupport.h"
#include "tests/payroll/ExecucaoArquivoFolha.h"
#include "tests/payroll/ExcecoesPropriedadesFolha.h"
#include "tests/payroll/PastaExportacaoTestSupport.h"
#include "tests/payroll/RemuneracaoTestSupport.h"
#include "tests/payroll/ValorCercadoFolha.h"
#include "tests/payroll/ViolacoesConhecidasFolha.h"
#include "tests/esocial/SchemaEventoSupport.h"
#include "support/SchemaOficial.h"

#include "support/Sanitizadores.h"

// The sanitizers' build runs a subset.
#ifdef ESOCIAL_TESTE_SANITIZADO
#define PROPRIEDADES_SUBCONJUNTO 1
#endif

namespace {

using folhatest::TPastaExportacao;

// A key's value of blanks and a tab alone: read as the key emptied.
const std::string kSoBrancos = "  \t";
// A no-break space (U+00A0): no blank, kept as part of the value.
const std::string kEspacoRigido = "\u00a0";

// The sanitizers' build runs these files only (every key of each, both layouts).
const std::set<std::string> kSubconjuntoSanitizers = {"S1000.ini", "S1010.ini", "S1020.ini", "S1299.ini",
                                                      "S2190.ini", "S2230.ini"};

std::string MinusculoFolha(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// ---- event trees -------------------------------------------------------------------------------------

struct No {
  std::string nome;
  std::vector<std::pair<std::string, std::string>> atributos;  // without Id
  std::string texto;                                           // of a leaf
  std::vector<No> filhos;
  bool operator==(const No& o) const {
    return nome == o.nome && atributos == o.atributos && texto == o.texto && filhos == o.filhos;
  }
};

No Converter(xmlNode* n) {
  No r;
  r.nome = reinterpret_cast<const char*>(n->name);
  for (xmlAttr* a = n->properties; a; a = a->next) {
    const std::string nome = reinterpret_cast<const char*>(a->name);
    if (nome == "Id") continue;
    xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNode*>(a));
    r.atributos.emplace_back(nome, reinterpret_cast<const char*>(v));
    xmlFree(v);
  }
  bool temElemento = false;
  for (xmlNode* f = n->children; f; f = f->next)
    if (f->type == XML_ELEMENT_NODE) {
      temElemento = true;
      if (std::string(reinterpret_cast<const char*>(f->name)) != "Signature") r.filhos.push_back(Converter(f));
    }
  if (!temElemento) {
    xmlChar* t = xmlNodeGetContent(n);
    r.texto = reinterpret_cast<const char*>(t);
    xmlFree(t);
  }
  return r;
}

void FolhasDaArvore(const No& n, std::multiset<std::string>& r) {
  if (n.filhos.empty()) r.insert(n.nome + "=" + n.texto);
  for (const No& f : n.filhos) FolhasDaArvore(f, r);
}
bool TemElemento(const No& n, const std::string& e) {
  if (MinusculoFolha(n.nome) == e) return true;
  for (const No& f : n.filhos)
    if (TemElemento(f, e)) return true;
  return false;
}
void Nomes(const No& n, std::set<std::string>& r) {
  r.insert(n.nome);
  for (const No& f : n.filhos) Nomes(f, r);
}

// The element e (lower-cased) alone, or a group holding nothing else (but elements whose lower-cased
// name starts with Derivado, when given: what the program writes for e).
bool Removivel(const No& n, const std::string& e, const std::string& Derivado = "") {
  if (n.filhos.empty())
    return n.texto.empty() ? true : MinusculoFolha(n.nome) == e || (!Derivado.empty() && MinusculoFolha(n.nome).rfind(Derivado, 0) == 0);
  for (const No& f : n.filhos)
    if (!Removivel(f, e, Derivado)) return false;
  return true;
}
// v is b less some elements e and groups left empty by them (counted in Removidos).
bool SemOElemento(const No& b, const No& v, const std::string& e, int& Removidos, const std::string& Derivado = "") {
  if (b.nome != v.nome || b.atributos != v.atributos || b.texto != v.texto) return false;
  size_t j = 0;
  for (const No& f : b.filhos) {
    int r = 0;
    if (j < v.filhos.size() && SemOElemento(f, v.filhos[j], e, r, Derivado)) {
      Removidos += r;
      ++j;
      continue;
    }
    if (!Removivel(f, e, Derivado)) return false;
    ++Removidos;
  }
  return j == v.filhos.size();
}

// The mode group reduced to its identification: what E3 lets change.
void SemModo(No& n) {
  for (No& f : n.filhos) {
    if (f.nome == "inclusao" || f.nome == "alteracao" || f.nome == "exclusao") {
      f.nome = "modo";
      if (f.filhos.size() > 1) f.filhos.resize(1);
    } else {
      SemModo(f);
    }
  }
}

// ---- the official schemas --------------------------------------------------------------------------------

using folhatest::Esquemas;

// ---- one run ------------------------------------------------------------------------------------------

struct Resultado {
  std::string erro;     // the import's error, or the builder's messages
  std::string esquema;  // the writer's error or the schema's complaint
  std::vector<No> eventos;
};

using folhatest::Chave;
using folhatest::ChavesDoArquivo;

// A value of the same kind, other than v (for telling a key read from one not read).
std::string OutroValor(const std::string& v) {
  const bool digitos = !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
  if (digitos) {
    std::string r = v;
    r.back() = r.back() == '1' ? '2' : '1';
    return r;
  }
  if (v.size() == 10 && (v[2] == '/' || v[2] == '-')) return std::string(v[0] == '0' && v[1] == '2' ? "03" : "02") + v.substr(2);
  if (v.find(',') != std::string::npos) return "1234,56";
  if (MinusculoFolha(v) == "s") return "N";
  if (MinusculoFolha(v) == "n") return "S";
  return v + "Z";
}

// The same text, or the same number written with decimals ("88" and "88.00").
bool MesmoValor(const std::string& Escrito, const std::string& Dado) {
  if (Escrito == Dado) return true;
  char* fim = nullptr;
  const double e = std::strtod(Escrito.c_str(), &fim);
  if (Escrito.empty() || *fim) return false;
  const double d = std::strtod(Dado.c_str(), &fim);
  return !Dado.empty() && !*fim && e == d;
}

// The code of P2 for a coded value ("" when the value is no short code): "88" for one or two digits,
// as many 8s for three or four (categories, FPAS, third-party codes), "Q" for a letter.
std::string ForaDaLista(const std::string& v) {
  if (v.empty() || v.size() > 4) return "";
  if (v.find_first_not_of("0123456789") == std::string::npos) return v.size() <= 2 ? "88" : std::string(v.size(), '8');
  if (v.size() > 2) return "";
  if (v.size() == 1 && ((v[0] >= 'A' && v[0] <= 'Z') || (v[0] >= 'a' && v[0] <= 'z'))) return "Q";
  return "";
}


struct Violacao {
  std::string variacao, arquivo, secao, chave;
  std::string classe, detalhe;
};

class PropriedadesFolha : public folhatest::FolhaComBanco, public ::testing::WithParamInterface<TVersaoeSocial> {
protected:
  void SetUp() override {
    PrepararFechamento(GetParam());
    completa = folhatest::PastaDasPropriedades(GetParam());
  }

  bool Leiaute(int Leiautes) const { return Leiautes & (GetParam() == veS01_00_00 ? 2 : 1); }

  // Imports the one file (in its own folder), runs its builder and writes its events.
  folhatest::TExecucaoFolha ExecutarBruto(const folhatest::TArquivoExportacao& Arquivo) {
    return folhatest::ExecutarArquivoFolha(janela, folha, dir.File("p-" + Arquivo.Nome), Arquivo);
  }
  Resultado Executar(const folhatest::TArquivoExportacao& Arquivo) {
    return Executar(folhatest::ExecutarArquivoFolha(janela, folha, dir.File("p-" + Arquivo.Nome), Arquivo));
  }
  // The run's events read as trees, each checked against the layout's schema.
  Resultado Executar(const folhatest::TExecucaoFolha& x) {
    Resultado r;
    r.erro = x.erro;
    r.esquema = x.escrita;
    if (!x.erro.empty() && !x.colecao && x.escrita.empty()) return r;
    if (!x.escrita.empty()) return r;
    IColecaoEventos* c = x.colecao;
    const std::string xsd = std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + PastaOficial(GetParam()) + "/" +
                            SchemaToStr(c->Schema()) + ".xsd";
    for (const std::string& xml : x.xmls) {
      const std::string e = esquemas.Erros(xml, xsd);
      if (!e.empty() && r.esquema.empty()) r.esquema = e;
      xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "e.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
      if (!doc) {
        r.esquema = "mal formado";
        continue;
      }
      r.eventos.push_back(Converter(xmlDocGetRootElement(doc)));
      xmlFreeDoc(doc);
    }
    return r;
  }

  // The element a key writes: the longest element name of the file's events that ends the key
  // (lower-cased), or the key itself.
  std::string Elemento(const std::set<std::string>& NomesBase, const std::string& Arquivo,
                       const std::string& ChaveIni) const {
    return folhatest::ElementoDaChaveFolha(NomesBase, Arquivo, ChaveIni);
  }


  // The error names the file and the key (or the element the key writes, which the builders name).
  // The key (or the element) as a whole word of the message: "nrInsc" is not named by "nrInscProp".
  static bool PalavraInteira(const std::string& Texto, const std::string& Palavra) {
    if (Palavra.empty()) return false;
    auto letra = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
    for (size_t p = Texto.find(Palavra); p != std::string::npos; p = Texto.find(Palavra, p + 1))
      if ((p == 0 || !letra(Texto[p - 1])) && (p + Palavra.size() == Texto.size() || !letra(Texto[p + Palavra.size()])))
        return true;
    return false;
  }
  static bool NomeiaAChave(const std::string& Erro, const std::string& Arquivo, const std::string& ChaveIni,
                           const std::string& E = "") {
    const std::string e = MinusculoFolha(Erro);
    return e.find(MinusculoFolha(Arquivo)) != std::string::npos &&
           (PalavraInteira(e, MinusculoFolha(ChaveIni)) || (!E.empty() && e.find("campo " + E) != std::string::npos) ||
            (!E.empty() && e.find(" " + E + ",") != std::string::npos) ||
            (!E.empty() && e.find(" " + E + ":") != std::string::npos));
  }

  // ---- what the layout requires in its place (P1 strict) ----

  // The paths (element names under the event's root) of the elements named e (lower-cased) of the
  // events, each with its text.
  static void Ocorrencias(const No& n, const std::string& e, std::vector<std::string>& caminho,
                          std::vector<std::pair<std::vector<std::string>, std::string>>& r) {
    for (const No& f : n.filhos) {
      caminho.push_back(f.nome);
      if (MinusculoFolha(f.nome) == e) r.push_back({caminho, f.texto});
      Ocorrencias(f, e, caminho, r);
      caminho.pop_back();
    }
  }
  // Whether the element the key writes is required where the complete event has it: the layout's
  // XSD makes it required in its parent (the parent being written). Among several elements of the
  // name, those holding the key's value are the key's own.
  bool ObrigatorioNoLugar(const Resultado& Base, const std::string& E, const std::string& Valor) {
    std::vector<std::pair<std::vector<std::string>, std::string>> todas;
    std::string raiz;
    for (const No& ev : Base.eventos)
      for (const No& evento : ev.filhos) {
        if (evento.nome == "Signature") continue;
        raiz = evento.nome;
        std::vector<std::string> caminho;
        Ocorrencias(evento, E, caminho, todas);
      }
    if (todas.empty() || raiz.empty()) return false;
    std::string v = Valor;
    v.erase(std::remove(v.begin(), v.end(), ' '), v.end());
    std::vector<std::vector<std::string>> proprias;
    for (const auto& [c, t] : todas)
      if (MesmoValor(t, v) || MesmoValor(t, Valor)) proprias.push_back(c);
    if (proprias.empty())
      for (const auto& [c, t] : todas) proprias.push_back(c);
    const std::string pasta = std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(GetParam());
    auto& esquema = FSchemas[raiz];
    if (!esquema) esquema = std::make_unique<esocialtest::SchemaEvento>(pasta, raiz);
    for (const auto& c : proprias)
      for (const auto& passos : esquema->Caminhos(c))
        if (!passos.empty() && passos.back().opcional.empty()) return true;
    return false;
  }
  std::map<std::string, std::unique_ptr<esocialtest::SchemaEvento>> FSchemas;

  const folhatest::TExcecaoPropriedade* Excecao(const std::string& Arquivo, const std::string& Secao,
                                                const std::string& ChaveIni) const {
    for (const auto& x : folhatest::kExcecoesPropriedades)
      if (Arquivo == x.Arquivo && Secao == x.Secao && ChaveIni == x.Chave && Leiaute(x.Leiautes)) return &x;
    return nullptr;
  }

  // Why the variant's result is no outcome of P1 ("" when it holds), with its class.
  std::pair<std::string, std::string> ConferirP1(const Resultado& Base, const Resultado& V, const std::string& Arquivo,
                                                 const Chave& K, const std::string& E,
                                                 const folhatest::TArquivoExportacao& ArquivoBase) {
    if (!V.erro.empty()) {
      if (!NomeiaAChave(V.erro, Arquivo, K.chave, E)) return {"other", "erro sem a chave: " + V.erro.substr(0, 300)};
      // Strict: a refusal only where the layout requires the key's element in its place.
      if (ObrigatorioNoLugar(Base, E, K.valor)) return {};
      return {"refusal", "recusa de elemento opcional no lugar: " + V.erro.substr(0, 300)};
    }
    if (!V.esquema.empty()) return {"other", "esquema: " + V.esquema.substr(0, 300)};
    if (V.eventos.size() < Base.eventos.size()) return {"drop", "evento perdido sem mensagem"};
    if (V.eventos.size() != Base.eventos.size()) return {"other", "eventos a mais"};
    bool iguais = true;
    for (size_t i = 0; i < V.eventos.size(); ++i) {
      if (V.eventos[i] == Base.eventos[i]) continue;
      iguais = false;
      int removidos = 0;
      if (SemOElemento(Base.eventos[i], V.eventos[i], E, removidos) && removidos > 0) continue;
      return Classificar(Base.eventos[i], V.eventos[i], E);
    }
    if (!iguais) return {};
    // Unchanged: a key not written passes; a key written whose other value changes the event gave
    // a default equal to the given value.
    bool escrito = false;
    for (const No& n : Base.eventos) escrito = escrito || TemElemento(n, E);
    if (!escrito || K.valor.empty()) return {};
    folhatest::TArquivoExportacao outro = ArquivoBase;
    outro.Linhas[K.linha] = K.chave + "=" + OutroValor(K.valor);
    const Resultado o = Executar(outro);
    if (o.erro.empty() && o.esquema.empty() && o.eventos == Base.eventos) return {};
    return {"default", "evento inalterado com <" + E + "> escrito; outro valor muda o evento"};
  }

  static std::pair<std::string, std::string> Classificar(const No& B, const No& V, const std::string& E) {
    std::multiset<std::string> fb, fv, falta, sobra;
    FolhasDaArvore(B, fb);
    FolhasDaArvore(V, fv);
    std::set_difference(fb.begin(), fb.end(), fv.begin(), fv.end(), std::inserter(falta, falta.end()));
    std::set_difference(fv.begin(), fv.end(), fb.begin(), fb.end(), std::inserter(sobra, sobra.end()));
    auto soE = [&](const std::multiset<std::string>& m) {
      for (const std::string& f : m)
        if (MinusculoFolha(f.substr(0, f.find('='))) != E) return false;
      return true;
    };
    auto juntar = [](const std::multiset<std::string>& m) {
      std::string r;
      for (const std::string& f : m) r += (r.empty() ? "" : " ") + f;
      return r.substr(0, 300);
    };
    if (falta.empty() && sobra.empty()) return {"misplaced", "os mesmos valores sob outros grupos"};
    if (!sobra.empty() && soE(sobra) && soE(falta)) return {"default", "escrito: " + juntar(sobra)};
    if (sobra.empty()) return {"drop", "faltam: " + juntar(falta)};
    return {"other", "faltam: " + juntar(falta) + "; a mais: " + juntar(sobra)};
  }

  // Why the coded variant's result is no outcome of P2.
  std::pair<std::string, std::string> ConferirP2(const Resultado& Base, const Resultado& V, const std::string& Arquivo,
                                                 const Chave& K, const std::string& E, const std::string& Fora,
                                                 const folhatest::TArquivoExportacao& ArquivoBase, bool Conversao) {
    if (!V.erro.empty()) {
      if (NomeiaAChave(V.erro, Arquivo, K.chave, E) && (Conversao || V.erro.find(Fora) != std::string::npos)) return {};
      return {"code", "recusa sem a chave ou o valor: " + V.erro.substr(0, 300)};
    }
    // The given value written in its element, which the schema then refuses, is the value as given.
    if (!V.esquema.empty() && !(MinusculoFolha(V.esquema).find(E + "'") != std::string::npos &&
                                V.esquema.find("'" + Fora + "'") != std::string::npos))
      return {"code", "esquema: " + V.esquema.substr(0, 300)};
    if (!V.esquema.empty()) return {};
    if (V.eventos.size() != Base.eventos.size()) return {"code", "eventos perdidos"};
    bool iguais = true;
    for (size_t i = 0; i < V.eventos.size(); ++i) {
      if (V.eventos[i] == Base.eventos[i]) continue;
      iguais = false;
      std::multiset<std::string> fb, fv, falta, sobra;
      FolhasDaArvore(Base.eventos[i], fb);
      FolhasDaArvore(V.eventos[i], fv);
      std::set_difference(fb.begin(), fb.end(), fv.begin(), fv.end(), std::inserter(falta, falta.end()));
      std::set_difference(fv.begin(), fv.end(), fb.begin(), fb.end(), std::inserter(sobra, sobra.end()));
      bool ok = !sobra.empty();
      for (const std::string& f : sobra)
        ok = ok && MinusculoFolha(f.substr(0, f.find('='))) == E && (Conversao || MesmoValor(f.substr(f.find('=') + 1), Fora));
      for (const std::string& f : falta) ok = ok && MinusculoFolha(f.substr(0, f.find('='))) == E;
      if (!ok) {
        std::string d;
        for (const std::string& f : sobra) d += " +" + f;
        for (const std::string& f : falta) d += " -" + f;
        return {"code", "enviado:" + d.substr(0, 300)};
      }
    }
    if (!iguais) return {};
    bool escrito = false;
    for (const No& n : Base.eventos) escrito = escrito || TemElemento(n, E);
    if (!escrito) return {};
    folhatest::TArquivoExportacao outro = ArquivoBase;
    outro.Linhas[K.linha] = K.chave + "=" + OutroValor(K.valor);
    const Resultado o = Executar(outro);
    if (o.erro.empty() && o.esquema.empty() && o.eventos == Base.eventos) return {};
    return {"code", "o código fora da lista dá o evento completo"};
  }

  // Whether an exception row's class is met.
  bool ClasseAtendida(const folhatest::TExcecaoPropriedade& X, const Resultado& Base, const Resultado& V,
                      const std::string& Arquivo, const Chave& K, const std::string& E) {
    const std::string classe = X.Classe;
    if (!V.erro.empty()) return NomeiaAChave(V.erro, Arquivo, K.chave);
    if (!V.esquema.empty()) return false;
    if (classe == "Regra") return false;  // the rule's refusal only
    if (classe == "Tipo") {
      // The number's element (the leaf carrying the key's value, whatever the layout names it) gone
      // with the inscription type the program writes beside it.
      if (V.eventos.size() != Base.eventos.size()) return false;
      for (size_t i = 0; i < V.eventos.size(); ++i) {
        if (V.eventos[i] == Base.eventos[i]) continue;
        std::string numero = E;
        const std::function<void(const No&)> achar = [&](const No& n) {
          if (n.filhos.empty() && !K.valor.empty() && n.texto == K.valor) numero = MinusculoFolha(n.nome);
          for (const No& f : n.filhos) achar(f);
        };
        achar(Base.eventos[i]);
        int removidos = 0;
        if (!SemOElemento(Base.eventos[i], V.eventos[i], numero, removidos, "tpinsc")) return false;
      }
      return true;
    }
    if (classe == "E1") return !V.eventos.empty();
    if (classe == "E2" || classe == "E4") return V.eventos == Base.eventos;
    if (classe == "E3") {
      if (V.eventos.size() != Base.eventos.size()) return false;
      for (size_t i = 0; i < V.eventos.size(); ++i) {
        No b = Base.eventos[i], v = V.eventos[i];
        SemModo(b);
        SemModo(v);
        if (!(b == v)) return false;
      }
      return true;
    }
    return false;
  }

  // The files of the folder whose event the layout has (the sanitizers' build: its subset).
  std::vector<const folhatest::TArquivoExportacao*> ArquivosDoLeiaute() const {
    std::vector<const folhatest::TArquivoExportacao*> r;
    for (const folhatest::TArquivoExportacao& arquivo : completa.Arquivos) {
      if (!EventoExisteNoLeiaute("S-" + arquivo.Nome.substr(1, 4), GetParam())) continue;
#ifdef PROPRIEDADES_SUBCONJUNTO
      if (!kSubconjuntoSanitizers.count(arquivo.Nome)) continue;
#endif
      r.push_back(&arquivo);
    }
    return r;
  }

  // Both properties over every file of the folder the layout has.
  std::vector<Violacao> Percorrer(bool P1) {
    std::vector<Violacao> r;
    for (const folhatest::TArquivoExportacao* doLeiaute : ArquivosDoLeiaute()) {
      const folhatest::TArquivoExportacao& arquivo = *doLeiaute;
      SCOPED_TRACE(arquivo.Nome);
      const folhatest::TExecucaoFolha bruta = ExecutarBruto(arquivo);
      const Resultado base = Executar(bruta);
      EXPECT_EQ(base.erro, "");
      EXPECT_EQ(base.esquema, "");
      EXPECT_FALSE(base.eventos.empty());
      if (!base.erro.empty() || !base.esquema.empty() || base.eventos.empty()) continue;
      std::set<std::string> nomes;
      for (const No& n : base.eventos) Nomes(n, nomes);
      for (const Chave& k : ChavesDoArquivo(arquivo)) {
        const std::string e = Elemento(nomes, arquivo.Nome, k.chave);
        // A refusal quotes the file's values (CitacaoDeOutroModo).
        const auto citar = [&](const char* variacao, const folhatest::TArquivoExportacao& a, const std::string& erro) {
          if (const std::string o = folhatest::CitacaoDeOutroModo(erro, a); !o.empty())
            r.push_back({variacao, arquivo.Nome, k.secao, k.chave, "quote", o});
        };
        const folhatest::TExcecaoPropriedade* x = Excecao(arquivo.Nome, k.secao, k.chave);
        auto anotar = [&](const std::string& variacao, const Resultado& v, std::pair<std::string, std::string> f) {
          if (f.first.empty()) return;
          if (x && std::string(x->Classe) != "Conversao" && ClasseAtendida(*x, base, v, arquivo.Nome, k, e)) {
            FUsadas.insert(x);
            return;
          }
          if (x && std::string(x->Classe) == "Conversao") FUsadas.insert(x);
          r.push_back({variacao, arquivo.Nome, k.secao, k.chave, f.first, f.second});
        };
        if (P1) {
          // The key emptied (the file's run when its value is already empty) is the run the key
          // padded with blanks and a tab alone must repeat.
          folhatest::TExecucaoFolha vazia = bruta;
          for (const char* variacao : {"remover", "esvaziar"}) {
            if (std::string(variacao) == "esvaziar" && k.valor.empty()) continue;
            folhatest::TArquivoExportacao a = arquivo;
            a.Linhas[k.linha] = std::string(variacao) == "remover" ? "" : k.chave + "=";
            const folhatest::TExecucaoFolha x = ExecutarBruto(a);
            citar(variacao, a, x.erro);
            const Resultado v = Executar(x);
            anotar(variacao, v, ConferirP1(base, v, arquivo.Nome, k, e, arquivo));
            if (std::string(variacao) == "esvaziar") vazia = x;
          }
          // Padded with blanks and a tab: blanks alone do what the emptied key does; the key's own
          // value padded does what the plain value does.
          for (const bool proprio : {false, true}) {
            if (proprio && k.valor.empty()) continue;
            const std::string codigo = proprio ? k.valor : "";
            const std::string comBrancos = proprio ? " " + codigo + "\t" : kSoBrancos;
            folhatest::TArquivoExportacao a = arquivo;
            a.Linhas[k.linha] = k.chave + "=" + comBrancos;
            const folhatest::TExecucaoFolha x = ExecutarBruto(a);
            const char* variacao = proprio ? "cercar" : "brancos";
            citar(variacao, a, x.erro);
            if (const std::string d = folhatest::DiferencaDoCodigoCercado(proprio ? bruta : vazia, x, k.chave, comBrancos, codigo);
                !d.empty())
              r.push_back({variacao, arquivo.Nome, k.secao, k.chave, "padded", d});
          }
          // A no-break space after the value is no blank: the value is kept with it, and a refusal
          // shows it.
          folhatest::TArquivoExportacao a = arquivo;
          a.Linhas[k.linha] = k.chave + "=" + k.valor + kEspacoRigido;
          citar("nbsp", a, ExecutarBruto(a).erro);
          // A no-break space alone, which the writer writes as nothing, gives nothing: it does what
          // the emptied key does.
          a.Linhas[k.linha] = k.chave + "=" + kEspacoRigido;
          const folhatest::TExecucaoFolha rigido = ExecutarBruto(a);
          citar("rigido", a, rigido.erro);
          if (const std::string d = folhatest::DiferencaDoCodigoCercado(vazia, rigido, k.chave, kEspacoRigido, "");
              !d.empty())
            r.push_back({"rigido", arquivo.Nome, k.secao, k.chave, "padded", d});
        } else {
          const std::string fora = ForaDaLista(k.valor);
          if (fora.empty()) continue;
          folhatest::TArquivoExportacao a = arquivo;
          a.Linhas[k.linha] = k.chave + "=" + fora;
          const folhatest::TExecucaoFolha bx = ExecutarBruto(a);
          citar("codigo", a, bx.erro);
          const Resultado v = Executar(bx);
          const bool conversao = x && std::string(x->Classe) == "Conversao";
          anotar("codigo", v, ConferirP2(base, v, arquivo.Nome, k, e, fora, arquivo, conversao));
        }
      }
      if (P1) PercorrerSecoes(arquivo, bruta, r);
    }
    return r;
  }

  // Each section (each occurrence) with all its values set to blanks and a tab does what the same
  // section with its values emptied does (the file's own run when they are empty already); the
  // section emptied states nothing: it does what the section taken out does (its lines left blank),
  // or, for a section with something under it, what its exceptions row says
  // (kSecoesComAlgoSobElas); and a section of blanks without its last key (a group left without its
  // closing key) does the same as the section taken out (or, for such a row, as the emptied section
  // without that key).
  void PercorrerSecoes(const folhatest::TArquivoExportacao& Arquivo, const folhatest::TExecucaoFolha& Bruta,
                       std::vector<Violacao>& r) {
    // The keys of each occurrence: those between a section line (or the file's start) and the next one.
    const std::vector<Chave> chaves = ChavesDoArquivo(Arquivo);
    std::vector<std::vector<const Chave*>> ocorrencias;
    for (size_t j = 0; j < chaves.size(); ++j) {
      bool nova = j == 0;
      for (size_t l = j ? chaves[j - 1].linha + 1 : 0; !nova && l < chaves[j].linha; ++l)
        nova = !Arquivo.Linhas[l].empty() && Arquivo.Linhas[l][0] == '[';
      if (nova) ocorrencias.emplace_back();
      ocorrencias.back().push_back(&chaves[j]);
    }
    const std::string raiz = Arquivo.Linhas.empty() ? "" : Arquivo.Linhas[0];
    for (const std::vector<const Chave*>& ocorrencia : ocorrencias) {
      folhatest::TArquivoExportacao vazia = Arquivo, brancos = Arquivo;
      std::vector<folhatest::TValorCercado> cercados;
      bool algumValor = false;
      for (const Chave* k : ocorrencia) {
        vazia.Linhas[k->linha] = k->chave + "=";
        brancos.Linhas[k->linha] = k->chave + "=" + kSoBrancos;
        cercados.push_back({k->chave, kSoBrancos, ""});
        algumValor = algumValor || !k->valor.empty();
      }
      const Chave& primeira = *ocorrencia.front();
      const folhatest::TExecucaoFolha x = ExecutarBruto(brancos);
      if (const std::string o = folhatest::CitacaoDeOutroModo(x.erro, brancos); !o.empty())
        r.push_back({"secao", Arquivo.Nome, primeira.secao, primeira.chave, "quote", o});
      const folhatest::TExecucaoFolha v = algumValor ? ExecutarBruto(vazia) : Bruta;
      if (const std::string d = folhatest::DiferencaDosValoresCercados(v, x, cercados); !d.empty())
        r.push_back({"secao", Arquivo.Nome, primeira.secao, primeira.chave, "padded", d});

      // The section line of the occurrence (none for the flat files' keys and the record's root,
      // which hold the record itself).
      size_t inicio = primeira.linha;
      while (inicio > 0 && !(!Arquivo.Linhas[inicio - 1].empty() && Arquivo.Linhas[inicio - 1][0] == '[')) --inicio;
      if (inicio == 0 || Arquivo.Linhas[inicio - 1] == raiz) continue;
      --inicio;
      const size_t fim = ocorrencia.back()->linha;
      folhatest::TArquivoExportacao retirada = Arquivo;
      for (size_t l = inicio; l <= fim; ++l) retirada.Linhas[l] = "";
      const folhatest::TExecucaoFolha t = ExecutarBruto(retirada);
      const folhatest::TSecaoComAlgoSobEla* comAlgo = SecaoComAlgoSobEla(Arquivo.Nome, primeira.secao);
      const std::string diferenca = folhatest::DiferencaDaSecaoRetirada(v, t, Arquivo.Nome, inicio, fim);
      // A row is needed while its section emptied does not do what the section taken out does.
      if (comAlgo && !diferenca.empty()) FSecoesUsadas.insert(comAlgo);
      // Without its last key: a group of blanks left without its closing key.
      folhatest::TArquivoExportacao semUltima = brancos;
      semUltima.Linhas[fim] = "";
      const folhatest::TExecucaoFolha bu = ExecutarBruto(semUltima);
      if (const std::string o = folhatest::CitacaoDeOutroModo(bu.erro, semUltima); !o.empty())
        r.push_back({"semfecho", Arquivo.Nome, primeira.secao, primeira.chave, "quote", o});
      if (!comAlgo) {
        if (!diferenca.empty())
          r.push_back({"retirada", Arquivo.Nome, primeira.secao, primeira.chave, "stated", diferenca});
        PercorrerSlotDePadroes(Arquivo, ocorrencia, vazia, t, inicio, fim, r);
        if (const std::string d = folhatest::DiferencaDaSecaoRetirada(
                folhatest::ValoresCercadosComoSimples(bu, cercados), t, Arquivo.Nome, inicio, fim);
            !d.empty())
          r.push_back({"semfecho", Arquivo.Nome, primeira.secao, primeira.chave, "stated", d});
        continue;
      }
      // A section of a row: emptied, it is refused naming the section or one of its keys, or builds
      // events valid in the layout's schema, as the row's rule says; without its last key, blanks do
      // what the emptied section without it does.
      const auto justa = [&](const folhatest::TExecucaoFolha& e) {
        if (!e.erro.empty()) {
          const std::string secao = folhatest::citacao::Minusculas(primeira.secao.substr(0, primeira.secao.size() - 1));
          bool nomeia = folhatest::citacao::Minusculas(e.erro).find(secao) != std::string::npos;
          for (const Chave* k : ocorrencia) nomeia = nomeia || NomeiaAChave(e.erro, Arquivo.Nome, k->chave);
          return nomeia;
        }
        const Resultado res = Executar(e);
        return res.esquema.empty() && !res.eventos.empty();
      };
      if (!justa(v))
        r.push_back({"retirada", Arquivo.Nome, primeira.secao, primeira.chave, "stated",
                     "seção da tabela esvaziada: \"" + v.erro.substr(0, 200) + "\"" + v.escrita.substr(0, 200)});
      folhatest::TArquivoExportacao vaziaSemUltima = vazia;
      vaziaSemUltima.Linhas[fim] = "";
      if (const std::string d = folhatest::DiferencaDosValoresCercados(ExecutarBruto(vaziaSemUltima), bu, cercados);
          !d.empty())
        r.push_back({"semfecho", Arquivo.Nome, primeira.secao, primeira.chave, "padded", d});
    }
  }

  // A numbered slot (a section whose name ends in digits) whose yes/no flags the folder gives (a key
  // whose value is S or N, any case): the slot the payroll writes unused, each flag at "N" and every
  // other value emptied (Vazia: the occurrence emptied), states nothing. It does what the slot taken
  // out does (Retirada: its lines Inicio to Fim left blank), and so does it without its last key.
  void PercorrerSlotDePadroes(const folhatest::TArquivoExportacao& Arquivo, const std::vector<const Chave*>& Ocorrencia,
                              const folhatest::TArquivoExportacao& Vazia, const folhatest::TExecucaoFolha& Retirada,
                              size_t Inicio, size_t Fim, std::vector<Violacao>& r) {
    const Chave& primeira = *Ocorrencia.front();
    const std::string& secao = primeira.secao;
    if (secao.size() < 3 || secao[secao.size() - 2] < '0' || secao[secao.size() - 2] > '9') return;
    folhatest::TArquivoExportacao padroes = Vazia;
    bool comFlag = false;
    for (const Chave* k : Ocorrencia) {
      const std::string v = MinusculoFolha(std::string(TrimView(k->valor)));
      if (v != "s" && v != "n") continue;
      padroes.Linhas[k->linha] = k->chave + "=N";
      comFlag = true;
    }
    if (!comFlag) return;
    for (const bool semUltima : {false, true}) {
      if (semUltima) padroes.Linhas[Fim] = "";
      const folhatest::TExecucaoFolha x = ExecutarBruto(padroes);
      if (const std::string o = folhatest::CitacaoDeOutroModo(x.erro, padroes); !o.empty())
        r.push_back({"padroes", Arquivo.Nome, secao, primeira.chave, "quote", o});
      if (const std::string d = folhatest::DiferencaDaSecaoRetirada(x, Retirada, Arquivo.Nome, Inicio, Fim); !d.empty())
        r.push_back({"padroes", Arquivo.Nome, secao, primeira.chave, "stated",
                     std::string(semUltima ? "sem a última chave: " : "") + d});
    }
  }

  // Reports, and fails on a violation not listed and on a listed one that no longer occurs.
  // Modo: "P1" (remover, esvaziar, brancos, cercar, nbsp, rigido, secao, retirada, semfecho, padroes), "P2" (codigo)
  // or "P4" (grupo, opcionais).
  static bool DoModo(const std::string& Variacao, const std::string& Modo) {
    if (Modo == "P2") return Variacao == "codigo";
    if (Modo == "P4") return Variacao == "grupo" || Variacao == "opcionais";
    return Variacao == "remover" || Variacao == "esvaziar" || Variacao == "brancos" || Variacao == "cercar" ||
           Variacao == "nbsp" || Variacao == "rigido" || Variacao == "secao" || Variacao == "retirada" ||
           Variacao == "semfecho" || Variacao == "padroes";
  }
  void Relatar(const std::vector<Violacao>& Achadas, const std::string& Modo) {
    const bool P1 = Modo == "P1";
    const TVersaoeSocial versao = GetParam();
    const std::string leiaute = NomeLeiaute(versao);
    if (const char* arquivo = std::getenv("ESOCIAL_PROPRIEDADES_FOLHA_RELATORIO")) {
      std::ofstream f(arquivo, std::ios::app);
      for (Violacao v : Achadas) {
        for (char& c : v.detalhe)
          if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        f << leiaute << "\t" << v.variacao << "\t" << v.arquivo << "\t" << v.secao << "\t" << v.chave << "\t"
          << v.classe << "\t" << v.detalhe << "\n";
      }
    }
    std::set<const folhatest::TViolacaoConhecida*> vistas;
    for (const Violacao& v : Achadas) {
      const folhatest::TViolacaoConhecida* conhecida = nullptr;
      for (const auto& c : folhatest::kViolacoesConhecidas)
        if (v.variacao == c.Variacao && v.arquivo == c.Arquivo && v.secao == c.Secao && v.chave == c.Chave &&
            v.classe == c.Classe && Leiaute(c.Leiautes))
          conhecida = &c;
      if (conhecida) {
        vistas.insert(conhecida);
        continue;
      }
      ADD_FAILURE() << leiaute << " " << v.variacao << " " << v.arquivo << " " << v.secao << " " << v.chave << ": "
                    << v.classe << " — " << v.detalhe;
    }
    // Every exceptions row of this layout gives its key an outcome the property needs (P1: the rows
    // of the classes E1 to E4 and Regra; P2: the conversion rows): a row no longer needed fails.
    for (const auto& x : folhatest::kExcecoesPropriedades) {
      if (Modo == "P4" || !Leiaute(x.Leiautes) || (std::string(x.Classe) == "Conversao") == P1) continue;
#ifdef PROPRIEDADES_SUBCONJUNTO
      if (!kSubconjuntoSanitizers.count(x.Arquivo)) continue;
#endif
      EXPECT_TRUE(FUsadas.count(&x)) << "linha de exceção que não é mais necessária: " << x.Arquivo << " " << x.Secao
                                     << " " << x.Chave << " " << x.Classe;
    }
    // Every section row of this layout is still needed: its section emptied does not do what the
    // section taken out does.
    for (const auto& x : folhatest::kSecoesComAlgoSobElas) {
      if (!P1 || !Leiaute(x.Leiautes)) continue;
#ifdef PROPRIEDADES_SUBCONJUNTO
      if (!kSubconjuntoSanitizers.count(x.Arquivo)) continue;
#endif
      EXPECT_TRUE(FSecoesUsadas.count(&x)) << "linha de seção que não é mais necessária: " << x.Arquivo << " " << x.Secao;
    }
    for (const auto& c : folhatest::kViolacoesConhecidas) {
      if (!*c.Arquivo || !Leiaute(c.Leiautes) || !DoModo(c.Variacao, Modo)) continue;
#ifdef PROPRIEDADES_SUBCONJUNTO
      if (!kSubconjuntoSanitizers.count(c.Arquivo)) continue;
#endif
      EXPECT_TRUE(vistas.count(&c)) << "violação listada que não ocorre mais: " << c.Variacao << " " << c.Arquivo
                                    << " " << c.Secao << " " << c.Chave << " " << c.Classe;
    }
  }

  // P4 over every file of the folder the layout has: each section removed whole, and every key whose
  // element is optional in its place removed at once.
  std::vector<Violacao> PercorrerP4() {
    std::vector<Violacao> r;
    for (const folhatest::TArquivoExportacao* doLeiaute : ArquivosDoLeiaute()) {
      const folhatest::TArquivoExportacao& arquivo = *doLeiaute;
      SCOPED_TRACE(arquivo.Nome);
      const Resultado base = Executar(arquivo);
      if (!base.erro.empty() || !base.esquema.empty() || base.eventos.empty()) continue;
      std::set<std::string> nomes;
      for (const No& n : base.eventos) Nomes(n, nomes);
      const std::vector<Chave> chaves = ChavesDoArquivo(arquivo);
      auto obrigatoria = [&](const Chave& k) {
        return !k.valor.empty() && ObrigatorioNoLugar(base, Elemento(nomes, arquivo.Nome, k.chave), k.valor);
      };
      // Each section but the record's root, removed whole.
      const std::string raiz = arquivo.Linhas.empty() ? "" : arquivo.Linhas[0];
      std::set<std::string> vistas;
      for (size_t i = 1; i < arquivo.Linhas.size(); ++i) {
        const std::string& l = arquivo.Linhas[i];
        if (l.empty() || l[0] != '[' || l == raiz || !vistas.insert(l).second) continue;
        // The numbered sections are lists and their children, whose numbering P3 checks: here only
        // the single groups. A section with a key of an exceptions row keeps that row's outcome.
        if (l.size() > 2 && l[l.size() - 2] >= '0' && l[l.size() - 2] <= '9') continue;
        folhatest::TArquivoExportacao a = arquivo;
        size_t fim = i + 1;
        while (fim < a.Linhas.size() && !(!a.Linhas[fim].empty() && a.Linhas[fim][0] == '[')) ++fim;
        bool comExcecao = false;
        for (const Chave& k : chaves)
          if (k.linha > i && k.linha < fim && Excecao(arquivo.Nome, k.secao, k.chave) &&
              std::string(Excecao(arquivo.Nome, k.secao, k.chave)->Classe) != "Regra")
            comExcecao = true;
        if (comExcecao) continue;
        for (size_t j = i; j < fim; ++j) a.Linhas[j] = "";
        const Resultado v = Executar(a);
        std::string falha, classe = "other";
        if (!v.erro.empty()) {
          bool justa = false;
          for (const Chave& k : chaves)
            if (k.linha > i && k.linha < fim && NomeiaAChave(v.erro, arquivo.Nome, k.chave) &&
                (obrigatoria(k) || (Excecao(arquivo.Nome, k.secao, k.chave) &&
                                    std::string(Excecao(arquivo.Nome, k.secao, k.chave)->Classe) == "Regra")))
              justa = true;
          if (!justa) {
            falha = "recusa: " + v.erro.substr(0, 300);
            classe = "refusal";
          }
        } else if (!v.esquema.empty()) {
          falha = "esquema: " + v.esquema.substr(0, 300);
        } else if (v.eventos.size() != base.eventos.size()) {
          falha = "eventos perdidos";
          classe = "drop";
        } else {
          for (size_t e = 0; e < v.eventos.size() && falha.empty(); ++e)
            if (!Contido(base.eventos[e], v.eventos[e])) falha = "o evento não é o completo menos o grupo";
        }
        if (!falha.empty()) r.push_back({"grupo", arquivo.Nome, l, "", classe, falha});
      }
      // Every key whose element is optional in its place (or not written), removed at once.
      folhatest::TArquivoExportacao a = arquivo;
      for (const Chave& k : chaves)
        if (!k.valor.empty() && !Excecao(arquivo.Nome, k.secao, k.chave) && !obrigatoria(k)) a.Linhas[k.linha] = "";
      const Resultado v = Executar(a);
      if (!v.erro.empty() || !v.esquema.empty())
        r.push_back({"opcionais", arquivo.Nome, "", "", "refusal", (v.erro + v.esquema).substr(0, 300)});
    }
    return r;
  }

  // v is b less some whole elements (none added, none changed).
  static bool Contido(const No& b, const No& v) {
    if (b.nome != v.nome || b.atributos != v.atributos || b.texto != v.texto) return false;
    size_t j = 0;
    for (const No& f : b.filhos)
      if (j < v.filhos.size() && Contido(f, v.filhos[j])) ++j;
    return j == v.filhos.size();
  }

  const folhatest::TSecaoComAlgoSobEla* SecaoComAlgoSobEla(const std::string& Arquivo, const std::string& Secao) const {
    for (const auto& x : folhatest::kSecoesComAlgoSobElas)
      if (Arquivo == x.Arquivo && Secao == x.Secao && Leiaute(x.Leiautes)) return &x;
    return nullptr;
  }

  std::set<const folhatest::TExcecaoPropriedade*> FUsadas;
  std::set<const folhatest::TSecaoComAlgoSobEla*> FSecoesUsadas;
  TPastaExportacao completa;
  Esquemas esquemas;
};

// Every file of the folder the properties run over builds, schema-valid, in the layout.
TEST_P(PropriedadesFolha, EveryFileOfTheFolderBuilds) {
  for (const folhatest::TArquivoExportacao& arquivo : completa.Arquivos) {
    if (!EventoExisteNoLeiaute("S-" + arquivo.Nome.substr(1, 4), GetParam())) continue;
    const Resultado base = Executar(arquivo);
    EXPECT_EQ(base.erro, "") << arquivo.Nome << " " << arquivo.Linhas.size();
    EXPECT_EQ(base.esquema, "") << arquivo.Nome << " " << arquivo.Linhas.size();
    EXPECT_FALSE(base.eventos.empty()) << arquivo.Nome;
  }
}

TEST_P(PropriedadesFolha, P1EachKeyTakenAwayGivesItsErrorOrTheEventLessItsElement) {
  Relatar(Percorrer(true), "P1");
}

TEST_P(PropriedadesFolha, P2EachCodeOutOfItsListIsRefusedNamingItOrSentAsGiven) {
  Relatar(Percorrer(false), "P2");
}

// P4: valid variations build: an optional group removed whole gives the event less that group (a
// refusal only naming a key the layout requires in its place); every optional key removed at once
// still builds.
TEST_P(PropriedadesFolha, P4OptionalGroupsAndKeysRemovedBuildTheEventLessThem) {
  Relatar(PercorrerP4(), "P4");
}

// Every exceptions row names its class and reason and a key of the folder.
TEST(PropriedadesFolhaExcecoes, EveryRowHasAClassAReasonAndAKeyOfTheFolder) {
  const std::set<std::string> classes = {"E1", "E2", "E3", "E4", "Regra", "Tipo", "Conversao"};
  TPastaExportacao p = folhatest::PastaDasPropriedades(ve02_05_00);
  for (const auto& a : folhatest::PastaDasPropriedades(veS01_00_00).Arquivos) p.Arquivos.push_back(a);
  for (const auto& x : folhatest::kExcecoesPropriedades) {
    SCOPED_TRACE(std::string(x.Arquivo) + " " + x.Secao + " " + x.Chave);
    EXPECT_TRUE(classes.count(x.Classe));
    EXPECT_NE(std::string(x.Motivo), "");
    EXPECT_NE(x.Leiautes & 3, 0);
    bool achou = false;
    for (const auto& a : p.Arquivos) {
      if (a.Nome != x.Arquivo) continue;
      for (const Chave& k : ChavesDoArquivo(a)) achou = achou || (k.secao == x.Secao && k.chave == x.Chave);
    }
    EXPECT_TRUE(achou);
  }
}

INSTANTIATE_TEST_SUITE_P(Leiautes, PropriedadesFolha, ::testing::Values(ve02_05_00, veS01_00_00),
                         [](const ::testing::TestParamInfo<TVersaoeSocial>& i) {
                           return "v" + VersaoeSocialToStr(i.param);
                         });

}  // namespace
