#pragma once
// A signed duration in 100 ns ticks, with the semantics of the .NET TimeSpan the game was
// designed around (From* round to the millisecond, Total* give fractional units).
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace airport {

struct CultureInfo;

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // As .NET, a total past the tick range throws std::out_of_range (the totals below cannot
    // overflow 64 bits for any int inputs; only the final scaling could).
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(CheckedScale(int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds, TicksPerSecond)) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(CheckedScale((int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 +
                                  milliseconds,
                              TicksPerMillisecond)) {}

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    // As .NET: the value is rounded to the nearest millisecond (halves away from zero).
    // Throws std::overflow_error when out of range and std::invalid_argument for NaN.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Arithmetic is checked as in .NET: a result outside the tick range throws
    // std::overflow_error instead of wrapping.
    constexpr TimeSpan Duration() const {
        if (ticks_ == INT64_MIN) ThrowOverflow("The duration cannot be returned for TimeSpan.MinValue.");
        return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
    }
    constexpr TimeSpan Negate() const {
        if (ticks_ == INT64_MIN) ThrowOverflow("Negating the minimum value of a twos complement number is invalid.");
        return TimeSpan(-ticks_);
    }
    constexpr TimeSpan Add(TimeSpan other) const {
        int64_t result = 0;
        if (__builtin_add_overflow(ticks_, other.ticks_, &result)) ThrowOverflow(kTooLong);
        return TimeSpan(result);
    }
    constexpr TimeSpan Subtract(TimeSpan other) const {
        int64_t result = 0;
        if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) ThrowOverflow(kTooLong);
        return TimeSpan(result);
    }
    // As .NET Core: ticks * factor rounded half to even; NaN throws std::invalid_argument,
    // a result out of range std::overflow_error.
    TimeSpan Multiply(double factor) const;
    // ticks / divisor rounded half to even; NaN throws std::invalid_argument, division by zero
    // std::overflow_error.
    TimeSpan Divide(double divisor) const;
    // The ratio of two spans (a zero divisor gives an infinity or NaN, as .NET).
    double Divide(TimeSpan divisor) const { return static_cast<double>(ticks_) / static_cast<double>(divisor.ticks_); }

    constexpr TimeSpan operator-() const { return Negate(); }
    constexpr TimeSpan operator+() const { return *this; }
    constexpr TimeSpan operator+(TimeSpan other) const { return Add(other); }
    constexpr TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    TimeSpan operator*(double factor) const { return Multiply(factor); }
    friend TimeSpan operator*(double factor, TimeSpan span) { return span.Multiply(factor); }
    TimeSpan operator/(double divisor) const { return Divide(divisor); }
    double operator/(TimeSpan divisor) const { return Divide(divisor); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // -1, 0 or 1 as .NET's Compare / CompareTo.
    static constexpr int Compare(TimeSpan a, TimeSpan b) { return a.ticks_ < b.ticks_ ? -1 : (a.ticks_ > b.ticks_ ? 1 : 0); }
    constexpr int CompareTo(TimeSpan other) const { return Compare(*this, other); }

    // Text forms. Without a format: the constant form "[-][d.]hh:mm:ss[.fffffff]".
    // Standard formats: "c" (constant, also "t"/"T"), "g" ("[-][d:]h:mm:ss[.FFFFFFF]") and "G"
    // ("[-]d:hh:mm:ss.fffffff"); "g" and "G" use the culture's decimal separator. Custom formats:
    // d..dddddddd, h, hh, m, mm, s, ss, f..fffffff, F..FFFFFFF, '...' or "..." literals, \x
    // escapes, %x for a single specifier. A custom text has no sign (as .NET); any other
    // character is a FormatException. The culture defaults to the invariant culture.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

    // Reads "[ws][-]{ d | [d.]h:m[:s[.f]] | d:h:m:s[.f] }[ws]" (hours 0-23, minutes and seconds
    // 0-59, up to 7 fraction digits; "g"/"G" texts use the culture's decimal separator).
    // Parse throws FormatException (a std::invalid_argument) on a malformed text and
    // std::overflow_error on a component out of range; TryParse gives none for both.
    static TimeSpan Parse(std::string_view text);
    static TimeSpan Parse(std::string_view text, const CultureInfo& culture);
    static std::optional<TimeSpan> TryParse(std::string_view text);
    static std::optional<TimeSpan> TryParse(std::string_view text, const CultureInfo& culture);

private:
    static constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";
    [[noreturn]] static void ThrowOverflow(const char* message) { throw std::overflow_error(message); }
    static constexpr int64_t CheckedScale(int64_t units, int64_t ticksPerUnit) {
        if (units > INT64_MAX / ticksPerUnit || units < INT64_MIN / ticksPerUnit) throw std::out_of_range(kTooLong);
        return units * ticksPerUnit;
    }

    int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

}  // namespace airport
