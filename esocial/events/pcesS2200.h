#pragma once
// S-2200, admission of a worker: the worker (identity, birth, documents, address, foreigner or
// immigrant data, disabilities, dependants, retirement, contact) and the employment bond
// (registration, regimes, CLT or statutory data, contract, succession, domestic transfer, leave,
// termination and assignment known at admission). A non-periodic event.
//
// The lists live in the event set's group NaoPeriodicos (NaoPeriodicos()->S2200()). Every layout
// difference lies in the shared worker and bond writers of the event base.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TEvtAdmissao : public TeSocialEvento {
 public:
  explicit TEvtAdmissao(TROZodIvavuv* AROZodIvavuv);
  ~TEvtAdmissao() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TTrabalhador Trabalhador;
  TVinculo Vinculo;
};

class TS2200CollectionItem : public TeSocialEventoItem<TEvtAdmissao, teS2200> {
 public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtAdmissao* EvtAdmissao() const { return Evento(); }
};

class TS2200Collection : public TeSocialCollection<TS2200CollectionItem> {
 public:
  using TeSocialCollection::TeSocialCollection;
};
