// The S-2260 sample: a call for intermittent work, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2260.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

using namespace folhaconstrutor;

void TFolha::GerarS2260() {
  RecusarAmostraEmProducao(*this, "S-2260");
  TEvtConvInterm& ev = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2260()->New()->EvtConvInterm();
  CabecalhoAmostra(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"));
  ev.IdeEvento.indRetif = ireOriginal;
  ev.IdeVinculo.cpfTrab = "34567890175";
  // The NIS only where the layout writes it (S-1.0 has none).
  if (Leiaute() != veS01_00_00) ev.IdeVinculo.nisTrab = "20987654327";
  ev.IdeVinculo.matricula = "54546";

  TInfoConvInterm& conv = ev.InfoConvInterm;
  conv.codConv = "01";  // 2.05.00 wants at least two characters
  conv.dtInicio = Now();
  conv.dtFim = conv.dtInicio + 3;
  conv.dtPrevPgto = conv.dtFim;  // 2.04.02 and 2.05.00 require the foreseen payment date
  conv.jornada.codHorContrat = "1";
  conv.jornada.dscJornada = "Descrição da Jornada";
  conv.localTrab.indLocal = "1";
  TBrasil& end = conv.localTrab.localTrabInterm;
  end.TpLograd = "R";
  end.DscLograd = "DAS FLORES";
  end.NrLograd = "100";
  end.Complemento = "SALA 1";
  end.Bairro = "CENTRO";
  end.Cep = "80010000";
  end.CodMunic = 4106902;
  end.UF = "PR";  // every layout requires the state of a Brazilian address
}
