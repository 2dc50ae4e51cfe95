// The S-1050 builder: the work schedules of VetorTS1050, one table event each.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1050.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1050.h"
#include "platform/StrUtils.h"

namespace {

using namespace folhaconstrutor;

void PreencherS1050(TFolha& Folha, TS1050CollectionItem& Item, const TS1050& r, int Sequencial) {
  TEvtTabHorTur& ev = *Item.EvtTabHorContratual();
  // The file's emission process must be a number, although the employer kind decides it.
  if (!r.IdeEventoProcEmi.empty()) Inteiro("IdeEventoProcEmi", r.IdeEventoProcEmi);
  PreencherCabecalhoTabela(Folha, ev, ev.IdeEvento, ev.IdeEmpregador, r, Sequencial);

  TInfoHorContratual& hc = ev.InfoHorContratual;
  if (!r.ideHorContratualcodHorContrat.empty()) hc.ideHorContratual.codHorContrat = r.ideHorContratualcodHorContrat;
  if (!r.ideHorContratualIniValid.empty()) hc.ideHorContratual.iniValid = r.ideHorContratualIniValid;
  if (!r.ideHorContratualFimValid.empty()) hc.ideHorContratual.fimValid = r.ideHorContratualFimValid;
  if (!r.dadosHorContratualhrEntr.empty()) hc.dadosHorContratual().hrEntr = r.dadosHorContratualhrEntr;
  if (!r.dadosHorContratualhrSaida.empty()) hc.dadosHorContratual().hrSaida = r.dadosHorContratualhrSaida;
  if (!r.dadosHorContratualdurJornada.empty())
    hc.dadosHorContratual().durJornada = Inteiro("[dadosHorContratual] durJornada", r.dadosHorContratualdurJornada);
  // "S" in any letter case is yes; any other text (blanks kept by the reader) no.
  if (!r.dadosHorContratualperHorFlexivel.empty())
    hc.dadosHorContratual().perHorFlexivel =
        SimNao("[dadosHorContratual] perHorFlexivel", r.dadosHorContratualperHorFlexivel);
  // An interval is written with its kind and its length: one of its keys given without either is
  // refused naming the missing key, never dropped.
  if (!r.horarioIntervalotpInterv.empty() || !r.horarioIntervalodurInterv.empty() ||
      !r.horarioIntervaloiniInterv.empty() || !r.horarioIntervalotermInterv.empty()) {
    if (r.horarioIntervalotpInterv.empty())
      ErroCampo("[horarioIntervalo01] tpInterv", r.horarioIntervalotpInterv, "tipo do intervalo não informado");
    if (r.horarioIntervalodurInterv.empty())
      ErroCampo("[horarioIntervalo01] durInterv", r.horarioIntervalodurInterv, "duração do intervalo não informada");
    THorarioIntervaloCollectionItem& intervalo = *hc.dadosHorContratual().horarioIntervalo.New();
    intervalo.tpInterv = Ordinal<tpTpIntervalo>("[horarioIntervalo01] tpInterv", r.horarioIntervalotpInterv, 2);
    intervalo.durInterv = Inteiro32("[horarioIntervalo01] durInterv", r.horarioIntervalodurInterv);
    if (!r.horarioIntervaloiniInterv.empty()) intervalo.iniInterv = r.horarioIntervaloiniInterv;
    if (!r.horarioIntervalotermInterv.empty()) intervalo.termInterv = r.horarioIntervalotermInterv;
  }
  // The schedule's data require the flexibility: an empty text never becomes a yes.
  if (hc.dadosHorContratualInst() && r.dadosHorContratualdurJornada.empty())
    ErroCampo("[dadosHorContratual] durJornada", "", "duração da jornada não informada");
  if (hc.dadosHorContratualInst() && r.dadosHorContratualperHorFlexivel.empty())
    ErroCampo("[dadosHorContratual] perHorFlexivel", "", "valor não informado");
  // Kept whatever the mode: the component writes it for a change only.
  PreencherNovaValidade([&]() -> TIdePeriodo& { return hc.novaValidade(); }, r);
}

}  // namespace

void TFolha::GerarS1050() {
  GerarDeRegistros(*this, "S1050", *FJanela.Componente().Eventos()->Tabelas()->S1050(), VetorTS1050, PreencherS1050);
}
