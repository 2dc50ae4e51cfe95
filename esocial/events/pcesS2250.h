#pragma once
// S-2250, prior notice: the notice of the end of a worker's contract (date, expected end, kind,
// note) or its cancellation (date, note, reason). Each group is written when its date is set.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2250()). The layouts
// 2.04.01 to 2.05.00 have its schema; S-1.0 has none.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TDetAvPrevio {
public:
  TDateTime dtAvPrv = 0;
  TDateTime dtPrevDeslig = 0;
  tpTpAvPrevio tpAvPrevio{};
  std::string observacao;
};

class TCancAvPrevio {
public:
  TDateTime dtCancAvPrv = 0;
  std::string observacao;
  tpMtvCancAvPrevio mtvCancAvPrevio{};
};

class TInfoAvPrevio {
public:
  TDetAvPrevio DetAvPrevio;
  TCancAvPrevio CancAvPrevio;
};

class TEvtAvPrevio : public TeSocialEvento {
public:
  explicit TEvtAvPrevio(TROZodIvavuv* AROZodIvavuv);
  ~TEvtAvPrevio() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeVinculo IdeVinculo;
  TInfoAvPrevio InfoAvPrevio;
};

class TS2250CollectionItem : public TeSocialEventoItem<TEvtAvPrevio, teS2250> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtAvPrevio* EvtAvPrevio() const { return Evento(); }
};

class TS2250Collection : public TeSocialCollection<TS2250CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
