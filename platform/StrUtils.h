#pragma once
// Run-time text basics shared by the whole program. Texts are UTF-8; "trim" drops every byte up
// to 0x20 at both ends (never a byte of a multi-byte character), and case changes touch the
// ASCII letters only, so a text keeps its byte length.
#include <cstdint>
#include <string>
#include <string_view>

inline bool IsTrimmable(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view TrimView(std::string_view s);

// The run-time library's conversion message "'<text>' is not a valid <what>", the text on one line
// with every character a reader cannot see shown visibly (a tab as \t, a no-break space as \u00a0:
// platform::EscapeForOneLineShowingSpaces), so that the message names the value as it was given.
std::string NotValidMessage(std::string_view Text, std::string_view What);
std::string_view TrimLeftView(std::string_view s);
std::string_view TrimRightView(std::string_view s);
inline std::string Trim(std::string_view s) { return std::string(TrimView(s)); }
inline std::string TrimLeft(std::string_view s) { return std::string(TrimLeftView(s)); }
inline std::string TrimRight(std::string_view s) { return std::string(TrimRightView(s)); }

inline char UpCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline char LoCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);

// Comparison without regard to ASCII letter case: <0, 0, >0.
int CompareText(std::string_view a, std::string_view b);
inline bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}
bool StartsText(std::string_view prefix, std::string_view s);  // ASCII case ignored
// Position (from 0) of `pat` in `s` at or after `from`, ASCII letters compared without case;
// npos when absent or when `pat` is empty.
size_t FindText(std::string_view s, std::string_view pat, size_t from = 0);

// Positions count bytes from 1; 0 means "not found".
size_t Pos(std::string_view sub, std::string_view s, size_t offset = 1);

std::string IntToStr(int64_t value);
// Decimal with optional sign and surrounding blanks, or hexadecimal after "$" or "0x".
bool TryStrToInt64(std::string_view s, int64_t& value);
bool TryStrToInt(std::string_view s, int& value);
int StrToIntDef(std::string_view s, int def);
int64_t StrToInt64Def(std::string_view s, int64_t def);
int StrToInt(std::string_view s);  // EConvertError "'<s>' is not a valid integer value"

// Characters (code points) of a UTF-8 text; bytes that are no valid UTF-8 count one each.
size_t Utf8Length(std::string_view s);
// Byte length of the first n characters of s (all of s when it has fewer).
size_t Utf8PrefixBytes(std::string_view s, size_t n);
