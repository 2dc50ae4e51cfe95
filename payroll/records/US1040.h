#pragma once
// The function record of "S1040.ini" (event S-1040): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1040 {
public:
  std::string id;
  std::string sequencial;
  std::string IdeEventoTpAmb;
  std::string IdeEventoProcEmi;
  std::string IdeEventoVerProc;
  std::string IdeEmpregadorTpInsc;
  std::string IdeEmpregadorNrInsc;
  std::string ModoLancamento;
  std::string IdeFuncaoCodFuncao;
  std::string IdeFuncaoIniValid;
  std::string IdeFuncaoFimValid;
  std::string DadosFuncaodscFuncao;
  std::string DadosFuncaocodCBO;
  std::string NovaValidadeIniValid;
  std::string NovaValidadeFimValid;
};
