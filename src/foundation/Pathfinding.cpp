/*
 * Times travel along polylines and places an object on them by the share of time elapsed. Lengths
 * are summed in double and narrowed to float only for the final rounding or interpolation. A
 * position depends just on its arguments, so it can be computed for any moment without stepping
 * through earlier ones.
 */
#include "foundation/Pathfinding.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"

namespace airport {

namespace {
double Length(engine::Vector3 a, engine::Vector3 b) {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double dz = static_cast<double>(b.z) - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int64_t Seconds(double length, float speed) {
    // Written as a negation so that a NaN speed also gives 0.
    if (!(speed > 0.0f)) return 0;
    // 100 units at speed 8 take 12.5 seconds, which becomes 12. Very long times stop at the
    // int32_t limit.
    return static_cast<int64_t>(Rounding::SaturateToInt32(static_cast<double>(Rounding::Round(static_cast<float>(length / speed)))));
}
}  // namespace

int64_t Pathfinding::GetPathDuration(const std::vector<engine::Vector3>& positions, float speed) {
    double total = 0.0;
    for (size_t i = 1; i < positions.size(); ++i) total += Length(positions[i - 1], positions[i]);
    // Rounded once on the total: two legs of 2.4 seconds give 5, where rounding each leg would
    // give 4.
    return Seconds(total, speed);
}

int64_t Pathfinding::TimeToGoTo(engine::Vector3 from, engine::Vector3 to, float speed) { return Seconds(Length(from, to), speed); }

std::pair<int, engine::Vector3> Pathfinding::GetObjectPositionInPath(int64_t now, int64_t startTime, int64_t totalDuration,
                                                                     const std::vector<engine::Vector3>& positions) {
    if (positions.empty()) return {0, engine::Vector3()};
    if (positions.size() == 1) return {0, positions.front()};
    double total = 0.0;
    for (size_t i = 1; i < positions.size(); ++i) total += Length(positions[i - 1], positions[i]);
    // Without a positive duration the drive counts as finished, which also avoids dividing by
    // zero.
    double fraction = totalDuration > 0 ? static_cast<double>(now - startTime) / static_cast<double>(totalDuration) : 1.0;
    fraction = std::clamp(fraction, 0.0, 1.0);
    const double covered = total * fraction;
    double walked = 0.0;
    const int lastSegment = static_cast<int>(positions.size()) - 2;
    for (int segment = 0; segment <= lastSegment; ++segment) {
        const engine::Vector3 a = positions[static_cast<size_t>(segment)];
        const engine::Vector3 b = positions[static_cast<size_t>(segment) + 1];
        const double length = Length(a, b);
        // For points (0,0,0), (10,0,0), (10,0,30) and half the time, covered is 20 of 40. Segment
        // 0 ends at 10, so segment 1 is taken with t = 10 / 30, about (10,0,10). The last segment
        // is accepted regardless, in case rounding leaves the sum just short.
        if (walked + length >= covered || segment == lastSegment) {
            // A segment without length would give 0 / 0; its end is used instead.
            const double t = length > 0.0 ? std::clamp((covered - walked) / length, 0.0, 1.0) : 1.0;
            const auto f = static_cast<float>(t);
            return {segment, engine::Vector3(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f)};
        }
        walked += length;
    }
    return {lastSegment, positions.back()};
}

}  // namespace airport
