/*
 * Keeps the airport-wide truck lists in step with the simulation's single default pushback
 * registration. Setting a default truck updates its twin, the list and the static registration
 * together, and destruction withdraws that registration. The two queries walk the lists at call
 * time and return simulation twins, not scene trucks.
 */
#include "game/scene/buildables/registry/GameEngineGlobalVehiclesManager.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"
#include "game/scene/views/vehicles/PushbackTruck.h"
#include "game/scene/views/vehicles/StairTruck.h"

namespace airport {

// The twin is checked before anything changes, so a refused truck leaves the previous default in
// place. With the list [A, B] and A as default, setting C erases A and gives [B, C].
void GameEngineGlobalVehiclesManager::SetDefaultPushback(PushbackTruck* defaultPushback) {
    EnginePushbackTruck* twin = defaultPushback ? defaultPushback->EngineVehicle() : nullptr;
    if (!twin) {
        engine::Debug::LogError("[GameEngineGlobalVehiclesManager] The default pushback truck has no simulation twin", this);
        return;
    }
    // Setting the same truck again skips this removal, so it keeps its place in the list.
    if (PushbackTruck* previous = _defaultPushback.Get(); previous && previous != defaultPushback) {
        std::erase_if(pushbackTrucks_, [previous](const engine::Ref<PushbackTruck>& truck) { return truck.Get() == previous; });
        if (previous->EngineVehicle() && SimulationEngine::DefaultPushbackTruck() == previous->EngineVehicle())
            SimulationEngine::SetDefaultPushbackTruck(nullptr);
    }
    _defaultPushback = engine::Ref<PushbackTruck>(defaultPushback);
    twin->SetIsDefaultPushback(true);
    twin->SetPosition(defaultPushback->transform()->Position());
    // The truck may already be listed, and a second entry would make UsablePushbackTrucks return
    // its twin twice.
    const bool listed = std::any_of(pushbackTrucks_.begin(), pushbackTrucks_.end(),
                                    [defaultPushback](const engine::Ref<PushbackTruck>& truck) { return truck.Get() == defaultPushback; });
    if (!listed) pushbackTrucks_.emplace_back(defaultPushback);
    SimulationEngine::SetDefaultPushbackTruck(twin);
}

void GameEngineGlobalVehiclesManager::OnDestroy() {
    PushbackTruck* truck = _defaultPushback.Get();
    // The registration is static and may by now belong to another truck, so it is cleared only
    // while it still names this one's twin.
    if (truck && truck->EngineVehicle() && SimulationEngine::DefaultPushbackTruck() == truck->EngineVehicle())
        SimulationEngine::SetDefaultPushbackTruck(nullptr);
}

std::vector<EnginePushbackTruck*> GameEngineGlobalVehiclesManager::UsablePushbackTrucks() const {
    std::vector<EnginePushbackTruck*> trucks;
    for (const auto& truck : pushbackTrucks_) {
        EnginePushbackTruck* twin = truck.Get() ? truck.Get()->EngineVehicle() : nullptr;
        // The default truck qualifies before its agents are looked at.
        if (twin && (twin->IsDefaultPushback() || twin->HasRequiredAgents())) trucks.push_back(twin);
    }
    return trucks;
}

std::vector<EngineStairTruck*> GameEngineGlobalVehiclesManager::UsableStairTrucks() const {
    std::vector<EngineStairTruck*> trucks;
    for (const auto& truck : stairTrucks_) {
        EngineStairTruck* twin = truck.Get() ? truck.Get()->EngineVehicle() : nullptr;
        // No stair truck is exempt from the agent requirement, so the result can be empty.
        if (twin && twin->HasRequiredAgents()) trucks.push_back(twin);
    }
    return trucks;
}

}  // namespace airport
