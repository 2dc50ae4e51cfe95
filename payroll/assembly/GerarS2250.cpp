// The S-2250 builder: every prior-notice record of VetorTS2250 into one event carrying the notice or
// its cancellation. Also the S-2220 and S-2241 builders, which have nothing to build: their boxes
// add no event, no file entry, no progress and no message.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2250.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US2250.h"

namespace {

using namespace folhaconstrutor;

void PreencherAvPrevio(TFolha& Folha, TEvtAvPrevio& ev, const TS2250& r) {
  PreencherCabecaVinculo(Folha, ev.IdeEvento, ev.IdeEmpregador, ev.IdeVinculo,
                         {r.VerProc, r.indRetif, r.NrRecibo, r.CpfTrab, r.NisTrab, r.Matricula});

  // A record with both dates is a notice: the cancellation of a notice is a record of its own. A
  // record with neither has nothing to send: the notice's date is then missing.
  if (!Informado(r.dtAvPrv) && !Informado(r.dtCancAvPrv))
    ErroCampo("[detAvPrevio] dtAvPrv", r.dtAvPrv,
              std::string(kValorNaoInformado) + ", nem [CancAvPrevio] dtCancAvPrv: o evento é o aviso ou o seu cancelamento");
  if (Informado(r.dtAvPrv)) {
    TDetAvPrevio& d = ev.InfoAvPrevio.DetAvPrevio;
    d.dtAvPrv = Data("dtAvPrv", r.dtAvPrv);
    // The expected dismissal date is required by the event: none is invented.
    d.dtPrevDeslig = Data("dtPrevDeslig", r.dtPrevDeslig);
    if (!Informado(r.tpAvPrevio)) ErroCampo("tpAvPrevio", r.tpAvPrevio, "tipo de aviso prévio não informado");
    d.tpAvPrevio = OrdinalOuRecusa<tpTpAvPrevio>("tpAvPrevio", r.tpAvPrevio, 5, "1 a 6");
    d.observacao = r.observacao;
  } else if (Informado(r.dtCancAvPrv)) {
    TCancAvPrevio& c = ev.InfoAvPrevio.CancAvPrevio;
    c.dtCancAvPrv = Data("dtCancAvPrv", r.dtCancAvPrv);
    if (!Informado(r.mtvCancAvPrevio))
      ErroCampo("mtvCancAvPrevio", r.mtvCancAvPrevio, "motivo do cancelamento do aviso prévio não informado");
    c.mtvCancAvPrevio = OrdinalOuRecusa<tpMtvCancAvPrevio>("mtvCancAvPrevio", r.mtvCancAvPrevio, 4, "1 a 4, 9");
    c.observacao = r.observacao;
  }
}

}  // namespace

void TFolha::GerarS2250() {
  ConstruirEventosNumerados(*this, "S2250", *FJanela.Componente().Eventos()->NaoPeriodicos()->S2250(),
                            VetorTS2250, [](TS2250CollectionItem& i) { return i.EvtAvPrevio(); },
                            [&](TEvtAvPrevio& ev, const TS2250& r) { PreencherAvPrevio(*this, ev, r); });
}

void TFolha::GerarS2220() {}

void TFolha::GerarS2241() {}
