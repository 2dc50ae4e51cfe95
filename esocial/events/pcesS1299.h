#pragma once
// S-1299, closing of the periodic events: closes the periodic events of one period of apuração.
// It tells, for each kind of periodic event, whether the employer sent such events for the period
// ("S") or not ("N"); in the layouts up to 2.05.00 it names the person responsible and, when no
// such event was sent, a period without movement (compSemMovto); in S-1.0 it may tell that the
// rural-production acquisitions are left out of the period (indExcApur1250, periods before
// 2021-05).
//
// The list lives in the event set's group Periodicos (Periodicos()->S1299()).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

// The exclusion of the rural production purchases (indExcApur1250 "S"; "N" is the element's absence).
// S-1.0: "Validação: Não informar se perApur >= [2021-07] ou se indApuracao = [2].": given for
// such a period it is refused naming the key (IndExcApur1250Recusado). It is written for a
// monthly period before 2021-05 alone; given "S" elsewhere (2.x, which has no such element, or
// May and June 2021) it is left out and named in the Log.
bool IndExcApur1250Recusado(TVersaoeSocial Versao, tpIndApuracao IndApuracao, const std::string& perApur);

class TInfoFech {
public:
  tpSimNao evtRemun = tpSim;
  tpSimNao evtPgtos = tpSim;
  tpSimNao evtAqProd = tpSim;
  tpSimNao evtComProd = tpSim;
  tpSimNao evtContratAvNP = tpSim;
  tpSimNao evtInfoComplPer = tpSim;
  std::string compSemMovto;  // "YYYY-MM"
  tpSimNaoFacultativo indExcApur1250 = snfNada;
};

class TEvtFechaEvPer : public TeSocialEvento {
public:
  explicit TEvtFechaEvPer(TROZodIvavuv* AROZodIvavuv);
  ~TEvtFechaEvPer() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + "Nome Resp.: " + IdeRespInf.nmResp + CR LF +
  // " " + its message, in every layout.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento3 IdeEvento;  // the period to close; no rectification fields are written
  TIdeEmpregador IdeEmpregador;
  TIdeRespInf IdeRespInf;
  TInfoFech InfoFech;

private:
  void GerarInfoFech();
};

class TS1299CollectionItem : public TeSocialEventoItem<TEvtFechaEvPer, teS1299> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtFechaEvPer* EvtFechaEvPer() const { return Evento(); }
};

class TS1299Collection : public TeSocialCollection<TS1299CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
