// The window's lot load against the local eSocial test server: 490 signed event files loaded from
// their folder and sent as ten lots of 49, with the time of each lot (files loaded, lot built,
// sent, answer read and shown). The counters lote01 ... lote10 show that a lot costs the same at the
// end of the run as at its start (nothing grows with the lots already sent: MemoDados, ListaEnvio,
// the component's events).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <chrono>
#include <memory>
#include <vector>

#include "app/Dialogos.h"
#include "app/JanelaServidorTeste.h"
#include "app/Programa.h"
#include "platform/Process.h"
#include "support/TestSupport.h"

namespace {

class DialogosMudos : public IDialogos {
public:
  void ExibirMensagem(const std::string& texto) override { Mensagens.push_back(texto); }
  bool PerguntarTexto(const std::string&, const std::string&, std::string&) override { return false; }
  bool AbrirArquivo(const TOpcoesAbrirArquivo&, std::string&) override { return false; }
  bool SelecionarPasta(const std::string&, const std::string&, std::string&) override { return false; }
  int ExecutarModal(QDialog&) override { return QDialog::Rejected; }
  std::vector<std::string> Mensagens;
};

QApplication& Aplicacao() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "janela_bench";
    static char* argv[] = {nome, nullptr};
    auto* a = new QApplication(argc, argv);
    PrepararAplicacao(*a);
    return a;
  }();
  return *app;
}

void BM_CarregarEEnviar490ArquivosEmDezLotes(benchmark::State& state) {
  Aplicacao();
  testing_support::TempDir pasta;
  const std::string programa = pasta.Path() + "/";
  esocialserver::ServidorESocial servidor;
  DialogosMudos dialogos;
  auto janela = std::make_unique<TFrmEsocialGerador>(dialogos, programa + "eSocialGerador");
  app_test::ApontarParaServidor(*janela, servidor, programa);
  app_test::EscreverEventosAssinados(*janela->ROZodIvavuv1, programa + "lote", 490);
  janela->edtPath50Evento->setText(QString::fromStdString(programa + "lote"));

  // The moment each lot's answer arrives.
  std::vector<std::chrono::steady_clock::time_point> marcas;
  TROZodIvavuv& c = *janela->ROZodIvavuv1;
  auto anterior = c.OnTransmissaoEventos;
  c.OnTransmissaoEventos = [&](const std::string& xml, TeSocialEventos tipo) {
    if (tipo == eseRetornoLote) marcas.push_back(std::chrono::steady_clock::now());
    if (anterior) anterior(xml, tipo);
  };

  std::vector<double> porLote(10, 0.0);
  for (auto _ : state) {
    marcas.clear();
    const auto inicio = std::chrono::steady_clock::now();
    if (!janela->CarregarEEnviar() || marcas.size() != 10) {
      state.SkipWithError(dialogos.Mensagens.empty() ? "lot load failed" : dialogos.Mensagens.back().c_str());
      break;
    }
    auto antes = inicio;
    for (size_t i = 0; i < 10; ++i) {
      porLote[i] += std::chrono::duration<double, std::milli>(marcas[i] - antes).count();
      antes = marcas[i];
    }
  }
  for (size_t i = 0; i < 10; ++i) {
    char nome[16];
    std::snprintf(nome, sizeof nome, "lote%02zu_ms", i + 1);
    state.counters[nome] = benchmark::Counter(porLote[i], benchmark::Counter::kAvgIterations);
  }
  c.OnTransmissaoEventos = anterior;
  janela.reset();
  platform::SetProgramFilePath("");
}
BENCHMARK(BM_CarregarEEnviar490ArquivosEmDezLotes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Fontconfig keeps a few caches for the life of the process, which the leak checker reports when
// Qt lays out text; they are not the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
