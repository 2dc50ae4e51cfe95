#include "platform/CodePage.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals its byte value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

int CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return 0x80 + i;
  return -1;
}

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

namespace {
// Decodes one valid UTF-8 sequence at i; returns its length, or 0 when the bytes are no valid
// sequence (overlong forms, surrogates and values above U+10FFFF included).
size_t Decode(std::string_view s, size_t i, char32_t& cp) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t n;
  char32_t v;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    v = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    v = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    v = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    v = (v << 6) | (d & 0x3F);
  }
  if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF))
    return 0;
  cp = v;
  return n;
}
}  // namespace

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    // Runs of ASCII are the common case.
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t cp;
    size_t n = Decode(s, i, cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

namespace {
// The characters Unicode says are shown as nothing when a font has no glyph for them
// (Default_Ignorable_Code_Point, Unicode 15): the soft hyphen, the combining grapheme joiner, the
// Hangul fillers, the Mongolian free variation selectors and vowel separator, the zero-width space,
// joiners and marks, the word joiner and the invisible operators, the variation selectors,
// U+FEFF, the shorthand format controls, the musical formatting marks and the tags. First and
// last of each range, in order.
constexpr char32_t kDefaultIgnorable[][2] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},   {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};
}  // namespace

bool IsDefaultIgnorable(char32_t cp) {
  const auto* at = std::upper_bound(std::begin(kDefaultIgnorable), std::end(kDefaultIgnorable), cp,
                                    [](char32_t c, const char32_t(&range)[2]) { return c < range[0]; });
  return at != std::begin(kDefaultIgnorable) && cp <= (*(at - 1))[1];
}

namespace {

// Characters that are not shown as themselves: controls, line breaks of their own, and the
// characters shown as nothing (among them the marks that change the order in which the text around
// them is shown).
bool Invisible(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || IsDefaultIgnorable(cp);
}

// "\uNNNN", or "\UNNNNNNNN" above U+FFFF.
void AppendCodePointEscape(std::string& out, char32_t cp) {
  static constexpr char kHex[] = "0123456789abcdef";
  const int digits = cp > 0xFFFF ? 8 : 4;
  out += cp > 0xFFFF ? "\\U" : "\\u";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
}
}  // namespace

std::string EscapeForOneLine(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp;
    const size_t n = Decode(text, i, cp);
    if (n == 0) {
      const auto byte = static_cast<unsigned char>(text[i++]);
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
      continue;
    }
    i += n;
    if (cp == '\\') {
      out += "\\\\";
    } else if (cp == '"') {
      out += "\\\"";
    } else if (cp == '\n') {
      out += "\\n";
    } else if (cp == '\r') {
      out += "\\r";
    } else if (cp == '\t') {
      out += "\\t";
    } else if (!Invisible(cp)) {
      out.append(text.substr(i - n, n));
    } else if (cp < 0x80) {
      out += "\\x";
      out += kHex[cp >> 4];
      out += kHex[cp & 0xF];
    } else {
      AppendCodePointEscape(out, cp);
    }
  }
  return out;
}

std::string QuoteForOneLine(std::string_view name) { return '"' + EscapeForOneLine(name) + '"'; }

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The value of the `count` lowercase hex digits at i, or -1.
long HexAt(std::string_view s, size_t i, size_t count) {
  if (i + count > s.size()) return -1;
  long v = 0;
  for (size_t k = 0; k < count; ++k) {
    const int d = HexDigit(s[i + k]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}
}  // namespace

bool ReadQuotedFromOneLine(std::string_view line, size_t& pos, std::string& name) {
  if (pos >= line.size() || line[pos] != '"') return false;
  std::string out;
  for (size_t i = pos + 1; i < line.size();) {
    const char c = line[i];
    if (c == '"') {
      name = std::move(out);
      pos = i + 1;
      return true;
    }
    if (c != '\\') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 >= line.size()) return false;
    const char e = line[i + 1];
    i += 2;
    if (e == '\\' || e == '"') {
      out.push_back(e);
    } else if (e == 'n') {
      out.push_back('\n');
    } else if (e == 'r') {
      out.push_back('\r');
    } else if (e == 't') {
      out.push_back('\t');
    } else if (e == 'x') {
      const long v = HexAt(line, i, 2);
      if (v < 0) return false;
      out.push_back(static_cast<char>(v));
      i += 2;
    } else if (e == 'u' || e == 'U') {
      const size_t digits = e == 'u' ? 4 : 8;
      const long v = HexAt(line, i, digits);
      if (v < 0 || v > 0x10FFFF) return false;
      AppendUtf8(out, static_cast<char32_t>(v));
      i += digits;
    } else {
      return false;
    }
  }
  return false;
}

namespace {
bool SpaceOtherThanBlank(char32_t cp) {
  return cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000 || cp == 0xFEFF;
}
}  // namespace

std::string EscapeForOneLineShowingSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Runs without such a space go through EscapeForOneLine as they are.
  size_t inicio = 0;
  for (size_t i = 0; i < text.size();) {
    char32_t cp;
    const size_t n = Decode(text, i, cp);
    if (n == 0 || !SpaceOtherThanBlank(cp)) {
      i += n == 0 ? 1 : n;
      continue;
    }
    out += EscapeForOneLine(text.substr(inicio, i - inicio));
    AppendCodePointEscape(out, cp);
    i += n;
    inicio = i;
  }
  out += EscapeForOneLine(text.substr(inicio));
  return out;
}

std::string ShowHiddenCharacters(std::string_view text, bool keepLineBreaks) {
  std::string out;
  out.reserve(text.size());
  AppendShowingHiddenCharacters(out, text, keepLineBreaks);
  return out;
}

void AppendShowingHiddenCharacters(std::string& out, std::string_view text, bool keepLineBreaks) {
  // The runs of characters seen as themselves are copied whole; printable ASCII (the blank to "~")
  // is always such a character, and is passed over without decoding.
  size_t inicio = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t lido = Decode(text, i, cp);
    const size_t n = lido == 0 ? 1 : lido;
    const bool visivel = lido != 0 && ((keepLineBreaks && (cp == '\n' || cp == '\r')) ||
                                       (!Invisible(cp) && !SpaceOtherThanBlank(cp)));
    // A character not seen as itself (or a byte of no character) alone: its code.
    if (!visivel) {
      out.append(text.substr(inicio, i - inicio));
      out += EscapeForOneLineShowingSpaces(text.substr(i, n));
      inicio = i + n;
    }
    i += n;
  }
  out.append(text.substr(inicio));
}

char32_t NextCodePoint(std::string_view s, size_t& i) {
  char32_t cp;
  size_t n = Decode(s, i, cp);
  if (n == 0) {
    cp = Cp1252ToCodePoint(static_cast<unsigned char>(s[i]));
    n = 1;
  }
  i += n;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view text, char replacement) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = NextCodePoint(text, i);
    int b = CodePointToCp1252(cp);
    out.push_back(b < 0 ? replacement : static_cast<char>(b));
  }
  return out;
}

std::string NormalizeToCp1252(std::string_view text, char replacement) {
  if (IsAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = NextCodePoint(text, i);
    if (CodePointToCp1252(cp) < 0) out.push_back(replacement);
    else AppendUtf8(out, cp);
  }
  return out;
}

namespace {

enum class Marca { Nenhuma, Utf8, Utf16LE, Utf16BE };

Marca MarcaDe(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return Marca::Utf8;
  if (bytes.substr(0, 2) == "\xFF\xFE") return Marca::Utf16LE;
  if (bytes.substr(0, 2) == "\xFE\xFF") return Marca::Utf16BE;
  return Marca::Nenhuma;
}

// UTF-16 code units (mark already dropped) to UTF-8. Strict: false at the first lone surrogate or
// odd byte count; lenient: U+FFFD for a lone surrogate, an odd last byte dropped.
bool Utf16ParaUtf8(std::string_view b, bool bigEndian, bool estrito, std::string& r, std::string& problema) {
  if (estrito && b.size() % 2 != 0) {
    problema = "UTF-16 text with an odd number of bytes";
    return false;
  }
  r.reserve(b.size());
  auto unidade = [&](size_t i) -> char32_t {
    const unsigned char x = static_cast<unsigned char>(b[i]), y = static_cast<unsigned char>(b[i + 1]);
    return bigEndian ? static_cast<char32_t>(x << 8 | y) : static_cast<char32_t>(y << 8 | x);
  };
  for (size_t i = 0; i + 1 < b.size(); i += 2) {
    char32_t u = unidade(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < b.size()) {
      const char32_t l = unidade(i + 2);
      if (l >= 0xDC00 && l <= 0xDFFF) {
        AppendUtf8(r, 0x10000 + ((u - 0xD800) << 10) + (l - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF) {
      if (estrito) {
        problema = "UTF-16 text with a broken surrogate pair";
        return false;
      }
      u = 0xFFFD;
    }
    AppendUtf8(r, u);
  }
  return true;
}

}  // namespace

std::string DecodeTextBytes(std::string_view bytes) {
  const Marca marca = MarcaDe(bytes);
  if (marca == Marca::Utf16LE || marca == Marca::Utf16BE) {
    std::string r, problema;
    Utf16ParaUtf8(bytes.substr(2), marca == Marca::Utf16BE, false, r, problema);
    return r;
  }
  if (marca == Marca::Utf8) bytes.remove_prefix(3);
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return Cp1252ToUtf8(bytes);
}

bool DecodeTextBytesStrict(std::string_view bytes, std::string& text, std::string& problem) {
  text.clear();
  problem.clear();
  const Marca marca = MarcaDe(bytes);
  if (marca == Marca::Utf16LE || marca == Marca::Utf16BE) {
    if (!Utf16ParaUtf8(bytes.substr(2), marca == Marca::Utf16BE, true, text, problem)) return false;
  } else {
    if (marca == Marca::Utf8) bytes.remove_prefix(3);
    if (IsValidUtf8(bytes)) {
      text.assign(bytes);
    } else if (marca == Marca::Utf8) {
      problem = "bytes that are no UTF-8 after a UTF-8 byte-order mark";
      return false;
    } else {
      text = Cp1252ToUtf8(bytes);
    }
  }
  if (text.find('\0') != std::string::npos) {
    text.clear();
    problem = "NUL bytes in the text";
    return false;
  }
  return true;
}

}  // namespace platform
