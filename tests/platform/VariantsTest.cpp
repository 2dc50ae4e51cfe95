/*
 * Pins down how a Variant stores, prints, converts and compares values. The type of the
 * constructor argument sets the kind, and DataHora tags a double as a date-time. The Try forms
 * report failure through their result, while the plain As forms raise EConvertError. Text and
 * number conversions follow the current regional settings, which one test replaces for a while.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/FormatSettings.h"
#include "platform/Variants.h"

namespace {

TEST(Variant, KeepsTheKindOfWhatCallersPass) {
  std::string nome = "Ana";
  const TDateTime dt = EncodeDateTime(2021, 3, 5, 14, 7, 9);
  struct Case {
    Variant v;
    TVarType tipo;
  } cases[] = {
      {Variant(), varEmpty},
      {"literal", varString},
      {nome, varString},
      {std::string_view("vista"), varString},
      {7, varInteger},
      {int64_t{1} << 40, varInteger},
      {7u, varInteger},
      {1234.5, varDouble},
      {dt, varDouble},  // a TDateTime passed as it is stays a number
      {Variant::DataHora(dt), varDate},
      {true, varBoolean},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.VarType(), c.tipo) << VarTypeName(c.tipo);
}

TEST(Variant, TextOfEachKind) {
  const TDateTime dt = EncodeDateTime(2021, 3, 5, 14, 7, 9);
  EXPECT_EQ(Variant().AsString(), "");
  EXPECT_EQ(Variant(-12).AsString(), "-12");
  EXPECT_EQ(Variant(true).AsString(), "True");
  EXPECT_EQ(Variant(1234.5).AsString(), "1234,5");  // regional decimal separator
  EXPECT_EQ(Variant(0.1 + 0.2).AsString(), "0,3");   // fifteen significant digits
  // The tag tells a date-time from the same double.
  EXPECT_EQ(Variant::DataHora(dt).AsString(), "05/03/2021 14:07:09");
  EXPECT_EQ(Variant::DataHora(EncodeDate(2021, 3, 5)).AsString(), "05/03/2021");
  EXPECT_NE(Variant(dt).AsString(), Variant::DataHora(dt).AsString());

  // From here the scoped settings rule until the test ends. With "." as decimal separator the text
  // "1234,5" is refused, whereas the Brazilian settings accept both "1234,5" and "1234.5".
  TFormatSettings ponto = platform::BrazilianFormatSettings();
  ponto.DecimalSeparator = '.';
  ponto.DateSeparator = '-';
  platform::ScopedFormatSettings regional(ponto);
  EXPECT_EQ(Variant(1234.5).AsString(), "1234.5");
  EXPECT_EQ(Variant::DataHora(dt).AsString(), "05-03-2021 14:07:09");
  double d;
  EXPECT_TRUE(Variant("1234.5").TryAsFloat(d));
  EXPECT_FALSE(Variant("1234,5").TryAsFloat(d));
}

TEST(Variant, NumericConversions) {
  // Doubles round half away from zero, so 2.5 gives 3 and -2.5 gives -3, but text with a fraction
  // is refused. An empty Variant counts as 0 while empty text fails, and values beyond 64 bits,
  // such as 1e30, fail instead of wrapping.
  struct Case {
    Variant v;
    bool ok;
    int64_t i;
  } inteiros[] = {
      {"2", true, 2},   {" -15 ", true, -15}, {"+3", true, 3},     {"1.5", false, 0},
      {"abc", false, 0}, {"", false, 0},       {2.5, true, 3},      {-2.5, true, -3},
      {true, true, 1},  {Variant(), true, 0}, {1e30, false, 0},    {"99999999999999999999", false, 0},
  };
  for (const auto& c : inteiros) {
    int64_t r = -1;
    EXPECT_EQ(c.v.TryAsInt64(r), c.ok) << c.v.AsString();
    if (c.ok) {
      EXPECT_EQ(r, c.i) << c.v.AsString();
    }
  }
  double d;
  EXPECT_TRUE(Variant("1234,5").TryAsFloat(d));
  EXPECT_DOUBLE_EQ(d, 1234.5);
  EXPECT_TRUE(Variant("1234.5").TryAsFloat(d));
  EXPECT_DOUBLE_EQ(d, 1234.5);
  // Grouped thousands are not accepted, even in the regional form.
  EXPECT_FALSE(Variant("1.234,5").TryAsFloat(d));
  EXPECT_FALSE(Variant("x").TryAsFloat(d));
  EXPECT_FALSE(Variant(std::nan("")).TryAsFloat(d));
  EXPECT_THROW(Variant("x").AsFloat(), EConvertError);
  // 2^40 fits the 64-bit integer the Variant holds but not the narrower result of AsInteger, which
  // raises instead of cutting it.
  EXPECT_THROW(Variant(int64_t{1} << 40).AsInteger(), EConvertError);
}

TEST(Variant, DateTimeConversions) {
  const TDateTime dt = EncodeDateTime(2021, 3, 5, 14, 7, 9);
  EXPECT_DOUBLE_EQ(Variant(dt).AsDateTime(), dt);
  EXPECT_DOUBLE_EQ(Variant::DataHora(dt).AsDateTime(), dt);
  EXPECT_DOUBLE_EQ(Variant().AsDateTime(), 0);
  // The result is the wall-clock time as written, 14:07:09, and not 17:07:09 in UTC.
  EXPECT_NEAR(Variant("2021-03-05T14:07:09-03:00").AsDateTime(), dt, 1e-9);
  EXPECT_NEAR(Variant("05/03/2021 14:07:09").AsDateTime(), dt, 1e-9);
  EXPECT_DOUBLE_EQ(Variant("2021-03-05").AsDateTime(), EncodeDate(2021, 3, 5));

  // Each value must fail both ways: a false result from the Try form and an exception from the
  // plain one. An empty text fails although an empty Variant gives 0.
  for (const Variant& ruim : {Variant("abc"), Variant(""), Variant("2021-13-40"), Variant(true),
                              Variant(1e12), Variant(std::nan(""))}) {
    TDateTime out;
    EXPECT_FALSE(ruim.TryAsDateTime(out)) << ruim.AsString();
    EXPECT_THROW(ruim.AsDateTime(), EConvertError) << ruim.AsString();
  }
  try {
    Variant("abc").AsDateTime();
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("abc"), std::string::npos) << e.what();
  }
}

TEST(Variant, BooleanConversions) {
  EXPECT_TRUE(Variant("TRUE").AsBoolean());
  EXPECT_FALSE(Variant("false").AsBoolean());
  EXPECT_TRUE(Variant("2").AsBoolean());
  EXPECT_FALSE(Variant(0).AsBoolean());
  EXPECT_THROW(Variant("S").AsBoolean(), EConvertError);
}

TEST(Variant, Equality) {
  EXPECT_EQ(Variant("a"), Variant(std::string("a")));
  // Text never equals a number, yet a plain double and a date-time with the same value are equal
  // despite their different kinds.
  EXPECT_FALSE(Variant("1") == Variant(1));
  EXPECT_EQ(Variant(2.0), Variant::DataHora(2.0));
  EXPECT_EQ(Variant(), Variant());
}

}  // namespace
