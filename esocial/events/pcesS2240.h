#pragma once
// S-2240, exposure to harmful agents: the environmental working conditions of a worker from a
// date: the work environments, the activity, the harmful agents (assessment, intensity, tolerance
// limit, unit, collective and personal protective equipment), those responsible for the
// environmental records, and observations.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2240()). The
// environments, protective items, their complement, the responsibles and the observations differ
// between the layouts 2.x and S-1.0. In 2.05.00 the agents are written as risk factors (fatRisco,
// the agent's code as codFatRis) and the activity carries its dangerous or unhealthy activities
// (ativPericInsal); the 2.04.x schemas expect another shape (an exposure start) and refuse what is
// written. S-1.0 writes no protective equipment (epcEpi) for the absence of a harmful agent
// (09.01.001): equipment given there is left out with an alert.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TInfoAmbCollectionItem {
public:
  std::string codAmb;
  tpLocalAmb localAmb{};
  std::string dscSetor;
  tpTpInsc tpInsc{};
  std::string nrInsc;
};

class TInfoAmbCollection : public TeSocialRecordList<TInfoAmbCollectionItem> {};

class TAtivPericInsalItem {
public:
  std::string codAtiv;  // "99.999"
};

class TAtivPericInsalCollection : public TeSocialRecordList<TAtivPericInsalItem> {};

class TInfoAtiv {
public:
  std::string dscAtivDes;
  // The 2.x layouts only.
  TAtivPericInsalCollection ativPericInsal;
};

class TEpiCollectionItem {
public:
  std::string caEPI;
  std::string dscEPI;
  tpSimNaoFacultativo eficEpi{};  // snfNada: not informed
  tpSimNao medProtecao{};
  tpSimNao condFuncto{};
  tpSimNao usoInint{};
  tpSimNao przValid{};
  tpSimNao periodicTroca{};
  tpSimNao higienizacao{};
  std::string docAval;
};

class TEpiCollection : public TeSocialRecordList<TEpiCollectionItem> {};

class TEpiCompl {
public:
  tpSimNao medProtecao{};
  tpSimNao condFuncto{};
  tpSimNao usoInint{};
  tpSimNao przValid{};
  tpSimNao periodicTroca{};
  tpSimNao higienizacao{};
};

class TEpcEpi {
public:
  tpUtilizEPC utilizEPC{};
  tpSimNaoFacultativo eficEpc{};  // snfNada: not informed
  tpUtilizEPI utilizEPI{};
  TEpiCollection& epi() { return FEpi.Get(); }
  bool epiInst() const { return FEpi.Inst(); }
  TEpiCompl epiCompl;
  // False when the INI text had no complement for the agent: S-1.0 then writes none (an event
  // filled in code always has one).
  bool epiComplInformado = true;

private:
  TLazyMember<TEpiCollection> FEpi;
};

class TAgNocCollectionItem {
public:
  std::string codAgNoc;
  std::string dscAgNoc;
  tpTpAval tpAval{};
  bool tpAvalInformado = true;  // false: not written (optional in S-1.0)
  double intConc = 0;
  double limTol = 0;
  int unMed = 0;
  std::string tecMedicao;
  TEpcEpi& epcEpi() { return FEpcEpi; }
  const TEpcEpi& epcEpi() const { return FEpcEpi; }

private:
  TEpcEpi FEpcEpi;
};

class TAgNocCollection : public TeSocialRecordList<TAgNocCollectionItem> {};

class TRespRegCollectionItem {
public:
  std::string cpfResp;
  std::string nisResp;
  std::string nmResp;
  tpIdeOC ideOC{};
  std::string dscOC;
  std::string nrOC;
  std::string ufOC;
  bool ideOCInformado = true;  // false: not given (optional in S-1.0), not written
};

class TRespRegCollection : public TeSocialRecordList<TRespRegCollectionItem> {};

class TObs {
public:
  std::string metErg;
  std::string obsCompl;
};

class TinfoExpRisco {
public:
  TDateTime dtIniCondicao = 0;
  TInfoAmbCollection InfoAmb;
  TInfoAtiv infoAtiv;
  TAgNocCollection agNoc;
  TRespRegCollection& respReg() { return FRespReg; }
  const TRespRegCollection& respReg() const { return FRespReg; }
  TObs obs;

private:
  TRespRegCollection FRespReg;
};

class TEvtExpRisco : public TeSocialEvento {
public:
  explicit TEvtExpRisco(TROZodIvavuv* AROZodIvavuv);
  ~TEvtExpRisco() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names. With [infoExpRisco] dtIniCondicao:
  // environments [infoAmb01] ..., the activity [infoAtivNN] (the last environment's), the agents of
  // every environment into one list ([agNoc01001] ...), their protective items ([epi0100101] ...,
  // an item when caEPI or docAval has a value) and complement ([epiCompl01001] ...; a missing one
  // leaves the agent without complement and the next agent is read). The responsibles
  // [respReg1] ... [respReg9] always (first key dtIni). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeVinculo IdeVinculo;
  TinfoExpRisco infoExpRisco;

private:
  void GerarInfoAmb(const TInfoAmbCollection& lista);
  void GerarAgNoc(TAgNocCollection& lista);
  void GerarEpcEpi(TEpcEpi& e, const std::string& CodAgNoc);
  void GerarRespReg(const TRespRegCollection& lista);
  void GerarObs(const TObs& o);
};

class TS2240CollectionItem : public TeSocialEventoItem<TEvtExpRisco, teS2240> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtExpRisco* EvtExpRisco() const { return Evento(); }
};

class TS2240Collection : public TeSocialCollection<TS2240CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
