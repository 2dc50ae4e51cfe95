#pragma once
// The "ANSI code page" of the program: Windows-1252. Texts are UTF-8 everywhere; this layer
// converts to and from the 8-bit code page where the program does so visibly (accent removal,
// character references, INI escapes) and reads text files that are not valid UTF-8.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The character the code page cannot represent is replaced by.
inline constexpr char kCp1252Replacement = '?';

// Unicode code point of a Windows-1252 byte. The five bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so every byte
// survives a round trip.
char32_t Cp1252ToCodePoint(unsigned char byte);
// The Windows-1252 byte of a code point, or -1 when the code page has none.
int CodePointToCp1252(char32_t cp);

bool IsValidUtf8(std::string_view s);
bool IsAscii(std::string_view s);

// Reads the next character of a UTF-8 text at i and advances i. A byte that starts no valid
// sequence is read as the Windows-1252 character of that byte, so foreign bytes are never lost.
char32_t NextCodePoint(std::string_view s, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);

// Whether Unicode shows the character as nothing (Default_Ignorable_Code_Point): the soft hyphen,
// zero-width spaces and joiners, U+FEFF, the bidirectional marks, the Hangul fillers, the combining
// grapheme joiner, the invisible operators, the variation selectors, the tags ...
bool IsDefaultIgnorable(char32_t cp);

// The text as one line of visible characters from which it can be told again: a backslash is
// doubled and a double quote written \"; line feed, carriage return and tab become \n, \r and \t;
// any other control character (C0 and DEL as \xNN, C1 as \uNNNN), the line and paragraph
// separators and every character shown as nothing (IsDefaultIgnorable: the bidirectional marks,
// embeddings, overrides and isolates among them) as \uNNNN, or \UNNNNNNNN above U+FFFF; a byte
// that starts no valid UTF-8 sequence becomes \xNN. Valid UTF-8 stays otherwise as it is, and the
// result is always valid UTF-8. So no character of the text is shown as nothing ("ab\u200bc" never
// prints as "abc"), and a line made of such texts and of double quotes of its own has no double
// quote but its own: a name put between them (QuoteForOneLine) is told apart from what surrounds it.
std::string EscapeForOneLine(std::string_view text);
// The name between double quotes, written as EscapeForOneLine gives it: "a \"b\"\n".
std::string QuoteForOneLine(std::string_view name);
// Reads back a name QuoteForOneLine wrote, starting at the double quote at pos: the name as it was
// given (every escape undone), and pos just after the closing quote. False, name and pos left as
// they were, when no quoted name starts at pos or it is not closed.
bool ReadQuotedFromOneLine(std::string_view line, size_t& pos, std::string& name);
// The same, and every space character other than U+0020 (the no-break space, the other spaces of
// Unicode, the zero-width space and no-break space) as \uNNNN: a value quoted in a message then
// never shows a character the program keeps as a blank the program drops ("11\u00a0", never "11 ").
std::string EscapeForOneLineShowingSpaces(std::string_view text);
// What a window shows of a text (a message, a Log line, a status panel): every character that would
// not be seen as itself written as EscapeForOneLineShowingSpaces writes it: a tab as \t, any other
// control as \xNN (C0, DEL) or \uNNNN (C1), the line and paragraph separators, every space other
// than the blank and every character shown as nothing (the bidirectional marks, embeddings, overrides
// and isolates among them) as \uNNNN, or \UNNNNNNNN above U+FFFF, and a byte that starts no valid
// UTF-8 sequence as \xNN. With keepLineBreaks a line feed and a carriage return stay, the line breaks
// of a text of several lines (CR LF, LF, or CR alone as the program's messages write them); without,
// they are \n and \r (one line). Every other character, the backslash and the double quote among them, stays as it
// is: a text that EscapeForOneLine, EscapeForOneLineShowingSpaces or this function wrote comes back
// unchanged, so a text may pass here more than once and a line written with names between double
// quotes still reads back (ReadQuotedFromOneLine).
std::string ShowHiddenCharacters(std::string_view text, bool keepLineBreaks);
// The same, appended to out (a line built of several parts shows each without a copy of its own).
void AppendShowingHiddenCharacters(std::string& out, std::string_view text, bool keepLineBreaks);

// Windows-1252 bytes to UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252 bytes; characters outside the code page become the replacement.
std::string Utf8ToCp1252(std::string_view text, char replacement = kCp1252Replacement);
// The text taken through the code page and back: characters outside it become the replacement.
std::string NormalizeToCp1252(std::string_view text, char replacement = kCp1252Replacement);

// Bytes of a text file to UTF-8. A byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE and is
// dropped; without one, valid UTF-8 stays as it is and any other content is read as Windows-1252.
// In UTF-16, a lone surrogate becomes U+FFFD and an odd last byte is dropped.
std::string DecodeTextBytes(std::string_view bytes);
// The same for a file that must arrive whole: false, with the reason in English, for a NUL byte
// (or NUL character), UTF-16 with an odd number of bytes or a broken surrogate pair, and a UTF-8
// mark followed by bytes that are no UTF-8.
bool DecodeTextBytesStrict(std::string_view bytes, std::string& text, std::string& problem);

}  // namespace platform
