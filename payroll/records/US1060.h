#pragma once
// The work-environment record of "S1060.ini" (event S-1060): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1060 {
public:
  std::string id;
  std::string sequencial;
  std::string IdeEventoTpAmb;
  std::string IdeEventoProcEmi;
  std::string IdeEventoVerProc;
  std::string IdeEmpregadorTpInsc;
  std::string IdeEmpregadorNrInsc;
  std::string ModoLancamento;
  std::string ideAmbientecodAmb;
  std::string ideAmbienteIniValid;
  std::string ideAmbienteFimValid;
  std::string dadosAmbientedscAmb;
  std::string dadosAmbientelocalAmb;
  std::string dadosAmbienteTpInsc;
  std::string dadosAmbienteNrInsc;
  std::string fatorRiscocodFatRis;
  std::string NovaValidadeIniValid;
  std::string NovaValidadeFimValid;
};
