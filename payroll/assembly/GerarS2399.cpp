// The S-2399 sample: the end of a worker without employment bond, with its payment statement, of
// fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2399.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

using namespace folhaconstrutor;

// Adds one event to the component's S-2399 collection and builds its payment tree from the outside
// in: a statement, its establishment, then the pay item and the health plan operator with a
// dependant. Each New() gives the entry through which the next level is filled, so a parent has to
// exist before its children. The refusal call precedes the first New(), so if it throws, the
// collection is unchanged.
void TFolha::GerarS2399() {
  RecusarAmostraEmProducao(*this, "S-2399");
  TEvtTSVTermino& ev = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2399()->New()->EvtTSVTermino();
  CabecalhoAmostra(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"));
  // Set after the header call, so these two values stand whatever that call wrote.
  ev.IdeEvento.indRetif = ireOriginal;
  ev.IdeEvento.NrRecibo = kReciboAmostra;
  ev.IdeTrabSemVInc.cpfTrab = "78901234505";
  ev.IdeTrabSemVInc.nisTrab = "12034567899";
  ev.IdeTrabSemVInc.codCateg = 111;

  const TDateTime hoje = Date();
  TInfoTSVTermino& fim = ev.InfoTSVTermino;
  fim.dtTerm = hoje;
  fim.mtvDesligTSV = "02";

  TVerbasRescS2399& verbas = fim.verbasResc;
  // Emptied before New(), so the list holds just the entry added here.
  verbas.dmDev.Clear();
  pcesS2399::TDmDevCollectionItem& dm = *verbas.dmDev.New();
  dm.ideDmDev = "012345";
  dm.ideEstabLot.Clear();
  TideEstabLotItem& estab = *dm.ideEstabLot.New();
  estab.tpInsc = tiCNPJ;
  estab.nrInsc = "12345678000195";
  estab.codLotacao = "A1234";
  estab.detVerbas.Clear();
  TRubricaCollectionItem& rubrica = *estab.detVerbas.New();
  rubrica.codRubr = "Pg123";
  rubrica.ideTabRubr = "A01";
  rubrica.qtdRubr = 2.0;
  rubrica.fatorRubr = 50.25;
  rubrica.vrUnit = 152.35;
  // Nothing computes this total: it is quantity times unit value, 2 x 152.35 = 304.70, so change
  // the three together.
  rubrica.vrRubr = 304.7;
  // Relies on infoSaudeColet() giving the same object at each call: the list cleared here is the
  // one New() must add to.
  estab.infoSaudeColet().detOper.Clear();
  TDetOperCollectionItem& oper = *estab.infoSaudeColet().detOper.New();
  oper.cnpjOper = "33445566000186";
  oper.regANS = "123456";
  oper.vrPgTit = 1500.65;
  oper.detPlano.Clear();
  TDetPlanoCollectionItem& plano = *oper.detPlano.New();
  plano.cpfDep = "89012345642";
  plano.nmDep = "Nome do Dependente";
  plano.dtNascto = Now();
  plano.vlrPgDep = 125.36;
  estab.infoAgNocivo().grauExp = ge1;
  estab.infoSimples().indSimples = idsIntegralmente;

  verbas.procJudTrab().Clear();
  TProcJudTrabCollectionItem& proc = *verbas.procJudTrab().New();
  proc.tpTrib = tptIRRF;
  proc.nrProcJud = "00123456720248160001";  // a judicial process number has 20 digits
  proc.codSusp = "123456";
  verbas.infoMV().indMV = imvDescontadaempregador;
  TRemunOutrEmprCollectionItem& outra = *verbas.infoMV().remunOutrEmpr.New();
  outra.tpInsc = tiCNPJ;
  outra.nrInsc = "44556677000186";
  outra.codCateg = 111;
  outra.vlrRemunOE = 2500.12;
  fim.quarentena.dtFimQuar = hoje;
}
