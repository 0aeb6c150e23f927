// The four inventory tables kept in step with the player's inventories, and read back by the
// player's restore without a write.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/services/airlines/Player.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/Livery.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/support/OpenSave.h"

namespace airport::inventory_tables_tests {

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
    auto blueprint = Named<Blueprint>::Make("it's a shop");
    auto skin = Named<BuildableSkin>::Make("gold");
    auto airline = Named<Airline>::Make("zephyr");
    auto model = Named<AircraftModel>::Make("jet");
    auto livery = engine::ScriptableObject::CreateInstance<Livery>();
    livery->SetId("zephyr_jet");
    livery->SetOwners(airline.get(), model.get());

    const int64_t before = Changes();
    inventory.Buildables().Add(*bench, 2);
    EXPECT_EQ(Changes() - before, 1);
    inventory.Blueprints().Add(*blueprint);
    inventory.Blueprints().SetActivated(*blueprint, true);
    inventory.BuildableSkins().Add(*skin);
    inventory.Aircraft().Add(*livery);
    EXPECT_EQ(Query("SELECT id, count FROM buildable_inventory"), (Rows{{"bench", "2"}}));
    EXPECT_EQ(Query("SELECT id, activated FROM blueprint_inventory"), (Rows{{"it's a shop", "True"}}));
    EXPECT_EQ(Query("SELECT id FROM buildable_skin_inventory"), (Rows{{"gold"}}));
    EXPECT_EQ(Query("SELECT id, airline_id, aircraft_model_id FROM aircraft_inventory"), (Rows{{"zephyr_jet", "zephyr", "jet"}}));

    inventory.Buildables().Remove(*bench);
    EXPECT_EQ(Query("SELECT id, count FROM buildable_inventory"), (Rows{{"bench", "1"}}));
    inventory.Buildables().Remove(*bench);
    inventory.BuildableSkins().Remove(*skin);
    EXPECT_EQ(One("SELECT COUNT(*) FROM buildable_inventory"), "0");
    EXPECT_EQ(One("SELECT COUNT(*) FROM buildable_skin_inventory"), "0");
}

TEST_F(InventoryTables, ThePlayersRestoreReadsTheFourTablesAndWritesNothing) {
    Sql("INSERT INTO buildable_inventory (id, count) VALUES ('bench', 3), ('lamp', 1);"
        "INSERT INTO blueprint_inventory (id, activated) VALUES ('shop', 'true'), ('desk', 'False');"
        "INSERT INTO buildable_skin_inventory (id) VALUES ('gold');"
        "INSERT INTO aircraft_inventory (id, airline_id, aircraft_model_id) VALUES ('zephyr_jet', 'zephyr', 'jet');");
    PlayerInventory& inventory = Player::Inventory();
    save->RegisterInventoryListeners(inventory);
    const int64_t before = Changes();
    Player::Restore(*save);
    EXPECT_EQ(Changes(), before);

    EXPECT_EQ(inventory.Buildables().Count(*Named<BuildableConfiguration>::Make("bench")), 3);
    EXPECT_EQ(inventory.Buildables().Items().Count(), 2);
    EXPECT_TRUE(inventory.Blueprints().IsActivated(*Named<Blueprint>::Make("shop")));
    EXPECT_TRUE(inventory.Blueprints().Contains(*Named<Blueprint>::Make("desk")));
    EXPECT_FALSE(inventory.Blueprints().IsActivated(*Named<Blueprint>::Make("desk")));
    EXPECT_TRUE(inventory.BuildableSkins().Contains(*Named<BuildableSkin>::Make("gold")));
    EXPECT_TRUE(inventory.Aircraft().Contains(*Named<AircraftModel>::Make("jet"), *Named<Airline>::Make("zephyr")));
}

}  // namespace airport::inventory_tables_tests
