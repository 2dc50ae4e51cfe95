// Property: the same amounts, whatever the numbering. Random parent/child trees (a fixed seed each)
// of the remuneration (S-1200: statements, establishments, remunerations, items, exposures),
// termination (S-2299: statements, establishments, rubric lines) and payment (S-1210: payments,
// payroll details with their rubrics paid in total, vacation details with their rubrics and those
// rubrics' alimony) files are written in every numbering and order the payroll uses, and through
// the reader, the builder, the writer and the official schema each amount must come out under its
// own parent, once, in 2.05.00 and S-1.0. A parent may lack children of a kind the layout makes
// optional (a statement without establishment, a payroll detail without rubric paid in total, a
// remuneration without exposure, a vacation rubric without alimony); an S-1200 statement without
// establishment is refused by the S-1.0 builder, whose layout requires one:
//
//   numbering of the children               order of the sections                     expected
//   the parents' digits, the record's count  each parent followed by its children;     the tree
//                                            all parents first; a child of an earlier
//                                            parent after a later parent's child
//   the parents' digits, each parent's count the same three                            the tree
//   the first parent's digits, record count  each parent followed by its children      the tree
//   the first parent's digits, record count  all parents first                         see below
//   mixed: some kinds by their parents'      each parent followed by its children;     see below
//   digits, others the first parent's        all parents first
//
// The numbering is told kind by kind: a kind whose children all carry the first parent's digits is
// read in the payroll's numbering, each child under the parent it follows in the file (so, with all
// parents first, under the last one). For a kind every parent must have (S-1200 establishments,
// remunerations, items, rubric lines, vacation rubrics), a parent left without any child before the next parent, while a
// child follows a later parent, makes the file ambiguous: the error "terminou sem nenhuma seção". The tree so read is the expected
// outcome, or the builder's error where it leaves a payment without the detail it needs. A blank
// statement section with nothing under it, at the end of the record, adds nothing.
//
// Damaged copies (a parent without its closing key or with no key at all followed by its child, a
// child naming a parent the record lacks, a child with the first parent's digits after a later
// parent whose number continues neither count the file keeps) must stop the import naming the
// child's section and line; never another tree.
//
// The sanitizers' build runs the seeds 1 to 20 of each reader.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1200.h"
#include "esocial/events/pcesS1210.h"
#include "esocial/events/pcesS2299.h"
#include "tests/payroll/RemuneracaoTestSupport.h"

#include "support/Sanitizadores.h"

// The sanitizers' build runs a subset.
#ifdef ESOCIAL_TESTE_SANITIZADO
#define NUMERACOES_SANITIZE 1
#endif

namespace {

using L = std::vector<std::string>;

#ifdef NUMERACOES_SANITIZE
constexpr int kSementes = 20;
#else
constexpr int kSementes = 300;
#endif

std::string Maiusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Zeros(int n, int Largura) {
  std::string t = std::to_string(n);
  return std::string(t.size() < static_cast<size_t>(Largura) ? Largura - t.size() : 0, '0') + t;
}

// ---- the kinds of a file -------------------------------------------------------------------------

struct TTipo {
  std::string Secao;     // "[ideEstabLot"
  int Pai;               // the parent kind (-1: a root, numbered "01", "02" ... in file order)
  int Largura;           // the digits of its own number
  std::string Primeiro;  // the digits of the first parent of its kind, as the payroll writes them
  // The keys of a node, its id and amount given.
  std::function<L(const std::string& Id, const std::string& Valor)> Chaves;
  std::string Fechamento;  // the closing key whose removal drops the group ("": none that does)
  std::string Grupo;       // the element of the event for the node
  std::string Rotulo;      // the element of the group that identifies it
  std::string Montante;    // the element of its amount ("": none)
  bool Opcional = false;   // a parent may have none of the kind (minOccurs 0 in every layout)
  // Every key of the node is optional: one written without keys is still a node and holds its
  // children (the S-1200 remuneration), so it is no damaged copy.
  bool SemChavesExigidas = false;
};

struct TLeitor {
  std::string Arquivo, Esquema, Marca;
  L Cabecalho;
  std::vector<TTipo> Tipos;
  L Vazio;  // the keys, all blank, of a statement written as an empty template ("": none)
};

const L kValorRubrica = {"ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=", "vrUnit="};
L RubricaNumeracao(const std::string& Id, const std::string& Valor) {
  L r = {"codRubr=" + Id};
  r.insert(r.end(), kValorRubrica.begin(), kValorRubrica.end());
  r.push_back("vrRubr=" + Valor);
  return r;
}

const TLeitor& LeitorS1200() {
  static const TLeitor l{
      "S1200.ini",
      "evtRemun.xsd",
      "cbS1200",
      {"[evtRemun]", "sequencial=1", "[ideEvento]", "indRetif=1", "indApuracao=1", "perApur=2024/01", "VerProc=",
       "[ideTrabalhador]", "CpfTrab=52998224725", "NisTrab=10987654321"},
      {{"[dmDev", -1, 0, "", [](const std::string& i, const std::string&) { return L{"ideDmDev=" + i, "codCateg=101"}; },
        "codCateg", "dmDev", "ideDmDev", ""},
       // Every statement has its establishments in S-1.0 (infoPerApur, which requires one, is "O (se não
       // existir o grupo infoPerAnt)", and the payroll writes no infoPerAnt); 2.x lets a statement go
       // without: the tree may hold one, which S-1.0 refuses (ErroDoLeiaute).
       {"[ideEstabLot", 0, 3, "01",
        [](const std::string& i, const std::string&) {
          return L{"tpInsc=1", "nrInsc=12345678000190", "codLotacao=" + i, "qtdDiasAv="};
        },
        "", "ideEstabLot", "codLotacao", ""},
       {"[remunPerApur", 1, 1, "01001",
        [](const std::string& i, const std::string&) { return L{"matricula=" + i, "indSimples="}; }, "",
        "remunPerApur", "matricula", "", false, true},
       {"[itensRemun", 2, 3, "010011", RubricaNumeracao, "", "itensRemun", "codRubr", "vrRubr"},
       // The exposure has no number of its own; its id is its degree.
       {"[infoAgNocivo", 2, 0, "010011",
        [](const std::string& i, const std::string&) { return L{"grauExp=" + i}; }, "", "infoAgNocivo", "grauExp",
        "", true}},
      {"ideDmDev=", "codCateg="}};
  return l;
}

const TLeitor& LeitorS2299() {
  static const TLeitor l{
      "S2299.ini",
      "evtDeslig.xsd",
      "cbS2299",
      {"[evTdeslig]", "sequencial=1", "[ideEvento]", "indRetif=1", "VerProc=", "[ideVinculo]", "CpfTrab=52998224725",
       "NisTrab=12345678901", "Matricula=MAT01", "[infoDeslig]", "mtvDeslig=02", "dtDeslig=31-01-2024",
       "indPagtoAPI=N", "pensAlim=1", "indCumprParc=4"},
      {{"[dmDev", -1, 0, "", [](const std::string& i, const std::string&) { return L{"ideDmDev=" + i}; }, "", "dmDev",
        "ideDmDev", ""},
       {"[ideEstabLot", 0, 2, "01",
        [](const std::string& i, const std::string&) {
          return L{"tpInsc=1", "nrInsc=12345678000190", "codLotacao=" + i};
        },
        "codLotacao", "ideEstabLot", "codLotacao", ""},
       {"[detVerbas", 1, 3, "0101", RubricaNumeracao, "", "detVerbas", "codRubr", "vrRubr"}},
      {"ideDmDev="}};
  return l;
}

// In S-1210 the id of a payment is its day of February (its date identifies it in the event).
const TLeitor& LeitorS1210() {
  static const TLeitor l{
      "S1210.ini",
      "evtPgtos.xsd",
      "cbS1210",
      {"[evtPagto]", "sequencial=1", "[ideEvento]", "indRetif=1", "perApur=2024/01", "VerProc=", "[idebenef]",
       "cpfbenef=52998224725"},
      {{"[infoPgto", -1, 0, "",
        [](const std::string& i, const std::string& v) {
          return L{"DtPgto=" + i + "/02/2024", "TpPgto=" + v, "IndResBr=S"};
        },
        "IndResBr", "infoPgto", "dtPgto", ""},
       {"[detPgtoFl", 0, 3, "01",
        [](const std::string& i, const std::string& v) {
          return L{"perRef=2024/01", "ideDmDev=" + i, "indPagtoTt=0", "vrLiq=" + v, "nrRecArq="};
        },
        "", "detPgtoFl", "ideDmDev", "vrLiq", true},
       {"[retPgtoTot", 1, 2, "01001", RubricaNumeracao, "", "retPgtoTot", "codRubr", "vrRubr", true},
       {"[detPgtoFer", 0, 1, "01",
        [](const std::string& i, const std::string& v) {
          return L{"codCateg=101", "matricula=" + i, "dtIniGoz=10/02/2024", "qtDias=30", "vrLiq=" + v};
        },
        "vrLiq", "detPgtoFer", "matricula", "vrLiq", true},
       {"[detRubrFer", 3, 2, "011", RubricaNumeracao, "", "detRubrFer", "codRubr", "vrRubr"},
       {"[penAlim", 4, 2, "01101",
        [](const std::string& i, const std::string& v) {
          return L{"cpfBenef=11144477735", "dtNasctoBenef=01/01/2010", "nmBenefic=" + i, "vlrPensao=" + v};
        },
        "", "penAlim", "nmBenefic", "vlrPensao", true}},
      {}};
  return l;
}

// ---- trees ---------------------------------------------------------------------------------------

struct TNo {
  int Tipo;
  int Pai;  // -1: a root
  std::vector<int> Filhos;
  std::string Id, Valor;
};

struct TArvore {
  const TLeitor* Leitor;
  std::vector<TNo> Nos;
  bool Ferias = false;  // S-1210 with a vacation payment (2.x only)
};

int Novo(TArvore& a, int Tipo, int Pai, std::string Id, std::string Valor) {
  a.Nos.push_back({Tipo, Pai, {}, std::move(Id), std::move(Valor)});
  const int i = static_cast<int>(a.Nos.size()) - 1;
  if (Pai >= 0) a.Nos[static_cast<size_t>(Pai)].Filhos.push_back(i);
  return i;
}

// The tree of a seed: distinct ids and amounts; every parent with one child or more of each kind
// the layout requires, and none, one or more of each optional kind.
TArvore Gerar(const TLeitor& Leitor, unsigned Semente) {
  std::mt19937 r(Semente * 7919u + static_cast<unsigned>(Leitor.Arquivo[3]));
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); };
  TArvore a{&Leitor, {}};
  int c = 0;
  auto valor = [&] {
    ++c;
    return std::to_string(100 + c) + "." + Zeros((c * 37) % 100, 2);
  };
  // The id of a node without amount (the counter moves on as for one with an amount).
  auto id = [&](const char* p) { return p + std::to_string(c + 1); };
  auto semValor = [&](const char* p) {
    const std::string i = id(p);
    valor();
    return i;
  };
  if (Leitor.Arquivo == "S1200.ini") {
    int remuns = 0;
    for (int d = entre(1, 3), i = 0; i < d; ++i) {
      const int dm = Novo(a, 0, -1, semValor("DM"), "");
      for (int e = entre(0, 2), j = 0; j < e; ++j) {
        const int es = Novo(a, 1, dm, semValor("L"), "");
        for (int m = remuns < 7 ? entre(1, 2) : 1, k = 0; k < m; ++k, ++remuns) {
          const int re = Novo(a, 2, es, semValor("M"), "");
          for (int n = entre(1, 2), q = 0; q < n; ++q) {
            const std::string i2 = id("R");
            Novo(a, 3, re, i2, valor());
          }
          if (entre(0, 2) == 0) Novo(a, 4, re, std::to_string(entre(1, 4)), "");
        }
      }
    }
  } else if (Leitor.Arquivo == "S2299.ini") {
    for (int d = entre(1, 3), i = 0; i < d; ++i) {
      const int dm = Novo(a, 0, -1, semValor("RESC"), "");
      // Every statement states its establishments (no earlier periods in the file).
      for (int e = entre(1, 2), j = 0; j < e; ++j) {
        const int es = Novo(a, 1, dm, semValor("L"), "");
        for (int n = entre(1, 3), q = 0; q < n; ++q) {
          const std::string i2 = id("R");
          Novo(a, 2, es, i2, valor());
        }
      }
    }
  } else {
    const int pagamentos = entre(1, 3);
    a.Ferias = Semente % 2 == 0 && entre(0, 1) == 1;
    const int ferias = a.Ferias ? entre(0, pagamentos - 1) : -1;
    for (int i = 0; i < pagamentos; ++i) {
      const int pg = Novo(a, 0, -1, Zeros(i + 1, 2), i == ferias ? "7" : "1");
      if (i == ferias) {
        for (int f = entre(1, 2), j = 0; j < f; ++j) {
          const std::string i1 = id("MF");
          const int fe = Novo(a, 3, pg, i1, valor());
          for (int n = entre(1, 2), q = 0; q < n; ++q) {
            const std::string i2 = id("RF");
            const int rf = Novo(a, 4, fe, i2, valor());
            for (int p = entre(0, 2), u = 0; u < p; ++u) {
              const std::string i3 = id("PA");
              Novo(a, 5, rf, i3, valor());
            }
          }
        }
        continue;
      }
      for (int f = entre(1, 2), j = 0; j < f; ++j) {
        const std::string i1 = id("DM");
        const int fl = Novo(a, 1, pg, i1, valor());
        for (int n = entre(0, 2), q = 0; q < n; ++q) {
          const std::string i2 = id("RT");
          Novo(a, 2, fl, i2, valor());
        }
      }
    }
  }
  return a;
}

// ---- orders and numberings -----------------------------------------------------------------------

enum TNumeracao { nuPaisRegistro, nuPaisPai, nuPrimeiroRegistro };
enum TOrdem { orPaiEFilhos, orPaisPrimeiro, orFilhoDepoisDeOutroPai };

void Subarvore(const TArvore& a, int No, std::vector<int>& r) {
  r.push_back(No);
  for (int f : a.Nos[static_cast<size_t>(No)].Filhos) Subarvore(a, f, r);
}

std::vector<int> Raizes(const TArvore& a) {
  std::vector<int> r;
  for (size_t i = 0; i < a.Nos.size(); ++i)
    if (a.Nos[i].Pai < 0) r.push_back(static_cast<int>(i));
  return r;
}

std::vector<int> PreOrdem(const TArvore& a) {
  std::vector<int> r;
  for (int raiz : Raizes(a)) Subarvore(a, raiz, r);
  return r;
}

// Moves, in the order O, the last child of kind Tipo of the first parent that has one to right after
// the first child's subtree of the next parent that has one; the child moved (-1: no two parents).
int MoverFilho(const TArvore& a, std::vector<int>& O, int Tipo) {
  std::vector<int> pais;
  for (int n : O)
    for (int f : a.Nos[static_cast<size_t>(n)].Filhos)
      if (a.Nos[static_cast<size_t>(f)].Tipo == Tipo) {
        pais.push_back(n);
        break;
      }
  if (pais.size() < 2) return -1;
  auto filhos = [&](int p) {
    std::vector<int> r;
    for (int n : O)
      if (a.Nos[static_cast<size_t>(n)].Pai == p && a.Nos[static_cast<size_t>(n)].Tipo == Tipo) r.push_back(n);
    return r;
  };
  const int movido = filhos(pais[0]).back();
  const int depois = filhos(pais[1]).front();
  std::vector<int> bloco;
  Subarvore(a, movido, bloco);
  const std::set<int> noBloco(bloco.begin(), bloco.end());
  std::vector<int> resto;
  for (int n : O)
    if (!noBloco.count(n)) resto.push_back(n);
  std::vector<int> sub;
  Subarvore(a, depois, sub);
  const std::set<int> daSub(sub.begin(), sub.end());
  std::vector<int> r;
  for (size_t i = 0; i < resto.size(); ++i) {
    r.push_back(resto[i]);
    const bool ultimo = daSub.count(resto[i]) && (i + 1 == resto.size() || !daSub.count(resto[i + 1]));
    if (ultimo) r.insert(r.end(), bloco.begin(), bloco.end());
  }
  O = r;
  return movido;
}

std::vector<int> Ordem(const TArvore& a, TOrdem o) {
  std::vector<int> r = PreOrdem(a);
  if (o == orPaisPrimeiro) {
    std::vector<int> nivel(a.Nos.size(), 0);
    for (int n : r) nivel[static_cast<size_t>(n)] = a.Nos[static_cast<size_t>(n)].Pai < 0 ? 0 : nivel[static_cast<size_t>(a.Nos[static_cast<size_t>(n)].Pai)] + 1;
    std::stable_sort(r.begin(), r.end(), [&](int x, int y) { return nivel[static_cast<size_t>(x)] < nivel[static_cast<size_t>(y)]; });
  } else if (o == orFilhoDepoisDeOutroPai) {
    for (size_t t = 1; t < a.Leitor->Tipos.size(); ++t) MoverFilho(a, r, static_cast<int>(t));
  }
  return r;
}

// A file written from the tree: its lines, the line (from 1) of each node's section, the digits
// of each node's section and the order of the nodes.
struct TTexto {
  L Linhas;
  std::map<int, int> LinhaDe;
  std::map<int, std::string> SecaoDe;
  std::map<int, std::string> DigitosDe;
  std::vector<int> Ordem;
};

struct TDano {
  int Sem = -1;             // a node written without its closing key
  int Vazio = -1;           // a node written without any key
  int PaiInexistente = -1;  // a node whose digits name a parent the record lacks
  int PelaPropriaConta = -1;  // a node numbered by its parent's count under the first parent's digits
};

// Nu: the numbering of each kind (by the kind's index).
TTexto EscreverArvore(const TArvore& a, const std::vector<int>& O, const std::vector<TNumeracao>& NuPorTipo,
                      const TDano& D = {}) {
  const TLeitor& l = *a.Leitor;
  std::map<int, std::string> digitos;
  std::map<int, int> doRegistro, doPai;  // count of each kind in the record, of each (parent, kind)
  std::map<std::pair<int, int>, int> porPai;
  TTexto t;
  t.Linhas = l.Cabecalho;
  for (int n : O) {
    const TNo& no = a.Nos[static_cast<size_t>(n)];
    const TTipo& tipo = l.Tipos[static_cast<size_t>(no.Tipo)];
    const int nr = ++doRegistro[no.Tipo];
    const int np = ++porPai[{no.Pai, no.Tipo}];
    const TNumeracao Nu = NuPorTipo[static_cast<size_t>(no.Tipo)];
    std::string d;
    if (no.Pai < 0) {
      d = Zeros(nr, 2);
    } else {
      std::string pai = Nu == nuPrimeiroRegistro ? tipo.Primeiro : digitos[no.Pai];
      if (n == D.PaiInexistente) pai = "09" + pai.substr(2);
      if (tipo.Largura > 0) d = pai + Zeros(Nu == nuPaisPai || n == D.PelaPropriaConta ? np : nr, tipo.Largura);
      else d = pai;
    }
    digitos[n] = d;
    t.DigitosDe[n] = d;
    t.Ordem.push_back(n);
    t.SecaoDe[n] = tipo.Secao + d + "]";
    t.Linhas.push_back(t.SecaoDe[n]);
    t.LinhaDe[n] = static_cast<int>(t.Linhas.size());
    if (n == D.Vazio) continue;
    for (const std::string& k : tipo.Chaves(no.Id, no.Valor))
      if (n != D.Sem || k.rfind(tipo.Fechamento + "=", 0) != 0) t.Linhas.push_back(k);
  }
  return t;
}

TTexto EscreverArvore(const TArvore& a, const std::vector<int>& O, TNumeracao Nu, const TDano& D = {}) {
  return EscreverArvore(a, O, std::vector<TNumeracao>(a.Leitor->Tipos.size(), Nu), D);
}

// The file with a blank statement section (every key present, empty) after the last section, numbered
// as the next statement.
TTexto ComDemonstrativoVazio(const TArvore& a, TTexto t) {
  int raizes = 0;
  for (const TNo& n : a.Nos) raizes += n.Pai < 0;
  t.Linhas.push_back(a.Leitor->Tipos[0].Secao + Zeros(raizes + 1, 2) + "]");
  t.Linhas.insert(t.Linhas.end(), a.Leitor->Vazio.begin(), a.Leitor->Vazio.end());
  return t;
}

// ---- the outcome the rules give ------------------------------------------------------------------

// The tree the import must read from the file, kind by kind: a kind whose children all carry the
// first parent's digits is read in the payroll's numbering, each child under the parent it follows
// (the first parent when none came before); for a kind every parent must have, a parent left
// without any child before the next parent, with a child of the kind after a later parent, is the
// error "terminou sem nenhuma seção". Other kinds keep the tree. Erro: the error's text, else empty.
struct TLido {
  TArvore Arvore;
  std::string Erro;
};

TLido LidoDaArvore(const TArvore& a, const TTexto& t) {
  TLido r{a, ""};
  const std::vector<TTipo>& tipos = a.Leitor->Tipos;
  auto tipo = [&](int n) { return a.Nos[static_cast<size_t>(n)].Tipo; };
  for (size_t k = 1; k < tipos.size(); ++k) {
    const TTipo& tk = tipos[k];
    bool algum = false, daFolha = true;
    for (int n : t.Ordem) {
      if (tipo(n) != static_cast<int>(k)) continue;
      algum = true;
      const std::string& d = t.DigitosDe.at(n);
      daFolha = daFolha && d.substr(0, d.size() - static_cast<size_t>(tk.Largura)) == tk.Primeiro;
    }
    if (!algum || !daFolha) continue;
    int primeiro = -1;
    for (int n : t.Ordem)
      if (primeiro < 0 && tipo(n) == tk.Pai && t.DigitosDe.at(n) == tk.Primeiro) primeiro = n;
    if (!tk.Opcional) {
      // A parent with no child of any kind under its kind before the next parent, while a child of
      // the kind follows a later parent.
      for (size_t i = 0; i < t.Ordem.size(); ++i) {
        const int n = t.Ordem[i];
        if (tipo(n) == tk.Pai) {
          bool comFilho = false;
          size_t j = i + 1;
          for (; j < t.Ordem.size() && tipo(t.Ordem[j]) != tk.Pai; ++j)
            comFilho = comFilho || tipos[static_cast<size_t>(tipo(t.Ordem[j]))].Pai == tk.Pai;
          bool depois = false;
          for (size_t q = j; q < t.Ordem.size(); ++q) depois = depois || tipo(t.Ordem[q]) == static_cast<int>(k);
          if (!comFilho && depois) {
            r.Erro = "terminou sem nenhuma seção";
            return r;
          }
        }
      }
    }
    int seguido = -1;  // the last parent of the kind's parent kind before each node
    for (int n : t.Ordem) {
      if (tipo(n) == tk.Pai) seguido = n;
      if (tipo(n) != static_cast<int>(k)) continue;
      r.Arvore.Nos[static_cast<size_t>(n)].Pai = seguido >= 0 ? seguido : primeiro;
    }
  }
  for (TNo& n : r.Arvore.Nos) n.Filhos.clear();
  for (int n : t.Ordem)
    if (r.Arvore.Nos[static_cast<size_t>(n)].Pai >= 0)
      r.Arvore.Nos[static_cast<size_t>(r.Arvore.Nos[static_cast<size_t>(n)].Pai)].Filhos.push_back(n);
  // The remuneration builder makes no event of a worker without pay item.
  if (a.Leitor->Arquivo == "S1200.ini") {
    bool comItem = false;
    for (const TNo& n : a.Nos) comItem = comItem || n.Tipo == 3;
    if (!comItem) r.Erro = "nenhum evento";
  }
  // The payment builder refuses a vacation detail under a payment that is not the vacation
  // payment, and a payment of another kind without payroll detail.
  if (a.Leitor->Arquivo == "S1210.ini") {
    for (const TNo& n : r.Arvore.Nos)
      if (n.Tipo == 3 && r.Arvore.Nos[static_cast<size_t>(n.Pai)].Valor != "7")
        r.Erro = "que não é o pagamento de férias";
    for (const TNo& n : r.Arvore.Nos) {
      if (!r.Erro.empty() || n.Pai >= 0 || n.Valor == "7") continue;
      bool comDetalhe = false;
      for (int f : n.Filhos) comDetalhe = comDetalhe || tipo(f) == 1;
      if (!comDetalhe) r.Erro = "sem detalhamento de pagamento (detPgtoFl)";
    }
  }
  return r;
}

// The builder's error of a tree the layout Versao cannot carry (empty: none): an S-1200 statement
// without establishment in S-1.0.
std::string ErroDoLeiaute(const TArvore& a, TVersaoeSocial Versao) {
  if (a.Leitor->Arquivo != "S1200.ini" || Versao != veS01_00_00) return "";
  for (const TNo& n : a.Nos) {
    if (n.Pai >= 0) continue;
    bool comEstab = false;
    for (int f : n.Filhos) comEstab = comEstab || a.Nos[static_cast<size_t>(f)].Tipo == 1;
    if (!comEstab) return "sem estabelecimento ([ideEstabLot...])";
  }
  return "";
}

// ---- what the event says -------------------------------------------------------------------------

// The nodes of the event as "kind:id{amount children}", each list sorted: the same text for the
// same tree whatever the order of the file.
struct TObservado {
  std::string Texto;
  std::vector<std::string> Filhos;
};

std::string Canonico(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  std::string r;
  for (const std::string& s : v) r += s + " ";
  return r;
}

std::string Texto(xmlNode* n) {
  return n && n->children && n->children->content ? reinterpret_cast<const char*>(n->children->content) : "";
}

xmlNode* Filho(xmlNode* n, const std::string& Nome) {
  for (xmlNode* c = n->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && Nome == reinterpret_cast<const char*>(c->name)) return c;
  return nullptr;
}

void Observar(const std::vector<TTipo>& Tipos, xmlNode* n, std::vector<std::string>& Saida) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    const std::string nome = reinterpret_cast<const char*>(n->name);
    const TTipo* tipo = nullptr;
    for (const TTipo& t : Tipos)
      if (t.Grupo == nome) tipo = &t;
    if (!tipo) {
      Observar(Tipos, n->children, Saida);
      continue;
    }
    std::vector<std::string> filhos;
    if (!tipo->Montante.empty()) filhos.push_back("=" + Texto(Filho(n, tipo->Montante)));
    Observar(Tipos, n->children, filhos);
    Saida.push_back(nome + ":" + Texto(Filho(n, tipo->Rotulo)) + "{" + Canonico(filhos) + "}");
  }
}

// The tree as the event of layout Versao must carry it. S-1.0 writes one payment per payroll
// detail, with the detail's demonstrative and net value, and no rubric paid in total.
std::string EsperadoNumeracao(const TArvore& a, int No, TVersaoeSocial Versao);

std::string EsperadoNumeracao(const TArvore& a, TVersaoeSocial Versao) {
  std::vector<std::string> r;
  for (int raiz : Raizes(a)) {
    const TNo& no = a.Nos[static_cast<size_t>(raiz)];
    if (a.Leitor->Arquivo == "S1210.ini" && Versao == veS01_00_00) {
      for (int f : no.Filhos) {
        const TNo& d = a.Nos[static_cast<size_t>(f)];
        r.push_back("infoPgto:2024-02-" + no.Id + "{=" + d.Valor + " }");
      }
      continue;
    }
    r.push_back(EsperadoNumeracao(a, raiz, Versao));
  }
  return Canonico(r);
}

std::string EsperadoNumeracao(const TArvore& a, int No, TVersaoeSocial Versao) {
  const TNo& no = a.Nos[static_cast<size_t>(No)];
  const TTipo& t = a.Leitor->Tipos[static_cast<size_t>(no.Tipo)];
  std::vector<std::string> filhos;
  if (!t.Montante.empty()) filhos.push_back("=" + no.Valor);
  for (int f : no.Filhos) filhos.push_back(EsperadoNumeracao(a, f, Versao));
  const std::string id = a.Leitor->Arquivo == "S1210.ini" && no.Tipo == 0 ? "2024-02-" + no.Id : no.Id;
  return t.Grupo + ":" + id + "{" + Canonico(filhos) + "}";
}

// ---- the property ------------------------------------------------------------------------------

// A schema of the official folder, parsed once.
class TEsquemas {
public:
  ~TEsquemas() {
    for (auto& [k, s] : FEsquemas) xmlSchemaFree(s);
  }
  // Empty when the document is valid, else the first error.
  std::string Validar(const std::string& Xml, const std::string& Caminho) {
    xmlSchema*& s = FEsquemas[Caminho];
    if (!s) {
      xmlSchemaParserCtxt* p = xmlSchemaNewParserCtxt(Caminho.c_str());
      s = xmlSchemaParse(p);
      xmlSchemaFreeParserCtxt(p);
      if (!s) return "esquema ilegível: " + Caminho;
    }
    xmlDoc* doc = xmlReadMemory(Xml.data(), static_cast<int>(Xml.size()), "evento.xml", nullptr, XML_PARSE_NONET);
    if (!doc) return "documento ilegível";
    std::string erro;
    xmlSchemaValidCtxt* v = xmlSchemaNewValidCtxt(s);
    xmlSchemaSetValidStructuredErrors(
        v,
        [](void* ctx, xmlError* e) {
          std::string& r = *static_cast<std::string*>(ctx);
          if (r.empty() && e && e->message) r = e->message;
        },
        &erro);
    const int rc = xmlSchemaValidateDoc(v, doc);
    xmlSchemaFreeValidCtxt(v);
    xmlFreeDoc(doc);
    return rc == 0 ? std::string() : erro.empty() ? std::string("inválido") : erro;
  }

private:
  std::map<std::string, xmlSchema*> FEsquemas;
};

enum TClasse { clFora, clOutra };  // misplaced (an amount under another parent, or built from a damaged file), other

struct TViolacao {
  TClasse Classe;
  std::string Descricao;
};

class NumeracoesPropriedade : public folhatest::FolhaComBanco {
protected:
  // The file through the reader; the import error ("" when it read).
  std::string Importar(const TLeitor& l, const L& Linhas) {
    const std::string caminho = Escrever(l.Arquivo, Linhas) + "/" + l.Arquivo;
    try {
      if (l.Arquivo == "S1200.ini") folha.LerIniS1200(caminho);
      else if (l.Arquivo == "S1210.ini") folha.LerIniS1210(caminho);
      else folha.LerIniS2299(caminho);
    } catch (const Exception& e) {
      return e.Message();
    }
    return "";
  }

  // The records read, built, written and validated in Versao: the event as observed, or "erro: ...".
  std::string Construir(const TLeitor& l, TVersaoeSocial Versao) {
    if (Versao != configurado) {
      ConfigurarComponente(Versao, tePessoaJuridica);
      janela.SetIndice("cbTEmpregador", tePessoaJuridica);
      configurado = Versao;
    }
    janela.Mensagens.clear();
    for (const char* m : {"cbS1200", "cbS1210", "cbS2299"}) janela.SetMarcado(m, m == l.Marca);
    TROZodIvavuv& comp = janela.Componente();
    comp.Eventos()->Clear();
    folha.GerarEventosSelecionados();
    if (!janela.Mensagens.empty()) return "erro: " + janela.Mensagens[0];
    try {
      comp.Eventos()->GerarXMLs();
    } catch (const Exception& e) {
      return "erro: " + e.Message();
    }
    std::string xml;
    if (l.Arquivo == "S1200.ini" && comp.Eventos()->Periodicos()->S1200()->Count() == 1)
      xml = comp.Eventos()->Periodicos()->S1200()->Items(0)->evtRemun()->XML();
    else if (l.Arquivo == "S1210.ini" && comp.Eventos()->Periodicos()->S1210()->Count() == 1)
      xml = comp.Eventos()->Periodicos()->S1210()->Items(0)->evtPgtos()->XML();
    else if (l.Arquivo == "S2299.ini" && comp.Eventos()->NaoPeriodicos()->S2299()->Count() == 1)
      xml = comp.Eventos()->NaoPeriodicos()->S2299()->Items(0)->EvtDeslig()->XML();
    if (xml.empty()) return "erro: nenhum evento";
    const std::string invalido =
        esquemas.Validar(xml, std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + PastaOficial(Versao) + "/" + l.Esquema);
    if (!invalido.empty()) return "erro: esquema: " + invalido;
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "evento.xml", nullptr, XML_PARSE_NONET);
    std::vector<std::string> r;
    // S-1.0 pays each payroll detail as a payment of its own, with the detail's net value.
    const std::vector<TTipo> s10 = {{"", -1, 0, "", nullptr, "", "infoPgto", "dtPgto", "vrLiq"}};
    Observar(l.Arquivo == "S1210.ini" && Versao == veS01_00_00 ? s10 : l.Tipos, xmlDocGetRootElement(doc), r);
    xmlFreeDoc(doc);
    return Canonico(r);
  }

  std::vector<TVersaoeSocial> Leiautes(const TArvore& a) const {
    if (a.Ferias) return {ve02_05_00};
    return {ve02_05_00, veS01_00_00};
  }

  void Violacao(TClasse c, const std::string& Onde, const std::string& Texto) {
    violacoes.push_back({c, Onde + ": " + Texto});
  }

  // A file that must give the tree as the rules read it (LidoDaArvore), or the error they give.
  void ConferirArvore(const TArvore& a, const TTexto& t, const std::string& Onde) {
    const TLido lido = LidoDaArvore(a, t);
    if (!lido.Erro.empty() && lido.Erro.rfind("terminou", 0) == 0)
      return ConferirErro(a, t, "", 0, Onde, lido.Erro);
    ++casos;
    const std::string erro = Importar(*a.Leitor, t.Linhas);
    if (!erro.empty()) return Violacao(clOutra, Onde, "importação recusada: " + erro);
    for (TVersaoeSocial v : Leiautes(a)) {
      const std::string obtido = Construir(*a.Leitor, v);
      const std::string erroEsperado = lido.Erro.empty() ? ErroDoLeiaute(lido.Arvore, v) : lido.Erro;
      if (!erroEsperado.empty()) {
        // The builder's error of the tree so read.
        if (obtido.rfind("erro: ", 0) != 0 || obtido.find(erroEsperado) == std::string::npos)
          Violacao(obtido.rfind("erro: ", 0) == 0 ? clOutra : clFora, Onde + " " + VersaoeSocialToStr(v),
                   "esperado o erro \"" + erroEsperado + "\"\nobtido   " + obtido);
        continue;
      }
      const std::string esperado = EsperadoNumeracao(lido.Arvore, v);
      if (obtido == esperado) continue;
      Violacao(obtido.rfind("erro: ", 0) == 0 ? clOutra : clFora, Onde + " " + VersaoeSocialToStr(v),
               "esperado " + esperado + "\nobtido   " + obtido);
    }
  }

  // A file that must stop the import naming the section Secao and its line Linha (or, with Texto,
  // with that text).
  void ConferirErro(const TArvore& a, const TTexto& t, const std::string& Secao, int Linha, const std::string& Onde,
                    const std::string& Texto = "") {
    ++casos;
    const std::string erro = Importar(*a.Leitor, t.Linhas);
    if (erro.empty()) {
      // Built anyway: another tree when an amount went elsewhere.
      const std::string obtido = Construir(*a.Leitor, Leiautes(a)[0]);
      Violacao(obtido == EsperadoNumeracao(a, Leiautes(a)[0]) || obtido.rfind("erro: ", 0) == 0 ? clOutra : clFora, Onde,
               "importado sem erro; " + obtido);
      return;
    }
    bool naLinha = false;
    const std::string linha = "linha " + std::to_string(Linha);
    for (size_t p = erro.find(linha); p != std::string::npos && !naLinha; p = erro.find(linha, p + 1))
      naLinha = p + linha.size() == erro.size() || !std::isdigit(static_cast<unsigned char>(erro[p + linha.size()]));
    const bool nomeia = Texto.empty() ? Maiusculas(erro).find(Maiusculas(Secao)) != std::string::npos && naLinha
                                      : erro.find(Texto) != std::string::npos;
    if (!nomeia)
      Violacao(clOutra, Onde, "o erro não nomeia " + (Texto.empty() ? Secao + " da linha " + std::to_string(Linha) : Texto) +
                                  ": " + erro);
  }

  void Propriedade(const TLeitor& l) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int s = 1; s <= kSementes; ++s) {
      const TArvore a = Gerar(l, static_cast<unsigned>(s));
      const std::string nome = l.Arquivo + " semente " + std::to_string(s);
      // Every numbering and order of the table.
      for (TNumeracao nu : {nuPaisRegistro, nuPaisPai})
        for (TOrdem o : {orPaiEFilhos, orPaisPrimeiro, orFilhoDepoisDeOutroPai})
          ConferirArvore(a, EscreverArvore(a, Ordem(a, o), nu),
                         nome + " numeração " + std::to_string(nu) + " ordem " + std::to_string(o));
      ConferirArvore(a, EscreverArvore(a, Ordem(a, orPaiEFilhos), nuPrimeiroRegistro), nome + " numeração da folha");
      ConferirArvore(a, EscreverArvore(a, Ordem(a, orPaisPrimeiro), nuPrimeiroRegistro),
                     nome + " numeração da folha, pais primeiro");
      // The mixed numberings: S-1210 payroll details (and their rubrics) by their payments' digits
      // with the vacation details, rubrics and alimony in the payroll's numbering; S-1200
      // establishments and remunerations by their parents' digits, items in the payroll's
      // numbering and the exposure named by its remuneration's digits (and all in the payroll's
      // numbering but the exposure).
      std::vector<std::vector<TNumeracao>> mistas;
      if (l.Arquivo == "S1210.ini")
        mistas = {{nuPaisRegistro, nuPaisRegistro, nuPaisRegistro, nuPrimeiroRegistro, nuPrimeiroRegistro,
                   nuPrimeiroRegistro}};
      else if (l.Arquivo == "S1200.ini")
        mistas = {{nuPaisRegistro, nuPaisRegistro, nuPaisRegistro, nuPrimeiroRegistro, nuPaisRegistro},
                  {nuPaisRegistro, nuPrimeiroRegistro, nuPrimeiroRegistro, nuPrimeiroRegistro, nuPaisRegistro}};
      for (size_t m = 0; m < mistas.size(); ++m)
        for (TOrdem o : {orPaiEFilhos, orPaisPrimeiro})
          ConferirArvore(a, EscreverArvore(a, Ordem(a, o), mistas[m]),
                         nome + " numeração mista " + std::to_string(m) + " ordem " + std::to_string(o));
      // A blank statement after the last section, in each numbering: it adds nothing.
      if (!l.Vazio.empty())
        for (TNumeracao nu : {nuPaisRegistro, nuPaisPai, nuPrimeiroRegistro})
          ConferirArvore(a, ComDemonstrativoVazio(a, EscreverArvore(a, Ordem(a, orPaiEFilhos), nu)),
                         nome + " numeração " + std::to_string(nu) + ", demonstrativo vazio no fim");
      // Damaged copies, each of a parent or child chosen by the seed.
      std::mt19937 r(static_cast<unsigned>(s) * 104729u);
      std::vector<int> pais, filhos, paisComChaves;
      for (size_t i = 0; i < a.Nos.size(); ++i) {
        if (!a.Nos[i].Filhos.empty()) pais.push_back(static_cast<int>(i));
        if (!a.Nos[i].Filhos.empty() && !l.Tipos[static_cast<size_t>(a.Nos[i].Tipo)].SemChavesExigidas)
          paisComChaves.push_back(static_cast<int>(i));
        if (a.Nos[i].Pai >= 0) filhos.push_back(static_cast<int>(i));
      }
      const std::vector<int> dfs = Ordem(a, orPaiEFilhos);
      auto primeiroFilho = [&](int p) { return a.Nos[static_cast<size_t>(p)].Filhos.front(); };
      // A damaged parent in a file that is also ambiguous (a statement without establishment before
      // another one's, in the payroll's numbering) may stop the import at either fault.
      auto conferirDano = [&](const TTexto& t, const std::string& Secao, int Linha, const std::string& Onde) {
        if (LidoDaArvore(a, t).Erro.rfind("terminou", 0) == 0 &&
            Importar(*a.Leitor, t.Linhas).find("terminou sem nenhuma seção") != std::string::npos) {
          ++casos;
          return;
        }
        ConferirErro(a, t, Secao, Linha, Onde);
      };
      // (A tree of statements without establishments has nothing to damage.)
      for (TNumeracao nu : {nuPaisRegistro, nuPrimeiroRegistro}) {
        if (pais.empty()) break;
        const std::string qual = nu == nuPaisRegistro ? " numeração pelos pais" : " numeração da folha";
        if (!paisComChaves.empty()) {
          const int p = paisComChaves[std::uniform_int_distribution<size_t>(0, paisComChaves.size() - 1)(r)];
          TDano vazio;
          vazio.Vazio = p;
          const TTexto tv = EscreverArvore(a, dfs, nu, vazio);
          conferirDano(tv, tv.SecaoDe.at(primeiroFilho(p)), tv.LinhaDe.at(primeiroFilho(p)),
                       nome + qual + ", pai sem chaves " + tv.SecaoDe.at(p));
        }
        std::vector<int> comFechamento;
        for (int q : pais)
          if (!l.Tipos[static_cast<size_t>(a.Nos[static_cast<size_t>(q)].Tipo)].Fechamento.empty())
            comFechamento.push_back(q);
        if (!comFechamento.empty()) {
          TDano sem;
          sem.Sem = comFechamento[std::uniform_int_distribution<size_t>(0, comFechamento.size() - 1)(r)];
          const TTexto ts = EscreverArvore(a, dfs, nu, sem);
          conferirDano(ts, ts.SecaoDe.at(primeiroFilho(sem.Sem)), ts.LinhaDe.at(primeiroFilho(sem.Sem)),
                       nome + qual + ", pai sem a chave de fechamento " + ts.SecaoDe.at(sem.Sem));
        }
      }
      if (!filhos.empty()) {
        TDano inexistente;
        inexistente.PaiInexistente = filhos[std::uniform_int_distribution<size_t>(0, filhos.size() - 1)(r)];
        const TTexto t = EscreverArvore(a, dfs, nuPaisRegistro, inexistente);
        ConferirErro(a, t, t.SecaoDe.at(inexistente.PaiInexistente), t.LinhaDe.at(inexistente.PaiInexistente),
                     nome + ", filho de um pai inexistente " + t.SecaoDe.at(inexistente.PaiInexistente));
      }
      // A child of the first parent moved after a later parent's child, numbered by its parent's
      // count while the others keep the record's.
      for (size_t tipo = 1; tipo < l.Tipos.size(); ++tipo) {
        std::vector<int> o = dfs;
        TDano conta;
        conta.PelaPropriaConta = MoverFilho(a, o, static_cast<int>(tipo));
        if (conta.PelaPropriaConta < 0) continue;
        // The first parent keeps a child of the kind before the later parent's, so that the later
        // parent's children follow the record's count only.
        int doPai = 0;
        for (int f : a.Nos[static_cast<size_t>(a.Nos[static_cast<size_t>(conta.PelaPropriaConta)].Pai)].Filhos)
          doPai += a.Nos[static_cast<size_t>(f)].Tipo == static_cast<int>(tipo);
        if (doPai < 2) continue;
        const TTexto t = EscreverArvore(a, o, nuPaisRegistro, conta);
        // Only where the moved child carries the first parent's digits.
        if (t.SecaoDe.at(conta.PelaPropriaConta).rfind(l.Tipos[tipo].Secao + l.Tipos[tipo].Primeiro, 0) != 0) continue;
        ConferirErro(a, t, t.SecaoDe.at(conta.PelaPropriaConta), t.LinhaDe.at(conta.PelaPropriaConta),
                     nome + ", filho do primeiro pai por nenhuma contagem " + t.SecaoDe.at(conta.PelaPropriaConta));
      }
    }
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::map<TClasse, int> porClasse;
    for (const TViolacao& v : violacoes) ++porClasse[v.Classe];
    std::cout << "[propriedade] " << l.Arquivo << ": " << kSementes << " árvores, " << casos << " arquivos, "
              << segundos << " s; violações: fora do lugar " << porClasse[clFora] << ", outras " << porClasse[clOutra]
              << std::endl;
    // NUMERACOES_VIOLACOES set: every violation, one line each, for counting them by case.
    if (std::getenv("NUMERACOES_VIOLACOES"))
      for (const TViolacao& v : violacoes)
        std::cout << "[violação] " << (v.Classe == clFora ? "fora do lugar: " : "outra: ")
                  << v.Descricao.substr(0, v.Descricao.find('\n')) << std::endl;
    for (size_t i = 0; i < violacoes.size() && i < 8; ++i) ADD_FAILURE() << violacoes[i].Descricao;
    EXPECT_EQ(violacoes.size(), 0u);
  }

  TEsquemas esquemas;
  TVersaoeSocial configurado = ve02_04_01;  // the layout the component is set to (none of the property's)
  std::vector<TViolacao> violacoes;
  int casos = 0;
};

TEST_F(NumeracoesPropriedade, RemunerationEveryNumberingGivesTheTreeOrStopsNamingTheChild) {
  Propriedade(LeitorS1200());
}

TEST_F(NumeracoesPropriedade, TerminationEveryNumberingGivesTheTreeOrStopsNamingTheChild) {
  Propriedade(LeitorS2299());
}

TEST_F(NumeracoesPropriedade, PaymentEveryNumberingGivesTheTreeOrStopsNamingTheChild) {
  Propriedade(LeitorS1210());
}

}  // namespace
