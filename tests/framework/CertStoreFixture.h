#pragma once
// Fixtures of the certificate-store tests: the store's root in a scratch folder for the life of a
// test, and a SoftHSM2 software token (the stand-in for an A3 smart card) made in a temporary folder
// with a certificate and its key on it.
#include <openssl/x509.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/VAZaZIdCertStore.h"
#include "support/ExternalTool.h"
#include "support/TestPki.h"

namespace certstore_teste {

// The store root (and the token module) of the process, set for the life of the object.
class RaizTemporaria {
public:
  explicit RaizTemporaria(const std::string& modulo = "") : anterior_(ConfiguracaoCertStore()) {
    TConfiguracaoCertStore c = anterior_;
    c.Raiz = dir_.Path() + "/certstore";
    c.ModuloPKCS11 = modulo;
    DefinirConfiguracaoCertStore(c);
  }
  ~RaizTemporaria() { DefinirConfiguracaoCertStore(anterior_); }
  RaizTemporaria(const RaizTemporaria&) = delete;
  RaizTemporaria& operator=(const RaizTemporaria&) = delete;

  const std::string& Raiz() const { return dir_.Path(); }
  std::string Pasta(const std::string& location, const std::string& store) const {
    return dir_.Path() + "/certstore/" + location + "/" + store;
  }

private:
  testpki::ScratchDir dir_;
  TConfiguracaoCertStore anterior_;
};

// The Debian path of the SoftHSM2 PKCS#11 module.
inline std::string ModuloSoftHsm() {
  for (const char* p : {"/usr/lib/softhsm/libsofthsm2.so", "/usr/lib/x86_64-linux-gnu/softhsm/libsofthsm2.so"}) {
    std::ifstream f(p);
    if (f) return p;
  }
  return "/usr/lib/softhsm/libsofthsm2.so";
}

// A SoftHSM2 folder with two tokens: "A3 TESTE" holding the certificate and its key (PIN kPin), and
// "A3 BLOQUEADO", whose user PIN the token reports as blocked. Made once per test program, before the
// module is first loaded (SoftHSM2 reads SOFTHSM2_CONF when the module starts).
class TokenSoftHsm {
public:
  static constexpr const char* kPin = "123456";
  static constexpr const char* kPinSO = "87654321";

  static TokenSoftHsm& Compartilhado() {
    static TokenSoftHsm t;
    return t;
  }

  const testpki::Cert& Certificado() const { return cert_; }
  const testpki::Cert& CertificadoBloqueado() const { return certBloqueado_; }
  std::string Modulo() const { return ModuloSoftHsm(); }

private:
  TokenSoftHsm() {
    const std::string conf = dir_.Write("softhsm2.conf", "directories.tokendir = " + dir_.Path() +
                                                             "/tokens\nobjectstore.backend = file\n"
                                                             "log.level = ERROR\nslots.removable = false\n");
    dir_.Write("tokens/.keep", "");
    ::setenv("SOFTHSM2_CONF", conf.c_str(), 1);

    testpki::CertSpec s;
    s.commonName = std::string("EMPRESA TOKEN LTDA:") + testpki::kCnpj;
    s.organizationalUnit = "Certificado PJ A3";
    s.ownKey = true;
    cert_ = testpki::TestPki::Shared().Issue(s);
    s.commonName = std::string("EMPRESA BLOQUEADA LTDA:") + testpki::kCnpj;
    certBloqueado_ = testpki::TestPki::Shared().Issue(s);

    // The blocked token first, alone in the folder, so that its flags are the ones patched.
    CriarToken("A3 BLOQUEADO", certBloqueado_);
    BloquearPinDoToken();
    CriarToken("A3 TESTE", cert_);
  }

  static void Rodar(const std::vector<std::string>& argv) {
    std::string saida;
    if (testpki::RunTool(argv, &saida) != 0) throw std::runtime_error("token fixture: " + argv[0] + ": " + saida);
  }

  void CriarToken(const std::string& rotulo, const testpki::Cert& c) {
    Rodar({"softhsm2-util", "--init-token", "--free", "--label", rotulo, "--pin", kPin, "--so-pin", kPinSO});
    const std::string chave = dir_.Write(rotulo + ".key.pem", c.KeyPem());
    const std::string cert = dir_.Write(rotulo + ".cert.pem", c.CertPem());
    Rodar({"softhsm2-util", "--import", chave, "--token", rotulo, "--label", "certificado", "--id", "01", "--pin",
           kPin});
    Rodar({"p11tool", "--provider", Modulo(), "--login", "--set-pin=" + std::string(kPin), "--write",
           "--load-certificate", cert, "--label", "certificado", "--id", "01", "pkcs11:token=" + UriPkcs11(rotulo)});
  }

  // A label in a PKCS#11 URI: blanks and other reserved characters percent-encoded.
  static std::string UriPkcs11(const std::string& texto) {
    static const char* kHex = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : texto) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
        r += static_cast<char>(c);
      } else {
        r += '%';
        r += kHex[c >> 4];
        r += kHex[c & 15];
      }
    }
    return r;
  }

  // The token keeps its flags in token.object; CKF_USER_PIN_LOCKED makes it report a blocked PIN.
  void BloquearPinDoToken() {
    std::string arquivo;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_.Path() + "/tokens"))
      if (e.path().filename() == "token.object") arquivo = e.path().string();
    std::string b = testpki::ReadFileBytes(arquivo);
    // Attribute record: 8-byte type (SoftHSM's token flags), 8-byte kind (2: a number), 8-byte value.
    const std::string marca("\x00\x00\x00\x00\x80\x00\x53\x4b\x00\x00\x00\x00\x00\x00\x00\x02", 16);
    size_t p = b.find(marca);
    if (p == std::string::npos || p + 24 > b.size()) throw std::runtime_error("token fixture: flags not found");
    b[p + 16 + 5] = static_cast<char>(static_cast<unsigned char>(b[p + 16 + 5]) | 0x04);  // 0x00040000
    std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
    f.write(b.data(), static_cast<std::streamsize>(b.size()));
  }

  testpki::ScratchDir dir_;
  testpki::Cert cert_, certBloqueado_;
};

}  // namespace certstore_teste
