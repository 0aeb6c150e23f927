#include "base/TimeSpan.h"

#include <cmath>
#include <stdexcept>

namespace airport {
namespace {

TimeSpan Interval(double value, double scaleMilliseconds) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept a floating point Not-a-Number value.");
    const double millis = value * scaleMilliseconds;
    // .NET rounds to whole milliseconds, halves away from zero.
    const double rounded = millis + (value >= 0 ? 0.5 : -0.5);
    const double limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    if (rounded > limit || rounded < -limit) throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

}  // namespace airport
