// The missions' restore from the save: the pools' completed missions, the current missions and the
// big daily reward.
#include <memory>

#include "game/save/usersave/MissionTables.h"

#include "engine/Debug.h"
#include "game/data/config/MissionData.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ObservableExtensions.h"
#include "game/data/core/Utils.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/rows/RewardRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/missions/Mission.h"
#include "game/services/progression/missions/MissionRecording.h"

namespace airport {

// Rebuilds the mission state in steps: the renewal date, the completed missions, the current
// missions, then the daily reward. The same completed list goes to all four pools; it is not split
// by type here.
void RestoreMissions(DatabaseUserSave& save) {
    MissionManager::SetLastDailyMissionRefreshDate(save.LastDailyMissionRefreshDate());
    const std::vector<std::string> completed = save.FetchCompletedMissions();
    for (MissionType type : {MissionType::Main, MissionType::Secondary, MissionType::Daily, MissionType::Event})
        MissionManager::GetTable(type).pool.Restore(completed);
    RestoreCurrentMissions(save.FetchMissionObjectives());
    std::vector<RewardRow> rows = save.FetchRewards(MissionManager::kDailyRewardsId);
    const RewardRow* experience = nullptr;
    std::vector<RewardRow> currencies;
    for (const RewardRow& row : rows) {
        if (row.Type() == RewardType::Experience) {
            // The first experience row wins and later ones are ignored, while currency rows are
            // all collected. The pointer refers into rows, so that vector must not change before
            // the restore below.
            if (!experience) experience = &row;
        } else if (row.Type() == RewardType::Currency) {
            currencies.push_back(row);
        }
    }
    // Without saved rows the daily reward stays as it is. With currency rows alone, experience is
    // passed as null.
    if (!rows.empty()) RewardRow::Restore(*MissionManager::DailyRewards(), experience, currencies);
}

// Handles each row on its own: one that cannot be restored is skipped and the rest still load.
void RestoreCurrentMissions(const std::vector<MissionRow>& rows) {
    for (const MissionRow& row : rows) {
        MissionData* definition = GameData::GetMission(row.ObjectiveId());
        if (!definition) {
            engine::Debug::LogError("[Missions] Could not find corresponding object in game data (" + row.ObjectiveId() + ")");
            continue;
        }
        // Tested before a mission is built; a row failing here is dropped without a log entry,
        // unlike the other two skips.
        if (!MissionManager::CheckMissionValidity(definition)) continue;
        std::shared_ptr<Mission> mission = Mission::FromRow(*definition, row);
        if (!mission) {
            engine::Debug::LogError("[Missions] Mission " + row.ObjectiveId() + " is of no kind: not restored");
            continue;
        }
        // The definition's type picks the table, not anything stored in the row.
        MissionManager::GetTable(definition->Type()).inProgress->Add(mission);
    }
}

}  // namespace airport
