#pragma once
// A passenger's navigation destination, zero until the journey sets one, and the path taken from
// the shared store (PathHolder) when the walk runs from one exact point to another. The scene
// object hands it to its navigation agent each frame (RefreshAgent); a cached path that does not
// start where the agent stands is reached first by a straight slide with the agent off.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/NavMeshPath.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport {

namespace engine {
class NavMeshAgent;
}

class DestinationQuery {
public:
    engine::Vector3 Destination() const { return _destination; }
    // The agent has not been given the current destination yet.
    bool DestinationChanged() const { return _destinationChanged; }
    // The cached path for the current destination; null when the agent computes its own.
    const std::shared_ptr<const engine::NavMeshPath>& NextPath() const { return _nextPath; }
    bool UsePath() const { return _nextPath != nullptr; }

    // Sets the destination; with useCache the path from origin is taken from the store. False
    // (and nothing changed) when the destination is the current one (squared difference below
    // 1e-10).
    bool ChangeDestination(engine::Vector3 origin, engine::Vector3 destination, bool useCache);
    void RefreshNextPathFromCache(engine::Vector3 origin, engine::Vector3 destination);

    // Called by the scene object each frame: true when the agent was given a new route now.
    bool RefreshAgent(engine::NavMeshAgent& agent, int32_t uniqueId);
    // Hands the cached path to the agent; a refused or invalid one is computed afresh next frame.
    void TryToSetPath(engine::NavMeshAgent& agent, int32_t uniqueId);
    // The straight slide to the cached path's first corner is over.
    void AfterMoveTowards(engine::NavMeshAgent& agent, int32_t passengerUniqueId);

    // Corners of the last path computed on the spot for the agent.
    std::vector<engine::Vector3> ManualCorners;
    // The scene object slides straight to MovingTowardsDestination (x, z) with its agent off.
    bool CurrentlyMovingTowards = false;
    std::optional<engine::Vector2> MovingTowardsDestination;

private:
    // Forgets the cache so that the next RefreshAgent computes the path on the spot.
    void ForceFreshComputation();

    engine::Vector3 _destination;
    bool _destinationChanged = false;
    std::shared_ptr<const engine::NavMeshPath> _nextPath;
};

}  // namespace airport
