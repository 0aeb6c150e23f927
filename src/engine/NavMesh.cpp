/*
 * Holds one shared surface and at most one deferred hand-over, and answers path and point queries
 * from them. Queries fetch the surface through Surface(), which runs a waiting hand-over first, so
 * even a plain query can replace the current surface. Arguments are screened here before the
 * surface sees them. StraightLineNavMesh is a surface without obstacles that joins any two finite
 * points directly.
 */
#include "engine/NavMesh.h"

#include <cmath>

#include "base/RuntimeRegistry.h"

namespace airport::engine {

namespace {

// A local static is built on first use, so it exists even when a static initialiser elsewhere gets
// here early.
std::shared_ptr<const INavMeshSurface>& CurrentSurface() {
    static std::shared_ptr<const INavMeshSurface> surface;
    return surface;
}

std::function<void(bool)>& PendingSurface() {
    static std::function<void(bool)> finish;
    return finish;
}

// Taken out first: the hand-over itself calls SetSurface.
void RunPending(bool handOver) {
    // A moved-from std::function is in an unspecified state, so the slot is emptied explicitly.
    // Otherwise the nested SetSurface could find it still pending and run it again.
    std::function<void(bool)> finish = std::move(PendingSurface());
    PendingSurface() = nullptr;
    if (finish) finish(handOver);
}

const RuntimeReset kReset("engine.NavMesh", [] {
    RunPending(false);  // joins the worker; what it made is dropped with the scene
    CurrentSurface().reset();
});

// AllAreas (-1) has every bit set and passes; a mask of 2 gives 2 & 1 = 0, and the query fails
// without asking the surface.
bool Walkable(int areaMask) { return (areaMask & NavMesh::WalkableArea) != 0; }

}  // namespace

std::string_view NavMeshPathStatusName(NavMeshPathStatus status) {
    switch (status) {
        case NavMeshPathStatus::PathComplete: return "PathComplete";
        case NavMeshPathStatus::PathPartial: return "PathPartial";
        case NavMeshPathStatus::PathInvalid: return "PathInvalid";
    }
    return "PathInvalid";
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    // Cleared before the checks, so a query refused here does not leave the caller with the
    // corners of an earlier path.
    path.ClearCorners();
    const INavMeshSurface* surface = Surface();
    if (!surface || !Walkable(areaMask)) return false;
    return surface->CalculatePath(sourcePosition, targetPosition, path);
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    const INavMeshSurface* surface = Surface();
    // Written as a negated >= so that a NaN distance is refused along with negative ones; 0 is
    // allowed.
    if (!surface || !Walkable(areaMask) || !(maxDistance >= 0.0f)) return false;
    return surface->SamplePosition(sourcePosition, hit, maxDistance);
}

bool NavMesh::IsOnNavMesh(Vector3 position) {
    const INavMeshSurface* surface = Surface();
    return surface && surface->IsOnNavMesh(position);
}

void NavMesh::SetSurface(std::shared_ptr<const INavMeshSurface> surface) {
    FinishPendingSurface();  // an older surface being made never lands over this one
    CurrentSurface() = std::move(surface);
}

// The pointer is borrowed: CurrentSurface keeps the object alive only until the surface is
// replaced or removed, so fetch it anew instead of storing it.
const INavMeshSurface* NavMesh::Surface() {
    if (PendingSurface()) FinishPendingSurface();
    return CurrentSurface().get();
}

void NavMesh::RemoveAllNavMeshData() {
    RunPending(false);
    CurrentSurface().reset();
}

void NavMesh::SetPendingSurface(std::function<void(bool)> finish) {
    // Finishes the older hand-over before its slot is overwritten; otherwise that function would
    // be destroyed without ever having run.
    RunPending(true);
    PendingSurface() = std::move(finish);
}

void NavMesh::FinishPendingSurface() { RunPending(true); }

bool NavMesh::HasPendingSurface() { return static_cast<bool>(PendingSurface()); }

bool StraightLineNavMesh::CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) const {
    if (!std::isfinite(source.x) || !std::isfinite(source.y) || !std::isfinite(source.z) || !std::isfinite(target.x) ||
        !std::isfinite(target.y) || !std::isfinite(target.z)) {
        path.ClearCorners();
        return false;
    }
    path.Set({source, target}, NavMeshPathStatus::PathComplete);
    return true;
}

// The distance limit is ignored, since a finite point is its own nearest point at distance 0. On
// failure the hit is left as the caller passed it.
bool StraightLineNavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float) const {
    if (!std::isfinite(source.x) || !std::isfinite(source.y) || !std::isfinite(source.z)) return false;
    hit = NavMeshHit{source, 0.0f, true};
    return true;
}

}  // namespace airport::engine
