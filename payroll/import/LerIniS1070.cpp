// The reader of "S1070.ini": the employer's proceedings into VetorTS1070. Dates are kept as read.
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1070.h"

// Maps the sections of a proceeding to the members of TS1070 and leaves the reading to
// folhaini::LerArquivoIniVetor, which receives the finished schema and VetorTS1070. Its int is
// returned unchanged.
int TFolha::LerIniS1070(const std::string& Caminho) {
  using folhaini::Campo;
  using folhaini::trSemBrancos;
  using R = TS1070;
  folhaini::TEsquemaIni<R> esquema;
  // The root is also the section of id, sequencial and ModoLancamento below, so a change of its
  // name has to be made in those entries too.
  esquema.Raiz = "[evtTabProcesso]";
  esquema.GruposLidosUmaVez = {"[INFOSUSP"};
  // The keys under [dadosProcJud] repeat the group in their own text, as in DadosProcJudUfVara,
  // while those under [dadosProc] do not, as in indMatProc. The validity entries take no
  // trBarraParaHifen, unlike those of S1040, S1050 and S1060, so code that handles periods from
  // several tables must not count on one separator.
  esquema.Campos = {
      Campo("[evtTabProcesso]", "id", &R::id),
      Campo("[evtTabProcesso]", "sequencial", &R::sequencial),
      Campo("[evtTabProcesso]", "ModoLancamento", &R::ModoLancamento, trSemBrancos),
      Campo("[ideEvento]", "TpAmb", &R::IdeEventoTpAmb),
      Campo("[ideEvento]", "ProcEmi", &R::IdeEventoProcEmi),
      Campo("[ideEvento]", "VerProc", &R::IdeEventoVerProc),
      Campo("[ideEmpregador]", "TpInsc", &R::IdeEmpregadorTpInsc),
      Campo("[ideEmpregador]", "NrInsc", &R::IdeEmpregadorNrInsc, trSemBrancos),
      Campo("[infoSusp01]", "codSusp", &R::infoSuspcodSusp),
      Campo("[infoSusp01]", "indSusp", &R::infoSuspindSusp),
      Campo("[infoSusp01]", "dtDecisao", &R::infoSuspdtDecisao),
      Campo("[infoSusp01]", "indDeposito", &R::infoSuspindDeposito),
      Campo("[ideProcesso]", "tpProc", &R::IdeProcessotpProc),
      Campo("[ideProcesso]", "nrProc", &R::IdeProcessonrProc),
      Campo("[ideProcesso]", "IniValid", &R::IdeProcessoIniValid),
      Campo("[ideProcesso]", "FimValid", &R::IdeProcessoFimValid),
      Campo("[dadosProc]", "IndAutoria", &R::DadosProcIndAutoria),
      Campo("[dadosProc]", "indMatProc", &R::DadosProcindMatProc),
      Campo("[dadosProcJud]", "DadosProcJudUfVara", &R::DadosProcJudUfVara),
      Campo("[dadosProcJud]", "DadosProcJudcodMunic", &R::DadosProcJudcodMunic),
      Campo("[dadosProcJud]", "DadosProcJudIdVara", &R::DadosProcJudIdVara),
      Campo("[NovaValidade]", "IniValid", &R::NovaValidadeIniValid),
      Campo("[NovaValidade]", "FimValid", &R::NovaValidadeFimValid),
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS1070);
}
