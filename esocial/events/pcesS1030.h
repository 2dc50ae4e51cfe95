#pragma once
// S-1030, job positions: one position of the employer's table of job positions, identified by its
// code and validity, with its name, its occupation code (CBO) and, for public bodies, the data of
// the public office and of the law that governs it. A table event.
//
// The lists live in the event set's group Tabelas (Tabelas()->S1030()). The content is the same in
// every layout; S-1.0 has no schema for the kind.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TIdeCargo {
public:
  std::string CodCargo;
  std::string iniValid;
  std::string fimValid;
};

class TLeiCargo {
public:
  std::string nrLei;
  TDateTime dtLei = 0;
  tpSitCargo sitCargo{};
};

class TCargoPublico {
public:
  tpAcumCargo acumCargo{};
  tpContagemEsp contagemEsp{};
  tpSimNao dedicExcl{};
  TLeiCargo leiCargo;
};

class TDadosCargo {
public:
  std::string nmCargo;
  std::string codCBO;
  TCargoPublico& cargoPublico() { return FCargoPublico.Get(); }
  bool cargoPublicInst() const { return FCargoPublico.Inst(); }

private:
  TLazyMember<TCargoPublico> FCargoPublico;
};

class TInfoCargo {
public:
  TIdeCargo IdeCargo;
  TDadosCargo& DadosCargo() { return FDadosCargo.Get(); }
  bool dadosCargoInst() const { return FDadosCargo.Inst(); }
  TIdePeriodo& NovaValidade() { return FNovaValidade.Get(); }
  bool novaValidadeInst() const { return FNovaValidade.Inst(); }

private:
  TLazyMember<TDadosCargo> FDadosCargo;
  TLazyMember<TIdePeriodo> FNovaValidade;
};

class TEvtTabCargo : public TeSocialEvento {
public:
  explicit TEvtTabCargo(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTabCargo() override;

  // Writes the document into XML (unsigned); true when written. A failure while writing comes back
  // as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TModoLancamento ModoLancamento = mlInclusao;
  TIdeEvento IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TInfoCargo InfoCargo;

private:
  void GerarIdeCargo();
  void GerarDadosCargo();
};

class TS1030CollectionItem : public TeSocialEventoItem<TEvtTabCargo, teS1030> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTabCargo* EvtTabCargo() const { return Evento(); }
};

class TS1030Collection : public TeSocialCollection<TS1030CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
