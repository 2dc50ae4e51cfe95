// The six totalizer readers (S-5001, S-5002, S-5003, S-5011, S-5012, S-5013). The first byte picks
// the reader, the rest is the event. Property: a reader raises nothing at all (an error stops the
// reading and is kept), and a UTF-8 event gives a UTF-8 error text.
#include "FuzzSupport.h"
#include "esocial/pcesTotalizadores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kTipos[] = {"S5001", "S5002", "S5003", "S5011", "S5012", "S5013"};
  std::unique_ptr<TTotalizador> t = CriarTotalizador(kTipos[data[0] % 6]);
  fuzz::Exigir(t != nullptr, "every kind has its reader");
  const std::string texto = fuzz::Texto(data + 1, size - 1);
  t->SetXml(texto);
  fuzz::Utf8Preservado(texto, t->ErroLeitura(), "reading error text");
  return 0;
}
