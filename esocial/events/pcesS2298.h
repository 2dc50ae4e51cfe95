#pragma once
// S-2298, reinstatement: a dismissed worker's employment reinstated (by court decision, by amnesty
// law, reversal or reinstatement of a public servant, reinclusion of the military, other), the
// court process or amnesty law behind it, the dates of the return and of its effects and, up to
// layout 2.05.00, whether the pay of the period was settled in court.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2298()).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TInfoReintegr {
public:
  tpTpReint tpReint{};
  std::string nrProcJud;
  std::string nrLeiAnistia;
  TDateTime dtEfetRetorno = 0;
  TDateTime dtEfeito = 0;
  tpSimNao indPagtoJuizo{};
};

class TEvtReintegr : public TeSocialEvento {
public:
  explicit TEvtReintegr(TROZodIvavuv* AROZodIvavuv);
  ~TEvtReintegr() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeVinculo IdeVinculo;
  TInfoReintegr InfoReintegr;
};

class TS2298CollectionItem : public TeSocialEventoItem<TEvtReintegr, teS2298> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtReintegr* EvtReintegr() const { return Evento(); }
};

class TS2298Collection : public TeSocialCollection<TS2298CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
