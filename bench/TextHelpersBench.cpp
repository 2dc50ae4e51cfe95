// The text helpers that run on every field of every event.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"

namespace {

// Times TratarEntidadesXML, FiltrarTextoXML and RemoverAcentos on fixed strings. kPlain is
// unaccented letters and single spaces, so it shows what a pass costs when there is little to
// change, while kAccented mixes accents, an ampersand, quotes, repeated spaces and a line break.
// The long variants show how the cost per byte holds up on a larger text.
const std::string kPlain = "JOAO DA SILVA SAURO";
const std::string kAccented = "  Rua  São João, nº 1.234 - Ação & Cia \"Ltda\"\r\nBloco B  ";

std::string LongText() {
  std::string s;
  // kAccented starts and ends with two spaces, so each join also makes a run of four.
  for (int i = 0; i < 200; ++i) s += kAccented;
  return s;
}

void BM_TratarEntidadesXML_Encode(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TratarEntidadesXML(kAccented));
}
BENCHMARK(BM_TratarEntidadesXML_Encode);

void BM_TratarEntidadesXML_Decode(benchmark::State& state) {
  // Encoded once outside the loop, so only the decoding is timed.
  const std::string encoded = TratarEntidadesXML(kAccented);
  for (auto _ : state) benchmark::DoNotOptimize(TratarEntidadesXML(encoded, true, true));
}
BENCHMARK(BM_TratarEntidadesXML_Decode);

void BM_FiltrarTextoXML_Plain(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FiltrarTextoXML(true, kPlain, true, true, ""));
}
BENCHMARK(BM_FiltrarTextoXML_Plain);

void BM_FiltrarTextoXML_Accented(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FiltrarTextoXML(true, kAccented, true, true, ""));
}
BENCHMARK(BM_FiltrarTextoXML_Accented);

void BM_FiltrarTextoXML_KeepAccents(benchmark::State& state) {
  // Differs from the accented case above only in the third argument, so the gap between the two
  // results is the price of that option.
  for (auto _ : state) benchmark::DoNotOptimize(FiltrarTextoXML(true, kAccented, false, true, ""));
}
BENCHMARK(BM_FiltrarTextoXML_KeepAccents);

void BM_FiltrarTextoXML_Long(benchmark::State& state) {
  const std::string text = LongText();
  for (auto _ : state) benchmark::DoNotOptimize(FiltrarTextoXML(true, text, true, true, ""));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_FiltrarTextoXML_Long);

void BM_RemoverAcentos(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RemoverAcentos(kAccented));
}
BENCHMARK(BM_RemoverAcentos);

void BM_RemoverAcentos_Long(benchmark::State& state) {
  const std::string text = LongText();
  for (auto _ : state) benchmark::DoNotOptimize(RemoverAcentos(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RemoverAcentos_Long);

}  // namespace
