#pragma once
// The text forms of DateTime (and DateTimeOffset) with .NET's rules; DateTime::ToString and
// the DateTime parsers delegate here.
//
// Standard formats (one letter): d short date, D long date, f long date + short time,
// F full (long date + long time), g short date + short time, G short date + long time,
// m/M month and day, y/Y year and month, t short time, T long time (all from the culture);
// o/O round trip "yyyy-MM-ddTHH:mm:ss.fffffffK", s sortable "yyyy-MM-ddTHH:mm:ss",
// u "yyyy-MM-dd HH:mm:ssZ", r/R RFC 1123 (these four always invariant); U full pattern of the
// universal time. Any other single letter is a FormatException.
//
// Custom patterns: yyyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, f..fffffff,
// F..FFFFFFF (trailing zeros dropped, with a '.' just before when nothing is left), tt t, K,
// z zz zzz, gg (era), ':' and '/' (the culture's separators), '...' and "..." literals,
// \x escapes, %x (one specifier alone). Every other character is copied as is: in
// "yyyy-MM-ddTHH:mm:ssZ" the T and the Z are literal characters.
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/TimeSpan.h"

namespace airport {

struct CultureInfo;

class DateTimeFormat {
public:
    static std::string Format(const DateTime& value, std::string_view format, const CultureInfo& culture);
    // As above for a date and time with a known UTC offset (DateTimeOffset): z, zz, zzz and K
    // print that offset; "o" ends with the offset, "r" and "u" print the universal time.
    static std::string FormatWithOffset(const DateTime& clockTime, TimeSpan offset, std::string_view format,
                                        const CultureInfo& culture);
    // The custom pattern a standard format letter stands for in the culture ("" for "U", which
    // is the full pattern of the universal time). Throws FormatException for an unknown letter.
    static std::string StandardPattern(char format, const CultureInfo& culture);

    // Parsers behind DateTime::ParseExact/TryParseExact and Parse/TryParse; none on failure.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format, const CultureInfo& culture,
                                              DateTimeStyles styles);
    static std::optional<DateTime> Parse(std::string_view text, const CultureInfo& culture, DateTimeStyles styles);
};

}  // namespace airport
