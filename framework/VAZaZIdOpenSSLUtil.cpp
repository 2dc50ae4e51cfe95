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

namespace {

// A PEM block of a CA file: its kind ("CERTIFICATE"), its number in the file and the line of its
// "-----BEGIN" (both from 1), and its text from that line to the end of its "-----END" line.
struct TBlocoPem {
  std::string Tipo;
  int Numero = 0;
  int Linha = 0;
  std::string Texto;
  bool Fechado = false;
};

// The line without its line break and the blanks after it.
std::string_view SemFimDeLinha(std::string_view linha) {
  while (!linha.empty() && (linha.back() == '\n' || linha.back() == '\r' || linha.back() == ' ' || linha.back() == '\t'))
    linha.remove_suffix(1);
  return linha;
}

// The kind named by a "-----BEGIN <kind>-----" or "-----END <kind>-----" line; empty for any other.
std::string TipoDaMarca(std::string_view linha, std::string_view marca) {
  linha = SemFimDeLinha(linha);
  const std::string inicio = "-----" + std::string(marca) + " ";
  if (linha.size() <= inicio.size() + 5 || linha.substr(0, inicio.size()) != inicio ||
      linha.substr(linha.size() - 5) != "-----")
    return std::string();
  return std::string(linha.substr(inicio.size(), linha.size() - inicio.size() - 5));
}

std::vector<TBlocoPem> BlocosPem(const std::string& dados) {
  std::vector<TBlocoPem> blocos;
  size_t aberto = std::string::npos;  // the block whose "-----END" line is awaited
  int linha = 0;
  for (size_t p = 0; p < dados.size();) {
    size_t fim = dados.find('\n', p);
    fim = fim == std::string::npos ? dados.size() : fim + 1;
    const std::string_view texto(dados.data() + p, fim - p);
    ++linha;
    if (const std::string tipo = TipoDaMarca(texto, "BEGIN"); !tipo.empty()) {
      // A new block before the end of the open one leaves that one unclosed.
      blocos.push_back({tipo, static_cast<int>(blocos.size()) + 1, linha, std::string(texto), false});
      aberto = blocos.size() - 1;
    } else if (aberto != std::string::npos) {
      TBlocoPem& bloco = blocos[aberto];
      bloco.Texto.append(texto);
      if (TipoDaMarca(texto, "END") == bloco.Tipo) {
        bloco.Fechado = true;
        aberto = std::string::npos;
      }
    }
    p = fim;
  }
  return blocos;
}

// The pass-phrase callback of the CA file reader: a root certificate needs no pass phrase, so none
// is ever asked for (OpenSSL's own callback would wait for it on the terminal or on standard input).
// It notes that one was asked for and refuses.
int RecusarSenha(char* /*buf*/, int /*tamanho*/, int /*gravando*/, void* pediu) {
  if (pediu) *static_cast<bool*>(pediu) = true;
  return -1;
}

bool TipoDeConfianca(const std::string& tipo) {
  return tipo == "CERTIFICATE" || tipo == "X509 CERTIFICATE" || tipo == "TRUSTED CERTIFICATE" || tipo == "X509 CRL";
}

}  // namespace

int AdicionarCertificadosCA(X509_STORE* Store, const std::string& Arquivo, std::string* Erro) {
  auto recusar = [&](const std::string& motivo) {
    if (Erro) *Erro = motivo;
    ERR_clear_error();
    return 0;
  };
  if (Erro) Erro->clear();
  if (platform::DirectoryExists(Arquivo)) return recusar("o caminho " + Arquivo + " é uma pasta, não um arquivo");
  std::string dados;
  try {
    dados = platform::ReadFileBytes(Arquivo);
  } catch (const std::exception& e) {
    return recusar(e.what());
  }
  std::vector<std::unique_ptr<X509, decltype(&X509_free)>> certificados;
  std::vector<std::unique_ptr<X509_CRL, decltype(&X509_CRL_free)>> revogacoes;
  const std::vector<TBlocoPem> blocos = BlocosPem(dados);
  for (const TBlocoPem& bloco : blocos) {
    const std::string qual = "o bloco " + std::to_string(bloco.Numero) + " do arquivo " + Arquivo + " (linha " +
                             std::to_string(bloco.Linha) + ", \"-----BEGIN " + bloco.Tipo + "-----\")";
    if (!TipoDeConfianca(bloco.Tipo)) continue;  // a key or another kind: nothing to trust
    if (!bloco.Fechado) return recusar(qual + " não termina: falta a linha \"-----END " + bloco.Tipo + "-----\"");
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(bloco.Texto.data(), static_cast<int>(bloco.Texto.size())), BIO_free);
    bool cifrado = false;
    STACK_OF(X509_INFO)* infos = bio ? PEM_X509_INFO_read_bio(bio.get(), nullptr, RecusarSenha, &cifrado) : nullptr;
    bool lido = false;
    for (int i = 0; infos && i < sk_X509_INFO_num(infos); ++i) {
      X509_INFO* info = sk_X509_INFO_value(infos, i);
      if (info->x509) {
        certificados.emplace_back(info->x509, X509_free);
        info->x509 = nullptr;
        lido = true;
      }
      if (info->crl) {
        revogacoes.emplace_back(info->crl, X509_CRL_free);
        info->crl = nullptr;
        lido = true;
      }
    }
    if (infos) sk_X509_INFO_pop_free(infos, X509_INFO_free);
    if (cifrado)
      return recusar("o bloco " + std::to_string(bloco.Numero) + " do arquivo " + Arquivo + " está cifrado (linha " +
                     std::to_string(bloco.Linha) + ", \"-----BEGIN " + bloco.Tipo +
                     "-----\"): um certificado raiz não tem senha e este não pôde ser lido; nenhum certificado do "
                     "arquivo foi usado");
    if (!lido) return recusar(qual + " está danificado e não pôde ser lido; nenhum certificado do arquivo foi usado");
  }
  if (blocos.empty() && !dados.empty()) {
    const auto* p = reinterpret_cast<const unsigned char*>(dados.data());
    X509* c = d2i_X509(nullptr, &p, static_cast<long>(dados.size()));
    // The whole file must be the certificate.
    if (c && p == reinterpret_cast<const unsigned char*>(dados.data()) + dados.size())
      certificados.emplace_back(c, X509_free);
    else if (c)
      X509_free(c);
  }
  if (certificados.empty()) return recusar("o arquivo " + Arquivo + " não é um certificado PEM ou DER");
  ERR_clear_error();
  if (Store) {
    for (const auto& c : certificados) X509_STORE_add_cert(Store, c.get());
    for (const auto& r : revogacoes) X509_STORE_add_crl(Store, r.get());
  }
  ERR_clear_error();
  if (Erro) Erro->clear();
  return static_cast<int>(certificados.size());
}
