#pragma once
// An agent that walks its object over the navigation mesh (NavMesh's current surface): it follows
// the corners of its path, speeding up and braking with its acceleration towards its speed, and
// turns its object towards where it goes by at most its angular speed. Each frame's Update steps
// it by the frame's scaled delta time; Step moves it by a given time. It never leaves the path's
// polyline, so the same path and the same steps give the same positions, bit for bit.
//
// The agent does not know the game speed: whoever owns it scales speed, acceleration and angular
// speed (the passenger's scene object does).
#include "engine/MonoBehaviour.h"
#include "engine/NavMeshPath.h"
#include "engine/Vector3.h"

namespace airport::engine {

class NavMeshAgent : public MonoBehaviour {
public:
    float Speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float value) { acceleration_ = value; }
    // Degrees per second.
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float value) { angularSpeed_ = value; }
    // A stopped agent keeps its path and stands still.
    bool IsStopped() const { return isStopped_; }
    void SetIsStopped(bool value);

    // Computes a path from the agent's position (all areas) and follows it. False, and the
    // agent's path left as it was, when the agent is disabled, off the mesh or no path exists.
    bool SetDestination(Vector3 target);
    // Follows a given path from its first corner. False (and the agent's path reset) when the
    // agent is disabled or off the mesh, or the path has no corners or is invalid.
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    // Moves the object to the walkable point at `position` (within a small tolerance) and drops
    // the path. False, and nothing moved, when no walkable point is there or the agent is disabled.
    bool Warp(Vector3 position);

    Vector3 Position() const;
    // The requested end of the current path (the position when there is none).
    Vector3 Destination() const;
    bool HasPath() const { return hasPath_; }
    // Paths are computed at once, never over several frames.
    bool PathPending() const { return false; }
    // The status of the path last given; complete when the agent has none.
    NavMeshPathStatus PathStatus() const { return pathStatus_; }
    const NavMeshPath& Path() const { return path_; }
    // Distance left along the path's corners (0 without a path).
    float RemainingDistance() const;
    // The speed the agent moves at now (after acceleration and braking).
    float CurrentSpeed() const { return currentSpeed_; }
    bool IsOnNavMesh() const;

    // Advances by `deltaTime` seconds; does nothing while disabled, stopped or without a path.
    void Step(float deltaTime);

protected:
    void Update() override;
    void OnDisable() override;

private:
    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    bool isStopped_ = false;
    bool hasPath_ = false;
    NavMeshPath path_;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathComplete;
    size_t nextCorner_ = 0;
    Vector3 destination_;
    float currentSpeed_ = 0.0f;
};

}  // namespace airport::engine
