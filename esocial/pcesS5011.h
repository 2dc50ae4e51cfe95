#pragma once
// S-5011 totalizer: the social contributions of the employer for a period, per establishment and
// lotation (event element evtCS). The layout comes from the event's namespace and decides a few
// fields (the ...VA bases and the work's CNO in S-1.0, the FGTS base of the non-port casual
// workers in 2.x).
#include <memory>
#include <string>

#include "esocial/pcesCommon.h"
#include "esocial/pcesTotalizadores.h"

namespace pcesS5011 {

class TInfoCPSeg {
public:
  double vrDescCP = 0;
  double vrCpSeg = 0;
};

class TInfoAtConc {
public:
  double fatorMes = 0;
  double fator13 = 0;
};

class TInfoPJ {
public:
  int indCoop = 0;
  int indConstr = 0;
  int indSubstPatr = 0;
  double percRedContrib = 0;
  TInfoAtConc infoAtConc;
};

class TInfoContrib {
public:
  std::string classTrib;
  TInfoPJ infoPJ;
};

class TInfoComplObra {
public:
  int indSubstPatrObra = 0;
};

class TInfoEstab {
public:
  std::string cnaePrep;
  tpAliqRat AliqRat{};
  double fap = 0;
  double aliqRatAjust = 0;
  TInfoComplObra infoComplObra;
};

class TInfoTercSuspCollectionItem {
public:
  std::string codTerc;
};
class TInfoTercSuspCollection : public TListaTotalizador<TInfoTercSuspCollectionItem> {};

class TInfoEmprParcial {
public:
  int tpInscContrat = 0;
  std::string nrInscContrat;
  int tpInscProp = 0;
  std::string nrInscProp;
  std::string cnoObra;  // S-1.0
};

class TdadosOpPort {
public:
  std::string cnpjOpPortuario;
  tpAliqRat AliqRat{};
  double fap = 0;
  double aliqRatAjust = 0;
};

class TbasesCp {
public:
  double vrBcCp00 = 0;
  double vrBcCp15 = 0;
  double vrBcCp20 = 0;
  double vrBcCp25 = 0;
  double vrSuspBcCp00 = 0;
  double vrSuspBcCp15 = 0;
  double vrSuspBcCp20 = 0;
  double vrSuspBcCp25 = 0;
  double vrBcCp00VA = 0;  // the ...VA bases: S-1.0
  double vrBcCp15VA = 0;
  double vrBcCp20VA = 0;
  double vrBcCp25VA = 0;
  double vrSuspBcCp00VA = 0;
  double vrSuspBcCp15VA = 0;
  double vrSuspBcCp20VA = 0;
  double vrSuspBcCp25VA = 0;
  double vrDescSest = 0;
  double vrCalcSest = 0;
  double vrDescSenat = 0;
  double vrCalcSenat = 0;
  double vrSalFam = 0;
  double vrSalMat = 0;
};

class TbasesremunCollectionItem {
public:
  int indIncid = 0;
  int codCateg = 0;
  TbasesCp basesCp;
};
class TbasesremunCollection : public TListaTotalizador<TbasesremunCollectionItem> {};

class TbasesAvNport {
public:
  double vrBcCp00 = 0;
  double vrBcCp15 = 0;
  double vrBcCp20 = 0;
  double vrBcCp25 = 0;
  double vrBcCp13 = 0;
  double vrBcFgts = 0;  // 2.x
  double vrDescCP = 0;
};

class TinfoSubstPatrOpPortCollectionItem {
public:
  std::string cnpjOpPortuario;
};
class TinfoSubstPatrOpPortCollection : public TListaTotalizador<TinfoSubstPatrOpPortCollectionItem> {};

class TideLotacaoCollectionItem {
public:
  std::string codLotacao;
  int fpas = 0;
  std::string codTercs;
  std::string codTercsSusp;
  TInfoTercSuspCollection infoTercSusp;
  TInfoEmprParcial InfoEmprParcial;
  std::string cnoObra;  // 2.x: the cnoObra inside infoEmprParcial
  TdadosOpPort dadosOpPort;
  TbasesremunCollection basesremun;
  TbasesAvNport basesAvNPort;
  TinfoSubstPatrOpPortCollection infoSubstPatrOpPort;
};
class TideLotacaoCollection : public TListaTotalizador<TideLotacaoCollectionItem> {};

class TbasesAquisCollectionItem {
public:
  int indAquis = 0;
  double vlrAquis = 0;
  double vrCPDescPR = 0;
  double vrCPNRet = 0;
  double vrRatNRet = 0;
  double vrSenarNRet = 0;
  double vrCPCalcPR = 0;
  double vrRatDescPR = 0;
  double vrRatCalcPR = 0;
  double vrSenarDesc = 0;
  double vrSenarCalc = 0;
};
class TbasesAquisCollection : public TListaTotalizador<TbasesAquisCollectionItem> {};

class TbasesComercCollectionItem {
public:
  int indComerc = 0;
  double vrBcComPr = 0;
  double vrCPSusp = 0;
  double vrRatSusp = 0;
  double vrSenarSusp = 0;
};
class TbasesComercCollection : public TListaTotalizador<TbasesComercCollectionItem> {};

class TinfoCREstabCollectionItem {
public:
  std::string tpCR;
  double vrCR = 0;
  double vrSuspCR = 0;
};
class TinfoCREstabCollection : public TListaTotalizador<TinfoCREstabCollectionItem> {};

class TideEstabCollectionItem {
public:
  tpTpInsc TpInsc{};
  std::string NrInsc;
  TInfoEstab infoEstab;
  TideLotacaoCollection ideLotacao;
  TbasesAquisCollection basesAquis;
  TbasesComercCollection basesComerc;
  TinfoCREstabCollection infoCREstab;
};
class TideEstabCollection : public TListaTotalizador<TideEstabCollectionItem> {};

class TInfoCRContribCollectionItem {
public:
  std::string tpCR;
  double vrCR = 0;
  double vrCRSusp = 0;
};
class TInfoCRContribCollection : public TListaTotalizador<TInfoCRContribCollectionItem> {};

class TInfoCS {
public:
  std::string nrRecArqBase;
  int indExistInfo = 0;
  TInfoCPSeg InfoCpSeg;
  TInfoContrib InfoContrib;
  TideEstabCollection ideEstab;
  TInfoCRContribCollection infoCRContrib;
};

// The event reader of evtCS.
class TEvtCS : public TEventoTotalizador {
public:
  TIdeEvento5 IdeEvento;  // nrRecArqBase is a copy of InfoCS.nrRecArqBase
  TIdeEmpregador IdeEmpregador;
  TideTrabalhador3 IdeTrabalhador;  // not in this event: stays empty
  TInfoCS InfoCS;
  TVersaoeSocial VersaoDF = ve02_04_01;  // the layout taken from the text

  bool LerXML() override;

  // Renders the values into the INI (sections "evtCS", "ideEvento", "ideEmpregador", "infoCS",
  // "infoCPSeg", "infoContrib", "infoPJ", "infoAtConc", then per establishment "ideEstab"iiii,
  // "infoEstab"iiii, "infoComplObra"iiii, its lotations and lists, and last "infoCRContrib"nn);
  // true.
  bool SalvarINI(TMemIniFile& AIni) const;
  // Renders into an INI held in memory and discards it; true.
  bool SalvarINI() const;
};

// The holder of one S-5011.
class TS5011 : public TTotalizador {
public:
  TS5011();
  ~TS5011() override;

  TEvtCS& EvtCS() { return *FEvtCS; }
  const TEvtCS& EvtCS() const { return *FEvtCS; }
  // Replaces the event reader (a null pointer is ignored).
  void SetEvtCS(std::unique_ptr<TEvtCS> Value);

  TEventoTotalizador& Evento() override { return *FEvtCS; }
  const TEventoTotalizador& Evento() const override { return *FEvtCS; }

private:
  std::unique_ptr<TEvtCS> FEvtCS;
};

}  // namespace pcesS5011

// Names that only this unit declares.
using pcesS5011::TbasesAquisCollection;
using pcesS5011::TbasesAquisCollectionItem;
using pcesS5011::TbasesAvNport;
using pcesS5011::TbasesComercCollection;
using pcesS5011::TbasesComercCollectionItem;
using pcesS5011::TbasesCp;
using pcesS5011::TbasesremunCollection;
using pcesS5011::TbasesremunCollectionItem;
using pcesS5011::TEvtCS;
using pcesS5011::TInfoAtConc;
using pcesS5011::TInfoComplObra;
using pcesS5011::TInfoContrib;
using pcesS5011::TInfoCPSeg;
using pcesS5011::TinfoCREstabCollection;
using pcesS5011::TinfoCREstabCollectionItem;
using pcesS5011::TInfoCS;
using pcesS5011::TInfoPJ;
using pcesS5011::TinfoSubstPatrOpPortCollection;
using pcesS5011::TinfoSubstPatrOpPortCollectionItem;
using pcesS5011::TInfoTercSuspCollection;
using pcesS5011::TInfoTercSuspCollectionItem;
using pcesS5011::TS5011;
