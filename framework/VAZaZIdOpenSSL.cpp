/*
 * Holds one certificate and its private key in OpenSSL objects, and uses them to digest, sign and
 * verify streams. A load frees the former pair, stores the new one and has LerDadosCertificado
 * fill the certificate data. CalcHash and ValidarHash share the digest step; they load the
 * certificate on demand, and only when a signature is involved. The providers must be loaded
 * before any of this, which the constructor sees to. OpenSSL's error queue is emptied after
 * failures so that an old reason does not show up in a later message.
 */
#include "framework/VAZaZIdOpenSSL.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

#include "framework/VAZaZIdOpenSSLUtil.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

namespace {

const char* NomeDigest(TSSLDgst d) {
  switch (d) {
    case dgstMD2:
      return "md2";
    case dgstMD4:
      return "md4";
    case dgstMD5:
      return "md5";
    case dgstRMD160:
      return "rmd160";
    case dgstSHA:
      return "sha";
    case dgstSHA1:
      return "sha1";
    case dgstSHA256:
      return "sha256";
    case dgstSHA512:
      return "sha512";
  }
  // Reached only by a value outside the enumeration, which is then treated as SHA-1.
  return "sha1";
}

std::string UltimoErroOpenSSL() {
  // Takes the oldest entry of the thread's queue, then drops the rest.
  unsigned long e = ERR_get_error();
  ERR_clear_error();
  if (e == 0) return "";
  char buf[256];
  ERR_error_string_n(e, buf, sizeof buf);
  return buf;
}

struct BioFree {
  void operator()(BIO* b) const { BIO_free_all(b); }
};
struct P12Free {
  void operator()(PKCS12* p) const { PKCS12_free(p); }
};

std::string NomeX509(X509_NAME* nome) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  if (!bio) return "";
  // Comma-and-blank separators in the certificate's order, values as stored, in UTF-8.
  X509_NAME_print_ex(bio.get(), nome, 0, XN_FLAG_SEP_CPLUS_SPC | ASN1_STRFLGS_UTF8_CONVERT);
  std::string r;
  char buf[1024];
  int n;
  while ((n = BIO_read(bio.get(), buf, sizeof buf)) > 0) r.append(buf, static_cast<size_t>(n));
  return r;
}

// The value that follows one of the ICP-Brasil other-name identifiers inside an extension's bytes.
std::string ValorICPBrasil(const std::string& dados, const std::string& padrao) {
  // Reads a length byte after the identifier, then unwraps an inner octet string (tag 04) if there
  // is one. With 10 04 0E and 14 digits after the identifier, the first length is 16, the inner
  // one is 14, and the 14 digits are returned. Both lengths are capped by the bytes present, so a
  // cut extension gives a shorter value.
  size_t p = dados.find(padrao);
  if (p == std::string::npos) return "";
  size_t i = p + padrao.size();
  if (i >= dados.size()) return "";
  size_t l = static_cast<unsigned char>(dados[i]);
  ++i;
  std::string v = dados.substr(i, std::min(l, dados.size() - i));
  if (v.size() >= 2 && static_cast<unsigned char>(v[0]) == 0x04) {
    size_t m = static_cast<unsigned char>(v[1]);
    v = v.substr(2, std::min(m, v.size() - 2));
  }
  return v;
}

std::string CNPJDasExtensoes(X509* cert) {
  // 2.16.76.1.3.3 (the company's CNPJ), then 2.16.76.1.3.1 (the holder's data: birth date, then CPF).
  const std::string padroes[2] = {std::string("\x01\x03\x03\xA0", 4), std::string("\x01\x03\x01\xA0", 4)};
  int total = X509_get_ext_count(cert);
  // The identifier is the outer loop, so a company number wins over the holder's data whatever the
  // order of the extensions.
  for (int k = 0; k < 2; ++k) {
    for (int i = 0; i < total; ++i) {
      X509_EXTENSION* ext = X509_get_ext(cert, i);
      ASN1_OCTET_STRING* dados = ext ? X509_EXTENSION_get_data(ext) : nullptr;
      if (!dados) continue;
      std::string bytes(reinterpret_cast<const char*>(ASN1_STRING_get0_data(dados)),
                        static_cast<size_t>(ASN1_STRING_length(dados)));
      if (bytes.find(padroes[k]) == std::string::npos) continue;
      std::string valor = Trim(ValorICPBrasil(bytes, padroes[k]));
      // The holder's value loses its first 8 characters (the date) and the next 11 are kept; with
      // 8 or fewer there is nothing to return.
      std::string r = k == 0 ? valor.substr(0, 14) : (valor.size() > 8 ? valor.substr(8, 11) : "");
      if (!r.empty()) return r;
      // An empty value ends the search for this identifier and moves on to the next one.
      break;
    }
  }
  return "";
}

// Digests the whole stream with the named algorithm and returns the context, ready to be finished
// or signed.
TMdCtxPtr DigerirComDigest(const char* nome, std::istream& AStream) {
  const EVP_MD* md = EVP_get_digestbyname(nome);
  if (!md) throw EVAZaZIdException(std::string("Erro ao carregar Digest: ") + nome);
  TMdCtxPtr ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit(ctx.get(), md) != 1) {
    ERR_clear_error();
    throw EVAZaZIdException(std::string("Erro ao carregar Digest: ") + nome);
  }
  DigerirStream(ctx.get(), AStream);
  return ctx;
}

}  // namespace

// Providers stay loaded for the life of the process.
OSSL_PROVIDER* gProviderDefault = nullptr;
OSSL_PROVIDER* gProviderLegacy = nullptr;

void InicializarOpenSSL() {
  static std::once_flag once;
  // Other threads wait here until the first call has finished, so none goes on with only one
  // provider loaded.
  std::call_once(once, [] {
    OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS | OPENSSL_INIT_ADD_ALL_CIPHERS |
                            OPENSSL_INIT_ADD_ALL_DIGESTS,
                        nullptr);
    // Loading any provider explicitly turns off the implicit default one: load both.
    gProviderDefault = OSSL_PROVIDER_load(nullptr, "default");
    gProviderLegacy = OSSL_PROVIDER_load(nullptr, "legacy");
    // A provider that cannot be loaded leaves its pointer null and raises nothing; its error is
    // dropped here.
    ERR_clear_error();
  });
}

TDFeOpenSSL::TDFeOpenSSL(TDFeSSL* ADFeSSL) : TDFeSSLCryptClass(ADFeSSL) { InicializarOpenSSL(); }

// The call is qualified because virtual dispatch no longer reaches a derived class during
// destruction.
TDFeOpenSSL::~TDFeOpenSSL() { TDFeOpenSSL::DescarregarCertificado(); }

void TDFeOpenSSL::Clear() {
  TDFeSSLCryptClass::Clear();
  // An empty FVersion makes OpenSSLOldVersion work out both cached fields again.
  FVersion.clear();
  FOldVersion = false;
}

std::string TDFeOpenSSL::Versao() { return OpenSSLVersion(); }

bool TDFeOpenSSL::OpenSSLOldVersion() {
  if (FVersion.empty()) {
    unsigned long n = OpenSSL_version_num();
    if (n == 0) {
      std::string texto = OpenSSL_version(OPENSSL_VERSION);
      // Takes the word between the first two blanks: "OpenSSL 1.1.0 x" gives "1.1.0".
      size_t b = texto.find(' ');
      size_t e = b == std::string::npos ? std::string::npos : texto.find(' ', b + 1);
      FVersion = b == std::string::npos ? "" : Trim(texto.substr(b, e == std::string::npos ? e : e - b));
    } else {
      char hex[32];
      std::snprintf(hex, sizeof hex, "%09lX", n);
      std::string h = hex;
      FVersion = h.substr(0, 2) + "." + h.substr(2, 2) + "." + h.substr(4, 2) + "." + h.substr(6);
    }
    FOldVersion = CompararVersoes(FVersion, "1.1.0", ".") < 0;
  }
  return FOldVersion;
}

std::string TDFeOpenSSL::OpenSSLVersion() {
  OpenSSLOldVersion();
  return OpenSSL_version(OPENSSL_VERSION);
}

void TDFeOpenSSL::CarregarCertificadoDeDadosPFX() {
  InicializarOpenSSL();
  // The old pair goes before the new data is read, so after a failed load no certificate is held.
  EVP_PKEY_free(FPrivKey);
  FPrivKey = nullptr;
  X509_free(FCert);
  FCert = nullptr;

  const std::string dados = FpDFeSSL->DadosPFX();
  const std::string senha = FpDFeSSL->Senha();
  bool ok = false;
  {
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(dados.data(), static_cast<int>(dados.size())));
    std::unique_ptr<PKCS12, P12Free> p12(bio ? d2i_PKCS12_bio(bio.get(), nullptr) : nullptr);
    if (p12) {
      STACK_OF(X509)* ca = nullptr;
      EVP_PKEY* chave = nullptr;
      X509* cert = nullptr;
      int r = PKCS12_parse(p12.get(), senha.c_str(), &chave, &cert, &ca);
      // The extra certificates of the PFX are not used, but PKCS12_parse hands them over and they
      // must be freed.
      sk_X509_pop_free(ca, X509_free);
      // On success the key and certificate pass to the members, which own them from then on. A
      // parse that gives no certificate counts as a failure, and whatever it did return is freed.
      if (r > 0 && cert) {
        FPrivKey = chave;
        FCert = cert;
        ok = true;
      } else {
        EVP_PKEY_free(chave);
        X509_free(cert);
      }
    }
  }
  ERR_clear_error();
  if (!ok) throw EVAZaZIdException("Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada");
  LerDadosCertificado();
}

void TDFeOpenSSL::LerDadosCertificado() {
  // Calls the base version, not the override, so the cached library version is kept.
  TDFeSSLCryptClass::Clear();
  if (!FCert) return;
  TDadosCertificado& d = FDadosCertificado;

  const ASN1_INTEGER* serial = X509_get0_serialNumber(FCert);
  d.NumeroSerie = BinarioParaHexa(std::string_view(reinterpret_cast<const char*>(ASN1_STRING_get0_data(serial)),
                                                   static_cast<size_t>(ASN1_STRING_length(serial))));
  d.ThumbPrint = ThumbprintSHA1(FCert);

  d.SetSubjectName(NomeX509(X509_get_subject_name(FCert)));
  // The extensions are searched only when the subject name has given no CNPJ.
  if (d.CNPJ.empty()) d.CNPJ = CNPJDasExtensoes(FCert);
  d.DataVenc = ValidadeLocalCertificado(FCert);
  d.SetIssuerName(NomeX509(X509_get_issuer_name(FCert)));
  d.DERBase64 = CertificadoDERBase64(FCert);
  d.Tipo = tpcA1;
}

std::string TDFeOpenSSL::CalcHash(std::istream& AStream, TSSLDgst Digest, bool Assina) {
  const char* nome = NomeDigest(Digest);
  if (Assina && !FPrivKey) CarregarCertificado();

  auto ctx = DigerirComDigest(nome, AStream);

  if (Assina) {
    // The certificate may have loaded without leaving a key, so this is checked again before
    // signing.
    if (!FPrivKey) throw EVAZaZIdException("Erro ao assinar: certificado sem chave privada");
    std::string saida;
    if (!FinalizarAssinatura(ctx.get(), FPrivKey, saida))
      throw EVAZaZIdException::CreateDef("Erro ao assinar: " + UltimoErroOpenSSL());
    return saida;
  }
  std::string digest;
  FinalizarDigest(ctx.get(), digest);
  return digest;
}

bool TDFeOpenSSL::ValidarHash(std::istream& AStream, TSSLDgst Digest, const std::string& Hash, bool Assinado) {
  const char* nome = NomeDigest(Digest);
  // The certificate alone is enough to verify, so one from CarregarCertificadoPublico works here
  // without a private key.
  if (Assinado && !FCert) CarregarCertificado();

  auto ctx = DigerirComDigest(nome, AStream);

  if (Assinado) {
    // The key still belongs to the certificate and must not be freed here.
    EVP_PKEY* publica = FCert ? X509_get0_pubkey(FCert) : nullptr;
    if (!publica) return false;
    return ConferirAssinatura(ctx.get(), publica, Hash);
  }
  std::string digest;
  FinalizarDigest(ctx.get(), digest);
  return Hash.find(digest) != std::string::npos;
}

void TDFeOpenSSL::DescarregarCertificado() {
  EVP_PKEY_free(FPrivKey);
  // The pointers are set to null because this runs again in the destructor, and freeing null does
  // nothing.
  FPrivKey = nullptr;
  X509_free(FCert);
  FCert = nullptr;
  TDFeSSLCryptClass::DescarregarCertificado();
}

bool TDFeOpenSSL::CarregarCertificadoPublico(const std::string& DadosX509Base64) {
  // The former certificate and key are gone even if the new data cannot be decoded. After a
  // success only FCert is set, and ChavePrivada returns null.
  DescarregarCertificado();
  FCert = CertificadoDeDERBase64(DadosX509Base64);
  if (!FCert) return false;
  LerDadosCertificado();
  return true;
}
