// The four inventory tables kept in step with the player's inventories, and read back by the
// player's restore without a write.
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <string>

#include "game/services/airlines/Player.h"
#include "engine/Debug.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/core/GameData.h"
#include "game/save/rows/RewardRow.h"
#include "game/data/config/Livery.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/save/rows/InventoryItemSaves.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/support/OpenSave.h"

namespace airport::inventory_tables_tests {

// Stands in for a configuration asset, so a test needs no game content to have a buildable, skin
// or airline with a chosen id. Deriving from the config type lets Make, as a member of the derived
// class, set the inherited _id directly. Two objects made with the same id are separate instances,
// which the restore tests use to show that items are matched by id and not by address.
template <class Config>
class Named : public Config {
public:
    static std::unique_ptr<Named> Make(const std::string& id) {
        auto config = engine::ScriptableObject::CreateInstance<Named>();
        config->_id = id;
        return config;
    }
};

class InventoryTables : public testing::OpenSave {};

TEST_F(InventoryTables, EveryUpdateAndDeletionIsWrittenOnceToItsTable) {
    PlayerInventory& inventory = Player::Inventory();
    save->RegisterInventoryListeners(inventory);
    save->RegisterInventoryListeners(inventory);  // a second call adds no second writer
    auto bench = Named<BuildableConfiguration>::Make("bench");
    // The apostrophe would end an SQL text literal early, so the blueprint query below also proves
    // that ids reach the table unaltered.
    auto blueprint = Named<Blueprint>::Make("it's a shop");
    auto skin = Named<BuildableSkin>::Make("gold");
    auto airline = Named<Airline>::Make("zephyr");
    auto model = Named<AircraftModel>::Make("jet");
    // Declared after its airline and model, the livery is destroyed before them, so the raw
    // pointers given to SetOwners stay valid for its whole life. The row's airline_id and
    // aircraft_model_id are expected to be the ids of these two owners.
    auto livery = engine::ScriptableObject::CreateInstance<Livery>();
    livery->SetId("zephyr_jet");
    livery->SetOwners(airline.get(), model.get());

    // The baseline is taken after both registrations, so the difference of 1 belongs to the single
    // Add. Row contents alone might not reveal a duplicate write, since writing the same count
    // twice would still read back as 2.
    const int64_t before = Changes();
    inventory.Buildables().Add(*bench, 2);
    EXPECT_EQ(Changes() - before, 1);
    inventory.Blueprints().Add(*blueprint);
    // Adding and then activating must leave one row, changed from False to True, not two rows for
    // the same id.
    inventory.Blueprints().SetActivated(*blueprint, true);
    inventory.BuildableSkins().Add(*skin);
    inventory.Aircraft().Add(*livery);
    EXPECT_EQ(Query("SELECT id, count FROM buildable_inventory"), (Rows{{"bench", "2"}}));
    EXPECT_EQ(Query("SELECT id, activated FROM blueprint_inventory"), (Rows{{"it's a shop", "True"}}));
    EXPECT_EQ(Query("SELECT id FROM buildable_skin_inventory"), (Rows{{"gold"}}));
    EXPECT_EQ(Query("SELECT id, airline_id, aircraft_model_id FROM aircraft_inventory"), (Rows{{"zephyr_jet", "zephyr", "jet"}}));

    // Remove takes one piece at a time: the count goes from 2 to 1 and the row is updated. The
    // next call brings it to 0, and then the row itself must go instead of staying with a zero
    // count.
    inventory.Buildables().Remove(*bench);
    EXPECT_EQ(Query("SELECT id, count FROM buildable_inventory"), (Rows{{"bench", "1"}}));
    inventory.Buildables().Remove(*bench);
    inventory.BuildableSkins().Remove(*skin);
    EXPECT_EQ(One("SELECT COUNT(*) FROM buildable_inventory"), "0");
    EXPECT_EQ(One("SELECT COUNT(*) FROM buildable_skin_inventory"), "0");
}

TEST_F(InventoryTables, ThePlayersRestoreReadsTheFourTablesAndWritesNothing) {
    // The rows go in by plain SQL, behind the inventories' backs, so whatever the inventories hold
    // afterwards came from the restore. The flags are spelled 'true' and 'False' on purpose:
    // reading must accept the lowercase form as well as the capitalised one that the writer
    // produces.
    Sql("INSERT INTO buildable_inventory (id, count) VALUES ('bench', 3), ('lamp', 1);"
        "INSERT INTO blueprint_inventory (id, activated) VALUES ('shop', 'true'), ('desk', 'False');"
        "INSERT INTO buildable_skin_inventory (id) VALUES ('gold');"
        "INSERT INTO aircraft_inventory (id, airline_id, aircraft_model_id) VALUES ('zephyr_jet', 'zephyr', 'jet');");
    PlayerInventory& inventory = Player::Inventory();
    // Listening starts before the restore, so any write that filling the inventories set off would
    // move the change count. The baseline follows the seeding, which keeps the inserted rows out
    // of it.
    save->RegisterInventoryListeners(inventory);
    const int64_t before = Changes();
    RestorePlayerInventory(*save);
    EXPECT_EQ(Changes(), before);

    EXPECT_EQ(inventory.Buildables().Count(*Named<BuildableConfiguration>::Make("bench")), 3);
    // Counts distinct items, bench and lamp, not pieces, which would give 3 + 1 = 4.
    EXPECT_EQ(inventory.Buildables().Items().Count(), 2);
    EXPECT_TRUE(inventory.Blueprints().IsActivated(*Named<Blueprint>::Make("shop")));
    // Presence is checked apart from activation, because a blueprint that was owned but not
    // activated must still come back.
    EXPECT_TRUE(inventory.Blueprints().Contains(*Named<Blueprint>::Make("desk")));
    EXPECT_FALSE(inventory.Blueprints().IsActivated(*Named<Blueprint>::Make("desk")));
    EXPECT_TRUE(inventory.BuildableSkins().Contains(*Named<BuildableSkin>::Make("gold")));
    // Aircraft are looked up by the pair of model and airline, without the livery's own id.
    EXPECT_TRUE(inventory.Aircraft().Contains(*Named<AircraftModel>::Make("jet"), *Named<Airline>::Make("zephyr")));
}

// A daily reward of each inventory kind grants into its inventory, whose table is written at
// once; a fresh inventory restored from the save holds them again.
TEST_F(InventoryTables, DailyRewardsOfTheInventoryKindsAreSavedAtOnceAndBackAfterARestore) {
    PlayerInventory& inventory = Player::Inventory();
    save->RegisterInventoryListeners(inventory);
    auto bench = Named<BuildableConfiguration>::Make("bench");
    auto blueprint = Named<Blueprint>::Make("shop");
    auto skin = Named<BuildableSkin>::Make("gold");
    auto airline = Named<Airline>::Make("zephyr");
    auto model = Named<AircraftModel>::Make("jet");
    auto livery = engine::ScriptableObject::CreateInstance<Livery>();
    livery->SetId("zephyr_jet");
    livery->SetOwners(airline.get(), model.get());

    // Each entry fills just the reward member that matches its rewardType; Collect is then
    // expected to leave that reward as the current one, marked collected.
    std::vector<DailyRewardsReward> entries(4);
    entries[0].rewardType = RewardType::Buildable;
    entries[0].buildableReward = std::make_unique<BuildableReward>(2, bench.get());
    entries[1].rewardType = RewardType::Blueprint;
    entries[1].blueprintReward = std::make_unique<BlueprintReward>();
    entries[1].blueprintReward->Set(blueprint.get());
    entries[2].rewardType = RewardType::BuildableSkin;
    entries[2]._buildableSkinReward = std::make_unique<BuildableSkinReward>();
    entries[2]._buildableSkinReward->Set(skin.get());
    entries[3].rewardType = RewardType::AircraftModel;
    entries[3]._aircraftModelReward = std::make_unique<AircraftModelReward>();
    entries[3]._aircraftModelReward->Set(livery.get());
    for (DailyRewardsReward& entry : entries) {
        entry.Collect();
        EXPECT_TRUE(entry.CurrentReward() && entry.CurrentReward()->IsCollected().Value());
    }
    EXPECT_EQ(Query("SELECT id, count FROM buildable_inventory"), (Rows{{"bench", "2"}}));
    // A granted blueprint arrives not activated, unlike the one activated by hand in the first
    // test.
    EXPECT_EQ(Query("SELECT id, activated FROM blueprint_inventory"), (Rows{{"shop", "False"}}));
    EXPECT_EQ(Query("SELECT id FROM buildable_skin_inventory"), (Rows{{"gold"}}));
    EXPECT_EQ(Query("SELECT id, airline_id, aircraft_model_id FROM aircraft_inventory"), (Rows{{"zephyr_jet", "zephyr", "jet"}}));

    // A separate inventory starts without the granted items, so the checks below can't pass on
    // what Player::Inventory() still holds in memory.
    PlayerInventory restored;
    RestoreInventory(restored.Buildables(), *save);
    RestoreInventory(restored.Blueprints(), *save);
    RestoreInventory(restored.BuildableSkins(), *save);
    RestoreInventory(restored.Aircraft(), *save);
    EXPECT_EQ(restored.Buildables().Count(*bench), 2);
    EXPECT_TRUE(restored.Blueprints().Contains(*blueprint));
    EXPECT_TRUE(restored.BuildableSkins().Contains(*skin));
    EXPECT_TRUE(restored.Aircraft().Contains(*model, *airline));
}

// Each inventory kind keeps its item's id in the row's currency column and finds it again; an id
// the content lacks grants nothing and says so.
TEST_F(InventoryTables, InventoryRewardRowsNameTheirItemAndRestoreIt) {
    auto model = Named<AircraftModel>::Make("jet");
    auto livery = engine::ScriptableObject::CreateInstance<Livery>();
    livery->SetId("zephyr_jet");
    model->AddLivery(livery.get());
    // The row keeps only the livery's id, so Restore can find the livery again only if its model
    // is among the configured ones. The list holds a raw pointer to a local object, which is why
    // the entry is popped before the test ends; pop_back relies on it still being the last.
    GameData::AllAircraftModels().push_back(model.get());
    AircraftModelReward reward;
    reward.Set(livery.get());
    reward.Collect(RewardOrigin::CalendarDailyReward);
    // Built after Collect, so the row carries the collected state that the restored reward must
    // show.
    const RewardRow row(reward);
    EXPECT_EQ(row.Type(), RewardType::AircraftModel);
    EXPECT_EQ(row.CurrencyId(), "zephyr_jet");
    EXPECT_EQ(row.Amount(), 1);
    AircraftModelReward back;
    row.Restore(back);
    EXPECT_EQ(back.GetLivery(), livery.get());
    EXPECT_TRUE(back.IsCollected().Value());
    GameData::AllAircraftModels().pop_back();

    // Capturing starts before the restore and the collection, so the error is caught whichever of
    // them logs it.
    engine::LogCapture log;
    BuildableSkinReward missing;
    RewardRow("", false, 1, RewardType::BuildableSkin, "no_such_skin").Restore(missing);
    EXPECT_EQ(missing.Skin(), nullptr);
    missing.Collect(RewardOrigin::CalendarDailyReward);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Rewards] Buildable Skin Reward names no configured buildable skin: nothing granted"));
    EXPECT_EQ(One("SELECT COUNT(*) FROM buildable_skin_inventory"), "0");
}

}  // namespace airport::inventory_tables_tests
