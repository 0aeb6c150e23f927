// The player's inventories: what each operation holds afterwards and what it pushes on the
// update, delete, add and blueprint-activated streams.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/services/airlines/Player.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/Livery.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "rx/CompositeDisposable.h"

namespace airport::player_inventory_tests {

// A configuration of the given id, as the content pack would name it.
template <class Config>
class Named : public Config {
public:
    // Sets _id from inside the derived class, so one helper serves every configuration type that
    // has a member of that name. The instance comes from CreateInstance, as for the other
    // configurations.
    static std::unique_ptr<Named> Make(const std::string& id) {
        auto config = engine::ScriptableObject::CreateInstance<Named>();
        config->_id = id;
        return config;
    }
};

// What an inventory pushes, as text: "update:id=count" (or "update:id"), "delete:id", "add:id".
template <class Inv>
class Recorder {
public:
    // The three streams write into one list, so a test checks the order between them and not just
    // what each pushed. Only pushes after this point are seen.
    explicit Recorder(Inv& inventory) {
        using ItemPtr = typename Inv::ItemPtr;
        subscriptions_.Add(inventory.OnUpdate().Subscribe([this](const ItemPtr& item) { seen.push_back("update:" + Describe(*item)); }));
        subscriptions_.Add(inventory.OnDelete().Subscribe([this](const std::string& id) { seen.push_back("delete:" + id); }));
        subscriptions_.Add(inventory.ObserveAdd().Subscribe([this](const ItemPtr& item) { seen.push_back("add:" + item->Id); }));
    }
    // The handlers capture this object, so they are removed before it goes. Declare a recorder
    // after its inventory, so that it is destroyed first.
    ~Recorder() { subscriptions_.Dispose(); }
    // Hands over the list and leaves it empty, so each check covers only what happened since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    std::vector<std::string> seen;

private:
    // The overload is chosen by the item type of the inventory: a stack shows its count, a
    // blueprint "+" or "-" for its activation, and an aircraft just its id.
    static std::string Describe(const BuildableItem& item) { return item.Id + "=" + std::to_string(item.Count); }
    static std::string Describe(const BlueprintItem& item) { return item.Id + (item.Activated ? "+" : "-"); }
    static std::string Describe(const AircraftItem& item) { return item.Id; }
    rx::CompositeDisposable subscriptions_;
};

using Strings = std::vector<std::string>;

TEST(PlayerInventory, AStackCountsUpAndIsDeletedWhenItsLastItemGoes) {
    BuildableInventory inventory;
    Recorder recorder(inventory);
    auto bench = Named<BuildableConfiguration>::Make("bench");
    // Adding three pushes the new item once and then a single update with the final count, not one
    // update for each piece.
    inventory.Add(*bench, 3);
    EXPECT_EQ(recorder.Take(), (Strings{"add:bench", "update:bench=3"}));
    for (int expected : {2, 1}) {
        inventory.Remove(*bench);
        EXPECT_EQ(inventory.Count(*bench), expected);
        EXPECT_TRUE(inventory.Contains(*bench));
    }
    // The last piece pushes a delete in place of an update to 0, as the third entry checked below
    // shows.
    inventory.Remove(*bench);
    EXPECT_FALSE(inventory.Contains(*bench));
    EXPECT_EQ(inventory.Count(*bench), 0);
    EXPECT_TRUE(inventory.IsEmpty());
    EXPECT_EQ(inventory.Items().Count(), 0);
    EXPECT_EQ(recorder.Take(), (Strings{"update:bench=2", "update:bench=1", "delete:bench"}));
    // Nothing held: one more removal does nothing.
    inventory.Remove(*bench);
    EXPECT_TRUE(recorder.Take().empty());
}

TEST(PlayerInventory, EmptyStacksStayWhenTheyAreNotCleared) {
    BuildableInventory inventory;
    inventory.SetClearEmptyStacks(false);
    Recorder recorder(inventory);
    auto lamp = Named<BuildableConfiguration>::Make("lamp");
    inventory.Add(*lamp);
    inventory.Remove(*lamp);
    // With clearing turned off, the same removal pushes an update to 0 and no delete.
    EXPECT_EQ(recorder.Take(), (Strings{"add:lamp", "update:lamp=1", "update:lamp=0"}));
    // Contains and IsEmpty go by the count, not by the presence of an item: the stack at 0 is
    // still in Items() but is not held.
    EXPECT_FALSE(inventory.Contains(*lamp));
    EXPECT_EQ(inventory.Count(*lamp), 0);
    EXPECT_TRUE(inventory.IsEmpty());
    EXPECT_EQ(inventory.Items().Count(), 1) << "the item stays at count 0";
    // Counts are not checked for sign: -1 lowers the stack.
    inventory.Add(*lamp, -1);
    // The kept stack goes from 0 to -1, so code that reads Count cannot take it to be zero or
    // more.
    EXPECT_EQ(inventory.Count(*lamp), -1);
}

TEST(PlayerInventory, RemovingSeveralFromNothingCreatesTheItemAndDeletesItAtOnce) {
    BuildableInventory inventory;
    Recorder recorder(inventory);
    auto desk = Named<BuildableConfiguration>::Make("desk");
    // Unlike the removal of a single piece, which does nothing when none is held, removing two
    // adds the item first and then clears it. No update is pushed in between.
    inventory.Remove(*desk, 2);
    EXPECT_EQ(recorder.Take(), (Strings{"add:desk", "delete:desk"}));
    EXPECT_TRUE(inventory.IsEmpty());
}

TEST(PlayerInventory, BlueprintsAreAddedOnceAndTheirActivationIsPushedTwice) {
    BlueprintInventory inventory;
    Recorder recorder(inventory);
    std::vector<std::string> activated;
    // Activation has its own stream beside the general update. The "twice" of the test name means
    // once on each of them.
    auto subscription = inventory.OnBlueprintActivated().Subscribe([&](const BlueprintInventory::ItemPtr& item) { activated.push_back(item->Id); });
    auto shop = Named<Blueprint>::Make("shop");
    inventory.Add(*shop);
    inventory.Add(*shop);
    EXPECT_EQ(recorder.Take(), (Strings{"add:shop", "update:shop-"})) << "a held blueprint is not added again";
    EXPECT_TRUE(inventory.Contains(*shop));
    EXPECT_FALSE(inventory.IsActivated(*shop));
    // Pushes "shop+" on the update stream and the item itself on the activation stream.
    inventory.SetActivated(*shop, true);
    EXPECT_TRUE(inventory.IsActivated(*shop));
    EXPECT_EQ(recorder.Take(), (Strings{"update:shop+"}));
    EXPECT_EQ(activated, (Strings{"shop"}));
    // One that is not held changes nothing.
    auto other = Named<Blueprint>::Make("other");
    inventory.SetActivated(*other, true);
    EXPECT_FALSE(inventory.Contains(*other));
    EXPECT_TRUE(recorder.Take().empty());
    // The handler refers to the local list, so it is removed before the list goes.
    subscription.Dispose();
}

TEST(PlayerInventory, ThePlayersBlueprintsGiveTheThreeStates) {
    auto blueprint = Named<Blueprint>::Make("hangar");
    EXPECT_FALSE(BlueprintExtensions::IsUnlocked(*blueprint));
    // This is the inventory of the static Player, not a local one. The test needs "hangar" to be
    // absent at the start and does not take it out again.
    Player::Inventory().Blueprints().Add(*blueprint);
    EXPECT_TRUE(BlueprintExtensions::IsUnlocked(*blueprint));
    EXPECT_FALSE(BlueprintExtensions::IsActivated(*blueprint));
    Player::Inventory().Blueprints().SetActivated(*blueprint, true);
    EXPECT_TRUE(BlueprintExtensions::IsActivated(*blueprint));
}

TEST(PlayerInventory, SetContentPushesNoUpdateButEveryAdd) {
    AircraftInventory inventory;
    Recorder recorder(inventory);
    auto first = std::make_shared<AircraftItem>();
    first->Id = "a";
    // Shares its id with the first item on purpose: SetContent does not merge by id, so three
    // items are held and three adds pushed.
    auto again = std::make_shared<AircraftItem>();
    again->Id = "a";
    auto second = std::make_shared<AircraftItem>();
    second->Id = "b";
    inventory.SetContent({first, again, second});
    EXPECT_EQ(recorder.Take(), (Strings{"add:a", "add:a", "add:b"}));
    EXPECT_EQ(inventory.Items().Count(), 3);
    // Clearing empties the inventory without a delete for the items, so a listener on these
    // streams does not hear of it.
    inventory.Clear();
    EXPECT_TRUE(inventory.IsEmpty());
    EXPECT_TRUE(recorder.Take().empty());
}

TEST(PlayerInventory, AnAircraftIsHeldForAnyLiveryOfItsModelAndAirline) {
    AircraftInventory inventory;
    auto airline = Named<Airline>::Make("zephyr");
    auto otherAirline = Named<Airline>::Make("boreal");
    auto model = Named<AircraftModel>::Make("jet");
    auto livery = engine::ScriptableObject::CreateInstance<Livery>();
    livery->SetId("zephyr_jet_gold");
    // The livery ties the airline and the model together. The inventory copies their ids into the
    // item, where they are checked at the end.
    livery->SetOwners(airline.get(), model.get());
    EXPECT_FALSE(inventory.Contains(*model, *airline));
    inventory.Add(*livery);
    EXPECT_TRUE(inventory.Contains(*livery));
    // Asked by model and airline, without a livery: one gold livery is enough to hold the jet of
    // zephyr. The same model under another airline does not count.
    EXPECT_TRUE(inventory.Contains(*model, *airline));
    EXPECT_FALSE(inventory.Contains(*model, *otherAirline));
    const AircraftInventory::ItemPtr item = inventory.GetItem(*livery);
    // Stops the test before an empty pointer is dereferenced.
    ASSERT_TRUE(item);
    EXPECT_EQ(item->AirlineId, "zephyr");
    EXPECT_EQ(item->AircraftModelId, "jet");
}

}  // namespace airport::player_inventory_tests
