#pragma once
// Every message box, input box, file or folder picker and modal dialog of the program goes
// through this one interface: the program uses the Qt implementation, the tests a scripted one.
// A message reaches the implementation made visible as every message of the program is
// (TextoDaMensagem, payroll/JanelaFolha.h), whoever wrote it.
#include <memory>
#include <string>

#include "payroll/JanelaFolha.h"

class QDialog;
class QMessageBox;
class QWidget;

// What the file picker shows: title, default extension, filter in the "Text (*.ext)|*.ext|..."
// form, start folder.
struct TOpcoesAbrirArquivo {
  std::string Titulo;
  std::string ExtensaoPadrao;
  std::string Filtro;
  std::string PastaInicial;
};

class IDialogos {
public:
  virtual ~IDialogos() = default;

  // Message box with an OK button; waits for the user. The text as TextoDaMensagem gives it.
  void MostrarMensagem(const std::string& texto) { ExibirMensagem(TextoDaMensagem(texto)); }
  // Input box with OK and Cancel: true with the text typed (valor holds the default on entry).
  virtual bool PerguntarTexto(const std::string& titulo, const std::string& prompt, std::string& valor) = 0;
  // File picker: true with the full name of the file chosen.
  virtual bool AbrirArquivo(const TOpcoesAbrirArquivo& opcoes, std::string& arquivo) = 0;
  // Folder picker (new folders may be created): true with the folder chosen.
  virtual bool SelecionarPasta(const std::string& titulo, const std::string& pastaInicial, std::string& pasta) = 0;
  // Shows the dialog modally; its result (QDialog::Accepted or QDialog::Rejected).
  virtual int ExecutarModal(QDialog& dialogo) = 0;

protected:
  // Shows a message already made visible, as it comes.
  virtual void ExibirMensagem(const std::string& texto) = 0;
};

// The Qt dialogs, centred on the given window.
class TDialogosQt : public IDialogos {
public:
  explicit TDialogosQt(QWidget* janela = nullptr) : FJanela(janela) {}
  void DefinirJanela(QWidget* janela) { FJanela = janela; }

  bool PerguntarTexto(const std::string& titulo, const std::string& prompt, std::string& valor) override;
  bool AbrirArquivo(const TOpcoesAbrirArquivo& opcoes, std::string& arquivo) override;
  bool SelecionarPasta(const std::string& titulo, const std::string& pastaInicial, std::string& pasta) override;
  int ExecutarModal(QDialog& dialogo) override;
  // The message box of MostrarMensagem, not yet shown: its text plain (never read as markup).
  std::unique_ptr<QMessageBox> CaixaDeMensagem(const std::string& texto) const;

protected:
  void ExibirMensagem(const std::string& texto) override;

private:
  QWidget* FJanela;
};

// "Arquivos PFX (*.pfx)|*.pfx|Todos os Arquivos (*.*)|*.*" -> "Arquivos PFX (*.pfx);;Todos os Arquivos (*.*)".
std::string FiltroParaQt(const std::string& filtro);
