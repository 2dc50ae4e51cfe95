// The reader of "S1020.ini": the employer's tax allocations (lotações) into VetorTS1020.
#include <set>

#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1020.h"

int TFolha::LerIniS1020(const std::string& Caminho) {
  using folhaini::Campo;
  using folhaini::trBarraParaHifen;
  using folhaini::trSemBrancos;
  using R = TS1020;
  // The records in which "NrInsc" of "[dadosLotacao]" and "codTercs" were read: the two rules below
  // apply only there, once the record is complete.
  std::set<const R*> comNrInsc, comCodTercs;
  folhaini::TEsquemaIni<R> esquema;
  esquema.Raiz = "[evtTabLotacao]";
  esquema.GruposLidosUmaVez = {"[PROCJUDTERCEIRO"};
  esquema.Campos = {
      Campo("[evtTabLotacao]", "id", &R::id),
      Campo("[evtTabLotacao]", "sequencial", &R::sequencial),
      Campo("[evtTabLotacao]", "ModoLancamento", &R::ModoLancamento, trSemBrancos),
      Campo("[ideEvento]", "TpAmb", &R::IdeEventoTpAmb),
      Campo("[ideEvento]", "ProcEmi", &R::IdeEventoProcEmi),
      Campo("[ideEvento]", "VerProc", &R::IdeEventoVerProc),
      Campo("[ideEmpregador]", "TpInsc", &R::IdeEmpregadorTpInsc),
      Campo("[ideEmpregador]", "NrInsc", &R::IdeEmpregadorNrInsc, trSemBrancos),
      Campo("[ideLotacao]", "codLotacao", &R::IdeLotacaocodLotacao),
      Campo("[ideLotacao]", "IniValid", &R::IdeLotacaoIniValid, trBarraParaHifen),
      Campo("[ideLotacao]", "FimValid", &R::IdeLotacaoFimValid, trBarraParaHifen),
      Campo("[dadosLotacao]", "tpLotacao", &R::DadosLotacaotpLotacao, trSemBrancos),
      Campo("[dadosLotacao]", "TpInsc", &R::DadosLotacaoTpInsc),
      {"[dadosLotacao]", "NrInsc",
       [&](R& r, std::string_view v) {
         r.DadosLotacaoNrInsc = std::string(v);
         comNrInsc.insert(&r);
       }},
      Campo("[fpasLotacao]", "Fpas", &R::fPasLotacaoFpas),
      {"[fpasLotacao]", "codTercs",
       [&](R& r, std::string_view v) {
         r.fPasLotacaocodTercs = std::string(v);
         comCodTercs.insert(&r);
       }},
      Campo("[fpasLotacao]", "codTercsSusp", &R::fPasLotacaocodTercsSusp),
      Campo("[procJudTerceiro01]", "codSusp", &R::procJudTerceirocodSusp),
      Campo("[procJudTerceiro01]", "nrProcJud", &R::procJudTerceironrProcJud),
      Campo("[procJudTerceiro01]", "codTerc", &R::procJudTerceirocodTerc, trSemBrancos),
      Campo("[NovaValidade]", "IniValid", &R::NovaValidadeIniValid, trBarraParaHifen),
      Campo("[NovaValidade]", "FimValid", &R::NovaValidadeFimValid, trBarraParaHifen),
      Campo("[InfoEmprParcial]", "tpInscContrat", &R::InfoEmprParcialtpInscContrat, trSemBrancos),
      Campo("[InfoEmprParcial]", "tpInscProp", &R::InfoEmprParcialtpInscProp, trSemBrancos),
      Campo("[InfoEmprParcial]", "NrInscContrat", &R::InfoEmprParcialNrInscContrat),
      Campo("[InfoEmprParcial]", "nrInscProp", &R::InfoEmprParcialnrInscProp),
  };
  const int n = folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS1020);

  // The rules look at each complete record, whatever the order of its keys in the file.
  for (auto& p : VetorTS1020) {
    R& r = *p;
    const std::string& tipo = r.DadosLotacaotpLotacao;
    // Allocation types without an inscription of their own send none.
    if (comNrInsc.count(&r) && (tipo.empty() || tipo == "1" || tipo == "01" || tipo == "10" || tipo == "21" ||
                                tipo == "24" || tipo == "90" || tipo == "91")) {
      r.DadosLotacaoNrInsc.clear();
      r.DadosLotacaoTpInsc.clear();
    }
    // The company's own allocation pays no other entities.
    if (comCodTercs.count(&r) && (tipo == "1" || tipo == "01")) r.fPasLotacaocodTercs = "0000";
    // The partial contractor is kept as given: its builder asks for the keys the layout requires of
    // it, never dropping the values given.
  }
  return n;
}
