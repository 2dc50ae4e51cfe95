#include "framework/ZIDiWinINetReqResp.h"

bool TZIDiWinINetReqResp::SetConnectionSSL() {
  // Nothing to set: the library's own negotiation applies (no trace, no abort check).
  return true;
}
