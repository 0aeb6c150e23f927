#include "game/scene/host/MissionPlay.h"

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "game/data/config/AirportWorthInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/MissionSettings.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/buildables/missions/BuildingMissions.h"
#include "game/scene/buildables/missions/PlayMissions.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/missions/Mission.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {

void MissionPlay::Connect(const ContentPack& /*content*/) {
    // The mission settings come with the Player object.
    InstallBuildingMissionKinds();
    InstallPlayMissionKinds();
}

void MissionPlay::CreateInScene(bool collectForPlayer) {
    engine::GameObject* holder = engine::GameObject::Create("Missions");
    holder->AddComponent<DailyMissionTimer>();
    if (collectForPlayer) holder->AddComponent<MissionCollectorStandIn>();
}

void MissionPlay::CollectForPlayer() {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    for (const std::shared_ptr<Mission>& mission : MissionManager::GetActiveMissions())
        if (mission && mission->IsCompleted().Value() && !mission->IsCollected().Value()) MissionManager::CollectMission(*mission);
    const auto& daily = MissionManager::CurrentDailyMissions();
    if (daily.Count() == 0) return;
    for (int i = 0; i < daily.Count(); ++i)
        if (!daily.Get(i) || !daily.Get(i)->IsCollected().Value()) return;
    MissionManager::CollectDailyRewards();
}

void DailyMissionTimer::Update() {
    if (GameInitializationStatus::GameReady().Value()) MissionManager::UpdateDailyMissions();
}

void MissionCollectorStandIn::Update() {
    if (GameInitializationStatus::GameReady().Value()) MissionPlay::CollectForPlayer();
}

void RenewDailyMissionsButton::OnClick() { MissionManager::RenewDailyMissions(); }
void ValidateDailyMissionsButton::OnClick() { MissionManager::CompleteCurrentMissions(MissionType::Daily); }

}  // namespace airport
