// S-2200 with 99 dependants, 99 daily schedules and 99 observations: writing the document alone,
// and reading it from its INI text (written, signed with the test certificate and validated
// against the program's 2.05.00 schema).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "esocial/ROZodIvavuv.h"
#include "esocial/events/pcesS2200.h"
#include "framework/ZIDiUtil.h"
#include "support/CertificadoEmpresa.h"

namespace {

// The loop starts at 3, so the total of 99 relies on the fixture bringing sections 01 and 02 of
// each list itself. Numbers are padded to two digits: i = 7 gives [dependente07], [horario07] and
// [observacoes07].
std::string IniS2200Grande() {
  std::ifstream f(std::string(ESOCIAL_SOURCE_DIR) + "/tests/fixtures/esocial/S2200-utf8.ini", std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  std::string t = s.str();
  for (int i = 3; i <= 99; ++i) {
    const std::string n = IntParaTextoComZeros(i, 2);
    // The leading line break keeps the section title on its own line even if the fixture ends
    // without one.
    t += "\n[dependente" + n + "]\ntpDep=03\nnmDep=FILHO " + n + "\ndtNascto=01/01/2015\ndepIRRF=N\ndepSF=N\nincTrab=N\n";
    t += "[horario" + n + "]\ndia=3\ncodHorContrat=H" + n + "\n";
    t += "[observacoes" + n + "]\nobservacao=OBSERVACAO " + n + "\n";
  }
  return t;
}

std::unique_ptr<TROZodIvavuv> Componente() {
  auto c = std::make_unique<TROZodIvavuv>();
  TConfiguracoeseSocial& conf = *c->Configuracoes();
  conf.Geral()->VersaoDF = ve02_05_00;
  conf.Geral()->SetSSLLib(libOpenSSL);
  testing_support::DefinirCertificadoEmpresa(conf);
  conf.Arquivos()->SetPathSchemas(std::string(ESOCIAL_BINARY_DIR) + "/Schemas/");
  conf.Arquivos()->Salvar = false;
  return c;
}

// The INI text is read once before the loop, so the timing covers the writing alone. The component
// is declared before the event that receives its pointer and is therefore destroyed after it.
void BM_GerarXMLS2200Com99Itens(benchmark::State& state) {
  auto c = Componente();
  TEvtAdmissao ev(c.get());
  ev.LerArqIni(IniS2200Grande());
  size_t bytes = 0;
  for (auto _ : state) {
    ev.GerarXML();
    bytes += ev.XML().size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_GerarXMLS2200Com99Itens)->Unit(benchmark::kMicrosecond);

// A new event in every pass keeps items of one reading out of the next, and its construction
// counts in the time.
void BM_LerArqIniS2200Com99Itens(benchmark::State& state) {
  auto c = Componente();
  const std::string ini = IniS2200Grande();
  for (auto _ : state) {
    TEvtAdmissao ev(c.get());
    ev.LerArqIni(ini);
    benchmark::DoNotOptimize(ev.XML().data());
  }
}
BENCHMARK(BM_LerArqIniS2200Com99Itens)->Unit(benchmark::kMillisecond);

}  // namespace
