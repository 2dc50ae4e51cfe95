// The layout's choices of the INI texts, loaded as a user loads them (read, written, signed, validated
// against the official schema): what "given" means (a value that states something; a section of
// blanks and "none"s states nothing), and each side of a choice decided by the key its writer
// decides it with. Every row says in the XML which side is written and which is not, and which
// Log lines name what, without asking the readers' table which side it writes. Also: the event's
// identifier the layout's type refuses, replaced and named.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "esocial/pcesLeitorIni.h"
#include "tests/esocial/IniCarregadoTestSupport.h"

namespace {

using esocialtest::FixtureComTrocas;

// The text with a section's body replaced (from its header to the next one), or the section added
// at the end when the text has none.
std::string ComSecao(std::string texto, const std::string& secao, const std::string& corpo) {
  const std::string cabecalho = "[" + secao + "]\n";
  const size_t p = texto.find(cabecalho);
  if (p == std::string::npos) {
    if (!texto.empty() && texto.back() != '\n') texto += '\n';
    return texto + "\n" + cabecalho + corpo;
  }
  const size_t inicio = p + cabecalho.size();
  size_t fim = texto.find("\n[", inicio);
  fim = fim == std::string::npos ? texto.size() : fim + 1;
  return texto.replace(inicio, fim - inicio, corpo + "\n");
}

// A foreign address whole, and the Brazilian one, as the payroll writes them.
const char* const kExterior =
    "paisResid=239\ndscLograd=AVENIDA LIBERTAD\nnrLograd=2500\ncomplemento=PISO 3\nbairro=CENTRO\n"
    "nmCid=MONTEVIDEU\ncodPostal=11200\n";
// A Brazilian address template: its keys empty, numbers "0".
const char* const kBrasilModelo = "tpLograd=\ndscLograd=\nnrLograd=\ncomplemento=\nbairro=\ncep=\ncodMunic=0\nuf=\n";

struct TCasoEscolha {
  const char* nome;
  TVersaoeSocial versao;
  TTipoEvento tipo;
  const char* raiz;
  const char* fixture;
  std::vector<std::pair<std::string, std::string>> secoes;  // section, body
  std::vector<std::string> escritos;  // parts of the XML (empty: the text is refused)
  std::vector<std::string> ausentes;  // parts the XML never holds
  std::vector<std::string> nomeados;  // each in exactly one Log line (or in the refusal, all of them)
  std::vector<std::string> calados;   // in no Log line
};

class IniEscolhas : public esocialtest::TCarregadorIniTeste {};

TEST_F(IniEscolhas, EachSideIsWrittenByItsDecidingKeyAndASectionOfNonesStatesNothing) {
  const std::string estatutarioModelo =
      "indProvim=\ntpProv=\ndtNomeacao=\ndtPosse=\ndtExercicio=\ntpPlanRP=0\nnrProcJud=\n";
  const std::string celetistaModelo =
      "dtAdm=\ntpAdmissao=\nindAdmissao=\ntpRegJor=\nnatAtividade=0\ndtBase=0\ncnpjSindCategProf=\n";
  const std::vector<TCasoEscolha> casos = {
      // ---- S-2200: the regime. A template of the other regime holding only "none"s states nothing.
      {"admission, servant's template of nones", ve02_05_00, teS2200, "evtAdmissao", "S2200-utf8.ini",
       {{"infoEstatutario", estatutarioModelo}},
       {"<infoCeletista><dtAdm>2024-01-15</dtAdm>"}, {"<infoEstatutario>", "<tpPlanRP>"}, {}, {"[infoEstatutario]"}},
      {"admission S-1.0, servant's template of nones", veS01_00_00, teS2200, "evtAdmissao", "S2200-S10-completo.ini",
       {{"infoEstatutario", estatutarioModelo}},
       {"<infoCeletista>"}, {"<infoEstatutario>", "<tpPlanRP>"}, {}, {"[infoEstatutario]", "tpPlanRP"}},
      {"servant's admission, labour template of nones", ve02_05_00, teS2200, "evtAdmissao", "S2200-estatutario.ini",
       {{"infoCeletista", celetistaModelo}},
       {"<infoEstatutario><indProvim>1</indProvim>"}, {"<infoCeletista>"}, {}, {"[infoCeletista]", "dtAdm"}},
      // 2.x writes infoEstatutario only with its appointment (or, from 2.05.00 on, its exercise): a
      // plan alone beside a labour admission is named, the labour regime written.
      {"admission, a plan alone beside the labour regime", ve02_04_02, teS2200, "evtAdmissao", "S2200-utf8.ini",
       {{"infoEstatutario", "tpPlanRP=1\n"}},
       {"<infoCeletista><dtAdm>2024-01-15</dtAdm>"}, {"<infoEstatutario>", "<tpPlanRP>"},
       {"seção [infoEstatutario] (linha 249): não será enviada; o leiaute admite um só regime de trabalho, e foi "
        "enviado o celetista, [infoCeletista]; [infoEstatutario] não informa dtNomeacao"},
       {}},
      {"admission, both regimes decided", ve02_05_00, teS2200, "evtAdmissao", "S2200-utf8.ini",
       {{"infoEstatutario", "indProvim=1\ntpProv=1\ndtNomeacao=02/01/2024\ndtPosse=10/01/2024\n"}},
       {}, {},
       {"a seção [infoCeletista] (chave cnpjSindCategProf, linha 136, valor \"11222333000181\")",
        "a seção [infoEstatutario] (chave dtNomeacao, linha 252, valor \"02/01/2024\")", "só um dos dois grupos"},
       {}},
      // ---- S-2206: the regime.
      {"contract change, a plan of none beside the labour regime", ve02_05_00, teS2206, "evtAltContratual",
       "S2206-utf8.ini", {{"infoEstatutario", "tpPlanRP=0\n"}},
       {"<infoCeletista>"}, {"<infoEstatutario>"}, {}, {"[infoEstatutario]", "tpPlanRP"}},
      {"contract change, both regimes decided", ve02_05_00, teS2206, "evtAltContratual", "S2206-utf8.ini",
       {{"infoEstatutario", "tpPlanRP=1\n"}},
       {"<infoCeletista>"}, {"<infoEstatutario>"},
       {"seção [infoEstatutario] (linha", "e foi enviado o celetista, [infoCeletista], com o CNPJ do sindicato"}, {}},
      {"servant's contract change S-1.0, labour template of nones", veS01_00_00, teS2206, "evtAltContratual",
       "S2206-S10-estatutario.ini", {{"infoCeletista", "tpRegJor=\nnatAtividade=0\ndtBase=0\ncnpjSindCategProf=\n"}},
       {"<infoEstatutario>"}, {"<infoCeletista>"}, {}, {"[infoCeletista]", "tpRegJor"}},
      // ---- The worker's address: a Brazilian template beside a whole foreign address.
      {"admission, foreign address beside a Brazilian template", ve02_05_00, teS2200, "evtAdmissao",
       "S2200-utf8.ini", {{"enderecoBrasil", kBrasilModelo}, {"enderecoExterior", kExterior}},
       {"<exterior><paisResid>239</paisResid>"}, {"<brasil>"}, {}, {"[enderecoBrasil]", "[enderecoExterior]"}},
      {"admission S-1.0, foreign address beside a Brazilian template", veS01_00_00, teS2200, "evtAdmissao",
       "S2200-S10-completo.ini", {{"enderecoBrasil", kBrasilModelo}, {"enderecoExterior", kExterior}},
       {"<exterior><paisResid>239</paisResid>"}, {"<brasil>"}, {}, {"[enderecoBrasil]", "dscLograd"}},
      {"registration change, foreign address beside a Brazilian template", ve02_04_02, teS2205, "evtAltCadastral",
       "S2205-utf8.ini", {{"enderecoBrasil", kBrasilModelo}, {"enderecoExterior", kExterior}},
       {"<exterior><paisResid>239</paisResid>"}, {"<brasil>"}, {}, {"[enderecoBrasil]"}},
      {"worker without bond S-1.0, foreign address beside a Brazilian template", veS01_00_00, teS2300, "evtTSVInicio",
       "S2300-S10-completo.ini", {{"enderecoBrasil", kBrasilModelo}, {"enderecoExterior", kExterior}},
       {"<exterior><paisResid>239</paisResid>"}, {"<brasil>"}, {}, {"[enderecoBrasil]"}},
      {"admission, both addresses whole", ve02_05_00, teS2200, "evtAdmissao", "S2200-utf8.ini",
       {{"enderecoExterior", kExterior}},
       {"<brasil><tpLograd>RUA</tpLograd>"}, {"<exterior>", "MONTEVIDEU"},
       {"seção [enderecoExterior] (linha", "e foi enviado o do Brasil, [enderecoBrasil]"}, {}},
      // ---- S-2400: the foreign address by its country.
      {"beneficiary, a foreign address without its country beside the Brazilian one", ve02_05_00, teS2400,
       "evtCdBenPrRP", "S2400-completo.ini",
       {{"enderecoExterior", "dscLograd=AVENIDA LIBERTAD\nnrLograd=2500\nnmCid=MONTEVIDEU\n"}},
       {"<brasil><tpLograd>R</tpLograd>"}, {"<exterior>", "MONTEVIDEU"},
       {"seção [enderecoExterior] (linha", "e foi enviado o do Brasil, [enderecoBrasil]; [enderecoExterior] não "
                                           "informa paisResid"},
       {}},
      {"beneficiary, both addresses whole", ve02_05_00, teS2400, "evtCdBenPrRP", "S2400-completo.ini",
       {{"enderecoExterior", kExterior}},
       {"<exterior><paisResid>239</paisResid>"}, {"<brasil>"},
       {"seção [enderecoBrasil] (linha", "e foi enviado o do exterior, [enderecoExterior]"}, {}},
      // ---- S-2250: the notice by its date, the cancellation by its own.
      {"notice without its date beside a whole cancellation", ve02_05_00, teS2250, "evtAvPrevio",
       "S2250-cancelamento.ini", {{"detAvPrevio", "observacao=Aviso trabalhado\n"}},
       {"<cancAvPrevio><dtCancAvPrv>2024-03-05</dtCancAvPrv>"}, {"<detAvPrevio>", "Aviso trabalhado"},
       {"seção [detAvPrevio] (linha", "e foi enviado o cancelamento do aviso, [cancAvPrevio]; [detAvPrevio] não "
                                      "informa dtAvPrv"},
       {}},
      {"notice beside a cancellation without its date", ve02_04_02, teS2250, "evtAvPrevio", "S2250-aviso.ini",
       {{"cancAvPrevio", "observacao=Reconsideracao\nmtvCancAvPrevio=2\n"}},
       {"<detAvPrevio><dtAvPrv>2024-03-01</dtAvPrv>"}, {"<cancAvPrevio>", "Reconsideracao"},
       {"seção [cancAvPrevio] (linha", "e foi enviado o aviso prévio, [detAvPrevio]; [cancAvPrevio] não informa "
                                       "dtCancAvPrv"},
       {}},
      {"notice and cancellation both dated", ve02_05_00, teS2250, "evtAvPrevio", "S2250-aviso.ini",
       {{"cancAvPrevio", "dtCancAvPrv=05/03/2024\nmtvCancAvPrevio=2\n"}},
       {}, {}, {"(chave dtAvPrv, linha 21", "(chave dtCancAvPrv, linha", "só um dos dois grupos"}, {}},
      // ---- S-1.0: the registration number and the category, one rule for S-2306 and S-2399.
      {"termination without bond S-1.0, a category of 0 beside the registration", veS01_00_00, teS2399,
       "evtTSVTermino", "S2399-S10-matricula.ini",
       {{"ideTrabSemVinculo", "cpfTrab=52998224725\nmatricula=MAT-0002\ncodCateg=0\n"}},
       {"<matricula>MAT-0002</matricula></ideTrabSemVinculo>"}, {"<codCateg>"},
       {"chave codCateg (linha 18), valor \"0\": não será enviado; o leiaute admite a categoria só sem a matrícula, e "
        "foi enviada a matrícula, matricula"},
       {}},
      // ---- S-1.0: the school by its CNPJ; a municipality of "0" beside it states nothing.
      {"school by its CNPJ with a municipality of none", veS01_00_00, teS2300, "evtTSVInicio", "S2300-S10-completo.ini",
       {{"instEnsino", "cnpjInstEnsino=11222333000181\ncodMunic=0\n"}},
       {"<instEnsino><cnpjInstEnsino>11222333000181</cnpjInstEnsino></instEnsino>"}, {"<codMunic>0"}, {},
       {"seção [instEnsino], chave codMunic"}},
  };
  for (const TCasoEscolha& k : casos) {
    SCOPED_TRACE(k.nome);
    Novo(k.versao);
    std::string texto = FixtureComTrocas(k.fixture);
    for (const auto& [secao, corpo] : k.secoes) texto = ComSecao(texto, secao, corpo);
    if (k.escritos.empty()) {
      const std::string erro = Erro(texto, k.tipo);
      for (const std::string& n : k.nomeados) EXPECT_NE(erro.find(n), std::string::npos) << n << "\n" << erro;
      continue;
    }
    const std::string xml = Carregar(texto, k.tipo, k.raiz);
    for (const std::string& e : k.escritos) EXPECT_NE(xml.find(e), std::string::npos) << e << "\n" << xml;
    for (const std::string& a : k.ausentes) EXPECT_EQ(xml.find(a), std::string::npos) << a << "\n" << xml;
    // Each value named once: a section named whole is one line, never also key by key.
    for (const std::string& n : k.nomeados) EXPECT_EQ(NoLog(n), 1) << n;
    for (const std::string& n : k.calados) EXPECT_EQ(NoLog(n), 0) << n;
    if (HasFailure()) {
      for (const std::string& l : log) ADD_FAILURE() << l;
      return;
    }
  }
}

// A value a code of the text leaves without its element is named by its own key, with its line and the
// code given: the clause of a fixed term beside an open-ended contract (tpContr 1).
TEST_F(IniEscolhas, AClauseBesideAnOpenEndedContractIsNamedByItsKey) {
  for (TVersaoeSocial versao : {ve02_04_02, ve02_05_00}) {
    SCOPED_TRACE(static_cast<int>(versao));
    Novo(versao);
    const std::string texto = FixtureComTrocas("S2200-utf8.ini", {{"tpContr=3\n", "tpContr=1\n"},
                                                                  {"objDet=OBRA DO EDIFÍCIO CENTRAL\n", ""}});
    const std::string xml = Carregar(texto, teS2200, "evtAdmissao");
    EXPECT_NE(xml.find("<duracao><tpContr>1</tpContr><dtTerm>2024-12-31</dtTerm></duracao>"), std::string::npos) << xml;
    EXPECT_EQ(NoLog("seção [duracao], chave clauAssec (linha 181), valor \"N\": não será enviado; a cláusula "
                    "assecuratória só é enviada com tpContr 2 ou 3 (contrato por prazo determinado); tpContr informado "
                    "\"1\""),
              1);
    EXPECT_EQ(NoLog("clauAssec"), 1);  // never named again by the writer
  }
}

// What states nothing: blanks, and the "0" of a key whose readers read it as none; any other "0" is
// a value (a category, an amount).
TEST(IniDado, BlanksAndTheNoneOfItsKeyStateNothing) {
  const struct {
    const char* chave;
    const char* valor;
    bool dado;
  } casos[] = {{"codMunic", "0", false},     {"CODMUNIC", " 0 ", false}, {"tpPlanRP", "0", false},
               {"natAtividade", "0", false}, {"dtBase", "0", false},     {"estCiv", "0", false},
               {"indSimples", "0", false},   {"codMunic", "", false},    {"nmRazao", " \t", false},
               {"codCateg", "0", true},      {"vrSalFx", "0", true},     {"codMunic", "3550308", true},
               {"tpPlanRP", "1", true},      {"codMunic", "00", true}};
  for (const auto& k : casos)
    EXPECT_EQ(TLeitorIniEvento::ValorDado(k.chave, k.valor), k.dado) << k.chave << "=" << k.valor;
}

// An identifier of 36 characters that the layout's type refuses is replaced by one the component
// makes and named with its line, never left for the schema to refuse in English.
TEST_F(IniEscolhas, AnIdTheLayoutsTypeRefusesIsReplacedAndNamed) {
  const struct {
    TVersaoeSocial versao;
    const char* fixture;
    std::string id;
    const char* motivo;
  } casos[] = {
      {veS01_00_00, "S2200-S10-completo.ini", "IX1123456780000002024011510203000001",
       "o identificador do evento no leiaute S-1.0 é \"ID\" seguido de 34 dígitos"},
      {veS01_00_00, "S2200-S10-completo.ini", "ID11234567800000020240115102030000A1",
       "o identificador do evento no leiaute S-1.0 é \"ID\" seguido de 34 dígitos"},
      {ve02_05_00, "S2200-utf8.ini", "1D1123456780000002024011510203000001",
       "o identificador do evento começa por uma letra"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.id);
    Novo(k.versao);
    std::string texto = FixtureComTrocas(k.fixture);
    const size_t p = texto.find("\nId=") + 4;
    ASSERT_EQ(texto.find('\n', p) - p, 36u);
    texto.replace(p, 36, k.id);
    const std::string xml = Carregar(texto, teS2200, "evtAdmissao");
    EXPECT_EQ(xml.find(k.id), std::string::npos) << xml;
    EXPECT_NE(xml.find("<evtAdmissao Id=\"ID"), std::string::npos) << xml;
    EXPECT_EQ(NoLog("seção [evtAdmissao], chave Id (linha 2), valor \"" + k.id + "\": não será enviado; " + k.motivo),
              1);
  }
}

}  // namespace
