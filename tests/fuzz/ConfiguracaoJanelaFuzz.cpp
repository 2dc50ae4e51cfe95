// The program's settings file "eSocialGerador.ini" as the main window reads it at start-up
// (TFrmEsocialGerador::LerConfiguracao: the controls, then the component's settings from them),
// which the component's own reader (target Configuracoes) does not cover. The input is the file,
// written beside the program file of a window opened once on the offscreen platform. The keys
// that name folders and the certificate file, when the file holds them, are put inside the
// run's scratch folder first (the window creates its save folders). Properties: no exception
// leaves the reading (every failure becomes a message); settings saved by the window and read
// again save the same file.
#include <QApplication>

#include "FuzzSupport.h"
#include "app/Dialogos.h"
#include "app/Programa.h"
#include "app/uEsocialGerador.h"
#include "platform/IniFiles.h"

namespace {

class Dialogos : public IDialogos {
public:
  void ExibirMensagem(const std::string&) override {}
  bool PerguntarTexto(const std::string&, const std::string&, std::string&) override { return false; }
  bool AbrirArquivo(const TOpcoesAbrirArquivo&, std::string&) override { return false; }
  bool SelecionarPasta(const std::string&, const std::string&, std::string&) override { return false; }
  int ExecutarModal(QDialog&) override { return 0; }
};

// The keys whose value names a file or folder of the machine.
constexpr std::pair<const char*, const char*> kCaminhos[] = {
    {"Geral", "PathSalvar"},          {"Geral", "PathSchemas"},
    {"Arquivos", "PatheSocial"},      {"Arquivos", "PathEvento"},
    {"Arquivos", "PathLocalArquivosINI"}, {"Arquivos", "PathLocalArquivosEmpresa"},
    {"Certificado", "Caminho"},
};

// A path value made one name inside the scratch folder.
std::string Confinado(const std::string& pasta, const std::string& valor) {
  std::string nome = valor;
  for (char& c : nome)
    if (c == '/' || c == '\0') c = '_';
  return pasta + nome;
}

std::string Ler(const std::string& arquivo) {
  TMemIniFile ini;
  ini.LoadFromFile(arquivo);
  return ini.Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string programa = fuzz::PastaTemporaria() + "/programa/eSocialGerador";
  static const std::string arquivo = programa + ".ini";
  static const std::string caminhos = fuzz::PastaTemporaria() + "/caminhos/";
  static Dialogos dialogos;
  static TFrmEsocialGerador* janela = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "fuzz_ConfiguracaoJanela";
    static char* argv[] = {nome, nullptr};
    auto* app = new QApplication(argc, argv);  // one for the whole run
    PrepararAplicacao(*app);
    platform::ForceDirectories(platform::ExtractFileDir(programa));
    return new TFrmEsocialGerador(dialogos, programa);
  }();

  fuzz::GravarArquivo(arquivo, std::string_view(reinterpret_cast<const char*>(data), size));
  platform::ForceDirectories(caminhos);
  try {
    TMemIniFile ini;
    ini.LoadFromFile(arquivo);
    bool mudou = false;
    for (const auto& [secao, chave] : kCaminhos) {
      if (!ini.ValueExists(secao, chave)) continue;
      ini.WriteString(secao, chave, Confinado(caminhos, ini.ReadString(secao, chave, "")));
      mudou = true;
    }
    if (mudou) ini.SaveToFile(arquivo);
  } catch (const Exception&) {
    // A file the INI reader refuses stays as it is: the window reports it.
  }

  try {
    janela->LerConfiguracao();
    janela->GravarConfiguracao();
    const std::string gravado = Ler(arquivo);
    janela->LerConfiguracao();
    janela->GravarConfiguracao();
    fuzz::Exigir(Ler(arquivo) == gravado, "settings saved and read again save the same file");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    fuzz::Exigir(false, "no exception leaves the reading of the settings file");
  }
  platform::DeleteTree(caminhos);
  return 0;
}

// Fontconfig keeps a few caches for the life of the process, which the leak checker reports when
// Qt lays out text; they are not the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
