#pragma once
// The vehicle depot's maintenance-agent count levels: the most agents the depot may employ.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class MaintenanceAgentCount : public UpgradeLevel {
public:
    MaintenanceAgentCount() = default;
    explicit MaintenanceAgentCount(int32_t agentMaxCount) : _agentMaxCount(agentMaxCount) {}

    int32_t AgentMaxCount() const { return _agentMaxCount; }

    std::string GetFormattedValue() const override { return std::to_string(_agentMaxCount); }
    // "agentMaxCount": not negative.
    void Read(ConfigReader& reader) override;

private:
    int32_t _agentMaxCount = 0;
};

class MaintenanceAgentCountInfo : public UpgradeInfoT<MaintenanceAgentCount> {};

}  // namespace airport
