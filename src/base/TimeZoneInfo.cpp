/*
 * Keeps one UTC offset for the whole process in a function-local static. The setter replaces it
 * only after validation passes, and a callback registered for the runtime reset puts it back to
 * zero.
 */
#include "base/TimeZoneInfo.h"

#include <stdexcept>

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

TimeSpan& LocalOffset() {
    static TimeSpan offset;
    return offset;
}
const RuntimeReset kReset("base.TimeZoneInfo", [] { LocalOffset() = TimeSpan::Zero; });

}  // namespace

TimeSpan TimeZoneInfo::LocalUtcOffset() { return LocalOffset(); }

void TimeZoneInfo::ValidateOffset(TimeSpan offset) {
    // The remainder takes the offset's sign, so testing against zero also catches negative
    // fractions: -90 s leaves -30 s and throws.
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0)
        throw std::invalid_argument("Offset must be specified in whole minutes.");
    if (offset > TimeSpan(14, 0, 0) || offset < TimeSpan(-14, 0, 0))
        throw std::invalid_argument("Offset must be within plus or minus 14 hours.");
}

void TimeZoneInfo::SetLocalUtcOffset(TimeSpan offset) {
    ValidateOffset(offset);
    LocalOffset() = offset;
}

}  // namespace airport
