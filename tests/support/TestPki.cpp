/*
 * Makes X.509 certificates, RSA keys and PKCS #12 bundles in memory with OpenSSL, and hands out
 * scratch folders. The TestPki constructor makes the shared leaf key and then the CA through
 * Issue; every later Issue call signs with that CA, and the ready-made certificates are issued on
 * first request and kept. A Cert's methods encode the key and certificate it holds. Scratch
 * folders sit under one root named after the process id, whose static object sweeps old roots
 * before making its own. Issue and the lazy getters change members without a lock, so use a
 * TestPki from one thread at a time.
 */
#include "TestPki.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testpki {
namespace {

// Takes the oldest entry of OpenSSL's error queue for the message, so the text can come from an
// earlier call whose result went unchecked.
void Check(bool ok, const char* what) {
  if (!ok) {
    char buf[256] = {0};
    ERR_error_string_n(ERR_get_error(), buf, sizeof buf);
    throw std::runtime_error(std::string("test PKI: ") + what + ": " + buf);
  }
}

OSSL_PROVIDER* gDefault = nullptr;
OSSL_PROVIDER* gLegacy = nullptr;

// Loading a provider by hand switches off OpenSSL 3's automatic loading of the default one, so
// both are loaded here; with legacy alone, AES and SHA-256 would be missing. The once flag lets
// the constructor and Pfx both call this.
void LoadProviders() {
  static std::once_flag once;
  std::call_once(once, [] {
    gDefault = OSSL_PROVIDER_load(nullptr, "default");
    gLegacy = OSSL_PROVIDER_load(nullptr, "legacy");  // RC2-40 for the Windows-style PFX
  });
}

// The deleter runs when the last holder lets go, which is how many Certs can share the one leaf
// key.
std::shared_ptr<EVP_PKEY> NewKey(int bits = 2048) {
  EVP_PKEY* k = EVP_RSA_gen(static_cast<unsigned int>(bits));
  Check(k != nullptr, "RSA key");
  return std::shared_ptr<EVP_PKEY>(k, EVP_PKEY_free);
}

// Copies the bytes because data points into the BIO's own buffer, which dies with BIO_free. The
// explicit length keeps zero bytes, which PFX data may hold.
std::string BioString(BIO* bio) {
  char* data = nullptr;
  long n = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<size_t>(n));
}

// The context names issuer and subject so that "hash" and "keyid:always" can be worked out from
// the certificates themselves. X509_add_ext stores a copy, hence the free afterwards; -1 appends.
void AddExt(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(ext != nullptr, "extension");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// Each object is handed to the next: os to t, then t and the OID object to gen. The caller owns
// the returned name alone.
GENERAL_NAME* OtherName(const char* oid, const std::string& value) {
  ASN1_OCTET_STRING* os = ASN1_OCTET_STRING_new();
  ASN1_OCTET_STRING_set(os, reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()));
  ASN1_TYPE* t = ASN1_TYPE_new();
  ASN1_TYPE_set(t, V_ASN1_OCTET_STRING, os);
  GENERAL_NAME* gen = GENERAL_NAME_new();
  Check(GENERAL_NAME_set0_othername(gen, OBJ_txt2obj(oid, 1), t) == 1, "other name");
  return gen;
}

}  // namespace

std::string Cert::CertPem() const {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert.get());
  std::string r = BioString(bio);
  BIO_free(bio);
  return r;
}

std::string Cert::KeyPem() const {
  BIO* bio = BIO_new(BIO_s_mem());
  // With no cipher and no password the key is written unencrypted.
  PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  std::string r = BioString(bio);
  BIO_free(bio);
  return r;
}

std::string Cert::CertDer() const {
  // The first call only measures. The second writes and moves its pointer past the end, so it gets
  // p, a separate variable.
  int n = i2d_X509(cert.get(), nullptr);
  std::string der(static_cast<size_t>(n), '\0');
  unsigned char* p = reinterpret_cast<unsigned char*>(der.data());
  i2d_X509(cert.get(), &p);
  return der;
}

std::string Cert::CertDerBase64() const {
  std::string der = CertDer();
  // Four characters for every three bytes begun, plus one for the NUL that EVP_EncodeBlock writes.
  // For 100 bytes that is 4 * 34 + 1 = 137, and the resize below cuts it to 136.
  std::string out(4 * ((der.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(der.data()), static_cast<int>(der.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

// Every byte gives two digits, so leading zeros inside a byte stay: the CA's serial 0x1000 is the
// bytes 10 00 and gives "1000".
std::string Cert::SerialHex() const {
  const ASN1_INTEGER* s = X509_get0_serialNumber(cert.get());
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  const unsigned char* p = ASN1_STRING_get0_data(s);
  for (int i = 0; i < ASN1_STRING_length(s); ++i) {
    r += hex[p[i] >> 4];
    r += hex[p[i] & 15];
  }
  return r;
}

std::string Cert::Sha1Hex() const {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  // Hashes the whole DER certificate, signature included; SHA-1's 20 bytes become 40 digits.
  X509_digest(cert.get(), EVP_sha1(), md, &n);
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  for (unsigned int i = 0; i < n; ++i) {
    r += hex[md[i] >> 4];
    r += hex[md[i] & 15];
  }
  return r;
}

std::string Cert::Pfx(const std::string& password, PfxCipher cipher, const Cert* issuer) const {
  LoadProviders();
  STACK_OF(X509)* chain = nullptr;
  if (issuer) {
    chain = sk_X509_new_null();
    // The stack holds a borrowed pointer, with no reference added. That is why sk_X509_free below
    // frees only the stack and leaves the issuer's certificate alone.
    sk_X509_push(chain, issuer->cert.get());
  }
  PKCS12* p12 = nullptr;
  if (cipher == PfxCipher::Aes256) {
    // A MAC iteration count of -1 makes PKCS12_create leave the MAC out, so that PKCS12_set_mac
    // can add one based on SHA-256.
    p12 = PKCS12_create(password.c_str(), "certificado", key.get(), cert.get(), chain, NID_aes_256_cbc,
                        NID_aes_256_cbc, 2048, -1, 0);
    Check(p12 != nullptr, "PKCS12_create (AES)");
    Check(PKCS12_set_mac(p12, password.c_str(), -1, nullptr, 0, 2048, EVP_sha256()) == 1, "PKCS12 MAC");
  } else {
    // The first algorithm protects the key, the second the certificates. PKCS12_create adds the
    // MAC itself here, and RC2-40 needs the legacy provider loaded above.
    p12 = PKCS12_create(password.c_str(), "certificado", key.get(), cert.get(), chain,
                        NID_pbe_WithSHA1And3_Key_TripleDES_CBC, NID_pbe_WithSHA1And40BitRC2_CBC, 2000, 1, 0);
    Check(p12 != nullptr, "PKCS12_create (RC2-40)");
  }
  sk_X509_free(chain);
  BIO* bio = BIO_new(BIO_s_mem());
  i2d_PKCS12_bio(bio, p12);
  std::string r = BioString(bio);
  BIO_free(bio);
  PKCS12_free(p12);
  return r;
}

TestPki& TestPki::Shared() {
  static TestPki pki;
  return pki;
}

// leafKey_ is set before the first leaf can need it. ca_ is still empty while Issue runs here, and
// that is what makes this certificate self-signed.
TestPki::TestPki() {
  LoadProviders();
  leafKey_ = NewKey();
  CertSpec ca;
  ca.commonName = "AC TESTE RFB v5";
  ca.organizationalUnit = "Secretaria da Receita Federal do Brasil - RFB";
  ca.ca = true;
  ca.ownKey = true;
  // Starts nine days before the default start of a leaf, which is one day back, so such a leaf
  // lies inside the CA's validity.
  ca.notBeforeSeconds = -10L * 86400;
  ca.notAfterSeconds = 10L * 365 * 86400;
  ca_ = Issue(ca);
}

// Works in a fixed order: key, validity and subject first, then the issuer and the extensions that
// read them, and the signature last. A failed Check throws, and the serial number taken by then is
// not reused.
Cert TestPki::Issue(const CertSpec& pedido) {
  Cert c;
  c.key = pedido.ownKey ? NewKey(pedido.keyBits) : leafKey_;
  X509* x = X509_new();
  // The shared_ptr takes x at once, so a Check that throws further down still frees it.
  c.cert = std::shared_ptr<X509>(x, X509_free);
  // Versions count from zero: 2 means X.509 v3, which extensions require.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), nextSerial_++);
  X509_gmtime_adj(X509_getm_notBefore(x), pedido.notBeforeSeconds);
  if (!pedido.notAfterText.empty())
    Check(ASN1_TIME_set_string(X509_getm_notAfter(x), pedido.notAfterText.c_str()) == 1, "notAfter");
  else
    X509_gmtime_adj(X509_getm_notAfter(x), pedido.notAfterSeconds);
  // Must come before the "hash" subject key identifier, which is computed from this public key.
  X509_set_pubkey(x, c.key.get());

  X509_NAME* name = X509_get_subject_name(x);
  // Empty values are skipped, so a spec without an organizational unit gives a subject without OU.
  // Entries stand in the order of the calls.
  auto add = [&](const char* field, const std::string& value) {
    if (!value.empty())
      X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(value.c_str()),
                                 -1, -1, 0);
  };
  add("C", "BR");
  add("O", pedido.organization);
  add("OU", pedido.organizationalUnit);
  add("CN", pedido.commonName);

  // Self-signed when this is the CA being made, else issued by the CA.
  const bool selfSigned = pedido.ca && !ca_.cert;
  // Once the CA exists, a spec with ca set gives a subordinate CA signed by it. In the self-signed
  // case the issuer name is copied from x itself, so the subject has to be filled in by now.
  X509* issuer = selfSigned ? x : ca_.cert.get();
  EVP_PKEY* issuerKey = selfSigned ? c.key.get() : ca_.key.get();
  X509_set_issuer_name(x, X509_get_subject_name(issuer));

  AddExt(x, issuer, NID_basic_constraints, pedido.ca ? "critical,CA:TRUE" : "critical,CA:FALSE");
  AddExt(x, issuer, NID_key_usage,
         pedido.ca ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,nonRepudiation,keyEncipherment");
  AddExt(x, issuer, NID_subject_key_identifier, "hash");
  // Copies the key identifier from the issuer's certificate, which already has its own extension
  // by then.
  if (!selfSigned) AddExt(x, issuer, NID_authority_key_identifier, "keyid:always");
  if (!pedido.ca) {
    // Both flags give "clientAuth,emailProtection,serverAuth", serverAuth alone gives just
    // "serverAuth", and neither leaves the extension out.
    std::string eku;
    if (pedido.clientAuth) eku = "clientAuth,emailProtection";
    if (pedido.serverAuth) eku += std::string(eku.empty() ? "" : ",") + "serverAuth";
    if (!eku.empty()) AddExt(x, issuer, NID_ext_key_usage, eku.c_str());
  }

  // The list owns what is pushed into it. X509_add1_ext_i2d only encodes the list, so it is freed
  // here afterwards; an empty list adds no subjectAltName.
  GENERAL_NAMES* names = sk_GENERAL_NAME_new_null();
  if (!pedido.pfOtherName.empty()) sk_GENERAL_NAME_push(names, OtherName("2.16.76.1.3.1", pedido.pfOtherName));
  if (!pedido.cnpjOtherName.empty()) sk_GENERAL_NAME_push(names, OtherName("2.16.76.1.3.3", pedido.cnpjOtherName));
  for (const auto& dns : pedido.dnsNames) {
    GENERAL_NAME* g = GENERAL_NAME_new();
    ASN1_IA5STRING* s = ASN1_IA5STRING_new();
    ASN1_STRING_set(s, dns.c_str(), -1);
    GENERAL_NAME_set0_value(g, GEN_DNS, s);
    sk_GENERAL_NAME_push(names, g);
  }
  for (const auto& ip : pedido.ipAddresses) {
    GENERAL_NAME* g = a2i_GENERAL_NAME(nullptr, nullptr, nullptr, GEN_IPADD, ip.c_str(), 0);
    Check(g != nullptr, "IP address");
    sk_GENERAL_NAME_push(names, g);
  }
  if (sk_GENERAL_NAME_num(names) > 0) X509_add1_ext_i2d(x, NID_subject_alt_name, names, 0, X509V3_ADD_DEFAULT);
  GENERAL_NAMES_free(names);

  // The signature covers all that was set above, so a field changed after this point would make it
  // invalid.
  Check(X509_sign(x, issuerKey, EVP_sha256()) > 0, "X509_sign");
  return c;
}

// Issued once and then reused, like the other ready-made ones; the reference lasts as long as this
// TestPki. If Issue throws, the pointer stays empty and the next call tries again.
const Cert& TestPki::Empresa() {
  if (!empresa_) {
    CertSpec s;
    s.commonName = std::string("EMPRESA TESTE LTDA:") + kCnpj;
    s.organizationalUnit = "Certificado PJ A1";
    s.cnpjOtherName = kCnpj;
    empresa_ = std::make_unique<Cert>(Issue(s));
  }
  return *empresa_;
}

const Cert& TestPki::SomenteExtensaoCnpj() {
  if (!somenteExtensao_) {
    CertSpec s;
    s.commonName = "EMPRESA EXTENSAO LTDA";
    s.cnpjOtherName = kCnpj;
    somenteExtensao_ = std::make_unique<Cert>(Issue(s));
  }
  return *somenteExtensao_;
}

// The date takes 8 characters, so the CPF stands at characters 9 to 19 of the value.
const Cert& TestPki::ComCpf() {
  if (!comCpf_) {
    CertSpec s;
    s.commonName = "FULANO DE TAL";
    // birth date, CPF, NIS, RG, issuing body and state
    s.pfOtherName = std::string("01011980") + kCpf + "00000000000" + "000000000000000" + "SSPSP";
    comCpf_ = std::make_unique<Cert>(Issue(s));
  }
  return *comCpf_;
}

const Cert& TestPki::Expirado() {
  if (!expirado_) {
    CertSpec s;
    s.commonName = std::string("EMPRESA VENCIDA LTDA:") + kCnpj;
    s.notBeforeSeconds = -2L * 365 * 86400;
    s.notAfterSeconds = -86400;
    expirado_ = std::make_unique<Cert>(Issue(s));
  }
  return *expirado_;
}

namespace {

constexpr const char* kPrefixoRaiz = "esocial-testes-pid";

// Removes the folders of test processes that no longer run.
void RemoverRaizesAbandonadas(const fs::path& temporaria) {
  // With the error_code overloads a folder that cannot be listed ends the sweep quietly instead of
  // failing the test.
  std::error_code ec;
  for (auto it = fs::directory_iterator(temporaria, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    if (nome.rfind(kPrefixoRaiz, 0) != 0) continue;
    const std::string digitos = nome.substr(std::char_traits<char>::length(kPrefixoRaiz));
    // Nine digits at most, so the number fits a 32-bit pid_t and std::stol cannot throw. A name
    // such as "esocial-testes-pid12x" is left alone.
    if (digitos.empty() || digitos.find_first_not_of("0123456789") != std::string::npos || digitos.size() > 9) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digitos));
    // Signal 0 sends nothing and only asks whether the process exists. Success, or an error such
    // as EPERM for another user's process, counts as running; only ESRCH lets the folder go.
    if (pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
    std::error_code e;
    // Gives the owner's rights back first, since remove_all cannot empty a folder it may not list
    // or write. Symbolic links are passed over, as changing their rights would change the
    // target's.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, e);
    for (auto d = fs::recursive_directory_iterator(it->path(), e); !e && d != fs::recursive_directory_iterator();
         d.increment(e))
      if (d->is_directory(e) && !d->is_symlink(e)) fs::permissions(d->path(), fs::perms::owner_all, fs::perm_options::add, e);
    fs::remove_all(it->path(), e);
  }
}

struct RaizDoProcesso {
  std::string Caminho;
  RaizDoProcesso() {
    const fs::path temporaria = fs::temp_directory_path();
    RemoverRaizesAbandonadas(temporaria);
    Caminho = (temporaria / (kPrefixoRaiz + std::to_string(getpid()))).string();
    std::error_code ec;
    fs::remove_all(Caminho, ec);  // left by an earlier process of the same number
    fs::create_directories(Caminho);
    // Replaces the rights, so that group and others have none.
    fs::permissions(Caminho, fs::perms::owner_all, fs::perm_options::replace);
  }
  ~RaizDoProcesso() {
    // A forked child (a death test) shares the number of no process of its own folder: only the
    // process that made the folder removes it.
    if (Caminho.empty() || Dono != getpid()) return;
    std::error_code ec;
    fs::remove_all(Caminho, ec);
  }
  // Set when the object is made, so a forked child's copy still holds the parent's number and
  // differs from its own getpid().
  pid_t Dono = getpid();
};

}  // namespace

// The sweep and the creation run once, at the first call. A static ScratchDir is finished after
// this root and so destroyed before it.
const std::string& ProcessScratchRoot() {
  static RaizDoProcesso raiz;
  return raiz.Caminho;
}

ScratchDir::ScratchDir() {
  std::string tmpl = ProcessScratchRoot() + "/esocial-test-XXXXXX";
  // mkdtemp overwrites the X's in place and needs a writable, NUL-terminated buffer.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("cannot create a scratch folder");
  path_ = buf.data();
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

// The name may hold subfolders, as in "a/b.xml". The test after the write also catches a file that
// did not open, since either failure stays in the stream's state.
std::string ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  fs::path p = fs::path(path_) / name;
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + p.string());
  return p.string();
}

// A file that cannot be opened gives an empty string, whereas testing_support::ReadFile throws.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

}  // namespace testpki
