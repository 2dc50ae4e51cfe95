// The S-1298 sample: the reopening of the periodic events of a fixed period; the head is the event.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1298.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

using namespace folhaconstrutor;

void TFolha::GerarS1298() {
  RecusarAmostraEmProducao(*this, "S-1298");
  TEvtReabreEvPer& ev = *FJanela.Componente().Eventos()->Periodicos()->S1298()->New()->EvtReabreEvPer();
  // This head has no rectification fields and is no TIdeEvento: filled here, as the shared head would.
  ev.Sequencial = 0;
  ev.IdeEvento.IndApuracao = iapuMensal;
  ev.IdeEvento.perApur = "2015-06";
  ev.IdeEvento.ProcEmi = peAplicEmpregador;
  ev.IdeEvento.VerProc = "1.0";
  ev.IdeEmpregador.TpInsc = tiCNPJ;
  ev.IdeEmpregador.NrInsc = FJanela.Texto("edtIdEmpregador");
}
