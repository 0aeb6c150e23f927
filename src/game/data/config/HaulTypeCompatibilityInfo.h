/*
 * Defines an upgrade level that holds a list of haul types, and the upgrade built from such levels
 * through UpgradeInfoT. A level takes its list from its constructor or from Read.
 */
#pragma once
// The haul types a runway accepts.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/core/HaulType.h"
#include "game/data/config/UpgradeInfo.h"

namespace airport {

class HaulTypeCompatibilityUpgradeLevel : public UpgradeLevel {
public:
    HaulTypeCompatibilityUpgradeLevel() = default;
    explicit HaulTypeCompatibilityUpgradeLevel(const std::vector<HaulType>& compatibleHaulTypes)
        : _compatibleHaulTypes(compatibleHaulTypes) {}

    // A reference into the level: it must not outlive it, and a later Read changes what it shows.
    const std::vector<HaulType>& CompatibleHaulTypes() const { return _compatibleHaulTypes; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    std::vector<HaulType> _compatibleHaulTypes;
};

class HaulTypeCompatibilityInfo : public UpgradeInfoT<HaulTypeCompatibilityUpgradeLevel> {};

}  // namespace airport
