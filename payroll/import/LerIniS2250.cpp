// The readers of "S2250.ini" (the prior notices into VetorTS2250) and "S2260.ini" (the calls to
// intermittent work, only counted). Both files, like "S2230.ini", have the root "[evtAfastTemp]".
#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US2250.h"

namespace {

const char* const kRaiz = "[evtAfastTemp]";

}  // namespace

int TFolha::LerIniS2250(const std::string& Caminho) {
  using T = TS2250;
  using folhaini::Campo;
  using folhaini::CampoComo;
  using folhaini::OrdinalDoCodigo;
  using folhaini::trVazioSeBrancos;

  folhaini::TEsquemaIni<T> esquema;
  esquema.Ordem = folhaini::osLinhaAnterior;
  esquema.Raiz = kRaiz;
  esquema.Campos = {
      Campo(kRaiz, "sequencial", &T::sequencial),
      Campo(kRaiz, "cancelamento", &T::cancelamento),
      CampoComo("[ideEvento]", "indRetif", &T::indRetif, [](std::string_view v) { return OrdinalDoCodigo(v, 1, 2, "0"); }),
      Campo("[ideEvento]", "NrRecibo", &T::NrRecibo, trVazioSeBrancos),
      Campo("[ideEvento]", "TpAmb", &T::TpAmb),
      Campo("[ideEvento]", "ProcEmi", &T::ProcEmi),
      Campo("[ideEvento]", "VerProc", &T::VerProc),
      Campo("[ideEmpregador]", "TpInsc", &T::TpInsc),
      Campo("[ideEmpregador]", "NrInsc", &T::NrInsc),
      Campo("[ideVinculo]", "CpfTrab", &T::CpfTrab),
      Campo("[ideVinculo]", "NisTrab", &T::NisTrab),
      Campo("[ideVinculo]", "Matricula", &T::Matricula, trVazioSeBrancos),
      Campo("[detAvPrevio]", "dtAvPrv", &T::dtAvPrv),
      Campo("[detAvPrevio]", "dtPrevDeslig", &T::dtPrevDeslig),
      // An empty kind or reason stays empty: the builder reports it, nothing is invented.
      CampoComo("[detAvPrevio]", "tpAvPrevio", &T::tpAvPrevio, [](std::string_view v) { return OrdinalDoCodigo(v, 1, 5); }),
      Campo("[detAvPrevio]", "observacao", &T::observacao, trVazioSeBrancos),
      Campo("[CancAvPrevio]", "dtCancAvPrv", &T::dtCancAvPrv),
      CampoComo("[CancAvPrevio]", "mtvCancAvPrevio", &T::mtvCancAvPrevio,
                [](std::string_view v) { return OrdinalDoCodigo(v, 1, 4); }),
      // The notice and its cancellation share one note: the later line wins.
      Campo("[CancAvPrevio]", "observacao", &T::observacao, trVazioSeBrancos),
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS2250);
}

int TFolha::LerIniS2260(const std::string& Caminho) {
  int raizes = 0;
  for (const std::string& linha : folhaini::LerLinhasArquivo(Caminho))
    if (folhaini::Maiusculas(folhaini::SemBrancosNasPontas(linha)) == folhaini::Maiusculas(kRaiz)) ++raizes;
  return raizes;
}
