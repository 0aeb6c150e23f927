#pragma once
// The airport-wide level of one kind of vehicle: the vehicle configuration of that level.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class VehicleInfo;

class TruckLevelUpgradeLevel : public UpgradeLevel {
public:
    TruckLevelUpgradeLevel() = default;
    TruckLevelUpgradeLevel(VehicleInfo* truck, int32_t level) : _truck(truck), _level(level) {}

    VehicleInfo* Truck() const { return _truck; }
    int32_t Level() const { return _level; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    VehicleInfo* _truck = nullptr;
    int32_t _level = 0;
};

class TruckLevelUpgradeInfo : public UpgradeInfoT<TruckLevelUpgradeLevel> {};

}  // namespace airport
