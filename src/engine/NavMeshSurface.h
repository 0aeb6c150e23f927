#pragma once
// What answers the navigation queries: a mesh built with Recast (RecastNavMesh) or the
// straight-line stand-in for tests that are not about navigation. NavMesh holds the current one.
#include "engine/NavMeshPath.h"
#include "engine/Vector3.h"

namespace airport::engine {

class INavMeshSurface {
public:
    virtual ~INavMeshSurface() = default;
    // A path from the walkable point nearest to source to the one nearest to target. Invalid
    // (false, no corners) when either end is off the mesh; partial when target is not reachable:
    // the path then ends at the reachable point nearest to it. True for complete and partial.
    virtual bool CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) const = 0;
    // The walkable point nearest to source within maxDistance (3D).
    virtual bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) const = 0;
    // Whether a point stands on the walkable surface (an agent there can walk).
    virtual bool IsOnNavMesh(Vector3 position) const = 0;
};

// Everything is walkable and every path is the straight segment between its ends. It computes
// no route around anything: it serves tests that need agents and paths but not the mesh.
class StraightLineNavMesh final : public INavMeshSurface {
public:
    bool CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) const override;
    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) const override;
    bool IsOnNavMesh(Vector3) const override { return true; }
};

}  // namespace airport::engine
