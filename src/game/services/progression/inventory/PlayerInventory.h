#pragma once
// The player's four inventories: buildables waiting to be placed (stacks by configuration),
// blueprints (held, and activated once their buildable is in the builder), buildable skins and
// aircraft liveries. PlayerInventory::Current() (Player::Inventory()) is the one the game uses.
#include <cstdint>

#include "game/services/progression/inventory/Inventory.h"
#include "game/services/progression/inventory/InventoryItems.h"

namespace airport {

class Airline;
class AircraftModel;
class Blueprint;
class BuildableConfiguration;
class BuildableSkin;
class Livery;

extern template class Inventory<BuildableItem, BuildableConfiguration>;
extern template class Inventory<BlueprintItem, Blueprint>;
extern template class Inventory<BuildableSkinItem, BuildableSkin>;
extern template class Inventory<AircraftItem, Livery>;

// Stacks: an item counts as held while its count is above 0. A stack that falls below 1 is
// deleted when empty stacks are cleared (the default), else kept at its count. Counts are not
// checked for sign: adding -1 lowers a stack.
class BuildableInventory : public Inventory<BuildableItem, BuildableConfiguration> {
public:
    bool Contains(const BuildableConfiguration& config) const override;
    void Add(const BuildableConfiguration& config) override { Add(config, 1); }
    void Add(const BuildableConfiguration& config, int32_t count);
    // One of a held stack; nothing for a configuration not held.
    void Remove(const BuildableConfiguration& config) override;
    // `count` of the stack, made first when there is none.
    void Remove(const BuildableConfiguration& config, int32_t count);
    // The stack's count, 0 without one.
    int32_t Count(const BuildableConfiguration& config) const;
    bool IsEmpty() const override;

    bool ClearEmptyStacks() const { return _clearEmptyStacks; }
    void SetClearEmptyStacks(bool clear) { _clearEmptyStacks = clear; }

protected:
    ItemPtr CreateItem(const BuildableConfiguration& source) override { return BuildableItem::FromSource(source); }

private:
    // After a count went down: deleted below 1 when empty stacks are cleared, else an update.
    void Lowered(const ItemPtr& item);

    bool _clearEmptyStacks = true;
};

class BlueprintInventory : public Inventory<BlueprintItem, Blueprint> {
public:
    bool IsActivated(const Blueprint& blueprint) const;
    // The held item's flag, pushed as an update and then on OnBlueprintActivated. A blueprint
    // that is not held changes nothing and is reported (the builder activates held ones only).
    void SetActivated(const Blueprint& blueprint, bool activated);
    rx::Observable<ItemPtr> OnBlueprintActivated() const { return _onBlueprintActivated; }

protected:
    ItemPtr CreateItem(const Blueprint& source) override { return BlueprintItem::FromSource(source); }

private:
    rx::Subject<ItemPtr> _onBlueprintActivated;
};

class BuildableSkinInventory : public Inventory<BuildableSkinItem, BuildableSkin> {
public:

protected:
    ItemPtr CreateItem(const BuildableSkin& source) override { return BuildableSkinItem::FromSource(source); }
};

class AircraftInventory : public Inventory<AircraftItem, Livery> {
public:
    using Inventory::Contains;
    // Whether any livery of that model and airline is held.
    bool Contains(const AircraftModel& model, const Airline& airline) const;

protected:
    ItemPtr CreateItem(const Livery& source) override { return AircraftItem::FromSource(source); }
};

class PlayerInventory {
public:
    // The game's one inventory (Player::Inventory() reads it); a fresh one after a runtime reset.
    static PlayerInventory& Current();

    BuildableInventory& Buildables() { return _buildables; }
    BlueprintInventory& Blueprints() { return _blueprints; }
    BuildableSkinInventory& BuildableSkins() { return _buildableSkins; }
    AircraftInventory& Aircraft() { return _aircraft; }

private:
    BuildableInventory _buildables;
    BlueprintInventory _blueprints;
    BuildableSkinInventory _buildableSkins;
    AircraftInventory _aircraft;
};

// The blueprint's state in the player's blueprint inventory: unlocked when held, activated or not.
namespace BlueprintExtensions {
bool IsUnlocked(const Blueprint& blueprint);
bool IsActivated(const Blueprint& blueprint);
}  // namespace BlueprintExtensions

}  // namespace airport
