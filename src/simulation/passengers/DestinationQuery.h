#pragma once
// A passenger's navigation destination, zero until the journey sets one, and the path taken from
// the shared store (PathHolder) when the walk runs from one exact point to another. The scene
// side's agent hand-over (RefreshAgent, TryToSetPath, AfterMoveTowards and the straight slide to a
// cached path's first corner) comes with the passenger's scene object.
#include <memory>

#include "engine/NavMeshPath.h"
#include "engine/Vector3.h"

namespace airport {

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

private:
    engine::Vector3 _destination;
    bool _destinationChanged = false;
    std::shared_ptr<const engine::NavMeshPath> _nextPath;
};

}  // namespace airport
