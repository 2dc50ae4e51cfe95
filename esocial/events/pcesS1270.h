#pragma once
// S-1270, hiring of non-port casual workers: what the employer paid in the period to casual workers
// hired without a port operator, one group per establishment and workplace (lotação) with the
// contribution bases at 0, 15, 20 and 25 percent, the thirteenth-salary and FGTS bases and the
// contribution discounted. A periodic event with rectification.
//
// The lists live in the event set's group Periodicos (Periodicos()->S1270()). The groups are the
// same in every layout; in S-1.0 the identification carries no indApuracao (its schema has none).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TRemunAvNPItem {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  std::string codLotacao;
  double vrBcCp00 = 0;
  double vrBcCp15 = 0;
  double vrBcCp20 = 0;
  double vrBcCp25 = 0;
  double vrBcCp13 = 0;
  double vrBcFgts = 0;
  double vrDescCP = 0;
};

class TRemunAvNPColecao : public TeSocialRecordList<TRemunAvNPItem> {};

class TEvtContratAvNP : public TeSocialEvento {
public:
  explicit TEvtContratAvNP(TROZodIvavuv* AROZodIvavuv);
  ~TEvtContratAvNP() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento3 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TRemunAvNPColecao remunAvNp;
};

class TS1270CollectionItem : public TeSocialEventoItem<TEvtContratAvNP, teS1270> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtContratAvNP* EvtContratAvNP() const { return Evento(); }
};

class TS1270Collection : public TeSocialCollection<TS1270CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
