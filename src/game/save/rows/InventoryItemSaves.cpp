// The inventories' items as save rows and back, and the inventories' restore from the save.
#include "game/save/rows/InventoryItemSaves.h"

#include <vector>

#include "game/services/airlines/AircraftModelExtensions.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/save/usersave/DatabaseUserSaveInventories.h"

namespace airport {

// The offer draw asks the player's aircraft inventory which models it holds for an airline; the
// query is set here, with the inventories' restore, so that a program reaching it has both.
namespace {
// Looks the player's inventory up at each call rather than keeping a reference, so the answer
// follows whatever the inventory holds at that moment.
bool InventoryHoldsAircraft(const AircraftModel& model, const Airline& airline) {
    return Player::Inventory().Aircraft().Contains(model, airline);
}
// The comma expression makes the call while this file's statics are initialised and then yields
// true; the constant's value carries nothing. Only the function's address is handed over, so
// Player is not touched this early.
const bool kAircraftInventoryQuerySet = (AircraftModelExtensions::SetInventoryQuery(&InventoryHoldsAircraft), true);
}  // namespace

// The overloads pick the row type from the item type. A field added to an item is lost on saving
// until it is passed here, given a column in the row and copied back in ItemFromSave.
BuildableItemSave SaveItem(const BuildableItem& item) { return BuildableItemSave(item.Id, item.Count); }
BlueprintItemSave SaveItem(const BlueprintItem& item) { return BlueprintItemSave(item.Id, item.Activated); }
BuildableSkinItemSave SaveItem(const BuildableSkinItem& item) { return BuildableSkinItemSave(item.Id); }
AircraftItemSave SaveItem(const AircraftItem& item) { return AircraftItemSave(item.Id, item.AirlineId, item.AircraftModelId); }

// Mirror of SaveItem: a row with count 3 gives a new item with Count 3. Item fields that have no
// column keep the values of a freshly constructed item.
std::shared_ptr<BuildableItem> ItemFromSave(const BuildableItemSave& save) {
    auto item = std::make_shared<BuildableItem>();
    item->Id = save.Id();
    item->Count = save.Count();
    return item;
}

std::shared_ptr<BlueprintItem> ItemFromSave(const BlueprintItemSave& save) {
    auto item = std::make_shared<BlueprintItem>();
    item->Id = save.Id();
    item->Activated = save.Activated();
    return item;
}

std::shared_ptr<BuildableSkinItem> ItemFromSave(const BuildableSkinItemSave& save) {
    auto item = std::make_shared<BuildableSkinItem>();
    item->Id = save.Id();
    return item;
}

std::shared_ptr<AircraftItem> ItemFromSave(const AircraftItemSave& save) {
    auto item = std::make_shared<AircraftItem>();
    item->Id = save.Id();
    item->AirlineId = save.AirlineId();
    item->AircraftModelId = save.AircraftModelId();
    return item;
}

namespace {

// Row selects what is fetched and must be named by the caller; ItemFromSave's overload then
// follows from it. A mismatched Item and Row pair fails to compile at push_back. With no rows
// fetched the result is an empty vector, which the restore still passes to SetContent.
template <class Item, class Row>
std::vector<std::shared_ptr<Item>> Content(DatabaseUserSave& save) {
    std::vector<std::shared_ptr<Item>> items;
    for (const Row& row : save.FetchInventoryContent<Row>()) items.push_back(ItemFromSave(row));
    return items;
}

}  // namespace

void RestoreInventory(BuildableInventory& inventory, DatabaseUserSave& save) { inventory.SetContent(Content<BuildableItem, BuildableItemSave>(save)); }
void RestoreInventory(BlueprintInventory& inventory, DatabaseUserSave& save) { inventory.SetContent(Content<BlueprintItem, BlueprintItemSave>(save)); }
void RestoreInventory(BuildableSkinInventory& inventory, DatabaseUserSave& save) {
    inventory.SetContent(Content<BuildableSkinItem, BuildableSkinItemSave>(save));
}
void RestoreInventory(AircraftInventory& inventory, DatabaseUserSave& save) { inventory.SetContent(Content<AircraftItem, AircraftItemSave>(save)); }

void RestorePlayerInventory(DatabaseUserSave& save) {
    PlayerInventory& inventory = Player::Inventory();
    RestoreInventory(inventory.Buildables(), save);
    RestoreInventory(inventory.Blueprints(), save);
    RestoreInventory(inventory.BuildableSkins(), save);
    RestoreInventory(inventory.Aircraft(), save);
}

// The save's listeners of the inventories ------------------------------------------------------
namespace {

// Both callbacks hold the save by reference and the table name as a bare pointer, so each must
// outlive the subscriptions. The composite collects these so that they can be ended together.
template <class Inv>
void Listen(DatabaseUserSave& save, Inv& inventory, const char* table, rx::CompositeDisposable& subscriptions) {
    using ItemPtr = typename Inv::ItemPtr;
    subscriptions.Add(inventory.OnUpdate().Subscribe([&save, table](const ItemPtr& item) {
        // An update may carry a null pointer; it is skipped because the item is dereferenced for
        // the write.
        if (item) save.UpdateInventoryItem(*item, table);
    }));
    // A deletion reports only the id, which together with the table is enough to find the row.
    subscriptions.Add(inventory.OnDelete().Subscribe([&save, table](const std::string& id) { save.DeleteInventoryItem(id, table); }));
}

}  // namespace

void DatabaseUserSave::RegisterInventoryListeners(PlayerInventory& inventory) {
    // Compared by address: a repeated call for the same inventory does nothing, otherwise each
    // change would be written to the save twice.
    if (inventoryListenersOf_ == &inventory) return;
    inventoryListenersOf_ = &inventory;
    Listen(*this, inventory.Buildables(), DatabaseTableNames::BuildableInventory, disposable_);
    Listen(*this, inventory.Blueprints(), DatabaseTableNames::BlueprintInventory, disposable_);
    Listen(*this, inventory.BuildableSkins(), DatabaseTableNames::BuildableSkinInventory, disposable_);
    Listen(*this, inventory.Aircraft(), DatabaseTableNames::AircraftInventory, disposable_);
}

}  // namespace airport
