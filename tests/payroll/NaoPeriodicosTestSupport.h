#pragma once
// What the tests of the worker-event readers share: payroll files written as the payroll writes
// them (Windows-1252, CR LF) and the error of a reader.
#include <string>

#include "platform/CodePage.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace folhatest {

class LeitorTeste : public FolhaTeste {
protected:
  // The text (UTF-8, lines ended by "\n") written as <scratch>/exp/<nome> in Windows-1252 with CR LF;
  // returns its path.
  std::string Ini(const std::string& nome, const std::string& texto) {
    std::string crlf;
    for (char c : texto) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    return Arquivo("exp", nome, platform::Utf8ToCp1252(crlf)) + "/" + nome;
  }
  // The message of the reader's error ("<no error>" when it read the file).
  template <class F>
  std::string Erro(F&& ler) {
    return testing_support::MensagemDe<Exception>(ler);
  }
};

}  // namespace folhatest
