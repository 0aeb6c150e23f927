/*
 * Stateless arithmetic in which distances lead to walking times and neighbour weights, and time
 * differences to queue lengths. Conversions from float to whole seconds or passengers go through
 * the two saturating helpers.
 */
#include "game/simulation/equipment/QueuedEquipmentMath.h"

#include <cmath>
#include <limits>

#include "base/Rounding.h"

namespace airport::queued_equipment {

float FlatDistance(engine::Vector3 from, engine::Vector3 to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

float SquaredDistance(engine::Vector3 from, engine::Vector3 to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float dz = to.z - from.z;
    return dx * dx + dy * dy + dz * dz;
}

int32_t RoundToInt32(float value) { return Rounding::SaturateToInt32(static_cast<double>(Rounding::Round(value))); }

int32_t TruncateToInt32(float value) { return Rounding::SaturateToInt32(static_cast<double>(std::trunc(value))); }

int32_t TimeToGoTo(engine::Vector3 from, engine::Vector3 to, float speed) {
    // Written as a negated comparison so that NaN also ends here, before the division.
    if (!(speed > 0.0f)) return 0;
    return RoundToInt32(std::sqrt(SquaredDistance(from, to)) / speed);
}

int32_t ServiceSeconds(float passengersPerMinute) {
    if (!(passengersPerMinute > 0.0f)) return std::numeric_limits<int32_t>::max();
    // At 8 passengers per minute, 0.125 × 60 = 7.5 gives 7 seconds.
    return TruncateToInt32(1.0f / passengersPerMinute * 60.0f);
}

float NeighbourWeight(float squaredDistance) {
    if (!(squaredDistance > 0.0f)) return 0.0f;
    // A squared distance of 12 weighs 0.5; one of 100 would weigh 0.06 and is dropped to 0.
    const float weight = 1.0f / (squaredDistance / 6.0f);
    return weight > 0.1f ? weight : 0.0f;
}

int32_t QueueFromWaitingTime(int64_t lastFreedTime, int64_t time, int32_t averageProcessTime) {
    if (lastFreedTime == 0) return 0;
    const float divisor = static_cast<float>(averageProcessTime < 1 ? 1 : averageProcessTime);
    // Subtracted as 64-bit integers before the conversion to float, so large timestamps lose no
    // precision in their difference. With 100, 40 and 24, 60 / 24 = 2.5 rounds to 2.
    const int32_t queue = RoundToInt32(static_cast<float>(lastFreedTime - time) / divisor);
    return queue < 0 ? 0 : queue;
}

}  // namespace airport::queued_equipment
