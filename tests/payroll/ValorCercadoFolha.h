// The comparison of a run whose key is padded with blanks and a tab with the run of the plain value,
// shared by the payroll properties.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "tests/esocial/PortasSupport.h"
#include "tests/payroll/ExecucaoArquivoFolha.h"

namespace folhatest {

// What a value padded (ComBrancos: the value Codigo with blanks and a tab around it, or blanks and a
// tab alone for an empty Codigo) does unlike the plain value: empty when both give the same refusal,
// or the same events (their Ids aside) and the same Log, once the padded value a message names is
// read as the plain one. The gate property pads codes so; the key property pads emptied keys.
inline std::string DiferencaDoCodigoCercado(const TExecucaoFolha& Simples, const TExecucaoFolha& Cercado,
                                            const std::string& Chave, const std::string& ComBrancos, const std::string& Codigo) {
  const auto semId = propriedades::portas::SemIdDoEvento;
  const auto trocar = [](std::string& t, const std::string& de, const std::string& para) {
    for (size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + para.size())) t.replace(p, de.size(), para);
  };
  // The padded value as the texts may give it: whole, or without its spaces (the readers that remove
  // blanks keep the tab).
  const std::string semEspacos = Codigo + "\t";
  const auto comoSimples = [&](std::string t) {
    // Quoted as the messages quote it (the tab as "\t", between double or single quotes), or as it
    // stands, then the key's line as a Log line quotes it, then the value unquoted.
    for (const std::string& f : {ComBrancos, semEspacos}) {
      trocar(t, "\"" + platform::EscapeForOneLineShowingSpaces(f) + "\"", "\"" + Codigo + "\"");
      trocar(t, "\"" + f + "\"", "\"" + Codigo + "\"");
      trocar(t, "'" + f + "'", "'" + Codigo + "'");
      trocar(t, "'" + platform::EscapeForOneLineShowingSpaces(f) + "'", "'" + Codigo + "'");
    }
    trocar(t, Chave + "=" + ComBrancos, Chave + "=" + Codigo);
    trocar(t, semEspacos, Codigo);
    return semId(t);
  };
  if (comoSimples(Cercado.erro) != semId(Simples.erro))
    return "recusa \"" + Cercado.erro.substr(0, 200) + "\"; sem brancos: \"" + Simples.erro.substr(0, 200) + "\"";
  if (comoSimples(Cercado.escrita) != semId(Simples.escrita))
    return "escrita \"" + Cercado.escrita.substr(0, 200) + "\"; sem brancos: \"" + Simples.escrita.substr(0, 200) + "\"";
  if (Cercado.xmls.size() != Simples.xmls.size()) return "outro número de eventos";
  for (size_t i = 0; i < Simples.xmls.size(); ++i)
    if (semId(Cercado.xmls[i]) != semId(Simples.xmls[i])) {
      const std::string a = semId(Cercado.xmls[i]), b = semId(Simples.xmls[i]);
      size_t p = 0;
      while (p < a.size() && p < b.size() && a[p] == b[p]) ++p;
      const size_t de = p > 80 ? p - 80 : 0;
      return "outro evento: \"..." + a.substr(de, 160) + "\"; sem brancos: \"..." + b.substr(de, 160) + "\"";
    }
  std::vector<std::string> log, logSimples;
  for (const std::string& l : Cercado.log) log.push_back(comoSimples(l));
  for (const std::string& l : Simples.log) logSimples.push_back(semId(l));
  if (log != logSimples) {
    std::string d;
    for (const std::string& l : log)
      if (std::find(logSimples.begin(), logSimples.end(), l) == logSimples.end()) d += l.substr(0, 300) + "; ";
    return "outro Log: " + d;
  }
  return "";
}

}  // namespace folhatest
