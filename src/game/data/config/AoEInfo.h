/*
 * Adds a whole-number radius to the common upgrade level and defines the upgrade info whose levels
 * are of that type; a level built without a radius has 0.
 */
#pragma once
// The area-of-effect radius of a fuel depot.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class AoEUpgradeLevel : public UpgradeLevel {
public:
    AoEUpgradeLevel() = default;
    explicit AoEUpgradeLevel(int32_t aoeRadius) : _aoeRadius(aoeRadius) {}

    int32_t AoERadius() const { return _aoeRadius; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    int32_t _aoeRadius = 0;
};

class AoEInfo : public UpgradeInfoT<AoEUpgradeLevel> {};

}  // namespace airport
