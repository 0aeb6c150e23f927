#pragma once
// A date and time as .NET's DateTime: 100 ns ticks since 0001-01-01T00:00:00 in the proleptic
// Gregorian calendar, plus a kind (Unspecified, Utc, Local). Comparisons look at the ticks only,
// as .NET does. Results outside 0001-01-01 .. 9999-12-31T23:59:59.9999999 throw std::out_of_range.
// The current time is not read here: the engine's clock owns it and lends today's date to the
// parsers through the current-date source below.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace airport {

struct CultureInfo;

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : uint8_t { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// As .NET's DateTimeStyles (same bits); the parsers honour the white-space, assume and adjust flags.
enum class DateTimeStyles : uint32_t {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowInnerWhite = 4,
    AllowWhiteSpaces = 7,
    NoCurrentDateDefault = 8,
    AdjustToUniversal = 16,
    AssumeLocal = 32,
    AssumeUniversal = 64,
    RoundtripKind = 128,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(DateTimeStyles styles, DateTimeStyles flag) {
    return (static_cast<uint32_t>(styles) & static_cast<uint32_t>(flag)) != 0;
}

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01T00:00:00, Utc

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int year);      // year 1..9999, else std::out_of_range
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.Ticks(), kind, Raw{}); }

    // Today's local date (midnight, Kind Local), as .NET's DateTime.Today: the date of what the
    // current-date source returns. The engine's device clock installs its source at start
    // (InstallDeviceTodaySource, kept by runtime resets); a test puts its own in front
    // (SetTodaySource), which the next runtime reset removes. With no source at all Today throws
    // std::logic_error and the parsers refuse a text that has no date part. Safe from any thread.
    using TodaySource = std::function<DateTime()>;
    static DateTime Today();
    static void SetTodaySource(TodaySource source);
    static void InstallDeviceTodaySource(TodaySource source);

    constexpr int64_t Ticks() const { return static_cast<int64_t>(data_ & kTicksMask); }
    constexpr DateTimeKind Kind() const { return static_cast<DateTimeKind>(data_ >> kKindShift); }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    ::airport::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>((Ticks() / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((Ticks() / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((Ticks() / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((Ticks() / TimeSpan::TicksPerMillisecond) % 1000); }
    DateTime Date() const;          // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime Subtract(TimeSpan value) const;
    TimeSpan Subtract(DateTime value) const { return TimeSpan(Ticks() - value.Ticks()); }
    DateTime AddTicks(int64_t value) const;
    // The double forms round to the nearest millisecond, halves away from zero, as .NET
    // Framework does (AddSeconds(0.0005) adds 1 ms). NaN is out of range.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the target month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(DateTime value) const { return Subtract(value); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
    constexpr bool operator==(const DateTime& other) const { return Ticks() == other.Ticks(); }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return Ticks() <=> other.Ticks(); }
    static int Compare(DateTime a, DateTime b) { return a.Ticks() < b.Ticks() ? -1 : (a.Ticks() > b.Ticks() ? 1 : 0); }
    int CompareTo(DateTime other) const { return Compare(*this, other); }

    // Conversions through the process-wide local zone (TimeZoneInfo). An Unspecified value is
    // taken as local by ToUniversalTime and as UTC by ToLocalTime, as .NET. A result past the
    // calendar's ends is clamped to MinValue/MaxValue (as .NET does for local times).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Text, invariant culture unless one is given. Without a format: "G" (in the invariant
    // culture "MM/dd/yyyy HH:mm:ss"). Standard formats d D f F g G m M o O r R s t T u U y Y and
    // custom patterns as .NET (see DateTimeFormat.h). A bad format throws FormatException.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

    // Exact parse against one format (standard or custom), as .NET's ParseExact: fails on any
    // mismatch, and on an empty text. A text with a zone ("Z", "+02:00") is converted to local
    // time (Kind Local) unless styles say AdjustToUniversal or RoundtripKind. Zone fields may
    // repeat when they agree ("K zzz" reads "Z +00:00"), and so may fraction fields ("f FFF"
    // reads "1 123"); any other field read twice must give the same value ("HH h" refuses "13 1").
    // AM/PM with a 24-hour field must agree with it ("19:05 PM"; "07:05 PM" is refused, and so is
    // a PM with no hour field); an 'h' field without a designator is a morning hour. Missing parts default as .NET's: no year, month or day gives today
    // (Today(); 0001-01-01 with NoCurrentDateDefault), a month or day without a year gives this
    // year, a missing month or day is 1, a missing time 00:00. A '/' in the format reads the
    // culture's date separator or a literal '/', a ':' the time separator or a literal ':'.
    // ParseExact throws FormatException; TryParseExact gives none.
    static DateTime ParseExact(std::string_view text, std::string_view format, const CultureInfo& culture,
                               DateTimeStyles styles = DateTimeStyles::None);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 const CultureInfo& culture, DateTimeStyles styles = DateTimeStyles::None);
    // General parse: the culture's standard patterns, the invariant "MM/dd/yyyy HH:mm:ss"
    // family, ISO 8601 ("yyyy-MM-dd[THH:mm[:ss[.fffffff]]][Z|+hh:mm]") and times alone
    // ("07:08", "7:08 AM", "10 AM", which fall on today as in ParseExact), with white space allowed
    // around. As .NET's, it also reads three numbers split by '/', '-' or the culture's separator
    // (a year first: year-month-day; else day and month in the culture's short-date order:
    // "13/01/7372" in de-DE), and month names of the culture or the invariant culture ("24 March
    // 2016", "March 24, 2016", "March 2016", "March 24"), each with an optional time; AM/PM may be
    // the culture's or the invariant's, and alone it is the start of its half of the day. The
    // invariant culture when none is given.
    static DateTime Parse(std::string_view text);
    static DateTime Parse(std::string_view text, const CultureInfo& culture, DateTimeStyles styles = DateTimeStyles::None);
    static std::optional<DateTime> TryParse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text, const CultureInfo& culture,
                                            DateTimeStyles styles = DateTimeStyles::None);

    // Ticks of a valid date (throws std::out_of_range otherwise) and of a valid time of day.
    static int64_t DateToTicks(int year, int month, int day);
    static int64_t TimeToTicks(int hour, int minute, int second);

private:
    struct Raw {};
    static constexpr int kKindShift = 62;
    static constexpr uint64_t kTicksMask = (uint64_t{1} << kKindShift) - 1;
    constexpr DateTime(int64_t ticks, DateTimeKind kind, Raw)
        : data_(static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << kKindShift)) {}

    // Ticks and kind packed as .NET does (kind in the two top bits): 8 bytes per value.
    uint64_t data_ = 0;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, Raw{}};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, Raw{}};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc, Raw{}};

}  // namespace airport
