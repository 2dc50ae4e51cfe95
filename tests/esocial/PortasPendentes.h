#pragma once
// The gate property's violations still known, on both roads ("ini": the INI fixtures, "folha": the
// payroll export folder), each awaiting its fix in the readers or builders. The property fails on a
// violation that is neither here nor in ExcecoesPortas.h, and on a row here that no longer occurs
// for one of its layouts and codes: the list only shrinks. Written by scripts/portas-pendentes.py
// from the tests' report (ESOCIAL_PORTAS_RELATORIO); regenerate it after a fix lands.
//
// Classes: "drop" (a value given, sent or logged with the fixture's code, neither sent, logged nor
// refused by name with this code), "refusal" (the load refused naming neither the gate nor a key
// given), "condition" (the S-1.0 event breaks a group condition of CondicoesGrupoS10.h), "schema"
// (built, and the layout's schema refuses it).

#include <vector>

namespace propriedades {

struct TPortaPendente {
  const char* estrada;       // "ini" or "folha"
  const char* arquivo;       // the fixture or the folder's file
  const char* secaoPortao;   // the gate's section and key
  const char* chavePortao;
  const char* secao;         // the key given (or the group, "condition"; "-" for a refusal)
  const char* chave;
  const char* classe;
  const char* leiautes;      // blank-separated
  const char* codigos;       // the gate's codes, blank-separated
};

inline const std::vector<TPortaPendente> kPortasPendentes = {
    // BEGIN-PORTAS
    // END-PORTAS
};

}  // namespace propriedades
