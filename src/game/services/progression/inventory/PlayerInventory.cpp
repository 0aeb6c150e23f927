/*
 * Keeps what the player owns as shared items that sit both in an ordered list and in a table by
 * source id. One set of four such inventories is made when first asked for. Reward grants arrive
 * through hooks installed at static initialization and end in the matching Add, which updates
 * table and list and then pushes the item to subscribers. The buildable kind counts stacks, so its
 * holding test looks at the count, not just the table.
 */
#include "game/services/progression/inventory/PlayerInventory.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/Livery.h"
#include "game/data/config/Rewards.h"

namespace airport {

namespace {
std::unique_ptr<PlayerInventory>& Held() {
    static std::unique_ptr<PlayerInventory> inventory;
    return inventory;
}
// A fresh inventory after a reset: the save's listeners of the old one go with its streams.
const RuntimeReset kReset("airlines.Player", [] { Held().reset(); });

// The inventory kinds of reward grant into the game's inventory (each addition saves its row).
const bool kRewardGrants = [] {
    // Each hook asks for Current() when it runs instead of keeping a reference, so a grant after a
    // reset lands in the new inventory.
    RewardGrants& hooks = RewardGrants::Hooks();
    hooks.addBuildable = [](const BuildableConfiguration& buildable, int64_t count) {
        // The 64-bit count is narrowed to the stack's 32 bits by saturating: 3,000,000,000 becomes
        // 2,147,483,647, where a plain cast would give a negative number.
        const int64_t clamped = std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        PlayerInventory::Current().Buildables().Add(buildable, static_cast<int32_t>(clamped));
    };
    hooks.addBlueprint = [](const Blueprint& blueprint) { PlayerInventory::Current().Blueprints().Add(blueprint); };
    hooks.addBuildableSkin = [](const BuildableSkin& skin) { PlayerInventory::Current().BuildableSkins().Add(skin); };
    hooks.addAircraft = [](const Livery& livery) { PlayerInventory::Current().Aircraft().Add(livery); };
    return true;
}();
}  // namespace

// Makes the inventory on the first call and again after a reset. The reference ends with that
// reset, so fetch it anew rather than storing it.
PlayerInventory& PlayerInventory::Current() {
    if (!Held()) Held() = std::make_unique<PlayerInventory>();
    return *Held();
}

// Inventory ----------------------------------------------------------------------------------
template <class T, class U>
rx::Observable<typename Inventory<T, U>::ItemPtr> Inventory<T, U>::ObserveAdd() const {
    return _items.ObserveAdd().Select([](const rx::CollectionAddEvent<ItemPtr>& added) { return added.Value; });
}

template <class T, class U>
typename Inventory<T, U>::ItemPtr Inventory<T, U>::GetItem(const U& source) const {
    const auto found = _itemTable.find(source.Id());
    return found == _itemTable.end() ? nullptr : found->second;
}

template <class T, class U>
bool Inventory<T, U>::Contains(const U& source) const {
    return _itemTable.contains(source.Id());
}

template <class T, class U>
typename Inventory<T, U>::ItemPtr Inventory<T, U>::GetOrCreate(const U& source) {
    if (ItemPtr held = GetItem(source)) return held;
    ItemPtr item = CreateItem(source);
    // The table is filled before the list, so a subscriber that ObserveAdd calls can already find
    // the item by id.
    _itemTable[source.Id()] = item;
    _items.Add(item);
    return item;
}

template <class T, class U>
void Inventory<T, U>::Add(const U& source) {
    if (Contains(source)) return;
    ItemPtr item = CreateItem(source);
    _itemTable[source.Id()] = item;
    _items.Add(item);
    PushUpdate(item);
}

template <class T, class U>
void Inventory<T, U>::Remove(const U& source) {
    if (Contains(source)) Delete(GetItem(source));
}

template <class T, class U>
void Inventory<T, U>::Delete(const ItemPtr& item) {
    if (!item) return;
    const std::string id = item->Id;
    _items.Remove(item);
    // The entry goes only if it points at this very item. After SetContent with two items of one
    // id, the list holds both and the table the later; deleting the earlier leaves the later
    // findable.
    if (const auto found = _itemTable.find(id); found != _itemTable.end() && found->second == item) _itemTable.erase(found);
    _onDelete.OnNext(id);
}

template <class T, class U>
void Inventory<T, U>::SetContent(const std::vector<ItemPtr>& items) {
    Clear();
    for (const ItemPtr& item : items)
        if (item) _items.Add(item);
    for (const ItemPtr& item : items)
        if (item) _itemTable[item->Id] = item;
}

template <class T, class U>
void Inventory<T, U>::Clear() {
    _items.Clear();
    _itemTable.clear();
}

template <class T, class U>
bool Inventory<T, U>::IsEmpty() const {
    return _items.Count() == 0 && _itemTable.empty();
}

// The template bodies are in this source and the header declares these four extern, so a further
// kind needs its own line here, below the bodies, or it fails to link.
template class Inventory<BuildableItem, BuildableConfiguration>;
template class Inventory<BlueprintItem, Blueprint>;
template class Inventory<BuildableSkinItem, BuildableSkin>;
template class Inventory<AircraftItem, Livery>;

// Items from their sources --------------------------------------------------------------------
std::shared_ptr<BuildableItem> BuildableItem::FromSource(const BuildableConfiguration& source) {
    auto item = std::make_shared<BuildableItem>();
    item->Id = source.Id();
    return item;
}

std::shared_ptr<BlueprintItem> BlueprintItem::FromSource(const Blueprint& source) {
    auto item = std::make_shared<BlueprintItem>();
    item->Id = source.Id();
    return item;
}

std::shared_ptr<BuildableSkinItem> BuildableSkinItem::FromSource(const BuildableSkin& source) {
    auto item = std::make_shared<BuildableSkinItem>();
    item->Id = source.Id();
    return item;
}

std::shared_ptr<AircraftItem> AircraftItem::FromSource(const Livery& source) {
    auto item = std::make_shared<AircraftItem>();
    item->Id = source.Id();
    if (const Airline* airline = source.GetAirline()) item->AirlineId = airline->Id();
    if (const AircraftModel* model = source.GetAircraftModel()) item->AircraftModelId = model->Id();
    return item;
}

// BuildableInventory -------------------------------------------------------------------------
bool BuildableInventory::Contains(const BuildableConfiguration& config) const {
    const ItemPtr item = GetItem(config);
    return item && item->Count > 0;
}

// Uses GetOrCreate, which pushes no update, so subscribers get one push with the final count.
// Adding 3 to a missing stack appends it at 0, raises it to 3 and pushes it once.
void BuildableInventory::Add(const BuildableConfiguration& config, int32_t count) {
    const ItemPtr item = GetOrCreate(config);
    item->Count += count;
    PushUpdate(item);
}

void BuildableInventory::Remove(const BuildableConfiguration& config) {
    if (!Contains(config)) return;
    const ItemPtr item = GetItem(config);
    item->Count -= 1;
    Lowered(item);
}

// The count is not checked beforehand: taking 5 from a stack of 2 gives -3, which is deleted or,
// when empty stacks stay, kept at -3. A missing stack is made at 0 and goes the same way.
void BuildableInventory::Remove(const BuildableConfiguration& config, int32_t count) {
    const ItemPtr item = GetOrCreate(config);
    item->Count -= count;
    Lowered(item);
}

// Both Remove overloads pass a pointer of their own, which keeps the item alive while Delete drops
// the ones in the list and the table.
void BuildableInventory::Lowered(const ItemPtr& item) {
    if (item->Count < 1 && _clearEmptyStacks) {
        Delete(item);
        return;
    }
    PushUpdate(item);
}

int32_t BuildableInventory::Count(const BuildableConfiguration& config) const {
    const ItemPtr item = GetItem(config);
    return item ? item->Count : 0;
}

// Stacks kept at 0 or below do not count, so the list can hold items while this is true; the base
// version would say not empty.
bool BuildableInventory::IsEmpty() const {
    for (int i = 0; i < _items.Count(); ++i)
        if (_items[i]->Count >= 1) return false;
    return true;
}

// BlueprintInventory -------------------------------------------------------------------------
bool BlueprintInventory::IsActivated(const Blueprint& blueprint) const {
    const ItemPtr item = GetItem(blueprint);
    return item && item->Activated;
}

void BlueprintInventory::SetActivated(const Blueprint& blueprint, bool activated) {
    const ItemPtr item = GetItem(blueprint);
    if (!item) {
        engine::Debug::LogError("[PlayerInventory] The blueprint " + blueprint.Id() + " is not held and cannot be " +
                                (activated ? "activated" : "deactivated"));
        return;
    }
    // The old flag is not compared: a repeated call pushes again, and OnBlueprintActivated also
    // fires for a deactivation, so its subscribers must read the flag.
    item->Activated = activated;
    PushUpdate(item);
    _onBlueprintActivated.OnNext(item);
}

// AircraftInventory --------------------------------------------------------------------------
bool AircraftInventory::Contains(const AircraftModel& model, const Airline& airline) const {
    // The table is keyed by livery id, so a search by model and airline has to walk the list.
    for (int i = 0; i < _items.Count(); ++i) {
        const ItemPtr& item = _items[i];
        if (item->AircraftModelId == model.Id() && item->AirlineId == airline.Id()) return true;
    }
    return false;
}

// BlueprintExtensions ------------------------------------------------------------------------
namespace BlueprintExtensions {
bool IsUnlocked(const Blueprint& blueprint) { return PlayerInventory::Current().Blueprints().Contains(blueprint); }
bool IsActivated(const Blueprint& blueprint) { return PlayerInventory::Current().Blueprints().IsActivated(blueprint); }
}  // namespace BlueprintExtensions

}  // namespace airport
