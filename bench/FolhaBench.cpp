// The payroll side's hot paths: the line reader walking a 200,000-line per-event file (Windows-1252,
// CR LF, many records) and one dispatcher run that builds the S-1000 event, with the window's
// pauses faked.
#include <benchmark/benchmark.h>

#include <string>

#include "esocial/ROZodIvavuvEventos.h"
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1000.h"
#include "support/FakeJanelaFolha.h"
#include "support/TestPki.h"

namespace {

struct TRegistroBench {
  std::string id, codigo, nome, valor;
};

// 200,000 lines: records of 8 lines each (root, id, a section, three keys, an unknown key, blank).
std::string ArquivoGrande() {
  std::string t;
  t.reserve(200000 * 24);
  for (int i = 0; i < 25000; ++i) {
    t += "[evtTabRubrica]\r\nID=" + std::to_string(i) + "\r\n[ideRubrica]\r\ncodRubr=R" + std::to_string(i) +
         "\r\ndscRubr=Sal\xE1rio base " + std::to_string(i) + "\r\nvrRubr=1234.56\r\nextra=1\r\n\r\n";
  }
  return t;
}

void BM_LinhasArquivoGrande(benchmark::State& state) {
  testpki::ScratchDir dir;
  const std::string arquivo = dir.Write("S1010.ini", ArquivoGrande());
  folhaini::TEsquemaIni<TRegistroBench> esquema;
  esquema.Ordem = folhaini::osLinhaAnterior;
  esquema.Raiz = "[evtTabRubrica]";
  esquema.Campos = {folhaini::Campo("[evtTabRubrica]", "ID", &TRegistroBench::id),
                    folhaini::Campo("[ideRubrica]", "codRubr", &TRegistroBench::codigo),
                    folhaini::Campo("[ideRubrica]", "dscRubr", &TRegistroBench::nome),
                    folhaini::Campo("[ideRubrica]", "vrRubr", &TRegistroBench::valor, folhaini::trSemBrancos)};
  FakeJanelaFolha janela;
  for (auto _ : state) {
    janela.Log.clear();
    TVetorRegistros<TRegistroBench> vetor;
    benchmark::DoNotOptimize(folhaini::LerArquivoIniVetor(janela, arquivo, esquema, vetor));
  }
  state.SetItemsProcessed(state.iterations() * 200000);
}
BENCHMARK(BM_LinhasArquivoGrande)->Unit(benchmark::kMillisecond);

void BM_DespachoS1000(benchmark::State& state) {
  FakeJanelaFolha janela;
  TFolha folha(janela);
  folha.CriarRegistrosEventos();
  janela.SetMarcado("cbS1000", true);
  janela.SetTexto("edtIdEmpregador", "12345678000190");
  TS1000& r = *folha.RegistroTS1000;
  r.Sequencial = "1";
  r.verProc = "1.0";
  r.tpInsc = "1";
  r.iniValid = "2024-01";
  r.nmRazao = "Construções Ávila Ltda";
  r.classTrib = "99";
  r.indCoop = "0";
  r.vrSubteto = "12345.67";
  r.cnpjSoftHouse = "11444777000161";
  r.nmRazaoSoftHouse = "Software";
  folha.RegistroTS1000Lido = true;
  for (auto _ : state) {
    janela.Compactados.clear();
    folha.GerarEventosSelecionados();
    benchmark::DoNotOptimize(janela.Componente().Eventos()->Count());
  }
}
BENCHMARK(BM_DespachoS1000);

}  // namespace
