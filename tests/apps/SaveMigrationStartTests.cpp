// Start-up against saves that need migrating or come from a newer build: a save naming a
// migration this build does not know is refused naming the file and the names; a migration that
// fails stops start-up naming it and the reason. Either way the file stays byte for byte as it
// was, and once mended the next start loads it.
#include <gtest/gtest.h>

#include <string>

#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

struct MigrationStartCase {
    const char* label;
    const char* breakSql;  // run on a save the game made
    const char* expected;  // in the refusal, after the save's path
    const char* mendSql;
    const char* reason = nullptr;  // also in the refusal, when set
};

TEST(SaveMigrationStart, ARefusedOrFailedMigrationStopsStartUpAndLeavesTheSaveAsItWas) {
    const MigrationStartCase cases[] = {
        {"a newer build's names (one differs from a known name only by case)",
         "INSERT INTO upgrades_done (name) VALUES ('TeleportGates'), ('flightWear');",
         " was written by a newer build of the game: it holds the migrations TeleportGates, flightWear, which this build does not know",
         "DELETE FROM upgrades_done WHERE name IN ('TeleportGates', 'flightWear');"},
        // An old "player_contract" whose INTEGER "hidden" sits beside a leftover "hidden_old": the
        // migration that retypes "hidden" renames it to "hidden_old", which the table already has.
        {"a missing migration that fails",
         "ALTER TABLE player_contract DROP COLUMN hidden; ALTER TABLE player_contract ADD COLUMN hidden INTEGER; "
         "ALTER TABLE player_contract ADD COLUMN hidden_old TEXT; "
         "DELETE FROM upgrades_done WHERE name = 'PlayerContractTableHiddenType';",
         ": migration PlayerContractTableHiddenType failed: ",
         "ALTER TABLE player_contract DROP COLUMN hidden_old;", "hidden_old"},
    };
    int index = 0;
    for (const auto& c : cases) {
        engine::testing::TempFolder folder;
        const std::string dataDir = folder / ("case" + std::to_string(index++));
        const std::string save = dataDir + "/UserSave.db";
        ASSERT_EQ(RunAirport({"--data-dir", dataDir, "--run-for", "0.1"}).exitCode, 0) << c.label;
        RunSql(save, c.breakSql);
        const std::string before = Snapshot(save);
        const auto run = RunAirport({"--data-dir", dataDir, "--run-for", "0.1"});
        EXPECT_EQ(run.exitCode, 1) << c.label << "\n" << run.err;
        EXPECT_NE(run.err.find(save + c.expected), std::string::npos) << c.label << "\n" << run.err;
        if (c.reason) {
            EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.label << "\n" << run.err;
        }
        EXPECT_TRUE(Snapshot(save) == before) << c.label << ": the save must stay as it was";
        EXPECT_FALSE(std::filesystem::exists(save + ".migrating")) << c.label << ": the working copy is removed";
        RunSql(save, c.mendSql);
        const auto mended = RunAirport({"--data-dir", dataDir, "--run-for", "0.1"});
        EXPECT_EQ(mended.exitCode, 0) << c.label << "\n" << mended.err;
    }
}

}  // namespace
}  // namespace airport::testing
