// Each migration on a save of the build before it (made by the legacy builder), the data
// migrations' cases, and the oldest layout migrated to the whole schema.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Resources.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "nlohmann/json.hpp"
#include "game/save/rows/UpgradeRow.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/migrations/UpgradeScripts.h"
#include "game/save/support/LegacySaveBuilder.h"
#include "game/save/support/OpenSave.h"

namespace airport::testing {
namespace migrations_tests {

using Upgrade = UpgradeScripts::Upgrade;

// Fixture for the migration tests. Legacy() turns the open save into one of an older layout,
// DoUpgrade or RunBatch() then runs migrations on it, and Has() and the SQL helpers look at the
// result. Tests that never call Legacy() run their migration on the save as OpenSave::SetUp left
// it.
class Migrations : public OpenSave {
protected:
    void SetUp() override {
        // The base opens the save first; the helpers below all work through it.
        OpenSave::SetUp();
        // GameHooks() is shared by all tests, and this is the one row of starting global upgrades
        // the migrations can get here. The full migration test reads "fuel_truck_level" back from
        // global_upgrade.
        UpgradeScripts::GameHooks().initialGlobalUpgrades = [] { return std::vector<UpgradeRow>{UpgradeRow("fuel_truck_level", 1, 0)}; };
    }
    // The assignment goes through the returned reference and empties the hooks themselves, so the
    // lambda set above does not stay in force for tests outside this fixture.
    void TearDown() override { UpgradeScripts::GameHooks() = {}; }
    // An empty lastApplied stands for the oldest layout, before the first upgrade. With a value,
    // the save looks as it did right after that upgrade, so a test passes the upgrade that comes
    // just before the one it is about to run.
    void Legacy(std::optional<Upgrade> lastApplied, std::optional<int64_t> systemVersion = std::nullopt) {
        LegacySaveOptions options;
        options.lastApplied = lastApplied;
        options.systemVersion = systemVersion;
        LegacySaveBuilder::MakeLegacy(*save, options);
    }
    // Takes the predecessor by number, so it holds only while the enum values are consecutive and
    // in the order of application. FlightWear has no predecessor and gives the empty option, which
    // Legacy() reads as the oldest layout.
    static std::optional<Upgrade> Before(Upgrade upgrade) {
        if (upgrade == Upgrade::FlightWear) return std::nullopt;
        return static_cast<Upgrade>(static_cast<int>(upgrade) - 1);
    }
    // An empty column asks for the table alone. The pairs in SchemaCase use the same convention,
    // so {"worksite", ""} can be passed on as it stands.
    bool Has(const std::string& table, const std::string& column = "") {
        Ledgerwick::Database& db = save->Database();
        return column.empty() ? LegacySaveBuilder::HasTable(db, table) : LegacySaveBuilder::HasColumn(db, table, column);
    }
    // The contract's aircraft model is stored in "contract_type" and its type in "aircraft_model", as
    // every build wrote them.
    void InsertContract(const std::string& id, const std::string& airline, const std::string& model) {
        // Only the id, airline and model matter to the callers; the rest are fillers that give
        // each listed column a value. The model goes into the fourth place, contract_type, and
        // 'Regular' into aircraft_model.
        Sql("INSERT INTO contract (contract_id, game_id, airline_id, contract_type, aircraft_model, slot_time, flight_count, duration, "
            "payment_per_takeoff, payment_per_pax, payment_signing) VALUES ('" + id + "', 'g', '" + airline + "', '" + model +
            "', 'Regular', 's', 1, 1, 1, 1, 1);");
    }
    // Runs the members in value order, recording each, as the loader does.
    void RunBatch(const std::vector<Upgrade>& members) {
        // PerformMissingUpgrades takes what is already done, not what to run. So the list is built
        // as the complement: each upgrade outside members is passed off as done, whatever the
        // save's layout says. The order of members has no effect, since it is only searched.
        std::vector<Upgrade> existing;
        for (Upgrade upgrade : UpgradeScripts::AllUpgrades())
            if (std::find(members.begin(), members.end(), upgrade) == members.end()) existing.push_back(upgrade);
        // The callback writes the upgrade to the save's own record, so later reads of the upgrades
        // done include the batch.
        UpgradeScripts::PerformMissingUpgrades(*save, existing, [this](Upgrade upgrade) { save->AddUpgradeDone(upgrade); });
    }
};

// What a schema migration brings: each table (column "") or column is missing before and there after.
struct SchemaCase {
    // The migration under test; it also decides the layout the save starts from, through Before().
    Upgrade upgrade;
    // Table and column names, checked both ways: absent before the migration and present after it.
    // An entry that the older layout already has fails the first check.
    std::vector<std::pair<const char*, const char*>> brings;
    std::vector<Upgrade> setUp = {};  // run first: what the migration builds on
};

// GoogleTest prints a failing parameter through this operator, which it finds by
// argument-dependent lookup, so it has to stay in the namespace of SchemaCase. Without it the
// parameter would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const SchemaCase& c) { return out << UpgradeScripts::Name(c.upgrade); }

// Adds the parameter to the fixture, so each SchemaCase runs as a test of its own with a fresh
// SetUp().
class SchemaMigration : public Migrations, public ::testing::WithParamInterface<SchemaCase> {};

// Covers the schema side only: that tables and columns appear, and that a second run is harmless.
// What a migration does with the rows is tested separately further down.
TEST_P(SchemaMigration, BringsItsTablesAndColumnsToTheSaveBeforeIt) {
    const SchemaCase& c = GetParam();
    Legacy(Before(c.upgrade));
    // These run before the absence check, so a prerequisite that itself brought one of the listed
    // columns would fail the test. For SkipTimeAds this shows that SkipTime alone makes skip_time
    // without counter_ad and counter_paid.
    for (Upgrade upgrade : c.setUp) UpgradeScripts::DoUpgrade(*save, upgrade);
    // EXPECT rather than ASSERT, so one wrong entry does not hide the others in the list.
    for (const auto& [table, column] : c.brings) EXPECT_FALSE(Has(table, column)) << table << " " << column;
    UpgradeScripts::DoUpgrade(*save, c.upgrade);
    for (const auto& [table, column] : c.brings) EXPECT_TRUE(Has(table, column)) << table << " " << column;
    // Run again (a converted save can meet what a migration creates): it skips, and fails nothing.
    EXPECT_NO_THROW(UpgradeScripts::DoUpgrade(*save, c.upgrade));
}

// One row for each migration checked this way; a new schema migration needs a row here to be
// covered. Where a migration touches many tables the row may name just some of them. The third
// member is given only where the migration needs an earlier one run on the legacy save first.
INSTANTIATE_TEST_SUITE_P(
    EachSchemaMigration, SchemaMigration,
    ::testing::Values(
        SchemaCase{Upgrade::FlightWear, {{"flight", "runway_wear"}, {"flight", "taxiway_wear"}, {"flight", "ramp_wear"}}},
        SchemaCase{Upgrade::DailyCustomers, {{"shop", "daily_customers"}}},
        SchemaCase{Upgrade::ShopUncollectedGains, {{"shop", "uncollected_ingame_sales"}}},
        SchemaCase{Upgrade::Worksites, {{"worksite", ""}}},
        SchemaCase{Upgrade::TemporaryWorkers, {{"temporary_workers", ""}}},
        SchemaCase{Upgrade::VehicleDepotAndInspection,
                   {{"vehicle_depot", ""}, {"inspection_building", "assigned_truck_count"}, {"vehicle", ""}, {"global_upgrade", ""},
                    {"flight_performance", "inspection_percentage"}, {"flight_performance", "delivered_inspection"},
                    {"checkin_desk", "equipment_index"}, {"worksite", "equipment_index"}, {"ramp", "equipment_index"}}},
        SchemaCase{Upgrade::AirlinePass, {{"airline_pass_reward", ""}, {"player_airline", "airline_pass_experience"}}},
        SchemaCase{Upgrade::StoreHistory, {{"store_history", ""}}},
        SchemaCase{Upgrade::InventorySystemUpdate, {{"buildable_inventory", ""}, {"blueprint_inventory", ""}}},
        SchemaCase{Upgrade::AddBuildableSkinInventory, {{"buildable_skin_inventory", ""}}},
        SchemaCase{Upgrade::AddBuildableSkinColumn, {{"shop", "skin_id"}, {"runway", "skin_id"}, {"decoration", "skin_id"}}},
        SchemaCase{Upgrade::BuildablStashedStatus, {{"shop", "stashed"}, {"shop", "stashed_date"}, {"ramp", "stashed_date"}}},
        SchemaCase{Upgrade::AircraftUnlock, {{"contract", "show_tooltip"}, {"contract", "is_new_model"}}},
        SchemaCase{Upgrade::PaxSatisfaction,
                   {{"player_airline", "total_pax"}, {"player_airline", "average_pax_satisfaction"}, {"flight_performance", "pax_satisfaction_total"},
                    {"flight_performance", "pax_satisfaction_speed"}, {"flight_performance_service_satisfaction", ""}, {"pax_service", ""},
                    {"flight_performance_objective_completion", "objective_progression_json"}}},
        SchemaCase{Upgrade::PaxOverview,
                   {{"flight_performance_pax_thought", ""}, {"flight_performance_pax_spending", ""}, {"flight_performance_pax_needs", ""}}},
        SchemaCase{Upgrade::FavoriteAirline, {{"player_airline", "favorite_airline"}}},
        SchemaCase{Upgrade::FuelOrderAds, {{"fuel_order", "time_reduction"}}},
        SchemaCase{Upgrade::SkipTime, {{"skip_time", ""}}},
        SchemaCase{Upgrade::DailyRewards, {{"daily_rewards", ""}}},
        SchemaCase{Upgrade::SkipTimeAds, {{"skip_time", "counter_ad"}, {"skip_time", "counter_paid"}}, {Upgrade::SkipTime}},
        SchemaCase{Upgrade::LevelBalancing, {{"player_progress", ""}}},
        SchemaCase{Upgrade::AddLiveEventTable, {{"live_event", ""}}},
        SchemaCase{Upgrade::AircraftInventory, {{"aircraft_inventory", ""}}},
        SchemaCase{Upgrade::PlaneHangar, {{"plane_hangar", "equipment_index"}}},
        SchemaCase{Upgrade::ChristmasCalendar, {{"christmas_calendar", ""}, {"daily_rewards", "christmas_calendar_setup"}}, {Upgrade::DailyRewards}},
        SchemaCase{Upgrade::AddFinancialOperationCategoryColumn, {{"financial_operation", "category"}}},
        SchemaCase{Upgrade::SavesCleaning,
                   {{"totals", ""}, {"date", "financial_operations_archiving_month"}, {"player_airline", "total_flights"}}},
        SchemaCase{Upgrade::AddDailyProcessingDayColumn, {{"date", "daily_processing_day"}}},
        SchemaCase{Upgrade::AddTakeOffChargedColumn, {{"flight", "take_off_charged"}}},
        SchemaCase{Upgrade::AddPaxChargedColumn, {{"flight", "pax_charged"}}}));

// Starts from the oldest layout, where the column is still an integer, and follows one row through
// the change of type.
TEST_F(Migrations, TheHiddenColumnBecomesTextOnlyWhenItIsAnInteger) {
    Legacy(std::nullopt);
    Sql("INSERT INTO player_contract (contract_id, hidden) VALUES ('c1', 1);");
    // The migration keeps the old column under the name hidden_old and carries its value into a
    // new TEXT column called hidden.
    UpgradeScripts::DoUpgrade(*save, Upgrade::PlayerContractTableHiddenType);
    EXPECT_EQ(One("SELECT type FROM pragma_table_info('player_contract') WHERE name = 'hidden';"), "TEXT");
    // Both columns read 1, so the value was copied and the original kept. A NULL in either would
    // make the whole concatenation NULL.
    EXPECT_EQ(One("SELECT hidden || '|' || hidden_old FROM player_contract;"), "1|1");
    UpgradeScripts::DoUpgrade(*save, Upgrade::PlayerContractTableHiddenType);  // TEXT now: untouched
    // The pattern matches hidden and hidden_old. Two after the second run means that no further
    // column was added.
    EXPECT_EQ(One("SELECT COUNT(*) FROM pragma_table_info('player_contract') WHERE name LIKE 'hidden%';"), "2");
}

// Runs the two migrations in one batch with DailyRewards between them, as a player who skipped
// several builds would meet them. If both tried to add the same column, SQLite would refuse the
// second and the batch would throw.
TEST_F(Migrations, SkipTimeThenSkipTimeAdsLeavesEachCounterOnce) {
    Legacy(Upgrade::FuelOrderAds);
    RunBatch({Upgrade::SkipTime, Upgrade::DailyRewards, Upgrade::SkipTimeAds});
    EXPECT_EQ(One("SELECT COUNT(*) FROM pragma_table_info('skip_time') WHERE name IN ('counter_ad', 'counter_paid');"), "2");
    // One digit for each of the three counters. They must start at 0 and not NULL, as a NULL would
    // swallow the whole string.
    EXPECT_EQ(One("SELECT counter || counter_ad || counter_paid FROM skip_time;"), "000");
}

// The migration adds skin_id to a list of tables, and this layout does not have plane_hangar yet.
TEST_F(Migrations, AddBuildableSkinColumnGoesOnPastTablesNotThereYet) {
    Legacy(Upgrade::AddBuildableSkinInventory);
    // A precondition of the test: were the table there, the checks below would prove nothing about
    // skipping it.
    ASSERT_FALSE(Has("plane_hangar"));
    UpgradeScripts::DoUpgrade(*save, Upgrade::AddBuildableSkinColumn);
    EXPECT_TRUE(Has("shop", "skin_id"));
    EXPECT_TRUE(Has("seat_package", "skin_id"));
}

// SQLite cannot drop a foreign key from a table in place, so the tables are rebuilt: renamed to an
// "_old" name, made anew and filled again. The test looks at the keys, the leftovers, the rows and
// the connection's setting in turn.
TEST_F(Migrations, RemoveForeignKeysKeepsTheRowsAndLeavesNoOldTables) {
    Legacy(Upgrade::FixWearResistanceUpgradeBis);
    // The contract goes in before the rows that name 'c1', because foreign keys are still part of
    // this layout.
    Sql("INSERT INTO contract (contract_id, game_id, airline_id, contract_type, aircraft_model, slot_time, flight_count, duration, "
        "payment_per_takeoff, payment_per_pax, payment_signing) VALUES ('c1', 'g', 'a', 'Regular', 'm', 's', 1, 1, 1, 1, 1);");
    Sql("INSERT INTO delay VALUES ('c1', 5);");
    Sql("INSERT INTO contract_service VALUES ('c1', 'fuel');");
    Sql("INSERT INTO flight (flight_id, contract_id, start_datetime, runway_wear) VALUES ('ramp_1_f', 'c1', 10, 0.5);");
    // Makes sure the old layout really has a key to remove; otherwise the zero counts below would
    // hold without any work done.
    ASSERT_EQ(One("SELECT COUNT(*) FROM pragma_foreign_key_list('flight');"), "1");
    UpgradeScripts::DoUpgrade(*save, Upgrade::RemoveForeignKeys);
    for (const char* table : {"delay", "wear_value", "contract_prerequisite", "contract_service", "flight"}) {
        EXPECT_EQ(One(std::string("SELECT COUNT(*) FROM pragma_foreign_key_list('") + table + "');"), "0") << table;
    }
    // In LIKE the underscore matches any one character, so this finds each name that ends in "old"
    // with something before it, which includes the tables of the rebuild.
    EXPECT_EQ(One("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%_old';"), "0");
    EXPECT_EQ(One("SELECT contract_id || delay FROM delay;"), "c15");
    // The values run together without separators: 'ramp_1_f', then 10, then 0.5. The end is
    // therefore not the number 100.5.
    EXPECT_EQ(One("SELECT flight_id || start_datetime || runway_wear FROM flight;"), "ramp_1_f100.5");
    // Enforcement is a setting of the connection, not of the file, so it has to be on again for
    // whatever uses the save after the migration.
    EXPECT_EQ(One("PRAGMA foreign_keys;"), "1");
}

// Four kinds of change in one run: an id put into lower case, a shop id renamed, an equipment
// expansion id rewritten, and a mission row deleted. Each table with a second row also holds one
// that must come through unchanged.
TEST_F(Migrations, BuildableIdsRenamesOldIdsAndDeletesTheDeprecatedDailyMissions) {
    Sql("INSERT INTO atc (buildable_uid, prefab_id, stashed) VALUES ('atc_1', 'ATCTower_Tier1', 'False');");
    Sql("INSERT INTO shop (buildable_uid, prefab_id, stashed) VALUES ('s1', 'shop_03_duty_free', 'False'), ('s2', 'shop_01_my_coffee', 'False');");
    Sql("INSERT INTO equipment_expansion VALUES ('t1', 'Taxiway Rapid Exit 2', 'x');");
    Sql("INSERT INTO active_mission (objective_id, start_datetime) VALUES ('daily_30_commercial_flights_landed', 1), ('daily_kept', 1);");
    UpgradeScripts::DoUpgrade(*save, Upgrade::BuildableIds);
    EXPECT_EQ(One("SELECT prefab_id FROM atc;"), "atctower_tier1");
    // The inner query sorts by uid so that group_concat sees s1 before s2. The duty-free shop
    // gains "_store", while the coffee shop already has its current id.
    EXPECT_EQ(One("SELECT group_concat(prefab_id) FROM (SELECT prefab_id FROM shop ORDER BY buildable_uid);"), "shop_03_duty_free_store,shop_01_my_coffee");
    EXPECT_EQ(One("SELECT equipment_expansion_id FROM equipment_expansion;"), "taxiway_expansion_rapid_exit_2");
    // The deprecated daily mission goes. The other row also starts with "daily_", so the prefix
    // alone must not be enough to delete it.
    EXPECT_EQ(One("SELECT group_concat(objective_id) FROM active_mission;"), "daily_kept");
}

// The migration turns a table with one column for each currency into one with a row for each,
// keyed by id.
TEST_F(Migrations, MigrateCurrencyTableCarriesTheExperienceAndSkipsColumnsItCannotRead) {
    Legacy(Upgrade::TemporaryWorkers);
    // A NULL is what the migration cannot read as an amount. It must skip that currency and still
    // carry over the rest.
    Sql("UPDATE currency SET hard_currency = NULL;");
    UpgradeScripts::DoUpgrade(*save, Upgrade::MigrateCurrencyTable);
    // The 4200 is the experience the legacy builder puts into its saves; nothing in this test sets
    // it.
    EXPECT_EQ(One("SELECT value FROM currency WHERE id = 'experience';"), "4200");
    // No row at all, rather than a row with 0, for the currency that could not be read.
    EXPECT_EQ(One("SELECT COUNT(*) FROM currency WHERE id = 'hard_currency';"), "0");
    EXPECT_FALSE(Has("currency_old"));
    EXPECT_TRUE(Has("currency", "value"));
}

TEST_F(Migrations, LevelBalancingTakesTheLevelAndRatioFromTheOlderThresholdsElseKeepsTheFirstLevel) {
    // Runs the migration afresh for a given experience and returns experience, level and ratio as
    // one string.
    auto levelBalancing = [this](int64_t experience) {
        // The migration makes this table, so it has to be gone before each call; otherwise the
        // progress of the previous call would still be there.
        Sql("DROP TABLE IF EXISTS player_progress;");
        // OR REPLACE because the experience row can already exist, from the save or from the call
        // before.
        Sql("INSERT OR REPLACE INTO currency (id, value) VALUES ('experience', " + std::to_string(experience) + ");");
        UpgradeScripts::DoUpgrade(*save, Upgrade::LevelBalancing);
        return One("SELECT current_xp || ' ' || current_lvl || ' ' || current_lvl_progress_ratio FROM player_progress;");
    };
    // Without the older balancing's resource and without settings in force: level 1, ratio 0.
    EXPECT_EQ(levelBalancing(450), "450 1 0.0");
    // Level 2 from 100, 3 from 300, 4 from 600 (at most level 4, up to 1000 experience).
    engine::Resources::RegisterJson(UpgradeScripts::OldLevelSettingsResource,
                                    R"({"$type": "PlayerLevelSettings", "id": "levels_v1", "maxExperience": 1000, "maxLevel": 4,
                                        "levelThresholds": [{"level": 2, "value": 100}, {"level": 3, "value": 300}, {"level": 4, "value": 600}]})");
    // The ratio is the way covered from the level's own threshold to the next. 450 lies in level
    // 3, so (450 - 300) / (600 - 300) = 0.5, and 300 is exactly the start of level 3. Below the
    // first threshold the count starts at 0: 50 / 100. At the top level maxExperience serves as
    // the end: (800 - 600) / (1000 - 600) = 0.5.
    for (const auto& [experience, progress] : std::vector<std::pair<int64_t, std::string>>{
             {450, "450 3 0.5"}, {300, "300 3 0.0"}, {50, "50 1 0.5"}, {800, "800 4 0.5"}})
        EXPECT_EQ(levelBalancing(experience), progress) << experience;
}

TEST_F(Migrations, InventorySystemUpdateSplitsTheOldInventoryAndSkipsUnknownTypes) {
    Legacy(Upgrade::StoreHistory);
    // One row for each way the type can go. The two known types are written in different case
    // here, 'buildable' and 'Blueprint', and both have to be recognised; 'Gadget' belongs to
    // neither.
    Sql("INSERT INTO inventory VALUES ('desk', 'buildable', 3, 'False'), ('plan', 'Blueprint', 1, 'True'), ('odd', 'Gadget', 1, 'True');");
    UpgradeScripts::DoUpgrade(*save, Upgrade::InventorySystemUpdate);
    // A buildable keeps its count, 3, while a blueprint keeps its activated flag instead, so each
    // new table is checked for the value it carries.
    EXPECT_EQ(One("SELECT id || count FROM buildable_inventory;"), "desk3");
    EXPECT_EQ(One("SELECT id || activated FROM blueprint_inventory;"), "planTrue");
    // The old table is left in place after the split.
    EXPECT_TRUE(Has("inventory"));
}

// Old numbered kinds become a base prefab plus a skin. Kind 02 turns into the black seat_package
// and 05 into the vintage seat_package_long, and a plain seat_package gets the blue skin. The
// fountain, which shares the table, must keep its prefab and have no skin.
TEST_F(Migrations, MigrateSeatPackagesTurnsOldKindsIntoSkins) {
    Sql("INSERT INTO seat_package (buildable_uid, prefab_id, stashed) VALUES ('a', 'seat_package_02', 'False'), ('b', 'seat_package_05', 'True'), "
        "('c', 'seat_package', 'False'), ('d', 'fountain6x6', 'False');");
    UpgradeScripts::DoUpgrade(*save, Upgrade::MigrateSeatPackages);
    // ifnull matters here: without it the fountain's NULL skin would make its whole entry NULL,
    // and group_concat leaves NULLs out, so the row would vanish from the result.
    EXPECT_EQ(One("SELECT group_concat(prefab_id || ':' || ifnull(skin_id, '-'), ' ') FROM (SELECT * FROM seat_package ORDER BY buildable_uid);"),
              "seat_package:skin_seat_package_black seat_package_long:skin_seat_package_long_vintage seat_package:skin_seat_package_blue fountain6x6:-");
}

// An index of -1 means not set, and the migration replaces it with the lowest number from 1 up
// that is not in use.
TEST_F(Migrations, FixDefaultBuildableIndexesGivesTheSmallestMissingIndex) {
    struct Case {
        std::vector<int> indexes;
        const char* expected;
    };
    // With 1 and 2 taken the unset ramp gets 3; with only 2 taken it gets the gap at 1. Two unset
    // ramps among no others both come out as 1.
    for (const Case& c : {Case{{1, 2, -1}, "1,2,3"}, Case{{2, -1}, "2,1"}, Case{{-1, -1}, "1,1"}}) {
        // The rounds reuse the uids r0, r1 and so on, and leftover indexes would count as taken,
        // so both tables are emptied first.
        Sql("DELETE FROM ramp;");
        Sql("DELETE FROM runway;");
        for (size_t i = 0; i < c.indexes.size(); ++i) {
            Sql("INSERT INTO ramp (buildable_uid, prefab_id, stashed, equipment_index) VALUES ('r" + std::to_string(i) + "', 'ramp', 'False', " +
                std::to_string(c.indexes[i]) + ");");
        }
        // A lone unset runway beside the ramps. It must get 1 even when a ramp already has 1,
        // which shows that indexes are counted for each table on its own.
        Sql("INSERT INTO runway (buildable_uid, prefab_id, stashed, equipment_index) VALUES ('rw" + std::to_string(c.indexes.size()) +
            "', 'runway', 'False', -1);");
        UpgradeScripts::DoUpgrade(*save, Upgrade::FixDefaultBuildableIndexes);
        EXPECT_EQ(One("SELECT group_concat(equipment_index) FROM (SELECT equipment_index FROM ramp ORDER BY buildable_uid);"), c.expected);
        EXPECT_EQ(One("SELECT COUNT(*) FROM runway WHERE equipment_index != 1;"), "0");
    }
}

// Shops outside the grid are marked as stashed and added to the buildable inventory, once with a
// count already held and once without a row to add to.
TEST_F(Migrations, FixBuildablesOutsideGridStashesTheShopsOutsideAndCountsThemIn) {
    for (const bool heldOne : {true, false}) {
        Sql("DELETE FROM shop; DELETE FROM buildable_inventory;");
        // Shops a and b at x = 50 are outside, and b writes its flag as 'false' in lower case,
        // which must still read as not stashed. Shop c at 100 is inside and stays. Shop d is
        // stashed already, so it must not be counted a second time.
        Sql("INSERT INTO shop (buildable_uid, prefab_id, stashed, position_x) VALUES ('a', 'shop_08_5min', 'False', 50), "
            "('b', 'shop_08_5min', 'false', 50), ('c', 'shop_08_5min', 'False', 100), ('d', 'shop_08_5min', 'True', 10);");
        if (heldOne) Sql("INSERT INTO buildable_inventory VALUES ('shop_08_5min', 1);");
        UpgradeScripts::DoUpgrade(*save, Upgrade::FixBuildablesOutsideGrid);
        EXPECT_EQ(One("SELECT group_concat(stashed) FROM (SELECT stashed FROM shop ORDER BY buildable_uid);"), "True,True,False,True");
        // Two shops are newly stashed, a and b: 1 held + 2 = 3, and with no inventory row a new
        // one starts at 2.
        EXPECT_EQ(One("SELECT count FROM buildable_inventory WHERE id = 'shop_08_5min';"), heldOne ? "3" : "2");
    }
}

// Runs the wear-resistance migrations one after another on the same save, so each later check
// builds on the rows that the earlier ones wrote.
TEST_F(Migrations, TheWearResistanceRowsGoToRunwayTaxiwayAndShortAndMediumHaulRampsOnly) {
    Sql("INSERT INTO runway (buildable_uid, prefab_id, stashed, activation_game_date) VALUES ('rw', 'runway', 'False', 7);");
    // The dates 1 to 4 are all different so that the timestamps checked below show which buildable
    // each row was made from. Being stashed does not keep the short-haul ramp from getting its
    // row.
    Sql("INSERT INTO ramp (buildable_uid, prefab_id, stashed, ramp_type, activation_game_date) VALUES ('sh', 'ramp', 'True', 'ShortHaul', 1), "
        "('mh', 'ramp', 'False', 'MediumHaul', 2), ('lh', 'ramp', 'False', 'LongHaul', 3);");
    Sql("INSERT INTO general_aviation_ramp (buildable_uid, prefab_id, stashed, activation_game_date) VALUES ('ga', 'ga', 'True', 4);");
    UpgradeScripts::DoUpgrade(*save, Upgrade::AddWearResistanceUpgrade);  // no taxiway: reported, the rest still written
    // Each entry is uid, upgrade, level and timestamp, where the timestamp is the buildable's
    // activation date: 7 for the runway, 1 and 2 for the ramps. The long-haul and general-aviation
    // ramps have no entry at this stage.
    EXPECT_EQ(One("SELECT group_concat(buildable_uid || ':' || upgrade_id || ':' || level || ':' || timestamp, ' ') FROM equipment_upgrade;"),
              "rw:runway_wear_reduction_info:1:7 sh:ramp_shwear_reduction_info:1:1 mh:ramp_mhwear_reduction_info:1:2");
    UpgradeScripts::DoUpgrade(*save, Upgrade::FixWearResistanceUpgrade);  // nothing missing
    // Still the three rows from before, so the fix does not write duplicates for buildables that
    // have their row.
    EXPECT_EQ(One("SELECT COUNT(*) FROM equipment_upgrade;"), "3");
    UpgradeScripts::DoUpgrade(*save, Upgrade::FixWearResistanceUpgradeBis);  // the stashed general-aviation ramp
    EXPECT_EQ(One("SELECT COUNT(*) FROM equipment_upgrade WHERE buildable_uid = 'ga';"), "1");
    UpgradeScripts::DoUpgrade(*save, Upgrade::RunwayAsphalt);
    // Level 0 followed by timestamp 7, the runway's activation date. Unlike the wear rows, this
    // upgrade starts at level 0.
    EXPECT_EQ(One("SELECT level || timestamp FROM equipment_upgrade WHERE upgrade_id = 'runway_asphalt_info';"), "07");
}

TEST_F(Migrations, CollectPreviousContractsEndsBrokenContractsAtTheirLastFlight) {
    // Four contracts for two separate rules. A completed one with status 'Poor' is marked as
    // collected and one with 'Good' is left alone; a contract in 'Breakdown' gets a new end, if it
    // has flights to take it from.
    Sql("INSERT INTO player_contract (contract_id, completed, completion_status, state, end_datetime) VALUES "
        "('poor', 'True', 'Poor', 'Completed', 1), ('good', 'True', 'Good', 'Completed', 1), ('broken', 'False', '', 'Breakdown', 5), "
        "('flightless', 'False', '', 'Breakdown', 9);");
    Sql("INSERT INTO contract (contract_id, game_id, airline_id, contract_type, aircraft_model, slot_time, flight_count, duration, "
        "payment_per_takeoff, payment_per_pax, payment_signing) VALUES ('broken', 'g', 'a', 'Regular', 'm', 's', 1, 1, 1, 1, 1);");
    // Two flights, so that taking the first one or just any one would give 100 rather than the
    // expected 300.
    Sql("INSERT INTO flight (flight_id, contract_id, start_datetime) VALUES ('f1', 'broken', 100), ('f2', 'broken', 300);");
    UpgradeScripts::DoUpgrade(*save, Upgrade::CollectPreviousContracts);
    // The broken contract's end moves from 5 to 300, the start of its latest flight. The one
    // without flights keeps its 9, as there is nothing to replace it with.
    EXPECT_EQ(One("SELECT group_concat(contract_id || ':' || ifnull(reward_collected, '-') || ':' || end_datetime, ' ') FROM player_contract;"),
              "poor:True:1 good:-:1 broken:-:300 flightless:-:9");
}

TEST_F(Migrations, TheAirlinePassResetsTouchOnlyTheirAirlines) {
    // Only airlines with experience on their pass are changed: prosperity_lines goes from 5 to
    // 1500 and world_wide from 9 to 300, while air_odysseia stays at 0. The last airline is in
    // none of the resets and keeps its 7.
    Sql("INSERT INTO player_airline (airline_id, airline_pass_experience) VALUES ('prosperity_lines', 5), ('air_odysseia', 0), ('world_wide', 9), ('other', 7);");
    Sql("INSERT INTO airline_pass_reward VALUES ('airline_pass_gluck', 'r_1', 'x'), ('airline_pass_other', 'r_1', 'x'), ('airline_pass_world_wilde', 'r', 'x');");
    for (Upgrade upgrade : {Upgrade::ProsperityAndOdysseiaAirlinePasses, Upgrade::ResetAirlinePassesGluckOutbackFastTravelJurassicPax,
                            Upgrade::WorldwideAirlinePass}) {
        UpgradeScripts::DoUpgrade(*save, upgrade);
    }
    EXPECT_EQ(One("SELECT group_concat(airline_pass_experience) FROM player_airline;"), "1500,0,300,7");
    // The reward rows of the two reset passes are deleted, so their rewards no longer count as
    // collected; the unrelated pass keeps its row.
    EXPECT_EQ(One("SELECT group_concat(airline_pass_id) FROM airline_pass_reward;"), "airline_pass_other");
}

// Builds a small content pack with two liveries and a pass that gives them at ranks 2 and 12, then
// checks which of them the collected reward rows bring into the inventory.
TEST_F(Migrations, PlaneHangarForceCollectPutsTheCollectedAirlinePassLiveriesIntoTheAircraftInventory) {
    TestPack pack;
    for (const char* livery : {"horizon_regional_blue", "horizon_regional_gold"})
        pack.Write(std::string("liveries/") + livery + ".json",
                   {{"$type", "Livery"}, {"id", livery}, {"airline", "airline_horizon"}, {"aircraftModel", "aircraft_model_regional_72"}});
    // Ranks 2 and 12 are chosen because 12 ends in the digit 2: matching a reward id by its last
    // characters alone would mix the two up.
    pack.Write("airline_passes/horizon_pass.json",
               {{"$type", "AirlinePassConfig"},
                {"id", "horizon_pass"},
                {"airline", "airline_horizon"},
                {"maxRank", 12},
                {"levelThresholds", {{{"increment", 100}}}},
                {"rewards",
                 {{{"rank", 2}, {"rewardType", "AircraftModel"}, {"livery", "horizon_regional_blue"}},
                  {{"rank", 12}, {"rewardType", "AircraftModel"}, {"livery", "horizon_regional_gold"}}}}});
    // Has to stay alive for as long as GameData lists the pass, since the list holds a plain
    // pointer to it.
    std::unique_ptr<ContentPack> loaded = ContentPack::Load(pack.Root());
    auto* pass = dynamic_cast<AirlinePassConfig*>(loaded->Find("horizon_pass"));
    // The cast gives null if the pack has no such asset or it is of another type. Stopping here
    // keeps a null out of the shared list.
    ASSERT_NE(pass, nullptr);
    GameData::AllAirlinePasses().push_back(pass);
    // Rank 2 was collected; "…_1" ends in another rank's number, and "…_x2" in no number at all.
    Sql("INSERT INTO airline_pass_reward (airline_pass_id, reward_id, reward_type) VALUES ('horizon_pass', 'horizon_pass_reward_2', 'AircraftModel'), "
        "('horizon_pass', 'horizon_pass_reward_1', 'AircraftModel'), ('horizon_pass', 'horizon_pass_reward_x12', 'AircraftModel');");
    UpgradeScripts::DoUpgrade(*save, Upgrade::PlaneHangarForceCollectAirlinePassLiveries);
    // GameData's list outlives this test, while the pass does not, so the pointer is taken out
    // again before the pack is destroyed.
    GameData::AllAirlinePasses().clear();
    // Only the livery of rank 2 arrives; neither 'reward_1' nor 'reward_x12' counts as rank 12.
    // The aircraft model has to come from the livery asset, as the reward row names none.
    EXPECT_EQ(Query("SELECT id, airline_id, aircraft_model_id FROM aircraft_inventory;"),
              (Rows{{"horizon_regional_blue", "airline_horizon", "aircraft_model_regional_72"}}));
}

// The migration condenses the flight history into totals for the whole game and for each airline,
// and the two leave out different flights.
TEST_F(Migrations, SavesCleaningCountsFlightsAndLeavesOutThoseWithoutSatisfaction) {
    auto model = engine::ScriptableObject::CreateInstance<AircraftModel>();
    model->FromJson(nlohmann::json::parse(R"({"id": "a320", "pax": 100, "liveries": []})"));
    // The list gets a plain pointer while the local variable keeps ownership, hence the clear
    // after the migration and before the test ends.
    GameData::AllAircraftModels().push_back(model.get());
    Legacy(Upgrade::RemoveForeignKeys);
    InsertContract("c1", "air", "a320");
    InsertContract("c2", "air", "a999");  // a model the game data no longer hold
    Sql("INSERT INTO player_airline (airline_id, total_pax, average_pax_satisfaction) VALUES ('air', 0, 0);");
    // Flights 1, 2 and 4 have an end time and count as flown, while ramp_3 with 0 does not. The
    // last one has no contract and is counted as general aviation.
    Sql("INSERT INTO flight (flight_id, contract_id, real_end_time) VALUES ('ramp_1', 'c1', 10), ('ramp_2', 'c1', 20), ('ramp_3', 'c1', 0), "
        "('ramp_4', 'c2', 30), ('general_aviation_1', NULL, 5);");
    // ramp_2 has a satisfaction of 0, which stands for none recorded rather than for a bad score.
    Sql("INSERT INTO flight_performance (flight_id, contract_id, pax_satisfaction_total) VALUES ('ramp_1', 'c1', 0.8), ('ramp_2', 'c1', 0), "
        "('ramp_4', 'c2', 0.5);");
    // Taken right before the migration, so that reports made while setting up are not counted
    // against it.
    const size_t reportsBefore = Reports();
    UpgradeScripts::DoUpgrade(*save, Upgrade::SavesCleaning);
    GameData::AllAircraftModels().clear();
    // ramp_1, ramp_2 and ramp_4 make the 3. The flight of the unknown model still counts here,
    // because this total needs nothing from the model.
    EXPECT_EQ(One("SELECT flights_commercial || ',' || flights_general_aviation FROM totals;"), "3,1");
    EXPECT_EQ(One("SELECT financial_operations_archiving_month FROM date;"), "0");
    // The airline's own figures are stricter: the average stays at ramp_1's 0.8, not pulled down
    // to 0.4 by ramp_2's zero.
    EXPECT_EQ(One("SELECT total_flights || ',' || total_pax || ',' || average_pax_satisfaction FROM player_airline;"), "1,200,0.8");
    // The flight of the unknown model is left out and reported, not only logged.
    ASSERT_EQ(Reports(), reportsBefore + 1);
    EXPECT_EQ(platform::CrashReporter::Reports().back().type, "airport::SaveReadException");
    EXPECT_NE(platform::CrashReporter::Reports().back().message.find("ramp_4"), std::string::npos);
}

// Three contracts: one whose model needs a truck, one whose model does not, and one that needs it
// but whose airline gives no parameters to work out the value.
TEST_F(Migrations, StairTrucksGivesTheContractsOfModelsNeedingATruckTheirPrerequisite) {
    TestPack pack;
    pack.Write("contract_prerequisites/own_stair_trucks.json", {{"$type", "OwnStairTrucksContractPrerequisite"}, {"id", "own_stair_trucks"}});
    pack.Edit("GameContractPrerequisites.json", [](nlohmann::json& value) { value["contractPrerequisites"] = {"own_stair_trucks"}; });
    // With the minimum and maximum both 2, the stored value can only be 2, so the result does not
    // hang on how it is picked from the range.
    pack.Edit("airlines/airline_horizon.json", [](nlohmann::json& value) {
        value["airlineContractPrerequisiteParameters"] = {{{"contractPrerequisite", "own_stair_trucks"}, {"variableMin", 2}, {"variableMax", 2}}};
    });
    // Comes after all the edits, since it is the pack on disk that gets loaded, and before the
    // contracts are migrated, since the migration looks up their models and airlines in GameData.
    ASSERT_TRUE(LoadContentPackIntoGameData(pack.Root()).ok);
    Sql("INSERT INTO player_airline (airline_id, relationship) VALUES ('airline_horizon', 40), ('airline_oceania', 0);");
    InsertContract("needs_truck", "airline_horizon", "aircraft_model_narrowbody_180");
    InsertContract("no_truck", "airline_horizon", "aircraft_model_regional_72");
    InsertContract("no_parameters", "airline_oceania", "aircraft_model_narrowbody_180");
    const size_t reportsBefore = Reports();
    UpgradeScripts::DoUpgrade(*save, Upgrade::StairTrucks);
    EXPECT_EQ(Query("SELECT contract_id, prerequisite_id, prerequisite_value FROM contract_prerequisite ORDER BY contract_id;"),
              (Rows{{"needs_truck", "own_stair_trucks", "2"}}));
    // The contract whose airline has no stair-truck parameters is the one reported.
    ASSERT_EQ(Reports(), reportsBefore + 1);
    EXPECT_NE(platform::CrashReporter::Reports().back().message.find("no_parameters"), std::string::npos);
}

// Day 20000 is 2024-10-04: a save made before 23:59 of its day had booked the day before; one made
// in the day's last minute had booked its own day too (the older replay took it so).
TEST_F(Migrations, AddDailyProcessingDayColumnTakesTheDaysBeforeTheSavedDateAsBooked) {
    // The three times are 10:00:00, 23:58:59 and 23:59:00. The last two are one second apart and
    // pin the boundary: 86340 = 23 * 3600 + 59 * 60 already counts the day itself as booked.
    for (const auto& [secondOfDay, booked] : std::vector<std::pair<int64_t, const char*>>{{36000, "19999"}, {86339, "19999"}, {86340, "20000"}}) {
        // Rebuilds the older layout in each round, so that the column is missing again before the
        // migration runs.
        Legacy(Upgrade::SavesCleaning);
        Sql("UPDATE date SET game_date = " + std::to_string(20000LL * 86400 + secondOfDay) + ";");
        UpgradeScripts::DoUpgrade(*save, Upgrade::AddDailyProcessingDayColumn);
        EXPECT_EQ(One("SELECT daily_processing_day FROM date;"), booked) << secondOfDay;
        // Run again it keeps the record.
        Sql("UPDATE date SET daily_processing_day = 5;");
        UpgradeScripts::DoUpgrade(*save, Upgrade::AddDailyProcessingDayColumn);
        EXPECT_EQ(One("SELECT daily_processing_day FROM date;"), "5");
    }
}

// A flight that took off by the saved date was charged as it did; one left taking off by a replay
// (its end after the saved date) or not flown was not.
TEST_F(Migrations, AddTakeOffChargedColumnMarksTheFlightsThatTookOffByTheSavedDate) {
    Legacy(Upgrade::AddDailyProcessingDayColumn);
    Sql("UPDATE date SET game_date = 1000;");
    // The saved date is 1000. An end of 900 is past and 1000 counts as well, so the comparison
    // includes equality; 1100 lies ahead. An end of 0 or NULL means not flown and must not pass as
    // an early time, though 0 is below 1000.
    Sql("INSERT INTO flight (flight_id, contract_id, real_end_time) VALUES ('flown', 'c1', 900), ('at_the_save', 'c1', 1000), "
        "('under_way', 'c1', 1100), ('planned', 'c1', 0), ('unset', 'c1', NULL);");
    UpgradeScripts::DoUpgrade(*save, Upgrade::AddTakeOffChargedColumn);
    // Sorting by rowid gives the rows back in the order they were inserted.
    EXPECT_EQ(Query("SELECT flight_id, take_off_charged FROM flight ORDER BY rowid;"),
              (Rows{{"flown", "True"}, {"at_the_save", "True"}, {"under_way", "False"}, {"planned", "False"}, {"unset", "False"}}));
}

// A flight that took off had its passengers charged before; one not landed had not; for one in
// progress at the save the replay goes on deciding by the save time (-1).
TEST_F(Migrations, AddPaxChargedColumnMarksTheFlightsFlownAndLeavesThoseInProgressToTheSaveTime) {
    Legacy(Upgrade::AddTakeOffChargedColumn);
    // The end time decides first: once set, the flight is flown and gets 1. A start without an end
    // is a flight in progress and gets -1. With neither, whether as 0 or as NULL, it gets 0.
    Sql("INSERT INTO flight (flight_id, contract_id, real_start_time, real_end_time) VALUES ('flown', 'c1', 800, 900), "
        "('in_progress', 'c1', 950, 0), ('planned', 'c1', 0, 0), ('unset', 'c1', NULL, NULL);");
    UpgradeScripts::DoUpgrade(*save, Upgrade::AddPaxChargedColumn);
    EXPECT_EQ(Query("SELECT flight_id, pax_charged FROM flight ORDER BY rowid;"),
              (Rows{{"flown", "1"}, {"in_progress", "-1"}, {"planned", "0"}, {"unset", "0"}}));
}

// Makes a migration fail near its end and checks that the steps it had already taken are undone
// too.
TEST_F(Migrations, AFailedMigrationLeavesNothingOfItselfBehind) {
    Legacy(Upgrade::FixWearResistanceUpgradeBis);
    Sql("CREATE TABLE flight_old (x INTEGER);");  // the last rebuild then cannot rename "flight"
    EXPECT_THROW(UpgradeScripts::DoUpgrade(*save, Upgrade::RemoveForeignKeys), std::exception);
    // The one "_old" table left is the one this test made; those that the migration created for
    // itself are gone.
    EXPECT_EQ(One("SELECT group_concat(name) FROM sqlite_master WHERE name LIKE '%_old';"), "flight_old");
    // The delay table is rebuilt before flight, so its key had been removed by the time of the
    // failure. Finding it again shows the rollback reached back to the start.
    EXPECT_EQ(One("SELECT COUNT(*) FROM pragma_foreign_key_list('delay');"), "1");
    // The setting must be restored on the failing path as well, or the save would go on without
    // enforcement.
    EXPECT_EQ(One("PRAGMA foreign_keys;"), "1");
}

// Adds a real close and reopen to the fixture, for tests of what opening accepts and refuses and
// not just of the migrations.
class LegacyOpen : public Migrations {
protected:
    // The save closed, then opened again through the open's checks.
    std::unique_ptr<DatabaseUserSave> Reopen() {
        const std::string path = save->Path();
        // Both the manager and the fixture let go of the save before the file is opened again.
        // From here on save is null, so a test must use the returned save, and has to run SetUp()
        // again before it calls Sql() or Legacy().
        UserSaveManager::SetUserSave(nullptr);
        save = nullptr;
        return UserSaveManager::CreateUserSave(UserSaveManager::UserSaveFileName);
    }
};

// Goes through the whole sequence a loader needs for a very old save: open, create the record of
// upgrades, fill it from the old version number, run what is missing, check the result.
TEST_F(LegacyOpen, TheOldestLayoutOpensMigratesToTheWholeSchemaAndPassesTheFullCheck) {
    Legacy(std::nullopt, 1);
    // Copied now, because Reopen() sets save to null.
    const std::string path = save->Path();
    auto old = Reopen();
    ASSERT_TRUE(old);
    // The save opens although its schema is incomplete. Only this stricter check refuses it, and
    // the same call has to pass once the migrations have run.
    EXPECT_THROW(UserSaveManager::CheckWholeSchema(path), SaveOpenException);
    // Saves this old kept a version number instead of a list of upgrades, so the table must be
    // made before it can be filled or read.
    ASSERT_FALSE(old->UpgradesDoneTableExists());
    old->Database().ExecuteWrite("CREATE TABLE upgrades_done (name TEXT NOT NULL);");
    old->UpdateUpgradesDoneTableWithVersionSystem();
    // The second value tells whether the record holds names this build does not know; a save from
    // an older build must not have any.
    auto [done, unknown] = old->GetDatabaseUpgradesDone();
    ASSERT_FALSE(unknown);
    const auto ran = UpgradeScripts::PerformMissingUpgrades(*old, done, [&old](Upgrade upgrade) { old->AddUpgradeDone(upgrade); });
    EXPECT_EQ(ran.size(), 50u);
    EXPECT_NO_THROW(UserSaveManager::CheckWholeSchema(path));
    // The builder's experience has come through the currency table's change of layout in the
    // middle of the run.
    EXPECT_EQ(old->Database().ReadStrings("SELECT value FROM currency WHERE id = 'experience';").at(0).at(0), "4200");
    // This row comes from the hook set in SetUp(), so the hook was called during the run.
    EXPECT_EQ(old->Database().ReadStrings("SELECT upgrade_id FROM global_upgrade;").at(0).at(0), "fuel_truck_level");
    // Reads the record again and assigns to the two names bound above, so the check is on what was
    // stored in the save, not on the list from before the run.
    std::tie(done, unknown) = old->GetDatabaseUpgradesDone();
    EXPECT_EQ(done, UpgradeScripts::AllUpgrades());
}

TEST_F(LegacyOpen, EveryOlderLayoutOfThisGameOpens) {
    // Samples every ninth layout, starting from -1, which stands for the save before any upgrade:
    // -1, 8, 17 and so on.
    for (int last = -1; last < UpgradeScripts::kUpgradeCount; last += 9) {
        // Each round needs a new open save, as Reopen() and the delete at the end leave none
        // behind.
        SetUp();
        Legacy(last < 0 ? std::nullopt : std::optional<Upgrade>(static_cast<Upgrade>(last)));
        // The reopened save is a temporary and is destroyed at the end of this statement, so it is
        // closed before the file is deleted.
        EXPECT_NO_THROW(Reopen()) << last;
        UserSaveManager::DeleteUserSave();
    }
}

// Each case changes a current save in one way and expects the open to refuse it, with a message
// that names the reason.
TEST_F(LegacyOpen, AForeignFileOrOneWithATriggerOrViewIsRefused) {
    struct Case {
        const char* sql;
        const char* named;
    };
    // Two missing tables, then two kinds of object that the save's schema does not have. The
    // second member is the word that must appear in the message.
    for (const Case& c : {Case{"DROP TABLE upgrades_done;", "upgrades_done"}, Case{"DROP TABLE flight;", "flight"},
                          Case{"CREATE VIEW v AS SELECT 1;", "view"},
                          Case{"CREATE TRIGGER t AFTER INSERT ON pax BEGIN SELECT 1; END;", "trigger"}}) {
        SetUp();
        Sql(c.sql);
        try {
            Reopen();
            // Records the failure without leaving the test, so the cleanup and the remaining cases
            // still run.
            ADD_FAILURE() << c.sql << " opened";
        } catch (const SaveOpenException& refusal) {
            // Being refused is not enough: the message has to name the object at fault, or a save
            // refused for some other cause would pass unnoticed.
            EXPECT_NE(std::string(refusal.what()).find(c.named), std::string::npos) << refusal.what();
        }
        UserSaveManager::DeleteUserSave();
    }
}

}  // namespace migrations_tests
}  // namespace airport::testing
