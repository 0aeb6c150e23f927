#pragma once
// The passenger speed of a piece of equipment: passengers per minute at each of its action points.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class SpeedUpgradeLevel : public UpgradeLevel {
public:
    // The speed of a level that sets none, and of an upgrade that has no level: one passenger a
    // minute, so that a service time (60 / speed) is always defined.
    static constexpr float kDefaultSpeedInMin = 1.0f;
    SpeedUpgradeLevel() = default;
    SpeedUpgradeLevel(float speedInMin, int32_t actionPoints) : _speedInMin(speedInMin), _actionPoints(actionPoints) {}

    float Speed() const { return _speedInMin; }
    int32_t ActionPoints() const { return _actionPoints; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    float _speedInMin = kDefaultSpeedInMin;
    int32_t _actionPoints = 1;
};

class SpeedInfo : public UpgradeInfoT<SpeedUpgradeLevel> {};

}  // namespace airport
