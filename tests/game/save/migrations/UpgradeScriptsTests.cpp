// The migration bookkeeping: the stored names, the legacy version conversion, the recorded list
// and the batch that records each name as its migration ends.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "game/save/migrations/UpgradeScripts.h"
#include "game/save/support/OpenSave.h"

namespace airport::testing {
namespace upgrade_scripts_tests {

using Upgrade = UpgradeScripts::Upgrade;

// Position in the list, numeric value and name are tied together here: entry i must have the value
// i, and parsing its name must give the same entry back. Adding a migration therefore changes the
// 50 here, the 50 used below as the first invalid value, and the 28 in the legacy test.
TEST(UpgradeScriptsNames, AreTheStoredVocabularyInValueOrder) {
    const auto& all = UpgradeScripts::AllUpgrades();
    ASSERT_EQ(all.size(), 50u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(all[i]), i);
        EXPECT_EQ(UpgradeScripts::Parse(UpgradeScripts::Name(all[i])), all[i]);
    }
    // These spellings are pinned letter by letter because the names are what a save stores in
    // upgrades_done. "BuildablStashedStatus" is the accepted form as it stands, and the variant
    // with the extra "e" must not parse.
    EXPECT_EQ(UpgradeScripts::Name(Upgrade::BuildablStashedStatus), "BuildablStashedStatus");
    EXPECT_EQ(UpgradeScripts::Name(Upgrade::SavesCleaning), "SavesCleaning");
    EXPECT_EQ(UpgradeScripts::Name(Upgrade::AddDailyProcessingDayColumn), "AddDailyProcessingDayColumn");
    EXPECT_EQ(UpgradeScripts::Name(Upgrade::AddTakeOffChargedColumn), "AddTakeOffChargedColumn");
    EXPECT_EQ(UpgradeScripts::Name(Upgrade::AddPaxChargedColumn), "AddPaxChargedColumn");
    EXPECT_FALSE(UpgradeScripts::Parse("BuildableStashedStatus"));
    EXPECT_FALSE(UpgradeScripts::Parse("flightWear"));  // letter case counts
    // Parse does not trim, so a leading blank makes the name unknown.
    EXPECT_FALSE(UpgradeScripts::Parse(" FlightWear"));
}

class UpgradesDone : public OpenSave {
protected:
    std::map<std::string, int> RecordedNames() {
        std::map<std::string, int> names;
        // Reads the raw table and counts rows per name, so a name recorded twice shows as 2
        // instead of collapsing.
        for (const auto& row : Query("SELECT name FROM upgrades_done;")) ++names[row[0]];
        return names;
    }
    // Puts the save into the state the conversion expects: no recorded names and a system table
    // holding one version. Clearing and dropping first lets one test call it repeatedly with
    // different versions.
    void MakeLegacy(int version) {
        Sql("DELETE FROM upgrades_done;");
        Sql("DROP TABLE IF EXISTS system;");
        Sql("CREATE TABLE system (version INTEGER);");
        Sql("INSERT INTO system VALUES (" + std::to_string(version) + ");");
    }
};

TEST_F(UpgradesDone, AValueOutsideTheListIsRefusedNamingTheParameter) {
    try {
        // The list runs from 0 to 49, so 50 is the first value past its end. The error text must
        // carry both the parameter name and the value.
        UpgradeScripts::DoUpgrade(*save, static_cast<Upgrade>(50));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("upgrade"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("50"), std::string::npos);
    }
    EXPECT_THROW(UpgradeScripts::Name(static_cast<Upgrade>(-1)), std::out_of_range);
}

TEST_F(UpgradesDone, TheLegacyVersionBecomesNames) {
    // A legacy version v yields v - 1 rows: 1 gives none, and 18 gives 17.
    MakeLegacy(1);
    save->UpdateUpgradesDoneTableWithVersionSystem();
    EXPECT_TRUE(RecordedNames().empty());

    MakeLegacy(18);
    save->UpdateUpgradesDoneTableWithVersionSystem();
    auto names = RecordedNames();
    // Seventeen rows but sixteen names, because AircraftUnlock is recorded twice: 15 + 2 = 17.
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(names["AircraftUnlock"], 2);
    EXPECT_EQ(One("SELECT COUNT(*) FROM upgrades_done;"), "17");
    // These six migrations are not implied by the version number, so they must stay unrecorded and
    // run later. The lookup uses count because operator[] would insert the name it asks for.
    for (const char* never : {"AirlinePass", "StoreHistory", "InventorySystemUpdate", "BuildablStashedStatus", "PaxSatisfaction", "StairTrucks"}) {
        EXPECT_EQ(names.count(never), 0u) << never;
    }
    const auto [done, unknown] = save->GetDatabaseUpgradesDone();
    EXPECT_FALSE(unknown);
    std::vector<Upgrade> ran;
    std::vector<Upgrade> missing;
    for (Upgrade upgrade : UpgradeScripts::AllUpgrades())
        if (std::find(done.begin(), done.end(), upgrade) == done.end()) missing.push_back(upgrade);
    // The gaps come out in value order because AllUpgrades is walked from the start. First come
    // the six the conversion leaves out, then FixDefaultBuildableIndexes, the first of the 28
    // later ones. The total agrees: 50 - 16 = 34 = 6 + 28.
    const std::vector<Upgrade> expectedStart{Upgrade::AirlinePass, Upgrade::StoreHistory, Upgrade::InventorySystemUpdate,
                                             Upgrade::BuildablStashedStatus, Upgrade::PaxSatisfaction, Upgrade::StairTrucks,
                                             Upgrade::FixDefaultBuildableIndexes};
    // Must stay an ASSERT, since the next line steps seven entries into the vector and would run
    // past the end of a shorter one.
    ASSERT_GE(missing.size(), expectedStart.size());
    EXPECT_EQ(std::vector<Upgrade>(missing.begin(), missing.begin() + 7), expectedStart);
    EXPECT_EQ(missing.size(), 6u + 28u);

    MakeLegacy(20);
    save->UpdateUpgradesDoneTableWithVersionSystem();
    names = RecordedNames();
    // Going from 18 to 20 leaves the number of distinct names at 16, while FlightWear now has
    // three rows.
    EXPECT_EQ(names["FlightWear"], 3);
    EXPECT_EQ(names.size(), 16u);
}

TEST_F(UpgradesDone, AHugeLegacyVersionWritesABoundedList) {
    // Without an upper bound this version would ask for almost two thousand million rows. The cap
    // keeps the v - 1 rule, with kLargestLegacyVersion in the place of v.
    MakeLegacy(2'000'000'000);
    save->UpdateUpgradesDoneTableWithVersionSystem();
    EXPECT_EQ(One("SELECT COUNT(*) FROM upgrades_done;"), std::to_string(DatabaseUserSave::kLargestLegacyVersion - 1));
}

TEST_F(UpgradesDone, AMissingSystemTableFailsTheConversion) {
    // MakeLegacy is not called, so there is no system table to read the version from, and the
    // conversion throws instead of assuming one.
    EXPECT_THROW(save->UpdateUpgradesDoneTableWithVersionSystem(), std::exception);
}

TEST_F(UpgradesDone, TheRecordedListKeepsReadOrderAndFlagsUnknownNames) {
    EXPECT_TRUE(save->UpgradesDoneTableExists());
    Sql("DELETE FROM upgrades_done;");
    // FlightWear appears twice on purpose: the list is neither sorted nor stripped of duplicates.
    Sql("INSERT INTO upgrades_done VALUES ('FlightWear'), ('DailyCustomers'), ('FlightWear');");
    auto [done, unknown] = save->GetDatabaseUpgradesDone();
    EXPECT_FALSE(unknown);
    EXPECT_EQ(done, (std::vector<Upgrade>{Upgrade::FlightWear, Upgrade::DailyCustomers, Upgrade::FlightWear}));
    Sql("INSERT INTO upgrades_done VALUES ('dailyCustomers');");
    // The table now has four rows and the list three entries: an unknown name raises the flag but
    // is left out of the list.
    std::tie(done, unknown) = save->GetDatabaseUpgradesDone();
    EXPECT_TRUE(unknown);  // a case-only difference: a newer build's name
    EXPECT_EQ(done.size(), 3u);
    Sql("DROP TABLE upgrades_done;");
    EXPECT_FALSE(save->UpgradesDoneTableExists());
}

TEST_F(UpgradesDone, TheBatchRunsTheMissingInValueOrderAndReportsEachAsItEnds) {
    std::vector<Upgrade> existing;
    for (Upgrade upgrade : UpgradeScripts::AllUpgrades()) {
        if (upgrade != Upgrade::FlightWear && upgrade != Upgrade::TobrinsMistake && upgrade != Upgrade::DailyCustomers) existing.push_back(upgrade);
    }
    // TobrinsMistake2 is already in the list from the loop, so existing has 48 entries for 47
    // migrations. The batch must decide by membership, not by comparing sizes.
    existing.push_back(Upgrade::TobrinsMistake2);  // a duplicate counts once
    std::vector<std::string> history;
    // The hooks are shared state and this one captures a local by reference, so they are reset
    // after the batch, before history goes out of scope.
    UpgradeScripts::GameHooks().recordDebugHistory = [&history](const std::string& text) { history.push_back(text); };
    std::vector<Upgrade> reported;
    const auto ran = UpgradeScripts::PerformMissingUpgrades(*save, existing, [&](Upgrade upgrade) {
        reported.push_back(upgrade);
        save->AddUpgradeDone(upgrade);
    });
    UpgradeScripts::GameHooks() = {};
    // Value order decides, not the order in which the loop above names the three exceptions.
    const std::vector<Upgrade> expected{Upgrade::FlightWear, Upgrade::DailyCustomers, Upgrade::TobrinsMistake};
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(reported, expected);
    // The two lines of one migration stand next to each other, which shows that one ends before
    // the next begins.
    EXPECT_EQ(history, (std::vector<std::string>{"Doing missing upgrade: FlightWear", "Added upgrade: FlightWear",
                                                 "Doing missing upgrade: DailyCustomers", "Added upgrade: DailyCustomers",
                                                 "Doing missing upgrade: TobrinsMistake", "Added upgrade: TobrinsMistake"}));
    EXPECT_EQ(RecordedNames()["FlightWear"], 1);
}

TEST_F(UpgradesDone, AFailedMigrationStopsTheBatchAfterReportingWhatFinished) {
    Sql("DROP TABLE shop;");  // DailyCustomers then has no table to alter
    std::vector<Upgrade> existing;
    for (Upgrade upgrade : UpgradeScripts::AllUpgrades())
        if (upgrade != Upgrade::FlightWear && upgrade != Upgrade::DailyCustomers && upgrade != Upgrade::TobrinsMistake) existing.push_back(upgrade);
    std::vector<Upgrade> reported;
    EXPECT_THROW(UpgradeScripts::PerformMissingUpgrades(*save, existing, [&](Upgrade upgrade) { reported.push_back(upgrade); }),
                 std::exception);
    // DailyCustomers threw before it could be reported, and TobrinsMistake, which follows it in
    // value order, did not start. FlightWear had already been reported, so a failure does not take
    // back what finished earlier.
    EXPECT_EQ(reported, std::vector<Upgrade>{Upgrade::FlightWear});
}

}  // namespace upgrade_scripts_tests
}  // namespace airport::testing
