/*
 * Carries inventory items between live objects and their save tables. SaveItem turns an item into
 * its row and ItemFromSave builds a new shared item from a row, with overloads matching the types.
 * On load, RestoreInventory fetches a table's rows, converts them and hands the result to the
 * inventory as its whole content. DescribeColumns is where private fields meet column names, so a
 * new field needs an entry there as well as in the constructor and both conversions.
 */
#pragma once
// The rows of the four inventory tables: "id" (the item's source id) and the item's own columns.
// Each names its table through DatabaseTableName(); the save migrations build them from values.
#include <cstdint>
#include <memory>
#include <string>

#include "game/save/usersave/DatabaseTableNames.h"
#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

// A stack kept as one row: five of a buildable are its id with count 5. The count is stored as
// given, with no range check.
class BuildableItemSave {
public:
    BuildableItemSave() = default;
    BuildableItemSave(std::string id, int32_t count) : _id(std::move(id)), _count(count) {}
    const std::string& Id() const { return _id; }
    int32_t Count() const { return _count; }
    // The same constant is passed when the save subscribes to this inventory, so row and live
    // updates name one table.
    std::string DatabaseTableName() const { return DatabaseTableNames::BuildableInventory; }

    static void DescribeColumns(Ledgerwick::RowMap<BuildableItemSave>& map) {
        map.Field("_id", &BuildableItemSave::_id).Rename("id");
        map.Field("_count", &BuildableItemSave::_count).Rename("count");
    }

private:
    std::string _id;
    int32_t _count = 0;
};

// Holds a flag instead of a count; a default-built row is not activated.
class BlueprintItemSave {
public:
    BlueprintItemSave() = default;
    BlueprintItemSave(std::string id, bool activated) : _id(std::move(id)), _activated(activated) {}
    const std::string& Id() const { return _id; }
    bool Activated() const { return _activated; }
    std::string DatabaseTableName() const { return DatabaseTableNames::BlueprintInventory; }

    static void DescribeColumns(Ledgerwick::RowMap<BlueprintItemSave>& map) {
        map.Field("_id", &BlueprintItemSave::_id).Rename("id");
        map.Field("_activated", &BlueprintItemSave::_activated).Rename("activated");
    }

private:
    std::string _id;
    bool _activated = false;
};

class BuildableSkinItemSave {
public:
    BuildableSkinItemSave() = default;
    // Explicit, so that a plain string does not silently turn into a skin row.
    explicit BuildableSkinItemSave(std::string id) : _id(std::move(id)) {}
    const std::string& Id() const { return _id; }
    std::string DatabaseTableName() const { return DatabaseTableNames::BuildableSkinInventory; }

    static void DescribeColumns(Ledgerwick::RowMap<BuildableSkinItemSave>& map) { map.Field("_id", &BuildableSkinItemSave::_id).Rename("id"); }

private:
    std::string _id;
};

// The constructor takes three strings in the order id, airline, model; swapping them would still
// compile.
class AircraftItemSave {
public:
    AircraftItemSave() = default;
    AircraftItemSave(std::string id, std::string airlineId, std::string aircraftModelId)
        : _id(std::move(id)), _airlineId(std::move(airlineId)), _aircraftModelId(std::move(aircraftModelId)) {}
    const std::string& Id() const { return _id; }
    const std::string& AirlineId() const { return _airlineId; }
    const std::string& AircraftModelId() const { return _aircraftModelId; }
    std::string DatabaseTableName() const { return DatabaseTableNames::AircraftInventory; }

    static void DescribeColumns(Ledgerwick::RowMap<AircraftItemSave>& map) {
        map.Field("_id", &AircraftItemSave::_id).Rename("id");
        map.Field("_airlineId", &AircraftItemSave::_airlineId).Rename("airline_id");
        map.Field("_aircraftModelId", &AircraftItemSave::_aircraftModelId).Rename("aircraft_model_id");
    }

private:
    std::string _id;
    std::string _airlineId;
    std::string _aircraftModelId;
};

// Declarations suffice here, since the functions below use these types only through references and
// shared pointers; code that reads an item's fields must include its definition.
class AircraftItem;
class BlueprintItem;
class BuildableItem;
class BuildableSkinItem;

// An inventory item's row, and the item made from its row.
BuildableItemSave SaveItem(const BuildableItem& item);
BlueprintItemSave SaveItem(const BlueprintItem& item);
BuildableSkinItemSave SaveItem(const BuildableSkinItem& item);
AircraftItemSave SaveItem(const AircraftItem& item);
// The caller gets a separate object, so later changes to the item do not reach the row.
std::shared_ptr<BuildableItem> ItemFromSave(const BuildableItemSave& save);
std::shared_ptr<BlueprintItem> ItemFromSave(const BlueprintItemSave& save);
std::shared_ptr<BuildableSkinItem> ItemFromSave(const BuildableSkinItemSave& save);
std::shared_ptr<AircraftItem> ItemFromSave(const AircraftItemSave& save);

class AircraftInventory;
class BlueprintInventory;
class BuildableInventory;
class BuildableSkinInventory;
class DatabaseUserSave;

// An inventory's content from its save table (the items replace what it holds; nothing is pushed).
void RestoreInventory(BuildableInventory& inventory, DatabaseUserSave& save);
void RestoreInventory(BlueprintInventory& inventory, DatabaseUserSave& save);
void RestoreInventory(BuildableSkinInventory& inventory, DatabaseUserSave& save);
void RestoreInventory(AircraftInventory& inventory, DatabaseUserSave& save);
// The player's buildable, blueprint, buildable-skin and aircraft inventories, in that order (the
// save loader restores them last of the models).
void RestorePlayerInventory(DatabaseUserSave& save);

}  // namespace airport
