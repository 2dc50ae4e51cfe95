// The S-1300 sample: the employer's union contribution, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1300.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

using namespace folhaconstrutor;

void TFolha::GerarS1300() {
  RecusarAmostraEmProducao(*this, "S-1300");
  TEvtContrSindPatr& ev = *FJanela.Componente().Eventos()->Periodicos()->S1300()->New()->EvtContrSindPatr();
  // Only the employer's number is read from the window; the period stays 2015-06 whatever the user
  // typed there.
  CabecalhoAmostraPeriodica(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"),
                            "2015-06", kReciboAmostra);

  // The reference is to the item New() returns, so the values below are set on it directly; a
  // second contribution needs its own New().
  TContribSindItem& c = *ev.ContribSind.New();
  c.cnpjSindic = "12121212000106";
  c.tpContribSind = csContribSindical;
  c.vlrContribSind = 1500.5;
}
