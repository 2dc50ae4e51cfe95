// Code-page detection of text files and documents: the bytes of a file (UTF-8, UTF-16 with its mark,
// or Windows-1252) become UTF-8. Property: whatever the bytes, the text is valid UTF-8; every byte
// survives Windows-1252 to UTF-8 and back.
#include <sys/mman.h>
#include <unistd.h>

#include "FuzzSupport.h"
#include "framework/pcnLeitor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzz::Texto(data, size);
  const std::string texto = platform::DecodeTextBytes(bytes);
  fuzz::Exigir(platform::IsValidUtf8(texto), "DecodeTextBytes gives UTF-8");
  if (platform::IsValidUtf8(bytes)) fuzz::Exigir(texto == bytes || bytes.rfind("\xEF\xBB\xBF", 0) == 0,
                                                 "UTF-8 text stays as it is");
  const std::string utf8 = platform::Cp1252ToUtf8(bytes);
  fuzz::Exigir(platform::IsValidUtf8(utf8), "Cp1252ToUtf8 gives UTF-8");
  fuzz::Exigir(platform::Utf8ToCp1252(utf8) == bytes, "every byte survives Windows-1252 and back");
  fuzz::Utf8Preservado(bytes, platform::NormalizeToCp1252(bytes), "NormalizeToCp1252");
  // The file reader of the documents and INI files, over a file in memory.
  const int fd = memfd_create("fuzz", 0);
  fuzz::Exigir(fd >= 0 && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
               "the file in memory is written");
  fuzz::SoExcecoesDoPrograma([&] {
    TLeitor leitor;
    leitor.CarregarArquivo("/proc/self/fd/" + std::to_string(fd));
    fuzz::Exigir(platform::IsValidUtf8(leitor.Arquivo), "a file read by TLeitor is UTF-8");
  });
  close(fd);
  return 0;
}
