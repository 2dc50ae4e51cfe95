// Runs a fuzz target over files without libFuzzer: every file named, and every regular file of
// every folder named (in name order). Builds with any compiler; ctest runs each target over its
// seed corpus this way, so a corpus input that once broke a reader keeps being checked.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int Rodar(const std::filesystem::path& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  if (!f) {
    std::fprintf(stderr, "cannot read %s\n", arquivo.c_str());
    return 1;
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // A copy of its own, exactly as long as the input, so that a read past its end is seen.
  std::vector<uint8_t> copia(bytes.begin(), bytes.end());
  LLVMFuzzerTestOneInput(copia.empty() ? nullptr : copia.data(), copia.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int erros = 0, rodados = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path p(argv[i]);
    if (std::filesystem::is_directory(p)) {
      std::vector<std::filesystem::path> arquivos;
      for (const auto& e : std::filesystem::directory_iterator(p))
        if (e.is_regular_file()) arquivos.push_back(e.path());
      std::sort(arquivos.begin(), arquivos.end());
      for (const auto& a : arquivos) erros += Rodar(a), ++rodados;
    } else {
      erros += Rodar(p), ++rodados;
    }
  }
  std::printf("%d inputs run\n", rodados);
  return erros == 0 && rodados > 0 ? 0 : 1;
}
