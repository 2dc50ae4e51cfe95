// The S-2240 sample: a worker's environmental conditions of work, of fixed values.
#include <string>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2240.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

using namespace folhaconstrutor;

void TFolha::GerarS2240() {
  RecusarAmostraEmProducao(*this, "S-2240");
  TEvtExpRisco& ev = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2240()->New()->EvtExpRisco();
  const std::string empregador = FJanela.Texto("edtIdEmpregador");
  CabecalhoAmostra(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, empregador);
  ev.IdeEvento.indRetif = ireOriginal;
  ev.IdeEvento.NrRecibo = "654654865656";
  // One number that is a valid CPF and a valid NIS: the sample uses the same digits for both.
  const char* const cpfNis = "13026641820";
  ev.IdeVinculo.cpfTrab = cpfNis;
  // The NIS only where the layout writes it (S-1.0 has none).
  if (Leiaute() != veS01_00_00) ev.IdeVinculo.nisTrab = cpfNis;
  ev.IdeVinculo.matricula = "564545";

  TinfoExpRisco& risco = ev.infoExpRisco;
  risco.dtIniCondicao = Date();
  risco.InfoAmb.Clear();
  // Each environment by its code (2.x) and, for S-1.0, by its place: a sector of the employer's
  // own establishment.
  for (const char* codigo : {"654", "548"}) {
    TInfoAmbCollectionItem& amb = *risco.InfoAmb.New();
    amb.codAmb = codigo;
    amb.localAmb = laEstabProprioEmpregador;
    amb.dscSetor = std::string("SETOR ") + codigo;
    amb.tpInsc = tiCNPJ;
    amb.nrInsc = empregador;
  }
  risco.infoAtiv.dscAtivDes = "DESCRICAO ATIVIDADE";
  // The 2.x layouts want at least one activity code of their table of dangerous, unhealthy or
  // special activities.
  risco.infoAtiv.ativPericInsal.Clear();
  risco.infoAtiv.ativPericInsal.New()->codAtiv = "01.001";
  // Every layout wants at least one risk factor: here the code of "no harmful agent", assessed
  // qualitatively, with no protective equipment that applies.
  risco.agNoc.Clear();
  TAgNocCollectionItem& agente = *risco.agNoc.New();
  agente.codAgNoc = "09.01.001";
  agente.tpAval = tpaQualitativo;
  agente.epcEpi().utilizEPC = uEPCNaoAplica;
  agente.epcEpi().utilizEPI = uEPINaoAplica;
  risco.respReg().Clear();
  TRespRegCollectionItem& resp = *risco.respReg().New();
  resp.cpfResp = "12345678909";
  resp.nisResp = "17087654320";
  resp.nmResp = "RESPONSAVEL";
  resp.ideOC = idOutros;
  resp.dscOC = "ORGAO";
  resp.nrOC = "12345678";
  resp.ufOC = "PR";  // the 2.x layouts require the council's state
  risco.obs.metErg = "METODOLOGIA";
  risco.obs.obsCompl = "OBS COMPLEMENTAR";
}
