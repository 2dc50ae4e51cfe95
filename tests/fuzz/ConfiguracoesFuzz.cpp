// The settings file: an INI text read into the component's settings (every group, the secrets
// scrambled with the INI key included) and written back. Property: only the program's own
// exceptions leave the reader, and settings written and read again read the same.
#include "FuzzSupport.h"
#include "esocial/ROZodIvavuv.h"
#include "platform/IniFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto = fuzz::Texto(data, size);
  TROZodIvavuv componente;
  TMemIniFile ini;
  ini.SetText(texto);
  fuzz::SoExcecoesDoPrograma([&] {
    componente.Configuracoes()->LerIni(ini);
    TMemIniFile gravado;
    componente.Configuracoes()->GravarIni(gravado);
    TROZodIvavuv outro;
    outro.Configuracoes()->LerIni(gravado);
    TMemIniFile deNovo;
    outro.Configuracoes()->GravarIni(deNovo);
    fuzz::Exigir(deNovo.Text() == gravado.Text(), "settings written and read again read the same");
  });
  return 0;
}
