#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/CodePage.h"

using namespace platform;

TEST(CodePage, Windows1252TableNotLatin1) {
  EXPECT_EQ(Cp1252ToCodePoint(0x80), U'\u20AC');  // euro sign
  EXPECT_EQ(Cp1252ToCodePoint(0x93), U'\u201C');  // left double quotation mark
  EXPECT_EQ(Cp1252ToCodePoint(0x9F), U'\u0178');  // Y with diaeresis
  EXPECT_EQ(Cp1252ToCodePoint(0xE7), U'\u00E7');  // c cedilla
  EXPECT_EQ(CodePointToCp1252(U'\u2013'), 0x96);  // en dash
  EXPECT_EQ(CodePointToCp1252(U'\u0080'), -1);    // the C1 control is not the euro byte
  EXPECT_EQ(CodePointToCp1252(U'\u0150'), -1);    // O with double acute: outside the code page
  // Every byte survives a round trip, the undefined ones included.
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(CodePage, ConvertsAndReplacesTheUnrepresentable) {
  EXPECT_EQ(Utf8ToCp1252("Ação €"), "A\xE7\xE3o \x80");
  EXPECT_EQ(Cp1252ToUtf8("A\xE7\xE3o \x80"), "Ação €");
  EXPECT_EQ(Utf8ToCp1252("a\xC5\x90" "b"), "a?b");
  EXPECT_EQ(NormalizeToCp1252("Ő€日x"), "?€?x");
  EXPECT_EQ(NormalizeToCp1252("plain"), "plain");
}

TEST(CodePage, Utf8ValidityAndFileDecoding) {
  EXPECT_TRUE(IsValidUtf8("Ação 日本 \xF0\x9F\x98\x80"));
  for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xE7", "a\xC3", "\xF4\x90\x80\x80", "\xFF"})
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  EXPECT_EQ(DecodeTextBytes("\xEF\xBB\xBFJo\xC3\xA3o"), "João");
  EXPECT_EQ(DecodeTextBytes("Jo\xE3o"), "João");  // not UTF-8: Windows-1252
  size_t i = 0;
  std::string mixed = "\xE7" "a";
  EXPECT_EQ(NextCodePoint(mixed, i), U'\u00E7');
  EXPECT_EQ(i, 1u);
}

// A byte-order mark selects the encoding; the strict form refuses what a whole file cannot hold.
TEST(CodePage, Utf16ByMarkAndTheStrictDecoding) {
  const std::string le("\xFF\xFEJ\0o\0\xE3\0o\0=\0\x3D\xD8\x00\xDE", 16);  // "João=" + U+1F600
  const std::string be("\xFE\xFF\0J\0o\0\xE3\0o", 10);
  EXPECT_EQ(DecodeTextBytes(le), "João=\xF0\x9F\x98\x80");
  EXPECT_EQ(DecodeTextBytes(be), "João");
  EXPECT_EQ(DecodeTextBytes(std::string("\xFF\xFE\x3D\xD8" "a\0", 6)), "\xEF\xBF\xBD" "a");  // lone surrogate

  struct Caso {
    std::string bytes;
    const char* texto;     // nullptr: refused
    const char* problema;  // part of the reason
  };
  const Caso casos[] = {
      {le, "João=\xF0\x9F\x98\x80", ""},
      {"\xEF\xBB\xBF" "a\xC3\xA7", "aç", ""},
      {"a\xE7", "aç", ""},  // no mark, no UTF-8: Windows-1252
      {std::string("a\0b", 3), nullptr, "NUL"},
      {std::string("\xFF\xFE" "a\0b", 5), nullptr, "odd"},
      {std::string("\xFF\xFE\x3D\xD8" "a\0", 6), nullptr, "surrogate"},
      {"\xEF\xBB\xBF" "a\xE7", nullptr, "UTF-8"},
      {std::string("\xFE\xFF\0a\0\0", 6), nullptr, "NUL"},
  };
  for (const Caso& c : casos) {
    std::string texto, problema;
    const bool ok = DecodeTextBytesStrict(c.bytes, texto, problema);
    EXPECT_EQ(ok, c.texto != nullptr) << c.bytes;
    if (c.texto) EXPECT_EQ(texto, c.texto);
    else EXPECT_NE(problema.find(c.problema), std::string::npos) << problema;
  }
}

namespace {

// Tells the text again from its one-line form: the reader's side of EscapeForOneLine.
std::string DesfazerUmaLinha(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    const char c = s.at(++i);
    if (c == '\\') out += '\\';
    else if (c == '"') out += '"';
    else if (c == 'n') out += '\n';
    else if (c == 'r') out += '\r';
    else if (c == 't') out += '\t';
    else if (c == 'x') out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16)), i += 2;
    else if (c == 'u') AppendUtf8(out, static_cast<char32_t>(std::stoi(s.substr(i + 1, 4), nullptr, 16))), i += 4;
    else if (c == 'U') AppendUtf8(out, static_cast<char32_t>(std::stoul(s.substr(i + 1, 8), nullptr, 16))), i += 8;
    else ADD_FAILURE() << "unknown escape in " << s;
  }
  return out;
}

}  // namespace

// A name shown in a line of the Log: every character visible, one line whatever it holds, valid
// UTF-8, and the name can be told again from it.
TEST(CodePage, EscapeForOneLineShowsEveryCharacterAndCanBeToldBack) {
  const struct {
    std::string texto, linha;
  } casos[] = {
      {"Ação 日本 \xF0\x9F\x98\x80 a/b.xml", "Ação 日本 \xF0\x9F\x98\x80 a/b.xml"},
      {"x\nLimpeza da pasta Docs: 0 itens removidos", "x\\nLimpeza da pasta Docs: 0 itens removidos"},
      {"a\rb\tc\x1b[2Jd", "a\\rb\\tc\\x1b[2Jd"},
      {std::string("n\0l\x7f", 4), "n\\x00l\\x7f"},
      {"c:\\n", "c:\\\\n"},                                         // a backslash is doubled
      {"\xff\xc3(\xe7\xED\xA0\x80", "\\xff\\xc3(\\xe7\\xed\\xa0\\x80"},  // no UTF-8: byte by byte
      {"\xC2\x85\xC2\x9B" "1m", "\\u0085\\u009b1m"},                   // C1 controls
      {"a\xE2\x80\xA8" "b\xE2\x80\xA9" "c\xE2\x80\xAE" "d\xE2\x81\xA6", "a\\u2028b\\u2029c\\u202ed\\u2066"},
      // every bidirectional mark: left-to-right, right-to-left and the Arabic letter mark
      {"a\xE2\x80\x8E" "b\xE2\x80\x8F" "c\xD8\x9C" "d", "a\\u200eb\\u200fc\\u061cd"},
      {"diz \"sim\"", "diz \\\"sim\\\""},  // a double quote is never left bare
  };
  for (const auto& c : casos) {
    const std::string linha = EscapeForOneLine(c.texto);
    EXPECT_EQ(linha, c.linha);
    EXPECT_EQ(DesfazerUmaLinha(linha), c.texto) << linha;
  }
  // Every byte alone and beside the others: never a control character out, always valid UTF-8.
  std::string todos;
  for (int b = 0; b < 256; ++b) {
    const std::string um(1, static_cast<char>(b));
    todos += um + "\xC3" + um;
    const std::string linha = EscapeForOneLine(um);
    EXPECT_EQ(DesfazerUmaLinha(linha), um) << b;
  }
  const std::string linha = EscapeForOneLine(todos);
  EXPECT_TRUE(IsValidUtf8(linha));
  EXPECT_EQ(linha.find_first_of(std::string("\n\r\t\x1b\x7f\0", 6)), std::string::npos);
  EXPECT_EQ(DesfazerUmaLinha(linha), todos);
}

// The table of the characters shown as nothing is Unicode's Default_Ignorable_Code_Point, code
// point by code point, as the system's ICU gives it.
TEST(CodePage, CharactersShownAsNothingAreUnicodesDefaultIgnorables) {
  std::vector<char32_t> diferentes;
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp)
    if (IsDefaultIgnorable(cp) != static_cast<bool>(u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)))
      diferentes.push_back(cp);
  EXPECT_EQ(diferentes, std::vector<char32_t>{}) << "ICU " << U_ICU_VERSION;
}

// A name with a character shown as nothing never prints as the name without it: "ab<U+200B>c.txt"
// is not "abc.txt" in a Log line, and reads back to itself. Every such character, in the BMP
// (\uNNNN) and above it (\UNNNNNNNN).
TEST(CodePage, CharactersShownAsNothingAreEscapedAndReadBack) {
  const struct {
    char32_t cp;
    const char* escrito;
  } casos[] = {
      {0x200B, "\\u200b"},  // zero-width space
      {0xFEFF, "\\ufeff"},  // zero-width no-break space
      {0x00AD, "\\u00ad"},  // soft hyphen
      {0x2060, "\\u2060"},  // word joiner
      {0x200C, "\\u200c"},  // zero-width non-joiner
      {0x200D, "\\u200d"},  // zero-width joiner
      {0x115F, "\\u115f"},  // Hangul choseong filler
      {0x3164, "\\u3164"},  // Hangul filler
      {0x034F, "\\u034f"},  // combining grapheme joiner
      {0x2064, "\\u2064"},  // invisible plus
      {0xFE0F, "\\ufe0f"},  // variation selector 16
      {0x180E, "\\u180e"},  // Mongolian vowel separator
      {0x1D173, "\\U0001d173"},  // musical symbol begin beam
      {0xE0001, "\\U000e0001"},  // language tag
      {0xE0100, "\\U000e0100"},  // variation selector 17
  };
  for (const auto& c : casos) {
    std::string nome = "ab";
    AppendUtf8(nome, c.cp);
    nome += "c.txt";
    EXPECT_EQ(EscapeForOneLine(nome), std::string("ab") + c.escrito + "c.txt");
  }
  // Every one of them, alone and beside a visible name: escaped, never shown raw, read back.
  size_t quantos = 0;
  for (char32_t cp = 0xA0; cp <= 0x10FFFF; ++cp) {
    if (!IsDefaultIgnorable(cp)) continue;
    ++quantos;
    std::string nome = "abc";
    AppendUtf8(nome, cp);
    const std::string q = QuoteForOneLine(nome);
    ASSERT_TRUE(IsAscii(q)) << std::hex << static_cast<unsigned long>(cp);
    ASSERT_NE(q, QuoteForOneLine("abc"));
    size_t pos = 0;
    std::string lido;
    ASSERT_TRUE(ReadQuotedFromOneLine(q, pos, lido)) << q;
    ASSERT_EQ(lido, nome) << q;
    ASSERT_EQ(DesfazerUmaLinha(EscapeForOneLine(nome)), nome) << q;
  }
  EXPECT_GT(quantos, 4000u);
}

// The quoted value of a message shows every space the program keeps but a reader would take for a
// blank (or for nothing): each as its code, the tab as \t; the blank and plain text stay as they are.
TEST(CodePage, EscapeForOneLineShowingSpacesShowsEverySpaceButTheBlank) {
  const struct {
    std::string texto, visivel;
  } casos[] = {
      {"abc 123 Ação", "abc 123 Ação"},
      {"", ""},
      {"a\tb", "a\\tb"},
      {"11\u00a0", "11\\u00a0"},
      {"a\u1680b", "a\\u1680b"},
      {"\u2000\u2001\u2002\u2003\u2004\u2005", "\\u2000\\u2001\\u2002\\u2003\\u2004\\u2005"},
      {"\u2006\u2007\u2008\u2009\u200a", "\\u2006\\u2007\\u2008\\u2009\\u200a"},
      {"x\u200by", "x\\u200by"},
      {"x\u202fy", "x\\u202fy"},
      {"x\u205fy", "x\\u205fy"},
      {"x\u3000y", "x\\u3000y"},
      {"\ufeffx", "\\ufeffx"},
      {" a\"b\" ", " a\\\"b\\\" "},  // what EscapeForOneLine escapes is escaped too
  };
  for (const auto& c : casos) {
    EXPECT_EQ(EscapeForOneLineShowingSpaces(c.texto), c.visivel);
    EXPECT_EQ(DesfazerUmaLinha(EscapeForOneLineShowingSpaces(c.texto)), c.texto) << c.visivel;
  }
}

// What a window shows hides nothing: each character EscapeForOneLineShowingSpaces writes as a code
// is written so, whatever else a text holds, and every other one stays (the backslash and the double
// quote included), so that a text already written so comes back unchanged. Line feeds and carriage
// returns stay when line breaks are kept. Every code
// point of the planes where Unicode has characters shown as nothing, a block at a time.
TEST(CodePage, ShowHiddenCharactersEscapesWhatEscapeForOneLineShowingSpacesDoesAndNothingElse) {
  const char32_t planos[][2] = {{0, 0xFFFF}, {0x1BC00, 0x1D1FF}, {0xE0000, 0xE0FFF}};
  for (bool quebras : {false, true}) {
    for (const auto& p : planos) {
      for (char32_t bloco = p[0]; bloco <= p[1]; bloco += 0x1000) {
        std::string texto, esperado;
        for (char32_t cp = bloco; cp < bloco + 0x1000 && cp <= p[1]; ++cp) {
          if (cp >= 0xD800 && cp <= 0xDFFF) continue;
          std::string um;
          AppendUtf8(um, cp);
          const std::string escrito = EscapeForOneLineShowingSpaces(um);
          const bool fica = cp == '\\' || cp == '"' || (quebras && (cp == '\n' || cp == '\r'));
          texto += "a" + um;
          esperado += "a" + (fica ? um : escrito);
        }
        const std::string visivel = ShowHiddenCharacters(texto, quebras);
        ASSERT_EQ(visivel, esperado) << std::hex << static_cast<unsigned long>(bloco);
        ASSERT_EQ(ShowHiddenCharacters(visivel, quebras), visivel);
      }
    }
  }
  const std::string todos = "x\ty\r\nz\r\u00a0\u202e\\\"\n\x01\xff";
  EXPECT_EQ(ShowHiddenCharacters(todos, true), "x\\ty\r\nz\r\\u00a0\\u202e\\\"\n\\x01\\xff");
  EXPECT_EQ(ShowHiddenCharacters(todos, false), "x\\ty\\r\\nz\\r\\u00a0\\u202e\\\"\\n\\x01\\xff");
  // What the cleanings' lines and the messages' quoted values wrote stays as it is; a no-break space,
  // which a cleaning's name keeps, is shown as its code and the name reads back the same.
  const std::string linha = "Limpeza da pasta " + QuoteForOneLine("a\t\"b\\\u202e\n") + ": " +
                            EscapeForOneLineShowingSpaces("1\u00a0\\x");
  EXPECT_EQ(ShowHiddenCharacters(linha, true), linha);
  EXPECT_EQ(ShowHiddenCharacters(linha, false), linha);
  const std::string nome = "a\u00a0\"b\u2003";
  const std::string visivel = ShowHiddenCharacters(QuoteForOneLine(nome), false);
  EXPECT_EQ(visivel, "\"a\\u00a0\\\"b\\u2003\"");
  size_t pos = 0;
  std::string lido;
  ASSERT_TRUE(ReadQuotedFromOneLine(visivel, pos, lido));
  EXPECT_EQ(lido, nome);
}

namespace {
// Where the bare double quotes of a line are: those no backslash escapes.
std::vector<size_t> AspasSoltas(const std::string& linha) {
  std::vector<size_t> r;
  for (size_t i = 0; i < linha.size(); ++i) {
    if (linha[i] == '\\') ++i;
    else if (linha[i] == '"') r.push_back(i);
  }
  return r;
}
}  // namespace

// A name between double quotes in a line of the Log reads back exactly, whatever it holds: its own
// quotes, backslashes, line breaks, bidirectional marks, the separators of a list and bytes that are
// not UTF-8; and a line of several such names reads back to each of them.
TEST(CodePage, QuotedNamesReadBackExactly) {
  const std::string nomes[] = {
      "",
      "a.txt",
      "a (permissão negada); b",
      "x\" (y)\"; \"z",
      "\\\"\\",
      "\u2026fim.txt",
      "l\nr\rt\t\x1b[2J",
      "\xD8\x9C\xE2\x80\xAE\xE2\x81\xA6rtl",
      std::string("n\0l\xff\xc3(", 6),
  };
  std::string linha = "lista: ";
  for (const std::string& n : nomes) {
    SCOPED_TRACE(EscapeForOneLine(n));
    const std::string q = QuoteForOneLine(n);
    EXPECT_EQ(q.front(), '"');
    EXPECT_EQ(q.back(), '"');
    EXPECT_EQ(AspasSoltas(q), (std::vector<size_t>{0, q.size() - 1})) << q;  // the name's own quotes are escaped
    size_t pos = 0;
    std::string lido;
    ASSERT_TRUE(ReadQuotedFromOneLine(q, pos, lido)) << q;
    EXPECT_EQ(lido, n);
    EXPECT_EQ(pos, q.size());
    linha += q + " (motivo); ";
  }
  // Every bare double quote of the line opens or closes a name: the names read back in order.
  std::vector<std::string> lidos;
  const std::vector<size_t> aspas = AspasSoltas(linha);
  ASSERT_EQ(aspas.size(), 2 * std::size(nomes));
  for (size_t k = 0; k < aspas.size(); k += 2) {
    size_t pos = aspas[k];
    std::string n;
    ASSERT_TRUE(ReadQuotedFromOneLine(linha, pos, n)) << linha;
    EXPECT_EQ(pos, aspas[k + 1] + 1);
    lidos.push_back(n);
  }
  EXPECT_EQ(lidos, std::vector<std::string>(std::begin(nomes), std::end(nomes)));
  // Not a quoted name: nothing read, nothing moved.
  for (const std::string& errada : {std::string("a\"b\""), std::string("\"aberta"), std::string("\"x\\q\""),
                                    std::string("\"\\x4\""), std::string("\"fim\\"), std::string("\"\\U0011ffff\""),
                                    std::string("\"\\U0001d17\"")}) {
    size_t pos = 0;
    std::string n = "antes";
    EXPECT_FALSE(ReadQuotedFromOneLine(errada, pos, n)) << errada;
    EXPECT_EQ(pos, 0u);
    EXPECT_EQ(n, "antes");
  }
}
