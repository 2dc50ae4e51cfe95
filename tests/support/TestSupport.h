#pragma once
// Helpers shared by the test programs: a temporary folder removed at the end of the test, a
// clock fixed at a given moment, small file helpers, and the message of what a call raises.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/SysUtils.h"

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  // Path() + "/" + name
  std::string File(const std::string& name) const;

private:
  std::string path_;
};

// Installs a clock that always answers the given moment; the previous clock comes back at the
// end of the scope.
class ScopedFixedClock {
public:
  explicit ScopedFixedClock(TDateTime now, int utcOffsetMinutes = -180, int random = 0);
  ~ScopedFixedClock();
  ScopedFixedClock(const ScopedFixedClock&) = delete;
  ScopedFixedClock& operator=(const ScopedFixedClock&) = delete;

private:
  std::shared_ptr<platform::Clock> previous_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// How many times parte stands in texto (overlapping ones counted).
int Contar(const std::string& texto, const std::string& parte);

// The message of the exception of kind E that f raises; semErro when it raises none (an exception
// of another kind goes on).
template <class E = std::exception, class F>
std::string MensagemDe(F&& f, const char* semErro = "<no error>") {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return semErro;
}

// The name of a parameterised case, made of what gtest accepts in a name: the text's ASCII letters
// and digits, every run of other bytes turned into one "_"; "vazio" for an empty text and "sinais"
// for one without any letter or digit.
std::string NomeDeCaso(std::string_view texto);

// Name generators of parameterised suites (the fourth argument of INSTANTIATE_TEST_SUITE_P), so that
// every case is named by what it tests instead of the bytes of its parameter:
//   NomePeloCampo(&Caso::fixture)          "s5001_v02_04_01_xml"
//   NomeNumeradoPeloCampo(&Caso::texto)    "3_1_234_56" (the index first, for texts that differ only
//                                           in punctuation)
// A field may also be a function of the parameter that gives text.
template <class Campo>
auto NomePeloCampo(Campo campo) {
  return [campo](const auto& info) { return NomeDeCaso(std::string(std::invoke(campo, info.param))); };
}
template <class Campo>
auto NomeNumeradoPeloCampo(Campo campo) {
  return [campo](const auto& info) {
    return std::to_string(info.index) + "_" + NomeDeCaso(std::string(std::invoke(campo, info.param)));
  };
}

}  // namespace testing_support
