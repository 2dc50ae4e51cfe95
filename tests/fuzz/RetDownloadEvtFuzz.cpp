// The reader of the event-download answer (RespostaFuzz.h).
#include "RespostaFuzz.h"
#include "esocial/pcesRetDownloadEvt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::LerResposta<TRetDownloadEvt>(data, size); }
