// The reader of "S2190.ini": the preliminary admissions into VetorTS2190.
#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US2190.h"

// Builds a table tying section and key pairs to members of TS2190, then passes it with the path to
// the shared reader, whose result is returned unchanged.
int TFolha::LerIniS2190(const std::string& Caminho) {
  using T = TS2190;
  using folhaini::Campo;

  folhaini::TEsquemaIni<T> esquema;
  esquema.Ordem = folhaini::osLinhaAnterior;
  esquema.Raiz = "[evtAdmPrelim]";
  // ProcEmi is converted by OrdinalProcEmi and NrInsc asks for trSemBrancos; the other rows name
  // no treatment, so they take Campo's default, dates included.
  esquema.Campos = {
      Campo("[evtAdmPrelim]", "sequencial", &T::sequencial),
      Campo("[ideEvento]", "TpAmb", &T::TpAmb),
      folhaini::CampoComo("[ideEvento]", "ProcEmi", &T::ProcEmi, folhaini::OrdinalProcEmi),
      Campo("[ideEvento]", "VerProc", &T::VerProc),
      Campo("[ideEmpregador]", "TpInsc", &T::TpInsc),
      Campo("[ideEmpregador]", "NrInsc", &T::NrInsc, folhaini::trSemBrancos),
      Campo("[infoRegPrelim]", "cpfTrab", &T::CpfTrab),
      Campo("[infoRegPrelim]", "dtNascto", &T::DtNascto),
      Campo("[infoRegPrelim]", "dtAdm", &T::DtAdm),
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS2190);
}
