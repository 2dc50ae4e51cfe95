/*
 * Extends the framework's settings with the eSocial values and carries them through copying, INI
 * storage and the choice of the folder for saved files. Each group calls its framework base first
 * and then handles its own fields, using the section name held by the settings object that owns
 * it. The settings object creates these groups through its factories during Inicializar() and
 * afterwards sets the section and the resource name. A new field has to be added to the copy, the
 * writing and the reading alike, or it is silently left behind in one of them.
 */
#include "esocial/ROZodIvavuvConfiguracoes.h"

#include "framework/ZIDiUtil.h"

// ---- TGeralConfeSocial ----------------------------------------------------------------------------

TGeralConfeSocial::TGeralConfeSocial(TConfiguracoes* AConfiguracoes) : TGeralConf(AConfiguracoes) {}

void TGeralConfeSocial::Assign(const TGeralConfeSocial& DeGeralConf) {
  TGeralConf::Assign(DeGeralConf);
  VersaoDF = DeGeralConf.VersaoDF;
  IdTransmissor = DeGeralConf.IdTransmissor;
  IdEmpregador = DeGeralConf.IdEmpregador;
  TipoEmpregador = DeGeralConf.TipoEmpregador;
}

void TGeralConfeSocial::GravarIni(TMemIniFile& AIni) const {
  TGeralConf::GravarIni(AIni);
  const std::string& s = fpConfiguracoes->SessaoIni;
  // Without a section name the eSocial keys have no place to go; the framework's part has already
  // been written by then.
  if (s.empty()) return;
  // Enumerations are stored as ordinals, so inserting or reordering members would change the
  // meaning of INI files already saved.
  AIni.WriteInteger(s, "VersaoDF", VersaoDF);
  AIni.WriteString(s, "IdTransmissor", IdTransmissor);
  AIni.WriteString(s, "IdEmpregador", IdEmpregador);
  AIni.WriteInteger(s, "TipoEmpregador", TipoEmpregador);
}

void TGeralConfeSocial::LerIni(const TMemIniFile& AIni) {
  TGeralConf::LerIni(AIni);
  const std::string& s = fpConfiguracoes->SessaoIni;
  if (s.empty()) return;
  // The last argument is the highest ordinal accepted, so it must follow the enumeration when a
  // later version is added; otherwise the new value is refused and the one in force stays.
  VersaoDF = LerEnumeradoIni(AIni, s, "VersaoDF", VersaoDF, veS01_00_00);
  IdTransmissor = AIni.ReadString(s, "IdTransmissor", IdTransmissor);
  IdEmpregador = AIni.ReadString(s, "IdEmpregador", IdEmpregador);
  TipoEmpregador = LerEnumeradoIni(AIni, s, "TipoEmpregador", TipoEmpregador, teOrgaoPublicoAutonomoFederal);
}

// ---- TArquivosConfeSocial -------------------------------------------------------------------------

TArquivosConfeSocial::TArquivosConfeSocial(TConfiguracoes* AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

void TArquivosConfeSocial::Assign(const TArquivosConfeSocial& DeArquivosConf) {
  TArquivosConf::Assign(DeArquivosConf);
  EmissaoPatheSocial = DeArquivosConf.EmissaoPatheSocial;
  PatheSocial = DeArquivosConf.PatheSocial;
  // Copied between objects but neither written to nor read from the INI, so the program has to set
  // it at each start.
  SalvarNaPastaeSocial = DeArquivosConf.SalvarNaPastaeSocial;
}

void TArquivosConfeSocial::GravarIni(TMemIniFile& AIni) const {
  TArquivosConf::GravarIni(AIni);
  const std::string& s = fpConfiguracoes->SessaoIni;
  if (s.empty()) return;
  AIni.WriteBool(s, "EmissaoPatheSocial", EmissaoPatheSocial);
  AIni.WriteString(s, "PatheSocial", PatheSocial);
}

void TArquivosConfeSocial::LerIni(const TMemIniFile& AIni) {
  TArquivosConf::LerIni(AIni);
  const std::string& s = fpConfiguracoes->SessaoIni;
  if (s.empty()) return;
  EmissaoPatheSocial = AIni.ReadBool(s, "EmissaoPatheSocial", EmissaoPatheSocial);
  PatheSocial = AIni.ReadString(s, "PatheSocial", PatheSocial);
}

std::string TArquivosConfeSocial::GetPatheSocial(TDateTime Data, const std::string& CNPJ) {
  return GetPath(PatheSocial, "eSocial", CNPJ, "", Data, "eSocial");
}

std::string TArquivosConfeSocial::PastaArquivos() {
  // With the switch off, PathSalvar is returned as it stands, without a trailing separator being
  // added here.
  if (!SalvarNaPastaeSocial) return PathSalvar();
  try {
    return IncluirBarraFinal(GetPatheSocial(0, ""));
  } catch (const std::exception&) {
    // A failure to form the eSocial folder must not stop the caller from saving, so the exception
    // ends here and the general folder is used. Callers therefore cannot tell from the result that
    // the fallback was taken.
    return PathSalvar();
  }
}

// ---- TConfiguracoeseSocial ------------------------------------------------------------------------

TConfiguracoeseSocial::TConfiguracoeseSocial(TComponent* AOwner) : TConfiguracoes(AOwner, DuasFases) {
  // Called from this constructor body so that the two group factories below are the ones reached;
  // from the base constructor the framework's own versions would run.
  Inicializar();
  InicializarESocial();
}

TConfiguracoeseSocial::TConfiguracoeseSocial(TComponent* AOwner, TDuasFases) : TConfiguracoes(AOwner, DuasFases) {}

void TConfiguracoeseSocial::InicializarESocial() {
  // Runs after Inicializar() because WebServices() is dereferenced on the next line and the group
  // must exist by then.
  SessaoIni = "eSocial";
  WebServices()->ResourceName = "VIVuzEvodudEzozirir";
}

// Geral() and Arquivos() cast without a check, so these factories, and overrides of them, must
// return the eSocial classes or their descendants.
std::unique_ptr<TGeralConf> TConfiguracoeseSocial::CreateGeralConf() {
  return std::make_unique<TGeralConfeSocial>(this);
}

std::unique_ptr<TArquivosConf> TConfiguracoeseSocial::CreateArquivosConf() {
  return std::make_unique<TArquivosConfeSocial>(this);
}

// Geral() and Arquivos() have the eSocial types here, so overload resolution picks the copies that
// include the eSocial fields. SessaoIni is not copied: the target keeps its own section.
void TConfiguracoeseSocial::Assign(const TConfiguracoeseSocial& DeConfiguracoes) {
  Geral()->Assign(*DeConfiguracoes.Geral());
  WebServices()->Assign(*DeConfiguracoes.WebServices());
  Certificados()->Assign(*DeConfiguracoes.Certificados());
  Arquivos()->Assign(*DeConfiguracoes.Arquivos());
}
