// What the window receives to show: every message, Log line and status panel text made visible once,
// on the payroll side of IJanelaFolha, whichever code wrote it.
#include <gtest/gtest.h>

#include <algorithm>

#include "payroll/JanelaFolha.h"
#include "platform/CodePage.h"
#include "support/CaracteresOcultos.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

// Line breaks: a message keeps its lines; a Log line keeps them too, each further line indented, so
// that no line of a value passes for a Log line of its own; a status panel is one line. A line break
// is CR LF, LF or CR alone (the program's messages write CR alone). Each form comes back unchanged, and a backslash or a double quote of
// the text stays as written.
TEST(TextoDaJanela, QuebrasDeLinhaNaMensagemNoLogENoPainel) {
  const struct {
    std::string texto, mensagem, log, painel;
  } casos[] = {
      {"Erro: a\r\nb", "Erro: a\r\nb", "Erro: a\r\n    b", "Erro: a\\r\\nb"},
      {"a\nErro: falso\n", "a\nErro: falso\n", "a\n    Erro: falso\n", "a\\nErro: falso\\n"},
      {"a\n\n    b", "a\n\n    b", "a\n\n    b", "a\\n\\n    b"},
      {"CBONO VAZIO\rFAVOR\r\r", "CBONO VAZIO\rFAVOR\r\r", "CBONO VAZIO\r    FAVOR\r\r", "CBONO VAZIO\\rFAVOR\\r\\r"},
      {"a\n\rb\r\nc", "a\n\rb\r\nc", "a\n\r    b\r\n    c", "a\\n\\rb\\r\\nc"},
      {"C:\\x \"y\" ação", "C:\\x \"y\" ação", "C:\\x \"y\" ação", "C:\\x \"y\" ação"},
      {"a\tb\u202ec\n\u00a0d", "a\\tb\\u202ec\n\\u00a0d", "a\\tb\\u202ec\n    \\u00a0d", "a\\tb\\u202ec\\n\\u00a0d"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.painel);
    EXPECT_EQ(TextoDaMensagem(c.texto), c.mensagem);
    EXPECT_EQ(TextoDoLog(c.texto), c.log);
    EXPECT_EQ(TextoDoPainel(c.texto), c.painel);
    EXPECT_EQ(TextoDaMensagem(c.mensagem), c.mensagem);
    EXPECT_EQ(TextoDoLog(c.log), c.log);
    EXPECT_EQ(TextoDoPainel(c.painel), c.painel);
  }
}

class TextoDaJanelaNaImportacao : public folhatest::FolhaTeste {
protected:
  bool NoLog(const std::string& linha) const {
    return std::find(janela.Log.begin(), janela.Log.end(), linha) != janela.Log.end();
  }
  // No Log line nor message holds the text raw.
  void NadaCru(const std::string& cru) const {
    for (const std::string& l : janela.Log) EXPECT_EQ(l.find(cru), std::string::npos) << platform::EscapeForOneLine(l);
    for (const std::string& m : janela.Mensagens)
      EXPECT_EQ(m.find(cru), std::string::npos) << platform::EscapeForOneLine(m);
  }
};

// On the user's road: a key not read because of a character nobody sees is listed in the Log with the
// character shown (never as the valid key it looks like, never reordering the line), and the message
// of a folder without an export file names the folder so, in the box and in the Log. One row a kind
// of character; plain accented text stays as it is.
TEST_F(TextoDaJanelaNaImportacao, AvisoDaLinhaEMensagemMostramCadaCaractereOculto) {
  int n = 0;
  for (const auto& c : testing_support::kCaracteresOcultos) {
    SCOPED_TRACE(c.Classe);
    const std::string sub = std::to_string(++n);
    janela.Log.clear();
    janela.Mensagens.clear();
    Importar(Arquivo("exp" + sub, "S1000.ini",
                     "[evtInfoEmpregador]\r\nSequencial=1\r\n[ideEvento]\r\nTp" + c.Cru +
                         "amb=2\r\n[infoCadastro]\r\nnMrazao=ACME\r\n"));
    EXPECT_TRUE(NoLog("S1000.ini, linha 4: chave não lida em [ideEvento]: Tp" + c.Visivel + "amb=2"))
        << testing::PrintToString(janela.Log);
    EXPECT_TRUE(janela.Mensagens.empty());

    Importar(Arquivo("sem" + c.Cru + "exportacao" + sub, "leiame.txt", "x"));
    const std::string msg = "Nenhum arquivo de exportação da folha (S1000.ini a S2299.ini) na pasta \"" +
                            dir.File("sem" + c.Visivel + "exportacao" + sub) + "\"; nada foi carregado";
    EXPECT_EQ(janela.Mensagens, std::vector<std::string>{msg});
    EXPECT_TRUE(NoLog(msg)) << testing::PrintToString(janela.Log);
    if (c.Cru != c.Visivel) NadaCru(c.Cru);
  }
}

}  // namespace
