// The reader of "S1010.ini": the employer's pay items (rubricas) into VetorTS1010.
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1010.h"

// Loads pay items from an INI file into VetorTS1010 by describing the file rather than parsing it.
// The table built here pairs sections and keys with members of TS1010, and LerArquivoIniVetor does
// the reading, calling the handlers as it meets their keys. The record's id is the exception to
// copying: the file's value is ignored and ProximoIdEvento supplies a new one.
int TFolha::LerIniS1010(const std::string& Caminho) {
  using folhaini::Campo;
  using folhaini::trBarraParaHifen;
  using folhaini::trSemBrancos;
  using R = TS1010;
  folhaini::TEsquemaIni<R> esquema;
  // The root is the section that carries the id, sequence and mode of a record. The S1000 reader,
  // which fills a single record, names none.
  esquema.Raiz = "[evtTabRubrica]";
  // These are stems of numbered groups, and the table maps just the "01" section of each. A
  // further group of this kind needs both its stem here and its fields below.
  esquema.GruposLidosUmaVez = {"[IDEPROCESSOCP", "[IDEPROCESSOIRRF", "[IDEPROCESSOFGTS", "[IDEPROCESSOSIND"};
  // TpAmb fills two members from one value, so they must be kept equal. trBarraParaHifen turns
  // "2024/01" into "2024-01". trSemBrancos is given to codes such as natRubr, but not to dscRubr
  // and observacao, whose words need their blanks.
  esquema.Campos = {
      {"[evtTabRubrica]", "ID", [this](R& r, std::string_view) { r.id = ProximoIdEvento(); }},
      Campo("[evtTabRubrica]", "Sequencial", &R::Sequencial),
      Campo("[evtTabRubrica]", "ModoLancamento", &R::ModoLancamento, trSemBrancos),
      {"[ideEvento]", "TpAmb", [](R& r, std::string_view v) { r.IdeEventoTpAmb = r.TpAmb = std::string(v); }},
      Campo("[ideEvento]", "ProcEmi", &R::IdeEventoProcEmi),
      Campo("[ideEvento]", "VerProc", &R::IdeEventoVerProc),
      Campo("[ideEmpregador]", "TpInsc", &R::IdeEmpregadorTpInsc),
      Campo("[ideEmpregador]", "NrInsc", &R::IdeEmpregadorNrInsc),
      Campo("[ideRubrica]", "CodRubr", &R::IdeRubricaCodRubr),
      Campo("[ideRubrica]", "ideTabRubr", &R::IdeRubricaideTabRubr),
      Campo("[ideRubrica]", "IniValid", &R::IdeRubricaIniValid, trBarraParaHifen),
      Campo("[ideRubrica]", "FimValid", &R::IdeRubricaFimValid, trBarraParaHifen),
      Campo("[dadosRubrica]", "RepDSR", &R::DadosRubricaRepDSR),
      Campo("[dadosRubrica]", "repAviso", &R::DadosRubricarepAviso),
      Campo("[dadosRubrica]", "Rep13", &R::DadosRubricaRep13),
      Campo("[dadosRubrica]", "RepFerias", &R::DadosRubricaRepFerias),
      Campo("[dadosRubrica]", "dscRubr", &R::DadosRubricadscRubr),
      Campo("[dadosRubrica]", "natRubr", &R::DadosRubricanatRubr, trSemBrancos),
      Campo("[dadosRubrica]", "tpRubr", &R::DadosRubricatpRubr),
      Campo("[dadosRubrica]", "codIncCP", &R::DadosRubricacodIncCP, trSemBrancos),
      Campo("[dadosRubrica]", "codIncIRRF", &R::DadosRubricacodIncIRRF, trSemBrancos),
      Campo("[dadosRubrica]", "codIncFGTS", &R::DadosRubricacodIncFGTS, trSemBrancos),
      Campo("[dadosRubrica]", "codIncSIND", &R::DadosRubricacodIncSIND, trSemBrancos),
      Campo("[dadosRubrica]", "observacao", &R::DadosRubricaobservacao),
      Campo("[ideProcessoCP01]", "tpProc", &R::IdeProcessoCPtpProc),
      Campo("[ideProcessoCP01]", "nrProc", &R::IdeProcessoCPnrProc),
      Campo("[ideProcessoCP01]", "ExtDecisao", &R::IdeProcessoCPExtDecisao),
      Campo("[ideProcessoCP01]", "codSusp", &R::IdeProcessoCPcodSusp),
      Campo("[IdeProcessoIRRF01]", "codSusp", &R::IdeProcessoIRRFcodSusp),
      Campo("[IdeProcessoIRRF01]", "nrProc", &R::IdeProcessoIRRFnrProc),
      Campo("[ideProcessoFGTS01]", "nrProc", &R::IdeProcessoFGTSnrProc),
      Campo("[ideProcessoFGTS01]", "codSusp", &R::IdeProcessoFGTScodSusp),
      Campo("[ideProcessoSIND01]", "nrProc", &R::IdeProcessoSINDnrProc),
      Campo("[ideProcessoSIND01]", "codSusp", &R::IdeProcessoSINDcodSusp),
      Campo("[novaValidade]", "IniValid", &R::NovaValidadeIniValid, trBarraParaHifen),
      Campo("[novaValidade]", "FimValid", &R::NovaValidadeFimValid, trBarraParaHifen),
  };
  // The loader's result is returned unchanged, and no rule is applied to the records afterwards,
  // so any conversion belongs in the table.
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS1010);
}
