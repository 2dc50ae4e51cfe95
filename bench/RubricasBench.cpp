// The biggest table builder: one dispatcher run of the pay-item builder over 5,000 records (every
// code converted, a process per record), with the window's pauses faked.
#include <benchmark/benchmark.h>

#include <string>

#include "esocial/ROZodIvavuvEventos.h"
#include "payroll/Folha.h"
#include "payroll/records/US1010.h"
#include "support/FakeJanelaFolha.h"

namespace {

// Queues 5,000 pay-item records in VetorTS1010 once, before timing starts, then times
// GerarEventosSelecionados on that same vector in every iteration. The fake window holds the
// choices for the run, the cbS1010 mark and the employer number, and afterwards its message list
// tells whether the run went well.
void BM_GerarS1010CincoMil(benchmark::State& state) {
  FakeJanelaFolha janela;
  TFolha folha(janela);
  folha.CriarRegistrosEventos();
  janela.SetMarcado("cbS1010", true);
  janela.SetTexto("edtIdEmpregador", "12345678000190");
  const char* const cp[] = {"00", "11", "12", "31", "5", "95"};
  const char* const irrf[] = {"00", "09", "11", "31", "79", "95"};
  for (int i = 0; i < 5000; ++i) {
    folha.VetorTS1010.push_back(NovoRegistroFolha<TS1010>());
    TS1010& r = *folha.VetorTS1010.back();
    r.id = "ID" + std::to_string(i);
    r.IdeEventoVerProc = "Folha 3.2";
    r.ModoLancamento = i % 2 ? "Alteracao" : "Inclusao";
    r.IdeRubricaCodRubr = "R" + std::to_string(i);
    r.IdeRubricaideTabRubr = "TAB01";
    r.IdeRubricaIniValid = "2024-01";
    r.DadosRubricadscRubr = "Rubrica " + std::to_string(i);
    r.DadosRubricanatRubr = "1000";
    r.DadosRubricatpRubr = "1";
    // Both code lists are walked with i % 6, so their entries always pair up the same way: record
    // 7 gets "11" here and "09" below.
    r.DadosRubricacodIncCP = cp[i % 6];
    r.DadosRubricacodIncIRRF = irrf[i % 6];
    r.DadosRubricacodIncFGTS = "11";
    r.DadosRubricacodIncSIND = "31";
    r.DadosRubricaobservacao = "observação";
    r.IdeProcessoCPtpProc = "1";
    r.IdeProcessoCPnrProc = "00012345620245010001";
    r.IdeProcessoCPExtDecisao = "0";
    r.IdeProcessoIRRFnrProc = "00012345620245010002";
    r.NovaValidadeIniValid = "2024-06";
  }
  for (auto _ : state) {
    // Emptied on every pass so that the lists don't grow with the iteration count. Mensagens is
    // left alone, because any entry in it marks the benchmark as failed.
    janela.Compactados.clear();
    janela.Pausas.clear();
    janela.HistoricoPaineis.clear();
    folha.GerarEventosSelecionados();
    if (!janela.Mensagens.empty()) state.SkipWithError(janela.Mensagens[0].c_str());
    benchmark::DoNotOptimize(janela.Componente().Eventos()->Count());
  }
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_GerarS1010CincoMil)->Unit(benchmark::kMillisecond);

}  // namespace
