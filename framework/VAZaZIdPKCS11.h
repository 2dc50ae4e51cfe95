#pragma once
// Hardware (A3) certificates on tokens and smart cards, through a PKCS#11 module (libp11). The module
// is loaded once per path while anything of it is in use; every initialised token present gives its
// certificates; the PIN logs the application in on the token, and the private key never leaves it:
// signing with the key that ChavePrivada hands out runs on the token.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

// PKCS#11 return values that callers tell apart.
inline constexpr unsigned long kCkrOk = 0x000;
inline constexpr unsigned long kCkrGeneralError = 0x005;
inline constexpr unsigned long kCkrDeviceRemoved = 0x032;
inline constexpr unsigned long kCkrPinIncorrect = 0x0A0;
inline constexpr unsigned long kCkrPinInvalid = 0x0A1;
inline constexpr unsigned long kCkrPinLenRange = 0x0A2;
inline constexpr unsigned long kCkrPinLocked = 0x0A4;
inline constexpr unsigned long kCkrTokenNotPresent = 0x0E0;
inline constexpr unsigned long kCkrUserAlreadyLoggedIn = 0x100;
inline constexpr unsigned long kCkrUserNotLoggedIn = 0x101;

struct TSlotsPKCS11;

// One certificate of a token. It keeps the module's view of the slots alive while it exists.
class TCertificadoPKCS11 {
public:
  TCertificadoPKCS11(std::shared_ptr<TSlotsPKCS11> slots, void* slot, void* cert, std::shared_ptr<X509> x509);

  X509* Cert() const { return FX509.get(); }
  const std::shared_ptr<X509>& CertCompartilhado() const { return FX509; }
  const std::string& Modulo() const;
  std::string RotuloToken() const;

  // The token reports its user PIN blocked (too many wrong PINs).
  bool PinBloqueado() const;
  // Logs the application in on the token with the PIN; the PKCS#11 result (kCkrOk on success).
  unsigned long Login(const std::string& Pin);
  unsigned long Logout();
  // The private key of the certificate, usable by OpenSSL while it lives on the token; empty when
  // it cannot be reached (not logged in, token removed), with the reason in ckr.
  std::shared_ptr<EVP_PKEY> ChavePrivada(unsigned long& ckr);

private:
  std::shared_ptr<TSlotsPKCS11> FSlots;
  void* FSlot;  // PKCS11_SLOT*
  void* FCert;  // PKCS11_CERT*
  std::shared_ptr<X509> FX509;
};

class TModuloPKCS11 : public std::enable_shared_from_this<TModuloPKCS11> {
public:
  // The module at the path: the one already in use, or the module loaded now. It stays loaded while
  // a copy of the pointer, a certificate or a key of it lives, and is unloaded when the last goes
  // (the login on its tokens goes with it). A path that is not a loadable PKCS#11 module raises
  // EVAZaZIdException naming it.
  static std::shared_ptr<TModuloPKCS11> Obter(const std::string& Caminho);

  ~TModuloPKCS11();
  TModuloPKCS11(const TModuloPKCS11&) = delete;
  TModuloPKCS11& operator=(const TModuloPKCS11&) = delete;

  const std::string& Caminho() const { return FCaminho; }

  // The end-entity certificates of every initialised token present. The slots are read again when
  // no certificate of an earlier reading is still in use, so a token plugged in later shows up.
  // Tokens whose certificates cannot be read are named in avisos.
  std::vector<std::shared_ptr<TCertificadoPKCS11>> Certificados(std::vector<std::string>* avisos = nullptr);
  // True when a token is present at the last reading of the slots.
  bool TokenPresente();

  std::mutex FMutex;  // around every call into the module

private:
  explicit TModuloPKCS11(std::string caminho) : FCaminho(std::move(caminho)) {}
  void Carregar();
  std::shared_ptr<TSlotsPKCS11> Slots();

  friend struct TSlotsPKCS11;
  std::string FCaminho;
  void* FCtx = nullptr;      // PKCS11_CTX*
  void* FDlHandle = nullptr;  // the module held open by us too
  std::mutex FSlotsMutex;  // around FSlotsEmUso
  std::weak_ptr<TSlotsPKCS11> FSlotsEmUso;
};

// Text of a PKCS#11 result as 8 hexadecimal digits.
std::string CodigoPKCS11(unsigned long ckr);
