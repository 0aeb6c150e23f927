#include "game/scene/builder/DynamicNavMeshObstacle.h"

#include "engine/GameObject.h"
#include "engine/NavMeshObstacle.h"
#include "game/data/config/BuildableConfiguration.h"

namespace airport {

void DynamicNavMeshObstacle::Initialize(const BuildableConfiguration* configuration) {
    if (!configuration) return;
    _obstacle = gameObject()->AddComponent<engine::NavMeshObstacle>();
    _obstacle->size = engine::Vector3(static_cast<float>(configuration->Width() - 1), 2.0f,
                                      static_cast<float>(configuration->Depth() - 1));
    _obstacle->carving = true;
    _obstacle->carveOnlyStationary = true;
}

}  // namespace airport
