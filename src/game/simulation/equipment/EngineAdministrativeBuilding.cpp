/*
 * Extends the base equipment's upgrade steps to three optional contract upgrades, each held by its
 * own factory. InitializeUpgrades hands the factories their configuration, RestoreUpgrades the
 * saved upgrade times, and UpgradeDailyCosts sums what the resulting upgrades cost.
 */
#include "game/simulation/equipment/EngineAdministrativeBuilding.h"

namespace airport {

// An upgrade without configuration is null and adds nothing. The saturating addition avoids signed
// overflow, which is undefined behaviour.
int32_t EngineAdministrativeBuilding::UpgradeDailyCosts() const {
    int32_t sum = 0;
    if (const auto* generate = EngineGenerateContractUpgrade()) sum = UpgradeTexts::SaturatedAdd32(sum, generate->GetAdditionalDailyCosts());
    if (const auto* refresh = EngineContractRefreshUpgrade()) sum = UpgradeTexts::SaturatedAdd32(sum, refresh->GetAdditionalDailyCosts());
    if (const auto* signLimit = EngineContractSignLimitUpgrade()) sum = UpgradeTexts::SaturatedAdd32(sum, signLimit->GetAdditionalDailyCosts());
    return sum;
}

void EngineAdministrativeBuilding::InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) {
    EngineEquipment<AdministrativeBuildingInfo>::InitializeUpgrades(upgradeCallback);
    if (!Config()) return;
    // Each part is tested by itself, so a building may have only some upgrades. The accessors ask
    // the factories with UID() again, so it must not change after this.
    if (Config()->GetContractsToGenerateInfo()) _contractsToGenerateUpgradeFactory.Initialize(Config()->GetContractsToGenerateInfo(), UID());
    if (Config()->GetContractRefreshInfo()) _contractRefreshUpgradeFactory.Initialize(Config()->GetContractRefreshInfo(), UID());
    if (Config()->GetContractsToSignInfo()) _contractsToSignLimitUpgradeFactory.Initialize(Config()->GetContractsToSignInfo(), UID());
}

void EngineAdministrativeBuilding::RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) {
    EngineEquipment<AdministrativeBuildingInfo>::RestoreUpgrades(row);
    if (!Config()) return;
    // The saved times are picked by the info's id, so changing an id in the configuration detaches
    // them.
    if (const ContractsToGenerateInfo* generate = Config()->GetContractsToGenerateInfo())
        _contractsToGenerateUpgradeFactory.SetUpgradeTimes(SavedTimesOf(row, generate->Id()));
    if (const ContractRefreshInfo* refresh = Config()->GetContractRefreshInfo())
        _contractRefreshUpgradeFactory.SetUpgradeTimes(SavedTimesOf(row, refresh->Id()));
    if (const ContractsToSignLimitInfo* signLimit = Config()->GetContractsToSignInfo())
        _contractsToSignLimitUpgradeFactory.SetUpgradeTimes(SavedTimesOf(row, signLimit->Id()));
}

// Matches the header's extern declarations, without which other users of these templates could
// fail to link.
template class EngineBuildable<AdministrativeBuildingInfo>;
template class EngineEquipment<AdministrativeBuildingInfo>;

}  // namespace airport
