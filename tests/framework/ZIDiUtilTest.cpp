/*
 * The tests pin down the results of free helper functions for numbers, dates, text, encodings,
 * files and commands, edge cases included. Conversions that could depend on regional settings run
 * under a scoped guard that installs other separators, and the expected values stay the same while
 * the guard changes. Tests that touch the disk work inside a TempDir of their own. Several helpers
 * come as a strict form that throws and a lenient one that returns a default, and both are
 * checked.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>

#include "framework/VAZaZIdException.h"
#include "framework/ZIDiUtil.h"
#include "platform/FileUtils.h"
#include "platform/FormatSettings.h"
#include "support/TestSupport.h"

using testing_support::TempDir;

namespace {

// Fields not set here keep the defaults of TFormatSettings. The tests vary only the separators and
// leave the short date at day, month, year.
TFormatSettings WithSeparators(char decimal, char thousand, char date, const char* shortDate = "dd/mm/yyyy") {
  TFormatSettings fs;
  fs.DecimalSeparator = decimal;
  fs.ThousandSeparator = thousand;
  fs.DateSeparator = date;
  fs.ShortDateFormat = shortDate;
  return fs;
}

TEST(ZIDiUtil, IntegerTextsKeepTheirFixedWidths) {
  EXPECT_EQ(IntParaTextoComZeros(7, 3), "007");
  EXPECT_EQ(IntParaTextoComZeros(12345, 3), "123");  // cut on the right: the identifier relies on it
  // The sign is padded like any other character, so the zero lands in front of it: "-5" becomes
  // "0-5".
  EXPECT_EQ(IntParaTextoComZeros(-5, 3), "0-5");
  EXPECT_EQ(IntParaTextoComZeros(10, 1), "1");
  EXPECT_EQ(IntParaTextoComZeros(5, 0), "");
  // Thirteen digits do not fit in 32 bits, so this fails if the parameter is narrowed.
  EXPECT_EQ(IntParaTextoComZeros(1234567890123LL, 14), "01234567890123");
  EXPECT_EQ(IntParaTextoTamanhoFixo(7, 3), "007");
  // This variant cuts on the left and keeps the last digits, the opposite of IntParaTextoComZeros:
  // 12345 gives "345", not "123".
  EXPECT_EQ(IntParaTextoTamanhoFixo(12345, 3), "345");
  EXPECT_EQ(PreencherDireita("Ação", 6, '*'), "Ação**");  // characters, not bytes
  EXPECT_EQ(PreencherEsquerda("Ação", 6, ' '), "  Ação");
  EXPECT_EQ(PreencherDireita("Ação", 2, ' '), "Aç");
  EXPECT_EQ(Espacos(3), "   ");
  EXPECT_EQ(Espacos(-1), "");
}

TEST(ZIDiUtil, FloatTextsAcceptBothSeparators) {
  for (char decimal : {',', '.'}) {
    platform::ScopedFormatSettings guard(WithSeparators(decimal, decimal == ',' ? '.' : ',', '/'));
    EXPECT_DOUBLE_EQ(TextoParaFloatPadrao("1.234,56", -1), 1234.56) << decimal;
    EXPECT_DOUBLE_EQ(TextoParaFloatPadrao("1,234.56", -1), 1234.56) << decimal;
    // A single point is read as the decimal separator even when the settings use it for thousands,
    // so the result is 1.234 and not 1234.
    EXPECT_DOUBLE_EQ(TextoParaFloatPadrao(" 1.234 ", -1), 1.234) << decimal;
    EXPECT_DOUBLE_EQ(TextoParaFloatPadrao("", -1), -1) << decimal;
    EXPECT_DOUBLE_EQ(TextoParaFloatPadrao("abc", -1), -1) << decimal;
    EXPECT_DOUBLE_EQ(TextoParaFloat("-0,5"), -0.5) << decimal;
  }
  // The form without a default throws, and its message must carry the rejected text.
  try {
    TextoParaFloat("12a");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("12a"), std::string::npos);
  }
}

TEST(ZIDiUtil, FormattedFloatIsTheSameWhateverTheSettings) {
  EXPECT_EQ(MontarMascaraDecimal(0), "0");
  EXPECT_EQ(MontarMascaraDecimal(2), "0.00");
  EXPECT_EQ(MontarMascaraDecimal(2, true), ",0.00");
  for (auto fs : {WithSeparators(',', '.', '/'), WithSeparators('.', ',', '/'), WithSeparators(',', ' ', '/')}) {
    platform::ScopedFormatSettings guard(fs);
    EXPECT_EQ(FloatParaTextoFormatado(1234.5, MontarMascaraDecimal(2), '.'), "1234.50");
    // The mask asks for thousands separators, yet none are written. The fraction .125 is exact in
    // binary, so .13 shows that a half is rounded away from zero.
    EXPECT_EQ(FloatParaTextoFormatado(1234567.125, MontarMascaraDecimal(2, true), '.'), "1234567.13");
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 2,67. The expected 2,68 comes from rounding the decimal text of the number.
    EXPECT_EQ(FloatParaTextoFormatado(2.675, "0.00", ','), "2,68");
    EXPECT_EQ(FloatParaTextoFormatado(1234.5, "", '.'), "1234.5");
  }
}

TEST(ZIDiUtil, DateTextsReadWithTheRegionalSeparatorSwitched) {
  const TDateTime march5 = EncodeDate(2021, 3, 5);
  for (char sep : {'/', '.', '-'}) {
    platform::ScopedFormatSettings guard(WithSeparators(',', '.', sep));
    EXPECT_DOUBLE_EQ(TextoParaDataHora("2021-03-05", "yyyy-mm-dd"), march5) << sep;
    EXPECT_DOUBLE_EQ(TextoParaDataHora("05/03/2021"), march5) << sep;
    // The text has hyphens whatever the regional separator is, and the time is added as a fraction
    // of the day.
    EXPECT_DOUBLE_EQ(TextoParaDataHora("05-03-2021 14:30:00"), march5 + EncodeTime(14, 30, 0)) << sep;
    // "0" and empty text mean no date and give zero instead of an error.
    EXPECT_EQ(TextoParaDataHora("0"), 0);
    EXPECT_EQ(TextoParaDataHora(""), 0);
    // An impossible day is refused, not carried over into March.
    EXPECT_THROW(TextoParaDataHora("31/02/2021"), EConvertError) << sep;
  }
  try {
    TextoParaDataHora("2021-13-45", "yyyy-mm-dd");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("2021-13-45"), std::string::npos);
  }
}

TEST(ZIDiUtil, DateFormattingUsesSlashAndColonAlways) {
  // A hyphen as regional separator makes any use of the settings visible, since the expected texts
  // have slashes.
  platform::ScopedFormatSettings guard(WithSeparators(',', '.', '-'));
  const TDateTime v = EncodeDateTime(2021, 3, 5, 14, 0, 0);
  EXPECT_EQ(FormatarData(v), "05/03/2021");
  EXPECT_EQ(FormatarDataHora(v, "yyyy-mm-dd"), "2021-03-05");
  EXPECT_EQ(FormatarDataHora(v), "05/03/2021 14:00:00");
  EXPECT_EQ(FormatarData(v, ""), "05/03/2021");
  EXPECT_EQ(DataHoraParaCompacto(v), "20210305140000");
  EXPECT_DOUBLE_EQ(CompactoParaDataHora("20210305140000"), v);
  EXPECT_DOUBLE_EQ(CompactoParaDataHora(" 20210305 "), EncodeDate(2021, 3, 5));
  // Month 13 and day 40 give zero: the compact form does not throw as TextoParaDataHora does.
  EXPECT_EQ(CompactoParaDataHora("20211340"), 0);
  EXPECT_EQ(CompactoParaDataHora("abcd0305"), 0);
  EXPECT_EQ(CompactoParaDataHora(""), 0);
  EXPECT_EQ(CopiarFormatoRegional().DateSeparator, '-');
}

TEST(ZIDiUtil, TextPredicatesAndFilters) {
  EXPECT_EQ(SomenteDigitos("12.345-6/7x"), "1234567");
  EXPECT_TRUE(TextoVazio(""));
  // Blanks count as content, because nothing is trimmed here.
  EXPECT_FALSE(TextoVazio(" "));
  EXPECT_TRUE(TextoPreenchido(" "));
  EXPECT_TRUE(EhNumero("0123"));
  EXPECT_FALSE(EhNumero(""));
  EXPECT_FALSE(EhNumero("12 "));
  // Empty text passes this test but fails EhNumero, so callers that need a value must check for
  // emptiness themselves.
  EXPECT_TRUE(EhAlfanumerico(""));
  EXPECT_FALSE(EhAlfanumerico("ação"));
  EXPECT_TRUE(EhHexa("09afAF"));
  EXPECT_FALSE(EhHexa("0g"));
  for (const char* ok : {"QUJD", "QUI=", "QQ==", "a+/9"}) EXPECT_TRUE(EhBase64(ok)) << ok;
  // In order: empty, length not a multiple of four, three padding signs, padding in the middle,
  // and a character outside the alphabet.
  for (const char* bad : {"", "QUJ", "Q===", "Q=JD", "QU-D"}) EXPECT_FALSE(EhBase64(bad)) << bad;
  // Accented letters are dropped, not replaced by their plain form; RemoverAcentos does the
  // latter.
  EXPECT_EQ(SomenteAlfanumericos("Ação 12-b"), "Ao12b");
  // The last argument decides whether blanks are trimmed before the test for emptiness.
  EXPECT_EQ(TextoOuPadrao("  ", "p", true), "p");
  EXPECT_EQ(TextoOuPadrao("  ", "p", false), "  ");
  EXPECT_EQ(EscolherValor(true, "a", "bc"), "a");
  EXPECT_EQ(EscolherValor(false, 1, 2), 2);
  // The lone "<" before z is kept as text, while the real tag after it is removed.
  EXPECT_EQ(RemoverTags("<a>x</a><b attr='1'>y</b> < z <c>"), "xy < z ");
  EXPECT_EQ(RemoverTags("sem tags"), "sem tags");
}

TEST(ZIDiUtil, AccentRemovalOverWindows1252) {
  // Each character gives exactly one, so positions in the text do not shift: Æ becomes a single A
  // and ß a single B. Tab and DEL turn into blanks, but CR, LF and backspace stay.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Ação\tfim", "Acao fim"},
      {"nº", "n "},
      {"ÀÁÂÃÄÅÆ Ç ÈÉÊË ÌÍÎÏ Ð Ñ ÒÓÔÕÖ × Ø ÙÚÛÜ Ý Þ ß", "AAAAAAA C EEEE IIII D N OOOOO x 0 UUUU Y b B"},
      {"àáâãäåæ ç èéêë ìíîï ð ñ òóôõö ÷ ø ùúûü ý þ ÿ", "aaaaaaa c eeee iiii o n ooooo / 0 uuuu y b y"},
      {"€ Š œ Ÿ “x” –", "         x   "},  // the rest of Windows-1252 becomes blanks
      {"a\r\nb\bc\x7F", "a\r\nb\bc "},
      {"日", "?"},  // outside Windows-1252: the replacement character
  };
  for (const auto& c : cases) EXPECT_EQ(RemoverAcentos(c.in), c.out) << c.in;
}

TEST(ZIDiUtil, SearchAndReplace) {
  EXPECT_EQ(SubstituirTexto("aXbxc", "x", "--", rfReplaceAll | rfIgnoreCase), "a--b--c");
  EXPECT_EQ(SubstituirTexto("aXbxc", "x", "--", rfReplaceAll), "aXb--c");
  // Without rfReplaceAll only the first match is replaced.
  EXPECT_EQ(SubstituirTexto("aXbxc", "x", "-", rfIgnoreCase), "a-bxc");
  EXPECT_EQ(SubstituirTexto("aaaa", "aa", "b", rfReplaceAll), "bb");  // matches do not overlap
  EXPECT_EQ(SubstituirTexto("çÇ", "ç", "c", rfReplaceAll | rfIgnoreCase), "cÇ");  // ASCII letters only
  EXPECT_EQ(SubstituirTexto("abc", "", "x", rfReplaceAll), "abc");
  EXPECT_EQ(SubstituirTexto("", "a", "x", rfReplaceAll), "");
  EXPECT_EQ(RemoverTexto("-", "1-2-3"), "123");
  EXPECT_EQ(ContarOcorrencias("a,b,,c", ","), 3);
  // Overlapping matches count here, at positions 1 and 2, unlike in SubstituirTexto above.
  EXPECT_EQ(ContarOcorrencias("aaa", "aa"), 2);
  EXPECT_EQ(ContarOcorrencias("aaa", ""), 0);
  // Positions start at 1, which leaves 0 free to mean not found.
  EXPECT_EQ(PosicaoUltima("ab", "abxab"), 4);
  EXPECT_EQ(PosicaoUltima("z", "abc"), 0);
  EXPECT_EQ(PosicaoAPartir("ab", "abxab", 2), 4);
  EXPECT_EQ(PosicaoAPartir("ab", "abxab", 6), 0);
  EXPECT_EQ(DetectarSeparador("a|b"), '|');
  // The comma wins over the bar although the bar comes first in the text: the order of the
  // candidates decides, not the order of appearance.
  EXPECT_EQ(DetectarSeparador("a|b,c"), ',');
  EXPECT_EQ(DetectarSeparador("abc"), ' ');
  EXPECT_EQ(DetectarSeparador("a#b", "#|"), '#');
}

TEST(ZIDiUtil, SplitsStrictlyWithQuotes) {
  TStringList l;
  l.Add("kept");
  // The five fields are a, b with its leading blank, c;d, say "x" and the empty one after the last
  // separator. Doubled quotes inside a quoted field stand for one. The count covers only what this
  // call added, since the list keeps its earlier entry.
  EXPECT_EQ(DividirTexto("a; b;\"c;d\";\"say \"\"x\"\"\";", ';', l, '"'), 5);
  EXPECT_EQ(l.Text(), "kept\r\na\r\n b\r\nc;d\r\nsay \"x\"\r\n\r\n");
  // Empty text adds no field at all, not one empty field.
  EXPECT_EQ(DividirTexto("", ';', l, '"'), 0);
  TStringList m;
  EXPECT_EQ(DividirTexto("x,,y", ',', m, '\0'), 3);
  EXPECT_EQ(m[1], "");
}

TEST(ZIDiUtil, HexadecimalAndControlBytes) {
  // The explicit length is needed because the first byte is zero and would end a C string at once.
  std::string bytes("\x00\x7F\xAB", 3);
  EXPECT_EQ(BinarioParaHexa(bytes), "007FAB");
  EXPECT_EQ(HexaParaBinario(" 007fab "), bytes);
  EXPECT_EQ(HexaParaBinario("414"), "A");  // an odd last digit is dropped
  try {
    HexaParaBinario("41ZZ");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("41ZZ"), std::string::npos);
  }
  // Starts non-empty to show that a failed conversion clears the output.
  std::string out = "x";
  EXPECT_FALSE(TentarHexaParaBinario("G1", out));
  EXPECT_EQ(out, "");
  EXPECT_TRUE(TentarHexaParaBinario("4142", out));
  EXPECT_EQ(out, "AB");
  EXPECT_EQ(HexaParaBinarioPadrao("zz", "def"), "def");
  // Control characters with a known name are shown by it, other bytes by their decimal value: C8
  // is 200.
  EXPECT_EQ(TraduzirNaoImprimiveis(std::string("\x00\x09\xC8", 3)), "[NUL][TAB][200]");
  EXPECT_EQ(TraduzirNaoImprimiveis("a\r\n\x1B\x7F~"), "a[CR][LF][ESC][127]~");
  EXPECT_EQ(UltimoErroHexa(255), "000000FF");
}

TEST(ZIDiUtil, TextEncodings) {
  EXPECT_EQ(TextoParaUTF8("ção"), "ção");            // already UTF-8: unchanged
  // E7 opens a three-byte UTF-8 sequence, but E3 cannot continue one, so the text is taken as
  // Windows-1252.
  EXPECT_EQ(UTF8ParaTexto("\xE7\xE3o"), "ção");      // not UTF-8: read as Windows-1252
  EXPECT_EQ(AnsiParaTexto("\x80\xE7"), "€ç");
  EXPECT_EQ(DecodificarTextoBytes("\xC3\xA7", true), "ç");
  // The same two bytes read singly give two characters, so the flag must match the real encoding.
  EXPECT_EQ(DecodificarTextoBytes("\xC3\xA7", false), "Ã§");
  EXPECT_EQ(NormalizarParaAnsi("Ação Ő"), "Ação ?");
  EXPECT_EQ(ConverterTextoNativo("Não"), "Não");
  EXPECT_STREQ(EVAZaZIdException("Mensagem é própria").what(), "Mensagem é própria");
}

TEST(ZIDiUtil, VersionComparison) {
  EXPECT_GT(CompararVersoes("1.10", "1.9", "."), 0);
  EXPECT_LT(CompararVersoes("1.1.0", "1.1.1", "."), 0);
  EXPECT_EQ(CompararVersoes(" 3.0.2 ", "3.0.2", "."), 0);
  EXPECT_GT(CompararVersoes("2.0", "1.99.99", "."), 0);
  EXPECT_GT(CompararVersoes("1.0.1", "1.0", "."), 0);  // a missing part counts as zero
  EXPECT_EQ(CompararVersoes("1.10", "1.9", "."), 1);
  // Each part contributes only its sign times a weight: 1 against 9 differs by eight but counts as
  // -1, hence 10 - 1 = 9. Only the sign of the result says which version is newer.
  EXPECT_EQ(CompararVersoes("2.1", "1.9", "."), 9);  // +10 for the first part, -1 for the second
  EXPECT_LT(CompararVersoes("1.1.0a", "1.1.0b", "."), 0);
}

TEST(ZIDiUtil, RoundingAndScrambling) {
  // The value is rounded to about nine decimals before it is cut: ...9996 reaches 5, while ...9994
  // stays below and gives 4.
  EXPECT_EQ(TruncarArredondado(4.9999999996), 5);
  EXPECT_EQ(TruncarArredondado(4.9999999994), 4);
  // Cutting goes toward zero; rounding down would give -3.
  EXPECT_EQ(TruncarArredondado(-2.5), -2);
  EXPECT_EQ(TruncarArredondado(0.1 * 3 * 10), 3);

  std::string text = "Senha#123";
  std::string key = "k3y";
  std::string once = AplicarChaveXor(text, key);
  EXPECT_NE(once, text);
  EXPECT_EQ(AplicarChaveXor(once, key), text);
  std::string withZero("a\0b", 3);
  // Zero XOR y gives y. On the second pass that byte equals its key byte and is left alone, so
  // zero bytes do not survive the round trip.
  EXPECT_EQ(AplicarChaveXor(AplicarChaveXor(withZero, "xyz"), "xyz"), "ayb");  // zero comes back as the key byte
  EXPECT_EQ(AplicarChaveXor("kx", "k"), "k\x13");  // a byte equal to its key byte stays
  EXPECT_EQ(AplicarChaveXor("", "k"), "");
  EXPECT_EQ(AplicarChaveXor("abc", ""), "abc");
}

TEST(ZIDiUtil, FilesInTemporaryFolders) {
  TempDir dir;
  EXPECT_EQ(IncluirBarraFinal("  /tmp/x  "), "/tmp/x/");
  EXPECT_EQ(IncluirBarraFinal("/tmp/x/"), "/tmp/x/");
  // Blank text stays empty; adding the slash would turn it into the root folder.
  EXPECT_EQ(IncluirBarraFinal("   "), "");

  std::string f = dir.File("sub/deep/out.txt");
  EXPECT_THROW(GravarBytesArquivo(f, "x", false, false, false), EFileError);  // folder missing, not asked to create
  // The three flags are append, end with a line break, and create missing folders.
  GravarBytesArquivo(f, "linha", false, true, true);
  GravarBytesArquivo(f, "mais", true, true, false);
  EXPECT_EQ(testing_support::ReadFile(f), "linha\r\nmais\r\n");
  GravarBytesArquivo(f, "", false, false, false);  // empty bytes leave an existing file untouched
  EXPECT_EQ(testing_support::ReadFile(f), "linha\r\nmais\r\n");
  GravarArquivoTexto(f, "novo", false);
  EXPECT_EQ(testing_support::ReadFile(f), "novo");
  GravarBytesArquivo("", "x", false, false, false);  // no name: nothing
  testing_support::WriteFile(dir.File("plain"), "x");
  // A plain file stands where the folder should be, so even the request to create folders has to
  // fail.
  EXPECT_THROW(GravarBytesArquivo(dir.File("plain/f.txt"), "x", false, false, true), EFileError);

  GravarLog(dir.File("log.txt"), std::string("a\tb", 3), true);
  GravarLog(dir.File("log.txt"), "c", false);
  EXPECT_EQ(testing_support::ReadFile(dir.File("log.txt")), "a[TAB]b\r\nc\r\n");
  // Unlike GravarBytesArquivo, logging swallows the error, so a log that cannot be written does
  // not stop the caller.
  EXPECT_NO_THROW(GravarLog(dir.File("plain/log.txt"), "x", false));

  // The name on disk is in lower case: the lookup ignores case even where the file system does
  // not.
  EXPECT_TRUE(ExisteArquivo(dir.File("sub/deep/OUT.TXT")));
  // The only entry in sub is the folder deep, so folders count as matches too.
  EXPECT_TRUE(ExisteArquivo(dir.File("sub/*")));
  EXPECT_TRUE(ExisteArquivo(dir.File("sub/deep/*.txt")));
  EXPECT_FALSE(ExisteArquivo(dir.File("sub/deep/*.xml")));
  ::mkdir(dir.File("empty").c_str(), 0755);
  EXPECT_FALSE(ExisteArquivo(dir.File("empty/*.*")));  // only "." and ".." there
  EXPECT_FALSE(ExisteArquivo(dir.File("none.txt")));
}

TEST(ZIDiUtil, ListsFilesSortedByNameOrDate) {
  TempDir dir;
  for (const char* n : {"b.xml", "a.xml", "C.xml", "d.txt"}) testing_support::WriteFile(dir.File(n), n);
  ::mkdir(dir.File("z.xml").c_str(), 0755);
  // Dates: C oldest, then b, then a.
  TDateTime base = EncodeDate(2021, 3, 5);
  // Sets the times explicitly, because files written in quick succession could share one and leave
  // the order by date undefined.
  auto touch = [&](const char* n, int minutes) {
    std::string cmd = dir.File(n);
    struct timespec times[2];
    int64_t secs = DateTimeToUnix(base) + minutes * 60;
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(secs);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, cmd.c_str(), times, 0);
  };
  touch("C.xml", 1);
  touch("b.xml", 2);
  touch("a.xml", 3);
  TStringList l;
  l.Add("old");
  // The list is replaced, not extended, so "old" disappears, and the folder z.xml is left out
  // although it fits the mask. Case is ignored when sorting; by byte value C.xml would come first.
  ListarArquivos(dir.File("*.xml"), l, false, 1, 0);
  EXPECT_EQ(l.Text(), "a.xml\r\nb.xml\r\nC.xml\r\n");
  // The flag puts the folder in front of each name. Of the two numbers, the first selects name (1)
  // or date (2), and a second number of 1 reverses the order, while 0 and 2 keep it ascending.
  ListarArquivos(dir.File("*.xml"), l, true, 1, 2);
  EXPECT_EQ(l[0], dir.File("a.xml"));
  ListarArquivos(dir.File("*.xml"), l, false, 1, 1);
  EXPECT_EQ(l.Text(), "C.xml\r\nb.xml\r\na.xml\r\n");
  // By date, descending means newest first, so a.xml leads.
  ListarArquivos(dir.File("*.xml"), l, false, 2, 1);
  EXPECT_EQ(l.Text(), "a.xml\r\nb.xml\r\nC.xml\r\n");
  ListarArquivos(dir.File("*.xml"), l, false, 2, 2);
  EXPECT_EQ(l.Text(), "C.xml\r\nb.xml\r\na.xml\r\n");
  // A missing folder empties the list without an error.
  ListarArquivos(dir.File("missing/*.xml"), l, false, 1, 0);
  EXPECT_EQ(l.Count(), 0);
}

TEST(ZIDiUtil, ProgramFolderAndVersion) {
  std::string pasta = PastaDoPrograma();
  ASSERT_FALSE(pasta.empty());
  // The trailing slash lets callers append a file name directly.
  EXPECT_EQ(pasta.back(), '/');
  EXPECT_TRUE(platform::DirectoryExists(pasta));
  EXPECT_FALSE(VersaoDoArquivo(platform::ProgramFilePath()).empty());
  EXPECT_EQ(VersaoDoArquivo("/bin/sh"), "");
}

TEST(ZIDiUtil, CommandsRunWithoutAShell) {
  TempDir dir;
  // A shell would split this name at the semicolon and expand the rest, so the file appears under
  // its exact name only if the argument is passed on untouched.
  std::string target = dir.File("x;y $(z)");
  EXPECT_TRUE(ExecutarComando(" touch ", "\"" + target + "\"", true, platform::SW_SHOWNORMAL));
  EXPECT_TRUE(platform::FileExists(target));
  EXPECT_FALSE(ExecutarComando("", "x", true, platform::SW_HIDE));
  // A program that cannot be found is reported by the return value, not by an exception.
  EXPECT_FALSE(ExecutarComando("no-such-program-here", "", true, platform::SW_HIDE));
}

}  // namespace
