/*
 * Defines an upgrade level that carries one refresh timer in minutes, and the upgrade type that
 * instantiates UpgradeInfoT with it. The timer comes from Read, which checks its range, or from
 * the explicit constructor, which stores it unchecked.
 */
#pragma once
// The time between two refreshes of the administrative building's contract offers.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class ContractRefreshUpgradeLevel : public UpgradeLevel {
public:
    ContractRefreshUpgradeLevel() = default;
    explicit ContractRefreshUpgradeLevel(float contractRefreshTimerInMinutes)
        : _contractRefreshTimerInMinutes(contractRefreshTimerInMinutes) {}

    float ContractRefreshTimer() const { return _contractRefreshTimerInMinutes; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    float _contractRefreshTimerInMinutes = 0.0f;
};

class ContractRefreshInfo : public UpgradeInfoT<ContractRefreshUpgradeLevel> {};

}  // namespace airport
