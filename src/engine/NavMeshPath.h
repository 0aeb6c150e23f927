#pragma once
// A path over the navigation mesh: its corner points, from the start to the end, and whether it
// reaches the requested end (complete), stops at the nearest reachable point (partial) or could
// not be computed (invalid, no corners).
#include <string_view>
#include <vector>

#include "engine/Vector3.h"

namespace airport::engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

std::string_view NavMeshPathStatusName(NavMeshPathStatus status);

class NavMeshPath {
public:
    const std::vector<Vector3>& Corners() const { return corners_; }
    NavMeshPathStatus Status() const { return status_; }
    // Empties the path: no corners, invalid.
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }
    void Set(std::vector<Vector3> corners, NavMeshPathStatus status) {
        corners_ = std::move(corners);
        status_ = status;
    }

private:
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

// The result of a nearest-point search.
struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    bool hit = false;
};

}  // namespace airport::engine
