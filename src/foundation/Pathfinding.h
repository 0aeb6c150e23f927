#pragma once
// Travel along straight polylines of world positions: how long a path takes at a speed, and where
// an object travelling it at constant speed is at a given time. The offline steps use these to
// time and place aircraft without frames. Other path helpers of the same family (position tests,
// flat distances) join here when their callers need them.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Vector3.h"

namespace airport {

class Pathfinding {
public:
    // The polyline's total length divided by speed, in single precision, rounded to the nearest
    // whole game second (halves to even). Fewer than two positions give a length of 0. A speed
    // that makes the time infinite or not a number throws std::overflow_error.
    static int64_t GetPathDuration(const std::vector<engine::Vector3>& positions, float speed);

    // Where an object is at `now` that left positions[0] at startTime and covers the whole
    // polyline in totalDuration at constant speed: (segment index, position). The covered distance
    // is the total length × (now − startTime) / totalDuration; the segment is the first whose end
    // lies at or beyond it (0 = the first), and the position is interpolated on it with the
    // fraction clamped to [0, 1]. Past the end: the last segment's end. A zero duration counts as
    // the whole path covered. A single position gives (0, that position); none gives (0, origin).
    static std::pair<int, engine::Vector3> GetObjectPositionInPath(int64_t now, int64_t startTime, int64_t totalDuration,
                                                                   const std::vector<engine::Vector3>& positions);
};

}  // namespace airport
