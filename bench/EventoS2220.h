#pragma once
// The event the signing benchmarks sign: the S-2220 test fixture as the XML writer produces it,
// on one line without indentation.
#include <string>

#include "support/TestPki.h"

inline std::string EventoS2220() {
  std::string indentado =
      testpki::ReadFileBytes(std::string(ESOCIAL_SOURCE_DIR) + "/tests/fixtures/esocial/S-2220-evtMonit.xml");
  std::string r;
  bool entreTags = false;
  for (char c : indentado) {
    if (c == '\n' || c == '\r') {
      entreTags = true;
      continue;
    }
    if (entreTags && c == ' ') continue;
    entreTags = false;
    r += c;
  }
  return r;
}
