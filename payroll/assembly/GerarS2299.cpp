// The S-2299 builder: every termination record of VetorTS2299 into one termination event, with the
// record's flat lists of statements, establishments, rubric lines and exposures nested into the
// event's payment groups.
//
// The payroll's file names the parents of its groups: its establishments are those of the first
// payment statement ("[ideEstabLot01nn]"), its rubric lines and exposures those of that statement's
// first establishment ("[detVerbas0101nnn]", "[infoAgNocivo0101]"). They are attached there only,
// so that no amount is declared twice.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2299.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US2299.h"

namespace {

using namespace folhaconstrutor;

void PreencherRubricas(TideEstabLotItem& estab, const TS2299& r) {
  for (const auto& v : r.ListadetVerbas) {
    TRubricaCollectionItem& item = *estab.detVerbas.New();
    if (!v->codRubr.empty()) item.codRubr = v->codRubr;
    if (!v->ideTabRubr.empty()) item.ideTabRubr = v->ideTabRubr;
    if (!v->qtdRubr.empty()) item.qtdRubr = Decimal("qtdRubr", v->qtdRubr);
    if (!v->fatorRubr.empty()) item.fatorRubr = Decimal("fatorRubr", v->fatorRubr);
    if (!v->vrUnit.empty()) item.vrUnit = Decimal("vrUnit", v->vrUnit);
    if (!v->vrRubr.empty()) item.vrRubr = Decimal("vrRubr", v->vrRubr);
    item.indApurIR = tiaiNormal;
  }
  // One degree of exposure per establishment: the last one given stands.
  for (const auto& a : r.ListainfoAgNocivo)
    if (!a->grauExp.empty()) estab.infoAgNocivo().grauExp = Ordinal<tpGrauExp>("grauExp", a->grauExp, 4);
}

void PreencherVerbasResc(TInfoDeslig& deslig, const TS2299& r) {
  bool primeiro = true;
  for (const auto& dm : r.ListadmDev) {
    TDMDevCollectionItemS2299& dmDev = *deslig.VerbasResc().dmDev.New();
    if (!dm->ideDmDev.empty()) dmDev.ideDmDev = dm->ideDmDev;
    if (primeiro) {
      bool primeiroEstab = true;
      for (const auto& e : r.ListaideEstabLot) {
        TideEstabLotItem& estab = *dmDev.infoPerApur().ideEstabLot.New();
        if (!e->tpInsc.empty()) estab.tpInsc = Ordinal<tpTpInsc>("ideEstabLot.tpInsc", e->tpInsc, 6);
        if (!e->nrInsc.empty()) estab.nrInsc = e->nrInsc;
        if (!e->codLotacao.empty()) estab.codLotacao = e->codLotacao;
        if (primeiroEstab) PreencherRubricas(estab, r);
        primeiroEstab = false;
      }
    }
    primeiro = false;
  }
}

void PreencherDeslig(TFolha& Folha, TEvtDeslig& ev, const TS2299& r) {
  PreencherCabecaVinculo(Folha, ev.IdeEvento, ev.IdeEmpregador, ev.IdeVinculo,
                         {r.verProc, r.indRetif, r.nrRecibo, r.cpfTrab, r.nisTrab, r.matricula});

  TInfoDeslig& d = ev.InfoDeslig;
  if (!r.mtvDeslig.empty()) d.mtvDeslig = r.mtvDeslig;
  if (!r.dtDeslig.empty()) d.dtDeslig = Data("dtDeslig", r.dtDeslig);
  if (!r.indPagtoAPI.empty()) d.indPagtoAPI = Ordinal<tpSimNao>("indPagtoAPI", r.indPagtoAPI, 2);
  if (!r.dtProjFimAPI.empty()) d.dtProjFimAPI = Data("dtProjFimAPI", r.dtProjFimAPI);
  if (!r.pensAlim.empty()) d.pensAlim = Ordinal<tpPensaoAlim>("pensAlim", r.pensAlim, 4);
  // Alimony is an amount like any other: an unreadable one is an error, never a silent 0.
  if (!r.percAliment.empty()) d.percAliment = Decimal("percAliment", r.percAliment);
  if (!r.vrAlim.empty()) d.vrAlim = Decimal("vrAlim", r.vrAlim);
  if (!r.cnpjEmpSucessora.empty()) d.SucessaoVinc.nrInsc = r.cnpjEmpSucessora;

  PreencherVerbasResc(d, r);
}

}  // namespace

void TFolha::GerarS2299() {
  ConstruirEventosNumerados(*this, "S2299", *FJanela.Componente().Eventos()->NaoPeriodicos()->S2299(),
                            VetorTS2299, [](TS2299CollectionItem& i) { return i.EvtDeslig(); },
                            [&](TEvtDeslig& ev, const TS2299& r) { PreencherDeslig(*this, ev, r); });
}
