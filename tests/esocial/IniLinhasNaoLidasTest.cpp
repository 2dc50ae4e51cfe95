// Every line of an INI event text is read, refused by name, or named in the event's alerts as not
// sent, with the file's line: a key no reader asks for (misspelt, of another layout, read only under
// another value), a section no reader knows, a line without "=" and a line before the first section.
//   The property, over every INI fixture in each layout it loads in: each key line with a value,
//   given a letter more, is named with its line in the alerts (or its section, where no reader reads
//   the section), or the load is refused naming the key it replaced or the key given (the key's
//   required-key error: the key property P1 judges where the layout requires it);
//   a key line added to a section the event reads and a section no reader knows added are named
//   with their lines; with the naming switched off for the fixture's kind, the added key is not
//   named (the property sees the naming, not something else).
// The sanitizers' build runs it over the layouts 2.05.00 and S-1.0, every fifth key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "esocial/pcesLeitorIni.h"
#include "support/Sanitizadores.h"
#include "tests/esocial/FixturesIniLeiautes.h"
#include "tests/esocial/IniCarregadoTestSupport.h"
#include "tests/esocial/PropriedadesIniSupport.h"

namespace propriedades {
namespace {

struct TCasoLinhas {
  std::string fixture;
  TVersaoeSocial versao;
};

std::vector<TCasoLinhas> CasosLinhas() {
  std::vector<TCasoLinhas> r;
  for (const auto& f : kFixtures)
    for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
      if (std::string(" ") .append(f.leiautes).append(" ").find(" " + NomeLeiaute(v) + " ") == std::string::npos) continue;
#ifdef ESOCIAL_TESTE_SANITIZADO
      if (v != ve02_05_00 && v != veS01_00_00) continue;
#endif
      r.push_back({f.fixture, v});
    }
  return r;
}

// The alert that names a key line not read, as far as the key's line (its value is quoted after it).
std::string ChaveNaoLida(const std::string& Secao, const std::string& Chave, size_t Linha) {
  return "seção [" + Secao + "], chave " + Chave + " (linha " + std::to_string(Linha) + "), valor \"";
}

bool NomeadaNosAlertas(const TConstrucao& c, const std::string& Parte, const std::string& Fim) {
  return std::any_of(c.alertas.begin(), c.alertas.end(), [&](const std::string& a) {
    const size_t p = a.find(Parte);
    return p != std::string::npos && a.find(Fim, p) != std::string::npos;
  });
}

std::string AlertasDaConstrucao(const TConstrucao& c) {
  std::string r;
  for (const std::string& a : c.alertas) r += "\n  " + a;
  return r;
}

class LinhasNaoLidas : public ::testing::TestWithParam<TCasoLinhas> {
protected:
  void TearDown() override { TLeitorIniEvento::NaoNomear = nullptr; }
};

TEST_P(LinhasNaoLidas, EveryLineIsReadRefusedByNameOrNamedAsNotSent) {
  const TCasoLinhas& caso = GetParam();
  const TTextoIni texto(LerFixture(caso.fixture));
  TConstrutorIni construtor(caso.versao);
  const TConstrucao completo = construtor.Construir(texto.Texto());
  ASSERT_TRUE(completo.construido) << completo.erro;

  // Each key line with a value, given a letter more.
  const std::vector<TChaveIni>& chaves = texto.Chaves();
  for (size_t i = 0; i < chaves.size(); ++i) {
#ifdef ESOCIAL_TESTE_SANITIZADO
    if (i % 5 != 0) continue;
#endif
    const TChaveIni& k = chaves[i];
    if (k.valor.empty()) continue;
    const std::string outra = k.chave + "x";
    const TConstrucao c = construtor.Construir(texto.ComLinha(i, outra, k.valor));
    if (c.construido) {
      // The key named, or its whole section where no reader reads the section.
      EXPECT_TRUE(NomeadaNosAlertas(c, ChaveNaoLida(k.secao, outra, k.linha + 1), "\": chave não lida; o valor não será enviado") ||
                  NomeadaNosAlertas(c, "seção [" + k.secao + "] (linha ", "): seção não lida; nenhum valor dela será enviado"))
          << "[" << k.secao << "] " << k.chave << " (linha " << k.linha + 1 << ") escrita " << outra
          << ": o evento foi construído sem nomear a chave; alertas:" << AlertasDaConstrucao(c);
      continue;
    }
    // Refused: naming the key it replaced (its required-key error: P1 judges where the layout
    // requires it), or the key given.
    EXPECT_TRUE(NomeiaAChave(c.erro, k.chave) || NomeiaAChave(c.erro, outra))
        << "[" << k.secao << "] " << k.chave << " escrita " << outra << ": " << c.erro;
  }

  // A key line added to the event's identification (its root section where it has none), and a
  // section no reader knows added at the end.
  const size_t linhaIde = texto.LinhaDaSecao("ideEvento") != std::string::npos ? texto.LinhaDaSecao("ideEvento")
                                                                                 : texto.LinhaDaSecao(texto.Secoes().front());
  const std::string secaoIde = texto.LinhaDaSecao("ideEvento") != std::string::npos ? "ideEvento" : texto.Secoes().front();
  const std::string comChave = texto.ComLinhaApos(linhaIde, "obsInterna=CONFERIDO POR MARIA");
  const TConstrucao chave = construtor.Construir(comChave);
  ASSERT_TRUE(chave.construido) << chave.erro;
  EXPECT_TRUE(NomeadaNosAlertas(chave, ChaveNaoLida(secaoIde, "obsInterna", linhaIde + 2),
                      "CONFERIDO POR MARIA\": chave não lida; o valor não será enviado"))
      << AlertasDaConstrucao(chave);
  EXPECT_TRUE(MesmoTexto(chave, completo));
  std::string comSecao = texto.Texto();
  if (!comSecao.empty() && comSecao.back() != '\n') comSecao += '\n';
  const size_t linhaSecao = static_cast<size_t>(std::count(comSecao.begin(), comSecao.end(), '\n')) + 1;
  comSecao += "[anotacaoInterna]\nconferido=S\n";
  const TConstrucao secao = construtor.Construir(comSecao);
  ASSERT_TRUE(secao.construido) << secao.erro;
  EXPECT_TRUE(NomeadaNosAlertas(secao, "seção [anotacaoInterna] (linha " + std::to_string(linhaSecao) + ")",
                      ": seção não lida; nenhum valor dela será enviado"))
      << AlertasDaConstrucao(secao);
  EXPECT_TRUE(MesmoTexto(secao, completo));

  // With the naming switched off for this kind, the added key goes unnamed: the checks above see it.
  TLeitorIniEvento::NaoNomear = [](const std::string&) { return true; };
  const TConstrucao calado = construtor.Construir(comChave);
  TLeitorIniEvento::NaoNomear = nullptr;
  ASSERT_TRUE(calado.construido) << calado.erro;
  EXPECT_FALSE(NomeadaNosAlertas(calado, ChaveNaoLida(secaoIde, "obsInterna", linhaIde + 2), "chave não lida"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LinhasNaoLidas, ::testing::ValuesIn(CasosLinhas()),
                         [](const ::testing::TestParamInfo<TCasoLinhas>& i) {
                           std::string n = i.param.fixture + "_" + NomeLeiaute(i.param.versao);
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

}  // namespace
}  // namespace propriedades

namespace {

using esocialtest::FixtureComTrocas;
using esocialtest::LinhaNoTexto;


class IniLinhasNaoLidas : public esocialtest::TCarregadorIniTeste {
protected:
  // The event's alerts of what was not read, after the load and a GerarXMLs (as before a lot).
  std::string NaoLidas(TTipoEvento tipo) {
    TeSocialEvento* ev = Ultimo(tipo);
    if (!ev) return "";
    std::string r;
    for (const std::string& a : ev->AlertasLeiaute())
      if (a.find("não lida") != std::string::npos) r += a.substr(a.find(" - ") + 3) + "\n";
    return r;
  }
};

// A misspelt key of [novaValidade]: the event is sent with an open validity, and the user reads which
// key of which line was not read, in the Log of the load and of every generation after it.
TEST_F(IniLinhasNaoLidas, AMisspeltKeyIsNamedWithItsLineInTheLogAndTheAlerts) {
  const std::string texto = FixtureComTrocas(
      "S1010-completo.ini", {{"ModoLancamento=inclusao", "ModoLancamento=alteracao"},
                             {"[dadosRubrica]", "[novaValidade]\niniValid=2025-01\nfimValidx=2026-12\n\n[dadosRubrica]"}});
  const std::string xml = Carregar(texto, teS1010, "evtTabRubrica");
  EXPECT_NE(xml.find("<novaValidade><iniValid>2025-01</iniValid></novaValidade>"), std::string::npos) << xml;
  const std::string linha = "S-1010: seção [novaValidade], chave fimValidx (linha " +
                            std::to_string(LinhaNoTexto(texto, "fimValidx")) +
                            "), valor \"2026-12\": chave não lida; o valor não será enviado.";
  EXPECT_EQ(NaoLidas(teS1010), linha + "\n");
  EXPECT_NE(Ultimo(teS1010)->Alertas().find(linha), std::string::npos);
  EXPECT_GE(NoLog(linha), 1);
  // An inclusion does not read [novaValidade]: the section is named whole.
  Novo(ve02_05_00);
  const std::string inclusao = FixtureComTrocas(
      "S1010-completo.ini", {{"[dadosRubrica]", "[novaValidade]\niniValid=2025-01\n\n[dadosRubrica]"}});
  Carregar(inclusao, teS1010, "evtTabRubrica");
  EXPECT_EQ(NaoLidas(teS1010), "S-1010: seção [novaValidade] (linha " + std::to_string(LinhaNoTexto(inclusao, "[novaValidade]")) +
                                   "): seção não lida; nenhum valor dela será enviado.\n");
}

// Keys of another layout that a reader reads (as its table says) and a writer left out without a
// word: named where the layout has no element for them, by the writer ("não cabe no leiaute") where
// the reader reads them, as not read where it reads them only in the layout that has them.
TEST_F(IniLinhasNaoLidas, KeysOfAnotherLayoutAreNamedWhereTheLayoutHasNoPlaceForThem) {
  struct TCaso {
    const char* fixture;
    TVersaoeSocial versao;
    TTipoEvento tipo;
    const char* raiz;
    const char* secao;
    const char* chave;
    bool lida;  // read, and named by the writer
  };
  const TCaso casos[] = {
      {"S1005-completo.ini", veS01_00_00, teS1005, "evtTabEstab", "aliqGilrat", "aliqRatAjust", true},
      {"S1005-completo.ini", veS01_00_00, teS1005, "evtTabEstab", "infoApr", "contApr", true},
      {"S1005-completo.ini", veS01_00_00, teS1005, "evtTabEstab", "infoApr", "contEntEd", true},
      {"S1010-completo.ini", veS01_00_00, teS1010, "evtTabRubrica", "dadosRubrica", "codIncSIND", true},
      {"S1200-completo.ini", veS01_00_00, teS1200, "evtRemun", "ideTrabalhador", "nisTrab", true},
      {"S2230-atestado.ini", veS01_00_00, teS2230, "evtAfastTemp", "ideVinculo", "nisTrab", true},
      {"S2200-utf8.ini", veS01_00_00, teS2200, "evtAdmissao", "trabalhador", "nisTrab", true},
      {"S2300-utf8.ini", ve02_05_00, teS2300, "evtTSVInicio", "infoDirigenteSindical", "tpTpRegTrab", false},
      {"S2300-utf8.ini", ve02_05_00, teS2300, "evtTSVInicio", "infoDirigenteSindical", "tpTpRegPrev", false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::string(c.fixture) + " " + c.chave);
    Novo(c.versao);
    const std::string texto = FixtureComTrocas(c.fixture);
    Carregar(texto, c.tipo, c.raiz);
    const std::string secao = "[" + std::string(c.secao) + "]";
    const int linha = LinhaNoTexto(texto.substr(texto.find(secao)), std::string("\n") + c.chave + "=") + LinhaNoTexto(texto, secao);
    const std::string evento = TipoEventoToStr(c.tipo);
    const std::string esperado =
        c.lida ? evento + ": " + c.chave + " não cabe no leiaute " + propriedades::NomeLeiaute(c.versao) + " e não será enviado."
               : evento + ": seção " + secao + ", chave " + c.chave + " (linha " + std::to_string(linha) + ")";
    std::string alertas;
    for (const std::string& a : Ultimo(c.tipo)->AlertasLeiaute()) alertas += a + "\n";
    EXPECT_NE(alertas.find(esperado), std::string::npos) << alertas;
  }
}

// Lines no reader reads besides keys: a section no reader knows (once, with its header's line), a line
// without "=", a line before the first section, a section numbered with zeros alone that gives a value
// (an item counted from 0); nothing for a section that gives nothing or a list's "FIM" alone.
TEST_F(IniLinhasNaoLidas, SectionsAndLinesNoReaderReadsAreNamed) {
  const std::string texto = "ORIGEM=FOLHA\n" +
                            FixtureComTrocas("S1010-completo.ini", {{"verProc=1.0\n", "verProc=1.0\nconferido por maria\n"}}) +
                            "\n[anotacaoInterna]\nconferido=S\nrevisado=N\n[anotacaoVazia]\nconferido=\n"
                            "[ideProcessoCP00]\nnrProc=123\n[ideProcessoCP03]\ntpProc=FIM\n";
  Carregar(texto, teS1010, "evtTabRubrica");
  EXPECT_EQ(NaoLidas(teS1010),
            "S-1010: linha 1, antes da primeira seção, texto \"ORIGEM=FOLHA\": linha não lida; não será enviada.\n"
            "S-1010: seção [ideEvento], linha " + std::to_string(LinhaNoTexto(texto, "conferido por")) +
                ", texto \"conferido por maria\": linha sem \"=\" não lida; não será enviada.\n"
                "S-1010: seção [anotacaoInterna] (linha " + std::to_string(LinhaNoTexto(texto, "[anotacaoInterna]")) +
                "): seção não lida; nenhum valor dela será enviado.\n"
                "S-1010: seção [ideProcessoCP00] (linha " + std::to_string(LinhaNoTexto(texto, "[ideProcessoCP00]")) +
                "): seção não lida; nenhum valor dela será enviado.\n");
}

// The messages name the file's lines: a value holding an escaped line break does not move them, and a
// header given alone before the same section with its keys is the same section (a template of empty
// keys is not: its values differ).
TEST_F(IniLinhasNaoLidas, MessagesNameTheFilesLinesWhateverTheEscapesHold) {
  const std::string completo = FixtureComTrocas("S1010-completo.ini");
  const std::string sozinho = Carregar(completo, teS1010, "evtTabRubrica");
  {
    const std::string t = FixtureComTrocas(
        "S1010-completo.ini", {{"dscRubr=SALARIO MENSAL\n", "dscRubr=SALARIO MENSAL\nobservacao=LINHA 1\\x0ALINHA 2\\x0D\\x0ALINHA 3\n"},
                               {"natRubr=1000\n", "natRubr=1000\nnatRubr=1001\n"}});
    Novo(ve02_05_00);
    EXPECT_EQ(Erro(t, teS1010), "Evento evtTabRubrica, seção [dadosRubrica], chave natRubr: chave dada duas vezes, com o "
                                "valor \"1000\" (linha " + std::to_string(LinhaNoTexto(t, "natRubr=1000")) +
                                    ") e o valor \"1001\" (linha " + std::to_string(LinhaNoTexto(t, "natRubr=1001")) +
                                    "); o evento não foi carregado.");
  }
  // A header alone, before or after the section.
  for (const auto& [antes, depois] : {std::pair<std::string, std::string>("[dadosRubrica]", "[dadosRubrica]\n[dadosRubrica]"),
                                      std::pair<std::string, std::string>("[ideEvento]", "[dadosRubrica]\n\n[ideEvento]")}) {
    Novo(ve02_05_00);
    const std::string xml = Carregar(FixtureComTrocas("S1010-completo.ini", {{antes, depois}}), teS1010, "evtTabRubrica");
    EXPECT_EQ(xml.substr(xml.find("<ideEvento>")), sozinho.substr(sozinho.find("<ideEvento>")));
  }
}

// The alerts quote the file's values visibly and as written: a control character, a tab, a no-break
// space and a bidirectional mark given by the text's escapes (or as themselves) are shown as codes,
// and a value holding the alert format's tokens is quoted whole.
TEST_F(IniLinhasNaoLidas, AlertsShowTheFilesValuesVisiblyAndAsWritten) {
  const std::string texto = FixtureComTrocas(
      "S1010-completo.ini", {{"dscRubr=SALARIO MENSAL\n", "dscRubr=SALARIO MENSAL\nobsInterna=A\\x00B\\x1BC\\x7FD\\x09E"
                                                         "\\xA0F\xe2\x80\xaeG\nobsPercentual=100%DESCRICAO%\n"}});
  Carregar(texto, teS1010, "evtTabRubrica");
  EXPECT_EQ(NaoLidas(teS1010),
            "S-1010: seção [dadosRubrica], chave obsInterna (linha " + std::to_string(LinhaNoTexto(texto, "obsInterna")) +
                "), valor \"A\\x00B\\x1bC\\x7fD\\tE\\u00a0F\\u202eG\": chave não lida; o valor não será enviado.\n"
                "S-1010: seção [dadosRubrica], chave obsPercentual (linha " +
                std::to_string(LinhaNoTexto(texto, "obsPercentual")) +
                "), valor \"100%DESCRICAO%\": chave não lida; o valor não será enviado.\n");
  EXPECT_EQ(Ultimo(teS1010)->Alertas().find('\0'), std::string::npos);
}

// A group numbered with one digit names its width in the singular.
TEST_F(IniLinhasNaoLidas, AWidthOfOneDigitIsNamedInTheSingular) {
  Novo(ve02_05_00);
  const std::string erro =
      Erro(FixtureComTrocas("S2200-utf8.ini", {{"[filiacaoSindical2]", "[filiacaoSindical12]"}}), teS2200);
  EXPECT_EQ(erro, "Evento evtAdmissao: a seção [filiacaoSindical12] não foi lida: o grupo filiacaoSindical é numerado "
                  "com 1 dígito neste leiaute, e ela tem 2; o evento não foi carregado.");
}

}  // namespace
