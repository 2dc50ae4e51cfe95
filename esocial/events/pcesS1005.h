#pragma once
// S-1005, establishments: one of the employer's establishments, works or other places of activity
// with a validity period (its inscription, its economic activity, its accident-insurance rates and
// the processes that change them, the kind of CAEPF holder, the contribution substitution of a
// construction work, the hiring quotas of apprentices and disabled workers with the educational
// entities that serve them). A table event: included, changed or excluded by validity period.
//
// The lists live in the event set's group Iniciais (Iniciais()->S1005()). The layouts 2.04.01,
// 2.04.02 and 2.05.00 ("2.x") and S-1.0 differ in what aliqGilrat and infoTrab hold.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

// The rules of the accident-insurance rate and of the FAP of an establishment, asked by the INI
// reader, the writer and the payroll builder alike.
//  S-1.0, aliqRat: "Preenchimento obrigatório e exclusivo se a alíquota informada for diferente da
//  definida na legislação vigente para o código CNAE informado (neste caso, deverá haver informações
//  de processo em procAdmJudRat)": a rate is sent only with the process that grants it, and that
//  process only with the rate it grants. FaltaNaAliqRat tells which of the two is missing.
//  2.x writes the rate always and the process when given: nothing is missing there.
enum TFaltaAliqRat { farNada, farProcesso, farAliquota };
TFaltaAliqRat FaltaNaAliqRat(TVersaoeSocial Versao, bool AliqRatDada, bool ProcessoRatDado);
//  S-1.0, fap: "Preenchimento obrigatório e exclusivo por Pessoa Jurídica e: a) ideEstab/tpInsc = [4]
//  e o campo cnpjResp não estiver informado": the FAP of a legal entity's construction site (the
//  program sends no cnpjResp), which is then never left out.
bool FapExigido(TVersaoeSocial Versao, tpTpInsc TpInscEmpregador, tpTpInsc TpInscEstab);
//  The FAP is a legal entity's. S-1.0, fap: "Validação: Preenchimento obrigatório e exclusivo por
//  Pessoa Jurídica": one given by an employer without a CNPJ is refused naming it (FapRecusado).
//  2.x, whose schema says nothing of it, writes fap and aliqRatAjust of a legal entity only: one
//  given by another employer is left out, named in the Log (FapEscrito false, the writer's alert).
bool FapEscrito(tpTpInsc TpInscEmpregador);
bool FapRecusado(TVersaoeSocial Versao, tpTpInsc TpInscEmpregador);
//  The groups the establishment's inscription kind decides, S-1.0:
//  infoCaepf "CONDICAO_GRUPO: O (se ideEstab/tpInsc = [3]); N (nos demais casos)" and
//  infoObra "CONDICAO_GRUPO: O (se indConstr em S-1000 = [1] e ideEstab/tpInsc = [4]); N (nos demais
//  casos)": a group given for another kind of establishment is refused naming its key; the CAEPF's
//  kind missing for a CAEPF is refused naming its key and the establishment's kind
//  (InfoCaepfExigido; the work's group depends on S-1000 as well, which this event cannot tell). 2.x
//  writes them as given.
bool InfoCaepfRecusado(TVersaoeSocial Versao, tpTpInsc TpInscEstab);
//  The establishment's own kind: S-1.0's type of ideEstab/tpInsc lists 1, 3 and 4 (no CPF); 2.x
//  takes the four kinds. A kind outside it is refused naming the key, never written for the schema
//  to refuse.
bool TpInscEstabNoLeiaute(TVersaoeSocial Versao, tpTpInsc TpInscEstab);
bool InfoCaepfExigido(TVersaoeSocial Versao, tpTpInsc TpInscEstab);
bool InfoObraRecusado(TVersaoeSocial Versao, tpTpInsc TpInscEstab);

class TIdeEstab {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  std::string iniValid;
  std::string fimValid;
};

class TinfoCaepf {
public:
  ::tpCaepf tpCaepf{};
};

class TInfoObra {
public:
  tpIndSubstPatronalObra indSubstPatrObra{};
};

class TInfoEntEducCollectionItem {
public:
  std::string nrInsc;
};

class TInfoEntEducCollection : public TeSocialRecordList<TInfoEntEducCollectionItem> {};

class TInfoApr {
public:
  // Starts as "not set" (no value of the enumeration): 2.x then writes it empty, with its alert.
  static constexpr tpContApr ContAprNaoInformado = static_cast<tpContApr>(-1);
  tpContApr contApr = ContAprNaoInformado;
  bool contAprInformado() const { return contApr >= caDispensado && contApr <= caObrigado; }
  std::string nrProcJud;
  tpSimNaoFacultativo contEntEd{};
  TInfoEntEducCollection infoEntEduc;
};

class TInfoPCD {
public:
  tpContPCD contPCD{};
  // Whether contPCD was given (INI reader): S-1.0 has no such element, and the writer names it in
  // the Log as not sent.
  bool contPCDInformado = false;
  std::string nrProcJud;
};

class TInfoTrab {
public:
  // The time-keeping system; it starts as "not set" (no value of the enumeration), and a regPt that
  // nobody set is not written.
  static constexpr tpRegPt RegPtNaoInformado = static_cast<tpRegPt>(-1);
  tpRegPt regPt = RegPtNaoInformado;
  bool regPtInformado() const { return regPt >= rptNaoUtiliza && regPt <= rptEletronicoOutros; }

  TInfoApr& infoApr() { return FInfoApr.Get(); }
  bool infoAprInst() const { return FInfoApr.Inst(); }
  TInfoPCD& infoPCD() { return FInfoPCD.Get(); }
  bool infoPCDInst() const { return FInfoPCD.Inst(); }

private:
  TLazyMember<TInfoApr> FInfoApr;
  TLazyMember<TInfoPCD> FInfoPCD;
};

class TDadosEstab {
public:
  std::string cnaePrep;
  TAliqGilRat aliqGilrat;
  TinfoCaepf& infoCaepf() { return FInfoCaepf.Get(); }
  bool infoCaepfInst() const { return FInfoCaepf.Inst(); }
  TInfoObra& infoObra() { return FInfoObra.Get(); }
  bool infoObraInst() const { return FInfoObra.Inst(); }
  TInfoTrab infoTrab;

private:
  TLazyMember<TinfoCaepf> FInfoCaepf;
  TLazyMember<TInfoObra> FInfoObra;
};

namespace pcesS1005 {

class TInfoEstab {
public:
  TIdeEstab IdeEstab;
  TDadosEstab& DadosEstab() { return FDadosEstab.Get(); }
  bool dadosEstabInst() const { return FDadosEstab.Inst(); }
  TIdePeriodo& NovaValidade() { return FNovaValidade.Get(); }
  bool NovaValidadeInst() const { return FNovaValidade.Inst(); }

private:
  TLazyMember<TDadosEstab> FDadosEstab;
  TLazyMember<TIdePeriodo> FNovaValidade;
};

}  // namespace pcesS1005

class TEvtTabEstab : public TeSocialEvento {
public:
  explicit TEvtTabEstab(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTabEstab() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TModoLancamento ModoLancamento = mlInclusao;
  TIdeEvento ideEvento;
  TIdeEmpregador ideEmpregador;
  pcesS1005::TInfoEstab infoEstab;

private:
  void GerarIdeEstab();
  void GerarDadosEstab();
  void GerarInfoTrab(TInfoTrab& infoTrab);
  void GerarInfoApr(TInfoApr& infoApr);
  void GerarInfoPCD(const TInfoPCD& infoPCD);
};

class TS1005CollectionItem : public TeSocialEventoItem<TEvtTabEstab, teS1005> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTabEstab* evtTabEstab() const { return Evento(); }
};

class TS1005Collection : public TeSocialCollection<TS1005CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
