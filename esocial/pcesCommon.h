#pragma once
// The shared eSocial data model: the root record of every event, the base of every event list,
// the interface of the totalizer holders, and the plain records that many events hold (employer,
// event and worker identification, the worker's personal data, the employment bond and its
// contract, remuneration items, lawsuits, health plans and the RAT/FAP rates).
//
// Conventions every record follows (and the event units follow too):
//  - A record is a plain class with public fields named as the eSocial property. Texts start
//    empty, numbers and dates at 0 (a zero date means "no date"), enumerations at their first
//    value, Booleans false.
//  - A sub-record that always exists is a plain member (`t.Nascimento.dtNascto = ...`).
//  - A sub-record that is optional is created on first access: its getter `Foo()` creates it and
//    returns it (the same object on every later call); `FooInst()` only tells whether it exists,
//    so a writer can skip a group nobody filled. Declare it as `TLazyMember<T>` and expose the two
//    operations (see TAliqGilRat).
//  - A list of records derives from `TeSocialRecordList<TItem>`, an owning object list: `New()`
//    and `Add()` append a new item and return a pointer to it (never null); `GetItem(i)`,
//    `Items(i)` and `[i]` give the item at a zero-based index (an index outside 0..Count()-1
//    raises EArgumentOutOfRange); `SetItem(i, item)` replaces an item (the list takes the new one
//    and frees the old one); `Count()`, `Clear()`, and `for (TItem* item : list)`.
//  - An event list derives from `TeSocialCollection<TItem>`: the same operations, with each new
//    item created with the list's component (`TItem(TROZodIvavuv*)`).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "esocial/pcesConversaoeSocial.h"
#include "framework/ZODaZeze.h"
#include "platform/SysUtils.h"

class TROZodIvavuv;

// ---------------------------------------------------------------------------------------------
// The patterns: optional member, record list, event list
// ---------------------------------------------------------------------------------------------

// An optional sub-record created on first access. Reading through a const owner creates it too:
// reading the property is what creates it, whoever reads; use Inst() to look without creating.
template <class T>
class TLazyMember {
public:
  T& Get() { return Criar(); }
  const T& Get() const { return Criar(); }
  bool Inst() const { return FObj != nullptr; }

private:
  T& Criar() const {
    if (!FObj) FObj = std::make_unique<T>();
    return *FObj;
  }
  mutable std::unique_ptr<T> FObj;
};

// Appends a new object to an owning list and returns it; nothing leaks when appending fails.
template <class TItem, class... TArgs>
TItem* NovoItemLista(TZIDiObjectList<TItem>& lista, TArgs&&... args) {
  auto item = std::make_unique<TItem>(std::forward<TArgs>(args)...);
  TItem* p = item.get();
  lista.Add(p);
  (void)item.release();
  return p;
}

// Owning list of records of one class.
template <class TItem>
class TeSocialRecordList : public TZIDiObjectList<TItem> {
public:
  TeSocialRecordList() : TZIDiObjectList<TItem>(true) {}

  using TZIDiObjectList<TItem>::Add;
  // Appends a new item (with its eager members) and returns it.
  TItem* New() { return NovoItemLista(*this); }
  TItem* Add() { return New(); }
};

// ---------------------------------------------------------------------------------------------
// Root record, event list base, totalizer interface
// ---------------------------------------------------------------------------------------------

// Root of every event: the identifier and the sequence number that goes into it.
class TeSocial {
public:
  virtual ~TeSocial();
  std::string Id;
  int Sequencial = 0;  // 0 asks for a random sequence number in the identifier
};

// Base of every event list (one per event kind) and of the event batch: an owning list whose
// new items are created with the component that owns the list.
template <class TItem>
class TeSocialCollection : public TZIDiObjectList<TItem> {
public:
  explicit TeSocialCollection(TROZodIvavuv* AROZodIvavuv)
      : TZIDiObjectList<TItem>(true), FROZodIvavuv(AROZodIvavuv) {}

  using TZIDiObjectList<TItem>::Add;
  // Appends a new item created with the list's component and returns it.
  TItem* New() { return NovoItemLista(*this, FROZodIvavuv); }
  TItem* Add() { return New(); }

  TROZodIvavuv* ROZodIvavuv() const { return FROZodIvavuv; }

protected:
  TROZodIvavuv* FROZodIvavuv;  // not owned
};

// What the holders of the totalizer events (S-5001 ... S-5013) offer.
class IEventoeSocial {
public:
  virtual ~IEventoeSocial();
  virtual std::string GetXml() const = 0;
  virtual void SetXml(const std::string& Value) = 0;  // stores the text and reads the event from it
  virtual TTipoEvento GetTipoEvento() const = 0;
  virtual IEventoeSocial* GetEvento() = 0;  // the object that carries the event (the holder itself)
};

// ---------------------------------------------------------------------------------------------
// Identification records
// ---------------------------------------------------------------------------------------------

class TInscricao {
public:
  virtual ~TInscricao();
  tpTpInsc TpInsc{};
  std::string NrInsc;
};

class TIdeEmpregador : public TInscricao {
public:
  bool OrgaoPublico = false;
};

class TIdeTransmissor : public TIdeEmpregador {};

class TIdeEvento {
public:
  virtual ~TIdeEvento();
  TpProcEmi ProcEmi{};
  std::string VerProc;
};

class TIdeEvento2 : public TIdeEvento {
public:
  tpIndRetificacao indRetif{};
  std::string NrRecibo;
};

class TIdeEvento3 : public TIdeEvento2 {
public:
  tpIndApuracao IndApuracao{};
  std::string perApur;
};

class TIdeEvento4 {
public:
  tpIndApuracao IndApuracao{};
  std::string perApur;
  TpProcEmi ProcEmi{};
  std::string VerProc;
};

class TIdeEvento5 {
public:
  std::string nrRecArqBase;
  tpIndApuracao IndApuracao{};
  std::string perApur;
};

class TIdePeriodo {
public:
  std::string IniValid;  // "YYYY-MM"
  std::string FimValid;  // "YYYY-MM"; empty = open-ended
};

class TIdeFolhaPagto {
public:
  tpIndApuracao indApuracao{};
  bool indApuracaoInformado = true;  // false: the optional indicator left out (S-1.0)
  std::string perApur;
};

class TideTrabalhador {
public:
  virtual ~TideTrabalhador();
  std::string cpfTrab;
};

class TideTrabalhador2 : public TideTrabalhador {
public:
  std::string nisTrab;
};

class TideTrabSemVinc : public TideTrabalhador2 {
public:
  int codCateg = 0;
  std::string matricula;
};

class TIdeVinculo {
public:
  std::string cpfTrab;
  std::string nisTrab;
  std::string matricula;
  int codCateg = 0;
};

// ---------------------------------------------------------------------------------------------
// Lawsuits and processes (needed by the identification and bond records below)
// ---------------------------------------------------------------------------------------------

class TProcJudTrabCollectionItem {
public:
  tpTpTributo tpTrib{};
  std::string nrProcJud;
  std::string codSusp;
};

class TProcJudTrabCollection : public TeSocialRecordList<TProcJudTrabCollectionItem> {};

class TideTrabalhador3 : public TideTrabalhador {
public:
  TProcJudTrabCollection procJudTrab;
};

// ---------------------------------------------------------------------------------------------
// Worker and personal data
// ---------------------------------------------------------------------------------------------

class TNascimento {
public:
  TDateTime dtNascto = 0;
  int codMunic = 0;
  std::string UF;
  std::string PaisNascto;
  std::string PaisNac;
  std::string NmMae;
  std::string NmPai;
};

class TCTPS {
public:
  std::string NrCtps;
  std::string SerieCtps;
  std::string UfCtps;
};

class TRIC {
public:
  std::string NrRic;
  std::string OrgaoEmissor;
  TDateTime DtExped = 0;
};

class TRG {
public:
  std::string NrRg;
  std::string OrgaoEmissor;
  TDateTime DtExped = 0;
};

class TRNE {
public:
  std::string NrRne;
  std::string OrgaoEmissor;
  TDateTime DtExped = 0;
};

class TOC {
public:
  std::string NrOc;
  std::string OrgaoEmissor;
  TDateTime DtExped = 0;
  TDateTime DtValid = 0;
};

class TCNH {
public:
  std::string nrRegCnh;
  TDateTime DtExped = 0;
  std::string ufCnh;
  TDateTime DtValid = 0;
  TDateTime dtPriHab = 0;
  tpCnh categoriaCnh{};
};

// The six identity documents, always present (a document counts only when its number is filled).
class TDocumentos {
public:
  TCTPS CTPS;
  TRIC RIC;
  TRG RG;
  TRNE RNE;
  TOC OC;
  TCNH CNH;
};

class TBrasil {
public:
  std::string TpLograd;
  std::string DscLograd;
  std::string NrLograd;
  std::string Complemento;
  std::string Bairro;
  std::string Cep;
  int CodMunic = 0;
  std::string UF;
};

class TExterior {
public:
  std::string PaisResid;
  std::string DscLograd;
  std::string NrLograd;
  std::string Complemento;
  std::string Bairro;
  std::string NmCid;
  std::string CodPostal;
};

class TEndereco {
public:
  TBrasil Brasil;
  TExterior Exterior;
};

class TEndExt {
public:
  std::string dscLograd;
  std::string nrLograd;
  std::string complem;
  std::string bairro;
  std::string nmCid;
  std::string codPostal;
};

class TIdePais {
public:
  std::string codPais;
  tpIndNIF indNIF{};
  std::string nifBenef;
};

class TTrabEstrangeiro {
public:
  TDateTime DtChegada = 0;
  tpClassTrabEstrang ClassTrabEstrang{};
  std::string CasadoBr;
  std::string FilhosBr;
  bool Informado = false;  // given without its arrival date (optional from 2.04.02 on): written all the same
};

class TtrabImig {
public:
  tpTmpResid tmpResid{};
  tpCondIng condIng{};
};

class TInfoDeficiencia {
public:
  tpSimNao DefMotora{};
  tpSimNao DefVisual{};
  tpSimNao DefMental{};
  tpSimNao DefIntelectual{};
  tpSimNao DefAuditiva{};
  tpSimNao DefFisica{};
  tpSimNao ReabReadap{};
  tpSimNaoFacultativo infoCota{};  // snfNada: not informed
  std::string Observacao;
  // The group was given (an INI section, or a payroll record's key): with no flag "S" it is not
  // written, and the writer names it in the Log.
  bool Informado = false;
};

// The disability group (infoDeficiencia of S-2200, S-2205 and S-2300): the one rule of the INI
// readers, the writers and the payroll builders.
//  - Written only for a worker with a disability or rehabilitated (a flag "S"). Given with every
//    flag "N" it is not written (absence says the same), and the writer names the group and the
//    keys given in the Log: infoCota and observacao are then not sent either.
//  - S-1.0 infoCota: "Somente pode ser informado [S] se pelo menos um dos campos a seguir estiver
//    preenchido com [S]": "S" with every flag "N" is refused naming infoCota (InfoCotaSemDeficiencia).
//    Earlier layouts: "Esta validação não deve ser realizada quando se tratar de evento enviado em
//    versão do leiaute anterior a S-1.0": not refused, logged with the group.
bool InfoDeficienciaEnviada(const TInfoDeficiencia& Def) noexcept;
bool InfoCotaSemDeficiencia(TVersaoeSocial Versao, const TInfoDeficiencia& Def) noexcept;

class TDependenteCollectionItem {
public:
  tpTpDep tpDep{};
  std::string nmDep;
  TDateTime dtNascto = 0;
  std::string cpfDep;
  tpSimNao depIRRF{};
  tpSimNao depSF{};
  std::string sexoDep;
  tpSimNao incTrab{};
};

class TDependenteCollection : public TeSocialRecordList<TDependenteCollectionItem> {};

class TAposentadoria {
public:
  tpSimNao TrabAposent{};
};

class TContatoTrabalhador {
public:
  std::string FonePrinc;
  std::string FoneAlternat;
  std::string EmailPrinc;
  std::string EmailAlternat;
};

// Contact person of the employer.
class TContato {
public:
  std::string NmCtt;
  std::string CpfCtt;
  std::string FoneFixo;
  std::string FoneCel;
  std::string Email;
};

// Issuer of a professional registration.
class TEmitente {
public:
  std::string nmEmit;
  tpIdeOC ideOC{};
  std::string nrOc;
  std::string ufOC;
};

// Person responsible for the information.
class TIdeRespInf {
public:
  std::string nmResp;
  std::string cpfResp;
  std::string telefone;
  std::string email;
};

class TTrabalhador {
public:
  std::string CpfTrab;
  std::string NisTrab;
  std::string NmTrab;
  std::string Sexo;  // one-letter code
  int RacaCor = 0;
  int EstCiv = 0;
  std::string GrauInstr;  // two-character code
  std::string nmSoc;
  tpSimNaoFacultativo IndPriEmpr{};  // snfNada: not informed
  std::string PaisNac;
  TNascimento Nascimento;
  TDocumentos Documentos;
  TEndereco Endereco;
  TTrabEstrangeiro TrabEstrangeiro;
  TInfoDeficiencia InfoDeficiencia;
  TDependenteCollection Dependente;
  TAposentadoria Aposentadoria;
  TContatoTrabalhador Contato;
  bool ExtrangeiroSN = false;  // true: the foreign address is written instead of the Brazilian one
  TtrabImig trabImig;
};

// ---------------------------------------------------------------------------------------------
// Employment bond and contract
// ---------------------------------------------------------------------------------------------

class TInfoDecJud {
public:
  std::string nrProcJud;
};

class TFGTS {
public:
  tpOpcFGTS OpcFGTS{};
  TDateTime DtOpcFGTS = 0;
};

class TIdeEstabVinc : public TInscricao {};

class TIdeTomadorServ : public TInscricao {
public:
  TIdeEstabVinc ideEstabVinc;
};

class TIdeTrabSubstituidoCollectionItem {
public:
  std::string CpfTrabSubst;
};

class TIdeTrabSubstituidoCollection : public TeSocialRecordList<TIdeTrabSubstituidoCollectionItem> {};

class TAprend : public TInscricao {};

class TTrabTemporario {
public:
  int hipLeg = 0;
  std::string justContr;
  tpInclContr tpinclContr{};
  std::string justProrr;
  TIdeTomadorServ IdeTomadorServ;
  TIdeTrabSubstituidoCollection IdeTrabSubstituido;
};

class TInfoCeletista {
public:
  TDateTime DtAdm = 0;
  tpTpAdmissao TpAdmissao{};
  tpTpIndAdmissao IndAdmissao{};
  std::string nrProcTrab;
  tpTpRegJor TpRegJor{};
  tpNatAtividade NatAtividade{};
  int dtBase = 0;  // month of the category's base date, 1 to 12
  std::string cnpjSindCategProf;
  TFGTS FGTS;
  TTrabTemporario TrabTemporario;
  TAprend aprend;
};

class TInfoEstatutario {
public:
  tpIndProvim indProvim{};
  tpTpProv tpProv{};
  TDateTime dtNomeacao = 0;
  TDateTime dtPosse = 0;
  TDateTime dtExercicio = 0;
  ::tpPlanRP tpPlanRP{};  // the field shares its name with its type
  TInfoDecJud infoDecJud;
  tpSimNaoFacultativo indTetoRGPS{};
  tpSimNaoFacultativo indAbonoPerm{};
  TDateTime dtIniAbono = 0;
  bool tpPlanRPInformado = false;  // given (S-1.0, where "0" is a plan): written whatever its code
};

// Both regimes always exist; the writer decides which one is written.
class TInfoRegimeTrab {
public:
  TInfoCeletista InfoCeletista;
  TInfoEstatutario InfoEstatutario;
};

class TRemuneracao {
public:
  double VrSalFx = 0;
  tpUndSalFixo UndSalFixo{};
  std::string DscSalVar;
  bool Omitido = false;  // the group is not sent (a text that gives none where the layout lets it go)
  bool Informado = false;  // given by an INI text (its section gave a value): written even with vrSalFx 0
  // The optional pay of a worker without a bond (S-2300, S-2306) is written when it has an amount,
  // when it is "not applicable" (whose amount is 0), and whenever the text gave it.
  bool Escrita() const { return VrSalFx > 0 || UndSalFixo == sfNaoaplicavel || Informado; }
};

class TDuracao {
public:
  tpTpContr TpContr{};
  TDateTime dtTerm = 0;
  tpSimNaoFacultativo clauAssec{};  // snfNada: not informed
  std::string objDet;
  bool Omitido = false;  // the group is not sent (a text that gives none where the layout lets it go)
};

class TLocalTrabGeral {
public:
  tpTpInsc TpInsc{};
  std::string NrInsc;
  std::string DescComp;
};

class TLocalTrabDom {
public:
  std::string TpLograd;
  std::string DscLograd;
  std::string NrLograd;
  std::string Complemento;
  std::string Bairro;
  std::string Cep;
  int CodMunic = 0;
  std::string Uf;
};

class TLocalTrabalho {
public:
  TLocalTrabGeral LocalTrabGeral;
  TLocalTrabDom LocalTrabDom;
};

class THorarioCollectionItem {
public:
  tpTpDia Dia{};
  std::string CodHorContrat;
};

class THorarioCollection : public TeSocialRecordList<THorarioCollectionItem> {};

class THorarioIntervaloCollectionItem {
public:
  tpTpIntervalo tpInterv{};
  int durInterv = 0;
  std::string iniInterv;
  std::string termInterv;
};

class THorarioIntervaloCollection : public TeSocialRecordList<THorarioIntervaloCollectionItem> {};

class THorContratual {
public:
  double qtdHrsSem = 0;
  tpTpJornada tpJornada{};
  std::string dscTpJorn;
  tpTmpParc tmpParc{};
  THorarioCollection horario;
  std::string dscJorn;
  tpSimNaoFacultativo horNoturno{};  // snfNada: not informed
  // The working hours were given (a key of their own, from an INI section or a payroll record): the
  // group is written also where the layout does not require it (HorContratualEnviado).
  bool Informado = false;
};

// Whether the group of a worker under the labour laws (infoCeletista) is written: it goes with its
// union's CNPJ, which the layout requires in it. The one rule of the writers, the INI readers and the
// payroll builders wherever they ask whether the bond is a CLT one. The CNPJ is read as the writer
// writes it: one of blanks alone is none.
bool GrupoCeletistaEnviado(const TInfoCeletista& Celetista) noexcept;

// The contractual working hours (horContratual of S-2200 and S-2206): the one rule of the INI
// readers, the writers and the payroll builders.
//  - Required of a worker under the labour laws (the CLT group is written: GrupoCeletistaEnviado)
//    under a schedule (its tpRegJor 1): 2.x "O preenchimento é obrigatório se {tpRegJor} = [1]"; S-1.0 S-2206
//    "O (se tpRegJor = [1])"; S-1.0 S-2200 only while no termination is given (DtDeslig): "O (se
//    tpRegJor = [1] e se grupo desligamento não estiver preenchido)", "F (nos demais casos)". 2.x
//    has no such exception. Where required, its required keys are demanded even when none is given.
//  - Optional otherwise in every layout (minOccurs 0, "OC", "F"): written when given (Informado,
//    or schedule days where the layout writes them), its required keys then demanded; never made
//    of defaults when nothing is given.
//  - The days (horario) exist in 2.x only. Given in S-1.0 they demand nothing, and the writer names
//    them in the Log as not sent.
bool HorarioNoLeiaute(TVersaoeSocial Versao) noexcept;
bool HorContratualExigido(TVersaoeSocial Versao, const TInfoCeletista& Celetista, TDateTime DtDeslig) noexcept;
// Whether the group is written: required, or given (Informado, or ComHorario: schedule days given).
bool HorContratualEnviado(TVersaoeSocial Versao, const TInfoCeletista& Celetista, TDateTime DtDeslig,
                          bool Informado, bool ComHorario) noexcept;
// The object of a contract for a determined fact (objDet, with tpContr 3) exists from 2.05.00 on:
// 2.04.01 and 2.04.02 have no such element (given there, the writer names it in the Log).
bool ObjDetNoLeiaute(TVersaoeSocial Versao) noexcept;

// What a layout asks of a group that a code of the bond decides: nothing (Livre: "OC", "F", or no
// rule, as in every 2.x layout), the group present (Exigido: "O") or absent (Vedado: "N").
enum class TExigenciaGrupo { Livre, Exigido, Vedado };
// The succession of the bond (sucessaoVinc), S-1.0: "O (se tpAdmissao = [2, 3, 4, 7] ou tpProv = [5,
// 8]); N (nos demais casos)". TpAdmissao and TpProv are the codes given ("" for a regime group not
// given).
TExigenciaGrupo SucessaoVincExigencia(TVersaoeSocial Versao, std::string_view TpAdmissao,
                                      std::string_view TpProv) noexcept;
// The regime groups of an admission (S-2200), by its labour regime, S-1.0: infoCeletista "O (se
// tpRegTrab = [1]); N (nos demais casos)", infoEstatutario "O (se tpRegTrab = [2]); N (nos demais
// casos)". 2.x: Livre.
TExigenciaGrupo InfoCeletistaExigencia(TVersaoeSocial Versao, tpTpRegTrab TpRegTrab) noexcept;
TExigenciaGrupo InfoEstatutarioExigencia(TVersaoeSocial Versao, tpTpRegTrab TpRegTrab) noexcept;
// The groups the worker's category (codCateg) decides, S-1.0 (2.x has no such rule: Livre). In the
// admission (S-2200) a termination given (Desligado) makes each of them optional ("F (nos demais
// casos)"); a contract change (S-2206) has none.
// The apprentice's contracting employer (aprend): S-2200 "N (se codCateg for diferente de [103]); OC
// (se codCateg = [103] e se grupo desligamento não estiver preenchido); F (nos demais casos)",
// S-2206 "OC (se codCateg = [103]); N (nos demais casos)".
TExigenciaGrupo AprendExigencia(TVersaoeSocial Versao, int CodCateg) noexcept;
// The temporary work (trabTemporario; the contract change's extension of it): S-2200 "N (se codCateg
// for diferente de [106]); O (se codCateg = [106] e se grupo desligamento não estiver preenchido); F
// (nos demais casos)", S-2206 "OC (se codCateg = [106]); N (nos demais casos)" (Admissao false).
TExigenciaGrupo TrabTemporarioExigencia(TVersaoeSocial Versao, int CodCateg, bool Admissao, bool Desligado) noexcept;
// The domestic or temporary worker's address (localTempDom, the text's [localTrabDom]): S-2200 "N (se
// codCateg for diferente de [104, 106]); O (se codCateg = [104, 106] e se grupo desligamento não
// estiver preenchido); F (nos demais casos)", S-2206 "O (se codCateg = [104, 106]); N (nos demais
// casos)".
TExigenciaGrupo LocalTempDomExigencia(TVersaoeSocial Versao, int CodCateg, bool Desligado) noexcept;
// The employer's establishment where the worker works (localTrabGeral): S-2200 "N (se codCateg =
// [104]); O (se codCateg for diferente de [104] e se grupo desligamento não estiver preenchido); F
// (nos demais casos)", S-2206 "O (se codCateg for diferente de [104]); N (nos demais casos)".
TExigenciaGrupo LocalTrabGeralExigencia(TVersaoeSocial Versao, int CodCateg, bool Desligado) noexcept;

class TDescAtividadeCollectionItem {
public:
  std::string descAtivDesemp;
};

class TDescAtividadeCollection : public TeSocialRecordList<TDescAtividadeCollectionItem> {};

class TInfoAtivDesemp {
public:
  TDescAtividadeCollection DescAtividade;
};

class TFiliacaoSindicalItem {
public:
  std::string CnpjSindTrab;
};

// Union memberships of the worker.
class TFiliacaoSindical : public TeSocialRecordList<TFiliacaoSindicalItem> {};

class TAlvaraJudicial {
public:
  std::string NrProcJud;
};

class TObservacoesCollectionItem {
public:
  std::string observacao;
};

class TObservacoesCollection : public TeSocialRecordList<TObservacoesCollectionItem> {};

class TtreiCapCollectionItem {
public:
  int codTreiCap = 0;  // four-digit training code
};

class TtreiCapCollection : public TeSocialRecordList<TtreiCapCollectionItem> {};

class TInfoContrato {
public:
  // Position codes of the 2.x layouts.
  std::string CodCargo;
  std::string CodFuncao;
  std::string codCarreira;
  TDateTime dtIngrCarr = 0;
  // Position texts of the S-1.0 layout.
  std::string nmCargo;
  std::string CBOCargo;
  TDateTime dtIngrCargo = 0;
  std::string nmFuncao;
  std::string CBOFuncao;
  tpSimNaoFacultativo acumCargo{};
  int CodCateg = 0;
  TRemuneracao Remuneracao;
  TDuracao Duracao;
  TLocalTrabalho LocalTrabalho;
  THorContratual HorContratual;
  TInfoAtivDesemp InfoAtivDesemp;
  TFiliacaoSindical FiliacaoSindical;
  TAlvaraJudicial AlvaraJudicial;
  TObservacoesCollection observacoes;

  TtreiCapCollection& treiCap() { return FtreiCap.Get(); }
  const TtreiCapCollection& treiCap() const { return FtreiCap.Get(); }
  bool treiCapInst() const { return FtreiCap.Inst(); }

private:
  TLazyMember<TtreiCapCollection> FtreiCap;
};

class TcargoFuncao {
public:
  std::string codCargo;
  std::string codFuncao;
  std::string nmCargo;
  std::string CBOCargo;
  std::string nmFuncao;
  std::string CBOFuncao;
};

namespace pcesCommon {

// Succession of the bond. The S-1.0 names (tpInsc, nrInsc) and the 2.x names (tpInscAnt(),
// cnpjEmpregAnt()) are one value each: `s.cnpjEmpregAnt() = "..."` sets nrInsc.
class TSucessaoVinc {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  std::string matricAnt;
  TDateTime dtTransf = 0;
  std::string observacao;

  tpTpInsc& tpInscAnt() { return tpInsc; }
  const tpTpInsc& tpInscAnt() const { return tpInsc; }
  std::string& cnpjEmpregAnt() { return nrInsc; }
  const std::string& cnpjEmpregAnt() const { return nrInsc; }
};

}  // namespace pcesCommon

// Successor company of a termination. cnpjSucessora() is nrInsc and tpInscSuc() is tpInsc.
class TSucessaoVinc2 {
public:
  std::string nrInsc;
  tpTpInsc tpInsc{};

  std::string& cnpjSucessora() { return nrInsc; }
  const std::string& cnpjSucessora() const { return nrInsc; }
  tpTpInsc& tpInscSuc() { return tpInsc; }
  const tpTpInsc& tpInscSuc() const { return tpInsc; }
};

class TtransfDom {
public:
  std::string cpfSubstituido;
  std::string matricAnt;
  TDateTime dtTransf = 0;
};

class TMudancaCPF {
public:
  std::string cpfAnt;
  std::string matricAnt;
  TDateTime dtAltCPF = 0;
  std::string observacao;
};

class TMudancaCPF2 {
public:
  std::string cpfAnt;
  TDateTime dtAltCPF = 0;
  std::string observacao;
  std::string matricAnt;
};

class TMudancaCPF3 {
public:
  std::string novoCPF;
};

class TAfastamento {
public:
  virtual ~TAfastamento();
  TDateTime DtIniAfast = 0;
  tpMotivosAfastamento codMotAfast{};
};

class TDesligamento {
public:
  TDateTime DtDeslig = 0;
};

class TInfoASO {
public:
  TDateTime DtAso = 0;
  std::string NrCRM;
  std::string UfCRM;
};

class Tcessao {
public:
  TDateTime dtIniCessao = 0;
};

class TQuarentena {
public:
  TDateTime dtFimQuar = 0;
};

class TinfoRegCTPS {
public:
  std::string CBOCargo;
  double vrSalFx = 0;
  tpUndSalFixo undSalFixo{};
  tpTpContr tpContr{};
  TDateTime dtTerm = 0;
};

class TinstEnsino {
public:
  std::string cnpjInstEnsino;
  std::string nmRazao;
  std::string dscLograd;
  std::string nrLograd;
  std::string bairro;
  std::string Cep;
  int codMunic = 0;
  std::string Uf;
};

class TageIntegracao {
public:
  std::string cnpjAgntInteg;
  std::string nmRazao;
  std::string dscLograd;
  std::string nrLograd;
  std::string bairro;
  std::string Cep;
  int codMunic = 0;
  std::string Uf;
};

class TsupervisorEstagio {
public:
  std::string cpfSupervisor;
  std::string nmSuperv;
};

class TinfoEstagiario {
public:
  tpNatEstagio natEstagio{};
  tpNivelEstagio nivEstagio{};
  bool nivEstagioInformado = true;  // false: the optional level left out (S-1.0 outside category 901)
  std::string areaAtuacao;
  std::string nrApol;
  double vlrBolsa = 0;
  TDateTime dtPrevTerm = 0;
  TinstEnsino instEnsino;
  TageIntegracao ageIntegracao;
  TsupervisorEstagio supervisorEstagio;
};

class TVinculo {
public:
  std::string matricula;
  tpTpRegTrab tpRegTrab{};
  tpTpRegPrev tpRegPrev{};
  std::string nrRecInfPrelim;
  tpSimNao cadIni{};
  TInfoRegimeTrab infoRegimeTrab;
  TInfoContrato infoContrato;
  pcesCommon::TSucessaoVinc sucessaoVinc;
  TtransfDom transfDom;
  TAfastamento afastamento;
  TDesligamento desligamento;
  TInfoASO infoASO;
  TMudancaCPF mudancaCPF;
  Tcessao cessao;
};

// ---------------------------------------------------------------------------------------------
// Remuneration, processes and health plans
// ---------------------------------------------------------------------------------------------

// One payroll line. `matricula` is carried for the caller and not written.
class TRubricaCollectionItem {
public:
  std::string matricula;
  std::string codRubr;
  std::string ideTabRubr;
  double qtdRubr = 0;
  double fatorRubr = 0;
  double vrUnit = 0;
  double vrRubr = 0;
  tpIndApurIR indApurIR{};
};

class TRubricaCollection : public TeSocialRecordList<TRubricaCollectionItem> {};

class TDetPlanoCollectionItem {
public:
  tpTpDep tpDep{};
  std::string cpfDep;
  TDateTime dtNascto = 0;
  std::string nmDep;
  double vlrPgDep = 0;
};

class TDetPlanoCollection : public TeSocialRecordList<TDetPlanoCollectionItem> {};

class TDetOperCollectionItem {
public:
  std::string cnpjOper;
  std::string regANS;
  double vrPgTit = 0;
  TDetPlanoCollection detPlano;
};

class TDetOperCollection : public TeSocialRecordList<TDetOperCollectionItem> {};

class TInfoSaudeColet {
public:
  TDetOperCollection detOper;
};

class TInfoAgNocivo {
public:
  tpGrauExp grauExp{};
};

class TinfoSimples {
public:
  tpIndSimples indSimples{};
};

class TideEstabLotItem {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  std::string codLotacao;
  TRubricaCollection detVerbas;

  TInfoSaudeColet& infoSaudeColet() { return FinfoSaudeColet.Get(); }
  const TInfoSaudeColet& infoSaudeColet() const { return FinfoSaudeColet.Get(); }
  bool infoSaudeColetInst() const { return FinfoSaudeColet.Inst(); }
  TInfoAgNocivo& infoAgNocivo() { return FinfoAgNocivo.Get(); }
  const TInfoAgNocivo& infoAgNocivo() const { return FinfoAgNocivo.Get(); }
  bool infoAgNocivoInst() const { return FinfoAgNocivo.Inst(); }
  TinfoSimples& infoSimples() { return FinfoSimples.Get(); }
  const TinfoSimples& infoSimples() const { return FinfoSimples.Get(); }
  bool infoSimplesInst() const { return FinfoSimples.Inst(); }

private:
  TLazyMember<TInfoSaudeColet> FinfoSaudeColet;
  TLazyMember<TInfoAgNocivo> FinfoAgNocivo;
  TLazyMember<TinfoSimples> FinfoSimples;
};

namespace pcesCommon {

class TideEstabLotCollection : public TeSocialRecordList<TideEstabLotItem> {};

}  // namespace pcesCommon

// Base of the remuneration items of the payroll events.
class TRemunPerCollectionItem {
public:
  virtual ~TRemunPerCollectionItem();
  std::string matricula;
  TRubricaCollection itensRemun;

  TInfoSaudeColet& infoSaudeColet() { return FinfoSaudeColet.Get(); }
  const TInfoSaudeColet& infoSaudeColet() const { return FinfoSaudeColet.Get(); }
  bool infoSaudeColetInst() const { return FinfoSaudeColet.Inst(); }

private:
  TLazyMember<TInfoSaudeColet> FinfoSaudeColet;
};

class TRemunOutrEmprCollectionItem {
public:
  tpTpInsc tpInsc{};
  std::string nrInsc;
  int codCateg = 0;
  double vlrRemunOE = 0;
};

class TRemunOutrEmprCollection : public TeSocialRecordList<TRemunOutrEmprCollectionItem> {};

class TInfoMV {
public:
  tpIndMV indMV{};
  TRemunOutrEmprCollection remunOutrEmpr;
};

class TVerbasResc {
public:
  virtual ~TVerbasResc();

  TProcJudTrabCollection& procJudTrab() { return FprocJudTrab.Get(); }
  const TProcJudTrabCollection& procJudTrab() const { return FprocJudTrab.Get(); }
  bool procJudTrabInst() const { return FprocJudTrab.Inst(); }
  TInfoMV& infoMV() { return FinfoMV.Get(); }
  const TInfoMV& infoMV() const { return FinfoMV.Get(); }
  bool infoMVInst() const { return FinfoMV.Inst(); }

private:
  TLazyMember<TProcJudTrabCollection> FprocJudTrab;
  TLazyMember<TInfoMV> FinfoMV;
};

class TPensaoAlimCollectionItem {
public:
  std::string cpfBenef;
  TDateTime dtNasctoBenef = 0;
  std::string nmBenefic;
  double vlrPensao = 0;
};

class TPensaoAlimCollection : public TeSocialRecordList<TPensaoAlimCollectionItem> {};

// Lawsuit summaries of the rural production events.
class TInfoProcJudItem {
public:
  tpTpProc tpProc{};
  tpTpTributo tpTrib{};
  std::string nrProcJud;
  int64_t codSusp = 0;  // up to 14 digits
  double vrCPNRet = 0;
  double vrRatNRet = 0;
  double vrSenarNRet = 0;
  double vrCPSusp = 0;
  double vrRatSusp = 0;
  double vrSenarSusp = 0;
};

class TInfoProcJudCollection : public TeSocialRecordList<TInfoProcJudItem> {};

class TInfoProcJItem {
public:
  std::string nrProcJud;
  int64_t codSusp = 0;  // up to 14 digits
  double vrCPNRet = 0;
  double vrRatNRet = 0;
  double vrSenarNRet = 0;
};

class TInfoProcJCollection : public TeSocialRecordList<TInfoProcJItem> {};

// Invoice of rural production.
class TNfsItem {
public:
  std::string serie;
  std::string nrDocto;
  TDateTime dtEmisNF = 0;
  double vlrBruto = 0;
  double vrCPDescPR = 0;
  double vrRatDescPR = 0;
  double vrSenarDesc = 0;
};

class TNfsColecao : public TeSocialRecordList<TNfsItem> {};

class TProcesso {
public:
  virtual ~TProcesso();
  std::string nrProc;
  std::string codSusp;
};

class TProcAdmJudRat : public TProcesso {
public:
  tpTpProc tpProc{};
};

class TProcAdmJudFap : public TProcesso {
public:
  tpTpProc tpProc{};
};

// RAT/FAP rates of an establishment, with the optional processes behind them.
class TAliqGilRat {
public:
  tpAliqRat AliqRat{};
  double Fap = 0;
  double AliqRatAjust = 0;
  // S-1.0 has the rate and the FAP optional, each with a rule on a value the program cannot judge
  // (the legislation's rate for the CNAE, the authority's factor): a given one is sent, with or
  // without its process, and one not given is left out. 2.x writes both always.
  bool AliqRatDada = false;
  bool FapDado = false;
  bool AliqRatAjustDado = false;

  TProcAdmJudRat& ProcAdmJudRat() { return FProcAdmJudRat.Get(); }
  const TProcAdmJudRat& ProcAdmJudRat() const { return FProcAdmJudRat.Get(); }
  bool procAdmJudRatInst() const { return FProcAdmJudRat.Inst(); }
  TProcAdmJudFap& ProcAdmJudFap() { return FProcAdmJudFap.Get(); }
  const TProcAdmJudFap& ProcAdmJudFap() const { return FProcAdmJudFap.Get(); }
  bool procAdmJudFapInst() const { return FProcAdmJudFap.Inst(); }

private:
  TLazyMember<TProcAdmJudRat> FProcAdmJudRat;
  TLazyMember<TProcAdmJudFap> FProcAdmJudFap;
};
