#pragma once
// S-1207, benefits that an own pension regime (RPPS) pays to one beneficiary for one period: one
// demonstrative per benefit. The 2.x layouts write the benefit's type and number and its rubric
// items (itens); S-1.0 writes the benefit number (nrBeneficio) and the rubrics by establishment,
// for the period (infoPerApur) and for earlier periods (infoPerAnt/idePeriodo). One event may hold
// both shapes (the payroll's sample fills both with the same rubrics); the rubrics of the shape not
// written, when the written one has none, and tpBenef in S-1.0 are left out with an alert
// (AlertarDadoSemLugar). The INI reader reads each layout's shape in that layout alone: the other
// one's sections are named as not read.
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

// S-1.0: an establishment with the rubrics paid under it.
class TIdeEstabCollectionItem {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  TRubricaCollection itensRemun;
};

class TIdeEstabCollection : public TeSocialRecordList<TIdeEstabCollectionItem> {};

class TInfoPerApur {
public:
  TIdeEstabCollection ideEstab;
};

class TIdePeriodoCollectionItem {
public:
  std::string perRef;
  TIdeEstabCollection ideEstab;
};

class TIdePeriodoCollection : public TeSocialRecordList<TIdePeriodoCollectionItem> {};

class TInfoPerAnt {
public:
  TIdePeriodoCollection idePeriodo;
};

class TDMDevCollectionItem {
public:
  int tpBenef = 0;        // 2.x
  std::string nrBenefic;  // nrBenefic in 2.x, nrBeneficio in S-1.0
  std::string ideDmDev;
  TItensCollection itens;  // 2.x
  // S-1.0
  TInfoPerApur& infoPerApur() { return FinfoPerApur.Get(); }
  bool infoPerApurInst() const { return FinfoPerApur.Inst(); }
  TInfoPerAnt& infoPerAnt() { return FinfoPerAnt.Get(); }
  bool infoPerAntInst() const { return FinfoPerAnt.Inst(); }

private:
  TLazyMember<TInfoPerApur> FinfoPerApur;
  TLazyMember<TInfoPerAnt> FinfoPerAnt;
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

private:
  void GerarDmDev2x(pcesS1207::TDMDevCollectionItem& d);
  void GerarDmDevS10(pcesS1207::TDMDevCollectionItem& d);
  void GerarIdeEstab(pcesS1207::TIdeEstabCollection& lista);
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
