// The missions' rows: a mission's save and restore, the mission manager's restore from the save,
// and the hooks through which the missions, their pools and the manager write the save.
#include <memory>

#include "engine/Debug.h"
#include "game/data/config/MissionData.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ObservableExtensions.h"
#include "game/data/core/Utils.h"
#include "game/save/rows/ObjectiveRow.h"
#include "game/save/rows/RewardRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/missions/Mission.h"
#include "game/services/progression/missions/MissionRecording.h"

namespace airport {

template class Objective<MissionData, MissionRow>;

MissionRow Mission::Save() const {
    return MissionRow(Id(), Progress().Value(), IsCompleted().Value(), _isCollected.Value(), _startTime);
}

void Mission::Restore(const MissionRow& save) {
    if (const MissionData* data = GameData::GetMission(save.ObjectiveId())) SetData(data);
    _isCollected.SetValue(save.RewardCollected());
    _startTime = save.StartDateTime();
    MissionRow row = save;
    if (Data() && Data()->IsRetroactive() && row.Progress() < Progress().Value()) row.SetProgress(Progress().Value());
    Objective::Restore(row);
    if (NeedToListen()) RegisterListeners();
}

std::shared_ptr<Mission> MissionData::CreateRuntimeObject(const MissionRow& row) const {
    std::shared_ptr<Mission> mission = CreateRuntimeObject();
    if (mission) mission->Restore(row);
    return mission;
}

void MissionManager::Restore(DatabaseUserSave& save) {
    SetLastDailyMissionRefreshDate(save.LastDailyMissionRefreshDate());
    const std::vector<std::string> completed = save.FetchCompletedMissions();
    for (MissionType type : {MissionType::Main, MissionType::Secondary, MissionType::Daily, MissionType::Event})
        GetTable(type).pool.Restore(completed);
    RestoreCurrentMissions(save.FetchMissionObjectives());
    std::vector<RewardRow> rows = save.FetchRewards(kDailyRewardsId);
    const RewardRow* experience = nullptr;
    std::vector<RewardRow> currencies;
    for (const RewardRow& row : rows) {
        if (row.Type() == RewardType::Experience) {
            if (!experience) experience = &row;
        } else if (row.Type() == RewardType::Currency) {
            currencies.push_back(row);
        }
    }
    if (!rows.empty()) DailyRewards()->Restore(experience, currencies);
}

void MissionManager::RestoreCurrentMissions(const std::vector<MissionRow>& rows) {
    for (const MissionRow& row : rows) {
        MissionData* definition = GameData::GetMission(row.ObjectiveId());
        if (!definition) {
            engine::Debug::LogError("[Missions] Could not find corresponding object in game data (" + row.ObjectiveId() + ")");
            continue;
        }
        if (!CheckMissionValidity(definition)) continue;
        std::shared_ptr<Mission> mission = definition->CreateRuntimeObject(row);
        if (!mission) {
            engine::Debug::LogError("[Missions] Mission " + row.ObjectiveId() + " is of no kind: not restored");
            continue;
        }
        GetTable(definition->Type()).inProgress->Add(mission);
    }
}

namespace {

std::vector<RewardRow> RowsOf(const RewardCollection& collection) {
    std::vector<RewardRow> rows;
    for (const auto& currency : collection.Currencies())
        if (currency) rows.push_back(currency->Save());
    if (collection.Experience()) rows.push_back(collection.Experience()->Save());
    return rows;
}

const bool kMissionRecording = [] {
    MissionRecording& hooks = MissionRecording::Hooks();
    hooks.writeProgress = [](const Mission& mission) {
        const SaveGameHooks& save = SaveGameHooks::Hooks();
        if (SaveGameHooks::SimulationRunning() && save.queueMission && save.queueMission(std::make_shared<MissionRow>(mission.Save()))) return;
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->UpdateActiveMissionProgress(mission.Save());
    };
    hooks.addActive = [](const Mission& mission) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->AddActiveMission(mission.Save());
    };
    hooks.removeActive = [](const std::vector<std::string>& ids) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->RemoveActiveMissions(ids);
    };
    hooks.addCompleted = [](const std::vector<std::string>& ids) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->AddCompletedMissions(ids);
    };
    hooks.removeCompleted = [](const std::vector<std::string>& ids) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->RemoveCompletedMissions(ids);
    };
    hooks.writeDailyRefresh = [](const DateTime& time) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->UpdateDailyMissionRefreshDate(time);
    };
    hooks.writeRewards = [](const RewardCollection& collection) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->UpdateRewards(collection.Id(), RowsOf(collection));
    };
    hooks.saveOpen = [] { return UserSaveManager::UserSaveIfOpen() != nullptr; };
    return true;
}();

}  // namespace
}  // namespace airport
