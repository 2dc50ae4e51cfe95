// The reader of "S1035.ini": the public careers. The file has no sections of its own: each key is
// named as the property it fills ("id", "IdeEventoTpAmb" ... "NovaValidadeFimValid"), under any
// section, and the values are stored as read into RegistroTS1035.
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1035.h"

int TFolha::LerIniS1035(const std::string& Caminho) {
  using folhaini::Campo;
  using R = TS1035;
  folhaini::TEsquemaIni<R> esquema;
  esquema.QualquerSecao = true;
  esquema.Campos = folhaini::CamposCabecalhoPlano<R>();
  esquema.Campos.insert(esquema.Campos.end(), {
      Campo("", "ideCarreiracodCarreira", &R::ideCarreiracodCarreira),
      Campo("", "ideCarreiraIniValid", &R::ideCarreiraIniValid),
      Campo("", "ideCarreirafimValid", &R::ideCarreirafimValid),
      Campo("", "dadosCarreiradscCarreira", &R::dadosCarreiradscCarreira),
      Campo("", "dadosCarreiraleiCarr", &R::dadosCarreiraleiCarr),
      Campo("", "dadosCarreiradtLeiCarr", &R::dadosCarreiradtLeiCarr),
      Campo("", "dadosCarreirasitCarr", &R::dadosCarreirasitCarr),
      Campo("", "NovaValidadeiniValid", &R::NovaValidadeiniValid),
      Campo("", "NovaValidadeFimValid", &R::NovaValidadeFimValid),
  });
  return folhaini::LerArquivoIniUnico(FJanela, Caminho, esquema, RegistroTS1035, VetorTS1035);
}
