#include "framework/VAZaZIdPKCS11.h"

#include <dlfcn.h>
#include <libp11.h>
#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <map>

#include "framework/VAZaZIdException.h"
#include "framework/VAZaZIdOpenSSL.h"

// One reading of the module's slots. libp11 closes the sessions of the slots when they are
// released, so a reading lives as long as a certificate taken from it.
struct TSlotsPKCS11 {
  std::shared_ptr<TModuloPKCS11> Modulo;
  PKCS11_SLOT* Slots = nullptr;
  unsigned int N = 0;

  ~TSlotsPKCS11() {
    if (!Slots) return;
    std::lock_guard<std::mutex> lock(Modulo->FMutex);
    PKCS11_release_all_slots(static_cast<PKCS11_CTX*>(Modulo->FCtx), Slots, N);
  }
};

namespace {

// The PKCS#11 result that libp11 left in OpenSSL's error queue (kCkrGeneralError when none).
unsigned long CkrDaFila() {
  unsigned long ckr = kCkrGeneralError;
  const int lib = ERR_get_CKR_code();
  while (unsigned long e = ERR_get_error())
    if (ERR_GET_LIB(e) == lib) ckr = static_cast<unsigned long>(ERR_GET_REASON(e));
  return ckr;
}

std::string ErroOpenSSL() {
  std::string texto;
  while (unsigned long e = ERR_get_error()) {
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    if (!texto.empty()) texto += "; ";
    texto += buf;
  }
  return texto;
}

// The modules in use, by path. The list only points at them: a module lives as long as something
// of it (a store's certificate, a facade's certificate, a key) is in use, and is unloaded when the
// last of them goes, while the program runs; never by the destruction of statics at exit, when the
// module's own state may already be gone. Loading and unloading hold the lock, so a module is
// never started again while its last copy is still being finalised.
std::recursive_mutex gModulosMutex;
std::map<std::string, std::weak_ptr<TModuloPKCS11>>& Modulos() {
  static auto* m = new std::map<std::string, std::weak_ptr<TModuloPKCS11>>();  // never destroyed
  return *m;
}

}  // namespace

std::string CodigoPKCS11(unsigned long ckr) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08lX", ckr & 0xFFFFFFFFUL);
  return buf;
}

// ---- TModuloPKCS11 ------------------------------------------------------------------------------

std::shared_ptr<TModuloPKCS11> TModuloPKCS11::Obter(const std::string& Caminho) {
  std::lock_guard<std::recursive_mutex> lock(gModulosMutex);
  auto& modulos = Modulos();
  if (auto emUso = modulos[Caminho].lock()) return emUso;
  std::shared_ptr<TModuloPKCS11> m(new TModuloPKCS11(Caminho), [](TModuloPKCS11* p) {
    std::lock_guard<std::recursive_mutex> descarga(gModulosMutex);
    delete p;
  });
  m->Carregar();
  modulos[Caminho] = m;
  return m;
}

void TModuloPKCS11::Carregar() {
  InicializarOpenSSL();
  if (FCaminho.empty()) throw EVAZaZIdException("Módulo PKCS#11 não configurado");
  // Opened here first so that a wrong path gives its own clear message (libp11 would only print
  // the loader's text on the standard error).
  dlerror();
  FDlHandle = dlopen(FCaminho.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!FDlHandle) {
    const char* e = dlerror();
    throw EVAZaZIdException::CreateDef("Módulo PKCS#11 \"" + FCaminho + "\" não pôde ser carregado: " +
                                       (e ? e : "erro desconhecido"));
  }
  if (!dlsym(FDlHandle, "C_GetFunctionList")) {
    dlclose(FDlHandle);
    FDlHandle = nullptr;
    throw EVAZaZIdException::CreateDef("Módulo PKCS#11 \"" + FCaminho + "\" não é um módulo PKCS#11");
  }
  PKCS11_CTX* ctx = PKCS11_CTX_new();
  if (!ctx) throw EVAZaZIdException::CreateDef("Módulo PKCS#11 \"" + FCaminho + "\": sem memória");
  ERR_clear_error();
  if (PKCS11_CTX_load(ctx, FCaminho.c_str()) != 0) {
    std::string erro = ErroOpenSSL();
    PKCS11_CTX_free(ctx);
    throw EVAZaZIdException::CreateDef("Módulo PKCS#11 \"" + FCaminho + "\" não pôde ser iniciado: " + erro);
  }
  FCtx = ctx;
}

TModuloPKCS11::~TModuloPKCS11() {
  if (FCtx) {
    PKCS11_CTX* ctx = static_cast<PKCS11_CTX*>(FCtx);
    PKCS11_CTX_unload(ctx);
    PKCS11_CTX_free(ctx);
  }
  if (FDlHandle) dlclose(FDlHandle);
}

std::shared_ptr<TSlotsPKCS11> TModuloPKCS11::Slots() {
  std::lock_guard<std::mutex> leitura(FSlotsMutex);
  if (auto emUso = FSlotsEmUso.lock()) return emUso;
  auto s = std::make_shared<TSlotsPKCS11>();
  s->Modulo = shared_from_this();
  {
    std::lock_guard<std::mutex> lock(FMutex);
    ERR_clear_error();
    if (PKCS11_enumerate_slots(static_cast<PKCS11_CTX*>(FCtx), &s->Slots, &s->N) != 0) {
      s->Slots = nullptr;
      s->N = 0;
      std::string erro = ErroOpenSSL();
      throw EVAZaZIdException::CreateDef("Módulo PKCS#11 \"" + FCaminho + "\": falha ao ler os leitores: " + erro);
    }
  }
  FSlotsEmUso = s;
  return s;
}

bool TModuloPKCS11::TokenPresente() {
  auto s = Slots();
  for (unsigned int i = 0; i < s->N; ++i)
    if (s->Slots[i].token && s->Slots[i].token->initialized) return true;
  return false;
}

std::vector<std::shared_ptr<TCertificadoPKCS11>> TModuloPKCS11::Certificados(std::vector<std::string>* avisos) {
  std::vector<std::shared_ptr<TCertificadoPKCS11>> r;
  auto s = Slots();
  std::lock_guard<std::mutex> lock(FMutex);
  for (unsigned int i = 0; i < s->N; ++i) {
    PKCS11_SLOT* slot = &s->Slots[i];
    // A token that is not initialised has no objects (and libp11 waits forever for a session on it).
    if (!slot->token || !slot->token->initialized) continue;
    PKCS11_CERT* certs = nullptr;
    unsigned int n = 0;
    ERR_clear_error();
    if (PKCS11_enumerate_certs(slot->token, &certs, &n) != 0) {
      if (avisos)
        avisos->push_back("Token \"" + std::string(slot->token->label ? slot->token->label : "") +
                          "\" do módulo PKCS#11 \"" + FCaminho + "\": certificados não puderam ser lidos (" +
                          CodigoPKCS11(CkrDaFila()) + ")");
      ERR_clear_error();
      continue;
    }
    for (unsigned int k = 0; k < n; ++k) {
      X509* x = certs[k].x509;
      // Authority certificates that a token may carry for the chain are not signing certificates.
      if (!x || X509_check_ca(x) != 0) continue;
      X509_up_ref(x);
      r.push_back(std::make_shared<TCertificadoPKCS11>(s, slot, &certs[k], std::shared_ptr<X509>(x, X509_free)));
    }
  }
  ERR_clear_error();
  return r;
}

// ---- TCertificadoPKCS11 -------------------------------------------------------------------------

TCertificadoPKCS11::TCertificadoPKCS11(std::shared_ptr<TSlotsPKCS11> slots, void* slot, void* cert,
                                       std::shared_ptr<X509> x509)
    : FSlots(std::move(slots)), FSlot(slot), FCert(cert), FX509(std::move(x509)) {}

const std::string& TCertificadoPKCS11::Modulo() const { return FSlots->Modulo->Caminho(); }

std::string TCertificadoPKCS11::RotuloToken() const {
  PKCS11_SLOT* slot = static_cast<PKCS11_SLOT*>(FSlot);
  return slot->token && slot->token->label ? slot->token->label : "";
}

bool TCertificadoPKCS11::PinBloqueado() const {
  PKCS11_SLOT* slot = static_cast<PKCS11_SLOT*>(FSlot);
  return slot->token && slot->token->userPinLocked;
}

unsigned long TCertificadoPKCS11::Login(const std::string& Pin) {
  std::lock_guard<std::mutex> lock(FSlots->Modulo->FMutex);
  PKCS11_SLOT* slot = static_cast<PKCS11_SLOT*>(FSlot);
  if (!slot->token) return kCkrTokenNotPresent;
  int logado = 0;
  if (PKCS11_is_logged_in(slot, 0, &logado) == 0 && logado) return kCkrUserAlreadyLoggedIn;
  ERR_clear_error();
  if (PKCS11_login(slot, 0, Pin.c_str()) == 0) return kCkrOk;
  return CkrDaFila();
}

unsigned long TCertificadoPKCS11::Logout() {
  std::lock_guard<std::mutex> lock(FSlots->Modulo->FMutex);
  PKCS11_SLOT* slot = static_cast<PKCS11_SLOT*>(FSlot);
  ERR_clear_error();
  if (PKCS11_logout(slot) == 0) return kCkrOk;
  return CkrDaFila();
}

std::shared_ptr<EVP_PKEY> TCertificadoPKCS11::ChavePrivada(unsigned long& ckr) {
  std::lock_guard<std::mutex> lock(FSlots->Modulo->FMutex);
  ERR_clear_error();
  ckr = kCkrOk;
  PKCS11_SLOT* slot = static_cast<PKCS11_SLOT*>(FSlot);
  if (!slot->token) {
    ckr = kCkrTokenNotPresent;
    return nullptr;
  }
  PKCS11_KEY* chave = PKCS11_find_key(static_cast<PKCS11_CERT*>(FCert));
  EVP_PKEY* pk = chave ? PKCS11_get_private_key(chave) : nullptr;
  if (!pk) {
    // A private key is a private object: it stays invisible until the application logs in.
    int logado = 0;
    ckr = (PKCS11_is_logged_in(slot, 0, &logado) == 0 && !logado && slot->token->loginRequired)
              ? kCkrUserNotLoggedIn
              : CkrDaFila();
    ERR_clear_error();
    return nullptr;
  }
  // The key refers to objects of this reading of the slots: it keeps the reading alive.
  return std::shared_ptr<EVP_PKEY>(pk, [slots = FSlots](EVP_PKEY* k) { EVP_PKEY_free(k); });
}
