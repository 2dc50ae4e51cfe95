#pragma once
// S-2210, work accident report (CAT): when and how the accident happened, whether it was fatal and
// reported to the police, where it took place, the parts of the body hit, the causing agents, the
// medical attendance with the certificate's issuer, and the receipt of an earlier report.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2210()). Every layout
// is written; S-1.0 leaves out the environment and health-unit codes and writes the first body part
// and the first causing agent only, with an alert for each value left out. The layouts 2.04.01 and 2.04.02 expect another document (registrar, worker,
// observation groups): their schemas refuse what is written.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TideLocalAcid {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
};

class TLocalAcidente {
public:
  tpTpLocal tpLocal{};
  std::string dscLocal;
  std::string codAmb;
  std::string tpLograd;
  std::string dscLograd;
  std::string nrLograd;
  std::string complemento;
  std::string bairro;
  std::string cep;
  int codMunic = 0;
  std::string uf;
  std::string pais;
  std::string codPostal;
  TideLocalAcid ideLocalAcid;
};

class TParteAtingidaItem {
public:
  int codParteAting = 0;
  tpLateralidade lateralidade{};
};

class TParteAtingidaCollection : public TeSocialRecordList<TParteAtingidaItem> {};

class TAgenteCausadorItem {
public:
  int codAgntCausador = 0;
};

class TAgenteCausadorCollection : public TeSocialRecordList<TAgenteCausadorItem> {};

class TAtestado {
public:
  std::string codCNES;
  TDateTime dtAtendimento = 0;
  std::string hrAtendimento;
  tpSimNao indInternacao{};
  int durTrat = 0;
  tpSimNao indAfast{};
  int dscLesao = 0;
  std::string dscCompLesao;
  std::string diagProvavel;
  std::string codCID;
  std::string observacao;
  TEmitente emitente;
};

class TCatOrigem {
public:
  std::string nrRecCatOrig;
};

class TCat {
public:
  TDateTime dtAcid = 0;
  std::string tpAcid;
  std::string hrAcid;
  std::string hrsTrabAntesAcid;
  tpTpCat tpCat{};
  tpSimNao indCatObito{};
  TDateTime dtOBito = 0;  // element and INI key dtObito
  tpSimNao indComunPolicia{};
  int codSitGeradora = 0;
  tpIniciatCAT iniciatCAT{};
  std::string obsCAT;
  TLocalAcidente localAcidente;
  TParteAtingidaCollection parteAtingida;
  TAgenteCausadorCollection agenteCausador;
  TAtestado atestado;
  TCatOrigem catOrigem;
};

class TEvtCAT : public TeSocialEvento {
public:
  explicit TEvtCAT(TROZodIvavuv* AROZodIvavuv);
  ~TEvtCAT() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. The
  // certificate only with an attendance date; the place's registration only with its number; the
  // earlier report only with its receipt. A failure while writing comes back as "ID: " + Id +
  // CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names: body parts [parteAtingida01] ...
  // [parteAtingida99], agents [agenteCausador01] ... [agenteCausador99]; [atestado] and [emitente]
  // only with [atestado] dtAtendimento (the issuer's number under the key nrOc). Every failure
  // reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeVinculo IdeVinculo;
  TCat Cat;

private:
  void GerarLocalAcidente(const TLocalAcidente& l);
  void GerarParteAtingida(const TParteAtingidaCollection& lista);
  void GerarAgenteCausador(const TAgenteCausadorCollection& lista);
  void GerarAtestado(const TAtestado& a);
};

class TS2210CollectionItem : public TeSocialEventoItem<TEvtCAT, teS2210> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtCAT* EvtCAT() const { return Evento(); }
};

class TS2210Collection : public TeSocialCollection<TS2210CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
