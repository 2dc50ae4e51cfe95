#include "app/Programa.h"

#include <QApplication>
#include <QFont>

#include <cstdlib>

void PrepararAplicacao(QApplication& app) {
  app.setApplicationName(cTituloAplicacao);
  app.setApplicationDisplayName(cTituloAplicacao);
  QFont fonte = app.font();
  fonte.setPointSize(8);
  app.setFont(fonte);
}

TFormulariosPrograma CriarFormularios(IDialogos& dialogos, const std::string& arquivoPrograma) {
  TFormulariosPrograma f;
  f.FrmEsocialGerador = std::make_unique<TFrmEsocialGerador>(dialogos, arquivoPrograma);
  // Owned here alone (no Qt parent), so it is freed once.
  f.frSelecionarCertificado = std::make_unique<TfrSelecionarCertificado>();
  return f;
}

bool HaTelaDisponivel() {
  auto definido = [](const char* nome) {
    const char* v = std::getenv(nome);
    return v != nullptr && *v != '\0';
  };
  return definido("DISPLAY") || definido("WAYLAND_DISPLAY") || definido("QT_QPA_PLATFORM");
}
