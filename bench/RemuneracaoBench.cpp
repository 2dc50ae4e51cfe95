// The monthly payroll events: the S-1200 of 100 workers (one event per worker: one demonstrative,
// two establishments, one remuneration item of 15 rubrics in each) written, signed and validated
// through the event's XML setter in 2.05.00 and S-1.0; and reading the fully filled S-1200 and
// S-1210 INI fixtures (each read, written, signed and validated); and a large S-1200 INI text (99
// statements of about 120 sections each, over 12,000 sections) read alone, with a section no reader
// knows, and with a group another layout spells, in 2.05.00 and S-1.0: the account of the sections
// must not make the last two read the text again.
#include <algorithm>
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "esocial/pcesLeitorIni.h"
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

// The sections of the text, in its order: the header line and the lines up to the next header.
std::vector<std::pair<std::string, std::string>> Secoes(const std::string& texto) {
  std::vector<std::pair<std::string, std::string>> r;
  size_t p = 0;
  while (p < texto.size()) {
    const size_t fim = texto.find('\n', p);
    const std::string linha = texto.substr(p, fim == std::string::npos ? std::string::npos : fim - p);
    p = fim == std::string::npos ? texto.size() : fim + 1;
    if (!linha.empty() && linha.front() == '[') r.emplace_back(linha.substr(1, linha.find(']') - 1), "");
    else if (!r.empty()) r.back().second += linha + "\n";
  }
  return r;
}

// The fixture of the layout with its first statement ([dmDev001] and every section numbered under it)
// repeated as statements 1 to Demonstrativos, each with its own identifier; the sections of the other
// layout's intermittent work taken out.
std::string S1200Grande(TVersaoeSocial versao, int Demonstrativos) {
  const bool s10 = versao == veS01_00_00;
  const std::string fixture = testpki::ReadFileBytes(std::string(ESOCIAL_SOURCE_DIR) + "/tests/fixtures/esocial/" +
                                                     (s10 ? "S1200-S10-completo.ini" : "S1200-completo.ini"));
  std::string cabeca;
  std::vector<std::pair<std::string, std::string>> demonstrativo;
  bool dentro = false;
  for (const auto& [nome, linhas] : Secoes(fixture)) {
    if (nome == "dmDev001") dentro = true;
    else if (nome == "dmDev002") break;
    if (dentro) demonstrativo.emplace_back(nome, linhas);
    else if (s10 ? nome != "infoInterm" : nome.rfind("infoInterm0", 0) != 0) cabeca += "[" + nome + "]\n" + linhas;
  }
  std::string texto = cabeca;
  for (int d = 1; d <= Demonstrativos; ++d) {
    char numero[4];
    std::snprintf(numero, sizeof numero, "%03d", d);
    for (const auto& [nome, linhas] : demonstrativo) {
      // The statement's number is the first three of the digits that end the name.
      size_t digitos = 0;
      while (digitos < nome.size() && std::isdigit(static_cast<unsigned char>(nome[nome.size() - 1 - digitos]))) ++digitos;
      std::string novo = nome;
      novo.replace(nome.size() - digitos, 3, numero);
      std::string valores = linhas;
      if (nome == "dmDev001") valores = "ideDmDev=DM" + std::to_string(d) + "\ncodCateg=101\n";
      texto += "[" + novo + "]\n" + valores;
    }
  }
  return texto;
}

void BM_LerArqIniS1200Grande(benchmark::State& state) {
  const auto versao = static_cast<TVersaoeSocial>(state.range(0));
  auto c = ComponenteAssinante(versao);
  std::string texto = S1200Grande(versao, 99);
  if (state.range(1) == 1) texto += "[anotacaoDaFolha]\nconferido=S\n";
  if (state.range(1) == 2) texto += versao == veS01_00_00 ? "[infoInterm]\nqtdDiasInterm=10\n" : "[infoInterm01]\ndia=5\n";
  if (state.range(1) == 3) {
    // A key no reader reads under each of the first 1,000 sections: each is named in the alerts.
    std::string com;
    int postas = 0;
    for (size_t i = 0; i < texto.size();) {
      const size_t fim = std::min(texto.find('\n', i), texto.size() - 1) + 1;
      com.append(texto, i, fim - i);
      if (texto[i] == '[' && postas < 1000) com += "conferidoPor" + std::to_string(++postas) + "=MARIA\n";
      i = fim;
    }
    texto = std::move(com);
  }
  // Third argument 0: the naming of what no reader read switched off, to measure what it costs.
  if (state.range(2) == 0) TLeitorIniEvento::NaoNomear = [](const std::string&) { return true; };
  {
    TEvtRemun primeiro(c.get());
    primeiro.LerArqIni(texto);  // a text that does not load fails here, not in the loop
  }
  for (auto _ : state) {
    TEvtRemun ev(c.get());
    ev.LerArqIni(texto);
    benchmark::DoNotOptimize(ev.XML().data());
  }
  state.counters["sections"] = static_cast<double>(Secoes(texto).size());
  TLeitorIniEvento::NaoNomear = nullptr;
}
// Second argument: 0 the text alone, 1 with a section no reader knows, 2 with a group of another layout,
// 3 with 1,000 keys no reader reads. Third argument: 1 as the program reads, 0 without naming what
// no reader read (its cost is the difference).
BENCHMARK(BM_LerArqIniS1200Grande)
    ->ArgsProduct({{ve02_05_00, veS01_00_00}, {0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
