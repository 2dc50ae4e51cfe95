#pragma once
// The public-career record of "S1035.ini" (event S-1035): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1035 {
public:
  std::string id;
  std::string IdeEventoTpAmb;
  std::string IdeEventoProcEmi;
  std::string IdeEventoVerProc;
  std::string IdeEmpregadorTpInsc;
  std::string IdeEmpregadorNrInsc;
  std::string ModoLancamento;
  std::string ideCarreiracodCarreira;
  std::string ideCarreiraIniValid;
  std::string ideCarreirafimValid;
  std::string dadosCarreiradscCarreira;
  std::string dadosCarreiraleiCarr;
  std::string dadosCarreiradtLeiCarr;
  std::string dadosCarreirasitCarr;
  std::string NovaValidadeiniValid;
  std::string NovaValidadeFimValid;
};
