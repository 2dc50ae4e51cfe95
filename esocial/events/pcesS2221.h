#pragma once
// S-2221, toxicological exam: a worker's toxicological examination (date, laboratory, the
// examination's code, the signing physician) and whether the worker refused it.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2221()); no builder
// adds this kind: INI texts and direct callers fill it. The same document is written in every
// layout; only 2.05.00 has a schema for it (the others refuse it with the missing-schema error).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TToxicologico {
public:
  TDateTime dtExame = 0;
  std::string cnpjLab;
  std::string codSeqExame;
  std::string nmMed;
  std::string nrCRM;
  std::string ufCRM;  // 1 or 2 characters
  tpSimNao indRecusa{};
};

class TEvtToxic : public TeSocialEvento {
public:
  explicit TEvtToxic(TROZodIvavuv* AROZodIvavuv);
  ~TEvtToxic() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names (indRecusa missing or empty: "N"),
  // then writes it and sets its text through the XML setter (signed and validated). Every failure
  // reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeVinculo IdeVinculo;
  TToxicologico toxicologico;
};

class TS2221CollectionItem : public TeSocialEventoItem<TEvtToxic, teS2221> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtToxic* EvtToxic() const { return Evento(); }
};

class TS2221Collection : public TeSocialCollection<TS2221CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
