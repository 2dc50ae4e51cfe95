// The S-1210 termination run from the payroll tables, whole: the "RE" table walked once (ten
// movement rows per employee, each sign looked up in an evento table of 500 codes), the employee
// lookups in tables of 1,000 employees, and every event written, signed, validated and saved. At
// 1,000 and 10,000 movement rows the time grows with the rows. Even codes are earnings, odd ones
// deductions (smaller), so every net value is positive.
#include <benchmark/benchmark.h>

#include <string>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "payroll/Folha.h"
#include "platform/FileUtils.h"
#include "support/CertificadoEmpresa.h"
#include "support/FakeJanelaFolha.h"
#include "support/TestPki.h"
#include "support/VfpTabelaTeste.h"

namespace {

using testing_support::VfpTabelaTeste;

constexpr int kFuncionarios = 1000;
constexpr int kCodigosEvento = 500;
constexpr int kLinhasPorFuncionario = 10;

std::string Codigo(int i) {
  std::string c = std::to_string(i);
  return std::string(6 - c.size(), '0') + c;
}

std::string CodigoEvento(int i) {
  std::string c = std::to_string(i);
  return std::string(3 - std::min<size_t>(3, c.size()), '0') + c;
}

// The company's tables with the given number of movement rows in RE0124.
void GravarTabelas(const std::string& raiz, int linhas) {
  const std::string empresa = raiz + "0001/";
  VfpTabelaTeste f1, f2, re, periodo, evento;
  f1.Coluna("CODIGO", 'C', 6).Coluna("CATEGTRAB", 'C', 3).Coluna("DTDEMI", 'D');
  f2.Coluna("CODIGO", 'C', 6).Coluna("CPF", 'C', 11);
  for (int i = 0; i < kFuncionarios; ++i) {
    f1.Linha({Codigo(i), "101", "20240131"});
    f2.Linha({Codigo(i), "52998224725"});
  }
  f1.Gravar(empresa, "FPFUC001.DBF");
  f2.Gravar(empresa, "FPFUC002.DBF");
  re.Coluna("CODIGO", 'C', 6).Coluna("EVENTO", 'C', 5).Coluna("VAL", 'N', 12, 2);
  for (int i = 0; i < linhas; ++i)
    re.Linha({Codigo(i / kLinhasPorFuncionario), CodigoEvento(i % kCodigosEvento), i % 2 ? "150.10" : "1234.56"});
  re.Gravar(empresa, "RE0124.dbf");
  periodo.Coluna("MESREF", 'C', 7).Coluna("PERIODO", 'C', 10);
  periodo.Linha({"01/2024", "202401"});
  periodo.Gravar(empresa, "FPERIODO.DBF");
  evento.Coluna("CODIGO", 'C', 5).Coluna("PD", 'C', 1);
  for (int i = 0; i < kCodigosEvento; ++i) evento.Linha({CodigoEvento(i), i % 2 ? "D" : "P"});
  evento.Gravar(raiz + "TAB/", "evento.dbf");
  platform::ForceDirectories(raiz + "TAB/ESOCIAL");
}

void BM_RecisaoS1210(benchmark::State& state) {
  const int linhas = static_cast<int>(state.range(0));
  testpki::ScratchDir dir;
  const std::string raiz = dir.Path() + "/empresas/";
  GravarTabelas(raiz, linhas);

  FakeJanelaFolha janela;
  TFolha folha(janela);
  folha.CriarRegistrosEventos();
  folha.PastaErro = dir.Path() + "/";
  TConfiguracoeseSocial& conf = *janela.Componente().Configuracoes();
  conf.Geral()->SetSSLLib(libOpenSSL);
  testing_support::DefinirCertificadoEmpresa(conf);
  conf.Arquivos()->SetPathSchemas(std::string(ESOCIAL_BINARY_DIR) + "/Schemas/");
  conf.Arquivos()->SetPathSalvar(dir.Path() + "/docs");
  conf.Arquivos()->Salvar = false;
  conf.Geral()->VersaoDF = veS01_00_00;
  janela.SetTexto("edtIdEmpregador", "11222333000181");
  janela.SetIndice("rgTipoAmb", 1);
  janela.SetTexto("edCamEMpresas", raiz);
  janela.SetTexto("edCodEmpresa", "0001");
  janela.SetTexto("msk1210Recisao", "0124");
  folha.periodo1210 = "0124";
  if (!folha.Banco.ConectarBanco(janela)) state.SkipWithError("tables not opened");

  for (auto _ : state) {
    janela.Mensagens.clear();
    if (!folha.GerarS1210Recisao()) {
      state.SkipWithError(janela.Mensagens.empty() ? "run failed" : janela.Mensagens[0].c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * linhas);
  state.counters["eventos"] = linhas / kLinhasPorFuncionario;
}
BENCHMARK(BM_RecisaoS1210)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
