// The S-1295 sample: a request of a contingency totalisation, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1295.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

using namespace folhaconstrutor;

void TFolha::GerarS1295() {
  // Runs before New() below, so if it throws, no S-1295 event has been added to the list.
  RecusarAmostraEmProducao(*this, "S-1295");
  TEvtTotConting& ev = *FJanela.Componente().Eventos()->Periodicos()->S1295()->New()->evtTotConting();
  CabecalhoAmostraPeriodica(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"),
                            "2015-06", kReciboAmostra);

  // The S-1299 builder fills its group of this name from the company's geralemp row; here nothing
  // is read from the payroll tables.
  ev.IdeRespInf.nmResp = "RESPONSAVEL TESTE";
  ev.IdeRespInf.cpfResp = "78901234505";
  ev.IdeRespInf.telefone = "41 - 33334444";
  ev.IdeRespInf.email = "responsavel@exemplo.com.br";
}
