/*
 * Holds one worker's FGTS data as a tree of owned objects, with the reader that fills it and the
 * holder that gives access to it. TInfoFGTS is the root below the event, and both layouts have
 * their own branches there, which meet again in TInfoTrabFGTSCollectionItem and TInfoBaseFGTS.
 * Most nested lists are lazy: the plain accessor creates the list on first use, while the matching
 * Inst method only reports whether it exists. Code that inspects a result should therefore ask
 * Inst first and call the accessor afterwards. TS5003 owns the reader and exposes it both by its
 * own type and as TEventoTotalizador.
 */
#pragma once
// S-5003 totalizer: the FGTS bases and deposits of one worker (event element evtBasesFGTS). The
// layout decides the shape: the 2.x layouts group the worker's contracts by establishment and
// lotation (ideEstabLot) and carry the deposits in infoDpsFGTS; S-1.0 groups them by
// establishment (ideEstab) and lotation (ideLotacao) with more detail per contract.
#include <memory>
#include <string>

#include "esocial/pcesCommon.h"
#include "esocial/pcesTotalizadores.h"

namespace pcesS5003 {

class TideProcessoFGTSCollectionItem {
public:
  std::string nrProc;
};
class TideProcessoFGTSCollection : public TListaTotalizador<TideProcessoFGTSCollectionItem> {};

// A suspended item under a base of the current or of an earlier period; the reader fills it for
// S-1.0 only.
class TdetRubrSuspCollectionItem {
public:
  std::string codRubr;
  std::string ideTabRubr;
  double vrRubr = 0;
  // Not const, because the first call may create the list; through a const object only the Inst
  // test is available.
  TideProcessoFGTSCollection& ideProcessoFGTS() { return FIdeProcessoFGTS.Get(); }
  bool ideProcessoFGTSInst() const { return FIdeProcessoFGTS.Inst(); }

private:
  TLazyMember<TideProcessoFGTSCollection> FIdeProcessoFGTS;
};
class TdetRubrSuspCollection : public TListaTotalizador<TdetRubrSuspCollectionItem> {};

// From a 2.x event only tpValor and remFGTS are filled. There a 0 in indIncid or dpsFGTS means
// that the value was not read, not that the event reported zero.
class TBasePerApurCollectionItem {
public:
  int tpValor = 0;
  int indIncid = 0;
  double remFGTS = 0;
  double dpsFGTS = 0;
  TdetRubrSuspCollection& detRubrSusp() { return FDetRubrSusp.Get(); }
  bool detRubrSuspInst() const { return FDetRubrSusp.Inst(); }

private:
  TLazyMember<TdetRubrSuspCollection> FDetRubrSusp;
};
class TBasePerApurCollection : public TListaTotalizador<TBasePerApurCollectionItem> {};

class TBasePerAntECollectionItem {
public:
  int tpValorE = 0;
  int indIncidE = 0;
  double remFGTSE = 0;
  double dpsFGTSE = 0;
  TdetRubrSuspCollection& detRubrSusp() { return FDetRubrSusp.Get(); }
  bool detRubrSuspInst() const { return FDetRubrSusp.Inst(); }

private:
  TLazyMember<TdetRubrSuspCollection> FDetRubrSusp;
};
class TBasePerAntECollection : public TListaTotalizador<TBasePerAntECollectionItem> {};

// Groups the bases of one perRef, so the period is stored once here and not in each base.
class TinfoBasePerAntECollectionItem {
public:
  std::string perRef;
  TBasePerAntECollection& basePerAntE() { return FBasePerAntE.Get(); }
  bool basePerAntEInst() const { return FBasePerAntE.Inst(); }

private:
  TLazyMember<TBasePerAntECollection> FBasePerAntE;
};
class TinfoBasePerAntECollection : public TListaTotalizador<TinfoBasePerAntECollectionItem> {};

// Used by both layouts. The two lists are created independently, so a contract may have bases of
// the current period, of earlier ones, of both or of neither.
class TInfoBaseFGTS {
public:
  TBasePerApurCollection& basePerApur() { return FBasePerApur.Get(); }
  bool BasePerApurInst() const { return FBasePerApur.Inst(); }
  TinfoBasePerAntECollection& infoBasePerAntE() { return FInfoBasePerAntE.Get(); }
  bool InfoBasePerAntEInst() const { return FInfoBasePerAntE.Inst(); }

private:
  TLazyMember<TBasePerApurCollection> FBasePerApur;
  TLazyMember<TinfoBasePerAntECollection> FInfoBasePerAntE;
};

// Filled by the S-1.0 path only. It is held by value without an Inst method, so an absent group
// shows just as empty texts and zeros.
class TsucessaoVinc {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  std::string matricAnt;
  TDateTime dtAdm = 0;
};

// Filled only when the S-1.0 contract also has infoBaseFGTS; otherwise nrProcJud stays empty.
class TProcCS {
public:
  std::string nrProcJud;
};

// One contract of the worker; both layouts use it (each fills its own part).
class TInfoTrabFGTSCollectionItem {
public:
  std::string matricula;
  int codCateg = 0;
  // categOrig, tpRegTrab and remunSuc are read from S-1.0 only. In a 2.x contract the two enums
  // keep their zero value, which says nothing about the event.
  int categOrig = 0;
  tpTpRegTrab tpRegTrab{};
  tpSimNaoFacultativo remunSuc{};
  // dtAdm and dtInicio are read from 2.x only; the S-1.0 path fills a dtAdm too, but the one
  // inside sucessaoVinc.
  TDateTime dtAdm = 0;
  TDateTime dtDeslig = 0;
  TDateTime dtInicio = 0;
  std::string mtvDeslig;
  TDateTime dtTerm = 0;
  std::string mtvDesligTSV;
  TInfoBaseFGTS InfoBaseFGTS;
  TsucessaoVinc sucessaoVinc;
  TProcCS ProcCS;
};
class TInfoTrabFGTSCollection : public TListaTotalizador<TInfoTrabFGTSCollectionItem> {};

// 2.x: establishment and lotation.
class TIdeEstabLot2CollectionItem {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  std::string codLotacao;
  TInfoTrabFGTSCollection& InfoTrabFGTS() { return FInfoTrabFGTS.Get(); }
  bool InfoTrabFGTSInst() const { return FInfoTrabFGTS.Inst(); }

private:
  TLazyMember<TInfoTrabFGTSCollection> FInfoTrabFGTS;
};
class TIdeEstabLot2Collection : public TListaTotalizador<TIdeEstabLot2CollectionItem> {};

// 2.x: the deposits.
class TDpsPerApurCollectionItem {
public:
  int tpDps = 0;
  double dpsFGTS = 0;
};
class TDpsPerApurCollection : public TListaTotalizador<TDpsPerApurCollectionItem> {};

// Repeats matricula and codCateg because the deposits stand apart from the contracts in
// IdeEstabLot. The reader does not link the two, so a caller has to match them by these values.
class TInfoTrabDpsCollectionItem {
public:
  std::string matricula;
  int codCateg = 0;
  TDpsPerApurCollection& dpsPerApur() { return FDpsPerApur.Get(); }
  bool dpsPerApurInst() const { return FDpsPerApur.Inst(); }

private:
  TLazyMember<TDpsPerApurCollection> FDpsPerApur;
};
class TInfoTrabDpsCollection : public TListaTotalizador<TInfoTrabDpsCollectionItem> {};

// A single object for the event, even when infoDpsFGTS occurs more than once.
class TInfoDpsFGTS {
public:
  TInfoTrabDpsCollection& infoTrabDps() { return FInfoTrabDps.Get(); }
  bool InfoTrabDpsInst() const { return FInfoTrabDps.Inst(); }

private:
  TLazyMember<TInfoTrabDpsCollection> FInfoTrabDps;
};

// S-1.0: lotation and establishment.
class TideLotacaoCOllectionItem {
public:
  std::string codLotacao;
  std::string tpLotacao;
  // The registration of the lotation itself, which may differ from that of the enclosing
  // TIdeEstabCollectionItem.
  tpTpInsc tpInsc{};
  std::string nrInsc;
  TInfoTrabFGTSCollection& infoTrabFGTS() { return FInfoTrabFGTS.Get(); }
  bool infoTrabFGTSInst() const { return FInfoTrabFGTS.Inst(); }

private:
  TLazyMember<TInfoTrabFGTSCollection> FInfoTrabFGTS;
};
class TideLotacaoCollection : public TListaTotalizador<TideLotacaoCOllectionItem> {};

class TIdeEstabCollectionItem {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  TideLotacaoCollection& ideLotacao() { return FIdeLotacao.Get(); }
  bool IdeLotacaoInst() const { return FIdeLotacao.Inst(); }

private:
  TLazyMember<TideLotacaoCollection> FIdeLotacao;
};
class TIdeEstabCollection : public TListaTotalizador<TIdeEstabCollectionItem> {};

// IdeEstabLot and infoDpsFGTS belong to 2.x, IdeEstab to S-1.0. An event without those groups
// creates none of them, so the layout is to be taken from VersaoDF and not from the Inst methods.
class TInfoFGTS {
public:
  TDateTime dtVenc = 0;
  TIdeEstabLot2Collection& IdeEstabLot() { return FIdeEstabLot.Get(); }
  bool IdeEstabLotInst() const { return FIdeEstabLot.Inst(); }
  TInfoDpsFGTS& infoDpsFGTS() { return FInfoDpsFGTS.Get(); }
  bool InfoDpsFGTSInst() const { return FInfoDpsFGTS.Inst(); }
  TIdeEstabCollection& IdeEstab() { return FIdeEstab.Get(); }
  bool IdeEstabInst() const { return FIdeEstab.Inst(); }

private:
  TLazyMember<TIdeEstabLot2Collection> FIdeEstabLot;
  TLazyMember<TInfoDpsFGTS> FInfoDpsFGTS;
  TLazyMember<TIdeEstabCollection> FIdeEstab;
};

// The event reader of evtBasesFGTS.
class TEvtBasesFGTS : public TEventoTotalizador {
public:
  TIdeEvento5 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TideTrabalhador2 IdeTrabalhador;
  TInfoFGTS infoFGTS;
  // The initial value holds only until LerXML runs, which overwrites it before reading any group.
  TVersaoeSocial VersaoDF = ve02_04_01;  // the layout taken from the text

  bool LerXML() override;
  // Does nothing; true.
  bool SalvarINI() const { return true; }

private:
  // Ler2x and LerS10 start at level 3 and rely on LerXML having selected infoFGTS at level 2.
  void Ler2x();
  void LerS10();
  // nivel is the level of infoBasePerAntE itself: 5 when called from Ler2x, 7 from LerS10. s10
  // turns on the fields and suspended items that only that layout has.
  void LerBasesAnteriores(int nivel, TInfoBaseFGTS& bases, bool s10);
  // detRubrSusp at the level, each with its ideProcessoFGTS one level deeper; lista() gives the
  // (lazily created) list the occurrences go into.
  template <class FLista>
  void LerRubricasSuspensas(int nivel, FLista lista);
};

// The holder of one S-5003.
class TS5003 : public TTotalizador {
public:
  // Creates an empty reader at once, so the accessors are usable before anything has been read.
  TS5003();
  ~TS5003() override;

  TEvtBasesFGTS& EvtBasesFGTS() { return *FEvtBasesFGTS; }
  const TEvtBasesFGTS& EvtBasesFGTS() const { return *FEvtBasesFGTS; }
  // Replaces the event reader (a null pointer is ignored).
  void SetEvtBasesFGTS(std::unique_ptr<TEvtBasesFGTS> Value);

  // Lets code that knows only TTotalizador reach the same reader object that EvtBasesFGTS()
  // returns.
  TEventoTotalizador& Evento() override { return *FEvtBasesFGTS; }
  const TEventoTotalizador& Evento() const override { return *FEvtBasesFGTS; }

private:
  // Sole owner and never null: the constructor fills it and SetEvtBasesFGTS skips null pointers.
  // The accessors dereference it without a test, so a new method must keep this rule.
  std::unique_ptr<TEvtBasesFGTS> FEvtBasesFGTS;
};

}  // namespace pcesS5003

// Names that only this unit declares.
using pcesS5003::TBasePerAntECollection;
using pcesS5003::TBasePerAntECollectionItem;
using pcesS5003::TdetRubrSuspCollection;
using pcesS5003::TdetRubrSuspCollectionItem;
using pcesS5003::TEvtBasesFGTS;
using pcesS5003::TideProcessoFGTSCollectionItem;
using pcesS5003::TIdeEstabLot2Collection;
using pcesS5003::TIdeEstabLot2CollectionItem;
using pcesS5003::TinfoBasePerAntECollection;
using pcesS5003::TinfoBasePerAntECollectionItem;
using pcesS5003::TInfoTrabDpsCollection;
using pcesS5003::TInfoTrabDpsCollectionItem;
using pcesS5003::TInfoTrabFGTSCollection;
using pcesS5003::TInfoTrabFGTSCollectionItem;
using pcesS5003::TS5003;
