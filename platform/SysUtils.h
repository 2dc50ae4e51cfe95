#pragma once
// Run-time basics that the rest of the program stands on: the general exception classes,
// the date-time value (days since 1899-12-30, time of day as the fraction) with its calendar
// helpers, and the clock and random source that tests replace.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// The platform's general exception. Every exception of the program derives from it.
class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& msg) : std::runtime_error(msg) {}
  const std::string Message() const { return what(); }
};

// Conversion error: unreadable numbers, dates, hexadecimal pairs.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// Index outside a list: the message is always "Argument out of range".
class EArgumentOutOfRange : public Exception {
public:
  EArgumentOutOfRange() : Exception("Argument out of range") {}
  explicit EArgumentOutOfRange(const std::string& msg) : Exception(msg) {}
};

// A file could not be created, opened, read or written.
class EFileError : public Exception {
public:
  using Exception::Exception;
};

// An error reported by the operating system.
class EOSError : public Exception {
public:
  EOSError(const std::string& msg, int code) : Exception(msg), ErrorCode(code) {}
  int ErrorCode;
};

using TDateTime = double;

// Calendar helpers. The Try forms answer false for an invalid date or time; the others raise
// EConvertError.
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out);
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int min, int sec, int msec = 0);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec = 0);
bool TryEncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec, TDateTime& out);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& min, int& sec,
                    int& msec);
TDateTime DateOf(TDateTime value);  // the date part, time dropped
TDateTime TimeOf(TDateTime value);  // the time of day alone
int DayOfWeek(TDateTime value);     // 1 = Sunday ... 7 = Saturday

// Seconds since the Unix epoch (UTC) to and from a date-time (no zone applied).
TDateTime UnixToDateTime(int64_t seconds);
int64_t DateTimeToUnix(TDateTime value);

namespace platform {

// Where "now" and random numbers come from. Tests install their own.
class Clock {
public:
  virtual ~Clock() = default;
  virtual TDateTime Now() = 0;                 // local date and time
  virtual int UtcOffsetMinutes(TDateTime) = 0; // local offset from UTC at that moment, in minutes
  virtual int Random(int range) = 0;           // 0 <= n < range
};

Clock& CurrentClock();
// Replaces the process clock; an empty pointer restores the system clock. Returns the previous one.
std::shared_ptr<Clock> SetClock(std::shared_ptr<Clock> clock);

}  // namespace platform

TDateTime Now();
TDateTime Date();
int Random(int range);
