#include "payroll/JanelaFolha.h"

#include "platform/CodePage.h"

std::string TextoDaMensagem(std::string_view Texto) { return platform::ShowHiddenCharacters(Texto, true); }

std::string TextoDoLog(std::string_view Linha) {
  const std::string visivel = platform::ShowHiddenCharacters(Linha, true);
  std::string out;
  out.reserve(visivel.size());
  size_t inicio = 0;
  for (;;) {
    const size_t fim = visivel.find('\n', inicio);
    const std::string_view linha =
        std::string_view(visivel).substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
    // A line after a break, unless empty (or a lone CR of a CR LF) or already indented.
    if (inicio > 0 && !linha.empty() && linha != "\r" && linha.substr(0, kRecuoDoLog.size()) != kRecuoDoLog)
      out += kRecuoDoLog;
    out += linha;
    if (fim == std::string::npos) break;
    out += '\n';
    inicio = fim + 1;
  }
  return out;
}

std::string TextoDoPainel(std::string_view Texto) { return platform::ShowHiddenCharacters(Texto, false); }
