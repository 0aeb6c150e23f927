/*
 * Fills the contract settings and the planning-slot settings from the content pack, holding
 * prices, limits and slot counts to non-negative values.
 */
#include "game/data/config/ContractSettings.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/RewardCollections.h"

namespace airport {

void ContractSettings::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _refreshPrice.Read(reader, "refreshPrice", Bound::NonNegative);
    _startingContractsToSignLimit = reader.Int("startingContractsToSignLimit", Bound::NonNegative);
    // Cleared first because the key is optional: reading again from a pack without it must not
    // keep the earlier bonus.
    _bonusRewards = nullptr;
    if (reader.Has("bonusRewards")) reader.Reference("bonusRewards", _bonusRewards);
}

void PlanningSlotsConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _startingPlanningSlotsCount = reader.Int("startingPlanningSlotsCount", Bound::NonNegative);
    // The list's length matters as well as its prices, since TotalContractSlotsCount adds one slot
    // per entry.
    _additionalPlanningSlotsCosts = reader.IntList("additionalPlanningSlotsCosts", Bound::NonNegative);
    if (reader.Has("currency")) reader.Reference("currency", _currency);
}

}  // namespace airport
