#pragma once
// OpenSSL helpers that the crypto back ends and the certificate store share: certificate fields in
// the forms the certificate data keeps, and the steps of a digest or an RSA signature over a stream.
// Each caller keeps its own error messages: the helpers report failures by their result.
#include <istream>
#include <memory>
#include <string>

#include "platform/SysUtils.h"

typedef struct evp_md_ctx_st EVP_MD_CTX;
typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;
typedef struct x509_store_st X509_STORE;

struct TMdCtxFree {
  void operator()(EVP_MD_CTX* c) const;
};
using TMdCtxPtr = std::unique_ptr<EVP_MD_CTX, TMdCtxFree>;

// The low 32 bits as eight upper-case hexadecimal digits: the way error codes show in messages.
std::string Hexa8(unsigned long v);

// The SHA-1 thumbprint of the certificate, two upper-case hexadecimal digits per byte; empty when it
// cannot be computed.
std::string ThumbprintSHA1(X509* Cert);
// The certificate's DER, Base64-coded on one line; empty when it cannot be encoded.
std::string CertificadoDERBase64(X509* Cert);
// The certificate read from Base64-coded DER (the caller frees it); null when the text holds none.
// OpenSSL's error queue is left empty.
X509* CertificadoDeDERBase64(const std::string& DadosX509Base64);
// The end of the certificate's validity as a local date-time; 0 when it cannot be read.
TDateTime ValidadeLocalCertificado(X509* Cert);

// Feeds the whole stream, from its start, into the digest context in 32768-byte chunks, and clears
// the stream's state at the end. False, at once, when the context refuses a chunk.
bool DigerirStream(EVP_MD_CTX* Ctx, std::istream& AStream);
// The digest of what the context was fed; false (and an empty digest) when it cannot be finished.
bool FinalizarDigest(EVP_MD_CTX* Ctx, std::string& Digest);
// The key's signature of what the context was fed, as long as the key's modulus; false when the
// signature fails (the reason stays in OpenSSL's error queue).
bool FinalizarAssinatura(EVP_MD_CTX* Ctx, EVP_PKEY* Chave, std::string& Assinatura);
// Whether Assinatura is the key's signature of what the context was fed. OpenSSL's error queue is
// left empty.
bool ConferirAssinatura(EVP_MD_CTX* Ctx, EVP_PKEY* ChavePublica, const std::string& Assinatura);

// The trusted roots of a CA file ("Arquivo de Certificados Raiz (CA)"): every certificate, trusted
// certificate and CRL block of a PEM file (blocks of other kinds and text between blocks are
// passed over) or, when the file has no PEM block, the one DER certificate it is. Each is added to
// Store (when not null; a root it holds already is no error). Returns how many certificates the
// file gave; 0 when it is a folder, cannot be read, holds no certificate or has a certificate or
// CRL block that cannot be read (one damaged block refuses the whole file: nothing is added then).
// With Erro given, a refusal leaves there, in Portuguese, why: the path, and for a damaged block
// its number in the file (from 1) and the line of its "-----BEGIN" (from 1). A block encrypted
// with a pass phrase ("Proc-Type: 4,ENCRYPTED") is refused as such, at once: no pass phrase is ever
// asked for, on the terminal or on standard input.
int AdicionarCertificadosCA(X509_STORE* Store, const std::string& Arquivo, std::string* Erro = nullptr);
