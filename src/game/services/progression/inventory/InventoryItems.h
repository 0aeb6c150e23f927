#pragma once
// The items of the four inventories. Each is made from its source configuration or from its save
// row; Save() and FromSave() are defined with the rows (save/rows/InventoryItemSaves.cpp), so only
// the save and the tiers above it call them.
#include <cstdint>
#include <memory>
#include <string>

namespace airport {

class AircraftItemSave;
class Blueprint;
class BlueprintItemSave;
class BuildableConfiguration;
class BuildableItemSave;
class BuildableSkin;
class BuildableSkinItemSave;
class Livery;

class BuildableItem {
public:
    static std::shared_ptr<BuildableItem> FromSource(const BuildableConfiguration& source);
    static std::shared_ptr<BuildableItem> FromSave(const BuildableItemSave& save);
    BuildableItemSave Save() const;

    std::string Id;
    int32_t Count = 0;
};

class BlueprintItem {
public:
    static std::shared_ptr<BlueprintItem> FromSource(const Blueprint& source);
    static std::shared_ptr<BlueprintItem> FromSave(const BlueprintItemSave& save);
    BlueprintItemSave Save() const;

    std::string Id;
    bool Activated = false;
};

class BuildableSkinItem {
public:
    static std::shared_ptr<BuildableSkinItem> FromSource(const BuildableSkin& source);
    static std::shared_ptr<BuildableSkinItem> FromSave(const BuildableSkinItemSave& save);
    BuildableSkinItemSave Save() const;

    std::string Id;
};

// A livery held: its airline's and aircraft model's ids (empty for a livery without them).
class AircraftItem {
public:
    static std::shared_ptr<AircraftItem> FromSource(const Livery& source);
    static std::shared_ptr<AircraftItem> FromSave(const AircraftItemSave& save);
    AircraftItemSave Save() const;

    std::string Id;
    std::string AirlineId;
    std::string AircraftModelId;
};

}  // namespace airport
