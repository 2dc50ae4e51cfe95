#pragma once
// The base of every document component: it holds the settings (Configuracoes), the security facade
// (SSL), the in-memory service table with its lookups and the cached list of schema files with
// the schema-file lookup, and the helpers that every service and event of a component uses:
// saving an XML text (Gravar), passing a log line to the application (FazerLog), turning an error
// into a logged exception (GerarException), and sending an e-mail through an attached mail
// component (EnviarEmail).
//
// Creation (two phases, see platform/Components.h). The public constructor builds a complete
// TVAZaZId. A descendant that overrides CreateConfiguracoes, GetNameSpaceURI or any other virtual
// operation used while the component is set up calls the protected constructor
//     TMeuComponente(TComponent* AOwner) : TVAZaZId(AOwner, DuasFases) { Inicializar(); ... }
// so that Inicializar() runs when the object is already of the concrete class.
//
// The service table is an INI text (sections and keys compared without regard to case):
//   - a section per model, state and environment: ModeloDFe + "_" + UF + "_" + "P" or "H";
//   - in it, a key per service, and optionally one per version: service + "_" + version with two
//     decimals and "." ("NFeAutorizacao_4.00"), whose value is the URL;
//   - "WSDL" and "SoapAction": the section that holds, under the same keys, the service name and
//     the SOAP action; "Usar": the section to use instead when the service has no URL here.
// It comes from WebServices.Params, filled at the first lookup from the service file
// (Arquivos.IniServicos) or else from the program resource named WebServices.ResourceName.
#include <exception>
#include <functional>
#include <istream>
#include <memory>
#include <set>
#include <string>

#include "framework/DIZuRudodozudi.h"
#include "framework/RORaVore.h"
#include "framework/VAZaZIdConfiguracoes.h"
#include "framework/VAZaZIdException.h"
#include "framework/VAZaZIdSSL.h"
#include "framework/ZODaZeze.h"
#include "framework/pcnConversao.h"
#include "platform/Classes.h"
#include "platform/Components.h"
#include "platform/IniFiles.h"

// Replaces the HTTP send when assigned: receives what would be sent and gives the answer.
using TVAZaZIdOnTransmit =
    std::function<void(const std::string& Dados, const std::string& URL, const std::string& SoapAction,
                       const std::string& MimeType, std::string& Resposta, int& HTTPResultCode,
                       int& InternalErrorCode)>;
// Told of every failed send.
using TVAZaZIdOnTransmitError =
    std::function<void(int HttpError, int InternalError, const std::string& URL, const std::string& DadosEnviados,
                       const std::string& SoapAction, bool& Retentar, bool& Tratado)>;
// Told when a descendant changes its status.
using TNotifyEvent = std::function<void(TComponent* Sender)>;

class TVAZaZId : public TComponent {
public:
  // A complete component of this very class.
  explicit TVAZaZId(TComponent* AOwner = nullptr);
  ~TVAZaZId() override;
  std::string NomeClasse() const override { return "TVAZaZId"; }

  // ---- properties ----
  TConfiguracoes* Configuracoes() const { return FPConfiguracoes.get(); }
  TDFeSSL* SSL() const { return FSSL.get(); }

  // A value equal to the current one does nothing; otherwise the old one is unlinked and the new
  // one linked, so its destruction drops the reference.
  TRORaVore* MAIL() const { return FMAIL; }
  void SetMAIL(TRORaVore* AValue);
  TDIZuRudodozudi* Integrador() const { return FIntegrador; }
  void SetIntegrador(TDIZuRudodozudi* AValue);

  TVAZaZIdOnTransmit OnTransmit;
  TVAZaZIdOnTransmitError OnTransmitError;
  TNotifyEvent OnStatusChange;
  TZIDiGravarLog OnGerarLog;
  // Kept in the facade (its before-signing handler).
  const TDFeSSLAntesDeAssinar& OnAntesDeAssinar() const { return FSSL->AntesDeAssinar; }
  void SetOnAntesDeAssinar(TDFeSSLAntesDeAssinar AValue) { FSSL->AntesDeAssinar = std::move(AValue); }

  // ---- helpers ----

  // Saves the XML text as folder + file name: the folder of NomeArquivo, else aPath, else
  // Arquivos.PastaArquivos (created when missing). Every "<-><->" is removed. With ConteudoEhUTF8 the
  // UTF-8 declaration is put in front when the text does not declare UTF-8; otherwise the text
  // goes through AdicionarDeclaracaoXML. Any failure goes to GerarException("Erro ao salvar.", ...):
  // it raises, or, when the log handler sets Tratado, Gravar returns false.
  bool Gravar(const std::string& NomeArquivo, const std::string& ConteudoXML, const std::string& aPath = "",
              bool ConteudoEhUTF8 = true);
  // Saves the bytes unchanged (no declaration, nothing removed) where Gravar would save them, with
  // Gravar's failure handling: an answer kept as it was received.
  bool GravarComoRecebido(const std::string& NomeArquivo, const std::string& Conteudo, const std::string& aPath = "");
  // The name under which a file named by the clock is saved without overwriting one that Gravar
  // wrote earlier in this run (same folder as Gravar would choose): NomeArquivo itself when free,
  // else NomeArquivo with "-2", "-3" ... before its extension.
  std::string NomeArquivoNaoGravado(const std::string& NomeArquivo, const std::string& aPath = "") const;
  // Tratado := false; a non-empty message goes to OnGerarLog when assigned.
  void FazerLog(const std::string& Msg, bool& Tratado);
  bool FazerLog(const std::string& Msg);  // returns Tratado
  // Logs "ERRO: " + the text (the message, and CR LF + E's message when E is given) and raises
  // EVAZaZIdException with the text unless the log handler set Tratado.
  void GerarException(const std::string& Msg, const std::exception* E = nullptr);
  // Through the attached mail component; without one, EVAZaZIdException
  // "Componente RORaVore não associado".
  virtual void EnviarEmail(const std::string& sPara, const std::string& sAssunto, const TStringList* sMensagem = nullptr,
                           const TStringList* sCC = nullptr, const TStringList* Anexos = nullptr,
                           std::istream* StreamNFe = nullptr, const std::string& NomeArq = "",
                           const TStringList* sReplyTo = nullptr);

  // ---- service table ----

  // Loads WebServices.Params into the in-memory table (filling Params first when it is empty);
  // with ApenasSeNaoCarregado, nothing when the table is already loaded.
  virtual void CarregarTabelaServicos(bool ApenasSeNaoCarregado);
  bool TabelaServicosCarregada() const { return FPIniParamsCarregado; }
  const TMemIniFile& TabelaServicos() const { return *FPIniParams; }

  // The URL of a service in a section: the key of exactly Versao, else the highest version-suffixed
  // key not above Versao, else the plain key (Versao := 0). Versao receives the version found. An
  // absent section gives "" and leaves Versao unchanged.
  std::string LerServicoChaveDeParams(const std::string& NomeSessao, const std::string& NomeServico, double& Versao);
  void LerDeParams(const std::string& NomeSessao, const std::string& NomeServico, double& Versao,
                   std::string& Servico);
  // The URL, service (WSDL) name and SOAP action of a service for a model, state and environment,
  // following "Usar" redirections.
  void LerServicoDeParams(const std::string& ModeloDFe, const std::string& UF, TpcnTipoAmbiente TipoAmbiente,
                          const std::string& NomeServico, double& Versao, std::string& URL, std::string& Servico,
                          std::string& SoapAction);
  void LerServicoDeParams(const std::string& ModeloDFe, const std::string& UF, TpcnTipoAmbiente TipoAmbiente,
                          const std::string& NomeServico, double& Versao, std::string& URL);
  virtual double LerVersaoDeParams(const std::string& ModeloDFe, const std::string& UF, TpcnTipoAmbiente TipoAmbiente,
                                   const std::string& NomeServico, double VersaoBase);
  virtual std::string LerURLDeParams(const std::string& ModeloDFe, const std::string& UF, TpcnTipoAmbiente TipoAmbiente,
                                     const std::string& NomeServico, double VersaoBase);

  // ---- schema files ----

  // The schema file (with the schema folder in front) for a schema name and a version: the file
  // schema + "_v" + version + ".xsd" (letter case ignored), else the highest version below the one
  // asked. Versao receives the version found (0: none). The folder's list of .xsd files is kept
  // until Arquivos.PathSchemas changes; a folder without any raises EVAZaZIdException
  // "Nenhum arquivo de Schema encontrado na pasta: " CR LF + the folder.
  virtual std::string LocalizarArquivoSchema(const std::string& NomeSchema, double& Versao);
  // The text after the first "_v" up to the first ".xsd" after it (to the end less one character
  // when there is none); empty without "_v".
  virtual std::string ExtrairVersaoSchema(const std::string& NomeArquivo) const;
  // "0.00" with "." whatever the regional settings; empty for a number not above 0.
  virtual std::string VersaoSchemaDoubleToStr(double Versao) const;
  virtual double VersaoSchemaStrToDouble(const std::string& VersaoStr) const;  // 0 when unreadable
  virtual std::string NomeServicoToNomeSchema(const std::string& NomeServico) const;  // base: ""
  virtual std::string GetNomeModeloDFe() const;                                      // base: ""
  virtual std::string GetNameSpaceURI() const;                                       // base: ""

protected:
  // First phase only; the most-derived constructor calls Inicializar().
  TVAZaZId(TComponent* AOwner, TDuasFases);
  // Second phase: the settings from CreateConfiguracoes, the facade loaded with the settings
  // (certificate sources, namespace, proxy, time-outs, back ends), the service table over
  // Arquivos.IniServicos, not loaded yet. Called once.
  void Inicializar();
  // Base: a TConfiguracoes owned by this component.
  virtual std::unique_ptr<TConfiguracoes> CreateConfiguracoes();

  void Notification(TComponent* AComponent, TOperation Operation) override;

  std::unique_ptr<TConfiguracoes> FPConfiguracoes;
  std::unique_ptr<TMemIniFile> FPIniParams;
  bool FPIniParamsCarregado = false;
  std::string FPSeparadorVersaoSchema = "_v";

private:
  TRORaVore* FMAIL = nullptr;
  TDIZuRudodozudi* FIntegrador = nullptr;
  std::unique_ptr<TDFeSSL> FSSL;
  TStringList FListaDeSchemas;
  std::string FPathSchemas;
  std::set<std::string> FArquivosGravados;  // every file Gravar wrote in this run, folder included

  // The folder (with its final "/") where Gravar saves NomeArquivo.
  std::string PastaGravacao(const std::string& NomeArquivo, const std::string& aPath) const;
};
