// The S-2298 sample: a worker's reinstatement, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2298.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

using namespace folhaconstrutor;

void TFolha::GerarS2298() {
  RecusarAmostraEmProducao(*this, "S-2298");
  TEvtReintegr& ev = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2298()->New()->EvtReintegr();
  CabecalhoAmostra(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"));
  ev.IdeEvento.indRetif = ireOriginal;
  ev.IdeEvento.NrRecibo = kReciboAmostra;
  ev.IdeVinculo.cpfTrab = "45678901249";
  // The NIS only where the layout writes it (S-1.0 has none).
  if (Leiaute() != veS01_00_00) ev.IdeVinculo.nisTrab = "12345678900";
  ev.IdeVinculo.matricula = "123456";

  TInfoReintegr& r = ev.InfoReintegr;
  r.tpReint = trReintegracaoDecisaoJudicial;
  r.nrProcJud = "00099999920248160001";  // a judicial process number has 20 digits
  const TDateTime agora = Now();
  r.dtEfetRetorno = agora + 20;
  r.dtEfeito = agora;
  r.indPagtoJuizo = tpSim;
}
