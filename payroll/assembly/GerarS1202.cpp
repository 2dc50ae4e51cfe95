// The S-1202 sample: one servant's remuneration under an own pension regime, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1202.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

namespace {

using namespace folhaconstrutor;

// Shared by the current-period and earlier-period remunerations, so both blocks describe the same
// registration.
const char* const kMatricula = "A1234";
const int kCodCateg = 101;
// The establishment of the statement, in the period and in the earlier period.
const char* const kCnpjEstabelecimento = "12345678000195";

// Appends one pay item to the list it is given, so each call adds another. The amount 3330.3 is a
// literal, not computed from quantity, factor and unit value.
void ItemRemuneracao(TRubricaCollection& Itens) {
  TRubricaCollectionItem& i = *Itens.New();
  i.codRubr = "987654";
  i.ideTabRubr = "E380";
  i.qtdRubr = 100;
  i.fatorRubr = 50;
  i.vrUnit = 3296.35;
  i.vrRubr = 3330.3;
  // Normal income-tax treatment: the layouts from S-1.0 on require the indicator on every pay item.
  i.indApurIR = tiaiNormal;
}

}  // namespace

void TFolha::GerarS1202() {
  // Comes before New(), so if this check throws, no half-filled event is left in the list.
  RecusarAmostraEmProducao(*this, "S-1202");
  TEvtRemunRPPS& ev = *FJanela.Componente().Eventos()->Periodicos()->S1202()->New()->evtRmnRPPS();
  CabecalhoAmostraPeriodica(ev, ev.ideEvento, ev.ideEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"),
                            "2015-05", "");

  ev.ideTrabalhador.cpfTrab = "98765432100";
  ev.ideTrabalhador.nisTrab = "12034567899";
  ev.ideTrabalhador.qtdDepFP = 0;
  TProcJudTrabCollectionItem& proc = *ev.ideTrabalhador.procJudTrab().New();
  proc.tpTrib = tptPrevidenciaria;
  proc.nrProcJud = "00012345620158160001";
  proc.codSusp = "123456789";

  pcesS1202::TDMDevCollectionItem& dm = *ev.dmDev.New();
  dm.ideDmDev = "1";
  dm.codCateg = kCodCateg;  // S-1.0 declares the category once per statement

  pcesS1202::TIdeEstabCollectionItem& estab = *dm.infoPerApur().ideEstab.New();
  estab.tpInsc = tiCNPJ;
  estab.nrInsc = kCnpjEstabelecimento;
  TRemunPer1202CollectionItem& remun = *estab.remunPerApur.New();
  remun.matricula = kMatricula;
  // Repeats the statement's category on the remuneration; both read kCodCateg, so they cannot
  // diverge.
  remun.codCateg = kCodCateg;
  ItemRemuneracao(remun.itensRemun);
  TDetOperCollectionItem& oper = *remun.infoSaudeColet().detOper.New();
  oper.cnpjOper = "33445566000186";
  oper.regANS = "345678";
  oper.vrPgTit = 1.5;
  TDetPlanoCollectionItem& plano = *oper.detPlano.New();
  plano.tpDep = tdConjuge;
  plano.cpfDep = "32165498791";
  // Read from the clock when the sample is built, so this date, like DtLei and DtEf below, changes
  // from run to run.
  plano.dtNascto = Now();
  plano.nmDep = "MARIA DA SILVA TESTE";
  plano.vlrPgDep = 0.75;

  // The earlier-period branch has two more levels than the current one: ideADC, then idePeriodo,
  // and only then the establishment and its remuneration.
  pcesS1202::TIdeADCCollectionItem& adc = *dm.infoPerAnt().ideADC.New();
  adc.DtLei = Now();
  adc.nrLei = "321321/2017";
  adc.DtEf = Now();
  pcesS1202::TIdePeriodoCollectionItem& periodo = *adc.idePeriodo.New();
  // Two months before the event's own period, 2015-05.
  periodo.perRef = "2015-03";
  pcesS1202::TIdeEstabCollectionItem& estabAnt = *periodo.ideEstab.New();
  estabAnt.tpInsc = tiCNPJ;
  estabAnt.nrInsc = kCnpjEstabelecimento;
  // Same item type as in the current period, but added to remunPerAnt; no health-plan data is
  // filled here.
  TRemunPer1202CollectionItem& remunAnt = *estabAnt.remunPerAnt.New();
  remunAnt.matricula = kMatricula;
  remunAnt.codCateg = kCodCateg;
  ItemRemuneracao(remunAnt.itensRemun);
}
