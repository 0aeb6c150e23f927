#pragma once
// The storage capacity of a fuel depot or a catering building and its cost coefficient.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class CapacityUpgradeLevel : public UpgradeLevel {
public:
    CapacityUpgradeLevel() = default;
    CapacityUpgradeLevel(int32_t capacity, int32_t capacityCostCoefficient)
        : _capacity(capacity), _capacityCostCoefficient(capacityCostCoefficient) {}

    int32_t Capacity() const { return _capacity; }
    int32_t CapacityCostCoefficient() const { return _capacityCostCoefficient; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    int32_t _capacity = 0;
    int32_t _capacityCostCoefficient = 0;
};

class CapacityInfo : public UpgradeInfoT<CapacityUpgradeLevel> {};

}  // namespace airport
