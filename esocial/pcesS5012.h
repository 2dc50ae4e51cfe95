#pragma once
// S-5012 totalizer: the income tax withheld by the employer in a period, consolidated by revenue
// code (event element evtIrrf). Every layout is read the same way.
#include <memory>
#include <string>

#include "esocial/pcesCommon.h"
#include "esocial/pcesTotalizadores.h"

namespace pcesS5012 {

class TInfoCRContribCollectionItem {
public:
  std::string tpCR;  // the revenue code
  double vrCR = 0;   // the amount
};
class TInfoCRContribCollection : public TListaTotalizador<TInfoCRContribCollectionItem> {};

class TInfoIRRF {
public:
  std::string nrRecArqBase;
  int indExistInfo = 0;
  TInfoCRContribCollection InfoCRContrib;
};

// The event reader of evtIrrf.
class TEvtIrrf : public TEventoTotalizador {
public:
  TIdeEvento5 IdeEvento;  // perApur; nrRecArqBase is a copy of InfoIRRF.nrRecArqBase
  TIdeEmpregador IdeEmpregador;
  TInfoIRRF InfoIRRF;

  bool LerXML() override;

  // Renders the values into the INI (sections "evtIrrf", "ideEvento", "ideEmpregador",
  // "infoIRRF", "InfoCRContrib"n); true.
  bool SalvarINI(TMemIniFile& AIni) const;
  // Renders into an INI held in memory and discards it; true.
  bool SalvarINI() const;
};

// The holder of one S-5012.
class TS5012 : public TTotalizador {
public:
  TS5012();
  ~TS5012() override;

  TEvtIrrf& EvtIrrf() { return *FEvtIrrf; }
  const TEvtIrrf& EvtIrrf() const { return *FEvtIrrf; }
  // Replaces the event reader (a null pointer is ignored).
  void SetEvtIrrf(std::unique_ptr<TEvtIrrf> Value);

  TEventoTotalizador& Evento() override { return *FEvtIrrf; }
  const TEventoTotalizador& Evento() const override { return *FEvtIrrf; }

private:
  std::unique_ptr<TEvtIrrf> FEvtIrrf;
};

}  // namespace pcesS5012

// Names that only this unit declares.
using pcesS5012::TEvtIrrf;
using pcesS5012::TInfoIRRF;
using pcesS5012::TS5012;
