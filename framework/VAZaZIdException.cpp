#include "framework/VAZaZIdException.h"

#include "framework/ZIDiUtil.h"

// Message literals pass through the native-text conversion point, which returns them unchanged.
EVAZaZIdException::EVAZaZIdException(const std::string& msg) : Exception(ConverterTextoNativo(msg)) {}

EVAZaZIdException EVAZaZIdException::CreateDef(const std::string& msg) {
  return EVAZaZIdException(Verbatim{}, msg);
}
