#pragma once
// S-1250, acquisition of rural production: for one period, the rural production that an
// establishment of the employer acquired; per kind of acquisition its total, the producers it
// bought from with the gross value and the contributions withheld, each producer's invoices, and
// the court processes under which contributions were not withheld. A periodic event with
// rectification.
//
// The lists live in the event set's group Periodicos (Periodicos()->S1250()). Up to 2.04.02 every
// value is a child element; from 2.05.00 on the groups tpAquis, ideProdutor, nfs, infoProcJud and
// infoProcJ carry their values as attributes of their opening tag, as the 2.05.00 schema wants
// (indOpcCP and the infoProcJ groups exist in that form only).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TIdeProdutorItem {
public:
  tpTpInsc tpInscProd{};
  std::string nrInscProd;
  double vlrBruto = 0;
  double vrCPDescPR = 0;
  double vrRatDescPR = 0;
  double vrSenarDesc = 0;
  TpIndOpcCP IndOpcCP{};
  TNfsColecao Nfs;
  // The producer's processes (nrProcJud, codSusp and the amounts not withheld).
  TInfoProcJudCollection InfoProcJud;
};

class TIdeProdutorColecao : public TeSocialRecordList<TIdeProdutorItem> {};

class TTpAquisItem {
public:
  tpIdAquis indAquis{};
  double vlrTotAquis = 0;
  TIdeProdutorColecao IdeProdutor;
  TInfoProcJCollection InfoProcJ;  // written in the attribute form only; no INI section feeds it
};

class TTpAquisColecao : public TeSocialRecordList<TTpAquisItem> {};

class TIdeEstabAdquir {
public:
  tpTpInsc tpInscAdq{};
  std::string nrInscAdq;
  TTpAquisColecao TpAquis;
};

class TInfoAquisProd {
public:
  TIdeEstabAdquir IdeEstabAdquir;
};

class TEvtAqProd : public TeSocialEvento {
public:
  explicit TEvtAqProd(TROZodIvavuv* AROZodIvavuv);
  ~TEvtAqProd() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento3 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TInfoAquisProd InfoAquisProd;

private:
  void GerarTpAquis(const TTpAquisItem& tp, bool atributos);
  void GerarIdeProdutor(const TIdeProdutorItem& p, bool atributos);
};

class TS1250CollectionItem : public TeSocialEventoItem<TEvtAqProd, teS1250> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtAqProd* EvtAqProd() const { return Evento(); }
};

class TS1250Collection : public TeSocialCollection<TS1250CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
