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
    {"folha", "S2200.ini", "-", "-", "aprend", "-", "condition",
     "S-1.0", "-"},
    {"folha", "S2200.ini", "-", "-", "localTempDom", "-", "condition",
     "S-1.0", "-"},
    {"folha", "S2200.ini", "-", "-", "sucessaoVinc", "-", "condition",
     "S-1.0", "-"},
    {"folha", "S2200.ini", "[ideEvento]", "indRetif", "aprend", "-", "condition",
     "S-1.0", "1"},
    {"folha", "S2200.ini", "[ideEvento]", "indRetif", "localTempDom", "-", "condition",
     "S-1.0", "1"},
    {"folha", "S2200.ini", "[infoDeficiencia]", "DefFisica", "aprend", "-", "condition",
     "S-1.0", "N"},
    {"folha", "S2200.ini", "[infoDeficiencia]", "DefFisica", "localTempDom", "-", "condition",
     "S-1.0", "N"},
    {"folha", "S2206.ini", "-", "-", "aprend", "-", "condition",
     "S-1.0", "-"},
    {"folha", "S2206.ini", "-", "-", "localTempDom", "-", "condition",
     "S-1.0", "-"},
    {"folha", "S2206.ini", "[ideEvento]", "indRetif", "aprend", "-", "condition",
     "S-1.0", "1"},
    {"folha", "S2206.ini", "[ideEvento]", "indRetif", "localTempDom", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2200-S10-completo.ini", "-", "-", "aprend", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2200-S10-completo.ini", "-", "-", "localTempDom", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2200-S10-completo.ini", "ideEvento", "indRetif", "aprend", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2200-S10-completo.ini", "ideEvento", "indRetif", "localTempDom", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2200-S10-completo.ini", "infoCeletista", "tpAdmissao", "aprend", "-", "condition",
     "S-1.0", "3 4 7"},
    {"ini", "S2200-S10-completo.ini", "infoCeletista", "tpAdmissao", "localTempDom", "-", "condition",
     "S-1.0", "3 4 7"},
    {"ini", "S2200-S10-completo.ini", "infoDeficiencia", "defFisica", "aprend", "-", "condition",
     "S-1.0", "N"},
    {"ini", "S2200-S10-completo.ini", "infoDeficiencia", "defFisica", "localTempDom", "-", "condition",
     "S-1.0", "N"},
    {"ini", "S2200-S10-estatutario.ini", "-", "-", "localTempDom", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2200-S10-estatutario.ini", "ideEvento", "indRetif", "localTempDom", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2200-S10-estatutario.ini", "infoDeficiencia", "defFisica", "localTempDom", "-", "condition",
     "S-1.0", "N"},
    {"ini", "S2200-cp1252.ini", "-", "-", "aprend", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2200-cp1252.ini", "-", "-", "localTempDom", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2200-cp1252.ini", "ideEvento", "indRetif", "aprend", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2200-cp1252.ini", "ideEvento", "indRetif", "localTempDom", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2200-cp1252.ini", "infoCeletista", "tpAdmissao", "aprend", "-", "condition",
     "S-1.0", "3 4 7"},
    {"ini", "S2200-cp1252.ini", "infoCeletista", "tpAdmissao", "localTempDom", "-", "condition",
     "S-1.0", "3 4 7"},
    {"ini", "S2200-cp1252.ini", "infoDeficiencia", "defFisica", "aprend", "-", "condition",
     "S-1.0", "N"},
    {"ini", "S2200-cp1252.ini", "infoDeficiencia", "defFisica", "localTempDom", "-", "condition",
     "S-1.0", "N"},
    {"ini", "S2200-utf8.ini", "-", "-", "aprend", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2200-utf8.ini", "-", "-", "localTempDom", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2200-utf8.ini", "ideEvento", "indRetif", "aprend", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2200-utf8.ini", "ideEvento", "indRetif", "localTempDom", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2200-utf8.ini", "infoCeletista", "tpAdmissao", "aprend", "-", "condition",
     "S-1.0", "3 4 7"},
    {"ini", "S2200-utf8.ini", "infoCeletista", "tpAdmissao", "localTempDom", "-", "condition",
     "S-1.0", "3 4 7"},
    {"ini", "S2200-utf8.ini", "infoDeficiencia", "defFisica", "aprend", "-", "condition",
     "S-1.0", "N"},
    {"ini", "S2200-utf8.ini", "infoDeficiencia", "defFisica", "localTempDom", "-", "condition",
     "S-1.0", "N"},
    {"ini", "S2206-S10-completo.ini", "-", "-", "aprend", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2206-S10-completo.ini", "-", "-", "localTempDom", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2206-S10-completo.ini", "ideEvento", "indRetif", "aprend", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2206-S10-completo.ini", "ideEvento", "indRetif", "localTempDom", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2206-S10-estatutario.ini", "-", "-", "localTempDom", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2206-S10-estatutario.ini", "ideEvento", "indRetif", "localTempDom", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2206-utf8.ini", "-", "-", "aprend", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2206-utf8.ini", "-", "-", "localTempDom", "-", "condition",
     "S-1.0", "-"},
    {"ini", "S2206-utf8.ini", "ideEvento", "indRetif", "aprend", "-", "condition",
     "S-1.0", "1"},
    {"ini", "S2206-utf8.ini", "ideEvento", "indRetif", "localTempDom", "-", "condition",
     "S-1.0", "1"},
    // END-PORTAS
};

}  // namespace propriedades
