#pragma once
// The administrative building: its twin's three upgrades (more offers per generation, a shorter
// refresh period, more contracts signed at once) are kept in step with the contract business when
// the building is activated, upgraded and sold, and the contracts-to-generate level gives the
// building its skin and miniature.
//
// The contract generation's runtime (its timer, its offers' count and refresh) and the player's
// sign limit are reached through ContractBusiness, which the contract generation fills in. Unset,
// a move of the refresh moves the save's next contract refresh date (the only refresh date there
// is until then), the generation timer counts as unknown (nothing moves), the offers' count is not
// told and the sign limit is kept in SignLimitStandIn.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/Equipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/EngineAdministrativeBuilding.h"

namespace airport {

// Instantiated once, in AdministrativeBuilding.cpp.
extern template class BuildableWithEngineEquivalent<EngineAdministrativeBuilding>;
extern template class Equipment<EngineAdministrativeBuilding>;

class AdministrativeBuilding : public Equipment<EngineAdministrativeBuilding> {
public:
    // What the building asks of the contract business; each member may be left unset.
    struct ContractBusiness {
        // The configured minutes between two generations of offers (g).
        std::function<float()> contractGenerationTimerInMinutes;
        // Moves the next offer refresh earlier by |minutes|.
        std::function<void(float minutes)> reduceContractRefreshCooldown;
        // The offers' "administrativeBuilding" addend from the first building now (0 without one).
        std::function<void()> updateContractsToGenerateFromAdministrativeBuilding;
        std::function<void(int32_t limit)> setContractsToSignLimit;
        // The contract settings' initial sign limit.
        std::function<int32_t()> initialSignedContractLimit;
    };
    static void SetContractBusiness(ContractBusiness business);
    // The sign limit last set while no contract business takes it (-1: none set).
    static int32_t SignLimitStandIn();

    AIRPORT_EQUIPMENT_SAVE_HOOKS(AdministrativeBuildingRow, DatabaseUserSave::AdministrativeBuildingTable, AdministrativeBuildingRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings from its template.
    void InitializeFromSave(BuilderStatus status) override;

    EngineAdministrativeBuildingContractUpgrade* GetEngineContractsUpgrade() const { return Twin().EngineGenerateContractUpgrade(); }
    EngineAdministrativeBuildingContractRefreshUpgrade* GetEngineContractRefreshUpgrade() const { return Twin().EngineContractRefreshUpgrade(); }
    EngineAdministrativeBuildingContractSignLimitUpgrade* GetEngineContractSignLimitUpgrade() const {
        return Twin().EngineContractSignLimitUpgrade();
    }

    // The activation, then the offers' addend, the refresh moved earlier by |g - r0| (r0: the
    // refresh level 0's timer) and the sign limit of now.
    void Activate() override;
    // Sold: the offers' addend, the refresh moved by |g - r| (r: the timer in force before the
    // sale) and the initial sign limit.
    bool TrySell() override;
    // The registration, then each purchase of an upgrade tells the contract business, and the model.
    void AddToGameEngine() override;
    void OnUpgrade(int32_t upgradeTimes) override;
    // The skin of the contracts-to-generate level bought last.
    void UpdateModel();
    // The miniature of the contracts-to-generate level bought last, else the buildable's.
    std::string GetCurrentMiniature() const override;
    // The base refund plus the three upgrades'.
    int64_t GetRefundValue() const override;
    // Contracts, then refresh, then sign-limit rows, under this building's uid.
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;

private:
    float RefreshTimerNow() const;
    int32_t SignLimitNow() const;
    bool subscribed_ = false;
};

}  // namespace airport
