// The PFX (PKCS#12) loader: the bytes of a certificate file with its password ("senha"). Property:
// a file that is not a usable PFX gives the program's own error, never a crash or another exception.
#include "FuzzSupport.h"
#include "framework/VAZaZIdCertStore.h"
#include "framework/VAZaZIdOpenSSL.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InicializarOpenSSL();
  const std::string bytes = fuzz::Texto(data, size);
  fuzz::SoExcecoesDoPrograma([&] {
    std::vector<std::shared_ptr<X509>> outros;
    auto contexto = PFXDataToCertContextWinApi(bytes, "senha", &outros);
    fuzz::Exigir(contexto && contexto->Cert, "a loaded PFX has its certificate");
  });
  return 0;
}
