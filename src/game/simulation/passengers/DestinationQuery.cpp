/*
 * Keeps one passenger's pending destination and turns it into a route on the navigation agent.
 * ChangeDestination records the target and raises _destinationChanged; the next RefreshAgent
 * lowers it and hands over the stored path, starts a slide to that path's first corner, or
 * computes a path on the spot. When a slide ends, AfterMoveTowards hands over the stored path that
 * was waiting.
 */
#include "game/simulation/passengers/DestinationQuery.h"

#include "engine/NavMesh.h"
#include "engine/NavMeshAgent.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/simulation/passengers/PathHolder.h"

namespace airport {

bool DestinationQuery::ChangeDestination(engine::Vector3 origin, engine::Vector3 destination, bool useCache) {
    if ((destination - _destination).SqrMagnitude() < 1e-10f) return false;
    _destinationChanged = true;
    _destination = destination;
    if (useCache)
        RefreshNextPathFromCache(origin, destination);
    else
        _nextPath = nullptr;
    return true;
}

void DestinationQuery::RefreshNextPathFromCache(engine::Vector3 origin, engine::Vector3 destination) {
    _nextPath = PathHolder::Instance().GetOrCreatePath(origin, destination);
}

namespace {

constexpr int kAllAreas = -1;

bool SameGroundPoint(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

}  // namespace

bool DestinationQuery::RefreshAgent(engine::NavMeshAgent& agent, int32_t uniqueId) {
    // With no new destination the agent is left alone, unless it is enabled and its path is
    // invalid: then the flag is raised again and the route is computed on the next call, not in
    // this one.
    if (!_destinationChanged) {
        if (agent.Enabled() && agent.PathStatus() == engine::NavMeshPathStatus::PathInvalid) ForceFreshComputation();
        return false;
    }
    _destinationChanged = false;
    const engine::Vector3 position = agent.Position();
    const engine::Vector2 ground{position.x, position.z};
    if (_nextPath) {
        if (_nextPath->Corners().empty()) {
            DebugUtils::ReportIssue(PathfindingIndexOutOfBoundsException(
                DebugUtils::CreateDebugMessage(PathfindingIndexOutOfBoundsException::RefreshAgentReason(
                    engine::NavMeshPathStatusName(_nextPath->Status()), ground.ToString(), _destination.ToString()))));
            return false;
        }
        const engine::Vector3 first = _nextPath->Corners().front();
        // Only x and z are compared, so a difference in height alone does not start a slide.
        if (SameGroundPoint(ground, {first.x, first.z})) {
            agent.SetEnabled(true);
            MovingTowardsDestination.reset();
            CurrentlyMovingTowards = false;
            TryToSetPath(agent, uniqueId);
            return true;
        }
        agent.SetEnabled(false);
        CurrentlyMovingTowards = true;
        MovingTowardsDestination = engine::Vector2{first.x, first.z};
        return true;
    }
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(position, _destination, kAllAreas, path);
    agent.SetPath(path);
    ManualCorners = path.Corners();
    return true;
}

void DestinationQuery::TryToSetPath(engine::NavMeshAgent& agent, int32_t) {
    if (_nextPath && agent.SetPath(*_nextPath) && _nextPath->Status() != engine::NavMeshPathStatus::PathInvalid) return;
    ForceFreshComputation();
}

void DestinationQuery::AfterMoveTowards(engine::NavMeshAgent& agent, int32_t passengerUniqueId) {
    MovingTowardsDestination.reset();
    CurrentlyMovingTowards = false;
    TryToSetPath(agent, passengerUniqueId);
}

void DestinationQuery::ForceFreshComputation() {
    const engine::Vector3 destination = _destination;
    // Zeroing the field first makes the same target count as a new one; otherwise
    // ChangeDestination would return early. The zero origin passed below is not used, because the
    // cache is off.
    _destination = engine::Vector3();
    ChangeDestination(engine::Vector3(), destination, false);
}

}  // namespace airport
