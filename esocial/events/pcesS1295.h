#pragma once
// S-1295, request for totalisation in contingency: asks for the totalisation of the periodic events
// of one period; it carries the period, the employer and the person responsible for the
// information. Its identification has no rectification fields. The same in every layout.
//
// The lists live in the event set's group Periodicos (Periodicos()->S1295()). S-1.0 has no such
// event: its schema does not exist, so an S-1.0 S-1295 is refused when validated.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TEvtTotConting : public TeSocialEvento {
public:
  explicit TEvtTotConting(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTotConting() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. The group
  // ideRespInf is left out when its four fields are all empty (the schema makes it optional and
  // refuses it empty). A failure while writing comes back as "ID: " + Id + CR LF + " " + message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names ([ideRespInf] only when nmResp is
  // given), then writes it and sets its text through the XML setter (signed and validated).
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento3 IdeEvento;  // indRetif and NrRecibo are neither read nor written
  TIdeEmpregador IdeEmpregador;
  TIdeRespInf IdeRespInf;
};

class TS1295CollectionItem : public TeSocialEventoItem<TEvtTotConting, teS1295> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTotConting* evtTotConting() const { return Evento(); }
};

class TS1295Collection : public TeSocialCollection<TS1295CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
