// The reader of the lot-send answer (RespostaFuzz.h).
#include "RespostaFuzz.h"
#include "esocial/pcesRetEnvioLote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::LerResposta<TRetEnvioLote>(data, size); }
