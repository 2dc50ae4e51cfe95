/*
 * Reads the evtIrrf element into its members and writes them out as INI sections. LerXML fills the
 * identification and the list of revenue codes without looking at the layout version, and
 * SalvarINI then works from those members. TS5012 owns the reader.
 */
#include "esocial/pcesS5012.h"

namespace pcesS5012 {

bool TEvtIrrf::LerXML() {
  return Executar("evtIrrf", [this] {
    if (Grupo(2, "ideEvento")) IdeEvento.perApur = Str("perApur");
    LerIdeEmpregador(IdeEmpregador);
    // Leaves only the lambda: the period and employer stay stored, and Executar still decides the
    // result.
    if (!Grupo(2, "infoIRRF")) return;
    InfoIRRF.nrRecArqBase = Str("nrRecArqBase");
    // The receipt of the source file is shown with the event's identification.
    IdeEvento.nrRecArqBase = InfoIRRF.nrRecArqBase;
    InfoIRRF.indExistInfo = Int("indExistInfo");
    // Occurrences count from 1, and the first one not found ends the list.
    for (int i = 1; Grupo(3, "infoCRContrib", i); ++i) {
      TInfoCRContribCollectionItem* cr = InfoIRRF.InfoCRContrib.New();
      cr->tpCR = Str("tpCR");
      cr->vrCR = De2("vrCR");
    }
  });
}

bool TEvtIrrf::SalvarINI(TMemIniFile& AIni) const {
  AIni.WriteString("evtIrrf", "Id", Id());
  AIni.WriteString("ideEvento", "perApur", IdeEvento.perApur);
  AIni.WriteString("ideEmpregador", "tpInsc", TpInscToStr(IdeEmpregador.TpInsc));
  AIni.WriteString("ideEmpregador", "nrInsc", IdeEmpregador.NrInsc);
  AIni.WriteString("infoIRRF", "nrRecArqBase", InfoIRRF.nrRecArqBase);
  AIni.WriteInteger("infoIRRF", "indExistInfo", InfoIRRF.indExistInfo);
  for (int i = 0; i < InfoIRRF.InfoCRContrib.Count(); ++i) {
    // The index keeps the sections apart, since every item uses the same two keys.
    const std::string s = "InfoCRContrib" + IndiceSecaoINI(i, 1);
    AIni.WriteString(s, "tpCR", InfoIRRF.InfoCRContrib[i]->tpCR);
    AIni.WriteFloat(s, "vrCR", InfoIRRF.InfoCRContrib[i]->vrCR);
  }
  return true;
}

bool TEvtIrrf::SalvarINI() const {
  TMemIniFile ini;
  return SalvarINI(ini);
}

TS5012::TS5012() : TTotalizador(teS5012), FEvtIrrf(std::make_unique<TEvtIrrf>()) {}
TS5012::~TS5012() = default;

// The previous reader is destroyed on replacement, along with references taken to it.
void TS5012::SetEvtIrrf(std::unique_ptr<TEvtIrrf> Value) {
  if (Value) FEvtIrrf = std::move(Value);
}

}  // namespace pcesS5012
