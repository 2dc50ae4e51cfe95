#pragma once
// S-1040, functions: one function of the employer's table of functions (positions of trust and
// similar duties), identified by its code and validity, with its description and its occupation
// code (CBO). A table event.
//
// The lists live in the event set's group Tabelas (Tabelas()->S1040()). The content is the same in
// every layout; S-1.0 has no schema for the kind.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TIdeFuncao {
public:
  std::string codFuncao;
  std::string iniValid;
  std::string fimValid;
};

class TDadosFuncao {
public:
  std::string dscFuncao;
  std::string codCBO;
};

class TInfoFuncao {
public:
  TIdeFuncao IdeFuncao;
  TDadosFuncao& DadosFuncao() { return FDadosFuncao.Get(); }
  bool dadosFuncaoInst() const { return FDadosFuncao.Inst(); }
  TIdePeriodo& NovaValidade() { return FNovaValidade.Get(); }
  bool novaValidadeInst() const { return FNovaValidade.Inst(); }

private:
  TLazyMember<TDadosFuncao> FDadosFuncao;
  TLazyMember<TIdePeriodo> FNovaValidade;
};

class TEvtTabFuncao : public TeSocialEvento {
public:
  explicit TEvtTabFuncao(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTabFuncao() override;

  // Writes the document into XML (unsigned); true when written. A failure while writing comes back
  // as Id + CR LF + " " + its message (this kind puts no "ID: " in front).
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TModoLancamento ModoLancamento = mlInclusao;
  TIdeEvento IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TInfoFuncao InfoFuncao;

protected:
  // The identification group (every mode) and the data group.
  virtual void GerarIdeFuncao();
  void GerarDadosFuncao();
};

class TS1040CollectionItem : public TeSocialEventoItem<TEvtTabFuncao, teS1040> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTabFuncao* EvtTabFuncao() const { return Evento(); }
};

class TS1040Collection : public TeSocialCollection<TS1040CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
