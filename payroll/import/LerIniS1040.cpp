// The reader of "S1040.ini": the employer's functions into VetorTS1040.
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1040.h"

// Builds a table that ties a section and key of the file to a member of TS1040, then hands it with
// the path and FJanela to folhaini::LerArquivoIniVetor, which fills VetorTS1040. No line of the
// file is parsed here, so reading one more key takes one more Campo entry, added before that call.
int TFolha::LerIniS1040(const std::string& Caminho) {
  using folhaini::Campo;
  using folhaini::trBarraParaHifen;
  using folhaini::trSemBrancos;
  using R = TS1040;
  folhaini::TEsquemaIni<R> esquema;
  esquema.Raiz = "[evtTabFuncao]";
  // IniValid and FimValid occur under both [ideFuncao] and [NovaValidade], so the section is what
  // keeps the two periods apart in the record.
  esquema.Campos = {
      Campo("[evtTabFuncao]", "id", &R::id),
      Campo("[evtTabFuncao]", "sequencial", &R::sequencial),
      Campo("[evtTabFuncao]", "ModoLancamento", &R::ModoLancamento, trSemBrancos),
      Campo("[ideEvento]", "TpAmb", &R::IdeEventoTpAmb),
      Campo("[ideEvento]", "ProcEmi", &R::IdeEventoProcEmi),
      Campo("[ideEvento]", "VerProc", &R::IdeEventoVerProc),
      Campo("[ideEmpregador]", "TpInsc", &R::IdeEmpregadorTpInsc),
      Campo("[ideEmpregador]", "NrInsc", &R::IdeEmpregadorNrInsc, trSemBrancos),
      Campo("[NovaValidade]", "IniValid", &R::NovaValidadeIniValid, trBarraParaHifen),
      Campo("[NovaValidade]", "FimValid", &R::NovaValidadeFimValid, trBarraParaHifen),
      Campo("[dadosFuncao]", "codCBO", &R::DadosFuncaocodCBO),
      Campo("[dadosFuncao]", "dscFuncao", &R::DadosFuncaodscFuncao),
      Campo("[ideFuncao]", "CodFuncao", &R::IdeFuncaoCodFuncao),
      Campo("[ideFuncao]", "IniValid", &R::IdeFuncaoIniValid, trBarraParaHifen),
      Campo("[ideFuncao]", "FimValid", &R::IdeFuncaoFimValid, trBarraParaHifen),
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS1040);
}
