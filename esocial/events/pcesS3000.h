#pragma once
// S-3000, exclusion of events: asks eSocial to exclude an event sent before, named by its kind and
// receipt number, with the worker, the payroll period or both as the excluded kind requires.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S3000()). Only the
// identification of an excluded S-1210 depends on the layout (S-1.0: period without indApuracao);
// nisTrab is written in the layouts 2.x only.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TInfoExclusao {
public:
  TTipoEvento tpEvento{};  // the kind of the excluded event
  std::string nrRecEvt;    // its receipt number
  TideTrabalhador2 IdeTrabalhador;
  TIdeFolhaPagto IdeFolhaPagto;
};

class TEvtExclusao : public TeSocialEvento {
public:
  explicit TEvtExclusao(TROZodIvavuv* AROZodIvavuv);
  ~TEvtExclusao() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). A missing, empty or unknown tpEvento raises
  // EConvertError: an exclusion never names a kind the file did not. Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento IdeEvento;  // no indRetif, no nrRecibo
  TIdeEmpregador IdeEmpregador;
  TInfoExclusao InfoExclusao;
};

class TS3000CollectionItem : public TeSocialEventoItem<TEvtExclusao, teS3000> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtExclusao* EvtExclusao() const { return Evento(); }
};

class TS3000Collection : public TeSocialCollection<TS3000CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
