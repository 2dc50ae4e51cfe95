// The program's entry: no arguments; the main window runs until it is closed.
#include <QApplication>
#include <QScreen>

#include <cstdio>

#include "app/Programa.h"

int main(int argc, char* argv[]) {
  // Tested before QApplication is built, because without a display its constructor ends the
  // process with Qt's own message.
  if (!HaTelaDisponivel()) {
    std::fprintf(stderr, "%s\n", MensagemSemTela(argv[0]).c_str());
    return 1;
  }
  QApplication app(argc, argv);
  PrepararAplicacao(app);
  // Declared before the forms, because the main window keeps a reference to it and locals are
  // destroyed in reverse order.
  TDialogosQt dialogos;
  TFormulariosPrograma formularios = CriarFormularios(dialogos);
  TFrmEsocialGerador& janela = *formularios.FrmEsocialGerador;
  dialogos.DefinirJanela(&janela);
  if (QScreen* tela = app.primaryScreen()) {
    QRect area = tela->availableGeometry();
    janela.move(area.center() - janela.rect().center());
  }
  janela.show();
  return app.exec();
}
