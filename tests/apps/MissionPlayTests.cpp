// The missions of the running game: a new game's first day starts the main and daily missions and
// collects the one the starting airport meets, with its experience; a second start goes on with
// the saved missions; a start more than a day of the device's clock after the last renewal renews
// the daily missions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace mission_play {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The game time of the line holding `part` ("" when none).
std::string TimeOf(const std::string& log, const std::string& part) {
    const size_t at = log.find(part);
    if (at == std::string::npos) return {};
    const size_t start = log.rfind('\n', at);
    return log.substr(start == std::string::npos ? 0 : start + 1, 19);
}

TEST(MissionPlay, TheFirstDayCollectsAMissionAndASecondStartGoesOnWithTheSavedOnes) {
    engine::testing::TempFolder dir;
    const std::string data = dir / "data";
    const std::string events = dir / "events.log";
    const auto first = RunAirport({"--data-dir", data, "--fast-for", "86400", "--seed", "4", "--event-log", events}, 600.0);
    ASSERT_EQ(first.exitCode, 0) << first.err.substr(0, 3000);
    const std::string log = ReadFile(events);
    EXPECT_EQ(Occurrences(log, "started mission main_"), 4u) << log.substr(0, 2000);  // three, then the replacement
    EXPECT_EQ(Occurrences(log, " (Daily)"), 3u);
    ASSERT_NE(log.find("collected mission main_own_checkin"), std::string::npos);
    const std::string collected = TimeOf(log, "collected mission main_own_checkin");
    EXPECT_EQ(TimeOf(log, "gained 40 experience"), collected);
    // The first draw of the daily pool holds flight and passenger kinds the first day completes:
    // each is collected with its experience at the same game time.
    for (const char* daily : {"daily_land_short_haul", "daily_pax_arrivals", "daily_shop_rent"}) {
        SCOPED_TRACE(daily);
        const std::string at = TimeOf(log, std::string("collected mission ") + daily);
        ASSERT_FALSE(at.empty()) << log.substr(0, 3000);
        EXPECT_NE(log.find(at + " gained "), std::string::npos);
        // Collected as a player would: once its completion is announced, never before.
        const size_t completed = log.find(std::string("completed mission ") + daily);
        ASSERT_NE(completed, std::string::npos);
        EXPECT_LT(completed, log.find(std::string("collected mission ") + daily));
        EXPECT_LE(TimeOf(log, std::string("completed mission ") + daily), at);
    }
    EXPECT_LT(log.find("completed mission main_own_checkin"), log.find("collected mission main_own_checkin"));
    EXPECT_EQ(TimeOf(log, "gained 20 experience"), TimeOf(log, "collected mission daily_land_short_haul"));
    EXPECT_NE(log.find("reached level 3"), std::string::npos);
    EXPECT_NE(first.err.find(", missions completed 4, collected 4"), std::string::npos);
    EXPECT_EQ(ReadSql(data + "/UserSave.db", "SELECT COUNT(*) FROM active_mission;"), "6");

    const std::string again = dir / "again.log";
    const auto second = RunAirport({"--data-dir", data, "--fast-for", "3600", "--seed", "4", "--event-log", again}, 600.0);
    ASSERT_EQ(second.exitCode, 0) << second.err.substr(0, 3000);
    EXPECT_EQ(ReadFile(again).find("mission"), std::string::npos) << ReadFile(again).substr(0, 2000);
    EXPECT_EQ(ReadSql(data + "/UserSave.db", "SELECT COUNT(*) FROM active_mission;"), "6");

    // The last renewal 25 hours of the device's clock ago.
    RunSql(data + "/UserSave.db", "UPDATE date SET last_daily_mission_refresh = last_daily_mission_refresh - 90000;");
    const std::string renewed = dir / "renewed.log";
    const auto third = RunAirport({"--data-dir", data, "--fast-for", "600", "--seed", "4", "--event-log", renewed}, 600.0);
    ASSERT_EQ(third.exitCode, 0) << third.err.substr(0, 3000);
    const std::string renewal = ReadFile(renewed);
    EXPECT_EQ(Occurrences(renewal, "renewed daily missions"), 1u) << renewal.substr(0, 2000);
    EXPECT_EQ(Occurrences(renewal, " (Daily)"), 3u);
    EXPECT_EQ(Occurrences(renewal, "(Main)"), 0u);
}


// Three game hours played and the same three hours replayed offline from one save move the flight
// and passenger missions alike; the replay's batch save writes each mission's row once.
TEST(MissionPlay, ThreeReplayedHoursMoveTheFlightMissionsAsPlayDoes) {
    engine::testing::TempFolder dir;
    const std::string played = dir / "played";
    ASSERT_EQ(RunAirport({"--data-dir", played, "--run-for", "0.1", "--seed", "4"}, 120.0).exitCode, 0);
    const std::string replayed = dir / "replayed";
    std::filesystem::copy(played, replayed, std::filesystem::copy_options::recursive);
    const auto play = RunAirport({"--data-dir", played, "--fast-for", "10800", "--seed", "4"}, 600.0);
    ASSERT_EQ(play.exitCode, 0) << play.err.substr(0, 3000);
    const auto replay = RunAirport({"--data-dir", replayed, "--skip-time", "10800", "--seed", "4"}, 600.0);
    ASSERT_EQ(replay.exitCode, 0) << replay.err.substr(0, 3000);
    const std::string query =
        "SELECT group_concat(mission_id || '=' || progress, ' ') FROM (SELECT objective_id AS mission_id, progress FROM active_mission "
        "WHERE objective_id IN ('daily_land_short_haul', 'daily_pax_arrivals') ORDER BY mission_id);";
    const std::string progress = ReadSql(played + "/UserSave.db", query);
    EXPECT_EQ(progress, "daily_land_short_haul=1.0 daily_pax_arrivals=72.0");
    EXPECT_EQ(ReadSql(replayed + "/UserSave.db", query), progress);
    EXPECT_EQ(ReadSql(replayed + "/UserSave.db", "SELECT COUNT(*) FROM active_mission WHERE objective_id = 'daily_land_short_haul';"), "1");
}

}  // namespace
}  // namespace mission_play
}  // namespace airport::testing
