// The S-1040 builder: the functions of VetorTS1040, one table event each.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1040.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1040.h"

namespace {

using namespace folhaconstrutor;

void PreencherS1040(TFolha& Folha, TS1040CollectionItem& Item, const TS1040& r, int Sequencial) {
  TEvtTabFuncao& ev = *Item.EvtTabFuncao();
  PreencherCabecalhoTabela(Folha, ev, ev.IdeEvento, ev.IdeEmpregador, r, Sequencial);

  TInfoFuncao& info = ev.InfoFuncao;
  if (!r.IdeFuncaoCodFuncao.empty()) info.IdeFuncao.codFuncao = r.IdeFuncaoCodFuncao;
  if (!r.IdeFuncaoIniValid.empty()) info.IdeFuncao.iniValid = r.IdeFuncaoIniValid;
  if (!r.IdeFuncaoFimValid.empty()) info.IdeFuncao.fimValid = r.IdeFuncaoFimValid;
  if (!r.DadosFuncaodscFuncao.empty()) info.DadosFuncao().dscFuncao = r.DadosFuncaodscFuncao;
  if (!r.DadosFuncaocodCBO.empty()) info.DadosFuncao().codCBO = r.DadosFuncaocodCBO;
  // Kept whatever the mode: the component writes it for a change only.
  PreencherNovaValidade([&]() -> TIdePeriodo& { return info.NovaValidade(); }, r);
}

}  // namespace

void TFolha::GerarS1040() {
  GerarDeRegistros(*this, "S1040", *FJanela.Componente().Eventos()->Tabelas()->S1040(), VetorTS1040, PreencherS1040);
}
