#pragma once
// S-5001 totalizer: the contribution bases and contributions of one worker that the government
// service computed from a processed payroll event (event element evtBasesTrab). Every layout is
// read the same way.
#include <memory>
#include <string>

#include "esocial/pcesCommon.h"
#include "esocial/pcesTotalizadores.h"

namespace pcesS5001 {

class TSucessaoVinc {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  std::string matricAnt;
  TDateTime dtAdm = 0;
};

class TInfoIntermCollectionItem {
public:
  int dia = 0;
};
class TInfoIntermCollection : public TListaTotalizador<TInfoIntermCollectionItem> {};

class TInfoComplContCollectionItem {
public:
  std::string codCBO;
  tpNatAtividade natAtividade{};
  int qtdDiasTrab = 0;
};
class TInfoComplContCollection : public TListaTotalizador<TInfoComplContCollectionItem> {};

// The worker's complementary data; every part is created when first read.
class TInfoCompl {
public:
  TSucessaoVinc& sucessaoVinc() { return FSucessaoVinc.Get(); }
  bool SucessaoVincInst() const { return FSucessaoVinc.Inst(); }
  TInfoIntermCollection& infoInterm() { return FInfoInterm.Get(); }
  bool InfoIntermInst() const { return FInfoInterm.Inst(); }
  TInfoComplContCollection& infoComplCont() { return FInfoComplCont.Get(); }
  bool InfoComplContInst() const { return FInfoComplCont.Inst(); }

private:
  TLazyMember<TSucessaoVinc> FSucessaoVinc;
  TLazyMember<TInfoIntermCollection> FInfoInterm;
  TLazyMember<TInfoComplContCollection> FInfoComplCont;
};

// The worker: cpfTrab and the lawsuits (procJudTrab) of the shared record, and the
// complementary data.
class TIdeTrabalhador4 : public TideTrabalhador3 {
public:
  TInfoCompl InfoCompl;
};

class TInfoCpCalcCollectionItem {
public:
  std::string tpCR;  // the revenue code as text
  double vrCpSeg = 0;
  double vrDescSeg = 0;
};
class TInfoCpCalcCollection : public TListaTotalizador<TInfoCpCalcCollectionItem> {};

class TInfoBaseCSCollectionItem {
public:
  int ind13 = 0;
  int tpValor = 0;
  double valor = 0;
};
class TInfoBaseCSCollection : public TListaTotalizador<TInfoBaseCSCollectionItem> {};

class TCalcTercCollectionItem {
public:
  int tpCR = 0;  // the revenue code as an integer
  double vrCsSegTerc = 0;
  double vrDescTerc = 0;
};
class TCalcTercCollection : public TListaTotalizador<TCalcTercCollectionItem> {};

class TDetInfoPerRefCollectionItem {
public:
  int ind13 = 0;
  int tpValor = 0;  // the tpVrPerRef of the event: one value under two names
  int tpVrPerRef() const { return tpValor; }
  void SettpVrPerRef(int v) { tpValor = v; }
  double vrPerRef = 0;
};
class TDetInfoPerRefCollection : public TListaTotalizador<TDetInfoPerRefCollectionItem> {};

class TIdeADCCollectionItem {
public:
  TDateTime dtAcConv = 0;
  tpTpAcConv tpAcConv{};
  std::string dsc;
  tpSimNaoFacultativo remunSuc{};
};
class TIdeADCCollection : public TListaTotalizador<TIdeADCCollectionItem> {};

class TInfoPerRefCollectionItem {
public:
  std::string perRef;
  TDetInfoPerRefCollection& detInfoPerRef() { return FDetInfoPerRef.Get(); }
  bool DetInfoPerRefInst() const { return FDetInfoPerRef.Inst(); }
  TIdeADCCollection& ideADC() { return FIdeADC.Get(); }
  bool IdeADCInst() const { return FIdeADC.Inst(); }

private:
  TLazyMember<TDetInfoPerRefCollection> FDetInfoPerRef;
  TLazyMember<TIdeADCCollection> FIdeADC;
};
class TInfoPerRefCollection : public TListaTotalizador<TInfoPerRefCollectionItem> {};

class TInfoCategIncidCollectionItem {
public:
  std::string matricula;
  int codCateg = 0;
  tpIndSimples indSimples{};
  TInfoBaseCSCollection InfoBaseCS;
  TCalcTercCollection CalcTerc;
  TInfoPerRefCollection InfoPerRef;
};
class TInfoCategIncidCollection : public TListaTotalizador<TInfoCategIncidCollectionItem> {};

class TIdeEstabLotCollectionItem {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  std::string codLotacao;
  TInfoCategIncidCollection InfoCategIncid;
};
class TIdeEstabLotCollection : public TListaTotalizador<TIdeEstabLotCollectionItem> {};

class TInfoCp {
public:
  TIdeEstabLotCollection IdeEstabLot;
};

// The event reader of evtBasesTrab.
class TEvtBasesTrab : public TEventoTotalizador {
public:
  TIdeEvento5 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeTrabalhador4 IdeTrabalhador;
  TInfoCpCalcCollection InfoCpCalc;
  TInfoCp InfoCp;

  bool LerXML() override;

  // Renders the values into the INI (sections "evtBasesTrab", "ideEvento", "ideEmpregador",
  // "ideTrabalhador", "procJudTrab"nn, "infoCpCalc"n, "ideEstabLot"ii, "infoCategIncid"iijj,
  // "infoBaseCS"iijjkk, "calcTerc"iijjk, "InfoPerRef"iijjk, "detInfoPerRef"iijjkl); true.
  bool SalvarINI(TMemIniFile& AIni) const;
  // Renders into an INI held in memory and discards it; true.
  bool SalvarINI() const;
};

// The holder of one S-5001.
class TS5001 : public TTotalizador {
public:
  TS5001();
  ~TS5001() override;

  TEvtBasesTrab& EvtBasesTrab() { return *FEvtBasesTrab; }
  const TEvtBasesTrab& EvtBasesTrab() const { return *FEvtBasesTrab; }
  // Replaces the event reader (a null pointer is ignored).
  void SetEvtBasesTrab(std::unique_ptr<TEvtBasesTrab> Value);

  TEventoTotalizador& Evento() override { return *FEvtBasesTrab; }
  const TEventoTotalizador& Evento() const override { return *FEvtBasesTrab; }

private:
  std::unique_ptr<TEvtBasesTrab> FEvtBasesTrab;
};

}  // namespace pcesS5001

// Names that only this unit declares.
using pcesS5001::TCalcTercCollection;
using pcesS5001::TCalcTercCollectionItem;
using pcesS5001::TDetInfoPerRefCollection;
using pcesS5001::TDetInfoPerRefCollectionItem;
using pcesS5001::TEvtBasesTrab;
using pcesS5001::TIdeEstabLotCollectionItem;
using pcesS5001::TInfoBaseCSCollection;
using pcesS5001::TInfoBaseCSCollectionItem;
using pcesS5001::TInfoCategIncidCollection;
using pcesS5001::TInfoCategIncidCollectionItem;
using pcesS5001::TInfoCompl;
using pcesS5001::TInfoComplContCollection;
using pcesS5001::TInfoComplContCollectionItem;
using pcesS5001::TInfoCp;
using pcesS5001::TInfoCpCalcCollection;
using pcesS5001::TInfoCpCalcCollectionItem;
using pcesS5001::TInfoPerRefCollection;
using pcesS5001::TInfoPerRefCollectionItem;
using pcesS5001::TS5001;
