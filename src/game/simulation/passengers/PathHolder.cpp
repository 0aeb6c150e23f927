#include "game/simulation/passengers/PathHolder.h"

#include <bit>
#include <cstdint>
#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/NavMesh.h"
#include "engine/Time.h"
#include "engine/Vector2.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"

namespace airport {

namespace {

const RuntimeReset kReset("simulation.PathHolder", [] { PathHolder::Instance().ClearPaths(); });

std::string Ground(engine::Vector3 v) { return engine::Vector2(v.x, v.z).ToString(); }

}  // namespace

PathHolder& PathHolder::Instance() {
    static PathHolder instance;
    return instance;
}

size_t PathHolder::KeyHash::operator()(const Key& key) const {
    // Adding 0 makes -0 and +0 one key, as they compare equal.
    uint64_t h = 1469598103934665603ull;
    for (float f : {key.originX, key.originZ, key.destinationX, key.destinationZ}) {
        h ^= std::bit_cast<uint32_t>(f + 0.0f);
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h);
}

std::shared_ptr<const engine::NavMeshPath> PathHolder::CreatePath(engine::Vector3 origin,
                                                                  engine::Vector3 destination) const {
    auto path = std::make_shared<engine::NavMeshPath>();
    engine::NavMesh::CalculatePath(origin, destination, engine::NavMesh::AllAreas, *path);
    if (path->Corners().empty()) return nullptr;
    return path;
}

std::shared_ptr<const engine::NavMeshPath> PathHolder::GetOrCreatePath(engine::Vector3 origin,
                                                                       engine::Vector3 destination) {
    // At most one retry: an entry without corners is evicted, so the second lookup misses.
    for (;;) {
        if (_paths.size() >= static_cast<size_t>(MaximumKeys)) _paths.clear();
        const Key key{origin.x, origin.z, destination.x, destination.z};
        auto found = _paths.find(key);
        if (found == _paths.end()) {
            const int frame = engine::Time::FrameCount();
            const void* surface = engine::NavMesh::Surface();
            if (frame != _failedFrame || surface != _failedSurface) {
                _failed.clear();
                _failedFrame = frame;
                _failedSurface = surface;
            }
            // A pair already found without a path this frame is not searched again.
            const bool failedThisFrame = _failed.count(key) > 0;
            std::shared_ptr<const engine::NavMeshPath> path = failedThisFrame ? nullptr : CreatePath(origin, destination);
            if (!path || path->Status() != engine::NavMeshPathStatus::PathComplete) {
                if (!failedThisFrame) _failed.insert(key);
                // An end off the mesh is a walk over the apron, which the passenger's view makes in
                // a straight line: expected, so nothing is logged. Between two points of the mesh a
                // missing or partial path is a fault of the floor, logged once per pair of points.
                if (!failedThisFrame && !_reportedInvalid.count(key) && engine::NavMesh::IsOnNavMesh(origin) &&
                    engine::NavMesh::IsOnNavMesh(destination)) {
                    _reportedInvalid.insert(key);
                    engine::Debug::LogError("Invalid path: " + Ground(origin) + ", " + Ground(destination));
                }
                return nullptr;
            }
            _paths.emplace(key, path);
            return path;
        }
        if (found->second && !found->second->Corners().empty()) return found->second;
        const engine::NavMeshPathStatus status =
            found->second ? found->second->Status() : engine::NavMeshPathStatus::PathInvalid;
        DebugUtils::ReportIssue(PathfindingIndexOutOfBoundsException(
            DebugUtils::CreateDebugMessage(PathfindingIndexOutOfBoundsException::NoCornerReason(
                engine::NavMeshPathStatusName(status), Ground(origin), Ground(destination)))));
        _paths.erase(found);
    }
}

void PathHolder::ClearPaths() {
    _paths.clear();
    _failed.clear();
    _reportedInvalid.clear();
}

}  // namespace airport
