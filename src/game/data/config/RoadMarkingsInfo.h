#pragma once
// The road markings of a taxiway: a taxi speed bonus.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class RoadMarkingsUpgradeLevel : public UpgradeLevel {
public:
    RoadMarkingsUpgradeLevel() = default;
    explicit RoadMarkingsUpgradeLevel(float speedBonus) : _speedBonus(speedBonus) {}

    float SpeedBonus() const { return _speedBonus; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    float _speedBonus = 0.0f;
};

class RoadMarkingsInfo : public UpgradeInfoT<RoadMarkingsUpgradeLevel> {};

}  // namespace airport
