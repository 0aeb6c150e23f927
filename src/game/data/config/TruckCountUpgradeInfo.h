/*
 * Defines an upgrade whose levels each hold a count, set by Read or by the constructor.
 */
#pragma once
// A number of trucks.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class TruckCountUpgradeLevel : public UpgradeLevel {
public:
    TruckCountUpgradeLevel() = default;
    explicit TruckCountUpgradeLevel(int32_t truckCount) : _truckCount(truckCount) {}

    int32_t TruckCount() const { return _truckCount; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    // A level built without a count has no trucks, and Read accepts 0 as well.
    int32_t _truckCount = 0;
};

class TruckCountUpgradeInfo : public UpgradeInfoT<TruckCountUpgradeLevel> {};

}  // namespace airport
