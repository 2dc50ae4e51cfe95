// The S-1030 builder: the job positions of VetorTS1030, one table event each.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1030.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1030.h"

namespace {

using namespace folhaconstrutor;

// Pause before each position, on top of the progress display's own.
constexpr int kPausaPorCargo = 2000;

void PreencherS1030(TFolha& Folha, TS1030CollectionItem& Item, const TS1030& r, int Sequencial) {
  TEvtTabCargo& ev = *Item.EvtTabCargo();
  PreencherCabecalhoTabela(Folha, ev, ev.IdeEvento, ev.IdeEmpregador, r, Sequencial);

  TInfoCargo& info = ev.InfoCargo;
  if (Informado(r.IdeCargoCodCargo)) info.IdeCargo.CodCargo = r.IdeCargoCodCargo;
  if (Informado(r.IdeCargoIniValid)) info.IdeCargo.iniValid = r.IdeCargoIniValid;
  if (Informado(r.IdeCargoFimValid)) info.IdeCargo.fimValid = r.IdeCargoFimValid;
  if (Informado(r.DadosCargonmCargo)) info.DadosCargo().nmCargo = r.DadosCargonmCargo;
  if (Informado(r.DadosCargocodCBO)) info.DadosCargo().codCBO = r.DadosCargocodCBO;

  // The public-office group exists only when one of its values is given; the others then keep
  // their first values, except the exclusive dedication, which the group requires and is never
  // assumed.
  if (Informado(r.cargoPublicoacumCargo) || Informado(r.cargoPublicocontagemEsp) || Informado(r.cargoPublicodedicExcl) ||
      Informado(r.cargoPublicoleiCargonrLei) || Informado(r.cargoPublicoleiCargodtLei) ||
      Informado(r.cargoPublicoleiCargositCargo)) {
    TCargoPublico& cp = info.DadosCargo().cargoPublico();
    if (Informado(r.cargoPublicoacumCargo))
      cp.acumCargo = Ordinal<tpAcumCargo>("[cargoPublico] acumCargo", r.cargoPublicoacumCargo, 4);
    if (Informado(r.cargoPublicocontagemEsp))
      cp.contagemEsp = Ordinal<tpContagemEsp>("[cargoPublico] contagemEsp", r.cargoPublicocontagemEsp, 4);
    if (Informado(r.cargoPublicodedicExcl))
      cp.dedicExcl = Ordinal<tpSimNao>("[cargoPublico] dedicExcl", r.cargoPublicodedicExcl, 2);
    if (Informado(r.cargoPublicoleiCargonrLei)) cp.leiCargo.nrLei = r.cargoPublicoleiCargonrLei;
    // A law's date that does not read is an error, never the day of the build.
    if (Informado(r.cargoPublicoleiCargodtLei))
      cp.leiCargo.dtLei = Data("[leiCargo] dtLei", r.cargoPublicoleiCargodtLei);
    if (Informado(r.cargoPublicoleiCargositCargo))
      cp.leiCargo.sitCargo = Ordinal<tpSitCargo>("[leiCargo] sitCargo", r.cargoPublicoleiCargositCargo, 3);
    // Every element of the group is required: none is assumed (never the first code).
    for (const auto& [campo, valor] : {std::pair{"[cargoPublico] acumCargo", &r.cargoPublicoacumCargo},
                                       std::pair{"[cargoPublico] contagemEsp", &r.cargoPublicocontagemEsp},
                                       std::pair{"[cargoPublico] dedicExcl", &r.cargoPublicodedicExcl},
                                       std::pair{"[leiCargo] nrLei", &r.cargoPublicoleiCargonrLei},
                                       std::pair{"[leiCargo] dtLei", &r.cargoPublicoleiCargodtLei},
                                       std::pair{"[leiCargo] sitCargo", &r.cargoPublicoleiCargositCargo}})
      if (!Informado(*valor)) ErroCampo(campo, *valor, kValorNaoInformado);
  }

  // Kept whatever the mode: the component writes it for a change only.
  PreencherNovaValidade([&]() -> TIdePeriodo& { return info.NovaValidade(); }, r);
}

}  // namespace

void TFolha::GerarS1030() {
  GerarDeRegistros(*this, "S1030", *FJanela.Componente().Eventos()->Tabelas()->S1030(), VetorTS1030, PreencherS1030,
                   kPausaPorCargo);
}
