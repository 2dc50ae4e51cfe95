#pragma once
// The base of every SOAP call of a document component: one object stands for one service, and
// Executar runs one call as a fixed sequence of virtual steps (prepare; build the data and the
// envelope; save the request; transmit; read the answer; log; save the answer; finish). A concrete
// service overrides the steps that differ; the object keeps every text of the last call.
//
// Creation (two phases, see platform/Components.h): the constructor ends with Clear as the concrete
// class defines it. A descendant that overrides Clear uses the protected constructor
//     TMeuServico(TVAZaZId* AOwner) : TDFeWebService(AOwner, DuasFases) { ...; Inicializar(); }
// so that Inicializar() (which runs Clear) reaches the descendant's override.
//
// Which failure is logged where:
// - start-up checks (URL, service, action): logged "ERRO: ..." and raised (unless the log handler
//   marks them handled); the end step does not run;
// - data, integrator set-up, envelope, request files: the step's own exception reaches the caller
//   unlogged; the end step runs;
// - certificate expiry, transmission, answer handling: logged once as "ERRO: " + GerarMsgErro +
//   CR LF + the message, and raised as EVAZaZIdException (Executar returns false when the log
//   handler marks it handled); the end step runs. A failing answer handling still logs the summary
//   and saves the answer files first.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "framework/VAZaZId.h"
#include "framework/pcnGerador.h"
#include "platform/Components.h"

// The calls a web-service call makes on an attached fiscal integrator. An integrator component
// that can carry web-service calls derives from TDIZuRudodozudi and from this.
class IDFeIntegradorWebService {
public:
  virtual ~IDFeIntegradorWebService() = default;
  // Forgets the parameters of the last call.
  virtual void LimparParametros() = 0;
  virtual void SetParametro(const std::string& Nome, const std::string& Valor) = 0;
  // Sends the parameters; the lines of the integrator's answer.
  virtual std::vector<std::string> EnviarParametros() = 0;
};

// How a message is shown to the user when the settings ask for it (WebServices.Visualizar). The
// program registers its message box; without one nothing is shown.
using TDFeExibirMensagem = std::function<void(const std::string& Mensagem)>;
void DefinirExibirMensagem(TDFeExibirMensagem AExibir);

class TDFeWebService {
public:
  // A complete service of this very class (Clear already run).
  explicit TDFeWebService(TVAZaZId* AOwner);
  virtual ~TDFeWebService() = default;
  TDFeWebService(const TDFeWebService&) = delete;
  TDFeWebService& operator=(const TDFeWebService&) = delete;

  // The class name used in log lines and messages.
  virtual std::string NomeClasse() const { return "TDFeWebService"; }

  // Empties the texts of the last call (and the parameters of an attached integrator).
  virtual void Clear();
  // Runs one call; true when the answer handling returned true.
  virtual bool Executar();

  const std::string& SoapVersion() const { return FPSoapVersion; }
  const std::string& SoapEnvelopeAtributtes() const { return FPSoapEnvelopeAtributtes; }
  const std::string& HeaderElement() const { return FPHeaderElement; }
  const std::string& BodyElement() const { return FPBodyElement; }
  const std::string& CabMsg() const { return FPCabMsg; }
  const std::string& DadosMsg() const { return FPDadosMsg; }
  const std::string& EnvelopeSoap() const { return FPEnvelopeSoap; }
  const std::string& RetornoWS() const { return FPRetornoWS; }
  const std::string& RetWS() const { return FPRetWS; }
  const std::string& Msg() const { return FPMsg; }
  const std::string& URL() const { return FPURL; }
  const std::string& VersaoServico() const { return FPVersaoServico; }
  const std::string& ArqEnv() const { return FPArqEnv; }
  const std::string& ArqResp() const { return FPArqResp; }
  const std::string& Servico() const { return FPServico; }
  const std::string& SoapAction() const { return FPSoapAction; }
  const std::string& MimeType() const { return FPMimeType; }
  const std::string& AuthorizationHeader() const { return FPAuthorizationHeader; }

protected:
  // First phase only: the most-derived constructor calls Inicializar().
  TDFeWebService(TVAZaZId* AOwner, TDuasFases);
  // Second phase: Clear as the concrete class defines it.
  void Inicializar();

  // ---- the steps, in their order ----
  // A log line through the owner; shown in a message box when AExibir is on, nobody handled it and
  // WebServices.Visualizar is on.
  virtual void FazerLog(const std::string& Msg, bool AExibir);
  // The owner's GerarException: logs "ERRO: " + the text and raises unless the log handler set
  // Tratado.
  virtual void GerarException(const std::string& Msg, const std::exception* E = nullptr);
  virtual void InicializarServico();
  virtual void DefinirServicoEAction();
  virtual void DefinirURL();
  virtual void DefinirDadosMsg();
  virtual void PrepararIntegrador();
  virtual void DefinirEnvelopeSoap();
  virtual void GravarEnvio();
  virtual void TransmitirEnvelope();
  virtual bool TratarResposta();
  virtual void GravarRetorno();
  // After a failed transmission: the answer files of what was received, when anything was, under
  // the names GravarRetorno gives them (the answer file as received); a file that cannot be written
  // is logged, never raised over the send's failure. The files written are named in the failure's
  // message (NotaDaFalha).
  void GravarRetornoDaFalha();
  // "O que a requisição que falhou recebeu (<n> bytes), possivelmente incompleto, foi gravado em
  // <file>" (" e em <file>" for a second one); empty when no file was written.
  std::string NotaDaFalha() const;
  virtual void FinalizarServico();
  virtual void ExigirRetornoWS();
  virtual std::string GerarNameSpaceWsdl();
  virtual void AssinarDadosMsg(const std::string& Conteudo, const std::string& docElement,
                               const std::string& infElement, const std::string& MsgErro,
                               const std::string& SignatureNode = "", const std::string& SelectionNamespaces = "",
                               const std::string& IdSignature = "");
  virtual std::string GerarMsgLog();
  virtual std::string GerarMsgErro(const std::exception& E);
  virtual std::string GerarCabecalhoDadosSoap();
  virtual std::string GerarVersaoDadosSoap();
  virtual std::string GerarCUFSoap();
  virtual std::string GerarPrefixoArquivo();

  // True when the owner exists and has an integrator attached that carries web-service calls.
  bool IntegradorAtivo() const;
  // Writer options from the settings (alert format, accents, blanks, indentation, line-break
  // replacement) and the process-wide time-zone settings from WebServices.TimeZoneConf.
  void CopiarOpcoesGerador(TGeradorOpcoes& AOpcoes);

  std::string FPSoapVersion;
  std::string FPSoapEnvelopeAtributtes;
  std::string FPHeaderElement;
  std::string FPBodyElement;
  std::string FPCabMsg;
  std::string FPDadosMsg;
  std::string FPEnvelopeSoap;
  std::string FPRetornoWS;
  std::string FPRetWS;
  std::string FPMsg;
  std::string FPURL;
  std::string FPVersaoServico;
  TConfiguracoes* FPConfiguracoes = nullptr;
  TVAZaZId* FPDFeOwner = nullptr;
  std::string FPArqEnv;
  std::string FPArqResp;
  std::vector<std::string> FPArquivosDaFalha;  // the files written by GravarRetornoDaFalha
  std::string FPServico;
  std::string FPSoapAction;
  std::string FPMimeType;
  std::string FPAuthorizationHeader;

private:
  IDFeIntegradorWebService* Integrador() const;
  void TransmitirPeloIntegrador();
  void RegistrarResposta();
};
