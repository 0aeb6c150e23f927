#pragma once
// The asphalt of a runway, taxiway or ramp: a taxi speed bonus and added wear resistance.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class AsphaltUpgradeLevel : public UpgradeLevel {
public:
    AsphaltUpgradeLevel() = default;
    AsphaltUpgradeLevel(float speedBonus, int32_t resistanceBonus) : _speedBonus(speedBonus), _resistanceBonus(resistanceBonus) {}

    float SpeedBonus() const { return _speedBonus; }
    int32_t ResistanceBonus() const { return _resistanceBonus; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    float _speedBonus = 0.0f;
    int32_t _resistanceBonus = 0;
};

class AsphaltInfo : public UpgradeInfoT<AsphaltUpgradeLevel> {};

}  // namespace airport
