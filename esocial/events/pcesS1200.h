#pragma once
// S-1200, remuneration of a worker under the general social-security regime for one period: one
// demonstrative (dmDev) per pay statement, split by establishment or lotação and by registration
// into rubric items, with the collective health plan, the exposure to harmful agents and the
// Simples indicator; amounts of earlier periods, tied to an instrument (agreement, convention,
// law ...), under infoPerAnt. The worker group adds multiple employment (infoMV), complementary
// data with the succession of employment (infoComplem), lawsuits and intermittent work.
//
// The lists live in the periodic group (Periodicos()->S1200()). The layouts 2.04.01, 2.04.02,
// 2.05.00 ("2.x") and S-1.0 differ in what the worker group, the instruments and the remuneration
// items hold; the writer follows the official schema of each layout.
#include <cstdint>
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TInfoTrabIntermCollectionItem {
public:
  std::string codConv;
};

// Complementary contract data of a demonstrative (2.04.02 on).
class TInfoComplCont {
public:
  std::string codCBO;
  tpNatAtividade natAtividade{};
  int qtdDiasTrab = 0;
};

namespace pcesS1200 {

// Succession of employment. In S-1.0 the two identification fields are written as tpInsc and nrInsc.
class TSucessaoVinc {
public:
  tpTpInsc tpInscAnt{};
  std::string cnpjEmpregAnt;
  std::string matricAnt;
  TDateTime dtAdm = 0;
  std::string observacao;
};

class TInfoComplem {
public:
  std::string nmTrab;
  TDateTime dtNascto = 0;
  std::string codCBO;
  tpNatAtividade natAtividade{};
  int qtdDiasTrab = 0;

  TSucessaoVinc& sucessaoVinc() { return FsucessaoVinc.Get(); }
  bool sucessaoVincInst() const { return FsucessaoVinc.Inst(); }

private:
  TLazyMember<TSucessaoVinc> FsucessaoVinc;
};

class TinfoIntermCollectionItem {
public:
  uint8_t qtdDiasInterm = 0;
  uint8_t dia = 0;
};

class TinfoIntermCollection : public TeSocialRecordList<TinfoIntermCollectionItem> {};

class TInfoTrabIntermCollection : public TeSocialRecordList<TInfoTrabIntermCollectionItem> {};

}  // namespace pcesS1200

class TeS1200IdeTrabalhador : public TideTrabalhador2 {
public:
  TInfoMV& infoMV() { return FinfoMV.Get(); }
  bool infoMVInst() const { return FinfoMV.Inst(); }
  pcesS1200::TInfoComplem& infoComplem() { return FinfoComplem.Get(); }
  bool infoComplemInst() const { return FinfoComplem.Inst(); }
  TProcJudTrabCollection& procJudTrab() { return FprocJudTrab.Get(); }
  bool procJudTrabInst() const { return FprocJudTrab.Inst(); }
  pcesS1200::TinfoIntermCollection& infoInterm() { return FinfoInterm.Get(); }
  bool infoIntermInst() const { return FinfoInterm.Inst(); }

private:
  TLazyMember<TInfoMV> FinfoMV;
  TLazyMember<pcesS1200::TInfoComplem> FinfoComplem;
  TLazyMember<TProcJudTrabCollection> FprocJudTrab;
  TLazyMember<pcesS1200::TinfoIntermCollection> FinfoInterm;
};

// A remuneration item: registration, rubrics, health plan (current period, up to 2.05.00),
// harmful agents and the Simples indicator.
class TRemunPer1200CollectionItem : public TRemunPerCollectionItem {
public:
  tpIndSimples indSimples{};
  TInfoAgNocivo& infoAgNocivo() { return FinfoAgNocivo.Get(); }
  bool infoAgNocivoInst() const { return FinfoAgNocivo.Inst(); }
  pcesS1200::TInfoTrabIntermCollection infoTrabInterm;
  bool infoTrabIntermInst() const { return true; }

private:
  TLazyMember<TInfoAgNocivo> FinfoAgNocivo;
};

class TRemunPer1200Collection : public TeSocialRecordList<TRemunPer1200CollectionItem> {};

// An establishment or lotação: under infoPerApur it uses remunPerApur (and qtdDiasAv), under an
// earlier period remunPerAnt.
class TIdeEstabLotCollectionItemS1200 {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  std::string codLotacao;
  int qtdDiasAv = 0;
  TRemunPer1200Collection remunPerApur;
  TRemunPer1200Collection remunPerAnt;
};

class TIdeEstabLotCollectionS1200 : public TeSocialRecordList<TIdeEstabLotCollectionItemS1200> {};

namespace pcesS1200 {

class TInfoPerApur {
public:
  TIdeEstabLotCollectionS1200 ideEstabLot;
};

class TIdePeriodoCollectionItem {
public:
  std::string perRef;
  TIdeEstabLotCollectionS1200 ideEstabLot;
};

class TIdePeriodoCollection : public TeSocialRecordList<TIdePeriodoCollectionItem> {};

// An instrument (agreement, convention, law ...) behind amounts of earlier periods.
class TIdeADCCollectionItem {
public:
  TDateTime dtAcConv = 0;
  tpTpAcConv tpAcConv{};
  std::string compAcConv;
  TDateTime dtEfAcConv = 0;
  std::string dsc;
  tpSimNao remunSuc{};
  TIdePeriodoCollection idePeriodo;
};

class TIdeADCCollection : public TeSocialRecordList<TIdeADCCollectionItem> {};

class TInfoPerAnt {
public:
  TIdeADCCollection ideADC;
};

}  // namespace pcesS1200

class TDMDevCollectionItemS1200 {
public:
  std::string ideDmDev;
  int codCateg = 0;
  pcesS1200::TInfoPerApur& infoPerApur() { return FinfoPerApur.Get(); }
  bool infoPerApurInst() const { return FinfoPerApur.Inst(); }
  pcesS1200::TInfoPerAnt& infoPerAnt() { return FinfoPerAnt.Get(); }
  bool infoPerAntInst() const { return FinfoPerAnt.Inst(); }
  pcesS1200::TInfoTrabIntermCollection infoTrabInterm;
  bool infoTrabIntermInst() const { return true; }
  TInfoComplCont& infoComplCont() { return FinfoComplCont.Get(); }
  bool infoComplContInst() const { return FinfoComplCont.Inst(); }

private:
  TLazyMember<pcesS1200::TInfoPerApur> FinfoPerApur;
  TLazyMember<pcesS1200::TInfoPerAnt> FinfoPerAnt;
  TLazyMember<TInfoComplCont> FinfoComplCont;
};

class TDMDevCollectionS1200 : public TeSocialRecordList<TDMDevCollectionItemS1200> {};

class TEvtRemun : public TeSocialEvento {
public:
  explicit TEvtRemun(TROZodIvavuv* AROZodIvavuv);
  ~TEvtRemun() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  TeS1200IdeTrabalhador ideTrabalhador;
  TDMDevCollectionS1200 dmDev;

private:
  void GerarIdeTrabalhadorRemun();
  void GerarInfoComplem(pcesS1200::TInfoComplem& ic);
  void GerarInfoInterm(const pcesS1200::TinfoIntermCollection& lista);
  void GerarDmDev(TDMDevCollectionItemS1200& d);
  // PerApur: the current-period form (qtdDiasAv, remunPerApur), else the earlier-period form.
  void GerarEstabLotRemun(TIdeEstabLotCollectionS1200& lista, bool PerApur);
  void GerarRemunPer(TRemunPer1200Collection& lista, const std::string& Tag);
  void GerarIdeADC(pcesS1200::TIdeADCCollection& lista);
  void GerarInfoTrabInterm(const pcesS1200::TInfoTrabIntermCollection& lista);
};

class TS1200CollectionItem : public TeSocialEventoItem<TEvtRemun, teS1200> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtRemun* evtRemun() const { return Evento(); }
};

class TS1200Collection : public TeSocialCollection<TS1200CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
