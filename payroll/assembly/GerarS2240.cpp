// The S-2240 sample: a worker's environmental conditions of work, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2240.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

using namespace folhaconstrutor;

void TFolha::GerarS2240() {
  RecusarAmostraEmProducao(*this, "S-2240");
  TEvtExpRisco& ev = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2240()->New()->EvtExpRisco();
  CabecalhoAmostra(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"));
  ev.IdeEvento.indRetif = ireOriginal;
  ev.IdeEvento.NrRecibo = "654654865656";
  // One number that is a valid CPF and a valid NIS: the sample uses the same digits for both.
  const char* const cpfNis = "13026641820";
  ev.IdeVinculo.cpfTrab = cpfNis;
  ev.IdeVinculo.nisTrab = cpfNis;
  ev.IdeVinculo.matricula = "564545";

  TinfoExpRisco& risco = ev.infoExpRisco;
  risco.dtIniCondicao = Date();
  risco.InfoAmb.Clear();
  for (const char* codigo : {"654", "548"}) risco.InfoAmb.New()->codAmb = codigo;
  risco.infoAtiv.dscAtivDes = "DESCRICAO ATIVIDADE";
  risco.respReg().Clear();
  TRespRegCollectionItem& resp = *risco.respReg().New();
  resp.cpfResp = "12345678909";
  resp.nisResp = "17087654320";
  resp.nmResp = "RESPONSAVEL";
  resp.ideOC = idOutros;
  resp.dscOC = "ORGAO";
  resp.nrOC = "12345678";
  risco.obs.metErg = "METODOLOGIA";
  risco.obs.obsCompl = "OBS COMPLEMENTAR";
}
