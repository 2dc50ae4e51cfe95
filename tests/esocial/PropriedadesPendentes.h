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
    {"P1", "S1207-S10-completo.ini", "dmDev01", "nrBeneficio", "S-1.0", "other"},
    {"P1", "S2300-utf8.ini", "FGTS", "dtOpcFGTS", "2.04.01 2.04.02 2.05.00", "drop"},
    {"P1", "S2300-utf8.ini", "infoDirigenteSindical", "cnpjOrigem", "S-1.0", "other"},
    {"P1", "S2399-01.ini", "ideTrabSemVinculo", "codCateg", "S-1.0", "drop"},
    {"P1", "S2399-07.ini", "ideTrabSemVinculo", "codCateg", "S-1.0", "drop"},
    {"P1", "S2399-07.ini", "infoTSVTermino", "mtvDesligTSV", "2.05.00 S-1.0", "drop"},
    {"P1", "S2399-07.ini", "infoTSVTermino", "mtvDesligTSV", "2.04.01 2.04.02", "other"},
    {"P1", "S2399-S10-completo.ini", "ideTrabSemVinculo", "codCateg", "S-1.0", "drop"},
    {"P1", "S2400-exterior-completo.ini", "infoBeneficio", "dtTerm", "2.04.01 2.04.02 2.05.00", "other"},
    {"P2", "S2299-10.ini", "infoDeslig", "mtvDeslig", "2.04.02 2.05.00", "drop"},
    {"P2", "S2299-11.ini", "infoDeslig", "mtvDeslig", "2.04.02 2.05.00 S-1.0", "drop"},
    {"P2", "S2299-17-cp1252.ini", "infoDeslig", "mtvDeslig", "2.04.02 2.05.00 S-1.0", "drop"},
    {"P2", "S2299-17.ini", "infoDeslig", "mtvDeslig", "2.04.02 2.05.00 S-1.0", "drop"},
    {"P2", "S2299-34.ini", "infoDeslig", "mtvDeslig", "2.04.02 2.05.00 S-1.0", "drop"},
    {"P2", "S2299-36.ini", "infoDeslig", "mtvDeslig", "2.05.00 S-1.0", "drop"},
    {"P2", "S2299-36.ini", "infoDeslig", "mtvDeslig", "2.04.02", "other"},
    {"P2", "S2399-01-semMatricula.ini", "ideTrabSemVinculo", "codCateg", "2.05.00 S-1.0", "drop"},
    {"P2", "S2399-01.ini", "ideTrabSemVinculo", "codCateg", "2.05.00", "drop"},
    {"P2", "S2399-07.ini", "ideTrabSemVinculo", "codCateg", "2.05.00", "drop"},
    {"P2", "S2399-07.ini", "infoTSVTermino", "mtvDesligTSV", "2.05.00 S-1.0", "drop"},
    {"P2", "S2399-07.ini", "infoTSVTermino", "mtvDesligTSV", "2.04.01 2.04.02", "other"},
    {"P2", "S2399-S10-completo.ini", "ideTrabSemVinculo", "codCateg", "2.05.00", "drop"},
    // END-PENDENTES
};

}  // namespace propriedades
