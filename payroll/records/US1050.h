#pragma once
// The work-schedule record of "S1050.ini" (event S-1050): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1050 {
public:
  std::string id;
  std::string sequencial;
  std::string IdeEventoTpAmb;
  std::string IdeEventoProcEmi;
  std::string IdeEventoVerProc;
  std::string IdeEmpregadorTpInsc;
  std::string IdeEmpregadorNrInsc;
  std::string ModoLancamento;
  std::string ideHorContratualcodHorContrat;
  std::string ideHorContratualIniValid;
  std::string ideHorContratualFimValid;
  std::string dadosHorContratualhrEntr;
  std::string dadosHorContratualhrSaida;
  std::string dadosHorContratualdurJornada;
  std::string dadosHorContratualperHorFlexivel;
  std::string horarioIntervalotpInterv;
  std::string horarioIntervalodurInterv;
  std::string horarioIntervaloiniInterv;
  std::string horarioIntervalotermInterv;
  std::string NovaValidadeIniValid;
  std::string NovaValidadeFimValid;
};
