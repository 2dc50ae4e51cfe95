// Cost of a payroll query: the table file read and parsed, then scanned with one "=" filter on a
// character column; and the same query again when the parsed table comes from the cache (what
// every lookup per movement row pays). 1,000, 10,000 and 100,000 records show the growth.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "platform/VfpTabelas.h"
#include "support/TestSupport.h"
#include "support/VfpTabelaTeste.h"

namespace {

// One folder per size, kept for the whole run.
const std::string& Pasta(int registros) {
  static std::map<int, std::unique_ptr<testing_support::TempDir>> pastas;
  static std::map<int, std::string> caminhos;
  auto it = caminhos.find(registros);
  if (it != caminhos.end()) return it->second;
  auto dir = std::make_unique<testing_support::TempDir>();
  testing_support::VfpTabelaTeste t;
  t.Coluna("CODIGO", 'C', 6).Coluna("NOME", 'C', 40).Coluna("EVENTO", 'C', 5).Coluna("VAL", 'N', 12, 2);
  for (int i = 0; i < registros; ++i) {
    char codigo[8];
    snprintf(codigo, sizeof codigo, "%06d", i % 5000);
    t.Linha({codigo, "FUNCIONARIO " + std::to_string(i), std::to_string(i % 900), std::to_string(i) + ".25"});
  }
  t.Gravar(dir->Path(), "FPFUC001.DBF");
  caminhos[registros] = dir->Path();
  pastas[registros] = std::move(dir);
  return caminhos[registros];
}

void Consultar(platform::TVfpConnection& con, benchmark::State& state) {
  platform::TVfpQuery q(con);
  q.SetSQL(" select * from fpfuc001 where codigo = " + QuotedStr("000042"));
  q.Open();
  benchmark::DoNotOptimize(q.RecordCount());
  if (q.RecordCount() != static_cast<int>((state.range(0) + 4999 - 42) / 5000)) state.SkipWithError("wrong rows");
}

void BM_VfpAbrirEFiltrar(benchmark::State& state) {
  platform::TVfpConnection con;
  con.SetFolder(Pasta(static_cast<int>(state.range(0))));
  con.Open();
  for (auto _ : state) {
    platform::ClearVfpTableCache();
    Consultar(con, state);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VfpAbrirEFiltrar)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_VfpFiltrarDoCache(benchmark::State& state) {
  platform::TVfpConnection con;
  con.SetFolder(Pasta(static_cast<int>(state.range(0))));
  con.Open();
  Consultar(con, state);
  for (auto _ : state) Consultar(con, state);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VfpFiltrarDoCache)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
