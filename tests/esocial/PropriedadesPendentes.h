#pragma once
// The violations of the INI properties still known: each awaits its fix in the INI readers. The
// property tests fail on a violation that is neither here nor in the exceptions table, and on a row
// here that no longer occurs in one of its layouts: the list only shrinks. Written by
// scripts/propriedades-pendentes.py from the tests' report; regenerate it after a reader fix lands.
// One row per property, fixture, section, key and class, with the layouts where it occurs.

#include <vector>

namespace propriedades {

struct TPendente {
  const char* propriedade;  // "P1" (a key removed or emptied), "P2" (a code out of its list), "P7" (a section removed)
  const char* fixture;
  const char* secao;
  const char* chave;
  const char* leiautes;  // blank-separated
  const char* classe;    // "default", "drop", "code", "other", "schema", "lost", "refusal"
};

inline const std::vector<TPendente> kPendentes = {
    // BEGIN-PENDENTES
    // END-PENDENTES
};

// The keys a reader reads that no INI fixture gives yet (by kind, "*" for a shared reader's key,
// the key in lower case): each awaits a fixture that gives it. The test fails on a key read that is
// neither given nor here, and on a row here that a fixture now gives.
struct TChaveSemFixture {
  const char* tipo;
  const char* chave;
};

inline const std::vector<TChaveSemFixture> kChavesSemFixture = {
    // BEGIN-SEM-FIXTURE
    // END-SEM-FIXTURE
};

}  // namespace propriedades
