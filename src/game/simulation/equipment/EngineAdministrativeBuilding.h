#pragma once
// The simulation twin of the administrative building: its three upgrades govern the contract
// offers (how many more are generated, how often they refresh, how many may be signed), read by
// the contract model and the placed building.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/config/AdministrativeBuildingInfo.h"
#include "game/data/config/ContractRefreshInfo.h"
#include "game/data/config/ContractsToGenerateInfo.h"
#include "game/data/config/ContractsToSignLimitInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractRefreshUpgrade.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractSignLimitUpgrade.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractUpgrade.h"
#include "game/simulation/equipment/EngineEquipment.h"

namespace airport {

// Instantiated once, in EngineAdministrativeBuilding.cpp.
extern template class EngineBuildable<AdministrativeBuildingInfo>;
extern template class EngineEquipment<AdministrativeBuildingInfo>;

class EngineAdministrativeBuilding : public EngineEquipment<AdministrativeBuildingInfo> {
public:
    using GenerateFactory =
        UpgradeFactory<EngineAdministrativeBuildingContractUpgrade, ContractsToGenerateInfo, ContractsToGenerateUpgradeLevel>;
    using RefreshFactory =
        UpgradeFactory<EngineAdministrativeBuildingContractRefreshUpgrade, ContractRefreshInfo, ContractRefreshUpgradeLevel>;
    using SignLimitFactory =
        UpgradeFactory<EngineAdministrativeBuildingContractSignLimitUpgrade, ContractsToSignLimitInfo, ContractsToSignLimitUpgradeLevel>;

    EngineBuildableKind Kind() const override { return EngineBuildableKind::AdministrativeBuilding; }
    std::string TypeName() const override { return "EngineAdministrativeBuilding"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }

    // Null without their configuration.
    EngineAdministrativeBuildingContractUpgrade* EngineGenerateContractUpgrade() const {
        return _contractsToGenerateUpgradeFactory.UpgradeInstance(UID());
    }
    EngineAdministrativeBuildingContractRefreshUpgrade* EngineContractRefreshUpgrade() const {
        return _contractRefreshUpgradeFactory.UpgradeInstance(UID());
    }
    EngineAdministrativeBuildingContractSignLimitUpgrade* EngineContractSignLimitUpgrade() const {
        return _contractsToSignLimitUpgradeFactory.UpgradeInstance(UID());
    }

    // The three contract upgrades' daily costs.
    int32_t UpgradeDailyCosts() const override;
    // The placed building follows its upgrades itself: the callback is not subscribed.
    void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) override;
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override;

private:
    mutable GenerateFactory _contractsToGenerateUpgradeFactory;
    mutable RefreshFactory _contractRefreshUpgradeFactory;
    mutable SignLimitFactory _contractsToSignLimitUpgradeFactory;
};

}  // namespace airport
