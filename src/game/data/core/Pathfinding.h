#pragma once
// The position and travel-time arithmetic of the aircraft and vehicles: horizontal arrival tests,
// straight and polyline travel times in whole game seconds (nearest, halves to even) and the point
// reached on a polyline travelled at constant speed.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport::engine {
class NavMeshAgent;
class Transform;
}  // namespace airport::engine

namespace airport {

class Pathfinding {
public:
    // The warp's searches of the navigation mesh, nearest first.
    static constexpr float kWarpRadii[3] = {1.0f, 10.0f, 50.0f};

    // x and z both differ by less than 0.01.
    static bool FlatEquals(engine::Vector3 a, engine::Vector3 b);
    // EqualsPosition of the two transforms' world positions.
    static bool IsAtSamePosition(const engine::Transform& a, const engine::Transform& b, float delta);
    // (x, z).
    static engine::Vector2 ToVector2(engine::Vector3 point) { return {point.x, point.z}; }
    // The 3D lengths of the path's segments, in order, and their sum.
    static std::pair<std::vector<float>, float> GetTotalDistance(const std::vector<engine::Vector3>& positions);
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
    // The same placement over the lengths GetTotalDistance measured for this path, which a caller
    // that keeps a route keeps beside it: no segment is measured again. Lengths that do not fit
    // the path (another count of segments) are not used; the path is measured instead.
    static std::pair<int, engine::Vector3> GetObjectPositionInPath(int64_t now, int64_t startTime, int64_t totalDuration,
                                                                   const std::vector<engine::Vector3>& positions,
                                                                   const std::pair<std::vector<float>, float>& measured);
    // The same placement with the travelled distance truncated to whole units; moves the transform
    // there and gives the segment index. Logs four debug lines a call (total, progress, distance,
    // fraction on the segment). Nothing in the game calls it; the simulation places by
    // GetObjectPositionInPath.
    static int PlaceObjectInPath(engine::Transform& object, int64_t now, int64_t startTime, int64_t totalDuration,
                                 const std::vector<engine::Vector3>& positions);
    // The agent's own remaining distance when finite; else the sum of its path's corner-to-corner
    // distances; else the straight distance from the agent to its path's end.
    static float GetRemainingDistance(const engine::NavMeshAgent& agent);
    // Puts a passenger (its transform and navigation agent) on the mesh near the position: the
    // nearest walkable point within 1, else 10, else 50 units; the transform moves there, the
    // agent is enabled and warped. When all three fail: "Could not find NavMesh!" and nothing moves.
    static bool WarpToClosestNavmeshPosition(engine::Transform& passenger, engine::NavMeshAgent& agent, engine::Vector3 position);
    static bool EnableAndWarp(engine::Transform& passenger, engine::NavMeshAgent& agent, engine::Vector3 position) {
        return WarpToClosestNavmeshPosition(passenger, agent, position);
    }
};

}  // namespace airport
