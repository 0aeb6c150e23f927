#pragma once
// The contract settings and the planning-slot settings: designer assets of the content pack's
// "contracts/" folder. A pack without them plays with no paid refresh price, a sign limit of 0
// and no starting planning slot (the readers take the missing asset as those values).
//
// "bonusRewards" (optional): the id of the ContractBonusRewardSettings whose collection a contract
// completed as Perfect earns; without it no contract earns a bonus.
#include <cstdint>
#include <vector>

#include "game/data/config/CurrencyOperationInfo.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class ContractBonusRewardSettings;

class ContractSettings : public ServerUpdatableConfig {
public:
    // The refresh price is a non-negative amount of a currency; the limit is a count.
    void Read(ConfigReader& reader) override;

    // The price of a paid offer refresh and of the refresh speed-up.
    const CurrencyOperationInfo& RefreshPrice() const { return _refreshPrice; }
    // How many contracts may be signed before any administrative-building upgrade.
    int32_t InitialSignedContractLimit() const { return _startingContractsToSignLimit; }
    // The bonus of a Perfect contract; null when the pack gives none.
    const ContractBonusRewardSettings* BonusRewards() const { return _bonusRewards; }

private:
    CurrencyOperationInfo _refreshPrice;
    ContractBonusRewardSettings* _bonusRewards = nullptr;
    int32_t _startingContractsToSignLimit = 0;
};

class PlanningSlotsConfig : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;

    // Contract slots of the planning window at the start of a game.
    int32_t StartingPlanningSlotsCount() const { return _startingPlanningSlotsCount; }
    // The price of each further slot, in the order slots are bought.
    const std::vector<int32_t>& AdditionalPlanningSlotsCosts() const { return _additionalPlanningSlotsCosts; }
    int32_t TotalContractSlotsCount() const {
        return _startingPlanningSlotsCount + static_cast<int32_t>(_additionalPlanningSlotsCosts.size());
    }
    // The currency of those prices (none when the pack names none).
    CurrencyInfo* Currency() const { return _currency; }

private:
    int32_t _startingPlanningSlotsCount = 0;
    std::vector<int32_t> _additionalPlanningSlotsCosts;
    CurrencyInfo* _currency = nullptr;
};

}  // namespace airport
