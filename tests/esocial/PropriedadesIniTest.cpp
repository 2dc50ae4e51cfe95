// Properties of the INI road, checked over every INI fixture in every layout it loads in: nothing
// is sent that the text did not give.
//   P1, one key taken away: each key of each section removed (and, in a second pass, emptied):
//       the load stops with the required-key error naming that key, or the event is the complete
//       text's event less the key's own element (and the groups it alone filled), valid in the
//       layout's schema. An unchanged event is checked once more with the key given another value:
//       when that changes the event, the unchanged one carried a default equal to the given value.
//   P2, one coded value out of its list: each key whose element is a code (the schema's list, or a
//       short code the reader converts) set to a value that is no code of it: a refusal naming the
//       key and quoting the value, or that exact value in its element.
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

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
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
#include "tests/esocial/ExcecoesPropriedades.h"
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

// Every INI text of tests/fixtures/esocial and the layouts in which it loads unmodified.
struct TFixtureLeiautes {
  const char* fixture;
  const char* leiautes;
};

const TFixtureLeiautes kFixtures[] = {
    {"S1000-S10-completo.ini", "S-1.0"},
    {"S1000-cp1252.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1000-utf8-bom.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1000-utf8.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1005-S10-completo.ini", "S-1.0"},
    {"S1005-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1010-S10-completo.ini", "S-1.0"},
    {"S1010-acentos-cp1252.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1010-acentos-utf8.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1010-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1020-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1030-completo.ini", "2.04.01 2.04.02 2.05.00"},
    {"S1035-completo.ini", "2.04.01 2.04.02 2.05.00"},
    {"S1040-completo.ini", "2.04.01 2.04.02 2.05.00"},
    {"S1050-completo.ini", "2.04.01 2.04.02 2.05.00"},
    {"S1060-completo.ini", "2.05.00"},
    {"S1070-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1080-completo.ini", "2.04.01 2.04.02 2.05.00"},
    {"S1200-S10-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1200-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1200-cp1252.ini", "2.04.02 2.05.00 S-1.0"},
    {"S1200-utf8.ini", "2.04.02 2.05.00 S-1.0"},
    {"S1202-S10-completo.ini", "S-1.0"},
    {"S1202-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1207-S10-completo.ini", "S-1.0"},
    {"S1207-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1210-S10-completo.ini", "S-1.0"},
    {"S1210-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1250-completo.ini", "2.04.01 2.04.02 2.05.00"},
    {"S1260-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1270-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1280-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1295-completo.ini", "2.04.01 2.04.02 2.05.00"},
    {"S1298-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1299-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S1300-completo.ini", "2.04.01 2.04.02 2.05.00"},
    {"S2190-utf8.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2200-S10-completo.ini", "S-1.0"},
    {"S2200-S10-estatutario.ini", "S-1.0"},
    {"S2200-cp1252.ini", "2.05.00 S-1.0"},
    {"S2200-utf8.ini", "2.05.00 S-1.0"},
    {"S2205-S10-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2205-utf8.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2206-S10-completo.ini", "S-1.0"},
    {"S2206-S10-estatutario.ini", "S-1.0"},
    {"S2206-utf8.ini", "2.05.00 S-1.0"},
    {"S2210-S10-completo.ini", "S-1.0"},
    {"S2210-completo.ini", "2.05.00"},
    {"S2220-completo.ini", "2.05.00 S-1.0"},
    {"S2221-completo.ini", "2.05.00"},
    {"S2230-S10-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2230-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2240-S10-sem-agente.ini", "S-1.0"},
    {"S2240-completo.ini", "S-1.0"},
    {"S2240-cp1252.ini", "S-1.0"},
    {"S2245-completo.ini", "2.05.00"},
    {"S2250-aviso.ini", "2.04.01 2.04.02 2.05.00"},
    {"S2250-cancelamento.ini", "2.04.01 2.04.02 2.05.00"},
    {"S2260-completo.ini", "2.04.01 2.04.02 2.05.00"},
    {"S2298-tpReint1.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2298-tpReint2.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2299-10.ini", "2.04.02 2.05.00 S-1.0"},
    {"S2299-11.ini", "2.04.02 2.05.00 S-1.0"},
    {"S2299-17-cp1252.ini", "2.04.02 2.05.00 S-1.0"},
    {"S2299-17.ini", "2.04.02 2.05.00 S-1.0"},
    {"S2299-34.ini", "2.04.02 2.05.00 S-1.0"},
    {"S2299-36.ini", "2.04.02 2.05.00 S-1.0"},
    {"S2299-S10-completo.ini", "S-1.0"},
    {"S2300-S10-completo.ini", "S-1.0"},
    {"S2300-utf8.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2306-S10-completo.ini", "S-1.0"},
    {"S2306-utf8.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2399-01-semMatricula.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2399-01.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2399-07.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2399-S10-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S2400-completo.ini", "2.04.01 2.04.02 2.05.00"},
    {"S2400-exterior-completo.ini", "2.04.01 2.04.02 2.05.00"},
    {"S3000-S1210-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
    {"S3000-completo.ini", "2.04.01 2.04.02 2.05.00 S-1.0"},
};

#ifdef PROPRIEDADES_SUBCONJUNTO
// The sanitizers' build runs this fixed subset: every key of the fixtures of at most
// kChavesSanitizer keys, in the layouts below (about 40 s of one core there; the whole of 2.05.00
// and S-1.0 would take about 6 minutes, the large payroll texts most of it).
const std::set<std::string> kLeiautesSanitizer = {"2.05.00", "S-1.0"};
constexpr size_t kChavesSanitizer = 200;
#endif

const TVersaoeSocial kVersoes[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};

std::vector<std::string> Palavras(const std::string& s) {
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

bool TemLeiaute(const std::string& Leiautes, const std::string& Nome) {
  for (const std::string& p : Palavras(Leiautes))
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

bool NomeiaAChave(const std::string& Erro, const TChaveIni& k) {
  std::string e = Erro, c = "chave " + k.chave;
  for (char& x : e) x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
  for (char& x : c) x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
  return e.find(c) != std::string::npos;
}

bool Cumpre(TClasseExcecao Classe, const TConstrucao& Completo, const TConstrucao& Mudado, const TChaveIni& k) {
  if (!Mudado.construido) return Classe != TClasseExcecao::Nenhuma && NomeiaAChave(Mudado.erro, k);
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
      for (const TDiferenca& x : d) {
        const std::string c = "/" + x.caminho + "/";
        const bool modo = c.find("/inclusao/") != std::string::npos || c.find("/alteracao/") != std::string::npos ||
                          c.find("/exclusao/") != std::string::npos || x.caminho.find("inclusao") != std::string::npos ||
                          x.caminho.find("alteracao") != std::string::npos || x.caminho.find("exclusao") != std::string::npos;
        if (!modo) return false;
      }
      return true;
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

// ---- One run over a fixture ----

struct TAchado {
  std::string propriedade, fixture, leiaute, secao, chave, passagem, classe, detalhe;
};

// The report's file (ESOCIAL_PROPRIEDADES_RELATORIO), appended to by every test program's shard.
void Relatar(const TAchado& a, const std::string& situacao) {
  const char* arquivo = std::getenv("ESOCIAL_PROPRIEDADES_RELATORIO");
  if (!arquivo || !*arquivo) return;
  std::string linha = a.propriedade + "\t" + a.fixture + "\t" + a.leiaute + "\t" + a.secao + "\t" + a.chave + "\t" +
                      a.passagem + "\t" + a.classe + "\t" + situacao + "\t" + a.detalhe;
  for (char& c : linha)
    if (c == '\n' || c == '\r') c = ' ';
  linha += '\n';
  const int fd = ::open(arquivo, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return;
  const ssize_t escrito = ::write(fd, linha.data(), linha.size());
  (void)escrito;
  ::close(fd);
}

// Whether the report asks for the keys that map to no element of their name.
bool MapaPedido() {
  const char* m = std::getenv("ESOCIAL_PROPRIEDADES_MAPA");
  return m && *m && std::getenv("ESOCIAL_PROPRIEDADES_RELATORIO");
}

// The value a key takes when it is given another one: other codes of its schema list, or the
// given text with one character changed (a digit for a digit, a letter for a letter).
std::vector<std::string> OutrosValores(const std::string& v, const std::vector<std::string>& lista) {
  std::vector<std::string> r;
  for (const std::string& x : lista)
    if (x != v && r.size() < 2) r.push_back(x);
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

// A leaf of the complete event named after the key and holding its value; its path of names from
// the event's root element (the root left out).
bool AcharElemento(const TNo& n, const TChaveIni& k, std::vector<std::string>& caminho,
                   std::vector<std::string>& achado) {
  for (const TNo& f : n.filhos) {
    caminho.push_back(f.nome);
    if (f.filhos.empty() && ElementoDaChave(f.nome, k.chave) && !k.valor.empty() &&
        (f.texto == k.valor || (SoDigitos(f.texto) && SoDigitos(k.valor) && f.texto.size() < 19 &&
                                k.valor.size() < 19 && std::stoll(f.texto) == std::stoll(k.valor)))) {
      achado = caminho;
      return true;
    }
    if (AcharElemento(f, k, caminho, achado)) return true;
    caminho.pop_back();
  }
  return false;
}

struct TResultadoFixture {
  std::vector<TAchado> achados;
  std::set<std::string> leiautes;  // the layouts run
  size_t cargas = 0;
  std::vector<std::string> falhas;  // the harness could not run
};

// One fixture in one layout.
struct TCaso {
  std::string fixture;
  TVersaoeSocial versao;
};

void PrintTo(const TCaso& c, std::ostream* os) { *os << c.fixture << " " << NomeLeiaute(c.versao); }

// Every fixture of the table in each of its layouts (the sanitizers' build: those of its subset).
std::vector<TCaso> Casos() {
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

// Runs P1 (the passes removida and esvaziada) or P2 over one fixture in one layout.
TResultadoFixture Rodar(const TCaso& f, bool P1) {
  TResultadoFixture r;
  const TTextoIni texto(LerFixture(f.fixture));
  {
    const TVersaoeSocial v = f.versao;
    const std::string leiaute = NomeLeiaute(v);
    r.leiautes.insert(leiaute);
    TConstrutorIni construtor(v);
    const TConstrucao completo = construtor.Construir(texto.Texto());
    ++r.cargas;
    if (!completo.construido || !completo.EsquemaErro().empty() || !completo.Arvore()) {
      r.falhas.push_back(f.fixture + " " + leiaute + ": o texto completo não carrega: " + completo.erro +
                         completo.EsquemaErro());
      return r;
    }
    const std::string raiz = TipoEventoToTag(completo.tipo);
    const std::string tipo = TipoEventoToStr(completo.tipo);
    esocialtest::SchemaEvento schema(std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(v), raiz);
    const auto& chaves = texto.Chaves();
    for (size_t i = 0; i < chaves.size(); ++i) {
      const TChaveIni& k = chaves[i];
      // The key's element in the complete event and the list of its schema type.
      std::vector<std::string> caminho, achado;
      const bool escritoNoCompleto = AcharElemento(*completo.Arvore(), k, caminho, achado);
      std::vector<std::string> lista;
      std::string base;
      if (escritoNoCompleto)
        for (const auto& passos : schema.Caminhos(achado)) {
          const auto t = schema.TipoSimplesDe(passos.back().elemento);
          if (!t.valores.empty() && lista.empty()) lista = t.valores;
          if (base.empty()) base = t.base;
        }
      // Whether another value of the key changes the event (asked once, when needed).
      std::optional<bool> escrito;
      std::string mudanca;     // what the other value changed
      bool tocaChave = false;  // ... in the key's element
      bool indeterminado = false, indeterminadoRelatado = false;
      const auto Escrito = [&]() {
        if (!escrito) {
          escrito = false;
          std::string recusas;
          bool construiu = false;
          for (const std::string& outro : OutrosValores(k.valor, lista)) {
            const TConstrucao c = construtor.Construir(texto.Com(i, outro));
            ++r.cargas;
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
          Relatar({P1 ? "P1" : "P2", f.fixture, leiaute, k.secao, k.chave, "-", "indeterminado", mudanca}, "info");
        }
        return e;
      };
      // The map of keys to elements (report mode): a key whose other value changes no element of
      // its name is read into an element of another name.
      if (P1 && MapaPedido() && Escrito() && !tocaChave)
        Relatar({"MAPA", f.fixture, leiaute, k.secao, k.chave, "-", "sem-elemento", mudanca}, "info");
      const auto registrar = [&](TPassagem p, const TConstrucao& mudado, const std::optional<TViolacao>& viol) {
        if (!viol) return;
        if (const TExcecao* e = ExcecaoDe(tipo, k, leiaute); e && Cumpre(e->classe, completo, mudado, k)) return;
        r.achados.push_back({P1 ? "P1" : "P2", f.fixture, leiaute, k.secao, k.chave, NomePassagem(p),
                             NomeClasse(viol->classe), viol->detalhe});
      };
      if (P1) {
        const TConstrucao sem = construtor.Construir(texto.Sem(i));
        ++r.cargas;
        const std::optional<TViolacao> semChave = AvaliarSemChave(completo, sem, raiz, k, EscritoNoVeredito);
        registrar(TPassagem::Removida, sem, semChave);
        if (!k.valor.empty()) {
          const TConstrucao vazio = construtor.Construir(texto.Com(i, ""));
          ++r.cargas;
          // The same text as without the key: the same verdict.
          if (MesmoTexto(sem, vazio) || (!sem.construido && !vazio.construido && sem.erro == vazio.erro))
            registrar(TPassagem::Esvaziada, sem, semChave);
          else
            registrar(TPassagem::Esvaziada, vazio, AvaliarSemChave(completo, vazio, raiz, k, EscritoNoVeredito));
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
    for (const std::string& l : Palavras(p.leiautes)) {
      if (r.leiautes.count(l) == 0) continue;
      EXPECT_TRUE(vistos.count(std::string(p.secao) + "\t" + p.chave + "\t" + p.classe + "\t" + l) > 0)
          << "pendente corrigida (tire-a de PropriedadesPendentes.h): " << p.propriedade << " " << p.fixture << " "
          << l << " [" << p.secao << "] " << p.chave << " " << p.classe;
    }
  }
}

class PropriedadeIni : public ::testing::TestWithParam<TCaso> {};

TEST_P(PropriedadeIni, P1_OneKeyTakenAwayIsItsErrorOrTheEventLessItsElement) {
  const TResultadoFixture r = Rodar(GetParam(), true);
  Conferir(GetParam(), r, "P1");
}

TEST_P(PropriedadeIni, P2_ACodeOutOfItsListIsRefusedOrWrittenAsGiven) {
  const TResultadoFixture r = Rodar(GetParam(), false);
  Conferir(GetParam(), r, "P2");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PropriedadeIni, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<TCaso>& i) {
                           return testing_support::NomeDeCaso(i.param.fixture + " " + NomeLeiaute(i.param.versao));
                         });

// The table names every INI fixture, each loads in its layouts (built and valid in the schema),
// and in no other layout.
TEST(PropriedadesIniTabela, EveryFixtureLoadsInTheLayoutsOfItsRow) {
  std::map<std::string, std::string> tabela;
  for (const TFixtureLeiautes& f : kFixtures) {
    EXPECT_TRUE(tabela.emplace(f.fixture, f.leiautes).second) << "linha repetida: " << f.fixture;
    EXPECT_FALSE(Palavras(f.leiautes).empty()) << f.fixture;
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
    const std::vector<std::string> l = Palavras(e.leiautes);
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
      for (const std::string& l : Palavras(f.leiautes))
        leiautesDaChave[TipoEventoToStr(tipo) + "\t" + minusculo(k.secao) + "\t" + minusculo(k.chave)].insert(l);
  }
  for (const TExcecao& e : kExcecoes) {
    const auto it = leiautesDaChave.find(std::string(e.tipo) + "\t" + minusculo(e.secao) + "\t" + minusculo(e.chave));
    if (it == leiautesDaChave.end()) {
      ADD_FAILURE() << "nenhuma fixture de " << e.tipo << " dá [" << e.secao << "] " << e.chave;
      continue;
    }
    for (const std::string& l : Palavras(e.leiautes))
      EXPECT_TRUE(it->second.count(l) > 0) << e.tipo << " [" << e.secao << "] " << e.chave << ": nenhuma fixture em " << l;
  }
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
        AvaliarSemChave(completo, c.mudado, "evtInfoEmpregador", c.chave, c.escrito ? escrito : naoEscrito);
    EXPECT_EQ(std::string(v ? NomeClasse(v->classe) : "passa"), c.esperado ? NomeClasse(*c.esperado) : "passa")
        << c.caso << ": " << (v ? v->detalhe : "");
  }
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
}

}  // namespace
}  // namespace propriedades

