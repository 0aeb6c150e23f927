// DatabaseUserSave's operations on the engagement and tutorial tables: daily rewards and the
// December calendar, skip time, missions, notifications, live events, funnels and the history log
// (declared in DatabaseUserSave.h).
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "game/save/usersave/DatabaseTableNames.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/ChristmasCalendarRewardRow.h"
#include "game/save/rows/FunnelRow.h"
#include "game/save/rows/HistoryRecordRow.h"
#include "game/save/rows/NotificationsRow.h"
#include "game/data/rows/ObjectiveRow.h"

namespace airport {
namespace {

using Ledgerwick::TypeAffinity;

// A boolean text column as both capitalisations store it.
constexpr Ledgerwick::Sql kActiveTrue = "active = 'true' OR active = 'True'";
// Both conditions serve as a whole Where of their own. AND binds tighter than OR in SQL, so
// joining either with a further condition would need brackets round it.
constexpr Ledgerwick::Sql kCompletedTrue = "completed = 'true' OR completed = 'True'";

// Meant for a table of one row: with no order given, Limit(1) takes an unspecified row if there
// are several. A missing row and a NULL both come back as 0, so callers cannot tell them from a
// stored 0.
int64_t ReadColumn(Ledgerwick::Database& database, const char* table, const char* column) {
    const auto rows = database.Read<std::optional<int64_t>>(Ledgerwick::Select({Ledgerwick::ColumnName(column)}).From(table).Limit(1));
    if (rows.empty() || !rows.front()) return 0;
    return *rows.front();
}

// Gives the first column of the rows as text. Rows without columns are skipped, since front() on
// an empty row is undefined; the strings can be moved out because the rows are dropped after the
// loop.
std::vector<std::string> ReadTexts(Ledgerwick::Database& database, const Ledgerwick::Select& select) {
    std::vector<std::string> out;
    for (auto& row : database.ReadStrings(select))
        if (!row.empty()) out.push_back(std::move(row.front()));
    return out;
}

Ledgerwick::Where ByObjective(const std::string& id) { return Ledgerwick::Where::Compare("objective_id", "=", id, TypeAffinity::Text); }

// Matches all the listed missions with one IN condition. Both callers return early on an empty
// list, so In gets none from here; a new caller needs the same check.
Ledgerwick::Where ObjectiveIn(const std::vector<std::string>& ids) {
    return Ledgerwick::Where::In("objective_id", std::vector<Ledgerwick::Value>(ids.begin(), ids.end()));
}

}  // namespace

// Daily rewards: the cache is set first, so a read after a set never reaches the table.
bool DatabaseUserSave::SetLastRewardTime(int64_t time) {
    // The update has no Where: it changes the one row the table is meant to hold, and nothing
    // while the table is empty. That row comes from the statement InitDailyRewardTable builds, and
    // the other setters of this table rely on it too.
    lastRewardTime_ = time;
    return TriggerUpdateRequest(Ledgerwick::Update(DailyRewardsTable).Set("last_reward_time", time, TypeAffinity::Integer));
}
bool DatabaseUserSave::SetWelcomeRewardsObtained(int32_t value) {
    welcomeRewardsObtained_ = value;
    return TriggerUpdateRequest(Ledgerwick::Update(DailyRewardsTable).Set("welcome_rewards_obtained", value, TypeAffinity::Integer));
}
bool DatabaseUserSave::SetMonthlyRewardsObtained(int32_t value) {
    monthlyRewardsObtained_ = value;
    return TriggerUpdateRequest(Ledgerwick::Update(DailyRewardsTable).Set("monthly_rewards_obtained", value, TypeAffinity::Integer));
}
bool DatabaseUserSave::SetCurrentStreak(int32_t value) {
    // A streak set to 0 puts the cache back in the state its getter takes as not read, so the next
    // CurrentRewardsStreak asks the table again.
    currentRewardsStreak_ = value;
    return TriggerUpdateRequest(Ledgerwick::Update(DailyRewardsTable).Set("current_rewards_streak", value, TypeAffinity::Integer));
}
bool DatabaseUserSave::SetChristmasCalendarSetup(int32_t index) {
    christmasCalendarSetup_ = index;
    return RunRequest(Ledgerwick::Update(DailyRewardsTable).Set("christmas_calendar_setup", index, TypeAffinity::Integer),
                      WriteForm::StandardWithoutDateRefresh);
}

// 0 counts as not read: a stored 0 is read again on every call.
int64_t DatabaseUserSave::LastRewardTime() {
    if (lastRewardTime_ == 0) lastRewardTime_ = ReadColumn(*database_, DailyRewardsTable, "last_reward_time");
    return lastRewardTime_;
}
int32_t DatabaseUserSave::WelcomeRewardsObtained() {
    if (welcomeRewardsObtained_ == 0) welcomeRewardsObtained_ = static_cast<int32_t>(ReadColumn(*database_, DailyRewardsTable, "welcome_rewards_obtained"));
    return welcomeRewardsObtained_;
}
int32_t DatabaseUserSave::MonthlyRewardsObtained() {
    if (monthlyRewardsObtained_ == 0) monthlyRewardsObtained_ = static_cast<int32_t>(ReadColumn(*database_, DailyRewardsTable, "monthly_rewards_obtained"));
    return monthlyRewardsObtained_;
}
int32_t DatabaseUserSave::CurrentRewardsStreak() {
    if (currentRewardsStreak_ == 0) currentRewardsStreak_ = static_cast<int32_t>(ReadColumn(*database_, DailyRewardsTable, "current_rewards_streak"));
    return currentRewardsStreak_;
}
int32_t DatabaseUserSave::ChristmasCalendarSetup() {
    // Here the cache is an optional, unlike the four above, so 0 and negative values are kept once
    // read. A freshly seeded row gives -1, while a table without a row gives 0.
    if (!christmasCalendarSetup_) christmasCalendarSetup_ = static_cast<int32_t>(ReadColumn(*database_, DailyRewardsTable, "christmas_calendar_setup"));
    return *christmasCalendarSetup_;
}

// Replaces the whole calendar by one row per day, numbered from 1: a rewardCount of 3 gives days
// 1, 2 and 3. With 0 or less the loop makes no row, and the delete leaves the calendar empty.
bool DatabaseUserSave::InitializeChristmasRewards(int32_t rewardCount) {
    std::vector<ChristmasCalendarRewardRow> rows;
    for (int32_t day = 1; day <= rewardCount; ++day) rows.emplace_back(day);
    // Both statements are named locals because RunChain takes their addresses, so they must live
    // until it returns. The order matters: a delete run second would clear the new rows.
    const Ledgerwick::Delete remove(ChristmasCalendarTable);
    const Ledgerwick::InsertInto insert = Ledgerwick::InsertInto(ChristmasCalendarTable).IgnoreIfValuesAreNullOrEmpty().Entities(rows);
    // The old calendar goes and the new one comes together.
    return RunChain({&remove, &insert}, WriteForm::StandardWithoutDateRefresh);
}

// Finds the day by the number InitializeChristmasRewards gave it. A day outside the calendar
// matches no row and changes nothing.
bool DatabaseUserSave::SetRewardOpened(int32_t day) {
    return TriggerUpdateRequest(Ledgerwick::Update(ChristmasCalendarTable)
                                    .Set("opened", true, TypeAffinity::Text)
                                    .Where(Ledgerwick::Where::Compare("day", "=", day, TypeAffinity::Integer)));
}

std::vector<ChristmasCalendarRewardRow> DatabaseUserSave::FetchChristmasCalendarRewardsFromSave() {
    return ReadRows<ChristmasCalendarRewardRow>(Ledgerwick::Select::Of<ChristmasCalendarRewardRow>().From(ChristmasCalendarTable));
}

// Skip time: an optional cache, so a read 0 is kept like any other value.
bool DatabaseUserSave::UpdateSkipTimeCounterFree(int32_t counter) {
    skipTimeCounterFree_ = counter;
    return TriggerUpdateRequest(Ledgerwick::Update(SkipTimeTable).Set("counter", counter, TypeAffinity::Integer));
}
bool DatabaseUserSave::UpdateSkipTimeCounterAd(int32_t counter) {
    skipTimeCounterAd_ = counter;
    return TriggerUpdateRequest(Ledgerwick::Update(SkipTimeTable).Set("counter_ad", counter, TypeAffinity::Integer));
}
bool DatabaseUserSave::UpdateSkipTimeCounterPaid(int32_t counter) {
    skipTimeCounterPaid_ = counter;
    return TriggerUpdateRequest(Ledgerwick::Update(SkipTimeTable).Set("counter_paid", counter, TypeAffinity::Integer));
}
bool DatabaseUserSave::UpdateSkipTimeResetTime(int64_t resetTimestamp) {
    skipTimeIrlResetDate_ = resetTimestamp;
    return TriggerUpdateRequest(Ledgerwick::Update(SkipTimeTable).Set("irl_reset_date", resetTimestamp, TypeAffinity::Integer));
}
int32_t DatabaseUserSave::SkipTimeCounterFree() {
    // The optional is filled on the first call, so the dereference below has a value. A missing
    // row is cached as 0 too, and a row inserted later is then not noticed here.
    if (!skipTimeCounterFree_) skipTimeCounterFree_ = static_cast<int32_t>(ReadColumn(*database_, SkipTimeTable, "counter"));
    return *skipTimeCounterFree_;
}
int32_t DatabaseUserSave::SkipTimeCounterAd() {
    if (!skipTimeCounterAd_) skipTimeCounterAd_ = static_cast<int32_t>(ReadColumn(*database_, SkipTimeTable, "counter_ad"));
    return *skipTimeCounterAd_;
}
int32_t DatabaseUserSave::SkipTimeCounterPaid() {
    if (!skipTimeCounterPaid_) skipTimeCounterPaid_ = static_cast<int32_t>(ReadColumn(*database_, SkipTimeTable, "counter_paid"));
    return *skipTimeCounterPaid_;
}
int64_t DatabaseUserSave::SkipTimeResetDate() {
    if (!skipTimeIrlResetDate_) skipTimeIrlResetDate_ = ReadColumn(*database_, SkipTimeTable, "irl_reset_date");
    return *skipTimeIrlResetDate_;
}

// Missions.
bool DatabaseUserSave::AddActiveMission(const MissionRow& mission) { return UpdateMissions({mission}); }

// Changes three columns of a mission already in the table and leaves the rest of its row alone. An
// objective id without a row changes nothing; adding a mission takes UpdateMissions.
bool DatabaseUserSave::UpdateActiveMissionProgress(const MissionRow& mission) {
    return TriggerUpdateRequest(Ledgerwick::Update(ActiveMissionTable)
                                    .Set("progress", mission.Progress(), TypeAffinity::Real)
                                    .Set("reward_collected", mission.RewardCollected(), TypeAffinity::Text)
                                    .Set("completed", mission.Completed(), TypeAffinity::Text)
                                    .Where(ByObjective(mission.ObjectiveId())));
}

// Writes whole rows with one statement, however long the list. OrReplace lets a row take the place
// of one it clashes with on a unique key, so the same call serves new and known missions.
bool DatabaseUserSave::UpdateMissions(const std::vector<MissionRow>& missions) {
    if (missions.empty()) return true;
    return RunRequest(Ledgerwick::InsertInto(ActiveMissionTable).OrReplace().Entities(missions), WriteForm::Standard);
}

bool DatabaseUserSave::RemoveActiveMission(const std::string& missionId) {
    return TriggerUpdateRequest(Ledgerwick::Delete(ActiveMissionTable).Where(ByObjective(missionId)));
}

bool DatabaseUserSave::RemoveActiveMissions(const std::vector<std::string>& missionIds) {
    if (missionIds.empty()) return true;
    return TriggerUpdateRequest(Ledgerwick::Delete(ActiveMissionTable).Where(ObjectiveIn(missionIds)));
}

bool DatabaseUserSave::AddCompletedMissions(const std::vector<std::string>& missionIds) {
    if (missionIds.empty()) return true;
    // The insert gets one value row per id, so two ids make a single statement with two rows.
    // OrReplace lets an already completed id be added again.
    Ledgerwick::InsertInto insert(CompletedMissionTable);
    insert.OrReplace().Columns({"objective_id"});
    for (const std::string& id : missionIds) insert.AddValues({id});
    return TriggerUpdateRequest(insert);
}

bool DatabaseUserSave::RemoveCompletedMissions(const std::vector<std::string>& missionIds) {
    if (missionIds.empty()) return true;
    return TriggerUpdateRequest(Ledgerwick::Delete(CompletedMissionTable).Where(ObjectiveIn(missionIds)));
}

std::vector<MissionRow> DatabaseUserSave::FetchMissionObjectives() {
    // A progress that is no number (a damaged or edited file) counts from 0 rather than losing
    // the mission: the row is mended in place, then read.
    try {
        // typeof goes by how a value is stored, not by how it looks: a progress kept as the text
        // 0.5 becomes 0 just as a NULL does, while an integer 1 stays. The statement is joined
        // from constants, so no outside value enters it.
        database_->ExecuteWrite("UPDATE " + std::string(ActiveMissionTable) +
                                " SET progress = 0 WHERE typeof(progress) NOT IN ('integer', 'real');");
    } catch (const std::exception& error) {
        // A failed mend is logged and the read goes on, so a save that refuses the write can still
        // give its missions.
        engine::Debug::LogError(std::string("[DatabaseUserSave] Could not mend the missions' progress: ") + error.what());
    }
    return ReadRows<MissionRow>(Ledgerwick::Select::Of<MissionRow>().From(ActiveMissionTable));
}

std::vector<std::string> DatabaseUserSave::FetchCompletedMissions() {
    return ReadTexts(*database_, Ledgerwick::Select({Ledgerwick::ColumnName("objective_id")}).From(CompletedMissionTable));
}

// Builds the statement without running it; that is left to the caller. Its single row is what the
// skip time updates change, as they have no Where and insert nothing themselves.
Ledgerwick::InsertInto DatabaseUserSave::InitSkipTimeTable() {
    Ledgerwick::InsertInto insert(SkipTimeTable);
    insert.Columns({"counter", "counter_ad", "counter_paid", "irl_reset_date"}).AddValues({0, 0, 0, 0});
    return insert;
}

Ledgerwick::InsertInto DatabaseUserSave::InitDailyRewardTable() {
    Ledgerwick::InsertInto insert(DailyRewardsTable);
    // The values follow the order of the columns, so both lists must change together. The calendar
    // setup starts at -1, the other four at 0, which their getters take as not read.
    insert.Columns({"last_reward_time", "welcome_rewards_obtained", "monthly_rewards_obtained", "current_rewards_streak",
                    "christmas_calendar_setup"})
        .AddValues({0, 0, 0, 0, -1});
    return insert;
}

// Notifications.
Ledgerwick::InsertInto DatabaseUserSave::AddNotifications(int32_t newContracts, int32_t unlockedPlanningSlots) {
    Ledgerwick::InsertInto insert(NotificationsTable);
    insert.OrReplace().Columns({"new_contracts", "unlocked_planning_slots"}).AddValues({newContracts, unlockedPlanningSlots});
    return insert;
}

bool DatabaseUserSave::UpdateNewContractsAmount(int32_t newContracts) {
    return TriggerUpdateRequest(Ledgerwick::Update(NotificationsTable).Set("new_contracts", newContracts, TypeAffinity::Integer));
}

bool DatabaseUserSave::UpdateUnlockedPlanningSlots(int32_t unlockedPlanningSlots) {
    return TriggerUpdateRequest(Ledgerwick::Update(NotificationsTable).Set("unlocked_planning_slots", unlockedPlanningSlots, TypeAffinity::Integer));
}

std::optional<NotificationsRow> DatabaseUserSave::RequestPlayerNotificationsFromSave() {
    // The table is used as a single row. An empty result tells a save without that row from one
    // whose counts are both 0.
    std::vector<NotificationsRow> rows = ReadRows<NotificationsRow>(Ledgerwick::Select::Of<NotificationsRow>().From(NotificationsTable).Limit(1));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// Live events.
bool DatabaseUserSave::AddActiveEvent(const std::string& eventId, bool active) {
    Ledgerwick::InsertInto insert(DatabaseTableNames::LiveEvent);
    // The flag is stored beside the id, so an event can be in the table and inactive;
    // FetchActiveLiveEventIds then leaves it out. RemoveActiveEvent deletes the row whatever its
    // flag.
    insert.OrReplace().Columns({"id", "active"}).AddValues({eventId, active});
    return TriggerUpdateRequest(insert);
}

bool DatabaseUserSave::RemoveActiveEvent(const std::string& eventId) {
    return TriggerUpdateRequest(
        Ledgerwick::Delete(DatabaseTableNames::LiveEvent).Where(Ledgerwick::Where::Compare("id", "=", eventId, TypeAffinity::Text)));
}

std::vector<std::string> DatabaseUserSave::FetchActiveLiveEventIds() {
    return ReadTexts(*database_, Ledgerwick::Select({Ledgerwick::ColumnName("id")}).From(DatabaseTableNames::LiveEvent).Where(kActiveTrue));
}

// Tutorial funnels.
// A funnel completed twice (reported by the tutorial) keeps its one row: a plain insert of the
// same id would fail the save's write.
bool DatabaseUserSave::AddFunnelToTable(const std::string& funnelId, bool completed) {
    return TriggerUpdateRequest(Ledgerwick::InsertInto(FunnelTable).OrReplace().Entities(std::vector<FunnelRow>{FunnelRow(funnelId, completed)}));
}

bool DatabaseUserSave::UpdateFunnelTable(const std::vector<std::string>& completedFunnelIds) {
    // The given ids are all stored as completed and the former rows go, those not completed
    // included. An empty list therefore clears the table, as the insert is then left out.
    std::vector<FunnelRow> rows;
    rows.reserve(completedFunnelIds.size());
    for (const std::string& id : completedFunnelIds) rows.emplace_back(id, true);
    const Ledgerwick::Delete remove(FunnelTable);
    // The delete has already removed the older rows, so OrReplace is here for an id listed twice.
    const Ledgerwick::InsertInto insert = Ledgerwick::InsertInto(FunnelTable).OrReplace().IgnoreIfValuesAreNullOrEmpty().Entities(rows);
    // The table is rebuilt whole or kept as it was.
    return RunChain({&remove, &insert}, WriteForm::StartedDirectly);
}

// The ids as the rows wrote them: their stored form (quotes and backslashes escaped) read back.
std::vector<std::string> DatabaseUserSave::FetchCompletedFunnelsFromSave() {
    std::vector<std::string> ids =
        ReadTexts(*database_, Ledgerwick::Select({Ledgerwick::ColumnName("funnel_id")}).From(FunnelTable).Where(kCompletedTrue));
    // Without this step an id with a quote in it would come back escaped and no longer equal the
    // one given to AddFunnelToTable. Rewriting in place keeps the number and order of the ids.
    for (std::string& id : ids) id = Ledgerwick::Json::UnescapeOrKeep(id);
    return ids;
}

std::vector<HistoryRecordRow> DatabaseUserSave::FetchHistoryFromSave() {
    // Reads the whole log with no limit and no order, so a caller must not take the first row for
    // the oldest.
    return ReadRows<HistoryRecordRow>(Ledgerwick::Select::Of<HistoryRecordRow>().From(HistoryTable));
}

}  // namespace airport
