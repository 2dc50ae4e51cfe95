#pragma once
// A security facade ready to talk to the local test server: OpenSSL crypto back end with the test
// employer's PFX, the test CA trusted through ArquivoCA, the chosen transport.
#include <string>

#include "framework/VAZaZIdSSL.h"
#include "support/TestHttpServer.h"
#include "support/TestPki.h"

namespace testhttp {

inline const char* kSenhaPfx = "s3nh@Https";

inline const std::string& EmpresaPfx() {
  static const std::string pfx = testpki::TestPki::Shared().Empresa().Pfx(kSenhaPfx);
  return pfx;
}

inline void ConfigurarFacade(TDFeSSL& ssl, TSSLHttpLib lib, int timeOut = 30000) {
  ssl.SetSSLCryptLib(cryOpenSSL);
  ssl.SetSSLHttpLib(lib);
  ssl.SetDadosPFX(EmpresaPfx());
  ssl.SetSenha(kSenhaPfx);
  ssl.ArquivoCA = TestCaFile();
  ssl.TimeOut = timeOut;
}

// The message of the exception that f raises, "<no error>" when none.
template <typename F>
std::string MensagemDe(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<no error>";
}

// True when nobody holds the facade's send lock.
inline bool TravaLivre(TDFeSSL& ssl) {
  if (!ssl.FHttpSendCriticalSection.try_lock()) return false;
  ssl.FHttpSendCriticalSection.unlock();
  return true;
}

}  // namespace testhttp
