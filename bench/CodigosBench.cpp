// Cost of the code converters that every coded field of every event goes through, and of the
// detection of the event kind in a signed event.
#include <benchmark/benchmark.h>

#include <string>

#include "esocial/pcesConversaoeSocial.h"

namespace {

void BM_ParaCodigo(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CodIncIRRFToStr(static_cast<tpCodIncIRRF>(i)));
    i = (i + 1) % 46;
  }
}
BENCHMARK(BM_ParaCodigo);

void BM_DeCodigo(benchmark::State& state) {
  const std::string codigos[] = {"00", "55", "95", "xx"};
  int i = 0;
  bool ok = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(StrToCodIncIRRF(ok, codigos[i]));
    i = (i + 1) % 4;
  }
}
BENCHMARK(BM_DeCodigo);

void BM_DeCodigoSimNaoEmBranco(benchmark::State& state) {
  bool ok = false;
  for (auto _ : state) benchmark::DoNotOptimize(StrToSimNao(ok, "   "));
}
BENCHMARK(BM_DeCodigoSimNaoEmBranco);

// The kind found last in the order (S-2221) in a document of about 20 KB.
void BM_XMLToTipoEvento(benchmark::State& state) {
  std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><eSocial><evtToxic Id="ID1">)";
  while (xml.size() < 20000) xml += "<campo>valor qualquer do evento</campo>";
  xml += "</evtToxic></eSocial>";
  bool ok = false;
  for (auto _ : state) benchmark::DoNotOptimize(XMLToTipoEvento(ok, xml));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_XMLToTipoEvento);

}  // namespace
