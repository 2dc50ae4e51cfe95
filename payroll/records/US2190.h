#pragma once
// The preliminary admission record of "S2190.ini" (event S-2190): one text per key, as the reader
// stored it. All empty after construction.
#include <string>

class TS2190 {
public:
  std::string id;
  std::string sequencial;
  std::string TpAmb;
  std::string ProcEmi;
  std::string VerProc;
  std::string TpInsc;
  std::string NrInsc;
  std::string CpfTrab;
  std::string DtNascto;
  std::string DtAdm;
};
