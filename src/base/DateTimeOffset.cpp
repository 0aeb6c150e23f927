/*
 * Pairs an instant with the UTC offset it was observed in, storing universal ticks and the offset
 * in whole minutes; clock time is derived by adding the two. The constructors that take an offset
 * validate it, then subtract it from the clock ticks and range-check the result. Unix conversions
 * skip the offset and work on universal ticks, while formatting passes clock time and offset on to
 * DateTimeFormat.
 */
#include "base/DateTimeOffset.h"

#include <stdexcept>
#include <string>

#include "base/CultureInfo.h"
#include "base/DateTimeFormat.h"
#include "base/TimeZoneInfo.h"

namespace airport {
namespace {

// Validation has to come first: within 14 hours the count is at most 840 minutes either way, so
// the narrowing cast loses nothing.
int16_t OffsetMinutes(TimeSpan offset) {
    TimeZoneInfo::ValidateOffset(offset);
    return static_cast<int16_t>(offset.Ticks() / TimeSpan::TicksPerMinute);
}

// Clock time minus offset gives universal time: 14:00 at +02:00 is stored as 12:00. A clock time
// in range can still fail here, such as the first hour of year 1 at +02:00.
int64_t UtcTicksOf(int64_t clockTicks, TimeSpan offset) {
    const int64_t utc = clockTicks - offset.Ticks();
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks)
        throw std::out_of_range("The UTC time represented when the offset is applied must be between year 0 and 10,000.");
    return utc;
}

}  // namespace

DateTimeOffset::DateTimeOffset(const ::airport::DateTime& dateTime)
    : DateTimeOffset(dateTime.Ticks(),
                     dateTime.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : TimeZoneInfo::LocalUtcOffset()) {}

DateTimeOffset::DateTimeOffset(const ::airport::DateTime& dateTime, TimeSpan offset) {
    if (dateTime.Kind() == DateTimeKind::Utc && offset != TimeSpan::Zero)
        throw std::invalid_argument("The UTC Offset for Utc DateTime instances must be 0.");
    if (dateTime.Kind() == DateTimeKind::Local && offset != TimeZoneInfo::LocalUtcOffset())
        throw std::invalid_argument("The UTC Offset of the local dateTime parameter does not match the offset argument.");
    offsetMinutes_ = OffsetMinutes(offset);
    utcTicks_ = UtcTicksOf(dateTime.Ticks(), offset);
}

DateTimeOffset::DateTimeOffset(int64_t clockTicks, TimeSpan offset) {
    if (clockTicks < DateTime::MinTicks || clockTicks > DateTime::MaxTicks)
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    offsetMinutes_ = OffsetMinutes(offset);
    utcTicks_ = UtcTicksOf(clockTicks, offset);
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(int64_t seconds) {
    if (seconds < UnixMinSeconds || seconds > UnixMaxSeconds)
        throw std::out_of_range("Valid values are between " + std::to_string(UnixMinSeconds) + " and " +
                                std::to_string(UnixMaxSeconds) + ", inclusive (got " + std::to_string(seconds) + ").");
    // The bounds check above keeps this sum and product from overflowing. The private
    // three-argument constructor takes universal ticks as they are, without further checks.
    return DateTimeOffset((seconds + UnixEpochSeconds) * TimeSpan::TicksPerSecond, 0, 0);
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t kMin = UnixMinSeconds * 1000;
    // The last valid second still has 999 milliseconds after it starts.
    constexpr int64_t kMax = UnixMaxSeconds * 1000 + 999;
    if (milliseconds < kMin || milliseconds > kMax)
        throw std::out_of_range("Valid values are between " + std::to_string(kMin) + " and " + std::to_string(kMax) +
                                ", inclusive (got " + std::to_string(milliseconds) + ").");
    return DateTimeOffset((milliseconds + UnixEpochSeconds * 1000) * TimeSpan::TicksPerMillisecond, 0, 0);
}

// Ticks since year 1 are never negative, so dividing first floors the Unix value.
int64_t DateTimeOffset::ToUnixTimeSeconds() const { return utcTicks_ / TimeSpan::TicksPerSecond - UnixEpochSeconds; }
// Half a millisecond before the epoch gives -1; subtracting the epoch before dividing would
// truncate to 0.
int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    return utcTicks_ / TimeSpan::TicksPerMillisecond - UnixEpochSeconds * 1000;
}

::airport::DateTime DateTimeOffset::DateTime() const {
    // Kind Unspecified lets the result be paired with any valid offset again, without the Utc and
    // Local checks of the constructor.
    return ::airport::DateTime(utcTicks_ + Offset().Ticks(), DateTimeKind::Unspecified);
}
::airport::DateTime DateTimeOffset::UtcDateTime() const { return ::airport::DateTime(utcTicks_, DateTimeKind::Utc); }
::airport::DateTime DateTimeOffset::LocalDateTime() const { return UtcDateTime().ToLocalTime(); }

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const {
    const int16_t minutes = OffsetMinutes(offset);
    // The instant stays the same, but its clock time may leave the calendar: MinValue moved to
    // -01:00 throws.
    const int64_t clock = utcTicks_ + offset.Ticks();
    if (clock < DateTime::MinTicks || clock > DateTime::MaxTicks)
        throw std::out_of_range("The UTC time represented when the offset is applied must be between year 0 and 10,000.");
    return DateTimeOffset(utcTicks_, minutes, 0);
}

DateTimeOffset DateTimeOffset::ToLocalTime() const { return ToOffset(TimeZoneInfo::LocalUtcOffset()); }

DateTimeOffset DateTimeOffset::Add(TimeSpan value) const {
    // Moves the clock time and keeps the offset, even if the local zone's offset differs at the
    // new date.
    return DateTimeOffset(DateTime().Add(value).Ticks(), Offset());
}

std::string DateTimeOffset::ToString() const { return ToString(CultureInfo::CurrentCulture()); }

std::string DateTimeOffset::ToString(const CultureInfo& culture) const { return ToString(std::string_view(), culture); }

std::string DateTimeOffset::ToString(std::string_view format) const {
    return ToString(format, CultureInfo::InvariantCulture());
}

std::string DateTimeOffset::ToString(std::string_view format, const CultureInfo& culture) const {
    return DateTimeFormat::FormatWithOffset(DateTime(), Offset(), format, culture);
}

}  // namespace airport
