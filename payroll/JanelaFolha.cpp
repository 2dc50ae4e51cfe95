/*
 * Passes each text through platform::ShowHiddenCharacters, with line breaks kept for messages and
 * log lines but not for the panel; log lines are then walked once more to indent what follows a
 * break.
 */
#include "payroll/JanelaFolha.h"

#include "platform/CodePage.h"

std::string TextoDaMensagem(std::string_view Texto) { return platform::ShowHiddenCharacters(Texto, true); }

std::string TextoDoLog(std::string_view Linha) {
  const std::string visivel = platform::ShowHiddenCharacters(Linha, true);
  const std::string_view v = visivel;
  std::string out;
  out.reserve(visivel.size());
  size_t inicio = 0;
  for (;;) {
    // "Erro: x\r\ny" stops at 7, skips the two break characters and resumes at 9, where "y" gets
    // the indent.
    const size_t fim = v.find_first_of("\r\n", inicio);
    const std::string_view linha = v.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio);
    // A line after a break, unless empty or already indented.
    if (inicio > 0 && !linha.empty() && linha.substr(0, kRecuoDoLog.size()) != kRecuoDoLog) out += kRecuoDoLog;
    out += linha;
    if (fim == std::string_view::npos) break;
    const size_t quebra = v.compare(fim, 2, "\r\n") == 0 ? 2 : 1;
    out += v.substr(fim, quebra);
    inicio = fim + quebra;
  }
  return out;
}

std::string TextoDoPainel(std::string_view Texto) { return platform::ShowHiddenCharacters(Texto, false); }
