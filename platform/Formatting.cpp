/*
 * Turns dates and numbers into text and back under a TFormatSettings record. Dates are split once
 * by PartsOf and written by AppendFormat, which walks the format and calls itself for the formats
 * held in the settings; ScanDate and ScanTime read them back, moving the caller's position only on
 * success. Numbers are rounded as decimal digits by ToDecimal and RoundAt, then ApplySection lays
 * the digits into a mask section. Overloads without settings work on a snapshot of the process
 * settings.
 */
#include "platform/Formatting.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/StrUtils.h"

namespace {

// The value that TryConvert reads from s; EConvertError "'<s>' is not a valid <what>" when it
// cannot.
template <class T>
T ConvertOrThrow(std::string_view s, const TFormatSettings& fs,
                 bool (*TryConvert)(std::string_view, T&, const TFormatSettings&), const char* what) {
  T v;
  if (!TryConvert(s, v, fs)) throw EConvertError(NotValidMessage(s, what));
  return v;
}

// ---------------------------------------------------------------------------------------------
// Decimal value of a double: 0.d1d2...dn x 10^exponent, at most 15 significant digits.
struct Decimal {
  bool negative = false;
  char digits[24] = {};
  int count = 0;  // 0 means the value zero
  // Counts the digits before the decimal point: 1234.5 is "12345" with exponent 4, 0.05 is "5"
  // with exponent -1.
  int exponent = 0;
};

// The exponent needs no change because the digits stand after the point; if none is left, the
// value is zero.
void StripTrailingZeros(Decimal& d) {
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
}

// Rounding to 15 significant digits hides the binary error: 1.005, stored slightly below that,
// becomes "1005" with exponent 1 and so can round up to 1.01. Infinities and NaN come out as zero,
// so callers test for them first.
Decimal ToDecimal(double value) {
  Decimal d;
  if (value == 0 || !std::isfinite(value)) return d;
  d.negative = value < 0;
  char buf[40];
  int n = std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));  // d.dddddddddddddde+XX
  int k = 0;
  // Copying digits alone also skips the decimal point, whichever character the C library writes
  // for it.
  for (int i = 0; i < n && buf[i] != 'e'; ++i)
    if (buf[i] >= '0' && buf[i] <= '9') d.digits[k++] = buf[i];
  d.count = k;
  const char* e = std::strchr(buf, 'e');
  // "%e" puts one digit before the point and Decimal puts none, hence the extra 1.
  d.exponent = std::atoi(e + 1) + 1;
  StripTrailingZeros(d);
  return d;
}

// Rounds half away from zero, keeping `decimals` digits after the decimal point.
void RoundAt(Decimal& d, int decimals) {
  // The number of digits kept: 12.345 at two decimals has exponent 2, keeps 4 digits and rounds on
  // the fifth, giving 12.35.
  int cut = d.exponent + decimals;
  if (cut >= d.count) return;
  // Even the first digit lies below the rounding place: 0.004 at one decimal gives cut -1, which
  // is zero. A cut of 0 must go on, since 0.05 at one decimal still rounds up to 0.1.
  if (cut < 0) {
    d.count = 0;
    return;
  }
  bool up = d.digits[cut] >= '5';
  d.count = cut;
  if (up) {
    int i = cut - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      // The carry ran past the first digit, or no digit was kept: 9.99 at one decimal becomes "1"
      // with exponent 2, which is 10.
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
    }
  }
  StripTrailingZeros(d);
}

// Writes text such as "-.12345e2" and parses it with from_chars, which ignores the locale and
// gives the double nearest to the decimal value.
double FromDecimal(const Decimal& d) {
  if (d.count == 0) return 0.0;
  char buf[48];
  int n = 0;
  if (d.negative) buf[n++] = '-';
  buf[n++] = '.';
  for (int i = 0; i < d.count; ++i) buf[n++] = d.digits[i];
  n += std::snprintf(buf + n, sizeof buf - n, "e%d", d.exponent);
  double v = 0;
  std::from_chars(buf, buf + n, v);
  return v;
}

// ---------------------------------------------------------------------------------------------
// Date-time formatting.

struct DateParts {
  // The month must be 1 to 12 and dow 1 (domingo) to 7, because AppendFormat indexes the name
  // arrays with them less one; PartsOf sees to both.
  int year, month, day, hour, min, sec, msec, dow;
};

void AppendPadded(std::string& out, int value, int width) {
  char buf[16];
  int n = std::snprintf(buf, sizeof buf, "%0*d", width, value);
  out.append(buf, n);
}

// Counts the same letter in either case, so "ddDD" is a run of 4. The index must lie inside the
// format.
size_t RunLength(std::string_view fmt, size_t i) {
  char c = UpCase(fmt[i]);
  size_t j = i;
  while (j < fmt.size() && UpCase(fmt[j]) == c) ++j;
  return j - i;
}

// Scans the whole format in advance, because the hour is usually written before the mark that
// changes it. Quoted text does not count: "hh 'am/pm'" stays on the 24-hour clock.
bool Uses12Hour(std::string_view fmt) {
  char quote = 0;
  for (size_t i = 0; i < fmt.size(); ++i) {
    char c = fmt[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      continue;
    }
    if ((c == 'a' || c == 'A') && (StartsText("am/pm", fmt.substr(i)) || StartsText("a/p", fmt.substr(i)) ||
                                   StartsText("ampm", fmt.substr(i))))
      return true;
  }
  return false;
}

// The separators are kept apart from the settings so that one call can override them; the nested
// date and time formats use the overrides too.
struct FormatContext {
  const TFormatSettings& fs;
  char dateSep;
  char timeSep;
};

void AppendFormat(std::string& out, std::string_view fmt, const DateParts& p, const FormatContext& ctx,
                  int depth) {
  const TFormatSettings& fs = ctx.fs;
  if (depth > 2) return;  // formats that refer to themselves
  // Decided for each format string by itself: a nested time format follows its own am/pm mark, not
  // that of the format around it.
  const bool h12 = Uses12Hour(fmt);
  char lastToken = ' ';
  size_t i = 0;
  // A time part: one letter gives the number alone, a run of two or more pads it to `width` digits.
  auto appendTimePart = [&](int value, int width) {
    size_t n = RunLength(fmt, i);
    AppendPadded(out, value, n >= 2 ? width : 1);
    i += n;
  };
  while (i < fmt.size()) {
    char c = fmt[i];
    char token = UpCase(c);
    bool letter = token >= 'A' && token <= 'Z';
    if (letter) {
      // Signs and quoted text leave lastToken alone, so the "mm" in "hh:mm" or "h'h'mm" means
      // minutes, while in "dd/mm" it means the month.
      if (token == 'M' && lastToken == 'H') token = 'N';
      lastToken = token;
    }
    switch (token) {
      case 'Y': {
        size_t n = RunLength(fmt, i);
        // One or two letters write 2005 as "05"; three or more write "2005".
        if (n <= 2) AppendPadded(out, p.year % 100, 2);
        else AppendPadded(out, p.year, 4);
        i += n;
        break;
      }
      case 'M': {
        size_t n = RunLength(fmt, i);
        if (n <= 2) AppendPadded(out, p.month, static_cast<int>(n));
        else if (n == 3) out += fs.ShortMonthNames[p.month - 1];
        else out += fs.LongMonthNames[p.month - 1];
        i += n;
        break;
      }
      case 'D': {
        // One to four letters give the day itself, five the short date format of the settings, six
        // or more the long one.
        size_t n = RunLength(fmt, i);
        if (n <= 2) AppendPadded(out, p.day, static_cast<int>(n));
        else if (n == 3) out += fs.ShortDayNames[p.dow - 1];
        else if (n == 4) out += fs.LongDayNames[p.dow - 1];
        else if (n == 5) AppendFormat(out, fs.ShortDateFormat, p, ctx, depth + 1);
        else AppendFormat(out, fs.LongDateFormat, p, ctx, depth + 1);
        i += n;
        break;
      }
      case 'H': {
        int h = p.hour;
        if (h12) {
          // Midnight and noon both show as 12: 00:30 becomes 12:30 and 13:00 becomes 1:00.
          h %= 12;
          if (h == 0) h = 12;
        }
        appendTimePart(h, 2);
        break;
      }
      case 'N':
        appendTimePart(p.min, 2);
        break;
      case 'S':
        appendTimePart(p.sec, 2);
        break;
      case 'Z':
        appendTimePart(p.msec, 3);
        break;
      case 'T': {
        size_t n = RunLength(fmt, i);
        AppendFormat(out, n == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, p, ctx, depth + 1);
        i += n;
        break;
      }
      case 'C': {
        AppendFormat(out, fs.ShortDateFormat, p, ctx, depth + 1);
        // Exact midnight writes the date alone. A value only 5 ms later still gets its time,
        // although that reads 00:00:00 with the default format.
        if (p.hour || p.min || p.sec || p.msec) {
          out.push_back(' ');
          AppendFormat(out, fs.LongTimeFormat, p, ctx, depth + 1);
        }
        i += RunLength(fmt, i);
        break;
      }
      case 'A': {
        std::string_view rest = fmt.substr(i);
        bool pm = p.hour >= 12;
        // The slash forms copy their text from the format, so its letter case is kept: "AM/PM" at
        // 15:00 writes "PM". The form "ampm" takes the texts of the settings, which are empty by
        // default.
        if (StartsText("am/pm", rest)) {
          std::string_view part = pm ? rest.substr(3, 2) : rest.substr(0, 2);
          out.append(part);
          i += 5;
        } else if (StartsText("a/p", rest)) {
          out.push_back(pm ? rest[2] : rest[0]);
          i += 3;
        } else if (StartsText("ampm", rest)) {
          out += pm ? fs.TimePMString : fs.TimeAMString;
          i += 4;
        } else {
          out.push_back(c);
          ++i;
        }
        break;
      }
      case '/':
        out.push_back(ctx.dateSep);
        ++i;
        break;
      case ':':
        out.push_back(ctx.timeSep);
        ++i;
        break;
      case '\'':
      case '"': {
        size_t end = fmt.find(c, i + 1);
        // A quote left open runs to the end of the format; i then passes the size, which ends the
        // loop.
        if (end == std::string_view::npos) end = fmt.size();
        out.append(fmt.substr(i + 1, end - i - 1));
        i = end + 1;
        break;
      }
      default:
        out.push_back(c);
        ++i;
        break;
    }
  }
}

DateParts PartsOf(TDateTime value) {
  DateParts p{};
  DecodeDateTime(value, p.year, p.month, p.day, p.hour, p.min, p.sec, p.msec);
  if (p.month < 1 || p.month > 12) {  // outside the calendar
    // Replaced by the first of January of year 0, so that the month stays a valid index for the
    // name arrays.
    p.year = 0;
    p.month = 1;
    p.day = 1;
  }
  p.dow = DayOfWeek(value);
  if (p.dow < 1 || p.dow > 7) p.dow = 1;
  return p;
}

// ---------------------------------------------------------------------------------------------
// Date-time parsing.

enum DateOrder { doMDY, doDMY, doYMD };

// The first d, m or y outside quotes decides, and month first is the fallback. The order of the
// other two is not examined: "yyyy/dd/mm" is still read as year, month, day.
DateOrder GetDateOrder(std::string_view fmt) {
  char quote = 0;
  for (char c : fmt) {
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      continue;
    }
    switch (UpCase(c)) {
      case 'D': return doDMY;
      case 'M': return doMDY;
      case 'Y': return doYMD;
      default: break;
    }
  }
  return doMDY;
}

void SkipBlanks(std::string_view s, size_t& i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
}

// A run longer than maxDigits is refused, not split, so "20245" is no year; the limit also keeps v
// from overflowing. On failure i may have moved past blanks, but value and digits are untouched.
bool ScanNumber(std::string_view s, size_t& i, int& value, int& digits, int maxDigits = 4) {
  SkipBlanks(s, i);
  size_t j = i;
  int v = 0;
  while (j < s.size() && s[j] >= '0' && s[j] <= '9' && static_cast<int>(j - i) < maxDigits) {
    v = v * 10 + (s[j] - '0');
    ++j;
  }
  if (j == i) return false;
  if (j < s.size() && s[j] >= '0' && s[j] <= '9') return false;  // more digits than a part holds
  digits = static_cast<int>(j - i);
  value = v;
  i = j;
  return true;
}

bool ScanChar(std::string_view s, size_t& i, char c) {
  SkipBlanks(s, i);
  if (i < s.size() && s[i] == c) {
    ++i;
    return true;
  }
  return false;
}

int CurrentYear() {
  int y, m, d;
  DecodeDate(Date(), y, m, d);
  return y;
}

// Places a one- or two-digit year in the hundred years that start at the pivot. In 2025 with a
// window of 50 the pivot is 1975: 75 gives 1975 and 74 gives 2074. A window of 0 takes the current
// century. A year typed as "0024" stays 24.
int ExpandYear(int year, int digits, const TFormatSettings& fs) {
  if (digits > 2 || year > 99) return year;
  int current = CurrentYear();
  if (fs.TwoDigitYearCenturyWindow > 0) {
    int pivot = current - fs.TwoDigitYearCenturyWindow;
    year += pivot / 100 * 100;
    if (year < pivot) year += 100;
    return year;
  }
  return year + current / 100 * 100;
}

bool ScanDate(std::string_view s, size_t& pos, TDateTime& out, const TFormatSettings& fs, DateOrder order) {
  size_t i = pos;
  int n1, n2, n3 = 0, l1, l2, l3 = 0;
  if (!ScanNumber(s, i, n1, l1)) return false;
  if (!ScanChar(s, i, fs.DateSeparator)) return false;
  if (!ScanNumber(s, i, n2, l2)) return false;
  bool three = false;
  {
    // Tried on a copy, so that without a second separator i stays just after the second number,
    // where a time may follow, as in "10/12 08:30". Once the separator is there, a third number is
    // required: "10/12/" fails.
    size_t k = i;
    if (ScanChar(s, k, fs.DateSeparator)) {
      if (!ScanNumber(s, k, n3, l3)) return false;
      i = k;
      three = true;
    }
  }
  int y, m, d;
  if (three) {
    switch (order) {
      case doMDY: y = ExpandYear(n3, l3, fs); m = n1; d = n2; break;
      case doDMY: y = ExpandYear(n3, l3, fs); m = n2; d = n1; break;
      default: y = ExpandYear(n1, l1, fs); m = n2; d = n3; break;
    }
  } else {
    // Without a year, the current one is used; a year-first order then reads month and day, as
    // month-first does.
    y = CurrentYear();
    if (order == doDMY) {
      d = n1;
      m = n2;
    } else {
      m = n1;
      d = n2;
    }
  }
  if (!TryEncodeDate(y, m, d, out)) return false;
  pos = i;
  return true;
}

// An hour alone is enough, so "8" is 08:00, but each separator found must be followed by its
// number. Digits after the decimal separator count milliseconds, not a fraction: "10:00:00,5" is 5
// ms.
bool ScanTime(std::string_view s, size_t& pos, TDateTime& out, const TFormatSettings& fs) {
  size_t i = pos;
  int h, mi = 0, se = 0, ms = 0, l;
  if (!ScanNumber(s, i, h, l, 2)) return false;
  if (ScanChar(s, i, fs.TimeSeparator)) {
    if (!ScanNumber(s, i, mi, l, 2)) return false;
    if (ScanChar(s, i, fs.TimeSeparator)) {
      if (!ScanNumber(s, i, se, l, 2)) return false;
      if (ScanChar(s, i, fs.DecimalSeparator)) {
        if (!ScanNumber(s, i, ms, l, 3)) return false;
      }
    }
  }
  SkipBlanks(s, i);
  std::string_view rest = s.substr(i);
  int half = -1;  // 0 morning, 1 afternoon
  auto take = [&](std::string_view word, int which) {
    // The first match wins, so the settings' texts come before the plain AM and PM, and rest need
    // not be renewed after i moves. An empty text, the default, must not count as a match.
    if (half < 0 && !word.empty() && StartsText(word, rest)) {
      half = which;
      i += word.size();
    }
  };
  take(fs.TimeAMString, 0);
  take(fs.TimePMString, 1);
  take("AM", 0);
  take("PM", 1);
  if (half >= 0) {
    // With a mark the hour must be on the 12-hour clock: 12 AM becomes 0, 12 PM stays 12, 3 PM
    // becomes 15, and 15 PM is refused.
    if (h < 1 || h > 12) return false;
    if (half == 0 && h == 12) h = 0;
    if (half == 1 && h < 12) h += 12;
  }
  if (!TryEncodeTime(h, mi, se, ms, out)) return false;
  pos = i;
  return true;
}

// Takes the position by value, so trailing blanks are accepted without moving the caller's index.
bool AtEnd(std::string_view s, size_t i) {
  SkipBlanks(s, i);
  return i == s.size();
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& fs, char dateSeparator,
                           char timeSeparator) {
  std::string out;
  out.reserve(format.size() + 8);
  FormatContext ctx{fs, dateSeparator, timeSeparator};
  AppendFormat(out, format.empty() ? std::string_view("c") : format, PartsOf(value), ctx, 0);
  return out;
}

std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& fs) {
  return FormatDateTime(format, value, fs, fs.DateSeparator, fs.TimeSeparator);
}

std::string FormatDateTime(std::string_view format, TDateTime value) {
  // The temporary snapshot lives until the call returns, so the reference passed on stays valid
  // even if another thread replaces the settings. The other overloads without settings rely on the
  // same rule.
  return FormatDateTime(format, value, *platform::FormatSettingsSnapshot());
}

std::string DateToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime("ddddd", value, fs); }
std::string DateToStr(TDateTime value) { return DateToStr(value, *platform::FormatSettingsSnapshot()); }
std::string TimeToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime("tt", value, fs); }
std::string TimeToStr(TDateTime value) { return TimeToStr(value, *platform::FormatSettingsSnapshot()); }
std::string DateTimeToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime("c", value, fs); }
std::string DateTimeToStr(TDateTime value) { return DateTimeToStr(value, *platform::FormatSettingsSnapshot()); }

// The value is written only when the whole text is a date, so the caller's old value survives a
// failure.
bool TryStrToDate(std::string_view s, TDateTime& value, const TFormatSettings& fs) {
  size_t i = 0;
  TDateTime d;
  if (!ScanDate(s, i, d, fs, GetDateOrder(fs.ShortDateFormat)) || !AtEnd(s, i)) return false;
  value = d;
  return true;
}

bool TryStrToTime(std::string_view s, TDateTime& value, const TFormatSettings& fs) {
  size_t i = 0;
  TDateTime t;
  if (!ScanTime(s, i, t, fs) || !AtEnd(s, i)) return false;
  value = t;
  return true;
}

bool TryStrToDateTime(std::string_view s, TDateTime& value, const TFormatSettings& fs,
                      std::string_view shortDateFormat) {
  size_t i = 0;
  TDateTime d;
  if (ScanDate(s, i, d, fs, GetDateOrder(shortDateFormat))) {
    if (AtEnd(s, i)) {
      value = d;
      return true;
    }
    TDateTime t;
    if (ScanTime(s, i, t, fs) && AtEnd(s, i)) {
      // Before day zero the time of day still counts as a positive fraction, so it is subtracted:
      // day -2 at 06:00 is -2.25, not -1.75.
      value = d >= 0 ? d + t : d - t;
      return true;
    }
    return false;
  }
  // Reached only when no date could be read at the start; the result is then a time without a day,
  // as for "08:30".
  return TryStrToTime(s, value, fs);
}

bool TryStrToDateTime(std::string_view s, TDateTime& value, const TFormatSettings& fs) {
  return TryStrToDateTime(s, value, fs, fs.ShortDateFormat);
}

bool TryStrToDateTime(std::string_view s, TDateTime& value) {
  return TryStrToDateTime(s, value, *platform::FormatSettingsSnapshot());
}

TDateTime StrToDateTime(std::string_view s, const TFormatSettings& fs) {
  // The parameter type of ConvertOrThrow picks the overload that takes three arguments.
  return ConvertOrThrow<TDateTime>(s, fs, &TryStrToDateTime, "date and time");
}

TDateTime StrToDateTime(std::string_view s) { return StrToDateTime(s, *platform::FormatSettingsSnapshot()); }

TDateTime StrToDate(std::string_view s, const TFormatSettings& fs) {
  return ConvertOrThrow<TDateTime>(s, fs, &TryStrToDate, "date");
}

TDateTime StrToTime(std::string_view s, const TFormatSettings& fs) {
  return ConvertOrThrow<TDateTime>(s, fs, &TryStrToTime, "time");
}

// ---------------------------------------------------------------------------------------------
// Numbers.

namespace {

struct MaskSection {
  // A view into the caller's mask, which must outlive the section.
  std::string_view text;
  int intCount = 0;      // digit placeholders before the decimal point
  int intMin = 0;        // digits always written before the decimal point
  int decCount = 0;      // placeholders after the decimal point
  int decMin = 0;        // decimals always written
  bool thousands = false;
};

// Counts the places without writing anything: "#,##0.00" gives intCount 4, intMin 1, decCount 2,
// decMin 2 and thousands set.
MaskSection Analyse(std::string_view text) {
  MaskSection m;
  m.text = text;
  bool point = false;
  int firstZero = -1;
  char quote = 0;
  for (char c : text) {
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    switch (c) {
      case '\'':
      case '"': quote = c; break;
      case '0':
      case '#':
        if (point) {
          ++m.decCount;
          // Each place up to the last zero becomes compulsory: "0.0#" keeps at least one decimal,
          // "0.#0" two.
          if (c == '0') m.decMin = m.decCount;
        } else {
          if (c == '0' && firstZero < 0) firstZero = m.intCount;
          ++m.intCount;
        }
        break;
      case '.': point = true; break;
      case ',': m.thousands = true; break;
      default: break;
    }
  }
  // Places from the first zero on are compulsory, so "0##" writes at least three digits.
  m.intMin = firstZero < 0 ? 0 : m.intCount - firstZero;
  return m;
}

// Gives one to three sections, cut at semicolons outside quotes; a third semicolon stays in the
// last section as text.
std::vector<std::string_view> SplitSections(std::string_view mask) {
  std::vector<std::string_view> out;
  char quote = 0;
  size_t start = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    char c = mask[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';' && out.size() < 2) {
      out.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(mask.substr(start));
  return out;
}

// Expects d already rounded to the section's decCount, since further digits are simply not
// written. A section without placeholders or a point writes only its own text.
std::string ApplySection(const MaskSection& m, const Decimal& d, bool sign, const TFormatSettings& fs) {
  // Integer digits, padded to the minimum; fraction digits, trailing optional zeros dropped.
  std::string intDigits;
  // Places beyond the stored digits are zeros: 1200 is "12" with exponent 4. A value below 1 gives
  // no digits here, so 0.5 under "#.##" comes out as ",5".
  for (int k = 0; k < d.exponent; ++k) intDigits.push_back(k < d.count ? d.digits[k] : '0');
  if (static_cast<int>(intDigits.size()) < m.intMin) intDigits.insert(0, m.intMin - intDigits.size(), '0');
  std::string frac;
  for (int j = 0; j < m.decCount; ++j) {
    // Negative for the zeros right after the point: 0.05 has exponent -1, so the first decimal is
    // 0 and the second 5.
    int idx = d.exponent + j;
    frac.push_back(idx >= 0 && idx < d.count ? d.digits[idx] : '0');
  }
  while (static_cast<int>(frac.size()) > m.decMin && frac.back() == '0') frac.pop_back();

  std::string out;
  out.reserve(intDigits.size() + frac.size() + m.text.size() + 8);
  if (sign) out.push_back('-');
  const int n = static_cast<int>(intDigits.size());
  const int offset = m.intCount - n;  // placeholders without a digit (negative: extra digits)
  auto emitDigit = [&](int x) {
    out.push_back(intDigits[x]);
    // Groups are counted from the right: 1234567 gets a separator after the 1 and after the 4.
    int remaining = n - 1 - x;
    if (m.thousands && remaining > 0 && remaining % 3 == 0) out.push_back(fs.ThousandSeparator);
  };
  int intIndex = 0, decIndex = 0;
  bool point = false;
  char quote = 0;
  for (size_t i = 0; i < m.text.size(); ++i) {
    char c = m.text[i];
    if (quote) {
      if (c == quote) quote = 0;
      else out.push_back(c);
      continue;
    }
    switch (c) {
      case '\'':
      case '"': quote = c; break;
      case '0':
      case '#':
        if (point) {
          if (decIndex < static_cast<int>(frac.size())) out.push_back(frac[decIndex]);
          ++decIndex;
        } else {
          // Digits that outnumber the placeholders go out before the first one, so none is lost:
          // 1234 under "0" writes 123 here and then 4.
          if (intIndex == 0)
            for (int x = 0; x < -offset; ++x) emitDigit(x);
          int x = intIndex - offset;
          if (x >= 0 && x < n) emitDigit(x);
          ++intIndex;
        }
        break;
      case '.':
        if (!point) {
          point = true;
          if (m.intCount == 0)  // digits before a mask that has none in front of the point
            for (int x = 0; x < n; ++x) emitDigit(x);
          // When the optional decimals were all dropped, the separator goes too: 3 under "0.##" is
          // "3".
          if (!frac.empty()) out.push_back(fs.DecimalSeparator);
        } else {
          out.push_back(c);
        }
        break;
      case ',': break;
      default: out.push_back(c); break;
    }
  }
  return out;
}

}  // namespace

std::string FormatFloat(std::string_view mask, double value, const TFormatSettings& fs) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (mask.empty()) return FloatToStr(value, fs);
  std::vector<std::string_view> sections = SplitSections(mask);
  Decimal d = ToDecimal(value);
  MaskSection m = Analyse(sections[0]);
  // The sections serve positive, negative and zero values in turn; one that is absent or empty
  // falls back to the first.
  bool negSection = d.negative && sections.size() >= 2 && !sections[1].empty();
  if (negSection) m = Analyse(sections[1]);
  RoundAt(d, m.decCount);
  // Tested after rounding, so -0.004 under "0.00" counts as zero and prints "0,00" without a
  // minus.
  if (d.count == 0) {
    if (sections.size() >= 3 && !sections[2].empty()) m = Analyse(sections[2]);
    else if (negSection) m = Analyse(sections[0]);
    d.negative = false;
  }
  // A negative section brings its own sign: -5 under "0.00;(0.00)" gives "(5,00)".
  return ApplySection(m, d, d.negative && !negSection, fs);
}

std::string FormatFloat(std::string_view mask, double value) {
  return FormatFloat(mask, value, *platform::FormatSettingsSnapshot());
}

std::string FloatToStr(double value, const TFormatSettings& fs) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char buf[48];
  int n = std::snprintf(buf, sizeof buf, "%.15G", value);
  std::string out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) {
    char c = buf[i];
    if (c == '.') {
      out.push_back(fs.DecimalSeparator);
    } else if (c == 'E') {
      out.push_back('E');
      int j = i + 1;
      if (buf[j] == '-') out.push_back('-');
      // Drops the plus and the leading zeros of the exponent but keeps its last digit: "1E+20"
      // becomes "1E20" and "1E-05" becomes "1E-5".
      if (buf[j] == '-' || buf[j] == '+') ++j;
      while (j < n - 1 && buf[j] == '0') ++j;
      out.append(buf + j, n - j);
      break;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string FloatToStr(double value) { return FloatToStr(value, *platform::FormatSettingsSnapshot()); }

// Copies the text with "." as the decimal point for from_chars. Thousand separators are not
// accepted: with the default settings "1.234,5" fails.
bool TryStrToFloat(std::string_view s, double& value, const TFormatSettings& fs) {
  s = TrimView(s);
  if (s.empty()) return false;
  char small[96];
  std::string large;
  char* buf = small;
  // Each input character adds at most one to the buffer, so the size of the text is enough.
  if (s.size() >= sizeof small) {
    large.resize(s.size() + 1);
    buf = large.data();
  }
  size_t n = 0, i = 0;
  if (s[i] == '+' || s[i] == '-') buf[n++] = s[i++];
  int digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') buf[n++] = s[i++], ++digits;
  if (i < s.size() && s[i] == fs.DecimalSeparator) {
    buf[n++] = '.';
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') buf[n++] = s[i++], ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    buf[n++] = 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf[n++] = s[i++];
    int expDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') buf[n++] = s[i++], ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;
  const char* first = buf;
  // from_chars takes a leading minus but no plus.
  if (*first == '+') ++first;
  double v = 0;
  auto r = std::from_chars(first, buf + n, v);
  // Numbers out of range, such as "1E999", are refused, and value keeps what it held.
  if (r.ec != std::errc() || r.ptr != buf + n || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool TryStrToFloat(std::string_view s, double& value) {
  return TryStrToFloat(s, value, *platform::FormatSettingsSnapshot());
}

double StrToFloat(std::string_view s, const TFormatSettings& fs) {
  return ConvertOrThrow<double>(s, fs, &TryStrToFloat, "floating point value");
}

double StrToFloat(std::string_view s) { return StrToFloat(s, *platform::FormatSettingsSnapshot()); }

namespace platform {
// Rounds half away from zero on the decimal digits. Negative decimals round before the point: 1250
// at -2 gives 1300. The result carries at most 15 significant digits, however many decimals are
// asked for.
double RoundDecimal(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  Decimal d = ToDecimal(value);
  RoundAt(d, decimals);
  return FromDecimal(d);
}
}  // namespace platform
