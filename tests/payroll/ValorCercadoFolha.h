// The comparison of a run whose values are padded with blanks and a tab with the run of the plain
// values, and the check of the values a refusal quotes, shared by the payroll properties.
#pragma once

#include <algorithm>
#include <functional>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "payroll/JanelaFolha.h"
#include "platform/CodePage.h"
#include "platform/StrUtils.h"
#include "tests/esocial/PortasSupport.h"
#include "tests/payroll/ExecucaoArquivoFolha.h"

namespace folhatest {

// One key of a run written padded: the key, its value as the padded file writes it (ComBrancos: the
// value Codigo with blanks and a tab around it, or blanks and a tab alone for an empty Codigo) and
// the plain value.
struct TValorCercado {
  std::string Chave, ComBrancos, Codigo;
};

// A run with values padded (Cercado) as the run of the plain values would read: each padded value a
// message or a Log line names read as the plain one (whole, without its spaces, quoted as the messages
// quote it, or in the key's line), and the events' Ids taken out.
inline TExecucaoFolha ValoresCercadosComoSimples(const TExecucaoFolha& Cercado, const std::vector<TValorCercado>& Valores) {
  const auto semId = propriedades::portas::SemIdDoEvento;
  const auto trocar = [](std::string& t, const std::string& de, const std::string& para) {
    if (de.empty()) return;
    for (size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + para.size())) t.replace(p, de.size(), para);
  };
  const auto comoSimples = [&](std::string t) {
    for (const TValorCercado& v : Valores) {
      // The padded value as the texts may give it: whole, or without its spaces (the readers that
      // remove blanks keep the tab).
      const std::string semEspacos = v.Codigo + "\t";
      // Quoted as the messages quote it (the tab as "\t", between double or single quotes), or as it
      // stands, then the key's line as a Log line quotes it (as it stands or shown visibly).
      for (const std::string& f : {v.ComBrancos, semEspacos}) {
        const std::string visivel = platform::EscapeForOneLineShowingSpaces(f);
        trocar(t, "\"" + visivel + "\"", "\"" + v.Codigo + "\"");
        trocar(t, "\"" + f + "\"", "\"" + v.Codigo + "\"");
        trocar(t, "'" + f + "'", "'" + v.Codigo + "'");
        trocar(t, "'" + visivel + "'", "'" + v.Codigo + "'");
      }
      trocar(t, v.Chave + "=" + v.ComBrancos, v.Chave + "=" + v.Codigo);
      // The key's line as the window shows it in a Log line (the tab as \t).
      trocar(t, v.Chave + "=" + TextoDoLog(v.ComBrancos), v.Chave + "=" + v.Codigo);
    }
    // Then the value unquoted, as it stands or as the window shows it.
    for (const TValorCercado& v : Valores) {
      trocar(t, v.Codigo + "\t", v.Codigo);
      trocar(t, TextoDoLog(v.Codigo + "\t"), v.Codigo);
    }
    return semId(t);
  };
  TExecucaoFolha r;
  r.erro = comoSimples(Cercado.erro);
  r.escrita = comoSimples(Cercado.escrita);
  for (const std::string& x : Cercado.xmls) r.xmls.push_back(semId(x));
  for (const std::string& l : Cercado.log) r.log.push_back(comoSimples(l));
  r.colecao = Cercado.colecao;
  return r;
}

// What run A does unlike run B, both with their events' Ids taken out: empty when both give the same
// refusal, or the same events and the same Log (Extra: whether a Log line of A that B has not is
// allowed).
inline std::string DiferencaDeExecucoes(const TExecucaoFolha& A, const TExecucaoFolha& B, const char* NomeA,
                                        const char* NomeB, const std::function<bool(const std::string&)>& Extra = nullptr) {
  const auto semId = propriedades::portas::SemIdDoEvento;
  if (semId(A.erro) != semId(B.erro))
    return std::string("recusa \"") + A.erro.substr(0, 200) + "\"; " + NomeB + ": \"" + B.erro.substr(0, 200) + "\"";
  if (semId(A.escrita) != semId(B.escrita))
    return std::string("escrita \"") + A.escrita.substr(0, 200) + "\"; " + NomeB + ": \"" + B.escrita.substr(0, 200) + "\"";
  if (A.xmls.size() != B.xmls.size()) return "outro número de eventos";
  for (size_t i = 0; i < B.xmls.size(); ++i)
    if (semId(A.xmls[i]) != semId(B.xmls[i])) {
      const std::string a = semId(A.xmls[i]), b = semId(B.xmls[i]);
      size_t p = 0;
      while (p < a.size() && p < b.size() && a[p] == b[p]) ++p;
      const size_t de = p > 80 ? p - 80 : 0;
      return "outro evento: \"..." + a.substr(de, 160) + "\"; " + NomeB + ": \"..." + b.substr(de, 160) + "\"";
    }
  std::vector<std::string> log, logB;
  for (const std::string& l : A.log) log.push_back(semId(l));
  for (const std::string& l : B.log) logB.push_back(semId(l));
  if (Extra) {
    std::vector<std::string> sem;
    for (const std::string& l : log)
      if (std::find(logB.begin(), logB.end(), l) != logB.end() || !Extra(l)) sem.push_back(l);
    log = sem;
  }
  if (log != logB) {
    std::string d;
    for (const std::string& l : log)
      if (std::find(logB.begin(), logB.end(), l) == logB.end()) d += l.substr(0, 300) + "; ";
    for (const std::string& l : logB)
      if (std::find(log.begin(), log.end(), l) == log.end()) d += std::string(NomeB) + ": " + l.substr(0, 300) + "; ";
    (void)NomeA;
    return "outro Log: " + d;
  }
  return "";
}

// What a run with values padded (Cercado) does unlike the run of the plain values: empty when both
// give the same refusal, or the same events (their Ids aside) and the same Log, once each padded value
// a message names is read as the plain one. The gate property pads codes so; the key property pads
// each key's value, each emptied key, and the values of a whole section emptied.
inline std::string DiferencaDosValoresCercados(const TExecucaoFolha& Simples, const TExecucaoFolha& Cercado,
                                               const std::vector<TValorCercado>& Valores) {
  return DiferencaDeExecucoes(ValoresCercadosComoSimples(Cercado, Valores), Simples, "cercado", "sem brancos");
}

// What a run with a section emptied (or of blanks, read as emptied: ValoresCercadosComoSimples) does
// unlike the run with the section taken out (its lines, Inicio to Fim, left blank): a section that
// gives nothing states nothing. Its Log may name the section's own lines besides (a notice of the
// section left out).
inline std::string DiferencaDaSecaoRetirada(const TExecucaoFolha& Esvaziada, const TExecucaoFolha& Retirada,
                                            const std::string& Arquivo, size_t Inicio, size_t Fim) {
  return DiferencaDeExecucoes(Esvaziada, Retirada, "esvaziada", "retirada", [&](const std::string& l) {
    const std::string prefixo = Arquivo + ", linha ";
    if (l.rfind(prefixo, 0) != 0) return false;
    size_t n = 0, p = prefixo.size();
    while (p < l.size() && l[p] >= '0' && l[p] <= '9') n = n * 10 + static_cast<size_t>(l[p++] - '0');
    return n >= Inicio + 1 && n <= Fim + 1;
  });
}

// The same for one key.
inline std::string DiferencaDoCodigoCercado(const TExecucaoFolha& Simples, const TExecucaoFolha& Cercado,
                                            const std::string& Chave, const std::string& ComBrancos, const std::string& Codigo) {
  return DiferencaDosValoresCercados(Simples, Cercado, {{Chave, ComBrancos, Codigo}});
}

namespace citacao {

inline std::string Minusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Whether the text quoted for a key is one of the key's values as the file gives them: as it stands,
// without its spaces or without the blanks around it, or a date with its dashes written as slashes
// (the readers' spelling of a date, "30-04-2024" read as "30/04/2024"), each as written or as a
// message quotes it; or the same integer.
inline bool CitaUmDosValores(const std::string& Citado, const std::set<std::string>& Dados) {
  const auto inteiro = [](std::string_view v, long& r) {
    v = TrimView(v);
    if (v.empty() || v.size() > 9 || v.find_first_not_of("0123456789") != std::string_view::npos) return false;
    r = std::stol(std::string(v));
    return true;
  };
  for (const std::string& Dado : Dados) {
    std::string semBrancos, barras = Dado;
    for (char c : Dado)
      if (c != ' ') semBrancos += c;
    std::replace(barras.begin(), barras.end(), '-', '/');
    for (const std::string_view forma :
         {std::string_view(Dado), std::string_view(semBrancos), TrimView(Dado), std::string_view(barras)})
      if (Citado == forma || Citado == platform::EscapeForOneLineShowingSpaces(forma)) return true;
    long a = 0, b = 0;
    if (inteiro(Citado, a) && inteiro(Dado, b) && a == b) return true;
  }
  return false;
}

}  // namespace citacao

// The quoted value a refusal gives for the key Chave where it is none of the values the file gives
// the key (Dados): the quoted text right after the key's name (after ", valor ", " é " or a blank)
// must be one of them (citacao::CitaUmDosValores); empty when every quote of the key is so. The check
// that a message names the file's code, never the ordinal its reader stored ("CodMotAfast \"10\"" for
// the file's 14).
inline std::string ValorNomeadoDeOutroModo(const std::string& Erro, const std::string& Chave,
                                           const std::set<std::string>& Dados) {
  if (Chave.empty()) return "";
  const std::string t = citacao::Minusculas(Erro), n = citacao::Minusculas(Chave);
  const auto letra = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t p = t.find(n); p != std::string::npos; p = t.find(n, p + 1)) {
    if ((p > 0 && letra(t[p - 1])) || (p + n.size() < t.size() && letra(t[p + n.size()]))) continue;
    size_t q = p + n.size();
    for (const char* antes : {", valor \"", " é \"", " \""})
      if (Erro.compare(q, std::string(antes).size(), antes) == 0) {
        q += std::string(antes).size();
        // The closing quote: the first double quote not escaped.
        size_t fecha = q;
        while (fecha < Erro.size() && Erro[fecha] != '"') fecha += Erro[fecha] == '\\' ? 2 : 1;
        if (fecha >= Erro.size()) break;
        const std::string citado = Erro.substr(q, fecha - q);
        if (!citacao::CitaUmDosValores(citado, Dados)) return citado;
        break;
      }
  }
  return "";
}

// What a refusal quotes otherwise than the file gives it (empty when nothing): for every key of the
// file (every section), each value quoted right after the key's name must be one of the values the
// file gives that key (ValorNomeadoDeOutroModo); and no character the program keeps but a reader
// cannot see (a tab, a no-break space, any other space but U+0020) stands in it unescaped, wherever
// it is quoted (the key's value or the reason's text). The lines of the text are the messages.
inline std::string CitacaoDeOutroModo(const std::string& Erro, const TArquivoExportacao& Arquivo) {
  if (Erro.empty()) return "";
  std::map<std::string, std::set<std::string>> valores;  // by the key lower-cased
  std::map<std::string, std::string> nomes;
  for (const Chave& k : ChavesDoArquivo(Arquivo)) {
    const std::string n = citacao::Minusculas(k.chave);
    valores[n].insert(k.valor);
    nomes[n] = k.chave;
  }
  for (const auto& [n, dados] : valores)
    if (const std::string o = ValorNomeadoDeOutroModo(Erro, nomes[n], dados); !o.empty())
      return "nomeia " + nomes[n] + " \"" + o + "\", não um valor do arquivo: " + Erro.substr(0, 300);
  for (size_t i = 0; i < Erro.size();) {
    const size_t de = i;
    const char32_t cp = platform::NextCodePoint(Erro, i);
    // The messages' own line breaks, and the quote and backslash that quoting escapes.
    if (cp == '\n' || cp == '\r' || cp == '"' || cp == '\\') continue;
    const std::string_view c(Erro.data() + de, i - de);
    if (platform::EscapeForOneLineShowingSpaces(c) != c)
      return "caractere invisível sem escape na posição " + std::to_string(de) + ": " +
             platform::EscapeForOneLineShowingSpaces(Erro.substr(0, 300));
  }
  return "";
}

}  // namespace folhatest
