#pragma once
// S-1070, administrative and judicial processes: the employer's table of processes. One event
// includes, alters or excludes one process, identified by its kind, number and validity, with who
// brought it, its subject, for judicial processes the court (state, municipality, court number),
// and the suspensions of payment that it grants. A table event: included, changed or excluded by
// validity period.
//
// The list lives in the event set's group Tabelas (Tabelas()->S1070()). Layout 2.04.01 writes no
// observacao; the later layouts write it when filled.
#include <cstdint>
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TIdeProcesso {
public:
  // Starts as "not set" (no value of the enumeration): written empty, with its alert.
  static constexpr tpTpProc TpProcNaoInformado = static_cast<tpTpProc>(-1);
  tpTpProc tpProc = TpProcNaoInformado;
  std::string nrProc;
  std::string iniValid;
  std::string fimValid;
};

class TDadosProcJud {
public:
  std::string UfVara;  // state of the court (element ufVara)
  int64_t codMunic = 0;  // 0: not given (written empty, with its alert)
  std::string idVara;
};

class TInfoSuspCollectionItem {
public:
  std::string codSusp;
  tpIndSusp indSusp{};
  TDateTime dtDecisao = 0;
  tpSimNao indDeposito{};
};

class TInfoSuspCollection : public TeSocialRecordList<TInfoSuspCollectionItem> {};

class TDadosProc {
public:
  // Starts as "not set": a judicial process without it is written empty, with its alert.
  static constexpr tpindAutoria IndAutoriaNaoInformada = static_cast<tpindAutoria>(-1);
  tpindAutoria indAutoria = IndAutoriaNaoInformada;
  tpIndMatProc indMatProc{};
  std::string observacao;  // filled by the builders only: the INI format has no key for it

  TDadosProcJud& DadosProcJud() { return FDadosProcJud.Get(); }
  bool dadosProcJudInst() const { return FDadosProcJud.Inst(); }
  TInfoSuspCollection& infoSusp() { return FInfoSusp.Get(); }
  bool infoSuspInst() const { return FInfoSusp.Inst(); }

private:
  TLazyMember<TDadosProcJud> FDadosProcJud;
  TLazyMember<TInfoSuspCollection> FInfoSusp;
};

class TInfoProcesso {
public:
  TIdeProcesso ideProcesso;
  TDadosProc& dadosProc() { return FDadosProc.Get(); }
  bool dadosProcsInst() const { return FDadosProc.Inst(); }
  TIdePeriodo& novaValidade() { return FNovaValidade.Get(); }
  bool novaValidadeInst() const { return FNovaValidade.Inst(); }

private:
  TLazyMember<TDadosProc> FDadosProc;
  TLazyMember<TIdePeriodo> FNovaValidade;
};

// Whether the layout has the kind of process (tpProc) of an S-1070: S-1.0 lists 1, 2 and 4 (no
// benefit number, 3); 2.x every kind. One rule for the INI reader and the payroll builder: a kind
// the layout lacks is refused naming the key, never written for the schema to refuse.
bool TpProcDoS1070NoLeiaute(tpTpProc TpProc, TVersaoeSocial Versao);

class TEvtTabProcesso : public TeSocialEvento {
public:
  explicit TEvtTabProcesso(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTabProcesso() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TModoLancamento ModoLancamento = mlInclusao;
  TIdeEvento IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TInfoProcesso InfoProcesso;

private:
  void GerarIdeProcesso();
  void GerarDadosProc();
  void GerarDadosProcJud(const TDadosProcJud& jud);
  void GerarInfoSusp(const TInfoSuspCollection& lista);
};

class TS1070CollectionItem : public TeSocialEventoItem<TEvtTabProcesso, teS1070> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTabProcesso* EvtTabProcesso() const { return Evento(); }
};

class TS1070Collection : public TeSocialCollection<TS1070CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
