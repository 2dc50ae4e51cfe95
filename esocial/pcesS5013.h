#pragma once
// S-5013 totalizer: the FGTS bases and deposits of the employer for a period (event element
// evtFGTS). Every layout is read the same way; the money values are held exactly to four
// decimal places.
#include <memory>
#include <string>

#include "esocial/pcesCommon.h"
#include "esocial/pcesTotalizadores.h"

namespace pcesS5013 {

class TBasePerApurCollectionItem {
public:
  int tpValor = 0;
  TCurrency baseFGTS;
};
class TBasePerApurCollection : public TListaTotalizador<TBasePerApurCollectionItem> {};

class TInfoBaseFGTS {
public:
  TBasePerApurCollection basePerApur;
};

class TDpsPerApurCollectionItem {
public:
  int tpDps = 0;
  TCurrency vrFGTS;
};
class TDpsPerApurCollection : public TListaTotalizador<TDpsPerApurCollectionItem> {};

class TInfoDpsFGTS {
public:
  TDpsPerApurCollection dpsPerApur;
};

class TInfoFGTS {
public:
  std::string nrRecArqBase;
  int indExistInfo = 0;
  TInfoBaseFGTS infoBaseFGTS;
  TInfoDpsFGTS infoDpsFGTS;
};

// The event reader of evtFGTS.
class TEvtFGTS : public TEventoTotalizador {
public:
  TIdeEvento5 IdeEvento;  // only perApur is read
  TIdeEmpregador IdeEmpregador;
  TInfoFGTS InfoFGTS;

  bool LerXML() override;
  // Does nothing; true.
  bool SalvarINI() const { return true; }
};

// The holder of one S-5013.
class TS5013 : public TTotalizador {
public:
  TS5013();
  ~TS5013() override;

  TEvtFGTS& EvtFGTS() { return *FEvtFGTS; }
  const TEvtFGTS& EvtFGTS() const { return *FEvtFGTS; }
  // Replaces the event reader (a null pointer is ignored).
  void SetEvtFGTS(std::unique_ptr<TEvtFGTS> Value);

  TEventoTotalizador& Evento() override { return *FEvtFGTS; }
  const TEventoTotalizador& Evento() const override { return *FEvtFGTS; }

private:
  std::unique_ptr<TEvtFGTS> FEvtFGTS;
};

}  // namespace pcesS5013

// Names that only this unit declares.
using pcesS5013::TEvtFGTS;
using pcesS5013::TS5013;
