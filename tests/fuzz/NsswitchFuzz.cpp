// The reading of nsswitch.conf (ReadNameServiceSources), as the C library reads it, over any bytes.
// Properties: every database reads the configuration as valid or refused alike; a source is never
// empty and holds no blank, "[" or NUL; what the C library does not read leaves the reading as it is
// (a line of a database it does not know, even with actions it could not read; a last line without
// its line feed); a line of the database added at the end of a valid configuration is the one in force.
#include <algorithm>

#include "FuzzSupport.h"
#include "platform/Accounts.h"

namespace {

bool MesmaLeitura(const platform::NameServiceSources& a, const platform::NameServiceSources& b) {
  return a.Valid == b.Valid && a.Configured == b.Configured && a.Sources == b.Sources;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto = fuzz::Texto(data, size);
  const bool linhasInteiras = texto.empty() || texto.back() == '\n';
  bool valida = true;
  bool primeira = true;
  for (const char* base : {"passwd", "group", "initgroups", "hosts"}) {
    const platform::NameServiceSources lida = platform::ReadNameServiceSources(texto, base);
    if (primeira) valida = lida.Valid;
    primeira = false;
    fuzz::Exigir(lida.Valid == valida, "the configuration is valid or refused for every database alike");
    fuzz::Exigir(lida.Valid || (!lida.Configured && lida.Sources.empty()), "a refused configuration has no sources");
    for (const std::string& fonte : lida.Sources)
      fuzz::Exigir(!fonte.empty() && fonte.find_first_of(std::string(" \t\n\v\f\r[\0", 8)) == std::string::npos,
                   "a source is a run of characters but blanks, \"[\" and NUL");
    if (linhasInteiras) {
      fuzz::Exigir(MesmaLeitura(platform::ReadNameServiceSources(texto + "automount: files [BAD\n", base), lida),
                   "a line of a database the C library does not know is not read");
      fuzz::Exigir(MesmaLeitura(platform::ReadNameServiceSources(texto + base + ": ldap", base), lida),
                   "a last line without its line feed is not read");
    }
    const std::string inteiro = linhasInteiras ? texto : texto + "\n";
    if (platform::ReadNameServiceSources(inteiro, base).Valid) {
      const platform::NameServiceSources ultima =
          platform::ReadNameServiceSources(inteiro + base + ":files\n", base);
      fuzz::Exigir(ultima.Valid && ultima.Configured && ultima.Sources == std::vector<std::string>{"files"},
                   "the last line of a database is the one in force");
    }
  }
  return 0;
}
