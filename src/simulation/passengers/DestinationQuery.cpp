/*
 * Keeps the destination, its changed flag and the cached path in step.
 */
#include "simulation/passengers/DestinationQuery.h"

#include "simulation/passengers/PathHolder.h"

namespace airport {

bool DestinationQuery::ChangeDestination(engine::Vector3 origin, engine::Vector3 destination, bool useCache) {
    // The limit applies to the squared distance, so a shift under 0.00001 is ignored: 0.000001
    // squared is 1e-12, below 1e-10.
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

}  // namespace airport
