// The S-2230 builder: every leave record of VetorTS2230 into one temporary-leave event: the start of
// the leave with at most one medical certificate and its issuer, and the end of the leave.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2230.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US2230.h"
#include "platform/StrUtils.h"

namespace {

using namespace folhaconstrutor;

// Every pair of blanks becomes one, in one pass from the left: four blanks become two.
std::string BrancosDuplosReduzidos(const std::string& Texto) {
  std::string r;
  r.reserve(Texto.size());
  for (size_t i = 0; i < Texto.size(); ++i) {
    r += Texto[i];
    if (Texto[i] == ' ' && i + 1 < Texto.size() && Texto[i + 1] == ' ') ++i;
  }
  return r;
}

void PreencherAtestado(TFolha& Folha, TiniAfastamento& ini, const TS2230& r) {
  // The certificate (2.x; S-1.0 has none, and its writer names it as not sent) goes with its days,
  // its diagnosis when given; its issuer, when given, with name, council and number. A value left
  // out is refused naming it: never the certificate dropped, never a council assumed.
  // The certificate goes with the leaves of an accident or of a maternity leave's extension (the
  // writer's condition): there its elements are asked for.
  if (Folha.Leiaute() < veS01_00_00 &&
      (ini.codMotAfast == mtvAcidenteDoencaTrabalho || ini.codMotAfast == mtvAcidenteDoencaNaoTrabalho ||
       ini.codMotAfast == mtvLicencaMaternidadeAntecipacaoProrrogacao)) {
    ExigirChavesDoGrupo({{"[infoAtestado] qtDiasAfast", &r.qtDiasAfast, true},
                         {"[infoAtestado] CodCid", &r.CodCid, false},
                         {"[emitente] nmEmit", &r.nmEmit, false},
                         {"[emitente] ideOC", &r.ideOC, false},
                         {"[emitente] nrOc", &r.nrOc, false},
                         {"[emitente] ufOc", &r.ufOc, false}});
    ExigirChavesDoGrupo({{"[emitente] nmEmit", &r.nmEmit, true},
                         {"[emitente] ideOC", &r.ideOC, true},
                         {"[emitente] nrOc", &r.nrOc, true},
                         {"[emitente] ufOc", &r.ufOc, false}});
  }
  if (r.CodCid.empty() && r.qtDiasAfast.empty() && r.nmEmit.empty() && r.ideOC.empty() && r.nrOc.empty() &&
      r.ufOc.empty())
    return;
  TinfoAtestadoItem& a = *ini.infoAtestado().New();
  a.codCID = r.CodCid;
  if (!r.qtDiasAfast.empty()) a.qtDiasAfast = Inteiro32("[infoAtestado] qtDiasAfast", r.qtDiasAfast);
  if (!r.nmEmit.empty()) a.Emitente().nmEmit = r.nmEmit;
  if (!r.ideOC.empty()) a.Emitente().ideOC = OrdinalOuRecusa<tpIdeOC>("[emitente] ideOC", r.ideOC, 5, "1 a 4, 9");
  if (!r.nrOc.empty()) a.Emitente().nrOc = r.nrOc;
  if (!r.ufOc.empty()) a.Emitente().ufOC = r.ufOc;
}

void PreencherAfastTemp(TFolha& Folha, TEvtAfastTemp& ev, const TS2230& r) {
  PreencherCabecaVinculo(Folha, ev.IdeEvento, ev.IdeEmpregador, ev.IdeVinculo,
                         {r.VerProc, r.indRetif, r.nrRecibo, r.cpfTrab, r.nisTrab, r.matricula});

  TiniAfastamento& ini = ev.infoAfastamento.iniAfastamento;
  // A leave's reason given without its start date: the start is never dropped.
  if (r.DtIniAfast.empty() && !r.CodMotAfast.empty())
    ErroCampo("DtIniAfast", r.DtIniAfast, "data de início do afastamento não informada");
  if (!r.DtIniAfast.empty()) ini.DtIniAfast = Data("DtIniAfast", r.DtIniAfast);
  // A leave states its reason: none is assumed for it.
  if (!r.CodMotAfast.empty())
    ini.codMotAfast = Ordinal<tpMotivosAfastamento>("CodMotAfast", r.CodMotAfast, 33);
  else if (!r.DtIniAfast.empty())
    ErroCampo("CodMotAfast", r.CodMotAfast, "motivo do afastamento não informado");
  if (!r.InfoMesmoMtv.empty())  // the ordinal of "S", "N"
    ini.infoMesmoMtv = static_cast<tpSimNaoFacultativo>(Ordinal<tpSimNao>("InfoMesmoMtv", r.InfoMesmoMtv, 2) + 1);
  if (!r.TpAcidTransito.empty())
    ini.tpAcidTransito = OrdinalDoArquivo<tpTpAcidTransito>("TpAcidTransito", r.TpAcidTransito, 4);
  if (!r.observacao.empty()) ini.Observacao = BrancosDuplosReduzidos(r.observacao);
  PreencherAtestado(Folha, ini, r);
  // The cession, the union mandate and the retification's origin, each with the elements the layouts
  // require of it (by the layouts' own codes).
  ExigirChavesDoGrupo({{"[infoCessao] cnpjCess", &r.cnpjCess, true}, {"[infoCessao] infOnus", &r.infOnus, true}});
  if (!Trim(r.cnpjCess).empty()) {
    ini.infoCessao.cnpjCess = Trim(r.cnpjCess);
    ini.infoCessao.infOnus = Codigo("[infoCessao] infOnus", Trim(r.infOnus), StrToInfOnus);
  }
  ExigirChavesDoGrupo(
      {{"[infoMandSind] cnpjSind", &r.cnpjSind, true}, {"[infoMandSind] infOnusRemun", &r.infOnusRemun, true}});
  if (!Trim(r.cnpjSind).empty()) {
    ini.infoMandSind.cnpjSind = Trim(r.cnpjSind);
    ini.infoMandSind.infOnusRemun = Codigo("[infoMandSind] infOnusRemun", Trim(r.infOnusRemun), StrToOnusRemun);
  }
  ExigirChavesDoGrupo({{"[infoRetif] origRetif", &r.origRetif, true},
                       {"[infoRetif] tProc", &r.tProc, false},
                       {"[infoRetif] nrProc", &r.nrProc, false}});
  if (!Trim(r.origRetif).empty()) {
    TinfoRetif& retif = ev.infoAfastamento.infoRetif;
    retif.origRetif = Inteiro32("[infoRetif] origRetif", Trim(r.origRetif));
    if (retif.origRetif < 1 || retif.origRetif > 3)
      ErroCampo("[infoRetif] origRetif", r.origRetif, "código fora da tabela (aceitos: 1 a 3)");
    retif.tpProcInformado = !Trim(r.tProc).empty();
    if (retif.tpProcInformado) retif.tpProc = Codigo("[infoRetif] tProc", Trim(r.tProc), StrToTpProc);
    retif.nrProc = Trim(r.nrProc);
  }

  if (!r.dttermAfast.empty())
    ev.infoAfastamento.fimAfastamento.dtTermAfast = Data("dttermAfast", r.dttermAfast);
}

}  // namespace

void TFolha::GerarS2230() {
  ConstruirEventosNumerados(*this, "S2230", *FJanela.Componente().Eventos()->NaoPeriodicos()->S2230(),
                            VetorTS2230, [](TS2230CollectionItem& i) { return i.EvtAfastTemp(); },
                            [&](TEvtAfastTemp& ev, const TS2230& r) { PreencherAfastTemp(*this, ev, r); });
}
