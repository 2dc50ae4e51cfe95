/*
 * Talks to the four eSocial services: sending a lot, querying a lot, querying event identifiers
 * and downloading events. Each service class supplies its own steps (action, message, envelope,
 * reading the answer, log text) on top of shared helpers in TeSocialWebService. The request
 * travels from FPDadosMsg into FPEnvelopeSoap; the answer comes back in FPRetornoWS, its result
 * part goes to FPRetWS, and a reader object takes the unescaped text. TWebServices owns one object
 * per service and reuses it, so an operation calls Clear, then sets its parameters, then runs
 * Executar.
 */
#include "esocial/ROZodIvavuvWebServices.h"

#include <cstdint>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvConfiguracoes.h"
#include "esocial/ROZodIvavuvLoteEventos.h"
#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "platform/Formatting.h"
#include "platform/StrUtils.h"

namespace {

const std::string kSoapEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";

std::string Base() { return std::string(cNameSpaceBaseeSocial); }

// The namespace of each service as its WSDL declares it (the SOAP actions begin with it).
std::string NsEnvioLote() { return Base() + "/servicos/empregador/lote/eventos/envio/v1_1_0"; }
std::string NsConsultaLote() {
  return Base() + "/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0";
}
std::string NsConsultaIdent() { return Base() + "/servicos/empregador/consulta/identificadores-eventos/v1_0_0"; }
std::string NsDownload() { return Base() + "/servicos/empregador/download/solicitacao/v1_0_0"; }

// One blank, xmlns:soap, two blanks, xmlns:v1.
std::string AtributosEnvelope(const std::string& NameSpaceV1) {
  return " xmlns:soap=\"" + kSoapEnvelopeNs + "\"  xmlns:v1=\"" + NameSpaceV1 + "\"";
}

// A value written into a request by hand: "&", "<", ">" and the double quote escaped.
std::string EscaparXML(std::string_view texto) {
  // Working character by character means an ampersand produced by an escape is never escaped
  // again. The apostrophe passes unchanged, which is harmless in element content and in values
  // within double quotes.
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r.push_back(c);
    }
  }
  return r;
}

// A file name built from answer content: only letters, digits, "-", "_" and "." stay; "" when
// nothing usable remains or the name holds "..".
std::string NomeArquivoSeguro(std::string_view nome) {
  std::string r;
  r.reserve(nome.size());
  for (char c : nome) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.';
    if (ok) r.push_back(c);
  }
  // Tested after the filtering, because dropping characters can bring dots together: "./." becomes
  // ".." and is refused. The second test catches both an empty result and a lone dot. A name such
  // as "ID12/3.xml" passes as "ID123.xml".
  if (r.find("..") != std::string::npos || r.find_first_not_of('.') == std::string::npos) return {};
  return r;
}

// A result sent as escaped text ("&lt;eSocial ...") turned back into XML: every entity decoded
// once, in one pass (so "&amp;lt;" gives "&lt;", as the sender meant).
std::string DesfazerEscape(std::string_view t) {
  std::string r;
  r.reserve(t.size());
  size_t i = 0;
  while (i < t.size()) {
    if (t[i] != '&') {
      r.push_back(t[i++]);
      continue;
    }
    const size_t fim = t.find(';', i);
    // The longest references to a valid code point, such as &#x10FFFF; and &#1114111;, have the
    // semicolon 9 places after the ampersand. Anything beyond 10 is taken as a plain ampersand in
    // the text.
    if (fim == std::string_view::npos || fim - i > 10) {
      r.push_back(t[i++]);
      continue;
    }
    const std::string_view nome = t.substr(i + 1, fim - i - 1);
    // Zero means "not an entity known here"; the name tests and the digit loop leave it so on
    // failure, and the test further down then copies the text as it stands.
    uint32_t cp = 0;
    if (nome == "amp") cp = '&';
    else if (nome == "lt") cp = '<';
    else if (nome == "gt") cp = '>';
    else if (nome == "quot") cp = '"';
    else if (nome == "apos") cp = '\'';
    else if (nome.size() > 1 && nome[0] == '#') {
      const bool hex = nome[1] == 'x' || nome[1] == 'X';
      for (char c : nome.substr(hex ? 2 : 1)) {
        // OR with 0x20 turns an upper-case letter into lower case, so F and f both give 15;
        // letters count only in the hexadecimal form, and -1 marks an invalid character.
        int d = (c >= '0' && c <= '9') ? c - '0' : (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') ? (c | 0x20) - 'a' + 10 : -1;
        // The range is tested before each multiplication, so the value cannot wrap around 32 bits
        // however many digits follow.
        if (d < 0 || cp > 0x10FFFF) {
          cp = 0;
          break;
        }
        cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(d);
      }
      // The last digit is added after the loop's own range test, hence the second one here.
      // Surrogate values (D800 to DFFF) are no characters and have no UTF-8 form.
      if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0;
    }
    // Only the ampersand is copied and the scan goes on right after it, so an unknown entity such
    // as &nbsp; comes out unchanged.
    if (cp == 0) {
      r.push_back(t[i++]);
      continue;
    }
    // Writes the code point as UTF-8 in one to four bytes. For &#233; the value is E9: C0 | 3
    // gives C3 and 80 | 29 gives A9, the two bytes of "é".
    if (cp < 0x80) {
      r.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      r.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      r.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      r.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      r.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    // Continues after the semicolon in the input; the decoded character is never scanned again,
    // which is what keeps the decoding to a single level.
    i = fim + 1;
  }
  return r;
}

// Pairs with NameSpaceIdent: the request is written in that function's namespace and checked
// against this file, so a new kind of query needs a case in both. Other kinds fall to the
// employer's schema.
const char* NomeSchemaIdent(tpConsulta t) {
  switch (t) {
    case tcTabela: return "ConsultaIdentificadoresEventosTabela-v1_0_0.xsd";
    case tcTrabalhador: return "ConsultaIdentificadoresEventosTrabalhador-v1_0_0.xsd";
    default: return "ConsultaIdentificadoresEventosEmpregador-v1_0_0.xsd";
  }
}

const char* NameSpaceIdent(tpConsulta t) {
  switch (t) {
    case tcTabela: return "/schema/consulta/identificadores-eventos/tabela/v1_0_0";
    case tcTrabalhador: return "/schema/consulta/identificadores-eventos/trabalhador/v1_0_0";
    default: return "/schema/consulta/identificadores-eventos/empregador/v1_0_0";
  }
}

}  // namespace

// =============================================================================================
// TeSocialWebService
// =============================================================================================

TeSocialWebService::TeSocialWebService(TROZodIvavuv* AOwner, TDuasFases) : TDFeWebService(AOwner, DuasFases) {
  // A null owner is accepted here and leaves the settings null; the message and log methods need a
  // real owner.
  FPConfiguracoeseSocial = AOwner ? AOwner->Configuracoes() : nullptr;
  FPSoapVersion = "soap";
  FPHeaderElement = "Header";
  FPBodyElement = "Body";
  FPSoapEnvelopeAtributtes = AtributosEnvelope(NsEnvioLote());
  FPMimeType = "text/xml";
}

// Called at the end of each service's constructor, not from this class's own: only there do
// virtual calls reach the service's overrides. The status returns to stIdle, so a service that has
// merely been built does not show as working.
void TeSocialWebService::InicializarESocial() {
  Inicializar();
  FPStatus = stIdle;
}

TROZodIvavuv* TeSocialWebService::ROZodIvavuv() const { return static_cast<TROZodIvavuv*>(FPDFeOwner); }

// The services' overrides call this first and then set their own layout, status and file suffixes;
// called last, it would put their status back to stIdle.
void TeSocialWebService::Clear() {
  TDFeWebService::Clear();
  FPStatus = stIdle;
  if (FPDFeOwner && FPDFeOwner->SSL()) FPDFeOwner->SSL()->UseCertificateHTTP = true;
}

void TeSocialWebService::InicializarServico() {
  TDFeWebService::InicializarServico();
  // Publishes the status that the service's Clear has set; FinalizarServico puts the component
  // back to stIdle.
  if (ROZodIvavuv()) ROZodIvavuv()->SetStatus(FPStatus);
}

void TeSocialWebService::DefinirURL() {
  FPVersaoServico.clear();
  FPURL.clear();
  // The lookup receives the version and the address as variables to fill. The version is then
  // written with two decimals and a point whatever the regional settings: 1.1 becomes "1.10", and
  // without an owner it is "0.00".
  double versao = 0;
  if (ROZodIvavuv()) ROZodIvavuv()->LerServicoDeParams(FPLayout, versao, FPURL);
  FPVersaoServico = FloatParaTextoFormatado(versao, "0.00", '.');
}

void TeSocialWebService::FinalizarServico() {
  if (ROZodIvavuv()) ROZodIvavuv()->SetStatus(stIdle);
}

std::string TeSocialWebService::GerarVersaoDadosSoap() {
  // This default applies only while DefinirURL has not run, since that method leaves a text even
  // for version 0.
  if (FPVersaoServico.empty()) FPVersaoServico = "v2.1.0";
  return "";
}

std::string TeSocialWebService::GerarPrefixoArquivo() { return FormatDateTime("yyyymmddhhnnss", Now()); }

void TeSocialWebService::DefinirServicoComAcao(const std::string& Servico) {
  FPServico = Servico;
  FPSoapAction = Trim(FPServico);
}

void TeSocialWebService::MontarEnvelope(const std::string& NameSpaceV1, const std::string& Externo,
                                        const std::string& Interno) {
  // Binds the prefix v1 to the service's namespace, so Externo and Interno must be given with that
  // prefix.
  FPSoapEnvelopeAtributtes = AtributosEnvelope(NameSpaceV1);
  // A signed request is embedded as a document element: a declaration in front of it would make
  // the envelope malformed.
  const std::string dados = FPDadosMsg.rfind("<?", 0) == 0 ? RemoverDeclaracaoXML(FPDadosMsg) : FPDadosMsg;
  const std::string& p = FPSoapVersion;
  std::string e;
  e.reserve(dados.size() + FPSoapEnvelopeAtributtes.size() + 2 * (Externo.size() + Interno.size()) + 80);
  // For the lot this gives soap:Envelope, soap:Body, v1:EnviarLoteEventos, v1:loteEventos and then
  // the request. The request goes in unescaped, as an element, so it must be well formed by
  // itself.
  e += "<" + p + ":Envelope " + FPSoapEnvelopeAtributtes + ">";
  e += "<" + p + ":Body>";
  e += "<" + Externo + ">";
  e += "<" + Interno + ">";
  e += dados;
  e += "</" + Interno + ">";
  e += "</" + Externo + ">";
  e += "</" + p + ":Body>";
  e += "</" + p + ":Envelope>";
  FPEnvelopeSoap = std::move(e);
}

std::string TeSocialWebService::ExtrairResposta(const std::string& TagResultado) {
  // FPRetWS keeps the result as it was received, and this is what the notifications pass on; only
  // the returned text, meant for the reader, may have its entities decoded.
  FPRetWS = ExtrairConteudoTag(FPRetornoWS, TagResultado, false, true);
  // A result that is XML already is read as it is: decoding its entities would change the
  // documents it carries (a totalizer's or a downloaded event's "&amp;" would become a bare "&").
  const std::string_view t = TrimView(FPRetWS);
  if (t.empty() || t.front() == '<') return FPRetWS;
  return DesfazerEscape(FPRetWS);
}

// The services call this last in TratarResposta, after saving documents and notifying, so the
// handler also gets an answer that could not be read. The whole answer is added to the error text,
// since it may hold the server's own explanation.
void TeSocialWebService::ExigirResposta(bool Lido) {
  ExigirRetornoWS();
  if (Lido) return;
  std::string texto = ConverterTextoNativo("Erro ao obter resposta do webservice.");
  if (!FPRetornoWS.empty()) texto += "\r\n" + FPRetornoWS;
  throw EVAZaZIdException::CreateDef(texto);
}

void TeSocialWebService::Notificar(const std::string& XML, TeSocialEventos Tipo) {
  // The handler is optional; without one the step does nothing.
  if (ROZodIvavuv() && ROZodIvavuv()->OnTransmissaoEventos) ROZodIvavuv()->OnTransmissaoEventos(XML, Tipo);
}

void TeSocialWebService::GravarDocumentoResposta(const std::string& NomeArquivo, const std::string& Conteudo) {
  if (!FPDFeOwner || !FPConfiguracoes || !FPConfiguracoes->Arquivos()->Salvar) return;
  const std::string nome = NomeArquivoSeguro(NomeArquivo);
  // A refused name is logged and not raised, so the remaining documents of the same answer are
  // still saved.
  if (nome.empty()) {
    FPDFeOwner->FazerLog(ConverterTextoNativo("ERRO: Nome de arquivo inválido na resposta do webservice: ") +
                         NomeArquivo);
    return;
  }
  FPDFeOwner->Gravar(nome, Conteudo, "", true);
}

std::string TeSocialWebService::MsgLogLote(const TDadosRecepcaoLote& Dados, const TStatus& Status) const {
  const TConfiguracoeseSocial* conf = FPConfiguracoeseSocial;
  std::string m = ConverterTextoNativo("Versão Layout: ") + VersaoeSocialToStr(conf->Geral()->VersaoDF) + " \r\n";
  m += ConverterTextoNativo("Ambiente: ") + TipoAmbienteToStr(conf->WebServices()->Ambiente) + " \r\n";
  m += ConverterTextoNativo("Versão Aplicativo: ") + Dados.versaoAplicRecepcao + " \r\n";
  m += ConverterTextoNativo("Status Código: ") + std::to_string(Status.cdResposta) + " \r\n";
  m += ConverterTextoNativo("Status Descrição: ") + Status.descResposta + " \r\n";
  // A reception date of 0 means the answer brought none; the field is then left blank instead of
  // showing the calendar's zero date.
  m += ConverterTextoNativo("Recebimento: ") + (Dados.dhRecepcao == 0 ? std::string() : FormatarDataHora(Dados.dhRecepcao)) +
       " \r\n";
  return m;
}

std::string TeSocialWebService::MsgLogConsulta(const TStatus& Status) const {
  const TConfiguracoeseSocial* conf = FPConfiguracoeseSocial;
  std::string m = ConverterTextoNativo("Versão Layout: ") + VersaoeSocialToStr(conf->Geral()->VersaoDF) + " \r\n";
  m += ConverterTextoNativo("Ambiente: ") + TipoAmbienteToStr(conf->WebServices()->Ambiente) + " \r\n";
  m += ConverterTextoNativo("Status Código: ") + std::to_string(Status.cdResposta) + " \r\n";
  m += ConverterTextoNativo("Status Descrição: ") + Status.descResposta + " \r\n";
  return m;
}

void TeSocialWebService::AssinarEValidar(const std::string& Conteudo, const std::string& infElement,
                                         const std::string& ArquivoSchema) {
  TDFeSSL& ssl = *FPDFeOwner->SSL();
  // FPDadosMsg receives the signed text before the check, so the schema is applied to exactly what
  // will be sent and the signed request is still there when the check raises. Unlike the lot's
  // check, this one raises whatever ExibirErroSchema says.
  FPDadosMsg = ssl.Assinar(Conteudo, "eSocial", infElement, "", "", "", "ID");
  std::string erro;
  if (!ssl.Validar(FPDadosMsg, FPConfiguracoes->Arquivos()->PathSchemas() + ArquivoSchema, erro))
    throw EROZodIvavuvException(erro);
}

// =============================================================================================
// TEnvioLote
// =============================================================================================

TEnvioLote::TEnvioLote(TROZodIvavuv* AOwner) : TeSocialWebService(AOwner, DuasFases) {
  FLote = std::make_unique<TLoteEventos>(AOwner);
  InicializarESocial();
}

TEnvioLote::~TEnvioLote() = default;

// A new result object replaces the earlier one, so no data of a previous answer can mix with the
// next. The lot and the group number are not touched.
void TEnvioLote::Clear() {
  TeSocialWebService::Clear();
  FPLayout = LayEnvioLoteEventos;
  FPStatus = stEnvLoteEventos;
  FPArqEnv = "env-lot";
  FPArqResp = "rec";
  FRetEnvioLote = std::make_unique<TRetEnvioLote>();
}

void TEnvioLote::DefinirServicoEAction() {
  // The action starts with the namespace the component supplies; the three other services take
  // theirs from the functions at the top.
  DefinirServicoComAcao(ROZodIvavuv()->GetNameSpaceURI() + "/ServicoEnviarLoteEventos/EnviarLoteEventos");
}

void TEnvioLote::DefinirDadosMsg() {
  // Must precede GerarXML, which writes the employer and transmitter from these fields. More than
  // 50 events raise in GerarXML, before FPDadosMsg changes or the handler is called.
  FLote->PreencherIdentificacao();
  FLote->GerarXML(FGrupo);
  FPDadosMsg = FLote->XML;
  Notificar(FPDadosMsg, eseEnvioLote);
}

void TEnvioLote::DefinirEnvelopeSoap() { MontarEnvelope(NsEnvioLote(), "v1:EnviarLoteEventos", "v1:loteEventos"); }

bool TEnvioLote::TratarResposta() {
  FRetEnvioLote->Leitor.Arquivo = ExtrairResposta("EnviarLoteEventosResult");
  const bool lido = FRetEnvioLote->LerXml();
  // Notifies before the answer is judged, so the handler sees the result even when ExigirResposta
  // raises.
  Notificar(FPRetWS, eseRetornoLote);
  ExigirResposta(lido);
  return true;
}

std::string TEnvioLote::GerarMsgLog() { return MsgLogLote(FRetEnvioLote->DadosRecLote, FRetEnvioLote->Status); }

// The exception's own text is not used: the user gets the service name and a fixed advice to try
// again.
std::string TEnvioLote::GerarMsgErro(const std::exception&) {
  return ConverterTextoNativo("WebService: ") + FPServico + "\r\n" +
         ConverterTextoNativo("- Inativo ou Inoperante tente novamente.");
}

std::string TEnvioLote::GerarPrefixoArquivo() { return FormatDateTime("yymmddhhnnss", Now()); }

// =============================================================================================
// TConsultaLote
// =============================================================================================

TConsultaLote::TConsultaLote(TROZodIvavuv* AOwner) : TeSocialWebService(AOwner, DuasFases) { InicializarESocial(); }

void TConsultaLote::Clear() {
  TeSocialWebService::Clear();
  FPLayout = LayConsultaLoteEventos;
  FPStatus = stConsultaLote;
  FPArqEnv = "ped-sit";
  FPArqResp = "sit";
  FRetConsultaLote = std::make_unique<TRetConsultaLote>();
}

void TConsultaLote::DefinirServicoEAction() {
  DefinirServicoComAcao(NsConsultaLote() + "/ServicoConsultarLoteEventos/ConsultarLoteEventos");
}

void TConsultaLote::DefinirDadosMsg() {
  // Written by hand, with the protocol as its only variable part and therefore escaped. This
  // request is neither signed nor checked against a schema.
  FPDadosMsg = "<eSocial xmlns=\"" + Base() +
               "/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0\">"
               "<consultaLoteEventos><protocoloEnvio>" +
               EscaparXML(Protocolo) + "</protocoloEnvio></consultaLoteEventos></eSocial>";
  Notificar(FPDadosMsg, eseEnvioConsulta);
}

void TConsultaLote::DefinirEnvelopeSoap() { MontarEnvelope(NsConsultaLote(), "v1:ConsultarLoteEventos", "v1:consulta"); }

bool TConsultaLote::TratarResposta() {
  FRetConsultaLote->Leitor.Arquivo = ExtrairResposta("ConsultarLoteEventosResult");
  const bool lido = FRetConsultaLote->LerXml();
  // An event's answer may carry several totalizers; each one with content gets a file named after
  // the event's Id and the totalizer's type, so they do not overwrite each other.
  for (const TRetEventosCollectionItem* evento : FRetConsultaLote->RetEventos)
    for (const TtotCollectionItem* tot : evento->tot)
      if (!tot->XML.empty()) GravarDocumentoResposta(evento->Id + "-" + tot->tipo + ".xml", tot->XML);
  Notificar(FPRetWS, eseRetornoConsulta);
  ExigirResposta(lido);
  return true;
}

std::string TConsultaLote::GerarMsgLog() {
  return MsgLogLote(FRetConsultaLote->DadosRecLote, FRetConsultaLote->Status);
}

// =============================================================================================
// TConsultaIdentEventos
// =============================================================================================

TConsultaIdentEventos::TConsultaIdentEventos(TROZodIvavuv* AOwner) : TeSocialWebService(AOwner, DuasFases) {
  InicializarESocial();
}

void TConsultaIdentEventos::Clear() {
  TeSocialWebService::Clear();
  FPLayout = LayConsultaIdentEventos;
  FPStatus = stConsultaIdentEvt;
  FPArqEnv = "ped-con";
  FPArqResp = "con";
  FRetConsultaIdentEvt = std::make_unique<TRetConsultaIdentEvt>();
}

void TConsultaIdentEventos::DefinirServicoEAction() {
  // The suffix Empregador, Tabela or Trabalhador completes the operation name. The envelope and
  // the result tag use the same suffix, so all three change together.
  DefinirServicoComAcao(NsConsultaIdent() + "/ServicoConsultarIdentificadoresEventos/ConsultarIdentificadoresEventos" +
                        FmetodoConsulta);
}

void TConsultaIdentEventos::DefinirDadosMsg() {
  TConsultaIdentEvt pedido;
  pedido.SoapEnvelope = Base() + NameSpaceIdent(tipoConsulta);
  pedido.tipoConsulta = tipoConsulta;
  // Length decides the kind: 12345678000199 is sent as tiCNPJ with the root 12345678, any other
  // length as tiCPF with the number unchanged. The member Cnpj keeps its full value, which the
  // file names use.
  const bool cnpj = Cnpj.size() == 14;
  pedido.tpInsc = TpInscToStr(cnpj ? tiCNPJ : tiCPF);
  pedido.nrInsc = cnpj ? Cnpj.substr(0, 8) : Cnpj;
  pedido.TipoEvento = Evento;
  pedido.perApur = FormatDateTime("yyyy-mm", PerApur);
  pedido.chEvt = chEvt;
  pedido.dtIni = dtIni;
  pedido.dtFim = dtFim;
  pedido.cpfTrab = cpfTrab;
  // The generator's options have to be in place before GerarXML, which produces the text that is
  // signed below.
  CopiarOpcoesGerador(pedido.Gerador.Opcoes);
  pedido.GerarXML();

  AssinarEValidar(pedido.Gerador.ArquivoFormatoXML, "consultaIdentificadoresEvts", NomeSchemaIdent(tipoConsulta));
  Notificar(FPDadosMsg, eseEnvioConsultaIdentEvt);
}

void TConsultaIdentEventos::DefinirEnvelopeSoap() {
  MontarEnvelope(NsConsultaIdent(), "v1:ConsultarIdentificadoresEventos" + FmetodoConsulta,
                 "v1:consultaEventos" + FmetodoConsulta);
}

bool TConsultaIdentEventos::TratarResposta() {
  FRetConsultaIdentEvt->Leitor.Arquivo = ExtrairResposta("ConsultarIdentificadoresEventos" + FmetodoConsulta + "Result");
  const bool lido = FRetConsultaIdentEvt->LerXml();
  if (!FPRetWS.empty()) {
    // Every identifier found gets its own file, but each file holds the complete answer, not just
    // that identifier's part. The suffix joins event code, employer number and month, as in
    // 03-2024.
    const std::string sufixo = "-" + TipoEventoToStr(Evento) + Cnpj + FormatDateTime("mm-yyyy", PerApur) + ".xml";
    for (const TRetIdentEvtsCollectionItem* ident : FRetConsultaIdentEvt->RetIdentEvts)
      GravarDocumentoResposta(ident->Id + sufixo, FPRetWS);
  }
  Notificar(FPRetWS, eseRetornoConsultaIdentEvt);
  ExigirResposta(lido);
  return true;
}

std::string TConsultaIdentEventos::GerarMsgLog() { return MsgLogConsulta(FRetConsultaIdentEvt->Status); }

std::string TConsultaIdentEventos::GerarPrefixoArquivo() {
  return TipoEventoToStr(Evento) + "-" + Cnpj + "-" + FormatDateTime("mm-yyyy", PerApur) + "-" +
         FormatDateTime("yyyymmddhhnnss", Now());
}

// =============================================================================================
// TDownloadEventos
// =============================================================================================

TDownloadEventos::TDownloadEventos(TROZodIvavuv* AOwner) : TeSocialWebService(AOwner, DuasFases) {
  InicializarESocial();
}

void TDownloadEventos::Clear() {
  TeSocialWebService::Clear();
  FPLayout = LayDownloadEventos;
  FPStatus = stDownloadEvt;
  FPArqEnv = "ped-dow";
  FPArqResp = "dow";
  FRetDownloadEvt = std::make_unique<TRetDownloadEvt>();
}

void TDownloadEventos::DefinirServicoEAction() {
  DefinirServicoComAcao(NsDownload() + "/ServicoSolicitarDownloadEventos/SolicitarDownloadEventos" + TipoDownload);
}

void TDownloadEventos::DefinirDadosMsg() {
  tpTpInsc tipo = tiCPF;
  // The member itself is cut, from 12345678000199 to 12345678, and 8 characters no longer count as
  // a CNPJ. Cnpj must therefore be set anew before each request, as DownloadEvento does.
  if (Cnpj.size() == 14) {
    Cnpj = Cnpj.substr(0, 8);
    tipo = tiCNPJ;
  }
  // One flag picks namespace, schema and request element, so the three cannot disagree. When both
  // an identifier and a receipt number are given, the identifier wins.
  const bool porId = !PorID.empty();
  const std::string ns = Base() + (porId ? "/schema/download/solicitacao/id/v1_0_0"
                                         : "/schema/download/solicitacao/nrRecibo/v1_0_0");
  const char* schema =
      porId ? "SolicitacaoDownloadEventosPorId-v1_0_0.xsd" : "SolicitacaoDownloadEventosPorNrRecibo-v1_0_0.xsd";

  std::string d = "<eSocial xmlns=\"" + ns + "\"><download><ideEmpregador><tpInsc>" + TpInscToStr(tipo) +
                  "</tpInsc><nrInsc>" + EscaparXML(Cnpj) + "</nrInsc></ideEmpregador>";
  if (porId)
    d += "<solicDownloadEvtsPorId><id>" + EscaparXML(PorID) + "</id></solicDownloadEvtsPorId>";
  else
    d += "<solicDownloadEventosPorNrRecibo><nrRec>" + EscaparXML(PorNrRecibo) +
         "</nrRec></solicDownloadEventosPorNrRecibo>";
  d += "</download></eSocial>";

  AssinarEValidar(d, "eSocial", schema);
  Notificar(FPDadosMsg, eseEnvioDownloadEvt);
}

void TDownloadEventos::DefinirEnvelopeSoap() {
  MontarEnvelope(NsDownload(), "v1:SolicitarDownloadEventos" + TipoDownload, "v1:solicitacao");
}

bool TDownloadEventos::TratarResposta() {
  FRetDownloadEvt->Leitor.Arquivo = ExtrairResposta("SolicitarDownloadEventos" + TipoDownload + "Result");
  const bool lido = FRetDownloadEvt->LerXml();
  for (const TArquivoCollectionItem* arq : FRetDownloadEvt->Arquivo) {
    // An item can yield two files, the event under its Id and the receipt under its number. Empty
    // keys are skipped, since such documents would all be named "-down.xml".
    if (!arq->XML.empty() && !arq->Id.empty()) GravarDocumentoResposta(arq->Id + "-down.xml", arq->XML);
    if (!arq->XMLRecibo.empty() && !arq->nrRec.empty())
      GravarDocumentoResposta(arq->nrRec + "-down.xml", arq->XMLRecibo);
  }
  Notificar(FPRetWS, eseRetornoDownloadEvt);
  ExigirResposta(lido);
  return true;
}

std::string TDownloadEventos::GerarMsgLog() { return MsgLogConsulta(FRetDownloadEvt->Status); }

// =============================================================================================
// TWebServices
// =============================================================================================

TWebServices::TWebServices(TROZodIvavuv* AOwner)
    : FROZodIvavuv(AOwner),
      FEnvioLote(std::make_unique<TEnvioLote>(AOwner)),
      FConsultaLote(std::make_unique<TConsultaLote>(AOwner)),
      FConsultaIdentEventos(std::make_unique<TConsultaIdentEventos>(AOwner)),
      FDownloadEventos(std::make_unique<TDownloadEventos>(AOwner)) {}

TWebServices::~TWebServices() {
  // Released explicitly in the order of creation; left to the compiler, members go in the reverse
  // order of their declaration.
  FEnvioLote.reset();
  FConsultaLote.reset();
  FConsultaIdentEventos.reset();
  FDownloadEventos.reset();
}

bool TWebServices::Executar(TeSocialWebService& Servico) {
  // False reaches the caller only when GerarException returns without raising; otherwise a failure
  // arrives as an exception.
  if (Servico.Executar()) return true;
  // The log handler took the error line: report once more (it raises unless taken too).
  Servico.GerarException(Servico.Msg());
  return false;
}

bool TWebServices::Envia(int AGrupo) {
  // Clear comes first to renew the result object and the status; the group number is read later,
  // when the message is built.
  FEnvioLote->Clear();
  FEnvioLote->SetGrupo(AGrupo);
  return Executar(*FEnvioLote);
}

// Prepares the lot as a sending would, but stops before transmission: message, integrator if
// active, envelope and, if asked, the file. There is no Clear, so the answer of the last sending
// stays readable. An error goes through GerarException, and false is returned only when that does
// not raise.
bool TWebServices::GeraLote(int AGrupo, bool ASalvar) {
  TEnvioLote& s = *FEnvioLote;
  s.SetGrupo(AGrupo);
  s.FazerLog(ConverterTextoNativo("Inicio ") + "TWebServices", false);
  try {
    s.DefinirDadosMsg();
    if (s.IntegradorAtivo()) s.PrepararIntegrador();
    s.DefinirEnvelopeSoap();
    if (ASalvar) s.GravarEnvio();
    return true;
  } catch (const std::exception& E) {
    s.GerarException(s.GerarMsgErro(E), &E);
    return false;
  }
}

bool TWebServices::Consultar(const std::string& AProtocolo) {
  FConsultaLote->Clear();
  FConsultaLote->Protocolo = AProtocolo;
  return Executar(*FConsultaLote);
}

bool TWebServices::ConsultaIdentificadoresEventosEmpregador(const std::string& CnpjEstab, TTipoEvento tpEvt,
                                                            TDateTime PerApur) {
  TConsultaIdentEventos& s = *FConsultaIdentEventos;
  s.Clear();
  // tipoConsulta selects namespace and schema, FmetodoConsulta the operation name; the two must
  // always name the same kind of query.
  s.tipoConsulta = tcEmpregador;
  s.Cnpj = CnpjEstab;
  s.Evento = tpEvt;
  s.PerApur = PerApur;
  s.FmetodoConsulta = "Empregador";
  return Executar(s);
}

bool TWebServices::ConsultaIdentificadoresEventosTabela(const std::string& CnpjEstab, TTipoEvento tpEvt,
                                                        const std::string& AchEvt, TDateTime AdtIni,
                                                        TDateTime AdtFim) {
  TConsultaIdentEventos& s = *FConsultaIdentEventos;
  s.Clear();
  s.tipoConsulta = tcTabela;
  s.Cnpj = CnpjEstab;
  s.Evento = tpEvt;
  // A table query is narrowed by the event key and a date range, where the employer query uses the
  // period.
  s.chEvt = AchEvt;
  s.dtIni = AdtIni;
  s.dtFim = AdtFim;
  s.FmetodoConsulta = "Tabela";
  return Executar(s);
}

bool TWebServices::ConsultaIdentificadoresEventosTrabalhador(const std::string& CnpjEstab, const std::string& AcpfTrab,
                                                             TDateTime AdtIni, TDateTime AdtFim) {
  TConsultaIdentEventos& s = *FConsultaIdentEventos;
  s.Clear();
  s.tipoConsulta = tcTrabalhador;
  s.Cnpj = CnpjEstab;
  // The worker query takes no event kind; it selects by the worker's number and a date range.
  s.cpfTrab = AcpfTrab;
  s.dtIni = AdtIni;
  s.dtFim = AdtFim;
  s.FmetodoConsulta = "Trabalhador";
  return Executar(s);
}

bool TWebServices::DownloadEvento(const std::string& ACnpjEmpr, const std::string& APorID,
                                  const std::string& APorNrRecibo) {
  TDownloadEventos& s = *FDownloadEventos;
  s.Clear();
  // Trimming comes before the choice below: an identifier made only of blanks becomes empty, and
  // the request then goes by receipt number.
  s.PorID = Trim(APorID);
  s.PorNrRecibo = Trim(APorNrRecibo);
  // The kind follows the trimmed identifier, so operation, request and schema agree.
  s.TipoDownload = s.PorID.empty() ? "PorNrRecibo" : "PorId";
  s.Cnpj = ACnpjEmpr;
  return Executar(s);
}
