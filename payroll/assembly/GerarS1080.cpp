// The S-1080 builder: each port-operator record of VetorTS1080 into one port-operator event, filled
// from that record.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1080.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1080.h"

namespace {

using namespace folhaconstrutor;

void PreencherS1080(TFolha& Folha, TEvtTabOperPort& ev, const TS1080& r) {
  PreencherCabecalhoPlano(Folha, ev, r);
  TInfoOperPortuario& info = ev.InfoOperPortuario;
  info.ideOperPortuario.cnpjOpPortuario = r.IdeOperPortuariocnpjOpPortuario;
  if (Informado(r.IdeOperPortuarioIniValid)) info.ideOperPortuario.iniValid = r.IdeOperPortuarioIniValid;
  if (Informado(r.IdeOperPortuarioFimValid)) info.ideOperPortuario.fimValid = r.IdeOperPortuarioFimValid;
  TDadosOperPortuario& dados = info.dadosOperPortuario();
  dados.aliqRat = Ordinal<tpAliqRat>("DadosOperPortuarioAliqRat", r.DadosOperPortuarioAliqRat, 3);
  // The rates as S-1005 reads them ("." or "," as the decimal mark); an unreadable rate is an
  // error, never a 0.
  dados.fap = Decimal("DadosOperPortuarioFap", r.DadosOperPortuarioFap);
  dados.aliqRatAjust = Decimal("DadosOperPortuarioAliqRatAjust", r.DadosOperPortuarioAliqRatAjust);
  if (Informado(r.NovaValidadeIniValid)) info.novaValidade().IniValid = r.NovaValidadeIniValid;
  if (Informado(r.NovaValidadeFimValid)) info.novaValidade().FimValid = r.NovaValidadeFimValid;
}

}  // namespace

void TFolha::GerarS1080() {
  GerarDeRegistros(*this, "S1080", *FJanela.Componente().Eventos()->Tabelas()->S1080(), VetorTS1080,
                   [](TFolha& f, TS1080CollectionItem& item, const TS1080& r, int) {
                     PreencherS1080(f, *item.EvtTabOperPortuario(), r);
                   });
}
