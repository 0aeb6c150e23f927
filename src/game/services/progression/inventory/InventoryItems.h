#pragma once
// The items of the four inventories. Each is made from its source configuration; the save makes
// them from its rows and back (save/rows/InventoryItemSaves.h).
#include <cstdint>
#include <memory>
#include <string>

namespace airport {

class Blueprint;
class BuildableConfiguration;
class BuildableSkin;
class Livery;

class BuildableItem {
public:
    static std::shared_ptr<BuildableItem> FromSource(const BuildableConfiguration& source);

    std::string Id;
    int32_t Count = 0;
};

class BlueprintItem {
public:
    static std::shared_ptr<BlueprintItem> FromSource(const Blueprint& source);

    std::string Id;
    bool Activated = false;
};

class BuildableSkinItem {
public:
    static std::shared_ptr<BuildableSkinItem> FromSource(const BuildableSkin& source);

    std::string Id;
};

// A livery held: its airline's and aircraft model's ids (empty for a livery without them).
class AircraftItem {
public:
    static std::shared_ptr<AircraftItem> FromSource(const Livery& source);

    std::string Id;
    std::string AirlineId;
    std::string AircraftModelId;
};

}  // namespace airport
