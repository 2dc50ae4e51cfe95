/*
 * Binds the eSocial event set and web services to the framework's document component and passes
 * the program's calls on to them. Construction runs in two steps: the framework set-up first
 * builds the settings through this class's factory, then the digest is chosen and the two engine
 * parts are created with a pointer back to the component. In normal use the events are loaded,
 * then signed, then sent; signing works on the event set, while sending and queries go to the
 * services. The remaining code turns service names, layout versions and namespaces into the text
 * forms that the framework asks for.
 */
#include "esocial/ROZodIvavuv.h"

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvWebServices.h"
#include "framework/ZIDiUtil.h"
#include "platform/Resources.h"

// The service table embedded in the program (esocial/resources/VIVUZEVODUDEZOZIRIR.ini).
PLATFORM_DECLARE_RESOURCE(VIVUZEVODUDEZOZIRIR)

std::string NameSpaceEvento(std::string_view Evento, TVersaoeSocial Versao) {
  std::string ns;
  // The 24 spare characters cover the fixed parts: "/schema/evt/" takes 12, "/v" takes 2 and a
  // version such as "02_05_00" takes 8, 22 in all, so the appends need no second allocation.
  ns.reserve(cNameSpaceBaseeSocial.size() + Evento.size() + 24);
  ns.append(cNameSpaceBaseeSocial);
  ns.append("/schema/evt/");
  ns.append(Evento);
  ns.append("/v");
  ns.append(VersaoeSocialToStr(Versao));
  return ns;
}

// Inicializar() runs in this body and not in the base constructor because a virtual call made from
// there would not reach CreateConfiguracoes() of this class. For the same reason a descendant with
// its own factory must start from the DuasFases constructor.
TROZodIvavuv::TROZodIvavuv(TComponent* AOwner) : TVAZaZId(AOwner, DuasFases) {
  Inicializar();
  InicializarESocial();
}

TROZodIvavuv::TROZodIvavuv(TComponent* AOwner, TDuasFases) : TVAZaZId(AOwner, DuasFases) {}

TROZodIvavuv::~TROZodIvavuv() {
  // Both parts hold a pointer to this component, so they go while its base is still whole. The
  // explicit resets release the events before the services; the reverse of the declaration order
  // would do the opposite.
  FEventos.reset();
  FWebServices.reset();
}

void TROZodIvavuv::InicializarESocial() {
  platform::resources::Link_VIVUZEVODUDEZOZIRIR();
  // SSL() is dereferenced here, so Inicializar() must have run before.
  SSL()->SSLDgst = dgstSHA256;
  FEventos = std::make_unique<TEventos>(this);
  FWebServices = std::make_unique<TWebServices>(this);
}

// Configuracoes() casts the framework's pointer to TConfiguracoeseSocial without a check, so an
// override must return that class or a descendant of it.
std::unique_ptr<TConfiguracoes> TROZodIvavuv::CreateConfiguracoes() {
  return std::make_unique<TConfiguracoeseSocial>(this);
}

void TROZodIvavuv::SetStatus(TStatusROZodIvavuv stNewStatus) {
  if (stNewStatus == FStatus) return;
  // The new value is stored before the handler is told, so a handler that reads Status() sees it,
  // and one that sets the same value again returns at once instead of recursing.
  FStatus = stNewStatus;
  if (OnStatusChange) OnStatusChange(this);
}

void TROZodIvavuv::AssinarEventos() {
  FEventos->GerarXMLs();
  // An exception from GerarXMLs leaves before this line, so this method saves nothing when one
  // event fails. The switch here is Geral.Salvar; loading events looks at Arquivos.Salvar instead.
  if (Configuracoes()->Geral()->Salvar) FEventos->SaveToFiles();
}

void TROZodIvavuv::LerServicoDeParams(TLayOut LayOutServico, double& Versao, std::string& URL) {
  TConfiguracoeseSocial* conf = Configuracoes();
  const char* secao = conf->WebServices()->Ambiente == taHomologacao ? "eSocial_H" : "eSocial_P";
  URL = LerServicoChaveDeParams(secao, LayOutToStr(LayOutServico), Versao);
  // Set after the lookup, so the caller receives the configured layout version whatever the lookup
  // did with Versao.
  Versao = VersaoeSocialToDouble(conf->Geral()->VersaoDF);
}

std::string TROZodIvavuv::LerVersaoDeParams(TLayOut LayOutServico) {
  TConfiguracoeseSocial* conf = Configuracoes();
  const double versao =
      TVAZaZId::LerVersaoDeParams(GetNomeModeloDFe(), conf->WebServices()->UF(), conf->WebServices()->Ambiente,
                                  LayOutToStr(LayOutServico), VersaoeSocialToDouble(conf->Geral()->VersaoDF));
  return FloatParaTextoFormatado(versao, "0.00", '.');
}

std::string TROZodIvavuv::NomeServicoToNomeSchema(const std::string& NomeServico) const {
  bool ok = false;
  const TLayOut layout = StrToLayOut(ok, NomeServico);
  return ok ? SchemaToStr(LayOutToSchema(layout)) : std::string();
}

std::string TROZodIvavuv::VersaoSchemaDoubleToStr(double Versao) const {
  // Written as a negation so that NaN, for which each comparison is false, also gives the empty
  // text.
  if (!(Versao > 0)) return "";
  std::string prefixo;
  if (Versao >= 10) {
    prefixo = "_S_0";
    Versao -= 9;
  }
  // Two decimals keep just the digits used in the schema name: 2.0401 becomes "2.04", then "204",
  // then "2_0_4". For 10 the subtraction above leaves 1, so "1.00" gives "_S_0" followed by
  // "1_0_0".
  std::string t = FloatParaTextoFormatado(Versao, "0.00", '.');
  std::string digitos;
  for (char c : t)
    if (c != '.') digitos.push_back(c);
  // "0.00" always leaves at least three characters.
  return prefixo + digitos.substr(0, 1) + "_" + digitos.substr(1, 1) + "_" + digitos.substr(2, 1);
}

double TROZodIvavuv::VersaoSchemaStrToDouble(const std::string& VersaoStr) const {
  if (VersaoStr.empty()) return 0;
  std::string s;
  for (char c : VersaoStr)
    if (c != '_') s.push_back(c);
  // Exactly three characters are needed by the substr calls below: "2_0_4" becomes "204" and is
  // read as "2.04", while a short "2" is filled up to "200" and read as "2.00".
  s.resize(3, '0');
  return TextoParaFloatPadrao(s.substr(0, 1) + "." + s.substr(1, 2), 0);
}

std::string TROZodIvavuv::GetNameSpaceURI() const {
  return " " + std::string(cNameSpaceBaseeSocial) + "/servicos/empregador/lote/eventos/envio/v1_1_0";
}

bool TROZodIvavuv::Enviar(int AGrupo) {
  // The lot service is reset before each build, here and in GerarLote, so that a lot does not
  // start from the state of the one before. The event set is not touched: the caller clears
  // Eventos between lots.
  FWebServices->EnvioLote()->Clear();
  return FWebServices->Envia(AGrupo);
}

bool TROZodIvavuv::GerarLote(int AGrupo, bool ASalvar) {
  FWebServices->EnvioLote()->Clear();
  return FWebServices->GeraLote(AGrupo, ASalvar);
}

bool TROZodIvavuv::Consultar(const std::string& AProtocolo) { return FWebServices->Consultar(AProtocolo); }

bool TROZodIvavuv::ConsultaIdentificadoresEventosEmpregador(const std::string& CnpjEstab, TTipoEvento tpEvt,
                                                            TDateTime PerApur) {
  return FWebServices->ConsultaIdentificadoresEventosEmpregador(CnpjEstab, tpEvt, PerApur);
}

bool TROZodIvavuv::ConsultaIdentificadoresEventosTabela(const std::string& CnpjEstab, TTipoEvento tpEvt,
                                                        const std::string& AchEvt, TDateTime AdtIni,
                                                        TDateTime AdtFim) {
  return FWebServices->ConsultaIdentificadoresEventosTabela(CnpjEstab, tpEvt, AchEvt, AdtIni, AdtFim);
}

bool TROZodIvavuv::ConsultaIdentificadoresEventosTrabalhador(const std::string& CnpjEstab, const std::string& AcpfTrab,
                                                             TDateTime AdtIni, TDateTime AdtFim) {
  return FWebServices->ConsultaIdentificadoresEventosTrabalhador(CnpjEstab, AcpfTrab, AdtIni, AdtFim);
}

bool TROZodIvavuv::DownloadEventos(const std::string& CnpjEmpr, const std::string& PorID,
                                   const std::string& PorNrRecibo) {
  return FWebServices->DownloadEvento(CnpjEmpr, PorID, PorNrRecibo);
}
