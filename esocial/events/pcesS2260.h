#pragma once
// S-2260, intermittent work call: a call of a worker with an intermittent contract (its code, first
// and last day, expected payment date, working hours and place of work: the employer's
// establishment or an address of its own).
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2260()). The layouts
// 2.04.01 to 2.05.00 have its schema (dtPrevPgto from 2.04.02 on); S-1.0 has none.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class Tjornada {
public:
  std::string codHorContrat;
  std::string dscJornada;
};

class TlocalTrab {
public:
  std::string indLocal;     // one-character code of the place of work
  TBrasil localTrabInterm;  // written when TpLograd is filled
};

class TInfoConvInterm {
public:
  std::string codConv;
  TDateTime dtInicio = 0;
  TDateTime dtFim = 0;
  TDateTime dtPrevPgto = 0;
  Tjornada jornada;
  TlocalTrab localTrab;
};

class TEvtConvInterm : public TeSocialEvento {
public:
  explicit TEvtConvInterm(TROZodIvavuv* AROZodIvavuv);
  ~TEvtConvInterm() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeVinculo IdeVinculo;
  TInfoConvInterm InfoConvInterm;
};

class TS2260CollectionItem : public TeSocialEventoItem<TEvtConvInterm, teS2260> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtConvInterm* EvtConvInterm() const { return Evento(); }
};

class TS2260Collection : public TeSocialCollection<TS2260CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
