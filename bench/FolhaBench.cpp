// The payroll side's hot paths: the line reader walking a 200,000-line per-event file (Windows-1252,
// CR LF, many records) and one dispatcher run that builds the S-1000 event, with the window's
// pauses faked.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "esocial/ROZodIvavuvEventos.h"
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1000.h"
#include "payroll/records/US1200.h"
#include "support/FakeJanelaFolha.h"
#include "support/TestPki.h"

namespace {

// The schema below fills these fields through member pointers, so a renamed or retyped field must
// also be changed there.
struct TRegistroBench {
  std::string id, codigo, nome, valor;
};

// 200,000 lines: records of 8 lines each (root, id, a section, three keys, an unknown key, blank).
std::string ArquivoGrande() {
  // A record takes at most 112 bytes and 8 x 24 = 192 are reserved for it, so the text never has
  // to be moved while it grows. The escape \xE1 is a single Windows-1252 byte and ends there
  // because the next letter, r, is not a hexadecimal digit.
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
  // Each entry ties a section and key to a field. The key extra of the file is left out on purpose
  // of this list, so every record also exercises the handling of an unknown key.
  esquema.Campos = {folhaini::Campo("[evtTabRubrica]", "ID", &TRegistroBench::id),
                    folhaini::Campo("[ideRubrica]", "codRubr", &TRegistroBench::codigo),
                    folhaini::Campo("[ideRubrica]", "dscRubr", &TRegistroBench::nome),
                    folhaini::Campo("[ideRubrica]", "vrRubr", &TRegistroBench::valor, folhaini::trSemBrancos)};
  FakeJanelaFolha janela;
  for (auto _ : state) {
    // The fake window outlives the passes, so its log is emptied to keep entries of earlier
    // readings from piling up.
    janela.Log.clear();
    TVetorRegistros<TRegistroBench> vetor;
    benchmark::DoNotOptimize(folhaini::LerArquivoIniVetor(janela, arquivo, esquema, vetor));
  }
  // Items are lines here: 25,000 records of 8 lines per pass.
  state.SetItemsProcessed(state.iterations() * 200000);
}
BENCHMARK(BM_LinhasArquivoGrande)->Unit(benchmark::kMillisecond);

void BM_DespachoS1000(benchmark::State& state) {
  FakeJanelaFolha janela;
  TFolha folha(janela);
  // The records have to be created before RegistroTS1000 is dereferenced below.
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
  // The record is filled by hand instead of from a file, so the flag that marks it as read is set
  // by hand too.
  folha.RegistroTS1000Lido = true;
  for (auto _ : state) {
    janela.Compactados.clear();
    folha.GerarEventosSelecionados();
    benchmark::DoNotOptimize(janela.Componente().Eventos()->Count());
  }
}
BENCHMARK(BM_DespachoS1000);

// The biggest reader: "S1200.ini" of 5,000 workers, each with one statement, establishment and
// remuneration and 20 pay items (about 175 lines per worker).
std::string ArquivoRemuneracoes() {
  // Holds 5,000 x 20 = 100,000 pay items. The CPF contains blanks and the period a slash, so the
  // reader gets values that are not plain digits.
  std::string t;
  for (int w = 0; w < 5000; ++w) {
    const std::string n = std::to_string(w);
    t += "[evtRemun]\r\nsequencial=" + n +
         "\r\n[ideEvento]\r\nindRetif=1\r\nindApuracao=1\r\nperApur=2024/01\r\nProcEmi=1\r\nVerProc=1.0\r\n"
         "[ideTrabalhador]\r\nCpfTrab=529 982 247 25\r\n[dmDev01]\r\nideDmDev=" + n +
         "\r\ncodCateg=101\r\n[ideEstabLot01001]\r\ntpInsc=1\r\nnrInsc=12345678000190\r\ncodLotacao=L1\r\n"
         "qtdDiasAv=0\r\n[remunPerApur010011]\r\nmatricula=M" + n + "\r\nindSimples=1\r\n";
    for (int i = 1; i <= 20; ++i) {
      char secao[32];
      // The item number is padded to three digits after the suffix of its remuneration: i = 7
      // gives [itensRemun010011007], 21 characters, which fits the buffer with its terminator.
      std::snprintf(secao, sizeof secao, "[itensRemun010011%03d]", i);
      t += std::string(secao) + "\r\ncodRubr=" + std::to_string(1000 + i) +
           "\r\nideTabRubr=T1\r\nqtdRubr=1\r\nfatorRubr=1\r\nvrUnit=10,00\r\nvrRubr=" + std::to_string(i) +
           ",50\r\n";
    }
  }
  return t;
}

// The file is written once and the same TFolha reads it in every pass. Items are workers here, not
// lines as in BM_LinhasArquivoGrande, so the two rates cannot be compared directly.
void BM_LerIniS1200(benchmark::State& state) {
  testpki::ScratchDir dir;
  const std::string arquivo = dir.Write("S1200.ini", ArquivoRemuneracoes());
  FakeJanelaFolha janela;
  TFolha folha(janela);
  folha.CriarRegistrosEventos();
  for (auto _ : state) benchmark::DoNotOptimize(folha.LerIniS1200(arquivo));
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_LerIniS1200)->Unit(benchmark::kMillisecond);

}  // namespace
