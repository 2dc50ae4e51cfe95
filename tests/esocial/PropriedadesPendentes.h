#pragma once
// The violations of the INI properties still known: each awaits its fix in the INI readers. The
// property tests fail on a violation that is neither here nor in the exceptions table, and on a row
// here that no longer occurs in one of its layouts: the list only shrinks. Written by
// scripts/propriedades-pendentes.py from the tests' report; regenerate it after a reader fix lands.
// One row per property, fixture, section, key and class, with the layouts where it occurs.

#include <vector>

namespace propriedades {

struct TPendente {
  const char* propriedade;  // "P1" (a key removed or emptied), "P2" (a code out of its list)
  const char* fixture;
  const char* secao;
  const char* chave;
  const char* leiautes;  // blank-separated
  const char* classe;    // "default", "drop", "code", "other", "schema"
};

inline const std::vector<TPendente> kPendentes = {
    // BEGIN-PENDENTES
    // END-PENDENTES
};

}  // namespace propriedades
