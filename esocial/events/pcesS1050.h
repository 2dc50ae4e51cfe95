#pragma once
// S-1050, working hours and shifts: the employer's table of contractual working hours. One event
// includes, alters or excludes one schedule, identified by its code and validity, with its start
// and end times, the length of the working day, whether it is flexible, and its break intervals.
// A table event: included, changed or excluded by validity period.
//
// The list lives in the event set's group Tabelas (Tabelas()->S1050()). The output is the same in
// every layout; S-1.0 has no schema of its own for the event.
#include <cstdint>
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TideHorContratual {
public:
  std::string codHorContrat;
  std::string iniValid;
  std::string fimValid;
};

class TDadosHorContratual {
public:
  std::string hrEntr;   // "hhmm"
  std::string hrSaida;  // "hhmm"
  int64_t durJornada = 0;  // length of the working day, in minutes
  tpSimNao perHorFlexivel{};
  THorarioIntervaloCollection horarioIntervalo;
};

class TInfoHorContratual {
public:
  TideHorContratual ideHorContratual;
  TDadosHorContratual& dadosHorContratual() { return FDadosHorContratual.Get(); }
  bool dadosHorContratualInst() const { return FDadosHorContratual.Inst(); }
  TIdePeriodo& novaValidade() { return FNovaValidade.Get(); }
  bool novaValidadeInst() const { return FNovaValidade.Inst(); }

private:
  TLazyMember<TDadosHorContratual> FDadosHorContratual;
  TLazyMember<TIdePeriodo> FNovaValidade;
};

class TEvtTabHorTur : public TeSocialEvento {
public:
  explicit TEvtTabHorTur(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTabHorTur() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TModoLancamento ModoLancamento = mlInclusao;
  TIdeEvento IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TInfoHorContratual InfoHorContratual;

private:
  void GerarIdeHorContratual();
  void GerarDadosHorContratual();
  void GerarHorarioIntervalo(const THorarioIntervaloCollection& lista);
};

class TS1050CollectionItem : public TeSocialEventoItem<TEvtTabHorTur, teS1050> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTabHorTur* EvtTabHorContratual() const { return Evento(); }
};

class TS1050Collection : public TeSocialCollection<TS1050CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
