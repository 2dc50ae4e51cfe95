#pragma once
// The exception that the document framework and the eSocial component raise for their own errors.
#include <string>

#include "platform/SysUtils.h"

class EVAZaZIdException : public Exception {
public:
  // For the system's own message literals (they pass through ConverterTextoNativo, which keeps them).
  explicit EVAZaZIdException(const std::string& msg);

  // For texts that come from elsewhere (a transport, a library): kept exactly as given.
  static EVAZaZIdException CreateDef(const std::string& msg);

protected:
  struct Verbatim {};
  EVAZaZIdException(Verbatim, const std::string& msg) : Exception(msg) {}
};

// Raised when a certificate holds no private key.
class EVAZaZIdExceptionNoPrivateKey : public EVAZaZIdException {
public:
  using EVAZaZIdException::EVAZaZIdException;
};
