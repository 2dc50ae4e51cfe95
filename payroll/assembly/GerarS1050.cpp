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
  if (Informado(r.IdeEventoProcEmi)) Inteiro("IdeEventoProcEmi", r.IdeEventoProcEmi);
  PreencherCabecalhoTabela(Folha, ev, ev.IdeEvento, ev.IdeEmpregador, r, Sequencial);

  TInfoHorContratual& hc = ev.InfoHorContratual;
  if (Informado(r.ideHorContratualcodHorContrat)) hc.ideHorContratual.codHorContrat = r.ideHorContratualcodHorContrat;
  if (Informado(r.ideHorContratualIniValid)) hc.ideHorContratual.iniValid = r.ideHorContratualIniValid;
  if (Informado(r.ideHorContratualFimValid)) hc.ideHorContratual.fimValid = r.ideHorContratualFimValid;
  if (Informado(r.dadosHorContratualhrEntr)) hc.dadosHorContratual().hrEntr = r.dadosHorContratualhrEntr;
  if (Informado(r.dadosHorContratualhrSaida)) hc.dadosHorContratual().hrSaida = r.dadosHorContratualhrSaida;
  if (Informado(r.dadosHorContratualdurJornada))
    hc.dadosHorContratual().durJornada = Inteiro("[dadosHorContratual] durJornada", r.dadosHorContratualdurJornada);
  // "S" in any letter case is yes; any other text (blanks kept by the reader) no.
  if (Informado(r.dadosHorContratualperHorFlexivel))
    hc.dadosHorContratual().perHorFlexivel =
        SimNao("[dadosHorContratual] perHorFlexivel", r.dadosHorContratualperHorFlexivel);
  // An interval is written with its kind and its length: one of its keys given without either is
  // refused naming the missing key, never dropped.
  if (Informado(r.horarioIntervalotpInterv) || Informado(r.horarioIntervalodurInterv) ||
      Informado(r.horarioIntervaloiniInterv) || Informado(r.horarioIntervalotermInterv)) {
    if (!Informado(r.horarioIntervalotpInterv))
      ErroCampo("[horarioIntervalo01] tpInterv", r.horarioIntervalotpInterv, "tipo do intervalo não informado");
    if (!Informado(r.horarioIntervalodurInterv))
      ErroCampo("[horarioIntervalo01] durInterv", r.horarioIntervalodurInterv, "duração do intervalo não informada");
    THorarioIntervaloCollectionItem& intervalo = *hc.dadosHorContratual().horarioIntervalo.New();
    intervalo.tpInterv = Ordinal<tpTpIntervalo>("[horarioIntervalo01] tpInterv", r.horarioIntervalotpInterv, 2);
    intervalo.durInterv = Inteiro32("[horarioIntervalo01] durInterv", r.horarioIntervalodurInterv);
    if (Informado(r.horarioIntervaloiniInterv)) intervalo.iniInterv = r.horarioIntervaloiniInterv;
    if (Informado(r.horarioIntervalotermInterv)) intervalo.termInterv = r.horarioIntervalotermInterv;
  }
  // The schedule's data require the flexibility: an empty text never becomes a yes.
  if (hc.dadosHorContratualInst() && !Informado(r.dadosHorContratualdurJornada))
    ErroCampo("[dadosHorContratual] durJornada", "", "duração da jornada não informada");
  if (hc.dadosHorContratualInst() && !Informado(r.dadosHorContratualperHorFlexivel))
    ErroCampo("[dadosHorContratual] perHorFlexivel", "", "valor não informado");
  // Kept whatever the mode: the component writes it for a change only.
  PreencherNovaValidade([&]() -> TIdePeriodo& { return hc.novaValidade(); }, r);
}

}  // namespace

void TFolha::GerarS1050() {
  GerarDeRegistros(*this, "S1050", *FJanela.Componente().Eventos()->Tabelas()->S1050(), VetorTS1050, PreencherS1050);
}
