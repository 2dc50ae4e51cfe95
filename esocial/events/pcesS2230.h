#pragma once
// S-2230, temporary leave: the start of a worker's leave (date, reason, accident details, medical
// certificates with their issuers, assignment to another body, union or elective mandate, the
// acquisition period), a rectification reference, and its end. Start and end are independent: an
// event may carry only the end.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2230()). All four layouts
// are written; perAquis and infoMandElet exist in S-1.0 only, the certificates in 2.x only.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TperAquis {
public:
  TDateTime dtInicio = 0;
  TDateTime dtFim = 0;
};

namespace pcesS2230 {

class TinfoMandElet {
public:
  std::string cnpjMandElet;
  tpSimNaoFacultativo indRemunCargo{};  // snfNada: not informed
};

}  // namespace pcesS2230

class TinfoAtestadoItem {
public:
  std::string codCID;
  int qtDiasAfast = 0;  // element and INI key qtdDiasAfast
  TEmitente& Emitente() { return FEmitente.Get(); }
  const TEmitente& Emitente() const { return FEmitente.Get(); }
  bool emitenteInst() const { return FEmitente.Inst(); }

private:
  TLazyMember<TEmitente> FEmitente;
};

class TinfoAtestado : public TeSocialRecordList<TinfoAtestadoItem> {};

class TinfoCessao {
public:
  std::string cnpjCess;
  tpInfOnus infOnus{};
};

class TinfoMandSind {
public:
  std::string cnpjSind;
  tpOnusRemun infOnusRemun{};
};

class TiniAfastamento : public TAfastamento {
public:
  tpSimNaoFacultativo infoMesmoMtv{};          // snfNada: not informed
  tpTpAcidTransito tpAcidTransito = tpatNao;  // tpatNao: no traffic accident informed
  std::string Observacao;

  TinfoAtestado& infoAtestado() { return FinfoAtestado.Get(); }
  const TinfoAtestado& infoAtestado() const { return FinfoAtestado.Get(); }
  bool infoAtestadoInst() const { return FinfoAtestado.Inst(); }

  TinfoCessao infoCessao;
  TinfoMandSind infoMandSind;
  TperAquis perAquis;
  pcesS2230::TinfoMandElet infoMandElet;

private:
  TLazyMember<TinfoAtestado> FinfoAtestado;
};

class TinfoRetif {
public:
  int origRetif = 0;
  tpTpProc tpProc{};
  std::string nrProc;
  bool tpProcInformado = true;  // false: the optional kind of process left out
};

class TfimAfastamento {
public:
  TDateTime dtTermAfast = 0;
};

class TinfoAfastamento {
public:
  TiniAfastamento iniAfastamento;
  TinfoRetif infoRetif;
  TfimAfastamento fimAfastamento;
};

class TEvtAfastTemp : public TeSocialEvento {
public:
  explicit TEvtAfastTemp(TROZodIvavuv* AROZodIvavuv);
  ~TEvtAfastTemp() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeVinculo IdeVinculo;
  TinfoAfastamento infoAfastamento;

private:
  void GerarIniAfastamento(const TiniAfastamento& ini);
  void GerarInfoAtestado(const TinfoAtestado& lista);
};

class TS2230CollectionItem : public TeSocialEventoItem<TEvtAfastTemp, teS2230> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtAfastTemp* EvtAfastTemp() const { return Evento(); }
};

class TS2230Collection : public TeSocialCollection<TS2230CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
