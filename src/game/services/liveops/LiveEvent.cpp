#include "game/services/liveops/LiveEvent.h"

#include "engine/Clock.h"

namespace airport {

TimeSpan LiveEvent::RemainingTime() const {
    if (!endDateTime_) return TimeSpan::MaxValue;
    return *endDateTime_ - engine::Clock::UtcNow();
}

}  // namespace airport
