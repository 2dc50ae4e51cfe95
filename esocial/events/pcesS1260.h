#pragma once
// S-1260, sale of rural production: for one period, the sale of the employer's own rural
// production by one rural establishment; per kind of sale its total, the buyers with the amount
// sold to each and their invoices, and the court processes that suspend the contributions on the
// sale. A periodic event with rectification.
//
// The lists live in the event set's group Periodicos (Periodicos()->S1260()). The invoices keep
// their child elements in every layout (as every layout's schema wants); in S-1.0 the
// identification carries no indApuracao.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TIdeAdquirItem {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  double vrComerc = 0;
  double vrRetPR = 0;  // carried, neither written nor read
  TNfsColecao& nfs() { return FNfs.Get(); }
  bool nfsInst() const { return FNfs.Inst(); }

private:
  TLazyMember<TNfsColecao> FNfs;
};

class TIdeAdquirColecao : public TeSocialRecordList<TIdeAdquirItem> {};

class TTpComercItem {
public:
  tpIndComerc indComerc{};
  double vrTotCom = 0;
  TIdeAdquirColecao IdeAdquir;
  // The processes of the kind of sale (tpProc, nrProcJud, codSusp and the suspended amounts).
  TInfoProcJudCollection InfoProcJud;
};

class TTpComercColecao : public TeSocialRecordList<TTpComercItem> {};

class TIdeEstabel {
public:
  std::string nrInscEstabRural;
  TTpComercColecao TpComerc;
};

class TInfoComProd {
public:
  TIdeEstabel IdeEstabel;
};

class TEvtComProd : public TeSocialEvento {
public:
  explicit TEvtComProd(TROZodIvavuv* AROZodIvavuv);
  ~TEvtComProd() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). The INI lists the processes per buyer; they
  // are appended, buyer after buyer, to the list of the buyers' kind of sale. Every failure reaches
  // the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento3 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TInfoComProd InfoComProd;

private:
  void GerarTpComerc(const TTpComercItem& tp);
};

class TS1260CollectionItem : public TeSocialEventoItem<TEvtComProd, teS1260> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtComProd* EvtComProd() const { return Evento(); }
};

class TS1260Collection : public TeSocialCollection<TS1260CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
