/*
 * Holds the start-up steps that come before the event loop: the test for a display, the
 * application-wide title, font, locale and Qt translation, and the creation of the forms.
 * PrepararAplicacao should run before CriarFormularios, so that the controls are built with that
 * font and those texts. The forms come back in a struct that owns them.
 */
#include "app/Programa.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>

void PrepararAplicacao(QApplication& app) {
  app.setApplicationName(cTituloAplicacao);
  app.setApplicationDisplayName(cTituloAplicacao);
  QFont fonte = app.font();
  fonte.setPointSize(8);
  app.setFont(fonte);
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  CarregarTraducaoQt(app);
}

QTranslator* CarregarTraducaoQt(QCoreApplication& app) {
  auto* traducao = new QTranslator(&app);
  if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(traducao)) {
    // The application is its parent, yet a translator that fails to load or install is deleted at
    // once rather than kept until exit.
    delete traducao;
    return nullptr;
  }
  return traducao;
}

std::string MensagemSemTela(const std::string& programa) {
  return "eSocial Gerador: nenhuma tela encontrada (a variável DISPLAY não está definida); inicie o programa em "
         "uma área de trabalho ou, sem uma, com: xvfb-run -a " +
         programa;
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
    // A variable that is set but empty counts as undefined.
    const char* v = std::getenv(nome);
    return v != nullptr && *v != '\0';
  };
  return definido("DISPLAY") || definido("WAYLAND_DISPLAY") || definido("QT_QPA_PLATFORM");
}
