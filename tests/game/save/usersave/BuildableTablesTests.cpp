// The tables of placed buildables and what hangs on them: the stash lists, the upgrade and
// expansion lists attached by uid (read once per open save), the single-column writers, the dirty
// flushes and the vehicles of the depots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/save/usersave/DatabaseUserSaveBuildables.h"
#include "game/save/usersave/DatabaseUserSaveEquipment.h"
#include "game/save/usersave/SaveFlushSources.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/save/rows/VehicleRow.h"
#include "game/save/support/OpenSave.h"

namespace airport::buildable_tables_tests {

class BuildableTables : public testing::OpenSave {
protected:
    void TearDown() override { SaveFlushSources::Hooks() = {}; }
    void AddDesk(const std::string& uid, const std::string& stashed, const std::string& stashedDate = "NULL") {
        Sql("INSERT INTO checkin_desk (buildable_uid, prefab_id, builder_status, stashed, stashed_date) VALUES ('" + uid + "', 'checkin', 'Active', " + stashed + ", " +
            stashedDate + ");");
    }
    template <class Row>
    static std::vector<std::string> Uids(const std::vector<Row>& rows) {
        std::vector<std::string> uids;
        for (const Row& row : rows) uids.push_back(row.UID());
        return uids;
    }
};

// "stashed" NULL (a row from before the column) and "False"/"false" are placed; "True"/"true" are
// stashed, oldest stash first with the rows without a date before them; other text is in neither.
TEST_F(BuildableTables, TheStashedFlagSplitsTheRows) {
    // NULL is only possible in a table from before the NOT NULL column.
    Sql("CREATE TABLE tmp AS SELECT * FROM checkin_desk; DROP TABLE checkin_desk; ALTER TABLE tmp RENAME TO checkin_desk;");
    AddDesk("placed_null", "NULL");
    AddDesk("placed_false", "'False'");
    AddDesk("placed_lower", "'false'");
    AddDesk("stashed_late", "'True'", "500");
    AddDesk("stashed_early", "'true'", "100");
    AddDesk("stashed_undated", "'True'");
    AddDesk("other", "'yes'");
    EXPECT_EQ(Uids(save->FetchEquipments<CheckInDeskRow>(false)), (std::vector<std::string>{"placed_null", "placed_false", "placed_lower"}));
    EXPECT_EQ(Uids(save->FetchStashedEquipments<CheckInDeskRow>("checkin_desk")),
              (std::vector<std::string>{"stashed_undated", "stashed_early", "stashed_late"}));
    // The row of other text is neither placed nor stashed: it cannot be read back and is reported.
    EXPECT_EQ(save->FetchEquipments<CheckInDeskRow>(true).size(), 6u);
}

// Every row gets its own lists (empty when nothing matches); the lists are read once per open save
// and reloaded only by a stash list or the upgrade-repair migration.
TEST_F(BuildableTables, UpgradesAndExpansionsAreAttachedByUidAndCachedUntilAReload) {
    AddDesk("a", "'False'");
    AddDesk("b", "'False'");
    ASSERT_TRUE(save->AddEquipmentUpgrades({EquipmentUpgradeRow("speed", "a", 1, 10), EquipmentUpgradeRow("speed", "a", 2, 20)}));
    ASSERT_TRUE(save->AddEquipmentExpansions({EquipmentExpansionRow("wing", "a", 4'000'000'000LL)}));
    auto rows = save->FetchEquipments<CheckInDeskRow>(false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Upgrades.size(), 2u);
    EXPECT_EQ(rows[0].Upgrades[1].Level(), 2);
    ASSERT_EQ(rows[0].Expansions.size(), 1u);
    // Stored in a TEXT column, read back as the same 64-bit number.
    EXPECT_EQ(rows[0].Expansions[0].UnlockDate(), 4'000'000'000LL);
    EXPECT_TRUE(rows[1].Upgrades.empty());
    EXPECT_TRUE(rows[1].Expansions.empty());

    ASSERT_TRUE(save->AddEquipmentUpgrades({EquipmentUpgradeRow("speed", "b", 1, 30)}));
    EXPECT_TRUE(save->FetchEquipments<CheckInDeskRow>(false)[1].Upgrades.empty());
    (void)save->FetchStashedEquipments<CheckInDeskRow>("checkin_desk");
    EXPECT_EQ(save->FetchEquipments<CheckInDeskRow>(false)[1].Upgrades.size(), 1u);
    ASSERT_TRUE(save->AddEquipmentUpgradesFromUpgradeScript({EquipmentUpgradeRow("speed", "b", 2, 40)}));
    EXPECT_EQ(save->FetchEquipments<CheckInDeskRow>(false)[1].Upgrades.size(), 2u);
}

TEST_F(BuildableTables, TheFilteredUpgradeReadKeepsLevelAndIds) {
    ASSERT_TRUE(save->AddEquipmentUpgrades({EquipmentUpgradeRow("speed", "a", 1, 10), EquipmentUpgradeRow("speed", "a", 3, 20),
                                            EquipmentUpgradeRow("wear", "a", 3, 20), EquipmentUpgradeRow("it's", "a", 3, 20)}));
    // The same level inserted twice is two rows: the table has no key.
    ASSERT_TRUE(save->AddEquipmentUpgrades({EquipmentUpgradeRow("speed", "a", 3, 20)}));
    EXPECT_EQ(save->RequestEquipmentUpgrades(2, {"speed"}).size(), 2u);
    EXPECT_EQ(save->RequestEquipmentUpgrades(2, {"speed", "it's"}).size(), 3u);
    EXPECT_TRUE(save->RequestEquipmentUpgrades(0, {}).empty());
}

TEST_F(BuildableTables, AnInsertForAnExistingUidReplacesTheWholeRow) {
    AddDesk("a", "'True'", "100");
    CheckInDeskRow row = save->FetchEquipments<CheckInDeskRow>(true).at(0);
    ASSERT_TRUE(save->AddBuildable("checkin_desk", row));
    EXPECT_EQ(One("SELECT COUNT(*) || '/' || stashed || '/' || IFNULL(stashed_date, 'NULL') FROM checkin_desk"), "1/True/NULL");
}

TEST_F(BuildableTables, SingleColumnWritersRoundTrip) {
    Sql("INSERT INTO shop (buildable_uid, prefab_id, builder_status, stashed) VALUES ('s', 'shop', 'Active', 'False');");
    Sql("INSERT INTO fuel_depot (buildable_uid, prefab_id, builder_status, stashed) VALUES ('f', 'depot', 'Active', 'False');");
    Sql("INSERT INTO catering_building (buildable_uid, prefab_id, builder_status, stashed) VALUES ('c', 'catering', 'Active', 'False');");
    Sql("INSERT INTO vehicle_depot (buildable_uid, prefab_id, builder_status, stashed) VALUES ('v', 'vdepot', 'Active', 'False');");
    Sql("INSERT INTO boarding_desk (buildable_uid, prefab_id, builder_status, stashed, ramp_uid) VALUES ('g', 'gate', 'Active', 'False', 'r1');");
    EXPECT_TRUE(save->UpdateShopEarnings("s", 50, 700, 12, 90));
    EXPECT_EQ(Query("SELECT rent_earnings, cash_earned, daily_customers, uncollected_ingame_sales FROM shop"), (Rows{{"50", "700", "12", "90"}}));
    EXPECT_TRUE(save->UpdateFuelForDepot("f", 1250.5f));
    EXPECT_TRUE(save->UpdateCurrentMeals("c", 33.0f));
    EXPECT_TRUE(save->UpdateTruckCount("catering_building", "c", 4));
    EXPECT_TRUE(save->UpdateMaintenanceAgentCount("v", 6));
    EXPECT_TRUE(save->UpdateParkingSlotsUnlockedCount("v", 2));
    EXPECT_TRUE(save->UpdateBoardingDeskAttachedRamp("g", std::nullopt));
    EXPECT_EQ(One("SELECT current_fuel FROM fuel_depot"), "1250.5");
    EXPECT_EQ(Query("SELECT currrent_meals, assigned_truck_count FROM catering_building"), (Rows{{"33", "4"}}));
    EXPECT_EQ(Query("SELECT maintenance_agents_assigned, parking_slots_unlocked FROM vehicle_depot"), (Rows{{"6", "2"}}));
    EXPECT_EQ(One("SELECT typeof(ramp_uid) FROM boarding_desk"), "null");
}

// Only dirty objects are written; each is marked clean once its own write landed, so a failed
// write keeps it dirty for the next flush.
TEST_F(BuildableTables, AFlushWritesTheDirtyAndCleansOnlyWhatItWrote) {
    Sql("INSERT INTO fuel_depot (buildable_uid, prefab_id, builder_status, stashed) VALUES ('f1', 'depot', 'Active', 'False'), ('f2', 'depot', 'Active', 'False');");
    struct Depot {
        std::string uid;
        float fuel;
        bool dirty;
    };
    std::vector<Depot> depots = {{"f1", 10.0f, true}, {"f2", 20.0f, false}};
    SaveFlushSources::Hooks().dirtyFuelDepots = [&depots] {
        std::vector<DirtySaveValue> dirty;
        for (Depot& depot : depots)
            if (depot.dirty) dirty.push_back({depot.uid, depot.fuel, [&depot] { depot.dirty = false; }});
        return dirty;
    };
    save->UpdateFuelForTaggedDepots();
    EXPECT_EQ(Query("SELECT IFNULL(current_fuel, 'NULL') FROM fuel_depot ORDER BY buildable_uid"), (Rows{{"10"}, {"NULL"}}));
    EXPECT_FALSE(depots[0].dirty);
    // Nothing dirty: no write at all.
    const int64_t changes = Changes();
    save->UpdateFuelForTaggedDepots();
    EXPECT_EQ(Changes(), changes);
    depots[1].dirty = true;
    depots[1].fuel = 25.0f;
    FailOn("fuel_depot", "UPDATE");
    save->UpdateFuelForTaggedDepots();
    EXPECT_TRUE(depots[1].dirty);
    Sql("DROP TRIGGER fail_fuel_depot;");
    save->UpdateFuelForTaggedDepots();
    EXPECT_FALSE(depots[1].dirty);
    EXPECT_EQ(One("SELECT current_fuel FROM fuel_depot WHERE buildable_uid = 'f2'"), "25");
}

TEST_F(BuildableTables, VehiclesAreKeptPerDepot) {
    ASSERT_TRUE(save->AddVehicles({VehicleRow("t1", VehicleType::FuelTruck, 5, "d1", 1, std::string("station")),
                                   VehicleRow("t2", VehicleType::PushBackTruck, 6, "d1", 0), VehicleRow("t3", VehicleType::StairTruck, 7, "d2", 2)}));
    EXPECT_EQ(save->FetchVehiclesFromSave("d1").size(), 2u);
    EXPECT_EQ(save->FetchVehiclesFromSave("").size(), 3u);
    EXPECT_EQ(One("SELECT typeof(assigned_service_equipment) FROM vehicle WHERE vehicle_id = 't2'"), "null");
    EXPECT_TRUE(save->UpdateAssignedServiceEquipment("t1", std::nullopt));
    EXPECT_TRUE(save->UpdateVehicleAgents("t1", 3));
    EXPECT_EQ(Query("SELECT typeof(assigned_service_equipment), assigned_agents FROM vehicle WHERE vehicle_id = 't1'"), (Rows{{"null", "3"}}));
    EXPECT_TRUE(save->RemoveVehicle("t3"));
    EXPECT_TRUE(save->RemoveVehiclesFromSave("d1"));
    EXPECT_EQ(One("SELECT COUNT(*) FROM vehicle"), "0");
}

}  // namespace airport::buildable_tables_tests
