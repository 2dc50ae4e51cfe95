#pragma once
// S-1020, tax allocations: one of the employer's tax allocations (a lotação tributária: a service
// taker, a construction work, a port operator ...) with a validity period: its code, type and
// inscription, its FPAS code and the codes of the other entities and funds it contributes to, with
// the judicial processes that suspend them, the contractor and owner of a partially contracted
// work, and the accident-insurance rates of a port operator. A table event.
//
// The lists live in the event set's group Tabelas (Tabelas()->S1020()).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TIdeLotacao {
public:
  std::string codLotacao;
  std::string iniValid;
  std::string fimValid;
};

// A judicial process that suspends a third-party contribution; nrProcJud is the inherited nrProc.
class TProcJudTerceiroCollectionItem : public TProcesso {
public:
  std::string codTerc;
  std::string& nrProcJud = nrProc;

  TProcJudTerceiroCollectionItem() = default;
  TProcJudTerceiroCollectionItem(const TProcJudTerceiroCollectionItem&) = delete;
  TProcJudTerceiroCollectionItem& operator=(const TProcJudTerceiroCollectionItem&) = delete;
};

class TProcJudTerceiroCollection : public TeSocialRecordList<TProcJudTerceiroCollectionItem> {};

class TInfoProcJudTerceiros {
public:
  TProcJudTerceiroCollection procJudTerceiro;
};

class TFPasLotacao {
public:
  std::string Fpas;
  std::string codTercs;
  std::string codTercsSusp;
  TInfoProcJudTerceiros& infoProcJudTerceiros() { return FInfoProcJudTerceiros.Get(); }
  bool infoProcJudTerceirosInst() const { return FInfoProcJudTerceiros.Inst(); }

private:
  TLazyMember<TInfoProcJudTerceiros> FInfoProcJudTerceiros;
};

namespace pcesS1020 {

class TInfoEmprParcial {
public:
  TptpInscContratante tpInscContrat{};
  std::string NrInscContrat;
  TpTpInscProp tpInscProp{};
  std::string nrInscProp;
};

class TdadosOpPort {
public:
  tpAliqRat aliqRat{};
  double fap = 0;
  bool Informado = false;  // given (the INI section gave a value): written even with a fap of 0
};

}  // namespace pcesS1020

class TDadosLotacao {
public:
  // Whether a two-digit code is a lotation kind of the layouts' table (01 to 10, 21, 24, 90 to 92).
  static bool TipoDaTabela(const std::string& tpLotacao);

  std::string tpLotacao;  // the two-digit code as text
  tpTpInsc tpInsc{};
  std::string nrInsc;
  TFPasLotacao fPasLotacao;
  pcesS1020::TInfoEmprParcial infoEmprParcial;
  pcesS1020::TdadosOpPort dadosOpPort;
};

class TInfoLotacao {
public:
  TIdeLotacao ideLotacao;
  bool ideLotacaoInst() const { return true; }
  TDadosLotacao& dadosLotacao() { return FDadosLotacao.Get(); }
  bool dadosLotacaoInst() const { return FDadosLotacao.Inst(); }
  TIdePeriodo& novaValidade() { return FNovaValidade.Get(); }
  bool novaValidadeInst() const { return FNovaValidade.Inst(); }

private:
  TLazyMember<TDadosLotacao> FDadosLotacao;
  TLazyMember<TIdePeriodo> FNovaValidade;
};

class TevtTabLotacao : public TeSocialEvento {
public:
  explicit TevtTabLotacao(TROZodIvavuv* AROZodIvavuv);
  ~TevtTabLotacao() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing (a tpLotacao or a codSusp that is no integer among them) comes back as
  // "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TModoLancamento ModoLancamento = mlInclusao;
  TIdeEvento IdeEvento;
  TIdeEmpregador ideEmpregador;
  TInfoLotacao infoLotacao;

private:
  void GerarIdeLotacao();
  void GerarDadosLotacao();
  void GerarFPasLotacao(TFPasLotacao& fpas);
  void GerarInfoProcJudTerceiros(const TProcJudTerceiroCollection& lista);
};

class TS1020CollectionItem : public TeSocialEventoItem<TevtTabLotacao, teS1020> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TevtTabLotacao* EvtTabLotacao() const { return Evento(); }
};

class TS1020Collection : public TeSocialCollection<TS1020CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
