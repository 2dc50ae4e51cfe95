// The gate property of the payroll road, over every file of the whole export folder in 2.05.00 and
// S-1.0 (each file imported alone, its builder run, its events written unsigned). A gate is a key
// whose code decides whether other given keys are written: each key whose element (the element the
// key writes, as the payroll properties name it) has a list of codes in the layout's schema is given
// each other code of that list (a sample of eight for lists of more than twenty; where the layout
// has a pattern, the 2.05.00 list and the codes the S-1.0 conditions name: CodigosDoPortao.h); a key
// whose element the events hold but whose value none carries as written (an ordinal, a flag the
// reader turns into a layout's code) is given the file's own codes (CodigosPropriosDoArquivo); and it is a
// gate when some code adds or removes elements other than its own. For each gate and each of its codes,
// as on the INI road (PropriedadeCodigosDecisivosIniTest.cpp):
//   - every other key given whose value the file's events send (or a Log line names) is, with that
//     code, in an event, or named by a Log line (the window's memoLog, or the writer's alerts), or
//     the import or builder refuses naming it or the gate; anything else is dropped in silence;
//   - a refusal names the gate or a key given;
//   - the events built are valid in the layout's schema and, in S-1.0, meet the group conditions
//     the code decides (CondicoesGrupoS10.h);
//   - the code written with a blank before it and a tab after it (the reader keeps a value as read)
//     does what the plain code does: the same events and Log, or the same refusal naming the same
//     keys (DiferencaDoCodigoCercado). The file's own value of the gate is tried so too (every other
//     key's own value, padded, is the key property's: PropriedadesFolhaTest.cpp);
//   - every refusal quotes, for each key of the file it names, a value the file gives that key (plain
//     or padded, the same number), never the ordinal its reader stored, and shows every tab and
//     no-break space it quotes (CitacaoDeOutroModo).
// Accepted outcomes besides these are rows of ExcecoesPortas.h ("folha"); the violations not mended
// yet are rows of PortasPendentes.h ("folha"). ESOCIAL_PORTAS_RELATORIO names the report's file.
// The sanitizers' build runs S-1.0 and a fixed subset of the files (kSubconjuntoPortoesFolha).
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "esocial/pcesConversaoeSocial.h"
#include "platform/CodePage.h"
#include "platform/StrUtils.h"
#include "support/SchemaOficial.h"
#include "tests/esocial/CodigosDoPortao.h"
#include "tests/esocial/CondicoesGrupoS10.h"
#include "tests/esocial/PortasSupport.h"
#include "tests/esocial/SchemaEventoSupport.h"
#include "tests/payroll/ExecucaoArquivoFolha.h"
#include "tests/payroll/ValorCercadoFolha.h"
#include "tests/payroll/PastaExportacaoTestSupport.h"
#include "tests/payroll/RemuneracaoTestSupport.h"

#include "support/Sanitizadores.h"

namespace {

using folhatest::Chave;
using propriedades::TAchadoPortao;

#ifdef ESOCIAL_TESTE_SANITIZADO
const std::set<std::string> kSubconjuntoPortoesFolha = {"S1005.ini", "S2230.ini", "S2299.ini"};
#endif

constexpr size_t kCodigosPorListaFolha = 20;
constexpr size_t kAmostraFolha = 8;

std::string Minusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// One leaf of an event: its names below the event's element, and its text.
struct TFolhaEvento {
  std::vector<std::string> caminho;
  std::string texto;
};

void Folhas(xmlNodePtr n, std::vector<std::string>& caminho, std::vector<TFolhaEvento>& r) {
  bool temFilho = false;
  for (xmlNodePtr f = n->children; f; f = f->next) {
    if (f->type != XML_ELEMENT_NODE || std::string(reinterpret_cast<const char*>(f->name)) == "Signature") continue;
    temFilho = true;
    caminho.push_back(reinterpret_cast<const char*>(f->name));
    Folhas(f, caminho, r);
    caminho.pop_back();
  }
  if (!temFilho && !caminho.empty()) {
    xmlChar* c = xmlNodeGetContent(n);
    r.push_back({caminho, c ? reinterpret_cast<const char*>(c) : ""});
    xmlFree(c);
  }
}

// The leaves of every event (below each event's element), and the paths of all its elements.
struct TEventosLidos {
  std::vector<TFolhaEvento> folhas;
  std::multiset<std::string> elementos;  // "a/b/c" of every element, leaves and groups
  std::set<std::string> nomes;
};

void Elementos(xmlNodePtr n, const std::string& caminho, TEventosLidos& r) {
  for (xmlNodePtr f = n->children; f; f = f->next) {
    if (f->type != XML_ELEMENT_NODE) continue;
    const std::string nome = reinterpret_cast<const char*>(f->name);
    if (nome == "Signature") continue;
    const std::string c = caminho.empty() ? nome : caminho + "/" + nome;
    r.elementos.insert(c);
    r.nomes.insert(nome);
    Elementos(f, c, r);
  }
}

TEventosLidos LerEventos(const std::vector<std::string>& Xmls) {
  TEventosLidos r;
  for (const std::string& x : Xmls) {
    xmlDocPtr doc = xmlReadMemory(x.data(), static_cast<int>(x.size()), "e.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS);
    if (!doc) continue;
    xmlNodePtr raiz = xmlDocGetRootElement(doc);
    for (xmlNodePtr ev = raiz ? raiz->children : nullptr; ev; ev = ev->next) {
      if (ev->type != XML_ELEMENT_NODE || std::string(reinterpret_cast<const char*>(ev->name)) == "Signature") continue;
      std::vector<std::string> caminho;
      Folhas(ev, caminho, r.folhas);
      Elementos(ev, "", r);
    }
    xmlFreeDoc(doc);
  }
  return r;
}

// Whether the element's text carries the value as the file gives it: the same text, the same
// number (a decimal comma or point), a date dd/mm/yyyy written yyyy-mm-dd, a month mm/yyyy written
// yyyy-mm, digits without their punctuation (CPF, CNPJ, CEP).
bool Carrega(const std::string& Texto, const std::string& Dado) {
  if (Dado.empty()) return false;
  if (Texto == Dado || Minusculas(Texto) == Minusculas(Dado)) return true;
  std::string d = Dado;
  std::replace(d.begin(), d.end(), ',', '.');
  char* fa = nullptr;
  char* fb = nullptr;
  const double a = std::strtod(Texto.c_str(), &fa), b = std::strtod(d.c_str(), &fb);
  if (!Texto.empty() && !*fa && !d.empty() && !*fb && a == b) return true;
  if (Dado.size() == 10 && Dado[2] == '/' && Dado[5] == '/')
    return Texto == Dado.substr(6, 4) + "-" + Dado.substr(3, 2) + "-" + Dado.substr(0, 2);
  if (Dado.size() == 7 && Dado[2] == '/') return Texto == Dado.substr(3, 4) + "-" + Dado.substr(0, 2);
  std::string so;
  for (char c : Dado)
    if (std::isdigit(static_cast<unsigned char>(c))) so += c;
  return so.size() >= 8 && so == Texto;
}

// The leaves named E (lower-cased) that carry the value.
std::vector<const TFolhaEvento*> FolhasDaChave(const TEventosLidos& e, const std::string& E, const std::string& Valor) {
  std::vector<const TFolhaEvento*> r;
  for (const TFolhaEvento& f : e.folhas)
    if (Minusculas(f.caminho.back()) == E && Carrega(f.texto, Valor)) r.push_back(&f);
  return r;
}

bool TemNome(const std::string& Texto, const std::string& Nome) {
  if (Nome.empty()) return false;
  const std::string t = Minusculas(Texto), n = Minusculas(Nome);
  const auto letra = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t p = t.find(n); p != std::string::npos; p = t.find(n, p + 1))
    if ((p == 0 || !letra(t[p - 1])) && (p + n.size() == t.size() || !letra(t[p + n.size()]))) return true;
  return false;
}

// The section's name as a group: without its brackets and number ("[infoAtestado01]" is infoAtestado).
std::string GrupoDaSecao(const std::string& Secao) {
  std::string s = Secao;
  if (!s.empty() && s.front() == '[') s.erase(0, 1);
  if (!s.empty() && s.back() == ']') s.pop_back();
  return propriedades::portas::SemNumero(s);
}

bool Logada(const folhatest::TExecucaoFolha& x, const Chave& k) {
  for (const std::string& l : x.log)
    if (TemNome(l, k.chave) || TemNome(l, GrupoDaSecao(k.secao))) return true;
  return false;
}

// The payroll file's own codes of a key whose value no event carries as written (an ordinal, a
// flag the reader turns into a layout's code): the other one-digit codes of its width ("0" to "9",
// "00" to "09") or the other letter of "S"/"N". Which of them the file admits the builder tells:
// one it refuses naming the key is no code of the file.
std::vector<std::string> CodigosPropriosDoArquivo(const std::string& Valor) {
  std::vector<std::string> r;
  if (Valor == "S" || Valor == "N") return {Valor == "S" ? "N" : "S"};
  if (Valor.empty() || Valor.size() > 2 || Valor.find_first_not_of("0123456789") != std::string::npos) return r;
  for (char d = '0'; d <= '9'; ++d) {
    const std::string c = Valor.size() == 2 ? std::string("0") + d : std::string(1, d);
    if (c != Valor) r.push_back(c);
  }
  return r;
}

// The padding tried around a value: a blank before it, a tab after it.
std::string CercadoDaFolha(const std::string& Codigo) { return " " + Codigo + "\t"; }

std::set<const propriedades::TExcecaoPortao*>& ExcecoesUsadasFolha() {
  static std::set<const propriedades::TExcecaoPortao*> s;
  return s;
}

class PortaoFolha : public folhatest::FolhaComBanco, public ::testing::WithParamInterface<TVersaoeSocial> {
protected:
  void SetUp() override {
    PrepararFechamento(GetParam());
    completa = folhatest::PastaDasPropriedades(GetParam());
  }

  folhatest::TExecucaoFolha Executar(const folhatest::TArquivoExportacao& Arquivo) {
    ++cargas;
    return folhatest::ExecutarArquivoFolha(janela, folha, dir.File("g-" + Arquivo.Nome), Arquivo);
  }

  std::string Xsd(const folhatest::TExecucaoFolha& x) const {
    return std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(GetParam()) + "/" +
           SchemaToStr(x.colecao->Schema()) + ".xsd";
  }

  std::vector<TAchadoPortao> Percorrer(const folhatest::TArquivoExportacao& Arquivo) {
    std::vector<TAchadoPortao> r;
    const std::string leiaute = GetParam() == veS01_00_00 ? "S-1.0" : "2.05.00";
    const std::string tipo = "S-" + Arquivo.Nome.substr(1, 4);
    const auto achar = [&](const Chave* portao, const std::string& codigo, const std::string& secao,
                           const std::string& chave, const std::string& classe, const std::string& detalhe) {
      r.push_back({"folha", Arquivo.Nome, tipo, leiaute, portao ? portao->secao : "-", portao ? portao->chave : "-",
                   codigo, secao, chave, classe, detalhe});
    };
    const auto condicoes = [&](const Chave* portao, const std::string& codigo, const folhatest::TExecucaoFolha& x) {
      if (GetParam() != veS01_00_00) return;
      for (const std::string& xml : x.xmls)
        for (const std::string& v : propriedades::CondicoesVioladas(xml)) {
          const std::string grupo = v.substr(v.find(' ') + 1, v.find(' ', v.find(' ') + 1) - v.find(' ') - 1);
          achar(portao, codigo, grupo, "-", "condition", v);
        }
    };
    const folhatest::TExecucaoFolha base = Executar(Arquivo);
    if (!base.erro.empty() || !base.escrita.empty() || base.xmls.empty()) {
      ADD_FAILURE() << Arquivo.Nome << ": o arquivo completo não gera: " << base.erro << base.escrita;
      return r;
    }
    for (const std::string& xml : base.xmls)
      EXPECT_EQ(esquemas.Erros(xml, Xsd(base)), "") << Arquivo.Nome;
    condicoes(nullptr, "-", base);
    const TEventosLidos completo = LerEventos(base.xmls);
    std::string raiz;
    {
      const std::string& xml = base.xmls.front();
      const size_t p = xml.find("<evt");
      raiz = p == std::string::npos ? "" : xml.substr(p + 1, xml.find_first_of(" >", p) - p - 1);
    }
    esocialtest::SchemaEvento schema(
        std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(GetParam()), raiz);
    std::unique_ptr<esocialtest::SchemaEvento> schema2x;
    const std::vector<Chave> chaves = folhatest::ChavesDoArquivo(Arquivo);
    std::vector<std::string> elemento(chaves.size());
    std::vector<bool> noCompleto(chaves.size());
    const auto enviadaOuLogada = [&](const folhatest::TExecucaoFolha& x, const TEventosLidos& e, size_t j) {
      return !FolhasDaChave(e, elemento[j], chaves[j].valor).empty() || Logada(x, chaves[j]);
    };
    for (size_t j = 0; j < chaves.size(); ++j) {
      elemento[j] = folhatest::ElementoDaChaveFolha(completo.nomes, Arquivo.Nome, chaves[j].chave);
      noCompleto[j] = !chaves[j].valor.empty() && enviadaOuLogada(base, completo, j);
    }
    // A code padded is the code itself: the same events, or the same refusal naming the same keys (the
    // message naming the value as the file gives it).
    const auto cercado = [&](const Chave& k, const std::string& codigo, const folhatest::TExecucaoFolha& simples) {
      folhatest::TArquivoExportacao a = Arquivo;
      const std::string comBrancos = CercadoDaFolha(codigo);
      a.Linhas[k.linha] = k.chave + "=" + comBrancos;
      const folhatest::TExecucaoFolha x = Executar(a);
      const std::string d = folhatest::DiferencaDoCodigoCercado(simples, x, k.chave, comBrancos, codigo);
      const std::string visivel = platform::EscapeForOneLineShowingSpaces(comBrancos);
      if (!d.empty()) achar(&k, visivel, "-", "-", "padded", d);
      if (const std::string o = folhatest::CitacaoDeOutroModo(x.erro, a); !o.empty())
        achar(&k, visivel, "-", "-", "refusal", o);
    };
    for (size_t i = 0; i < chaves.size(); ++i) {
      const Chave& k = chaves[i];
      if (k.valor.empty()) continue;
      const std::vector<const TFolhaEvento*> proprias = FolhasDaChave(completo, elemento[i], k.valor);
      // A key whose value an event carries: the codes of its element's list (ListaDoElemento); one
      // whose value none carries as written: the file's own codes (CodigosPropriosDoArquivo).
      std::vector<std::string> codigos;
      if (!proprias.empty()) {
        codigos = propriedades::portas::CodigosASondar(
            propriedades::portas::ListaDoElemento(schema, schema2x, raiz, proprias.front()->caminho,
                                                  proprias.front()->caminho.back()),
            k.valor, kCodigosPorListaFolha, kAmostraFolha);
      } else if (std::any_of(completo.nomes.begin(), completo.nomes.end(),
                             [&](const std::string& n) { return Minusculas(n) == elemento[i]; })) {
        codigos = CodigosPropriosDoArquivo(k.valor);
      }
      if (codigos.empty()) continue;
      const std::string elementoOriginal = proprias.empty() ? elemento[i] : proprias.front()->caminho.back();
      // The elements but the key's own, to tell a code that adds or removes others.
      const auto outros = [&](const TEventosLidos& e) {
        std::multiset<std::string> s;
        for (const std::string& c : e.elementos)
          if (Minusculas(c.substr(c.rfind('/') == std::string::npos ? 0 : c.rfind('/') + 1)) != elemento[i]) s.insert(c);
        return s;
      };
      const std::multiset<std::string> outrosCompleto = outros(completo);
      struct TVariante {
        std::string codigo;
        folhatest::TExecucaoFolha x;
        TEventosLidos e;
      };
      std::vector<TVariante> variantes;
      bool portao = false;
      for (const std::string& codigo : codigos) {
        folhatest::TArquivoExportacao a = Arquivo;
        a.Linhas[k.linha] = k.chave + "=" + codigo;
        variantes.push_back({codigo, Executar(a), {}});
        TVariante& v = variantes.back();
        v.e = LerEventos(v.x.xmls);
        if (v.x.erro.empty() && v.x.escrita.empty() && outros(v.e) != outrosCompleto) portao = true;
        if (const std::string o = folhatest::CitacaoDeOutroModo(v.x.erro, a); !o.empty())
          achar(&k, codigo, "-", "-", "refusal", o);
      }
      // A key an S-1.0 condition names decides that group whatever the builder does with it.
      if (!portao && !(GetParam() == veS01_00_00 && propriedades::DecideCondicao(raiz, elementoOriginal))) continue;
      ++portoes;
      propriedades::RelatarPortao({"folha", Arquivo.Nome, tipo, leiaute, k.secao, k.chave, "-", "-", "-", "gate",
                                   std::to_string(variantes.size()) + " códigos"},
                                  "info");
      cercado(k, k.valor, base);
      for (const TVariante& v : variantes) cercado(k, v.codigo, v.x);
      for (const TVariante& v : variantes) {
        if (!v.x.erro.empty()) {
          bool nomeia = TemNome(v.x.erro, k.chave);
          const Chave* nomeada = nullptr;
          for (size_t j = 0; j < chaves.size() && !nomeia; ++j)
            if (j != i && !chaves[j].valor.empty() && TemNome(v.x.erro, chaves[j].chave)) {
              nomeia = true;
              nomeada = &chaves[j];
            }
          if (!nomeia) achar(&k, v.codigo, "-", "-", "refusal", v.x.erro.substr(0, 300));
          // A value refused in a group that S-1.0 requires at this code.
          if (nomeada && GetParam() == veS01_00_00)
            for (const std::string& g : propriedades::GruposExigidos(base.xmls.front(), elementoOriginal, v.codigo))
              if (Minusculas(GrupoDaSecao(nomeada->secao)) == Minusculas(g))
                achar(&k, v.codigo, nomeada->secao, nomeada->chave, "refusal",
                      "o grupo " + g + " é exigido: " + v.x.erro.substr(0, 300));
          continue;
        }
        if (!v.x.escrita.empty()) {
          achar(&k, v.codigo, "-", "-", "schema", v.x.escrita.substr(0, 300));
          continue;
        }
        for (const std::string& xml : v.x.xmls)
          if (const std::string e = esquemas.Erros(xml, Xsd(v.x)); !e.empty())
            achar(&k, v.codigo, "-", "-", "schema", e.substr(0, 300));
        condicoes(&k, v.codigo, v.x);
        for (size_t j = 0; j < chaves.size(); ++j) {
          if (j == i || !noCompleto[j] || enviadaOuLogada(v.x, v.e, j)) continue;
          achar(&k, v.codigo, chaves[j].secao, chaves[j].chave, "drop",
                "'" + chaves[j].valor + "' não está nos eventos, nem no Log, nem numa recusa");
        }
      }
    }
    return r;
  }

  folhatest::TPastaExportacao completa;
  folhatest::Esquemas esquemas;
  size_t cargas = 0, portoes = 0;
};

TEST_P(PortaoFolha, EveryFactGivenIsSentLoggedOrRefusedAtEveryCodeOfAGate) {
#ifdef ESOCIAL_TESTE_SANITIZADO
  if (GetParam() != veS01_00_00) GTEST_SKIP() << "no build dos sanitizadores, só em S-1.0";
#endif
  const std::string leiaute = GetParam() == veS01_00_00 ? "S-1.0" : "2.05.00";
  std::map<std::string, std::vector<TAchadoPortao>> porArquivo;
  for (const folhatest::TArquivoExportacao& arquivo : completa.Arquivos) {
    if (!EventoExisteNoLeiaute("S-" + arquivo.Nome.substr(1, 4), GetParam())) continue;
#ifdef ESOCIAL_TESTE_SANITIZADO
    if (!kSubconjuntoPortoesFolha.count(arquivo.Nome)) continue;
#endif
    SCOPED_TRACE(arquivo.Nome);
    for (TAchadoPortao& a : Percorrer(arquivo)) porArquivo[arquivo.Nome].push_back(std::move(a));
    porArquivo[arquivo.Nome];
  }
  // A file the folder holds twice (two records) is judged once, with the findings of both.
  for (const auto& [nome, achados] : porArquivo)
    propriedades::ConferirPortoes("folha", nome, leiaute, achados, ExcecoesUsadasFolha());
  // The harness finds gates in S-1.0 (a harness that finds none checks nothing).
  if (GetParam() == veS01_00_00) EXPECT_GT(portoes, 0u);
}

INSTANTIATE_TEST_SUITE_P(Leiautes, PortaoFolha, ::testing::Values(ve02_05_00, veS01_00_00),
                         [](const ::testing::TestParamInfo<TVersaoeSocial>& i) {
                           return "v" + VersaoeSocialToStr(i.param);
                         });

}  // namespace
