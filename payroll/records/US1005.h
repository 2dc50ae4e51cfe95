#pragma once
// The establishment record of "S1005.ini" (event S-1005): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1005 {
public:
  std::string id;
  std::string Sequencial;
  std::string TpAmb;
  std::string ProcEmi;
  std::string VerProc;
  std::string EmpregadorTpInsc;
  std::string NrInsc;
  std::string ModoLancamento;
  std::string IdeEstabTpInsc;
  std::string IdeEstabNrInsc;
  std::string IdeEstabIniValid;
  std::string IdeEstabFimValid;
  std::string DadosEstabcnaePrep;
  std::string aliqGilratAliqRat;
  std::string aliqGilratFap;
  std::string aliqGilratAliqRatAjust;
  std::string ProcAdmJudRattpProc;
  std::string ProcAdmJudRatnrProc;
  std::string ProcAdmJudRatcodSusp;
  std::string ProcAdmJudFaptpProc;
  std::string ProcAdmJudFapnrProc;
  std::string ProcAdmJudFapcodSusp;
  std::string infoCaepftpCaepf;
  std::string infoObraindSubstPatrObra;
  std::string infoTrabregPt;
  std::string infoAprcontApr;
  std::string infoAprnrProcJud;
  std::string contEntEd;
  std::string infoEntEducNrInsc;
  std::string infoPCDcontPCD;
  std::string infoPCDnrProcJud;
  std::string NovaValidadeIniValid;
  std::string NovaValidadeFimValid;
};
