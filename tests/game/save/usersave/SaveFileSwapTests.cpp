// Replacing and deleting the save file: a file's rollback journal always travels with it, the
// source goes only once the new save has opened, and a refused swap puts everything back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/support/SaveFiles.h"
#include "game/save/support/TempFolder.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using testing::Snapshot;
using Rows = std::vector<std::vector<std::string>>;

// Swaps and deletes save files, some with an unfinished write beside them, and checks which file's
// rows and journal end up where. MakeSave builds closed saves that differ in their one currency,
// so the currency id tells which file is open after ReplaceSaveFile. This statement is the write
// left unfinished: it turns descriptions of 500 characters into 600, so their length tells whether
// the rollback was complete. Snapshots taken before a swap are compared with the files after it.
constexpr const char* kRewriteHistory = "UPDATE history SET description = printf('%0600d', game_date);";

class SaveFileSwap : public ::testing::Test {
public:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'700'000'000LL * 10'000'000);
    }
    std::string File(const std::string& name) const { return folder.File(name); }
    std::string SavePath() const { return File(UserSaveManager::UserSaveFileName); }
    // A complete save of this game holding one currency and enough rows for a long write.
    void MakeSave(const std::string& name, const char* currency) {
        NewSaveValues values;
        values.currencies = {CurrencyRow(currency, 1)};
        // Drops the save right away, so the file is closed before SQL is run on it and before a
        // test moves or deletes it.
        UserSaveManager::CreateUserSave(name, values).reset();
        testing::RunSql(File(name), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                    "INSERT INTO history SELECT 'Record', printf('%0500d', i), i, i, 'False' FROM n;");
    }
    // Reads through the game's current save, so a swap must have succeeded and left the new save
    // open.
    Rows Query(const std::string& sql) { return UserSaveManager::UserSave()->Database().ReadStrings(sql); }

    testing::TempFolder folder;
};

TEST_F(SaveFileSwap, ReplacingMovesTheReplacedSaveWithItsJournalToTheBackup) {
    MakeSave(UserSaveManager::UserSaveFileName, "old");
    testing::LeaveUnfinishedWrite(SavePath(), kRewriteHistory);  // the old save crashed mid-write
    // Taken after the crash is staged, so the backup has to match the half-written file and its
    // journal byte for byte, not a repaired save.
    const std::string oldSave = Snapshot(SavePath());
    const std::string oldJournal = Snapshot(SavePath() + "-journal");
    MakeSave("Other.db", "new");

    ASSERT_TRUE(UserSaveManager::ReplaceSaveFile(File("Other.db"), SavePath(), File("backup.db")));
    // The old journal went with its file: nothing of the old save was played into the new one.
    EXPECT_EQ(Query("PRAGMA quick_check;"), (Rows{{"ok"}}));
    EXPECT_EQ(Query("SELECT id FROM currency;"), (Rows{{"new"}}));
    // Pages from the old save's journal would damage the new file or bring in rows of the other
    // save; 300 rows of 500 characters show that the new one is whole.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM history WHERE length(description) = 500;"), (Rows{{"300"}}));
    EXPECT_FALSE(fs::exists(SavePath() + "-journal"));
    EXPECT_TRUE(Snapshot(File("backup.db")) == oldSave);
    EXPECT_TRUE(Snapshot(File("backup.db-journal")) == oldJournal);
    EXPECT_FALSE(fs::exists(File("Other.db")));
}

TEST_F(SaveFileSwap, ASourceCutShortMidWriteComesInWithItsJournalAndIsPlayedBack) {
    MakeSave(UserSaveManager::UserSaveFileName, "old");
    MakeSave("Other.db", "new");
    // This time the source is the one with the pending rollback. Moved without its journal, it
    // could keep rows of 600 characters or pages that do not fit together.
    testing::LeaveUnfinishedWrite(File("Other.db"), kRewriteHistory);

    ASSERT_TRUE(UserSaveManager::ReplaceSaveFile(File("Other.db"), SavePath(), File("backup.db")));
    EXPECT_EQ(Query("PRAGMA quick_check;"), (Rows{{"ok"}}));
    EXPECT_EQ(Query("SELECT id FROM currency;"), (Rows{{"new"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM history WHERE length(description) = 500;"), (Rows{{"300"}}));
    EXPECT_FALSE(fs::exists(File("Other.db")));
    // The journal has to leave with its file: left behind, it could be taken for that of a later
    // file of the same name.
    EXPECT_FALSE(fs::exists(File("Other.db-journal")));
}

TEST_F(SaveFileSwap, ARefusedReplacementPutsEverythingBackAndKeepsTheSource) {
    struct Case {
        const char* label;
        // Gets the fixture as an argument, since helpers such as MakeSave and File belong to an
        // instance.
        std::function<void(SaveFileSwap&, const std::string&)> prepareSource;
    };
    const Case cases[] = {
        {"a source that is no save of this game",
         [](SaveFileSwap&, const std::string& source) { testing::WriteForeignDatabase(source, false); }},
    };
    int index = 0;
    for (const auto& c : cases) {
        RuntimeRegistry::ResetAll();
        // Sets the data path and the clock again after the registry reset, before any save is
        // made.
        SetUp();
        const std::string source = File("source" + std::to_string(index++) + ".db");
        // All cases share one folder, so a save put back by an earlier case is removed before
        // MakeSave creates the next.
        fs::remove(SavePath());
        MakeSave(UserSaveManager::UserSaveFileName, "old");
        c.prepareSource(*this, source);
        const std::string save = Snapshot(SavePath());
        const std::string sourceBytes = Snapshot(source);
        const std::string sourceJournal = Snapshot(source + "-journal");

        engine::LogCapture capture;
        EXPECT_FALSE(UserSaveManager::ReplaceSaveFile(source, SavePath(), File("backup.db"))) << c.label;
        EXPECT_FALSE(capture.Messages(engine::LogType::Error).empty()) << c.label;
        // The old file is back in place but not opened again: after a refused swap there is no
        // current save until a caller opens one.
        EXPECT_EQ(UserSaveManager::UserSave(), nullptr) << c.label;
        EXPECT_TRUE(Snapshot(SavePath()) == save) << c.label << ": the replaced save is put back";
        EXPECT_FALSE(fs::exists(SavePath() + "-journal")) << c.label;
        // The backup was only a stop on the way, so once the old save is back nothing may remain
        // under that name.
        EXPECT_FALSE(fs::exists(File("backup.db"))) << c.label;
        EXPECT_TRUE(Snapshot(source) == sourceBytes) << c.label << ": the source is kept";
        EXPECT_TRUE(Snapshot(source + "-journal") == sourceJournal) << c.label;
    }
}

TEST_F(SaveFileSwap, DeletingTheSaveTakesItsJournalSoThatANewSaveStartsClean) {
    MakeSave(UserSaveManager::UserSaveFileName, "old");
    testing::LeaveUnfinishedWrite(SavePath(), kRewriteHistory);
    UserSaveManager::DeleteUserSave();
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_FALSE(fs::exists(SavePath() + "-journal"));
    // Startup must find the path free. A journal without its save is refused as an unfinished
    // write, so deleting only the main file would block the new save.
    const auto result = UserSaveManager::OpenOrCreateAtStartup();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.created);
    EXPECT_EQ(Query("PRAGMA quick_check;"), (Rows{{"ok"}}));
}

}  // namespace
}  // namespace airport
