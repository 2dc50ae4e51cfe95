#pragma once
// What the window tests share: the Qt application on the offscreen platform, a scripted dialogs
// object, and a temporary program folder in which the window is opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Dialogos.h"
#include "app/uEsocialGerador.h"
#include "support/TestSupport.h"

namespace app_test {

// The one QApplication of the test program (offscreen unless a platform was chosen).
QApplication& Aplicacao();

// Dialogs that answer from queues set by the test and record what they were asked.
class FakeDialogos : public IDialogos {
public:
  bool PerguntarTexto(const std::string& titulo, const std::string& prompt, std::string& valor) override {
    Perguntas.push_back({titulo, prompt});
    PadroesTexto.push_back(valor);
    return Responder(RespostasTexto, valor);
  }
  bool AbrirArquivo(const TOpcoesAbrirArquivo& opcoes, std::string& arquivo) override {
    UltimoAbrirArquivo = opcoes;
    return Responder(RespostasArquivo, arquivo);
  }
  bool SelecionarPasta(const std::string& titulo, const std::string& pastaInicial, std::string& pasta) override {
    PedidosPasta.push_back({titulo, pastaInicial});
    return Responder(RespostasPasta, pasta);
  }
  int ExecutarModal(QDialog& dialogo) override {
    Modais.push_back(dialogo.objectName().toStdString());
    if (RespostasModal.empty()) return QDialog::Rejected;
    int r = RespostasModal.front();
    RespostasModal.pop_front();
    return r;
  }

  std::vector<std::string> Mensagens;
  std::vector<std::pair<std::string, std::string>> Perguntas;
  std::vector<std::string> PadroesTexto;  // the text each input box was opened with
  std::vector<std::pair<std::string, std::string>> PedidosPasta;  // title, start folder
  std::vector<std::string> Modais;
  TOpcoesAbrirArquivo UltimoAbrirArquivo;
  // Answers in order; an empty optional (or none left) is a cancel.
  std::deque<std::optional<std::string>> RespostasTexto, RespostasArquivo, RespostasPasta;
  std::deque<int> RespostasModal;

protected:
  // Each message as the dialogs receive it (made visible by IDialogos::MostrarMensagem).
  void ExibirMensagem(const std::string& texto) override { Mensagens.push_back(texto); }

private:
  static bool Responder(std::deque<std::optional<std::string>>& fila, std::string& valor) {
    if (fila.empty()) return false;
    std::optional<std::string> r = fila.front();
    fila.pop_front();
    if (!r) return false;
    valor = *r;
    return true;
  }
};

// A temporary program folder; the window opened there reads "<folder>/eSocialGerador.ini".
class JanelaTest : public ::testing::Test {
protected:
  JanelaTest();
  ~JanelaTest() override;

  std::string ArquivoPrograma() const { return Pasta.Path() + "/eSocialGerador"; }
  std::string ArquivoIni() const { return ArquivoPrograma() + ".ini"; }
  std::string PastaPrograma() const { return Pasta.Path() + "/"; }
  void EscreverIni(const std::string& texto) const { testing_support::WriteFile(ArquivoIni(), texto); }
  // Opens (or reopens) the window.
  TFrmEsocialGerador& Abrir();
  void Fechar() { Janela.reset(); }

  testing_support::TempDir Pasta;
  FakeDialogos Dialogos;
  std::unique_ptr<TFrmEsocialGerador> Janela;
};

}  // namespace app_test
