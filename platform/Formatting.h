#pragma once
// Number and date texts after the regional settings, as the run-time library writes and reads
// them. Every function has a form that takes the settings and one that uses the process's
// current settings (platform/FormatSettings.h).
#include <string>
#include <string_view>

#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"

// Date-time format specifiers (letters in any case): y/yy two-digit year, yyy/yyyy four-digit
// year; m, mm month (minutes right after an hour specifier), mmm/mmmm month names; d, dd day,
// ddd/dddd day names, ddddd short date, dddddd long date; h, hh; n, nn; s, ss; z, zzz
// milliseconds; t short time, tt long time; c short date plus long time (when not midnight);
// am/pm, a/p, ampm (12-hour clock); "/" and ":" are the settings' date and time separators;
// text in single or double quotes is copied as it stands; other characters are copied.
// An empty format means "c".
std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& fs);
std::string FormatDateTime(std::string_view format, TDateTime value);
// The same with other date and time separators in place of the settings' ones.
std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& fs, char dateSeparator,
                           char timeSeparator);
std::string DateToStr(TDateTime value, const TFormatSettings& fs);
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value, const TFormatSettings& fs);
std::string TimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value, const TFormatSettings& fs);
std::string DateTimeToStr(TDateTime value);

// Reads a date as its parts in the order of the short date format (day, month, year for
// "dd/mm/yyyy"), separated by the date separator; a missing year is the current one and a year
// of one or two digits falls in the two-digit-year window. A date may be followed by a time,
// and a time may stand alone: hour[:minute[:second[<decimal separator>milliseconds]]], with an
// optional AM/PM. Blanks around the parts are allowed; anything else fails.
bool TryStrToDateTime(std::string_view s, TDateTime& value, const TFormatSettings& fs);
bool TryStrToDateTime(std::string_view s, TDateTime& value);
// The same with another short date format (only its order of day, month and year counts).
bool TryStrToDateTime(std::string_view s, TDateTime& value, const TFormatSettings& fs,
                      std::string_view shortDateFormat);
bool TryStrToDate(std::string_view s, TDateTime& value, const TFormatSettings& fs);
bool TryStrToTime(std::string_view s, TDateTime& value, const TFormatSettings& fs);
// EConvertError "'<s>' is not a valid date and time" (date / time for the other two).
TDateTime StrToDateTime(std::string_view s, const TFormatSettings& fs);
TDateTime StrToDateTime(std::string_view s);
TDateTime StrToDate(std::string_view s, const TFormatSettings& fs);
TDateTime StrToTime(std::string_view s, const TFormatSettings& fs);

// Number masks: "0" digit, "#" optional digit, the first "." the decimal point, "," anywhere
// asks for thousands separators, quoted text copied, ";" separates the sections for positive,
// negative and zero values (scientific "E+00" masks are not supported). The value is first taken as its decimal value (15 significant
// digits, what a double holds faithfully), then rounded half away from zero: 2.675 gives 2.68
// with two decimals, 0.125 gives 0.13.
std::string FormatFloat(std::string_view mask, double value, const TFormatSettings& fs);
std::string FormatFloat(std::string_view mask, double value);
// The shortest general form with up to 15 significant digits ("1234,5", "1E20").
std::string FloatToStr(double value, const TFormatSettings& fs);
std::string FloatToStr(double value);

// Optional blanks and sign, digits with the settings' decimal separator (no thousands
// separators), an optional exponent.
bool TryStrToFloat(std::string_view s, double& value, const TFormatSettings& fs);
bool TryStrToFloat(std::string_view s, double& value);
// EConvertError "'<s>' is not a valid floating point value".
double StrToFloat(std::string_view s, const TFormatSettings& fs);
double StrToFloat(std::string_view s);

namespace platform {
// The value rounded half away from zero at the given number of decimals, on its decimal value
// (15 significant digits).
double RoundDecimal(double value, int decimals);
}  // namespace platform
