/*
 * Does calendar arithmetic on a tick count that starts at 0001-01-01 and travels with a kind.
 * Constructors turn calendar fields into ticks and the accessors decompose them again; additions
 * check the range before they build a result. Text conversion is left to DateTimeFormat and the
 * local offset to TimeZoneInfo. The current date comes from a replaceable source guarded by a
 * mutex, and one must be installed before Today is called.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/CultureInfo.h"
#include "base/DateTimeFormat.h"
#include "base/FormatException.h"
#include "base/RuntimeRegistry.h"
#include "base/TimeZoneInfo.h"
#include "base/detail/CurrentDate.h"

namespace airport {
namespace {

// Entry i counts the days before month i + 1, so days[m] - days[m - 1] is the length of month m:
// for March, 90 - 59 = 31.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// 400 years hold 97 leap days: 400 * 365 + 97 = 146097. A century without a leap day in its last
// year has 24 of them: 36500 + 24 = 36524.
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
constexpr int64_t kMaxMillis = 315'537'897'600'000;  // days from 0001-01-01 to 10000-01-01, in ms

[[noreturn]] void ThrowUnrepresentable() {
    throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
}

struct DateParts {
    int year, month, day, dayOfYear;
};

// Peels off whole 400-, 100-, 4- and 1-year cycles from the day count; what remains in n is the
// zero-based day of the year.
DateParts GetDateParts(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // The last century of a 400-year cycle is one day longer. On 31 December 400, n is 146096 and
    // the division gives 4, which would start a fifth century.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    // Likewise for the last day of a leap year: 1460 / 365 is 4, and with 3 the remainder is 365,
    // day 366 of the fourth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    DateParts parts{};
    parts.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    parts.dayOfYear = n + 1;
    // y1 == 3 marks a year divisible by 4. y4 == 24 then marks a century year, which is leap only
    // in the last century of the cycle: 2000 is, 1900 is not.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // Dividing by 32 gives a first guess that is never too late, as no month exceeds 31 days. For
    // 1 March of a common year n is 59, the guess is 2, and the loop steps once to 3.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    parts.month = m;
    parts.day = n - days[m - 1] + 1;
    return parts;
}

int64_t CheckedTicks(int64_t ticks) {
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks (got " +
                                std::to_string(ticks) + ").");
    return ticks;
}

DateTime AddScaled(const DateTime& value, double amount, double scale) {
    // Half a millisecond away from zero plus the truncating cast rounds to the nearest
    // millisecond: 1.6 becomes 2 and -1.6 becomes -2. Finer amounts need AddTicks.
    const double millis = amount * scale + (amount >= 0 ? 0.5 : -0.5);
    // Compare in double before converting: a NaN or huge value must not reach the cast.
    if (!(millis > -static_cast<double>(kMaxMillis) && millis < static_cast<double>(kMaxMillis)))
        throw std::out_of_range("Value to add was out of range.");
    // The bound above keeps this product within 64 bits; AddTicks still refuses a result outside
    // the calendar.
    return value.AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Lets the time zone conversions stop at the first or last representable moment instead of
// throwing.
int64_t ClampTicks(int64_t ticks) {
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// The current-date sources: the device clock's (wiring, installed once at start) and a test's,
// which wins while set. Function-local statics: the engine installs during static initialisation.
struct TodaySources {
    std::mutex mutex;
    DateTime::TodaySource device;    // guarded by mutex
    DateTime::TodaySource override;  // guarded by mutex
};
TodaySources& Sources() {
    static TodaySources sources;
    return sources;
}
// Only the override is cleared. The device source stays, since it is installed just once.
const RuntimeReset kTodayReset("base.DateTime.Today", [] {
    std::lock_guard lock(Sources().mutex);
    Sources().override = nullptr;
});

}  // namespace

namespace detail {

std::optional<DateTime> CurrentLocalDate() {
    DateTime::TodaySource source;
    {
        std::lock_guard lock(Sources().mutex);
        source = Sources().override ? Sources().override : Sources().device;
    }
    // Called outside the lock: a source may itself read state that parses or formats dates.
    if (!source) return std::nullopt;
    // The time of day is cut off and the kind becomes Local, whatever kind the source returned.
    return DateTime::SpecifyKind(source().Date(), DateTimeKind::Local);
}

}  // namespace detail

DateTime DateTime::Today() {
    if (auto today = detail::CurrentLocalDate()) return *today;
    throw std::logic_error("DateTime::Today: no current-date source; the engine's device clock installs it");
}

void DateTime::SetTodaySource(TodaySource source) {
    std::lock_guard lock(Sources().mutex);
    Sources().override = std::move(source);
}

void DateTime::InstallDeviceTodaySource(TodaySource source) {
    std::lock_guard lock(Sources().mutex);
    Sources().device = std::move(source);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : DateTime(CheckedTicks(ticks), kind, Raw{}) {
    // An enum can carry any value of its underlying type, so values above 2 are refused; throwing
    // here still leaves no object behind.
    if (static_cast<uint8_t>(kind) > 2) throw std::invalid_argument("Invalid DateTimeKind value.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
                   [&] {
                       // Checked in a lambda called on the spot, because the sum must be ready
                       // before the delegated constructor runs.
                       if (millisecond < 0 || millisecond >= 1000)
                           throw std::out_of_range("Millisecond must be between 0 and 999 (got " +
                                                   std::to_string(millisecond) + ").");
                       return int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
                   }(),
               kind) {}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999 (got " + std::to_string(year) + ").");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    // Must come before the table lookup, which would otherwise read outside the array.
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between 1 and 12 (got " + std::to_string(month) + ").");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

int64_t DateTime::DateToTicks(int year, int month, int day) {
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
        const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
        if (day >= 1 && day <= days[month] - days[month - 1]) {
            const int64_t y = year - 1;
            // Counts the days before the date: full years, their leap days, then full months. For
            // 2000-03-01 that is 729635 + 499 - 19 + 4 + 60 + 0 = 730179.
            const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
            return n * TimeSpan::TicksPerDay;
        }
    }
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime (" +
                            std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) + ").");
}

int64_t DateTime::TimeToTicks(int hour, int minute, int second) {
    if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60)
        return int64_t{hour} * TimeSpan::TicksPerHour + int64_t{minute} * TimeSpan::TicksPerMinute +
               int64_t{second} * TimeSpan::TicksPerSecond;
    throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime (" +
                            std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second) + ").");
}

// Each of these accessors repeats the whole decomposition, so reading several fields costs several
// passes.
int DateTime::Year() const { return GetDateParts(Ticks()).year; }
int DateTime::Month() const { return GetDateParts(Ticks()).month; }
int DateTime::Day() const { return GetDateParts(Ticks()).day; }
int DateTime::DayOfYear() const { return GetDateParts(Ticks()).dayOfYear; }
::airport::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, was a Monday; adding 1 makes Sunday 0. 2000-01-01 is day 730119, and
    // 730120 % 7 = 6, a Saturday.
    return static_cast<::airport::DayOfWeek>((Ticks() / TimeSpan::TicksPerDay + 1) % 7);
}
DateTime DateTime::Date() const { return DateTime(Ticks() - Ticks() % TimeSpan::TicksPerDay, Kind(), Raw{}); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(Ticks() % TimeSpan::TicksPerDay); }

DateTime DateTime::Subtract(TimeSpan value) const {
    const int64_t ticks = Ticks();
    const int64_t v = value.Ticks();
    // Compares the amount with the room left on either side, because computing ticks - v first
    // could overflow for an extreme TimeSpan.
    if (v > ticks - MinTicks || v < ticks - MaxTicks) ThrowUnrepresentable();
    return DateTime(ticks - v, Kind(), Raw{});
}

DateTime DateTime::AddTicks(int64_t value) const {
    const int64_t ticks = Ticks();
    // The same test as in Subtract with the sides swapped.
    if (value > MaxTicks - ticks || value < MinTicks - ticks) ThrowUnrepresentable();
    return DateTime(ticks + value, Kind(), Raw{});
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(*this, value, 1.0); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(*this, value, 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(*this, value, 60'000.0); }
DateTime DateTime::AddHours(double value) const { return AddScaled(*this, value, 3'600'000.0); }
DateTime DateTime::AddDays(double value) const { return AddScaled(*this, value, 86'400'000.0); }

DateTime DateTime::AddMonths(int months) const {
    // Wider than the whole calendar, yet small enough that the month sum below cannot overflow.
    if (months < -120000 || months > 120000) throw std::out_of_range("Months value must be between +/-120000.");
    const DateParts parts = GetDateParts(Ticks());
    int y = parts.year;
    int m;
    const int i = parts.month - 1 + months;
    if (i >= 0) {
        // November plus 3 months: i is 13, giving month 2 of the next year.
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Division truncates toward zero in C++, hence the shifts by 1 and 11. January minus 1
        // month: i is -1, giving month 12 and -12 / 12 = -1 year.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) ThrowUnrepresentable();
    // A day the target month lacks becomes its last day: 31 January plus one month is 28 or 29
    // February. Subtracting the month again does not restore the 31st.
    const int d = std::min(parts.day, DaysInMonth(y, m));
    return DateTime(DateToTicks(y, m, d) + Ticks() % TimeSpan::TicksPerDay, Kind(), Raw{});
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/-10000.");
    // The limit of 10000 years is exactly the 120000 months that AddMonths accepts. 29 February
    // moves to the 28th in a common year.
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    // An Unspecified time is converted as if it were local.
    if (Kind() == DateTimeKind::Utc) return *this;
    const int64_t ticks = Ticks() - TimeZoneInfo::LocalUtcOffset().Ticks();
    return DateTime(ClampTicks(ticks), DateTimeKind::Utc, Raw{});
}

DateTime DateTime::ToLocalTime() const {
    // Here an Unspecified time counts as UTC, the opposite of ToUniversalTime.
    if (Kind() == DateTimeKind::Local) return *this;
    const int64_t ticks = Ticks() + TimeZoneInfo::LocalUtcOffset().Ticks();
    return DateTime(ClampTicks(ticks), DateTimeKind::Local, Raw{});
}

std::string DateTime::ToString() const { return DateTimeFormat::Format(*this, "G", CultureInfo::InvariantCulture()); }
std::string DateTime::ToString(std::string_view format) const {
    return DateTimeFormat::Format(*this, format, CultureInfo::InvariantCulture());
}
std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
    return DateTimeFormat::Format(*this, format, culture);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const CultureInfo& culture,
                              DateTimeStyles styles) {
    // The formatter reports failure as an empty optional; the throwing forms turn that into
    // FormatException, while the Try forms pass it on.
    if (auto result = DateTimeFormat::ParseExact(text, format, culture, styles)) return *result;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime for format '" +
                          std::string(format) + "'.");
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const CultureInfo& culture, DateTimeStyles styles) {
    return DateTimeFormat::ParseExact(text, format, culture, styles);
}

DateTime DateTime::Parse(std::string_view text) { return Parse(text, CultureInfo::InvariantCulture()); }

DateTime DateTime::Parse(std::string_view text, const CultureInfo& culture, DateTimeStyles styles) {
    if (auto result = DateTimeFormat::Parse(text, culture, styles)) return *result;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return DateTimeFormat::Parse(text, CultureInfo::InvariantCulture(), DateTimeStyles::None);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const CultureInfo& culture, DateTimeStyles styles) {
    return DateTimeFormat::Parse(text, culture, styles);
}

}  // namespace airport
