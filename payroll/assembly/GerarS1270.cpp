// The S-1270 sample: four entries of non-port casual workers hired in the period, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1270.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

namespace {

using namespace folhaconstrutor;

void Entrada(TRemunAvNPColecao& Lista, tpTpInsc TpInsc, const char* NrInsc) {
  TRemunAvNPItem& r = *Lista.New();
  r.tpInsc = TpInsc;
  r.nrInsc = NrInsc;
  r.codLotacao = "1";
  r.vrBcCp00 = 650.65;
  r.vrBcCp15 = 650.65;
  r.vrBcCp20 = 650.65;
  r.vrBcCp25 = 650.65;
  r.vrBcCp13 = 650.65;
  r.vrBcFgts = 894.65;
  r.vrDescCP = 500.3;
}

}  // namespace

void TFolha::GerarS1270() {
  RecusarAmostraEmProducao(*this, "S-1270");
  TEvtContratAvNP& ev = *FJanela.Componente().Eventos()->Periodicos()->S1270()->New()->EvtContratAvNP();
  CabecalhoAmostraPeriodica(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"),
                            "2015-06", kReciboAmostra);

  // The same establishment as a company (CNPJ) and as a natural person's establishment (CAEPF);
  // the other two are natural persons' establishments too: a CPF is no establishment's
  // registration in S-1.0 (CNPJ, CAEPF or CNO only).
  const char* const numeroA = "77889900000166";
  Entrada(ev.remunAvNp, tiCNPJ, numeroA);
  Entrada(ev.remunAvNp, tiCAEPF, "56789012300015");
  Entrada(ev.remunAvNp, tiCAEPF, numeroA);
  Entrada(ev.remunAvNp, tiCAEPF, "67890123400046");
}
