#pragma once
// The meal production of a catering building: items per game second and its cost coefficient.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class ItemProductionUpgradeLevel : public UpgradeLevel {
public:
    ItemProductionUpgradeLevel() = default;
    ItemProductionUpgradeLevel(float productionSpeed, int32_t productionCostCoefficient)
        : _productionSpeed(productionSpeed), _productionCostCoefficient(productionCostCoefficient) {}

    float ProductionSpeed() const { return _productionSpeed; }
    int32_t ProductionCostCoefficient() const { return _productionCostCoefficient; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    float _productionSpeed = 0.0f;
    int32_t _productionCostCoefficient = 0;
};

class ItemProductionInfo : public UpgradeInfoT<ItemProductionUpgradeLevel> {};

}  // namespace airport
