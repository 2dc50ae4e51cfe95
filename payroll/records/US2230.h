#pragma once
// The temporary-leave record of "S2230.ini" (event S-2230): 31 texts as the reader stored them
// (codes as the component's ordinals). All empty after construction.
#include <string>

class TS2230 {
public:
  std::string Sequencial;
  std::string indRetif;
  std::string nrRecibo;
  std::string Tpamb;
  std::string ProcEmi;
  std::string VerProc;
  std::string TpInsc;
  std::string NrInsc;
  std::string cpfTrab;
  std::string nisTrab;
  std::string matricula;
  std::string CodCateg;
  std::string DtIniAfast;
  std::string CodMotAfast;
  std::string InfoMesmoMtv;
  std::string TpAcidTransito;
  std::string observacao;
  std::string CodCid;
  std::string qtDiasAfast;
  std::string nmEmit;
  std::string ideOC;
  std::string nrOc;
  std::string ufOc;
  std::string cnpjCess;
  std::string infOnus;
  std::string cnpjSind;
  std::string infOnusRemun;
  std::string origRetif;
  std::string tProc;
  std::string nrProc;
  std::string dttermAfast;
};
