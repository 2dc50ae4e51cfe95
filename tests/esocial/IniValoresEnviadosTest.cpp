// Every value an INI text gives reaches the event, or a word: the property of the values read, over
// every INI fixture in each layout it loads in, and over the texts of kTextosDeValores (a fixture with
// a change: a list item numbered 0, both sides of a choice of the layout, keys of another layout).
//   Each key line with a value, given another value (another code of the key's list in the layout's
//   schema where the complete event writes the key's element with a code, else a value of the same
//   form: another date, number, letter, CPF or CNPJ with its check digits), either changes the event
//   written (its Id aside), or is named by the event's alerts (the key, its section named whole, or
//   its group as the subject of a writer's alert), or the load is refused naming the key. A value of
//   a numbered section that maps to an item of a list (TItensDasSecoes) changes the event in that
//   item, and an alert names it by its section where another item gives the key too: a change in
//   another item of the list alone is a value read into the wrong item. A value
//   read and then written nowhere and named nowhere is a fact the user gave that the event drops in
//   silence. And each value is named once: a key named as not read is never a writer's subject too.
//   The event's Id, which the comparison of two events leaves aside, must be the event's Id attribute
//   (or named). The keys that feed no element by design are the rows of kSemElementoPorDesenho, each
//   with its reason, and each shown true by a test of its own (the sequence of an identifier the
//   component makes: every other key of the event's control, procEmi, verProc and the employer's
//   tpInsc among them, is written or refused by name, and so judged as any other). Each text runs as
//   a company's and as a public body's (a text the layout refuses of a public body, naming the key
//   the kind must give, is skipped for that kind; one whose event the kind leaves as the company's is
//   not tried again key by key).
//   A text of kTextosDeValores that gives both sides of a choice of the layout (the readers' table,
//   TLeitorIniEvento::EscolhasLeiaute) loads with the side the event writes and each value of the other
//   named once with its line as not sent; where the table refuses both (the schema takes one alone
//   and the event would write both), the load is refused naming both with their lines, and while it
//   loads instead (the refusal undone), the per-key property runs over it and finds the one left out.
// ESOCIAL_VALORES_RELATORIO=<file> appends every violation to the file, one a line.
// The sanitizers' build runs it in S-1.0, every fifth key, but for the remunerations' texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"
#include "support/Sanitizadores.h"
#include "support/SchemaOficial.h"
#include "support/TestSupport.h"
#include "tests/esocial/CodigosDoPortao.h"
#include "tests/esocial/FixturesIniLeiautes.h"
#include "tests/esocial/IniCarregadoTestSupport.h"
#include "tests/esocial/PropriedadesIniSupport.h"
#include "tests/esocial/RelatorioPropriedades.h"
#include "tests/esocial/SchemaEventoSupport.h"

namespace propriedades {
namespace {

// ---- The keys that feed no element by design ----

struct TSemElemento {
  const char* secao;  // "*": the event's root section, whatever its name
  const char* chave;
  const char* motivo;
};

const TSemElemento kSemElementoPorDesenho[] = {
    {"*", "Sequencial", "the sequence of an identifier the component makes: the texts give their event's Id, "
                        "whole, which the event keeps (the property checks it)"},
};

// Whether the key is the event's identifier, [<root>] Id: the event's Id attribute, which the
// comparison of two events leaves aside, so it is checked as the attribute itself.
bool IdDoEvento(const std::string& Raiz, const TChaveIni& k) { return SameText(k.secao, Raiz) && SameText(k.chave, "Id"); }

bool SemElementoValores(const std::string& Raiz, const TChaveIni& k) {
  for (const TSemElemento& s : kSemElementoPorDesenho) {
    const bool secao = std::string(s.secao) == "*" ? SameText(k.secao, Raiz) : SameText(k.secao, s.secao);
    if (secao && SameText(k.chave, s.chave)) return true;
  }
  return false;
}

// ---- The texts of the classes the fixtures do not show ----

struct TTextoDeValores {
  const char* nome;
  const char* fixture;
  std::vector<std::pair<std::string, std::string>> trocas;
  const char* leiautes;
  // A choice of the layout whose two sides the text gives (the readers' table), and the side the
  // event writes by the layout's rules for this text (Escrito: TLeitorIniEvento::ladoA or ladoB, never
  // taken from the table under test; 0: the load is refused naming both deciding keys). The side
  // written is never named; each value that states something of the other is named once as not
  // sent. -1: no such choice; the text loads.
  int escolha = -1;
  int escrito = 0;
  // A section of the text that states nothing (blanks and "none"s): never named.
  const char* calada = "";
};

using Escolha = TLeitorIniEvento;

const std::vector<TTextoDeValores>& TextosDeValores() {
  static const std::vector<TTextoDeValores> t = {
      // A list item numbered 0, from a generator that counts from 0, before the first item.
      {"S2200-dependente00", "S2200-utf8.ini",
       {{"[dependente01]", "[dependente00]\ntpDep=03\nnmDep=ANA ZERO\ndtNascto=2015-03-04\ndepIRRF=S\ndepSF=N\n"
                           "incTrab=N\n\n[dependente01]"}},
       "2.05.00 S-1.0"},
      {"S1200-itensRemun0", "S1200-completo.ini",
       {{"[infoInterm]", "[itensRemun0000000000]\ncodRubr=R-ZERO\nideTabRubr=TAB01\nvrRubr=777.77\n\n[infoInterm]"}},
       "2.05.00 S-1.0"},
      // A value under its old name beside the element's own key: named as not read.
      {"S2400-plano-e-dtTerm", "S2400-completo.ini", {{"tpPlanRP=2", "tpPlanRP=2\ndtTerm=1"}}, "2.05.00"},
      // A template of the other regime whose keys are all empty states nothing.
      {"S2200-estatutario-vazio", "S2200-utf8.ini",
       {{"[FGTS]", "[infoEstatutario]\nindProvim=\ntpProv=\ndtNomeacao=\ndtPosse=\ndtExercicio=\ntpPlanRP=\n\n[FGTS]"}},
       "2.05.00 S-1.0"},
      // Values a code of the text leaves without their element: the nature of the activity of a
      // category that has none, the first employment of an initial load, the process of the
      // termination's social contribution in a layout without it.
      {"S2300-natureza-sem-lugar", "S2300-utf8.ini", {{"codCateg=410", "codCateg=721"}}, "2.05.00 S-1.0"},
      {"S2200-carga-inicial", "S2200-utf8.ini", {{"cadIni=N", "cadIni=S"}}, "2.05.00"},
      {"S2299-processo-cs", "S2299-17.ini",
       // (one loan alone: 2.04.01 holds one; the second's idConsig, "S" as the first's, joins it)
       {{"[consigFGTS02]", ""}, {"insConsig=54321", ""}, {"nrContr=7654321", ""}}, "2.04.01"},
      // Both sides of a choice of the layout.
      {"S2206-dois-regimes", "S2206-utf8.ini", {{"[trabTemp]", "[infoEstatutario]\ntpPlanRP=2\n\n[trabTemp]"}},
       "2.04.01 2.05.00", Escolha::esRegimeAlteracao, Escolha::ladoA},
      {"S2306-matricula-e-codCateg", "S2306-S10-completo.ini",
       {{"matricula=TSV-0001", "codCateg=701\nmatricula=TSV-0001"}}, "S-1.0", Escolha::esMatriculaSemVinculo,
       Escolha::ladoA},
      {"S2200-dois-regimes", "S2200-utf8.ini",
       {{"[FGTS]", "[infoEstatutario]\nindProvim=1\ntpProv=1\ndtNomeacao=2024-01-02\ndtPosse=2024-01-03\n"
                   "dtExercicio=2024-01-04\n\n[FGTS]"}},
       "2.05.00", Escolha::esRegimeAdmissao, 0},
      {"S2200-dois-enderecos", "S2200-utf8.ini",
       {{"[enderecoBrasil]", "[enderecoExterior]\npaisResid=239\ndscLograd=AVENIDA\nnrLograd=1\nnmCid=MONTEVIDEU\n\n"
                             "[enderecoBrasil]"}},
       "2.04.01 2.05.00 S-1.0", Escolha::esEnderecoTrabalhador, Escolha::ladoA},
      {"S2400-dois-enderecos", "S2400-completo.ini",
       {{"[infoBeneficio]", "[enderecoExterior]\npaisResid=239\ndscLograd=AVENIDA\nnrLograd=1\nnmCid=MONTEVIDEU\n\n"
                            "[infoBeneficio]"}},
       "2.05.00", Escolha::esEnderecoBeneficiario, Escolha::ladoB},
      {"S2250-aviso-e-cancelamento", "S2250-aviso.ini",
       {{"[detAvPrevio]", "[cancAvPrevio]\ndtCancAvPrv=05/03/2024\nmtvCancAvPrevio=1\n\n[detAvPrevio]"}}, "2.05.00",
       Escolha::esAvisoPrevio, 0},
      {"S2300-instEnsino-cnpj-e-nome", "S2300-S10-completo.ini",
       {{"[instEnsino]", "[instEnsino]\ncnpjInstEnsino=11444777000161"}}, "S-1.0", Escolha::esEscolaPeloCnpj,
       Escolha::ladoA},
      {"S2399-matricula-e-codCateg", "S2399-S10-matricula.ini",
       {{"matricula=MAT-0002", "codCateg=201\nmatricula=MAT-0002"}}, "S-1.0", Escolha::esMatriculaSemVinculo,
       Escolha::ladoA},
      // A side given without the key that decides it, beside the other side whole: the other is written.
      {"S2200-plano-sem-nomeacao", "S2200-utf8.ini", {{"[FGTS]", "[infoEstatutario]\ntpPlanRP=1\n\n[FGTS]"}},
       "2.04.02 2.05.00", Escolha::esRegimeAdmissao, Escolha::ladoA},
      {"S2400-exterior-sem-pais", "S2400-completo.ini",
       {{"[infoBeneficio]", "[enderecoExterior]\ndscLograd=AVENIDA\nnrLograd=1\nnmCid=MONTEVIDEU\n\n[infoBeneficio]"}},
       "2.05.00", Escolha::esEnderecoBeneficiario, Escolha::ladoA},
      {"S2250-observacao-e-cancelamento", "S2250-cancelamento.ini",
       {{"[cancAvPrevio]", "[detAvPrevio]\nobservacao=Aviso trabalhado\n\n[cancAvPrevio]"}}, "2.05.00",
       Escolha::esAvisoPrevio, Escolha::ladoB},
      {"S2250-aviso-e-cancelamento-sem-data", "S2250-aviso.ini",
       {{"[detAvPrevio]", "[cancAvPrevio]\nobservacao=Reconsideracao\nmtvCancAvPrevio=1\n\n[detAvPrevio]"}},
       "2.05.00", Escolha::esAvisoPrevio, Escolha::ladoA},
      // A category of "0" beside the registration number is a value, named as any other.
      {"S2399-matricula-e-categoria-0", "S2399-S10-matricula.ini",
       {{"matricula=MAT-0002", "codCateg=0\nmatricula=MAT-0002"}}, "S-1.0", Escolha::esMatriculaSemVinculo,
       Escolha::ladoA},
      // A side of blanks and "none"s states nothing: the other side loads alone, nothing is named.
      {"S2206-plano-zero", "S2206-utf8.ini", {{"[trabTemp]", "[infoEstatutario]\ntpPlanRP=0\n\n[trabTemp]"}},
       "2.05.00", -1, 0, "infoEstatutario"},
      {"S2200-estatutario-de-nadas", "S2200-utf8.ini",
       {{"[FGTS]", "[infoEstatutario]\nindProvim=\ntpProv=\ndtNomeacao=\ndtPosse=\ndtExercicio=\ntpPlanRP=0\n\n[FGTS]"}},
       "2.05.00 S-1.0", -1, 0, "infoEstatutario"},
      {"S2200-celetista-de-nadas", "S2200-estatutario.ini",
       {{"[infoContrato]", "[infoCeletista]\ndtAdm=\ntpAdmissao=\nindAdmissao=\ntpRegJor=\nnatAtividade=0\ndtBase=0\n"
                           "cnpjSindCategProf=\n\n[infoContrato]"}},
       "2.05.00", -1, 0, "infoCeletista"},
      {"S2206-celetista-de-nadas", "S2206-S10-estatutario.ini",
       {{"[infoContrato]", "[infoCeletista]\ntpRegJor=\nnatAtividade=0\ndtBase=0\ncnpjSindCategProf=\n\n[infoContrato]"}},
       "S-1.0", -1, 0, "infoCeletista"},
      {"S2200-brasil-de-nadas-e-exterior", "S2200-utf8.ini",
       {{"[enderecoBrasil]\ntpLograd=RUA\ndscLograd=DAS FLORES\nnrLograd=123\ncomplemento=APTO 12\nbairro=CENTRO\n"
         "cep=01001000\ncodMunic=3550308\nuf=SP\n",
         "[enderecoBrasil]\ntpLograd=\ndscLograd=\nnrLograd=\ncep=\ncodMunic=0\nuf=\n\n[enderecoExterior]\n"
         "paisResid=239\ndscLograd=AVENIDA\nnrLograd=1\nnmCid=MONTEVIDEU\n"}},
       "2.05.00 S-1.0", -1, 0, "enderecoBrasil"},
      {"S2300-escola-cnpj-e-municipio-nada", "S2300-S10-completo.ini",
       {{"[instEnsino]\nnmRazao=UNIVERSIDADE CENTRAL\ndscLograd=AVENIDA PAULISTA\nnrLograd=1000\nbairro=BELA VISTA\n"
         "cep=01310100\ncodMunic=3550308\nuf=SP\n",
         "[instEnsino]\ncnpjInstEnsino=11444777000161\ncodMunic=0\n"}},
       "S-1.0", -1, 0, ""},
  };
  return t;
}

// ---- Another value for a key ----

// The check digits of the Receita Federal (modulo 11) over the first N digits.
char DigitoModulo11Valores(const std::string& d, size_t n, int PesoInicial, int PesoMaximo) {
  int soma = 0, peso = PesoInicial;
  for (size_t i = 0; i < n; ++i) {
    soma += (d[i] - '0') * peso;
    peso = peso == 2 ? PesoMaximo : peso - 1;
  }
  const int resto = soma % 11;
  return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

bool SoDigitosValores(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Another number of 11 or 14 digits (a CPF, a CNPJ) with the last digit of its base changed (a
// CNPJ's root, which an employer's inscription sends alone), and its check digits made anew where
// the value had them right.
std::string OutroDocumentoValores(const std::string& v) {
  if (!SoDigitosValores(v) || (v.size() != 11 && v.size() != 14)) return {};
  const bool cpf = v.size() == 11;
  const auto confere = [&](const std::string& d) {
    return cpf ? d[9] == DigitoModulo11Valores(d, 9, 10, 10) && d[10] == DigitoModulo11Valores(d, 10, 11, 11)
               : d[12] == DigitoModulo11Valores(d, 12, 5, 9) && d[13] == DigitoModulo11Valores(d, 13, 6, 9);
  };
  std::string r = v;
  const size_t p = cpf ? 8 : 7;
  r[p] = r[p] == '9' ? '1' : static_cast<char>(r[p] + 1);
  if (!confere(v)) return r;
  if (cpf) {
    r[9] = DigitoModulo11Valores(r, 9, 10, 10);
    r[10] = DigitoModulo11Valores(r, 10, 11, 11);
  } else {
    r[12] = DigitoModulo11Valores(r, 12, 5, 9);
    r[13] = DigitoModulo11Valores(r, 13, 6, 9);
  }
  return r;
}

// A date (yyyy-mm-dd or dd/mm/yyyy) a day apart, a month (yyyy-mm, mm/yyyy) a month apart.
std::string OutraDataValores(const std::string& v) {
  const auto d = [&](size_t i) { return i < v.size() && v[i] >= '0' && v[i] <= '9'; };
  const auto trocar = [&](size_t i) {  // the two digits at i, 01..28 kept within the range
    std::string r = v;
    const int n = (v[i] - '0') * 10 + (v[i + 1] - '0');
    const int m = n >= 28 ? n - 1 : n + 1;
    r[i] = static_cast<char>('0' + m / 10);
    r[i + 1] = static_cast<char>('0' + m % 10);
    return r;
  };
  if (v.size() == 10 && d(0) && d(3) && v[4] == '-' && v[7] == '-') return trocar(8);
  if (v.size() == 10 && v[2] == '/' && v[5] == '/' && d(0) && d(9)) return trocar(0);
  if (v.size() == 7 && v[4] == '-' && d(0) && d(6)) {
    std::string r = trocar(5);
    if (r.substr(5) > "12") r = v.substr(0, 5) + "11";
    return r;
  }
  if (v.size() == 7 && v[2] == '/' && d(0) && d(6)) {
    std::string r = trocar(0);
    if (r.substr(0, 2) > "12") r = "11" + v.substr(2);
    return r;
  }
  return {};
}

// The value with its last letter or digit changed (a digit by one, down, or up from 0 with Acima;
// a letter to its neighbour, the case kept).
std::string OutroCaractereValores(const std::string& v, bool Acima) {
  for (size_t i = v.size(); i-- > 0;) {
    const char c = v[i];
    std::string r = v;
    if (c >= '0' && c <= '9') {
      r[i] = (Acima ? c != '9' : c == '0') ? static_cast<char>(c + 1) : static_cast<char>(c - 1);
      return r;
    }
    if (std::isalpha(static_cast<unsigned char>(c))) {
      const char base = std::isupper(static_cast<unsigned char>(c)) ? 'A' : 'a';
      r[i] = c - base == 25 ? static_cast<char>(c - 1) : static_cast<char>(c + 1);
      return r;
    }
  }
  return v + "X";
}

// The values to try in the key's place, in order: other codes of the key's list where the complete
// event writes its element with one, then values of the value's own form.
std::vector<std::string> OutrosValoresDaChave(const TChaveIni& k, const TConstrucao& Completo,
                                       const esocialtest::SchemaEvento& Schema,
                                       std::unique_ptr<esocialtest::SchemaEvento>& Schema2x, const std::string& Raiz) {
  std::vector<std::string> r;
  const auto mais = [&](const std::string& v) {
    if (!v.empty() && v != k.valor && std::find(r.begin(), r.end(), v) == r.end()) r.push_back(v);
  };
  // A code is short (its list's codes are of 1 to 4 characters): the search of the key's element in
  // the event, which walks the whole tree, is spared for the other values.
  const bool codigo = k.valor.size() <= 4 && k.valor.find(' ') == std::string::npos;
  if (codigo && Completo.Arvore()) {
    const std::vector<TCandidato> candidatos = ElementosDaChave(*Completo.Arvore(), k);
    if (!candidatos.empty()) {
      const TCandidato& c = candidatos.front();
      const std::string elemento = c.atributo.empty() ? c.nomes.back() : c.atributo;
      const std::vector<std::string> lista =
          portas::ListaDoElemento(Schema, Schema2x, Raiz, AbaixoDaRaiz(c), elemento);
      for (const std::string& codigo : portas::CodigosASondar(lista, k.valor, 2, 2)) mais(codigo);
    }
  }
  if (k.valor == "S") mais("N");
  if (k.valor == "N") mais("S");
  mais(OutroDocumentoValores(k.valor));
  mais(OutraDataValores(k.valor));
  // A digit up first: a "1" made "0" would be a value that states nothing to the readers (no
  // municipality, plan or activity), which no event carries nor any alert names.
  mais(OutroCaractereValores(k.valor, true));
  mais(OutroCaractereValores(k.valor, false));
  return r;
}

// ---- The verdict ----

// Whether a word (letter case aside) is in the text, not as part of a longer name.
bool TemPalavraInteiraValores(const std::string& Texto, const std::string& Nome) {
  if (Nome.empty()) return false;
  const std::string t = LowerCase(Texto), n = LowerCase(Nome);
  const auto letra = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t p = t.find(n); p != std::string::npos; p = t.find(n, p + 1))
    if ((p == 0 || !letra(t[p - 1])) && (p + n.size() == t.size() || !letra(t[p + n.size()]))) return true;
  return false;
}

struct TCasoValores {
  std::string nome;     // the fixture, or the name of a text of kTextosDeValores
  std::string fixture;  // the fixture the text is made from
  const TTextoDeValores* texto = nullptr;
  TVersaoeSocial versao;
  TEmpregador empregador = tePessoaJuridica;  // the settings' kind (a text with [infoOP] is a public body's)
};

const char* NomeEmpregadorValores(TEmpregador e) { return e == teOrgaoPublico ? "orgao publico" : "empresa"; }

void PrintTo(const TCasoValores& c, std::ostream* os) {
  *os << c.nome << " " << NomeLeiaute(c.versao) << " " << NomeEmpregadorValores(c.empregador);
}

bool NoLeiauteValores(const char* Leiautes, TVersaoeSocial v) {
  return std::string(" ").append(Leiautes).append(" ").find(" " + NomeLeiaute(v) + " ") != std::string::npos;
}

std::vector<TCasoValores> CasosValores() {
  std::vector<TCasoValores> r;
  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
#ifdef ESOCIAL_TESTE_SANITIZADO
    if (v != veS01_00_00) continue;
#endif
    // The sanitizers' build leaves out the remunerations' texts, the longest to read (the other
    // properties read them there).
    const auto lida = [](const std::string& Fixture) {
#ifdef ESOCIAL_TESTE_SANITIZADO
      return Fixture.rfind("S1200", 0) != 0 && Fixture.rfind("S1202", 0) != 0;
#else
      (void)Fixture;
      return true;
#endif
    };
    // Each text as a company's and as a public body's: the employer kind decides groups of its own.
    for (TEmpregador e : {tePessoaJuridica, teOrgaoPublico}) {
      for (const auto& f : kFixtures)
        if (NoLeiauteValores(f.leiautes, v) && lida(f.fixture)) r.push_back({f.fixture, f.fixture, nullptr, v, e});
      for (const TTextoDeValores& t : TextosDeValores())
        if (NoLeiauteValores(t.leiautes, v) && lida(t.fixture)) r.push_back({t.nome, t.fixture, &t, v, e});
    }
  }
  return r;
}

// Whether the text's section gives no value that states something (TLeitorIniEvento::ValorDado).
bool SecaoDeNadas(const TTextoIni& Texto, const std::string& Secao) {
  return std::none_of(Texto.Chaves().begin(), Texto.Chaves().end(), [&](const TChaveIni& k) {
    return SameText(k.secao, Secao) && TLeitorIniEvento::ValorDado(k.chave, k.valor);
  });
}

class ValoresEnviados : public ::testing::TestWithParam<TCasoValores> {};

TEST_P(ValoresEnviados, EveryValueGivenIsWrittenRefusedByNameOrNamedAsNotSent) {
  const TCasoValores& caso = GetParam();
  std::string fonte = LerFixture(caso.fixture);
  if (caso.texto)
    for (const auto& [linhasDe, para] : caso.texto->trocas) {
      // A part of several lines is looked for with the line breaks of the text as read.
      const std::string de =
          fonte.find("\r\n") == std::string::npos ? linhasDe : SubstituirTexto(linhasDe, "\n", "\r\n", rfReplaceAll);
      const size_t p = fonte.find(de);
      ASSERT_NE(p, std::string::npos) << caso.nome << ": " << de;
      fonte.replace(p, de.size(), para);
    }
  const TTextoIni texto(fonte);
  const std::string leiaute = NomeLeiaute(caso.versao);
  TConstrutorIni construtor(caso.versao, caso.empregador);
  const TConstrucao completo = construtor.Construir(texto.Texto());
  // A text a company sends that the layout refuses of a public body (a group the kind must give) is
  // no text of that kind: the refusal names the key, the rule and the kind.
  if (caso.empregador == teOrgaoPublico && !completo.construido && !caso.texto) {
    ASSERT_NE(completo.erro.find("tipo de empregador configurado"), std::string::npos) << completo.erro;
    GTEST_SKIP() << completo.erro;
  }
  // A text whose event the kind leaves as a company's (the same text, alerts and all) is read by the
  // same rules as the company's case, which tries its values: only the texts the kind changes are
  // tried again as a public body's.
  if (caso.empregador == teOrgaoPublico && completo.construido) {
    TConstrutorIni daEmpresa(caso.versao, tePessoaJuridica);
    const TConstrucao empresa = daEmpresa.Construir(texto.Texto());
    if (empresa.construido && MesmoTexto(empresa, completo) && empresa.alertas == completo.alertas) return;
  }
  const auto relatar = [&](const std::string& linha) {
    AcrescentarAoRelatorio("ESOCIAL_VALORES_RELATORIO", caso.nome + "\t" + leiaute + "\t" +
                                                            NomeEmpregadorValores(caso.empregador) + "\t" + linha);
    ADD_FAILURE() << caso.nome << " " << leiaute << ": " << linha;
  };
  if (caso.texto && caso.texto->escolha >= 0) {
    const TLeitorIniEvento::TEscolhaLeiaute& e =
        TLeitorIniEvento::EscolhaLeiaute(static_cast<TLeitorIniEvento::TEscolha>(caso.texto->escolha));
    ASSERT_TRUE(e.Vale(caso.versao)) << caso.nome << ": the choice is not the layout's";
    // A side is named by the key that decides it, or by its section when it is one whole.
    const auto nome = [&](const TLeitorIniEvento::TLadoEscolha& l) {
      const std::string chaves = TLeitorIniEvento::ChavesDecisivas(l, caso.versao);
      return chaves.empty() ? std::string(l.Secao) : chaves.substr(0, chaves.find(' '));
    };
    if (caso.texto->escrito == 0) {
      // Both deciding keys given where the event would write both: refused naming both, with lines.
      if (!completo.construido) {
        EXPECT_TRUE(TemPalavraInteiraValores(completo.erro, nome(e.A)) &&
                    TemPalavraInteiraValores(completo.erro, nome(e.B)))
            << completo.erro;
        EXPECT_NE(completo.erro.find(", linha "), std::string::npos) << completo.erro;
        return;
      }
      relatar(std::string("exclusive\t") + nome(e.A) + " " + nome(e.B) + "\tcarregado com os dois dados");
    }
    ASSERT_TRUE(completo.construido) << completo.erro;
    // The side the row says is written is never named; each value that states something of the
    // other is named with the reason, in one alert (its section whole) or one a key.
    const bool escritoA = caso.texto->escrito == TLeitorIniEvento::ladoA;
    const TLeitorIniEvento::TLadoEscolha& outro = escritoA ? e.B : e.A;
    const TLeitorIniEvento::TLadoEscolha& enviado = escritoA ? e.A : e.B;
    const auto doLado = [](const TLeitorIniEvento::TLadoEscolha& l, const TChaveIni& k) {
      return TLeitorIniEvento::ValorDado(k.chave, k.valor) && SameText(k.secao, l.Secao) &&
             (!*l.Chaves || TemPalavraInteiraValores(l.Chaves, k.chave));
    };
    int naoEnviadas = 0;
    for (const TChaveIni& k : texto.Chaves()) {
      if (doLado(enviado, k))
        EXPECT_FALSE(NaoEnviadaComMotivo(completo, k)) << caso.nome << ": [" << k.secao << "] " << k.chave;
      if (!doLado(outro, k)) continue;
      ++naoEnviadas;
      EXPECT_TRUE(NaoEnviadaComMotivo(completo, k)) << caso.nome << ": [" << k.secao << "] " << k.chave;
    }
    EXPECT_GT(naoEnviadas, 0) << caso.nome;
    int linhas = 0;
    for (const std::string& a : completo.alertas)
      if (a.find("seção [" + std::string(outro.Secao)) != std::string::npos &&
          a.find(std::string("foi enviad")) != std::string::npos && a.find(enviado.Nome) != std::string::npos)
        ++linhas;
    EXPECT_EQ(linhas, *outro.Chaves ? naoEnviadas : 1) << caso.nome;
  } else {
    ASSERT_TRUE(completo.construido) << completo.erro;
  }
  // A section that states nothing is never named.
  if (caso.texto && *caso.texto->calada)
    for (const std::string& a : completo.alertas)
      EXPECT_EQ(a.find("seção [" + std::string(caso.texto->calada) + "]"), std::string::npos) << caso.nome << ": " << a;
  // Each value is named once: a key the account names as not read is never the subject of a writer's
  // alert as well.
  {
    std::set<std::string> naoLidas, doEscritor;
    for (const std::string& a : completo.alertas) {
      const std::string assunto = AssuntoDoAlerta(a);
      const size_t chave = assunto.find("], chave ");
      if (assunto.rfind("seção [", 0) == 0 && chave != std::string::npos)
        naoLidas.insert(LowerCase(assunto.substr(chave + 9, assunto.find(" (linha", chave) - chave - 9)));
      else if (assunto.rfind("seção [", 0) != 0 && assunto.rfind("linha ", 0) != 0)
        doEscritor.insert(LowerCase(assunto.substr(0, assunto.find(' '))));
    }
    for (const std::string& k : naoLidas)
      if (doEscritor.count(k)) relatar("twice\t" + k + "\tnomeada como não lida e pelo escritor");
  }
  const std::string raiz = TipoEventoToTag(completo.tipo);
  esocialtest::SchemaEvento schema(std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(caso.versao),
                                   raiz);
  std::unique_ptr<esocialtest::SchemaEvento> schema2x;
  ASSERT_NE(completo.Arvore(), nullptr) << completo.xml.substr(0, 300);
  TGruposDasChaves grupos(caso.versao, completo.tipo);
  // A value of an item of a list is written where its section maps to (the differences there), or
  // named by its section: a change in another item of the list is no sign of it.
  const TItensDasSecoes itens(texto, *completo.Arvore());
  const TItensDasSecoes::TNoEvento itensDoCompleto = itens.NoEvento(*completo.Arvore());
  const std::vector<TChaveIni>& chaves = texto.Chaves();
  for (size_t i = 0; i < chaves.size(); ++i) {
#ifdef ESOCIAL_TESTE_SANITIZADO
    if (i % 5 != 0) continue;
#endif
    const TChaveIni& k = chaves[i];
    if (k.valor.empty() || SemElementoValores(raiz, k)) continue;
    if (IdDoEvento(raiz, k) && completo.xml.find(" Id=\"" + k.valor + "\"") == std::string::npos &&
        !NaoEnviadaComMotivo(completo, k))
      relatar("lost\t[" + k.secao + "] " + k.chave + "\t'" + k.valor + "': não é o Id do evento, nenhum alerta o nomeia");
    std::string recusas;
    bool julgada = false;
    for (const std::string& outro : OutrosValoresDaChave(k, completo, schema, schema2x, raiz)) {
      const TConstrucao c = construtor.Construir(texto.Com(i, outro));
      if (!c.construido) {
        // Refused: by name, or the next value is tried. A value that makes given a section of blanks
        // and "none"s makes it a group, whose keys the layout requires: its missing-key error, naming
        // the section, judges it too.
        if (TemPalavraInteiraValores(c.erro, k.chave) ||
            (SecaoDeNadas(texto, k.secao) &&
             c.erro.rfind("Evento " + raiz + ", seção [" + k.secao + "], chave ", 0) == 0 &&
             c.erro.find(": valor não informado.") != std::string::npos)) {
          julgada = true;
          break;
        }
        recusas += "\n    " + outro + ": " + c.erro;
        continue;
      }
      julgada = true;
      // The event's identifier: the event's Id attribute is the text's (two events compare without it).
      if (IdDoEvento(raiz, k)) {
        if (c.xml.find(" Id=\"" + outro + "\"") == std::string::npos && !NomeadaComoNaoEnviada(c, k, grupos, itens))
          relatar("lost\t[" + k.secao + "] Id\t'" + k.valor + "' -> '" + outro + "': não é o Id do evento");
        break;
      }
      if (!MesmoTexto(completo, c)) {
        // Changed: where the section maps to no item, any change counts; else one in its item
        // (read off the texts where they tell, the trees compared where they do not).
        if (!itensDoCompleto.Estrita(k) || itensDoCompleto.AlteradaNoTexto(completo.xml, c.xml, k).value_or(false) ||
            !c.Arvore())
          break;
        const TDiferencas d = Comparar(*completo.Arvore(), *c.Arvore());
        if (itensDoCompleto.Alterada(d, k).value_or(true) || NomeadaComoNaoEnviada(c, k, grupos, itens)) break;
        relatar("lost\t[" + k.secao + "] " + k.chave + "\t'" + k.valor + "' -> '" + outro +
                "': só outro item da lista mudou: " + Resumo(d));
        break;
      }
      if (NomeadaComoNaoEnviada(c, k, grupos, itens)) break;
      std::string alertas;
      for (const std::string& a : c.alertas) alertas += "\n    " + MensagemDoAlerta(a);
      relatar("lost\t[" + k.secao + "] " + k.chave + "\t'" + k.valor + "' -> '" + outro +
              "': o mesmo evento, nenhum alerta o nomeia" + alertas);
      break;
    }
    if (!julgada)
      relatar("refusal\t[" + k.secao + "] " + k.chave + "\t'" + k.valor + "': recusado sem nomear a chave" + recusas);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ValoresEnviados, ::testing::ValuesIn(CasosValores()),
                         [](const ::testing::TestParamInfo<TCasoValores>& i) {
                           return testing_support::NomeDeCaso(i.param.nome + " " + NomeLeiaute(i.param.versao) +
                                                              (i.param.empregador == teOrgaoPublico ? " op" : ""));
                         });

// The text's identifier is the event's Id attribute; one that is not of the layout's 36 characters is
// replaced by one the component makes, and named with its line.
TEST(ValoresEnviadosTabela, TheTextsIdIsTheEventsIdOrNamed) {
  const std::string fonte = LerFixture("S2200-utf8.ini");
  const TTextoIni texto(fonte);
  TConstrutorIni construtor(ve02_05_00);
  const TConstrucao completo = construtor.Construir(texto.Texto());
  ASSERT_TRUE(completo.construido) << completo.erro;
  const auto id = std::find_if(texto.Chaves().begin(), texto.Chaves().end(),
                               [](const TChaveIni& k) { return SameText(k.chave, "Id"); });
  ASSERT_NE(id, texto.Chaves().end());
  ASSERT_EQ(id->valor.size(), 36u);
  EXPECT_NE(completo.xml.find("<evtAdmissao Id=\"" + id->valor + "\">"), std::string::npos) << completo.xml;
  const std::string curto = id->valor.substr(0, 35);
  const TConstrucao c =
      construtor.Construir(texto.Com(static_cast<size_t>(id - texto.Chaves().begin()), curto));
  ASSERT_TRUE(c.construido) << c.erro;
  EXPECT_EQ(c.xml.find(curto + "\""), std::string::npos) << c.xml;
  EXPECT_NE(c.xml.find("<evtAdmissao Id=\"ID"), std::string::npos) << c.xml;
  int nomeado = 0;
  for (const std::string& a : c.alertas)
    if (a.find("seção [evtAdmissao], chave Id (linha " + std::to_string(id->linha + 1) + "), valor \"" + curto +
               "\": não será enviado; ") != std::string::npos)
      ++nomeado;
  EXPECT_EQ(nomeado, 1);
}

// Each row of the keys without an element is true: the key, given another value, gives the same
// event but for its Id.
TEST(ValoresEnviadosTabela, EachKeyWithoutAnElementFeedsNone) {
  const TTextoIni texto(LerFixture("S2200-utf8.ini"));
  TConstrutorIni construtor(ve02_05_00);
  const TConstrucao completo = construtor.Construir(texto.Texto());
  ASSERT_TRUE(completo.construido) << completo.erro;
  for (const TSemElemento& s : kSemElementoPorDesenho) {
    SCOPED_TRACE(std::string(s.secao) + " " + s.chave);
    size_t i = 0;
    while (i < texto.Chaves().size() &&
           !(SameText(texto.Chaves()[i].chave, s.chave) &&
             (std::string(s.secao) == "*" ? SameText(texto.Chaves()[i].secao, "evtAdmissao")
                                          : SameText(texto.Chaves()[i].secao, s.secao))))
      ++i;
    ASSERT_LT(i, texto.Chaves().size());
    const TConstrucao c = construtor.Construir(texto.Com(i, OutroCaractereValores(texto.Chaves()[i].valor, false)));
    ASSERT_TRUE(c.construido) << c.erro;
    EXPECT_TRUE(MesmoTexto(completo, c));
  }
}

}  // namespace
}  // namespace propriedades
