#pragma once
// The codes the gate property gives a coded key, shared by its two roads: the list of the key's
// element in the layout's schema, or, where the layout has a pattern or a table instead of a list,
// the element's list in 2.05.00 or, where that has none either, in S-1.0 (a code that only some
// codes of another key write is found in 2.x too), and the codes the S-1.0 group conditions name for
// it; then every
// code but the key's own, or a sample spread over a long list.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/SchemaOficial.h"
#include "tests/esocial/CondicoesGrupoS10.h"
#include "tests/esocial/SchemaEventoSupport.h"

namespace propriedades::portas {

// The same code, "01" and "1" alike.
inline bool MesmoCodigo(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const auto digitos = [](const std::string& s) {
    return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos;
  };
  return digitos(a) && digitos(b) && std::stol(a) == std::stol(b);
}

// The codes of the element at Caminho (its names below the event's root; Elemento its last name or
// attribute) in Schema; where it has no list there, in 2.05.00 (Schema2x, read on first use from the
// event's Raiz), else in S-1.0; with the codes the S-1.0 conditions name for Elemento.
inline std::vector<std::string> ListaDoElemento(const esocialtest::SchemaEvento& Schema,
                                                std::unique_ptr<esocialtest::SchemaEvento>& Schema2x,
                                                const std::string& Raiz, const std::vector<std::string>& Caminho,
                                                const std::string& Elemento) {
  std::vector<std::string> lista;
  const auto daLista = [&](const esocialtest::SchemaEvento& s) {
    for (const auto& passos : s.Caminhos(Caminho)) {
      lista = s.TipoSimplesDe(passos.back().elemento).valores;
      if (!lista.empty()) return;
    }
  };
  daLista(Schema);
  if (!lista.empty()) return lista;
  if (!Schema2x)
    Schema2x = std::make_unique<esocialtest::SchemaEvento>(
        std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(ve02_05_00), Raiz);
  daLista(*Schema2x);
  // Nor there (2.x types some codes by a pattern alone): S-1.0's list of the same element, whose
  // codes the 2.x readers share.
  if (lista.empty()) {
    const esocialtest::SchemaEvento s10(
        std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(veS01_00_00), Raiz);
    if (s10.Existe()) daLista(s10);
  }
  for (const std::string& c : CodigosDasCondicoes(Elemento))
    if (std::none_of(lista.begin(), lista.end(), [&](const std::string& x) { return MesmoCodigo(x, c); }))
      lista.push_back(c);
  return lista;
}

// Every code of Lista but Valor, or Amostra of them spread over a list longer than Limite.
inline std::vector<std::string> CodigosASondar(const std::vector<std::string>& Lista, const std::string& Valor,
                                               size_t Limite, size_t Amostra) {
  std::vector<std::string> outros;
  for (const std::string& c : Lista)
    if (!MesmoCodigo(c, Valor)) outros.push_back(c);
  if (outros.size() <= Limite) return outros;
  std::vector<std::string> r;
  for (size_t i = 0; i < Amostra; ++i) r.push_back(outros[i * outros.size() / Amostra]);
  return r;
}

}  // namespace propriedades::portas
