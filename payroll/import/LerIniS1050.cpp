// The reader of "S1050.ini": the employer's work schedules into VetorTS1050.
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1050.h"

// Describes the layout as data: a root section, the prefix of a numbered group and a table of
// section, key and TS1050 member. The last statement passes it all to folhaini::LerArquivoIniVetor
// and returns that call's int unchanged, so the schema must be complete by then.
int TFolha::LerIniS1050(const std::string& Caminho) {
  using folhaini::Campo;
  using folhaini::trBarraParaHifen;
  using folhaini::trSemBrancos;
  using R = TS1050;
  folhaini::TEsquemaIni<R> esquema;
  esquema.Raiz = "[evtTabHorTur]";
  // The prefix stops before the number and the closing bracket, so it fits 01 as well as a later
  // number such as 02. The table has interval entries for [horarioIntervalo01] only, since the
  // record is given one set of interval fields.
  esquema.GruposLidosUmaVez = {"[HORARIOINTERVALO"};
  // A misspelt member stops the build, while a misspelt section or key is only a string and still
  // compiles, so check those against the file.
  esquema.Campos = {
      Campo("[evtTabHorTur]", "id", &R::id),
      Campo("[evtTabHorTur]", "sequencial", &R::sequencial),
      Campo("[evtTabHorTur]", "ModoLancamento", &R::ModoLancamento, trSemBrancos),
      Campo("[ideEvento]", "TpAmb", &R::IdeEventoTpAmb),
      Campo("[ideEvento]", "ProcEmi", &R::IdeEventoProcEmi),
      Campo("[ideEvento]", "VerProc", &R::IdeEventoVerProc),
      Campo("[ideEmpregador]", "TpInsc", &R::IdeEmpregadorTpInsc),
      Campo("[ideEmpregador]", "NrInsc", &R::IdeEmpregadorNrInsc, trSemBrancos),
      Campo("[ideHorContratual]", "codHorContrat", &R::ideHorContratualcodHorContrat),
      Campo("[ideHorContratual]", "IniValid", &R::ideHorContratualIniValid, trBarraParaHifen),
      Campo("[ideHorContratual]", "FimValid", &R::ideHorContratualFimValid, trBarraParaHifen),
      Campo("[dadosHorContratual]", "hrSaida", &R::dadosHorContratualhrSaida),
      Campo("[dadosHorContratual]", "perHorFlexivel", &R::dadosHorContratualperHorFlexivel),
      Campo("[dadosHorContratual]", "hrEntr", &R::dadosHorContratualhrEntr),
      Campo("[dadosHorContratual]", "durJornada", &R::dadosHorContratualdurJornada),
      Campo("[horarioIntervalo01]", "iniInterv", &R::horarioIntervaloiniInterv),
      Campo("[horarioIntervalo01]", "termInterv", &R::horarioIntervalotermInterv),
      Campo("[horarioIntervalo01]", "tpInterv", &R::horarioIntervalotpInterv),
      Campo("[horarioIntervalo01]", "durInterv", &R::horarioIntervalodurInterv),
      Campo("[NovaValidade]", "IniValid", &R::NovaValidadeIniValid, trBarraParaHifen),
      Campo("[NovaValidade]", "FimValid", &R::NovaValidadeFimValid, trBarraParaHifen),
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS1050);
}
