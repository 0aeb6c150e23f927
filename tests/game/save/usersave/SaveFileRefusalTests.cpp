// What lies at the save path before the game trusts it: anything that is not a whole, writable
// save of this game is refused with a clear reason and left exactly as it was, and opening a save
// writes nothing to it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/support/SaveFiles.h"
#include "game/save/support/TempFolder.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Puts files of many kinds at the save path, starts the game's save code on them and compares the
// disk before and after. Each test prepares its file with MakeGameSave and the raw SQL and byte
// helpers, then calls OpenOrCreateAtStartup and checks its result, the current save and the
// folder's entries. The save path follows the persistent data folder, so UseFolder has to run
// before SavePath is used. Loops over cases give each case its own folder and reset the runtime
// registry first, so that one case's state cannot decide the next.
class SaveFileRefusal : public ::testing::Test {
protected:
    void SetUp() override { UseFolder(folder.Path()); }
    void UseFolder(const fs::path& path) {
        fs::create_directories(path);
        engine::Application::SetPersistentDataPath(path.string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'700'000'000LL * 10'000'000);
    }
    static std::string SavePath() { return UserSaveManager::GetSavePath(UserSaveManager::UserSaveFileName); }
    // A complete save of this game, made by the game and closed again.
    static void MakeGameSave() {
        // The returned save is dropped at once, which closes its database before RunSql opens the
        // same file.
        UserSaveManager::CreateUserSave(UserSaveManager::UserSaveFileName).reset();
        // 300 descriptions of 500 characters come to 150000 bytes, more than 36 pages of 4096.
        // That leaves room to cut off or overwrite pages and still have a file that looks like a
        // save.
        testing::RunSql(SavePath(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                    "INSERT INTO history SELECT 'Record', printf('%0500d', i), i, i, 'False' FROM n;");
    }
    // The sizes are unsigned, so bytesOff must not exceed the file's size.
    static void Truncate(const std::string& path, uintmax_t bytesOff) { fs::resize_file(path, fs::file_size(path) - bytesOff); }
    // Contracts in the save, then one bit of one of their ids flipped in the contract table's index
    // (the primary key's), so that the index names "contract_04" twice and "contract_05" never:
    // its pages stay well formed, in order, and only a comparison with the table sees it.
    static void FlipABitOfTheContractIndex(const std::string& path) {
        std::string rows;
        for (int i = 0; i < 10; ++i) {
            rows += std::string(rows.empty() ? "" : ", ") + "('contract_0" + std::to_string(i) + "', 'g', 'a', 'Regular', 'm', 's', 1, 1, 1, 1, 1)";
        }
        testing::RunSql(path, "INSERT INTO contract (contract_id, game_id, airline_id, contract_type, aircraft_model, slot_time, flight_count, "
                              "duration, payment_per_takeoff, payment_per_pax, payment_signing) VALUES " + rows + ";");
        // SQLite numbers pages from 1, so page n starts at byte (n - 1) * 4096. Ten short ids fit
        // on one page, which makes the index's root page also the one that holds the entries.
        const int root = std::stoi(testing::ReadSql(path, "SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = 'contract';"));
        std::string bytes = testing::ReadBytes(path);
        const size_t page = static_cast<size_t>(root - 1) * 4096;
        // The same id also stands in the table's own rows. Searching from the index's page, and
        // checking that the hit lies within it, makes sure the index is changed and not the table.
        const size_t at = bytes.find("contract_05", page);
        ASSERT_TRUE(at != std::string::npos && at < page + 4096) << "the index's page holds the id";
        // The id has 11 characters, so offset 10 is its last one.
        bytes[at + 10] = static_cast<char>(bytes[at + 10] ^ 0x01);  // '5' becomes '4'
        TempFolder::WriteBytes(path, bytes);
    }

    TempFolder folder;
};

TEST_F(SaveFileRefusal, WhatIsNoWholeSaveOfThisGameIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* label;
        std::function<void(const std::string&)> prepare;
        // A part of the expected error text. It ties each case to the check that should catch it,
        // so a refusal for another reason fails the test.
        const char* reason;
    };
    const Case cases[] = {
        {"another program's database (its own tables, user version 7)",
         [](const std::string& path) { testing::WriteForeignDatabase(path, false); }, "is not a save of this game: it lacks the tables \"date\""},
        {"another program's database in WAL mode", [](const std::string& path) { testing::WriteForeignDatabase(path, true); },
         "is not a save of this game: it lacks the tables \"date\""},
        {"a save without one table of the schema",
         [](const std::string& path) {
             MakeGameSave();
             testing::RunSql(path, "DROP TABLE upgrades_done;");
         },
         "it lacks the tables \"upgrades_done\""},
        {"a save cut short by one byte",
         [](const std::string& path) {
             MakeGameSave();
             // The size is no longer a multiple of 4096, which shows without reading the header.
             Truncate(path, 1);
         },
         "bytes, is not a whole number of its 4096-byte pages"},
        {"a save cut short by a whole page",
         [](const std::string& path) {
             MakeGameSave();
             // The size is still a whole number of pages here, so only a comparison with the page
             // count in the header reveals the cut.
             Truncate(path, 4096);
         },
         "where its header counts"},
        {"a damaged save",
         [](const std::string& path) {
             MakeGameSave();
             std::string bytes = testing::ReadBytes(path);
             // Overwrites pages 3 to 6. The header on page 1 and the file's length stay right, so
             // the damage shows only when the content is checked.
             for (size_t i = 4096 * 2; i < 4096 * 6; ++i) bytes[i] = static_cast<char>(0xA5);
             TempFolder::WriteBytes(path, bytes);
         },
         "is damaged"},
        // The check's answer is the heading "*** in database main ***" and the finding below it.
        {"a save whose header counts free pages it does not have",
         [](const std::string& path) {
             MakeGameSave();
             std::string bytes = testing::ReadBytes(path);
             // Bytes 36 to 39 of an SQLite header hold the number of free pages, highest byte
             // first, so these two lines make it 3.
             bytes[36] = bytes[37] = bytes[38] = 0;
             bytes[39] = 3;
             TempFolder::WriteBytes(path, bytes);
         },
         "is damaged: Main freelist: size is "},
        {"a save whose contract index no longer matches its table (one bit flipped)",
         [](const std::string& path) {
             MakeGameSave();
             FlipABitOfTheContractIndex(path);
             // SQLite's quick check does not compare index entries with the table's rows, the full
             // integrity check does. The two assertions prove that this case needs the full one.
             ASSERT_EQ(testing::ReadSql(path, "PRAGMA quick_check;"), "ok") << "the quick check does not see it";
             ASSERT_NE(testing::ReadSql(path, "PRAGMA integrity_check;"), "ok");
         },
         "is damaged: non-unique entry in index sqlite_autoindex_contract_1"},
        {"a text file", [](const std::string& path) { TempFolder::WriteBytes(path, std::string(3000, 'z')); }, "it is no SQLite database"},
        {"a missing save beside the rollback journal of an unfinished write",
         [](const std::string& path) {
             MakeGameSave();
             testing::LeaveUnfinishedWrite(path, "UPDATE history SET description = printf('%0600d', game_date);");
             // Only the journal remains. Treating the path as empty would start a new save beside
             // the remains of the old one, so startup has to refuse instead.
             fs::remove(path);
         },
         "is missing but has an unfinished write beside it in"},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, "is a folder"},
        {"a pipe (opening must not wait for a writer)", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         "is not a regular file"},
    };
    int index = 0;
    for (const auto& c : cases) {
        // Clears what the previous case left, such as the raised error flag, which would otherwise
        // satisfy the last check of this loop. UseFolder follows, so that its path and clock are
        // the ones in force.
        RuntimeRegistry::ResetAll();
        const fs::path caseFolder = folder.Path() / ("case" + std::to_string(index++));
        UseFolder(caseFolder);
        c.prepare(SavePath());
        // The path may hold a folder, a pipe or nothing at all, so the plain byte reader does not
        // fit: opening a pipe to read would itself wait for a writer.
        const std::string before = testing::Snapshot(SavePath());
        const std::string journalBefore = testing::Snapshot(SavePath() + "-journal");
        // The list of entries also catches side files. SQLite, for instance, can create -wal and
        // -shm files just by opening a database in WAL mode.
        const auto entriesBefore = testing::FolderEntries(caseFolder);

        const auto result = UserSaveManager::OpenOrCreateAtStartup();
        EXPECT_FALSE(result.ok) << c.label;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.label << ": " << result.error;
        EXPECT_NE(result.error.find(SavePath()), std::string::npos) << c.label << ": " << result.error;
        EXPECT_TRUE(testing::Snapshot(SavePath()) == before) << c.label << ": the file must stay as it was";
        EXPECT_TRUE(testing::Snapshot(SavePath() + "-journal") == journalBefore) << c.label;
        EXPECT_EQ(testing::FolderEntries(caseFolder), entriesBefore) << c.label << ": nothing may be added beside it";
        EXPECT_EQ(UserSaveManager::UserSave(), nullptr) << c.label;
        // A refusal must show in the game's state as well as in the result: no current save, and
        // the initialization error raised.
        EXPECT_TRUE(GameInitializationStatus::Error().Value()) << c.label;
    }
}

TEST_F(SaveFileRefusal, OpeningASaveWritesNothingToItAndKeepsItsUserVersion) {
    MakeGameSave();
    // A version other than SQLite's default of 0, so that a reset to the default would be noticed.
    testing::RunSql(SavePath(), "PRAGMA user_version = 3;");
    const std::string before = testing::ReadBytes(SavePath());
    {
        const auto result = UserSaveManager::OpenOrCreateAtStartup();
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_FALSE(result.created);
        EXPECT_EQ(UserSaveManager::UserSave()->Database().Version(), 3);
        // Lets go of the save so that its database is closed. The comparison below then covers
        // closing as well as opening.
        UserSaveManager::SetUserSave(nullptr);
    }
    EXPECT_TRUE(testing::ReadBytes(SavePath()) == before) << "opening and closing wrote to the file";

    // A write of the game changes rows, never the user version.
    auto& save = UserSaveManager::OpenUserSave();
    EXPECT_TRUE(save.TriggerUpdateRequest(Ledgerwick::Update("totals").Set("flights_commercial", 4, Ledgerwick::TypeAffinity::Integer), false));
    UserSaveManager::SetUserSave(nullptr);
    EXPECT_EQ(testing::ReadSql(SavePath(), "PRAGMA user_version;"), "3");
    EXPECT_EQ(testing::ReadSql(SavePath(), "SELECT flights_commercial FROM totals;"), "4");
}

TEST_F(SaveFileRefusal, AnInterruptedWriteIsPlayedBackToTheLastCompleteWrite) {
    MakeGameSave();
    // All descriptions joined into one text. The unfinished write pads them to 600 digits instead
    // of 500, so a single row that was not rolled back changes it.
    const std::string before = testing::ReadSql(SavePath(), "SELECT group_concat(description) FROM history;");
    testing::LeaveUnfinishedWrite(SavePath(), "UPDATE history SET description = printf('%0600d', game_date);");
    // Makes sure there is something to play back; without a filled journal the test would pass
    // without testing anything.
    ASSERT_NE(testing::ReadBytes(SavePath() + "-journal").size(), 0u);

    const auto result = UserSaveManager::OpenOrCreateAtStartup();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_FALSE(result.created);
    // Closes the save first, so that the next reads see what is in the file and not the state of
    // an open connection.
    UserSaveManager::SetUserSave(nullptr);
    EXPECT_EQ(testing::ReadSql(SavePath(), "SELECT group_concat(description) FROM history;"), before);
    EXPECT_EQ(testing::ReadSql(SavePath(), "PRAGMA quick_check;"), "ok");
}

// A compaction stopped after its commit and before it shortened the file leaves pages past the
// header's count. SQLite reads such a file up to the count and finds it sound, so the game plays on it.
TEST_F(SaveFileRefusal, ASaveLongerThanItsHeaderCountsOpensAndPlaysOn) {
    MakeGameSave();
    const std::string history = testing::ReadSql(SavePath(), "SELECT COUNT(*) FROM history;");
    // One page of zeros past the end: the file is now a page longer than its header counts, the
    // reverse of the refused save that was cut by a page.
    TempFolder::WriteBytes(SavePath(), testing::ReadBytes(SavePath()) + std::string(4096, '\0'));
    // Confirms that SQLite itself accepts the longer file, so a refusal below could only come from
    // the game's own checks.
    ASSERT_EQ(testing::ReadSql(SavePath(), "PRAGMA integrity_check;"), "ok");

    const auto result = UserSaveManager::OpenOrCreateAtStartup();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_FALSE(result.created);
    auto& save = *UserSaveManager::UserSave();
    EXPECT_EQ(save.Database().ReadStrings("SELECT COUNT(*) FROM history;").at(0).at(0), history);
    EXPECT_TRUE(save.TriggerUpdateRequest(Ledgerwick::Update("totals").Set("flights_commercial", 9, Ledgerwick::TypeAffinity::Integer), false));
    UserSaveManager::SetUserSave(nullptr);
    EXPECT_EQ(testing::ReadSql(SavePath(), "SELECT flights_commercial FROM totals;"), "9");
    // The write must not have been upset by the extra page, so the whole file is checked again
    // after closing.
    EXPECT_EQ(testing::ReadSql(SavePath(), "PRAGMA integrity_check;"), "ok");
}

// Root writes whatever the file's mode says; for root this drops the file-system rights of the
// calling thread (where the save opens) to those of an unprivileged user while it lives.
class WithoutRootFileRights {
public:
    WithoutRootFileRights() {
        // For other users the file's mode already holds, so nothing is changed and the destructor
        // has nothing to restore.
        if (::geteuid() == 0) {
            ::setfsuid(kNobody);
            dropped_ = true;
        }
    }
    ~WithoutRootFileRights() {
        // Restores only what the constructor changed. It has to run on the same thread, since
        // setfsuid acts on the calling thread alone.
        if (dropped_) ::setfsuid(0);
    }
    // A copy would give the rights back when it is destroyed, while the first object still counts
    // on them being dropped.
    WithoutRootFileRights(const WithoutRootFileRights&) = delete;
    WithoutRootFileRights& operator=(const WithoutRootFileRights&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool dropped_ = false;
};

TEST_F(SaveFileRefusal, ASaveTheProcessCannotWriteIsRefusedAndNeverDeleted) {
    struct Case {
        const char* label;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"an existing save", [] { MakeGameSave(); }},
        {"an empty file (no creation may replace or delete it)", [] { TempFolder::WriteBytes(SavePath(), ""); }},
    };
    int index = 0;
    for (const auto& c : cases) {
        RuntimeRegistry::ResetAll();
        const fs::path caseFolder = folder.Path() / ("readonly" + std::to_string(index++));
        UseFolder(caseFolder);
        c.prepare();
        // The folder stays writable, so that the file could be deleted or replaced if the game tried.
        fs::permissions(caseFolder, fs::perms::all);
        // Read for everyone, write for no one. When root made the file, the unprivileged user is
        // neither its owner nor in its group, so it needs the read right for others to get as far
        // as the write check.
        fs::permissions(SavePath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const std::string before = testing::ReadBytes(SavePath());
        const auto entriesBefore = testing::FolderEntries(caseFolder);

        // Declared outside the block so that the result outlives the dropped rights; the checks
        // below run with the normal ones again.
        UserSaveManager::StartupResult result;
        {
            WithoutRootFileRights unprivileged;
            // Tries the same access directly. Where the file system lets the write through despite
            // the mode, the case proves nothing and the test is skipped; the guard's destructor
            // still runs on that return.
            const int probe = ::open(SavePath().c_str(), O_RDWR);
            if (probe >= 0) {
                ::close(probe);
                GTEST_SKIP() << "this process can write a read-only file, so the case cannot be made";
            }
            // Has to stay inside the block, while the rights are dropped.
            result = UserSaveManager::OpenOrCreateAtStartup();
        }
        EXPECT_FALSE(result.ok) << c.label;
        EXPECT_NE(result.error.find(SavePath() + " cannot be written"), std::string::npos) << c.label << ": " << result.error;
        EXPECT_TRUE(testing::ReadBytes(SavePath()) == before) << c.label;
        EXPECT_EQ(testing::FolderEntries(caseFolder), entriesBefore) << c.label;
        EXPECT_EQ(UserSaveManager::UserSave(), nullptr) << c.label;
    }
}

TEST_F(SaveFileRefusal, AFailedCreationLeavesThePathAsItWas) {
    NewSaveValues broken;
    broken.currencies = {CurrencyRow("", 5)};  // a currency without id breaks the NOT NULL key
    struct Case {
        const char* label;
        bool emptyFileFirst;
    };
    // The two starting points differ in what "as it was" means: with no file the folder must end
    // up empty, with an empty file that file must still be there.
    for (const Case c : {Case{"no file", false}, Case{"an empty file", true}}) {
        RuntimeRegistry::ResetAll();
        const fs::path caseFolder = folder.Path() / (c.emptyFileFirst ? "empty" : "none");
        UseFolder(caseFolder);
        if (c.emptyFileFirst) TempFolder::WriteBytes(SavePath(), "");
        // Taken after the empty file is written and before the attempt, so a half-built save or
        // its journal left behind would show as an extra entry.
        const auto entriesBefore = testing::FolderEntries(caseFolder);
        const auto result = UserSaveManager::OpenOrCreateAtStartup(broken);
        EXPECT_FALSE(result.ok) << c.label;
        EXPECT_NE(result.error.find("A new save could not be created at " + SavePath()), std::string::npos) << result.error;
        // SQLite's own message has to reach the error text. It also proves that the creation
        // failed at the currency row and not earlier.
        EXPECT_NE(result.error.find("NOT NULL constraint failed: currency.id"), std::string::npos) << result.error;
        EXPECT_EQ(testing::FolderEntries(caseFolder), entriesBefore) << c.label << ": nothing is left of the attempt";
        if (c.emptyFileFirst) {
            EXPECT_TRUE(testing::Snapshot(SavePath()) == "") << "the empty file is kept";
        }
        EXPECT_EQ(UserSaveManager::UserSave(), nullptr);
        EXPECT_TRUE(GameInitializationStatus::Error().Value());
    }
}

TEST_F(SaveFileRefusal, ANewSaveLeftHalfBuiltByADeadRunIsClearedAway) {
    const pid_t dead = ::fork();
    // The child leaves through _exit, so it runs none of the test program's exit handlers and does
    // not flush output buffers copied from the parent.
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    // The wait below reaps the child. Until then it would remain as a zombie whose process id
    // still counts as existing, and its file could pass for that of a live run.
    int status = 0;
    ::waitpid(dead, &status, 0);
    // A half-built save is named after the save with ".new-", the id of the process building it
    // and a number.
    const std::string abandoned = SavePath() + ".new-" + std::to_string(dead) + "-0";
    // The parent process is certainly another one and is alive during the test, so its id stands
    // for a second run still at work.
    const std::string running = SavePath() + ".new-" + std::to_string(::getppid()) + "-0";
    // Begins like a half-built save but has no process id, so the cleanup must not take it.
    const std::string unrelated = SavePath() + ".new-notes";
    for (const auto& file : {abandoned, abandoned + "-journal", running, unrelated}) TempFolder::WriteBytes(file, "x");

    const auto result = UserSaveManager::OpenOrCreateAtStartup();
    ASSERT_TRUE(result.ok) << result.error;
    UserSaveManager::SetUserSave(nullptr);
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_FALSE(fs::exists(abandoned + "-journal"));
    EXPECT_TRUE(fs::exists(running)) << "a run still alive finishes its own";
    EXPECT_TRUE(fs::exists(unrelated));
}

}  // namespace
}  // namespace airport
