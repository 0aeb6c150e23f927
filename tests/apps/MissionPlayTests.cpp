// The missions of the running game: a new game's first day starts the main and daily missions and
// collects the one the starting airport meets, with its experience; a second start goes on with
// the saved missions; a start more than a day of the device's clock after the last renewal renews
// the daily missions.
#include <gtest/gtest.h>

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
    EXPECT_NE(first.err.find(", missions completed 1, collected 1"), std::string::npos);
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

}  // namespace
}  // namespace mission_play
}  // namespace airport::testing
