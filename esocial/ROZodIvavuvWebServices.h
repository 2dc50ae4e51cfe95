#pragma once
// The eSocial web services: the service base TeSocialWebService over the framework's SOAP call
// template, the four services of a component (the lot send TEnvioLote, the lot consultation
// TConsultaLote, the event-identifier consultations TConsultaIdentEventos and the event download
// TDownloadEventos) and the set TWebServices that owns them and runs them for the component.
//
// Every call is one HTTPS POST of a SOAP 1.1 envelope (prefix "soap", content type "text/xml")
// with the client certificate to the URL that the component's service table gives for the
// operation, with the SOAP action and the body wrappers that the official WSDLs declare:
//
//   service               SOAP action (after http://www.esocial.gov.br)              wrappers
//   TEnvioLote            /servicos/empregador/lote/eventos/envio/v1_1_0/             v1:EnviarLoteEventos/
//                           ServicoEnviarLoteEventos/EnviarLoteEventos                  v1:loteEventos
//   TConsultaLote         /servicos/empregador/lote/eventos/envio/consulta/           v1:ConsultarLoteEventos/
//                           retornoProcessamento/v1_1_0/ServicoConsultarLoteEventos/    v1:consulta
//                           ConsultarLoteEventos
//   TConsultaIdentEventos /servicos/empregador/consulta/identificadores-eventos/      v1:ConsultarIdentificadoresEventos<Op>/
//                           v1_0_0/ServicoConsultarIdentificadoresEventos/              v1:consultaEventos<Op>
//                           ConsultarIdentificadoresEventos<Op>  (Op: Empregador, Tabela, Trabalhador)
//   TDownloadEventos      /servicos/empregador/download/solicitacao/v1_0_0/           v1:SolicitarDownloadEventos<Kind>/
//                           ServicoSolicitarDownloadEventos/SolicitarDownloadEventos<Kind>  v1:solicitacao
//                           (Kind: PorId, PorNrRecibo)
// with "v1" bound to the namespace of the service (the SOAP action less its last two steps).
//
// A call (TDFeWebService::Executar) logs "Inicio " + class name, sets the component status, builds
// and saves the request, sends it, reads the answer into the service's reader, logs the summary,
// saves the answer and sets the status back to stIdle. Request and answer files
// (Geral.Salvar: prefix-<ArqEnv>.xml and prefix-<ArqResp>.xml; WebServices.Salvar: the same with
// "-soap") go into Arquivos.PathSalvar; the documents taken out of the answers (totalizers,
// identifier answers, downloaded events and receipts) are saved only with Arquivos.Salvar, under
// names built from the answer that keep only letters, digits, "-", "_" and "." (a name holding ".."
// or nothing usable is not saved; an "ERRO: " line is logged instead).
//
// An answer without the service's result element, or one its reader cannot read, fails the call
// after the summary was logged and the answer files saved: "Erro ao obter resposta do webservice."
// + CR LF + the raw answer, raised as EVAZaZIdException (logged with "ERRO: ").
#include <memory>
#include <string>

#include "esocial/pcesConsultaIdentEvt.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesRetConsultaIdentEvt.h"
#include "esocial/pcesRetConsultaLote.h"
#include "esocial/pcesRetDownloadEvt.h"
#include "esocial/pcesRetEnvioLote.h"
#include "framework/VAZaZIdWebService.h"
#include "platform/SysUtils.h"

class TROZodIvavuv;
class TConfiguracoeseSocial;
class TLoteEventos;
class TWebServices;

// ---------------------------------------------------------------------------------------------
// Service base
// ---------------------------------------------------------------------------------------------

class TeSocialWebService : public TDFeWebService {
public:
  std::string NomeClasse() const override { return "TeSocialWebService"; }

  // The template's Clear; Status := stIdle; the facade sends with the client certificate again
  // (UseCertificateHTTP := true), even after a caller switched it off.
  void Clear() override;

  // The component status this service sets while it runs (stIdle right after construction).
  TStatusROZodIvavuv Status() const { return FPStatus; }
  // The operation: the key of the service table.
  TLayOut Layout() const { return FPLayout; }

protected:
  friend class TWebServices;

  // First phase; the concrete service's constructor ends with InicializarESocial().
  TeSocialWebService(TROZodIvavuv* AOwner, TDuasFases);
  // The template's second phase (the concrete Clear), then Status := stIdle.
  void InicializarESocial();

  TROZodIvavuv* ROZodIvavuv() const;

  // The template's start-up (Clear, URL, service and action with their checks), then the
  // component's status := Status.
  void InicializarServico() override;
  // URL of Layout from the component's service table; VersaoServico := the configured layout's
  // number with "0.00" ("2.04", "2.05", "10.00").
  void DefinirURL() override;
  // The component's status := stIdle.
  void FinalizarServico() override;
  // An empty VersaoServico becomes "v2.1.0"; returns "".
  std::string GerarVersaoDadosSoap() override;
  // The current time "yyyymmddhhnnss".
  std::string GerarPrefixoArquivo() override;

  // SOAP action and Servico: base + Caminho (Servico keeps what it is given; the action is
  // trimmed).
  void DefinirServicoComAcao(const std::string& Servico);
  // The envelope: "<soap:Envelope " + attributes (one blank, xmlns:soap, two blanks, xmlns:v1 =
  // NameSpaceV1) + "><soap:Body><" + Externo + "><" + Interno + ">" + DadosMsg + closings.
  void MontarEnvelope(const std::string& NameSpaceV1, const std::string& Externo, const std::string& Interno);
  // RetWS := the content of the result element (found without regard to case, also with a
  // namespace prefix); returns the text for the reader: RetWS itself when it is XML, or, for a
  // result sent as escaped text, RetWS with every entity decoded once.
  std::string ExtrairResposta(const std::string& TagResultado);
  // Fails the call when the answer had no result element or its reader could not read it.
  void ExigirResposta(bool Lido);
  // The component's OnTransmissaoEventos, when assigned.
  void Notificar(const std::string& XML, TeSocialEventos Tipo);
  // A document taken out of the answer, saved with Arquivos.Salvar on under a name made safe (see
  // above) into Arquivos.PathSalvar as UTF-8 with the declaration.
  void GravarDocumentoResposta(const std::string& NomeArquivo, const std::string& Conteudo);
  // The five-line summary of the lot services ("Versão Layout", "Ambiente", "Versão Aplicativo",
  // "Status Código", "Status Descrição", then "Recebimento").
  std::string MsgLogLote(const TDadosRecepcaoLote& Dados, const TStatus& Status) const;
  // The four-line summary of the consultation and download services.
  std::string MsgLogConsulta(const TStatus& Status) const;
  // Signs the request (docElement "eSocial", the given infElement, IdAttr "ID") into DadosMsg and
  // validates it against PathSchemas + ArquivoSchema; EROZodIvavuvException with the validator's
  // message when it is not valid.
  void AssinarEValidar(const std::string& Conteudo, const std::string& infElement, const std::string& ArquivoSchema);

  TStatusROZodIvavuv FPStatus = stIdle;
  TLayOut FPLayout = LayEnvioLoteEventos;
  TConfiguracoeseSocial* FPConfiguracoeseSocial = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Lot send
// ---------------------------------------------------------------------------------------------

class TEnvioLote : public TeSocialWebService {
public:
  explicit TEnvioLote(TROZodIvavuv* AOwner);
  ~TEnvioLote() override;
  std::string NomeClasse() const override { return "TEnvioLote"; }

  // Layout LayEnvioLoteEventos, Status stEnvLoteEventos, ArqEnv "env-lot", ArqResp "rec", a new
  // empty RetEnvioLote (the previous one is freed). Grupo stays.
  void Clear() override;

  TRetEnvioLote* RetEnvioLote() const { return FRetEnvioLote.get(); }
  TLoteEventos* Lote() const { return FLote.get(); }
  // The group number of the lot's "grupo" attribute (0 until TWebServices sets it).
  int Grupo() const { return FGrupo; }
  void SetGrupo(int AGrupo) { FGrupo = AGrupo; }

protected:
  friend class TWebServices;

  void DefinirServicoEAction() override;
  // The lot from every event of the component's event set, with the employer and transmitter
  // from the settings, checked against the lot schema; reported as eseEnvioLote.
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  // "WebService: " + Servico + CR LF + "- Inativo ou Inoperante tente novamente.", whatever the failure.
  std::string GerarMsgErro(const std::exception& E) override;
  std::string GerarVersaoDadosSoap() override { return ""; }
  // The current time "yymmddhhnnss".
  std::string GerarPrefixoArquivo() override;

private:
  int FGrupo = 0;
  std::unique_ptr<TLoteEventos> FLote;
  std::unique_ptr<TRetEnvioLote> FRetEnvioLote;
};

// ---------------------------------------------------------------------------------------------
// Lot consultation
// ---------------------------------------------------------------------------------------------

class TConsultaLote : public TeSocialWebService {
public:
  explicit TConsultaLote(TROZodIvavuv* AOwner);
  std::string NomeClasse() const override { return "TConsultaLote"; }

  // Layout LayConsultaLoteEventos, Status stConsultaLote, ArqEnv "ped-sit", ArqResp "sit", a new
  // RetConsultaLote. Protocolo stays.
  void Clear() override;

  std::string Protocolo;  // as typed: neither trimmed nor checked (it is XML-escaped when written)
  TRetConsultaLote* RetConsultaLote() const { return FRetConsultaLote.get(); }

protected:
  void DefinirServicoEAction() override;
  // The unsigned request "<eSocial xmlns=...consulta/retornoProcessamento/v1_0_0>
  // <consultaLoteEventos><protocoloEnvio>"; reported as eseEnvioConsulta. It is sent with the
  // UTF-8 declaration in front of the envelope.
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  // Reads the answer; with Arquivos.Salvar, each totalizer's document as "<event Id>-<tipo>.xml".
  bool TratarResposta() override;
  std::string GerarMsgLog() override;

private:
  std::unique_ptr<TRetConsultaLote> FRetConsultaLote;
};

// ---------------------------------------------------------------------------------------------
// Event-identifier consultations
// ---------------------------------------------------------------------------------------------

class TConsultaIdentEventos : public TeSocialWebService {
public:
  explicit TConsultaIdentEventos(TROZodIvavuv* AOwner);
  std::string NomeClasse() const override { return "TConsultaIdentEventos"; }

  // Layout LayConsultaIdentEventos, Status stConsultaIdentEvt, ArqEnv "ped-con", ArqResp "con",
  // a new RetConsultaIdentEvt. The request fields stay (a consultation that does not set one uses
  // the value of an earlier call).
  void Clear() override;

  tpConsulta tipoConsulta = tcEmpregador;
  std::string Cnpj;  // the employer's CNPJ (14: tpInsc 1 and its first 8 digits) or CPF (tpInsc 2)
  TTipoEvento Evento = teS1000;
  TDateTime PerApur = 0;  // its month and year
  std::string chEvt;
  TDateTime dtIni = 0;
  TDateTime dtFim = 0;
  std::string cpfTrab;
  // "Empregador", "Tabela" or "Trabalhador": the SOAP operation.
  const std::string& metodoConsulta() const { return FmetodoConsulta; }

  TRetConsultaIdentEvt* RetConsultaIdentEvt() const { return FRetConsultaIdentEvt.get(); }

protected:
  friend class TWebServices;

  void DefinirServicoEAction() override;
  // The request written by TConsultaIdentEvt, signed and validated against
  // "ConsultaIdentificadoresEventos<Op>-v1_0_0.xsd"; reported as eseEnvioConsultaIdentEvt.
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  // Reads the answer; with Arquivos.Salvar, one copy of the whole answer per returned identifier,
  // named Id + "-" + event code + Cnpj + PerApur "mm-yyyy" + ".xml".
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  // Event code + "-" + Cnpj + "-" + PerApur "mm-yyyy" + "-" + current time "yyyymmddhhnnss".
  std::string GerarPrefixoArquivo() override;

private:
  std::string FmetodoConsulta;
  std::unique_ptr<TRetConsultaIdentEvt> FRetConsultaIdentEvt;
};

// ---------------------------------------------------------------------------------------------
// Event download
// ---------------------------------------------------------------------------------------------

class TDownloadEventos : public TeSocialWebService {
public:
  explicit TDownloadEventos(TROZodIvavuv* AOwner);
  std::string NomeClasse() const override { return "TDownloadEventos"; }

  // Layout LayDownloadEventos, Status stDownloadEvt, ArqEnv "ped-dow", ArqResp "dow", a new
  // RetDownloadEvt. The request fields stay.
  void Clear() override;

  std::string TipoDownload;  // "PorId" or "PorNrRecibo": the SOAP operation
  std::string Cnpj;  // a 14-character CNPJ is replaced by its first 8 characters when the request is built
  std::string PorID;
  std::string PorNrRecibo;

  TRetDownloadEvt* RetDownloadEvt() const { return FRetDownloadEvt.get(); }

protected:
  void DefinirServicoEAction() override;
  // The request by identifier (PorID not empty) or by receipt number, signed and validated
  // against its schema; reported as eseEnvioDownloadEvt.
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  // Reads the answer; with Arquivos.Salvar, each returned event as "<Id>-down.xml" and each
  // returned receipt as "<nrRec>-down.xml".
  bool TratarResposta() override;
  std::string GerarMsgLog() override;

private:
  std::unique_ptr<TRetDownloadEvt> FRetDownloadEvt;
};

// ---------------------------------------------------------------------------------------------
// The service set
// ---------------------------------------------------------------------------------------------

// The four services of a component, created with it. Each operation clears its service, fills the
// request and runs the call. It returns true, or raises EVAZaZIdException (EROZodIvavuvException
// for a request or lot that fails its schema). A failure whose "ERRO: " line the log handler took
// (Tratado) is reported once more through the service's GerarException and the operation returns
// false.
class TWebServices {
public:
  explicit TWebServices(TROZodIvavuv* AOwner);
  TWebServices(const TWebServices&) = delete;
  TWebServices& operator=(const TWebServices&) = delete;
  virtual ~TWebServices();

  TROZodIvavuv* ROZodIvavuv() const { return FROZodIvavuv; }
  TEnvioLote* EnvioLote() const { return FEnvioLote.get(); }
  TConsultaLote* ConsultaLote() const { return FConsultaLote.get(); }
  TConsultaIdentEventos* ConsultaIdentEventos() const { return FConsultaIdentEventos.get(); }
  TDownloadEventos* DownloadEventos() const { return FDownloadEventos.get(); }

  // Sends one lot with every event of the event set; AGrupo fills its "grupo" attribute.
  bool Envia(int AGrupo);
  // Builds the lot request and its envelope without sending (no start-up, no status change), and
  // saves the request files when ASalvar is on. Logs "Inicio TWebServices".
  bool GeraLote(int AGrupo, bool ASalvar);
  bool Consultar(const std::string& AProtocolo);
  bool ConsultaIdentificadoresEventosEmpregador(const std::string& CnpjEstab, TTipoEvento tpEvt, TDateTime PerApur);
  bool ConsultaIdentificadoresEventosTabela(const std::string& CnpjEstab, TTipoEvento tpEvt, const std::string& AchEvt,
                                            TDateTime AdtIni, TDateTime AdtFim);
  bool ConsultaIdentificadoresEventosTrabalhador(const std::string& CnpjEstab, const std::string& AcpfTrab,
                                                 TDateTime AdtIni, TDateTime AdtFim);
  // By identifier when APorID holds more than blanks ("SolicitarDownloadEventosPorId"), else by
  // receipt number; both trimmed.
  bool DownloadEvento(const std::string& ACnpjEmpr, const std::string& APorID, const std::string& APorNrRecibo);

private:
  static bool Executar(TeSocialWebService& Servico);

  TROZodIvavuv* FROZodIvavuv;  // the component; not owned
  std::unique_ptr<TEnvioLote> FEnvioLote;
  std::unique_ptr<TConsultaLote> FConsultaLote;
  std::unique_ptr<TConsultaIdentEventos> FConsultaIdentEventos;
  std::unique_ptr<TDownloadEventos> FDownloadEventos;
};
