#pragma once
// The DOS code pages that the payroll's FoxPro tables may be marked with: 850 (Latin-1 DOS) and
// 437 (US DOS). Our own 128-entry tables for the bytes 0x80 to 0xFF; the lower half is ASCII.
#include <string>
#include <string_view>

namespace platform {

char32_t Cp850ToCodePoint(unsigned char byte);
char32_t Cp437ToCodePoint(unsigned char byte);
// The byte of a code point, or -1 when the code page has none.
int CodePointToCp850(char32_t cp);
int CodePointToCp437(char32_t cp);

std::string Cp850ToUtf8(std::string_view bytes);
std::string Cp437ToUtf8(std::string_view bytes);

}  // namespace platform
