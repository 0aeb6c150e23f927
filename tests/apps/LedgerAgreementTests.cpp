// The money agrees with its ledger however the game is left: after an absence replayed at start-up
// each balance is its starting value (the pack's initial value) plus the sum of its ledger rows,
// each game day's costs are booked once with no day left out, and each flight that took off has
// one take-off charge; a take-off under way at a stop is charged once on the restart.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "apps/support/BusierSave.h"
#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;

// The default pack's starting balances (data/config/currencies).
constexpr int64_t kStartingDollars = 50000;
constexpr int64_t kStartingHardCurrency = 50;

int64_t Number(const std::string& save, const std::string& sql) {
    const std::string text = ReadSql(save, sql);
    return text.empty() ? 0 : std::strtoll(text.c_str(), nullptr, 10);
}

int64_t Now() { return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(); }

// Each balance against its start plus its ledger; each day's costs once and no day left out; one
// take-off charge a flown flight. Empty when all hold, else what does not.
std::string LedgerDisagreements(const std::string& save) {
    std::string out;
    for (const auto& [id, start] : {std::pair<std::string, int64_t>{"dollar", kStartingDollars}, {"hard_currency", kStartingHardCurrency}}) {
        const int64_t balance = Number(save, "SELECT value FROM currency WHERE id = '" + id + "';");
        const int64_t ledger = Number(save, "SELECT IFNULL(SUM(value), 0) FROM financial_operation WHERE currency_id = '" + id + "';");
        if (balance != start + ledger)
            out += id + ": balance " + std::to_string(balance) + ", start + ledger " + std::to_string(start + ledger) + "\n";
    }
    // The runway pays every day: its row is the day's mark.
    const std::string doubled = ReadSql(save,
                                        "SELECT group_concat(date) FROM (SELECT date FROM financial_operation WHERE operation_id = "
                                        "'RunwayCosts' GROUP BY date HAVING COUNT(*) > 1);");
    if (!doubled.empty()) out += "days booked twice: " + doubled + "\n";
    const int64_t firstDay = Number(save, "SELECT MIN(date) / 86400 FROM financial_operation WHERE operation_id = 'RunwayCosts';");
    const int64_t lastDay = Number(save, "SELECT daily_processing_day FROM date;");
    const int64_t days = Number(save, "SELECT COUNT(DISTINCT date) FROM financial_operation WHERE operation_id = 'RunwayCosts';");
    if (days > 0 && days != lastDay - firstDay + 1)
        out += std::to_string(days) + " days booked from day " + std::to_string(firstDay) + " to day " + std::to_string(lastDay) + "\n";
    const int64_t gameDate = Number(save, "SELECT game_date FROM date;");
    if (lastDay != gameDate / 86400 - (gameDate % 86400 >= 86340 ? 0 : 1))
        out += "the last day booked is " + std::to_string(lastDay) + " at game date " + std::to_string(gameDate) + "\n";
    const int64_t charges = Number(save, "SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'AircraftCharges';");
    const int64_t flown = Number(save, "SELECT COUNT(*) FROM flight WHERE IFNULL(real_end_time, 0) > 0 AND real_end_time <= " +
                                           std::to_string(gameDate) + " AND flight_id NOT LIKE 'general_aviation%';");
    const int64_t marked = Number(save, "SELECT COUNT(*) FROM flight WHERE take_off_charged = 'True' AND flight_id NOT LIKE 'general_aviation%';");
    if (charges != flown || marked != flown)
        out += std::to_string(charges) + " take-off charges and " + std::to_string(marked) + " flights marked charged for " +
               std::to_string(flown) + " flights flown\n";
    // One passenger charge a flight marked as paid for its passengers, and every flown one is.
    const int64_t paxCharges = Number(save, "SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'PaxCharges';");
    const int64_t paxMarked = Number(save, "SELECT COUNT(*) FROM flight WHERE pax_charged = 1;");
    const int64_t flownUnpaid = Number(save, "SELECT COUNT(*) FROM flight WHERE IFNULL(real_end_time, 0) > 0 AND IFNULL(pax_charged, 0) != 1 "
                                             "AND flight_id NOT LIKE '%general_aviation%';");
    if (paxCharges != paxMarked || flownUnpaid != 0)
        out += std::to_string(paxCharges) + " passenger charges for " + std::to_string(paxMarked) + " flights marked paid (" +
               std::to_string(flownUnpaid) + " flown unpaid)\n";
    return out;
}

struct AbsenceCase {
    const char* name;
    int64_t realSeconds;
};

class LedgerAfterAnAbsence : public ::testing::TestWithParam<AbsenceCase> {};

// A new game given more traffic (a flight every 90 minutes, so take-offs happen during the
// absence), left for an hour or four: the start-up replays 60 or 240 game hours (the speed is 60),
// two or ten game days of costs.
TEST_P(LedgerAfterAnAbsence, EachBalanceIsItsStartPlusItsLedgerWithEachDayAndTakeOffBookedOnce) {
    engine::testing::TempFolder folder;
    const std::string data = folder / "data";
    const std::string save = data + "/UserSave.db";
    // Without the tutorial: a first session that ends before its mandatory funnels do has no
    // absence replayed at the next start.
    SwitchTutorialOff(data);
    ASSERT_EQ(RunAirport({"--data-dir", data, "--run-for", "0.1", "--seed", "1"}, 120.0).exitCode, 0);
    ASSERT_EQ(AddContractFlights(save, "ledger_", 18), "");
    ASSERT_EQ(LedgerDisagreements(save), "") << "the new game";
    const int64_t savedDate = Number(save, "SELECT game_date FROM date;");
    // Away for the span: the save's real date moved back by it.
    RunSql(save, "UPDATE date SET irl_date = " + std::to_string(Now() - GetParam().realSeconds) + ";");
    const auto run = RunAirport({"--data-dir", data, "--run-for", "1", "--seed", "1"}, 900.0);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    EXPECT_EQ(run.err.find("The balance of "), std::string::npos) << "the start-up found the save in agreement\n" << run.err.substr(0, 4000);
    ASSERT_GE(Number(save, "SELECT game_date FROM date;"), savedDate + GetParam().realSeconds * 60 - 120) << "the absence was replayed";
    EXPECT_GT(Number(save, "SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'AircraftCharges';"), 1);
    EXPECT_EQ(LedgerDisagreements(save), "");
    // A replayed day costs what a played day costs: each whole day replayed booked its costs (and,
    // by the agreement above, took them from the balance).
    EXPECT_GE(Number(save, "SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'RunwayCosts';"),
              GetParam().realSeconds * 60 / 86400);
}

INSTANTIATE_TEST_SUITE_P(Absences, LedgerAfterAnAbsence,
                         ::testing::Values(AbsenceCase{"an_hour", 3600}, AbsenceCase{"four_hours", 4 * 3600}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first flight of a new game (seed 1) is climbing out 3200 game seconds in (its take-off ends
// at 3220): stopped then, the game is restarted a real minute later and the replay ends the
// take-off, which play had not charged.
TEST(LedgerAtAStop, ATakeOffUnderWayAtAStopIsChargedOnceOnTheRestart) {
    engine::testing::TempFolder folder;
    const std::string data = folder / "data";
    const std::string save = data + "/UserSave.db";
    const std::string dump = folder / "dump.txt";
    // 3200 game seconds end before the tutorial's mandatory funnels (whose restart replays nothing).
    SwitchTutorialOff(data);
    const auto first = RunAirport({"--data-dir", data, "--fast-for", "3200", "--seed", "1", "--state-dump", dump}, 600.0);
    ASSERT_EQ(first.exitCode, 0) << first.err.substr(0, 4000);
    ASSERT_NE(engine::testing::TempFolder::Read(dump).find("status 17 "), std::string::npos) << "the flight is taking off at the stop";
    ASSERT_EQ(Number(save, "SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'AircraftCharges';"), 0);
    ASSERT_EQ(Number(save, "SELECT COUNT(*) FROM flight WHERE take_off_charged = 'True';"), 0);
    RunSql(save, "UPDATE date SET irl_date = " + std::to_string(Now() - 60) + ";");
    const auto second = RunAirport({"--data-dir", data, "--run-for", "1", "--seed", "1"}, 600.0);
    ASSERT_EQ(second.exitCode, 0) << second.err.substr(0, 4000);
    EXPECT_EQ(Number(save, "SELECT COUNT(*) FROM flight WHERE IFNULL(real_end_time, 0) > 0;"), 1);
    EXPECT_EQ(Number(save, "SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'AircraftCharges';"), 1);
    EXPECT_EQ(LedgerDisagreements(save), "");
    // A third start books it no more.
    RunSql(save, "UPDATE date SET irl_date = " + std::to_string(Now() - 60) + ";");
    ASSERT_EQ(RunAirport({"--data-dir", data, "--run-for", "1", "--seed", "1"}, 600.0).exitCode, 0);
    EXPECT_EQ(Number(save, "SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'AircraftCharges';"), 1);
    EXPECT_EQ(LedgerDisagreements(save), "");
}

// The first flight of a new game (seed 1) has its passengers charged as its pushback starts (the
// reference run's first "PaxCharges" row). Stopped just before that and just after, the game is
// restarted a real minute later and the replay flies the flight to its take-off: its passengers
// are charged once either way, neither lost (play had not booked them and the replay reckoned their
// time before the save) nor booked again (play had, and the replay reckoned it after the save).
TEST(LedgerAtAStop, AFlightsPassengersAreChargedOnceWhetherTheStopCameBeforeOrAfterTheirBooking) {
    engine::testing::TempFolder folder;
    const std::string reference = folder / "reference";
    SwitchTutorialOff(reference);
    ASSERT_EQ(RunAirport({"--data-dir", reference, "--fast-for", "3300", "--seed", "1"}, 600.0).exitCode, 0);
    const int64_t booked = Number(reference + "/UserSave.db", "SELECT MIN(date) FROM financial_operation WHERE operation_id = 'PaxCharges';");
    ASSERT_GT(booked, 0) << "the first flight's passengers were charged by 3300 s";
    // --fast-for counts from the new game's start, the ledger's dates from the epoch.
    const int64_t start = Number(reference + "/UserSave.db", "SELECT game_date FROM date;") - 3300;
    for (const int64_t offset : {-60, 60}) {
        SCOPED_TRACE(offset);
        const std::string data = folder / ("stopped" + std::to_string(offset + 100));
        const std::string save = data + "/UserSave.db";
        const int64_t played = booked + offset - start;
        ASSERT_GT(played, 0);
        SwitchTutorialOff(data);
        ASSERT_EQ(RunAirport({"--data-dir", data, "--fast-for", std::to_string(played), "--seed", "1"}, 600.0).exitCode, 0);
        RunSql(save, "UPDATE date SET irl_date = " + std::to_string(Now() - 60) + ";");
        const auto restart = RunAirport({"--data-dir", data, "--run-for", "1", "--seed", "1"}, 600.0);
        ASSERT_EQ(restart.exitCode, 0) << restart.err.substr(0, 4000);
        const int64_t firstTakeOff = Number(save, "SELECT MIN(real_end_time) FROM flight WHERE IFNULL(real_end_time, 0) > 0 AND "
                                                  "flight_id NOT LIKE '%general_aviation%';");
        ASSERT_GT(firstTakeOff, 0) << "the replay flew the first flight";
        // The game's next flight lands the next day: every passenger charge of the first half day is the first flight's.
        EXPECT_EQ(Number(save, "SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'PaxCharges' AND date < " +
                                   std::to_string(start + 43200) + ";"),
                  1);
        EXPECT_EQ(LedgerDisagreements(save), "");
    }
}

// A save of an older build whose balance and ledger were written apart: the start-up says so once
// and leaves both as they are.
TEST(LedgerAtStartUp, ABalanceAtOddsWithItsLedgerIsReportedOnceAndLeftAsItIs) {
    engine::testing::TempFolder folder;
    const std::string data = folder / "data";
    const std::string save = data + "/UserSave.db";
    ASSERT_EQ(RunAirport({"--data-dir", data, "--run-for", "0.1", "--seed", "1"}, 120.0).exitCode, 0);
    // Dated in the save's month, which the old-data clean-up leaves row by row.
    RunSql(save, "INSERT INTO financial_operation (operation_id, currency_id, date, value, category) SELECT 'RunwayCosts', 'dollar', "
                 "game_date, -500, 'BuildableDailyCost' FROM date;");
    const int64_t balance = Number(save, "SELECT value FROM currency WHERE id = 'dollar';");
    const auto run = RunAirport({"--data-dir", data, "--run-for", "0.1", "--seed", "1"}, 120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    size_t reports = 0;
    for (size_t at = run.err.find("The balance of dollar is "); at != std::string::npos; at = run.err.find("The balance of dollar is ", at + 1))
        ++reports;
    EXPECT_EQ(reports, 1u) << run.err.substr(0, 4000);
    EXPECT_EQ(Number(save, "SELECT value FROM currency WHERE id = 'dollar';"), balance);
    EXPECT_EQ(Number(save, "SELECT COUNT(*) FROM financial_operation WHERE value = -500 AND operation_id = 'RunwayCosts';"), 1);
}

}  // namespace
}  // namespace airport::testing
