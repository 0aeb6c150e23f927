/*
 * Runs the missions from draw to reward. Each mission type has a table with a pool of definitions
 * and a list of running missions; starting draws from the pool, and collecting pays out and, for
 * main and secondary missions, draws a replacement. Daily missions are replaced together when
 * their period ends, and level changes fill free main and secondary slots. The settings must be
 * set before Initialize, which copies the pools from them. Changes are passed to optional
 * recording hooks and announced through subjects.
 */
#include "game/services/progression/MissionManager.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "game/data/config/MissionData.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/MissionSettings.h"
#include "game/data/core/CurrentGameTime.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ObservableExtensions.h"
#include "game/data/core/Utils.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/ProgressRecording.h"
#include "game/services/progression/missions/Mission.h"
#include "game/services/progression/missions/MissionPoolDraw.h"
#include "game/services/progression/missions/MissionRecording.h"
#include "platform/localization/Localization.h"
#include "rx/FrameStreams.h"

namespace airport {
namespace {

using Collection = rx::ReactiveCollection<std::shared_ptr<Mission>>;

// The manager's shared state apart from the event subjects. The settings pointer is not owned
// here, and the disposables are kept so that a waiting subscription can be cancelled before it
// acts on rebuilt tables.
struct ManagerState {
    MissionSettings* settings = nullptr;
    std::map<MissionType, MissionTableItem> tables;
    DateTime lastRefresh = DateTime::UnixEpoch;
    std::shared_ptr<MissionPoolRewardCollection> dailyRewards;
    rx::Disposable gameReadyReroll;
    rx::Disposable levelChanges;
    rx::Disposable nextMissionsAtGameReady;
    std::vector<rx::Disposable> announcements;
    std::string lastMicroMessage;
    MissionManager::MicroMessageSink microMessage;
    // A level reached while the offline replay ran: its missions start once it has ended (the
    // replay's batch save is the only writer meanwhile).
    bool nextMissionsPending = false;
};
// Built on first use, so code that runs during static initialization can reach it in any order.
ManagerState& State() {
    static ManagerState state;
    return state;
}

// Each mission is disposed before its list is cleared, since StartMission registered its listeners
// and dropping the pointer is not the same as ending them. Empty entries are skipped.
void DisposeTables() {
    for (auto& [type, table] : State().tables) {
        for (int i = 0; i < table.inProgress->Count(); ++i)
            if (table.inProgress->Get(i)) table.inProgress->Get(i)->Dispose();
        table.inProgress->Clear();
    }
    State().tables.clear();
}

void ResetState() {
    // Subscriptions go first, so none can start missions while the tables are being taken down.
    // The event subjects are left alone and keep their subscribers.
    ManagerState& state = State();
    state.gameReadyReroll.Dispose();
    state.levelChanges.Dispose();
    state.nextMissionsAtGameReady.Dispose();
    for (rx::Disposable& announcement : state.announcements) announcement.Dispose();
    state.announcements.clear();
    DisposeTables();
    state.settings = nullptr;
    state.lastRefresh = DateTime::UnixEpoch;
    state.dailyRewards.reset();
    state.lastMicroMessage.clear();
    state.nextMissionsPending = false;
    state.microMessage = nullptr;
}
const RuntimeReset kMissionManagerReset("progression.MissionManager", [] { ResetState(); });

// Lets GetActiveMissions return a reference even for a type without a table.
const Collection& EmptyCollection() {
    static const Collection empty;
    return empty;
}

// The daily period is measured on this clock, while a mission's start time comes from
// CurrentGameTime; do not compare the two directly.
DateTime UtcNow() { return engine::Clock::UtcNow(); }

}  // namespace

// Works on a copy of the pool, so marking missions as available or adding new ones changes this
// table and leaves the settings as they were.
MissionTableItem::MissionTableItem(const MissionPool& source, bool refresh) : pool(source.DeepCopy()), autoRefresh(refresh) {
    for (const auto& item : pool.Items()) item->Available = true;
}

// Returns the pointer by reference so that the caller can assign it. Changing it later does not
// touch pools already copied; those follow at the next Initialize.
MissionSettings*& MissionManager::Settings() { return State().settings; }

// ---- Life cycle ----

void MissionManager::Initialize() {
    // Running missions are disposed and the tables rebuilt, so this must come before saved
    // missions are restored. The last refresh time is kept, as are waiting announcements.
    ManagerState& state = State();
    state.dailyRewards = std::make_shared<MissionPoolRewardCollection>(kDailyRewardsId);
    DisposeTables();
    // Without settings the tables are still created, from a default settings object, so later
    // calls find all four types.
    static MissionSettings empty;
    MissionSettings& settings = state.settings ? *state.settings : empty;
    // The flag says whether a collected mission leaves its table and is replaced. Daily and event
    // missions have it off: once collected they stay listed until their table is cleared.
    state.tables[MissionType::Main] = MissionTableItem(settings.MainMissions(), true);
    state.tables[MissionType::Secondary] = MissionTableItem(settings.SecondaryMissions(), true);
    state.tables[MissionType::Daily] = MissionTableItem(settings.DailyMissions(), false);
    state.tables[MissionType::Event] = MissionTableItem(settings.EventMissions(), false);
    state.levelChanges.Dispose();
    state.nextMissionsPending = false;
    // Skip(1) drops the first value the stream delivers, so only later level changes start
    // missions. The old subscription was disposed above; otherwise a second Initialize would react
    // twice to each level.
    state.levelChanges = PlayerLevelManager::CurrentLevel().Skip(1).Subscribe([](const int&) {
        if (ProgressRecording::OfflineRunning())
            State().nextMissionsPending = true;
        else
            StartNextMissions();
    });
}

// The restore callback runs between the rebuild and the draw: earlier, Initialize would wipe what
// it restored; later, the draw would fill slots that belong to saved missions.
void MissionManager::OnGameLoaded(const std::function<void()>& restore) {
    Initialize();
    if (restore) restore();
    // Cancels a wait left by an earlier load, so two loads before the game is ready still lead to
    // one draw.
    State().nextMissionsAtGameReady.Dispose();
    State().nextMissionsAtGameReady =
        ObservableExtensions::WhereTrueOnceSubscribe(rx::Observable<bool>(GameInitializationStatus::GameReady()), [] { StartNextMissions(); });
}

// Missions start at once here, as there is nothing to restore.
void MissionManager::OnNewGame() {
    Initialize();
    StartInitialMissions();
}

// ---- Tables ----

const Collection& MissionManager::GetActiveMissions(MissionType type) {
    auto found = State().tables.find(type);
    return found == State().tables.end() ? EmptyCollection() : *found->second.inProgress;
}

// A snapshot in the fixed order main, secondary, daily, event. Its shared pointers keep the
// missions alive even after they leave their tables.
std::vector<std::shared_ptr<Mission>> MissionManager::GetActiveMissions() {
    std::vector<std::shared_ptr<Mission>> all;
    for (MissionType type : {MissionType::Main, MissionType::Secondary, MissionType::Daily, MissionType::Event}) {
        const Collection& missions = GetActiveMissions(type);
        for (int i = 0; i < missions.Count(); ++i) all.push_back(missions.Get(i));
    }
    return all;
}

// The index operator creates a table when the type has none, unlike GetActiveMissions, which
// leaves the map unchanged.
MissionTableItem& MissionManager::GetTable(MissionType type) { return State().tables[type]; }

DateTime MissionManager::LastDailyMissionRefreshTime() { return State().lastRefresh; }

// Meant for restoring a saved date. While the time is still the Unix epoch, the period counts as
// long over and the next daily update renews the missions.
void MissionManager::SetLastDailyMissionRefreshDate(int64_t date) { State().lastRefresh = Utils::ToDateTime(date, DateTimeKind::Utc); }

const std::shared_ptr<MissionPoolRewardCollection>& MissionManager::DailyRewards() { return State().dailyRewards; }

// Carries the definition rather than the running mission, because it fires a frame late and the
// mission may have left its table by then.
rx::Subject<const MissionData*>& MissionManager::OnMissionCompleted() {
    static rx::Subject<const MissionData*> subject;
    return subject;
}
rx::Subject<rx::Unit>& MissionManager::OnDailyMissionsRenewed() {
    static rx::Subject<rx::Unit> subject;
    return subject;
}
rx::Subject<Mission*>& MissionManager::OnMissionCollected() {
    static rx::Subject<Mission*> subject;
    return subject;
}
rx::Subject<Mission*>& MissionManager::OnMissionStarted() {
    static rx::Subject<Mission*> subject;
    return subject;
}
rx::Subject<rx::Unit>& MissionManager::OnDailyRewardsCollected() {
    static rx::Subject<rx::Unit> subject;
    return subject;
}

// ---- Pools ----

void MissionManager::AddMission(MissionType type, MissionData* mission) { GetTable(type).pool.Add(mission); }

void MissionManager::AddMissions(MissionType type, const std::vector<MissionData*>& missions) { GetTable(type).pool.AddRange(missions); }

// ---- Starting ----

bool MissionManager::CheckMissionValidity(const MissionData* definition) {
    if (definition) {
        // The match is by id, so a separate object with the same id passes. A null definition
        // skips the search and is logged as "null".
        for (const MissionData* known : GameData::AllMissions())
            if (known && known->Id() == definition->Id()) return true;
    }
    engine::Debug::LogError(std::string("[Missions] Could not find corresponding object in game data (") +
                            (definition ? definition->Id() : std::string("null")) + ")");
    return false;
}

// Compares addresses, not ids, and looks only in the table of the definition's own type.
bool MissionManager::IsInProgress(const MissionData& definition) {
    const Collection& missions = GetActiveMissions(definition.Type());
    for (int i = 0; i < missions.Count(); ++i)
        if (missions.Get(i) && missions.Get(i)->Data() == &definition) return true;
    return false;
}

// Returns true only when a new mission was added. An unknown definition, or one already running,
// changes nothing, so repeated requests for the same mission are harmless.
bool MissionManager::StartMission(MissionData* definition) {
    if (!CheckMissionValidity(definition) || IsInProgress(*definition)) return false;
    std::shared_ptr<Mission> mission = definition->CreateRuntimeObject();
    if (!mission) {
        // A definition of no kind counts nothing: it would stay in its table for ever.
        engine::Debug::LogError("[Missions] Mission " + definition->Id() + " is of no kind: not started");
        return false;
    }
    // The mission is listening and dated before it enters the table, and it is in the table and
    // recorded before it is announced. A subscriber to OnMissionStarted can therefore already find
    // it among the active missions.
    mission->RegisterListeners();
    mission->SetStartTime(CurrentGameTime::Now());
    GetTable(definition->Type()).inProgress->Add(mission);
    // The recording hook may be unset, in which case the mission runs without being recorded.
    if (const auto& add = MissionRecording::Hooks().addActive) add(*mission);
    OnMissionStarted().OnNext(mission.get());
    return true;
}

void MissionManager::StartMissions(const std::vector<MissionData*>& definitions) {
    for (MissionData* definition : definitions) StartMission(definition);
}

void MissionManager::StartNext(MissionType type) {
    MissionTableItem& table = GetTable(type);
    StartMissions(MissionPoolDraw::Pick(table.pool, table.pool.MaxSimultaneous()));
}

void MissionManager::StartInitialMissions() {
    for (MissionType type : {MissionType::Main, MissionType::Secondary, MissionType::Daily, MissionType::Event}) {
        MissionTableItem& table = GetTable(type);
        // A pool without the auto-start flag is left idle here and needs StartNext or
        // StartMission. The daily start that follows does not look at the flag.
        if (table.pool.AutoStart()) StartMissions(MissionPoolDraw::Pick(table.pool, table.pool.MaxSimultaneous()));
    }
    StartDailyMissions();
}

void MissionManager::StartDailyMissions() {
    MissionTableItem& table = GetTable(MissionType::Daily);
    StartMissions(MissionPoolDraw::Pick(table.pool, table.pool.MaxSimultaneous()));
    // Rewards are rolled only when at least one daily mission is running, and not before the game
    // is ready. A wait still open is cancelled first, so a quick second start does not roll twice.
    if (table.inProgress->Count() > 0) {
        State().gameReadyReroll.Dispose();
        State().gameReadyReroll = ObservableExtensions::WhereTrueOnceSubscribe(rx::Observable<bool>(GameInitializationStatus::GameReady()), [] { RerollDailyRewards(); });
    }
    // Set even when the draw gave nothing, so the next attempt comes a full period later and not
    // at the next update.
    State().lastRefresh = UtcNow();
    if (const auto& write = MissionRecording::Hooks().writeDailyRefresh) write(State().lastRefresh);
}

// Fills free slots only: with a maximum of 3 and 2 running, one mission is drawn. A table that is
// full, or over its maximum after a restore, gives 0 or less and is left alone.
void MissionManager::StartNextMissions() {
    for (MissionType type : {MissionType::Main, MissionType::Secondary}) {
        MissionTableItem& table = GetTable(type);
        if (!table.autoRefresh) continue;
        const int32_t free = table.pool.MaxSimultaneous() - table.inProgress->Count();
        if (free > 0) StartMissions(MissionPoolDraw::Pick(table.pool, free));
    }
}

// ---- Collecting ----

void MissionManager::ShowRewardMessage(const RewardCollection& rewards, int operationId) {
    // These operations only describe the reward to the message sink. Nothing is booked from them
    // here; the callers pay by calling Collect first.
    std::vector<FinancialOperation> operations;
    for (const auto& currency : rewards.Currencies())
        if (currency && currency->Currency())
            operations.emplace_back(static_cast<FinancialOperationId>(operationId), currency->Currency(), currency->Amount(),
                                    FinancialOperationCategory::Default, false);
    // A missing translation shows the key itself, so the message still has a title.
    const std::string title = platform::Localization::HasKey(kRewardMessageKey) ? platform::Localization::Translate(kRewardMessageKey) : kRewardMessageKey;
    // A reward of 50 experience and 1000 of one currency gives the title followed by ", 50
    // experience, 1000 " and the currency's id. The line is stored and logged even when no sink is
    // set.
    std::string line = "[Missions] " + title;
    if (rewards.Experience() && rewards.Experience()->Amount() > 0) line += ", " + std::to_string(rewards.Experience()->Amount()) + " experience";
    for (const FinancialOperation& operation : operations) line += ", " + std::to_string(operation.Value()) + " " + (operation.Currency() ? operation.Currency()->Id() : "");
    State().lastMicroMessage = line;
    engine::Debug::Log(line);
    if (State().microMessage) State().microMessage(title, kRewardMessageIcon, operations);
}

// Collects a mission that is in its table; any other is logged and pays nothing. Completion is not
// tested here, so the caller must check it first, as OnDailyTimerEndReached does.
void MissionManager::CollectMission(Mission& mission) {
    const MissionData* definition = mission.Data();
    std::shared_ptr<Mission> held;
    MissionTableItem* table = nullptr;
    if (definition) {
        table = &GetTable(definition->Type());
        for (int i = 0; i < table->inProgress->Count(); ++i)
            if (table->inProgress->Get(i) && table->inProgress->Get(i)->Data() == definition) {
                // This shared pointer keeps the mission alive once it has left the table, which
                // the announcement at the end relies on.
                held = table->inProgress->Get(i);
                break;
            }
    }
    // A mission without a definition also ends here, so the definition and table are known to be
    // set below.
    if (!held) {
        engine::Debug::LogError("[Mission Manager] Error on mission completion : mission not in progress");
        return;
    }
    mission.Collect();
    ShowRewardMessage(definition->Rewards(), static_cast<int>(FinancialOperationId::MissionReward));
    // The slot is freed before the replacement is drawn, and the removal is recorded before the
    // new mission is added, so the record follows the same order as the table.
    if (table->autoRefresh) {
        table->inProgress->Remove(held);
        held->Dispose();
        if (const auto& remove = MissionRecording::Hooks().removeActive) remove({definition->Id()});
        StartMissions(MissionPoolDraw::Pick(table->pool, 1));
    }
    // Announced last, so subscribers see the table with the replacement already in it.
    OnMissionCollected().OnNext(held.get());
}

void MissionManager::CollectDailyRewards() {
    const std::shared_ptr<MissionPoolRewardCollection> rewards = State().dailyRewards;
    // Guards against paying twice. The flag is cleared again by RerollDailyRewards when a new set
    // of daily missions starts.
    if (!rewards || rewards->IsCollected().Value()) return;
    rewards->Collect();
    ShowRewardMessage(*rewards, static_cast<int>(FinancialOperationId::DailyMissionReward));
    if (const auto& write = MissionRecording::Hooks().writeRewards) write(*rewards);
    Analytics::LogEvent(kDailyRewardCollectedEvent, false, {});
    OnDailyRewardsCollected().OnNext();
}

// ---- Daily period ----

void MissionManager::UpdateDailyMissions() {
    // Nothing is renewed while the offline replay runs. A level reached meanwhile has only set the
    // pending flag, which the first call after the replay acts on.
    if (ProgressRecording::OfflineRunning()) return;
    if (State().nextMissionsPending) {
        // Cleared before the draw, so a level reached because of it can set the flag again without
        // being lost.
        State().nextMissionsPending = false;
        StartNextMissions();
    }
    if (!State().settings) return;
    // With a refresh at 08:00 and a duration of 24 hours, the renewal falls due at 08:00 the next
    // day, that minute included. However many periods have passed, one renewal happens, because
    // the new period starts from the present time.
    const DateTime due = State().lastRefresh.AddHours(State().settings->DailyMissionDuration());
    if (UtcNow() >= due) RenewDailyMissions();
}

// The order matters: finished missions are collected while they are still in the table, then the
// table is cleared, the pool is opened again and the new set is drawn. Clearing first would lose
// the uncollected rewards.
void MissionManager::RenewDailyMissions() {
    OnDailyTimerEndReached();
    CompleteCurrentMissions(MissionType::Daily);
    MissionPoolDraw::ResetAvailability(GetTable(MissionType::Daily).pool);
    StartDailyMissions();
    OnDailyMissionsRenewed().OnNext();
}

void MissionManager::OnDailyTimerEndReached() {
    // Without the auto-collect setting, rewards the player has not collected by the end of the
    // period are not paid.
    if (!State().settings || !State().settings->AutoCollectDailyMissionsAtEndOfDay()) return;
    // A copy: collecting leaves daily missions in their table, but the list must not move under us.
    std::vector<std::shared_ptr<Mission>> daily;
    const Collection& missions = GetActiveMissions(MissionType::Daily);
    for (int i = 0; i < missions.Count(); ++i) daily.push_back(missions.Get(i));
    bool allCompleted = true;
    for (const auto& mission : daily) {
        if (!mission) continue;
        // If two of three missions are completed, those two are collected here, but the third
        // keeps the shared daily reward from being paid.
        if (mission->IsCompleted().Value() && !mission->IsCollected().Value()) CollectMission(*mission);
        if (!mission->IsCompleted().Value()) allCompleted = false;
    }
    if (allCompleted) CollectDailyRewards();
}

void MissionManager::RerollDailyRewards() {
    ManagerState& state = State();
    // The reward object may be missing after a reset, so one is created before it is filled.
    if (!state.dailyRewards) state.dailyRewards = std::make_shared<MissionPoolRewardCollection>(kDailyRewardsId);
    if (state.settings) state.dailyRewards->Randomize(state.settings->DailyRewardConfig());
    // The new reward is made collectable before it is recorded, so the written state does not
    // carry the old flag.
    state.dailyRewards->IsCollected().SetValue(false);
    if (const auto& write = MissionRecording::Hooks().writeRewards) write(*state.dailyRewards);
    state.gameReadyReroll = rx::Disposable();
}

// Despite its name this neither completes nor pays anything: it takes all missions of the type off
// the table. An empty table returns early without calling the hook.
void MissionManager::CompleteCurrentMissions(MissionType type) {
    MissionTableItem& table = GetTable(type);
    if (table.inProgress->Count() == 0) return;
    std::vector<std::string> ids;
    std::vector<std::shared_ptr<Mission>> missions;
    for (int i = 0; i < table.inProgress->Count(); ++i) {
        missions.push_back(table.inProgress->Get(i));
        if (missions.back()) ids.push_back(missions.back()->Id());
    }
    if (const auto& remove = MissionRecording::Hooks().removeActive) remove(ids);
    // The list is emptied before the missions are disposed, so anything that reacts to a disposal
    // no longer finds them active. The local copies keep them alive until then.
    table.inProgress->Clear();
    for (const auto& mission : missions)
        if (mission) mission->Dispose();
}

// Puts the announcement off to the next frame, so subscribers do not run inside the code that
// completed the mission. Only a pointer is captured, so the definition must still exist then. The
// subscription is kept so that a reset can cancel it.
void MissionManager::TriggerMissionCompletedEvent(const MissionData& definition) {
    const MissionData* announced = &definition;
    auto& announcements = State().announcements;
    // Finished announcements are dropped as new ones come.
    announcements.erase(std::remove_if(announcements.begin(), announcements.end(), [](const rx::Disposable& d) { return d.IsDisposed(); }),
                        announcements.end());
    announcements.push_back(rx::NextFrame().Subscribe([announced](const rx::Unit&) {
        OnMissionCompleted().OnNext(announced);
        Analytics::LogEvent(kMissionCompletedEvent, false, {{kMissionIdParameter, announced->Id()}});
    }));
}

// Returned by reference so that the display can install its own sink. A reset clears it, after
// which it has to be installed again.
MissionManager::MicroMessageSink& MissionManager::MicroMessage() { return State().microMessage; }
const std::string& MissionManager::LastMicroMessage() { return State().lastMicroMessage; }

}  // namespace airport
