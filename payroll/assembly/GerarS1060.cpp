// The S-1060 builder: the work environments of VetorTS1060, one table event each.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1060.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1060.h"

namespace {

using namespace folhaconstrutor;

void Preencher(TFolha& Folha, TS1060CollectionItem& Item, const TS1060& r, int Sequencial) {
  TEvtTabAmbiente& ev = *Item.EvtTabAmbiente();
  // The file's emission process must be a number, although the employer kind decides it.
  if (!r.IdeEventoProcEmi.empty()) Inteiro("IdeEventoProcEmi", r.IdeEventoProcEmi);
  PreencherCabecalhoTabela(Folha, ev, ev.ideEvento, ev.ideEmpregador, r, Sequencial);

  TInfoAmbiente& ia = ev.infoAmbiente;
  if (!r.ideAmbientecodAmb.empty()) ia.ideAmbiente.codAmb = r.ideAmbientecodAmb;
  if (!r.ideAmbienteIniValid.empty()) ia.ideAmbiente.iniValid = r.ideAmbienteIniValid;
  if (!r.ideAmbienteFimValid.empty()) ia.ideAmbiente.fimValid = r.ideAmbienteFimValid;
  // The payroll sends neither the environment's name nor its allocation code.
  if (!r.dadosAmbientedscAmb.empty()) ia.dadosAmbiente().dscAmb = r.dadosAmbientedscAmb;
  if (!r.dadosAmbientelocalAmb.empty())
    ia.dadosAmbiente().localAmb = Ordinal<tpLocalAmb>("dadosAmbientelocalAmb", r.dadosAmbientelocalAmb, 3);
  if (!r.dadosAmbienteTpInsc.empty())
    ia.dadosAmbiente().tpInsc = Ordinal<tpTpInsc>("dadosAmbienteTpInsc", r.dadosAmbienteTpInsc, 6);
  if (!r.dadosAmbienteNrInsc.empty()) ia.dadosAmbiente().nrInsc = r.dadosAmbienteNrInsc;
  // Kept whatever the mode: the component writes it for a change only.
  PreencherNovaValidade([&]() -> TIdePeriodo& { return ia.novaValidade(); }, r);
}

}  // namespace

void TFolha::GerarS1060() {
  GerarDeRegistros(*this, "S1060", *FJanela.Componente().Eventos()->Tabelas()->S1060(), VetorTS1060, Preencher);
}
