#pragma once
// The vehicle depot's maintenance-agent levels: the share of the vehicles' repair cost each takes off.
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class MaintenanceAgentUpgradeLevel : public UpgradeLevel {
public:
    MaintenanceAgentUpgradeLevel() = default;
    explicit MaintenanceAgentUpgradeLevel(float factor) : reparationCostDiminishingFactor(factor) {}

    float ReparationCostDiminishingFactor() const { return reparationCostDiminishingFactor; }

    std::string GetFormattedValue() const override;
    // "reparationCostDiminishingFactor": a share, 0 to 1 (the repair cost never goes below 0).
    void Read(ConfigReader& reader) override;

private:
    float reparationCostDiminishingFactor = 0.0f;
};

class MaintenanceAgentLevelInfo : public UpgradeInfoT<MaintenanceAgentUpgradeLevel> {};

}  // namespace airport
