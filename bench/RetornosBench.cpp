// The readers of the web-service answers on the largest answer the lot consultation gives: a lot
// of 50 processed events, each with its receipt, contract and two totalizers (about 0.6 MB).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "esocial/pcesRetConsultaLote.h"

namespace {

std::string LerArquivo(const std::string& nome) {
  std::ifstream f(std::string(ESOCIAL_SOURCE_DIR) + "/tests/fixtures/webservices/" + nome, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The fixture's first event repeated `eventos` times.
std::string RespostaComEventos(int eventos) {
  const std::string base = LerArquivo("retornoProcessamento-processado.xml");
  const size_t ini = base.find("<evento ");
  const size_t fim = base.find("</evento>", ini) + 9;
  const std::string evento = base.substr(ini, fim - ini);
  std::string r = base.substr(0, base.find("<retornoEventos>") + 16);
  for (int i = 0; i < eventos; ++i) r += evento;
  r += base.substr(base.find("</retornoEventos>"));
  return r;
}

void BM_RetConsultaLote_LerXml(benchmark::State& state) {
  const std::string texto = RespostaComEventos(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TRetConsultaLote r;
    r.Leitor.Arquivo = texto;
    benchmark::DoNotOptimize(r.LerXml());
    benchmark::DoNotOptimize(r.RetEventos.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texto.size()));
}
BENCHMARK(BM_RetConsultaLote_LerXml)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
