#pragma once
// The gate property's accepted outcomes besides the ones it allows by itself (a value sent, a Log
// line naming the key or its section, a refusal naming the gate or a key given): each row quotes
// the layout rule that makes its outcome right. A row matches the gate (event, key) at the codes
// listed (blank-separated, "*" every code), for the key given (section base and key, "*" any) and
// the class of the violation it accepts, in its layouts. A row no longer needed fails the test.

#include <vector>

namespace propriedades {

struct TExcecaoPortao {
  const char* estrada;      // "ini" or "folha"
  const char* evento;       // "S-2299"
  const char* chavePortao;  // the gate's key
  const char* codigos;      // blank-separated, or "*"
  const char* secao;        // the section without its number, or "*"
  const char* chave;        // or "*"
  const char* classe;       // "drop", "refusal", "condition", "schema"
  const char* leiautes;     // blank-separated
  const char* regra;        // the layout's rule, quoted
};

inline const std::vector<TExcecaoPortao> kExcecoesPortas = {
};

}  // namespace propriedades
