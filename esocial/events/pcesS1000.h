#pragma once
// S-1000, employer information: the employer's registration data with a validity period (name and
// tax classification, legal nature, cooperative, construction, payroll-relief and electronic-register
// flags, a social-assistance exemption certificate, the contact person, the data of a public body,
// the agreement of an international organisation, the software houses, the employer's special
// situation). A table event: included, changed or excluded by validity period.
//
// The lists live in the event set's group Iniciais (Iniciais()->S1000()). The layouts 2.04.01,
// 2.04.02 and 2.05.00 ("2.x") and S-1.0 differ in what infoCadastro holds; the writer follows the
// official schema of each layout.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

// The facts only a legal entity declares (natJurid, indCoop, indConstr, indEntEd) are written for an
// employer with a CNPJ alone (FatoDePJEscrito). S-1.0, indCoop and indConstr: "Validação: O
// preenchimento do campo é exclusivo e obrigatório para PJ.": given by an employer without a CNPJ,
// each is refused naming it (FatoDePJRecusado). 2.x, whose schema says nothing of them, leaves
// them out of such an employer's event and names each given in the Log.
bool FatoDePJEscrito(tpTpInsc TpInscEmpregador);
bool FatoDePJRecusado(TVersaoeSocial Versao, tpTpInsc TpInscEmpregador);

// The public bodies' group infoOP ("Informações relativas a Órgãos Públicos", with infoEFR and
// infoEnte) is 2.x's, and a public body's: an employer of the kind "órgão público" or of one of the
// four federal kinds (executive, legislative, judiciary, autonomous; nrSiafi is the federal
// accounting system's number). The settings tell the kind; no key of the text carries it.
bool EmpregadorOrgaoPublico(TEmpregador TipoEmpregador);

// The rural producer's option (indOpcCP) exists from 2.05.00 on, for some tax classes only: 2.05.00
// writes it for the producers' classes 07, 08 and 21; S-1.0 for 07 and 21 ("Não preencher se
// {classTrib} for diferente de [07, 21]"). Elsewhere an option given is not sent.
bool OpcaoCPEscrita(TVersaoeSocial Versao, tpClassTrib ClassTrib);
// The size of the company (indPorte) is S-1.0's, and not for classes 21 and 22 ("Não preencher se
// {classTrib} = [21, 22]").
bool PorteEscrito(TVersaoeSocial Versao, tpClassTrib ClassTrib);

class TDadosIsencao {
public:
  std::string IdeMinLei;
  std::string NrCertif;
  TDateTime DtEmisCertif = 0;
  TDateTime DtVencCertif = 0;
  std::string NrProtRenov;
  TDateTime DtProtRenov = 0;
  TDateTime DtDou = 0;
  std::string PagDou;
};

class TInfoEFR {
public:
  tpSimNao ideEFR{};
  std::string cnpjEFR;
  bool Informado = false;  // ideEFR given (the group is written even without a CNPJ)
};

class TInfoEnte {
public:
  std::string nmEnte;
  std::string uf;
  int64_t codMunic = 0;
  tpSimNao indRPPS{};
  tpIdeSubteto subteto{};
  double vrSubteto = 0;
};

class TInfoOP {
public:
  std::string nrSiafi;
  TInfoEFR infoEFR;
  TInfoEnte infoEnte;
  bool InfoEFRInst() const { return true; }
  bool InfoEnteInst() const { return true; }
};

class TInfoOrgInternacional {
public:
  tpIndAcordoIsencaoMulta IndAcordoIsenMulta{};
};

class TSoftwareHouseCollectionItem {
public:
  std::string CnpjSoftHouse;
  std::string NmRazao;
  std::string NmCont;
  std::string Telefone;
  std::string email;
};

class TSoftwareHouseCollection : public TeSocialRecordList<TSoftwareHouseCollectionItem> {};

class TSituacaoPJ {
public:
  tpIndSitPJ IndSitPJ{};
};

class TSituacaoPF {
public:
  tpIndSitPF IndSitPF{};
};

namespace pcesS1000 {

class TInfoComplementares {
public:
  TSituacaoPJ& SituacaoPJ() { return FSituacaoPJ.Get(); }
  bool situacaoPJInst() const { return FSituacaoPJ.Inst(); }
  TSituacaoPF& SituacaoPF() { return FSituacaoPF.Get(); }
  bool situacaoPFInst() const { return FSituacaoPF.Inst(); }

private:
  TLazyMember<TSituacaoPJ> FSituacaoPJ;
  TLazyMember<TSituacaoPF> FSituacaoPF;
};

}  // namespace pcesS1000

class TInfoCadastro {
public:
  std::string NmRazao;
  tpClassTrib ClassTrib{};
  std::string NatJurid;
  // The cooperative and building-company indicators start as "not set" (no value of the
  // enumeration): one that nobody set is not written.
  static constexpr TpIndCoop IndCoopNaoInformado = static_cast<TpIndCoop>(-1);
  static constexpr TpIndConstr IndConstrNaoInformado = static_cast<TpIndConstr>(-1);
  TpIndCoop IndCoop = IndCoopNaoInformado;
  TpIndConstr IndConstr = IndConstrNaoInformado;
  bool IndCoopInformado() const { return IndCoop >= icNaoecooperativa && IndCoop <= icOutrasCooperativas; }
  bool IndConstrInformado() const { return IndConstr >= iconNaoeConstrutora && IndConstr <= iconEmpresaConstrutora; }
  TpIndDesFolha IndDesFolha{};
  TpIndOptRegEletron IndOptRegEletron{};
  std::string cnpjEFR;
  TpIndOpcCP IndOpcCP{};
  tpSimNao IndPorte = tpNao;  // only "S" is ever written: tpNao leaves the size undeclared
  tpSimNaoFacultativo IndEntEd{};
  tpSimNaoFacultativo IndEtt{};
  std::string nrRegEtt;

  TDadosIsencao& DadosIsencao() { return FDadosIsencao.Get(); }
  bool dadosIsencaoInst() const { return FDadosIsencao.Inst(); }
  TContato Contato;
  TInfoOP InfoOp;
  bool infoOpInst() const { return true; }
  TInfoOrgInternacional& InfoOrgInternacional() { return FInfoOrgInternacional.Get(); }
  bool infoOrgInternacionalInst() const { return FInfoOrgInternacional.Inst(); }
  TSoftwareHouseCollection SoftwareHouse;
  pcesS1000::TInfoComplementares InfoComplementares;

private:
  TLazyMember<TDadosIsencao> FDadosIsencao;
  TLazyMember<TInfoOrgInternacional> FInfoOrgInternacional;
};

class TInfoEmpregador {
public:
  TIdePeriodo idePeriodo;
  TInfoCadastro& infoCadastro() { return FInfoCadastro.Get(); }
  bool infoCadastroInst() const { return FInfoCadastro.Inst(); }
  TIdePeriodo& novaValidade() { return FNovaValidade.Get(); }
  bool novaValidadeInst() const { return FNovaValidade.Inst(); }

private:
  TLazyMember<TInfoCadastro> FInfoCadastro;
  TLazyMember<TIdePeriodo> FNovaValidade;
};

class TevtInfoEmpregador : public TeSocialEvento {
public:
  explicit TevtInfoEmpregador(TROZodIvavuv* AROZodIvavuv);
  ~TevtInfoEmpregador() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TModoLancamento ModoLancamento = mlInclusao;
  TIdeEvento ideEvento;
  TIdeEmpregador ideEmpregador;
  TInfoEmpregador infoEmpregador;

private:
  void GerarInfoCadastro();
  void GerarDadosIsencao(const TDadosIsencao& d);
  void GerarContatoEmpregador(const TContato& c);
  void GerarInfoOP(const TInfoOP& op);
  void GerarSoftwareHouse(const TSoftwareHouseCollection& lista);
  void GerarInfoComplementares(pcesS1000::TInfoComplementares& ic);
};

class TS1000CollectionItem : public TeSocialEventoItem<TevtInfoEmpregador, teS1000> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TevtInfoEmpregador* evtInfoEmpregador() const { return Evento(); }
};

class TS1000Collection : public TeSocialCollection<TS1000CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
