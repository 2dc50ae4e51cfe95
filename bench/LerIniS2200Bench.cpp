// The biggest payroll worker-event reader: "S2200.ini" of 2,000 admissions, each with every flat section,
// three dependants and seven schedules (Windows-1252, CR LF).
#include <benchmark/benchmark.h>

#include <string>

#include "payroll/Folha.h"
#include "payroll/records/US2200.h"
#include "support/FakeJanelaFolha.h"
#include "support/TestPki.h"

namespace {

// Measures TFolha::LerIniS2200 on a large generated file. Admissoes builds the INI text in memory,
// one run of sections per admission starting at [evtAdmissao], with the same section names coming
// back for each worker. The benchmark writes that text once to a scratch folder and then reads it
// in every iteration through one TFolha, so generating and saving it are not timed.
std::string Admissoes(int Quantas) {
  std::string t;
  for (int i = 0; i < Quantas; ++i) {
    const std::string n = std::to_string(i);
    // The \x escapes are single Windows-1252 bytes, such as \xE3 for a with tilde. A hex escape
    // takes in every hex digit that follows, so the next character must not be one: "\xE3o" and
    // "\xC1vila" end where intended.
    t += "[evtAdmissao]\r\nsequencial=" + n +
         "\r\n[ideEvento]\r\nindRetif=1\r\nProcEmi=1\r\nVerProc=Folha 3.2\r\nModoLancamento=inclusao\r\n"
         "[ideEmpregador]\r\nTpInsc=1\r\nNrInsc=12345678\r\n"
         "[trabalhador]\r\nCpfTrab=52998224725\r\nNisTrab=12345678901\r\nNmTrab=Jo\xE3o da Concei\xE7\xE3o " + n +
         "\r\nSexo=M\r\nRacaCor=1\r\nEstCiv=2\r\nGrauInstr=07\r\nIndPriEmpr=N\r\n"
         "[Nascimento]\r\nDtNascto=01/02/1980\r\ncodMunic=3550308\r\nuf=SP\r\nPaisNascto=105\r\nPaisNac=105\r\n"
         "NmMae=Maria da Silva\r\n[RG]\r\nDtExped=01-02-2003\r\nNrRg=123\r\nOrgaoEmissor=SSP\r\n"
         "[enderecoBrasil]\r\nTpLograd=R\r\nDscLograd=Rua \xC1vila\r\nNrLograd=1\r\nBairro=Centro\r\nCep=01001000\r\n"
         "codMunic=3550308\r\nuf=SP\r\n[vinculo]\r\nMatricula=" + n +
         "\r\nTpRegTrab=1\r\nTpRegPrev=1\r\ncadIni=N\r\n[infoCeletista]\r\nDtAdm=01/03/2021\r\nTpAdmissao=1\r\n"
         "IndAdmissao=1\r\nTpRegJor=1\r\nNatAtividade=1\r\ndtBase=05\r\n[infoContrato]\r\nCodCargo=1\r\nCodCateg=101\r\n"
         "[remuneracao]\r\nVrSalFx=2.000,00\r\nUndSalFixo=5\r\n[duracao]\r\nTpContr=1\r\n"
         "[HorContratual]\r\nQtdHrsSem=44\r\nTpJornada=1\r\ntmpParc=1\r\n";
    // The literal 0 before the number gives dependente01 to dependente03; it pads correctly only
    // up to 9.
    for (int d = 1; d <= 3; ++d)
      t += "[dependente0" + std::to_string(d) + "]\r\ntpDep=3\r\nnmDep=Filho " + std::to_string(d) +
           "\r\nDtNascto=01-02-2010\r\ncpfDep=123.456.789-01\r\ndepIRRF=S\r\ndepSF=N\r\nincTrab=N\r\n";
    for (int h = 1; h <= 7; ++h)
      t += "[horario0" + std::to_string(h) + "]\r\ndia=" + std::to_string(h) + "\r\ncodHorContrat=H" +
           std::to_string(h) + "\r\n";
  }
  return t;
}

void BM_LerIniS2200(benchmark::State& state) {
  testpki::ScratchDir dir;
  const std::string pasta = dir.Write("S2200.ini", Admissoes(2000));
  FakeJanelaFolha janela;
  // folha is built on janela, so janela is declared first and outlives it.
  TFolha folha(janela);
  for (auto _ : state) benchmark::DoNotOptimize(folha.LerIniS2200(pasta));
  // The 2000 repeats the count given to Admissoes above; change both together or the rate is
  // wrong.
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_LerIniS2200)->Unit(benchmark::kMillisecond);

}  // namespace
