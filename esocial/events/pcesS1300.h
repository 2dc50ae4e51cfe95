#pragma once
// S-1300, employer union contribution: the contributions the employer paid to unions in the period,
// one group per union and kind of contribution (union, associative, assistance, confederative) with
// the union's CNPJ and the amount. A periodic event with rectification; the same in every layout.
//
// The lists live in the event set's group Periodicos (Periodicos()->S1300()). S-1.0 has no such
// event: its schema does not exist, so an S-1.0 S-1300 is refused when validated.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TContribSindItem {
public:
  std::string cnpjSindic;
  tpTpContribSind tpContribSind{};
  double vlrContribSind = 0;
};

class TContribSindColecao : public TeSocialRecordList<TContribSindItem> {};

class TEvtContrSindPatr : public TeSocialEvento {
public:
  explicit TEvtContrSindPatr(TROZodIvavuv* AROZodIvavuv);
  ~TEvtContrSindPatr() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller. The kind of
  // contribution is read from the key tpTpContribSind, or from tpContribSind when that is missing.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento3 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TContribSindColecao ContribSind;
};

class TS1300CollectionItem : public TeSocialEventoItem<TEvtContrSindPatr, teS1300> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtContrSindPatr* EvtContrSindPatr() const { return Evento(); }
};

class TS1300Collection : public TeSocialCollection<TS1300CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
