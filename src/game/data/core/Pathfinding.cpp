/*
 * Works out where an object is on a polyline at a given time, how long a trip takes, and how to
 * get an agent onto the navigation mesh. Placement first turns elapsed time into a distance with
 * Travelled, then walks the segments to the one containing it and interpolates there. That walk
 * exists in several forms, with lengths kept on the stack, computed on the way or measured
 * beforehand, and a change to the rule in one must be made in the others. Nothing is remembered
 * between calls.
 */
#include "game/data/core/Pathfinding.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <string>

#include "base/Rounding.h"
#include "engine/Debug.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshAgent.h"
#include "engine/Transform.h"

namespace airport {
namespace {

// Saturates instead of casting blindly, because converting a float outside the int64 range is
// undefined behaviour in C++. NaN would pass both limit tests, so it is caught first and gives 0.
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
    // The comparison is strict, so a delta of 0 matches nothing, not even two identical points.
    return std::fabs(a.x - b.x) < delta && std::fabs(a.z - b.z) < delta;
}

float Pathfinding::FlatDistanceTo(engine::Vector3 from, engine::Vector3 to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

int64_t Pathfinding::GetPathDuration(const std::vector<engine::Vector3>& positions, float speed) {
    // Written as a negation so that a NaN speed, for which every comparison is false, also gives
    // 0.
    if (!(speed > 0.0f)) return 0;
    float length = 0.0f;
    for (size_t i = 1; i < positions.size(); ++i) length += engine::Vector3::Distance(positions[i - 1], positions[i]);
    return WholeSeconds(length / speed);
}

int64_t Pathfinding::TimeToGoTo(engine::Vector3 from, engine::Vector3 to, float speed) {
    if (!(speed > 0.0f)) return 0;
    return WholeSeconds(engine::Vector3::Distance(from, to) / speed);
}

namespace {

// A place on a polyline: on the segment from positions[index] to positions[index + 1], with
// fraction running from 0 at its start to 1 at its end.
struct Placement {
    int index;
    float fraction;
};

// Walks the segments to the first whose end lies at or beyond `travelled` (the last one at the
// latest). Lengths are computed as the walk goes: no list is made, the simulation calls this each
// frame for each moving aircraft.
Placement Walk(const std::vector<engine::Vector3>& positions, float travelled) {
    // The path must have at least two points; on an empty one this unsigned subtraction would wrap
    // around. Example with lengths 10 and 20 and travelled 15: the first segment ends at 10, short
    // of 15, so passed becomes 10; the second reaches 30, and (15 - 10) / 20 gives index 1,
    // fraction 0.25.
    const size_t segments = positions.size() - 1;
    float passed = 0.0f;
    for (size_t i = 0; i < segments; ++i) {
        const float length = engine::Vector3::Distance(positions[i], positions[i + 1]);
        // The last segment is taken whatever its end, so a distance beyond the path clamps to the
        // final point. A negative distance stops at the first segment and clamps to its start.
        if (travelled <= passed + length || i + 1 == segments) {
            const float t = length > 0.0f ? std::clamp((travelled - passed) / length, 0.0f, 1.0f) : 0.0f;
            return {static_cast<int>(i), t};
        }
        passed += length;
    }
    return {static_cast<int>(segments) - 1, 1.0f};
}

float TotalLength(const std::vector<engine::Vector3>& positions) {
    float total = 0.0f;
    for (size_t i = 1; i < positions.size(); ++i) total += engine::Vector3::Distance(positions[i - 1], positions[i]);
    return total;
}

// The point at `into` along segment i of the given length (fraction clamped to 0..1; a segment of
// no length gives its start).
engine::Vector3 At(const std::vector<engine::Vector3>& positions, size_t i, float length, float into) {
    const float t = length > 0.0f ? std::clamp(into / length, 0.0f, 1.0f) : 0.0f;
    return engine::Vector3::Lerp(positions[i], positions[i + 1], t);
}

// Not clamped: the result is negative before the start and exceeds total after the end, and the
// walks deal with both. With total 30, start 100, duration 60 and now 130 it is 30 * 30 / 60 = 15.
// The times are subtracted as integers before the cast, since a float cannot hold large timestamps
// to the second.
float Travelled(int64_t now, int64_t startTime, int64_t totalDuration, float total) {
    return totalDuration > 0 ? total * static_cast<float>(now - startTime) / static_cast<float>(totalDuration) : total;
}

}  // namespace

bool Pathfinding::FlatEquals(engine::Vector3 a, engine::Vector3 b) { return EqualsPosition(a, b, 0.01f); }

bool Pathfinding::IsAtSamePosition(const engine::Transform& a, const engine::Transform& b, float delta) {
    return EqualsPosition(a.Position(), b.Position(), delta);
}

std::pair<std::vector<float>, float> Pathfinding::GetTotalDistance(const std::vector<engine::Vector3>& positions) {
    std::pair<std::vector<float>, float> result{{}, 0.0f};
    // The guard keeps the unsigned subtraction from wrapping on an empty path and asking for an
    // enormous reserve.
    if (positions.size() > 1) result.first.reserve(positions.size() - 1);
    for (size_t i = 1; i < positions.size(); ++i) {
        result.first.push_back(engine::Vector3::Distance(positions[i - 1], positions[i]));
        result.second += result.first.back();
    }
    return result;
}

std::pair<int, engine::Vector3> Pathfinding::GetObjectPositionInPath(int64_t now, int64_t startTime, int64_t totalDuration,
                                                                     const std::vector<engine::Vector3>& positions) {
    if (positions.size() < 2) return {0, positions.empty() ? engine::Vector3() : positions.front()};
    // Routes are short: their lengths are kept on the stack for the walk (no allocation, one
    // square root a segment); a longer path computes them again as it walks.
    constexpr size_t kKept = 64;
    // 65 points make 64 segments, which exactly fill the array.
    if (positions.size() <= kKept + 1) {
        float lengths[kKept];
        float total = 0.0f;
        const size_t segments = positions.size() - 1;
        for (size_t i = 0; i < segments; ++i) total += lengths[i] = engine::Vector3::Distance(positions[i], positions[i + 1]);
        const float travelled = Travelled(now, startTime, totalDuration, total);
        float passed = 0.0f;
        for (size_t i = 0; i < segments; ++i) {
            if (travelled <= passed + lengths[i] || i + 1 == segments) {
                const float t = lengths[i] > 0.0f ? std::clamp((travelled - passed) / lengths[i], 0.0f, 1.0f) : 0.0f;
                return {static_cast<int>(i), engine::Vector3::Lerp(positions[i], positions[i + 1], t)};
            }
            passed += lengths[i];
        }
    }
    const Placement at = Walk(positions, Travelled(now, startTime, totalDuration, TotalLength(positions)));
    const size_t i = static_cast<size_t>(at.index);
    return {at.index, engine::Vector3::Lerp(positions[i], positions[i + 1], at.fraction)};
}

std::pair<int, engine::Vector3> Pathfinding::GetObjectPositionInPath(int64_t now, int64_t startTime, int64_t totalDuration,
                                                                     const std::vector<engine::Vector3>& positions,
                                                                     const std::pair<std::vector<float>, float>& measured) {
    const std::vector<float>& lengths = measured.first;
    // Only the count is compared, so a caller that moves points without changing their number must
    // measure the path again.
    if (positions.size() < 2 || lengths.size() != positions.size() - 1)
        return GetObjectPositionInPath(now, startTime, totalDuration, positions);
    const float travelled = Travelled(now, startTime, totalDuration, measured.second);
    const size_t segments = lengths.size();
    float passed = 0.0f;
    // Stops before the last segment, which the final return takes with whatever distance remains;
    // At clamps it to the end point.
    for (size_t i = 0; i + 1 < segments; ++i) {
        if (travelled <= passed + lengths[i]) return {static_cast<int>(i), At(positions, i, lengths[i], travelled - passed)};
        passed += lengths[i];
    }
    return {static_cast<int>(segments - 1), At(positions, segments - 1, lengths[segments - 1], travelled - passed)};
}

int Pathfinding::PlaceObjectInPath(engine::Transform& object, int64_t now, int64_t startTime, int64_t totalDuration,
                                   const std::vector<engine::Vector3>& positions) {
    if (positions.size() < 2) {
        if (!positions.empty()) object.SetPosition(positions.front());
        return 0;
    }
    const float total = TotalLength(positions);
    // Truncated before the walk, so the object moves in whole-unit steps: 15.8 travelled places it
    // at 15.
    const float travelled = std::trunc(Travelled(now, startTime, totalDuration, total));
    engine::Debug::Log("Total distance is " + std::to_string(total));
    // A path of no length counts as complete, which also avoids dividing by zero.
    engine::Debug::Log("Path progress is " + std::to_string(total > 0.0f ? travelled / total * 100.0f : 100.0f) + "%");
    engine::Debug::Log("Current distance is " + std::to_string(travelled));
    const Placement at = Walk(positions, travelled);
    engine::Debug::Log("Current Percentage On Segment " + std::to_string(at.index) + " : " + std::to_string(at.fraction));
    const size_t i = static_cast<size_t>(at.index);
    object.SetPosition(engine::Vector3::Lerp(positions[i], positions[i + 1], at.fraction));
    return at.index;
}

float Pathfinding::GetRemainingDistance(const engine::NavMeshAgent& agent) {
    const float own = agent.RemainingDistance();
    // Infinity and NaN both fail this test and lead to the corners. A single corner sums to 0; an
    // empty list falls to the straight line, which takes no account of obstacles.
    if (std::isfinite(own)) return own;
    const std::vector<engine::Vector3>& corners = agent.Path().Corners();
    if (!corners.empty()) {
        float sum = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) sum += engine::Vector3::Distance(corners[i - 1], corners[i]);
        return sum;
    }
    return engine::Vector3::Distance(agent.Position(), agent.Destination());
}

bool Pathfinding::WarpToClosestNavmeshPosition(engine::Transform& passenger, engine::NavMeshAgent& agent, engine::Vector3 position) {
    // A wider search runs only after the narrower ones have failed: a point 7 units from the mesh
    // is missed at radius 1 and found at 10.
    for (const float radius : kWarpRadii) {
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(position, hit, radius, engine::NavMesh::AllAreas)) continue;
        // The transform is put on the mesh before the agent is enabled, so that the agent does not
        // start off it; the warp then sets the agent to the same point.
        passenger.SetPosition(hit.position);
        agent.SetEnabled(true);
        agent.Warp(hit.position);
        return true;
    }
    engine::Debug::LogError("Could not find NavMesh!");
    return false;
}

}  // namespace airport
