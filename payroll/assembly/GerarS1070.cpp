// The S-1070 builder: the proceedings of VetorTS1070, one table event each.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1070.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1070.h"

namespace {

using namespace folhaconstrutor;
using folhaini::SemBrancos;

void PreencherS1070(TFolha& Folha, TS1070CollectionItem& Item, const TS1070& r, int Sequencial) {
  TEvtTabProcesso& ev = *Item.EvtTabProcesso();
  // The file's emission process must be a number, although the employer kind decides it.
  if (Informado(r.IdeEventoProcEmi)) Inteiro("IdeEventoProcEmi", r.IdeEventoProcEmi);
  PreencherCabecalhoTabela(Folha, ev, ev.IdeEvento, ev.IdeEmpregador, r, Sequencial);

  TInfoProcesso& ip = ev.InfoProcesso;
  if (Informado(r.IdeProcessotpProc)) {
    ip.ideProcesso.tpProc = Ordinal<tpTpProc>("[ideProcesso] tpProc", r.IdeProcessotpProc, 4);
    if (!TpProcDoS1070NoLeiaute(ip.ideProcesso.tpProc, Folha.Leiaute()))
      ErroCampo("[ideProcesso] tpProc", r.IdeProcessotpProc,
                "tipo de processo " + TpProcToStr(ip.ideProcesso.tpProc) + " (número de benefício) não existe no leiaute S-1.0");
  }
  if (Informado(r.IdeProcessonrProc)) ip.ideProcesso.nrProc = r.IdeProcessonrProc;
  const std::string iniValid = SemBrancos(r.IdeProcessoIniValid);
  if (!iniValid.empty()) ip.ideProcesso.iniValid = iniValid;
  const std::string fimValid = SemBrancos(r.IdeProcessoFimValid);
  if (!fimValid.empty()) ip.ideProcesso.fimValid = fimValid;

  const std::string indAutoria = SemBrancos(r.DadosProcIndAutoria);
  // Who brought a judicial process is always stated: never assumed to be the employer.
  if (indAutoria.empty() && Informado(r.IdeProcessotpProc) && ip.ideProcesso.tpProc == tpJudicial)
    ErroCampo("[dadosProc] IndAutoria", r.DadosProcIndAutoria, "autoria da ação judicial não informada");
  if (!indAutoria.empty()) ip.dadosProc().indAutoria = Ordinal<tpindAutoria>("[dadosProc] IndAutoria", indAutoria, 2);
  const std::string indMatProc = SemBrancos(r.DadosProcindMatProc);
  // Once the process's data are written, their subject is required.
  if (indMatProc.empty() && ip.dadosProcsInst()) ErroCampo("[dadosProc] indMatProc", r.DadosProcindMatProc, "matéria do processo não informada");
  if (!indMatProc.empty()) ip.dadosProc().indMatProc = Ordinal<tpIndMatProc>("[dadosProc] indMatProc", indMatProc, 9);
  if (Informado(r.DadosProcJudUfVara)) ip.dadosProc().DadosProcJud().UfVara = r.DadosProcJudUfVara;
  if (Informado(r.DadosProcJudcodMunic))
    ip.dadosProc().DadosProcJud().codMunic = Inteiro("[dadosProcJud] DadosProcJudcodMunic", r.DadosProcJudcodMunic);
  if (Informado(r.DadosProcJudIdVara)) ip.dadosProc().DadosProcJud().idVara = r.DadosProcJudIdVara;

  // A suspension is written with its code and its kind: one of its keys given without either is
  // refused naming the missing key, never dropped.
  if (Informado(r.infoSuspcodSusp) || Informado(r.infoSuspindSusp) || !SemBrancos(r.infoSuspdtDecisao).empty() ||
      !SemBrancos(r.infoSuspindDeposito).empty()) {
    if (!Informado(r.infoSuspcodSusp)) ErroCampo("[infoSusp01] codSusp", r.infoSuspcodSusp, "código da suspensão não informado");
    const std::string indSusp = SemBrancos(r.infoSuspindSusp);
    if (indSusp.empty()) ErroCampo("[infoSusp01] indSusp", r.infoSuspindSusp, "indicativo da suspensão não informado");
    TInfoSuspCollectionItem& susp = *ip.dadosProc().infoSusp().New();
    susp.codSusp = r.infoSuspcodSusp;
    susp.indSusp = Ordinal<tpIndSusp>("[infoSusp01] indSusp", indSusp, 14);
    // A decision date that does not read is an error, never the day of the build.
    const std::string dtDecisao = SemBrancos(r.infoSuspdtDecisao);
    if (!dtDecisao.empty()) susp.dtDecisao = Data("infoSuspdtDecisao", dtDecisao);
    const std::string indDeposito = SemBrancos(r.infoSuspindDeposito);
    // Required: a suspension states whether the amount is deposited; none is assumed.
    if (indDeposito.empty()) ErroCampo("[infoSusp01] indDeposito", r.infoSuspindDeposito, "depósito não informado");
    susp.indDeposito = Ordinal<tpSimNao>("[infoSusp01] indDeposito", indDeposito, 2);
  }
  // Kept whatever the mode: the component writes it for a change only.
  PreencherNovaValidade([&]() -> TIdePeriodo& { return ip.novaValidade(); }, r);
}

}  // namespace

void TFolha::GerarS1070() {
  GerarDeRegistros(*this, "S1070", *FJanela.Componente().Eventos()->Tabelas()->S1070(), VetorTS1070, PreencherS1070);
}
