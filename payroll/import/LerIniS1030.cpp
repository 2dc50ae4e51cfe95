// The reader of "S1030.ini": the employer's job positions into VetorTS1030.
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1030.h"

// Loads job positions from an INI file into VetorTS1030. A table pairs sections and keys with
// members of TS1030, and LerArquivoIniVetor reads the file through it. Every entry is a plain copy
// or a named text conversion, so nothing is computed or checked here, and the id is the file's
// own, unlike in the S1010 reader.
int TFolha::LerIniS1030(const std::string& Caminho) {
  using folhaini::Campo;
  using folhaini::trBarraParaHifen;
  using folhaini::trSemBrancos;
  using R = TS1030;
  folhaini::TEsquemaIni<R> esquema;
  esquema.Raiz = "[evtTabCargo]";
  // No entry names a numbered section, so GruposLidosUmaVez is left unset. The validity dates go
  // from "/" to "-", as "2024/01" to "2024-01", while dtLei is copied without conversion.
  esquema.Campos = {
      Campo("[evtTabCargo]", "id", &R::id),
      Campo("[evtTabCargo]", "sequencial", &R::sequencial),
      Campo("[evtTabCargo]", "ModoLancamento", &R::ModoLancamento, trSemBrancos),
      Campo("[ideEvento]", "TpAmb", &R::IdeEventoTpAmb),
      Campo("[ideEvento]", "ProcEmi", &R::IdeEventoProcEmi),
      Campo("[ideEvento]", "VerProc", &R::IdeEventoVerProc),
      Campo("[ideEmpregador]", "TpInsc", &R::IdeEmpregadorTpInsc),
      Campo("[ideEmpregador]", "NrInsc", &R::IdeEmpregadorNrInsc, trSemBrancos),
      Campo("[ideCargo]", "CodCargo", &R::IdeCargoCodCargo),
      Campo("[ideCargo]", "IniValid", &R::IdeCargoIniValid, trBarraParaHifen),
      Campo("[ideCargo]", "FimValid", &R::IdeCargoFimValid, trBarraParaHifen),
      Campo("[dadosCargo]", "codCBO", &R::DadosCargocodCBO),
      Campo("[dadosCargo]", "nmCargo", &R::DadosCargonmCargo),
      Campo("[cargoPublico]", "acumCargo", &R::cargoPublicoacumCargo),
      Campo("[cargoPublico]", "dedicExcl", &R::cargoPublicodedicExcl),
      Campo("[cargoPublico]", "contagemEsp", &R::cargoPublicocontagemEsp),
      Campo("[leiCargo]", "nrLei", &R::cargoPublicoleiCargonrLei),
      Campo("[leiCargo]", "dtLei", &R::cargoPublicoleiCargodtLei),
      Campo("[leiCargo]", "sitCargo", &R::cargoPublicoleiCargositCargo),
      Campo("[NovaValidade]", "IniValid", &R::NovaValidadeIniValid, trBarraParaHifen),
      Campo("[NovaValidade]", "FimValid", &R::NovaValidadeFimValid, trBarraParaHifen),
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS1030);
}
