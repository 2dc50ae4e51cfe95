// The S-1060 builder: the work environments of VetorTS1060, one table event each.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1060.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1060.h"

namespace {

using namespace folhaconstrutor;

void Preencher(TFolha& Folha, TS1060CollectionItem& Item, const TS1060& r, int Sequencial) {
  TEvtTabAmbiente& ev = *Item.EvtTabAmbiente();
  if (!r.id.empty()) ev.Id = r.id;
  ev.Sequencial = Sequencial;
  // The file's emission process must be a number, although the employer kind decides it.
  if (!r.IdeEventoProcEmi.empty()) Inteiro("IdeEventoProcEmi", r.IdeEventoProcEmi);
  PreencherIdentificacao(Folha, ev.ideEvento, ev.ideEmpregador, r.IdeEventoVerProc, true);
  if (!r.ModoLancamento.empty()) ev.ModoLancamento = ModoLancamento(r.ModoLancamento);

  TInfoAmbiente& ia = ev.infoAmbiente;
  if (!r.ideAmbientecodAmb.empty()) ia.ideAmbiente.codAmb = r.ideAmbientecodAmb;
  if (!r.ideAmbienteIniValid.empty()) ia.ideAmbiente.iniValid = r.ideAmbienteIniValid;
  if (!r.ideAmbienteFimValid.empty()) ia.ideAmbiente.fimValid = r.ideAmbienteFimValid;
  // The payroll sends neither the environment's name nor its allocation code.
  if (!r.dadosAmbientedscAmb.empty()) ia.dadosAmbiente().dscAmb = r.dadosAmbientedscAmb;
  if (!r.dadosAmbientelocalAmb.empty())
    ia.dadosAmbiente().localAmb = Ordinal<tpLocalAmb>("dadosAmbientelocalAmb", r.dadosAmbientelocalAmb, 3);
  if (!r.dadosAmbienteTpInsc.empty())
    ia.dadosAmbiente().tpInsc = Ordinal<tpTpInsc>("dadosAmbienteTpInsc", r.dadosAmbienteTpInsc, 6);
  if (!r.dadosAmbienteNrInsc.empty()) ia.dadosAmbiente().nrInsc = r.dadosAmbienteNrInsc;
  // Kept whatever the mode: the component writes it for a change only.
  if (!r.NovaValidadeIniValid.empty()) ia.novaValidade().IniValid = r.NovaValidadeIniValid;
  if (!r.NovaValidadeFimValid.empty()) ia.novaValidade().FimValid = r.NovaValidadeFimValid;
}

}  // namespace

void TFolha::GerarS1060() {
  TConstrucao construcao(*this, "S1060.ini", "S1060");
  construcao.Executar([&](TConstrucao& c) {
    TS1060Collection& lista = *FJanela.Componente().Eventos()->Tabelas()->S1060();
    ConstruirRegistros(c, lista, VetorTS1060, [&](TS1060CollectionItem& item, const TS1060& r) {
      Preencher(*this, item, r, c.Registro);
    });
  });
}
