/*
 * Reads the evtFGTS element into two lists, one of bases and one of deposits, and gives TS5013
 * ownership of the reader that holds them.
 */
#include "esocial/pcesS5013.h"

namespace pcesS5013 {

bool TEvtFGTS::LerXML() {
  return Executar("evtFGTS", [this] {
    if (Grupo(2, "ideEvento")) IdeEvento.perApur = Str("perApur");
    LerIdeEmpregador(IdeEmpregador);
    if (!Grupo(2, "infoFGTS")) return;
    InfoFGTS.nrRecArqBase = Str("nrRecArqBase");
    InfoFGTS.indExistInfo = Int("indExistInfo");
    // The repeated group sits one level inside a single wrapper; without the wrapper the list gets
    // no items.
    if (Grupo(3, "infoBaseFGTS")) {
      for (int i = 1; Grupo(4, "basePerApur", i); ++i) {
        TBasePerApurCollectionItem* base = InfoFGTS.infoBaseFGTS.basePerApur.New();
        base->tpValor = Int("tpValor");
        // Read with Moeda4 because the member is a TCurrency, not a double.
        base->baseFGTS = Moeda4("baseFGTS");
      }
    }
    if (Grupo(3, "infoDpsFGTS")) {
      for (int i = 1; Grupo(4, "dpsPerApur", i); ++i) {
        TDpsPerApurCollectionItem* dps = InfoFGTS.infoDpsFGTS.dpsPerApur.New();
        dps->tpDps = Int("tpDps");
        dps->vrFGTS = Moeda4("vrFGTS");
      }
    }
  });
}

TS5013::TS5013() : TTotalizador(teS5013), FEvtFGTS(std::make_unique<TEvtFGTS>()) {}
TS5013::~TS5013() = default;

// Null is ignored so that the accessors always have a reader to dereference.
void TS5013::SetEvtFGTS(std::unique_ptr<TEvtFGTS> Value) {
  if (Value) FEvtFGTS = std::move(Value);
}

}  // namespace pcesS5013
