// The reader of the event-download answer. Property: only the program's own exceptions
// leave it, and a UTF-8 answer gives a UTF-8 status text.
#include "FuzzSupport.h"
#include "esocial/pcesRetDownloadEvt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto = fuzz::Texto(data, size);
  TRetDownloadEvt r;
  r.Leitor.Arquivo = texto;
  fuzz::SoExcecoesDoPrograma([&] { r.LerXml(); });
  fuzz::Utf8Preservado(texto, r.Status.descResposta, "status text");
  return 0;
}
