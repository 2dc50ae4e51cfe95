#pragma once
// The tax-allocation (lotação) record of "S1020.ini" (event S-1020): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1020 {
public:
  std::string sequencial;
  std::string id;
  std::string TpAmb;
  std::string IdeEventoTpAmb;
  std::string IdeEventoProcEmi;
  std::string IdeEventoVerProc;
  std::string IdeEmpregadorTpInsc;
  std::string IdeEmpregadorNrInsc;
  std::string ModoLancamento;
  std::string IdeLotacaocodLotacao;
  std::string IdeLotacaoIniValid;
  std::string IdeLotacaoFimValid;
  std::string DadosLotacaotpLotacao;
  std::string DadosLotacaoTpInsc;
  std::string DadosLotacaoNrInsc;
  std::string fPasLotacaoFpas;
  std::string fPasLotacaocodTercs;
  std::string fPasLotacaocodTercsSusp;
  std::string procJudTerceirocodTerc;
  std::string procJudTerceironrProcJud;
  std::string procJudTerceirocodSusp;
  std::string InfoEmprParcialtpInscContrat;
  std::string InfoEmprParcialNrInscContrat;
  std::string InfoEmprParcialtpInscProp;
  std::string InfoEmprParcialnrInscProp;
  std::string NovaValidadeIniValid;
  std::string NovaValidadeFimValid;
};
