#include "game/data/core/Pathfinding.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Rounding.h"

namespace airport {
namespace {

int64_t WholeSeconds(float seconds) {
    if (std::isnan(seconds)) return 0;
    const float rounded = Rounding::Round(seconds);
    constexpr float kLimit = 9.2233715e18f;  // the largest float below 2^63
    if (rounded >= kLimit) return std::numeric_limits<int64_t>::max();
    if (rounded <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rounded);
}

}  // namespace

bool Pathfinding::EqualsPosition(engine::Vector3 a, engine::Vector3 b, float delta) {
    return std::fabs(a.x - b.x) < delta && std::fabs(a.z - b.z) < delta;
}

float Pathfinding::FlatDistanceTo(engine::Vector3 from, engine::Vector3 to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

int64_t Pathfinding::GetPathDuration(const std::vector<engine::Vector3>& positions, float speed) {
    if (!(speed > 0.0f)) return 0;
    float length = 0.0f;
    for (size_t i = 1; i < positions.size(); ++i) length += engine::Vector3::Distance(positions[i - 1], positions[i]);
    return WholeSeconds(length / speed);
}

int64_t Pathfinding::TimeToGoTo(engine::Vector3 from, engine::Vector3 to, float speed) {
    if (!(speed > 0.0f)) return 0;
    return WholeSeconds(engine::Vector3::Distance(from, to) / speed);
}

std::pair<int, engine::Vector3> Pathfinding::GetObjectPositionInPath(int64_t now, int64_t startTime, int64_t totalDuration,
                                                                     const std::vector<engine::Vector3>& positions) {
    if (positions.size() < 2) return {0, positions.empty() ? engine::Vector3() : positions.front()};
    std::vector<float> lengths;
    lengths.reserve(positions.size() - 1);
    float total = 0.0f;
    for (size_t i = 1; i < positions.size(); ++i) {
        lengths.push_back(engine::Vector3::Distance(positions[i - 1], positions[i]));
        total += lengths.back();
    }
    const float covered = totalDuration > 0 ? total * static_cast<float>(now - startTime) / static_cast<float>(totalDuration) : total;
    float segmentStart = 0.0f;
    for (size_t i = 0; i < lengths.size(); ++i) {
        const float segmentEnd = segmentStart + lengths[i];
        if (segmentEnd >= covered || i + 1 == lengths.size()) {
            const float fraction = lengths[i] > 0.0f ? std::clamp((covered - segmentStart) / lengths[i], 0.0f, 1.0f) : 1.0f;
            return {static_cast<int>(i), engine::Vector3::Lerp(positions[i], positions[i + 1], fraction)};
        }
        segmentStart = segmentEnd;
    }
    return {static_cast<int>(lengths.size()) - 1, positions.back()};
}

}  // namespace airport
