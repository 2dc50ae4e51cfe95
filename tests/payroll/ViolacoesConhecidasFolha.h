#pragma once
// Violations of the payroll road's properties (PropriedadesFolhaTest) known and not mended yet: each
// row is one case the property still finds. The test fails on a violation that is neither here nor
// in the exceptions table, and on a row here that no longer occurs (mended: take the row out).
#include <vector>

namespace folhatest {

struct TViolacaoConhecida {
  const char* Variacao;  // "remover", "esvaziar" (P1), "codigo" (P2), "grupo" or "opcionais" (P4)
  const char* Arquivo;
  const char* Secao;
  const char* Chave;
  int Leiautes;        // 1 2.05.00, 2 S-1.0, 3 both
  const char* Classe;  // "default", "drop", "code", "other", "misplaced", "refusal"
};

inline const std::vector<TViolacaoConhecida> kViolacoesConhecidas = {
    // S-1.0 writes no schedule list, but the readers still demand its keys (dia read as an integer,
    // codHorContrat closing the group).
    {"esvaziar", "S2200.ini", "[horario01]", "dia", 2, "refusal"},
    {"remover", "S2200.ini", "[horario01]", "codHorContrat", 2, "refusal"},
    {"esvaziar", "S2206.ini", "[horario01]", "dia", 2, "refusal"},
    {"remover", "S2206.ini", "[horario01]", "codHorContrat", 2, "refusal"},
    // S-1.0 lets the owner's number go without its kind, but the writer sends the kind with the
    // number: the builder refuses the number without its kind.
    {"remover", "S1020.ini", "[InfoEmprParcial]", "tpInscProp", 2, "refusal"},
    {"esvaziar", "S1020.ini", "[InfoEmprParcial]", "tpInscProp", 2, "refusal"},
    {"opcionais", "S1020.ini", "", "", 2, "refusal"},
    // 2.x: a successor reason without the successor's CNPJ drops the group with its kind.
    {"remover", "S2299.ini", "[sucessaoVinc]", "cnpjEmpSucessora", 1, "drop"},
    {"esvaziar", "S2299.ini", "[sucessaoVinc]", "cnpjEmpSucessora", 1, "drop"},
    // The admission's writer sends the remuneration group whatever the record: a record without it gets
    // the group with a salary of 0 (2.x requires the group: the builder should ask for the salary; S-1.0
    // lets it go after a dismissal).
    {"grupo", "S2200.ini", "[remuneracao]", "", 3, "other"},
    // Every optional key removed at once: the S-1200 reader refuses an item whose remuneration gives
    // no value, the S-1.0 S-1210 reader a rubric paid in total with its amount only.
    {"opcionais", "S1200.ini", "", "", 3, "refusal"},
    {"opcionais", "S1210.ini", "", "", 2, "refusal"},
};

}  // namespace folhatest
