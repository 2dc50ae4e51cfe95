// The monthly payroll events: the S-1200 of 100 workers (one event per worker: one demonstrative,
// two establishments, one remuneration item of 15 rubrics in each) written, signed and validated
// through the event's XML setter in 2.05.00 and S-1.0; and reading the fully filled S-1200 and
// S-1210 INI fixtures (each read, written, signed and validated).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "esocial/ROZodIvavuv.h"
#include "esocial/events/pcesS1200.h"
#include "esocial/events/pcesS1210.h"
#include "support/TestPki.h"

namespace {

std::unique_ptr<TROZodIvavuv> ComponenteAssinante(TVersaoeSocial versao) {
  auto c = std::make_unique<TROZodIvavuv>();
  TConfiguracoeseSocial& conf = *c->Configuracoes();
  conf.Geral()->VersaoDF = versao;
  conf.Geral()->SetSSLLib(libOpenSSL);
  conf.Certificados()->SetDadosPFX(testpki::TestPki::Shared().Empresa().Pfx("senha"));
  conf.Certificados()->SetSenha("senha");
  conf.Arquivos()->SetPathSchemas(std::string(ESOCIAL_BINARY_DIR) + "/Schemas/");
  conf.Arquivos()->Salvar = false;
  return c;
}

void PreencherTrabalhador(TEvtRemun& ev, int n) {
  ev.Sequencial = n;
  ev.ideEvento.perApur = "2024-01";
  ev.ideEvento.VerProc = "1.0";
  ev.ideEmpregador.NrInsc = "12345678000190";
  ev.ideTrabalhador.cpfTrab = "52998224725";
  TDMDevCollectionItemS1200* d = ev.dmDev.New();
  d->ideDmDev = "FOLHA" + std::to_string(n);
  d->codCateg = 101;
  for (int e = 0; e < 2; ++e) {
    TIdeEstabLotCollectionItemS1200* es = d->infoPerApur().ideEstabLot.New();
    es->nrInsc = "1234567800019" + std::to_string(e);
    es->codLotacao = "LOT0" + std::to_string(e);
    TRemunPer1200CollectionItem* r = es->remunPerApur.New();
    r->matricula = "MAT" + std::to_string(n);
    for (int i = 1; i <= 15; ++i) {
      TRubricaCollectionItem* rub = r->itensRemun.New();
      rub->codRubr = "R" + std::to_string(i);
      rub->ideTabRubr = "TAB01";
      rub->vrRubr = 100.0 * i + 0.25;
      rub->indApurIR = tiaiNormal;
    }
  }
}

void BM_S1200De100Trabalhadores(benchmark::State& state) {
  auto c = ComponenteAssinante(static_cast<TVersaoeSocial>(state.range(0)));
  for (auto _ : state) {
    for (int n = 1; n <= 100; ++n) {
      TEvtRemun ev(c.get());
      PreencherTrabalhador(ev, n);
      ev.GerarXML();
      const std::string gerado = ev.XML();
      ev.SetXML(gerado);  // signs and validates
      benchmark::DoNotOptimize(ev.XML().data());
    }
  }
  state.counters["events/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 100), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_S1200De100Trabalhadores)->Arg(ve02_05_00)->Arg(veS01_00_00)->Unit(benchmark::kMillisecond);

template <class TEvento>
void LerFixture(benchmark::State& state, const char* arquivo) {
  auto c = ComponenteAssinante(ve02_05_00);
  const std::string texto = testpki::ReadFileBytes(std::string(ESOCIAL_SOURCE_DIR) + "/tests/fixtures/esocial/" + arquivo);
  for (auto _ : state) {
    TEvento ev(c.get());
    ev.LerArqIni(texto);
    benchmark::DoNotOptimize(ev.XML().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * texto.size()));
}

void BM_LerArqIniS1200Completo(benchmark::State& state) { LerFixture<TEvtRemun>(state, "S1200-completo.ini"); }
BENCHMARK(BM_LerArqIniS1200Completo)->Unit(benchmark::kMillisecond);

void BM_LerArqIniS1210Completo(benchmark::State& state) { LerFixture<TEvtPgtos>(state, "S1210-completo.ini"); }
BENCHMARK(BM_LerArqIniS1210Completo)->Unit(benchmark::kMillisecond);

}  // namespace
