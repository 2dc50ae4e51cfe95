#pragma once
// The proceedings record of "S1070.ini" (event S-1070): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1070 {
public:
  std::string id;
  std::string sequencial;
  std::string IdeEventoTpAmb;
  std::string IdeEventoProcEmi;
  std::string IdeEventoVerProc;
  std::string IdeEmpregadorTpInsc;
  std::string IdeEmpregadorNrInsc;
  std::string ModoLancamento;
  std::string IdeProcessotpProc;
  std::string IdeProcessonrProc;
  std::string IdeProcessoIniValid;
  std::string IdeProcessoFimValid;
  std::string DadosProcIndAutoria;
  std::string DadosProcindMatProc;
  std::string DadosProcJudUfVara;
  std::string DadosProcJudcodMunic;
  std::string DadosProcJudIdVara;
  std::string infoSuspcodSusp;
  std::string infoSuspindSusp;
  std::string infoSuspdtDecisao;
  std::string infoSuspindDeposito;
  std::string NovaValidadeIniValid;
  std::string NovaValidadeFimValid;
};
