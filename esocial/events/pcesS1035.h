#pragma once
// S-1035, careers: one public-service career of a public-body employer with a validity period: its
// code, its description, the law that created it with the law's date, and its situation (created,
// extinct, restructured). A table event.
//
// The lists live in the event set's group Tabelas (Tabelas()->S1035()). The content is the same in
// every layout; S-1.0 has no schema for the kind.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TIdeCarreira {
public:
  std::string codCarreira;
  std::string iniValid;
  std::string fimValid;
};

class TDadosCarreira {
public:
  std::string dscCarreira;
  std::string leiCarr;
  TDateTime dtLeiCarr = 0;
  tpSitCargo sitCarr{};
};

class TInfoCarreira {
public:
  TIdeCarreira ideCarreira;
  TDadosCarreira dadosCarreira;
  TIdePeriodo& NovaValidade() { return FNovaValidade.Get(); }
  bool novaValidadeInst() const { return FNovaValidade.Inst(); }

private:
  TLazyMember<TIdePeriodo> FNovaValidade;
};

class TEvtTabCarreira : public TeSocialEvento {
public:
  explicit TEvtTabCarreira(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTabCarreira() override;

  // Writes the document into XML (unsigned); true when written. A failure while writing comes back
  // as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  // The groups ideCarreira and dadosCarreira, from InfoCarreira, into Gerador.
  void GerarIdeCarreira();
  void GerarDadosCarreira();

  TModoLancamento ModoLancamento = mlInclusao;
  TIdeEvento IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TInfoCarreira InfoCarreira;
};

class TS1035CollectionItem : public TeSocialEventoItem<TEvtTabCarreira, teS1035> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTabCarreira* evtTabCarreira() const { return Evento(); }
};

class TS1035Collection : public TeSocialCollection<TS1035CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
