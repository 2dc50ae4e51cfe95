// Properties of the INI road, checked over every INI fixture in every layout it loads in: nothing
// is sent that the text did not give, nothing is refused that the layout accepts, and every fact
// given is sent.
//   P1, one key taken away: each key of each section removed (and, in a second pass, emptied):
//       the load stops with the required-key error naming that key where the layout requires the
//       key's element in its context (the complete event less that element, and the groups left
//       empty by it, fails the schema), or the event is the complete text's event less the key's
//       own element (and the groups it alone filled), valid in the layout's schema. An unchanged
//       event is checked once more with the key given another value: when that changes the event,
//       the unchanged one carried a default equal to the given value.
//   P2, one coded value out of its list: each key whose element is a code (the schema's list, or a
//       short code the reader converts) set to a value that is no code of it: a refusal naming the
//       key and quoting the value, or that exact value in its element.
//   P4, valid variations build: each section whose group the layout lets go taken away whole (the
//       event less that group); every key the layout lets go taken away at once (an event); after
//       the last item of each numbered list a blank template section and a section without keys
//       (the same event); a section with values but without its list's first key (the key's error
//       where the layout writes the list, no refusal where it does not); a list item taken away
//       with another after it (a gap: a refusal naming the gap, or an event with one item fewer,
//       never the items after it dropped in silence).
//   P6, every value given is sent: each key given whose element the layout has in its section's
//       place (the schema decides, not the writer) is in the event, as given or converted.
//   P7, one section taken away: each section removed whole makes the load fail naming a section
//       (a section not read, named with the item taken away above it), or gives the complete
//       text's event less that section's facts: every value of another section that the complete
//       event carries is still carried (or named in the writer's Log as not sent).
// The keys whose other outcome is right are in ExcecoesPropriedades.h; the violations still known
// (awaiting fixes in the readers) in PropriedadesPendentes.h. With ESOCIAL_PROPRIEDADES_RELATORIO
// naming a file, every violation found is appended to it, one line each (tab-separated: property,
// fixture, layout, section, key, pass, class, status "pendente" or "nova", what changed; "info"
// lines are no violations: the keys whose default could not be told, "indeterminado");
// scripts/propriedades-pendentes.py turns such a report into PropriedadesPendentes.h. With
// ESOCIAL_PROPRIEDADES_MAPA=1 besides, the report also lists ("MAPA" lines) each key whose other
// value changes no element of its name: a key read into an element named otherwise, to be added to
// the harness's map of such keys (NomeDoElemento) or to be looked at.
//   export ESOCIAL_PROPRIEDADES_RELATORIO=/tmp/r.tsv
//   build/release/tests/test_esocial --gtest_filter='Fixtures/PropriedadeIni.*'
//   scripts/propriedades-pendentes.py              (runs the tests and rewrites the pending list)
// The sanitizers' build runs a fixed subset of the cases (kLeiautesSanitizer, kChavesSanitizer).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/StrUtils.h"
#include "support/SchemaOficial.h"
#include "support/TestSupport.h"
#include "tests/esocial/RelatorioPropriedades.h"
#include "tests/esocial/ExcecoesPropriedades.h"
#include "tests/esocial/FixturesIniLeiautes.h"
#include "tests/esocial/PropriedadesIniSupport.h"
#include "tests/esocial/PropriedadesPendentes.h"
#include "tests/esocial/SchemaEventoSupport.h"

#include "support/Sanitizadores.h"

// The sanitizers' build runs a subset.
#ifdef ESOCIAL_TESTE_SANITIZADO
#define PROPRIEDADES_SUBCONJUNTO 1
#endif

namespace propriedades {
namespace {


#ifdef PROPRIEDADES_SUBCONJUNTO
// The sanitizers' build runs this fixed subset: every key of the fixtures of at most
// kChavesSanitizer keys, in the layouts below (about 40 s of one core there; the whole of 2.05.00
// and S-1.0 would take about 6 minutes, the large payroll texts most of it).
const std::set<std::string> kLeiautesSanitizer = {"2.05.00", "S-1.0"};
constexpr size_t kChavesSanitizer = 200;
#endif

const TVersaoeSocial kVersoes[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};

std::vector<std::string> PalavrasPropriedades(const std::string& s) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < s.size()) {
    const size_t a = s.find_first_not_of(' ', i);
    if (a == std::string::npos) break;
    const size_t b = s.find(' ', a);
    r.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a));
    i = b == std::string::npos ? s.size() : b;
  }
  return r;
}

std::string MinusculoTeste(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool TemLeiaute(const std::string& Leiautes, const std::string& Nome) {
  for (const std::string& p : PalavrasPropriedades(Leiautes))
    if (p == Nome) return true;
  return false;
}

std::vector<TVersaoeSocial> Versoes(const std::string& Leiautes, bool Subconjunto) {
  std::vector<TVersaoeSocial> r;
  for (TVersaoeSocial v : kVersoes) {
    if (!TemLeiaute(Leiautes, NomeLeiaute(v))) continue;
#ifdef PROPRIEDADES_SUBCONJUNTO
    if (Subconjunto && kLeiautesSanitizer.count(NomeLeiaute(v)) == 0) continue;
#else
    (void)Subconjunto;
#endif
    r.push_back(v);
  }
  return r;
}

// ---- What each exception class allows ----

// Whether the mode group of a table event was swapped for another, and nothing else changed: one
// mode group (inclusao, alteracao, exclusao) removed and another added under the same parent, the
// added one holding only groups the removed one held (the identification, and the data but in an
// exclusion). The event's Id is no element of the trees.
bool SoOModo(const TDiferencas& d) {
  const auto modo = [](const std::string& nome) {
    return nome == "inclusao" || nome == "alteracao" || nome == "exclusao";
  };
  const TDiferenca* removido = nullptr;
  const TDiferenca* acrescentado = nullptr;
  for (const TDiferenca& x : d) {
    if (x.tipo == TDiferenca::Valor || !x.no || !modo(x.no->nome)) return false;
    (x.tipo == TDiferenca::Removido ? removido : acrescentado) = &x;
  }
  if (!removido || !acrescentado || d.size() != 2) return false;
  const auto pai = [](const std::string& c) { return c.rfind('/') == std::string::npos ? "" : c.substr(0, c.rfind('/')); };
  if (pai(removido->caminho) != pai(acrescentado->caminho)) return false;
  for (const TNo& f : acrescentado->no->filhos) {
    bool havia = false;
    for (const TNo& g : removido->no->filhos) havia = havia || (g.hash == f.hash && g.nome == f.nome);
    if (!havia) return false;
  }
  return true;
}

bool Cumpre(TClasseExcecao Classe, const TConstrucao& Completo, const TConstrucao& Mudado, const TChaveIni& k) {
  if (!Mudado.construido) return Classe != TClasseExcecao::Nenhuma && NomeiaAChave(Mudado.erro, k.chave);
  if (!Mudado.EsquemaErro().empty() || !Mudado.Arvore() || !Completo.Arvore()) return false;
  const TDiferencas d = MesmoTexto(Completo, Mudado) ? TDiferencas{} : Comparar(*Completo.Arvore(), *Mudado.Arvore());
  switch (Classe) {
    case TClasseExcecao::E1Variante: {
      // Groups swapped under one parent, no value changed.
      bool removido = false, acrescentado = false;
      std::set<std::string> pais;
      for (const TDiferenca& x : d) {
        if (x.tipo == TDiferenca::Valor) return false;
        (x.tipo == TDiferenca::Removido ? removido : acrescentado) = true;
        pais.insert(x.caminho.substr(0, x.caminho.rfind('/')));
      }
      return removido && acrescentado && pais.size() == 1;
    }
    case TClasseExcecao::E3IdentidadeModo:
      return d.empty() || SoOModo(d);
    case TClasseExcecao::E4ValorDoPrograma:
      for (const TDiferenca& x : d) {
        const std::string ultimo = x.caminho.substr(x.caminho.rfind('/') + 1);
        if (!ElementoDaChave(ultimo.substr(0, ultimo.find('[')), k.chave)) return false;
      }
      return true;
    default:
      return false;
  }
}

const TExcecao* ExcecaoDe(const std::string& Tipo, const TChaveIni& k, const std::string& Leiaute) {
  for (const TExcecao& e : kExcecoes)
    if (Tipo == e.tipo && SameText(k.secao, e.secao) && SameText(k.chave, e.chave) && TemLeiaute(e.leiautes, Leiaute))
      return &e;
  return nullptr;
}

const TExcecao* GrupoExigido(const std::string& Tipo, const std::string& Secao, const std::string& Leiaute) {
  for (const TExcecao& e : kGruposExigidos)
    if (Tipo == e.tipo && SameText(Secao, e.secao) && TemLeiaute(e.leiautes, Leiaute)) return &e;
  return nullptr;
}

// ---- One run over a fixture ----

struct TAchado {
  std::string propriedade, fixture, leiaute, secao, chave, passagem, classe, detalhe;
};

// The report's file (ESOCIAL_PROPRIEDADES_RELATORIO), appended to by every test program's shard.
void Relatar(const TAchado& a, const std::string& situacao) {
  AcrescentarAoRelatorio("ESOCIAL_PROPRIEDADES_RELATORIO", a.propriedade + "\t" + a.fixture + "\t" + a.leiaute +
                                                               "\t" + a.secao + "\t" + a.chave + "\t" + a.passagem +
                                                               "\t" + a.classe + "\t" + situacao + "\t" + a.detalhe);
}

// Whether the report asks for the keys that map to no element of their name.
bool MapaPedido() {
  const char* m = std::getenv("ESOCIAL_PROPRIEDADES_MAPA");
  return m && *m && std::getenv("ESOCIAL_PROPRIEDADES_RELATORIO");
}

// The value a key takes when it is given another one: other codes of its schema list, or the
// given text with one character changed (a digit for a digit, a letter for a letter).
std::vector<std::string> OutrosValores(const std::string& v, const std::vector<std::string>& lista) {
  // Every code of the list first (a key whose other codes are mostly refused, as indRetif with a
  // receipt, is probed with one that loads), at most a dozen.
  std::vector<std::string> r;
  for (const std::string& x : lista)
    if (x != v && r.size() < 12) r.push_back(x);
  if (v.empty()) {
    r.push_back("1");
    r.push_back("S");
    return r;
  }
  const auto trocar = [&](size_t p) {
    std::string s = v;
    char& c = s[p];
    if (c >= '0' && c <= '9')
      c = c == '9' ? '8' : static_cast<char>(c + 1);
    else if ((c >= 'a' && c <= 'y') || (c >= 'A' && c <= 'Y'))
      c = static_cast<char>(c + 1);
    else if (c == 'z' || c == 'Z')
      c = static_cast<char>(c - 1);
    else
      return;
    r.push_back(s);
  };
  const size_t ultimo = v.find_last_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  if (ultimo != std::string::npos) {
    trocar(ultimo);
    std::string s = v;
    if (s[ultimo] >= '1' && s[ultimo] <= '9') {
      s[ultimo] = static_cast<char>(s[ultimo] - 1);
      r.push_back(s);
    }
  }
  const size_t primeiro = v.find_first_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  if (primeiro != std::string::npos && primeiro != ultimo) trocar(primeiro);
  // The other modes of a table event.
  for (const char* modo : {"inclusao", "alteracao", "exclusao"})
    if (SameText(v, "inclusao") || SameText(v, "alteracao") || SameText(v, "exclusao"))
      if (!SameText(v, modo)) r.insert(r.begin(), modo);
  // Codes most tables have, for a code whose neighbours are no codes.
  if (v.size() <= 2)
    for (const char* c : {"1", "2", "0", "01", "02", "S", "N"})
      if (c != v && std::find(r.begin(), r.end(), c) == r.end()) r.push_back(c);
  return r;
}

bool SoDigitos(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

bool EmLista(const std::string& v, const std::vector<std::string>& lista) {
  for (const std::string& x : lista) {
    if (x == v) return true;
    if (SoDigitos(x) && SoDigitos(v) && std::stoll(x) == std::stoll(v)) return true;
  }
  return false;
}

// A value that is no code of the key's list: from the schema's list where the layout has one (a
// code of the same width missing from it), else a clearly foreign one ("97", "Z").
std::string ValorEstranho(const std::string& v, const std::vector<std::string>& lista) {
  std::vector<std::string> candidatos;
  if (!lista.empty() && SoDigitos(lista.front())) {
    const size_t largura = lista.front().size();
    candidatos = {std::string(largura, '9'), largura >= 2 ? std::string(largura - 2, '9') + "97" : "9", "97", "997"};
    for (int n = 0; n < 1000; ++n) {
      std::string s = std::to_string(n);
      if (s.size() < largura) s = std::string(largura - s.size(), '0') + s;
      candidatos.push_back(s);
    }
  } else if (!lista.empty()) {
    candidatos = {"Z", "ZZ", "X", "ZZZ"};
  } else if (SoDigitos(v)) {
    candidatos = {v.size() <= 2 ? "97" : v.size() == 3 ? "997" : "9997"};
  } else {
    candidatos = {"Z", "X"};
  }
  for (const std::string& c : candidatos)
    if (c != v && !EmLista(c, lista)) return c;
  return "Z";
}

// A value of each key the fixtures give (the first one), to give a key a probe needs.
const std::map<std::string, std::string>& Amostras() {
  static const std::map<std::string, std::string> m = [] {
    std::map<std::string, std::string> r;
    for (const std::string& nome : FixturesIni()) {
      const TTextoIni t(LerFixture(nome));
      for (const TChaveIni& k : t.Chaves())
        if (!k.valor.empty() && SameText(k.chave, "nrRecibo")) r.emplace(k.chave, k.valor);
    }
    return r;
  }();
  return m;
}

// The text with a key line ("key=value") in the section: the key's own line replaced where the
// section gives it (a key given twice with two values is refused), else added at its start.
std::string Acrescentar(const std::string& Texto, const std::string& Secao, const std::string& Linha) {
  const std::string cabecalho = "[" + Secao + "]";
  const size_t p = Texto.find(cabecalho);
  if (p == std::string::npos) return Texto;
  const size_t fim = Texto.find('\n', p);
  if (fim == std::string::npos) return Texto + "\n" + Linha + "\n";
  const size_t proxima = std::min(Texto.find("\n[", fim), Texto.size());
  const std::string chave = "\n" + Linha.substr(0, Linha.find('=') + 1);
  const size_t dada = Texto.find(chave, fim);
  if (dada != std::string::npos && dada < proxima) {
    const size_t fimDaLinha = std::min(Texto.find('\n', dada + 1), Texto.size());
    return Texto.substr(0, dada + 1) + Linha + Texto.substr(fimDaLinha);
  }
  return Texto.substr(0, fim + 1) + Linha + "\n" + Texto.substr(fim + 1);
}

struct TResultadoFixture {
  std::vector<TAchado> achados;
  std::set<std::string> leiautes;  // the layouts run
  size_t cargas = 0;
  std::vector<std::string> falhas;  // the harness could not run
  std::set<std::pair<const TExcecao*, std::string>> excecoesUsadas;  // the rows (and layouts) that passed a violation
  size_t chavesComLista = 0, chavesCodigo = 0;  // P2: keys whose schema type enumerates its codes
};

// One fixture in one layout.
struct TCaso {
  std::string fixture;
  TVersaoeSocial versao;
};

void PrintTo(const TCaso& c, std::ostream* os) { *os << c.fixture << " " << NomeLeiaute(c.versao); }

// Every fixture of the table in each of its layouts (the sanitizers' build: those of its subset).
std::vector<TCaso> CasosPropriedades() {
  std::vector<TCaso> r;
  for (const TFixtureLeiautes& f : kFixtures) {
#ifdef PROPRIEDADES_SUBCONJUNTO
    // The key lines, counted without the reader (the cases are made before main).
    std::ifstream in(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/" + f.fixture, std::ios::binary);
    size_t chaves = 0;
    for (std::string linha; std::getline(in, linha);)
      chaves += linha.find('=') != std::string::npos && linha.find('[') != 0;
    if (chaves > kChavesSanitizer) continue;
#endif
    for (TVersaoeSocial v : Versoes(f.leiautes, true)) r.push_back({f.fixture, v});
  }
  return r;
}

std::string SecaoSeguinte(const std::string& Secao);
bool TemSecao(const TTextoIni& t, const std::string& Secao);

enum class TPropriedade { P1, P2, P6 };
const char* NomePropriedade(TPropriedade p) {
  return p == TPropriedade::P1 ? "P1" : p == TPropriedade::P2 ? "P2" : "P6";
}

// The keys one run takes, "section\tkey" in lower case (every key when empty).
using TFiltro = std::set<std::string>;
std::string ChaveDoFiltro(const std::string& Secao, const std::string& Chave) {
  std::string r = Secao + "\t" + Chave;
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}
bool NoFiltro(const TFiltro& f, const TChaveIni& k) { return f.empty() || f.count(ChaveDoFiltro(k.secao, k.chave)) > 0; }

// The schema paths of the elements named Nome (letter case aside), from the event's root, cached.
class TLugares {
public:
  explicit TLugares(const esocialtest::SchemaEvento& s) : FSchema(s) {}
  const std::vector<std::string>& De(const std::string& Nome) {
    auto it = FCache.find(Minusculas(Nome));
    if (it != FCache.end()) return it->second;
    return FCache[Minusculas(Nome)] = FSchema.OndeHa(Nome, true);
  }

private:
  static std::string Minusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  const esocialtest::SchemaEvento& FSchema;
  std::map<std::string, std::vector<std::string>> FCache;
};

// P6 over one fixture: every value given is in the event (as given, or converted), or the layout
// has no element of the key in the section's place; every section that gives a value contributes
// to the event, or the layout has no place for it.
void RodarP6(const TCaso& f, const TTextoIni& texto, const TConstrucao& completo, esocialtest::SchemaEvento& schema,
             const std::string& tipo, const TFiltro& filtro, TResultadoFixture& r) {
  const std::string leiaute = NomeLeiaute(f.versao);
  TLugares lugares(schema);
  const TNo& evento = *completo.Arvore();
  // Each section's place in the event: the paths (below the event's root) of the groups its given
  // keys are written in.
  // Only a value the text gives once tells a place: a code or a town given in several sections
  // would be found in another section's group.
  std::map<std::string, int> vezes;
  for (const TChaveIni& k : texto.Chaves())
    if (!k.valor.empty()) ++vezes[SemAcentos(k.valor)];
  std::map<std::string, std::set<std::string>> lugarDaSecao;
  std::map<std::string, bool> carregada;
  for (const TChaveIni& k : texto.Chaves()) {
    if (k.valor.empty() || vezes[SemAcentos(k.valor)] > 1) continue;
    for (const TCandidato& c : ElementosDaChave(evento, k)) {
      const std::vector<std::string> n = AbaixoDaRaiz(c);
      lugarDaSecao[k.secao].insert(esocialtest::Juntar(n, 0, n.empty() ? 0 : n.size() - 1));
      carregada[k.secao] = true;
    }
  }
  // The schema places of the elements named after the section (its group), for a section none of
  // whose values is in the event.
  const auto temLugarSob = [&](const std::string& Pai, const std::string& Chave) {
    for (const std::string& c : lugares.De(NomeDoElemento(Chave))) {
      if (Pai.empty()) {
        if (c.find('/') == std::string::npos) return true;
        continue;
      }
      // A child of the group itself.
      if (c.size() > Pai.size() && c.compare(0, Pai.size(), Pai) == 0 && c[Pai.size()] == '/' &&
          c.find('/', Pai.size() + 1) == std::string::npos)
        return true;
    }
    return false;
  };
  // The places of a section's parent: the sections whose number is the longest proper beginning
  // of its number and whose values are in the event.
  const auto LugaresDoPai = [&](const std::string& Secao) {
    std::set<std::string> r;
    const std::string numero = Secao.substr(BaseDaSecao(Secao).size());
    size_t maior = 0;
    for (const auto& [s, lugaresDela] : lugarDaSecao) {
      const std::string n = s.substr(BaseDaSecao(s).size());
      if (n.empty() || n.size() >= numero.size() || numero.compare(0, n.size(), n) != 0 || n.size() < maior) continue;
      if (n.size() > maior) r.clear();
      maior = n.size();
      r.insert(lugaresDela.begin(), lugaresDela.end());
    }
    return r;
  };
  std::set<std::string> secoesRelatadas;
  for (const TChaveIni& k : texto.Chaves()) {
    if (k.valor.empty()) continue;
    if (!NoFiltro(filtro, k)) continue;
    if (!ElementosDaChave(evento, k).empty()) continue;
    std::string onde;  // the place where the layout has the key's element
    if (carregada[k.secao]) {
      for (const std::string& pai : lugarDaSecao[k.secao])
        if (temLugarSob(pai, k.chave)) onde = pai;
    } else {
      // No value of the section is in the event: the layout's groups named after it, under the
      // place of its parent where the text shows one (a section of the text whose number begins
      // the section's number, the longest such, with values in the event): the convocations of a
      // statement [infoTrabInterm00101] belong to [dmDev001], not to a remuneration item's list
      // of the same name.
      const std::set<std::string> pais = LugaresDoPai(k.secao);
      for (const std::string& pai : lugares.De(BaseDaSecao(k.secao))) {
        bool sobOPai = pais.empty();
        for (const std::string& p : pais)
          sobOPai = sobOPai || (pai.size() > p.size() && pai.compare(0, p.size(), p) == 0 && pai[p.size()] == '/' &&
                                pai.find('/', p.size() + 1) == std::string::npos);
        if (sobOPai && temLugarSob(pai, k.chave)) onde = pai;
      }
    }
    if (onde.empty()) continue;  // no element of the key there: a value the layout does not take
    const TChaveIni* chave = &k;
    if (const TExcecao* e = ExcecaoDe(tipo, *chave, leiaute); e && e->classe != TClasseExcecao::Nenhuma) {
      r.excecoesUsadas.insert({e, leiaute});
      continue;
    }
    // A value the reader leaves out for a reason of the text (the other side of a layout's choice, a
    // key a code leaves without its element) is named with that reason and its line: not lost.
    if (NaoEnviadaComMotivo(completo, k)) continue;
    std::string noEvento;  // what the event has under the key's name
    for (const TCandidato& c : ElementosPeloNome(evento, k)) {
      const TNo* n = &evento;
      for (size_t i : c.indices) n = &n->filhos[i];
      noEvento += (noEvento.empty() ? "" : ", ") + ("'" + n->texto + "'");
    }
    r.achados.push_back({"P6", f.fixture, leiaute, k.secao, k.chave, "dado", NomeClasse(TClasse::Perda),
                         "'" + k.valor + "' não está no evento; o leiaute tem o elemento em " + onde +
                             (carregada[k.secao] ? "" : " (nenhum valor da seção está no evento)") +
                             (noEvento.empty() ? "" : "; o evento tem " + noEvento)});
  }
}

// Runs P1 (the passes removida and esvaziada), P2 or P6 over one fixture in one layout.
TResultadoFixture Rodar(const TCaso& f, TPropriedade Propriedade, const TFiltro& filtro = {}) {
  TResultadoFixture r;
  const bool P1 = Propriedade == TPropriedade::P1;
  const TTextoIni texto(LerFixture(f.fixture));
  {
    const TVersaoeSocial v = f.versao;
    const std::string leiaute = NomeLeiaute(v);
    r.leiautes.insert(leiaute);
    TConstrutorIni construtor(v);
    const TConstrucao completo = construtor.Construir(texto.Texto());
    ++r.cargas;
    if (const std::string falha = FalhaDoCompleto(completo, f.fixture, leiaute); !falha.empty()) {
      r.falhas.push_back(falha);
      return r;
    }
    const std::string raiz = TipoEventoToTag(completo.tipo);
    const std::string tipo = TipoEventoToStr(completo.tipo);
    esocialtest::SchemaEvento schema(std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(v), raiz);
    if (Propriedade == TPropriedade::P6) {
      RodarP6(f, texto, completo, schema, tipo, filtro, r);
      return r;
    }
    std::unique_ptr<esocialtest::SchemaEvento> schema2x;
    std::map<std::string, bool> exigidoPorAssinatura;
    const auto& chaves = texto.Chaves();
    for (size_t i = 0; i < chaves.size(); ++i) {
      const TChaveIni& k = chaves[i];
      if (!NoFiltro(filtro, k)) continue;
      // The key's element in the complete event and the list of its schema type (the schema's
      // paths run below the event's root element).
      const std::vector<TCandidato> candidatos = ElementosDaChave(*completo.Arvore(), k);
      const bool escritoNoCompleto = !candidatos.empty();
      std::vector<std::string> lista;
      std::string base;
      if (escritoNoCompleto)
        for (const auto& passos : schema.Caminhos(AbaixoDaRaiz(candidatos.front()))) {
          const auto t = schema.TipoSimplesDe(passos.back().elemento);
          if (!t.valores.empty() && lista.empty()) lista = t.valores;
          if (base.empty()) base = t.base;
        }
      if (!P1 && escritoNoCompleto) {
        ++r.chavesCodigo;
        if (!lista.empty()) ++r.chavesComLista;
      }
      // Whether the layout requires the key's element where the event has it (asked once, on a
      // refusal): the complete event less it, and the groups it leaves empty, fails the schema.
      std::optional<bool> exigido;
      const std::function<bool()> Exigido = [&]() {
        if (!exigido) {
          exigido = false;
          for (const TCandidato& c : candidatos.empty() ? ElementosPeloNome(*completo.Arvore(), k) : candidatos) {
            // The verdict depends on the element's path and its siblings at each level: the items
            // of a list written alike share it.
            std::string assinatura;
            const TNo* n = completo.Arvore();
            for (size_t i : c.indices) {
              for (const TNo& irmao : n->filhos) assinatura += irmao.nome + ",";
              assinatura += "#" + std::to_string(&n->filhos[i] - n->filhos.data()) + "/";
              n = &n->filhos[i];
            }
            assinatura += "@" + c.atributo;
            auto it = exigidoPorAssinatura.find(assinatura);
            if (it == exigidoPorAssinatura.end())
              it = exigidoPorAssinatura
                       .emplace(assinatura, !(c.atributo.empty() ? completo.EsquemaSem(c.indices)
                                                                 : completo.EsquemaSemAtributo(c.indices, c.atributo))
                                                .empty())
                       .first;
            if (it->second) exigido = true;
          }
        }
        return *exigido;
      };
      // The key alone gives a value in a list item followed by another: without it the item is
      // blank, and the list would end before the next one.
      bool unicaDoItem = !SecaoSeguinte(k.secao).empty() && TemSecao(texto, SecaoSeguinte(k.secao));
      for (const TChaveIni& o : chaves)
        if (&o != &k && SameText(o.secao, k.secao) && !o.valor.empty()) unicaDoItem = false;
      // The codes to probe a key with: its list in this layout or, for a key this layout does not
      // write, the list of the element of its name in 2.05.00 (a reader may check a code the
      // layout has no place for).
      std::vector<std::string> sondas = lista;
      if (sondas.empty() && !k.valor.empty() && k.valor.size() <= 4) {
        if (!schema2x)
          schema2x = std::make_unique<esocialtest::SchemaEvento>(
              std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(ve02_05_00), raiz);
        for (const std::string& onde : schema2x->OndeHa(NomeDoElemento(k.chave), true)) {
          for (const auto& passos : schema2x->Caminhos(esocialtest::Partes(onde, '/')))
            if (sondas.empty()) sondas = schema2x->TipoSimplesDe(passos.back().elemento).valores;
          if (!sondas.empty()) break;
        }
      }
      // Whether another value of the key changes the event (asked once, when needed). A value
      // refused for want of another key of the section (nrRecibo of a retification) is tried
      // again with that key given as a fixture gives it.
      std::optional<bool> escrito;
      std::string mudanca;     // what the other value changed
      bool tocaChave = false;  // ... in the key's element
      bool indeterminado = false, indeterminadoRelatado = false;
      const auto Escrito = [&]() {
        if (!escrito) {
          escrito = false;
          // A key the layout has no element for anywhere: its value cannot be written (P6 checks
          // that the event carries nothing of it), nothing to probe.
          if (!escritoNoCompleto && schema.OndeHa(NomeDoElemento(k.chave), true).empty()) return false;
          std::string recusas;
          bool construiu = false;
          for (const std::string& outro : OutrosValores(k.valor, sondas)) {
            TConstrucao c = construtor.Construir(texto.Com(i, outro));
            ++r.cargas;
            if (!c.construido)
              for (const auto& [chave, amostra] : Amostras())
                if (EErroDaChave(c.erro, raiz, k.secao, chave)) {
                  c = construtor.Construir(Acrescentar(texto.Com(i, outro), k.secao, chave + "=" + amostra));
                  ++r.cargas;
                  break;
                }
            if (!c.construido) {
              recusas += (recusas.empty() ? "" : " | ") + ("'" + outro + "': " + c.erro);
              continue;
            }
            construiu = true;
            if (MesmoTexto(completo, c)) break;
            if (!c.Arvore()) continue;
            const TDiferencas d = Comparar(*completo.Arvore(), *c.Arvore());
            escrito = !d.empty();
            tocaChave = TocaAChave(d, k.chave);
            mudanca = "'" + outro + "': " + Resumo(d, 200);
            break;
          }
          // No other value loads: whether a default equal to the given value was written cannot
          // be told (the report lists these keys).
          indeterminado = !construiu;
          if (indeterminado) mudanca = recusas;
        }
        return *escrito;
      };
      // As the verdicts ask it: a key no other value of which loads is listed in the report.
      const std::function<bool()> EscritoNoVeredito = [&]() {
        const bool e = Escrito();
        if (indeterminado && !indeterminadoRelatado) {
          indeterminadoRelatado = true;
          Relatar({NomePropriedade(Propriedade), f.fixture, leiaute, k.secao, k.chave, "-", "indeterminado", mudanca},
                  "info");
        }
        return e;
      };
      // The map of keys to elements (report mode): a key whose other value changes no element of
      // its name is read into an element of another name.
      if (P1 && MapaPedido() && Escrito() && !tocaChave)
        Relatar({"MAPA", f.fixture, leiaute, k.secao, k.chave, "-", "sem-elemento", mudanca}, "info");
      const auto registrar = [&](TPassagem p, const TConstrucao& mudado, const std::optional<TViolacao>& viol) {
        if (!viol) return;
        // A key may have two rows, one for each outcome its fixtures show (indRetif 2 decides
        // nrRecibo; indRetif 1 is what the reader takes without it).
        for (const TExcecao& e : kExcecoes)
          if (tipo == e.tipo && SameText(k.secao, e.secao) && SameText(k.chave, e.chave) &&
              TemLeiaute(e.leiautes, leiaute) && Cumpre(e.classe, completo, mudado, k)) {
            r.excecoesUsadas.insert({&e, leiaute});
            return;
          }
        // The key alone gives its item's value, and another item follows: without it the item is
        // blank, and a list of the INI texts ends at its first blank section, so the next item would
        // come after the end. The reader names the key whose absence leaves the gap: the text's
        // own format refuses it, whatever the layout lets go.
        if (viol->classe == TClasse::Recusa && unicaDoItem) return;
        const std::string classe = NomeClasse(viol->classe);
        r.achados.push_back({NomePropriedade(Propriedade), f.fixture, leiaute, k.secao, k.chave, NomePassagem(p),
                             classe, viol->detalhe});
      };
      if (P1) {
        const TConstrucao sem = construtor.Construir(texto.Sem(i));
        ++r.cargas;
        const std::optional<TViolacao> semChave = AvaliarSemChave(completo, sem, raiz, k, EscritoNoVeredito, Exigido);
        registrar(TPassagem::Removida, sem, semChave);
        if (!k.valor.empty()) {
          const TConstrucao vazio = construtor.Construir(texto.Com(i, ""));
          ++r.cargas;
          // The same text as without the key: the same verdict.
          if (MesmoTexto(sem, vazio) || (!sem.construido && !vazio.construido && sem.erro == vazio.erro))
            registrar(TPassagem::Esvaziada, sem, semChave);
          else
            registrar(TPassagem::Esvaziada, vazio,
                      AvaliarSemChave(completo, vazio, raiz, k, EscritoNoVeredito, Exigido));
        }
        continue;
      }
      // P2: a code (the schema's list, or a short code of up to four characters that is no amount
      // or date: the reader's converters refuse a foreign one, or it is written as given).
      if (!escritoNoCompleto) continue;
      const bool curto = k.valor.size() <= 4 && base != "decimal" && base != "double" && base != "date" &&
                         base != "dateTime" && base != "gYearMonth" && base != "gYear" && base != "time";
      if (lista.empty() && !curto) continue;
      const std::string estranho = ValorEstranho(k.valor, lista);
      const TConstrucao fora = construtor.Construir(texto.Com(i, estranho));
      ++r.cargas;
      std::optional<TViolacao> viol = AvaliarForaDaLista(completo, fora, k, estranho, EscritoNoVeredito);
      if (viol) viol->detalhe = "'" + estranho + "': " + viol->detalhe;
      registrar(TPassagem::ForaDaLista, fora, viol);
    }
  }
  return r;
}

// ---- P4: valid variations of a text build ----

// The section's number (its trailing digits) and the next one of the same width ("dependente02"
// gives "dependente03"); empty when the section has no number or the next one does not fit.
std::string SecaoSeguinte(const std::string& Secao) {
  const std::string base = BaseDaSecao(Secao);
  const std::string numero = Secao.substr(base.size());
  if (numero.empty() || numero.size() > 18 || base.empty()) return "";
  std::string s = std::to_string(std::stoll(numero) + 1);
  if (s.size() > numero.size()) return "";
  return base + std::string(numero.size() - s.size(), '0') + s;
}

bool TemSecao(const TTextoIni& t, const std::string& Secao) {
  for (const std::string& s : t.Secoes())
    if (SameText(s, Secao)) return true;
  return false;
}

// The differences of two built events as one line ("" when the same).
std::string Diferenca(const TNo& Esperado, const TConstrucao& Obtido) {
  if (!Obtido.construido) return "recusado: " + Obtido.erro;
  if (!Obtido.Arvore()) return "XML ilegível";
  const TDiferencas d = Comparar(Esperado, *Obtido.Arvore());
  return d.empty() ? "" : Resumo(d);
}

// What a run over a fixture in one layout starts from: the text, the layout's name, a builder and
// the complete text's event (its load counted in R); carregou false, the failure noted in R, when
// the complete text does not load.
struct TRodada {
  TRodada(const TCaso& f, TResultadoFixture& R)
      : texto(LerFixture(f.fixture)), leiaute(NomeLeiaute(f.versao)), construtor(f.versao),
        completo(construtor.Construir(texto.Texto())) {
    R.leiautes.insert(leiaute);
    ++R.cargas;
    const std::string falha = FalhaDoCompleto(completo, f.fixture, leiaute);
    if (!falha.empty()) R.falhas.push_back(falha);
    carregou = falha.empty();
  }
  const TTextoIni texto;
  const std::string leiaute;
  TConstrutorIni construtor;
  const TConstrucao completo;
  bool carregou = false;
};

// P4 over one fixture in one layout: each section whose group the layout lets go taken away whole
// gives the event less that group; every key whose element the layout lets go taken away at once
// gives an event; after the last item of each numbered list, a blank template section (its keys
// present, empty) and a section without keys give the same event; a section that gives values
// without its list's first key is that key's error where the layout writes the list, and no
// refusal where it does not.
TResultadoFixture RodarP4(const TCaso& f) {
  TResultadoFixture r;
  TRodada rodada(f, r);
  if (!rodada.carregou) return r;
  const TTextoIni& texto = rodada.texto;
  const std::string& leiaute = rodada.leiaute;
  TConstrutorIni& construtor = rodada.construtor;
  const TConstrucao& completo = rodada.completo;
  const std::string raiz = TipoEventoToTag(completo.tipo);
  const std::string tipo = TipoEventoToStr(completo.tipo);
  const TNo& evento = *completo.Arvore();
  const auto achar = [&](const std::string& Secao, const std::string& Chave, const std::string& Classe,
                         const std::string& Detalhe) {
    r.achados.push_back({"P4", f.fixture, leiaute, Secao, Chave, "variacao", Classe, Detalhe});
  };
  const auto& chaves = texto.Chaves();
  // The element of each key given (one, or none when the event has none or several may be it).
  std::vector<std::optional<TCandidato>> elemento(chaves.size());
  std::map<std::string, bool> secaoEscrita;  // a value of the section is in the event
  // A value found outside a group named after its section tells the section's place only when the
  // text gives it once: a CPF given for the beneficiary and for each alimony is the beneficiary's
  // where the layout writes no alimony.
  std::map<std::string, int> vezes;
  for (const TChaveIni& k : chaves)
    if (!k.valor.empty()) ++vezes[k.valor];
  for (size_t i = 0; i < chaves.size(); ++i) {
    if (chaves[i].valor.empty()) continue;
    const std::vector<TCandidato> c = ElementosDaChave(evento, chaves[i]);
    // Under the section's group: an element below it, or an attribute of it (2.05.00's producers).
    const auto naSecao = [&](const TCandidato& x) {
      for (const std::string& nome : x.nomes)
        if (SameText(nome, BaseDaSecao(chaves[i].secao))) return true;
      return false;
    };
    if (!c.empty() && (naSecao(c.front()) || vezes[chaves[i].valor] == 1))
      secaoEscrita[MinusculoTeste(chaves[i].secao)] = true;
    if (c.size() == 1) elemento[i] = c.front();
  }
  const auto primeiraDe = [&](const std::string& Secao) -> const TChaveIni* {
    for (const TChaveIni& k : chaves)
      if (SameText(k.secao, Secao)) return &k;
    return nullptr;
  };
  // A list item taken away with another after it leaves a gap: the list ends there (the INI
  // format's rule), and the item after it is refused naming the gap, never dropped in silence.
  // Built (an item told by several sections keeps the others), the event has at most one item of
  // the list fewer than the complete one (the items are counted by the section's element name).
  const std::function<size_t(const TNo&, const std::string&)> contar = [&](const TNo& n, const std::string& Nome) {
    size_t c = 0;
    for (const TNo& f : n.filhos) c += (SameText(f.nome, Nome) ? 1 : 0) + contar(f, Nome);
    return c;
  };
  const auto lacuna = [&](const std::string& Secao, const std::string& Seguinte) {
    const TConstrucao sem = construtor.Construir(texto.SemSecao(Secao));
    ++r.cargas;
    if (!sem.construido) {
      if (MinusculoTeste(sem.erro).find("[" + MinusculoTeste(Secao) + "]") == std::string::npos)
        achar(Secao, "-", "gap", "recusado sem nomear a lacuna: " + sem.erro);
      return;
    }
    if (!sem.Arvore()) return achar(Secao, "-", "gap", "XML ilegível");
    const std::string nome = BaseDaSecao(Secao);
    const size_t antes = contar(evento, nome), depois = contar(*sem.Arvore(), nome);
    if (depois + 1 < antes)
      achar(Seguinte, "-", "gap",
            "construído com " + std::to_string(depois) + " de " + std::to_string(antes) + " " + nome +
                ": o item depois da lacuna foi deixado de fora, sem erro");
  };
  // Each section taken away whole, where the layout lets its group go and the text stays whole
  // (the event's own section is left alone; a list item followed by another makes a gap, above).
  for (size_t s = 1; s < texto.Secoes().size(); ++s) {
    const std::string& secao = texto.Secoes()[s];
    const std::string seguinte = SecaoSeguinte(secao);
    if (!seguinte.empty() && TemSecao(texto, seguinte)) {
      lacuna(secao, seguinte);
      continue;
    }
    std::vector<std::vector<size_t>> tirar;
    bool claro = true;
    for (size_t i = 0; i < chaves.size(); ++i) {
      if (!SameText(chaves[i].secao, secao) || chaves[i].valor.empty()) continue;
      if (elemento[i])
        tirar.push_back(elemento[i]->indices);
      else if (!ElementosDaChave(evento, chaves[i]).empty())
        claro = false;  // several elements may be the key's
    }
    if (!claro) continue;
    std::string esquema;
    const std::optional<TNo> esperado = completo.ArvoreSem(tirar, esquema);
    if (!esperado || !esquema.empty()) continue;  // the layout requires the group there
    const TConstrucao sem = construtor.Construir(texto.SemSecao(secao));
    ++r.cargas;
    // The schema lets the group go, but a rule of the layout (an E6 row, quoting it) requires a key
    // of the section given the text's other values: the refusal naming that key is right.
    if (!sem.construido) {
      const TExcecao* regra = nullptr;
      for (const TChaveIni& k : chaves)
        if (SameText(k.secao, secao) && EErroDaChave(sem.erro, raiz, secao, k.chave))
          if (const TExcecao* e = ExcecaoDe(tipo, k, leiaute); e && e->classe == TClasseExcecao::E6RegraDoLeiaute)
            regra = e;
      if (regra) {
        r.excecoesUsadas.insert({regra, leiaute});
        continue;
      }
    }
    const std::string d = Diferenca(*esperado, sem);
    if (d.empty()) continue;
    // A rule of the layout requires the group given the text's other values (the schema cannot
    // say it): the refusal naming the section's required key is the right outcome.
    if (const TExcecao* g = GrupoExigido(tipo, secao, leiaute);
        g && !sem.construido && NomeiaAChave(sem.erro, g->chave) &&
        sem.erro.find("[" + secao + "]") != std::string::npos) {
      r.excecoesUsadas.insert({g, leiaute});
      continue;
    }
    achar(secao, "-", "section-removed", d);
  }
  // Every key the layout lets go taken away at once (but the first key of a list item, which
  // opens it, and the keys with a row of the exceptions table).
  {
    std::vector<size_t> opcionais;
    std::vector<std::vector<size_t>> tirar;
    for (size_t i = 0; i < chaves.size(); ++i) {
      const TChaveIni& k = chaves[i];
      if (!SecaoSeguinte(k.secao).empty() && primeiraDe(k.secao) == &k) continue;
      if (ExcecaoDe(tipo, k, leiaute)) continue;
      if (k.valor.empty()) {
        opcionais.push_back(i);
        continue;
      }
      // An attribute's own requirement decides, not its element's (vlrTotAquis of S-1250's tpAquis).
      if (!elemento[i] || !(elemento[i]->atributo.empty()
                                ? completo.EsquemaSem(elemento[i]->indices)
                                : completo.EsquemaSemAtributo(elemento[i]->indices, elemento[i]->atributo))
                               .empty())
        continue;
      opcionais.push_back(i);
      tirar.push_back(elemento[i]->indices);
    }
    if (!opcionais.empty()) {
      const TConstrucao sem = construtor.Construir(texto.SemChaves(opcionais));
      ++r.cargas;
      if (!sem.construido)
        achar("-", "-", "optional-all", "recusado sem as " + std::to_string(opcionais.size()) + " chaves opcionais: " + sem.erro);
      else if (!sem.EsquemaErro().empty())
        achar("-", "-", "optional-all", "fora do schema: " + sem.EsquemaErro());
    }
  }
  // After the last item of each numbered list.
  for (const std::string& secao : texto.Secoes()) {
    const std::string nova = SecaoSeguinte(secao);
    if (nova.empty() || TemSecao(texto, nova)) continue;
    std::string modelo = "\n[" + nova + "]\n", semPrimeira = "\n[" + nova + "]\n";
    const TChaveIni* primeira = primeiraDe(secao);
    bool outroValor = false;
    for (const TChaveIni& k : chaves) {
      if (!SameText(k.secao, secao)) continue;
      modelo += k.chave + "=\n";
      if (&k == primeira) continue;
      semPrimeira += k.chave + "=" + k.valor + "\n";
      outroValor = outroValor || !k.valor.empty();
    }
    for (const auto& [variante, extra] : {std::pair<const char*, std::string>{"template-blank", modelo},
                                          {"template-empty", "\n[" + nova + "]\n"}}) {
      const TConstrucao c = construtor.Construir(texto.Texto() + extra);
      ++r.cargas;
      if (MesmoTexto(completo, c)) continue;
      const std::string d = Diferenca(evento, c);
      if (!d.empty()) achar(nova, "-", variante, d);
    }
    if (!primeira || !outroValor) continue;
    const TConstrucao c = construtor.Construir(texto.Texto() + semPrimeira);
    ++r.cargas;
    if (secaoEscrita[MinusculoTeste(secao)]) {
      // The key's error (the list's first key, or a key the reader requires of the item); built,
      // the item must be in the event (the reader opens the list by another key), never dropped.
      bool erroDoItem = false;
      for (const TChaveIni& k : chaves)
        if (SameText(k.secao, secao) && !c.construido && EErroDaChave(c.erro, raiz, nova, k.chave)) erroDoItem = true;
      // A section numbered like a list's next item may be no item of its own list: a group of an
      // item of another list past that list's end (the complement of an agent not given) is
      // refused as after the end; an item told by several sections whose other section holds a
      // group it requires ([infoAtestado3] without [emitente3], required in 2.04.01) is that
      // section's required-key error; a section numbered after the last item of its parent's list
      // ([detPgtoBenPr03] of a third payment the text does not give) belongs to no item and is
      // refused naming it. Each names the section, and nothing is dropped.
      if (!c.construido && (EGrupoAposOFimDeOutraLista(c.erro, raiz, nova) || EErroDeOutraSecaoDoItem(c.erro, raiz, nova) ||
                            c.erro.find("seção [" + nova + "]: a lista terminou antes") != std::string::npos))
        erroDoItem = true;
      if (c.construido ? MesmoTexto(completo, c) || Diferenca(evento, c).empty() : !erroDoItem)
        achar(nova, primeira->chave, "no-first-key",
              c.construido ? "construído sem o item, nem erro" : "outro erro: " + c.erro);
    } else if (!c.construido && c.erro.find("seção [" + nova + "]: a lista terminou antes") == std::string::npos) {
      // (A section of an item the text does not give is refused naming it, written list or not.)
      achar(nova, primeira->chave, "unwritten-list", "recusado, mas o leiaute não escreve a lista: " + c.erro);
    }
  }
  return r;
}

// ---- P7: one section taken away ----

// The facts an event carries: each leaf element's name and text, and each attribute's name and
// value (2.05.00 writes some groups' keys so), in lower case names, as many times as written.
using TFatos = std::multiset<std::pair<std::string, std::string>>;
void Fatos(const TNo& n, TFatos& r) {
  for (const auto& [nome, valor] : n.atributos) r.emplace(MinusculoTeste(nome), valor);
  if (n.filhos.empty()) r.emplace(MinusculoTeste(n.nome), n.texto);
  for (const TNo& f : n.filhos) Fatos(f, r);
}

// The trailing digits of a section's name.
std::string NumeroDaSecao(const std::string& Secao) { return Secao.substr(BaseDaSecao(Secao).size()); }

// The sections a refusal names ("seção [X]"), in order.
std::vector<std::string> SecoesNomeadas(const std::string& Erro) {
  std::vector<std::string> r;
  for (size_t p = Erro.find("seção ["); p != std::string::npos; p = Erro.find("seção [", p + 1)) {
    const size_t a = p + std::string("seção [").size();
    const size_t b = Erro.find(']', a);
    if (b != std::string::npos) r.push_back(Erro.substr(a, b - a));
  }
  return r;
}

// P7 over one fixture in one layout: each section taken away whole makes the load fail naming a
// section (of the text, or the one taken away), or gives the complete text's event less that
// section's facts: every value of every other section that the complete event carries is still
// carried. A refusal of a section not read names the item taken away above it: the section refused
// is numbered under it.
TResultadoFixture RodarP7(const TCaso& f) {
  TResultadoFixture r;
  TRodada rodada(f, r);
  if (!rodada.carregou) return r;
  const TConstrucao& completo = rodada.completo;
  TFatos fatosCompleto;
  Fatos(*completo.Arvore(), fatosCompleto);
  const auto achar = [&](const std::string& Secao, const std::string& Classe, const std::string& Detalhe) {
    r.achados.push_back({"P7", f.fixture, rodada.leiaute, Secao, "-", "secao-removida", Classe, Detalhe});
  };
  // The key lines of each section.
  std::map<std::string, std::vector<const TChaveIni*>> chavesDa;
  for (const TChaveIni& k : rodada.texto.Chaves()) chavesDa[MinusculoTeste(k.secao)].push_back(&k);
  for (const std::string& secao : rodada.texto.Secoes()) {
    const TConstrucao sem = rodada.construtor.Construir(rodada.texto.SemSecao(secao));
    ++r.cargas;
    // Without its first section the text names no event.
    if (!sem.construido && secao == rodada.texto.Secoes().front() && sem.erro == "tipo de evento não identificado") continue;
    if (!sem.construido) {
      const std::vector<std::string> nomeadas = SecoesNomeadas(sem.erro);
      bool nomeiaUma = false;
      for (const std::string& n : nomeadas) nomeiaUma = nomeiaUma || SameText(n, secao) || TemSecao(rodada.texto, n);
      if (!nomeiaUma) {
        achar(secao, "refusal", "recusado sem nomear uma seção do texto: " + sem.erro);
        continue;
      }
      // "a seção [X] não foi lida: não há a seção [Y] acima dela": Y is the section taken away (or
      // one the text never gave) and, numbered, X is numbered under it.
      if (sem.erro.find("] não foi lida: não há a seção [") != std::string::npos && nomeadas.size() >= 2) {
        const std::string& orfa = nomeadas[0];
        const std::string& acima = nomeadas[1];
        const std::string n = NumeroDaSecao(orfa), m = NumeroDaSecao(acima);
        if (!(SameText(acima, secao) || !TemSecao(rodada.texto, acima)) ||
            (!m.empty() && (n.size() <= m.size() || n.compare(0, m.size(), m) != 0)))
          achar(secao, "refusal", "seção não lida sob um item que não é o tirado: " + sem.erro);
      }
      continue;
    }
    if (!sem.Arvore()) {
      achar(secao, "other", "XML ilegível");
      continue;
    }
    if (MesmoTexto(completo, sem)) continue;
    TFatos fatosSem;
    Fatos(*sem.Arvore(), fatosSem);
    TFatos perdidos;
    std::set_difference(fatosCompleto.begin(), fatosCompleto.end(), fatosSem.begin(), fatosSem.end(),
                        std::inserter(perdidos, perdidos.end()));
    // Each fact lost is the section's own (one of its keys gives it), or a fact of no key (the
    // writer's own); a fact another section gives is lost with it. But a copy the complete event
    // wrote inside the group taken away, of a fact the event still carries: a section several
    // groups take (S-2400's [infoPenMorte] in each benefit) goes with one of them, and stays in
    // the others.
    TFatos doGrupo;
    const std::function<void(const TNo&)> noGrupo = [&](const TNo& n) {
      if (SameText(n.nome, BaseDaSecao(secao)))
        Fatos(n, doGrupo);
      else
        for (const TNo& filho : n.filhos) noGrupo(filho);
    };
    noGrupo(*completo.Arvore());
    std::map<std::pair<std::string, std::string>, size_t> daSecao, copiasDoGrupo;
    std::string detalhe;
    for (const auto& fato : perdidos) {
      size_t& usados = daSecao[fato];
      size_t proprias = 0;
      for (const TChaveIni* k : chavesDa[MinusculoTeste(secao)])
        if (!k->valor.empty() && ElementoDaChave(fato.first, k->chave) && CarregaOValor(fato.second, k->valor))
          ++proprias;
      if (usados < proprias) {
        ++usados;
        continue;
      }
      size_t& copias = copiasDoGrupo[fato];
      if (fatosSem.count(fato) > 0 && copias + proprias < doGrupo.count(fato)) {
        ++copias;
        continue;
      }
      // (A fact the writer names in the Log as not sent is not lost without a word.)
      const auto noLog = [&](const TChaveIni& k) {
        for (const std::string& a : sem.alertas)
          if (NomeiaAChave(a, BaseDaSecao(k.secao)) || NomeiaAChave(a, k.chave)) return true;
        return false;
      };
      for (const TChaveIni& k : rodada.texto.Chaves())
        if (!SameText(k.secao, secao) && !k.valor.empty() && ElementoDaChave(fato.first, k.chave) &&
            CarregaOValor(fato.second, k.valor) && !noLog(k)) {
          if (detalhe.size() < 400)
            detalhe += (detalhe.empty() ? "" : "; ") + ("[" + k.secao + "] " + k.chave + "='" + k.valor + "'");
          break;
        }
    }
    if (!detalhe.empty()) achar(secao, "lost", "construído sem fatos de outras seções: " + detalhe);
  }
  return r;
}

// The violations against the pending list: a new one fails, a pending one gone fails.
void Conferir(const TCaso& f, const TResultadoFixture& r, const std::string& Propriedade) {
  for (const std::string& falha : r.falhas) ADD_FAILURE() << falha;
  std::set<std::string> vistos;  // pending rows seen, by "section\tkey\tclass\tlayout"
  int novos = 0;
  for (const TAchado& a : r.achados) {
    bool pendente = false;
    for (const TPendente& p : kPendentes)
      if (Propriedade == p.propriedade && a.fixture == p.fixture && a.secao == p.secao && a.chave == p.chave &&
          a.classe == p.classe && TemLeiaute(p.leiautes, a.leiaute))
        pendente = true;
    Relatar(a, pendente ? "pendente" : "nova");
    if (pendente) {
      vistos.insert(a.secao + "\t" + a.chave + "\t" + a.classe + "\t" + a.leiaute);
      continue;
    }
    if (++novos <= 50)
      ADD_FAILURE() << Propriedade << " " << a.fixture << " " << a.leiaute << " [" << a.secao << "] " << a.chave
                    << " (" << a.passagem << "): " << a.classe << ": " << a.detalhe;
  }
  if (novos > 50) ADD_FAILURE() << "... e mais " << (novos - 50) << " violações novas";
  if (novos > 0)
    ADD_FAILURE() << novos << " violações novas: corrija o leitor, ou dê à chave uma linha de ExcecoesPropriedades.h "
                  << "com sua classe e motivo (todas: ESOCIAL_PROPRIEDADES_RELATORIO=<arquivo>)";
  for (const TPendente& p : kPendentes) {
    if (Propriedade != p.propriedade || f.fixture != p.fixture) continue;
    for (const std::string& l : PalavrasPropriedades(p.leiautes)) {
      if (r.leiautes.count(l) == 0) continue;
      EXPECT_TRUE(vistos.count(std::string(p.secao) + "\t" + p.chave + "\t" + p.classe + "\t" + l) > 0)
          << "pendente corrigida (tire-a de PropriedadesPendentes.h): " << p.propriedade << " " << p.fixture << " "
          << l << " [" << p.secao << "] " << p.chave << " " << p.classe;
    }
  }
}

class PropriedadeIni : public ::testing::TestWithParam<TCaso> {};

TEST_P(PropriedadeIni, P1_OneKeyTakenAwayIsItsErrorOrTheEventLessItsElement) {
  const TResultadoFixture r = Rodar(GetParam(), TPropriedade::P1);
  Conferir(GetParam(), r, "P1");
}

TEST_P(PropriedadeIni, P2_ACodeOutOfItsListIsRefusedOrWrittenAsGiven) {
  const TResultadoFixture r = Rodar(GetParam(), TPropriedade::P2);
  Conferir(GetParam(), r, "P2");
  Relatar({"P2", GetParam().fixture, NomeLeiaute(GetParam().versao), "-", "-", "-", "listas",
           std::to_string(r.chavesComLista) + " de " + std::to_string(r.chavesCodigo) + " chaves escritas"},
          "info");
}

// The sanitizers' build runs P4 and P6 in S-1.0 only (their subset's cost kept small there).
bool ForaDoSubconjuntoP4P6(const TCaso& c) {
#ifdef PROPRIEDADES_SUBCONJUNTO
  return c.versao != veS01_00_00;
#else
  (void)c;
  return false;
#endif
}

TEST_P(PropriedadeIni, P4_ValidVariationsOfTheTextBuild) {
  if (ForaDoSubconjuntoP4P6(GetParam())) GTEST_SKIP() << "no build dos sanitizadores, só em S-1.0";
  const TResultadoFixture r = RodarP4(GetParam());
  Conferir(GetParam(), r, "P4");
}

TEST_P(PropriedadeIni, P6_EveryValueGivenIsSentOrRefused) {
  if (ForaDoSubconjuntoP4P6(GetParam())) GTEST_SKIP() << "no build dos sanitizadores, só em S-1.0";
  const TResultadoFixture r = Rodar(GetParam(), TPropriedade::P6);
  Conferir(GetParam(), r, "P6");
}

// The sanitizers' build runs P7 in S-1.0 only, as P4 and P6.
TEST_P(PropriedadeIni, P7_ASectionTakenAwayIsRefusedByNameOrLosesOnlyItsFacts) {
  if (ForaDoSubconjuntoP4P6(GetParam())) GTEST_SKIP() << "no build dos sanitizadores, só em S-1.0";
  const TResultadoFixture r = RodarP7(GetParam());
  Conferir(GetParam(), r, "P7");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PropriedadeIni, ::testing::ValuesIn(CasosPropriedades()),
                         [](const ::testing::TestParamInfo<TCaso>& i) {
                           return testing_support::NomeDeCaso(i.param.fixture + " " + NomeLeiaute(i.param.versao));
                         });

// The table names every INI fixture, each loads in its layouts (built and valid in the schema),
// and in no other layout.
TEST(PropriedadesIniTabela, EveryFixtureLoadsInTheLayoutsOfItsRow) {
  std::map<std::string, std::string> tabela;
  for (const TFixtureLeiautes& f : kFixtures) {
    EXPECT_TRUE(tabela.emplace(f.fixture, f.leiautes).second) << "linha repetida: " << f.fixture;
    EXPECT_FALSE(PalavrasPropriedades(f.leiautes).empty()) << f.fixture;
  }
  std::map<TVersaoeSocial, std::unique_ptr<TConstrutorIni>> construtores;
  for (TVersaoeSocial v : kVersoes) construtores[v] = std::make_unique<TConstrutorIni>(v);
  for (const std::string& nome : FixturesIni()) {
    const std::string texto = LerFixture(nome);
    std::string carrega;
    std::string porque;
    for (TVersaoeSocial v : kVersoes) {
      const TConstrucao c = construtores[v]->Construir(texto);
      const bool ok = c.construido && c.EsquemaErro().empty();
      if (ok) carrega += (carrega.empty() ? "" : " ") + NomeLeiaute(v);
      else porque += "\n  " + NomeLeiaute(v) + ": " + c.erro + c.EsquemaErro();
    }
    const auto it = tabela.find(nome);
    if (it == tabela.end()) {
      ADD_FAILURE() << "fixture sem linha na tabela: {\"" << nome << "\", \"" << carrega << "\"}," << porque;
      continue;
    }
    EXPECT_EQ(it->second, carrega) << nome << porque;
    tabela.erase(it);
  }
  for (const auto& [nome, l] : tabela) ADD_FAILURE() << "linha sem fixture: " << nome;
}

// Every exception names its class and reason, one kind, section, key and its layouts: no wildcard.
TEST(PropriedadesIniTabela, EveryExceptionNamesItsClassAndReason) {
  for (const TExcecao& e : kExcecoes) {
    const std::string linha = std::string(e.tipo) + " [" + e.secao + "] " + e.chave;
    EXPECT_NE(e.classe, TClasseExcecao::Nenhuma) << linha;
    EXPECT_FALSE(std::string(e.motivo).empty()) << linha;
    for (const char* campo : {e.tipo, e.secao, e.chave}) {
      const std::string c = campo;
      EXPECT_FALSE(c.empty()) << linha;
      EXPECT_EQ(c.find_first_of("*?|, "), std::string::npos) << linha;
    }
    const std::vector<std::string> l = PalavrasPropriedades(e.leiautes);
    EXPECT_FALSE(l.empty()) << linha;
    for (const std::string& x : l)
      EXPECT_TRUE(x == "2.04.01" || x == "2.04.02" || x == "2.05.00" || x == "S-1.0") << linha << ": " << x;
  }
}

// Every exception names a key some fixture of its kind gives in that section, in layouts where
// such a fixture loads: a row with a misspelt key, or for a layout no fixture reaches, checks nothing.
TEST(PropriedadesIniTabela, EveryExceptionIsAKeyOfAFixtureOfItsKind) {
  std::map<std::string, std::set<std::string>> leiautesDaChave;  // "S-1200\tsection\tkey" (lower case)
  const auto minusculo = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  for (const TFixtureLeiautes& f : kFixtures) {
    const std::string texto = LerFixture(f.fixture);
    bool achou = false;
    const TTipoEvento tipo = IniToTipoEvento(achou, texto);
    ASSERT_TRUE(achou) << f.fixture;
    const TTextoIni ini(texto);
    for (const TChaveIni& k : ini.Chaves())
      for (const std::string& l : PalavrasPropriedades(f.leiautes))
        leiautesDaChave[TipoEventoToStr(tipo) + "\t" + minusculo(k.secao) + "\t" + minusculo(k.chave)].insert(l);
  }
  for (const TExcecao& e : kExcecoes) {
    const auto it = leiautesDaChave.find(std::string(e.tipo) + "\t" + minusculo(e.secao) + "\t" + minusculo(e.chave));
    if (it == leiautesDaChave.end()) {
      ADD_FAILURE() << "nenhuma fixture de " << e.tipo << " dá [" << e.secao << "] " << e.chave;
      continue;
    }
    for (const std::string& l : PalavrasPropriedades(e.leiautes))
      EXPECT_TRUE(it->second.count(l) > 0) << e.tipo << " [" << e.secao << "] " << e.chave << ": nenhuma fixture em " << l;
  }
}

// Every row is still needed: in each of its layouts, some fixture of its kind that gives its key
// meets, without the row, an outcome the row lets pass (a row the readers no longer need would
// pass a fault that comes back). The Release build checks it; the sanitizers' build runs the
// properties on a subset only.
TEST(PropriedadesIniTabela, EveryExceptionIsStillNeeded) {
#ifdef PROPRIEDADES_SUBCONJUNTO
  GTEST_SKIP() << "verificado no build Release";
#else
  // The rows by kind and layout, and the fixtures of each kind.
  std::map<std::string, std::vector<const TExcecao*>> linhas;  // "S-1200\t2.05.00"
  for (const TExcecao& e : kExcecoes)
    for (const std::string& l : PalavrasPropriedades(e.leiautes)) linhas[std::string(e.tipo) + "\t" + l].push_back(&e);
  std::set<std::pair<const TExcecao*, std::string>> usadas;
  for (const TFixtureLeiautes& f : kFixtures) {
    const std::string texto = LerFixture(f.fixture);
    bool achou = false;
    const std::string tipo = TipoEventoToStr(IniToTipoEvento(achou, texto));
    const TTextoIni ini(texto);
    for (TVersaoeSocial v : Versoes(f.leiautes, false)) {
      const auto it = linhas.find(tipo + "\t" + NomeLeiaute(v));
      if (it == linhas.end()) continue;
      TFiltro filtro;
      for (const TExcecao* e : it->second)
        for (const TChaveIni& k : ini.Chaves())
          if (SameText(k.secao, e->secao) && SameText(k.chave, e->chave)) filtro.insert(ChaveDoFiltro(k.secao, k.chave));
      if (filtro.empty()) continue;
      for (TPropriedade p : {TPropriedade::P1, TPropriedade::P2, TPropriedade::P6}) {
        const TResultadoFixture r = Rodar({f.fixture, v}, p, filtro);
        usadas.insert(r.excecoesUsadas.begin(), r.excecoesUsadas.end());
      }
      // P4 uses the rule rows (E6) where a section whose group the schema lets go is required by
      // the rule: asked only for a rule row of the fixture's keys that the others did not use.
      bool regra = false;
      for (const TExcecao* e : it->second)
        if (e->classe == TClasseExcecao::E6RegraDoLeiaute && usadas.count({e, NomeLeiaute(v)}) == 0)
          for (const TChaveIni& k : ini.Chaves())
            regra = regra || (SameText(k.secao, e->secao) && SameText(k.chave, e->chave));
      if (regra) {
        const TResultadoFixture r = RodarP4({f.fixture, v});
        usadas.insert(r.excecoesUsadas.begin(), r.excecoesUsadas.end());
      }
    }
  }
  for (const TExcecao& e : kExcecoes) {
    std::string sobra;
    for (const std::string& l : PalavrasPropriedades(e.leiautes))
      if (usadas.count({&e, l}) == 0) sobra += " " + l;
    EXPECT_TRUE(sobra.empty()) << "linha não mais necessária em" << sobra << " (tire o leiaute da linha de "
                               << "ExcecoesPropriedades.h): " << e.tipo << " [" << e.secao << "] " << e.chave;
  }
#endif
}

// Each row of the groups a rule requires is still needed: a fixture of its kind, in each of its
// layouts, gives the section and has its removal refused as the row says.
TEST(PropriedadesIniTabela, EveryRequiredGroupIsStillNeeded) {
#ifdef PROPRIEDADES_SUBCONJUNTO
  GTEST_SKIP() << "verificado no build Release";
#else
  std::set<std::pair<const TExcecao*, std::string>> usadas;
  for (const TFixtureLeiautes& f : kFixtures) {
    const std::string texto = LerFixture(f.fixture);
    bool achou = false;
    const std::string tipo = TipoEventoToStr(IniToTipoEvento(achou, texto));
    bool temLinha = false;
    for (const TExcecao& g : kGruposExigidos) temLinha = temLinha || tipo == g.tipo;
    if (!temLinha) continue;
    for (TVersaoeSocial v : Versoes(f.leiautes, false)) {
      const TResultadoFixture r = RodarP4({f.fixture, v});
      usadas.insert(r.excecoesUsadas.begin(), r.excecoesUsadas.end());
    }
  }
  for (const TExcecao& g : kGruposExigidos) {
    std::string sobra;
    for (const std::string& l : PalavrasPropriedades(g.leiautes))
      if (usadas.count({&g, l}) == 0) sobra += " " + l;
    EXPECT_TRUE(sobra.empty()) << "linha não mais necessária em" << sobra << " (tire o leiaute da linha de "
                               << "kGruposExigidos): " << g.tipo << " [" << g.secao << "]";
  }
#endif
}

// ---- The keys the readers read that no fixture gives ----

// The keys the INI readers read, by kind: the key argument of each reading call ("ini.Texto(sec,
// "fimValid")") in each kind's reader (esocial/events/pcesSxxxx.cpp) and, for every kind ("*"),
// in the shared readers. A key read through a variable, not a literal, is not seen.
std::map<std::string, std::set<std::string>> ChavesLidas() {
  static const std::map<std::string, int> kPosicao = {
      {"Texto", 1},         {"TextoObrigatorio", 1},    {"Codigo", 1},          {"CodigoObrigatorio", 1},
      {"Data", 1},          {"DataObrigatoria", 1},     {"Decimal", 1},         {"DecimalObrigatorio", 1},
      {"Inteiro", 1},       {"Inteiro32", 1},           {"Inteiro32Obrigatorio", 1}, {"InteiroObrigatorio", 1},
      {"TipoInscricao", 1}, {"TextoDeDoisNomes", 1},    {"TextoObrigatorioSe", 2}, {"CodigoObrigatorioSe", 2},
      {"DataObrigatoriaSe", 2}, {"DecimalObrigatorioSe", 2}, {"InteiroObrigatorioSe", 2}};
  const std::string raiz = ESOCIAL_SOURCE_DIR;
  std::vector<std::pair<std::string, std::string>> arquivos = {{"*", raiz + "/esocial/pcesLeitorIni.cpp"},
                                                               {"*", raiz + "/esocial/pcesLeitorIniGrupos.h"}};
  for (const auto& e : std::filesystem::directory_iterator(raiz + "/esocial/events")) {
    const std::string nome = e.path().filename().string();
    if (nome.size() == 13 && nome.rfind("pcesS", 0) == 0 && e.path().extension() == ".cpp")
      arquivos.emplace_back("S-" + nome.substr(5, 4), e.path().string());
  }
  std::map<std::string, std::set<std::string>> r;
  for (const auto& [tipo, arquivo] : arquivos) {
    std::ifstream in(arquivo, std::ios::binary);
    const std::string t((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t p = t.find("ini."); p != std::string::npos; p = t.find("ini.", p + 4)) {
      if (p > 0 && (std::isalnum(static_cast<unsigned char>(t[p - 1])) || t[p - 1] == '_')) continue;
      const size_t abre = t.find('(', p);
      if (abre == std::string::npos) break;
      const auto it = kPosicao.find(t.substr(p + 4, abre - p - 4));
      if (it == kPosicao.end()) continue;
      // The arguments at the call's own level.
      std::vector<std::string> args(1);
      int nivel = 0;
      for (size_t i = abre + 1; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"' || c == '\'') {
          // A string or character literal, escapes included.
          size_t f = i + 1;
          while (f < t.size() && t[f] != c) f += t[f] == '\\' ? 2 : 1;
          if (f >= t.size()) break;
          args.back() += t.substr(i, f - i + 1);
          i = f;
          continue;
        }
        if (c == '(' || c == '{' || c == '[') ++nivel;
        if ((c == ')' || c == '}' || c == ']') && nivel-- == 0) break;
        if (c == ',' && nivel == 0)
          args.emplace_back();
        else
          args.back() += c;
      }
      const auto literal = [&, tipo = tipo](size_t i) {
        if (i >= args.size()) return;
        const std::string a = Trim(args[i]);
        if (a.size() > 2 && a.front() == '"' && a.back() == '"') r[tipo].insert(MinusculoTeste(a.substr(1, a.size() - 2)));
      };
      literal(static_cast<size_t>(it->second));
      if (it->first == "TextoDeDoisNomes") literal(2);
    }
  }
  return r;
}

// Every key a reader reads is given by some fixture of its kind (a shared reader's key, by some
// fixture): a key no fixture gives is never taken away, emptied or changed by the properties. The
// keys not given yet are listed in kChavesSemFixture (PropriedadesPendentes.h); the test fails on
// any other, and on a listed key that a fixture now gives.
TEST(PropriedadesIniTabela, EveryKeyAReaderReadsIsGivenByAFixture) {
  std::map<std::string, std::set<std::string>> dadas;  // by kind, and "*" for any
  for (const std::string& nome : FixturesIni()) {
    const std::string texto = LerFixture(nome);
    bool achou = false;
    const TTipoEvento tipo = IniToTipoEvento(achou, texto);
    if (!achou) continue;
    const TTextoIni ini(texto);
    for (const TChaveIni& k : ini.Chaves()) {
      dadas[TipoEventoToStr(tipo)].insert(MinusculoTeste(k.chave));
      dadas["*"].insert(MinusculoTeste(k.chave));
    }
  }
  std::set<std::string> listadas;
  for (const TChaveSemFixture& c : kChavesSemFixture) listadas.insert(std::string(c.tipo) + " " + MinusculoTeste(c.chave));
  size_t faltam = 0;
  std::string novas;
  for (const auto& [tipo, chaves] : ChavesLidas())
    for (const std::string& chave : chaves) {
      if (dadas[tipo].count(chave) > 0) {
        EXPECT_EQ(listadas.count(tipo + " " + chave), 0u) << "chave já dada por uma fixture (tire-a de kChavesSemFixture): "
                                                           << tipo << " " << chave;
        continue;
      }
      ++faltam;
      if (listadas.count(tipo + " " + chave) == 0) novas += "\n    {\"" + tipo + "\", \"" + chave + "\"},";
    }
  EXPECT_TRUE(novas.empty()) << "chaves lidas que nenhuma fixture dá:" << novas;
  std::printf("[ chaves lidas sem fixture: %zu ]\n", faltam);
}

// The verdicts on one event changed by hand (the S-1000 in 2.05.00): each class told apart, a
// clean removal passed, a removal the layout does not let go judged by the schema, an error that is
// not the key's own never taken for it.
TEST(PropriedadesIniVeredito, EachChangeOfTheEventGetsItsClass) {
  TConstrutorIni construtor(ve02_05_00);
  const TConstrucao completo = construtor.Construir(LerFixture("S1000-utf8.ini"));
  ASSERT_TRUE(completo.construido && completo.EsquemaErro().empty()) << completo.erro << completo.EsquemaErro();
  const auto trocar = [&](std::vector<std::pair<std::string, std::string>> trocas) {
    std::string x = completo.xml;
    for (const auto& [de, para] : trocas) {
      const size_t p = x.find(de);
      EXPECT_NE(p, std::string::npos) << de;
      if (p != std::string::npos) x.replace(p, de.size(), para);
    }
    return ConstrucaoDeXml(x, ve02_05_00, teS1000);
  };
  const auto recusa = [](const std::string& erro) {
    TConstrucao r;
    r.erro = erro;
    return r;
  };
  const std::string softwareHouse =
      "<softwareHouse><cnpjSoftHouse>11222333000181</cnpjSoftHouse><nmRazao>SOFTWARE TESTE LTDA</nmRazao>"
      "<nmCont>MARIA</nmCont><telefone>1144445555</telefone><email>suporte@software.com.br</email></softwareHouse>";
  const std::function<bool()> escrito = [] { return true; };
  const std::function<bool()> naoEscrito = [] { return false; };
  const struct {
    const char* caso;
    TConstrucao mudado;
    TChaveIni chave;
    bool escrito;
    std::optional<TClasse> esperado;
  } p1[] = {
      {"opcional removido", trocar({{"<foneFixo>1133334444</foneFixo>", ""}}), {"contato", "foneFixo", "1133334444"},
       false, std::nullopt},
      {"obrigatório removido", trocar({{"<nmRazao>PADARIA ACUCAR E CIA LTDA</nmRazao>", ""}}),
       {"infoCadastro", "nmRazao", "PADARIA ACUCAR E CIA LTDA"}, false, TClasse::Esquema},
      {"obrigatório vazio", trocar({{"<nmRazao>PADARIA ACUCAR E CIA LTDA</nmRazao>", "<nmRazao></nmRazao>"}}),
       {"infoCadastro", "nmRazao", "PADARIA ACUCAR E CIA LTDA"}, false, TClasse::Esquema},
      {"outro valor mudado",
       trocar({{"<foneFixo>1133334444</foneFixo>", ""}, {"JOSE DA CONCEICAO", "JOSE"}}),
       {"contato", "foneFixo", "1133334444"}, false, TClasse::Outra},
      {"grupo caído", trocar({{softwareHouse, ""}}), {"softwareHouse01", "cnpjSoftHouse", "11222333000181"}, false,
       TClasse::Queda},
      {"padrão diferente", trocar({{"<indCoop>0</indCoop>", "<indCoop>1</indCoop>"}}), {"infoCadastro", "indCoop", "0"},
       false, TClasse::Padrao},
      {"padrão igual ao dado", completo, {"infoCadastro", "classTrib", "99"}, true, TClasse::Padrao},
      {"chave que o leiaute não escreve", completo, {"infoCadastro", "classTrib", "99"}, false, std::nullopt},
      {"erro da chave", recusa(ErroChaveAusente("evtInfoEmpregador", "infoCadastro", "classTrib")),
       {"infoCadastro", "classTrib", "99"}, false, std::nullopt},
      {"erro de outra chave", recusa(ErroChaveAusente("evtInfoEmpregador", "infoCadastro", "classTrib")),
       {"infoCadastro", "natJurid", "2062"}, false, TClasse::Outra},
      {"erro da chave de dois nomes, primeiro",
       recusa("Evento evtInfoEmpregador, seção [infoCadastro], chave classTrib (ou chave natJurid): valor não informado."),
       {"infoCadastro", "classTrib", "99"}, false, std::nullopt},
      {"erro da chave de dois nomes, segundo",
       recusa("Evento evtInfoEmpregador, seção [infoCadastro], chave natJurid (ou chave classTrib): valor não informado."),
       {"infoCadastro", "classTrib", "99"}, false, std::nullopt},
      {"erro de dois nomes sem a chave",
       recusa("Evento evtInfoEmpregador, seção [infoCadastro], chave natJurid (ou chave indCoop): valor não informado."),
       {"infoCadastro", "classTrib", "99"}, false, TClasse::Outra},
      {"dois nomes noutra seção",
       recusa("Evento evtInfoEmpregador, seção [contato], chave classTrib (ou chave natJurid): valor não informado."),
       {"infoCadastro", "classTrib", "99"}, false, TClasse::Outra},
  };
  for (const auto& c : p1) {
    const std::optional<TViolacao> v =
        AvaliarSemChave(completo, c.mudado, "evtInfoEmpregador", c.chave, c.escrito ? escrito : naoEscrito, escrito);
    EXPECT_EQ(std::string(v ? NomeClasse(v->classe) : "passa"), c.esperado ? NomeClasse(*c.esperado) : "passa")
        << c.caso << ": " << (v ? v->detalhe : "");
  }
  // A refusal with the key's own error passes only where the layout requires the element there.
  {
    const TChaveIni foneFixo{"contato", "foneFixo", "1133334444"};
    const TConstrucao r = recusa(ErroChaveAusente("evtInfoEmpregador", "contato", "foneFixo"));
    const std::optional<TViolacao> v = AvaliarSemChave(completo, r, "evtInfoEmpregador", foneFixo, naoEscrito, naoEscrito);
    EXPECT_TRUE(v && v->classe == TClasse::Recusa) << (v ? NomeClasse(v->classe) : "passa");
    EXPECT_FALSE(AvaliarSemChave(completo, r, "evtInfoEmpregador", foneFixo, naoEscrito, escrito));
  }
  // The schema decides whether the layout lets an element go in its context: foneFixo (optional)
  // yes, nmRazao (required in infoCadastro) no.
  {
    std::vector<size_t> fone, razao;
    const std::function<bool(const TNo&, const std::string&, std::vector<size_t>&)> achar =
        [&](const TNo& n, const std::string& nome, std::vector<size_t>& ix) {
          for (size_t i = 0; i < n.filhos.size(); ++i) {
            ix.push_back(i);
            if (n.filhos[i].nome == nome || achar(n.filhos[i], nome, ix)) return true;
            ix.pop_back();
          }
          return false;
        };
    ASSERT_TRUE(achar(*completo.Arvore(), "foneFixo", fone));
    ASSERT_TRUE(achar(*completo.Arvore(), "nmRazao", razao));
    EXPECT_EQ(completo.EsquemaSem(fone), "");
    EXPECT_NE(completo.EsquemaSem(razao), "");
  }
  // Naming the key is naming it whole.
  EXPECT_TRUE(NomeiaAChave("seção [x], chave nrInsc: valor não informado.", "nrInsc"));
  EXPECT_FALSE(NomeiaAChave("seção [x], chave nrInscProp: valor não informado.", "nrInsc"));
  const TChaveIni indCoop{"infoCadastro", "indCoop", "0"};
  const struct {
    const char* caso;
    TConstrucao mudado;
    bool escrito;
    std::optional<TClasse> esperado;
  } p2[] = {
      {"escrito como dado", trocar({{"<indCoop>0</indCoop>", "<indCoop>9</indCoop>"}}), false, std::nullopt},
      {"outro código", trocar({{"<indCoop>0</indCoop>", "<indCoop>1</indCoop>"}}), false, TClasse::Codigo},
      {"nada", trocar({{"<indCoop>0</indCoop>", ""}}), false, TClasse::Codigo},
      {"o código dado", completo, true, TClasse::Codigo},
      {"recusa que cita o valor",
       recusa("Evento evtInfoEmpregador, seção [infoCadastro], chave indCoop: valor \"9\" inválido."), false,
       std::nullopt},
      {"recusa sem o valor", recusa("Evento evtInfoEmpregador, seção [infoCadastro], chave indCoop: inválido."), false,
       TClasse::Outra},
  };
  for (const auto& c : p2) {
    const std::optional<TViolacao> v = AvaliarForaDaLista(completo, c.mudado, indCoop, "9", c.escrito ? escrito : naoEscrito);
    EXPECT_EQ(std::string(v ? NomeClasse(v->classe) : "passa"), c.esperado ? NomeClasse(*c.esperado) : "passa")
        << c.caso << ": " << (v ? v->detalhe : "");
  }
  // What the exception classes allow: only the key's own element (E4), a refusal naming the key.
  const TChaveIni verProc{"ideEvento", "verProc", "1.0"};
  EXPECT_TRUE(Cumpre(TClasseExcecao::E4ValorDoPrograma, completo, trocar({{"<verProc>1.0</verProc>", "<verProc>2.0</verProc>"}}), verProc));
  EXPECT_FALSE(Cumpre(TClasseExcecao::E4ValorDoPrograma, completo,
                      trocar({{"<verProc>1.0</verProc>", "<verProc>2.0</verProc>"}, {"JOSE DA CONCEICAO", "JOSE"}}), verProc));
  EXPECT_FALSE(Cumpre(TClasseExcecao::E4ValorDoPrograma, completo, trocar({{"<verProc>1.0</verProc>", ""}}), verProc));
  EXPECT_TRUE(Cumpre(TClasseExcecao::E2Dependentes, completo,
                     recusa("Evento evtInfoEmpregador, seção [ideEvento], chave verProc: valor não informado."), verProc));
  EXPECT_FALSE(Cumpre(TClasseExcecao::E2Dependentes, completo, completo, verProc));
  // E3: only the mode group swapped, never a change inside it.
  const TChaveIni modo{"evtInfoEmpregador", "ModoLancamento", "inclusao"};
  EXPECT_TRUE(Cumpre(TClasseExcecao::E3IdentidadeModo, completo,
                     trocar({{"<inclusao>", "<alteracao>"}, {"</inclusao>", "</alteracao>"}}), modo));
  EXPECT_FALSE(Cumpre(TClasseExcecao::E3IdentidadeModo, completo, trocar({{"JOSE DA CONCEICAO", "JOSE"}}), modo));
  EXPECT_FALSE(Cumpre(TClasseExcecao::E3IdentidadeModo, completo,
                      trocar({{"<inclusao>", "<alteracao>"}, {"</inclusao>", "</alteracao>"}, {"JOSE DA CONCEICAO", "JOSE"}}),
                      modo));
}

}  // namespace
}  // namespace propriedades

