// The readers of "S2250.ini" (the prior notices into VetorTS2250) and "S2260.ini" (the calls to
// intermittent work, only counted). Both files, like "S2230.ini", have the root "[evtAfastTemp]".
#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US2250.h"

namespace {

const char* const kRaiz = "[evtAfastTemp]";

// The kind of notice: the payroll's 1 to 5 give the number less one, 6 (a kind of the eSocial tables)
// its own ordinal "4"; a value of blanks only is empty (the builder reports it, no kind is invented);
// any other value as read, for the builder to refuse (0, which would read as an ordinal, is refused
// here).
std::string TpAvPrevio(std::string_view v) {
  return folhaini::ListadoOuComoEsta(v, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 4}},
                                     "1 a 6");
}

// The reason of a cancellation: the payroll's 1 to 4 give the number less one, 9 ("other", a reason of
// the eSocial tables) its own ordinal "3"; a value of blanks only is empty; any other value (5, which
// no reason of the list has, included) as read, for the builder to refuse.
std::string MtvCancAvPrevio(std::string_view v) {
  return folhaini::ListadoOuComoEsta(v, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {9, 3}}, "1 a 4, 9");
}

}  // namespace

int TFolha::LerIniS2250(const std::string& Caminho) {
  using T = TS2250;
  using folhaini::Campo;
  using folhaini::CampoComo;

  folhaini::TEsquemaIni<T> esquema;
  esquema.Ordem = folhaini::osLinhaAnterior;
  esquema.Raiz = kRaiz;
  esquema.Campos = {
      Campo(kRaiz, "sequencial", &T::sequencial),
      Campo(kRaiz, "cancelamento", &T::cancelamento),
      CampoComo("[ideEvento]", "indRetif", &T::indRetif, folhaini::IndRetif),
      Campo("[ideEvento]", "NrRecibo", &T::NrRecibo),
      Campo("[ideEvento]", "TpAmb", &T::TpAmb),
      Campo("[ideEvento]", "ProcEmi", &T::ProcEmi),
      Campo("[ideEvento]", "VerProc", &T::VerProc),
      Campo("[ideEmpregador]", "TpInsc", &T::TpInsc),
      Campo("[ideEmpregador]", "NrInsc", &T::NrInsc),
      Campo("[ideVinculo]", "CpfTrab", &T::CpfTrab),
      Campo("[ideVinculo]", "NisTrab", &T::NisTrab),
      Campo("[ideVinculo]", "Matricula", &T::Matricula),
      Campo("[detAvPrevio]", "dtAvPrv", &T::dtAvPrv),
      Campo("[detAvPrevio]", "dtPrevDeslig", &T::dtPrevDeslig),
      CampoComo("[detAvPrevio]", "tpAvPrevio", &T::tpAvPrevio, TpAvPrevio),
      Campo("[detAvPrevio]", "observacao", &T::observacao),
      Campo("[CancAvPrevio]", "dtCancAvPrv", &T::dtCancAvPrv),
      CampoComo("[CancAvPrevio]", "mtvCancAvPrevio", &T::mtvCancAvPrevio, MtvCancAvPrevio),
      // The notice and its cancellation share one note: the later line wins.
      Campo("[CancAvPrevio]", "observacao", &T::observacao),
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS2250);
}

int TFolha::LerIniS2260(const std::string& Caminho) {
  int raizes = 0;
  const folhaini::TTextoEmLinhas texto = folhaini::LerTextoEmLinhas(Caminho);
  for (std::string_view linha : texto.Linhas)
    if (folhaini::Maiusculas(folhaini::SemBrancosNasPontas(linha)) == folhaini::Maiusculas(kRaiz)) ++raizes;
  // A file without any call still counts one, as every reader's empty file does.
  return raizes > 0 ? raizes : 1;
}
