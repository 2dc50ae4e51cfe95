#pragma once
// The settings of a document component (TVAZaZId::Configuracoes): the general group (back ends and
// XML writing options), the web-service group (state, environment, proxy, time-outs, retries, the
// service table text), the certificate group (where the certificate comes from, and the CA file
// that verifies the servers), the file group with the folders of the documents, and the
// technical-responsible group.
//
// Setting a security-relevant property copies it at once into the component's security facade
// (TDFeSSL), so the facade always works with the current settings. A TConfiguracoes without owner
// keeps its values and pushes nothing.
//
// The groups write and read themselves in an INI file (GravarIni, LerIni): keys of the sections
// "DFe" and "Proxy", and keys of the section named by SessaoIni (skipped when it is empty).
// Booleans are stored as 1 and 0, enumerations as their ordinal; an ordinal outside its enumeration
// is ignored and the current value kept. Secrets (certificate data and password, proxy password)
// are scrambled and Base64-coded.
//
// Creation follows the two-phase pattern of platform/Components.h: the public constructor builds
// a complete object; a descendant that replaces a group factory (CreateGeralConf, ...) uses the
// protected DuasFases constructor and calls Inicializar() at the end of its own constructor.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/VAZaZIdSSL.h"
#include "framework/pcnAuxiliar.h"
#include "framework/pcnConversao.h"
#include "platform/Classes.h"
#include "platform/Components.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"

class TVAZaZId;
class TConfiguracoes;

// Reads an enumeration stored as its ordinal: the current value when the key is missing, is not a
// number, or holds a number outside 0 .. Ultimo.
template <class E>
E LerEnumeradoIni(const TMemIniFile& AIni, std::string_view Secao, std::string_view Chave, E Atual, E Ultimo) {
  const int64_t v = AIni.ReadInt64(Secao, Chave, static_cast<int64_t>(Atual));
  if (v < 0 || v > static_cast<int64_t>(Ultimo)) return Atual;
  return static_cast<E>(v);
}

// Scrambling of secrets in INI files. Writing: with an empty key, Base64 of the bytes. Otherwise
// the bytes are combined with the key by AplicarChaveXor and Base64-coded, as earlier versions of
// the program wrote them; a value holding zero bytes (every PFX does), which that scramble cannot
// give back, is written instead as the prefix "*:" followed by Base64 of the bytes combined with
// the key by a plain exclusive or. Reading undoes either form; text that is not Base64 gives an
// empty value.
std::string EmbaralharValorIni(const std::string& Valor, const std::string& Chave);
std::string DesembaralharValorIni(const std::string& Texto, const std::string& Chave);

// ---- General group ------------------------------------------------------------------------------

inline constexpr const char* cFormatoAlertaPadrao = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";

class TGeralConf : public TComponent {
public:
  explicit TGeralConf(TConfiguracoes* AConfiguracoes);
  std::string NomeClasse() const override { return "TGeralConf"; }

  virtual void Assign(const TGeralConf& DeGeralConf);
  virtual void GravarIni(TMemIniFile& AIni) const;
  virtual void LerIni(const TMemIniFile& AIni);

  // A preset of the three back ends (libCustom keeps them), then stored.
  TSSLLib SSLLib() const { return FSSLLib; }
  void SetSSLLib(TSSLLib AValue);
  // Each pushed to the facade (which replaces its back end), stored, and SSLLib recomputed: the
  // preset whose three back ends match, else libCustom. When the facade refuses a choice, nothing
  // changes here either.
  TSSLCryptLib SSLCryptLib() const { return FSSLCryptLib; }
  void SetSSLCryptLib(TSSLCryptLib AValue);
  TSSLHttpLib SSLHttpLib() const { return FSSLHttpLib; }
  void SetSSLHttpLib(TSSLHttpLib AValue);
  TSSLXmlSignLib SSLXmlSignLib() const { return FSSLXmlSignLib; }
  void SetSSLXmlSignLib(TSSLXmlSignLib AValue);

  TpcnTipoEmissao FormaEmissao = teNormal;
  int FormaEmissaoCodigo() const;  // the emission code as a number (teNormal: 1)
  bool Salvar = true;
  bool ExibirErroSchema = true;
  // The stored text when it holds one of %TAGNIVEL%, %TAG%, %ID%, %MSG%, %DESCRICAO%; else the
  // default.
  std::string FormatoAlerta() const;
  void SetFormatoAlerta(const std::string& AValue) { FFormatoAlerta = AValue; }
  bool RetirarAcentos = true;
  bool RetirarEspacos = true;
  bool IdentarXML = false;
  bool ValidarDigest = true;

protected:
  TConfiguracoes* fpConfiguracoes;

private:
  TSSLLib CalcularSSLLib() const;

  TSSLLib FSSLLib = libNone;
  TSSLCryptLib FSSLCryptLib = cryNone;
  TSSLHttpLib FSSLHttpLib = httpNone;
  TSSLXmlSignLib FSSLXmlSignLib = xsNone;
  std::string FFormatoAlerta = cFormatoAlertaPadrao;
  bool FCalcSSLLib = true;  // off while SetSSLLib presets the back ends
};

// ---- Web-service group --------------------------------------------------------------------------

class TWebServicesConf : public TComponent {
public:
  explicit TWebServicesConf(TConfiguracoes* AConfiguracoes);
  std::string NomeClasse() const override { return "TWebServicesConf"; }

  // Service-table text of the file Arquivos.IniServicos (exact name first, then the same name in
  // another letter case); empty when not set or absent.
  virtual std::string LerParamsIniServicos();
  // The whole program resource named ResourceName (EResNotFound when there is none).
  virtual std::string LerParamsInterno();
  virtual void Assign(const TWebServicesConf& DeWebServicesConf);
  virtual void GravarIni(TMemIniFile& AIni) const;
  virtual void LerIni(const TMemIniFile& AIni);
  // Params := the service file's text, or the resource's when that is empty.
  virtual void LerParams();

  bool Visualizar = false;
  // Accepted only when it is one of the 27 state abbreviations (exact case); sets UFCodigo too.
  const std::string& UF() const { return FUF; }
  void SetUF(const std::string& AValue);
  int UFCodigo() const { return FUFCodigo; }  // IBGE code
  TpcnTipoAmbiente Ambiente = taHomologacao;
  int AmbienteCodigo() const;  // 1 production, 2 homologation

  // Each, when the value differs: stored and pushed to the facade.
  const std::string& ProxyHost() const { return FProxyHost; }
  void SetProxyHost(const std::string& AValue);
  const std::string& ProxyPort() const { return FProxyPort; }
  void SetProxyPort(const std::string& AValue);
  const std::string& ProxyUser() const { return FProxyUser; }
  void SetProxyUser(const std::string& AValue);
  const std::string& ProxyPass() const { return FProxyPass; }
  void SetProxyPass(const std::string& AValue);

  uint32_t AguardarConsultaRet = 0;
  int Tentativas() const { return FTentativas; }
  void SetTentativas(int AValue);  // below 1: 5
  uint32_t IntervaloTentativas() const { return FIntervaloTentativas; }
  void SetIntervaloTentativas(int64_t AValue);  // up to 1000: 1000
  bool AjustaAguardaConsultaRet = false;
  bool Salvar = false;

  // The service-table text.
  TStringList& Params() { return FParams; }
  const TStringList& Params() const { return FParams; }
  void SetParams(const TStringList& AValue) { FParams.Assign(AValue); }

  int TimeOut() const { return FTimeOut; }  // milliseconds
  void SetTimeOut(int AValue);
  bool TimeOutPorThread() const { return FTimeOutPorThread; }
  void SetTimeOutPorThread(bool AValue);
  std::string QuebradeLinha = "|";
  TTimeZoneConf& TimeZoneConf() { return FTimeZoneConf; }
  const TTimeZoneConf& TimeZoneConf() const { return FTimeZoneConf; }
  TSSLType SSLType() const { return FSSLType; }
  void SetSSLType(TSSLType AValue);
  std::string ResourceName = "ROViDoravuda";

protected:
  TConfiguracoes* fpConfiguracoes;

private:
  std::string FUF = "SP";
  int FUFCodigo = 35;
  std::string FProxyHost, FProxyPort, FProxyUser, FProxyPass;
  int FTentativas = 5;
  uint32_t FIntervaloTentativas = 1000;
  TStringList FParams;
  int FTimeOut = 5000;
  bool FTimeOutPorThread = false;
  TTimeZoneConf FTimeZoneConf;
  TSSLType FSSLType = LT_all;
};

// ---- Certificate group --------------------------------------------------------------------------

class TCertificadosConf : public TComponent {
public:
  explicit TCertificadosConf(TConfiguracoes* AConfiguracoes);
  std::string NomeClasse() const override { return "TCertificadosConf"; }

  virtual void Assign(const TCertificadosConf& DeCertificadosConf);
  virtual void GravarIni(TMemIniFile& AIni) const;
  virtual void LerIni(const TMemIniFile& AIni);

  // Each, when the value differs: stored and pushed to the facade.
  const std::string& URLPFX() const { return FURLPFX; }
  void SetURLPFX(const std::string& AValue);
  const std::string& ArquivoPFX() const { return FArquivoPFX; }
  void SetArquivoPFX(const std::string& AValue);
  const std::string& DadosPFX() const { return FDadosPFX; }  // PFX bytes
  void SetDadosPFX(const std::string& AValue);
  // Stored without blanks, upper-cased and trimmed.
  const std::string& NumeroSerie() const { return FNumeroSerie; }
  void SetNumeroSerie(const std::string& AValue);
  // Held scrambled with a key made from the time of day of the change; the getter gives the plain
  // password. Setting the password it already holds changes nothing.
  std::string Senha() const;
  void SetSenha(const std::string& AValue);
  bool VerificarValidade = true;
  // A PEM or DER file of certifying authorities trusted, beside the system's store, when the server of a
  // web service is verified: the ICP-Brasil roots of the government's hosts are not in the
  // system's store. When the value differs: stored and pushed to the facade's ArquivoCA.
  const std::string& ArquivoCA() const { return FArquivoCA; }
  void SetArquivoCA(const std::string& AValue);

protected:
  TConfiguracoes* fpConfiguracoes;
  // The key of the password in memory (nine digits: hhnnsszzz of the change).
  const std::string& ChaveSenha() const { return FK; }

private:
  std::string FDadosPFX;
  std::string FSenha;  // scrambled
  std::string FK;
  std::string FNumeroSerie;
  std::string FArquivoPFX;
  std::string FURLPFX;
  std::string FArquivoCA;
};

// ---- Technical-responsible group ----------------------------------------------------------------

class TRespTecConf : public TComponent {
public:
  explicit TRespTecConf(TConfiguracoes* AConfiguracoes);
  std::string NomeClasse() const override { return "TRespTecConf"; }

  virtual void Assign(const TRespTecConf& DeRespTecConf);
  virtual void GravarIni(TMemIniFile& AIni) const;
  virtual void LerIni(const TMemIniFile& AIni);

  int IdCSRT = 0;
  std::string CSRT;

protected:
  TConfiguracoes* fpConfiguracoes;
};

// ---- File group ---------------------------------------------------------------------------------

class TDownloadConf {
public:
  void Assign(const TDownloadConf& Source);

  std::string PathDownload;
  bool SepararPorNome = false;
};

enum TTagOrdenacaoPath : int { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };

class TOrdenacaoPathItem {
public:
  void Assign(const TOrdenacaoPathItem& Source) { Item = Source.Item; }
  // "(nenhum)", "CNPJ", "Modelo", "Data", "Literal"; empty for opIE.
  std::string GetDisplayName() const;

  TTagOrdenacaoPath Item = opNenhum;
};

// The order of the parts of a document folder; filled by the first GetPath when empty.
class TOrdenacaoPath {
public:
  TOrdenacaoPathItem* Add();
  TOrdenacaoPathItem* Add(TTagOrdenacaoPath AItem);
  // Index outside 0 .. Count-1: EArgumentOutOfRange.
  TOrdenacaoPathItem* GetItem(int Index) const;
  TOrdenacaoPathItem* Items(int Index) const { return GetItem(Index); }
  void SetItem(int Index, const TOrdenacaoPathItem& Value);  // copies Value into the item
  int Count() const { return static_cast<int>(FItems.size()); }
  void Clear() { FItems.clear(); }

private:
  std::vector<std::unique_ptr<TOrdenacaoPathItem>> FItems;
};

class TArquivosConf : public TComponent {
public:
  explicit TArquivosConf(TConfiguracoes* AConfiguracoes);
  std::string NomeClasse() const override { return "TArquivosConf"; }

  virtual void Assign(const TArquivosConf& DeArquivosConf);
  virtual void GravarIni(TMemIniFile& AIni) const;
  virtual void LerIni(const TMemIniFile& AIni);

  // The folder of a document: the base (APath, or PathSalvar when empty) followed by the parts
  // asked for by the switches, in the order of OrdenacaoPath (filled at the first call and kept):
  // CNPJ digits (of the certificate when none are given), state registration digits, model name,
  // date (YYYY, MM, YYYYMM, DD as the year, month and day switches ask), and the literal (not
  // added again when the path already ends with that folder). The folder is created when missing
  // (a failure shows when a file is written there).
  virtual std::string GetPath(const std::string& APath, const std::string& ALiteral, const std::string& CNPJ = "",
                              const std::string& IE = "", TDateTime Data = 0, const std::string& ModeloDescr = "");
  std::string GetPathDownload(const std::string& xNome = "", const std::string& CNPJ = "",
                              const std::string& IE = "", TDateTime Data = 0);
  std::string GetPathDownloadEvento(TpcnTpEvento tipoEvento, const std::string& xNome = "",
                                    const std::string& CNPJ = "", const std::string& IE = "", TDateTime Data = 0);

  // When empty and the settings have an owner (not in design mode): the program folder + "Docs".
  // Always trimmed and ending with "/" when not empty. The effective value is stored.
  std::string PathSalvar() const;
  void SetPathSalvar(const std::string& AValue) { FPathSalvar = AValue; }
  // The folder where the component writes its own files now (signed documents, lot, answer and
  // error files): PathSalvar here; a document's settings may derive it from PathSalvar at each
  // call, so that PathSalvar stays the base folder the user chose.
  virtual std::string PastaArquivos() { return PathSalvar(); }
  // The same with "Schemas".
  std::string PathSchemas() const;
  void SetPathSchemas(const std::string& AValue) { FPathSchemas = AValue; }
  // When empty and the settings have an owner: the program folder + WebServices.ResourceName +
  // ".ini". Not trimmed.
  std::string IniServicos() const;
  void SetIniServicos(const std::string& AValue) { FIniServicos = AValue; }

  bool Salvar = true;
  bool AdicionarLiteral = false;
  bool SepararPorCNPJ = false;
  bool SepararPorIE = false;
  bool SepararPorModelo = false;
  TOrdenacaoPath& OrdenacaoPath() { return FOrdenacaoPath; }
  const TOrdenacaoPath& OrdenacaoPath() const { return FOrdenacaoPath; }
  bool SepararPorAno = false;
  bool SepararPorMes() const { return FSepararPorMes; }
  void SetSepararPorMes(bool AValue);  // false also turns SepararPorDia off
  bool SepararPorDia() const { return FSepararPorDia; }
  void SetSepararPorDia(bool AValue);  // true also turns SepararPorMes on
  TDownloadConf& DownloadDFe() { return FDownloadDFe; }
  const TDownloadConf& DownloadDFe() const { return FDownloadDFe; }

protected:
  TConfiguracoes* fpConfiguracoes;

private:
  bool PodeUsarPadrao() const;
  std::string PreencherDownload(const std::string& xNome);

  mutable std::string FPathSalvar;
  mutable std::string FPathSchemas;
  mutable std::string FIniServicos;
  TOrdenacaoPath FOrdenacaoPath;
  bool FSepararPorMes = false;
  bool FSepararPorDia = false;
  TDownloadConf FDownloadDFe;
};

// ---- The settings object ------------------------------------------------------------------------

class TConfiguracoes : public TComponent {
public:
  // AOwner: the document component, or none. Any other owner raises EVAZaZIdException
  // "Owner de TConfiguracoes deve ser do tipo TVAZaZId".
  explicit TConfiguracoes(TComponent* AOwner);
  ~TConfiguracoes() override;
  std::string NomeClasse() const override { return "TConfiguracoes"; }

  // Each group from the other's, in the order Geral, WebServices, Certificados, Arquivos, RespTec.
  virtual void Assign(const TConfiguracoes& DeConfiguracoes);
  virtual void GravarIni(TMemIniFile& AIni) const;
  virtual void LerIni(const TMemIniFile& AIni);
  // WebServices.Params := the lines of the file; a missing file raises EVAZaZIdException
  // "Arquivo de Parâmetro não encontrado: " + the name.
  void LerParams(const std::string& NomeArqParams);

  TGeralConf* Geral() const { return FGeralConf.get(); }
  TWebServicesConf* WebServices() const { return FWebServicesConf.get(); }
  TCertificadosConf* Certificados() const { return FCertificadosConf.get(); }
  TArquivosConf* Arquivos() const { return FArquivosConf.get(); }
  TRespTecConf* RespTec() const { return FRespTecConf.get(); }

  // Section of the component's own keys; empty: those keys are neither written nor read.
  std::string SessaoIni;
  // Key of the scrambling of secrets in the INI file (bytes).
  std::string ChaveCryptINI;

  // The owning component, or none.
  TVAZaZId* Componente() const { return FComponente; }
  // The owning component's security facade, or none: where the setters push their values.
  TDFeSSL* SSLDoComponente() const;

protected:
  // First phase only: the groups are made by Inicializar().
  TConfiguracoes(TComponent* AOwner, TDuasFases);
  // Second phase: the five factories, in the order Geral, WebServices, Certificados, Arquivos,
  // RespTec. Called once, by the most-derived constructor.
  void Inicializar();

  virtual std::unique_ptr<TGeralConf> CreateGeralConf();
  virtual std::unique_ptr<TWebServicesConf> CreateWebServicesConf();
  virtual std::unique_ptr<TCertificadosConf> CreateCertificadosConf();
  virtual std::unique_ptr<TArquivosConf> CreateArquivosConf();
  virtual std::unique_ptr<TRespTecConf> CreateRespTecConf();

private:
  TVAZaZId* FComponente = nullptr;
  std::unique_ptr<TGeralConf> FGeralConf;
  std::unique_ptr<TWebServicesConf> FWebServicesConf;
  std::unique_ptr<TCertificadosConf> FCertificadosConf;
  std::unique_ptr<TArquivosConf> FArquivosConf;
  std::unique_ptr<TRespTecConf> FRespTecConf;
};
