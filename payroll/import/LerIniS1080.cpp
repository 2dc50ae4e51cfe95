// The reader of "S1080.ini": the port operators. Its keys carry their group in their name and are
// read under any section, as read, into RegistroTS1080.
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1080.h"

int TFolha::LerIniS1080(const std::string& Caminho) {
  using folhaini::Campo;
  using R = TS1080;
  folhaini::TEsquemaIni<R> esquema;
  esquema.QualquerSecao = true;
  esquema.Campos = folhaini::CamposCabecalhoPlano<R>();
  esquema.Campos.insert(esquema.Campos.end(), {
      Campo("", "IdeOperPortuariocnpjOpPortuario", &R::IdeOperPortuariocnpjOpPortuario),
      Campo("", "IdeOperPortuarioIniValid", &R::IdeOperPortuarioIniValid),
      Campo("", "IdeOperPortuarioFimValid", &R::IdeOperPortuarioFimValid),
      Campo("", "DadosOperPortuarioAliqRat", &R::DadosOperPortuarioAliqRat),
      Campo("", "DadosOperPortuarioFap", &R::DadosOperPortuarioFap),
      Campo("", "DadosOperPortuarioAliqRatAjust", &R::DadosOperPortuarioAliqRatAjust),
      Campo("", "NovaValidadeIniValid", &R::NovaValidadeIniValid),
      Campo("", "NovaValidadeFimValid", &R::NovaValidadeFimValid),
  });
  return folhaini::LerArquivoIniUnico(FJanela, Caminho, esquema, RegistroTS1080, VetorTS1080);
}
