/*
 * Finds a certificate in the system store by serial number, or imports it from PFX data into a
 * store in memory, and uses OpenSSL to hash, sign and check signatures with it. FpStore and
 * FpCertContext hold the current certificate, and signing or exporting loads it on demand. A key
 * comes from memory or from a PKCS#11 token; for a token, reading the certificate's data also
 * delivers the PIN, and unloading logs the token out. The serial numbers whose PIN was delivered
 * are shared by the whole process under a mutex, while the last error code belongs to each thread.
 */
#include "framework/VAZaZIdWinCrypt.h"

#include <openssl/asn1.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <mutex>
#include <vector>

#include "framework/VAZaZIdOpenSSL.h"
#include "framework/VAZaZIdOpenSSLUtil.h"
#include "framework/VAZaZIdPKCS11.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

namespace {

// Error codes of the Windows program, kept in the messages that carry a code.
constexpr unsigned long kNteBadSignature = 0x80090006;
constexpr unsigned long kNteBadAlgId = 0x80090008;
constexpr unsigned long kNteBadKeyset = 0x80090016;
constexpr unsigned long kNteKeysetNotDef = 0x80090019;
constexpr unsigned long kNteKeysetEntryBad = 0x8009001A;
constexpr unsigned long kCryptENotFound = 0x80092004;
constexpr unsigned long kCryptENoKeyProperty = 0x8009200B;
constexpr unsigned long kScardWWrongChv = 0x8010006B;
constexpr unsigned long kScardWChvBlocked = 0x8010006C;

// The last error of this thread, as the messages of CalcHash and ValidarHash report it.
thread_local unsigned long tUltimoErro = 0;

// Provider messages: failure to reach a certificate's private key.
[[noreturn]] void ErroProvedor(unsigned long codigo, const std::string& detalhe = "") {
  // The code is stored before the throw because CalcHash catches what is raised while it reaches
  // the key and appends tUltimoErro to the message.
  tUltimoErro = codigo;
  std::string msg;
  switch (codigo) {
    case kNteKeysetNotDef:
      msg = "Provedor de Criptografia não encontrado. Verifique a configuração do Certificado";
      break;
    case kNteBadKeyset:
      msg = "O recipiente da chave não pôde ser aberto";
      break;
    case kNteKeysetEntryBad:
      msg = "Estrutura de Chave obtida no Provedor de Criptografia está corrompida";
      break;
    default:
      msg = "Falha em obter Provedor de Criptografia do Certificado. Erro: " + Hexa8(codigo);
  }
  if (!detalhe.empty()) msg += " (" + detalhe + ")";
  throw EVAZaZIdException::CreateDef(msg);
}

// Used for messages only. It also names dgstRMD160, which AlgoritmoDigest refuses, so the refusal
// can say which digest was asked for.
const char* NomeDigestWinCrypt(TSSLDgst d) {
  switch (d) {
    case dgstMD2:
      return "dgstMD2";
    case dgstMD4:
      return "dgstMD4";
    case dgstMD5:
      return "dgstMD5";
    case dgstRMD160:
      return "dgstRMD160";
    case dgstSHA:
      return "dgstSHA";
    case dgstSHA1:
      return "dgstSHA1";
    case dgstSHA256:
      return "dgstSHA256";
    case dgstSHA512:
      return "dgstSHA512";
  }
  return "?";
}

// The algorithm of a digest choice; nullptr for a choice the back end does not offer.
const char* AlgoritmoDigest(TSSLDgst d) {
  // CalcHash and ValidarHash test the result for nullptr before they read the stream. dgstRMD160
  // takes the default branch.
  switch (d) {
    case dgstMD2:
      return "MD2";
    case dgstMD4:
      return "MD4";
    case dgstMD5:
      return "MD5";
    case dgstSHA:
    case dgstSHA1:
      return "SHA1";
    case dgstSHA256:
      return "SHA256";
    case dgstSHA512:
      return "SHA512";
    default:
      return nullptr;
  }
}

// EVP_MD_fetch returns a counted reference that must be released. The digest context holds its own
// reference after EVP_DigestInit_ex, so Digerir may drop this one on return.
struct MdFree {
  void operator()(EVP_MD* m) const { EVP_MD_free(m); }
};

// The digest context of the algorithm fed with the whole stream, from its start, in 32768-byte chunks.
TMdCtxPtr Digerir(const char* algoritmo, TSSLDgst Digest, std::istream& s) {
  // The fetch fails when no loaded OpenSSL provider offers the algorithm. MD4, for example, is in
  // the legacy provider, so a name that AlgoritmoDigest accepts can still be refused here.
  std::unique_ptr<EVP_MD, MdFree> md(EVP_MD_fetch(nullptr, algoritmo, nullptr));
  if (!md) {
    // The thread's OpenSSL error queue is emptied on each failure path, so that an old entry is
    // not taken for the cause of a later failure: CalcHash reads that queue when signing fails.
    ERR_clear_error();
    tUltimoErro = kNteBadAlgId;
    throw EVAZaZIdException(std::string("O Provedor de Criptografia não suporta o algoritmo: ") +
                            NomeDigestWinCrypt(Digest));
  }
  TMdCtxPtr ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md.get(), nullptr) != 1) {
    ERR_clear_error();
    throw EVAZaZIdException("CryptCreateHash");
  }
  if (!DigerirStream(ctx.get(), s)) {
    ERR_clear_error();
    throw EVAZaZIdException("CryptHashData");
  }
  // The context is returned unfinished, so the caller chooses how to end it: as a plain digest, as
  // a signature or as a signature check.
  return ctx;
}

std::string DigestFinalizado(EVP_MD_CTX* ctx) {
  std::string digest;
  if (!FinalizarDigest(ctx, digest)) {
    ERR_clear_error();
    throw EVAZaZIdException("CryptGetHashParam");
  }
  return digest;
}

// Attribute names of the X.500 text form.
std::string NomeAtributo(const ASN1_OBJECT* obj) {
  switch (OBJ_obj2nid(obj)) {
    case NID_commonName:
      return "CN";
    case NID_countryName:
      return "C";
    case NID_localityName:
      return "L";
    case NID_stateOrProvinceName:
      return "S";
    case NID_organizationName:
      return "O";
    case NID_organizationalUnitName:
      return "OU";
    case NID_pkcs9_emailAddress:
      return "E";
    case NID_streetAddress:
      return "STREET";
    case NID_title:
      return "T";
    case NID_givenName:
      return "G";
    case NID_initials:
      return "I";
    case NID_surname:
      return "SN";
    case NID_domainComponent:
      return "DC";
    case NID_serialNumber:
      return "SERIALNUMBER";
    default: {
      char buf[128];
      // The last argument asks for the dotted number even when OpenSSL knows a name, giving for
      // example "OID.2.5.4.97". The text is cut to fit the buffer.
      OBJ_obj2txt(buf, sizeof buf, obj, 1);
      return std::string("OID.") + buf;
    }
  }
}

// A value with a separator, a quote or an outer blank is written between double quotes.
std::string ValorAtributo(const std::string& v) {
  // Inner quotes are doubled: the value ACME, "X" becomes "ACME, ""X""". An empty value stays
  // without quotes.
  bool aspas = !v.empty() && (v.front() == ' ' || v.back() == ' ');
  if (v.find_first_of(",+=\"\r\n<>#;") != std::string::npos) aspas = true;
  if (!aspas) return v;
  std::string r = "\"";
  for (char c : v) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

// The X.500 text form of a name, in the certificate's order: "C=BR, O=..., CN=...".
std::string NomeX500(X509_NAME* nome) {
  std::string r;
  int anterior = -1;
  for (int i = 0; i < X509_NAME_entry_count(nome); ++i) {
    X509_NAME_ENTRY* e = X509_NAME_get_entry(nome, i);
    // Entries with the same set number form one multi-valued component and are joined by " + ".
    // Sets 0, 1, 1 give "C=BR, O=X + OU=Y".
    int conjunto = X509_NAME_ENTRY_set(e);
    if (i > 0) r += conjunto == anterior ? " + " : ", ";
    anterior = conjunto;
    // Starting from null makes ASN1_STRING_to_UTF8 allocate the buffer. If the conversion fails, n
    // is negative, the attribute is written with an empty value, and freeing the null pointer does
    // nothing.
    unsigned char* utf8 = nullptr;
    int n = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(e));
    std::string valor = n >= 0 ? std::string(reinterpret_cast<char*>(utf8), static_cast<size_t>(n)) : "";
    OPENSSL_free(utf8);
    r += NomeAtributo(X509_NAME_ENTRY_get_object(e)) + "=" + ValorAtributo(valor);
  }
  ERR_clear_error();
  return r;
}

// The value bytes of the other name with that identifier in the subject alternative names.
bool ValorOutroNome(X509* cert, const char* oid, std::string& valor) {
  // OpenSSL sets this to -1 when the extension is absent and to -2 when it occurs more than once.
  // Both cases return false and leave valor untouched.
  int critica = -1;
  auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, &critica, nullptr));
  if (!nomes) {
    ERR_clear_error();
    // Present (critica 0 or 1) but not decodable.
    if (critica >= 0)
      throw EVAZaZIdException("GetCertExtensionName: Falha ao executar \"CryptDecodeObject\". Erro:" +
                              Hexa8(0x80093102));
    return false;
  }
  ASN1_OBJECT* alvo = OBJ_txt2obj(oid, 1);
  bool achou = false;
  for (int i = 0; i < sk_GENERAL_NAME_num(nomes) && !achou; ++i) {
    GENERAL_NAME* g = sk_GENERAL_NAME_value(nomes, i);
    if (g->type != GEN_OTHERNAME || OBJ_cmp(g->d.otherName->type_id, alvo) != 0) continue;
    ASN1_TYPE* v = g->d.otherName->value;
    // An octet string yields its content alone. Any other type yields its whole DER encoding, tag
    // and length bytes included, in a buffer that i2d_ASN1_TYPE allocates and that is freed here.
    if (v && v->type == V_ASN1_OCTET_STRING) {
      valor.assign(reinterpret_cast<const char*>(ASN1_STRING_get0_data(v->value.octet_string)),
                   static_cast<size_t>(ASN1_STRING_length(v->value.octet_string)));
    } else if (v) {
      unsigned char* der = nullptr;
      int n = i2d_ASN1_TYPE(v, &der);
      if (n > 0) valor.assign(reinterpret_cast<char*>(der), static_cast<size_t>(n));
      OPENSSL_free(der);
    }
    // The first entry with the identifier ends the search, even if it carries no value. True
    // therefore does not promise content, and the caller has to test for an empty text.
    achou = true;
  }
  ASN1_OBJECT_free(alvo);
  GENERAL_NAMES_free(nomes);
  ERR_clear_error();
  return achou;
}

// ---- the process-wide list of the certificates whose PIN went to their token ----

std::mutex gPINMutex;
// The list is created on first use, so it does not depend on the order in which static objects are
// built. It takes no lock itself: the caller must hold gPINMutex.
std::vector<std::string>& SeriesPIN() {
  static std::vector<std::string> v;
  return v;
}

bool PINEntregue(const std::string& serie) {
  std::lock_guard<std::mutex> lock(gPINMutex);
  for (const auto& s : SeriesPIN())
    if (s == serie) return true;
  return false;
}

// The search and the insertion share one lock, so a serial number appears at most once even if two
// threads deliver the same PIN. RetirarPIN relies on this and stops after one removal.
void RegistrarPIN(const std::string& serie) {
  std::lock_guard<std::mutex> lock(gPINMutex);
  for (const auto& s : SeriesPIN())
    if (s == serie) return;
  SeriesPIN().push_back(serie);
}

void RetirarPIN(const std::string& serie) {
  std::lock_guard<std::mutex> lock(gPINMutex);
  auto& v = SeriesPIN();
  for (auto it = v.begin(); it != v.end(); ++it)
    if (*it == serie) {
      // Erasing invalidates the iterator, so the loop must end here.
      v.erase(it);
      return;
    }
}

}  // namespace

// Every entry is followed by a comma, the last one too: two certificates give "01,02,". An empty
// list gives an empty text.
std::string ListaPINCertificados() {
  std::lock_guard<std::mutex> lock(gPINMutex);
  std::string r;
  for (const auto& s : SeriesPIN()) r += s + ",";
  return r;
}

std::string NumeroSerieCertificado(X509* Cert) {
  if (!Cert) return "";
  // The content of the encoded INTEGER, a leading zero byte included, as the Windows store shows it.
  unsigned char* der = nullptr;
  // The number is encoded as DER, and the tag and length are then skipped. Serial 0x80 is encoded
  // as 02 02 00 80 and gives "0080"; the zero byte keeps the number positive.
  int n = i2d_ASN1_INTEGER(X509_get0_serialNumber(Cert), &der);
  std::string r;
  if (n > 2) {
    // ASN1_get_object moves p to the content, so der must stay unchanged for the release below.
    // Bit 0x80 in its result marks a header that could not be parsed, which leaves the text empty.
    const unsigned char* p = der;
    long tamanho = 0;
    int tag = 0, classe = 0;
    if (!(ASN1_get_object(&p, &tamanho, &tag, &classe, n) & 0x80))
      r = BinarioParaHexa(std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(tamanho)));
  }
  OPENSSL_free(der);
  ERR_clear_error();
  return r;
}

// ---- TDFeWinCrypt -------------------------------------------------------------------------------

TDFeWinCrypt::TDFeWinCrypt(TDFeSSL* ADFeSSL) : TDFeSSLCryptClass(ADFeSSL) { InicializarOpenSSL(); }

// Unloading can log a token out and must also happen when the object is simply destroyed. No
// exception may leave a destructor, so any failure is dropped.
TDFeWinCrypt::~TDFeWinCrypt() {
  try {
    TDFeWinCrypt::DescarregarCertificado();
  } catch (...) {
  }
}

std::string TDFeWinCrypt::Versao() { return std::string("certstore ") + OpenSSL_version(OPENSSL_VERSION); }

// Never returns null: a store that does not open raises an exception naming the store and its
// location. The caller owns the result.
std::unique_ptr<TCertStore> TDFeWinCrypt::AbrirStoreSistema() const {
  auto store = TCertStore::AbrirSistema(FpDFeSSL->StoreName, FpDFeSSL->StoreLocation);
  if (!store) {
    tUltimoErro = 0x80070002;  // the file was not found
    throw EVAZaZIdException("TDFeWinCrypt. Erro ao abrir StoreName: " + FpDFeSSL->StoreName +
                            " Location: " + std::to_string(static_cast<int>(FpDFeSSL->StoreLocation)));
  }
  return store;
}

void TDFeWinCrypt::CarregarCertificadoDeNumeroSerie() {
  FpCertContext = LocalizarPorNumeroSerie(FpDFeSSL->NumeroSerie());
}

// NumeroSerie must match the text of NumeroSerieCertificado exactly, leading zero byte included;
// the first match wins. FpStore is replaced before the search, so the newly opened store stays
// there even when nothing is found.
std::shared_ptr<TCertContexto> TDFeWinCrypt::LocalizarPorNumeroSerie(const std::string& NumeroSerie) {
  FpStore = AbrirStoreSistema();
  for (auto& c : FpStore->Certificados())
    if (NumeroSerieCertificado(c->Cert.get()) == NumeroSerie) return c;
  std::string msg = "Certificado Série: \"" + NumeroSerie + "\", não encontrado!";
  const std::string modulo = ConfiguracaoCertStore().ModuloPKCS11;
  // The hint about a missing token is added only where a token's certificate could have been
  // listed: a module is configured, and the store is "My" outside the local machine.
  if (!modulo.empty() && FpDFeSSL->StoreLocation != slLocalMachine && SameText(FpDFeSSL->StoreName, "My")) {
    // The certificate may be on a token: a module that does not load is the error to report.
    auto m = TModuloPKCS11::Obter(modulo);
    if (!m->TokenPresente()) msg += " Nenhum token presente no módulo PKCS#11 \"" + modulo + "\".";
  }
  throw EVAZaZIdException::CreateDef(msg);
}

void TDFeWinCrypt::CarregarCertificadoDeDadosPFX() {
  // PFX data is imported into a store of its own in memory: no system store is needed for it.
  std::vector<std::shared_ptr<X509>> outros;
  auto ctx = PFXDataToCertContextWinApi(FpDFeSSL->DadosPFX(), FpDFeSSL->Senha(), &outros);
  auto store = TCertStore::CriarMemoria("PFX");
  store->Adicionar(ctx);
  // The other certificates of the PFX go in without a key. Cadeia searches FpStore first, so it
  // can find the issuers there even if the system stores lack them.
  for (auto& x : outros) store->Adicionar(x.get(), nullptr);
  // The members change only after the import has succeeded. PFX data that cannot be read leaves
  // the previous store and certificate in place.
  FpStore = std::move(store);
  FpCertContext = std::move(ctx);
}

// Returns a key or raises, never null. A token is asked first; for a key in memory a mismatch is
// tested before absence, so that a key belonging to another certificate is reported as such.
std::shared_ptr<EVP_PKEY> TDFeWinCrypt::AdquirirChavePrivada(const TCertContexto& Contexto) {
  if (Contexto.Token) {
    unsigned long ckr = kCkrOk;
    auto chave = Contexto.Token->ChavePrivada(ckr);
    if (chave) return chave;
    const std::string token =
        "token \"" + Contexto.Token->RotuloToken() + "\" do módulo PKCS#11 \"" + Contexto.Token->Modulo() + "\"";
    // A token without a login gets its own message, since the user can cure it by giving the PIN.
    // The other token errors are reported as a key container that could not be opened.
    if (ckr == kCkrUserNotLoggedIn) {
      tUltimoErro = kScardWWrongChv;
      throw EVAZaZIdException::CreateDef("PIN do Certificado não informado: informe a senha do " + token);
    }
    if (ckr == kCkrTokenNotPresent || ckr == kCkrDeviceRemoved) ErroProvedor(kNteBadKeyset, token + " ausente");
    ErroProvedor(kNteBadKeyset, token + ", erro " + CodigoPKCS11(ckr));
  }
  if (Contexto.ChaveNaoConfere) ErroProvedor(kNteKeysetEntryBad, "a chave não corresponde ao certificado");
  if (!Contexto.Chave) ErroProvedor(kCryptENoKeyProperty);
  return Contexto.Chave;
}

// Loads the certificate first if needed. With a token this can also deliver the PIN, so the call
// may fail on a refused PIN.
std::shared_ptr<EVP_PKEY> TDFeWinCrypt::ChavePrivada() {
  CarregarCertificadoSeNecessario();
  if (!FpCertContext) throw EVAZaZIdException("Certificado Digital não Carregado!");
  return AdquirirChavePrivada(*FpCertContext);
}

// Tries two ICP-Brasil identifiers in turn. The first gives up to 14 leading characters. In the
// second, the first 8 characters are skipped and the next 11 taken: "0101198012345678909" gives
// "12345678909". With neither, the result is empty.
std::string TDFeWinCrypt::CNPJDasExtensoes(X509* Cert) {
  std::string valor;
  if (ValorOutroNome(Cert, "2.16.76.1.3.3", valor)) {
    std::string cnpj = Trim(valor).substr(0, 14);
    if (!cnpj.empty()) return cnpj;
  }
  // ValorOutroNome does not reset its output, so content left by the first search has to be
  // removed.
  valor.clear();
  if (ValorOutroNome(Cert, "2.16.76.1.3.1", valor)) {
    std::string dados = Trim(valor);
    // The length test keeps substr from being asked for a position beyond the end, which would
    // throw std::out_of_range.
    if (dados.size() > 8) return dados.substr(8, 11);
  }
  return "";
}

// Dados is cleared even when there is no certificate. LerTipo decides whether a key in memory is
// tried: a listing passes false, so one unreachable key does not matter to it.
void TDFeWinCrypt::LerDadosCertificado(const TCertContexto& Contexto, TDadosCertificado& Dados, bool LerTipo) {
  X509* cert = Contexto.Cert.get();
  Dados.Clear();
  if (!cert) return;
  if (LerTipo) {
    if (Contexto.Token) {
      Dados.Tipo = tpcA3;
    } else {
      try {
        AdquirirChavePrivada(Contexto);
        Dados.Tipo = tpcA1;
      } catch (const EVAZaZIdException&) {
        // The kind stays unknown when the key cannot be reached.
      }
    }
  }
  Dados.NumeroSerie = NumeroSerieCertificado(cert);
  Dados.ThumbPrint = ThumbprintSHA1(cert);
  if (Dados.ThumbPrint.empty()) throw EVAZaZIdException("GetHashSHA1: Erro obtendo \"CERT_HASH_PROP_ID\"");
  Dados.SetSubjectName(NomeX500(X509_get_subject_name(cert)));
  // The extensions are read only when setting the subject name left the number empty, so this must
  // come after SetSubjectName.
  if (Dados.CNPJ.empty()) Dados.CNPJ = CNPJDasExtensoes(cert);
  Dados.DataVenc = ValidadeLocalCertificado(cert);
  Dados.SetIssuerName(NomeX500(X509_get_issuer_name(cert)));
  Dados.DERBase64 = CertificadoDERBase64(cert);
}

void TDFeWinCrypt::LerInfoCertificadoCarregado() {
  if (!FpCertContext) throw EVAZaZIdException("Certificado Digital não Carregado!");
  // The data must be read before the PIN is delivered: EntregarPINSeNecessario acts only on type
  // tpcA3 and takes the serial number from the same data.
  LerDadosCertificado(*FpCertContext, FDadosCertificado, true);
  CertificadoLido = true;
  EntregarPINSeNecessario();
}

// Sends the PIN once per serial number in the whole process, so other objects using the same
// certificate do not send it again. With no password set, nothing is sent and the key request
// reports the missing PIN later.
void TDFeWinCrypt::EntregarPINSeNecessario() {
  if (FDadosCertificado.Tipo != tpcA3 || !FpCertContext || !FpCertContext->Token) return;
  const std::string senha = FpDFeSSL->Senha();
  const std::string serie = FDadosCertificado.NumeroSerie;
  if (senha.empty() || PINEntregue(serie)) return;
  try {
    // Failures other than a wrong or locked PIN return false here. The serial number is then not
    // registered, and the next reading of the certificate tries again.
    if (DefinirPIN(senha, false)) RegistrarPIN(serie);
  } catch (const EVAZaZIdException&) {
    // A PIN the token refused is not tried again: the facade forgets it (and unloads the certificate).
    FpDFeSSL->SetSenha("");
    throw;
  }
}

// An empty Pin logs the token out; any other value logs in. Levantar affects only the remaining
// errors: a wrong or locked PIN raises in either case.
bool TDFeWinCrypt::DefinirPIN(const std::string& Pin, bool Levantar) {
  if (!FpCertContext || !FpCertContext->Token) return true;  // a key in memory needs no PIN
  TCertificadoPKCS11& token = *FpCertContext->Token;
  // A PIN the token already reports as locked is not sent; the state is turned directly into the
  // locked error.
  unsigned long st;
  if (Pin.empty())
    st = token.Logout();
  else if (token.PinBloqueado())
    st = kCkrPinLocked;
  else
    st = token.Login(Pin);
  // What counts is the state reached: a login on a token already logged in and a logout with
  // nobody logged in are both successes.
  if (st == kCkrOk || st == kCkrUserAlreadyLoggedIn || (Pin.empty() && st == kCkrUserNotLoggedIn)) return true;
  if (st == kCkrPinIncorrect || st == kCkrPinInvalid || st == kCkrPinLenRange) {
    tUltimoErro = kScardWWrongChv;
    throw EVAZaZIdException("O cartão não pode ser acessado porque o PIN errado foi apresentado.");
  }
  if (st == kCkrPinLocked) {
    tUltimoErro = kScardWChvBlocked;
    throw EVAZaZIdException(
        "O cartão não pode ser acessado porque o número máximo de tentativas de entrada de PIN foi atingido");
  }
  if (Levantar) throw EVAZaZIdException("Falha ao Definir PIN do Certificado. Erro: " + CodigoPKCS11(st));
  return false;
}

// The logout must come before the resets, because it reaches the token through FpCertContext. It
// happens only if the serial number is in the PIN list, so a login made outside this class is left
// alone.
void TDFeWinCrypt::DescarregarCertificado() {
  if (FpCertContext && FpCertContext->Token) {
    const std::string serie = NumeroSerieCertificado(FpCertContext->Cert.get());
    if (PINEntregue(serie)) {
      try {
        DefinirPIN("", true);
      } catch (...) {
        // The card may be gone: the PIN is dropped from the list all the same.
      }
      RetirarPIN(serie);
    }
  }
  FpCertContext.reset();
  FpStore.reset();
  // The cached export belongs to the certificate being unloaded; if kept, CertPFXData would return
  // it for the next one.
  FpPFXData.clear();
  TDFeSSLCryptClass::DescarregarCertificado();
}

// Returns the issuers from the nearest upwards, without Cert itself, so a self-signed certificate
// gives an empty list. Candidates are taken from the current store, then "CA", then "Root", and
// the first that fits is used. A system store that does not open is skipped.
std::vector<std::shared_ptr<X509>> TDFeWinCrypt::Cadeia(X509* Cert) {
  std::vector<std::shared_ptr<X509>> candidatos;
  if (FpStore)
    for (auto& c : FpStore->Certificados()) candidatos.push_back(c->Cert);
  for (const char* nome : {"CA", "Root"}) {
    if (auto s = TCertStore::AbrirSistema(nome, FpDFeSSL->StoreLocation))
      for (auto& c : s->Certificados()) candidatos.push_back(c->Cert);
  }
  std::vector<std::shared_ptr<X509>> cadeia;
  X509* atual = Cert;
  // Ten levels at most, which also ends the walk if certificates issue one another in a circle.
  for (int nivel = 0; nivel < 10 && atual; ++nivel) {
    if (X509_check_issued(atual, atual) == X509_V_OK) break;  // self-signed: the root
    X509* emissor = nullptr;
    for (auto& c : candidatos) {
      // A copy of the certificate itself is passed over, as it may be among the candidates.
      if (X509_cmp(c.get(), atual) != 0 && X509_check_issued(c.get(), atual) == X509_V_OK) {
        cadeia.push_back(c);
        emissor = c.get();
        break;
      }
    }
    // With no issuer found this becomes null and ends the loop, and the part of the chain found so
    // far is returned.
    atual = emissor;
  }
  ERR_clear_error();
  return cadeia;
}

// The result is kept until the certificate is unloaded. PFX data given by the settings is returned
// as it stands; otherwise the certificate is exported with its key and the chain found by Cadeia.
std::string TDFeWinCrypt::CertPFXData() {
  if (FpPFXData.empty()) {
    CarregarCertificadoSeNecessario();
    if (!FpDFeSSL->DadosPFX().empty()) {
      FpPFXData = FpDFeSSL->DadosPFX();
    } else {
      if (!FpCertContext) throw EVAZaZIdException("Certificado Digital não Carregado!");
      FpPFXData =
          ExportCertStoreToPFXData(*FpCertContext, FpDFeSSL->Senha(), Cadeia(FpCertContext->Cert.get()));
    }
  }
  return FpPFXData;
}

// Keys are not opened for a listing, so the type of a certificate outside a token is left as Clear
// set it. FAvisosStore then holds the warnings of this listing only.
void TDFeWinCrypt::ListarStore(const TCertStore& Store, TListaCertificados& Lista) {
  Lista.Clear();
  FAvisosStore.clear();
  for (auto& c : Store.Certificados(&FAvisosStore)) {
    TDadosCertificado* d = Lista.New();
    LerDadosCertificado(*c, *d, false);
    // A token certificate is known to be A3 without reaching its key.
    if (c->Token) d->Tipo = tpcA3;
  }
}

void TDFeWinCrypt::LerCertificadosStore() {
  // Emptied before the store is opened, so a store that fails to open does not leave the previous
  // list behind.
  FListaCertificados.Clear();
  // The configured system store, even when a PFX loaded earlier holds a store in memory.
  auto store = AbrirStoreSistema();
  ListarStore(*store, FListaCertificados);
}

// Whatever was loaded is dropped even if the user chooses nothing; the result is then empty and no
// certificate is loaded. After a choice, the serial number goes into the settings and the
// certificate is loaded through them.
std::string TDFeWinCrypt::SelecionarCertificado() {
  DescarregarCertificado();
  auto store = AbrirStoreSistema();
  TListaCertificados lista;
  ListarStore(*store, lista);
  TSeletorCertificado seletor = SeletorCertificado();
  if (!seletor) throw EVAZaZIdException("Nenhum seletor de certificados disponível");
  int escolha = seletor("Selecione um Certificado", "Selecione o Certificado que deseja utilizar:", lista);
  // An index outside the list means no choice: with three certificates, 0 to 2 are accepted, while
  // -1 or 3 gives an empty serial number.
  std::string serie = escolha >= 0 && escolha < lista.Count() ? lista.GetObject(escolha)->NumeroSerie : "";
  DescarregarCertificado();
  if (!serie.empty()) {
    FpDFeSSL->SetNumeroSerie(serie);
    CarregarCertificado();
  }
  return serie;
}

// The previous certificate is unloaded even when the new data cannot be decoded and false is
// returned. The context has neither store nor key, which is enough for ValidarHash, while signing
// with it raises an error.
bool TDFeWinCrypt::CarregarCertificadoPublico(const std::string& DadosX509Base64) {
  DescarregarCertificado();
  // A public certificate is only read: no system store is needed for it.
  X509* x = CertificadoDeDERBase64(DadosX509Base64);
  if (!x) return false;
  auto ctx = std::make_shared<TCertContexto>();
  // The shared pointer takes over x and releases it with X509_free.
  ctx->Cert = std::shared_ptr<X509>(x, X509_free);
  ctx->Origem = "memória";
  FpCertContext = ctx;
  LerDadosCertificado(*ctx, FDadosCertificado, false);
  return !FDadosCertificado.SubjectName().empty();
}

std::string TDFeWinCrypt::CalcHash(std::istream& AStream, TSSLDgst Digest, bool Assina) {
  const char* algoritmo = AlgoritmoDigest(Digest);
  if (!algoritmo)
    throw EVAZaZIdException(std::string("Digest ") + NomeDigestWinCrypt(Digest) + " não suportado em " + NomeClasse());
  // Reset so that the code appended to a message belongs to this call; it stays 0 when the failing
  // step sets none.
  tUltimoErro = 0;
  try {
    std::shared_ptr<EVP_PKEY> chave;
    // The key is obtained before the stream is read, so a missing certificate or PIN fails without
    // consuming the data.
    if (Assina) {
      CarregarCertificadoSeNecessario();
      if (!FpCertContext) {
        tUltimoErro = kCryptENotFound;
        throw EVAZaZIdException("Certificado não pode ser carregado po MS CryptoAPI");
      }
      chave = AdquirirChavePrivada(*FpCertContext);
    }
    auto ctx = Digerir(algoritmo, Digest, AStream);
    if (Assina) {
      std::string assinatura;
      if (!FinalizarAssinatura(ctx.get(), chave.get(), assinatura)) {
        // The OpenSSL code must be read before the queue is cleared on the next line.
        tUltimoErro = static_cast<unsigned long>(ERR_peek_last_error());
        ERR_clear_error();
        throw EVAZaZIdException("CryptSignHash");
      }
      return assinatura;
    }
    return DigestFinalizado(ctx.get());
  } catch (const std::exception& e) {
    // Every failure inside the block is rewrapped with the code, whatever its type. The
    // unsupported digest above is raised outside it and carries no code.
    throw EVAZaZIdException::CreateDef(std::string(e.what()) + " , erro: $" + Hexa8(tUltimoErro));
  }
}

bool TDFeWinCrypt::ValidarHash(std::istream& AStream, TSSLDgst Digest, const std::string& Hash, bool Assinado) {
  const char* algoritmo = AlgoritmoDigest(Digest);
  if (!algoritmo)
    throw EVAZaZIdException(std::string("Digest ") + NomeDigestWinCrypt(Digest) + " não suportado em " + NomeClasse());
  // Loading stays outside the try block, so a failure keeps its own message, and the code it may
  // have set is reset afterwards.
  if (Assinado && !FpCertContext) CarregarCertificado();
  tUltimoErro = 0;
  try {
    auto ctx = Digerir(algoritmo, Digest, AStream);
    if (Assinado) {
      // Checking needs only the public key, so no PIN or private key is requested here. The
      // pointer is borrowed from the certificate and must not be freed.
      EVP_PKEY* publica = FpCertContext ? X509_get0_pubkey(FpCertContext->Cert.get()) : nullptr;
      if (!publica) {
        tUltimoErro = kNteBadSignature;
        throw EVAZaZIdException("CryptImportPublicKeyInfo");
      }
      // Here Hash holds the signature, and the unfinished digest context is checked against it;
      // without Assinado it is compared with the digest itself.
      return ConferirAssinatura(ctx.get(), publica, Hash);
    }
    return Hash.find(DigestFinalizado(ctx.get())) != std::string::npos;
  } catch (const std::exception& e) {
    throw EVAZaZIdException::CreateDef(std::string(e.what()) + " , erro: $" + Hexa8(tUltimoErro));
  }
}
