/*
 * Defines an upgrade level that holds one contract count, and the upgrade type that instantiates
 * UpgradeInfoT with it. The count is 0 until Read or the explicit constructor sets it; only Read
 * checks that it is not negative.
 */
#pragma once
// The contracts the administrative building offers in addition.
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"

namespace airport {

class ContractsToGenerateUpgradeLevel : public UpgradeLevel {
public:
    ContractsToGenerateUpgradeLevel() = default;
    explicit ContractsToGenerateUpgradeLevel(int32_t additionalContracts) : _additionalContracts(additionalContracts) {}

    int32_t AdditionalContracts() const { return _additionalContracts; }

    std::string GetFormattedValue() const override;
    void Read(ConfigReader& reader) override;

private:
    int32_t _additionalContracts = 0;
};

class ContractsToGenerateInfo : public UpgradeInfoT<ContractsToGenerateUpgradeLevel> {};

}  // namespace airport
