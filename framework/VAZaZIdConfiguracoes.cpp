/*
 * Holds the settings of an electronic-document component (SSL back ends, web service, proxy,
 * certificate, folders), saves them to an INI file and reads them back, and builds the folders
 * where documents are stored. TConfiguracoes creates and owns five parts and passes Assign,
 * GravarIni and LerIni on to each; every part keeps a pointer back to it for the shared SessaoIni,
 * ChaveCryptINI and the component. Setters for SSL, proxy and certificate values also hand the
 * value to the component's SSL object when there is one, so loading an INI or copying a
 * configuration reconfigures a live connection. Inicializar must have run before the parts are
 * used, and SessaoIni and ChaveCryptINI must be set before reading or writing.
 */
#include "framework/VAZaZIdConfiguracoes.h"

#include <array>
#include <limits>
#include <stdexcept>

#include "framework/VAZaZId.h"
#include "framework/VAZaZIdException.h"
#include "framework/ZIDiUtil.h"
#include "platform/FileUtils.h"
#include "platform/Resources.h"
#include "platform/StrUtils.h"

namespace {

// These two sections do not depend on SessaoIni, so their keys are read and written even when no
// session name is set; the remaining settings go under SessaoIni.
constexpr std::string_view cSecaoDFe = "DFe";
constexpr std::string_view cSecaoProxy = "Proxy";
// Marks scrambled values written by the plain exclusive or; no Base64 text can begin with it.
constexpr std::string_view cPrefixoSemPerda = "*:";

// The key repeats over the text and the operation undoes itself: byte 0x41 with key byte 0x31
// gives 0x70, and 0x70 with 0x31 gives 0x41 again. With the key "12" the third byte uses '1' once
// more. An empty key returns the text unchanged, which also avoids the remainder by zero.
std::string XorSimples(std::string_view texto, std::string_view chave) {
  std::string r(texto);
  if (chave.empty()) return r;
  for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<char>(r[i] ^ chave[i % chave.size()]);
  return r;
}

// The key of the proxy password: ChaveCryptINI when not blank, else the proxy host.
std::string ChaveProxy(const TConfiguracoes& cfg, const std::string& proxyHost) {
  // The choice looks at the trimmed key but returns it untrimmed, so blanks around a real key take
  // part in the scrambling.
  return TrimView(cfg.ChaveCryptINI).empty() ? proxyHost : cfg.ChaveCryptINI;
}

// Keeps the value given as atual when v does not fit 32 unsigned bits. The caller chooses what
// that means: the current setting to ignore a bad value, or the maximum to limit a large one.
uint32_t ParaCardinal(int64_t v, uint32_t atual) {
  if (v < 0 || v > static_cast<int64_t>(std::numeric_limits<uint32_t>::max())) return atual;
  return static_cast<uint32_t>(v);
}

}  // namespace

// Has three output forms: plain Base64 without a key, the marked form for values with a zero byte,
// and AplicarChaveXor for the rest. DesembaralharValorIni tells the last two apart by the mark, so
// a new form needs a mark of its own there.
std::string EmbaralharValorIni(const std::string& Valor, const std::string& Chave) {
  if (Chave.empty()) return EncodeBase64(Valor);
  // The marked form goes through XorSimples, which gives zero bytes back intact. Binary values
  // such as PFX data usually contain them.
  if (Valor.find('\0') != std::string::npos)
    return std::string(cPrefixoSemPerda) + EncodeBase64(XorSimples(Valor, Chave));
  return EncodeBase64(AplicarChaveXor(Valor, Chave));
}

// Needs the same key that was used for writing; nothing in the stored text tells whether the key
// was right.
std::string DesembaralharValorIni(const std::string& Texto, const std::string& Chave) {
  std::string_view t = TrimView(Texto);
  // The mark is removed before decoding because its characters are not part of the Base64
  // alphabet. Blanks around the text were trimmed first, so they do not hide the mark.
  if (t.substr(0, cPrefixoSemPerda.size()) == cPrefixoSemPerda)
    return XorSimples(DecodeBase64(std::string(t.substr(cPrefixoSemPerda.size()))), Chave);
  return AplicarChaveXor(DecodeBase64(std::string(t)), Chave);
}

// ---- TGeralConf -----------------------------------------------------------------------------------

TGeralConf::TGeralConf(TConfiguracoes* AConfiguracoes) : TComponent(AConfiguracoes), fpConfiguracoes(AConfiguracoes) {}

// The preset comes first and the three back ends after it, because libCustom alone changes none of
// them. Each of the later setters works the library out again, so FSSLLib ends up matching the
// copied trio.
void TGeralConf::Assign(const TGeralConf& DeGeralConf) {
  SetSSLLib(DeGeralConf.SSLLib());
  SetSSLCryptLib(DeGeralConf.SSLCryptLib());
  SetSSLHttpLib(DeGeralConf.SSLHttpLib());
  SetSSLXmlSignLib(DeGeralConf.SSLXmlSignLib());
  FormaEmissao = DeGeralConf.FormaEmissao;
  Salvar = DeGeralConf.Salvar;
  ExibirErroSchema = DeGeralConf.ExibirErroSchema;
  // The getter is used, so a source without a usable format passes on the default text instead of
  // its raw field.
  FFormatoAlerta = DeGeralConf.FormatoAlerta();
  RetirarAcentos = DeGeralConf.RetirarAcentos;
  RetirarEspacos = DeGeralConf.RetirarEspacos;
  IdentarXML = DeGeralConf.IdentarXML;
  ValidarDigest = DeGeralConf.ValidarDigest;
}

// Applies a preset by setting the three back ends. FCalcSSLLib is off meanwhile, otherwise each
// setter would derive FSSLLib from a trio that is only half changed.
void TGeralConf::SetSSLLib(TSSLLib AValue) {
  FCalcSSLLib = false;
  try {
    switch (AValue) {
      case libNone:
        SetSSLCryptLib(cryNone);
        SetSSLHttpLib(httpNone);
        SetSSLXmlSignLib(xsNone);
        break;
      case libOpenSSL:
        SetSSLCryptLib(cryOpenSSL);
        SetSSLHttpLib(httpOpenSSL);
        SetSSLXmlSignLib(xsLibXml2);
        break;
      case libCapicom:
        SetSSLCryptLib(cryCapicom);
        SetSSLHttpLib(httpWinINet);
        SetSSLXmlSignLib(xsMsXmlCapicom);
        break;
      case libCapicomSoap:
        SetSSLCryptLib(cryCapicom);
        SetSSLHttpLib(httpIndy);
        SetSSLXmlSignLib(xsMsXmlCapicom);
        break;
      case libWinCrypt:
        SetSSLCryptLib(cryWinCrypt);
        SetSSLHttpLib(httpWinHttp);
        SetSSLXmlSignLib(xsLibXml2);
        break;
      default:  // libCustom keeps the three back ends
        break;
    }
  } catch (...) {
    // One setter may have failed after others took effect, so the library is derived from what is
    // now in the fields, and automatic derivation is switched on again before the error goes on to
    // the caller.
    FCalcSSLLib = true;
    FSSLLib = CalcularSSLLib();
    throw;
  }
  FCalcSSLLib = true;
  FSSLLib = AValue;
}

// The SSL object is told before the field changes: if it raises, the field keeps its former value.
// Outside SetSSLLib the change also updates FSSLLib, so choosing one back end by hand can turn a
// preset into libCustom or complete another one.
void TGeralConf::SetSSLCryptLib(TSSLCryptLib AValue) {
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->SetSSLCryptLib(AValue);
  FSSLCryptLib = AValue;
  if (FCalcSSLLib) FSSLLib = CalcularSSLLib();
}

void TGeralConf::SetSSLHttpLib(TSSLHttpLib AValue) {
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->SetSSLHttpLib(AValue);
  FSSLHttpLib = AValue;
  if (FCalcSSLLib) FSSLLib = CalcularSSLLib();
}

void TGeralConf::SetSSLXmlSignLib(TSSLXmlSignLib AValue) {
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->SetSSLXmlSignLib(AValue);
  FSSLXmlSignLib = AValue;
  if (FCalcSSLLib) FSSLLib = CalcularSSLLib();
}

// Finds the preset whose three back ends all equal the current ones. cryOpenSSL, httpOpenSSL and
// xsLibXml2 give libOpenSSL; replace only the HTTP part by httpIndy and no row matches, so the
// result is libCustom.
TSSLLib TGeralConf::CalcularSSLLib() const {
  struct Preset {
    TSSLLib lib;
    TSSLCryptLib cry;
    TSSLHttpLib http;
    TSSLXmlSignLib xs;
  };
  // The rows mirror the switch in SetSSLLib and must change together with it; otherwise a preset
  // set there would be reported as libCustom after the next derivation. libCapicom and
  // libCapicomSoap differ only in the HTTP back end.
  static constexpr std::array<Preset, 5> presets{{
      {libNone, cryNone, httpNone, xsNone},
      {libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
      {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
      {libCapicomSoap, cryCapicom, httpIndy, xsMsXmlCapicom},
      {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2},
  }};
  for (const Preset& p : presets)
    if (p.cry == FSSLCryptLib && p.http == FSSLHttpLib && p.xs == FSSLXmlSignLib) return p.lib;
  return libCustom;
}

// Gives 0 when the text of the emission type is not a number.
int TGeralConf::FormaEmissaoCodigo() const { return StrToIntDef(TipoEmissaoToStr(FormaEmissao), 0); }

// The user's format counts only when it holds at least one of the five markers, compared with
// case. "%TAG%: %MSG%" is returned as it is, while "Erro" or an empty format gives the default,
// since such a text would show nothing about the alert.
std::string TGeralConf::FormatoAlerta() const {
  static constexpr std::array<std::string_view, 5> marcas{"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"};
  if (!FFormatoAlerta.empty())
    for (std::string_view m : marcas)
      if (FFormatoAlerta.find(m) != std::string::npos) return FFormatoAlerta;
  return cFormatoAlertaPadrao;
}

// FSSLLib itself is not stored: reading the three back ends derives it again. Enumerations are
// written as their numbers, so reordering the enumerators changes the meaning of INI files already
// saved.
void TGeralConf::GravarIni(TMemIniFile& AIni) const {
  AIni.WriteInteger(cSecaoDFe, "SSLCryptLib", FSSLCryptLib);
  AIni.WriteInteger(cSecaoDFe, "SSLHttpLib", FSSLHttpLib);
  AIni.WriteInteger(cSecaoDFe, "SSLXmlSignLib", FSSLXmlSignLib);

  const std::string& s = fpConfiguracoes->SessaoIni;
  if (s.empty()) return;
  AIni.WriteInteger(s, "FormaEmissao", FormaEmissao);
  AIni.WriteBool(s, "SalvarGer", Salvar);
  AIni.WriteBool(s, "ExibirErroSchema", ExibirErroSchema);
  AIni.WriteString(s, "FormatoAlerta", FormatoAlerta());
  AIni.WriteBool(s, "RetirarAcentos", RetirarAcentos);
  AIni.WriteBool(s, "RetirarEspacos", RetirarEspacos);
  AIni.WriteBool(s, "IdentarXML", IdentarXML);
  AIni.WriteBool(s, "ValidarDigest", ValidarDigest);
}

// The back ends go through their setters so that the SSL object and FSSLLib follow. The current
// values serve as defaults, so a key absent from the INI leaves its setting as it was.
void TGeralConf::LerIni(const TMemIniFile& AIni) {
  SetSSLCryptLib(LerEnumeradoIni(AIni, cSecaoDFe, "SSLCryptLib", FSSLCryptLib, cryWinCrypt));
  SetSSLHttpLib(LerEnumeradoIni(AIni, cSecaoDFe, "SSLHttpLib", FSSLHttpLib, httpIndy));
  SetSSLXmlSignLib(LerEnumeradoIni(AIni, cSecaoDFe, "SSLXmlSignLib", FSSLXmlSignLib, xsLibXml2));

  const std::string& s = fpConfiguracoes->SessaoIni;
  if (s.empty()) return;
  FormaEmissao = LerEnumeradoIni(AIni, s, "FormaEmissao", FormaEmissao, teOffLine);
  Salvar = AIni.ReadBool(s, "SalvarGer", Salvar);
  ExibirErroSchema = AIni.ReadBool(s, "ExibirErroSchema", ExibirErroSchema);
  // With the key absent, the field receives the format in effect, which may be the default text,
  // and not the raw field.
  FFormatoAlerta = AIni.ReadString(s, "FormatoAlerta", FormatoAlerta());
  RetirarAcentos = AIni.ReadBool(s, "RetirarAcentos", RetirarAcentos);
  RetirarEspacos = AIni.ReadBool(s, "RetirarEspacos", RetirarEspacos);
  IdentarXML = AIni.ReadBool(s, "IdentarXML", IdentarXML);
  ValidarDigest = AIni.ReadBool(s, "ValidarDigest", ValidarDigest);
}

// ---- TWebServicesConf -----------------------------------------------------------------------------

namespace {

struct UFIBGE {
  std::string_view uf;
  int codigo;
};

// The 26 states and the Federal District with their IBGE codes. The array size is fixed at 27, so
// a new row needs the size changed too.
constexpr std::array<UFIBGE, 27> cUFs{{{"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23},
                                       {"DF", 53}, {"ES", 32}, {"GO", 52}, {"MA", 21}, {"MT", 51}, {"MS", 50},
                                       {"MG", 31}, {"PA", 15}, {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22},
                                       {"RJ", 33}, {"RN", 24}, {"RS", 43}, {"RO", 11}, {"RR", 14}, {"SC", 42},
                                       {"SP", 35}, {"SE", 28}, {"TO", 17}}};

}  // namespace

TWebServicesConf::TWebServicesConf(TConfiguracoes* AConfiguracoes)
    : TComponent(AConfiguracoes), fpConfiguracoes(AConfiguracoes) {}

// Values with a setter go through it, so limits are applied again and the SSL object of this
// component receives whatever differs. The proxy password comes from the source in clear form and
// needs no key here.
void TWebServicesConf::Assign(const TWebServicesConf& DeWebServicesConf) {
  const TWebServicesConf& de = DeWebServicesConf;
  ResourceName = de.ResourceName;
  Visualizar = de.Visualizar;
  SetUF(de.UF());
  Ambiente = de.Ambiente;
  SetProxyHost(de.ProxyHost());
  SetProxyPort(de.ProxyPort());
  SetProxyUser(de.ProxyUser());
  SetProxyPass(de.ProxyPass());
  AguardarConsultaRet = de.AguardarConsultaRet;
  SetTentativas(de.Tentativas());
  SetIntervaloTentativas(de.IntervaloTentativas());
  AjustaAguardaConsultaRet = de.AjustaAguardaConsultaRet;
  Salvar = de.Salvar;
  QuebradeLinha = de.QuebradeLinha;
  SetSSLType(de.SSLType());
  SetTimeOut(de.TimeOut());
  SetTimeOutPorThread(de.TimeOutPorThread());
  FParams.Assign(de.Params());
  FTimeZoneConf.Assign(de.TimeZoneConf());
}

// Abbreviation and code change together or not at all. "SP" sets code 35; "sp", an empty text or
// an unknown abbreviation matches no row and leaves the previous pair in place.
void TWebServicesConf::SetUF(const std::string& AValue) {
  for (const UFIBGE& u : cUFs) {
    if (u.uf == AValue) {
      FUF = AValue;
      FUFCodigo = u.codigo;
      return;
    }
  }
}

int TWebServicesConf::AmbienteCodigo() const { return StrToIntDef(TipoAmbienteToStr(Ambiente), 0); }

// An equal value returns early, so the SSL object is touched only by a real change. The other
// proxy setters and those for time-out and SSL type work the same way; a value changed directly in
// the SSL object is therefore not restored by setting the same value here again.
void TWebServicesConf::SetProxyHost(const std::string& AValue) {
  if (AValue == FProxyHost) return;
  FProxyHost = AValue;
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->ProxyHost = AValue;
}

void TWebServicesConf::SetProxyPort(const std::string& AValue) {
  if (AValue == FProxyPort) return;
  FProxyPort = AValue;
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->ProxyPort = AValue;
}

void TWebServicesConf::SetProxyUser(const std::string& AValue) {
  if (AValue == FProxyUser) return;
  FProxyUser = AValue;
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->ProxyUser = AValue;
}

void TWebServicesConf::SetProxyPass(const std::string& AValue) {
  if (AValue == FProxyPass) return;
  FProxyPass = AValue;
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->ProxyPass = AValue;
}

// Zero and negative counts become 5, so there is at least one attempt.
void TWebServicesConf::SetTentativas(int AValue) { FTentativas = AValue < 1 ? 5 : AValue; }

// Keeps the interval between 1000 and the largest 32-bit unsigned value: 200 becomes 1000, 2500
// stays, and 5000000000 becomes 4294967295, because the maximum is passed as the fallback of
// ParaCardinal.
void TWebServicesConf::SetIntervaloTentativas(int64_t AValue) {
  if (AValue <= 1000) FIntervaloTentativas = 1000;
  else FIntervaloTentativas = ParaCardinal(AValue, std::numeric_limits<uint32_t>::max());
}

void TWebServicesConf::SetTimeOut(int AValue) {
  if (AValue == FTimeOut) return;
  FTimeOut = AValue;
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->TimeOut = AValue;
}

void TWebServicesConf::SetTimeOutPorThread(bool AValue) {
  if (AValue == FTimeOutPorThread) return;
  FTimeOutPorThread = AValue;
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->TimeOutPorThread = AValue;
}

void TWebServicesConf::SetSSLType(TSSLType AValue) {
  if (AValue == FSSLType) return;
  FSSLType = AValue;
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->SSLType = AValue;
}

// An empty result means that there is no usable file and sends LerParams to the built-in resource.
// No error is raised for a missing file, since the file is optional.
std::string TWebServicesConf::LerParamsIniServicos() {
  const std::string arquivo = fpConfiguracoes->Arquivos()->IniServicos();
  if (arquivo.empty()) return "";
  // Looks for the file regardless of letter case, because file systems on Linux distinguish it and
  // the name built from ResourceName may differ from the one on disk.
  const std::string real = platform::FindPathIgnoringCase(arquivo);
  if (real.empty() || !platform::FileExists(real)) return "";
  TStringList linhas;
  linhas.LoadFromFile(real);
  return linhas.Text();
}

std::string TWebServicesConf::LerParamsInterno() { return platform::LoadResource(ResourceName); }

// A services file outside the program takes precedence over the resource. An existing file without
// content counts as absent. FParams is replaced as a whole; the two sources are not merged.
void TWebServicesConf::LerParams() {
  std::string texto = LerParamsIniServicos();
  if (texto.empty()) texto = LerParamsInterno();
  FParams.SetText(texto);
}

void TWebServicesConf::GravarIni(TMemIniFile& AIni) const {
  AIni.WriteString(cSecaoDFe, "UF", FUF);
  AIni.WriteInteger(cSecaoDFe, "TimeZone.Modo", FTimeZoneConf.ModoDeteccao());
  AIni.WriteString(cSecaoDFe, "TimeZone.Str", FTimeZoneConf.TimeZoneStr());

  AIni.WriteString(cSecaoProxy, "Servidor", FProxyHost);
  AIni.WriteString(cSecaoProxy, "Porta", FProxyPort);
  AIni.WriteString(cSecaoProxy, "Usuario", FProxyUser);
  // The key may be the proxy host itself, so the password can be read back only with the same
  // "Servidor" value, or with the same ChaveCryptINI when that is set. Editing the host by hand in
  // the INI makes the stored password unreadable.
  AIni.WriteString(cSecaoProxy, "Senha", EmbaralharValorIni(FProxyPass, ChaveProxy(*fpConfiguracoes, FProxyHost)));

  const std::string& s = fpConfiguracoes->SessaoIni;
  if (s.empty()) return;
  AIni.WriteInteger(s, "Ambiente", Ambiente);
  AIni.WriteBool(s, "SalvarWS", Salvar);
  AIni.WriteInteger(s, "Timeout", FTimeOut);
  AIni.WriteBool(s, "TimeoutPorThread", FTimeOutPorThread);
  AIni.WriteBool(s, "Visualizar", Visualizar);
  AIni.WriteBool(s, "AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
  AIni.WriteInteger(s, "AguardarConsultaRet", AguardarConsultaRet);
  AIni.WriteInteger(s, "IntervaloTentativas", FIntervaloTentativas);
  AIni.WriteInteger(s, "Tentativas", FTentativas);
  AIni.WriteInteger(s, "SSLType", FSSLType);
  AIni.WriteString(s, "QuebradeLinha", QuebradeLinha);
}

// Settings outside the session are read first; an empty SessaoIni ends the method with those
// already applied.
void TWebServicesConf::LerIni(const TMemIniFile& AIni) {
  SetUF(AIni.ReadString(cSecaoDFe, "UF", FUF));
  FTimeZoneConf.SetModoDeteccao(
      LerEnumeradoIni(AIni, cSecaoDFe, "TimeZone.Modo", FTimeZoneConf.ModoDeteccao(), tzManual));
  FTimeZoneConf.SetTimeZoneStr(AIni.ReadString(cSecaoDFe, "TimeZone.Str", FTimeZoneConf.TimeZoneStr()));

  // The host must be set before the password below, because ChaveProxy may use FProxyHost as the
  // key.
  SetProxyHost(AIni.ReadString(cSecaoProxy, "Servidor", FProxyHost));
  SetProxyPort(AIni.ReadString(cSecaoProxy, "Porta", FProxyPort));
  SetProxyUser(AIni.ReadString(cSecaoProxy, "Usuario", FProxyUser));
  // The default is empty and not the current password: the field holds clear text, and passing it
  // through DesembaralharValorIni would garble it.
  SetProxyPass(DesembaralharValorIni(AIni.ReadString(cSecaoProxy, "Senha", ""), ChaveProxy(*fpConfiguracoes, FProxyHost)));

  const std::string& s = fpConfiguracoes->SessaoIni;
  if (s.empty()) return;
  Ambiente = LerEnumeradoIni(AIni, s, "Ambiente", Ambiente, taHomologacao);
  Salvar = AIni.ReadBool(s, "SalvarWS", Salvar);
  SetTimeOut(AIni.ReadInteger(s, "Timeout", FTimeOut));
  SetTimeOutPorThread(AIni.ReadBool(s, "TimeoutPorThread", FTimeOutPorThread));
  Visualizar = AIni.ReadBool(s, "Visualizar", Visualizar);
  AjustaAguardaConsultaRet = AIni.ReadBool(s, "AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
  // Read as 64 bits because the setting is unsigned: 3000000000 is valid here but exceeds a signed
  // 32-bit integer. Negative or larger values keep the current setting.
  AguardarConsultaRet =
      ParaCardinal(AIni.ReadInt64(s, "AguardarConsultaRet", AguardarConsultaRet), AguardarConsultaRet);
  SetIntervaloTentativas(AIni.ReadInt64(s, "IntervaloTentativas", FIntervaloTentativas));
  SetTentativas(AIni.ReadInteger(s, "Tentativas", FTentativas));
  SetSSLType(LerEnumeradoIni(AIni, s, "SSLType", FSSLType, LT_SSHv2));
  QuebradeLinha = AIni.ReadString(s, "QuebradeLinha", QuebradeLinha);
}

// ---- TCertificadosConf ----------------------------------------------------------------------------

TCertificadosConf::TCertificadosConf(TConfiguracoes* AConfiguracoes)
    : TComponent(AConfiguracoes), fpConfiguracoes(AConfiguracoes) {}

void TCertificadosConf::Assign(const TCertificadosConf& DeCertificadosConf) {
  SetDadosPFX(DeCertificadosConf.DadosPFX());
  // Senha() returns the clear password and SetSenha combines it again with a key of this object,
  // so the combined bytes of the source are not copied.
  SetSenha(DeCertificadosConf.Senha());
  SetNumeroSerie(DeCertificadosConf.NumeroSerie());
  SetArquivoPFX(DeCertificadosConf.ArquivoPFX());
  SetURLPFX(DeCertificadosConf.URLPFX());
  VerificarValidade = DeCertificadosConf.VerificarValidade;
  SetArquivoCA(DeCertificadosConf.ArquivoCA());
}

// Like the other certificate setters, keeps the value and passes it on only when it changes;
// without a component it just waits in the field.
void TCertificadosConf::SetURLPFX(const std::string& AValue) {
  if (AValue == FURLPFX) return;
  FURLPFX = AValue;
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->SetURLPFX(AValue);
}

void TCertificadosConf::SetArquivoPFX(const std::string& AValue) {
  if (AValue == FArquivoPFX) return;
  FArquivoPFX = AValue;
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->SetArquivoPFX(AValue);
}

void TCertificadosConf::SetArquivoCA(const std::string& AValue) {
  if (AValue == FArquivoCA) return;
  FArquivoCA = AValue;
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->ArquivoCA = AValue;
}

void TCertificadosConf::SetDadosPFX(const std::string& AValue) {
  if (AValue == FDadosPFX) return;
  FDadosPFX = AValue;
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->SetDadosPFX(AValue);
}

// Accepts a serial number as certificate viewers show it: "12 ab 3f" is stored as "12AB3F", and
// the SSL object receives that same cleaned form. The first test compares the text as given, so a
// spaced form of the current number goes through the cleaning and is passed on again.
void TCertificadosConf::SetNumeroSerie(const std::string& AValue) {
  if (AValue == FNumeroSerie) return;
  std::string semBrancos;
  semBrancos.reserve(AValue.size());
  for (char c : AValue)
    if (c != ' ') semBrancos.push_back(c);
  FNumeroSerie = Trim(UpperCase(semBrancos));
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->SetNumeroSerie(FNumeroSerie);
}

// In memory the password is combined with the key by a plain exclusive or, which gives every byte
// back (zero bytes included).
std::string TCertificadosConf::Senha() const { return XorSimples(FSenha, FK); }

// Each new password gets a new key from the time of day: 14:05:09.007 gives "140509007". Key and
// combined password belong together, so FK must not change without FSenha being computed again.
void TCertificadosConf::SetSenha(const std::string& AValue) {
  // Compares in combined form, using the current key. The key is empty only before the first call,
  // so that call is always carried out, even for an empty password.
  if (!FK.empty() && XorSimples(AValue, FK) == FSenha) return;
  int h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(Now(), h, m, s, ms);
  FK = IntParaTextoComZeros(h, 2) + IntParaTextoComZeros(m, 2) + IntParaTextoComZeros(s, 2) +
       IntParaTextoComZeros(ms, 3);
  FSenha = XorSimples(AValue, FK);
  if (TDFeSSL* ssl = fpConfiguracoes->SSLDoComponente()) ssl->SetSenha(AValue);
}

// Goes entirely to the shared section, so the certificate is the same for every session of the INI
// and is saved even without a session name.
void TCertificadosConf::GravarIni(TMemIniFile& AIni) const {
  const std::string& chave = fpConfiguracoes->ChaveCryptINI;
  AIni.WriteString(cSecaoDFe, "URLPFX", FURLPFX);
  AIni.WriteString(cSecaoDFe, "ArquivoPFX", FArquivoPFX);
  AIni.WriteString(cSecaoDFe, "DadosPFX", EmbaralharValorIni(FDadosPFX, chave));
  AIni.WriteString(cSecaoDFe, "Senha", EmbaralharValorIni(Senha(), chave));
  AIni.WriteString(cSecaoDFe, "NumeroSerie", FNumeroSerie);
  AIni.WriteBool(cSecaoDFe, "VerificarValidade", VerificarValidade);
  AIni.WriteString(cSecaoDFe, "ArquivoCA", FArquivoCA);
}

void TCertificadosConf::LerIni(const TMemIniFile& AIni) {
  const std::string& chave = fpConfiguracoes->ChaveCryptINI;
  SetURLPFX(AIni.ReadString(cSecaoDFe, "URLPFX", FURLPFX));
  SetArquivoPFX(AIni.ReadString(cSecaoDFe, "ArquivoPFX", FArquivoPFX));
  // Reads with an empty default for the same reason as the proxy password: the data in memory is
  // not scrambled. ChaveCryptINI must already hold the key used when the file was saved.
  SetDadosPFX(DesembaralharValorIni(AIni.ReadString(cSecaoDFe, "DadosPFX", ""), chave));
  SetSenha(DesembaralharValorIni(AIni.ReadString(cSecaoDFe, "Senha", ""), chave));
  SetNumeroSerie(AIni.ReadString(cSecaoDFe, "NumeroSerie", FNumeroSerie));
  VerificarValidade = AIni.ReadBool(cSecaoDFe, "VerificarValidade", VerificarValidade);
  SetArquivoCA(AIni.ReadString(cSecaoDFe, "ArquivoCA", FArquivoCA));
}

// ---- TRespTecConf ---------------------------------------------------------------------------------

TRespTecConf::TRespTecConf(TConfiguracoes* AConfiguracoes) : TComponent(AConfiguracoes), fpConfiguracoes(AConfiguracoes) {}

void TRespTecConf::Assign(const TRespTecConf& DeRespTecConf) {
  IdCSRT = DeRespTecConf.IdCSRT;
  CSRT = DeRespTecConf.CSRT;
}

// Both values belong to the session, so without a session name nothing is written, and LerIni
// likewise leaves them alone.
void TRespTecConf::GravarIni(TMemIniFile& AIni) const {
  const std::string& s = fpConfiguracoes->SessaoIni;
  if (s.empty()) return;
  AIni.WriteInteger(s, "IdCSRT", IdCSRT);
  AIni.WriteString(s, "CSRT", CSRT);
}

void TRespTecConf::LerIni(const TMemIniFile& AIni) {
  const std::string& s = fpConfiguracoes->SessaoIni;
  if (s.empty()) return;
  IdCSRT = AIni.ReadInteger(s, "IdCSRT", IdCSRT);
  CSRT = AIni.ReadString(s, "CSRT", CSRT);
}

// ---- TConfiguracoes -------------------------------------------------------------------------------

TConfiguracoes::TConfiguracoes(TComponent* AOwner, TDuasFases) : TComponent(AOwner) {
  // An owner is optional, but one of another type is refused. Without an owner the configuration
  // works by itself: SSLDoComponente gives nullptr and the setters only store their values.
  if (AOwner != nullptr) {
    FComponente = dynamic_cast<TVAZaZId*>(AOwner);
    if (FComponente == nullptr) throw EVAZaZIdException("Owner de TConfiguracoes deve ser do tipo TVAZaZId");
  }
}

// The other constructor leaves the parts unset. Calls made while a base constructor runs cannot
// reach overrides of a derived class, so a class with its own parts takes the DuasFases
// constructor and calls Inicializar once it is itself under construction.
TConfiguracoes::TConfiguracoes(TComponent* AOwner) : TConfiguracoes(AOwner, DuasFases) { Inicializar(); }

TConfiguracoes::~TConfiguracoes() = default;

void TConfiguracoes::Inicializar() {
  // A second call would destroy parts to which others may hold pointers. The first part serves as
  // the mark, so after a failure in a later Create method a new attempt is refused too.
  if (FGeralConf) throw std::logic_error("TConfiguracoes::Inicializar chamado mais de uma vez");
  FGeralConf = CreateGeralConf();
  FGeralConf->Name = "GeralConf";
  FGeralConf->SetSubComponent(true);
  FWebServicesConf = CreateWebServicesConf();
  FWebServicesConf->Name = "WebServicesConf";
  FWebServicesConf->SetSubComponent(true);
  FCertificadosConf = CreateCertificadosConf();
  FCertificadosConf->Name = "CertificadosConf";
  FCertificadosConf->SetSubComponent(true);
  FArquivosConf = CreateArquivosConf();
  FArquivosConf->Name = "ArquivosConf";
  FArquivosConf->SetSubComponent(true);
  FRespTecConf = CreateRespTecConf();
  FRespTecConf->Name = "RespTecConf";
  FRespTecConf->SetSubComponent(true);
}

// Each part receives this object and keeps the plain pointer, so a part must not outlive the
// configuration that owns it.
std::unique_ptr<TGeralConf> TConfiguracoes::CreateGeralConf() { return std::make_unique<TGeralConf>(this); }
std::unique_ptr<TWebServicesConf> TConfiguracoes::CreateWebServicesConf() {
  return std::make_unique<TWebServicesConf>(this);
}
std::unique_ptr<TCertificadosConf> TConfiguracoes::CreateCertificadosConf() {
  return std::make_unique<TCertificadosConf>(this);
}
std::unique_ptr<TArquivosConf> TConfiguracoes::CreateArquivosConf() { return std::make_unique<TArquivosConf>(this); }
std::unique_ptr<TRespTecConf> TConfiguracoes::CreateRespTecConf() { return std::make_unique<TRespTecConf>(this); }

// Asks the component each time instead of keeping the pointer; callers must accept nullptr.
TDFeSSL* TConfiguracoes::SSLDoComponente() const { return FComponente != nullptr ? FComponente->SSL() : nullptr; }

// Copies the five parts only: ChaveCryptINI and SessaoIni of this object stay as they are. Both
// configurations must already have their parts.
void TConfiguracoes::Assign(const TConfiguracoes& DeConfiguracoes) {
  FGeralConf->Assign(*DeConfiguracoes.Geral());
  FWebServicesConf->Assign(*DeConfiguracoes.WebServices());
  FCertificadosConf->Assign(*DeConfiguracoes.Certificados());
  FArquivosConf->Assign(*DeConfiguracoes.Arquivos());
  FRespTecConf->Assign(*DeConfiguracoes.RespTec());
}

void TConfiguracoes::GravarIni(TMemIniFile& AIni) const {
  FGeralConf->GravarIni(AIni);
  FWebServicesConf->GravarIni(AIni);
  FCertificadosConf->GravarIni(AIni);
  FArquivosConf->GravarIni(AIni);
  FRespTecConf->GravarIni(AIni);
}

// ChaveCryptINI and SessaoIni are not read from the file, so the caller sets them first, with the
// same values used in GravarIni.
void TConfiguracoes::LerIni(const TMemIniFile& AIni) {
  FGeralConf->LerIni(AIni);
  FWebServicesConf->LerIni(AIni);
  FCertificadosConf->LerIni(AIni);
  FArquivosConf->LerIni(AIni);
  FRespTecConf->LerIni(AIni);
}

// Loads the service parameters from a file named by the caller. Unlike TWebServicesConf::LerParams
// there is no fallback: an empty name or a missing file raises, and the current parameters stay
// untouched.
void TConfiguracoes::LerParams(const std::string& NomeArqParams) {
  const std::string real = NomeArqParams.empty() ? std::string() : platform::FindPathIgnoringCase(NomeArqParams);
  if (real.empty() || !platform::FileExists(real))
    throw EVAZaZIdException("Arquivo de Parâmetro não encontrado: " + NomeArqParams);
  FWebServicesConf->Params().LoadFromFile(real);
}

// ---- Document folders -----------------------------------------------------------------------------

void TDownloadConf::Assign(const TDownloadConf& Source) {
  PathDownload = Source.PathDownload;
  SepararPorNome = Source.SepararPorNome;
}

std::string TOrdenacaoPathItem::GetDisplayName() const {
  switch (Item) {
    case opNenhum:
      return "(nenhum)";
    case opCNPJ:
      return "CNPJ";
    case opModelo:
      return "Modelo";
    case opData:
      return "Data";
    case opLiteral:
      return "Literal";
    default:
      return "";
  }
}

// The list owns the item. Since each one is allocated separately, the returned pointer stays valid
// when the list grows, until the item is removed.
TOrdenacaoPathItem* TOrdenacaoPath::Add() {
  FItems.push_back(std::make_unique<TOrdenacaoPathItem>());
  return FItems.back().get();
}

TOrdenacaoPathItem* TOrdenacaoPath::Add(TTagOrdenacaoPath AItem) {
  TOrdenacaoPathItem* item = Add();
  item->Item = AItem;
  return item;
}

// Valid positions go from 0 to Count() - 1; anything else raises instead of reading outside the
// vector. SetItem relies on this check.
TOrdenacaoPathItem* TOrdenacaoPath::GetItem(int Index) const {
  if (Index < 0 || Index >= Count()) throw EArgumentOutOfRange();
  return FItems[static_cast<size_t>(Index)].get();
}

void TOrdenacaoPath::SetItem(int Index, const TOrdenacaoPathItem& Value) { GetItem(Index)->Assign(Value); }

TArquivosConf::TArquivosConf(TConfiguracoes* AConfiguracoes)
    : TComponent(AConfiguracoes), fpConfiguracoes(AConfiguracoes) {}

// Defaults under the program's folder are allowed only with an owner that is not being designed,
// so that a path of the design environment does not end up stored in the settings.
bool TArquivosConf::PodeUsarPadrao() const {
  const TComponent* dono = fpConfiguracoes->Owner();
  return dono != nullptr && !dono->Designing();
}

// Although const, the getter stores what it works out: the first call without a path fixes the
// default "Docs" folder, and later calls return it. The final separator is ensured here, whatever
// way the field was set.
std::string TArquivosConf::PathSalvar() const {
  if (FPathSalvar.empty() && PodeUsarPadrao()) FPathSalvar = PastaDoPrograma() + "Docs";
  FPathSalvar = IncluirBarraFinal(FPathSalvar);
  return FPathSalvar;
}

std::string TArquivosConf::PathSchemas() const {
  if (FPathSchemas.empty() && PodeUsarPadrao()) FPathSchemas = PastaDoPrograma() + "Schemas";
  FPathSchemas = IncluirBarraFinal(FPathSchemas);
  return FPathSchemas;
}

// The default name depends on ResourceName and is kept after the first call, so ResourceName must
// be set before anything asks for this path, including GravarIni, LerIni and Assign.
std::string TArquivosConf::IniServicos() const {
  if (FIniServicos.empty() && PodeUsarPadrao())
    FIniServicos = PastaDoPrograma() + fpConfiguracoes->WebServices()->ResourceName + ".ini";
  return FIniServicos;
}

// Together with SetSepararPorDia this keeps one rule: separation by day implies separation by
// month. Switching months off switches days off, and switching days on switches months on.
void TArquivosConf::SetSepararPorMes(bool AValue) {
  FSepararPorMes = AValue;
  if (!AValue) FSepararPorDia = false;
}

void TArquivosConf::SetSepararPorDia(bool AValue) {
  FSepararPorDia = AValue;
  if (AValue) FSepararPorMes = true;
}

// Reads the source paths through their getters, so defaults are resolved with the source's owner
// and also become fixed in the source.
void TArquivosConf::Assign(const TArquivosConf& DeArquivosConf) {
  const TArquivosConf& de = DeArquivosConf;
  FPathSalvar = de.PathSalvar();
  FPathSchemas = de.PathSchemas();
  FIniServicos = de.IniServicos();
  Salvar = de.Salvar;
  AdicionarLiteral = de.AdicionarLiteral;
  SepararPorCNPJ = de.SepararPorCNPJ;
  SepararPorIE = de.SepararPorIE;
  SepararPorModelo = de.SepararPorModelo;
  SepararPorAno = de.SepararPorAno;
  SetSepararPorMes(de.SepararPorMes());
  SetSepararPorDia(de.SepararPorDia());
  FDownloadDFe.Assign(de.DownloadDFe());
  FOrdenacaoPath.Clear();
  // The items are owned one by one, so each gets a new object here and the two lists share
  // nothing.
  for (int i = 0; i < de.OrdenacaoPath().Count(); ++i) FOrdenacaoPath.Add()->Assign(*de.OrdenacaoPath().GetItem(i));
}

void TArquivosConf::GravarIni(TMemIniFile& AIni) const {
  const std::string& s = fpConfiguracoes->SessaoIni;
  if (s.empty()) return;
  // The getters put the paths in effect into the INI, defaults included; on the next reading they
  // count as paths set explicitly.
  AIni.WriteString(s, "PathSalvar", PathSalvar());
  AIni.WriteString(s, "PathSchemas", PathSchemas());
  AIni.WriteString(s, "IniServicos", IniServicos());
  AIni.WriteBool(s, "SalvarArq", Salvar);
  AIni.WriteBool(s, "AdicionarLiteral", AdicionarLiteral);
  AIni.WriteBool(s, "SepararPorCNPJ", SepararPorCNPJ);
  AIni.WriteBool(s, "SepararPorIE", SepararPorIE);
  AIni.WriteBool(s, "SepararPorModelo", SepararPorModelo);
  AIni.WriteBool(s, "SepararPorAno", SepararPorAno);
  AIni.WriteBool(s, "SepararPorMes", FSepararPorMes);
  AIni.WriteBool(s, "SepararPorDia", FSepararPorDia);
  AIni.WriteString(s, "Download.PathDownload", FDownloadDFe.PathDownload);
  AIni.WriteBool(s, "Download.SepararPorNome", FDownloadDFe.SepararPorNome);
}

void TArquivosConf::LerIni(const TMemIniFile& AIni) {
  const std::string& s = fpConfiguracoes->SessaoIni;
  if (s.empty()) return;
  FPathSalvar = AIni.ReadString(s, "PathSalvar", PathSalvar());
  FPathSchemas = AIni.ReadString(s, "PathSchemas", PathSchemas());
  FIniServicos = AIni.ReadString(s, "IniServicos", IniServicos());
  Salvar = AIni.ReadBool(s, "SalvarArq", Salvar);
  AdicionarLiteral = AIni.ReadBool(s, "AdicionarLiteral", AdicionarLiteral);
  SepararPorCNPJ = AIni.ReadBool(s, "SepararPorCNPJ", SepararPorCNPJ);
  SepararPorIE = AIni.ReadBool(s, "SepararPorIE", SepararPorIE);
  SepararPorModelo = AIni.ReadBool(s, "SepararPorModelo", SepararPorModelo);
  SepararPorAno = AIni.ReadBool(s, "SepararPorAno", SepararPorAno);
  // Month before day matters when the file contradicts itself: with month 0 and day 1, the day
  // setter runs last and switches months on again. With month 0 and no day key, the day default is
  // read after the month setter has cleared it, so both end up off.
  SetSepararPorMes(AIni.ReadBool(s, "SepararPorMes", FSepararPorMes));
  SetSepararPorDia(AIni.ReadBool(s, "SepararPorDia", FSepararPorDia));
  FDownloadDFe.PathDownload = AIni.ReadString(s, "Download.PathDownload", FDownloadDFe.PathDownload);
  FDownloadDFe.SepararPorNome = AIni.ReadBool(s, "Download.SepararPorNome", FDownloadDFe.SepararPorNome);
}

namespace {

// The current path, with a final "/" when it has none, followed by the part.
void AcrescentarParte(std::string& caminho, std::string_view parte) {
  if (!caminho.empty() && caminho.back() != '/') caminho.push_back('/');
  caminho.append(parte);
}

// True when the last folder of the path (a final "/" aside) is the literal: the literal is then
// not added a second time.
bool TerminaComPasta(std::string_view caminho, std::string_view literal) {
  while (!caminho.empty() && caminho.back() == '/') caminho.remove_suffix(1);
  if (caminho.size() < literal.size() || caminho.substr(caminho.size() - literal.size()) != literal) return false;
  // The literal must be a whole folder name: for "Down", "/a/Down/" matches, but "/a/XDown" does
  // not, because the character before it is not "/".
  return caminho.size() == literal.size() || caminho[caminho.size() - literal.size() - 1] == '/';
}

// Does its best only: GetPath returns its path even when the folder could not be made.
void CriarPastaSeNecessario(const std::string& pasta) {
  if (pasta.empty() || platform::DirectoryExists(pasta)) return;
  try {
    platform::ForceDirectories(pasta);
  } catch (const std::exception&) {
    // Reported when a file is written there.
  }
}

}  // namespace

// Starts at APath, or PathSalvar when empty, and adds one folder per item of the order list, then
// creates the result. With base "/d/Docs/", CNPJ "123450001", month and day on, year off, date 5
// March 2024 and literal "Down", the result is "/d/Docs/123450001/202403/05/Down". No final "/" is
// added after the last part.
std::string TArquivosConf::GetPath(const std::string& APath, const std::string& ALiteral, const std::string& CNPJ,
                                   const std::string& IE, TDateTime Data, const std::string& ModeloDescr) {
  std::string dir = APath.empty() ? PathSalvar() : APath;

  // The flags define the order only while the list is empty, so an order filled in by the program
  // prevails. The list built here stays in the object for later calls.
  if (FOrdenacaoPath.Count() == 0) {
    if (SepararPorCNPJ) FOrdenacaoPath.Add(opCNPJ);
    if (SepararPorIE) FOrdenacaoPath.Add(opIE);
    if (SepararPorModelo) FOrdenacaoPath.Add(opModelo);
    // One date item stands for year, month and day; its case below looks at the three flags again.
    if (SepararPorAno || FSepararPorMes || FSepararPorDia) FOrdenacaoPath.Add(opData);
    if (AdicionarLiteral) FOrdenacaoPath.Add(opLiteral);
  }

  TVAZaZId* componente = fpConfiguracoes->Componente();
  for (int i = 0; i < FOrdenacaoPath.Count(); ++i) {
    switch (FOrdenacaoPath.GetItem(i)->Item) {
      case opCNPJ: {
        std::string digitos = SomenteDigitos(CNPJ);
        // Without digits in the given CNPJ, the one of the certificate is used; if that is empty
        // too, the level is left out.
        if (digitos.empty() && componente != nullptr) digitos = SomenteDigitos(componente->SSL()->CertCNPJ());
        if (!digitos.empty()) AcrescentarParte(dir, digitos);
        break;
      }
      case opModelo:
        AcrescentarParte(dir, (ModeloDescr.empty() && componente != nullptr) ? componente->GetNomeModeloDFe()
                                                                               : ModeloDescr);
        break;
      case opData: {
        int ano = 0, mes = 0, dia = 0;
        // Zero counts as a date not given and becomes the current one.
        DecodeDate(Data == 0 ? Now() : Data, ano, mes, dia);
        const std::string yyyy = IntParaTextoComZeros(ano, 4);
        const std::string mm = IntParaTextoComZeros(mes, 2);
        if (SepararPorAno) AcrescentarParte(dir, yyyy);
        if (FSepararPorMes) {
          // With a year folder above, the month stands alone ("2024/03"); without it the year
          // joins the month ("202403"), so that the same month of different years does not share a
          // folder.
          AcrescentarParte(dir, SepararPorAno ? mm : yyyy + mm);
          if (FSepararPorDia) AcrescentarParte(dir, IntParaTextoComZeros(dia, 2));
        }
        break;
      }
      case opLiteral:
        // Prevents ".../Down/Down" when the base path already ends in the literal. Only the last
        // folder at this point is compared, so a literal further up does not count.
        if (!ALiteral.empty() && !TerminaComPasta(dir, ALiteral)) AcrescentarParte(dir, ALiteral);
        break;
      case opIE: {
        const std::string digitos = SomenteDigitos(IE);
        if (!digitos.empty()) AcrescentarParte(dir, digitos);
        break;
      }
      default:
        break;
    }
  }

  CriarPastaSeNecessario(dir);
  return dir;
}

// An empty download folder takes PathSalvar and keeps it in the settings, so a later change of
// PathSalvar does not move it. The folder per name is added only to the returned path, not to the
// stored one.
std::string TArquivosConf::PreencherDownload(const std::string& xNome) {
  if (FDownloadDFe.PathDownload.empty()) FDownloadDFe.PathDownload = PathSalvar();
  if (FDownloadDFe.SepararPorNome && !xNome.empty())
    return IncluirBarraFinal(FDownloadDFe.PathDownload) + SomenteAlfanumericos(xNome);
  return FDownloadDFe.PathDownload;
}

// Passes the download folder as base, so GetPath does not fall back to PathSalvar by itself; the
// empty model makes it take the component's model name when that level is in use.
std::string TArquivosConf::GetPathDownload(const std::string& xNome, const std::string& CNPJ, const std::string& IE,
                                           TDateTime Data) {
  return GetPath(PreencherDownload(xNome), "Down", CNPJ, IE, Data, "");
}

std::string TArquivosConf::GetPathDownloadEvento(TpcnTpEvento tipoEvento, const std::string& xNome,
                                                 const std::string& CNPJ, const std::string& IE, TDateTime Data) {
  std::string dir = GetPath(PreencherDownload(xNome), "Evento", CNPJ, IE, Data, "");
  // The event type becomes a folder below everything GetPath added, for instance under "Evento"
  // when the literal comes last. GetPath has created only the levels above it, so this one needs
  // its own creation.
  if (AdicionarLiteral) {
    AcrescentarParte(dir, TpEventoToStr(tipoEvento));
    CriarPastaSeNecessario(dir);
  }
  return dir;
}
