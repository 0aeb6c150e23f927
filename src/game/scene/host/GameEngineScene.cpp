// The scene side of the simulation host: the assembly of the engine's whole object (the
// simulation's managers and the scene's), and the hooks through which the host reaches the scene
// objects it lists and the popups.
#include "game/scene/host/GameEngineScene.h"

#include "game/simulation/core/GameEngine.h"

#include "game/scene/buildables/services/OrderDeliveryManager.h"
#include "engine/GameObject.h"
#include "game/scene/host/FlightPerformanceRampNames.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/registry/GameEngineGlobalVehiclesManager.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/GameEngineSceneSide.h"
#include "game/simulation/core/GameEngineTimeManager.h"
#include "game/simulation/core/PaxDensityManager.h"
#include "game/simulation/objectives/ContractObjectiveKinds.h"
#include "game/save/objectives/AirlineContractObjectives.h"
#include "game/scene/buildables/registry/AirlinePlacedObjectives.h"
#include "game/scene/host/ObjectiveKinds.h"
#include "game/services/airlines/AirlineObjectiveKinds.h"

namespace airport {

void InstallObjectiveKinds() {
    InstallContractObjectiveKinds();
    InstallAirlineObjectiveKinds();
    InstallAirlineContractObjectiveKinds();
    InstallAirlinePlacedObjectiveKinds();
}

GameEngine* GameEngineScene::Create(GameEngineInfo* gameEngineConfig, SimulationEngineInfo* simulationEngineConfig,
                                    const DateInfo* dateInfo) {
    engine::GameObject* object = engine::GameObject::Create("GameEngine");
    // Inactive while it is assembled, so that every Awake finds its siblings and settings.
    object->SetActive(false);
    auto* timeManager = object->AddComponent<GameEngineTimeManager>();
    timeManager->SetGameStartDate(dateInfo);
    object->AddComponent<GameEngineActionsManager>();
    object->AddComponent<PaxDensityManager>();
    object->AddComponent<GameEngineBuildableManager>();
    object->AddComponent<GameEngineGlobalVehiclesManager>();
    // The fuel order's delivery on real time; its fuel settings are the pack's (read at its start).
    object->AddComponent<OrderDeliveryManager>();
    auto* gameEngine = object->AddComponent<GameEngine>();
    gameEngine->SetConfigs(gameEngineConfig, simulationEngineConfig);
    object->SetActive(true);
    InstallFlightPerformanceRampNames();
    // Contracts signed or restored and airline records made from here on carry their objectives'
    // behaviour.
    InstallObjectiveKinds();
    return gameEngine;
}

}  // namespace airport
