#include "framework/VAZaZIdOpenSSLUtil.h"

#include <openssl/asn1.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "framework/VAZaZIdSSL.h"
#include "framework/ZIDiUtil.h"
#include "platform/FileUtils.h"

void TMdCtxFree::operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }

std::string Hexa8(unsigned long v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08lX", v & 0xFFFFFFFFUL);
  return buf;
}

std::string ThumbprintSHA1(X509* Cert) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (X509_digest(Cert, EVP_sha1(), md, &n) != 1) return "";
  return BinarioParaHexa(std::string_view(reinterpret_cast<const char*>(md), n));
}

std::string CertificadoDERBase64(X509* Cert) {
  int n = i2d_X509(Cert, nullptr);
  if (n <= 0) return "";
  std::string der(static_cast<size_t>(n), '\0');
  unsigned char* p = reinterpret_cast<unsigned char*>(der.data());
  i2d_X509(Cert, &p);
  return EncodeBase64(der);
}

X509* CertificadoDeDERBase64(const std::string& DadosX509Base64) {
  const std::string der = DecodeBase64(DadosX509Base64);
  if (der.empty()) return nullptr;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
  X509* x = d2i_X509(nullptr, &p, static_cast<long>(der.size()));
  ERR_clear_error();
  return x;
}

TDateTime ValidadeLocalCertificado(X509* Cert) {
  const ASN1_TIME* t = X509_get0_notAfter(Cert);
  // RFC 5280 years: a UTCTime YY of 50 or more is 19YY, below 50 is 20YY.
  tm partes{};
  if (!t || ASN1_TIME_to_tm(t, &partes) != 1) return 0;
  TDateTime utc = 0;
  if (!TryEncodeDateTime(partes.tm_year + 1900, partes.tm_mon + 1, partes.tm_mday, partes.tm_hour, partes.tm_min,
                         partes.tm_sec, 0, utc))
    return 0;
  return utc + platform::CurrentClock().UtcOffsetMinutes(utc) / 1440.0;
}

bool DigerirStream(EVP_MD_CTX* Ctx, std::istream& AStream) {
  AStream.clear();
  AStream.seekg(0, std::ios::beg);
  // On the stack: a block from the heap this size would make the allocator tidy its free lists on
  // every digest.
  constexpr size_t kBloco = 8192;
  char buf[kBloco];  // filled by the reads only
  bool ok = true;
  for (;;) {
    AStream.read(buf, static_cast<std::streamsize>(kBloco));
    std::streamsize n = AStream.gcount();
    if (n <= 0) break;
    if (EVP_DigestUpdate(Ctx, buf, static_cast<size_t>(n)) != 1) {
      ok = false;
      break;
    }
    if (!AStream) break;
  }
  AStream.clear();
  return ok;
}

bool FinalizarDigest(EVP_MD_CTX* Ctx, std::string& Digest) {
  unsigned char buf[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  const bool ok = EVP_DigestFinal_ex(Ctx, buf, &n) == 1;
  Digest.assign(reinterpret_cast<char*>(buf), ok ? n : 0);
  return ok;
}

bool FinalizarAssinatura(EVP_MD_CTX* Ctx, EVP_PKEY* Chave, std::string& Assinatura) {
  // The signature comes most significant byte first, the size of the key's modulus.
  Assinatura.assign(static_cast<size_t>(EVP_PKEY_get_size(Chave)), '\0');
  unsigned int n = 0;
  if (EVP_SignFinal(Ctx, reinterpret_cast<unsigned char*>(Assinatura.data()), &n, Chave) != 1) {
    Assinatura.clear();
    return false;
  }
  Assinatura.resize(n);
  return true;
}

bool ConferirAssinatura(EVP_MD_CTX* Ctx, EVP_PKEY* ChavePublica, const std::string& Assinatura) {
  int r = EVP_VerifyFinal(Ctx, reinterpret_cast<const unsigned char*>(Assinatura.data()),
                          static_cast<unsigned int>(Assinatura.size()), ChavePublica);
  ERR_clear_error();
  return r == 1;
}

int AdicionarCertificadosCA(X509_STORE* Store, const std::string& Arquivo) {
  std::string dados;
  try {
    dados = platform::ReadFileBytes(Arquivo);
  } catch (const std::exception&) {
    return 0;
  }
  std::vector<std::unique_ptr<X509, decltype(&X509_free)>> certificados;
  std::vector<std::unique_ptr<X509_CRL, decltype(&X509_CRL_free)>> revogacoes;
  {
    // Every PEM block a trust store file may hold: certificates, trusted certificates and CRLs.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(dados.data(), static_cast<int>(dados.size())),
                                                  BIO_free);
    STACK_OF(X509_INFO)* infos = bio ? PEM_X509_INFO_read_bio(bio.get(), nullptr, nullptr, nullptr) : nullptr;
    for (int i = 0; infos && i < sk_X509_INFO_num(infos); ++i) {
      X509_INFO* info = sk_X509_INFO_value(infos, i);
      if (info->x509) {
        certificados.emplace_back(info->x509, X509_free);
        info->x509 = nullptr;
      }
      if (info->crl) {
        revogacoes.emplace_back(info->crl, X509_CRL_free);
        info->crl = nullptr;
      }
    }
    if (infos) sk_X509_INFO_pop_free(infos, X509_INFO_free);
  }
  if (certificados.empty() && !dados.empty()) {
    const auto* p = reinterpret_cast<const unsigned char*>(dados.data());
    X509* c = d2i_X509(nullptr, &p, static_cast<long>(dados.size()));
    // The whole file must be the certificate.
    if (c && p == reinterpret_cast<const unsigned char*>(dados.data()) + dados.size())
      certificados.emplace_back(c, X509_free);
    else if (c)
      X509_free(c);
  }
  ERR_clear_error();
  if (Store) {
    for (const auto& c : certificados) X509_STORE_add_cert(Store, c.get());
    for (const auto& r : revogacoes) X509_STORE_add_crl(Store, r.get());
  }
  ERR_clear_error();
  return static_cast<int>(certificados.size());
}
