#pragma once
// The prior-notice record of "S2250.ini" (event S-2250): 18 texts as the reader stored them (codes
// as the component's ordinals). All empty after construction.
#include <string>

class TS2250 {
public:
  std::string sequencial;
  std::string indRetif;
  std::string NrRecibo;
  std::string TpAmb;
  std::string ProcEmi;
  std::string VerProc;
  std::string TpInsc;
  std::string NrInsc;
  std::string CpfTrab;
  std::string NisTrab;
  std::string Matricula;
  std::string cancelamento;
  std::string dtAvPrv;
  std::string dtPrevDeslig;
  std::string tpAvPrevio;
  std::string observacao;
  std::string dtCancAvPrv;
  std::string mtvCancAvPrevio;
};
