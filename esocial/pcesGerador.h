#pragma once
// The base of every eSocial event class. It owns the XML writer into which an event writes itself,
// builds the 36-character event identifier, opens and closes the eSocial root element with the
// event's namespace, signs the event with the employer's certificate through the component's
// security facade, validates the signed text against the event's schema and saves it to a file.
// The shared group writers (identification, worker, bond, remuneration, contract groups) are
// protected members of this class too.
//
// An event class derives from TeSocialEvento, is created with the component and implements
// GerarXML with the frame GerarXMLEvento:
//
//   bool TEvtAdmissao::GerarXML() {
//     return GerarXMLEvento("evtAdmissao", ideEmpregador.NrInsc, [&] {
//       GerarIdeEvento2(ideEvento);           // identification groups
//       GerarIdeEmpregador(ideEmpregador);
//       ...                                   // the event's own groups
//     });
//   }
//
// The event groups then drive the public operations: Assinar (XML, element name), the XML setter
// with the signed text, Validar (schema), SaveToFile.
//
// The event identifier: "ID", the inscription kind ("1" when the inscription has 8 or 14 digits,
// else "2"), 14 digits of the inscription (the first 8 digits, the CNPJ root, for the employer
// kinds tePessoaJuridica and teOrgaoPublico; all digits for the others; zero-filled on the right,
// cut to 14), the emission date and time to the second (YYYYMMDDhhnnss) and a 5-digit sequence
// number. Punctuation in the inscription is dropped first. Sequence 0 takes a random number from
// 0 to 99998, drawn again when this process already gave that number to the same employer in the
// same second; a given sequence number already given so moves on to the next free one. Events
// written together therefore never share an identifier.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "esocial/ROZodIvavuv.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "framework/pcnGerador.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"

// The employer kind whose number rule an event's own inscription follows, for a component
// configured with the kind Configurado: a CPF is a natural person's whole number whatever kind is
// configured (a rural producer's event sent by a legal entity's program); any other
// inscription follows the configured kind.
TEmpregador EmpregadorDaInscricao(TEmpregador Configurado, tpTpInsc TpInsc);
// Whether the employer kind writes the 8-digit root of its CNPJ (legal entities and the public
// bodies identified by the root) rather than the whole number.
bool InscricaoPelaRaiz(TEmpregador TipoEmpregador);

// The 36-character event identifier for an employer kind, emission date-time, inscription (CNPJ
// or CPF, punctuation allowed) and sequence number (0: random; otherwise its rightmost 5 digits,
// or the next free number when those were given already to the employer in that second).
// The inscription kind is the number's: "1" (CNPJ) for 8 or 14 digits, "2" (CPF) otherwise; the
// 14 inscription digits follow that kind (EmpregadorDaInscricao): a CNPJ root or the whole
// number, padded on the right with zeros.
// Random draws use platform::CurrentClock().Random.
std::string GerarIdentificadorEvento(TEmpregador TipoEmpregador, TDateTime emissao, std::string_view CNPJF,
                                     int sequencial);
// Forgets the identifiers given so far (the random draws start over without history).
void EsquecerIdentificadoresGerados();

// The values of the attribute form of some groups (S-1250 from 2.05.00 on, the invoices): one
// writer for every event that writes it.
namespace pcesGerador {
// Appends ` nome="valor"` to an opening tag, the value escaped for an attribute (the XML special
// characters as entities, tab and line breaks as character references, other control characters
// dropped; a text that is not valid UTF-8 read as Windows-1252).
void AnexarAtributo(std::string& tag, std::string_view nome, std::string_view valor);
// An amount with two decimals and "." whatever the regional settings ("1234.50").
std::string Valor2(double v);
// A date as YYYY-MM-DD; the zero date gives the empty text; a value that is no date-time raises
// EConvertError.
std::string DataISO(TDateTime d);
}  // namespace pcesGerador

class TeSocialEvento : public TeSocial {
public:
  // A null component raises Exception "Parâmetro AROzodIvavuv precisa ser do tipo TROZodIvavuv.".
  explicit TeSocialEvento(TROZodIvavuv* AROZodIvavuv);
  ~TeSocialEvento() override;
  TeSocialEvento(const TeSocialEvento&) = delete;
  TeSocialEvento& operator=(const TeSocialEvento&) = delete;

  // Writes the event's document into XML (unsigned); true when something was written. Every
  // event class implements it with GerarXMLEvento.
  virtual bool GerarXML() = 0;

  // The event identifier; an Id of exactly 36 characters is returned unchanged.
  std::string GerarChaveEsocial(TDateTime emissao, const std::string& CNPJF, int sequencial);

  // Signs an event text with the component's certificate (enveloped signature of the whole
  // document, RSA-SHA256, the Signature element last in eSocial) and returns the signed text. With
  // Configuracoes.Arquivos.Salvar on, the text is also written to PathSalvar + NomeEvento + ".xml".
  // A crypto back end other than cryOpenSSL/cryWinCrypt, or a signer other than
  // xsXmlSec/xsLibXml2, raises EROZodIvavuvException before anything is signed.
  std::string Assinar(const std::string& XMLEvento, const std::string& NomeEvento);

  // The event's current text: as generated, then as signed.
  const std::string& XML() const { return FXML ? *FXML : TextoVazio(); }
  // The same text, shared (never changed in place: a new text replaces it). Null when none.
  const std::shared_ptr<const std::string>& XMLCompartilhado() const { return FXML; }
  // Stores the text. A text without signature is signed (its kind found in the text), its Id read
  // back and the signed text validated against the kind's schema; a text whose kind cannot be
  // found raises EROZodIvavuvException. A signed text is only stored.
  void SetXML(const std::string& Value);

  // Validates the signed text against PathSchemas + SchemaToStr(Schema) + "-v" + the configured
  // version + ".xsd". A failure sets ErroValidacao / ErroValidacaoCompleto, writes the error file
  // (with Arquivos.Salvar) and raises EROZodIvavuvException (the full text with ExibirErroSchema).
  // An event not signed yet raises EROZodIvavuvException "Evento não assinado: " + schema name.
  void Validar(TeSocialSchema Schema);

  // Writes XML to the path with its extension replaced by ".xml" (folders created when missing).
  // Returns the identity of the file written, taken from the file as it was written.
  platform::FileIdentity SaveToFile(const std::string& CaminhoArquivo) const;

  const std::string& Alertas() const { return FAlertas; }
  // What the event's INI text gave that no reader read (TLeitorIniEvento::LinhasNaoLidas): added to
  // the alerts, and to AlertasLeiaute, of every GerarXML after the load, each behind the event code.
  // Each line: its section (the alert's tag) and its text.
  void DefinirLinhasNaoLidas(std::vector<std::pair<std::string, std::string>> Linhas) {
    FLinhasNaoLidas = std::move(Linhas);
  }
  // The alerts of the last GerarXML for data given that its layout has no place for (also among
  // the writer's alerts); the event groups pass them to the component's log.
  const TStringList& AlertasLeiaute() const { return FAlertasLeiaute; }
  const std::string& ErroValidacao() const { return FErroValidacao; }
  const std::string& ErroValidacaoCompleto() const { return FErroValidacaoCompleto; }

  TVersaoeSocial VersaoDF = ve02_04_01;  // the layout the event was last written for
  TGerador Gerador;                      // the XML writer of the event
  TeSocialSchema schema = schErro;       // kept for the event classes

  TROZodIvavuv* ROZodIvavuv() const { return FROZodIvavuv; }

protected:
  TConfiguracoeseSocial& Configuracoes() const { return *FROZodIvavuv->Configuracoes(); }

  // The frame of every event's GerarXML:
  //  1. the writer starts a new document (text, alerts and path of open groups emptied);
  //  2. VersaoDF := the configured layout version;
  //  3. Id := GerarChaveEsocial(now, NrInsc, Sequencial);
  //  4. the declaration, <eSocial xmlns="..."> and <evento Id="...">;
  //  5. Grupos() writes the identification groups and the event's own groups;
  //  6. the event element and eSocial are closed and XML := the writer's text.
  // An Exception raised on the way comes back as Exception(Redacao(Id) + message); without a
  // wording of its own, as Exception("ID: " + Id + CR LF + " " + message).
  // Returns true when the writer's text is not empty.
  using TRedacaoErro = std::function<std::string(const std::string& Id)>;
  bool GerarXMLEvento(const std::string& evento, const std::string& NrInsc, const std::function<void()>& Grupos,
                      const TRedacaoErro& Redacao = {});
  // The usual wording of a failure: "ID: " + Id + CR LF + " ".
  static std::string RedacaoErroPadrao(const std::string& Id);

  // Writes the XML declaration and opens eSocial with the event's namespace (also given to the
  // facade as NameSpaceURI).
  void GerarInicioEsocial(const std::string& evento);
  void GerarFimEsocial();

  // The signed text as the signer returned it (with its declaration); the very text of FXML while
  // FXML is that text.
  const std::string& XMLAssinado() const;
  std::string FAlertas;
  TStringList FAlertasLeiaute;
  std::string FTagEvento;  // the event element of the last GerarXML
  std::string FErroValidacao;
  std::string FErroValidacaoCompleto;
  std::shared_ptr<const std::string> FXML;
  TROZodIvavuv* FROZodIvavuv;  // not owned

private:
  // FXML := Value, keeping the signed text once (see XMLAssinado).
  void GuardarXML(std::string Value);
  static const std::string& TextoVazio();
  // The alert Texto under the tag Grupo, kept in AlertasLeiaute (once per writing with UmaPorEvento).
  void AlertarDadoNaoEnviado(std::string_view Grupo, const std::string& Texto, bool UmaPorEvento);
  // The event's code ("S-1010") from its element, for the alerts.
  std::string CodigoDoEvento() const;
  std::vector<std::pair<std::string, std::string>> FLinhasNaoLidas;
  std::shared_ptr<const std::string> FXMLAssinado;
  // The signer's tree of the signed text, from the signature to the first validation.
  TArvoreAssinada FArvoreAssinada;

  // ---- Shared group writers of the events (pcesGeradorGrupos.cpp) ------------------------------------
protected:
  // Each writes through Gerador, testing the event's VersaoDF ("2.x": ve02_04_01 to ve02_05_00;
  // "S-1.0": veS01_00_00). A group whose presence rule fails writes nothing at all. A list writer
  // writes every item and, above the list's maximum, adds one alert (writing goes on).
  // Identification and mode groups.
  void GerarInicioModoLancamento(TModoLancamento pModoLancamento);  // "inclusao", "alteracao", "exclusao"
  void GerarFimModoLancamento(TModoLancamento pModoLancamento);
  void GerarIdeEvento(const TIdeEvento& pEvt, bool GeraGrupo = true);
  void GerarIdeEvento2(const TIdeEvento2& pEvt, bool GeraGrupo = true, bool GeraRetif = true);
  // The periodic identification; IndRetif false leaves out indRetif and nrRecibo, IndApuracao false
  // leaves out indApuracao (the monthly events of S-1.0 whose schema has none).
  void GerarIdeEvento3(const TIdeEvento3& pEvt, bool IndRetif = true, bool IndApuracao = true);
  void GerarIdeEvento4(const TIdeEvento4& pEvt);
  void GerarIdeEmpregador(const TIdeEmpregador& pEmp);
  void GerarIdePeriodo(const TIdePeriodo& pIdePeriodo, std::string_view GroupName = "idePeriodo");
  // The information group of a table event (Info: "infoHorContratual" ...): the mode group, the
  // identification group (Identificacao, in every mode), then, unless in exclusion, the data
  // groups (Dados) and, in alteration only, NovaValidade under "novaValidade" when given (nullptr
  // when the event's lazy group was never made); every group closed.
  void GerarInfoTabela(std::string_view Info, TModoLancamento Modo, const std::function<void()>& Identificacao,
                       const std::function<void()>& Dados, const TIdePeriodo* NovaValidade);
  // One alert after a list written in full whose item count exceeds Maximo: "Número de ocorrências
  // maior que o máximo permitido - Máximo " + Maximo, under the list's tag and description.
  void AlertarExcessoOcorrencias(std::string_view Tag, std::string_view Descricao, int Quantidade, int Maximo);
  // Data given that the layout written has no place for (a group or a field left out): one alert
  // under the tag Grupo, "<event code>: <Grupo> não cabe no leiaute <layout> e não será enviado"
  // (layout "2.04.01", "2.04.02", "2.05.00" or "S-1.0"), kept in AlertasLeiaute.
  // The event is still written without it. UmaPorEvento: a field of list items, alerted once per
  // writing of the event (at its first item) however many items give it.
  void AlertarDadoSemLugar(std::string_view Grupo, bool UmaPorEvento = false);
  // Data given that another value of the event leaves without a place: one alert per writing of the
  // event, "<event code>: <Grupo> <Motivo> e não será enviado", kept in AlertasLeiaute as well.
  void AlertarDadoSemEfeito(std::string_view Grupo, std::string_view Motivo);
  void GerarIdeTrabalhador(const TideTrabalhador& pideTrabalhador, bool GeraGrupo = true);
  void GerarIdeTrabalhador2(const TideTrabalhador2& pideTrabalhador, bool GeraGrupo = true);
  // pNisTrabOpcional: the event's 2.x schema has nisTrab optional: a missing one is left out, never
  // written empty; otherwise it is required but for the categories without a NIS of their own.
  void GerarIdeVinculo(const TIdeVinculo& pIdeVinculo, bool pGeraCodCateg = true, bool pNisTrabOpcional = false);
  void GerarIdeFolhaPagto(const TIdeFolhaPagto& pIdeFolhaPagto);
  void GerarIdeFolhaPagto2(const TIdeFolhaPagto& pIdeFolhaPagto);
  void GerarIdeRespInf(const TIdeRespInf& pIdeRespInf);

  // Worker groups. pTipo, the event variant: 1 registration change (S-2205, tag "dadosTrabalhador"),
  // 2 admission (S-2200, "trabalhador"), 3 start of a worker without bond (S-2300, "trabalhador").
  // pCadIni is the bond's first-registration indicator (tpSim from the registration change);
  // pCodCateg the worker's category (0 from the admission).
  void GerarTrabalhador(const TTrabalhador& pTrabalhador, tpSimNao pCadIni, std::string_view pGroupName, int pTipo,
                        int pCodCateg = 0);
  void GerarNascimento(const TNascimento& pNasc, std::string_view pGroupName = "nascimento");
  void GerarDocumentos(const TDocumentos& pDocumentos);
  void GerarCTPS(const TCTPS& pCTPS);
  void GerarRIC(const TRIC& pRIC);
  void GerarRG(const TRG& pRG);
  void GerarRNE(const TRNE& pRNE);
  void GerarOC(const TOC& pOC);
  void GerarCNH(const TCNH& pCNH);
  void GerarEndereco(const TEndereco& pEndereco, bool pExterior = false);
  void GerarBrasil(const TBrasil& pBrasil, std::string_view pGroupName = "brasil");
  void GerarExterior(const TExterior& pExterior);
  void GerarTrabEstrangeiro(const TTrabEstrangeiro& pTrabEstrangeiro);
  void GerarTrabImig(const TtrabImig& pTrabImig);
  void GerarInfoDeficiencia(const TInfoDeficiencia& pInfoDeficiencia, int pTipo);
  void GerarDependente(const TDependenteCollection& pDependente);
  // The same; pSexoDep: the dependant's sex has a place in the event (S-1.0 of S-2200 and S-2205,
  // not S-2300).
  void GerarDependentes(const TDependenteCollection& pDependente, bool pSexoDep);
  void GerarAposentadoria(const TAposentadoria& pAposentadoria);
  void GerarContato(const TContatoTrabalhador& pContato);
  void GerarEmitente(const TEmitente& pEmitente, TTipoEvento pTipoEvento);  // "nrOC" for S-2210, "nrOc" for S-2230

  // Bond groups. pTipo: 2 admission, 3 contract change (tpRegPrev alone), 1 like 2 save the
  // fields tied to the admission.
  void GerarVinculo(const TVinculo& pVinculo, int pTipo = 2);
  void GerarInfoRegimeTrab(const TInfoRegimeTrab& pInfoRegimeTrab);
  void GerarInfoCeletista(const TInfoCeletista& pInfoCeletista);
  void GerarInfoEstatutario(const TInfoEstatutario& pInfoEstatutario);
  void GerarInfoDecJud(const TInfoDecJud& pInfoDecJud);
  void GerarFGTS(const TFGTS& pFGTS);
  void GerarTrabTemporario(const TTrabTemporario& pTrabTemporario);
  void GerarIdeTomadorServ(const TIdeTomadorServ& pIdeTomadorServ);
  void GerarIdeEstabVinc(const TIdeEstabVinc& pIdeEstabVinc);
  void GerarIdeTrabSubstituido(const TIdeTrabSubstituidoCollection& pIdeTrabSubstituido);
  void GerarAprend(const TAprend& pAprend);
  void GerarSucessaoVinc(const pcesCommon::TSucessaoVinc& pSucessaoVinc);
  void GerarTransfDom(const TtransfDom& pTransfDom);
  void GerarMudancaCPF(const TMudancaCPF& pMudancaCPF);
  void GerarMudancaCPF2(const TMudancaCPF2& pMudancaCPF);
  void GerarMudancaCPF3(const TMudancaCPF3& pMudancaCPF);
  void GerarAfastamento(const TAfastamento& pAfastamento);
  void GerarDesligamento(const TDesligamento& pDesligamento);
  void GerarCessao(const Tcessao& pCessao);
  void GerarQuarentena(const TQuarentena& pQuarentena);

  // Remuneration, process and rate groups.
  void GerarItensRemun(const TRubricaCollection& objItensRemun, std::string_view GroupName = "itensRemun");
  void GerarIdeEstabLot(const pcesCommon::TideEstabLotCollection& pIdeEstabLot);
  // The same; pInfoSaudeColet / pInfoAgNocivo false leave those groups out even when they exist
  // (layouts and places whose schema has no room for them).
  void GerarIdeEstabLot(const pcesCommon::TideEstabLotCollection& pIdeEstabLot, bool pInfoSaudeColet,
                        bool pInfoAgNocivo);
  void GerarInfoSaudeColet(const TInfoSaudeColet& objInfoSaudeColet);
  void GerarDetOper(const TDetOperCollection& objDetOper);
  void GerarDetPlano(const TDetPlanoCollection& objDetPlanol);
  void GerarInfoAgNocivo(const TInfoAgNocivo& pInfoAgNocivo);
  void GerarInfoSimples(const TinfoSimples& obj);
  void GerarInfoMV(const TInfoMV& pInfoMV);
  void GerarRemunOutrEmpr(const TRemunOutrEmprCollection& objRemunOutrEmpr);
  void GerarProcJudTrab(const TProcJudTrabCollection& objProcJudTrab, bool GerarTpTrib = true);
  void GerarPensaoAlim(const TPensaoAlimCollection& objPensaoAlim, std::string_view GroupName = "penAlim");
  // The invoices: child elements up to 2.04.02, the attribute form from 2.05.00 on; SempreElementos
  // keeps the child elements in every layout (the events whose schemas never took the attributes).
  void GerarNfs(const TNfsColecao& pNfs);
  void GerarNfs(const TNfsColecao& pNfs, bool SempreElementos);
  // pTpInscEstab: the establishment's inscription kind (tiCNO opens the S-1.0 group by itself).
  void GerarAliqGilRat(const TIdeEmpregador& pEmp, tpTpInsc pTpInscEstab, const TAliqGilRat& pAliqRat,
                       std::string_view GroupName = "aliqGilrat");
  void GerarProcAdmJudRat(const TProcAdmJudRat& pProcAdmJudRat);
  void GerarProcAdmJudFap(const TProcAdmJudFap& pProcAdmJudFap);
  // CodSusp: the suspension code's occurrence (0 optional, 1 required), or cpSemCodSusp where the
  // group has no such element (a code held is then never written).
  static constexpr int cpSemCodSusp = -1;
  void GerarProcesso(std::string_view GroupName, const TProcesso& pProcesso, int CodSusp = 0);
  void GerarEndExt(const TEndExt& pEndExt);
  void GerarIdePais(const TIdePais& pIdePais);

  // Contract groups. pTipo as in GerarVinculo; the regime decides whether horContratual is written.
  // pDtDeslig: the bond's termination date (0: none), which lets the S-1.0 admission go without the
  // working hours (HorContratualExigido).
  void GerarInfoContrato(const TInfoContrato& pInfoContrato, int pTipo, const TInfoRegimeTrab& pInfoRegimeTrab,
                         TDateTime pDtDeslig = 0);
  void GerarRemuneracao(const TRemuneracao& pRemuneracao);
  void GerarDuracao(const TDuracao& pDuracao, int pTipo);
  void GerarLocalTrabalho(const TLocalTrabalho& pLocalTrabalho);
  void GerarLocalTrabGeral(const TLocalTrabGeral& pLocalTrabGeral);
  void GerarLocalTrabDom(const TLocalTrabDom& pLocalTrabDom);
  void GerarLocalTrabInterm(const TBrasil& pLocalTrabInterm);
  // The working hours of a contract where HorContratualEnviado says so (pInfoCeletista: the bond's CLT
  // group, written with its cnpjSindCategProf; pDtDeslig: its termination, 0 for none); schedule days
  // given where the layout has none are named in the Log as not sent.
  void GerarHorContratualContrato(const THorContratual& pHorContratual, const TInfoCeletista& pInfoCeletista,
                                  TDateTime pDtDeslig);
  void GerarHorContratual(const THorContratual& pHorContratual);
  void GerarHorario(const THorarioCollection& pHorario);
  void GerarFiliacaoSindical(const TFiliacaoSindical& pFiliacaoSindical);
  void GerarAlvaraJudicial(const TAlvaraJudicial& pAlvaraJudicial);
  void GerarObservacoes(const TObservacoesCollection& pObservacoes);
  void GerarTreiCap(const TtreiCapCollection& pTreiCap);

  // Groups of the workers without employment bond (S-2300, S-2306).
  // The categories whose activity has no nature to report (natAtividade left out): 305, 721, 722,
  // 771, 901.
  static bool CategoriaSemNatureza(int codCateg) noexcept;
  // Whether the position group has something to write in the layout: codCargo in 2.x; nmCargo,
  // CBOCargo, nmFuncao or CBOFuncao in S-1.0.
  bool CargoFuncaoNoLeiaute(const TcargoFuncao& pCargoFuncao) const;
  // cargoFuncao when CargoFuncaoNoLeiaute: 2.x codCargo, codFuncao; S-1.0 nmCargo ... CBOFuncao.
  void GerarCargoFuncao(const TcargoFuncao& pCargoFuncao);
  // remuneracao with vrSalFx, undSalFixo and dscSalVar (any unit); the caller decides whether.
  void GerarRemuneracaoSemVinculo(const TRemuneracao& pRemuneracao);
  // infoEstagiario when dtPrevTerm is given. The institution's name and address, the integration
  // agent's name and address, the supervisor's name and the grant: 2.x only, save the institution's
  // name and address, which S-1.0 writes when the institution has no CNPJ.
  void GerarInfoEstagiario(const TinfoEstagiario& pInfoEstagiario);
};
