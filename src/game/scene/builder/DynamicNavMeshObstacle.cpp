/*
 * Gives a construction site its navigation obstacle and keeps a separate list of scene obstacles
 * that belong to no site. Both kinds share one static counter: whatever adds, removes or switches
 * an obstacle raises it, so a reader sees a change by comparing ChangeCount with the value it read
 * before.
 */
#include "game/scene/builder/DynamicNavMeshObstacle.h"

#include <algorithm>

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
// Holds references, not ownership: an obstacle destroyed elsewhere stays listed as an entry that
// gives null until RemoveSceneObstacle sweeps it out.
std::vector<engine::Ref<engine::NavMeshObstacle>>& Listed() {
    static std::vector<engine::Ref<engine::NavMeshObstacle>> listed;
    return listed;
}
const RuntimeReset kReset("builder.DynamicNavMeshObstacle", [] {
    Changes() = 0;
    Listed().clear();
});

// The registry reads the count each frame (it may be gone already while the scene goes down).
void MarkTerminalChanged() { ++Changes(); }

}  // namespace

uint64_t DynamicNavMeshObstacle::ChangeCount() { return Changes(); }

void DynamicNavMeshObstacle::Initialize(const BuildableConfiguration* configuration) {
    if (!configuration) return;
    _obstacle = gameObject()->AddComponent<engine::NavMeshObstacle>();
    _obstacleRef = engine::Ref<engine::NavMeshObstacle>(_obstacle);
    // A buildable of 4 by 3 cells gets a box of 3 by 2 by 2.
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
    // Counts the call even if the obstacle already had this state, unlike SetSceneObstacleEnabled.
    MarkTerminalChanged();
}

void DynamicNavMeshObstacle::AddSceneObstacle(engine::NavMeshObstacle* obstacle) {
    if (!engine::IsAlive(obstacle)) return;
    for (const auto& listed : Listed())
        if (listed.Get() == obstacle) return;
    Listed().emplace_back(obstacle);
    MarkTerminalChanged();
}

void DynamicNavMeshObstacle::RemoveSceneObstacle(const engine::NavMeshObstacle* obstacle) {
    auto& listed = Listed();
    // Dead entries leave together with the named obstacle, so the count can rise even when that
    // obstacle was not listed.
    const auto end = std::remove_if(listed.begin(), listed.end(), [obstacle](const engine::Ref<engine::NavMeshObstacle>& ref) {
        return !ref.Get() || ref.Get() == obstacle;
    });
    if (end == listed.end()) return;
    listed.erase(end, listed.end());
    MarkTerminalChanged();
}

std::vector<engine::NavMeshObstacle*> DynamicNavMeshObstacle::SceneObstacles() {
    std::vector<engine::NavMeshObstacle*> live;
    // Skips dead entries without erasing them.
    for (const auto& listed : Listed())
        if (engine::NavMeshObstacle* obstacle = listed.Get()) live.push_back(obstacle);
    return live;
}

void DynamicNavMeshObstacle::SetSceneObstacleEnabled(engine::NavMeshObstacle* obstacle, bool enabled) {
    if (!engine::IsAlive(obstacle) || obstacle->Enabled() == enabled) return;
    obstacle->SetEnabled(enabled);
    MarkTerminalChanged();
}

void DynamicNavMeshObstacle::OnDestroy() {
    // The obstacle it added goes with it (the buildable may have destroyed it first).
    if (engine::NavMeshObstacle* obstacle = _obstacleRef.Get()) engine::Object::DestroyImmediate(obstacle);
    _obstacle = nullptr;
    // Raised even if the obstacle was already gone, since its going changes the terminal either
    // way.
    MarkTerminalChanged();
}

}  // namespace airport
