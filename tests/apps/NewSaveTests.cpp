// The save a first start creates holds the values of the loaded content pack.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

// The start date of the pack's "DateInfo.json", as Unix seconds (UTC).
int64_t PackStartDate() {
    std::ifstream in(std::filesystem::path(SourceContentDir()) / "config" / "DateInfo.json");
    const auto date = nlohmann::json::parse(in);
    std::tm start{};
    start.tm_year = date.value("startYear", 1970) - 1900;
    start.tm_mon = date.value("startMonth", 1) - 1;
    start.tm_mday = date.value("startDay", 1);
    start.tm_hour = date.value("startHour", 6);
    start.tm_min = date.value("startMinutes", 0);
    return ::timegm(&start);
}

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

TEST(NewSave, AFirstStartSavesTheGameStartingOnThePacksStartDate) {
    engine::testing::TempFolder folder;
    const std::string dataDir = folder / "data";
    const int64_t before = NowSeconds();
    const auto run = RunAirport({"--data-dir", dataDir, "--run-for", "0.1"});
    const int64_t after = NowSeconds();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string save = dataDir + "/UserSave.db";
    // Quitting writes the game date the run reached: a tenth of a second at the pack's speed.
    const int64_t gameDate = std::stoll(ReadSql(save, "SELECT game_date FROM date;"));
    EXPECT_GE(gameDate, PackStartDate());
    EXPECT_LE(gameDate, PackStartDate() + 60);
    const int64_t irl = std::stoll(ReadSql(save, "SELECT irl_date FROM date;"));
    EXPECT_GE(irl, before);
    EXPECT_LE(irl, after);
    EXPECT_EQ(ReadSql(save, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table';"), "72");
}

}  // namespace
}  // namespace airport::testing
