/*
 * Pins down how dates, times and floating-point numbers turn into text and back under Brazilian
 * conventions. Most tests pass a TFormatSettings by hand, starting from its defaults and then
 * changing a separator or date order to show that the result follows the settings. The first test
 * instead goes through the current settings, which the overloads without a settings argument read
 * and which a scoped guard replaces for a while. Parsing is checked in both directions: accepted
 * text must give the exact value, and refused text must make the Try functions return false or the
 * plain ones throw EConvertError.
 */
#include <gtest/gtest.h>

#include "platform/FormatSettings.h"
#include "platform/Formatting.h"
#include "support/TestSupport.h"

namespace {

// The parts are chosen to tell specifiers apart: day, month, minute and second have one digit, so
// padded and unpadded forms differ, and 45 milliseconds must print as 045. Hour 14 separates the
// 24-hour form from the 02 expected with am/pm.
TDateTime Moment() { return EncodeDateTime(2021, 3, 5, 14, 7, 9, 45); }

TEST(FormatSettings, BrazilianDefaultsAndScopedSwitch) {
  TFormatSettings fs = platform::CurrentFormatSettings();
  EXPECT_EQ(fs.DecimalSeparator, ',');
  EXPECT_EQ(fs.ThousandSeparator, '.');
  EXPECT_EQ(fs.DateSeparator, '/');
  EXPECT_EQ(fs.ShortDateFormat, "dd/mm/yyyy");
  EXPECT_EQ(fs.TimeSeparator, ':');
  {
    TFormatSettings other = fs;
    other.DecimalSeparator = '.';
    // The guard must live in the inner block, because the checks after the closing brace expect
    // its destruction to have brought the comma back. Later tests in this process rely on that
    // too.
    platform::ScopedFormatSettings guard(other);
    EXPECT_EQ(platform::CurrentFormatSettings().DecimalSeparator, '.');
    EXPECT_EQ(FloatToStr(1.5), "1.5");
  }
  EXPECT_EQ(platform::CurrentFormatSettings().DecimalSeparator, ',');
  EXPECT_EQ(FloatToStr(1.5), "1,5");
}

TEST(FormatDateTime, SpecifiersSeparatorsAndLiterals) {
  TFormatSettings fs;
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"dd/mm/yyyy", "05/03/2021"},
      {"d/m/yy", "5/3/21"},
      {"yyyy-mm-dd'T'hh:nn:ss", "2021-03-05T14:07:09"},
      {"yyyy-mm-dd\"T\"hh:nn:ss", "2021-03-05T14:07:09"},
      {"yyyymmddhhnnss", "20210305140709"},
      {"hh:mm", "14:07"},  // m right after an hour is minutes
      {"h:n:s.zzz", "14:7:9.045"},
      {"mmmm", "março"},
      {"dddd, d 'de' mmm", "sexta-feira, 5 de mar"},
      {"hh:nn am/pm", "02:07 pm"},
      {"", "05/03/2021 14:07:09"},
      {"ddddd", "05/03/2021"},
      {"tt", "14:07:09"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, Moment(), fs), c.expected) << c.format;
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2021, 3, 5), fs), "05/03/2021");  // midnight: no time

  // The slash and colon in a mask stand for the configured separators, so the same mask yields
  // dots and an h here. Literal characters need quotes, as in the 'T' cases above.
  fs.DateSeparator = '.';
  fs.TimeSeparator = 'h';
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", Moment(), fs), "05.03.2021 14h07");
}

TEST(StrToDateTime, FollowsShortDateOrderAndSeparator) {
  // Text without a year takes it from the clock, so the date is pinned to 2021; otherwise the
  // "05/03" case would fail in another year.
  testing_support::ScopedFixedClock clock(EncodeDate(2021, 6, 1));
  TFormatSettings fs;
  EXPECT_DOUBLE_EQ(StrToDateTime("05/03/2021", fs), EncodeDate(2021, 3, 5));
  EXPECT_DOUBLE_EQ(StrToDateTime(" 5/3/2021 14:07 ", fs), EncodeDateTime(2021, 3, 5, 14, 7, 0));
  EXPECT_DOUBLE_EQ(StrToDateTime("05/03/2021 14:07:09", fs), EncodeDateTime(2021, 3, 5, 14, 7, 9));
  EXPECT_DOUBLE_EQ(StrToDateTime("05/03", fs), EncodeDate(2021, 3, 5));     // the current year
  EXPECT_DOUBLE_EQ(StrToDateTime("05/03/75", fs), EncodeDate(1975, 3, 5));  // two-digit-year window
  EXPECT_DOUBLE_EQ(StrToDateTime("05/03/70", fs), EncodeDate(2070, 3, 5));
  EXPECT_DOUBLE_EQ(StrToDateTime("14:07", fs), EncodeTime(14, 7, 0));
  EXPECT_DOUBLE_EQ(StrToDateTime("02:07 PM", fs), EncodeTime(14, 7, 0));

  fs.ShortDateFormat = "yyyy-mm-dd";
  fs.DateSeparator = '-';
  EXPECT_DOUBLE_EQ(StrToDateTime("2021-03-05", fs), EncodeDate(2021, 3, 5));
  fs.ShortDateFormat = "mm/dd/yyyy";
  fs.DateSeparator = '/';
  EXPECT_DOUBLE_EQ(StrToDateTime("03/05/2021", fs), EncodeDate(2021, 3, 5));
}

TEST(StrToDateTime, RejectsWhatIsNoDate) {
  TFormatSettings fs;
  // Each entry breaks one rule: a day February lacks, nothing to read, a lone number, trailing
  // text, the wrong separator, hour 25, month 13 under day-first order, and a five-digit year.
  for (const char* bad : {"31/02/2021", "", "2021", "05/03/2021x", "05-03-2021", "05/03/2021 25:00", "05/13/2021",
                          "05/03/20211"}) {
    TDateTime v;
    EXPECT_FALSE(TryStrToDateTime(bad, v, fs)) << bad;
  }
  try {
    StrToDateTime("31/02/2021", fs);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'31/02/2021' is not a valid date and time");
  }
}

TEST(FormatFloat, MasksAndDecimalRounding) {
  // Rounding is expected on the decimal value, half away from zero. The double nearest 2.675 lies
  // slightly below it, so rounding the stored binary value would give 2,67 rather than 2,68. The
  // value 2.5 gives 3, not the even neighbour 2. Rounding comes before grouping and the choice of
  // sign or section: -999.999 carries to -1.000,00, -0.4 loses its minus, and 0.001 becomes zero
  // and takes the third section.
  TFormatSettings fs;
  struct Case {
    const char* mask;
    double value;
    const char* expected;
  } cases[] = {
      {"0.00", 0.125, "0,13"},   {"0.00", 2.675, "2,68"},        {"0.00", 1.005, "1,01"},
      {"0.00", -2.675, "-2,68"}, {"0.00", 1234.5, "1234,50"},    {",0.00", 1234567.891, "1.234.567,89"},
      {"#,##0.00", 0, "0,00"},   {",0.00", -999.999, "-1.000,00"}, {"0", 2.5, "3"},
      {"0", -0.4, "0"},          {"0.##", 1.5, "1,5"},           {"0.##", 1.0, "1"},
      {"000", 7, "007"},         {"0.00;(0.00)", -1.5, "(1,50)"}, {"0.00;(0.00);'zero'", 0.001, "zero"},
      {"'R$ '0.00", 3.1, "R$ 3,10"}, {"0.000000", 0.1 + 0.2, "0,300000"}, {"0", 12345678901234.0, "12345678901234"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.mask, c.value, fs), c.expected) << c.mask << " " << c.value;
  EXPECT_DOUBLE_EQ(platform::RoundDecimal(2.675, 2), 2.68);
  EXPECT_DOUBLE_EQ(platform::RoundDecimal(-0.5, 0), -1.0);
}

TEST(FloatText, ShortestFormAndParsing) {
  TFormatSettings fs;
  EXPECT_EQ(FloatToStr(1234.5, fs), "1234,5");
  // In doubles this sum is 0.30000000000000004, so the text must drop the last noisy digits.
  EXPECT_EQ(FloatToStr(0.1 + 0.2, fs), "0,3");
  EXPECT_EQ(FloatToStr(1e20, fs), "1E20");
  EXPECT_EQ(FloatToStr(-2.5e-7, fs), "-2,5E-7");

  double v = 0;
  EXPECT_TRUE(TryStrToFloat(" -1,5e2 ", v, fs));
  EXPECT_DOUBLE_EQ(v, -150);
  EXPECT_TRUE(TryStrToFloat("1234,56", v, fs));
  EXPECT_DOUBLE_EQ(v, 1234.56);
  // Thousand separators are refused on input even though masks can write them, and so are special
  // names, hexadecimal, an incomplete exponent and a value beyond the range of a double.
  for (const char* bad : {"", "abc", "1.234,56", "1,5x", "e5", "1e", "nan", "inf", "0x10", "1e999"})
    EXPECT_FALSE(TryStrToFloat(bad, v, fs)) << bad;
  fs.DecimalSeparator = '.';
  EXPECT_TRUE(TryStrToFloat("1.5", v, fs));
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_THROW(StrToFloat("1,5", fs), EConvertError);
}

}  // namespace
