#pragma once
// S-5002 totalizer: the income tax withheld for one beneficiary (event element evtIrrfBenef).
// The layout comes from the event's namespace: the 2.x layouts carry the deduction for
// dependants and the tax per worker category (infoDep, infoIrrf); S-1.0 carries the payments
// (dmDev with their infoIR) under the beneficiary.
#include <memory>
#include <string>

#include "esocial/pcesCommon.h"
#include "esocial/pcesTotalizadores.h"

namespace pcesS5002 {

class TinfoirCollectionItem {
public:
  int tpInfoIR = 0;
  double valor = 0;
};
class TinfoirCollection : public TListaTotalizador<TinfoirCollectionItem> {};

class TdmDevCollectionItem {
public:
  std::string perRef;
  std::string ideDmDev;
  int tpPgto = 0;
  TDateTime dtPgto = 0;
  int codCateg = 0;
  TinfoirCollection& infoIR() { return FInfoIR.Get(); }
  bool infoIRInst() const { return FInfoIR.Inst(); }

private:
  TLazyMember<TinfoirCollection> FInfoIR;
};
class TdmDevCollection : public TListaTotalizador<TdmDevCollectionItem> {};

// The beneficiary: cpfTrab and procJudTrab of the shared record (2.x), cpfBenef and the
// payments (S-1.0).
class TideTrabalhador4 : public TideTrabalhador3 {
public:
  std::string cpfBenef;
  TdmDevCollection& dmDev() { return FDmDev.Get(); }
  bool dmDevInst() const { return FDmDev.Inst(); }

private:
  TLazyMember<TdmDevCollection> FDmDev;
};

class TInfoDep {
public:
  double vrDedDep = 0;
};

class TbasesIrrfCollectionItem {
public:
  int tpValor = 0;
  double valor = 0;
};
class TbasesIrrfCollection : public TListaTotalizador<TbasesIrrfCollectionItem> {};

class TirrfCollectionItem {
public:
  std::string tpCR;
  double vrIrrfDesc = 0;
};
class TirrfCollection : public TListaTotalizador<TirrfCollectionItem> {};

class TidePgtoExt {
public:
  TIdePais idePais;
  TEndExt endExt;
};

class TInfoIrrfCollectionItem {
public:
  int CodCateg = 0;
  std::string indResBr;
  TbasesIrrfCollection basesIrrf;
  TirrfCollection irrf;
  TidePgtoExt idePgtoExt;
};
class TInfoIrrfCollection : public TListaTotalizador<TInfoIrrfCollectionItem> {};

// The event reader of evtIrrfBenef.
class TEvtIrrfBenef : public TEventoTotalizador {
public:
  TIdeEvento5 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TideTrabalhador4 IdeTrabalhador;
  TInfoDep InfoDep;
  TInfoIrrfCollection InfoIrrf;
  TVersaoeSocial VersaoDF = ve02_04_01;  // the layout taken from the text

  bool LerXML() override;

  // Renders the 2.x values into the INI (sections "evtIrrfBenef", "ideEvento", "ideEmpregador",
  // "ideTrabalhador", "infoDep", "infoIrrf"i, "basesIrrf"ijj, "irrf"ijj, "idePais"i, "endExt"i);
  // true.
  bool SalvarINI(TMemIniFile& AIni) const;
  // Renders into an INI held in memory and discards it; true.
  bool SalvarINI() const;
};

// The holder of one S-5002.
class TS5002 : public TTotalizador {
public:
  TS5002();
  ~TS5002() override;

  TEvtIrrfBenef& EvtirrfBenef() { return *FEvtIrrfBenef; }
  const TEvtIrrfBenef& EvtirrfBenef() const { return *FEvtIrrfBenef; }
  // Replaces the event reader (a null pointer is ignored).
  void SetEvtirrfBenef(std::unique_ptr<TEvtIrrfBenef> Value);

  TEventoTotalizador& Evento() override { return *FEvtIrrfBenef; }
  const TEventoTotalizador& Evento() const override { return *FEvtIrrfBenef; }

private:
  std::unique_ptr<TEvtIrrfBenef> FEvtIrrfBenef;
};

}  // namespace pcesS5002

// Names that only this unit declares.
using pcesS5002::TbasesIrrfCollection;
using pcesS5002::TbasesIrrfCollectionItem;
using pcesS5002::TEvtIrrfBenef;
using pcesS5002::TidePgtoExt;
using pcesS5002::TInfoDep;
using pcesS5002::TinfoirCollection;
using pcesS5002::TinfoirCollectionItem;
using pcesS5002::TInfoIrrfCollection;
using pcesS5002::TInfoIrrfCollectionItem;
using pcesS5002::TirrfCollection;
using pcesS5002::TirrfCollectionItem;
using pcesS5002::TS5002;
