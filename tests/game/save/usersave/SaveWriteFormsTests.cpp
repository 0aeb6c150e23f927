// The four write forms of the save's table operations, the chained operations that land whole or
// not at all, and the refusal of a table name that is none of the save's buildable or inventory
// tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "game/data/history/HistoryRecord.h"
#include "game/save/usersave/DatabaseUserSaveBuildables.h"
#include "game/save/usersave/DatabaseUserSaveEquipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/save/rows/RewardRow.h"
#include "game/save/rows/UpgradeRow.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/rows/TemporaryWorkerRow.h"
#include "game/save/rows/VehicleRow.h"
#include "game/save/rows/FinancialOperationRow.h"
#include "game/save/support/OpenSave.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport::save_write_forms_tests {

using Form = DatabaseUserSave::WriteForm;

// Each test starts on the save that OpenSave::SetUp provides, with one check-in desk and one
// boarding desk added by raw SQL, so that a test can fetch a real row and hand it back to the
// write methods. The game time comes from a field, so a test moves it by raising a number.
class SaveWriteForms : public testing::OpenSave {
protected:
    void SetUp() override {
        OpenSave::SetUp();
        // The lambda reads gameNow at each call, so the tests only raise the field and never set
        // the source again.
        DatabaseUserSave::SetGameTimeSource({[this] { return gameNow; }, [] { return false; }});
        Sql("INSERT INTO checkin_desk (buildable_uid, prefab_id, builder_status, stashed) VALUES ('desk_1', 'checkin', 'Active', 'False');");
        // Only four columns are named, so the gate starts without a ramp. The MoveBoardingDesk
        // checks build on that.
        Sql("INSERT INTO boarding_desk (buildable_uid, prefab_id, builder_status, stashed) VALUES ('gate_1', 'gate', 'Active', 'False');");
    }
    // The tests only raise it: a game time behind the saved date is reported and not written.
    int64_t gameNow = 1'900'000'000;
};

// One write operation with what its form promises. The standard form sets both flags, the one
// without date refresh only warnsDuringReplay, the two others neither.
struct FormCase {
    const char* name;
    // True when the call must change game_date after gameNow went up by one.
    bool refreshesDate;
    // True expects exactly one kUnauthorisedWriteError, false expects none. The write itself has
    // to succeed either way.
    bool warnsDuringReplay;
    std::function<bool(DatabaseUserSave&)> write;
    const char* check;  // a query whose answer shows the write landed
    const char* expected;
};

// Each form: whether the saved dates move, whether an unauthorised replay is warned of, and that
// the write has landed when the call returns.
TEST_F(SaveWriteForms, EachOperationTakesItsForm) {
    // The cases run in order on one save, so each sees what the earlier ones wrote.
    // UpdateTruckCount runs on an empty fuel_station: an update that matches no row still returns
    // true and the count stays 0. The typeof checks ask for SQLite's storage class; 4'000'000'000
    // lies past the signed 32-bit range and must still be stored as an integer.
    const std::vector<FormCase> cases = {
        {"MoveBuildable (standard)", true, true,
         [](DatabaseUserSave& s) { return s.MoveBuildable("checkin_desk", s.FetchBuildables<CheckInDeskRow>(true).at(0)); },
         "SELECT typeof(position_x) FROM checkin_desk", "real"},
        {"UpdateCurrency (standard)", true, true, [](DatabaseUserSave& s) { return s.UpdateCurrency(CurrencyRow("dollar", 12)); },
         "SELECT value FROM currency WHERE id = 'dollar'", "12"},
        {"AddHistoryItems (without date refresh)", false, true,
         [](DatabaseUserSave& s) { return s.AddHistoryItems({HistoryRecord(HistoryRecordId::FlightTookOff, "off", 10, false)}); },
         "SELECT description FROM history", "off"},
        {"SetChristmasCalendarSetup (without date refresh)", false, true, [](DatabaseUserSave& s) { return s.SetChristmasCalendarSetup(3); },
         "SELECT christmas_calendar_setup FROM daily_rewards", "3"},
        {"SetConstructionTimes (started directly)", false, false,
         [](DatabaseUserSave& s) { return s.SetConstructionTimes("checkin_desk", s.FetchBuildables<CheckInDeskRow>(true).at(0)); },
         "SELECT construction_irl_end_time FROM checkin_desk", "0"},
        {"UpdateTruckCount (started directly)", false, false, [](DatabaseUserSave& s) { return s.UpdateTruckCount("fuel_station", "x", 2); },
         "SELECT COUNT(*) FROM fuel_station", "0"},
        {"UpdateBoardingDeskAttachedRamp (started directly)", false, false,
         [](DatabaseUserSave& s) { return s.UpdateBoardingDeskAttachedRamp("gate_1", std::string("ramp_9")); },
         "SELECT ramp_uid FROM boarding_desk", "ramp_9"},
        {"AddGlobalUpgrades (started directly)", false, false,
         [](DatabaseUserSave& s) { return s.AddGlobalUpgrades({UpgradeRow("speed", 7, 1)}); }, "SELECT upgrade_id FROM global_upgrade", "speed"},
        {"UpdateFunnelTable (started directly)", false, false, [](DatabaseUserSave& s) { return s.UpdateFunnelTable({"intro"}); },
         "SELECT funnel_id FROM funnel", "intro"},
        {"SetStashed (run and waited for)", false, false, [](DatabaseUserSave& s) { return s.SetStashed("checkin_desk", "desk_1", true); },
         "SELECT stashed FROM checkin_desk", "True"},
        {"SetStashDate (run and waited for)", false, false,
         [](DatabaseUserSave& s) { return s.SetStashDate("checkin_desk", "desk_1", 4'000'000'000LL); },
         "SELECT typeof(stashed_date) || ':' || stashed_date FROM checkin_desk", "integer:4000000000"},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dateBefore = One("SELECT game_date FROM date");
        // Without a new second in each case, a refresh would write the number already stored and
        // look like no refresh at all.
        ++gameNow;
        LightSimulation::SimulationIsRunning().SetValue(true);
        // A running simulation without authorisation is the state in which the warning is due.
        LightSimulation::SaveAuthorized().SetValue(false);
        // Made anew for each case, so the count below covers this one write.
        engine::LogCapture log;
        const bool ran = c.write(*save);
        // Taken back before the checks, so that the queries below and the next case's first query
        // run outside the simulation.
        LightSimulation::SimulationIsRunning().SetValue(false);
        EXPECT_TRUE(ran);
        const auto errors = log.Messages(engine::LogType::Error);
        // Counts this one message and not all errors, so another logged error cannot pass for the
        // warning.
        const auto warnings = std::count(errors.begin(), errors.end(), std::string(DatabaseUserSave::kUnauthorisedWriteError));
        EXPECT_EQ(warnings, c.warnsDuringReplay ? 1 : 0);
        EXPECT_EQ(One("SELECT game_date FROM date") != dateBefore, c.refreshesDate);
        // Asked right after the call, with no frames or waiting between, so a write still under
        // way would fail here.
        EXPECT_EQ(One(c.check), c.expected);
    }
}

// UpdateCurrency is of the standard form and would move the dates. With patching on it still
// writes and returns true, but game_date stays.
TEST_F(SaveWriteForms, PatchingLeavesTheDatesAsTheyWere) {
    save->SetPatching(true);
    const std::string before = One("SELECT game_date FROM date");
    ++gameNow;
    EXPECT_TRUE(save->UpdateCurrency(CurrencyRow("dollar", 5)));
    EXPECT_EQ(One("SELECT game_date FROM date"), before);
}

// A chained operation with the trigger that breaks it. The loop runs it twice: once with the
// trigger, where state must not change, and once without, where it must.
struct ChainCase {
    const char* name;
    // Has to leave the tables different from what the chain writes, or the last check of the loop
    // fails.
    const char* setup;
    // Also the end of the trigger's name: the loop drops fail_ plus this table.
    const char* failingTable;
    // UPDATE OF ramp_uid fires only for a statement that sets that column, so an earlier update of
    // the same table can go through first.
    const char* failingEvent;
    std::function<bool(DatabaseUserSave&)> write;
    const char* state;  // a query over everything the chain touches
};

// A failure in the second statement of a chained operation leaves every table of the chain as it
// was: the first statement is undone, and the failure is reported, not thrown.
TEST_F(SaveWriteForms, AFailingSecondStatementLeavesTheTablesUnchanged) {
    // Rows as the tables first hold them; each case's set-up then moves the table away from them,
    // so that a chain that landed would show.
    const CheckInDeskRow desk = save->FetchBuildables<CheckInDeskRow>(true).at(0);
    // This row has no ramp, so a landed move stores NULL and the joined state of its case becomes
    // NULL as a whole. That differs from the set-up's text, which is all the loop asks; the next
    // test reads the values themselves.
    const BoardingDeskRow gate = save->FetchBuildables<BoardingDeskRow>(true).at(0);
    // What a successful run writes stays in the save, so a set-up clears what the case before
    // left: the second deletes the desk_1 that the first has just added. In the Christmas case the
    // state reads 2/True,True before the call and must read so again after the failure; the count
    // shows a lost or added row, the list a changed flag.
    const std::vector<ChainCase> cases = {
        {"AddBuildable with its upgrades", "DELETE FROM checkin_desk;", "equipment_upgrade", "INSERT",
         [&](DatabaseUserSave& s) { return s.AddBuildable("checkin_desk", desk, {EquipmentUpgradeRow("speed", "desk_1", 1, 9)}); },
         "SELECT (SELECT COUNT(*) FROM checkin_desk) || '/' || (SELECT COUNT(*) FROM equipment_upgrade)"},
        {"ActivateEquipment with its expansions",
         "DELETE FROM checkin_desk; INSERT INTO checkin_desk (buildable_uid, prefab_id, builder_status, stashed, activation_game_date) VALUES ('desk_1', 'checkin', 'BeingConstructed', 'False', 77);",
         "equipment_expansion", "INSERT",
         [&](DatabaseUserSave& s) { return s.ActivateEquipment("checkin_desk", desk, {EquipmentExpansionRow("wing", "desk_1", 30)}); },
         "SELECT builder_status || '/' || activation_game_date || '/' || (SELECT COUNT(*) FROM equipment_expansion) FROM checkin_desk"},
        {"MoveBoardingDesk", "UPDATE boarding_desk SET position_x = 4, ramp_uid = 'ramp_old';", "boarding_desk", "UPDATE OF ramp_uid",
         [&](DatabaseUserSave& s) { return s.MoveBoardingDesk(gate); }, "SELECT position_x || '/' || ramp_uid FROM boarding_desk"},
        {"UpdateRewards", "INSERT INTO reward (collection_id, reward_collected, type, amount) VALUES ('daily', 'False', 'Experience', 5);",
         "reward", "INSERT",
         [](DatabaseUserSave& s) { return s.UpdateRewards("daily", {RewardRow("daily", false, 9, RewardType::Experience, "")}); },
         "SELECT GROUP_CONCAT(amount) FROM reward"},
        {"InitializeChristmasRewards", "INSERT INTO christmas_calendar (day, opened) VALUES (1, 'True'), (2, 'True');", "christmas_calendar",
         "INSERT", [](DatabaseUserSave& s) { return s.InitializeChristmasRewards(24); },
         "SELECT COUNT(*) || '/' || GROUP_CONCAT(opened) FROM christmas_calendar"},
        {"UpdateFunnelTable", "INSERT INTO funnel (funnel_id, completed) VALUES ('old', 'True');", "funnel", "INSERT",
         [](DatabaseUserSave& s) { return s.UpdateFunnelTable({"intro", "builder"}); }, "SELECT GROUP_CONCAT(funnel_id) FROM funnel"},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sql(c.setup);
        const std::string before = One(c.state);
        // Comes after the set-up, which for reward, christmas_calendar and funnel inserts into the
        // very table the trigger watches and would fail itself.
        FailOn(c.failingTable, c.failingEvent);
        const size_t reports = Reports();
        // Starts as true, so the check for false passes only if the call returned it; a throw
        // would leave it true.
        bool ran = true;
        EXPECT_NO_THROW(ran = c.write(*save));
        EXPECT_FALSE(ran);
        EXPECT_EQ(Reports(), reports + 1);
        EXPECT_EQ(One(c.state), before);
        // The trigger must be gone before the second run, which has to succeed.
        Sql(std::string("DROP TRIGGER fail_") + c.failingTable + ";");
        // Without the failure the same chain lands whole.
        EXPECT_TRUE(c.write(*save));
        // If the landed chain looked like the set-up, the unchanged state after the failure would
        // have proved nothing.
        EXPECT_NE(One(c.state), before);
    }
}

TEST_F(SaveWriteForms, AChainLandsWholeWhenNothingFails) {
    CheckInDeskRow row = save->FetchBuildables<CheckInDeskRow>(true).at(0);
    // The two upgrades differ only in their third value, 1 and 2, and both must be kept.
    EXPECT_TRUE(save->AddBuildable("checkin_desk", row, {EquipmentUpgradeRow("speed", "desk_1", 1, 9), EquipmentUpgradeRow("speed", "desk_1", 2, 9)}));
    EXPECT_EQ(One("SELECT COUNT(*) FROM equipment_upgrade WHERE buildable_uid = 'desk_1'"), "2");
    // Fetched before the raw UPDATE, so it still holds position 0 and no ramp, which the move then
    // writes over 4 and ramp_old.
    BoardingDeskRow desk = save->FetchBuildables<BoardingDeskRow>(true).at(0);
    Sql("UPDATE boarding_desk SET position_x = 4, ramp_uid = 'ramp_old';");
    EXPECT_TRUE(save->MoveBoardingDesk(desk));
    // The desk's row had no ramp: it stores NULL, not an empty text.
    EXPECT_EQ(One("SELECT position_x || '/' || IFNULL(ramp_uid, 'NULL') FROM boarding_desk"), "0.0/NULL");
}

// A table name arrives as text from the callers: only the save's buildable and inventory tables
// are accepted, anything else runs no SQL at all.
TEST_F(SaveWriteForms, ATableNameOutsideTheBuildableAndInventoryTablesRunsNothing) {
    // A valid row, so a refusal can only come from the table name.
    const CheckInDeskRow row = save->FetchBuildables<CheckInDeskRow>(true).at(0);
    // Three names are real tables of the save of another kind. The fourth begins with an accepted
    // name, so the whole text has to match, not just its start.
    const std::vector<std::function<bool()>> writes = {
        [&] { return save->AddBuildable("currency", row); },
        [&] { return save->MoveBuildable("checkin_desk; DROP TABLE currency", row); },
        [&] { return save->SetStashed("date", "desk_1", true); },
        [&] { return save->UpdateTruckCount("pax", "desk_1", 3); },
    };
    for (size_t i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE(i);
        const int64_t changes = Changes();
        const size_t reports = Reports();
        EXPECT_FALSE(writes[i]());
        // MoveBuildable normally refreshes the dates as well, so the name has to be refused before
        // that refresh.
        EXPECT_EQ(Changes(), changes);
        EXPECT_EQ(Reports(), reports + 1);
    }
    // Reading checks the name too: it answers with an empty list and does not throw.
    EXPECT_TRUE(save->FetchStashedBuildables<CheckInDeskRow>("currency").empty());
    // The table is still there, so the DROP TABLE inside the second name never ran.
    EXPECT_EQ(One("SELECT COUNT(*) FROM sqlite_master WHERE name = 'currency'"), "1");
}

// A list operation given no rows writes nothing (an unmarked empty insert would add a row of
// defaults and fail on the NOT NULL columns).
TEST_F(SaveWriteForms, AnEmptyListWritesNothing) {
    // Having nothing to do counts as success, so each call returns true, where a refused table
    // name returns false.
    const std::vector<std::function<bool()>> writes = {
        [&] { return save->AddVehicles({}); },
        [&] { return save->AddTemporaryWorkers({}); },
        [&] { return save->AddEquipmentUpgrades({}); },
        [&] { return save->AddGlobalUpgrades({}); },
        [&] { return save->AddEquipmentExpansions({}); },
        [&] { return save->AddHistoryItems({}); },
        [&] { return save->UpdateMissions({}); },
        [&] { return save->RemoveActiveMissions({}); },
        [&] { return save->AddCompletedMissions({}); },
        [&] { return save->RemoveCompletedMissions({}); },
        [&] { return save->AddFinancialOperations({}); },
    };
    // Gives a date refresh something new to write: an empty list must not move the dates either.
    ++gameNow;
    for (size_t i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE(i);
        const int64_t changes = Changes();
        EXPECT_TRUE(writes[i]());
        EXPECT_EQ(Changes(), changes);
    }
}

}  // namespace airport::save_write_forms_tests
