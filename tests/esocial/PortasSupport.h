#pragma once
// What both roads' gate properties share: a violation found, its report line
// (ESOCIAL_PORTAS_RELATORIO), and the verdict against the exceptions table (ExcecoesPortas.h) and
// the pending list (PortasPendentes.h): a violation neither accepted nor pending fails, and so does
// a pending row (layout and code) that no longer occurs, or an exceptions row no run needed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/esocial/RelatorioPropriedades.h"
#include "tests/esocial/ExcecoesPortas.h"
#include "tests/esocial/PortasPendentes.h"

namespace propriedades {

struct TAchadoPortao {
  std::string estrada, arquivo, evento, leiaute, secaoPortao, chavePortao, codigo, secao, chave, classe, detalhe;
};

namespace portas {

inline std::vector<std::string> Palavras(const std::string& s) {
  std::vector<std::string> r;
  std::string atual;
  for (char c : s) {
    if (c == ' ') {
      if (!atual.empty()) r.push_back(atual);
      atual.clear();
    } else {
      atual += c;
    }
  }
  if (!atual.empty()) r.push_back(atual);
  return r;
}
inline bool TemPalavra(const std::string& Lista, const std::string& p) {
  if (Lista == "*") return true;
  for (const std::string& x : Palavras(Lista))
    if (x == p) return true;
  return false;
}
inline bool Igual(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
inline std::string SemNumero(const std::string& Secao) {
  size_t fim = Secao.size();
  while (fim > 0 && std::isdigit(static_cast<unsigned char>(Secao[fim - 1]))) --fim;
  return Secao.substr(0, fim);
}

// A text (an event, a message, a Log line) with the value of every Id attribute left out: each
// build numbers its events anew.
inline std::string SemIdDoEvento(std::string Texto) {
  for (size_t p = Texto.find(" Id=\""); p != std::string::npos; p = Texto.find(" Id=\"", p + 1)) {
    const size_t fim = Texto.find('"', p + 5);
    Texto.erase(p + 5, fim == std::string::npos ? std::string::npos : fim - (p + 5));
  }
  return Texto;
}

}  // namespace portas

// The report's line of a finding ("info" lines tell the gates found and are no violations).
inline void RelatarPortao(const TAchadoPortao& a, const std::string& Situacao) {
  AcrescentarAoRelatorio("ESOCIAL_PORTAS_RELATORIO",
                         a.estrada + "\t" + a.arquivo + "\t" + a.leiaute + "\t" + a.secaoPortao + "\t" +
                             a.chavePortao + "\t" + a.codigo + "\t" + a.secao + "\t" + a.chave + "\t" + a.classe +
                             "\t" + Situacao + "\t" + a.detalhe);
}

inline const TExcecaoPortao* ExcecaoDoPortao(const TAchadoPortao& a) {
  for (const TExcecaoPortao& e : kExcecoesPortas)
    if (a.estrada == e.estrada && a.evento == e.evento && portas::Igual(a.chavePortao, e.chavePortao) &&
        portas::TemPalavra(e.codigos, a.codigo) &&
        (std::string(e.secao) == "*" || portas::Igual(portas::SemNumero(a.secao), e.secao)) &&
        (std::string(e.chave) == "*" || portas::Igual(a.chave, e.chave)) && a.classe == e.classe &&
        portas::TemPalavra(e.leiautes, a.leiaute))
      return &e;
  return nullptr;
}

inline const TPortaPendente* PendenteDoPortao(const TAchadoPortao& a) {
  for (const TPortaPendente& p : kPortasPendentes)
    if (a.estrada == p.estrada && a.arquivo == p.arquivo && a.secaoPortao == p.secaoPortao &&
        a.chavePortao == p.chavePortao && a.secao == p.secao && a.chave == p.chave && a.classe == p.classe &&
        portas::TemPalavra(p.leiautes, a.leiaute) && portas::TemPalavra(p.codigos, a.codigo))
      return &p;
  return nullptr;
}

// The findings of one file in one layout against both tables. Usadas collects the exceptions rows
// that accepted a finding (checked once every run is over).
inline void ConferirPortoes(const std::string& Estrada, const std::string& Arquivo, const std::string& Leiaute,
                            const std::vector<TAchadoPortao>& Achados, std::set<const TExcecaoPortao*>& Usadas) {
  std::set<std::string> vistos;  // pending rows seen: row, layout, code
  int novos = 0;
  for (const TAchadoPortao& a : Achados) {
    if (const TExcecaoPortao* e = ExcecaoDoPortao(a)) {
      Usadas.insert(e);
      continue;
    }
    const TPortaPendente* p = PendenteDoPortao(a);
    RelatarPortao(a, p ? "pendente" : "nova");
    if (p) {
      vistos.insert(std::to_string(reinterpret_cast<uintptr_t>(p)) + "\t" + a.leiaute + "\t" + a.codigo);
      continue;
    }
    if (++novos <= 40)
      ADD_FAILURE() << Estrada << " " << Arquivo << " " << Leiaute << " [" << a.secaoPortao << "] " << a.chavePortao
                    << "=" << a.codigo << ": [" << a.secao << "] " << a.chave << ": " << a.classe << ": " << a.detalhe;
  }
  if (novos > 40) ADD_FAILURE() << "... e mais " << (novos - 40) << " violações novas";
  if (novos > 0)
    ADD_FAILURE() << novos << " violações novas no portão: corrija o leitor ou o gerador, ou dê ao caso uma linha de "
                  << "ExcecoesPortas.h com a regra do leiaute (todas: ESOCIAL_PORTAS_RELATORIO=<arquivo>)";
  for (const TPortaPendente& p : kPortasPendentes) {
    if (Estrada != p.estrada || Arquivo != p.arquivo || !portas::TemPalavra(p.leiautes, Leiaute)) continue;
    for (const std::string& codigo : portas::Palavras(p.codigos))
      EXPECT_TRUE(vistos.count(std::to_string(reinterpret_cast<uintptr_t>(&p)) + "\t" + Leiaute + "\t" + codigo))
          << "pendente corrigida (tire-a de PortasPendentes.h): " << p.estrada << " " << p.arquivo << " " << Leiaute
          << " [" << p.secaoPortao << "] " << p.chavePortao << "=" << codigo << " [" << p.secao << "] " << p.chave
          << " " << p.classe;
  }
}

}  // namespace propriedades
