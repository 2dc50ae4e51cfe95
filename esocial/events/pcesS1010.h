#pragma once
// S-1010, payroll items: one item of the employer's payroll table (a rubrica) with a validity
// period: its code and table, description, nature and type, how it affects social-security
// contribution, income tax, the severance fund (FGTS) and union dues, and the administrative or
// judicial processes that suspend those effects. A table event.
//
// The lists live in the event set's group Tabelas (Tabelas()->S1010()).
#include <cstdint>
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TIdeRubrica {
public:
  std::string CodRubr;
  std::string ideTabRubr;
  std::string iniValid;
  std::string fimValid;
};

class TIdeProcessoCPCollectionItem : public TProcesso {
public:
  tpTpProc tpProc{};
  tpExtDecisao ExtDecisao{};
};

class TIdeProcessoCPCollection : public TeSocialRecordList<TIdeProcessoCPCollectionItem> {};

class TProcessoCollection : public TeSocialRecordList<TProcesso> {};
class TIdeProcessoIRRFCollection : public TProcessoCollection {};
namespace pcesS1010 {
class TIdeProcessoFGTSCollection : public TProcessoCollection {};
}  // namespace pcesS1010
class TIdeProcessoSindCollection : public TProcessoCollection {};

class TDadosRubrica {
public:
  std::string dscRubr;
  int64_t natRubr = 0;
  tpTpRubr tpRubr{};
  tpCodIncCP codIncCP{};
  tpCodIncIRRF codIncIRRF{};
  tpCodIncFGTS codIncFGTS{};
  tpCodIncSIND codIncSIND{};
  bool codIncSINDInformado = false;  // given (S-1.0 has no such element: the writer names it)
  std::string observacao;

  TIdeProcessoCPCollection& IdeProcessoCP() { return FIdeProcessoCP.Get(); }
  bool ideProcessoCPInst() const { return FIdeProcessoCP.Inst(); }
  TIdeProcessoIRRFCollection& IdeProcessoIRRF() { return FIdeProcessoIRRF.Get(); }
  bool ideProcessoIRRFInst() const { return FIdeProcessoIRRF.Inst(); }
  pcesS1010::TIdeProcessoFGTSCollection& IdeProcessoFGTS() { return FIdeProcessoFGTS.Get(); }
  bool ideProcessoFGTSInst() const { return FIdeProcessoFGTS.Inst(); }
  TIdeProcessoSindCollection& IdeProcessoSIND() { return FIdeProcessoSIND.Get(); }
  bool ideProcessoSINDInst() const { return FIdeProcessoSIND.Inst(); }

private:
  TLazyMember<TIdeProcessoCPCollection> FIdeProcessoCP;
  TLazyMember<TIdeProcessoIRRFCollection> FIdeProcessoIRRF;
  TLazyMember<pcesS1010::TIdeProcessoFGTSCollection> FIdeProcessoFGTS;
  TLazyMember<TIdeProcessoSindCollection> FIdeProcessoSIND;
};

class TInfoRubrica {
public:
  TDadosRubrica& DadosRubrica() { return FDadosRubrica.Get(); }
  bool dadosRubricaInst() const { return FDadosRubrica.Inst(); }
  TIdeRubrica ideRubrica;
  TIdePeriodo& novaValidade() { return FNovaValidade.Get(); }
  bool novaValidadInst() const { return FNovaValidade.Inst(); }

private:
  TLazyMember<TDadosRubrica> FDadosRubrica;
  TLazyMember<TIdePeriodo> FNovaValidade;
};

class TEvtTabRubrica : public TeSocialEvento {
public:
  explicit TEvtTabRubrica(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTabRubrica() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TModoLancamento ModoLancamento = mlInclusao;
  TIdeEmpregador IdeEmpregador;
  TIdeEvento IdeEvento;
  TInfoRubrica InfoRubrica;

private:
  void GerarIdeRubrica();
  void GerarDadosRubrica();
  void GerarIdeProcessoCP(const TIdeProcessoCPCollection& lista);
  // CodSusp: the suspension code's occurrence, or cpSemCodSusp (GerarProcesso).
  void GerarProcessos(std::string_view tag, const TProcessoCollection& lista, int CodSusp);
};

class TS1010CollectionItem : public TeSocialEventoItem<TEvtTabRubrica, teS1010> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTabRubrica* EvtTabRubrica() const { return Evento(); }
};

class TS1010Collection : public TeSocialCollection<TS1010CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
