#pragma once
// The official schemas as published (ESOCIAL_SHARED_SCHEMAS): the folder of each layout.
#include <string>

#include "esocial/pcesConversaoeSocial.h"

namespace testing_support {

// The official folder of a layout's event schemas ("v02_05_00" ...).
inline std::string PastaOficial(TVersaoeSocial v) {
  switch (v) {
    case ve02_04_01: return "v02_04_01";
    case ve02_04_02: return "v02_04_02";
    case ve02_05_00: return "v02_05_00";
    default: return "v_S_01_00_00";
  }
}

}  // namespace testing_support
