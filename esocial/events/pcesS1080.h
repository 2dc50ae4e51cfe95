#pragma once
// S-1080, port operators: the employer's table of port operators. One event includes, alters or
// excludes one operator, identified by its CNPJ and validity, with its accident-insurance (RAT)
// rate class, its prevention factor (FAP) and the adjusted rate. A table event: included, changed
// or excluded by validity period.
//
// The list lives in the event set's group Tabelas (Tabelas()->S1080()). The output is the same in
// every layout; S-1.0 has no schema of its own for the event.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TIdeOperPortuario {
public:
  std::string cnpjOpPortuario;
  std::string iniValid;
  std::string fimValid;
};

class TDadosOperPortuario {
public:
  tpAliqRat aliqRat{};
  double fap = 0;
  double aliqRatAjust = 0;
};

class TInfoOperPortuario {
public:
  TIdeOperPortuario ideOperPortuario;
  TDadosOperPortuario& dadosOperPortuario() { return FDadosOperPortuario.Get(); }
  bool dadosOperPortuarioInst() const { return FDadosOperPortuario.Inst(); }
  TIdePeriodo& novaValidade() { return FNovaValidade.Get(); }
  bool novaValidadeInst() const { return FNovaValidade.Inst(); }

private:
  TLazyMember<TDadosOperPortuario> FDadosOperPortuario;
  TLazyMember<TIdePeriodo> FNovaValidade;
};

class TEvtTabOperPort : public TeSocialEvento {
public:
  explicit TEvtTabOperPort(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTabOperPort() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TModoLancamento ModoLancamento = mlInclusao;
  TIdeEvento IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TInfoOperPortuario InfoOperPortuario;

private:
  void GerarIdeOperPortuario();
  void GerarDadosOperPortuario();
};

class TS1080CollectionItem : public TeSocialEventoItem<TEvtTabOperPort, teS1080> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTabOperPort* EvtTabOperPortuario() const { return Evento(); }
};

class TS1080Collection : public TeSocialCollection<TS1080CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
