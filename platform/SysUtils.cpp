/*
 * Converts between calendar dates, clock times, Unix seconds and one double, and supplies the
 * current time and random numbers through a replaceable clock. The Try encoders check the ranges
 * and the raising encoders wrap them. The decoders all go through Split, which rounds to the
 * millisecond, so day and time come from the same rounding. The active clock sits in one shared
 * slot behind a mutex, and the free Now, Date and Random ask it on each call.
 */
#include "platform/SysUtils.h"

#include <cmath>
#include <ctime>
#include <mutex>
#include <random>

namespace {

// Days from 0001-01-01 to 1899-12-30 as counted by the proleptic Gregorian calendar.
constexpr int64_t kDateDelta = 693594;
constexpr double kMsPerDay = 86400000.0;

const int kMonthDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                               {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

// Splits a date-time into whole days since 1899-12-30 and milliseconds of the day. Negative
// values keep the time of day as the absolute fraction, as the platform does.
void Split(TDateTime value, int64_t& days, int64_t& ms) {
  // Truncation, not floor, matches the sign rule: -1.25 gives day -1 and 0.25, that is 21600000 ms
  // or 06:00.
  double d = std::trunc(value);
  double frac = std::fabs(value - d);
  ms = static_cast<int64_t>(std::llround(frac * kMsPerDay));
  days = static_cast<int64_t>(d);
  // Rounding can reach a full day: 1.9999999999 yields 86400000 ms, which becomes day 2 at
  // midnight instead of an hour 24.
  if (ms >= 86400000) {
    ms -= 86400000;
    days += value < 0 ? -1 : 1;
  }
}

class SystemClock : public platform::Clock {
public:
  TDateTime Now() override {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    time_t t = ts.tv_sec;
    tm local{};
    localtime_r(&t, &local);
    TDateTime result = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // The system may report second 60 during a leap second; EncodeTime would raise on it, so it is
    // held at 59.
    return result + EncodeTime(local.tm_hour, local.tm_min, local.tm_sec < 60 ? local.tm_sec : 59,
                               static_cast<int>(ts.tv_nsec / 1000000));
  }
  int UtcOffsetMinutes(TDateTime value) override {
    time_t t = static_cast<time_t>(DateTimeToUnix(value));
    tm local{};
    localtime_r(&t, &local);
    // mktime treats the broken-down time as local: the difference to timegm is the offset.
    tm copy = local;
    // Each call gets its own copy because both may normalise the structure. At three hours behind
    // UTC, timegm gives 10800 seconds less than mktime, so the result is -180.
    time_t asUtc = timegm(&copy);
    copy = local;
    time_t asLocal = mktime(&copy);
    return static_cast<int>((asUtc - asLocal) / 60);
  }
  int Random(int range) override {
    if (range <= 0) return 0;
    // Drawing a number changes the engine's state, so concurrent callers must take turns.
    std::lock_guard<std::mutex> lock(mutex_);
    std::uniform_int_distribution<int> dist(0, range - 1);
    return dist(engine_);
  }

private:
  std::mutex mutex_;
  std::mt19937 engine_{std::random_device{}()};
};

std::mutex g_clockMutex;
// The system clock is built on first use, so the slot is never empty, even for callers that run
// during static initialisation.
std::shared_ptr<platform::Clock>& ClockSlot() {
  static std::shared_ptr<platform::Clock> slot = std::make_shared<SystemClock>();
  return slot;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0) && ((year % 100 != 0) || (year % 400 == 0)); }

int DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  return kMonthDays[IsLeapYear(year) ? 1 : 0][month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  int64_t days = 0;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  int64_t y = year - 1;
  // Whole years before this one, with their leap days, plus the day of the year. For 1970-01-01,
  // 1969 years give 719162, plus 1 is 719163, and less kDateDelta it is 25569.
  days += y * 365 + y / 4 - y / 100 + y / 400 + day;
  out = static_cast<double>(days - kDateDelta);
  return true;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
    return false;
  out = (hour * 3600000.0 + min * 60000.0 + sec * 1000.0 + msec) / kMsPerDay;
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime r;
  if (!TryEncodeDate(year, month, day, r)) throw EConvertError("Invalid argument to date encode");
  return r;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  TDateTime r;
  if (!TryEncodeTime(hour, min, sec, msec, r)) throw EConvertError("Invalid argument to time encode");
  return r;
}

bool TryEncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec, TDateTime& out) {
  TDateTime d, t;
  if (!TryEncodeDate(year, month, day, d) || !TryEncodeTime(hour, min, sec, msec, t)) return false;
  // Before 1899-12-30 the time is subtracted, because Split reads the fraction as an absolute
  // value: day -1 at 06:00 is -1.25.
  out = d >= 0 ? d + t : d - t;
  return true;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec) {
  TDateTime r;
  if (!TryEncodeDateTime(year, month, day, hour, min, sec, msec, r))
    throw EConvertError("Invalid argument to date encode");
  return r;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  int64_t days, ms;
  Split(value, days, ms);
  int64_t t = days + kDateDelta;  // 0001-01-01 is day 1
  // Values before year 1 have no calendar date and come back as three zeros, not as an error.
  if (t <= 0) {
    year = month = day = 0;
    return;
  }
  t -= 1;
  int64_t y = 1;
  int64_t n400 = t / 146097;
  t %= 146097;
  int64_t n100 = t / 36524;
  t %= 36524;
  // The last day of a 400-year cycle divides into a fourth century that does not exist. For
  // 0400-12-31, t is 146096, so n100 drops to 3 and 36524 days go back.
  if (n100 == 4) {
    n100 = 3;
    t += 36524;
  }
  int64_t n4 = t / 1461;
  t %= 1461;
  int64_t n1 = t / 365;
  t %= 365;
  // Same correction for day 366 of a leap year, which would otherwise open a fifth year in the
  // four-year group.
  if (n1 == 4) {
    n1 = 3;
    t += 365;
  }
  y += n400 * 400 + n100 * 100 + n4 * 4 + n1;
  year = static_cast<int>(y);
  int leap = IsLeapYear(year) ? 1 : 0;
  int m = 0;
  while (t >= kMonthDays[leap][m]) {
    t -= kMonthDays[leap][m];
    ++m;
  }
  month = m + 1;
  day = static_cast<int>(t) + 1;
}

void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec) {
  int64_t days, ms;
  Split(value, days, ms);
  hour = static_cast<int>(ms / 3600000);
  ms %= 3600000;
  min = static_cast<int>(ms / 60000);
  ms %= 60000;
  sec = static_cast<int>(ms / 1000);
  msec = static_cast<int>(ms % 1000);
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& min, int& sec,
                    int& msec) {
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, min, sec, msec);
}

TDateTime DateOf(TDateTime value) {
  int64_t days, ms;
  Split(value, days, ms);
  return static_cast<double>(days);
}

TDateTime TimeOf(TDateTime value) {
  int64_t days, ms;
  Split(value, days, ms);
  return ms / kMsPerDay;
}

// Adding 7 keeps the remainder positive for days before the base date: day -1 gives 5 and so 6, a
// Friday.
int DayOfWeek(TDateTime value) {
  int64_t days, ms;
  Split(value, days, ms);
  // 1899-12-30 was a Saturday (7).
  int64_t r = ((days % 7) + 7 + 6) % 7;
  return static_cast<int>(r) + 1;
}

TDateTime UnixToDateTime(int64_t seconds) {
  // 1970-01-01 is day 25569.
  int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  // The day was rounded down, so the rest is never negative: -1 second is day -1 with 86399
  // seconds left.
  int64_t rest = seconds - days * 86400;
  return static_cast<double>(days + 25569) + rest / 86400.0;
}

int64_t DateTimeToUnix(TDateTime value) {
  int64_t days, ms;
  Split(value, days, ms);
  return (days - 25569) * 86400 + ms / 1000;
}

namespace platform {

Clock& CurrentClock() {
  std::lock_guard<std::mutex> lock(g_clockMutex);
  return *ClockSlot();
}

std::shared_ptr<Clock> SetClock(std::shared_ptr<Clock> clock) {
  std::lock_guard<std::mutex> lock(g_clockMutex);
  auto previous = ClockSlot();
  // An empty pointer installs a fresh system clock, so CurrentClock can dereference the slot
  // without a check.
  ClockSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
  return previous;
}

}  // namespace platform

TDateTime Now() { return platform::CurrentClock().Now(); }
TDateTime Date() { return DateOf(Now()); }
int Random(int range) { return platform::CurrentClock().Random(range); }
