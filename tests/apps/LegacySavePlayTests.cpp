// The oldest save layout this build reads (a version number in "system", no migration recorded)
// goes through every migration at start-up and the game then plays on from it.
#include <gtest/gtest.h>

#include <string>

#include "apps/support/RunAirport.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/support/LegacySaveBuilder.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace legacy_save_play_tests {

TEST(LegacySavePlay, TheOldestLayoutIsMigratedAtStartUpAndPlaysAnHour) {
    engine::testing::TempFolder folder;
    const std::string dataDir = folder / "data";
    const std::string save = dataDir + "/UserSave.db";
    ASSERT_EQ(RunAirport({"--data-dir", dataDir, "--run-for", "0.1"}).exitCode, 0);
    {
        DatabaseUserSave old(save);
        LegacySaveOptions options;
        options.systemVersion = 1;
        options.currencies = {{"dollar", 123456}, {"hard_currency", 77}};
        LegacySaveBuilder::MakeLegacy(old, options);
    }
    ASSERT_EQ(ReadSql(save, "SELECT version FROM system;"), "1");

    const auto run = RunAirport({"--data-dir", dataDir, "--fast-for", "3600", "--seed", "1"}, 600.0);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadSql(save, "SELECT COUNT(*) FROM upgrades_done;"), std::to_string(UpgradeScripts::kUpgradeCount)) << run.err;
    EXPECT_FALSE(std::filesystem::exists(save + ".migrating"));
    // The migration that brings in vehicles wrote the truck levels' first rows into the copy.
    EXPECT_EQ(ReadSql(save, "SELECT COUNT(*) FROM global_upgrade WHERE level = 1;"), "5");
    // The old one-column-per-currency row became the balances the game went on with.
    EXPECT_EQ(ReadSql(save, "SELECT COUNT(*) FROM currency WHERE id = 'dollar';"), "1");
    EXPECT_EQ(ReadSql(save, "SELECT value FROM currency WHERE id = 'hard_currency';"), "77");
}

}  // namespace legacy_save_play_tests
}  // namespace airport::testing
