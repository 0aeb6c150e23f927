#pragma once
// The obstacle that a construction site inside the terminal puts in the passengers' way: a box
// over the buildable's footprint, carving the walkable surface while it stands still. Its coming,
// its going and its enabling or disabling mark the terminal changed, so that the buildable
// registry rebuilds the terminal's navigation mesh around it on the next frame.
#include <cstdint>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/NavMeshObstacle.h"
#include "engine/Object.h"

namespace airport {

class BuildableConfiguration;
namespace engine {
class NavMeshObstacle;
}

class DynamicNavMeshObstacle : public engine::MonoBehaviour {
public:
    // Adds a box obstacle of (width - 1, 2, depth - 1) cells; a null configuration adds nothing.
    void Initialize(const BuildableConfiguration* configuration);
    engine::NavMeshObstacle* Obstacle() const { return _obstacleRef.Get(); }
    // Counts every coming, going, enabling and disabling of a site's obstacle.
    static uint64_t ChangeCount();
    // Enables or disables the obstacle (the terminal is marked changed).
    void SetObstacleEnabled(bool enabled);

    // The terminal's own obstacles that are no construction site (a ghost wall's): listed while
    // they live, for the registry's mesh; each coming, going and change of one marks the terminal
    // changed as a site's does. Adding one twice lists it once.
    static void AddSceneObstacle(engine::NavMeshObstacle* obstacle);
    static void RemoveSceneObstacle(const engine::NavMeshObstacle* obstacle);
    // The live ones (destroyed ones are dropped).
    static std::vector<engine::NavMeshObstacle*> SceneObstacles();
    // Enables or disables a scene obstacle, marking the terminal changed only when it changes.
    static void SetSceneObstacleEnabled(engine::NavMeshObstacle* obstacle, bool enabled);

protected:
    void OnDestroy() override;

private:
    engine::NavMeshObstacle* _obstacle = nullptr;
    engine::Ref<engine::NavMeshObstacle> _obstacleRef;
};

}  // namespace airport
