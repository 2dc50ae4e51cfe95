// The reader of "S1060.ini": the employer's work environments into VetorTS1060.
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1060.h"

// Sets up the schema that folhaini::LerArquivoIniVetor follows to fill VetorTS1060: the root
// section, the prefix of the numbered risk group and the table of keys. The schema is local to the
// call, and the call's int goes back to the caller as it is.
int TFolha::LerIniS1060(const std::string& Caminho) {
  using folhaini::Campo;
  using folhaini::trBarraParaHifen;
  using folhaini::trSemBrancos;
  using R = TS1060;
  folhaini::TEsquemaIni<R> esquema;
  esquema.Raiz = "[evtTabAmbiente]";
  // This prefix has no digits, while the table spells the section with three, [fatorRisco001].
  // Only that first number has an entry, for codFatRis.
  esquema.GruposLidosUmaVez = {"[FATORRISCO"};
  // TpInsc and NrInsc appear under [ideEmpregador] and again under [dadosAmbiente], with separate
  // members for each, so neither key can be told by its name alone.
  esquema.Campos = {
      Campo("[evtTabAmbiente]", "id", &R::id),
      Campo("[evtTabAmbiente]", "sequencial", &R::sequencial),
      Campo("[evtTabAmbiente]", "ModoLancamento", &R::ModoLancamento, trSemBrancos),
      Campo("[ideEvento]", "TpAmb", &R::IdeEventoTpAmb),
      Campo("[ideEvento]", "ProcEmi", &R::IdeEventoProcEmi),
      Campo("[ideEvento]", "VerProc", &R::IdeEventoVerProc),
      Campo("[ideEmpregador]", "TpInsc", &R::IdeEmpregadorTpInsc),
      Campo("[ideEmpregador]", "NrInsc", &R::IdeEmpregadorNrInsc, trSemBrancos),
      Campo("[ideAmbiente]", "codAmb", &R::ideAmbientecodAmb),
      Campo("[ideAmbiente]", "IniValid", &R::ideAmbienteIniValid, trBarraParaHifen),
      Campo("[ideAmbiente]", "FimValid", &R::ideAmbienteFimValid, trBarraParaHifen),
      Campo("[dadosAmbiente]", "dscAmb", &R::dadosAmbientedscAmb),
      Campo("[dadosAmbiente]", "localAmb", &R::dadosAmbientelocalAmb),
      Campo("[dadosAmbiente]", "TpInsc", &R::dadosAmbienteTpInsc),
      Campo("[dadosAmbiente]", "NrInsc", &R::dadosAmbienteNrInsc),
      Campo("[fatorRisco001]", "codFatRis", &R::fatorRiscocodFatRis),
      Campo("[NovaValidade]", "IniValid", &R::NovaValidadeIniValid, trBarraParaHifen),
      Campo("[NovaValidade]", "FimValid", &R::NovaValidadeFimValid, trBarraParaHifen),
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS1060);
}
