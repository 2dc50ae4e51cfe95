#pragma once
// S-1202, remuneration of a public servant under an own pension regime (RPPS) for one period: one
// demonstrative per pay statement, split by establishment and registration into rubric items, with
// the collective health plan (2.x); amounts owed for earlier periods by law under infoPerAnt.
//
// The layouts 2.04.01, 2.04.02 and 2.05.00 ("2.x") write the same groups. S-1.0 moves the
// category to the demonstrative, drops the laws (the earlier periods hang directly under
// infoPerAnt, after remunOrgSuc), the worker's nisTrab, qtdDepFP and lawsuits, and the health plan;
// each of these left out when given is told by an alert (AlertarDadoSemLugar). The demonstrative's
// category is its codCateg when given, else the category of its first remuneration item.
//
// The lists live in the periodic group (Periodicos()->S1202()).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TeS1202IdeTrabalhador : public TideTrabalhador2 {
public:
  int qtdDepFP = 0;
  TProcJudTrabCollection& procJudTrab() { return FprocJudTrab.Get(); }
  bool procJudTrabInst() const { return FprocJudTrab.Inst(); }

private:
  TLazyMember<TProcJudTrabCollection> FprocJudTrab;
};

class TRemunPer1202CollectionItem : public TRemunPerCollectionItem {
public:
  int codCateg = 0;  // 2.x; in S-1.0 the first one stands for a demonstrative without its own
};

class TRemunPer1202Collection : public TeSocialRecordList<TRemunPer1202CollectionItem> {};

namespace pcesS1202 {

// An establishment: under infoPerApur it uses remunPerApur, under an earlier period remunPerAnt.
class TIdeEstabCollectionItem {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  TRemunPer1202Collection remunPerApur;
  TRemunPer1202Collection remunPerAnt;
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

// A law behind amounts of earlier periods.
class TIdeADCCollectionItem {
public:
  TDateTime DtLei = 0;
  std::string nrLei;
  TDateTime DtEf = 0;
  TIdePeriodoCollection idePeriodo;
};

class TIdeADCCollection : public TeSocialRecordList<TIdeADCCollectionItem> {};

class TInfoPerAnt {
public:
  TIdeADCCollection ideADC;
};

class TDMDevCollectionItem {
public:
  std::string ideDmDev;
  int codCateg = 0;            // S-1.0; 0: the category of the first remuneration item
  tpSimNao remunOrgSuc{};      // S-1.0: earlier periods paid by a successor body
  TInfoPerApur& infoPerApur() { return FinfoPerApur.Get(); }
  bool infoPerApurInst() const { return FinfoPerApur.Inst(); }
  TInfoPerAnt& infoPerAnt() { return FinfoPerAnt.Get(); }
  bool infoPerAntInst() const { return FinfoPerAnt.Inst(); }

private:
  TLazyMember<TInfoPerApur> FinfoPerApur;
  TLazyMember<TInfoPerAnt> FinfoPerAnt;
};

class TDMDevCollection : public TeSocialRecordList<TDMDevCollectionItem> {};

}  // namespace pcesS1202

class TEvtRemunRPPS : public TeSocialEvento {
public:
  explicit TEvtRemunRPPS(TROZodIvavuv* AROZodIvavuv);
  ~TEvtRemunRPPS() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  TeS1202IdeTrabalhador ideTrabalhador;
  pcesS1202::TDMDevCollection dmDev;

private:
  void GerarDmDev(pcesS1202::TDMDevCollectionItem& d);
  // PerApur: the current-period form (remunPerApur), else the earlier-period form (remunPerAnt).
  void GerarIdeEstab(pcesS1202::TIdeEstabCollection& lista, bool PerApur);
  void GerarRemunPer(TRemunPer1202Collection& lista, const std::string& Tag);
  void GerarIdePeriodo(pcesS1202::TIdePeriodoCollection& lista);
  static int CategoriaDoDemonstrativo(pcesS1202::TDMDevCollectionItem& d);
};

class TS1202CollectionItem : public TeSocialEventoItem<TEvtRemunRPPS, teS1202> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtRemunRPPS* evtRmnRPPS() const { return Evento(); }
};

class TS1202Collection : public TeSocialCollection<TS1202CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
