#pragma once
// The airport's store of walking paths between fixed points (desk points, warp points, entries):
// each path is computed once over the navigation mesh and shared by every passenger who walks
// between the same two points. Keyed by the two points on the ground (x and z; heights take no
// part). At most MaximumKeys paths: a request that finds the store full empties it first. The
// building grid empties it when the walkable area changes (ClearPaths). A pair of points with no
// complete path is remembered for the rest of the frame (on the same mesh): the many passengers
// who ask for it in one frame get the same answer without the search. Main thread only.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/NavMeshPath.h"
#include "engine/Vector3.h"

namespace airport {

class PathHolder {
public:
    static constexpr int MaximumKeys = 5000;

    static PathHolder& Instance();

    // The stored path between the two points, computed and stored when absent. None when the
    // mesh gives no complete path (nothing stored). Between two points on the mesh that is logged
    // once as "Invalid path: ..." (until the store is cleared); with an end off the mesh (the
    // apron) it is the expected straight walk and logs nothing.
    std::shared_ptr<const engine::NavMeshPath> GetOrCreatePath(engine::Vector3 origin, engine::Vector3 destination);
    // A new path over all areas, or none when the mesh gives none with at least one corner.
    // Nothing is stored.
    std::shared_ptr<const engine::NavMeshPath> CreatePath(engine::Vector3 origin, engine::Vector3 destination) const;
    void ClearPaths();
    size_t Count() const { return _paths.size(); }

private:
    struct Key {
        float originX, originZ, destinationX, destinationZ;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    std::unordered_map<Key, std::shared_ptr<const engine::NavMeshPath>, KeyHash> _paths;
    // Pairs found without a complete path in frame _failedFrame on the surface _failedSurface.
    std::unordered_set<Key, KeyHash> _failed;
    int _failedFrame = -1;
    const void* _failedSurface = nullptr;
    std::unordered_set<Key, KeyHash> _reportedInvalid;  // pairs on the mesh already logged as invalid
};

}  // namespace airport
