#pragma once
// Test certificates made at test time with the OpenSSL API: a test CA ("AC TESTE RFB v5") and leaf
// certificates in the ICP-Brasil style (CNPJ after ":" in the common name, CNPJ or CPF in the
// subjectAltName other names 2.16.76.1.3.3 / 2.16.76.1.3.1), in memory (PEM, DER, PFX bytes) or
// written into a scratch folder. Keys are 2048-bit RSA; leaves share one key unless asked otherwise,
// so that a test program makes only a few keys.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace testpki {

// A valid CNPJ and a valid CPF used by the ready-made certificates.
inline constexpr const char* kCnpj = "11222333000181";
inline constexpr const char* kCpf = "52998224725";

enum class PfxCipher {
  Aes256,       // PBES2 with AES-256-CBC and a SHA-256 MAC (what OpenSSL 3 writes by default)
  LegacyRc2_40  // 3DES for the key, RC2-40 for the certificates, SHA-1 MAC (what Windows exports)
};

struct Cert {
  std::shared_ptr<EVP_PKEY> key;
  std::shared_ptr<X509> cert;

  std::string CertPem() const;
  std::string KeyPem() const;
  std::string CertDer() const;
  std::string CertDerBase64() const;  // one line, no line breaks
  std::string SerialHex() const;      // upper-case hex of the serial's content bytes
  std::string Sha1Hex() const;        // upper-case SHA-1 fingerprint
  // PKCS #12 bytes with the key, the certificate and, when given, the issuer certificate.
  std::string Pfx(const std::string& password, PfxCipher cipher = PfxCipher::Aes256,
                  const Cert* issuer = nullptr) const;
};

struct CertSpec {
  std::string commonName;
  std::string organization = "ICP-Brasil";
  std::string organizationalUnit;
  std::string cnpjOtherName;  // value of 2.16.76.1.3.3 (14 digits), as an OCTET STRING
  std::string pfOtherName;    // value of 2.16.76.1.3.1 (birth date ddmmyyyy + CPF + ...), OCTET STRING
  std::vector<std::string> dnsNames;     // subjectAltName DNS entries
  std::vector<std::string> ipAddresses;  // subjectAltName IP entries ("127.0.0.1")
  long notBeforeSeconds = -86400;        // relative to now
  long notAfterSeconds = 365L * 86400;   // relative to now
  std::string notAfterText;  // explicit notAfter ("991231235959Z" UTCTime, "20300101030000Z"), wins when set
  bool ca = false;
  bool serverAuth = false;
  bool clientAuth = true;
  bool ownKey = false;  // a key of its own instead of the shared leaf key
  int keyBits = 2048;   // size of a key of its own
};

class TestPki {
public:
  // One PKI per test program, made on first use.
  static TestPki& Shared();

  TestPki();

  const Cert& Ca() const { return ca_; }
  Cert Issue(const CertSpec& pedido);

  // CN "EMPRESA TESTE LTDA:<kCnpj>" with the CNPJ other name too.
  const Cert& Empresa();
  // CN "EMPRESA EXTENSAO LTDA" (no ":"), CNPJ only in 2.16.76.1.3.3.
  const Cert& SomenteExtensaoCnpj();
  // CN "FULANO DE TAL" (no ":"), CPF in 2.16.76.1.3.1.
  const Cert& ComCpf();
  // Expired yesterday.
  const Cert& Expirado();

private:
  Cert ca_;
  std::shared_ptr<EVP_PKEY> leafKey_;
  std::unique_ptr<Cert> empresa_, somenteExtensao_, comCpf_, expirado_;
  long nextSerial_ = 0x1000;
};

// The temporary folder of this test process, "<system temporary folder>/esocial-testes-pid<pid>":
// every scratch folder and file of the tests lives in it. It goes with everything in it when the
// process ends normally; folders of test processes that ended without cleaning up (a crash, a
// sanitizer abort, a time-out) are removed when the next test process starts.
const std::string& ProcessScratchRoot();

// A folder of its own under the process's temporary folder (ProcessScratchRoot), removed with
// everything in it at the end.
class ScratchDir {
public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes the bytes into the file (folders created) and returns its full name.
  std::string Write(const std::string& name, const std::string& bytes) const;

private:
  std::string path_;
};

std::string ReadFileBytes(const std::string& path);

}  // namespace testpki
