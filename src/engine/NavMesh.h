#pragma once
// The navigation mesh of the running scene, as the engine offers it: path computation and the
// nearest walkable point, over a surface set by whoever builds the walkable floor. Without a
// surface every query fails (no path, no point). One walkable area exists (bit 0 of a mask).
#include <functional>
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

    // A surface still being made elsewhere (a worker thread): `finish(true)` waits for it and hands
    // it over (SetSurface). It runs once, on the main thread, when anything first needs the surface
    // (a query, Surface, SetSurface) or at FinishPendingSurface, so every reader sees the surface as
    // if it had been set at once; a pending one before it is finished first. RemoveAllNavMeshData
    // and the runtime reset run `finish(false)`: wait for the work and drop it.
    static void SetPendingSurface(std::function<void(bool handOver)> finish);
    static void FinishPendingSurface();
    static bool HasPendingSurface();
};

}  // namespace airport::engine
