/*
 * Gives a document component its shared services: settings passed on to the SSL facade, saving of
 * XML files, logging and errors, e-mail, and the lookup of service addresses and schema files.
 * Inicializar must run once before the methods that use the settings. Service lookups fill the INI
 * table on first use, follow redirects between sections and settle on a version no higher than the
 * one asked for; a schema file, when one applies, can then replace that version. Failures while
 * saving pass through GerarException, where the log handler may take them over.
 */
#include "framework/VAZaZId.h"

#include <stdexcept>

#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "platform/FileUtils.h"
#include "platform/StrUtils.h"

namespace {

// Both the service keys and the schema file names use this form, so 4 is looked up as "4.00" and
// 3.1 as "3.10".
std::string VersaoComDuasCasas(double versao) { return FloatParaTextoFormatado(versao, "0.00", '.'); }

std::string EntreAspas(const std::string& texto) { return "\"" + texto + "\""; }

// The ";"-separated list of visited sections holds the name (sections compare without case).
bool SecaoVisitada(const std::string& lista, const std::string& secao) {
  // Whole pieces are compared, so a name that is merely part of another does not match. The list
  // ";A;B" gives "", "A" and "B"; an empty name would match the first piece, hence the caller's
  // test for one.
  size_t inicio = 0;
  while (inicio <= lista.size()) {
    size_t fim = lista.find(';', inicio);
    if (fim == std::string::npos) fim = lista.size();
    if (SameText(std::string_view(lista).substr(inicio, fim - inicio), secao)) return true;
    inicio = fim + 1;
  }
  return false;
}

}  // namespace

// ---- creation -------------------------------------------------------------------------------------

TVAZaZId::TVAZaZId(TComponent* AOwner, TDuasFases)
    : TComponent(AOwner), FSSL(std::make_unique<TDFeSSL>()) {}

// During construction, calls resolve to this class, so an override in a derived class is not
// reached from here. The constructor taking TDuasFases leaves Inicializar to be called later;
// until then there are no settings.
TVAZaZId::TVAZaZId(TComponent* AOwner) : TVAZaZId(AOwner, DuasFases) { Inicializar(); }

TVAZaZId::~TVAZaZId() {
  // Detaching through the setters withdraws the free notifications, so the attached components do
  // not notify this object after it is gone.
  SetMAIL(nullptr);
  SetIntegrador(nullptr);
  FSSL.reset();
  FListaDeSchemas.Clear();
  FPConfiguracoes.reset();
  FPIniParams.reset();
}

void TVAZaZId::Inicializar() {
  if (FPConfiguracoes) throw std::logic_error("TVAZaZId::Inicializar chamado mais de uma vez");

  FPConfiguracoes = CreateConfiguracoes();
  FPConfiguracoes->Name = "Configuracoes";
  FPConfiguracoes->SetSubComponent(true);

  FMAIL = nullptr;
  FIntegrador = nullptr;
  FListaDeSchemas.Clear();
  FPathSchemas.clear();

  // The facade starts with the settings as they are now.
  TCertificadosConf& cert = *FPConfiguracoes->Certificados();
  FSSL->SetURLPFX(cert.URLPFX());
  FSSL->SetArquivoPFX(cert.ArquivoPFX());
  FSSL->SetDadosPFX(cert.DadosPFX());
  FSSL->NameSpaceURI = GetNameSpaceURI();
  FSSL->SetNumeroSerie(cert.NumeroSerie());
  FSSL->SetSenha(cert.Senha());

  TWebServicesConf& ws = *FPConfiguracoes->WebServices();
  FSSL->ProxyHost = ws.ProxyHost();
  FSSL->ProxyPass = ws.ProxyPass();
  FSSL->ProxyPort = ws.ProxyPort();
  FSSL->ProxyUser = ws.ProxyUser();
  FSSL->TimeOut = ws.TimeOut();
  FSSL->TimeOutPorThread = ws.TimeOutPorThread();
  FSSL->SSLType = ws.SSLType();

  TGeralConf& geral = *FPConfiguracoes->Geral();
  FSSL->SetSSLCryptLib(geral.SSLCryptLib());
  FSSL->SetSSLHttpLib(geral.SSLHttpLib());
  FSSL->SetSSLXmlSignLib(geral.SSLXmlSignLib());

  // Handlers assigned before Inicializar are lost, so assign them afterwards.
  OnGerarLog = nullptr;
  OnTransmit = nullptr;
  OnTransmitError = nullptr;

  // The table over the service file's name; its content comes from WebServices.Params at the
  // first lookup.
  FPIniParams = std::make_unique<TMemIniFile>();
  FPIniParams->Rename(FPConfiguracoes->Arquivos()->IniServicos(), false);
  FPIniParamsCarregado = false;
}

std::unique_ptr<TConfiguracoes> TVAZaZId::CreateConfiguracoes() { return std::make_unique<TConfiguracoes>(this); }

// ---- attached components --------------------------------------------------------------------------

void TVAZaZId::SetMAIL(TRORaVore* AValue) {
  // The component is referenced, not owned. The free notification must move with the reference:
  // without it, FMAIL would dangle once the mail component is destroyed.
  if (AValue == FMAIL) return;
  if (FMAIL != nullptr) FMAIL->RemoveFreeNotification(this);
  FMAIL = AValue;
  if (FMAIL != nullptr) FMAIL->FreeNotification(this);
}

void TVAZaZId::SetIntegrador(TDIZuRudodozudi* AValue) {
  if (AValue == FIntegrador) return;
  if (FIntegrador != nullptr) FIntegrador->RemoveFreeNotification(this);
  FIntegrador = AValue;
  if (FIntegrador != nullptr) FIntegrador->FreeNotification(this);
}

void TVAZaZId::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // The pointer is simply cleared, without the setter, because the component is already being
  // destroyed.
  if (Operation != opRemove) return;
  // Only the attached component itself drops its reference.
  if (FMAIL != nullptr && AComponent == FMAIL) FMAIL = nullptr;
  else if (FIntegrador != nullptr && AComponent == FIntegrador) FIntegrador = nullptr;
}

// ---- helpers --------------------------------------------------------------------------------------

bool TVAZaZId::Gravar(const std::string& NomeArquivo, const std::string& ConteudoXML, const std::string& aPath,
                      bool ConteudoEhUTF8) {
  std::string conteudo = SubstituirTexto(ConteudoXML, "<-><->", "", rfReplaceAll);
  // Text the caller knows to be UTF-8 but that does not say so gets an explicit declaration; the
  // rest is left to AdicionarDeclaracaoXML.
  if (ConteudoEhUTF8 && !XMLDeclaraUTF8(conteudo))
    conteudo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + conteudo;
  else
    conteudo = AdicionarDeclaracaoXML(conteudo);
  return GravarComoRecebido(NomeArquivo, conteudo, aPath);
}

bool TVAZaZId::GravarComoRecebido(const std::string& NomeArquivo, const std::string& Conteudo,
                                  const std::string& aPath) {
  // The whole body is guarded, so an empty name is reported like a disk error. GerarException
  // raises unless the log handler marks the error as handled, so false means a failure that was
  // already dealt with.
  try {
    const std::string nome = platform::ExtractFileName(NomeArquivo);
    if (nome.empty()) throw EVAZaZIdException("Nome de arquivo não informado");

    const std::string pasta = PastaGravacao(NomeArquivo, aPath);
    if (!pasta.empty() && !platform::DirectoryExists(pasta)) platform::ForceDirectories(pasta);
    platform::WriteFileBytes(pasta + nome, Conteudo);
    // Recorded after the write succeeds, for NomeArquivoNaoGravado to consult.
    FArquivosGravados.insert(pasta + nome);
    return true;
  } catch (const std::exception& e) {
    GerarException("Erro ao salvar.", &e);
    return false;
  }
}

// A folder inside the file name wins over aPath, and aPath over the configured folder.
std::string TVAZaZId::PastaGravacao(const std::string& NomeArquivo, const std::string& aPath) const {
  std::string pasta = platform::ExtractFilePath(NomeArquivo);
  if (pasta.empty()) pasta = aPath;
  if (pasta.empty()) pasta = FPConfiguracoes->Arquivos()->PastaArquivos();
  return IncluirBarraFinal(pasta);
}

// Looks at the files this component has written, not at the disk, so a file left by an earlier run
// does not count. Once "nota.xml" is written the answer is "nota-2.xml", then "nota-3.xml". The
// folder part is returned as given, so that saving resolves it the same way.
std::string TVAZaZId::NomeArquivoNaoGravado(const std::string& NomeArquivo, const std::string& aPath) const {
  const std::string pasta = PastaGravacao(NomeArquivo, aPath);
  const std::string nome = platform::ExtractFileName(NomeArquivo);
  if (nome.empty() || !FArquivosGravados.count(pasta + nome)) return NomeArquivo;
  const std::string diretorio = NomeArquivo.substr(0, NomeArquivo.size() - nome.size());
  const size_t ponto = nome.rfind('.');
  // A dot in first place does not start an extension: ".cfg" becomes ".cfg-2".
  const std::string base = ponto == std::string::npos || ponto == 0 ? nome : nome.substr(0, ponto);
  const std::string extensao = nome.substr(base.size());
  for (int n = 2;; ++n) {
    const std::string outro = base + "-" + std::to_string(n) + extensao;
    if (!FArquivosGravados.count(pasta + outro)) return diretorio + outro;
  }
}

void TVAZaZId::FazerLog(const std::string& Msg, bool& Tratado) {
  Tratado = false;
  if (!Msg.empty() && OnGerarLog) OnGerarLog(Msg, Tratado);
}

bool TVAZaZId::FazerLog(const std::string& Msg) {
  bool tratado = false;
  FazerLog(Msg, tratado);
  return tratado;
}

// Returns normally when the log handler sets tratado, so callers must be ready to go on after it.
void TVAZaZId::GerarException(const std::string& Msg, const std::exception* E) {
  std::string texto = Msg;
  if (E != nullptr) texto += "\r\n" + std::string(E->what());
  bool tratado = false;
  FazerLog("ERRO: " + texto, tratado);
  if (!tratado) throw EVAZaZIdException::CreateDef(texto);
}

void TVAZaZId::EnviarEmail(const std::string& sPara, const std::string& sAssunto, const TStringList* sMensagem,
                           const TStringList* sCC, const TStringList* Anexos, std::istream* StreamNFe,
                           const std::string& NomeArq, const TStringList* sReplyTo) {
  if (FMAIL == nullptr) throw EVAZaZIdException("Componente RORaVore não associado");

  FMAIL->Clear();
  FMAIL->AddAddress(sPara);
  FMAIL->SetSubject(sAssunto);
  if (sMensagem != nullptr) {
    const std::string texto = sMensagem->Text();
    FMAIL->SetBody(texto);
    // The alternative body is the same text without tags, for mail readers that do not show HTML.
    FMAIL->SetAltBody(RemoverTags(texto));
  }
  FMAIL->ClearAttachments();
  if (StreamNFe != nullptr) FMAIL->AddAttachment(*StreamNFe, NomeArq);
  if (Anexos != nullptr)
    for (const std::string& arquivo : *Anexos) FMAIL->AddAttachment(arquivo);
  if (sCC != nullptr)
    for (const std::string& copia : *sCC) FMAIL->AddCC(copia);
  if (sReplyTo != nullptr)
    for (const std::string& resposta : *sReplyTo) FMAIL->AddReplyTo(resposta);
  FMAIL->Send();
}

// ---- service table --------------------------------------------------------------------------------

void TVAZaZId::CarregarTabelaServicos(bool ApenasSeNaoCarregado) {
  if (ApenasSeNaoCarregado && FPIniParamsCarregado) return;
  TWebServicesConf& ws = *FPConfiguracoes->WebServices();
  // Params already filled by the program are kept; LerParams runs when there are none. After the
  // first load, changes to Params reach the table when this is called with false.
  if (ws.Params().Count() == 0) ws.LerParams();
  FPIniParams->SetStrings(ws.Params());
  FPIniParamsCarregado = true;
}

// Tries the exact version, then the highest one below it. With keys for 3.10 and 4.00 and Versao
// 3.5, the "_3.50" key is missing, 4.00 is too high and 3.10 is taken. Versao returns the version
// found, or 0 when no versioned key fits; a missing section leaves it unchanged.
std::string TVAZaZId::LerServicoChaveDeParams(const std::string& NomeSessao, const std::string& NomeServico,
                                              double& Versao) {
  CarregarTabelaServicos(true);
  if (!FPIniParams->SectionExists(NomeSessao)) return "";

  const std::string chaveBase = UpperCase(NomeServico) + "_";
  std::string chave = chaveBase + VersaoComDuasCasas(Versao);
  double versaoAchada = 0;
  if (!FPIniParams->ReadString(NomeSessao, chave, "").empty()) versaoAchada = Versao;

  if (versaoAchada == 0) {
    TStringList chaves;
    FPIniParams->ReadSection(NomeSessao, chaves);
    for (const std::string& k : chaves) {
      const std::string kMaiuscula = UpperCase(k);
      if (kMaiuscula.compare(0, chaveBase.size(), chaveBase) != 0) continue;
      // A key that merely shares the prefix has no number here, reads as 0 and is passed over by
      // the test below.
      const double v = TextoParaFloatPadrao(std::string_view(kMaiuscula).substr(chaveBase.size()), 0);
      if (v > versaoAchada && v <= Versao) {
        versaoAchada = v;
        chave = k;
      }
    }
  }

  Versao = versaoAchada;
  if (versaoAchada > 0) return FPIniParams->ReadString(NomeSessao, chave, "");
  // Last resort: the key with the bare service name, which carries no version.
  return FPIniParams->ReadString(NomeSessao, NomeServico, "");
}

void TVAZaZId::LerDeParams(const std::string& NomeSessao, const std::string& NomeServico, double& Versao,
                           std::string& Servico) {
  Servico = LerServicoChaveDeParams(NomeSessao, NomeServico, Versao);
}

void TVAZaZId::LerServicoDeParams(const std::string& ModeloDFe, const std::string& UF, TpcnTipoAmbiente TipoAmbiente,
                                  const std::string& NomeServico, double& Versao, std::string& URL,
                                  std::string& Servico, std::string& SoapAction) {
  if (ModeloDFe.empty()) throw EVAZaZIdException("ModeloDFe não pode ser vazio");
  if (UF.empty()) throw EVAZaZIdException("UF não pode ser vazia");

  const std::string& recurso = FPConfiguracoes->WebServices()->ResourceName;
  std::string secao = ModeloDFe + "_" + UF + "_" + (TipoAmbiente == taHomologacao ? "H" : "P");
  double versaoTrabalho = Versao;

  // versaoTrabalho is shared by the three lookups, each starting from the version the previous one
  // left. The WSDL and SoapAction entries name further sections, where the service is looked up
  // again.
  auto lerSecao = [&]() {
    CarregarTabelaServicos(true);
    URL = LerServicoChaveDeParams(secao, NomeServico, versaoTrabalho);
    LerDeParams(FPIniParams->ReadString(secao, "WSDL", ""), NomeServico, versaoTrabalho, Servico);
    LerDeParams(FPIniParams->ReadString(secao, "SoapAction", ""), NomeServico, versaoTrabalho, SoapAction);
  };
  lerSecao();

  std::string visitadas;
  // Each round follows the section's "Usar" entry until a URL turns up, so a normal return has a
  // non-empty URL. The visited list ends loops: with A using B and B using A, the second arrival
  // at A raises.
  while (URL.empty()) {
    if (!secao.empty()) {
      if (SecaoVisitada(visitadas, secao))
        throw EVAZaZIdException("Redirecionamento circular detectado: Sessão " + EntreAspas(secao) + " no arquivo " +
                                EntreAspas(recurso));
      visitadas += ";" + secao;
    }
    if (!FPIniParams->SectionExists(secao))
      throw EVAZaZIdException("Sessão " + EntreAspas(secao) + ", não encontrada no arquivo " + EntreAspas(recurso));
    const std::string usar = FPIniParams->ReadString(secao, "Usar", "");
    if (usar.empty())
      throw EVAZaZIdException("URL para o serviço " + EntreAspas(NomeServico) + " não encontrada na sessão " +
                              EntreAspas(secao) + " no arquivo " + EntreAspas(recurso));
    secao = usar;
    // The failed lookup may have set the version to 0, so the next section starts again from the
    // one asked for. Versao itself must stay untouched until the end for this.
    versaoTrabalho = Versao;
    lerSecao();
  }

  const std::string schema = NomeServicoToNomeSchema(NomeServico);
  if (!schema.empty()) {
    // The schema search starts from the version asked for, not from the service's. A schema found
    // at or below it overrides the service version; 0 means none was found.
    double versaoSchema = Versao;
    LocalizarArquivoSchema(schema, versaoSchema);
    if (versaoSchema > 0) versaoTrabalho = versaoSchema;
  }

  // A URL found under an unversioned key leaves 0 here, and the caller's version then stands.
  if (versaoTrabalho > 0) Versao = versaoTrabalho;
}

void TVAZaZId::LerServicoDeParams(const std::string& ModeloDFe, const std::string& UF, TpcnTipoAmbiente TipoAmbiente,
                                  const std::string& NomeServico, double& Versao, std::string& URL) {
  std::string servico, soapAction;
  LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, Versao, URL, servico, soapAction);
}

// Runs the full lookup, so it raises when the service has no URL, even though just the version is
// returned.
double TVAZaZId::LerVersaoDeParams(const std::string& ModeloDFe, const std::string& UF, TpcnTipoAmbiente TipoAmbiente,
                                   const std::string& NomeServico, double VersaoBase) {
  double versao = VersaoBase;
  std::string url;
  LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, versao, url);
  return versao;
}

std::string TVAZaZId::LerURLDeParams(const std::string& ModeloDFe, const std::string& UF,
                                     TpcnTipoAmbiente TipoAmbiente, const std::string& NomeServico,
                                     double VersaoBase) {
  double versao = VersaoBase;
  std::string url;
  LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, versao, url);
  return url;
}

// ---- schema files ---------------------------------------------------------------------------------

std::string TVAZaZId::LocalizarArquivoSchema(const std::string& NomeSchema, double& Versao) {
  if (NomeSchema.empty()) return "";

  const std::string pasta = FPConfiguracoes->Arquivos()->PathSchemas();
  // The file list is kept per folder. Files added later to the same folder are not seen until the
  // path changes, but an empty folder raises and is listed again on the next call.
  if (pasta != FPathSchemas) {
    FListaDeSchemas.Clear();
    FPathSchemas = pasta;
  }

  if (FListaDeSchemas.Count() == 0) {
    ListarArquivos(pasta + "*.xsd", FListaDeSchemas, false, 0, 0);  // sorted by name
    if (FListaDeSchemas.Count() == 0)
      throw EVAZaZIdException("Nenhum arquivo de Schema encontrado na pasta: \r\n" + pasta);
  }

  std::string resultado;
  double versaoAchada = 0;
  const std::string procurado = (Versao != 0)
                                    ? NomeSchema + FPSeparadorVersaoSchema + VersaoSchemaDoubleToStr(Versao) + ".xsd"
                                    : NomeSchema + ".xsd";
  const int indice = FListaDeSchemas.IndexOf(procurado);
  if (indice >= 0) {
    resultado = FListaDeSchemas[indice];  // the name as it is on disk
    versaoAchada = Versao;
  } else if (Versao > 0) {
    // Without an exact file, the highest version below the request is taken: for 3.50, a 3.10 file
    // is chosen over 3.00, and 4.00 is ignored. The separator in the prefix keeps out schemas
    // whose longer names begin the same way.
    const std::string prefixo = NomeSchema + FPSeparadorVersaoSchema;
    for (const std::string& nome : FListaDeSchemas) {
      if (nome.compare(0, prefixo.size(), prefixo) != 0) continue;
      const double v = VersaoSchemaStrToDouble(ExtrairVersaoSchema(nome));
      if (v > 0 && v > versaoAchada && v <= Versao) {
        resultado = nome;
        versaoAchada = v;
      }
    }
  }

  // Becomes 0 when nothing fits, but also when an unversioned file was asked for and found; the
  // returned path tells the two apart.
  Versao = versaoAchada;
  if (resultado.empty()) return "";
  // The folder as it exists on disk when only its letter case differs.
  std::string pastaReal = pasta;
  if (!platform::DirectoryExists(pasta)) {
    const std::string achada = platform::FindPathIgnoringCase(pasta);
    if (!achada.empty()) pastaReal = platform::IncludeTrailingPathDelimiter(achada);
  }
  return pastaReal + resultado;
}

std::string TVAZaZId::ExtrairVersaoSchema(const std::string& NomeArquivo) const {
  const size_t p = NomeArquivo.find(FPSeparadorVersaoSchema);
  if (p == std::string::npos) return "";
  const size_t inicio = p + FPSeparadorVersaoSchema.size();
  const size_t fim = NomeArquivo.find(".xsd", inicio);
  if (fim != std::string::npos) return NomeArquivo.substr(inicio, fim - inicio);
  // Without ".xsd": to the end less one character.
  if (NomeArquivo.size() <= inicio + 1) return "";
  return NomeArquivo.substr(inicio, NomeArquivo.size() - inicio - 1);
}

std::string TVAZaZId::VersaoSchemaDoubleToStr(double Versao) const {
  return Versao > 0 ? VersaoComDuasCasas(Versao) : std::string();
}

double TVAZaZId::VersaoSchemaStrToDouble(const std::string& VersaoStr) const {
  // Unreadable text gives 0, which the search in LocalizarArquivoSchema rejects.
  return TextoParaFloatPadrao(VersaoStr, 0);
}

// The empty name makes LerServicoDeParams skip its schema step.
std::string TVAZaZId::NomeServicoToNomeSchema(const std::string&) const { return ""; }
std::string TVAZaZId::GetNomeModeloDFe() const { return ""; }
std::string TVAZaZId::GetNameSpaceURI() const { return ""; }
