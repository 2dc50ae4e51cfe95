#pragma once
// The properties' reports: one line appended, whole, to the file that an environment variable names
// (every shard of every test program appends to the same file, so each line goes in one write).

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace propriedades {

inline void AcrescentarAoRelatorio(const char* Variavel, std::string Linha) {
  const char* arquivo = std::getenv(Variavel);
  if (!arquivo || !*arquivo) return;
  for (char& c : Linha)
    if (c == '\n' || c == '\r') c = ' ';
  Linha += '\n';
  const int fd = ::open(arquivo, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return;
  const ssize_t escrito = ::write(fd, Linha.data(), Linha.size());
  (void)escrito;
  ::close(fd);
}

}  // namespace propriedades
