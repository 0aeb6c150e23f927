// The economy, progression, totals and engagement tables: single rows that hold none or one, the
// two kinds of cached counters, reward collections, temporary workers, the ledger's sums and
// reads, the December calendar, missions, live events and funnels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/save/rows/FinancialOperationRow.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/rows/PlayerProgressRow.h"
#include "game/save/rows/RewardRow.h"
#include "game/save/rows/StoreEventRow.h"
#include "game/save/rows/UsedFeatureRow.h"
#include "game/save/rows/NotificationsRow.h"
#include "game/save/rows/PaxRow.h"
#include "game/save/rows/ChristmasCalendarRewardRow.h"
#include "game/save/rows/TemporaryWorkerRow.h"
#include "game/save/rows/WorkersRow.h"
#include "game/save/support/OpenSave.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport::progress_tables_tests {

// Checks the save's progress tables by writing through one path and reading through another: typed
// methods on one side, raw SQL on the other. Some getters answer from a cached value, so changing
// the table behind them shows whether they read it again. Where a call may succeed without
// touching a row, Changes() is compared before and after, and a rise in Reports() shows that a
// call was refused with a report. Each test gets its own opened save, whose single-row tables
// start out with a row.
class ProgressTables : public testing::OpenSave {};

TEST_F(ProgressTables, SingleRowReadsGiveNoneOnAnEmptyTable) {
    EXPECT_TRUE(save->FetchFuelOrderFromSave().has_value());
    EXPECT_TRUE(save->FetchWorkersFromSave().has_value());
    EXPECT_TRUE(save->RequestPlayerNotificationsFromSave().has_value());
    EXPECT_TRUE(save->FetchPaxFromSave().has_value());
    // A new save already holds these rows, as the reads above show, so they are deleted to reach
    // the case where the optional comes back empty.
    Sql("DELETE FROM fuel_order; DELETE FROM workers; DELETE FROM notifications; DELETE FROM pax; DELETE FROM satisfaction;");
    EXPECT_FALSE(save->FetchFuelOrderFromSave().has_value());
    EXPECT_FALSE(save->FetchWorkersFromSave().has_value());
    EXPECT_FALSE(save->RequestPlayerNotificationsFromSave().has_value());
    EXPECT_FALSE(save->FetchPaxFromSave().has_value());
    EXPECT_FALSE(save->FetchSatisfaction().has_value());
    // This read returns a plain number, not an optional, so with no daily income recorded it gives
    // 0.
    EXPECT_EQ(save->FetchMaxDailyIncomeFromSave(), 0.0f);
}

TEST_F(ProgressTables, TheSingleRowsRoundTrip) {
    EXPECT_TRUE(save->UpdateCurrentOrder(FuelOrderRow(500, 1'700'000'900)));
    EXPECT_EQ(save->FetchFuelOrderFromSave()->FuelQuantity(), 500);
    EXPECT_TRUE(save->SetInsideWorkers(2));
    // Inside and outside workers are set by separate calls, and the exterior count is read back as
    // 3, not mixed up with the 2 set just before.
    EXPECT_TRUE(save->SetOutsideWorkers(3));
    EXPECT_EQ(save->FetchWorkersFromSave()->AdditionalExteriorWorkerCount(), 3);
    // 0.25 is exact in binary, so its text form can be compared directly. The test ratios and
    // satisfaction values are chosen the same way.
    EXPECT_TRUE(save->UpdatePlayerProgress(PlayerProgressRow(1200, 4, 0.25f)));
    EXPECT_EQ(Query("SELECT current_xp, current_lvl, current_lvl_progress_ratio FROM player_progress"), (Rows{{"1200", "4", "0.25"}}));
    // 9,000,000,000 doesn't fit in 32 bits, so the total must stay 64-bit from the row to the
    // table and back. The boarded count is written before the read to show that it leaves the
    // total alone.
    EXPECT_TRUE(save->UpdateTotalPax(9'000'000'000LL));
    EXPECT_TRUE(save->UpdateBoardedPax(7));
    EXPECT_EQ(save->FetchPaxFromSave()->TotalPaxCount(), 9'000'000'000LL);
    EXPECT_TRUE(save->UpdateUnlockedPlanningSlots(5));
    EXPECT_EQ(save->RequestPlayerNotificationsFromSave()->UnlockedPlanningSlots(), 5);
    EXPECT_TRUE(save->AddDailyIncome(300, 10));
    EXPECT_TRUE(save->AddDailyIncome(800, 20));
    // The read gives the larger of the two incomes, 800, not their sum of 1,100 nor simply the
    // first row.
    EXPECT_EQ(save->FetchMaxDailyIncomeFromSave(), 800.0f);
}

// The level manager writes the progress as it grants experience, except during the offline replay
// (its batch save writes it once at the end).
TEST_F(ProgressTables, GrantedExperienceIsSavedOutsideTheReplay) {
    // Starts from no experience, so 50 points are stored as 50 and still leave the player at level
    // 1.
    PlayerLevelManager::GrantExperience(50, LevelingOperation::Any);
    EXPECT_EQ(Query("SELECT current_xp, current_lvl FROM player_progress"), (Rows{{"50", "1"}}));
    LightSimulation::SimulationIsRunning().SetValue(true);
    PlayerLevelManager::GrantExperience(25, LevelingOperation::Any);
    // The flag is static and has to be lowered again, or later grants would not be saved either.
    LightSimulation::SimulationIsRunning().SetValue(false);
    EXPECT_EQ(One("SELECT current_xp FROM player_progress"), "50");
    // Restoring loads the stored 50 back into the level manager, so the 25 points granted in the
    // replay and never written are gone.
    save->RestorePlayerProgress();
    EXPECT_EQ(PlayerLevelManager::Experience().Value(), 50);
}

// A collection's rows are replaced whole; one without currency rewards keeps only its experience row.
TEST_F(ProgressTables, ARewardCollectionIsReplacedWhole) {
    // The collection id is given twice, as the argument that selects what is replaced and in each
    // row. The two must agree for the rows to be found again.
    ASSERT_TRUE(save->UpdateRewards("daily", {RewardRow("daily", false, 100, RewardType::Currency, "dollar"),
                                              RewardRow("daily", false, 20, RewardType::Experience, "")}));
    ASSERT_TRUE(save->UpdateRewards("weekly", {RewardRow("weekly", false, 5, RewardType::Experience, "")}));
    // One row takes the place of two: the earlier 100 and 20 disappear, and weekly, a different
    // collection, keeps its row.
    ASSERT_TRUE(save->UpdateRewards("daily", {RewardRow("daily", true, 30, RewardType::Experience, "")}));
    const auto rows = save->FetchRewards("daily");
    // Stops here on a wrong count, since rows[0] on an empty vector would be undefined. The typeof
    // check below tells a stored NULL from an empty text, which would give "text".
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Amount(), 30);
    EXPECT_EQ(save->FetchRewards("weekly").size(), 1u);
    // The experience reward's empty currency id is stored as NULL.
    EXPECT_EQ(One("SELECT typeof(currency_id) FROM reward WHERE collection_id = 'daily'"), "null");
}

TEST_F(ProgressTables, TemporaryWorkersOfOneExpiryLeaveTogether) {
    // Five equal rows: a worker is described by type and expiry, with no id to tell one from
    // another.
    std::vector<TemporaryWorkerRow> workers(5, TemporaryWorkerRow(WorkerType::TemporaryInterior, 1'700'003'600));
    workers.emplace_back(WorkerType::TemporaryExterior, 1'700'007'200);
    ASSERT_TRUE(save->AddTemporaryWorkers(workers));
    // Removing one of them deletes every row that matches it, so all five go and only the exterior
    // worker with the later expiry stays. A caller can't use this to take away a single worker.
    ASSERT_TRUE(save->RemoveTemporaryWorker(workers.front()));
    const auto left = save->FetchTemporaryWorkersFromSave();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].ExpirationDate(), 1'700'007'200);
}

TEST_F(ProgressTables, UsedFeaturesAndStoreHistory) {
    // UpdateUsedFeatures only builds the request, and TriggerUpdateRequest runs it.
    ASSERT_TRUE(save->TriggerUpdateRequest(DatabaseUserSave::UpdateUsedFeatures({UsedFeatureRow("builder", false)})));
    const int64_t changes = Changes();
    // An unknown feature gives true with no row changed: the result says that the statement ran,
    // not that it found something. No row is added for the id either.
    EXPECT_TRUE(save->SetHasBeenUsed("missing", true));
    EXPECT_EQ(Changes(), changes);
    EXPECT_TRUE(save->SetHasBeenUsed("builder", true));
    EXPECT_EQ(One("SELECT has_been_used FROM used_feature"), "True");
    EXPECT_TRUE(save->AddStoreEventItem(StoreEventRow("pack", 50, StoreEventType::FirstView)));
    // at(0) throws on an empty history, which gtest reports as a failure, where [0] would be
    // undefined.
    EXPECT_EQ(save->FetchStoreHistoryFromSave().at(0).EventType(), StoreEventType::FirstView);
}

TEST_F(ProgressTables, AnInventoryItemIsDeletedFromItsTableOnly) {
    Sql("INSERT INTO buildable_inventory (id, count) VALUES ('bench', 3), ('lamp', 1);");
    // The whole row goes whatever its count, so all 3 benches are removed at once.
    EXPECT_TRUE(save->DeleteInventoryItem("bench", "buildable_inventory"));
    EXPECT_EQ(One("SELECT GROUP_CONCAT(id) FROM buildable_inventory"), "lamp");
    // The table's name is an argument, and a table that isn't an inventory is refused: the call
    // returns false and adds one report, and the inventory keeps its one row.
    const size_t reports = Reports();
    EXPECT_FALSE(save->DeleteInventoryItem("dollar", "currency"));
    EXPECT_EQ(Reports(), reports + 1);
    EXPECT_EQ(One("SELECT COUNT(*) FROM buildable_inventory"), "1");
}

TEST_F(ProgressTables, TheLedgerSumsAndReadsAfterATime) {
    // Dates 10, 20 and 30 serve the read after a time below, and the negative fuel value would
    // show up in a sum that ignored the operation ids.
    ASSERT_TRUE(save->AddFinancialOperations({FinancialOperationRow("ShopSales", "dollar", 10, 100, "Shops"),
                                              FinancialOperationRow("ShopRent", "dollar", 20, 50, "Shops"),
                                              FinancialOperationRow("FuelOrder", "dollar", 30, -70, "Fuel")}));
    // 100 + 50 = 150, with the -70 of the fuel order left out.
    EXPECT_EQ(save->SumFinancialOperationValues({FinancialOperationId::ShopSales, FinancialOperationId::ShopRent}), 150);
    EXPECT_EQ(save->SumFinancialOperationValues({FinancialOperationId::ShopSales}), 100);
    // No matching row: 0, not an empty sum.
    EXPECT_EQ(save->SumFinancialOperationValues({FinancialOperationId::BuildablePurchase}), 0);
    ASSERT_TRUE(save->AddFinancialOperation(FinancialOperationRow("ShopSales", "dollar", 40, 4'000'000'000LL, "Shops")));
    // Beyond 32 bits.
    EXPECT_EQ(save->SumFinancialOperationValues({FinancialOperationId::ShopSales}), 4'000'000'100LL);
    // The bound is exclusive: of the dates 10, 20, 30 and 40, only 30 and 40 are after 20. The
    // earlier one comes first.
    const auto after = save->SelectFinancialOperationsRow(20);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].Date(), 30);
}

// The flight totals are cached once non-zero; a stored 0 is read again on every call.
TEST_F(ProgressTables, FlightTotalsAreCachedOnceNonZero) {
    EXPECT_EQ(save->FlightsCommercialCount(), 0);
    // Raw SQL changes the table behind the cache. The 0 read before was not kept, so 4 is seen,
    // while the later reset to 0 goes unnoticed because 4 is now cached.
    Sql("UPDATE totals SET flights_commercial = 4;");
    EXPECT_EQ(save->FlightsCommercialCount(), 4);
    Sql("UPDATE totals SET flights_commercial = 0;");
    EXPECT_EQ(save->FlightsCommercialCount(), 4);
}

TEST_F(ProgressTables, AddingFlightsCountsOneThenTwo) {
    ASSERT_TRUE(save->AddFlightsCommercialCount(1));
    EXPECT_EQ(save->FlightsCommercialCount(), 1);
    // Read with SQL because the getter could answer from its cache. It shows that the count was
    // written, and the next add must continue from 1 to reach 2.
    EXPECT_EQ(One("SELECT flights_commercial FROM totals"), "1");
    ASSERT_TRUE(save->AddFlightsCommercialCount(1));
    EXPECT_EQ(One("SELECT flights_commercial FROM totals"), "2");
    // General aviation has its own count and takes several flights in one call: 0 + 3 = 3.
    ASSERT_TRUE(save->AddFlightsGeneralAviationCount(3));
    EXPECT_EQ(save->FlightsGeneralAviationCount(), 3);
}

// The daily-reward counters count 0 as unread; the skip-time counters and the calendar set-up keep
// a read 0 (or -1).
TEST_F(ProgressTables, TheTwoKindsOfCachedCounters) {
    // Storing 0 leaves the streak looking unread, so the next read fetches the 6 set by SQL. That
    // 6 is then kept, and the 7 written afterwards is not seen.
    ASSERT_TRUE(save->SetCurrentStreak(0));
    Sql("UPDATE daily_rewards SET current_rewards_streak = 6;");
    EXPECT_EQ(save->CurrentRewardsStreak(), 6);
    Sql("UPDATE daily_rewards SET current_rewards_streak = 7;");
    EXPECT_EQ(save->CurrentRewardsStreak(), 6);
    // Here a 0 is a real value, so the 9 put in the table behind it is ignored.
    ASSERT_TRUE(save->UpdateSkipTimeCounterFree(0));
    Sql("UPDATE skip_time SET counter = 9;");
    EXPECT_EQ(save->SkipTimeCounterFree(), 0);
    // A new save holds -1, so a set-up of 0 remains distinct from one not yet made.
    EXPECT_EQ(save->ChristmasCalendarSetup(), -1);
    ASSERT_TRUE(save->SetChristmasCalendarSetup(2));
    EXPECT_EQ(One("SELECT christmas_calendar_setup FROM daily_rewards"), "2");
    ASSERT_TRUE(save->SetLastRewardTime(1'700'000'000));
    EXPECT_EQ(save->LastRewardTime(), 1'700'000'000);
}

TEST_F(ProgressTables, TheCalendarIsRebuiltWhole) {
    // Two leftovers that the rebuild must deal with: day 1 is already opened, and day 30 lies
    // beyond the 24 days asked for.
    Sql("INSERT INTO christmas_calendar (day, opened) VALUES (1, 'True'), (30, 'False');");
    ASSERT_TRUE(save->InitializeChristmasRewards(24));
    const auto days = save->FetchChristmasCalendarRewardsFromSave();
    ASSERT_EQ(days.size(), 24u);
    for (size_t i = 0; i < days.size(); ++i) {
        // Days count from 1 and come back in order, so index 0 is day 1 and index 23 is day 24.
        // Day 1 being closed again proves that the old row was not kept.
        EXPECT_EQ(days[i].Day(), static_cast<int32_t>(i + 1));
        EXPECT_FALSE(days[i].Opened());
    }
    EXPECT_TRUE(save->SetRewardOpened(3));
    const int64_t changes = Changes();
    // Day 40 doesn't exist, so the call succeeds without changing a row.
    EXPECT_TRUE(save->SetRewardOpened(40));
    EXPECT_EQ(Changes(), changes);
    // Index 2 is day 3, the one opened above.
    EXPECT_TRUE(save->FetchChristmasCalendarRewardsFromSave()[2].Opened());
}

TEST_F(ProgressTables, MissionsMoveBetweenTheirTables) {
    ASSERT_TRUE(save->AddActiveMission(MissionRow("m1", 0.0f, false, false, 100)));
    // Adds m2 and m3 beside m1 and does not replace the table, as the progress update and query on
    // m1 show.
    ASSERT_TRUE(save->UpdateMissions({MissionRow("m2", 0.5f, false, false, 100), MissionRow("m3", 1.0f, true, false, 100)}));
    ASSERT_TRUE(save->UpdateActiveMissionProgress(MissionRow("m1", 0.75f, true, true, 100)));
    EXPECT_EQ(Query("SELECT progress, reward_collected, completed FROM active_mission WHERE objective_id = 'm1'"), (Rows{{"0.75", "True", "True"}}));
    // Removal takes a list or a single id, and together the two calls empty the active table.
    ASSERT_TRUE(save->RemoveActiveMissions({"m1", "m2"}));
    ASSERT_TRUE(save->RemoveActiveMission("m3"));
    EXPECT_TRUE(save->FetchMissionObjectives().empty());
    // m1 is given twice but stored once, so finishing a mission again leaves no second row.
    ASSERT_TRUE(save->AddCompletedMissions({"m1", "m2", "m1"}));
    std::vector<std::string> completed = save->FetchCompletedMissions();
    // Sorted because the comparison should not depend on the order in which the rows are read.
    std::sort(completed.begin(), completed.end());
    EXPECT_EQ(completed, (std::vector<std::string>{"m1", "m2"}));
    ASSERT_TRUE(save->RemoveCompletedMissions({"m2"}));
    EXPECT_EQ(save->FetchCompletedMissions(), (std::vector<std::string>{"m1"}));
}

TEST_F(ProgressTables, InactiveLiveEventsAndUncompletedFunnelsAreIgnored) {
    ASSERT_TRUE(save->AddActiveEvent("summer", true));
    ASSERT_TRUE(save->AddActiveEvent("winter", false));
    // Lower-case 'true' and 'false' are put in by hand: the read takes 'true' as active as well,
    // so spring is listed after summer and autumn is not.
    Sql("INSERT INTO live_event (id, active) VALUES ('spring', 'true'), ('autumn', 'false');");
    EXPECT_EQ(save->FetchActiveLiveEventIds(), (std::vector<std::string>{"summer", "spring"}));
    ASSERT_TRUE(save->RemoveActiveEvent("summer"));
    EXPECT_EQ(save->FetchActiveLiveEventIds(), (std::vector<std::string>{"spring"}));
    ASSERT_TRUE(save->AddFunnelToTable("intro", true));
    ASSERT_TRUE(save->AddFunnelToTable("shop", false));
    EXPECT_EQ(save->FetchCompletedFunnelsFromSave(), (std::vector<std::string>{"intro"}));
    // The update replaces the table's contents, so an empty list clears it, including the
    // completed intro.
    ASSERT_TRUE(save->UpdateFunnelTable({}));
    EXPECT_TRUE(save->FetchCompletedFunnelsFromSave().empty());
}

TEST_F(ProgressTables, AFunnelIdWithAQuoteIsStoredAsItIsAndACompletionTwiceKeepsOneRow) {
    // The id holds a single quote, a double quote and SQL text. It must come back character for
    // character, with the table still there to read it from.
    ASSERT_TRUE(save->AddFunnelToTable("funnel_o'hare\"; DROP TABLE funnel; --", true));
    EXPECT_EQ(save->FetchCompletedFunnelsFromSave(), (std::vector<std::string>{"funnel_o'hare\"; DROP TABLE funnel; --"}));
    save->AddFunnelToTable("intro", true);
    save->AddFunnelToTable("intro", true);
    std::vector<std::string> completed = save->FetchCompletedFunnelsFromSave();
    // Counts only intro, because the quoted id from above is in the table too.
    EXPECT_EQ(std::count(completed.begin(), completed.end(), "intro"), 1);
}

}  // namespace airport::progress_tables_tests
