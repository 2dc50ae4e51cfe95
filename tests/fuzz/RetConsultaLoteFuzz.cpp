// The reader of the lot-consultation answer, with the totalizers it carries (RespostaFuzz.h).
#include "RespostaFuzz.h"
#include "esocial/pcesRetConsultaLote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::LerResposta<TRetConsultaLote>(data, size); }
