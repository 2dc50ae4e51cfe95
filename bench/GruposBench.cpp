// The shared group writers of the event base on the groups that grow with the data: a complete
// worker with bond and contract (S-2200), 200 rubric items, and invoices of rural production in
// both their forms (child elements up to 2.04.02, escaped attributes from 2.05.00 on).
#include <benchmark/benchmark.h>

#include <string>

#include "esocial/pcesGerador.h"

namespace {

// Times group writers of TeSocialEvento directly, without producing a whole event. TEventoBench
// republishes four of them through using-declarations, and its GerarXML only returns false because
// the benchmarks call the groups themselves. Each benchmark fills its data once before the loop.
// Each iteration then empties the writer with Limpar, writes into ev.Gerador and hands the text to
// DoNotOptimize, so building the data is not timed.
class TEventoBench : public TeSocialEvento {
public:
  explicit TEventoBench(TROZodIvavuv* c) : TeSocialEvento(c) {}
  bool GerarXML() override { return false; }
  using TeSocialEvento::GerarItensRemun;
  using TeSocialEvento::GerarNfs;
  using TeSocialEvento::GerarTrabalhador;
  using TeSocialEvento::GerarVinculo;
};

// Without this, the text and alerts of earlier iterations would stay in the writer, and later
// iterations would work on an ever longer buffer.
void Limpar(TGerador& g) {
  g.ArquivoFormatoXML.clear();
  g.ListaDeAlertas.Clear();
}

void BM_Grupos_Admissao(benchmark::State& state) {
  TROZodIvavuv c;
  TEventoBench ev(&c);
  // The benchmark argument is the layout version as an integer, cast back to the enum here, before
  // a writer runs.
  ev.VersaoDF = static_cast<TVersaoeSocial>(state.range(0));
  TTrabalhador t;
  t.CpfTrab = "12345678909";
  t.NisTrab = "12345678901";
  t.NmTrab = "Maria da Conceição Silva";
  t.Sexo = "F";
  t.RacaCor = 1;
  t.EstCiv = 2;
  t.GrauInstr = "07";
  t.Nascimento.dtNascto = EncodeDate(1990, 5, 17);
  t.Nascimento.PaisNascto = "105";
  t.Nascimento.PaisNac = "105";
  t.Endereco.Brasil.DscLograd = "Rua das Flores";
  t.Endereco.Brasil.NrLograd = "10";
  t.Endereco.Brasil.Cep = "01001000";
  t.Endereco.Brasil.CodMunic = 3550308;
  t.Endereco.Brasil.UF = "SP";
  for (int i = 0; i < 3; ++i) {
    TDependenteCollectionItem* d = t.Dependente.New();
    d->nmDep = "Dependente " + std::to_string(i);
    d->dtNascto = EncodeDate(2015, 3, 1 + i);
  }
  TVinculo v;
  v.matricula = "M-001";
  v.infoRegimeTrab.InfoCeletista.DtAdm = EncodeDate(2024, 1, 15);
  v.infoRegimeTrab.InfoCeletista.cnpjSindCategProf = "11222333000181";
  v.infoContrato.CodCateg = 101;
  v.infoContrato.Remuneracao.VrSalFx = 3500;
  v.infoContrato.LocalTrabalho.LocalTrabGeral.NrInsc = "11222333000181";
  v.infoContrato.HorContratual.qtdHrsSem = 44;
  for (int i = 0; i < 5; ++i) v.infoContrato.HorContratual.horario.New()->CodHorContrat = "H" + std::to_string(i);
  for (auto _ : state) {
    Limpar(ev.Gerador);
    // Both groups are written after a single Limpar, so the time reported is that of the pair.
    ev.GerarTrabalhador(t, tpNao, "trabalhador", 2, 0);
    ev.GerarVinculo(v, 2);
    benchmark::DoNotOptimize(ev.Gerador.ArquivoFormatoXML.data());
  }
}
BENCHMARK(BM_Grupos_Admissao)->Arg(ve02_05_00)->Arg(veS01_00_00);

void BM_Grupos_ItensRemun200(benchmark::State& state) {
  TROZodIvavuv c;
  TEventoBench ev(&c);
  ev.VersaoDF = veS01_00_00;
  TRubricaCollection l;
  for (int i = 0; i < 200; ++i) {
    TRubricaCollectionItem* r = l.New();
    // Codes run from 1000 to 1199, all four digits, so the length of the code does not vary
    // between items.
    r->codRubr = std::to_string(1000 + i);
    r->ideTabRubr = "TAB01";
    r->qtdRubr = 30;
    r->vrRubr = 1234.56 + i;
    r->indApurIR = tiaiNormal;
  }
  for (auto _ : state) {
    Limpar(ev.Gerador);
    ev.GerarItensRemun(l, "itensRemun");
    benchmark::DoNotOptimize(ev.Gerador.ArquivoFormatoXML.data());
  }
  // Counts rubrics, 200 for each iteration, so the rate reads as rubrics per second and not as
  // lists per second.
  state.SetItemsProcessed(state.iterations() * l.Count());
}
BENCHMARK(BM_Grupos_ItensRemun200);

void BM_Grupos_Nfs(benchmark::State& state) {
  TROZodIvavuv c;
  TEventoBench ev(&c);
  ev.VersaoDF = static_cast<TVersaoeSocial>(state.range(0));
  TNfsColecao l;
  for (int i = 0; i < 1000; ++i) {
    TNfsItem* n = l.New();
    n->serie = "A1";
    // Numbers run from 100000 to 100999, all six digits long.
    n->nrDocto = std::to_string(100000 + i);
    n->dtEmisNF = EncodeDate(2019, 3, 5);
    n->vlrBruto = 1234.5 + i;
    n->vrCPDescPR = 12.3;
    n->vrRatDescPR = 1.23;
    n->vrSenarDesc = 2;
  }
  for (auto _ : state) {
    Limpar(ev.Gerador);
    ev.GerarNfs(l);
    benchmark::DoNotOptimize(ev.Gerador.ArquivoFormatoXML.data());
  }
  state.SetItemsProcessed(state.iterations() * l.Count());
}
BENCHMARK(BM_Grupos_Nfs)->Arg(ve02_04_02)->Arg(ve02_05_00);

}  // namespace
