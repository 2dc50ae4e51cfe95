#pragma once
// S-2299, termination: the end of an employment bond with its reason and date, the prior notice and
// its payment, alimony, the successor employer or the substitute holder where the reason calls for
// one, a change of CPF, the quarantine, payroll-deductible loans guaranteed by the worker's
// severance fund, and the termination payments (verbasResc) by pay statement (dmDev), by
// establishment and by earlier periods covered by collective agreements.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2299()). All four layouts
// are written; "2.x" below is 2.04.01, 2.04.02 and 2.05.00.
#include <cstdint>
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TtransfTit {
public:
  std::string cpfSubstituto;
  TDateTime dtNascto = 0;
};

class TConsigFGTSItem {
public:
  tpSimNao idConsig{};
  std::string insConsig;
  std::string nrContr;
};

class TConsigFGTSCollection : public TeSocialRecordList<TConsigFGTSItem> {};

namespace pcesS2299 {

class TinfoIntermCollectionItem {
public:
  uint8_t dia = 0;  // a day of the month worked
};

class TinfoIntermCollection : public TeSocialRecordList<TinfoIntermCollectionItem> {};

class TProcCS {
public:
  std::string nrProcJud;
};

class TInfoPerApur {
public:
  pcesCommon::TideEstabLotCollection ideEstabLot;
};

}  // namespace pcesS2299

class TIdePeriodoItem {
public:
  std::string perRef;  // "YYYY-MM"
  pcesCommon::TideEstabLotCollection ideEstabLot;
};

namespace pcesS2299 {
class TIdePeriodoCollection : public TeSocialRecordList<TIdePeriodoItem> {};
}  // namespace pcesS2299

class TIdeADCItem {
public:
  TDateTime dtAcConv = 0;
  tpTpAcConv tpAcConv{};
  std::string compAcConv;
  TDateTime dtEfAcConv = 0;
  std::string dsc;
  pcesS2299::TIdePeriodoCollection idePeriodo;
};

class TInfoTrabIntermItem {
public:
  std::string codConv;
};

namespace pcesS2299 {

class TIdeADCCollection : public TeSocialRecordList<TIdeADCItem> {};

class TInfoPerAnt {
public:
  TIdeADCCollection ideADC;
};

class TInfoTrabIntermCollection : public TeSocialRecordList<TInfoTrabIntermItem> {};

}  // namespace pcesS2299

class TDMDevCollectionItemS2299 {
public:
  std::string ideDmDev;
  pcesS2299::TInfoPerApur& infoPerApur() { return FinfoPerApur.Get(); }
  const pcesS2299::TInfoPerApur& infoPerApur() const { return FinfoPerApur.Get(); }
  bool infoPerApurInst() const { return FinfoPerApur.Inst(); }
  pcesS2299::TInfoPerAnt& infoPerAnt() { return FinfoPerAnt.Get(); }
  const pcesS2299::TInfoPerAnt& infoPerAnt() const { return FinfoPerAnt.Get(); }
  bool infoPerAntInst() const { return FinfoPerAnt.Inst(); }
  pcesS2299::TInfoTrabIntermCollection infoTrabInterm;

private:
  TLazyMember<pcesS2299::TInfoPerApur> FinfoPerApur;
  TLazyMember<pcesS2299::TInfoPerAnt> FinfoPerAnt;
};

class TDmDevCollectionS2299 : public TeSocialRecordList<TDMDevCollectionItemS2299> {};

class TVerbasRescS2299 : public TVerbasResc {
public:
  TDmDevCollectionS2299 dmDev;
  pcesS2299::TProcCS ProcCS;
};

class TInfoDeslig {
public:
  std::string mtvDeslig;  // two-digit reason code, compared as written
  TDateTime dtDeslig = 0;
  tpSimNao indPagtoAPI{};
  TDateTime dtProjFimAPI = 0;
  double percAliment = 0;
  double vrAlim = 0;
  tpPensaoAlim pensAlim{};
  // Whether pensAlim is given: S-1.0 leaves the element out when it is not (2.x always writes it).
  bool pensAlimInformado = true;
  std::string nrCertObito;
  std::string nrProcTrab;
  tpCumprParcialAviso indCumprParc{};
  // Whether the notice's fulfilment is given: S-1.0 has no element for it and names one given in the Log.
  bool indCumprParcInformado = false;
  std::string Observacao;  // the single note of 2.04.01
  TObservacoesCollection observacoes;
  TSucessaoVinc2 SucessaoVinc;

  TVerbasRescS2299& VerbasResc() { return FVerbasResc.Get(); }
  const TVerbasRescS2299& VerbasResc() const { return FVerbasResc.Get(); }
  bool verbasRescInst() const { return FVerbasResc.Inst(); }

  TQuarentena Quarentena;
  TConsigFGTSCollection consigFGTS;
  TInfoASO InfoASO;  // kept for the callers; never written
  TtransfTit transfTit;
  TMudancaCPF3 mudancaCPF;
  int QtdDiasInterm = -1;  // -1: not given
  int CodCateg = 0;        // only steers qtdDiasInterm

  pcesS2299::TinfoIntermCollection& infoInterm() { return FinfoInterm.Get(); }
  const pcesS2299::TinfoIntermCollection& infoInterm() const { return FinfoInterm.Get(); }
  bool infoIntermInst() const { return FinfoInterm.Inst(); }

  TDateTime dtAvPrv = 0;

private:
  TLazyMember<TVerbasRescS2299> FVerbasResc;
  TLazyMember<pcesS2299::TinfoIntermCollection> FinfoInterm;
};

class TEvtDeslig : public TeSocialEvento {
public:
  explicit TEvtDeslig(TROZodIvavuv* AROZodIvavuv);
  ~TEvtDeslig() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeVinculo IdeVinculo;
  TInfoDeslig InfoDeslig;

private:
  void GerarInfoDeslig();
  void GerarSucessora(const TSucessaoVinc2& s);
  void GerarConsigFGTS(const TConsigFGTSCollection& lista);
  void GerarVerbasResc(const TVerbasRescS2299& v);
  void GerarInfoPerAnt(const pcesS2299::TInfoPerAnt& p);
};

// What the termination reason decides, by layout: the one rule that the INI reader, the writer and
// the payroll builder follow.
namespace pcesS2299 {

// How a reason takes a group the layout writes for some reasons only: no place for it (a group given
// with such a reason is refused), written when given, or required.
enum TGrupoDoMotivo { gmSemLugar, gmOpcional, gmObrigatorio };

// The groups a termination's reason decides. Each reason is read as the writer writes it: a caller
// passes the code without the blanks a file may give around it.
//
// The successor employer (sucessaoVinc), the reason read as a number (a text that is no number is
// 0). 2.x: the successions 11, 12, 13, 25, 28, 29 and 30 take it, none requires it. S-1.0: "O (se
// mtvDeslig = [11, 12, 13, 28, 29, 37, 43]); N (nos demais casos)".
TGrupoDoMotivo SucessoraDoMotivo(const std::string& mtvDeslig, TVersaoeSocial Versao);
inline bool MotivoComSucessora(const std::string& mtvDeslig, TVersaoeSocial Versao) {
  return SucessoraDoMotivo(mtvDeslig, Versao) != gmSemLugar;
}
// The substitute holder of a domestic worker (transfTit), reason "34" as written: S-1.0 "O (se
// mtvDeslig = [34]); N (nos demais casos)"; 2.x writes it for 34 when given.
TGrupoDoMotivo TransfTitDoMotivo(const std::string& mtvDeslig, TVersaoeSocial Versao);

// The death certificate (nrCertObito), written by 2.x for a death (09, 10; S-1.0 has no such
// element), and the labour lawsuit's number (nrProcTrab), written by 2.x for a termination by court
// decision (17) and by S-1.0 with any reason ("Se preenchido, deve ser um processo judicial
// válido"); reasons compared as written.
TGrupoDoMotivo CertObitoDoMotivo(const std::string& mtvDeslig, TVersaoeSocial Versao);
TGrupoDoMotivo ProcTrabDoMotivo(const std::string& mtvDeslig, TVersaoeSocial Versao);

// The worker's new CPF (mudancaCPF) goes with reason "36" as written (S-1.0 "O (se mtvDeslig =
// [36])").
bool ComMudancaCPF(const std::string& mtvDeslig);

// Whether the termination payments (verbasResc) go with the reason, compared as written ("011" is
// none of the codes): not with 11, 12, 13, 25, 28, 29, 30, 34 and 36, whose payments go with the
// successor, the substitute holder or the new CPF; in S-1.0 not with 43 and 44 either ("N (se
// mtvDeslig = [11, 12, 13, 25, 28, 29, 30, 34, 36, 43, 44] ...)").
bool MotivoComVerbasResc(const std::string& mtvDeslig, TVersaoeSocial Versao);

// The last code of the authority's table of termination reasons in the layout (40 in 2.x, 47 in
// S-1.0), and whether a reason is one of its codes: two digits from 01 to the last.
int UltimoMotivo(TVersaoeSocial Versao);
bool MotivoDaTabela(const std::string& mtvDeslig, TVersaoeSocial Versao);

}  // namespace pcesS2299

class TS2299CollectionItem : public TeSocialEventoItem<TEvtDeslig, teS2299> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtDeslig* EvtDeslig() const { return Evento(); }
};

class TS2299Collection : public TeSocialCollection<TS2299CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
