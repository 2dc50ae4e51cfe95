#pragma once
// Program start: the application's title and font, and the forms created at start in their order
// (the main window first, then the certificate picker, which is never shown).
#include <memory>
#include <string>

#include "app/Dialogos.h"
#include "app/uEsocialGerador.h"
#include "app/uSelecionarCertificado.h"

class QApplication;

inline constexpr const char* cTituloAplicacao = "Vlox E-Social";

// Title "Vlox E-Social" and the window font.
void PrepararAplicacao(QApplication& app);

struct TFormulariosPrograma {
  std::unique_ptr<TFrmEsocialGerador> FrmEsocialGerador;
  std::unique_ptr<TfrSelecionarCertificado> frSelecionarCertificado;
};

// Creates the main window (its creation reads the settings file) and the certificate picker.
TFormulariosPrograma CriarFormularios(IDialogos& dialogos, const std::string& arquivoPrograma = "");

// Whether a window can be shown: a display (X11 or Wayland) or a Qt platform chosen explicitly.
bool HaTelaDisponivel();
