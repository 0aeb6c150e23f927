#include "engine/NavMeshAgent.h"

#include <cmath>

#include "engine/NavMesh.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace airport::engine {

namespace {

// A warp lands on the mesh point under the requested one: at most this far across, and within
// kWarpReach in all (the mesh surface lies a little above or below the floor it was built from).
constexpr float kWarpTolerance = 0.1f;
constexpr float kWarpReach = 1.0f;

}  // namespace

void NavMeshAgent::SetIsStopped(bool value) {
    isStopped_ = value;
    if (value) currentSpeed_ = 0.0f;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsActiveAndEnabled() || !IsOnNavMesh()) return false;
    NavMeshPath path;
    if (!NavMesh::CalculatePath(Position(), target, NavMesh::AllAreas, path)) return false;
    if (!SetPath(path)) return false;
    destination_ = target;
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (!IsActiveAndEnabled() || !IsOnNavMesh() || path.Corners().empty() ||
        path.Status() == NavMeshPathStatus::PathInvalid) {
        ResetPath();
        return false;
    }
    path_ = path;
    pathStatus_ = path.Status();
    hasPath_ = true;
    // From the first corner on: an agent standing on it passes it at once, one standing elsewhere
    // walks there first.
    nextCorner_ = 0;
    destination_ = path.Corners().back();
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    pathStatus_ = NavMeshPathStatus::PathComplete;
    hasPath_ = false;
    nextCorner_ = 0;
    currentSpeed_ = 0.0f;
    destination_ = Position();
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!IsActiveAndEnabled()) return false;
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, kWarpReach, NavMesh::AllAreas)) return false;
    const float dx = hit.position.x - position.x, dz = hit.position.z - position.z;
    if (dx * dx + dz * dz > kWarpTolerance * kWarpTolerance) return false;
    transform()->SetPosition(hit.position);
    ResetPath();
    return true;
}

Vector3 NavMeshAgent::Position() const { return transform()->Position(); }

Vector3 NavMeshAgent::Destination() const { return hasPath_ ? destination_ : Position(); }

float NavMeshAgent::RemainingDistance() const {
    if (!hasPath_) return 0.0f;
    const auto& corners = path_.Corners();
    float distance = 0.0f;
    Vector3 from = Position();
    for (size_t i = nextCorner_; i < corners.size(); ++i) {
        distance += Vector3::Distance(from, corners[i]);
        from = corners[i];
    }
    return distance;
}

bool NavMeshAgent::IsOnNavMesh() const { return NavMesh::IsOnNavMesh(Position()); }

void NavMeshAgent::Step(float deltaTime) {
    if (!IsActiveAndEnabled() || !hasPath_ || isStopped_ || !(deltaTime > 0.0f)) return;
    const auto& corners = path_.Corners();
    Vector3 position = Position();
    const float remaining = RemainingDistance();
    // Brake so as to stop at the end: never faster than the speed that can still be shed.
    const float brakingSpeed = std::sqrt(2.0f * std::fmax(acceleration_, 0.0f) * remaining);
    const float wanted = std::fmin(speed_, brakingSpeed);
    const float change = std::fmax(acceleration_, 0.0f) * deltaTime;
    if (currentSpeed_ < wanted) {
        currentSpeed_ = std::fmin(currentSpeed_ + change, wanted);
    } else {
        currentSpeed_ = wanted;
    }
    float travel = currentSpeed_ * deltaTime;
    // The last sliver that braking would only approach is covered at once.
    if (remaining - travel <= 1e-4f) travel = remaining + 1.0f;
    Vector3 heading;
    while (travel > 0.0f && nextCorner_ < corners.size()) {
        const Vector3 corner = corners[nextCorner_];
        const Vector3 offset = corner - position;
        const float length = offset.Magnitude();
        if (length > 0.0f) heading = offset;
        if (length <= travel) {
            position = corner;
            travel -= length;
            ++nextCorner_;
        } else {
            position = position + offset * (travel / length);
            travel = 0.0f;
        }
    }
    Transform* own = transform();
    own->SetPosition(position);
    const Vector3 flat(heading.x, 0.0f, heading.z);
    if (flat.SqrMagnitude() > 0.0f) {
        const Quaternion facing = Quaternion::LookRotation(flat);
        own->SetRotation(Quaternion::RotateTowards(own->Rotation(), facing, angularSpeed_ * deltaTime));
    }
    if (nextCorner_ >= corners.size()) {
        // Arrived: the path is done, the agent stands at its end.
        hasPath_ = false;
        currentSpeed_ = 0.0f;
    }
}

void NavMeshAgent::Update() { Step(Time::DeltaTime()); }

void NavMeshAgent::OnDisable() {
    path_.ClearCorners();
    hasPath_ = false;
    nextCorner_ = 0;
    currentSpeed_ = 0.0f;
    pathStatus_ = NavMeshPathStatus::PathComplete;
}

}  // namespace airport::engine
