// The S-1035 builder: the single record RegistroTS1035 into one public-career event.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1035.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1035.h"

namespace {

using namespace folhaconstrutor;

void PreencherS1035(TFolha& Folha, TEvtTabCarreira& ev, const TS1035& r) {
  PreencherCabecalhoPlano(Folha, ev, r);
  TInfoCarreira& info = ev.InfoCarreira;
  info.ideCarreira.codCarreira = r.ideCarreiracodCarreira;
  if (Informado(r.ideCarreiraIniValid)) info.ideCarreira.iniValid = r.ideCarreiraIniValid;
  if (Informado(r.ideCarreirafimValid)) info.ideCarreira.fimValid = r.ideCarreirafimValid;
  info.dadosCarreira.dscCarreira = r.dadosCarreiradscCarreira;
  info.dadosCarreira.leiCarr = r.dadosCarreiraleiCarr;
  // The law's date is sent as read or not at all: an unreadable date is an error, never today.
  info.dadosCarreira.dtLeiCarr = Data("dadosCarreiradtLeiCarr", r.dadosCarreiradtLeiCarr);
  info.dadosCarreira.sitCarr = Ordinal<tpSitCargo>("dadosCarreirasitCarr", r.dadosCarreirasitCarr, 3);
  if (Informado(r.NovaValidadeiniValid)) info.NovaValidade().IniValid = r.NovaValidadeiniValid;
  if (Informado(r.NovaValidadeFimValid)) info.NovaValidade().FimValid = r.NovaValidadeFimValid;
}

}  // namespace

// One pass over the single record, whatever VetorTS1035 holds; the file is not archived.
void TFolha::GerarS1035() {
  TConstrucao construcao(*this, "S1035.ini", "S1035");
  construcao.Proteger([&](TConstrucao& c) {
    if (!RegistroTS1035) throw Exception("RegistroTS1035 não foi criado");
    TS1035Collection& lista = *FJanela.Componente().Eventos()->Tabelas()->S1035();
    TS1035CollectionItem* item = lista.New();
    c.Registro = 0;
    c.Desfazer = [&lista, item] { lista.Delete(lista.IndexOf(item)); };
    MostrarProgresso("S1035.ini", 0, 0, 600);
    PreencherS1035(*this, *item->evtTabCarreira(), *RegistroTS1035);
    ConferirCamposObrigatorios(c);
    c.Desfazer = nullptr;
  });
}
