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
};

}  // namespace folhatest
