#pragma once
// Reads back a line of the Log of a cleaning (LinhasDoLogDaLimpeza, the purge's lines) as a reader
// of the Log would: the names it holds, each between bare double quotes (platform::QuoteForOneLine),
// and the count line of an emptying taken apart into the folder, the count removed, where it
// stopped and the list of what stayed. Header-only: the tests and the fuzz target of the emptying
// use it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/CodePage.h"
#include "platform/FileUtils.h"

namespace testing_support {

// A path as a line lists it: the name read back, and whether the cut mark "…" stands before its
// quotes. "." (the folder itself) reads as an empty name.
struct TCaminhoLido {
  std::string Nome;
  bool Cortado = false;
  friend bool operator==(const TCaminhoLido&, const TCaminhoLido&) = default;
};

// How a line lists a path of a report (cut or not, as the report says): what reads back from it.
inline TCaminhoLido CaminhoEsperado(const std::string& caminho, bool cortado) {
  constexpr size_t kMax = platform::RemovalReport::kMaxPathLength;
  constexpr size_t kMarca = sizeof("\u2026") - 1;
  if (cortado) return {caminho.substr(kMarca), true};
  if (caminho.size() > kMax) return {platform::PathTail(caminho, kMax).substr(kMarca), true};
  return {caminho, false};
}

// Every name of the line, in order: each bare double quote (one no backslash escapes) opens or
// closes one. False when a bare quote opens no name that reads back.
inline bool NomesDaLinha(std::string_view linha, std::vector<std::string>& nomes) {
  nomes.clear();
  for (size_t i = 0; i < linha.size();) {
    if (linha[i] == '\\') {
      i += 2;
    } else if (linha[i] == '"') {
      std::string n;
      if (!platform::ReadQuotedFromOneLine(linha, i, n)) return false;
      nomes.push_back(std::move(n));
    } else {
      ++i;
    }
  }
  return true;
}

// The count line of an emptying, taken apart.
struct TLinhaDeLimpezaLida {
  std::string Pasta;
  long Removidos = -1;
  std::optional<std::pair<TCaminhoLido, std::string>> Parada;  // where, and the reason
  long NaoRemovidos = 0;                                       // the count the line shows
  std::vector<std::pair<TCaminhoLido, std::string>> Lista;     // each entry listed and its reason
  long EMais = 0;                                              // "e mais K"
};

namespace detalhe_linha {

inline bool Literal(std::string_view l, size_t& pos, std::string_view s) {
  if (l.substr(pos, s.size()) != s) return false;
  pos += s.size();
  return true;
}

inline bool Numero(std::string_view l, size_t& pos, long& n) {
  const size_t inicio = pos;
  n = 0;
  while (pos < l.size() && l[pos] >= '0' && l[pos] <= '9') n = n * 10 + (l[pos++] - '0');
  return pos > inicio;
}

inline bool Caminho(std::string_view l, size_t& pos, TCaminhoLido& c) {
  c = {};
  if (Literal(l, pos, ".")) return true;
  c.Cortado = Literal(l, pos, "\u2026");
  return platform::ReadQuotedFromOneLine(l, pos, c.Nome);
}

// " (<reason>)": the reason ends at the ")" that ends the line or is followed by ", " or "; ".
inline bool Motivo(std::string_view l, size_t& pos, std::string& motivo) {
  if (!Literal(l, pos, " (")) return false;
  for (size_t i = pos; i < l.size(); ++i) {
    if (l[i] != ')') continue;
    const std::string_view resto = l.substr(i + 1);
    if (resto.empty() || resto.substr(0, 2) == ", " || resto.substr(0, 2) == "; ") {
      motivo = std::string(l.substr(pos, i - pos));
      pos = i + 1;
      return true;
    }
  }
  return false;
}

}  // namespace detalhe_linha

// Takes the count line of an emptying apart: "Limpeza da pasta "<folder>": N itens removidos"
// [", interrompida em <path> (<reason>)"] [", M não removidos: <path> (<reason>); ...; e mais K"].
// False, with where it failed, when the line does not read so to its end.
inline bool LerLinhaDeLimpeza(std::string_view l, TLinhaDeLimpezaLida& lida, std::string& erro) {
  using namespace detalhe_linha;
  lida = {};
  size_t pos = 0;
  const auto falha = [&](const char* o) {
    erro = std::string(o) + " at " + std::to_string(pos) + ": " + std::string(l);
    return false;
  };
  if (!Literal(l, pos, "Limpeza da pasta ") || !platform::ReadQuotedFromOneLine(l, pos, lida.Pasta) ||
      !Literal(l, pos, ": "))
    return falha("the folder");
  if (!Numero(l, pos, lida.Removidos) ||
      !(Literal(l, pos, lida.Removidos == 1 ? " item removido" : " itens removidos")))
    return falha("the count removed");
  if (Literal(l, pos, ", interrompida em ")) {
    std::pair<TCaminhoLido, std::string> p;
    if (!Caminho(l, pos, p.first) || !Motivo(l, pos, p.second)) return falha("where it stopped");
    lida.Parada = p;
  }
  if (Literal(l, pos, ", ")) {
    if (!Numero(l, pos, lida.NaoRemovidos) ||
        !Literal(l, pos, lida.NaoRemovidos == 1 ? " não removido: " : " não removidos: "))
      return falha("the count left");
    for (bool primeiro = true;; primeiro = false) {
      if (!primeiro && !Literal(l, pos, "; ")) break;
      if (Literal(l, pos, "e mais ")) {
        if (!Numero(l, pos, lida.EMais)) return falha("e mais");
        break;
      }
      std::pair<TCaminhoLido, std::string> e;
      if (!Caminho(l, pos, e.first) || !Motivo(l, pos, e.second)) return falha("an entry left");
      lida.Lista.push_back(std::move(e));
    }
  }
  if (pos != l.size()) return falha("the end");
  return true;
}

}  // namespace testing_support
