// The shared eSocial records are plain data; the classes that others derive from keep their
// virtual tables here.
#include "esocial/pcesCommon.h"

#include <cmath>

#include "platform/StrUtils.h"

TeSocial::~TeSocial() = default;
IEventoeSocial::~IEventoeSocial() = default;
TInscricao::~TInscricao() = default;
TIdeEvento::~TIdeEvento() = default;
TideTrabalhador::~TideTrabalhador() = default;
TAfastamento::~TAfastamento() = default;
TRemunPerCollectionItem::~TRemunPerCollectionItem() = default;
TVerbasResc::~TVerbasResc() = default;
TProcesso::~TProcesso() = default;

bool HorarioNoLeiaute(TVersaoeSocial Versao) noexcept { return Versao != veS01_00_00; }

// The CNPJ as the writer writes it: blanks around it are no part of it.
bool GrupoCeletistaEnviado(const TInfoCeletista& Celetista) noexcept {
  // A CNPJ made only of blanks counts as empty here, so the group is then taken as not sent.
  return !TrimView(Celetista.cnpjSindCategProf).empty();
}

bool HorContratualExigido(TVersaoeSocial Versao, const TInfoCeletista& Celetista, TDateTime DtDeslig) noexcept {
  if (!GrupoCeletistaEnviado(Celetista) || Celetista.TpRegJor != rjSubmetidosHorarioTrabalho) return false;
  // A date on a day after day zero is a termination given.
  return Versao != veS01_00_00 || std::trunc(DtDeslig) <= 0;
}

// Informado sends the group in every layout, even when nothing requires it; ComHorario alone
// counts only in 2.x.
bool HorContratualEnviado(TVersaoeSocial Versao, const TInfoCeletista& Celetista, TDateTime DtDeslig,
                          bool Informado, bool ComHorario) noexcept {
  return HorContratualExigido(Versao, Celetista, DtDeslig) || Informado ||
         (ComHorario && HorarioNoLeiaute(Versao));
}

bool ObjDetNoLeiaute(TVersaoeSocial Versao) noexcept { return Versao == ve02_05_00 || Versao == veS01_00_00; }

// The codes are compared as exact text, so "02" does not match "2" and, in S-1.0, gives Vedado
// unless TpProv matches. One matching code in either argument is enough for Exigido.
TExigenciaGrupo SucessaoVincExigencia(TVersaoeSocial Versao, std::string_view TpAdmissao,
                                      std::string_view TpProv) noexcept {
  if (Versao != veS01_00_00) return TExigenciaGrupo::Livre;
  const bool sucessao = TpAdmissao == "2" || TpAdmissao == "3" || TpAdmissao == "4" || TpAdmissao == "7" ||
                        TpProv == "5" || TpProv == "8";
  return sucessao ? TExigenciaGrupo::Exigido : TExigenciaGrupo::Vedado;
}

// Pairs with InfoEstatutarioExigencia: in S-1.0 at most one of the two groups is required, and a
// regime that is neither trCLT nor trEstatutario forbids both.
TExigenciaGrupo InfoCeletistaExigencia(TVersaoeSocial Versao, tpTpRegTrab TpRegTrab) noexcept {
  if (Versao != veS01_00_00) return TExigenciaGrupo::Livre;
  return TpRegTrab == trCLT ? TExigenciaGrupo::Exigido : TExigenciaGrupo::Vedado;
}

TExigenciaGrupo InfoEstatutarioExigencia(TVersaoeSocial Versao, tpTpRegTrab TpRegTrab) noexcept {
  if (Versao != veS01_00_00) return TExigenciaGrupo::Livre;
  return TpRegTrab == trEstatutario ? TExigenciaGrupo::Exigido : TExigenciaGrupo::Vedado;
}

// Category 103 only permits the group in S-1.0; no category makes it required.
TExigenciaGrupo AprendExigencia(TVersaoeSocial Versao, int CodCateg) noexcept {
  if (Versao != veS01_00_00) return TExigenciaGrupo::Livre;
  return CodCateg == 103 ? TExigenciaGrupo::Livre : TExigenciaGrupo::Vedado;
}

// In S-1.0, category 106 gives Exigido only for an admission without termination; with Desligado
// true it drops to Livre.
TExigenciaGrupo TrabTemporarioExigencia(TVersaoeSocial Versao, int CodCateg, bool Admissao, bool Desligado) noexcept {
  if (Versao != veS01_00_00) return TExigenciaGrupo::Livre;
  if (CodCateg != 106) return TExigenciaGrupo::Vedado;
  return Admissao && !Desligado ? TExigenciaGrupo::Exigido : TExigenciaGrupo::Livre;
}

// Read together with LocalTrabGeralExigencia: in S-1.0 without termination, category 104 requires
// this group and forbids the general one, 106 requires both, and other categories require only the
// general one.
TExigenciaGrupo LocalTempDomExigencia(TVersaoeSocial Versao, int CodCateg, bool Desligado) noexcept {
  if (Versao != veS01_00_00) return TExigenciaGrupo::Livre;
  if (CodCateg != 104 && CodCateg != 106) return TExigenciaGrupo::Vedado;
  return Desligado ? TExigenciaGrupo::Livre : TExigenciaGrupo::Exigido;
}

TExigenciaGrupo LocalTrabGeralExigencia(TVersaoeSocial Versao, int CodCateg, bool Desligado) noexcept {
  if (Versao != veS01_00_00) return TExigenciaGrupo::Livre;
  if (CodCateg == 104) return TExigenciaGrupo::Vedado;
  return Desligado ? TExigenciaGrupo::Livre : TExigenciaGrupo::Exigido;
}

// infoCota is not looked at: a quota answer alone does not make the group sent.
bool InfoDeficienciaEnviada(const TInfoDeficiencia& Def) noexcept {
  return Def.DefFisica == tpSim || Def.DefVisual == tpSim || Def.DefAuditiva == tpSim || Def.DefMental == tpSim ||
         Def.DefIntelectual == tpSim || Def.ReabReadap == tpSim;
}

// True only in S-1.0, when the quota is marked yes while all six indicators tested above differ
// from tpSim.
bool InfoCotaSemDeficiencia(TVersaoeSocial Versao, const TInfoDeficiencia& Def) noexcept {
  return Versao == veS01_00_00 && Def.infoCota == snfSim && !InfoDeficienciaEnviada(Def);
}
