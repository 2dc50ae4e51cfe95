#pragma once
// One character of each kind a window would not show as itself, with the code a message or a Log
// line shows in its place (TextoDaMensagem, TextoDoLog), and plain accented text, which stays. The
// window tests and the payroll tests put them into the files of the user's road.
#include <string>

namespace testing_support {

struct TCaractereOculto {
  const char* Classe;
  std::string Cru;      // as the file writes it
  std::string Visivel;  // as a message or a Log line shows it
};

inline const TCaractereOculto kCaracteresOcultos[] = {
    {"tab", "\t", "\\t"},
    {"controle C0", "\x01", "\\x01"},
    {"DEL", "\x7f", "\\x7f"},
    {"controle C1 (CSI)", "\u009b", "\\u009b"},
    {"espaço sem quebra", "\u00a0", "\\u00a0"},
    {"espaço de largura zero", "\u200b", "\\u200b"},
    {"hífen discricionário", "\u00ad", "\\u00ad"},
    {"RLO", "\u202e", "\\u202e"},
    {"RLM e RLI", "\u200f\u2067", "\\u200f\\u2067"},
    {"separador de linha", "\u2028", "\\u2028"},
    {"marca acima de U+FFFF (tag)", "\U000e0041", "\\U000e0041"},
    {"texto acentuado", "ção É", "ção É"},
};

}  // namespace testing_support
