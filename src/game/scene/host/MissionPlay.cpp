#include "game/scene/host/MissionPlay.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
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

void MissionPlay::CollectForPlayer(const std::vector<const MissionData*>& announced) {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    for (const std::shared_ptr<Mission>& mission : MissionManager::GetActiveMissions()) {
        if (!mission || !mission->IsCompleted().Value() || mission->IsCollected().Value()) continue;
        if (std::find(announced.begin(), announced.end(), mission->Data()) != announced.end()) MissionManager::CollectMission(*mission);
    }
    const auto& daily = MissionManager::CurrentDailyMissions();
    if (daily.Count() == 0) return;
    for (int i = 0; i < daily.Count(); ++i)
        if (!daily.Get(i) || !daily.Get(i)->IsCollected().Value()) return;
    MissionManager::CollectDailyRewards();
}

void DailyMissionTimer::Update() {
    if (GameInitializationStatus::GameReady().Value()) MissionManager::UpdateDailyMissions();
}

void MissionCollectorStandIn::Awake() {
    _completed = MissionManager::OnMissionCompleted().Subscribe([this](const MissionData* data) {
        if (data) _announced.push_back(data);
    });
    // A mission complete from its start raises no announcement: the log says so at its start.
    _started = MissionManager::OnMissionStarted().Subscribe([this](Mission* mission) {
        if (mission && mission->Data() && mission->IsCompleted().Value()) _announced.push_back(mission->Data());
    });
    for (const std::shared_ptr<Mission>& mission : MissionManager::GetActiveMissions())
        if (mission && mission->Data() && mission->IsCompleted().Value() && !mission->IsCollected().Value()) _backlog.push_back(mission->Data());
    // An announcement due when the collector is made comes in the next frame's update phase, after
    // the behaviours' updates: two frames on, every one of them has come.
    _backlogFrame = engine::Time::FrameCount() + 2;
}

void MissionCollectorStandIn::Update() {
    if (_backlogFrame >= 0 && engine::Time::FrameCount() >= _backlogFrame) {
        _announced.insert(_announced.end(), _backlog.begin(), _backlog.end());
        _backlog.clear();
        _backlogFrame = -1;
    }
    if (!GameInitializationStatus::GameReady().Value()) return;
    MissionPlay::CollectForPlayer(_announced);
    // Collected (or gone) missions need no keeping; one left uncollected (the replay running) stays.
    std::erase_if(_announced, [](const MissionData* data) {
        for (const std::shared_ptr<Mission>& mission : MissionManager::GetActiveMissions())
            if (mission && mission->Data() == data && !mission->IsCollected().Value()) return false;
        return true;
    });
}

void MissionCollectorStandIn::OnDestroy() {
    _completed.Dispose();
    _started.Dispose();
}

// Torn down without OnDestroy, the subscriptions holding `this` still end with it.
MissionCollectorStandIn::~MissionCollectorStandIn() { OnDestroy(); }

void RenewDailyMissionsButton::OnClick() { MissionManager::RenewDailyMissions(); }
void ValidateDailyMissionsButton::OnClick() { MissionManager::CompleteCurrentMissions(MissionType::Daily); }

}  // namespace airport
