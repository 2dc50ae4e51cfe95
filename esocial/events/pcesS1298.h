#pragma once
// S-1298, reopening of the periodic events: reopens the periodic events of one period of
// apuração that an S-1299 closed. It carries nothing but the period and the employer, and has no
// rectification fields.
//
// The list lives in the event set's group Periodicos (Periodicos()->S1298()). The output is the
// same in every layout. Its schema is "evtReabreEvper" (the official file is spelled
// "evtReabreEvPer.xsd"; the schema lookup ignores case).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TEvtReabreEvPer : public TeSocialEvento {
public:
  explicit TEvtReabreEvPer(TROZodIvavuv* AROZodIvavuv);
  ~TEvtReabreEvPer() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names ([ideEvento] without indRetif and
  // nrRecibo), then writes it and sets its text through the XML setter (signed and validated).
  // Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento4 IdeEvento;  // the period to reopen: IndApuracao and perApur
  TIdeEmpregador IdeEmpregador;
};

class TS1298CollectionItem : public TeSocialEventoItem<TEvtReabreEvPer, teS1298> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtReabreEvPer* EvtReabreEvPer() const { return Evento(); }
};

class TS1298Collection : public TeSocialCollection<TS1298CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
