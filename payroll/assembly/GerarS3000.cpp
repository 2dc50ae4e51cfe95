// The S-3000 sample: the exclusion of a fixed event receipt, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS3000.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

using namespace folhaconstrutor;

void TFolha::GerarS3000() {
  RecusarAmostraEmProducao(*this, "S-3000");
  TEvtExclusao& ev = *FJanela.Componente().Eventos()->NaoPeriodicos()->S3000()->New()->EvtExclusao();
  CabecalhoAmostra(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"));
  TInfoExclusao& exc = ev.InfoExclusao;
  exc.tpEvento = teS2100;
  // A receipt of the form 1.d.19 digits, which S-1.0 requires and the 2.x layouts accept.
  exc.nrRecEvt = "1.1.0012345789987654321";
  // The worker and the period go where the layout admits them for the kind excluded (S-1.0 admits
  // neither for S-2100); nisTrab only where the layout writes it.
  const TVersaoeSocial versao = Leiaute();
  if (GrupoTrabalhadorNaExclusao(versao, exc.tpEvento) != pgeNaoAdmitido) {
    exc.IdeTrabalhador.cpfTrab = "23456789092";
    if (versao != veS01_00_00) exc.IdeTrabalhador.nisTrab = "12345678900";
  }
  if (GrupoFolhaNaExclusao(versao, exc.tpEvento) != pgeNaoAdmitido) {
    exc.IdeFolhaPagto.indApuracao = iapuMensal;
    exc.IdeFolhaPagto.perApur = "2015-05";
  }
}
