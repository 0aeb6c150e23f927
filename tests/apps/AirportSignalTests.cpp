// A stop signal is honoured from the start: sent as soon as the game has created its data folder
// (its first start-up step, long before the save is open and the frames run), the game finishes
// the step it is in and exits 0 instead of dying half-way through creating the save, and without
// the quit path (the game is not ready yet). Sent once the game is ready, it runs the quit path
// once: the save is written on quit.
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <string>

#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

constexpr const char* kSavedOnQuit = "[GameFocusManager] Quit: running the manual save";

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The game date of the last status line ("Game date 2025-06-02 06:00:03 (Monday), ..."), as Unix seconds.
int64_t LastStatusDate(const std::string& err) {
    const std::string key = "Game date ";
    const size_t at = err.rfind(key);
    if (at == std::string::npos) return -1;
    std::tm date{};
    std::istringstream in(err.substr(at + key.size(), 19));
    in >> std::get_time(&date, "%Y-%m-%d %H:%M:%S");
    return in.fail() ? -1 : ::timegm(&date);
}

TEST(AirportSignals, AStopSignalDuringStartUpEndsTheRunCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        engine::testing::TempFolder dir;
        // No --run-for: only the signal can end this run before the time-out.
        const auto run = RunAirportSignalled({"--data-dir", dir / "data"}, signal, dir / "data", 30.0);
        EXPECT_EQ(run.exitCode, 0) << "signal " << signal << "\n" << run.err;
        EXPECT_NE(run.err.find("[Airport] Stopped after"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("[GameFocusManager]"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("ERROR: AddressSanitizer"), std::string::npos) << run.err;
    }
}

TEST(AirportSignals, AStopSignalOnceTheGameIsReadyRunsTheQuitPathOnce) {
    for (const int signal : {SIGTERM, SIGINT}) {
        engine::testing::TempFolder dir;
        const std::string dataDir = dir / "data";
        const auto run = RunAirportSignalledOnLog({"--data-dir", dataDir}, signal, "[Airport] Started", 30.0);
        ASSERT_EQ(run.exitCode, 0) << "signal " << signal << "\n" << run.err;
        EXPECT_EQ(Count(run.err, kSavedOnQuit), 1u) << run.err;
        EXPECT_LT(run.err.find(kSavedOnQuit), run.err.find("[Airport] Stopped after")) << run.err;
        EXPECT_EQ(run.err.find("ERROR"), std::string::npos) << run.err;
        // The date written on quit is the game date the run stopped at.
        const int64_t stopped = LastStatusDate(run.err);
        ASSERT_GT(stopped, 0) << run.err;
        EXPECT_EQ(ReadSql(dataDir + "/UserSave.db", "SELECT game_date FROM date;"), std::to_string(stopped));
    }
}

}  // namespace
}  // namespace airport::testing
