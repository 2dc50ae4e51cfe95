// The S-2190 builder: the preliminary admissions of VetorTS2190 into S-2190 events, one for every
// record that names the worker's CPF.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2190.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US2190.h"

using namespace folhaconstrutor;

void TFolha::GerarS2190() {
  TConstrucao construcao(*this, "S2190.ini", "S2190");
  construcao.Executar([&](TConstrucao& c) {
    TS2190Collection& lista = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2190();
    // Numbers the events added: a record without CPF takes no number.
    int sequencial = 0;
    ConstruirRegistrosSe(
        c, lista, VetorTS2190, [](const TS2190& r) { return !r.CpfTrab.empty(); },
        [&](TS2190CollectionItem& item, const TS2190& r) {
          TEvtAdmPrelim& ev = *item.EvtAdmPrelim();
          if (!r.id.empty()) ev.Id = r.id;
          ev.Sequencial = sequencial++;
          // The file's emission process must be a number, but the window's employer kind decides.
          if (!r.ProcEmi.empty()) Inteiro("ProcEmi", r.ProcEmi);
          PreencherIdentificacao(*this, ev.IdeEvento, ev.IdeEmpregador, r.VerProc, true);
          TInfoRegPrelim& info = ev.InfoRegPrelim;
          info.cpfTrab = r.CpfTrab;
          // An unreadable date is an error: no birth or admission date is made up.
          if (!r.DtNascto.empty()) info.dtNascto = Data("dtNascto", r.DtNascto);
          if (!r.DtAdm.empty()) info.dtAdm = Data("dtAdm", r.DtAdm);
        });
  });
}
