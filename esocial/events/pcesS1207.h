#pragma once
// S-1207, benefits that an own pension regime (RPPS) pays to one beneficiary for one period: one
// demonstrative per benefit, with the benefit's type and number and its rubric items. The same
// groups are written in every layout; the S-1.0 schema wants another shape (benefit number,
// establishments, rubrics with indApurIR), so an S-1.0 event is refused by its schema.
//
// The lists live in the periodic group (Periodicos()->S1207()).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TItensCollectionItem {
public:
  std::string codRubr;
  std::string ideTabRubr;
  double vrRubr = 0;
};

class TItensCollection : public TeSocialRecordList<TItensCollectionItem> {};

namespace pcesS1207 {

class TIdeBenef {
public:
  std::string cpfBenef;
};

class TDMDevCollectionItem {
public:
  int tpBenef = 0;
  std::string nrBenefic;
  std::string ideDmDev;
  TItensCollection itens;
};

class TDMDevCollection : public TeSocialRecordList<TDMDevCollectionItem> {};

}  // namespace pcesS1207

class TEvtBenPrRP : public TeSocialEvento {
public:
  explicit TEvtBenPrRP(TROZodIvavuv* AROZodIvavuv);
  ~TEvtBenPrRP() override;

  // Writes the document into XML (unsigned); true when written. A failure while writing comes back
  // as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  pcesS1207::TIdeBenef ideBenef;
  pcesS1207::TDMDevCollection dmDev;
};

class TS1207CollectionItem : public TeSocialEventoItem<TEvtBenPrRP, teS1207> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtBenPrRP* evtBenPrRP() const { return Evento(); }
};

class TS1207Collection : public TeSocialCollection<TS1207CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
