#pragma once
// The test employer's certificate put into a security facade or into a component's settings, the
// way the tests of certificates, signing, sending and the component start. Header only: the
// framework is linked only into the test programs that include it.
#include <string>

#include "framework/VAZaZIdConfiguracoes.h"
#include "framework/VAZaZIdSSL.h"
#include "support/TestPki.h"

namespace testing_support {

inline const char* const kSenhaEmpresa = "s3nh@Teste";

// The test employer's PFX (modern encryption) under kSenhaEmpresa, made once per program.
inline const std::string& PfxEmpresa() {
  static const std::string pfx = testpki::TestPki::Shared().Empresa().Pfx(kSenhaEmpresa);
  return pfx;
}

// The facade with the OpenSSL crypto back end, the PFX data and its password (the certificate loads
// when first used).
inline void DefinirCertificadoEmpresa(TDFeSSL& ssl, const std::string& pfx = PfxEmpresa(),
                                      const std::string& senha = kSenhaEmpresa) {
  ssl.SetSSLCryptLib(cryOpenSSL);
  ssl.SetDadosPFX(pfx);
  ssl.SetSenha(senha);
}

// The same through a component's settings, which push the values into the component's facade.
inline void DefinirCertificadoEmpresa(TConfiguracoes& conf, const std::string& pfx = PfxEmpresa(),
                                      const std::string& senha = kSenhaEmpresa) {
  conf.Geral()->SetSSLCryptLib(cryOpenSSL);
  conf.Certificados()->SetDadosPFX(pfx);
  conf.Certificados()->SetSenha(senha);
}

}  // namespace testing_support
