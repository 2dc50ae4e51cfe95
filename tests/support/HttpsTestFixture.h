#pragma once
// A security facade ready to talk to the local test server: OpenSSL crypto back end with the test
// employer's PFX, the test CA trusted through ArquivoCA, the chosen transport.
#include <string>

#include "framework/VAZaZIdSSL.h"
#include "support/CertificadoEmpresa.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"

namespace testhttp {

using testing_support::MensagemDe;

// The test employer's PFX and its password under the names the web-service tests use.
inline const char* kSenhaPfx = testing_support::kSenhaEmpresa;
inline const std::string& EmpresaPfx() { return testing_support::PfxEmpresa(); }

inline void ConfigurarFacade(TDFeSSL& ssl, TSSLHttpLib lib, int timeOut = 30000) {
  testing_support::DefinirCertificadoEmpresa(ssl);
  ssl.SetSSLHttpLib(lib);
  ssl.ArquivoCA = TestCaFile();
  ssl.TimeOut = timeOut;
}

// True when nobody holds the facade's send lock.
inline bool TravaLivre(TDFeSSL& ssl) {
  if (!ssl.FHttpSendCriticalSection.try_lock()) return false;
  ssl.FHttpSendCriticalSection.unlock();
  return true;
}

}  // namespace testhttp
