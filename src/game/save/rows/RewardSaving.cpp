// The rewards' rows of table "reward" and a collection's restore from them.
#include "engine/Debug.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/RewardCollections.h"
#include "game/data/config/Rewards.h"
#include "game/save/rows/RewardRow.h"
#include "game/services/progression/CurrencyManager.h"

namespace airport {

RewardRow Reward::Save() const {
    std::string itemId;
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(this); currency && currency->Currency()) itemId = currency->Currency()->Id();
    return RewardRow(CollectionId(), IsCollected().Value(), Amount(), Type(), std::move(itemId));
}

void Reward::Restore(const RewardRow& row) {
    if (auto* experience = dynamic_cast<ExperienceReward*>(this)) {
        // The experience amount is a 32-bit value: its low 32 bits.
        experience->SetAmount(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(row.Amount()))));
    } else if (auto* currency = dynamic_cast<CurrencyReward*>(this)) {
        CurrencyInfo* info = CurrencyManager::GetInfo(row.CurrencyId());
        if (!info)
            engine::Debug::LogError("[Rewards] A saved reward of collection '" + row.CollectionId() + "' names the currency '" + row.CurrencyId() +
                                    "', which the content lacks: it grants nothing");
        currency->Set(row.Amount(), info);
    } else if (auto* workers = dynamic_cast<WorkerReward*>(this)) {
        workers->SetAmount(row.Amount());
    }
    IsCollected().SetValue(row.Collected());
}

void RewardCollection::Restore(const RewardRow* experience, const std::vector<RewardRow>& currencies) {
    if (_experience && experience) _experience->Restore(*experience);
    for (const RewardRow& row : currencies) {
        auto currency = std::make_shared<CurrencyReward>();
        currency->Restore(row);
        AddCurrency(std::move(currency));
    }
    bool collected = !_experience || _experience->IsCollected().Value();
    for (const auto& currency : _currencies) collected = collected && currency->IsCollected().Value();
    _isCollected.SetValue(collected);
}

}  // namespace airport
