#include "game/scene/builder/DynamicNavMeshObstacle.h"

#include "engine/GameObject.h"
#include "engine/NavMeshObstacle.h"
#include "game/data/config/BuildableConfiguration.h"
#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

uint64_t& Changes() {
    static uint64_t changes = 0;
    return changes;
}
const RuntimeReset kReset("builder.DynamicNavMeshObstacle", [] { Changes() = 0; });

// The registry reads the count each frame (it may be gone already while the scene goes down).
void MarkTerminalChanged() { ++Changes(); }

}  // namespace

uint64_t DynamicNavMeshObstacle::ChangeCount() { return Changes(); }

void DynamicNavMeshObstacle::Initialize(const BuildableConfiguration* configuration) {
    if (!configuration) return;
    _obstacle = gameObject()->AddComponent<engine::NavMeshObstacle>();
    _obstacleRef = engine::Ref<engine::NavMeshObstacle>(_obstacle);
    _obstacle->size = engine::Vector3(static_cast<float>(configuration->Width() - 1), 2.0f,
                                      static_cast<float>(configuration->Depth() - 1));
    _obstacle->carving = true;
    _obstacle->carveOnlyStationary = true;
    MarkTerminalChanged();
}

void DynamicNavMeshObstacle::SetObstacleEnabled(bool enabled) {
    engine::NavMeshObstacle* obstacle = _obstacleRef.Get();
    if (!obstacle) return;
    obstacle->SetEnabled(enabled);
    MarkTerminalChanged();
}

void DynamicNavMeshObstacle::OnDestroy() {
    // The obstacle it added goes with it (the buildable may have destroyed it first).
    if (engine::NavMeshObstacle* obstacle = _obstacleRef.Get()) engine::Object::DestroyImmediate(obstacle);
    _obstacle = nullptr;
    MarkTerminalChanged();
}

}  // namespace airport
