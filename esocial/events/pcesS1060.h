#pragma once
// S-1060, work environments: the employer's table of work environments. One event includes,
// alters or excludes one environment, identified by its code and validity, with its name, its
// description, the kind of place (the employer's own establishment, a third party's establishment,
// a service in a third party's premises), the inscription where it lies (required by 2.04.x,
// optional in 2.05.00) and, optionally, the workplace code (lotação). A table event: included,
// changed or excluded by validity period.
//
// Alone among the table events it also reads itself back from its own XML (LerXML), which the
// group calls after loading a signed text. The list lives in the event set's group Tabelas
// (Tabelas()->S1060()). Its data group is the one of the 2.05.00 schema; in 2.04.x the name and the
// workplace code, which that group lacks, are left out with an alert. The risk factors of the
// environment are written in 2.04.x, whose schemas want one at least (2.05.00 has no place for them:
// given ones are left out with an alert). S-1.0 has no schema for the event.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TIdeAmbiente {
public:
  std::string codAmb;
  std::string iniValid;
  std::string fimValid;
};

// A risk factor of the environment (2.04.x): its code in the risk factor table.
class TFatorRiscoItem {
public:
  std::string codFatRis;
};

class TFatorRiscoCollection : public TeSocialRecordList<TFatorRiscoItem> {};

class TDadosAmbiente {
public:
  std::string nmAmb;
  std::string dscAmb;
  tpLocalAmb localAmb{};
  tpTpInsc tpInsc{};  // the environment's inscription, not the employer's
  bool tpInscInformado = true;  // false: no kind given, tpInsc not written (optional in 2.05.00)
  std::string nrInsc;
  std::string codLotacao;
  TFatorRiscoCollection& fatorRisco() { return FfatorRisco.Get(); }
  bool fatorRiscoInst() const { return FfatorRisco.Inst(); }

private:
  TLazyMember<TFatorRiscoCollection> FfatorRisco;
};

class TInfoAmbiente {
public:
  TIdeAmbiente ideAmbiente;
  TDadosAmbiente& dadosAmbiente() { return FDadosAmbiente.Get(); }
  bool dadosAmbienteInst() const { return FDadosAmbiente.Inst(); }
  TIdePeriodo& novaValidade() { return FNovaValidade.Get(); }
  bool novaValidadeInst() const { return FNovaValidade.Inst(); }

private:
  TLazyMember<TDadosAmbiente> FDadosAmbiente;
  TLazyMember<TIdePeriodo> FNovaValidade;
};

class TEvtTabAmbiente : public TeSocialEvento {
public:
  explicit TEvtTabAmbiente(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTabAmbiente() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);
  // Fills the event from the XML text it holds: ideEvento (procEmi, verProc), ideEmpregador,
  // dadosAmbiente (with its risk factors), ideAmbiente and the mode (with novaValidade inside an
  // alteracao). Groups that are missing leave their fields as they were; neither the Id (the XML
  // setter reads it) nor tpAmb is read. The codes are taken as they come: the texts it reads were validated. True.
  bool LerXML();

  TModoLancamento ModoLancamento = mlInclusao;
  TIdeEvento ideEvento;
  TIdeEmpregador ideEmpregador;
  TInfoAmbiente infoAmbiente;

private:
  void GerarIdeAmbiente();
  void GerarDadosAmbiente();
};

class TS1060CollectionItem : public TeSocialEventoItem<TEvtTabAmbiente, teS1060> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTabAmbiente* EvtTabAmbiente() const { return Evento(); }
};

class TS1060Collection : public TeSocialCollection<TS1060CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
