#pragma once
// The obstacle that a construction site inside the terminal puts in the passengers' way: a box
// over the buildable's footprint, carving the walkable surface while it stands still.
#include "engine/MonoBehaviour.h"

namespace airport {

class BuildableConfiguration;
namespace engine {
class NavMeshObstacle;
}

class DynamicNavMeshObstacle : public engine::MonoBehaviour {
public:
    // Adds a box obstacle of (width - 1, 2, depth - 1) cells; a null configuration adds nothing.
    void Initialize(const BuildableConfiguration* configuration);
    engine::NavMeshObstacle* Obstacle() const { return _obstacle; }

private:
    engine::NavMeshObstacle* _obstacle = nullptr;
};

}  // namespace airport
