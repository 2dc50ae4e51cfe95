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
    {"P1", "S2200-S10-completo.ini", "duracao", "objDet", "S-1.0", "refusal"},
    {"P1", "S2200-S10-estatutario.ini", "duracao", "tpContr", "S-1.0", "refusal"},
    {"P1", "S2200-S10-estatutario.ini", "infoEstatutario", "indAbonoPerm", "S-1.0", "refusal"},
    {"P1", "S2200-S10-estatutario.ini", "infoEstatutario", "tpPlanRP", "S-1.0", "refusal"},
    {"P1", "S2200-cp1252.ini", "duracao", "objDet", "2.05.00 S-1.0", "refusal"},
    {"P1", "S2200-estatutario.ini", "duracao", "objDet", "2.05.00 S-1.0", "refusal"},
    {"P1", "S2200-estatutario.ini", "infoEstatutario", "tpPlanRP", "S-1.0", "refusal"},
    {"P1", "S2200-utf8.ini", "duracao", "objDet", "2.05.00 S-1.0", "refusal"},
    {"P1", "S2206-S10-completo.ini", "duracao", "objDet", "S-1.0", "refusal"},
    {"P1", "S2206-S10-estatutario.ini", "duracao", "tpContr", "S-1.0", "refusal"},
    {"P1", "S2206-utf8.ini", "duracao", "objDet", "2.05.00 S-1.0", "refusal"},
    {"P1", "S2240-completo.ini", "epi0100101", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-completo.ini", "epi0100102", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-completo.ini", "epi0100201", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-completo.ini", "epi0100202", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-completo.ini", "epi0200101", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-completo.ini", "epi0200102", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-completo.ini", "epi0200201", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-completo.ini", "epi0200202", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-completo.ini", "respReg2", "dscOC", "S-1.0", "refusal"},
    {"P1", "S2240-cp1252.ini", "epi0100101", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-cp1252.ini", "epi0100102", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-cp1252.ini", "epi0100201", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-cp1252.ini", "epi0100202", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-cp1252.ini", "epi0200101", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-cp1252.ini", "epi0200102", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-cp1252.ini", "epi0200201", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-cp1252.ini", "epi0200202", "eficEpi", "S-1.0", "refusal"},
    {"P1", "S2240-cp1252.ini", "respReg2", "dscOC", "S-1.0", "refusal"},
    {"P1", "S2299-10.ini", "infoInterm02", "dia", "2.04.02 2.05.00 S-1.0", "refusal"},
    {"P1", "S2299-10.ini", "infoTrabInterm0102", "codConv", "2.04.02 2.05.00", "refusal"},
    {"P1", "S2299-10.ini", "infoTrabInterm0202", "codConv", "2.04.02 2.05.00", "refusal"},
    {"P1", "S2299-11-nome-do-elemento.ini", "sucessaoVinc", "cnpjSucessora", "2.04.02 2.05.00 S-1.0", "other"},
    {"P1", "S2299-11-nome-do-elemento.ini", "sucessaoVinc", "cnpjSucessora", "2.04.02 S-1.0", "refusal"},
    {"P1", "S2299-11-nome-do-elemento.ini", "sucessaoVinc", "tpInscSuc", "S-1.0", "refusal"},
    {"P1", "S2299-11.ini", "sucessaoVinc", "nrInsc", "2.04.02", "refusal"},
    {"P1", "S2299-17-cp1252.ini", "infoInterm02", "dia", "2.04.02 2.05.00 S-1.0", "refusal"},
    {"P1", "S2299-17-cp1252.ini", "infoTrabInterm0102", "codConv", "2.04.02 2.05.00", "refusal"},
    {"P1", "S2299-17-cp1252.ini", "infoTrabInterm0202", "codConv", "2.04.02 2.05.00", "refusal"},
    {"P1", "S2299-17.ini", "infoInterm02", "dia", "2.04.02 2.05.00 S-1.0", "refusal"},
    {"P1", "S2299-17.ini", "infoTrabInterm0102", "codConv", "2.04.02 2.05.00", "refusal"},
    {"P1", "S2299-17.ini", "infoTrabInterm0202", "codConv", "2.04.02 2.05.00", "refusal"},
    {"P1", "S2299-S10-completo.ini", "infoInterm02", "dia", "S-1.0", "refusal"},
    {"P1", "S2300-S10-completo.ini", "infoDirigenteSindical", "nrInsc", "S-1.0", "refusal"},
    {"P1", "S2300-S10-completo.ini", "infoDirigenteSindical", "tpInsc", "S-1.0", "refusal"},
    {"P1", "S2300-utf8.ini", "ageIntegracao", "cnpjAgntInteg", "S-1.0", "refusal"},
    {"P1", "S2300-utf8.ini", "infoDirigenteSindical", "cnpjOrigem", "S-1.0", "refusal"},
    {"P1", "S2300-utf8.ini", "infoDirigenteSindical", "tpInsc", "S-1.0", "refusal"},
    {"P1", "S2300-utf8.ini", "supervisorEstagio", "cpfSupervisor", "S-1.0", "refusal"},
    {"P1", "S2306-utf8.ini", "ageIntegracao", "cnpjAgntInteg", "S-1.0", "refusal"},
    {"P1", "S2306-utf8.ini", "supervisorEstagio", "cpfSupervisor", "S-1.0", "refusal"},
    {"P1", "S2400-exterior-completo.ini", "infoBeneficio", "dtTerm", "2.04.01 2.04.02 2.05.00", "refusal"},
    {"P4", "S1005-S10-completo.ini", "procAdmJudFap", "-", "S-1.0", "section-removed"},
    {"P4", "S1005-S10-completo.ini", "procAdmJudRat", "-", "S-1.0", "section-removed"},
    {"P4", "S1005-completo.ini", "procAdmJudFap", "-", "S-1.0", "section-removed"},
    {"P4", "S1005-completo.ini", "procAdmJudRat", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-S10-completo.ini", "-", "-", "S-1.0", "optional-all"},
    {"P4", "S2200-S10-completo.ini", "contato", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-S10-completo.ini", "duracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-S10-completo.ini", "horContratual", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-S10-completo.ini", "remuneracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-S10-estatutario.ini", "-", "-", "S-1.0", "optional-all"},
    {"P4", "S2200-S10-estatutario.ini", "contato", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-S10-estatutario.ini", "duracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-S10-estatutario.ini", "horContratual", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-S10-estatutario.ini", "remuneracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-cp1252.ini", "-", "-", "2.05.00 S-1.0", "optional-all"},
    {"P4", "S2200-cp1252.ini", "contato", "-", "2.05.00 S-1.0", "section-removed"},
    {"P4", "S2200-cp1252.ini", "duracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-cp1252.ini", "horContratual", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-cp1252.ini", "remuneracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-estatutario.ini", "-", "-", "2.05.00 S-1.0", "optional-all"},
    {"P4", "S2200-estatutario.ini", "contato", "-", "2.05.00 S-1.0", "section-removed"},
    {"P4", "S2200-estatutario.ini", "duracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-estatutario.ini", "horContratual", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-estatutario.ini", "remuneracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-utf8.ini", "-", "-", "2.05.00 S-1.0", "optional-all"},
    {"P4", "S2200-utf8.ini", "contato", "-", "2.05.00 S-1.0", "section-removed"},
    {"P4", "S2200-utf8.ini", "duracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-utf8.ini", "horContratual", "-", "S-1.0", "section-removed"},
    {"P4", "S2200-utf8.ini", "remuneracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2205-S10-completo.ini", "contato", "-", "2.04.01 2.04.02 2.05.00 S-1.0", "section-removed"},
    {"P4", "S2205-utf8.ini", "contato", "-", "2.04.01 2.04.02 2.05.00 S-1.0", "section-removed"},
    {"P4", "S2206-S10-completo.ini", "-", "-", "S-1.0", "optional-all"},
    {"P4", "S2206-S10-completo.ini", "duracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2206-S10-completo.ini", "horContratual", "-", "S-1.0", "section-removed"},
    {"P4", "S2206-S10-completo.ini", "remuneracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2206-S10-estatutario.ini", "-", "-", "S-1.0", "optional-all"},
    {"P4", "S2206-S10-estatutario.ini", "duracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2206-S10-estatutario.ini", "horContratual", "-", "S-1.0", "section-removed"},
    {"P4", "S2206-S10-estatutario.ini", "infoEstatutario", "-", "S-1.0", "section-removed"},
    {"P4", "S2206-S10-estatutario.ini", "remuneracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2206-utf8.ini", "-", "-", "2.05.00 S-1.0", "optional-all"},
    {"P4", "S2206-utf8.ini", "duracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2206-utf8.ini", "horContratual", "-", "S-1.0", "section-removed"},
    {"P4", "S2206-utf8.ini", "remuneracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2210-S10-completo.ini", "parteAtingida03", "codParteAting", "S-1.0", "unwritten-list"},
    {"P4", "S2220-completo.ini", "exame02", "-", "2.05.00 S-1.0", "section-removed"},
    {"P4", "S2220-completo.ini", "respMonit02", "-", "S-1.0", "section-removed"},
    {"P4", "S2220-completo.ini", "respMonit03", "cpfResp", "2.05.00 S-1.0", "no-first-key"},
    {"P4", "S2230-completo.ini", "infoAtestado3", "codCID", "2.04.01 2.04.02 2.05.00", "no-first-key"},
    {"P4", "S2240-completo.ini", "-", "-", "S-1.0", "optional-all"},
    {"P4", "S2240-completo.ini", "epiCompl01003", "medProtecao", "S-1.0", "no-first-key"},
    {"P4", "S2240-completo.ini", "epiCompl02003", "medProtecao", "S-1.0", "no-first-key"},
    {"P4", "S2240-cp1252.ini", "-", "-", "S-1.0", "optional-all"},
    {"P4", "S2240-cp1252.ini", "epiCompl01003", "medProtecao", "S-1.0", "no-first-key"},
    {"P4", "S2240-cp1252.ini", "epiCompl02003", "medProtecao", "S-1.0", "no-first-key"},
    {"P4", "S2299-11-nome-do-elemento.ini", "-", "-", "2.04.02", "optional-all"},
    {"P4", "S2299-11-nome-do-elemento.ini", "sucessaoVinc", "-", "S-1.0", "section-removed"},
    {"P4", "S2299-11.ini", "-", "-", "2.04.02", "optional-all"},
    {"P4", "S2300-S10-completo.ini", "contato", "-", "S-1.0", "section-removed"},
    {"P4", "S2300-utf8.ini", "-", "-", "S-1.0", "optional-all"},
    {"P4", "S2300-utf8.ini", "contato", "-", "2.04.01 2.04.02 2.05.00 S-1.0", "section-removed"},
    {"P4", "S2306-utf8.ini", "-", "-", "S-1.0", "optional-all"},
    {"P4", "S2306-utf8.ini", "ageIntegracao", "-", "S-1.0", "section-removed"},
    {"P4", "S2400-exterior-completo.ini", "enderecoBrasil", "-", "2.04.01 2.04.02 2.05.00", "section-removed"},
    {"P4", "S2400-exterior-completo.ini", "infoBeneficio", "-", "2.04.01 2.04.02 2.05.00", "section-removed"},
    {"P6", "S2210-S10-completo.ini", "agenteCausador02", "codAgntCausador", "S-1.0", "lost"},
    {"P6", "S2210-S10-completo.ini", "parteAtingida02", "codParteAting", "S-1.0", "lost"},
    {"P6", "S2210-S10-completo.ini", "parteAtingida02", "lateralidade", "S-1.0", "lost"},
    {"P6", "S2240-completo.ini", "infoAtiv01", "dscAtivDes", "S-1.0", "lost"},
    {"P6", "S2240-cp1252.ini", "infoAtiv01", "dscAtivDes", "S-1.0", "lost"},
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
