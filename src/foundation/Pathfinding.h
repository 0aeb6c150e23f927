#pragma once
// Closed-form travel along straight polylines, for the offline placement of vehicles: how long a
// drive lasts at a speed and where an object is on it at a time.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Vector3.h"

namespace airport {

class Pathfinding {
public:
    // Total 3D length / speed in whole seconds (nearest, halves to even); fewer than two points
    // have no length. A speed that is not positive gives 0 (nothing to time).
    static int64_t GetPathDuration(const std::vector<engine::Vector3>& positions, float speed);
    // Straight 3D distance / speed, as above.
    static int64_t TimeToGoTo(engine::Vector3 from, engine::Vector3 to, float speed);
    // (segment index, position) at the fraction (now - startTime) / totalDuration of the path's
    // length: the first segment whose end lies at or beyond that distance, the position
    // interpolated on it with the fraction clamped to [0, 1]. A time outside the drive, a
    // duration that is not positive or a path without length give its nearer end.
    static std::pair<int, engine::Vector3> GetObjectPositionInPath(int64_t now, int64_t startTime, int64_t totalDuration,
                                                                   const std::vector<engine::Vector3>& positions);
};

}  // namespace airport
