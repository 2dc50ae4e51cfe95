#pragma once
// The eSocial component: the one object through which the program reaches the eSocial engine.
// It is a document component (TVAZaZId) with the eSocial settings (TConfiguracoeseSocial), and owns
// the event set (Eventos), the web services (WebServices) and the component status.
//
// Creation is two-phase (platform/Components.h): the public constructor runs the framework's
// set-up with this class's settings factory and namespace already in force, then sets SHA-256 as
// the facade's digest and creates the event set and the services. A descendant calls the protected
// DuasFases constructor and then Inicializar() and InicializarESocial() itself.
//
// The service table is the program resource "VIVUZEVODUDEZOZIRIR" (esocial/resources/), or the
// file named by Configuracoes.Arquivos.IniServicos when it exists: section "eSocial_H" for the
// restricted-production environment (taHomologacao), "eSocial_P" for production, with one URL per
// operation under the key LayOutToStr (EnviarLoteEventos, ConsultarLoteEventos,
// ConsultarIdentificadoresEventos, DownloadEventos).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "esocial/ROZodIvavuvConfiguracoes.h"
#include "esocial/pcesConversaoeSocial.h"
#include "framework/VAZaZId.h"
#include "framework/VAZaZIdException.h"

class TEventos;
class TWebServices;

// The eSocial schema namespace base: the prefix of the targetNamespace of every official schema.
inline constexpr std::string_view cNameSpaceBaseeSocial = "http://www.esocial.gov.br";

// Namespace of an event document: base + "/schema/evt/" + element name + "/v" + version text
// ("http://www.esocial.gov.br/schema/evt/evtAdmissao/v02_05_00").
std::string NameSpaceEvento(std::string_view Evento, TVersaoeSocial Versao);

// Raised by the eSocial component for schema failures of events, the lot and the signed requests,
// and for events that cannot be signed or validated. The message is kept exactly as given.
class EROZodIvavuvException : public EVAZaZIdException {
public:
  explicit EROZodIvavuvException(const std::string& msg) : EVAZaZIdException(Verbatim{}, msg) {}
};

// Told of each request and answer text of the web services, with its kind; called synchronously.
using TNotifyEventoseSocial = std::function<void(const std::string& AXML, TeSocialEventos ATipo)>;

class TROZodIvavuv : public TVAZaZId {
public:
  explicit TROZodIvavuv(TComponent* AOwner = nullptr);
  ~TROZodIvavuv() override;
  std::string NomeClasse() const override { return "TROZodIvavuv"; }

  // The settings object that the framework created, in its eSocial form.
  TConfiguracoeseSocial* Configuracoes() const {
    return static_cast<TConfiguracoeseSocial*>(TVAZaZId::Configuracoes());
  }
  TEventos* Eventos() const { return FEventos.get(); }
  TWebServices* WebServices() const { return FWebServices.get(); }

  TStatusROZodIvavuv Status() const { return FStatus; }
  // A value different from Status is stored and OnStatusChange is told (with this component); an
  // equal value does nothing.
  void SetStatus(TStatusROZodIvavuv stNewStatus);

  TNotifyEventoseSocial OnTransmissaoEventos;

  // Writes, signs and validates every event of Eventos (TEventos::GerarXMLs); then, with
  // Configuracoes.Geral.Salvar on, saves them (TEventos::SaveToFiles). The first failing event's
  // error passes on unchanged.
  void AssinarEventos();

  // ---- web services (each returns true, or raises; false only when the log handler took the
  // error line, see TWebServices) ----

  // Sends one lot with every event of Eventos; the group number fills the lot's "grupo"
  // attribute (1 initial and table events, 2 non-periodic, 3 periodic).
  bool Enviar(int AGrupo);
  // Builds the lot request and its envelope without sending (saved when ASalvar is on).
  bool GerarLote(int AGrupo, bool ASalvar);
  // The processing result of a lot by its protocol number (answer in
  // WebServices()->ConsultaLote()->RetConsultaLote()).
  bool Consultar(const std::string& AProtocolo);
  // Identifiers of the events eSocial holds (answer in
  // WebServices()->ConsultaIdentEventos()->RetConsultaIdentEvt()).
  bool ConsultaIdentificadoresEventosEmpregador(const std::string& CnpjEstab, TTipoEvento tpEvt, TDateTime PerApur);
  bool ConsultaIdentificadoresEventosTabela(const std::string& CnpjEstab, TTipoEvento tpEvt, const std::string& AchEvt,
                                            TDateTime AdtIni, TDateTime AdtFim);
  bool ConsultaIdentificadoresEventosTrabalhador(const std::string& CnpjEstab, const std::string& AcpfTrab,
                                                 TDateTime AdtIni, TDateTime AdtFim);
  // Event documents by identifier or by receipt number (answer in
  // WebServices()->DownloadEventos()->RetDownloadEvt()).
  bool DownloadEventos(const std::string& CnpjEmpr, const std::string& PorID, const std::string& PorNrRecibo);

  // The URL of one operation from the service table: section "eSocial_H" with Ambiente
  // taHomologacao, else "eSocial_P"; key LayOutToStr(LayOutServico); empty when either is absent.
  // Versao receives the configured layout version as a number (2.0401, 2.0402, 2.05 or 10.0).
  using TVAZaZId::LerServicoDeParams;
  void LerServicoDeParams(TLayOut LayOutServico, double& Versao, std::string& URL);
  // The framework's version lookup for model "eSocial" and the configured state, formatted "0.00".
  // The eSocial table has no such section, so this raises the framework's missing-section error;
  // kept for callers of the framework's interface, unused by the component.
  using TVAZaZId::LerVersaoDeParams;
  std::string LerVersaoDeParams(TLayOut LayOutServico);

  // "EnviarLoteEventos" -> "EnvioLoteEventos", ...; "" for a name that is no operation.
  std::string NomeServicoToNomeSchema(const std::string& NomeServico) const override;
  // 2.04 -> "2_0_4"; from 10 on, "_S_0" + the text of (x - 9): 10 -> "_S_01_0_0"; "" when not above 0.
  std::string VersaoSchemaDoubleToStr(double Versao) const override;
  // "" -> 0; else "_" removed, padded with "0" or cut to 3 characters, read as "d.dd" (0 when unreadable).
  double VersaoSchemaStrToDouble(const std::string& VersaoStr) const override;
  std::string GetNomeModeloDFe() const override { return "eSocial"; }
  // One blank, then base + "/servicos/empregador/lote/eventos/envio/v1_1_0" (SOAP actions trim it).
  std::string GetNameSpaceURI() const override;

protected:
  TROZodIvavuv(TComponent* AOwner, TDuasFases);
  // After Inicializar(): SHA-256 for every signature and digest, the event set and the services.
  void InicializarESocial();
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;

private:
  std::unique_ptr<TEventos> FEventos;
  TStatusROZodIvavuv FStatus = stIdle;
  std::unique_ptr<TWebServices> FWebServices;
};
