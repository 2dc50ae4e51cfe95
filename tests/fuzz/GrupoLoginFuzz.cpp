// The reading of /etc/group as a login reads it (ReadGroupFileAsLogin), over any bytes. Properties:
// every entry stands on a line of the text, in the text's order; a group line added after a text that
// ends its last line is read as the last entry, with its line, and leaves the entries before it as
// they were.
#include "FuzzSupport.h"
#include "platform/Accounts.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto = fuzz::Texto(data, size);
  const std::vector<platform::GroupFileEntry> lidas = platform::ReadGroupFileAsLogin(texto);
  const size_t linhas = static_cast<size_t>(std::count(texto.begin(), texto.end(), '\n')) + 1;
  size_t anterior = 0;
  for (const platform::GroupFileEntry& e : lidas) {
    fuzz::Exigir(e.Line >= 1 && e.Line <= linhas, "every entry stands on a line of the text");
    fuzz::Exigir(e.Line > anterior, "the entries follow the text's lines, one a line");
    anterior = e.Line;
  }
  if (texto.empty() || texto.back() != '\n') return 0;
  const std::vector<platform::GroupFileEntry> mais = platform::ReadGroupFileAsLogin(texto + "antigos:x:4242:ze\n");
  fuzz::Exigir(mais.size() == lidas.size() + 1, "a group line added is one entry more");
  for (size_t i = 0; i < lidas.size(); ++i)
    fuzz::Exigir(mais[i].Gid == lidas[i].Gid && mais[i].Line == lidas[i].Line &&
                     mais[i].Group.Name == lidas[i].Group.Name && mais[i].Group.Members == lidas[i].Group.Members,
                 "a line added leaves the entries before it as they were");
  const platform::GroupFileEntry& ultima = mais.back();
  fuzz::Exigir(ultima.Gid == 4242 && ultima.Line == linhas && ultima.Group.Name == "antigos" &&
                   ultima.Group.Members == std::vector<std::string>{"ze"},
               "the line added is read as written, on its line");
  return 0;
}
