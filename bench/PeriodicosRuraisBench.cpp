// S-1250, acquisition of rural production, at size: 1,000 producers of 10 invoices each, written in
// the element form (2.04.02) and in the attribute form (2.05.00), and read from its INI text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "esocial/ROZodIvavuv.h"
#include "esocial/events/pcesS1250.h"
#include "framework/ZIDiUtil.h"
#include "platform/SysUtils.h"

namespace {

// Times the S-1250 event in both directions at the same size, 1,000 producers with 10 invoices
// each. For writing, Escrever sets the layout version, fills one TEvtAqProd through Preencher and
// calls GerarXML repeatedly on it. For reading, Ini builds the text once and each iteration loads
// it into a new event. The two data sets match in shape but not in every value, and the byte rates
// count XML when writing and INI text when reading.
constexpr int kProdutores = 1000;
constexpr int kNotas = 10;

void Preencher(TEvtAqProd& ev) {
  ev.Id = "ID1123456780000002024031510203000001";
  ev.IdeEvento.perApur = "2024-01";
  ev.IdeEvento.VerProc = "1.0";
  ev.IdeEmpregador.NrInsc = "12345678000190";
  ev.InfoAquisProd.IdeEstabAdquir.nrInscAdq = "12345678000190";
  TTpAquisItem* tp = ev.InfoAquisProd.IdeEstabAdquir.TpAquis.New();
  tp->vlrTotAquis = 1234567.89;
  for (int j = 0; j < kProdutores; ++j) {
    TIdeProdutorItem* p = tp->IdeProdutor.New();
    p->tpInscProd = tiCPF;
    p->nrInscProd = "52998224725";
    p->vlrBruto = 1234.5 + j;
    p->vrCPDescPR = 12.34;
    p->vrRatDescPR = 1.23;
    p->vrSenarDesc = 2.5;
    for (int k = 0; k < kNotas; ++k) {
      TNfsItem* nf = p->Nfs.New();
      nf->serie = "A1";
      nf->nrDocto = std::to_string(1000 + k);
      // k runs from 0 to 9, giving 10 to 19 January; more than 22 invoices would ask for a day
      // past the 31st.
      nf->dtEmisNF = EncodeDate(2024, 1, 10 + k);
      nf->vlrBruto = 123.45;
      nf->vrCPDescPR = 1.23;
      nf->vrRatDescPR = 0.12;
      nf->vrSenarDesc = 0.25;
    }
  }
}

std::string Ini() {
  std::string t =
      "[evtAqProd]\nId=ID1123456780000002024031510203000001\n[ideEvento]\nindApuracao=1\nperApur=2024-01\nverProc=1.0\n"
      "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n[ideEstabAdquir]\ntpInscAdq=1\nnrInscAdq=12345678000190\n"
      "[tpAquis1]\nindAquis=1\nvlrTotAquis=1234567.89\n";
  for (int j = 1; j <= kProdutores; ++j) {
    // Section numbers are built by nesting: the 1 of tpAquis1, then the producer in five digits,
    // then the invoice in four. Producer 7 is [ideProdutor100007] and its invoice 3 is
    // [nfs1000070003].
    const std::string nj = "1" + IntParaTextoComZeros(j, 5);
    t += "[ideProdutor" + nj + "]\ntpInscProd=2\nnrInscProd=52998224725\nvlrBruto=1234.50\nvrCPDescPR=12.34\n"
         "vrRatDescPR=1.23\nvrSenarDesc=2.50\nindOpcCP=1\n";
    for (int k = 1; k <= kNotas; ++k)
      t += "[nfs" + nj + IntParaTextoComZeros(k, 4) + "]\nserie=A1\nnrDocto=" + std::to_string(1000 + k) +
           "\ndtEmisNF=10/01/2024\nvlrBruto=123.45\nvrCPDescPR=1.23\nvrRatDescPR=0.12\nvrSenarDesc=0.25\n";
  }
  return t;
}

void Escrever(benchmark::State& state, TVersaoeSocial versao) {
  TROZodIvavuv c;
  // The version is set before the event is built and written, as it selects the form being
  // measured.
  c.Configuracoes()->Geral()->VersaoDF = versao;
  TEvtAqProd ev(&c);
  Preencher(ev);
  size_t bytes = 0;
  for (auto _ : state) {
    ev.GerarXML();
    // Adds up the XML really produced. The two forms differ in length for the same invoices, so
    // compare them by time and not by bytes per second.
    bytes += ev.XML().size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_S1250Elementos_2_04_02(benchmark::State& state) { Escrever(state, ve02_04_02); }
BENCHMARK(BM_S1250Elementos_2_04_02)->Unit(benchmark::kMillisecond);

void BM_S1250Atributos_2_05_00(benchmark::State& state) { Escrever(state, ve02_05_00); }
BENCHMARK(BM_S1250Atributos_2_05_00)->Unit(benchmark::kMillisecond);

// LerArqIni reads the sections and writes the event; the component has no certificate, so the
// signing that would follow stops at once and is not measured.
void BM_S1250LerArqIni(benchmark::State& state) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  const std::string ini = Ini();
  for (auto _ : state) {
    // A new event for each iteration keeps the count below to what this reading loaded; its
    // construction and destruction are part of the time.
    TEvtAqProd ev(&c);
    try {
      ev.LerArqIni(ini);
    } catch (const EConvertError&) {
      // A conversion error means a value in the text could not be read, so it ends the run. This
      // handler stands before the general one, which absorbs the expected stop at signing.
      throw;
    } catch (const Exception&) {
    }
    // Since other exceptions are absorbed above, this check reveals a reading that stopped early:
    // all 1,000 producers must be there.
    if (ev.InfoAquisProd.IdeEstabAdquir.TpAquis[0]->IdeProdutor.Count() != kProdutores) state.SkipWithError("not read");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ini.size()));
}
BENCHMARK(BM_S1250LerArqIni)->Unit(benchmark::kMillisecond);

}  // namespace
