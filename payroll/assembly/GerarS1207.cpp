// The S-1207 sample: one beneficiary's pension benefits, of fixed values. The statement carries its
// pay items in both shapes: as the 2.x items and, for S-1.0, under the paying unit of the period.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1207.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

namespace {

using namespace folhaconstrutor;

// The unit of the public body that pays the benefit, in the period.
const char* const kCnpjEstabelecimentoS1207 = "12345678000195";

struct ItemAmostra {
  const char* codRubr;
  const char* ideTabRubr;
  double vrRubr;
};

const ItemAmostra kItens[] = {{"1", "E07", 110.53}, {"2", "E08", 2568.89}};

}  // namespace

void TFolha::GerarS1207() {
  RecusarAmostraEmProducao(*this, "S-1207");
  TEvtBenPrRP& ev = *FJanela.Componente().Eventos()->Periodicos()->S1207()->New()->evtBenPrRP();
  // The regime's body: S-1.0 takes no other employer than a legal entity (CNPJ) for this event.
  CabecalhoAmostraPeriodica(ev, ev.ideEvento, ev.ideEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"),
                            "2017-05", kReciboAmostra);

  ev.ideBenef.cpfBenef = "23456789092";
  pcesS1207::TDMDevCollectionItem& dm = *ev.dmDev.New();
  // The benefit's type exists in 2.x only (S-1.0 registers it with the benefit).
  if (FJanela.Componente().Configuracoes()->Geral()->VersaoDF < veS01_00_00) dm.tpBenef = 1;
  dm.nrBenefic = "1234567";
  dm.ideDmDev = "1";

  pcesS1207::TIdeEstabCollectionItem& estab = *dm.infoPerApur().ideEstab.New();
  estab.tpInsc = tiCNPJ;
  estab.nrInsc = kCnpjEstabelecimentoS1207;
  for (const ItemAmostra& item : kItens) {
    TItensCollectionItem& i = *dm.itens.New();
    i.codRubr = item.codRubr;
    i.ideTabRubr = item.ideTabRubr;
    i.vrRubr = item.vrRubr;
    TRubricaCollectionItem& r = *estab.itensRemun.New();
    r.codRubr = item.codRubr;
    r.ideTabRubr = item.ideTabRubr;
    r.vrRubr = item.vrRubr;
    // Normal income-tax treatment: S-1.0 requires the indicator on every pay item.
    r.indApurIR = tiaiNormal;
  }
}
