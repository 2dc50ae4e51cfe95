#pragma once
// S-2205, change of a worker's registration data from a given date: name, sex, race, marital
// status, schooling, social name, birth data or nationality, documents, address, foreigner or
// immigrant data, disabilities, dependants, retirement and contact. The worker is identified by CPF
// alone. A non-periodic event.
//
// The lists live in the event set's group NaoPeriodicos (NaoPeriodicos()->S2205()). Every layout
// difference lies in the shared worker writer of the event base.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TEvtAltCadastral : public TeSocialEvento {
 public:
  explicit TEvtAltCadastral(TROZodIvavuv* AROZodIvavuv);
  ~TEvtAltCadastral() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TDateTime dtAlteracao = 0;  // the date from which the change applies
  int codCateg = 0;           // the worker's category (901, 903, 904: nisTrab optional); never read from INI
  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TTrabalhador trabalhador;
  TVinculo vinculo;  // kept for the builders; written nowhere
  TideTrabalhador ideTrabalhador;
};

class TS2205CollectionItem : public TeSocialEventoItem<TEvtAltCadastral, teS2205> {
 public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtAltCadastral* EvtAltCadastral() const { return Evento(); }
};

class TS2205Collection : public TeSocialCollection<TS2205CollectionItem> {
 public:
  using TeSocialCollection::TeSocialCollection;
};
