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
#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

namespace {

std::string BinarioParaHexa(const unsigned char* p, size_t n) {
  static const char* kHex = "0123456789ABCDEF";
  std::string r;
  r.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    r += kHex[p[i] >> 4];
    r += kHex[p[i] & 0x0F];
  }
  return r;
}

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
  return "sha1";
}

std::string UltimoErroOpenSSL() {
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
struct MdCtxFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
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
  for (int k = 0; k < 2; ++k) {
    for (int i = 0; i < total; ++i) {
      X509_EXTENSION* ext = X509_get_ext(cert, i);
      ASN1_OCTET_STRING* dados = ext ? X509_EXTENSION_get_data(ext) : nullptr;
      if (!dados) continue;
      std::string bytes(reinterpret_cast<const char*>(ASN1_STRING_get0_data(dados)),
                        static_cast<size_t>(ASN1_STRING_length(dados)));
      if (bytes.find(padroes[k]) == std::string::npos) continue;
      std::string valor = Trim(ValorICPBrasil(bytes, padroes[k]));
      std::string r = k == 0 ? valor.substr(0, 14) : (valor.size() > 8 ? valor.substr(8, 11) : "");
      if (!r.empty()) return r;
      break;
    }
  }
  return "";
}

TDateTime ValidadeLocal(X509* cert) {
  const ASN1_TIME* t = X509_get0_notAfter(cert);
  if (!t) return 0;
  // RFC 5280 years: a UTCTime YY of 50 or more is 19YY, below 50 is 20YY.
  tm partes{};
  if (ASN1_TIME_to_tm(t, &partes) != 1) return 0;
  TDateTime utc = 0;
  if (!TryEncodeDateTime(partes.tm_year + 1900, partes.tm_mon + 1, partes.tm_mday, partes.tm_hour, partes.tm_min,
                         partes.tm_sec, 0, utc))
    return 0;
  return utc + platform::CurrentClock().UtcOffsetMinutes(utc) * 60.0 / 86400.0;
}

// Feeds the whole stream, from its start, into the digest context in 32768-byte chunks.
void DigerirStream(EVP_MD_CTX* ctx, std::istream& s) {
  s.clear();
  s.seekg(0, std::ios::beg);
  std::vector<char> buf(32768);
  for (;;) {
    s.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    std::streamsize n = s.gcount();
    if (n <= 0) break;
    EVP_DigestUpdate(ctx, buf.data(), static_cast<size_t>(n));
    if (!s) break;
  }
  s.clear();
}

}  // namespace

// Providers stay loaded for the life of the process.
OSSL_PROVIDER* gProviderDefault = nullptr;
OSSL_PROVIDER* gProviderLegacy = nullptr;

void InicializarOpenSSL() {
  static std::once_flag once;
  std::call_once(once, [] {
    OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS | OPENSSL_INIT_ADD_ALL_CIPHERS |
                            OPENSSL_INIT_ADD_ALL_DIGESTS,
                        nullptr);
    // Loading any provider explicitly turns off the implicit default one: load both.
    gProviderDefault = OSSL_PROVIDER_load(nullptr, "default");
    gProviderLegacy = OSSL_PROVIDER_load(nullptr, "legacy");
    ERR_clear_error();
  });
}

TDFeOpenSSL::TDFeOpenSSL(TDFeSSL* ADFeSSL) : TDFeSSLCryptClass(ADFeSSL) { InicializarOpenSSL(); }

TDFeOpenSSL::~TDFeOpenSSL() { TDFeOpenSSL::DescarregarCertificado(); }

void TDFeOpenSSL::Clear() {
  TDFeSSLCryptClass::Clear();
  FVersion.clear();
  FOldVersion = false;
}

std::string TDFeOpenSSL::Versao() { return OpenSSLVersion(); }

bool TDFeOpenSSL::OpenSSLOldVersion() {
  if (FVersion.empty()) {
    unsigned long n = OpenSSL_version_num();
    if (n == 0) {
      std::string texto = OpenSSL_version(OPENSSL_VERSION);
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
      sk_X509_pop_free(ca, X509_free);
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
  TDFeSSLCryptClass::Clear();
  if (!FCert) return;
  TDadosCertificado& d = FDadosCertificado;

  const ASN1_INTEGER* serial = X509_get0_serialNumber(FCert);
  d.NumeroSerie = BinarioParaHexa(ASN1_STRING_get0_data(serial), static_cast<size_t>(ASN1_STRING_length(serial)));

  unsigned char sha1[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (X509_digest(FCert, EVP_sha1(), sha1, &len) == 1) d.ThumbPrint = BinarioParaHexa(sha1, len);

  d.SetSubjectName(NomeX509(X509_get_subject_name(FCert)));
  if (d.CNPJ.empty()) d.CNPJ = CNPJDasExtensoes(FCert);
  d.DataVenc = ValidadeLocal(FCert);
  d.SetIssuerName(NomeX509(X509_get_issuer_name(FCert)));

  int n = i2d_X509(FCert, nullptr);
  if (n > 0) {
    std::string der(static_cast<size_t>(n), '\0');
    unsigned char* p = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(FCert, &p);
    d.DERBase64 = EncodeBase64(der);
  }
  d.Tipo = tpcA1;
}

std::string TDFeOpenSSL::CalcHash(std::istream& AStream, TSSLDgst Digest, bool Assina) {
  const char* nome = NomeDigest(Digest);
  if (Assina && !FPrivKey) CarregarCertificado();

  const EVP_MD* md = EVP_get_digestbyname(nome);
  if (!md) throw EVAZaZIdException(std::string("Erro ao carregar Digest: ") + nome);
  std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit(ctx.get(), md) != 1) {
    ERR_clear_error();
    throw EVAZaZIdException(std::string("Erro ao carregar Digest: ") + nome);
  }
  DigerirStream(ctx.get(), AStream);

  if (Assina) {
    if (!FPrivKey) throw EVAZaZIdException("Erro ao assinar: certificado sem chave privada");
    // Room for the signature of any key size.
    std::string saida(static_cast<size_t>(EVP_PKEY_get_size(FPrivKey)), '\0');
    unsigned int n = 0;
    if (EVP_SignFinal(ctx.get(), reinterpret_cast<unsigned char*>(saida.data()), &n, FPrivKey) != 1)
      throw EVAZaZIdException::CreateDef("Erro ao assinar: " + UltimoErroOpenSSL());
    saida.resize(n);
    return saida;
  }
  unsigned char buf[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_DigestFinal(ctx.get(), buf, &n);
  return std::string(reinterpret_cast<char*>(buf), n);
}

bool TDFeOpenSSL::ValidarHash(std::istream& AStream, TSSLDgst Digest, const std::string& Hash, bool Assinado) {
  const char* nome = NomeDigest(Digest);
  if (Assinado && !FCert) CarregarCertificado();

  const EVP_MD* md = EVP_get_digestbyname(nome);
  if (!md) throw EVAZaZIdException(std::string("Erro ao carregar Digest: ") + nome);
  std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit(ctx.get(), md) != 1) {
    ERR_clear_error();
    throw EVAZaZIdException(std::string("Erro ao carregar Digest: ") + nome);
  }
  DigerirStream(ctx.get(), AStream);

  if (Assinado) {
    EVP_PKEY* publica = FCert ? X509_get0_pubkey(FCert) : nullptr;
    if (!publica) return false;
    int r = EVP_VerifyFinal(ctx.get(), reinterpret_cast<const unsigned char*>(Hash.data()),
                            static_cast<unsigned int>(Hash.size()), publica);
    ERR_clear_error();
    return r == 1;
  }
  unsigned char buf[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_DigestFinal(ctx.get(), buf, &n);
  return Hash.find(std::string(reinterpret_cast<char*>(buf), n)) != std::string::npos;
}

void TDFeOpenSSL::DescarregarCertificado() {
  EVP_PKEY_free(FPrivKey);
  FPrivKey = nullptr;
  X509_free(FCert);
  FCert = nullptr;
  TDFeSSLCryptClass::DescarregarCertificado();
}

bool TDFeOpenSSL::CarregarCertificadoPublico(const std::string& DadosX509Base64) {
  DescarregarCertificado();
  std::string der = DecodeBase64(DadosX509Base64);
  if (der.empty()) return false;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
  FCert = d2i_X509(nullptr, &p, static_cast<long>(der.size()));
  ERR_clear_error();
  if (!FCert) return false;
  LerDadosCertificado();
  return true;
}
