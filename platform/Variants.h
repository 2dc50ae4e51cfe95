#pragma once
// A small value type that carries one value of the kinds the XML writer takes and the XML reader
// gives back: nothing, an integer, a floating-point number, a date-time, a text or a Boolean.
//
// A date-time is a double (TDateTime) and so cannot be told from a plain number by its C++ type;
// a Variant built from a double holds a number, and Variant::DataHora(...) builds one that is
// tagged as a date-time. Where it matters (the text of the value) the tag decides:
// a number gives "1234,5", a date-time "05/03/2021 14:07:09". Conversions to a date-time accept
// both, so a TDateTime field passed as a plain double still writes as a date.
//
// Conversions that cannot be made raise EConvertError (the "variant conversion error"); each As...
// has a Try... form that answers false instead.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/SysUtils.h"

enum TVarType : int { varEmpty, varInteger, varDouble, varDate, varString, varBoolean };

class Variant {
public:
  Variant() noexcept : FTipo(varEmpty), FInt(0) {}
  Variant(const char* s) : FTipo(varString), FInt(0), FTexto(s ? s : "") {}
  Variant(char* s) : Variant(static_cast<const char*>(s)) {}
  Variant(const std::string& s) : FTipo(varString), FInt(0), FTexto(s) {}
  Variant(std::string&& s) noexcept : FTipo(varString), FInt(0), FTexto(std::move(s)) {}
  Variant(std::string_view s) : FTipo(varString), FInt(0), FTexto(s) {}
  Variant(char c) : FTipo(varString), FInt(0), FTexto(1, c) {}
  Variant(bool b) noexcept : FTipo(varBoolean), FBool(b) {}
  Variant(int v) noexcept : FTipo(varInteger), FInt(v) {}
  Variant(long v) noexcept : FTipo(varInteger), FInt(v) {}
  Variant(long long v) noexcept : FTipo(varInteger), FInt(v) {}
  Variant(unsigned v) noexcept : FTipo(varInteger), FInt(v) {}
  Variant(unsigned long v) noexcept;
  Variant(unsigned long long v) noexcept;
  Variant(double v) noexcept : FTipo(varDouble), FDouble(v) {}
  // Any other pointer would silently become a Boolean.
  template <class T>
  Variant(T*) = delete;

  // A date-time value (days since 1899-12-30, time of day as the fraction).
  static Variant DataHora(TDateTime v) noexcept {
    Variant r(v);
    r.FTipo = varDate;
    return r;
  }

  TVarType VarType() const noexcept { return FTipo; }
  bool IsEmpty() const noexcept { return FTipo == varEmpty; }
  // The text held, without conversion; nullptr unless the value is a text.
  const std::string* Texto() const noexcept { return FTipo == varString ? &FTexto : nullptr; }

  // Text of the value: "" for nothing, the decimal integer, the number in its shortest form with the
  // regional decimal separator, the date as dd/mm/yyyy followed by " hh:nn:ss" unless the time is
  // midnight, "True" or "False".
  std::string AsString() const;
  void AppendTo(std::string& out) const;  // appends AsString() without a temporary

  // Integer: numbers are rounded half away from zero; a text must hold an optional sign and digits
  // (blanks around are allowed); true is 1. Out of the 64-bit range fails.
  bool TryAsInt64(int64_t& out) const noexcept;
  int64_t AsInt64() const;
  int AsInteger() const;  // fails outside the 32-bit range

  // Floating-point number: a text is read with "." or the regional decimal separator, without
  // thousands separators; infinities and NaN are no numbers.
  bool TryAsFloat(double& out) const noexcept;
  double AsFloat() const;

  // Date-time: a number or date-time between 0001-01-01 and 9999-12-31, or a text holding
  // YYYY-MM-DD or DD/MM/YYYY, optionally followed by "T" or a blank and hh:nn[:ss]. Nothing gives
  // the zero date. A Boolean and any other text fail.
  bool TryAsDateTime(TDateTime& out) const noexcept;
  TDateTime AsDateTime() const;

  // Boolean: numbers are true when not zero; a text must be "true" or "false" (any case) or an
  // integer.
  bool TryAsBoolean(bool& out) const noexcept;
  bool AsBoolean() const;

  // Same kind and same value (numbers of the two floating kinds compare equal by value).
  bool operator==(const Variant& other) const noexcept;

private:
  [[noreturn]] void FalhaConversao(const char* destino) const;

  TVarType FTipo;
  union {
    int64_t FInt;
    double FDouble;
    bool FBool;
  };
  std::string FTexto;
};

// Name of a variant type as the conversion error shows it ("Integer", "Double", "Date", ...).
const char* VarTypeName(TVarType t) noexcept;
