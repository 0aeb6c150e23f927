#pragma once
// The arithmetic of the queue estimates, shared by every queued equipment: ground and 3D walking
// times, the whole-number conversions (nearest, halves to even; truncation for a service time),
// each saturating at the 32-bit limits so that no configured value can overflow them.
#include <cstdint>

#include "engine/Vector3.h"

namespace airport::queued_equipment {

// Horizontal distance (x and z only).
float FlatDistance(engine::Vector3 from, engine::Vector3 to);
float SquaredDistance(engine::Vector3 from, engine::Vector3 to);
// Nearest whole number, halves to even; NaN gives 0, beyond the 32-bit range its limit.
int32_t RoundToInt32(float value);
// Toward zero; NaN gives 0, beyond the 32-bit range its limit.
int32_t TruncateToInt32(float value);
// 3D distance / speed in whole seconds (nearest, halves to even); 0 for a speed that is not positive.
int32_t TimeToGoTo(engine::Vector3 from, engine::Vector3 to, float speed);
// Seconds at a service position for a speed in passengers per minute: 1 / speed × 60, truncated.
// A speed that is not positive (never loaded so) gives the longest time.
int32_t ServiceSeconds(float passengersPerMinute);
// Weight of a neighbour desk at squared distance d²: 6 / d², kept when above 0.1 (d² below 60);
// 0 for one that is not a neighbour or stands on the same spot (no finite weight).
float NeighbourWeight(float squaredDistance);
// max(0, (lastFreedTime − time) / averageProcessTime) to the nearest whole number, halves to
// even; 0 when lastFreedTime is unset (0). A process time below one second counts as one.
int32_t QueueFromWaitingTime(int64_t lastFreedTime, int64_t time, int32_t averageProcessTime);

}  // namespace airport::queued_equipment
