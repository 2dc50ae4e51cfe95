// The S-2210 sample: a work accident report, of fixed values.
#include <utility>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2210.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

using namespace folhaconstrutor;

// Fills a single accident-report event with constants; only the employer's number comes from the
// form. The guard runs before New(), so if it throws, no event has been added to the collection.
// The header is filled first, then the worker, the accident, its place, the injured parts, the
// causing agents and the medical certificate, all written through references into that one event.
void TFolha::GerarS2210() {
  RecusarAmostraEmProducao(*this, "S-2210");
  TEvtCAT& ev = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2210()->New()->EvtCAT();
  // Read once and used twice, so the header and the accident's place carry the same number.
  const std::string empregador = FJanela.Texto("edtIdEmpregador");
  CabecalhoAmostra(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, empregador);
  ev.IdeEvento.indRetif = ireOriginal;
  ev.IdeEvento.NrRecibo = kReciboAmostra;
  ev.IdeVinculo.cpfTrab = "98765432100";
  // The NIS only where the layout writes it (S-1.0 has none).
  if (Leiaute() != veS01_00_00) ev.IdeVinculo.nisTrab = "12034567899";
  ev.IdeVinculo.matricula = "A1234";

  TCat& cat = ev.Cat;
  cat.dtAcid = Now();
  // The kind of accident: the 2.x code of six characters, or S-1.0's digit (1, typical).
  cat.tpAcid = FJanela.Componente().Configuracoes()->Geral()->VersaoDF >= veS01_00_00 ? "1" : "1.0.01";
  // Times are four digits, hours then minutes, with no colon: the accident at 12:00 after 04:00 of
  // work, the attendance below at 13:30.
  cat.hrAcid = "1200";
  cat.hrsTrabAntesAcid = "0400";
  cat.tpCat = tcInicial;
  cat.indCatObito = tpNao;
  cat.dtOBito = Now();
  cat.indComunPolicia = tpSim;
  cat.codSitGeradora = 200004300;
  cat.iniciatCAT = icOrdemJudicial;
  cat.obsCAT = "Teste";

  TLocalAcidente& local = cat.localAcidente;
  local.tpLocal = tlEstabEmpregadorExterior;
  local.dscLocal = "Local Teste";
  local.codAmb = "1";
  local.tpLograd = "R";
  local.dscLograd = "Logradouro Teste";
  local.nrLograd = "111";
  local.bairro = "centro";
  local.cep = "14800000";
  local.codMunic = 3512345;
  local.pais = "008";
  local.codPostal = "6546";
  local.ideLocalAcid.tpInsc = tiCNPJ;
  local.ideLocalAcid.nrInsc = empregador;

  // Emptied before filling, so the list ends with exactly the three parts below, whatever it held
  // before.
  cat.parteAtingida.Clear();
  // Each code is paired with its side, so one loop writes both into the same item.
  const std::pair<int, tpLateralidade> partes[] = {
      {753030000, laEsquerda}, {753070700, laDireita}, {753510200, laAmbas}};
  for (const auto& [codigo, lado] : partes) {
    TParteAtingidaItem& p = *cat.parteAtingida.New();
    p.codParteAting = codigo;
    p.lateralidade = lado;
  }
  cat.agenteCausador.Clear();
  // One new item per code, giving three agents in this order.
  for (int codigo : {302010300, 302010600, 302050500}) cat.agenteCausador.New()->codAgntCausador = codigo;

  TAtestado& at = cat.atestado;
  at.codCNES = "1234567";
  at.dtAtendimento = Now();
  at.hrAtendimento = "1330";
  at.indInternacao = tpSim;
  at.durTrat = 5;
  at.indAfast = tpSim;
  at.dscLesao = 706090000;
  at.dscCompLesao = "Descricao complementar";
  at.diagProvavel = "Diagnostico teste";
  at.codCID = "1234";
  at.observacao = "Observação teste";
  at.emitente.nmEmit = "Emitente Teste";
  at.emitente.ideOC = idCRM;
  at.emitente.nrOc = "123456";
  at.emitente.ufOC = "PR";
  // A receipt of the form 1.d.19 digits that S-1.0 requires (the 2.x layouts take any text).
  cat.catOrigem.nrRecCatOrig = "1.1.0000000000000123456";
}
