// The component's INI event reader: an INI text handed to the event set, which gives it to the
// reader of the kind the text shows. Only INI content is fed (a text that is not INI would be
// taken as the name of a file). No certificate is configured, so a text that reads as an event
// stops at signing with the component's own error. Property: only the program's own exceptions
// leave the reader.
#include "FuzzSupport.h"
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "framework/ZIDiXmlUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto = fuzz::Texto(data, size);
  if (!TextoEhIni(texto)) return 0;
  static TROZodIvavuv* componente = [] {
    auto* c = new TROZodIvavuv();  // one for the whole run
    c->Configuracoes()->Arquivos()->Salvar = false;
    c->Configuracoes()->Geral()->Salvar = false;
    return c;
  }();
  fuzz::SoExcecoesDoPrograma([&] { componente->Eventos()->LoadFromStringINI(texto); });
  componente->Eventos()->Clear();
  return 0;
}
