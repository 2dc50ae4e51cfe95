#include "app/AppTestSupport.h"

#include "app/Programa.h"
#include "platform/Process.h"

namespace app_test {

QApplication& Aplicacao() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "test_app";
    static char* argv[] = {nome, nullptr};
    auto* a = new QApplication(argc, argv);
    PrepararAplicacao(*a);
    return a;
  }();
  return *app;
}

JanelaTest::JanelaTest() { Aplicacao(); }

JanelaTest::~JanelaTest() {
  Janela.reset();
  platform::SetProgramFilePath("");
}

TFrmEsocialGerador& JanelaTest::Abrir() {
  Janela.reset();
  Janela = std::make_unique<TFrmEsocialGerador>(Dialogos, ArquivoPrograma());
  return *Janela;
}

}  // namespace app_test

// Fontconfig keeps a few caches for the life of the process, which the leak checker reports when
// Qt lays out text; they are not the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
