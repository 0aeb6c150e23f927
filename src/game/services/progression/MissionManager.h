#pragma once
// The mission manager: one table a mission type (Main, Secondary, Daily, Event), each a copy of
// its settings pool and the missions now in it (started, completed or collected, not yet
// removed). It draws from the pools and starts missions, restores them from the save, collects
// them for their rewards (main and secondary missions leave their table and are replaced at once),
// renews the daily missions every DailyMissionDuration real-time hours with the big daily reward,
// and takes event missions from the live events. Everything it changes is written at once
// through the save's hooks (missions/MissionRecording.h).
//
// Daily periods follow the device's UTC clock (engine::Clock, which tests set by hand); an
// absence of several periods renews once, and a saved renewal in the future (a clock set back)
// waits for that date.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/data/config/MissionPool.h"
#include "game/data/config/RewardCollections.h"
#include "game/data/core/MissionType.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

class FinancialOperation;
class Mission;
class MissionData;
class MissionSettings;

struct MissionTableItem {
    MissionTableItem() = default;
    // A copy of the pool (its own entry list, the same entries), every entry available.
    MissionTableItem(const MissionPool& pool, bool autoRefresh);

    MissionPool pool;
    std::shared_ptr<rx::ReactiveCollection<std::shared_ptr<Mission>>> inProgress =
        std::make_shared<rx::ReactiveCollection<std::shared_ptr<Mission>>>();
    bool autoRefresh = false;
};

class MissionManager {
public:
    static constexpr const char* kDailyRewardsId = "daily_rewards";
    static constexpr const char* kMissionCompletedEvent = "mission_id_completed";
    static constexpr const char* kMissionIdParameter = "mission_id";
    static constexpr const char* kDailyRewardCollectedEvent = "big_daily_mission_reward_collected";
    static constexpr const char* kRewardMessageKey = "UI/MicroMessage/MissionReward";
    static constexpr const char* kRewardMessageIcon = "SP_Icon_Missions";

    // Set before a new game or a load (the player object hands them over); null: no missions.
    static MissionSettings*& Settings();

    // ---- Life cycle ----
    // New tables, then the auto-start pools drawn and the daily missions started.
    static void OnNewGame();
    // New tables, then `restore` (the save tier's read of the saved missions: RestoreMissions in
    // save/usersave/MissionTables.h); the next missions once the game is ready.
    static void OnGameLoaded(const std::function<void()>& restore);

    // ---- Tables ----
    static const rx::ReactiveCollection<std::shared_ptr<Mission>>& GetActiveMissions(MissionType type);
    static const rx::ReactiveCollection<std::shared_ptr<Mission>>& CurrentMainMissions() { return GetActiveMissions(MissionType::Main); }
    static const rx::ReactiveCollection<std::shared_ptr<Mission>>& CurrentSecondaryMissions() { return GetActiveMissions(MissionType::Secondary); }
    static const rx::ReactiveCollection<std::shared_ptr<Mission>>& CurrentDailyMissions() { return GetActiveMissions(MissionType::Daily); }
    static const rx::ReactiveCollection<std::shared_ptr<Mission>>& CurrentEventMissions() { return GetActiveMissions(MissionType::Event); }
    // Every mission of the tables, Main, Secondary, Daily, Event.
    static std::vector<std::shared_ptr<Mission>> GetActiveMissions();
    static MissionTableItem& GetTable(MissionType type);
    // Whether the definition is one of the game data's missions (else reported).
    static bool CheckMissionValidity(const MissionData* definition);

    static DateTime LastDailyMissionRefreshTime();
    // The saved renewal, Unix seconds read as UTC, not saved again.
    static void SetLastDailyMissionRefreshDate(int64_t date);
    static const std::shared_ptr<MissionPoolRewardCollection>& DailyRewards();

    static rx::Subject<const MissionData*>& OnMissionCompleted();
    static rx::Subject<rx::Unit>& OnDailyMissionsRenewed();
    static rx::Subject<Mission*>& OnMissionCollected();
    // Each mission started (new or drawn again; not restored ones).
    static rx::Subject<Mission*>& OnMissionStarted();
    // Each collection of the big daily reward.
    static rx::Subject<rx::Unit>& OnDailyRewardsCollected();

    // ---- Pools ----
    static void AddMission(MissionType type, MissionData* mission);
    static void AddMissions(MissionType type, const std::vector<MissionData*>& missions);

    // ---- Starting ----
    static void StartNext(MissionType type);
    static void StartInitialMissions();
    static void StartDailyMissions();
    // Each table with auto refresh filled up to its pool's MaxSimultaneous.
    static void StartNextMissions();

    // ---- Collecting ----
    static void CollectMission(Mission& mission);
    static void CollectDailyRewards();

    // ---- Daily period ----
    // The per-frame check; nothing while the offline replay runs, then first the missions of a
    // level reached during it.
    static void UpdateDailyMissions();
    static void RenewDailyMissions();
    static void OnDailyTimerEndReached();

    // Empties a table: its rows deleted in one command, its missions disposed.
    static void CompleteCurrentMissions(MissionType type);

    // A mission has just completed: on the next frame its definition on OnMissionCompleted and
    // "mission_id_completed".
    static void TriggerMissionCompletedEvent(const MissionData& definition);

    // Where the reward's micro message goes (the HUD's micro message sets it); unset, it is only
    // logged. The last one is kept for tests and the headless game.
    using MicroMessageSink = std::function<void(const std::string& title, const std::string& icon, const std::vector<FinancialOperation>&)>;
    static MicroMessageSink& MicroMessage();
    static const std::string& LastMicroMessage();

private:
    static void Initialize();
    static bool StartMission(MissionData* definition);
    static void StartMissions(const std::vector<MissionData*>& definitions);
    static bool IsInProgress(const MissionData& definition);
    static void RerollDailyRewards();
    static void ShowRewardMessage(const RewardCollection& rewards, int operationId);
};

}  // namespace airport
