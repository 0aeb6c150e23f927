/*
 * Defines an upgrade level that holds one sign limit, 0 by default, and the upgrade type that
 * instantiates UpgradeInfoT with it.
 */
#pragma once
// The number of contracts that may be signed.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class ContractsToSignLimitUpgradeLevel : public UpgradeLevel {
public:
    ContractsToSignLimitUpgradeLevel() = default;
    // Parameter and field share a name: outside the parentheses it is the field, inside them the
    // parameter.
    explicit ContractsToSignLimitUpgradeLevel(int32_t contractsToSignLimit) : contractsToSignLimit(contractsToSignLimit) {}

    int32_t ContractsToSignLimit() const { return contractsToSignLimit; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    int32_t contractsToSignLimit = 0;
};

class ContractsToSignLimitInfo : public UpgradeInfoT<ContractsToSignLimitUpgradeLevel> {};

}  // namespace airport
