#pragma once
// The pay-item (rubric) record of "S1010.ini" (event S-1010): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1010 {
public:
  std::string id;
  std::string Sequencial;
  std::string TpAmb;
  std::string IdeEventoTpAmb;
  std::string IdeEventoProcEmi;
  std::string IdeEventoVerProc;
  std::string IdeEmpregadorTpInsc;
  std::string IdeEmpregadorNrInsc;
  std::string ModoLancamento;
  std::string IdeRubricaCodRubr;
  std::string IdeRubricaideTabRubr;
  std::string IdeRubricaIniValid;
  std::string IdeRubricaFimValid;
  std::string DadosRubricadscRubr;
  std::string DadosRubricanatRubr;
  std::string DadosRubricatpRubr;
  std::string DadosRubricacodIncCP;
  std::string DadosRubricacodIncIRRF;
  std::string DadosRubricacodIncFGTS;
  std::string DadosRubricacodIncSIND;
  std::string DadosRubricaRepDSR;
  std::string DadosRubricaRep13;
  std::string DadosRubricaRepFerias;
  std::string DadosRubricarepAviso;
  std::string DadosRubricaobservacao;
  std::string IdeProcessoCPtpProc;
  std::string IdeProcessoCPnrProc;
  std::string IdeProcessoCPExtDecisao;
  std::string IdeProcessoCPcodSusp;
  std::string IdeProcessoIRRFnrProc;
  std::string IdeProcessoIRRFcodSusp;
  std::string IdeProcessoFGTSnrProc;
  std::string IdeProcessoFGTScodSusp;
  std::string IdeProcessoSINDnrProc;
  std::string IdeProcessoSINDcodSusp;
  std::string NovaValidadeIniValid;
  std::string NovaValidadeFimValid;
};
