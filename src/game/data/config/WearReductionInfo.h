#pragma once
// The share by which the wear of a runway, taxiway or ramp is reduced.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class WearReductionUpgradeLevel : public UpgradeLevel {
public:
    WearReductionUpgradeLevel() = default;
    explicit WearReductionUpgradeLevel(float reductionPercentage) : _reductionPercentage(reductionPercentage) {}

    float ReductionPercentage() const { return _reductionPercentage; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    float _reductionPercentage = 0.0f;
};

class WearReductionInfo : public UpgradeInfoT<WearReductionUpgradeLevel> {};

}  // namespace airport
