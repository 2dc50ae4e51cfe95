#pragma once
// The job-position record of "S1030.ini" (event S-1030): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1030 {
public:
  std::string id;
  std::string sequencial;
  std::string IdeEventoTpAmb;
  std::string IdeEventoProcEmi;
  std::string IdeEventoVerProc;
  std::string IdeEmpregadorTpInsc;
  std::string IdeEmpregadorNrInsc;
  std::string ModoLancamento;
  std::string IdeCargoCodCargo;
  std::string IdeCargoIniValid;
  std::string IdeCargoFimValid;
  std::string DadosCargonmCargo;
  std::string DadosCargocodCBO;
  std::string cargoPublicoacumCargo;
  std::string cargoPublicocontagemEsp;
  std::string cargoPublicodedicExcl;
  std::string cargoPublicoleiCargonrLei;
  std::string cargoPublicoleiCargodtLei;
  std::string cargoPublicoleiCargositCargo;
  std::string NovaValidadeIniValid;
  std::string NovaValidadeFimValid;
};
