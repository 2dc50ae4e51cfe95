#pragma once
// The port-operator record of "S1080.ini" (event S-1080): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1080 {
public:
  std::string id;
  std::string sequencial;
  std::string IdeEventoTpAmb;
  std::string IdeEventoProcEmi;
  std::string IdeEventoVerProc;
  std::string IdeEmpregadorTpInsc;
  std::string IdeEmpregadorNrInsc;
  std::string ModoLancamento;
  std::string IdeOperPortuariocnpjOpPortuario;
  std::string IdeOperPortuarioIniValid;
  std::string IdeOperPortuarioFimValid;
  std::string DadosOperPortuarioAliqRat;
  std::string DadosOperPortuarioFap;
  std::string DadosOperPortuarioAliqRatAjust;
  std::string NovaValidadeIniValid;
  std::string NovaValidadeFimValid;
};
