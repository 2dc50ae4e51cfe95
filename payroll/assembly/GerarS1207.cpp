// The S-1207 sample: one beneficiary's pension benefits, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1207.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

namespace {

using namespace folhaconstrutor;

void Item(TItensCollection& Itens, const char* CodRubr, const char* IdeTabRubr, double VrRubr) {
  TItensCollectionItem& i = *Itens.New();
  i.codRubr = CodRubr;
  i.ideTabRubr = IdeTabRubr;
  i.vrRubr = VrRubr;
}

}  // namespace

void TFolha::GerarS1207() {
  RecusarAmostraEmProducao(*this, "S-1207");
  TEvtBenPrRP& ev = *FJanela.Componente().Eventos()->Periodicos()->S1207()->New()->evtBenPrRP();
  // The regime's body: S-1.0 takes no other employer than a legal entity (CNPJ) for this event.
  CabecalhoAmostraPeriodica(ev, ev.ideEvento, ev.ideEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"),
                            "2017-05", kReciboAmostra);

  ev.ideBenef.cpfBenef = "23456789092";
  pcesS1207::TDMDevCollectionItem& dm = *ev.dmDev.New();
  dm.tpBenef = 1;
  dm.nrBenefic = "1234567";
  dm.ideDmDev = "1";
  Item(dm.itens, "1", "E07", 110.53);
  Item(dm.itens, "2", "E08", 2568.89);
}
