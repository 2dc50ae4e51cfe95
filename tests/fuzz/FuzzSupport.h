#pragma once
// What the fuzz targets share: the input as text, the properties they check, and the rule that
// only the program's own exceptions may leave a reader.
//
// Every target defines LLVMFuzzerTestOneInput. Built with clang and libFuzzer (scripts/fuzz.sh)
// it explores; in every other build ReplayMain.cpp runs it over its seed corpus as a ctest test.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

#include "platform/CodePage.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"

namespace fuzz {

inline std::string Texto(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// A property that does not hold ends the run as a finding, with the property named.
inline void Exigir(bool ok, const char* propriedade) {
  if (ok) return;
  std::fprintf(stderr, "fuzz: property broken: %s\n", propriedade);
  std::abort();
}

// Valid UTF-8 in gives valid UTF-8 out.
inline void Utf8Preservado(bool entradaUtf8, std::string_view saida, const char* onde) {
  if (entradaUtf8) Exigir(platform::IsValidUtf8(saida), onde);
}
inline void Utf8Preservado(std::string_view entrada, std::string_view saida, const char* onde) {
  Utf8Preservado(platform::IsValidUtf8(entrada), saida, onde);
}

// Runs the reader; the program's own exceptions are a clear answer to bad input, any other one
// leaves the target and is a finding.
template <class F>
void SoExcecoesDoPrograma(F&& f) {
  try {
    f();
  } catch (const Exception&) {
  }
}

// The first line of the input (up to a line feed, at most max bytes) and the rest.
inline std::pair<std::string, std::string> PrimeiraLinha(const std::string& entrada, size_t max = 40) {
  const size_t lf = entrada.find('\n');
  if (lf == std::string::npos || lf > max) return {std::string(), entrada};
  return {entrada.substr(0, lf), entrada.substr(lf + 1)};
}

// A scratch folder of the run (made once, under $TMPDIR or /tmp, removed when the run ends), for
// the targets whose reader takes files. Ends with no "/".
inline const std::string& PastaTemporaria() {
  static const std::string pasta = [] {
    const char* base = std::getenv("TMPDIR");
    std::string modelo = std::string(base && *base ? base : "/tmp") + "/esocial-fuzz-XXXXXX";
    if (!::mkdtemp(modelo.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    static const std::string removida = modelo;
    std::atexit([] { platform::DeleteTree(removida); });
    return modelo;
  }();
  return pasta;
}

// Writes the bytes into the file (made afresh); a failure ends the run, it is no finding.
inline void GravarArquivo(const std::string& caminho, std::string_view bytes) {
  std::FILE* f = std::fopen(caminho.c_str(), "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    std::perror(caminho.c_str());
    std::abort();
  }
}

}  // namespace fuzz
