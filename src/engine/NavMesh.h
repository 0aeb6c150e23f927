#pragma once
// The navigation mesh of the running scene, as the engine offers it: path computation and the
// nearest walkable point, over a surface set by whoever builds the walkable floor. Without a
// surface every query fails (no path, no point). One walkable area exists (bit 0 of a mask).
#include <memory>

#include "engine/NavMeshPath.h"
#include "engine/NavMeshSurface.h"
#include "engine/Vector3.h"

namespace airport::engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 1;  // the mask bit of the one walkable area

    // True when a complete or partial path was found (see INavMeshSurface::CalculatePath).
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    static bool IsOnNavMesh(Vector3 position);

    static void SetSurface(std::shared_ptr<const INavMeshSurface> surface);
    static const INavMeshSurface* Surface();
    static void RemoveAllNavMeshData();
};

}  // namespace airport::engine
