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
    {"P1", "S1000-S10-completo.ini", "evtInfoEmpregador", "ModoLancamento", "S-1.0", "default"},
    {"P1", "S1000-cp1252.ini", "evtInfoEmpregador", "ModoLancamento", "2.04.01 2.04.02 2.05.00 S-1.0", "default"},
    {"P1", "S1000-utf8-bom.ini", "evtInfoEmpregador", "ModoLancamento", "2.04.01 2.04.02 2.05.00 S-1.0", "default"},
    {"P1", "S1000-utf8.ini", "evtInfoEmpregador", "ModoLancamento", "2.04.01 2.04.02 2.05.00 S-1.0", "default"},
    {"P1", "S1020-completo.ini", "evtTabLotacao", "ModoLancamento", "2.04.01 2.04.02 2.05.00 S-1.0", "default"},
    {"P1", "S1030-completo.ini", "evtTabCargo", "ModoLancamento", "2.04.01 2.04.02 2.05.00", "default"},
    {"P1", "S1035-completo.ini", "evtTabCarreira", "ModoLancamento", "2.04.01 2.04.02 2.05.00", "default"},
    {"P1", "S1040-completo.ini", "evtTabFuncao", "ModoLancamento", "2.04.01 2.04.02 2.05.00", "default"},
    {"P1", "S2200-S10-completo.ini", "duracao", "objDet", "S-1.0", "schema"},
    {"P1", "S2200-S10-completo.ini", "ideEstabVinc", "tpInsc", "S-1.0", "default"},
    {"P1", "S2200-cp1252.ini", "duracao", "objDet", "2.05.00 S-1.0", "schema"},
    {"P1", "S2200-cp1252.ini", "ideEstabVinc", "tpInsc", "2.05.00 S-1.0", "default"},
    {"P1", "S2200-cp1252.ini", "trabalhador", "nisTrab", "2.05.00", "schema"},
    {"P1", "S2200-utf8.ini", "duracao", "objDet", "2.05.00 S-1.0", "schema"},
    {"P1", "S2200-utf8.ini", "ideEstabVinc", "tpInsc", "2.05.00 S-1.0", "default"},
    {"P1", "S2200-utf8.ini", "trabalhador", "nisTrab", "2.05.00", "schema"},
    {"P1", "S2206-S10-completo.ini", "duracao", "objDet", "S-1.0", "schema"},
    {"P1", "S2206-utf8.ini", "duracao", "objDet", "2.05.00 S-1.0", "schema"},
    {"P1", "S2206-utf8.ini", "ideVinculo", "nisTrab", "2.05.00", "schema"},
    {"P1", "S2240-completo.ini", "epi0100101", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-completo.ini", "epi0100101", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-completo.ini", "epi0100102", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-completo.ini", "epi0100102", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-completo.ini", "epi0100201", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-completo.ini", "epi0100201", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-completo.ini", "epi0100202", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-completo.ini", "epi0100202", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-completo.ini", "epi0200101", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-completo.ini", "epi0200101", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-completo.ini", "epi0200102", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-completo.ini", "epi0200102", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-completo.ini", "epi0200201", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-completo.ini", "epi0200201", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-completo.ini", "epi0200202", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-completo.ini", "epi0200202", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-cp1252.ini", "epi0100101", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-cp1252.ini", "epi0100101", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-cp1252.ini", "epi0100102", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-cp1252.ini", "epi0100102", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-cp1252.ini", "epi0100201", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-cp1252.ini", "epi0100201", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-cp1252.ini", "epi0100202", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-cp1252.ini", "epi0100202", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-cp1252.ini", "epi0200101", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-cp1252.ini", "epi0200101", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-cp1252.ini", "epi0200102", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-cp1252.ini", "epi0200102", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-cp1252.ini", "epi0200201", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-cp1252.ini", "epi0200201", "eficEpi", "S-1.0", "default"},
    {"P1", "S2240-cp1252.ini", "epi0200202", "docAval", "S-1.0", "schema"},
    {"P1", "S2240-cp1252.ini", "epi0200202", "eficEpi", "S-1.0", "default"},
    {"P1", "S2250-aviso.ini", "ideVinculo", "nisTrab", "2.04.01 2.04.02 2.05.00", "schema"},
    {"P1", "S2250-cancelamento.ini", "ideVinculo", "nisTrab", "2.04.01 2.04.02 2.05.00", "schema"},
    {"P1", "S2260-completo.ini", "ideVinculo", "nisTrab", "2.04.01 2.04.02 2.05.00", "schema"},
    {"P1", "S2298-tpReint1.ini", "ideVinculo", "nisTrab", "2.04.01 2.04.02 2.05.00", "schema"},
    {"P1", "S2298-tpReint2.ini", "ideVinculo", "nisTrab", "2.04.01 2.04.02 2.05.00", "schema"},
    {"P1", "S2299-10.ini", "ideVinculo", "nisTrab", "2.04.02 2.05.00", "schema"},
    {"P1", "S2299-11.ini", "ideVinculo", "nisTrab", "2.04.02 2.05.00", "schema"},
    {"P1", "S2299-17-cp1252.ini", "ideVinculo", "nisTrab", "2.04.02 2.05.00", "schema"},
    {"P1", "S2299-17.ini", "ideVinculo", "nisTrab", "2.04.02 2.05.00", "schema"},
    {"P1", "S2299-34.ini", "ideVinculo", "nisTrab", "2.04.02 2.05.00", "schema"},
    {"P1", "S2299-36.ini", "ideVinculo", "nisTrab", "2.04.02 2.05.00", "schema"},
    // END-PENDENTES
};

}  // namespace propriedades
