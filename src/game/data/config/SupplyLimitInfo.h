/*
 * Defines an upgrade whose levels each hold one whole number, set by Read or by the constructor.
 */
#pragma once
// The supply limit of a fuel depot.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class SupplyLimitUpgradeLevel : public UpgradeLevel {
public:
    SupplyLimitUpgradeLevel() = default;
    // Stores the limit as given; the bound against negatives is applied in Read.
    explicit SupplyLimitUpgradeLevel(int32_t supplyLimit) : _supplyLimit(supplyLimit) {}

    int32_t SupplyLimit() const { return _supplyLimit; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    int32_t _supplyLimit = 0;
};

class SupplyLimitInfo : public UpgradeInfoT<SupplyLimitUpgradeLevel> {};

}  // namespace airport
