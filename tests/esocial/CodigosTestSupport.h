#pragma once
// Table-driven checks of the code converters: a table lists every value of an enumeration, in
// declaration order, with the code the eSocial layouts expect for it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace codigos_teste {

template <class E>
struct Linha {
  E valor;
  const char* codigo;
};

// How a value whose code is the empty text reads back.
enum class Vazio {
  Casa,         // the empty text reads back to it with the flag set
  PadraoBranco  // blank input gives the default and leaves the flag alone (checked apart)
};

template <class E>
using ParaTexto = std::string (*)(E);
template <class E>
using DeTexto = E (*)(bool&, std::string_view);

inline std::string Minusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Checks both converters against the table: every value in declaration order, its code forward,
// the code (and its lower-case form) back with the flag set, out-of-range ordinals forward, and a
// few codes that match nothing (first value, flag cleared).
template <class E, std::size_t N>
void Conferir(const char* nome, ParaTexto<E> paraTexto, DeTexto<E> deTexto, const Linha<E> (&linhas)[N],
              std::initializer_list<const char*> semValor, Vazio vazio = Vazio::Casa) {
  SCOPED_TRACE(nome);
  for (std::size_t i = 0; i < N; ++i) {
    const Linha<E>& l = linhas[i];
    SCOPED_TRACE(l.codigo);
    ASSERT_EQ(static_cast<std::size_t>(l.valor), i) << "declaration order";
    if (paraTexto) {
      EXPECT_EQ(paraTexto(l.valor), l.codigo);
    }
    if (!deTexto) continue;
    if (*l.codigo == '\0' && vazio == Vazio::PadraoBranco) continue;
    for (const std::string& texto : {std::string(l.codigo), Minusculas(l.codigo)}) {
      bool ok = false;
      EXPECT_EQ(deTexto(ok, texto), l.valor) << texto;
      EXPECT_TRUE(ok) << texto;
    }
    if (*l.codigo != '\0') {  // codes are compared untrimmed
      bool ok = true;
      EXPECT_EQ(deTexto(ok, std::string(" ") + l.codigo), linhas[0].valor);
      EXPECT_FALSE(ok);
    }
  }
  if (paraTexto) {
    EXPECT_EQ(paraTexto(static_cast<E>(N)), "");
    EXPECT_EQ(paraTexto(static_cast<E>(-1)), "");
    EXPECT_EQ(paraTexto(static_cast<E>(1000)), "");
  }
  if (deTexto) {
    for (const char* texto : semValor) {
      bool ok = true;
      EXPECT_EQ(deTexto(ok, texto), linhas[0].valor) << '"' << texto << '"';
      EXPECT_FALSE(ok) << '"' << texto << '"';
    }
  }
}

}  // namespace codigos_teste
