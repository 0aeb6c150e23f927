// Start-up against a bad file at the save path, seen as the player meets it: the game stops with
// exit code 1 and a clear reason, and the file is left exactly as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;

// The folder's names, without the log files that every run writes ("airport.log", "airport.1.log")
// and the run's lock of the folder ("airport.lock").
std::set<std::string> EntriesBesideTheLog(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& name : FolderEntries(folder)) {
        // The log, the lock and the preferences (start-up stores when loading began) are the game's own
        // files, and so is the device's id, made by the backend login that comes before the save is read.
        if (!(name.starts_with("airport.") && name.ends_with(".log")) && name != "airport.lock" && name != "prefs.json" &&
            name != "DeviceId")
            names.insert(name);
    }
    return names;
}

struct Refusal {
    const char* label;
    std::function<void(const fs::path& dataDir, const std::string& save)> prepare;
    const char* reason;
};

class SaveRefusal : public ::testing::Test {
protected:
    // Starts the game on the data folder and expects the refusal, with nothing changed.
    void ExpectRefused(const Refusal& c, const fs::path& dataDir, std::optional<uid_t> asUser = std::nullopt) {
        const std::string save = (dataDir / "UserSave.db").string();
        const std::string before = Snapshot(save);
        const auto entriesBefore = EntriesBesideTheLog(dataDir);
        const auto run = RunAirport({"--data-dir", dataDir.string(), "--run-for", "0.1"}, 60.0, asUser);
        if (asUser && run.exitCode == 126) GTEST_SKIP() << "cannot run the game as an unprivileged user here";
        EXPECT_EQ(run.exitCode, 1) << c.label << "\n" << run.err;
        EXPECT_NE(run.err.find("airport: cannot open the save: The save file " + save + " " + c.reason), std::string::npos)
            << c.label << "\n" << run.err;
        EXPECT_TRUE(Snapshot(save) == before) << c.label << ": the file must stay as it was";
        EXPECT_EQ(EntriesBesideTheLog(dataDir), entriesBefore) << c.label << ": nothing may be added beside it";
    }
    // A save the game itself made, in a run of its own.
    static void MakeGameSave(const fs::path& dataDir) {
        const auto run = RunAirport({"--data-dir", dataDir.string(), "--run-for", "0.1"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    engine::testing::TempFolder folder;
};

TEST_F(SaveRefusal, ABadSaveFileStopsStartUpAndIsLeftAsItIs) {
    const Refusal cases[] = {
        {"another program's database (its own tables, user version 7)",
         [](const fs::path&, const std::string& save) { WriteForeignDatabase(save, false); },
         "is not a save of this game: it lacks the tables \"date\""},
        {"another program's database in WAL mode", [](const fs::path&, const std::string& save) { WriteForeignDatabase(save, true); },
         "is not a save of this game: it lacks the tables \"date\""},
        {"a save of the game cut short by one byte",
         [](const fs::path& dataDir, const std::string& save) {
             MakeGameSave(dataDir);
             fs::resize_file(save, fs::file_size(save) - 1);
         },
         "is damaged: its size"},
        {"a folder", [](const fs::path&, const std::string& save) { fs::create_directory(save); }, "is a folder"},
        {"a pipe (start-up must not wait for a writer)",
         [](const fs::path&, const std::string& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); }, "is not a regular file"},
    };
    int index = 0;
    for (const auto& c : cases) {
        const fs::path dataDir = folder.Path() / ("case" + std::to_string(index++));
        fs::create_directories(dataDir);
        c.prepare(dataDir, (dataDir / "UserSave.db").string());
        ExpectRefused(c, dataDir);
    }
}

// Root writes whatever the file's mode says, so as root the game runs as an unprivileged user,
// for whom the save is truly read-only.
TEST_F(SaveRefusal, ASaveTheGameCannotWriteStopsStartUpAndIsKept) {
    const fs::path dataDir = folder.Path() / "data";
    MakeGameSave(dataDir);
    const fs::path save = dataDir / "UserSave.db";
    fs::permissions(save, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::optional<uid_t> asUser;
    if (::geteuid() == 0) {
        asUser = kNobody;
        fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(dataDir, fs::perms::all);  // the folder could let the save be replaced
        fs::remove(dataDir / "airport.log");       // root's log, which the unprivileged run could not open
    }
    ExpectRefused({"a read-only save", nullptr, "cannot be written"}, dataDir, asUser);
}

}  // namespace
}  // namespace airport::testing
