// The totalizer readers on the largest totalizers an employer meets: an S-5011 with many
// establishments and lotations and an S-5001 of a worker with many establishment-lotations.
#include <benchmark/benchmark.h>

#include <string>

#include "esocial/pcesS5001.h"
#include "esocial/pcesS5011.h"

namespace {

// Builds totalizer documents as text and times how long TS5011 and TS5001 take to read them. The
// benchmark argument sets how often the repeating group occurs, and the document is finished
// before the loop, so string building is not timed. Each iteration loads the XML into a new reader
// and asks for the length of its main list, which keeps the result in use.
std::string S5011(int estabs, int lotacoes) {
  std::string s =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtCS/v_S_01_00_00\">"
      "<evtCS Id=\"ID1123456780000002023020112000000033\"><ideEvento><indApuracao>1</indApuracao>"
      "<perApur>2023-01</perApur></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
      "</ideEmpregador><infoCS><nrRecArqBase>1.2.0000000000000005111</nrRecArqBase><indExistInfo>1</indExistInfo>"
      "<infoContrib><classTrib>99</classTrib></infoContrib>";
  for (int i = 0; i < estabs; ++i) {
    // Every establishment carries the same number, and the lotation codes start again at L0 inside
    // each one, so entries differ only by their position. Code that merged equal keys would shrink
    // the workload.
    s += "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><infoEstab><cnaePrep>4120400</cnaePrep>"
         "<aliqRat>2</aliqRat><fap>1.0000</fap><aliqRatAjust>2.0000</aliqRatAjust></infoEstab>";
    for (int j = 0; j < lotacoes; ++j) {
      s += "<ideLotacao><codLotacao>L" + std::to_string(j) +
           "</codLotacao><fpas>507</fpas><codTercs>0079</codTercs><basesRemun><indIncid>1</indIncid>"
           "<codCateg>101</codCateg><basesCp><vrBcCp00>5000.00</vrBcCp00><vrBcCp15>0</vrBcCp15><vrBcCp20>0</vrBcCp20>"
           "<vrBcCp25>0</vrBcCp25><vrSuspBcCp00>0</vrSuspBcCp00><vrSuspBcCp15>0</vrSuspBcCp15>"
           "<vrSuspBcCp20>0</vrSuspBcCp20><vrSuspBcCp25>0</vrSuspBcCp25><vrDescSest>0</vrDescSest>"
           "<vrCalcSest>0</vrCalcSest><vrDescSenat>0</vrDescSenat><vrCalcSenat>0</vrCalcSenat>"
           "<vrSalFam>0</vrSalFam><vrSalMat>0</vrSalMat></basesCp></basesRemun></ideLotacao>";
    }
    // Written after the lotations, so the reader has to get past all of them to reach this group.
    s += "<infoCREstab><tpCR>106201</tpCR><vrCR>1100.50</vrCR></infoCREstab></ideEstab>";
  }
  s += "</infoCS></evtCS></eSocial>";
  return s;
}

std::string S5001(int estabLots) {
  std::string s =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesTrab/v_S_01_00_00\">"
      "<evtBasesTrab Id=\"ID1123456780000002023020112000000004\"><ideEvento><nrRecArqBase>1.2.0000000000007654321"
      "</nrRecArqBase><indApuracao>1</indApuracao><perApur>2023-01</perApur></ideEvento><ideEmpregador>"
      "<tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><ideTrabalhador><cpfTrab>12345678909</cpfTrab>"
      "</ideTrabalhador><infoCp><classTrib>99</classTrib>";
  for (int i = 0; i < estabLots; ++i) {
    // One entry holds one category with two current bases (types 11 and 12) and one value for an
    // earlier period, so three lists are nested below each ideEstabLot.
    s += "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><codLotacao>L" + std::to_string(i) +
         "</codLotacao><infoCategIncid><matricula>M1</matricula><codCateg>101</codCateg><infoBaseCS><ind13>0</ind13>"
         "<tpValor>11</tpValor><valor>4200.00</valor></infoBaseCS><infoBaseCS><ind13>0</ind13><tpValor>12</tpValor>"
         "<valor>100.00</valor></infoBaseCS><infoPerRef><perRef>2022-12</perRef><detInfoPerRef><ind13>0</ind13>"
         "<tpVrPerRef>12</tpVrPerRef><vrPerRef>150.00</vrPerRef></detInfoPerRef></infoPerRef></infoCategIncid>"
         "</ideEstabLot>";
  }
  s += "</infoCp></evtBasesTrab></eSocial>";
  return s;
}

void BM_S5011_Ler(benchmark::State& state) {
  // Only the number of establishments varies; 20 lotations each is fixed. Arguments 10 and 100
  // therefore give 200 and 2,000 lotations.
  const std::string xml = S5011(static_cast<int>(state.range(0)), 20);
  for (auto _ : state) {
    // Declared inside the loop so that no items remain from the previous pass; its construction
    // and destruction are part of the measured time.
    TS5011 t;
    t.SetXml(xml);
    benchmark::DoNotOptimize(t.EvtCS().InfoCS.ideEstab.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_S5011_Ler)->Arg(10)->Arg(100);

void BM_S5001_Ler(benchmark::State& state) {
  const std::string xml = S5001(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TS5001 t;
    t.SetXml(xml);
    benchmark::DoNotOptimize(t.EvtBasesTrab().InfoCp.IdeEstabLot.Count());
  }
  // Bytes per second make the two sizes comparable: a rate that falls from 100 to 1,000 entries
  // means the reading cost grows faster than the document.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_S5001_Ler)->Arg(100)->Arg(1000);

}  // namespace
