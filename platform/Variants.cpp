/*
 * Holds one tagged value and converts it on request to text, integer, floating-point number,
 * date-time or Boolean. The tag FTipo decides which union member or text is read, so every
 * conversion starts with a switch on it. Each raising form calls its Try form and, on failure,
 * FalhaConversao, which builds the message with AppendTo. Texts are read by the small parsers at
 * the top, which trim blanks and accept a value only when the whole text fits the expected form,
 * apart from the zone part after a date and time.
 */
#include "platform/Variants.h"

#include "platform/FormatSettings.h"
#include "platform/Formatting.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// 0001-01-01 and 9999-12-31 23:59:59.999 as day counts.
constexpr double kMinDateTime = -693593.0;
// Exclusive limit: day 2958465 is 9999-12-31, so each time on that day is still below this value.
constexpr double kMaxDateTime = 2958466.0;

// Declared ahead because LerNumero needs it before its definition further down.
char SeparadorDecimal() noexcept;

// Strips blanks and control characters from both ends. The result is a view into the caller's text
// and must not outlive it. The unsigned cast keeps bytes of 0x80 and above, such as accented UTF-8
// letters, from counting as negative and being stripped.
std::string_view Aparar(std::string_view s) noexcept {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
  return s.substr(b, e - b);
}

// The leading plus is removed because from_chars does not accept one. The text must be used up to
// its end, so "+42" is read and "12a" is refused; out may already hold 12 by then, so it counts
// only when the answer is true.
bool LerInteiro(std::string_view s, int64_t& out) noexcept {
  s = Aparar(s);
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Copies the text into a local buffer with the regional separator turned into a point, the only
// one from_chars knows. With a comma as separator, "1.234,5" becomes "1.234.5" and is refused,
// because parsing stops at the second point.
bool LerNumero(std::string_view s, double& out) noexcept {
  s = Aparar(s);
  // The limit of 64 characters is what keeps the copy inside the 65-byte buffer.
  if (s.empty() || s.size() > 64) return false;
  char buf[65];
  size_t n = 0;
  const char sep = SeparadorDecimal();
  size_t i = 0;
  if (s[0] == '+') i = 1;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == sep) c = '.';
    buf[n++] = c;
  }
  if (n == 0) return false;
  auto [p, ec] = std::from_chars(buf, buf + n, out, std::chars_format::general);
  // from_chars also reads words such as "inf" and "nan"; the finite check turns them away.
  return ec == std::errc() && p == buf + n && std::isfinite(out);
}

// Reads exactly len digits from pos, checking the bounds first, and leaves out untouched on
// failure.
bool Digitos(std::string_view s, size_t pos, size_t len, int& out) noexcept {
  if (pos + len > s.size()) return false;
  int v = 0;
  for (size_t i = pos; i < pos + len; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

// YYYY-MM-DD or DD/MM/YYYY (also DD-MM-YYYY), optionally followed by "T" or a blank and
// hh:nn[:ss[.zzz]]; whatever follows (a time-zone offset) is ignored.
bool LerDataHora(std::string_view s, TDateTime& out) noexcept {
  s = Aparar(s);
  int y, m, d;
  // The length is tested first so that the fixed positions can be read without running past the
  // end.
  if (s.size() >= 10 && s[4] == '-' && s[7] == '-') {
    if (!Digitos(s, 0, 4, y) || !Digitos(s, 5, 2, m) || !Digitos(s, 8, 2, d)) return false;
  } else if (s.size() >= 10 && (s[2] == '/' || s[2] == '-') && s[5] == s[2]) {
    if (!Digitos(s, 0, 2, d) || !Digitos(s, 3, 2, m) || !Digitos(s, 6, 4, y)) return false;
  } else {
    return false;
  }
  TDateTime data;
  // The parts are only digits so far; this is where a date such as 31/02/2021 is refused.
  if (!TryEncodeDate(y, m, d, data)) return false;
  std::string_view resto = s.substr(10);
  if (resto.empty()) {
    out = data;
    return true;
  }
  if (resto[0] != 'T' && resto[0] != ' ') return false;
  resto.remove_prefix(1);
  int h, n, sec = 0, ms = 0;
  if (!Digitos(resto, 0, 2, h) || resto.size() < 5 || resto[2] != ':' || !Digitos(resto, 3, 2, n))
    return false;
  // Index of the first character after the time read so far; the check on what follows depends on
  // it.
  size_t fim = 5;
  if (resto.size() >= 8 && resto[5] == ':') {
    if (!Digitos(resto, 6, 2, sec)) return false;
    fim = 8;
    if (resto.size() >= 10 && resto[8] == '.' && resto[9] >= '0' && resto[9] <= '9') {
      // Digits weigh 100, 10, 1 and then 0, so ".5" gives 500 ms, and in ".1239" the fourth digit
      // is dropped.
      int mult = 100;
      for (fim = 9; fim < resto.size() && resto[fim] >= '0' && resto[fim] <= '9'; ++fim) {
        ms += (resto[fim] - '0') * mult;
        mult /= 10;
      }
    }
  }
  // After the time only a zone designator may follow.
  if (fim < resto.size() && resto[fim] != 'Z' && resto[fim] != '+' && resto[fim] != '-' && resto[fim] != ' ')
    return false;
  TDateTime hora;
  if (!TryEncodeTime(h, n, sec, ms, hora)) return false;
  // The time moves away from zero on dates before 1899-12-30, as in TryEncodeDateTime.
  out = data >= 0 ? data + hora : data - hora;
  return true;
}


}  // namespace

// The decimal separator of the process's regional settings.
namespace {
char SeparadorDecimal() noexcept { return platform::FormatSettingsSnapshot()->DecimalSeparator; }
}  // namespace

// A value that does not fit a signed 64-bit integer is kept as a double instead of wrapping to a
// negative: 9223372036854775807 stays an integer, 9223372036854775808 becomes a double and may
// lose its low digits from there on.
Variant::Variant(unsigned long v) noexcept : FTipo(varInteger), FInt(0) {
  if (v > static_cast<unsigned long>(std::numeric_limits<int64_t>::max())) {
    FTipo = varDouble;
    FDouble = static_cast<double>(v);
  } else {
    FInt = static_cast<int64_t>(v);
  }
}

Variant::Variant(unsigned long long v) noexcept : FTipo(varInteger), FInt(0) {
  if (v > static_cast<unsigned long long>(std::numeric_limits<int64_t>::max())) {
    FTipo = varDouble;
    FDouble = static_cast<double>(v);
  } else {
    FInt = static_cast<int64_t>(v);
  }
}

const char* VarTypeName(TVarType t) noexcept {
  switch (t) {
    case varEmpty: return "Empty";
    case varInteger: return "Int64";
    case varDouble: return "Double";
    case varDate: return "Date";
    case varString: return "String";
    case varBoolean: return "Boolean";
  }
  return "Unknown";
}

// Never returns, so callers may use their result variable after it without a further check. An
// example message is: Could not convert variant of type (String) into type (Int64): "abc".
void Variant::FalhaConversao(const char* destino) const {
  std::string msg = "Could not convert variant of type (";
  msg += VarTypeName(FTipo);
  msg += ") into type (";
  msg += destino;
  msg += ")";
  if (FTipo != varEmpty) {
    msg += ": \"";
    AppendTo(msg);
    msg += "\"";
  }
  throw EConvertError(msg);
}

void Variant::AppendTo(std::string& out) const {
  switch (FTipo) {
    case varEmpty:
      return;
    case varString:
      out += FTexto;
      return;
    case varBoolean:
      out += FBool ? "True" : "False";
      return;
    case varInteger: {
      // The longest 64-bit integer takes 20 characters with its sign, so the conversion always
      // fits.
      char buf[24];
      auto r = std::to_chars(buf, buf + sizeof buf, FInt);
      out.append(buf, r.ptr);
      return;
    }
    case varDouble: {
      if (!std::isfinite(FDouble)) {
        out += std::isnan(FDouble) ? "NAN" : (FDouble > 0 ? "INF" : "-INF");
        return;
      }
      // Fifteen significant digits with the regional decimal separator.
      out += FloatToStr(FDouble);
      return;
    }
    case varDate: {
      // A date outside the calendar range has no date text; it is written as a plain number
      // through a temporary tagged varDouble.
      if (!std::isfinite(FDouble) || FDouble < kMinDateTime || FDouble >= kMaxDateTime) {
        Variant(FDouble).AppendTo(out);
        return;
      }
      // The regional short date, and the long time unless it is midnight.
      out += DateTimeToStr(FDouble);
      return;
    }
  }
}

std::string Variant::AsString() const {
  if (FTipo == varString) return FTexto;
  std::string r;
  AppendTo(r);
  return r;
}

bool Variant::TryAsInt64(int64_t& out) const noexcept {
  switch (FTipo) {
    case varEmpty:
      out = 0;
      return true;
    case varInteger:
      out = FInt;
      return true;
    case varBoolean:
      out = FBool ? 1 : 0;
      return true;
    case varDouble:
    case varDate: {
      if (!std::isfinite(FDouble)) return false;
      double r = std::round(FDouble);  // halves away from zero
      // The upper limit is 2 to the power 63, which a double holds exactly; the largest int64_t
      // does not convert exactly, so the test must be "greater or equal" to keep the cast defined.
      if (r < -9223372036854775808.0 || r >= 9223372036854775808.0) return false;
      out = static_cast<int64_t>(r);
      return true;
    }
    case varString:
      return LerInteiro(FTexto, out);
  }
  return false;
}

int64_t Variant::AsInt64() const {
  int64_t r;
  if (!TryAsInt64(r)) FalhaConversao("Int64");
  return r;
}

int Variant::AsInteger() const {
  int64_t r;
  // The short circuit matters: r has no value when TryAsInt64 fails.
  if (!TryAsInt64(r) || r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
    FalhaConversao("Integer");
  return static_cast<int>(r);
}

bool Variant::TryAsFloat(double& out) const noexcept {
  switch (FTipo) {
    case varEmpty:
      out = 0;
      return true;
    case varInteger:
      out = static_cast<double>(FInt);
      return true;
    case varBoolean:
      out = FBool ? 1 : 0;
      return true;
    case varDouble:
    case varDate:
      if (!std::isfinite(FDouble)) return false;
      out = FDouble;
      return true;
    case varString:
      return LerNumero(FTexto, out);
  }
  return false;
}

double Variant::AsFloat() const {
  double r;
  if (!TryAsFloat(r)) FalhaConversao("Double");
  return r;
}

bool Variant::TryAsDateTime(TDateTime& out) const noexcept {
  switch (FTipo) {
    case varEmpty:
      out = 0;
      return true;
    case varInteger:
    case varDouble:
    case varDate: {
      double v = FTipo == varInteger ? static_cast<double>(FInt) : FDouble;
      if (!std::isfinite(v) || v < kMinDateTime || v >= kMaxDateTime) return false;
      out = v;
      return true;
    }
    case varString:
      // The fixed forms go first, so they read the same under any regional settings; other texts
      // fall back to the regional reader and must then lie within the calendar range.
      if (LerDataHora(FTexto, out)) return true;
      return !Aparar(FTexto).empty() && TryStrToDateTime(Aparar(FTexto), out) && out >= kMinDateTime &&
             out < kMaxDateTime;
    case varBoolean:
      return false;
  }
  return false;
}

TDateTime Variant::AsDateTime() const {
  TDateTime r;
  if (!TryAsDateTime(r)) FalhaConversao("Date");
  return r;
}

bool Variant::TryAsBoolean(bool& out) const noexcept {
  switch (FTipo) {
    case varEmpty:
      out = false;
      return true;
    case varBoolean:
      out = FBool;
      return true;
    case varInteger:
      out = FInt != 0;
      return true;
    case varDouble:
    case varDate:
      // NaN is neither true nor false and fails; an infinity counts as true.
      if (std::isnan(FDouble)) return false;
      out = FDouble != 0;
      return true;
    case varString: {
      std::string_view s = Aparar(FTexto);
      // Folds ASCII capitals of the first argument only, so the second must be given in lower
      // case.
      auto igual = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
          char c = a[i];
          if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
          if (c != b[i]) return false;
        }
        return true;
      };
      if (igual(s, "true")) {
        out = true;
        return true;
      }
      if (igual(s, "false")) {
        out = false;
        return true;
      }
      int64_t n;
      if (!LerInteiro(s, n)) return false;
      out = n != 0;
      return true;
    }
  }
  return false;
}

bool Variant::AsBoolean() const {
  bool r;
  if (!TryAsBoolean(r)) FalhaConversao("Boolean");
  return r;
}

// Kinds are not converted: integer 1 differs from double 1.0, while a double and a date-time with
// the same number are equal. NaN differs from itself.
bool Variant::operator==(const Variant& o) const noexcept {
  switch (FTipo) {
    case varEmpty: return o.FTipo == varEmpty;
    case varString: return o.FTipo == varString && FTexto == o.FTexto;
    case varBoolean: return o.FTipo == varBoolean && FBool == o.FBool;
    case varInteger: return o.FTipo == varInteger && FInt == o.FInt;
    case varDouble:
    case varDate: return (o.FTipo == varDouble || o.FTipo == varDate) && FDouble == o.FDouble;
  }
  return false;
}
