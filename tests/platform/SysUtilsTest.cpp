/*
 * Checks the calendar and clock functions on dates held as doubles: encoding and decoding days,
 * refusing impossible dates, splitting a time of day and replacing the clock behind Now and
 * Random. The whole part counts days from 1899-12-30 and the fraction is the time of day, so
 * 44260.5 is noon of 2021-03-05.
 */
#include <gtest/gtest.h>

#include "platform/SysUtils.h"

TEST(DateTime, EncodesAndDecodesAcrossTheCalendar) {
  struct Case {
    int y, m, d;
    double serial;
  } cases[] = {{1899, 12, 30, 0}, {1900, 1, 1, 2}, {1970, 1, 1, 25569}, {2000, 2, 29, 36585},
               {2021, 3, 5, 44260}, {1899, 12, 29, -1}, {9999, 12, 31, 2958465}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    int y, m, d;
    DecodeDate(c.serial, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d);
  }
}

TEST(DateTime, RejectsInvalidDatesAndTimes) {
  TDateTime out;
  EXPECT_FALSE(TryEncodeDate(2021, 2, 29, out));
  EXPECT_FALSE(TryEncodeDate(2021, 13, 1, out));
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, out));
  EXPECT_THROW(EncodeDate(2021, 2, 31), EConvertError);
}

TEST(DateTime, TimeOfDayRoundTrips) {
  TDateTime v = EncodeDateTime(2021, 3, 5, 14, 7, 9, 500);
  int y, mo, d, h, mi, s, ms;
  DecodeDateTime(v, y, mo, d, h, mi, s, ms);
  EXPECT_EQ(h, 14);
  EXPECT_EQ(mi, 7);
  EXPECT_EQ(s, 9);
  EXPECT_EQ(ms, 500);
  EXPECT_DOUBLE_EQ(DateOf(v), EncodeDate(2021, 3, 5));
  EXPECT_EQ(DayOfWeek(EncodeDate(2021, 3, 5)), 6);  // a Friday
  // From 1970, (44260 - 25569) days of 86400 s plus 50829 s for 14:07:09 give 1614953229.
  EXPECT_EQ(DateTimeToUnix(UnixToDateTime(1614953229)), 1614953229);
}

namespace {
class FixedClock : public platform::Clock {
public:
  TDateTime Now() override { return 44260.5; }
  int UtcOffsetMinutes(TDateTime) override { return -180; }
  int Random(int) override { return 4; }
};
}  // namespace

TEST(Clock, TestsCanReplaceTheClock) {
  auto previous = platform::SetClock(std::make_shared<FixedClock>());
  EXPECT_DOUBLE_EQ(Now(), 44260.5);
  EXPECT_EQ(Random(10), 4);
  // The clock is shared by the whole process, so leaving the fixed one in place would freeze time
  // for later tests.
  platform::SetClock(previous);
  EXPECT_GT(Now(), 44260.5);
}
