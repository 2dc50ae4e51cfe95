/*
 * Trims, compares, searches and converts texts byte by byte, folding ASCII letters only. The
 * integer readers build on one another: TryStrToInt64 does the parsing, TryStrToInt narrows its
 * result, and the remaining forms turn failure into a default or an EConvertError. The UTF-8
 * functions step through a text with SeqLen, which lets them get past invalid bytes.
 */
#include "platform/StrUtils.h"

#include <charconv>
#include <limits>

#include "platform/CodePage.h"
#include "platform/SysUtils.h"

// The trimmed views point into the caller's text and are valid only as long as it is. A text of
// blanks gives an empty view.
std::string_view TrimLeftView(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsTrimmable(s[i])) ++i;
  return s.substr(i);
}

std::string_view TrimRightView(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && IsTrimmable(s[n - 1])) --n;
  return s.substr(0, n);
}

std::string_view TrimView(std::string_view s) { return TrimRightView(TrimLeftView(s)); }

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = UpCase(c);
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = LoCase(c);
  return r;
}

// Bytes compare as unsigned, so those of multi-byte characters sort after ASCII. When one text is
// a prefix of the other, the shorter comes first.
int CompareText(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(UpCase(a[i]));
    unsigned char y = static_cast<unsigned char>(UpCase(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool StartsText(std::string_view prefix, std::string_view s) {
  return s.size() >= prefix.size() && CompareText(prefix, s.substr(0, prefix.size())) == 0;
}

size_t Pos(std::string_view sub, std::string_view s, size_t offset) {
  if (sub.empty() || offset == 0 || offset > s.size()) return 0;
  // Converts between positions from 1 and indexes from 0: Pos("b", "abcb", 3) searches from index
  // 2, finds index 3 and returns 4.
  size_t p = s.find(sub, offset - 1);
  return p == std::string_view::npos ? 0 : p + 1;
}

std::string IntToStr(int64_t value) {
  // The longest result, the lowest int64_t, takes 20 characters, so to_chars cannot run out of
  // room.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

// The value is written only on success; on failure the caller's variable keeps what it held.
bool TryStrToInt64(std::string_view s, int64_t& value) {
  s = TrimView(s);
  if (s.empty()) return false;
  bool neg = false;
  if (s[0] == '-' || s[0] == '+') {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (!s.empty() && s[0] == '$') {
    base = 16;
    s.remove_prefix(1);
  } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return false;
  uint64_t mag = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), mag, base);
  // The whole text must be consumed: "12a" fails, and so does a bare "0x", which is read as
  // decimal and stops at the x. A second sign, as in "+-5", fails because from_chars takes no sign
  // for an unsigned type.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  if (base == 16) {
    // Hexadecimal texts carry the bit pattern, as the run-time library reads them.
    value = static_cast<int64_t>(mag);
    if (neg) value = -value;
    return true;
  }
  if (neg) {
    // The negative range reaches one further than the positive, so 9223372036854775808 is accepted
    // only with a minus. Subtracting from 0 in unsigned arithmetic avoids a signed overflow.
    if (mag > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1) return false;
    value = static_cast<int64_t>(0 - mag);
  } else {
    if (mag > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    value = static_cast<int64_t>(mag);
  }
  return true;
}

bool TryStrToInt(std::string_view s, int& value) {
  int64_t v;
  if (!TryStrToInt64(s, v)) return false;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    // A hexadecimal text of eight digits is a 32-bit pattern.
    std::string_view t = TrimView(s);
    // "$FFFFFFFF" is read as 4294967295 and becomes -1, while the same number in decimal is
    // refused, as is "$100000000", which needs more than 32 bits.
    if (!t.empty() && (t[0] == '$' || (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))) &&
        v >= 0 && v <= 0xFFFFFFFFLL) {
      value = static_cast<int>(static_cast<uint32_t>(v));
      return true;
    }
    return false;
  }
  value = static_cast<int>(v);
  return true;
}

int StrToIntDef(std::string_view s, int def) {
  int v;
  return TryStrToInt(s, v) ? v : def;
}

int64_t StrToInt64Def(std::string_view s, int64_t def) {
  int64_t v;
  return TryStrToInt64(s, v) ? v : def;
}

std::string NotValidMessage(std::string_view Text, std::string_view What) {
  return "'" + platform::EscapeForOneLineShowingSpaces(Text) + "' is not a valid " + std::string(What);
}

int StrToInt(std::string_view s) {
  int v;
  if (!TryStrToInt(s, v)) throw EConvertError(NotValidMessage(s, "integer value"));
  return v;
}

namespace {
// Length of the UTF-8 sequence that starts at s[i], or 0 when it is not a valid one.
size_t SeqLen(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  size_t n;
  // The lead byte gives the length. C0 and C1 could only start overlong forms, and bytes from F5
  // on would lie beyond U+10FFFF.
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c >= 0xE0 && c <= 0xEF) n = 3;
  else if (c >= 0xF0 && c <= 0xF4) n = 4;
  else return 0;
  // A sequence cut off by the end of the text is invalid, and this check keeps the loop below
  // inside it.
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}
}  // namespace

size_t Utf8Length(std::string_view s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++count) {
    size_t n = SeqLen(s, i);
    // An invalid byte advances by one, so the loop always moves on.
    i += n ? n : 1;
  }
  return count;
}

// The result falls between characters, so cutting there splits no valid sequence: for "aéb" and n
// = 2 it is 3.
size_t Utf8PrefixBytes(std::string_view s, size_t n) {
  size_t i = 0;
  for (size_t k = 0; k < n && i < s.size(); ++k) {
    size_t len = SeqLen(s, i);
    i += len ? len : 1;
  }
  return i;
}

// Returns a byte index usable on the original text, since folding never changes a length. A start
// past the last possible match gives npos.
size_t FindText(std::string_view s, std::string_view pat, size_t from) {
  if (pat.empty() || pat.size() > s.size()) return std::string_view::npos;
  const char first = UpCase(pat[0]);
  for (size_t i = from; i + pat.size() <= s.size(); ++i) {
    if (UpCase(s[i]) != first) continue;
    size_t k = 1;
    while (k < pat.size() && UpCase(s[i + k]) == UpCase(pat[k])) ++k;
    if (k == pat.size()) return i;
  }
  return std::string_view::npos;
}
