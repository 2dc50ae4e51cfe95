/*
 * Puts Qt dialogs behind calls that take and return std::string, so callers need no Qt text type.
 * The input box and the pickers report the user's choice as a bool and write their output argument
 * just on success, so after a Cancel the caller's value is unchanged. A filter passes through
 * FiltroParaQt before the file picker gets it, and a message is built by CaixaDeMensagem before it
 * is run.
 */
#include "app/Dialogos.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QString>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

std::string FiltroParaQt(const std::string& filtro) {
  // The parts alternate: text shown, mask. Qt shows the text, which already names the mask.
  std::string resultado;
  size_t inicio = 0;
  int parte = 0;
  while (inicio <= filtro.size()) {
    // With "A|*.a|B|*.b" the separators are found at 1, 5 and 7 and the end at 11; parts 0 and 2
    // are kept, which gives "A;;B". The start then becomes 12, past the size, and the loop ends.
    size_t fim = filtro.find('|', inicio);
    if (fim == std::string::npos) fim = filtro.size();
    if (parte % 2 == 0 && fim > inicio) {
      if (!resultado.empty()) resultado += ";;";
      resultado += filtro.substr(inicio, fim - inicio);
    }
    ++parte;
    inicio = fim + 1;
  }
  return resultado;
}

std::unique_ptr<QMessageBox> TDialogosQt::CaixaDeMensagem(const std::string& texto) const {
  auto caixa = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString(),
                                             QMessageBox::Ok, FJanela);
  // A text that looks like markup ("<b>", "<!--" in a value of a file) is shown as written.
  caixa->setTextFormat(Qt::PlainText);
  caixa->setText(Q(texto));
  return caixa;
}

void TDialogosQt::ExibirMensagem(const std::string& texto) { CaixaDeMensagem(texto)->exec(); }

bool TDialogosQt::PerguntarTexto(const std::string& titulo, const std::string& prompt, std::string& valor) {
  bool ok = false;
  QString texto = QInputDialog::getText(FJanela, Q(titulo), Q(prompt), QLineEdit::Normal, Q(valor), &ok);
  if (ok) valor = texto.toStdString();
  return ok;
}

bool TDialogosQt::AbrirArquivo(const TOpcoesAbrirArquivo& opcoes, std::string& arquivo) {
  QFileDialog dialogo(FJanela, Q(opcoes.Titulo), Q(opcoes.PastaInicial), Q(FiltroParaQt(opcoes.Filtro)));
  dialogo.setFileMode(QFileDialog::ExistingFile);
  // Both "*.pfx" and ".pfx" become "pfx"; an extension left empty sets no suffix.
  std::string ext = opcoes.ExtensaoPadrao;
  while (!ext.empty() && (ext.front() == '*' || ext.front() == '.')) ext.erase(0, 1);
  if (!ext.empty()) dialogo.setDefaultSuffix(Q(ext));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return false;
  arquivo = dialogo.selectedFiles().front().toStdString();
  return true;
}

bool TDialogosQt::SelecionarPasta(const std::string& titulo, const std::string& pastaInicial, std::string& pasta) {
  QString escolhida = QFileDialog::getExistingDirectory(FJanela, Q(titulo), Q(pastaInicial));
  if (escolhida.isEmpty()) return false;
  pasta = escolhida.toStdString();
  return true;
}

int TDialogosQt::ExecutarModal(QDialog& dialogo) { return dialogo.exec(); }
