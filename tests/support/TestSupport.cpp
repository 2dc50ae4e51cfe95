/*
 * Gives tests a self-removing folder, a fixed clock, file and text helpers, and names for
 * parameterised cases. TempDir makes its folder under the root from testpki::ProcessScratchRoot.
 * ScopedFixedClock swaps the process-wide platform clock and puts the old one back, so nested
 * scopes must end in reverse order.
 */
#include "support/TestSupport.h"

#include "support/TestPki.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = testpki::ProcessScratchRoot() + "/esocial-test-XXXXXX";
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  // Restores the owner's rights folder by folder, because a test may have taken them away and
  // remove_all would then fail. Errors are swallowed, as a destructor must not throw.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_directory(ec) && !it->is_symlink(ec))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

// A "_" is added only after a kept character and trimmed at the end: "(1.234,56)" gives
// "1_234_56". Different texts can give the same name.
std::string NomeDeCaso(std::string_view texto) {
  std::string nome;
  for (char c : texto) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (alnum)
      nome += c;
    else if (!nome.empty() && nome.back() != '_')
      nome += '_';
  }
  while (!nome.empty() && nome.back() == '_') nome.pop_back();
  if (nome.empty()) return texto.empty() ? "vazio" : "sinais";
  return nome;
}

namespace {
class FixedClock : public platform::Clock {
public:
  FixedClock(TDateTime now, int offset, int random) : now_(now), offset_(offset), random_(random) {}
  TDateTime Now() override { return now_; }
  int UtcOffsetMinutes(TDateTime) override { return offset_; }
  // For a non-negative random the answer stays within 0 to range - 1: 7 with range 5 gives 2.
  int Random(int range) override { return range > 0 ? random_ % range : 0; }

private:
  TDateTime now_;
  int offset_;
  int random_;
};
}  // namespace

ScopedFixedClock::ScopedFixedClock(TDateTime now, int utcOffsetMinutes, int random)
    : previous_(platform::SetClock(std::make_shared<FixedClock>(now, utcOffsetMinutes, random))) {}

ScopedFixedClock::~ScopedFixedClock() { platform::SetClock(previous_); }

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw std::runtime_error("cannot write " + path);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + path);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Searching on from p + 1 counts overlaps: "aa" stands twice in "aaa". An empty parte gives the
// length plus one.
int Contar(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

}  // namespace testing_support
