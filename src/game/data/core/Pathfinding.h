#pragma once
// The position and travel-time arithmetic of the aircraft and vehicles: horizontal arrival tests,
// straight and polyline travel times in whole game seconds (nearest, halves to even) and the point
// reached on a polyline travelled at constant speed.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Vector3.h"

namespace airport {

class Pathfinding {
public:
    // |a.x - b.x| < delta and |a.z - b.z| < delta; the height is ignored.
    static bool EqualsPosition(engine::Vector3 a, engine::Vector3 b, float delta);
    // sqrt(dx² + dz²).
    static float FlatDistanceTo(engine::Vector3 from, engine::Vector3 to);
    // The polyline's length / speed; fewer than two points have no length. A speed that is not
    // positive gives 0 (the content pack refuses such speeds), and a time beyond the 64-bit range
    // its limit.
    static int64_t GetPathDuration(const std::vector<engine::Vector3>& positions, float speed);
    // The straight 3D distance / speed, as GetPathDuration.
    static int64_t TimeToGoTo(engine::Vector3 from, engine::Vector3 to, float speed);
    // (segment index, position) on the polyline travelled at constant speed from startTime so that
    // its whole length takes totalDuration: the first segment whose end lies at or beyond the
    // distance covered, the position interpolated on it (fraction clamped to 0..1). A path without
    // a segment gives (0, its only point or the origin); a duration that is not positive, the end.
    static std::pair<int, engine::Vector3> GetObjectPositionInPath(int64_t now, int64_t startTime, int64_t totalDuration,
                                                                   const std::vector<engine::Vector3>& positions);
};

}  // namespace airport
