#pragma once
// The closing record of "S1299.ini" (event S-1299): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1299 {
public:
  std::string Sequencial;
  std::string indApuracao;
  std::string perApur;
  std::string tpAmb;
  std::string procEmi;
  std::string verProc;
  std::string tpInsc;
  std::string nrInsc;
  std::string nmResp;
  std::string cpfResp;
  std::string telefone;
  std::string email;
  std::string evtRemun;
  std::string evtPgtos;
  std::string evtAqProd;
  std::string evtComProd;
  std::string evtContratAvNP;
  std::string evtInfoComplPer;
  std::string compSemMovto;
};
