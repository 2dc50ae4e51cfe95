/*
 * Runs one web-service call as a fixed sequence of steps that a concrete service fills in: address
 * and action, message data, SOAP envelope, transmission, answer handling and closing. Executar
 * drives the order, and the steps hand results on through shared members: FPDadosMsg is wrapped
 * into FPEnvelopeSoap, the raw answer lands in FPRetornoWS, and the part taken out of it is looked
 * for in FPRetWS. The request leaves through the owner's OnTransmit handler, the integrator or the
 * SSL facade, tried in that order. When a transmission fails, what was received is saved first and
 * the error is then reported through GerarException.
 */
#include "framework/VAZaZIdWebService.h"

#include <mutex>

#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "framework/pcnAuxiliar.h"
#include "platform/Formatting.h"
#include "platform/StrUtils.h"

namespace {

// A function-local static is built on first use, under the language's own guard, so it is ready
// even when called while other units are still initialising.
std::mutex& TravaExibir() {
  static std::mutex m;
  return m;
}

// One handler serves the whole process, not one per service object. Touch it only while holding
// TravaExibir, because a std::function must not be read while another thread assigns it.
TDFeExibirMensagem& Exibidor() {
  static TDFeExibirMensagem f;
  return f;
}

}  // namespace

// An empty function turns the display off: FazerLog tests the handler before calling it.
void DefinirExibirMensagem(TDFeExibirMensagem AExibir) {
  std::lock_guard<std::mutex> trava(TravaExibir());
  Exibidor() = std::move(AExibir);
}

// ---- creation -----------------------------------------------------------------------------------

TDFeWebService::TDFeWebService(TVAZaZId* AOwner) : TDFeWebService(AOwner, DuasFases) { Inicializar(); }

// Sets the defaults but leaves Inicializar to the caller; the one-argument constructor calls it
// right after delegating here. A derived class that picks this constructor must call Inicializar
// itself, since a call made from a base constructor never reaches a derived override.
TDFeWebService::TDFeWebService(TVAZaZId* AOwner, TDuasFases) : FPDFeOwner(AOwner) {
  if (FPDFeOwner) FPConfiguracoes = FPDFeOwner->Configuracoes();
  FPSoapVersion = "soap12";
  FPHeaderElement = "nfeCabecMsg";
  FPBodyElement = "nfeDadosMsg";
  // The prefix declared here must equal FPSoapVersion, from which DefinirEnvelopeSoap builds its
  // tag names. Changing only one of them gives an envelope with an undeclared prefix.
  FPSoapEnvelopeAtributtes =
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"";
}

void TDFeWebService::Inicializar() { Clear(); }

// Runs at construction and again at the start of each InicializarServico, so one object can make
// several calls in a row. The results of a call stay readable until the next one begins.
void TDFeWebService::Clear() {
  FPDadosMsg.clear();
  FPRetornoWS.clear();
  FPRetWS.clear();
  FPMsg.clear();
  if (IDFeIntegradorWebService* integrador = Integrador()) integrador->LimparParametros();
}

// No owner, no integrator, and an integrator that does not implement the web-service interface all
// give null. Callers therefore need a single test, which is what IntegradorAtivo does.
IDFeIntegradorWebService* TDFeWebService::Integrador() const {
  if (!FPDFeOwner || !FPDFeOwner->Integrador()) return nullptr;
  return dynamic_cast<IDFeIntegradorWebService*>(FPDFeOwner->Integrador());
}

bool TDFeWebService::IntegradorAtivo() const { return Integrador() != nullptr; }

// Besides filling AOpcoes, this assigns the component's time zone to the shared object behind
// ConfiguracaoFusoGlobal, so it has an effect outside its argument. Without a configuration both
// are left as they were.
void TDFeWebService::CopiarOpcoesGerador(TGeradorOpcoes& AOpcoes) {
  if (!FPConfiguracoes) return;
  const TGeralConf* geral = FPConfiguracoes->Geral();
  AOpcoes.FormatoAlerta = geral->FormatoAlerta();
  AOpcoes.RetirarAcentos = geral->RetirarAcentos;
  AOpcoes.RetirarEspacos = geral->RetirarEspacos;
  AOpcoes.IdentarXML = geral->IdentarXML;
  ConfiguracaoFusoGlobal().Assign(FPConfiguracoes->WebServices()->TimeZoneConf());
  AOpcoes.QuebraLinha = FPConfiguracoes->WebServices()->QuebradeLinha;
}

// ---- Executar -----------------------------------------------------------------------------------

void TDFeWebService::RegistrarResposta() {
  // Must run after TratarResposta, so that GerarMsgLog and the files see the values taken from the
  // answer.
  FazerLog(GerarMsgLog(), true);
  GravarRetorno();
}

bool TDFeWebService::Executar() {
  bool resultado = false;
  FazerLog(ConverterTextoNativo("Inicio ") + NomeClasse(), false);
  // Outside the protections: a failure here ends the call without the end step.
  InicializarServico();

  // From here on FinalizarServico runs on both ways out: in the outer catch before the error goes
  // on, or after the block when nothing is thrown.
  try {
    DefinirDadosMsg();
    if (IntegradorAtivo()) PrepararIntegrador();
    DefinirEnvelopeSoap();
    // Written before transmission, so the request is on disk even when the send fails. The SOAP
    // text passed on here is the envelope before TransmitirEnvelope may put an XML declaration in
    // front of it.
    GravarEnvio();

    // Emptied for each call; otherwise an error in TratarResposta would be reported with the files
    // of an earlier failed send.
    FPArquivosDaFalha.clear();
    try {
      try {
        TransmitirEnvelope();
      } catch (...) {
        // Has to happen before the error moves on, while FPRetornoWS still holds what the failed
        // request received.
        GravarRetornoDaFalha();
        throw;
      }
      try {
        resultado = TratarResposta();
      } catch (...) {
        // The summary and the answer files also when the answer handling fails.
        RegistrarResposta();
        throw;
      }
      RegistrarResposta();
    } catch (const std::exception& E) {
      resultado = false;
      if (FPArquivosDaFalha.empty()) {
        GerarException(GerarMsgErro(E), &E);
      } else {
        // The message names the files that hold what the failed request received.
        const EVAZaZIdException comArquivos(std::string(E.what()) + "\r\n" + NotaDaFalha());
        // GerarMsgErro gets the original exception, so an override can still examine its real
        // type; only the reported text is the extended one.
        GerarException(GerarMsgErro(E), &comArquivos);
      }
    }
  } catch (...) {
    FinalizarServico();
    throw;
  }
  FinalizarServico();
  return resultado;
}

// ---- base steps ---------------------------------------------------------------------------------

void TDFeWebService::FazerLog(const std::string& Msg, bool AExibir) {
  // The owner sees the message first and can set tratado to keep it from being displayed. Display
  // also needs AExibir and the Visualizar setting.
  if (Msg.empty() || !FPDFeOwner) return;
  bool tratado = false;
  FPDFeOwner->FazerLog(Msg, tratado);
  if (tratado || !AExibir || !FPConfiguracoes || !FPConfiguracoes->WebServices()->Visualizar) return;
  // The handler is copied under the lock and called outside it. A slow handler then blocks no
  // other thread, and one that calls DefinirExibirMensagem does not deadlock on the non-recursive
  // mutex.
  TDFeExibirMensagem exibir;
  {
    std::lock_guard<std::mutex> trava(TravaExibir());
    exibir = Exibidor();
  }
  if (exibir) exibir(Msg);
}

// With an owner, the owner decides how the error is raised. Without one, the two texts are joined
// and thrown: "A" and an exception saying "B" give "A", a line break, then "B".
void TDFeWebService::GerarException(const std::string& Msg, const std::exception* E) {
  if (FPDFeOwner) {
    FPDFeOwner->GerarException(Msg, E);
    return;
  }
  std::string texto = Msg;
  if (E) texto += "\r\n" + std::string(E->what());
  throw EVAZaZIdException::CreateDef(texto);
}

// The order matters: Clear drops the previous call's data before the new values are set, and "*"
// is turned into an empty action only after the empty test. An override that wants no action must
// therefore set "*", since leaving it empty is reported as an error.
void TDFeWebService::InicializarServico() {
  Clear();
  DefinirURL();
  if (FPURL.empty()) GerarException(ConverterTextoNativo("URL não definida para: ") + NomeClasse());
  DefinirServicoEAction();
  if (FPServico.empty()) GerarException(ConverterTextoNativo("Servico não definido para: ") + NomeClasse());
  if (FPSoapAction.empty()) GerarException(ConverterTextoNativo("SoapAction não definido para: ") + NomeClasse());
  // "*" stands for no action at all.
  if (FPSoapAction == "*") FPSoapAction.clear();
}

void TDFeWebService::DefinirServicoEAction() {
  FPServico.clear();
  FPSoapAction.clear();
  GerarException(ConverterTextoNativo("DefinirServicoEAction não implementado para: ") + NomeClasse());
}

void TDFeWebService::DefinirURL() {
  GerarException(ConverterTextoNativo("DefinirURL não implementado para: ") + NomeClasse());
}

void TDFeWebService::DefinirDadosMsg() {
  FPDadosMsg.clear();
  GerarException(ConverterTextoNativo("DefinirDadosMsg não implementado para: ") + NomeClasse());
}

// Starts from an empty parameter set so nothing of an earlier call is sent along.
// TransmitirPeloIntegrador later adds the envelope to these parameters and sends them all.
void TDFeWebService::PrepararIntegrador() {
  IDFeIntegradorWebService* integrador = Integrador();
  if (!integrador) return;
  integrador->LimparParametros();
  integrador->SetParametro("versaoDados", FPVersaoServico);
  integrador->SetParametro("cUF", FPConfiguracoes ? IntToStr(FPConfiguracoes->WebServices()->UFCodigo()) : "");
}

// Plain concatenation: FPDadosMsg is inserted as it stands, so it must already be XML without a
// declaration of its own. FPServico becomes the namespace of both the header and body elements,
// and an empty FPHeaderElement leaves out the whole Header.
void TDFeWebService::DefinirEnvelopeSoap() {
  const std::string& p = FPSoapVersion;
  std::string texto = "<" + p + ":Envelope " + FPSoapEnvelopeAtributtes + ">";
  if (!FPHeaderElement.empty()) {
    texto += "<" + p + ":Header>";
    texto += "<" + FPHeaderElement + " xmlns=\"" + FPServico + "\">";
    texto += GerarCabecalhoDadosSoap();
    texto += "</" + FPHeaderElement + ">";
    texto += "</" + p + ":Header>";
  }
  texto += "<" + p + ":Body>";
  texto += "<" + FPBodyElement + " xmlns=\"" + FPServico + "\">";
  texto += FPDadosMsg;
  texto += "</" + FPBodyElement + ">";
  texto += "</" + p + ":Body>";
  texto += "</" + p + ":Envelope>";
  FPEnvelopeSoap = texto;
}

// The two settings are independent: Geral saves the bare data, WebServices the full envelope. With
// FPArqEnv "abc" the names are the prefix plus "-abc.xml" and "-abc-soap.xml"; an empty FPArqEnv
// saves neither.
void TDFeWebService::GravarEnvio() {
  if (FPArqEnv.empty() || !FPDFeOwner || !FPConfiguracoes) return;
  // One prefix for both files. Files are named by the clock: a second request within the same
  // second gets its own name instead of overwriting the first one's file.
  const std::string prefixo = GerarPrefixoArquivo();
  if (FPConfiguracoes->Geral()->Salvar)
    FPDFeOwner->Gravar(FPDFeOwner->NomeArquivoNaoGravado(prefixo + "-" + FPArqEnv + ".xml"), FPDadosMsg, "",
                       XMLContemAssinatura(FPDadosMsg));
  if (FPConfiguracoes->WebServices()->Salvar)
    FPDFeOwner->Gravar(FPDFeOwner->NomeArquivoNaoGravado(prefixo + "-" + FPArqEnv + "-soap.xml"), FPEnvelopeSoap,
                       "", XMLContemAssinatura(FPEnvelopeSoap));
}

void TDFeWebService::GravarRetorno() {
  if (FPArqResp.empty() || !FPDFeOwner || !FPConfiguracoes) return;
  // The prefix is taken from the clock again, so an answer that arrives seconds later has a
  // different prefix from its request. Do not pair the files by prefix.
  const std::string prefixo = GerarPrefixoArquivo();
  if (FPConfiguracoes->Geral()->Salvar) {
    const std::string nome = FPDFeOwner->NomeArquivoNaoGravado(prefixo + "-" + FPArqResp + ".xml");
    // An answer whose result could not be taken out (garbled, cut short, no envelope) is kept as
    // it was received, so that a person can read it.
    if (Trim(FPRetWS).empty() && !FPRetornoWS.empty())
      FPDFeOwner->GravarComoRecebido(nome, FPRetornoWS);
    else
      FPDFeOwner->Gravar(nome, FPRetWS, "", true);
  }
  if (FPConfiguracoes->WebServices()->Salvar)
    FPDFeOwner->Gravar(FPDFeOwner->NomeArquivoNaoGravado(prefixo + "-" + FPArqResp + "-soap.xml"), FPRetornoWS, "",
                       true);
}

void TDFeWebService::GravarRetornoDaFalha() {
  FPArquivosDaFalha.clear();
  // Nothing received, nothing to keep: the error says so.
  if (FPRetornoWS.empty() || FPArqResp.empty() || !FPDFeOwner || !FPConfiguracoes) return;
  // Executar calls this from a catch block, so an exception leaving here would replace the send
  // error that is to be reported.
  try {
    // The answer files under their usual names (what came is kept as it came: nothing of it could
    // be taken out); each one written is named in the failure's message.
    const std::string prefixo = GerarPrefixoArquivo();
    // The folder only completes the path shown in the message; the saving calls get the bare file
    // name.
    const std::string pasta = IncluirBarraFinal(FPConfiguracoes->Arquivos()->PastaArquivos());
    if (FPConfiguracoes->Geral()->Salvar) {
      const std::string nome = FPDFeOwner->NomeArquivoNaoGravado(prefixo + "-" + FPArqResp + ".xml");
      if (FPDFeOwner->GravarComoRecebido(nome, FPRetornoWS)) FPArquivosDaFalha.push_back(pasta + nome);
    }
    if (FPConfiguracoes->WebServices()->Salvar) {
      const std::string nome = FPDFeOwner->NomeArquivoNaoGravado(prefixo + "-" + FPArqResp + "-soap.xml");
      if (FPDFeOwner->Gravar(nome, FPRetornoWS, "", true)) FPArquivosDaFalha.push_back(pasta + nome);
    }
  } catch (const std::exception& e) {
    // The failed send is what the caller reports; the file that could not be written is logged.
    FazerLog(ConverterTextoNativo("Resposta recebida não gravada: ") + e.what(), false);
  } catch (...) {
  }
}

// Two files A and B and 120 bytes received give a text with "(120 bytes)" that ends in "A e em B".
// The count is read from FPRetornoWS, which must not change between saving and this call.
std::string TDFeWebService::NotaDaFalha() const {
  if (FPArquivosDaFalha.empty()) return "";
  std::string arquivos;
  for (const std::string& a : FPArquivosDaFalha) arquivos += (arquivos.empty() ? "" : " e em ") + a;
  return ConverterTextoNativo("O que a requisição que falhou recebeu (") + std::to_string(FPRetornoWS.size()) +
         ConverterTextoNativo(" bytes), possivelmente incompleto, foi gravado em ") + arquivos;
}

// Needs an active integrator: TransmitirEnvelope tests IntegradorAtivo first, so the pointer is
// used without another check.
void TDFeWebService::TransmitirPeloIntegrador() {
  IDFeIntegradorWebService* integrador = Integrador();
  integrador->SetParametro("dados", EncodeBase64(FPEnvelopeSoap));
  std::vector<std::string> resposta = integrador->EnviarParametros();
  // The answer is the line of index 6; a shorter answer carries the error in its third line.
  if (resposta.size() < 7) {
    // Two lines or fewer hold no error text, so a general message is raised; with three to six,
    // the one at index 2 is the message.
    if (resposta.size() < 3) throw EVAZaZIdException("Resposta do Integrador inválida");
    throw EVAZaZIdException::CreateDef(resposta[2]);
  }
  const std::string& linha = resposta[6];
  // The integrator's answer may be Base64 or plain text, and both end up as plain text in
  // FPRetornoWS.
  FPRetornoWS = EhBase64(linha) ? DecodeBase64(linha) : linha;
}

void TDFeWebService::TransmitirEnvelope() {
  // Cleared before the checks below, so that an error raised by them finds no old answer for
  // GravarRetornoDaFalha to save.
  FPRetWS.clear();
  FPRetornoWS.clear();
  if (!FPDFeOwner) throw EVAZaZIdException("Componente não definido para: " + NomeClasse());
  TDFeSSL& ssl = *FPDFeOwner->SSL();

  // An expired certificate stops the call before any byte is sent (a URL alone is no source here).
  if (FPConfiguracoes) {
    const TCertificadosConf* cert = FPConfiguracoes->Certificados();
    // The expiry date is asked for only when a serial number, PFX data or a PFX file is
    // configured, so calls without a certificate skip this check.
    const bool temCertificado = !cert->NumeroSerie().empty() || !cert->DadosPFX().empty() || !cert->ArquivoPFX().empty();
    if (temCertificado && cert->VerificarValidade) {
      const TDateTime vencimento = ssl.CertDataVenc();
      if (vencimento < Now())
        throw EVAZaZIdException(ConverterTextoNativo("Data de Validade do Certificado já expirou: ") +
                                FormatarData(vencimento));
    }
  }

  // An unsigned XML envelope goes out with the UTF-8 declaration; a signed one exactly as built.
  if ((FPMimeType.empty() || LowerCase(FPMimeType).find("xml") != std::string::npos) &&
      !XMLContemAssinatura(FPEnvelopeSoap))
    FPEnvelopeSoap = AdicionarDeclaracaoXML(FPEnvelopeSoap);

  // The envelope is prepared once, above; each pass sends it again with the answer and both codes
  // reset, so nothing of a failed attempt is mixed into the next.
  bool retentar;
  do {
    retentar = false;
    bool tratado = false;
    FPRetWS.clear();
    FPRetornoWS.clear();
    int codigoHttp = 0, codigoInterno = 0;
    try {
      if (FPDFeOwner->OnTransmit) {
        FPDFeOwner->OnTransmit(FPEnvelopeSoap, FPURL, FPSoapAction, FPMimeType, FPRetornoWS, codigoHttp,
                               codigoInterno);
        // A handler reports failure by a non-zero internal code or by throwing. The HTTP code is
        // not judged here: 500 with internal code 0 goes on to the answer handling.
        if (codigoInterno != 0) throw EVAZaZIdException("Erro ao Transmitir");
      } else if (IntegradorAtivo()) {
        TransmitirPeloIntegrador();
      } else {
        try {
          FPRetornoWS = ssl.Enviar(FPEnvelopeSoap, FPURL, FPSoapAction, FPMimeType, FPAuthorizationHeader);
        } catch (...) {
          // The codes are read here as well because OnTransmitError receives them, and the normal
          // reads below are skipped when Enviar throws.
          codigoHttp = ssl.HTTPResultCode();
          codigoInterno = ssl.InternalErrorCode();
          // What came of the answer (an error answer's body, the part received before the
          // connection broke) is kept as the answer file.
          FPRetornoWS = ssl.RespostaRecebida();
          throw;
        }
        codigoHttp = ssl.HTTPResultCode();
        codigoInterno = ssl.InternalErrorCode();
      }
    } catch (const std::exception&) {
      // Both flags start false, so without a handler the error is rethrown with FPRetornoWS kept
      // for the failure files. If the handler sets both, retentar wins and the loop sends again.
      // Exceptions not derived from std::exception bypass the handler.
      if (FPDFeOwner->OnTransmitError)
        FPDFeOwner->OnTransmitError(codigoHttp, codigoInterno, FPURL, FPEnvelopeSoap, FPSoapAction, retentar,
                                    tratado);
      // The handler decides: send again (no bound, no delay), take it as handled, or let it go on.
      if (!retentar && !tratado) throw;
      // Handled: the answer handling runs on no answer, never on what a failed request received.
      FPRetornoWS.clear();
    }
  } while (retentar);
}

bool TDFeWebService::TratarResposta() {
  GerarException(ConverterTextoNativo("TratarResposta não implementado para: ") + NomeClasse());
  return false;
}

// Closing step, empty by default. It also runs while an error is on its way out, so an override
// that throws would hide the original failure.
void TDFeWebService::FinalizarServico() {}

// Meant for use once FPRetWS should have been filled. It throws directly instead of calling
// GerarException, so that Executar's catch reports the error a single time.
void TDFeWebService::ExigirRetornoWS() {
  if (!FPRetWS.empty()) return;
  std::string texto = ConverterTextoNativo("Erro ao obter resposta do webservice.");
  if (!FPRetornoWS.empty()) texto += "\r\n" + FPRetornoWS;
  throw EVAZaZIdException::CreateDef(texto);
}

std::string TDFeWebService::GerarNameSpaceWsdl() {
  return (FPDFeOwner ? FPDFeOwner->GetNameSpaceURI() : std::string()) + "/wsdl/";
}

// The signed text replaces FPDadosMsg, ready for DefinirEnvelopeSoap. If signing fails, the
// assignment is never reached and FPDadosMsg keeps its former content.
void TDFeWebService::AssinarDadosMsg(const std::string& Conteudo, const std::string& docElement,
                                     const std::string& infElement, const std::string& MsgErro,
                                     const std::string& SignatureNode, const std::string& SelectionNamespaces,
                                     const std::string& IdSignature) {
  try {
    if (!FPDFeOwner) throw EVAZaZIdException("Componente não definido para: " + NomeClasse());
    FPDadosMsg = FPDFeOwner->SSL()->Assinar(Conteudo, docElement, infElement, SignatureNode, SelectionNamespaces,
                                            IdSignature, "");
  } catch (const std::exception& e) {
    // The cause is already part of the text, so no exception is passed; otherwise its message
    // would be added twice when there is no owner.
    GerarException(MsgErro + (MsgErro.empty() ? "" : "\r\n") + e.what());
  }
}

// An empty summary is simply not logged, because FazerLog ignores empty messages.
std::string TDFeWebService::GerarMsgLog() { return ""; }

std::string TDFeWebService::GerarMsgErro(const std::exception&) { return ""; }

// Called only when FPHeaderElement is not empty, so a service without a SOAP header need not
// supply GerarVersaoDadosSoap.
std::string TDFeWebService::GerarCabecalhoDadosSoap() { return GerarCUFSoap() + GerarVersaoDadosSoap(); }

std::string TDFeWebService::GerarVersaoDadosSoap() {
  GerarException(ConverterTextoNativo("GerarVersaoDadosSoap não implementado para: ") + NomeClasse());
  return "";
}

std::string TDFeWebService::GerarCUFSoap() {
  return "<cUF>" + IntToStr(FPConfiguracoes ? FPConfiguracoes->WebServices()->UFCodigo() : 0) + "</cUF>";
}

// Fourteen digits with a resolution of one second; "nn" stands for minutes, since "mm" is the
// month. Uniqueness within a second comes from NomeArquivoNaoGravado, not from here.
std::string TDFeWebService::GerarPrefixoArquivo() { return FormatDateTime("yyyymmddhhnnss", Now()); }
