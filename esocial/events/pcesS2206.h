#pragma once
// S-2206, change of an employment contract from a given date: the social-security regime, the CLT
// data (working-hours regime, nature of activity, base month, union, temporary-work extension,
// apprenticeship) or the statutory pension plan, and the contract (position, function, category,
// career, salary, duration, workplace, working hours, union membership, court authorisation,
// observations, the public servant's reason of change, trainings). A non-periodic event.
//
// The lists live in the event set's group NaoPeriodicos (NaoPeriodicos()->S2206()). In the layouts
// 2.04.01, 2.04.02 and 2.05.00 the group vinculo holds tpRegPrev alone and infoRegimeTrab and
// infoContrato follow it; in S-1.0 vinculo encloses all three.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TServPubl {
 public:
  tpMtvAlt mtvAlter{};
};

// The contract of the change: the shared contract record with the public servant's reason of change.
class TInfoContratoS2206 : public TInfoContrato {
 public:
  TServPubl& servPubl() { return FservPubl.Get(); }
  const TServPubl& servPubl() const { return FservPubl.Get(); }
  bool servPublInst() const { return FservPubl.Inst(); }

 private:
  TLazyMember<TServPubl> FservPubl;
};

class TAltContratual {
 public:
  TDateTime dtALteracao = 0;  // element and INI key dtAlteracao
  TDateTime dtEf = 0;         // the date from which the change takes effect
  std::string dscAlt;
  TVinculo Vinculo;  // only tpRegPrev is written
  TInfoRegimeTrab infoRegimeTrab;
  TInfoContratoS2206 infoContrato;
};

class TEvtAltContratual : public TeSocialEvento {
 public:
  explicit TEvtAltContratual(TROZodIvavuv* AROZodIvavuv);
  ~TEvtAltContratual() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeVinculo IdeVinculo;
  TAltContratual AltContratual;

 private:
  void GerarAltContratual();
  void GerarInfoRegimeTrabAlteracao(const TInfoRegimeTrab& r);
  void GerarInfoContratoAlteracao(const TInfoContratoS2206& c);
};

class TS2206CollectionItem : public TeSocialEventoItem<TEvtAltContratual, teS2206> {
 public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtAltContratual* EvtAltContratual() const { return Evento(); }
};

class TS2206Collection : public TeSocialCollection<TS2206CollectionItem> {
 public:
  using TeSocialCollection::TeSocialCollection;
};
