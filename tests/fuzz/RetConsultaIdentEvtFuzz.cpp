// The reader of the event-identifier consultation answer (RespostaFuzz.h).
#include "RespostaFuzz.h"
#include "esocial/pcesRetConsultaIdentEvt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::LerResposta<TRetConsultaIdentEvt>(data, size); }
