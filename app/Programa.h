#pragma once
// Program start: the application's title and font, and the forms created at start in their order
// (the main window first, then the certificate picker, which is never shown).
#include <memory>
#include <string>

#include "app/Dialogos.h"
#include "app/uEsocialGerador.h"
#include "app/uSelecionarCertificado.h"

class QApplication;
class QCoreApplication;
class QTranslator;

inline constexpr const char* cTituloAplicacao = "Vlox E-Social";

// Title "Vlox E-Social", the window font, Brazilian Portuguese as the locale and Qt's own texts
// (dialog buttons, file and folder pickers) in Brazilian Portuguese.
void PrepararAplicacao(QApplication& app);

// Installs Qt's Brazilian Portuguese translation ("qtbase_pt_BR.qm" of Qt's translation folder;
// Debian package qt6-translations-l10n). Returns the translator, owned by the application, or
// nullptr when the translation is not installed (Qt's texts then stay in English).
QTranslator* CarregarTraducaoQt(QCoreApplication& app);

// The line printed when there is no display to show the window on.
std::string MensagemSemTela(const std::string& programa);

struct TFormulariosPrograma {
  std::unique_ptr<TFrmEsocialGerador> FrmEsocialGerador;
  std::unique_ptr<TfrSelecionarCertificado> frSelecionarCertificado;
};

// Creates the main window (its creation reads the settings file) and the certificate picker.
TFormulariosPrograma CriarFormularios(IDialogos& dialogos, const std::string& arquivoPrograma = "");

// Whether a window can be shown: a display (X11 or Wayland) or a Qt platform chosen explicitly.
bool HaTelaDisponivel();
