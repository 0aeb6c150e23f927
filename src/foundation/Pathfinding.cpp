#include "foundation/Pathfinding.h"

#include <algorithm>

#include "base/Rounding.h"

namespace airport {
namespace {

float PathLength(const std::vector<engine::Vector3>& positions) {
    float length = 0.0f;
    for (size_t i = 1; i < positions.size(); ++i) length += engine::Vector3::Distance(positions[i - 1], positions[i]);
    return length;
}

}  // namespace

int64_t Pathfinding::GetPathDuration(const std::vector<engine::Vector3>& positions, float speed) {
    return Rounding::RoundToInt64(PathLength(positions) / speed);
}

std::pair<int, engine::Vector3> Pathfinding::GetObjectPositionInPath(int64_t now, int64_t startTime, int64_t totalDuration,
                                                                     const std::vector<engine::Vector3>& positions) {
    if (positions.empty()) return {0, engine::Vector3::zero()};
    if (positions.size() == 1) return {0, positions.front()};
    const float total = PathLength(positions);
    const float covered = totalDuration <= 0 ? total
                                             : total * static_cast<float>(now - startTime) / static_cast<float>(totalDuration);
    float segmentStart = 0.0f;
    const int lastSegment = static_cast<int>(positions.size()) - 2;
    for (int segment = 0; segment <= lastSegment; ++segment) {
        const engine::Vector3 from = positions[static_cast<size_t>(segment)];
        const engine::Vector3 to = positions[static_cast<size_t>(segment) + 1];
        const float length = engine::Vector3::Distance(from, to);
        const float segmentEnd = segmentStart + length;
        if (segmentEnd >= covered || segment == lastSegment) {
            const float fraction = length > 0.0f ? std::clamp((covered - segmentStart) / length, 0.0f, 1.0f) : 1.0f;
            return {segment, engine::Vector3::Lerp(from, to, fraction)};
        }
        segmentStart = segmentEnd;
    }
    return {lastSegment, positions.back()};
}

}  // namespace airport
