// The gate property of the INI road, over every INI fixture in every layout it loads in. A gate is
// a key whose code decides whether other given keys are written: each key whose element is a code
// of its layout (its schema type lists the codes) is given each other code of that list (a sample of
// eight for lists of more than sixty), and it is a gate when some code adds or removes elements
// other than its own. For each gate and each of its codes:
//   - every other key given whose value the fixture's event sends (or a Log line names) is, with
//     that code, in the event, or named by a Log line as not sent (the writer's alerts, which the
//     component logs: the key, its section or a group it lies in), or the load is refused naming it
//     or the gate; anything else is a value dropped in silence ("drop"). A value of a numbered
//     section that maps to an item of a list (TItensDasSecoes) is in the event only in that item,
//     and a Log line names it by its section where another item gives the key too: the same value
//     in another item is no sign of it;
//   - a refusal names the gate or a key given ("refusal" otherwise);
//   - the event built is valid in the layout's schema ("schema") and, in S-1.0, meets the group
//     conditions the code decides (CondicoesGrupoS10.h, each quoting the schema's condition);
//   - the code written with a blank before and after it gives what the plain code gives ("padded"
//     otherwise): the INI loader drops the blanks around a value, so no rule ever reads them.
// Accepted outcomes besides these are rows of ExcecoesPortas.h quoting the layout's rule; the
// violations not mended yet are in PortasPendentes.h (the list only shrinks). With
// ESOCIAL_PORTAS_RELATORIO naming a file every finding is appended to it (the gates found as "info"
// lines); scripts/portas-pendentes.py rewrites the pending list from it.
//   ESOCIAL_PORTAS_RELATORIO=/tmp/p.tsv build/release/tests/test_esocial --gtest_filter='Fixtures/PortaoIni.*'
// The sanitizers' build runs a fixed subset (kSubconjuntoPortoes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"
#include "support/SchemaOficial.h"
#include "support/TestSupport.h"
#include "tests/esocial/CodigosDoPortao.h"
#include "tests/esocial/CondicoesGrupoS10.h"
#include "tests/esocial/FixturesIniLeiautes.h"
#include "tests/esocial/PortasSupport.h"
#include "tests/esocial/PropriedadesIniSupport.h"
#include "tests/esocial/SchemaEventoSupport.h"

#include "support/Sanitizadores.h"

namespace propriedades {
namespace {

// The writer's alerts without the event's Id (their path names the event element with it).
std::vector<std::string> AlertasSemId(const propriedades::TConstrucao& c) {
  std::vector<std::string> r;
  for (const std::string& a : c.alertas) r.push_back(portas::SemIdDoEvento(a));
  return r;
}

#ifdef ESOCIAL_TESTE_SANITIZADO
// The sanitizers' build runs these fixtures in S-1.0 only: a termination, a leave, an exclusion
// and an establishment, the gates the conditions table is about.
const std::set<std::string> kSubconjuntoPortoes = {"S2299-11.ini", "S2230-completo.ini", "S3000-completo.ini",
                                                   "S1005-S10-completo.ini"};
#endif

// A list of more than this many codes is probed with a sample.
constexpr size_t kCodigosPorLista = 60;
constexpr size_t kAmostra = 8;

struct TCasoPortao {
  std::string fixture;
  TVersaoeSocial versao;
};

void PrintTo(const TCasoPortao& c, std::ostream* os) { *os << c.fixture << " " << NomeLeiaute(c.versao); }

std::vector<TCasoPortao> CasosPortoes() {
  std::vector<TCasoPortao> r;
  for (const TFixtureLeiautes& f : kFixtures) {
#ifdef ESOCIAL_TESTE_SANITIZADO
    if (!kSubconjuntoPortoes.count(f.fixture)) continue;
#endif
    for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
#ifdef ESOCIAL_TESTE_SANITIZADO
      if (v != veS01_00_00) continue;
#endif
      if (portas::TemPalavra(f.leiautes, NomeLeiaute(v))) r.push_back({f.fixture, v});
    }
  }
  return r;
}

// Whether the difference is the key's own element (its value, or the leaf itself).
bool DaPropriaChave(const TDiferenca& x, const std::string& Chave) {
  if (x.tipo == TDiferenca::Valor) {
    if (!x.atributo.empty()) return ElementoDaChave(x.atributo, Chave);
    std::string u = x.caminho.substr(x.caminho.rfind('/') == std::string::npos ? 0 : x.caminho.rfind('/') + 1);
    return ElementoDaChave(u.substr(0, u.find('[')), Chave);
  }
  return x.no && x.no->filhos.empty() && ElementoDaChave(x.no->nome, Chave);
}

// Whether a word (letter case aside) is in the text, not as part of a longer name.
bool TemNome(const std::string& Texto, const std::string& Nome) {
  if (Nome.empty()) return false;
  std::string t = Texto, n = Nome;
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto letra = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t p = t.find(n); p != std::string::npos; p = t.find(n, p + 1))
    if ((p == 0 || !letra(t[p - 1])) && (p + n.size() == t.size() || !letra(t[p + n.size()]))) return true;
  return false;
}

// Whether the event sends the key's value or a Log line names it as not sent. A value of a section
// that maps to an item of a list (TItensDasSecoes) is sent only in that item: the same value in
// another item of the list is no sign of it. A section that maps to no item keeps the rule of its
// name (the key's element under any element named after its section), and so does one whose list
// the code makes longer or shorter (the items no longer pair with the sections), or whose value the
// complete event sends only elsewhere (Estrita false).
bool EnviadaOuNomeada(const TConstrucao& c, const TItensDasSecoes::TNoEvento* Itens, bool Estrita, const TChaveIni& k,
                      TGruposDasChaves& Grupos, const TItensDasSecoes& Secoes) {
  if (c.Arvore()) {
    const std::optional<bool> noItem = Estrita && Itens ? Itens->Enviada(k) : std::nullopt;
    if (noItem ? *noItem : !ElementosDaChave(*c.Arvore(), k).empty()) return true;
  }
  return NomeadaComoNaoEnviada(c, k, Grupos, Secoes);
}

struct TResultadoPortoes {
  std::vector<TAchadoPortao> achados;
  std::vector<std::string> falhas;
  size_t portoes = 0, cargas = 0, chavesCodigo = 0;
};

TResultadoPortoes RodarPortoes(const TCasoPortao& f) {
  TResultadoPortoes r;
  const TTextoIni texto(LerFixture(f.fixture));
  const std::string leiaute = NomeLeiaute(f.versao);
  TConstrutorIni construtor(f.versao);
  const TConstrucao completo = construtor.Construir(texto.Texto());
  ++r.cargas;
  if (const std::string falha = FalhaDoCompleto(completo, f.fixture, leiaute); !falha.empty()) {
    r.falhas.push_back(falha);
    return r;
  }
  const std::string raiz = TipoEventoToTag(completo.tipo);
  const std::string tipo = TipoEventoToStr(completo.tipo);
  const auto achar = [&](const TChaveIni* portao, const std::string& codigo, const std::string& secao,
                         const std::string& chave, const std::string& classe, const std::string& detalhe) {
    r.achados.push_back({"ini", f.fixture, tipo, leiaute, portao ? portao->secao : "-", portao ? portao->chave : "-",
                         codigo, secao, chave, classe, detalhe});
  };
  const auto condicoes = [&](const TChaveIni* portao, const std::string& codigo, const TConstrucao& c) {
    if (f.versao != veS01_00_00) return;
    for (const std::string& v : CondicoesVioladas(c.xml)) {
      const std::string grupo = v.substr(v.find(' ') + 1, v.find(' ', v.find(' ') + 1) - v.find(' ') - 1);
      achar(portao, codigo, grupo, "-", "condition", v);
    }
  };
  condicoes(nullptr, "-", completo);
  esocialtest::SchemaEvento schema(std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(f.versao),
                                   raiz);
  std::unique_ptr<esocialtest::SchemaEvento> schema2x;
  const auto& chaves = texto.Chaves();
  TGruposDasChaves grupos(f.versao, completo.tipo);
  const TItensDasSecoes itens(texto, *completo.Arvore());
  std::vector<bool> noCompleto(chaves.size()), estrita(chaves.size());
  {
    const TItensDasSecoes::TNoEvento itensDoCompleto = itens.NoEvento(*completo.Arvore());
    for (size_t j = 0; j < chaves.size(); ++j) {
      if (chaves[j].valor.empty()) continue;
      estrita[j] = itensDoCompleto.Estrita(chaves[j]);
      noCompleto[j] = itensDoCompleto.Enviada(chaves[j]).value_or(false) ||
                      EnviadaOuNomeada(completo, nullptr, false, chaves[j], grupos, itens);
    }
  }
  for (size_t i = 0; i < chaves.size(); ++i) {
    const TChaveIni& k = chaves[i];
    if (k.valor.empty()) continue;
    const std::vector<TCandidato> candidatos = ElementosDaChave(*completo.Arvore(), k);
    if (candidatos.empty()) continue;
    const std::string elementoDoPortao = candidatos.front().atributo.empty() ? candidatos.front().nomes.back()
                                                                             : candidatos.front().atributo;
    const std::vector<std::string> lista =
        portas::ListaDoElemento(schema, schema2x, raiz, AbaixoDaRaiz(candidatos.front()), elementoDoPortao);
    if (lista.empty()) continue;
    ++r.chavesCodigo;
    // Each code built once; the key is a gate when a built one changes more than its own element.
    std::vector<std::pair<std::string, TConstrucao>> construcoes;
    bool portao = false;
    for (const std::string& codigo : portas::CodigosASondar(lista, k.valor, kCodigosPorLista, kAmostra)) {
      construcoes.emplace_back(codigo, construtor.Construir(texto.Com(i, codigo)));
      ++r.cargas;
      const TConstrucao& c = construcoes.back().second;
      if (portao) continue;
      // A refusal naming another key given: the code decides that key.
      if (!c.construido) {
        for (size_t j = 0; j < chaves.size() && !portao; ++j)
          portao = j != i && !chaves[j].valor.empty() && !MesmoNome(chaves[j].chave, k.chave) &&
                   NomeiaAChave(c.erro, chaves[j].chave) && !EErroDaChave(c.erro, raiz, chaves[j].secao, chaves[j].chave);
        continue;
      }
      if (MesmoTexto(completo, c) || !c.Arvore()) continue;
      for (const TDiferenca& x : Comparar(*completo.Arvore(), *c.Arvore()))
        if (x.tipo != TDiferenca::Valor && !DaPropriaChave(x, k.chave)) portao = true;
    }
    // A key an S-1.0 condition names decides that group whatever the reader does with it.
    if (!portao && !(f.versao == veS01_00_00 && DecideCondicao(raiz, elementoDoPortao))) continue;
    ++r.portoes;
    RelatarPortao({"ini", f.fixture, tipo, leiaute, k.secao, k.chave, "-", "-", "-", "gate",
                   std::to_string(construcoes.size()) + " códigos"},
                  "info");
    // A code written with a blank before and after it loads as the plain code: the same event and
    // alerts, or the same refusal.
    for (const auto& [codigo, c] : construcoes) {
      const TConstrucao cercado = construtor.Construir(texto.Com(i, " " + codigo + " "));
      ++r.cargas;
      if (cercado.construido != c.construido || cercado.erro != c.erro ||
          portas::SemIdDoEvento(cercado.xml) != portas::SemIdDoEvento(c.xml) || AlertasSemId(cercado) != AlertasSemId(c))
        achar(&k, " " + codigo + " ", "-", "-", "padded",
              cercado.construido ? cercado.xml.substr(0, 300) : cercado.erro.substr(0, 300));
    }
    for (const auto& [codigo, c] : construcoes) {
      if (!c.construido) {
        bool nomeia = NomeiaAChave(c.erro, k.chave) || TemNome(c.erro, k.chave);
        const TChaveIni* nomeada = nullptr;
        for (size_t j = 0; j < chaves.size() && !nomeia; ++j)
          if (j != i && !chaves[j].valor.empty() && NomeiaAChave(c.erro, chaves[j].chave)) {
            nomeia = true;
            nomeada = &chaves[j];
          }
        if (!nomeia) achar(&k, codigo, "-", "-", "refusal", c.erro);
        // A value refused in a group that S-1.0 requires at this code.
        if (nomeada && f.versao == veS01_00_00)
          for (const std::string& g : GruposExigidos(completo.xml, elementoDoPortao, codigo))
            if (portas::Igual(BaseDaSecao(nomeada->secao), g))
              achar(&k, codigo, nomeada->secao, nomeada->chave, "refusal", "o grupo " + g + " é exigido: " + c.erro);
        continue;
      }
      if (!c.Arvore()) {
        achar(&k, codigo, "-", "-", "schema", "XML ilegível");
        continue;
      }
      if (!c.EsquemaErro().empty()) achar(&k, codigo, "-", "-", "schema", c.EsquemaErro());
      condicoes(&k, codigo, c);
      const TItensDasSecoes::TNoEvento itensDoEvento = itens.NoEvento(*c.Arvore());
      for (size_t j = 0; j < chaves.size(); ++j) {
        if (j == i || !noCompleto[j] || EnviadaOuNomeada(c, &itensDoEvento, estrita[j], chaves[j], grupos, itens))
          continue;
        achar(&k, codigo, chaves[j].secao, chaves[j].chave, "drop",
              "'" + chaves[j].valor + "' não está no evento, nem num alerta, nem numa recusa");
      }
    }
  }
  return r;
}

std::set<const TExcecaoPortao*>& ExcecoesUsadas() {
  static std::set<const TExcecaoPortao*> s;
  return s;
}

class PortaoIni : public ::testing::TestWithParam<TCasoPortao> {};

TEST_P(PortaoIni, EveryFactGivenIsSentLoggedOrRefusedAtEveryCodeOfAGate) {
  const TResultadoPortoes r = RodarPortoes(GetParam());
  for (const std::string& falha : r.falhas) ADD_FAILURE() << falha;
  ConferirPortoes("ini", GetParam().fixture, NomeLeiaute(GetParam().versao), r.achados, ExcecoesUsadas());
  RelatarPortao({"ini", GetParam().fixture, "-", NomeLeiaute(GetParam().versao), "-", "-", "-", "-", "-", "codes",
                 std::to_string(r.chavesCodigo) + " chaves com códigos, " + std::to_string(r.portoes) + " portões, " +
                     std::to_string(r.cargas) + " cargas"},
                "info");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PortaoIni, ::testing::ValuesIn(CasosPortoes()),
                         [](const ::testing::TestParamInfo<TCasoPortao>& i) {
                           return testing_support::NomeDeCaso(i.param.fixture + " " + NomeLeiaute(i.param.versao));
                         });

// Every exceptions row names its road, class and layouts and quotes a rule; every pending row
// names its road, class, layouts and codes.
TEST(PortaoTabelas, EveryRowIsWhole) {
  const std::set<std::string> estradas = {"ini", "folha"}, classes = {"drop", "refusal", "condition", "schema"};
  for (const TExcecaoPortao& e : kExcecoesPortas) {
    SCOPED_TRACE(std::string(e.evento) + " " + e.chavePortao + " " + e.codigos);
    EXPECT_TRUE(estradas.count(e.estrada));
    EXPECT_TRUE(classes.count(e.classe));
    EXPECT_FALSE(portas::Palavras(e.leiautes).empty());
    EXPECT_GT(std::string(e.regra).size(), 20u);
  }
  for (const TPortaPendente& p : kPortasPendentes) {
    SCOPED_TRACE(std::string(p.arquivo) + " " + p.chavePortao + " " + p.chave);
    EXPECT_TRUE(estradas.count(p.estrada));
    EXPECT_TRUE(classes.count(p.classe));
    EXPECT_FALSE(portas::Palavras(p.leiautes).empty());
    EXPECT_FALSE(portas::Palavras(p.codigos).empty());
  }
}

// The conditions table: each row's predicate against events that meet and break it.
TEST(PortaoCondicoes, EachRowTellsAnEventThatBreaksItFromOneThatMeetsIt) {
  const auto evento = [](const std::string& Raiz, const std::string& Corpo) {
    return "<eSocial><" + Raiz + " Id=\"ID1\">" + Corpo + "</" + Raiz + "></eSocial>";
  };
  struct TCaso {
    const char* descricao;
    std::string xml;
    size_t violadas;
  };
  const TCaso casos[] = {
      {"reason 37 without successor",
       evento("evtDeslig", "<infoDeslig><mtvDeslig>37</mtvDeslig><dtDeslig>2023-01-01</dtDeslig></infoDeslig>"), 1},
      {"reason 37 with successor",
       evento("evtDeslig", "<infoDeslig><mtvDeslig>37</mtvDeslig><sucessaoVinc><tpInsc>1</tpInsc></sucessaoVinc>"
                           "</infoDeslig>"),
       0},
      {"reason 25 with successor",
       evento("evtDeslig", "<infoDeslig><mtvDeslig>25</mtvDeslig><sucessaoVinc><tpInsc>1</tpInsc></sucessaoVinc>"
                           "</infoDeslig>"),
       1},
      {"excluded S-1010 with worker",
       evento("evtExclusao", "<infoExclusao><tpEvento>S-1010</tpEvento><nrRecEvt>1</nrRecEvt><ideTrabalhador>"
                             "<cpfTrab>1</cpfTrab></ideTrabalhador></infoExclusao>"),
       1},
      {"excluded S-2299 with payroll period",
       evento("evtExclusao", "<infoExclusao><tpEvento>S-2299</tpEvento><ideTrabalhador><cpfTrab>1</cpfTrab>"
                             "</ideTrabalhador><ideFolhaPagto><perApur>2023-01</perApur></ideFolhaPagto>"
                             "</infoExclusao>"),
       1},
      {"excluded S-1200 with worker and period",
       evento("evtExclusao", "<infoExclusao><tpEvento>S-1200</tpEvento><ideTrabalhador><cpfTrab>1</cpfTrab>"
                             "</ideTrabalhador><ideFolhaPagto><perApur>2023-01</perApur></ideFolhaPagto>"
                             "</infoExclusao>"),
       0},
      {"CNO of a legal person without fap",
       evento("evtTabEstab", "<ideEmpregador><tpInsc>1</tpInsc></ideEmpregador><infoEstab><inclusao><ideEstab>"
                             "<tpInsc>4</tpInsc></ideEstab><dadosEstab><aliqGilrat/></dadosEstab></inclusao>"
                             "</infoEstab>"),
       1},
      {"leave 14 without its transfer",
       evento("evtAfastTemp", "<infoAfastamento><iniAfastamento><codMotAfast>14</codMotAfast></iniAfastamento>"
                              "</infoAfastamento>"),
       1},
  };
  for (const TCaso& c : casos) EXPECT_EQ(CondicoesVioladas(c.xml).size(), c.violadas) << c.descricao;
}

// The item each numbered section maps to, which both properties judge a value in: the S-2240 agents
// of every environment are one list of the event ([agNoc02001] is the third agent), an item's
// equipment lies under its agent, and a value the S-1.0 agent holds once for its items (eficEpi)
// stands in the agent. A value left out of its item is not sent, though another item carries the
// same value; where the list has another length, or the section has no number, the section maps
// to no item (nullopt: the rule of its name).
class ItensDasSecoes : public ::testing::Test {
protected:
  static std::string Evento(const std::string& Agentes) {
    return "<eSocial><evtExpRisco Id=\"ID1\"><ideEvento><indRetif>1</indRetif></ideEvento><infoExpRisco>"
           "<infoAmb><localAmb>1</localAmb></infoAmb><infoAmb><localAmb>2</localAmb></infoAmb>" +
           Agentes + "</infoExpRisco></evtExpRisco></eSocial>";
  }
  static std::string Agente(const std::string& Cod, const std::string& EficEpc, const std::string& Itens = "") {
    return "<agNoc><codAgNoc>" + Cod + "</codAgNoc><epcEpi><utilizEPC>2</utilizEPC>" +
           (EficEpc.empty() ? "" : "<eficEpc>" + EficEpc + "</eficEpc>") + Itens + "</epcEpi></agNoc>";
  }
  const TChaveIni& Chave(const std::string& Secao, const std::string& Chave) const {
    for (const TChaveIni& k : texto.Chaves())
      if (k.secao == Secao && k.chave == Chave) return k;
    throw std::runtime_error("[" + Secao + "] " + Chave);
  }
  const TTextoIni texto{
      "[ideEvento]\nindRetif=1\n[infoAmb01]\nlocalAmb=1\n[agNoc01001]\ncodAgNoc=A1\neficEpc=S\n"
      "[epi0100101]\ndocAval=D1\neficEpi=S\n[agNoc01002]\ncodAgNoc=A2\neficEpc=S\n[infoAmb02]\nlocalAmb=2\n"
      "[agNoc02001]\ncodAgNoc=A3\neficEpc=N\n"};
  const std::string itens1 = "<eficEpi>S</eficEpi><epi><docAval>D1</docAval></epi>";
  const std::string completo = Evento(Agente("A1", "S", itens1) + Agente("A2", "S") + Agente("A3", "N"));
};

TEST_F(ItensDasSecoes, AValueCountsAsSentInTheItemItsSectionMapsToOnly) {
  const TNo arvore = *Arvore(completo);
  const TItensDasSecoes itens(texto, arvore);
  const struct {
    const char* descricao;
    std::string xml;
    std::string secao, chave;
    std::optional<bool> enviada;
  } casos[] = {
      {"in its item", completo, "agNoc01001", "eficEpc", true},
      {"the third agent, of the second environment", completo, "agNoc02001", "eficEpc", true},
      {"an item's value the agent holds", completo, "epi0100101", "eficEpi", true},
      {"an item's own value", completo, "epi0100101", "docAval", true},
      {"left out, the next agent giving the same",
       Evento(Agente("A1", "", itens1) + Agente("A2", "S") + Agente("A3", "N")), "agNoc01001", "eficEpc", false},
      {"another agent's value", Evento(Agente("A1", "S", itens1) + Agente("A2", "N") + Agente("A3", "N")), "agNoc01002",
       "eficEpc", false},
      {"the list shorter: no pairing", Evento(Agente("A1", "S", itens1) + Agente("A3", "N")), "agNoc01002", "eficEpc",
       std::nullopt},
      {"a section without a number", completo, "ideEvento", "indRetif", std::nullopt},
  };
  for (const auto& k : casos) {
    const TNo evento = *Arvore(k.xml);
    EXPECT_EQ(itens.NoEvento(evento).Enviada(Chave(k.secao, k.chave)), k.enviada) << k.descricao;
  }
  // The rule of the section's name finds the value left out in the next agent.
  EXPECT_FALSE(ElementosDaChave(*Arvore(casos[4].xml), Chave("agNoc01001", "eficEpc")).empty());
  // A list whose element has another name in the event maps to none.
  const TItensDasSecoes outroNome(texto, *Arvore(SubstituirTexto(completo, "agNoc>", "fatRisco>", rfReplaceAll)));
  EXPECT_FALSE(outroNome.Mapeada("agNoc01001"));
  EXPECT_TRUE(outroNome.Mapeada("infoAmb02"));
}

TEST_F(ItensDasSecoes, AChangeCountsInTheItemItsSectionMapsToOnly) {
  const TNo arvore = *Arvore(completo);
  const TItensDasSecoes itens(texto, arvore);
  const TItensDasSecoes::TNoEvento noCompleto = itens.NoEvento(arvore);
  const struct {
    const char* descricao;
    std::string xml;
    std::string secao, chave;
    bool alterada;
  } casos[] = {
      {"its own item", Evento(Agente("A1", "N", itens1) + Agente("A2", "S") + Agente("A3", "N")), "agNoc01001",
       "eficEpc", true},
      {"another item only", Evento(Agente("A1", "S", itens1) + Agente("A2", "N") + Agente("A3", "N")), "agNoc01001",
       "eficEpc", false},
      {"the agent's value of its items", Evento(Agente("A1", "S", SubstituirTexto(itens1, "S<", "N<", 0)) +
                                                Agente("A2", "S") + Agente("A3", "N")),
       "epi0100101", "eficEpi", true},
  };
  for (const auto& k : casos) {
    const TNo outro = *Arvore(k.xml);
    const TChaveIni& chave = Chave(k.secao, k.chave);
    EXPECT_EQ(noCompleto.Alterada(Comparar(arvore, outro), chave), k.alterada) << k.descricao;
    // Read off the texts: a change inside the item is told; any other is left to the trees.
    const std::optional<bool> noTexto = noCompleto.AlteradaNoTexto(completo, k.xml, chave);
    EXPECT_EQ(noTexto.value_or(false), k.alterada && k.secao == "agNoc01001") << k.descricao;
  }
}

// An alert names a value of an item by its section; the key alone names it where no other item of
// the list gives the key, or where the layout has no place for the key in any item.
TEST_F(ItensDasSecoes, AnAlertNamesAValueOfAListByItsSection) {
  const TItensDasSecoes itens(texto, *Arvore(completo));
  TGruposDasChaves grupos(veS01_00_00, teS2240);
  const auto nomeia = [&](const std::string& Alerta, const std::string& Secao, const std::string& Chave) {
    TConstrucao c;
    c.alertas = {"ID:/agNoc() - S-2240: " + Alerta};
    return NomeadaComoNaoEnviada(c, this->Chave(Secao, Chave), grupos, itens);
  };
  const std::string conta =
      "seção [agNoc01001], chave eficEpc (linha 7), valor \"S\": não será enviado; motivo";
  EXPECT_TRUE(nomeia(conta, "agNoc01001", "eficEpc"));
  EXPECT_FALSE(nomeia(conta, "agNoc01002", "eficEpc"));
  EXPECT_TRUE(nomeia("[agNoc01002] eficEpc informado com utilizEPC 1 e não será enviado", "agNoc01002", "eficEpc"));
  EXPECT_TRUE(nomeia("seção [agNoc02001] (linha 17): seção não lida; nenhum valor dela será enviado", "agNoc02001",
                     "eficEpc"));
  const std::string semSecao = "eficEpc informado com utilizEPC diferente de 2 e não será enviado";
  EXPECT_FALSE(nomeia(semSecao, "agNoc01001", "eficEpc"));
  EXPECT_TRUE(nomeia("docAval informado com utilizEPI diferente de 2 e não será enviado", "epi0100101", "docAval"));
  EXPECT_TRUE(nomeia("eficEpc não cabe no leiaute S-1.0 e não será enviado", "agNoc01002", "eficEpc"));
  EXPECT_FALSE(nomeia("epcEpi do agente A1 não cabe no leiaute S-1.0 e não será enviado", "agNoc01001", "eficEpc"));
  EXPECT_TRUE(nomeia("infoExpRisco não cabe no leiaute S-1.0 e não será enviado", "agNoc01001", "eficEpc"));
  EXPECT_TRUE(nomeia("indRetif informado e não será enviado", "ideEvento", "indRetif"));
}

}  // namespace
}  // namespace propriedades
