#pragma once
// S-1210, payments of labour income to one beneficiary (a worker identified by CPF) for one period:
// each payment date with its kind and, in the layouts 2.04.01, 2.04.02 and 2.05.00 ("2.x"), the
// detail of what was paid (payroll demonstratives, benefit payments, vacation pay, payments of
// earlier periods, payments to residents abroad) with the rubrics, withholdings and alimony
// beneficiaries behind each amount. In S-1.0 a payment holds its date, kind, reference period,
// demonstrative and net amount only: a payment given with payroll details and no demonstrative of
// its own is written as one S-1.0 payment per detail, and every other group given in the 2.x shape
// (dependants' deduction, rubrics, benefit, vacation and earlier-period details, payment abroad) is
// left out with an alert.
//
// The lists live in the periodic group (Periodicos()->S1210()).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TDeps {
public:
  double vrDedDep = 0;
};

// A rubric that may carry alimony beneficiaries (retPgtoTot of a payroll payment, detRubrFer of
// vacation pay). Its matricula is kept for the caller and never written.
class TRubricasComPensaoItem : public TRubricaCollectionItem {
public:
  TPensaoAlimCollection& penAlim() { return FpenAlim.Get(); }
  bool pensaoAlimInst() const { return FpenAlim.Inst(); }

private:
  TLazyMember<TPensaoAlimCollection> FpenAlim;
};

class TRubricasComPensaoCollection : public TeSocialRecordList<TRubricasComPensaoItem> {};

// A payment of a payroll demonstrative.
class TdetPgtoFlItem {
public:
  std::string perRef;
  std::string ideDmDev;
  tpSimNao indPagtoTt{};
  double vrLiq = 0;
  std::string nrRecArq;
  TRubricasComPensaoCollection& retPagtoTot() { return FretPagtoTot.Get(); }
  bool retPagtoToInst() const { return FretPagtoTot.Inst(); }
  // Partial payments; their matricula is written from 2.04.02 on.
  TRubricaCollection& infoPgtoParc() { return FinfoPgtoParc.Get(); }
  bool infoPgtoFlInst() const { return FinfoPgtoParc.Inst(); }

private:
  TLazyMember<TRubricasComPensaoCollection> FretPagtoTot;
  TLazyMember<TRubricaCollection> FinfoPgtoParc;
};

class TdetPgtoFlCollection : public TeSocialRecordList<TdetPgtoFlItem> {};

// A payment of social-security benefits.
class TDetPgtoBenPr {
public:
  std::string perRef;
  std::string ideDmDev;
  tpSimNao indPgtoTt{};
  double vrLiq = 0;
  TRubricaCollection& retPgtoTot() { return FretPgtoTot.Get(); }
  bool retPgtoTotInst() const { return FretPgtoTot.Inst(); }
  TRubricaCollection& infoPgtoParc() { return FinfoPgtoParc.Get(); }
  bool infoPgtoParcInst() const { return FinfoPgtoParc.Inst(); }

private:
  TLazyMember<TRubricaCollection> FretPgtoTot;
  TLazyMember<TRubricaCollection> FinfoPgtoParc;
};

// A payment of vacation pay.
class TDetPgtoFerItem {
public:
  int codCateg = 0;
  TDateTime dtIniGoz = 0;
  int qtDias = 0;
  double vrLiq = 0;
  TRubricasComPensaoCollection detRubrFer;
  std::string matricula;
};

class TDetPgtoFerCollection : public TeSocialRecordList<TDetPgtoFerItem> {};

class TInfoPgtoAntItem {
public:
  tpCodIncIRRF tpBcIRRF{};
  double vrBcIRRF = 0;
};

class TInfoPgtoAntCollection : public TeSocialRecordList<TInfoPgtoAntItem> {};

// A payment of an earlier period.
class TDetPgtoAntItem {
public:
  int codCateg = 0;
  TInfoPgtoAntCollection infoPgtoAnt;
};

class TDetPgtoAntCollection : public TeSocialRecordList<TDetPgtoAntItem> {};

// A payment to a resident abroad: the country and the foreign address.
class TPgtoExt {
public:
  TIdePais idePais;
  TEndExt endExt;
};

class TInfoPgtoItem {
public:
  TDateTime DtPgto = 0;
  tpTpPgto TpPgto{};
  tpSimNao IndResBr{};
  TdetPgtoFlCollection detPgtoFl;
  bool detPgtoFlInst() const { return true; }
  TDetPgtoBenPr& detPgtoBenPr() { return FdetPgtoBenPr.Get(); }
  bool detPgtoBenPrInst() const { return FdetPgtoBenPr.Inst(); }
  TDetPgtoFerCollection& detPgtoFer() { return FdetPgtoFer.Get(); }
  bool detPgtoFerInst() const { return FdetPgtoFer.Inst(); }
  TDetPgtoAntCollection& detPgtoAnt() { return FdetPgtoAnt.Get(); }
  bool detPgtoAntInst() const { return FdetPgtoAnt.Inst(); }
  TPgtoExt IdePgtoExt;
  bool detidePgtoExtInst() const { return true; }
  // S-1.0 only.
  std::string perRef;
  std::string ideDmDev;
  double vrLiq = 0;

private:
  TLazyMember<TDetPgtoBenPr> FdetPgtoBenPr;
  TLazyMember<TDetPgtoFerCollection> FdetPgtoFer;
  TLazyMember<TDetPgtoAntCollection> FdetPgtoAnt;
};

class TInfoPgtoCollection : public TeSocialRecordList<TInfoPgtoItem> {};

namespace pcesS1210 {

class TIdeBenef {
public:
  std::string CpfBenef;
  TDeps& deps() { return Fdeps.Get(); }
  bool depsInst() const { return Fdeps.Inst(); }
  TInfoPgtoCollection InfoPgto;

private:
  TLazyMember<TDeps> Fdeps;
};

}  // namespace pcesS1210

class TEvtPgtos : public TeSocialEvento {
public:
  explicit TEvtPgtos(TROZodIvavuv* AROZodIvavuv);
  ~TEvtPgtos() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento3 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  pcesS1210::TIdeBenef IdeBenef;

private:
  void GerarIdeEventoPgtos();
  // A 2.x payment with its detail groups.
  void GerarInfoPgto(TInfoPgtoItem& p);
  // The S-1.0 payments of one payment item (its INI number I): how many were written. Every group of
  // the 2.x shape given that S-1.0 has no place for is told by an alert naming its INI section.
  int GerarInfoPgtoS10(TInfoPgtoItem& p, const std::string& I);
  void EscreverPagamentoS10(const TInfoPgtoItem& p, const std::string& perRef, const std::string& ideDmDev, double vrLiq);
  void GerarDetPgtoFl(TdetPgtoFlCollection& lista);
  void GerarDetPgtoBenPr(TDetPgtoBenPr& b);
  void GerarDetPgtoFer(TDetPgtoFerCollection& lista);
  void GerarDetPgtoAnt(TDetPgtoAntCollection& lista);
  // The event's own rubric groups: vrUnit in every layout, never indApurIR, then the alimony
  // beneficiaries; matricula never.
  void GerarRubricasComPensao(TRubricasComPensaoCollection& lista, const std::string& Tag);
  // infoPgtoParc of a payroll payment: as GerarItensRemun, with matricula first from 2.04.02 on.
  void GerarInfoPgtoParcFl(const TRubricaCollection& lista);
};

class TS1210CollectionItem : public TeSocialEventoItem<TEvtPgtos, teS1210> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtPgtos* evtPgtos() const { return Evento(); }
};

class TS1210Collection : public TeSocialCollection<TS1210CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
