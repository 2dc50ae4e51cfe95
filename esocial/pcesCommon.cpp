#include "esocial/pcesCommon.h"

void VerificarIndiceLista(int Index, int Count) {
  if (Index < 0 || Index >= Count) throw EArgumentOutOfRange();
}
