// The S-1040 builder: the functions of VetorTS1040, one table event each.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1040.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1040.h"

namespace {

using namespace folhaconstrutor;

// GerarDeRegistros takes this function directly as its callback, so the parameter order must stay
// as it is. Results go straight into the event owned by Item.
void PreencherS1040(TFolha& Folha, TS1040CollectionItem& Item, const TS1040& r, int Sequencial) {
  TEvtTabFuncao& ev = *Item.EvtTabFuncao();
  PreencherCabecalhoTabela(Folha, ev, ev.IdeEvento, ev.IdeEmpregador, r, Sequencial);

  TInfoFuncao& info = ev.InfoFuncao;
  // A value not given raises no error at this point; the field keeps what the new item already
  // held.
  if (Informado(r.IdeFuncaoCodFuncao)) info.IdeFuncao.codFuncao = r.IdeFuncaoCodFuncao;
  if (Informado(r.IdeFuncaoIniValid)) info.IdeFuncao.iniValid = r.IdeFuncaoIniValid;
  if (Informado(r.IdeFuncaoFimValid)) info.IdeFuncao.fimValid = r.IdeFuncaoFimValid;
  // DadosFuncao() is called only with a value to store, so a record lacking both description and
  // CBO never touches that group.
  if (Informado(r.DadosFuncaodscFuncao)) info.DadosFuncao().dscFuncao = r.DadosFuncaodscFuncao;
  if (Informado(r.DadosFuncaocodCBO)) info.DadosFuncao().codCBO = r.DadosFuncaocodCBO;
  // Kept whatever the mode: the component writes it for a change only.
  PreencherNovaValidade([&]() -> TIdePeriodo& { return info.NovaValidade(); }, r);
}

}  // namespace

// No pause argument is passed, unlike S-1030 with its 2000, so the default of GerarDeRegistros
// applies.
void TFolha::GerarS1040() {
  GerarDeRegistros(*this, "S1040", *FJanela.Componente().Eventos()->Tabelas()->S1040(), VetorTS1040, PreencherS1040);
}
