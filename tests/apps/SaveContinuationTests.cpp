// A second start on the data folder of a first one goes on from the save: its saved date, the
// flights it planned and had not flown yet, no new contract, and totals that count both runs.
// A damaged save stops start-up naming the step and the reason, and leaves the file as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

std::string ContinuationFileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int64_t SavedNumber(const std::string& save, const std::string& sql) {
    const std::string text = ReadSql(save, sql);
    return text.empty() ? -1 : std::strtoll(text.c_str(), nullptr, 10);
}

TEST(SaveContinuation, ASecondRunGoesOnFromTheSavedDateWithThePlannedFlights) {
    engine::testing::TempFolder folder;
    const std::string dataDir = folder / "data";
    const std::string save = dataDir + "/UserSave.db";
    const auto first = RunAirport({"--data-dir", dataDir, "--fast-for", "43200", "--seed", "1", "--event-log", folder / "first.txt"}, 600.0);
    ASSERT_EQ(first.exitCode, 0) << first.err.substr(0, 4000);
    const int64_t savedDate = SavedNumber(save, "SELECT game_date FROM date;");
    const int64_t contracts = SavedNumber(save, "SELECT COUNT(*) FROM contract;");
    const int64_t plannedLeft = SavedNumber(save, "SELECT COUNT(*) FROM flight WHERE IFNULL(real_end_time, 0) = 0;");
    const int64_t flownFirst = SavedNumber(save, "SELECT flights_commercial FROM totals;");
    ASSERT_GE(contracts, 1) << "the signed offer has its row";
    ASSERT_EQ(SavedNumber(save, "SELECT COUNT(*) FROM player_contract;"), 1) << "one offer signed";
    ASSERT_GT(plannedLeft, 0) << "half a day leaves flights of the day's contract to fly";
    ASSERT_GT(flownFirst, 0);
    // The first contract with the starting airline grants its experience: level 2, saved; the
    // first main mission, met by the starting airport, adds its 40 when collected, and the day's
    // landing and arrivals missions 20 each.
    const std::string firstEvents = ContinuationFileText(folder / "first.txt");
    EXPECT_NE(firstEvents.find("gained 50 experience AirlineFirstContract, total 50"), std::string::npos) << firstEvents.substr(0, 2000);
    EXPECT_NE(firstEvents.find("reached level 2"), std::string::npos);
    EXPECT_NE(first.err.find(", level 2, experience 130"), std::string::npos) << first.err.substr(first.err.size() > 2000 ? first.err.size() - 2000 : 0);
    EXPECT_EQ(SavedNumber(save, "SELECT current_lvl FROM player_progress;"), 2);
    EXPECT_EQ(SavedNumber(save, "SELECT current_xp FROM player_progress;"), 130);

    // A whole day, so that the contract's next day's flight lands in it.
    const auto second = RunAirport({"--data-dir", dataDir, "--fast-for", "86400", "--seed", "1", "--event-log", folder / "second.txt"}, 600.0);
    ASSERT_EQ(second.exitCode, 0) << second.err.substr(0, 4000);
    EXPECT_NE(second.err.find("[Airport] Save opened"), std::string::npos) << second.err.substr(0, 4000);
    EXPECT_NE(second.err.find("[Airport] Restored " + std::to_string(plannedLeft) + " planned flights"), std::string::npos)
        << second.err.substr(0, 4000);
    // Its event log starts where the first run stopped (the real seconds between the runs caught up).
    const std::string events = ContinuationFileText(folder / "second.txt");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(second.err.find("[Contracts] Signed"), std::string::npos) << "no contract while saved flights are left";
    EXPECT_EQ(events.find("signed contract"), std::string::npos) << events.substr(0, 2000);
    EXPECT_NE(events.find("landed flight of "), std::string::npos) << events.substr(0, 2000);
    EXPECT_GE(SavedNumber(save, "SELECT game_date FROM date;"), savedDate + 43200);
    EXPECT_GT(SavedNumber(save, "SELECT flights_commercial FROM totals;"), flownFirst);
    EXPECT_EQ(SavedNumber(save, "SELECT COUNT(*) FROM flight WHERE IFNULL(real_end_time, 0) = 0 AND start_datetime < " +
                               std::to_string(savedDate) + ";"),
              0)
        << "every planned flight of the first run has flown";
    // The second start keeps the level and the experience (and adds whatever the day grants).
    EXPECT_GE(SavedNumber(save, "SELECT current_lvl FROM player_progress;"), 2);
    EXPECT_GE(SavedNumber(save, "SELECT current_xp FROM player_progress;"), 90);
    EXPECT_EQ(events.find("gained 50 experience AirlineFirstContract"), std::string::npos) << "the first contract counts once";
}

TEST(SaveContinuation, AFailingLoadStepStopsStartUpNamingItAndTheSaveStaysAsItWas) {
    engine::testing::TempFolder folder;
    const std::string dataDir = folder / "data";
    const std::string save = dataDir + "/UserSave.db";
    ASSERT_EQ(RunAirport({"--data-dir", dataDir, "--run-for", "0.1"}).exitCode, 0);
    // A saved date past the calendar: the old-data clean-up cannot compute its limits.
    RunSql(save, "UPDATE date SET game_date = 9000000000000;");
    const std::string before = Snapshot(save);
    const auto run = RunAirport({"--data-dir", dataDir, "--run-for", "0.1"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("airport: cannot load the save " + save + ": LoadSave.RemoveOldData failed: "), std::string::npos) << run.err;
    EXPECT_TRUE(Snapshot(save) == before);
    // Mended, the next start loads it.
    RunSql(save, "UPDATE date SET game_date = 1748844000;");
    const auto mended = RunAirport({"--data-dir", dataDir, "--run-for", "0.1"});
    EXPECT_EQ(mended.exitCode, 0) << mended.err;
    EXPECT_NE(mended.err.find("[Airport] Save opened"), std::string::npos);
}

// A preference of the data folder's store, as its file holds it ("<no key>" when absent).
std::string SavedPreference(const std::string& dataDir, const std::string& key) {
    const nlohmann::json store = nlohmann::json::parse(ContinuationFileText(dataDir + "/prefs.json"));
    for (const auto& entry : store.at("entries"))
        if (entry.value("key", "") == key) return entry.at("type").get<std::string>() + " " + entry.at("value").dump();
    return "<no key>";
}

TEST(SaveContinuation, ACancelledFlightStaysCancelledAcrossARestart) {
    engine::testing::TempFolder folder;
    const std::string dataDir = folder / "data";
    const std::string save = dataDir + "/UserSave.db";
    const auto first = RunAirport({"--data-dir", dataDir, "--fast-for", "43200", "--seed", "1"}, 600.0);
    ASSERT_EQ(first.exitCode, 0) << first.err.substr(0, 4000);
    EXPECT_EQ(SavedPreference(dataDir, "first_session"), "int 1") << "a new game";
    // The contract's flight of the next day is cancelled, as a landing held too long leaves it.
    const std::string contract = ReadSql(save, "SELECT contract_id FROM player_contract;");
    ASSERT_FALSE(contract.empty());
    ASSERT_EQ(SavedNumber(save, "SELECT COUNT(*) FROM flight WHERE contract_id = '" + contract + "' AND IFNULL(real_end_time, 0) = 0;"), 1);
    RunSql(save, "UPDATE flight SET cancelled = 'True' WHERE contract_id = '" + contract + "' AND IFNULL(real_end_time, 0) = 0;");

    // A whole day, over the cancelled flight's planned landing.
    const auto second = RunAirport({"--data-dir", dataDir, "--fast-for", "86400", "--seed", "1", "--event-log", folder / "second.txt"}, 600.0);
    ASSERT_EQ(second.exitCode, 0) << second.err.substr(0, 4000);
    const std::string events = ContinuationFileText(folder / "second.txt");
    EXPECT_EQ(events.find("landed flight of " + contract), std::string::npos) << events.substr(0, 4000);
    EXPECT_EQ(events.find("took off flight of " + contract), std::string::npos) << events.substr(0, 4000);
    EXPECT_EQ(SavedNumber(save, "SELECT COUNT(*) FROM flight WHERE contract_id = '" + contract +
                                    "' AND cancelled = 'True' AND IFNULL(real_end_time, 0) = 0;"),
              1);
    // The loaded save's road stores the preferences as the booleans they are.
    EXPECT_EQ(SavedPreference(dataDir, "first_session"), "int 0");
    EXPECT_EQ(SavedPreference(dataDir, "FunnelsToggled"), "int 1");
}

TEST(SaveContinuation, ADamagedRowIsReportedAndSkippedAndTheLoadGoesOn) {
    engine::testing::TempFolder folder;
    const std::string dataDir = folder / "data";
    const std::string save = dataDir + "/UserSave.db";
    ASSERT_EQ(RunAirport({"--data-dir", dataDir, "--run-for", "0.1"}).exitCode, 0);
    RunSql(save, "UPDATE player_contract SET state = 'Bogus';");
    const auto run = RunAirport({"--data-dir", dataDir, "--run-for", "0.1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("A saved row could not be read back and was skipped: column \"state\" holds \"Bogus\""), std::string::npos)
        << run.err.substr(0, 4000);
    EXPECT_NE(run.err.find("[LoadSave] Save file successfully loaded!"), std::string::npos) << run.err.substr(0, 4000);
}

}  // namespace
}  // namespace airport::testing
