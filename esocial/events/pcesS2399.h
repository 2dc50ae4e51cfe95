#pragma once
// S-2399, end of a worker without employment bond: the end date and reason, alimony for the
// categories that carry it, the final payments by pay statement and establishment, court cases and
// other employers' remuneration, a change of CPF, and the quarantine.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2399()). All four layouts
// are written; "2.x" below is 2.04.01, 2.04.02 and 2.05.00.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

namespace pcesS2399 {

class TDmDevCollectionItem {
public:
  std::string ideDmDev;
  pcesCommon::TideEstabLotCollection ideEstabLot;
};

class TDmDevCollection : public TeSocialRecordList<TDmDevCollectionItem> {};

}  // namespace pcesS2399

class TVerbasRescS2399 : public TVerbasResc {
public:
  pcesS2399::TDmDevCollection dmDev;
};

class TInfoTSVTermino {
public:
  TDateTime dtTerm = 0;
  std::string mtvDesligTSV;  // two-digit reason code, compared as written
  TVerbasRescS2399 verbasResc;
  TMudancaCPF3 mudancaCPF;
  TQuarentena quarentena;
  double percAliment = 0;
  double vrAlim = 0;
  tpPensaoAlim pensAlim{};
  bool pensAlimInformado = false;  // pensAlim given (optional): written only then
};

class TEvtTSVTermino : public TeSocialEvento {
public:
  explicit TEvtTSVTermino(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTSVTermino() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names (the alimony keys only for the
  // categories and layouts that carry them), then writes it and sets its text through the XML
  // setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TideTrabSemVinc IdeTrabSemVInc;
  TInfoTSVTermino InfoTSVTermino;

private:
  bool ComPensaoAlim() const;
  void GerarVerbasResc(const TVerbasRescS2399& v);
};

class TS2399CollectionItem : public TeSocialEventoItem<TEvtTSVTermino, teS2399> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTSVTermino* EvtTSVTermino() const { return Evento(); }
};

class TS2399Collection : public TeSocialCollection<TS2399CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
