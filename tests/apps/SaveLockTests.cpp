// The save against other processes: a second run of the game on a data folder in use is turned
// away at once, naming the folder and the run that holds it, and the folder is free again when
// that run ends however it ends; another program that holds a read lock on the save for a second
// (a backup tool, a viewer) makes the game wait and loses nothing; one that holds it past the
// wait stops the game with a clear message rather than let it play on unsaved.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

// The process id the running game wrote into the folder's lock file, once it has.
std::string WaitForLockHolder(const fs::path& dataDir, const std::atomic<bool>& ended) {
    for (int i = 0; i < 3000 && !ended; ++i) {
        const std::string text = TempFolder::Read(dataDir / "airport.lock");
        if (!text.empty() && text.back() == '\n') return text.substr(0, text.size() - 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

// Holds a read transaction (SQLite's shared lock) on the file for `hold`; false when the file
// could not be read yet.
bool HoldReadLock(const std::string& path, std::chrono::milliseconds hold) {
    sqlite3* db = nullptr;
    bool held = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_busy_timeout(db, 5000);
    held = held && sqlite3_exec(db, "BEGIN; SELECT COUNT(*) FROM sqlite_master;", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (held) std::this_thread::sleep_for(hold);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return held;
}

std::string LedgerSummary(const std::string& save) {
    return ReadSql(save, "SELECT COUNT(*) || ' rows, ' || TOTAL(value) || ' in all, last at ' || MAX(date) FROM financial_operation;");
}

TEST(DataFolderLock, ASecondRunOnAFolderInUseExitsAtOnceNamingTheFolderAndTheRunThatHoldsIt) {
    TempFolder dir;
    const fs::path dataDir = dir.Path() / "data";
    std::atomic<bool> firstEnded{false};
    AirportRun first;
    std::thread running([&] {
        first = RunAirport({"--data-dir", dataDir.string(), "--run-for", "8"}, 120);
        firstEnded = true;
    });
    const std::string holder = WaitForLockHolder(dataDir, firstEnded);
    const auto second = holder.empty() ? AirportRun{} : RunAirport({"--data-dir", dataDir.string(), "--run-for", "5"}, 60);
    const bool firstStillRan = !firstEnded;
    running.join();
    ASSERT_FALSE(holder.empty()) << "the first run never took the folder";
    ASSERT_TRUE(firstStillRan) << "the first run ended before the second was turned away";
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("the data folder " + dataDir.string() + " is in use by another run of the game (process " + holder + ")"),
              std::string::npos)
        << second.err;
    EXPECT_FALSE(fs::exists(dataDir / "airport.1.log")) << "the second run touched nothing of the folder, not even the log";
    EXPECT_EQ(first.exitCode, 0) << first.err;

    // The system released the lock with its run: a run killed outright leaves the folder free too.
    const auto killed = RunAirportSignalledOnLog({"--data-dir", dataDir.string(), "--run-for", "60"}, SIGKILL, "[Airport] Started", 120);
    EXPECT_EQ(killed.exitCode, 128 + SIGKILL);
    const auto after = RunAirport({"--data-dir", dataDir.string(), "--run-for", "0.1"}, 60);
    EXPECT_EQ(after.exitCode, 0) << after.err;
}

// The same game day played twice from a new game with one seed, once with another program
// taking a read lock on the save for a second again and again: the game waits for each, and its
// save ends exactly as the undisturbed one does.
TEST(SaveReaderLock, AReaderHoldingTheSaveForASecondAtATimeLosesNothing) {
    TempFolder dir;
    const std::vector<std::string> game{"--fast-for", "86400", "--seed", "11"};
    auto args = [&game](const fs::path& data) {
        std::vector<std::string> all{"--data-dir", data.string(), "--event-log", (data.parent_path() / (data.filename().string() + ".events")).string()};
        all.insert(all.end(), game.begin(), game.end());
        return all;
    };
    const fs::path quiet = dir.Path() / "quiet";
    const fs::path read = dir.Path() / "read";
    const auto undisturbed = RunAirport(args(quiet), 300);
    ASSERT_EQ(undisturbed.exitCode, 0) << undisturbed.err;

    std::atomic<bool> ended{false};
    AirportRun disturbed;
    std::thread running([&] {
        disturbed = RunAirport(args(read), 300);
        ended = true;
    });
    int holds = 0;
    const std::string save = (read / "UserSave.db").string();
    while (!ended) {
        if (fs::exists(save) && HoldReadLock(save, std::chrono::milliseconds(1000))) ++holds;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    running.join();
    ASSERT_EQ(disturbed.exitCode, 0) << disturbed.err;
    EXPECT_GE(holds, 2) << "the reader held the save while the game played";
    EXPECT_EQ(disturbed.err.find("could not be written"), std::string::npos) << disturbed.err;
    EXPECT_EQ(TempFolder::Read(dir.Path() / "read.events"), TempFolder::Read(dir.Path() / "quiet.events")) << "the two runs played alike";
    const std::string quietSave = (quiet / "UserSave.db").string();
    EXPECT_EQ(LedgerSummary(save), LedgerSummary(quietSave));
    EXPECT_EQ(ReadSql(save, "SELECT game_date FROM date;"), ReadSql(quietSave, "SELECT game_date FROM date;"));
    EXPECT_EQ(ReadSql(save, "SELECT COUNT(*) || '/' || TOTAL(real_end_time) FROM flight;"),
              ReadSql(quietSave, "SELECT COUNT(*) || '/' || TOTAL(real_end_time) FROM flight;"));
    EXPECT_EQ(ReadSql(save, "SELECT group_concat(id || '=' || value) FROM currency;"),
              ReadSql(quietSave, "SELECT group_concat(id || '=' || value) FROM currency;"));
}

TEST(SaveReaderLock, AReaderHoldingTheSavePastTheWaitStopsTheGameAndTheSaveStaysWhole) {
    TempFolder dir;
    const fs::path dataDir = dir.Path() / "data";
    const std::string save = (dataDir / "UserSave.db").string();
    std::atomic<bool> ended{false};
    AirportRun run;
    std::thread running([&] {
        run = RunAirport({"--data-dir", dataDir.string(), "--fast-for", "31536000", "--seed", "5"}, 300);
        ended = true;
    });
    // A year of play, so that the lock meets the game still playing. Once play has begun (the save
    // made, its date then moved on), a lock past the game's ten-second wait. The move is waited
    // for, not timed: a loaded machine plays slowly.
    const std::string start = [&] {
        for (int i = 0; i < 3000 && !ended && !fs::exists(save); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return ReadSql(save, "SELECT game_date FROM date;");
    }();
    for (int i = 0; i < 1200 && !ended && ReadSql(save, "SELECT game_date FROM date;") == start; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bool held = false;
    if (!ended) held = HoldReadLock(save, std::chrono::milliseconds(14000));
    running.join();
    ASSERT_TRUE(held);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("airport: the save " + save + " could not be written (database is locked"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the game stopped rather than play on without saving"), std::string::npos) << run.err;
    EXPECT_EQ(ReadSql(save, "PRAGMA integrity_check;"), "ok");
    EXPECT_NE(ReadSql(save, "SELECT game_date FROM date;"), start) << "what was played before the lock is kept";
    const auto next = RunAirport({"--data-dir", dataDir.string(), "--run-for", "0.1"}, 120);
    EXPECT_EQ(next.exitCode, 0) << next.err;
}

}  // namespace
}  // namespace airport::testing
