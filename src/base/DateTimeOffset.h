#pragma once
// A point in time with the UTC offset it was observed in, as .NET's DateTimeOffset: the Unix
// time conversions live here. Comparisons and differences use the universal time.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/TimeSpan.h"

namespace airport {

struct CultureInfo;

class DateTimeOffset {
public:
    static constexpr int64_t UnixEpochSeconds = ::airport::DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    static constexpr int64_t UnixMinSeconds = -UnixEpochSeconds;                                     // 0001-01-01
    static constexpr int64_t UnixMaxSeconds = ::airport::DateTime::MaxTicks / TimeSpan::TicksPerSecond - UnixEpochSeconds;  // 9999-12-31T23:59:59

    static const DateTimeOffset MinValue;
    static const DateTimeOffset MaxValue;
    static const DateTimeOffset UnixEpoch;

    constexpr DateTimeOffset() = default;
    // A Utc value gets offset zero, any other kind the local zone's offset.
    explicit DateTimeOffset(const ::airport::DateTime& dateTime);
    // The clock time observed at the given offset. As .NET: the offset must be whole minutes
    // within +-14 h, a Utc value needs offset zero and a Local one the local offset
    // (std::invalid_argument otherwise); the universal time must be in range (std::out_of_range).
    DateTimeOffset(const ::airport::DateTime& dateTime, TimeSpan offset);
    DateTimeOffset(int64_t clockTicks, TimeSpan offset);

    // Unix time (seconds or milliseconds since 1970-01-01T00:00:00Z, negative before), offset
    // zero. Out of the calendar's range throws std::out_of_range.
    static DateTimeOffset FromUnixTimeSeconds(int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t milliseconds);
    // Whole seconds/milliseconds, rounded toward negative infinity (as .NET).
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    ::airport::DateTime DateTime() const;   // the clock time, Kind Unspecified
    ::airport::DateTime UtcDateTime() const;  // Kind Utc
    ::airport::DateTime LocalDateTime() const;  // through the local zone, Kind Local
    TimeSpan Offset() const { return TimeSpan(int64_t{offsetMinutes_} * TimeSpan::TicksPerMinute); }
    int64_t Ticks() const { return DateTime().Ticks(); }
    int64_t UtcTicks() const { return utcTicks_; }

    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset ToUniversalTime() const { return ToOffset(TimeSpan::Zero); }
    DateTimeOffset ToLocalTime() const;

    DateTimeOffset Add(TimeSpan value) const;
    DateTimeOffset operator+(TimeSpan value) const { return Add(value); }
    DateTimeOffset operator-(TimeSpan value) const { return Add(-value); }
    TimeSpan operator-(const DateTimeOffset& other) const { return TimeSpan(utcTicks_ - other.utcTicks_); }
    bool operator==(const DateTimeOffset& other) const { return utcTicks_ == other.utcTicks_; }
    std::strong_ordering operator<=>(const DateTimeOffset& other) const { return utcTicks_ <=> other.utcTicks_; }
    // Same instant and same offset.
    bool EqualsExact(const DateTimeOffset& other) const {
        return utcTicks_ == other.utcTicks_ && offsetMinutes_ == other.offsetMinutes_;
    }

    // Formats as DateTime does, with z/zz/zzz/K giving this offset. Without a format (or with
    // an empty one) the general form followed by the offset, as .NET: the culture's short date,
    // long time and " zzz" ("06/01/2024 14:00:00 +02:00" in the invariant culture). The
    // no-argument form uses the current culture (CultureInfo::CurrentCulture), the format-only
    // form the invariant culture.
    std::string ToString() const;
    std::string ToString(const CultureInfo& culture) const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

private:
    constexpr DateTimeOffset(int64_t utcTicks, int16_t offsetMinutes, int) : utcTicks_(utcTicks), offsetMinutes_(offsetMinutes) {}

    int64_t utcTicks_ = 0;
    int16_t offsetMinutes_ = 0;
};

inline constexpr DateTimeOffset DateTimeOffset::MinValue{0, 0, 0};
inline constexpr DateTimeOffset DateTimeOffset::MaxValue{DateTime::MaxTicks, 0, 0};
inline constexpr DateTimeOffset DateTimeOffset::UnixEpoch{DateTime::UnixEpochTicks, 0, 0};

}  // namespace airport
