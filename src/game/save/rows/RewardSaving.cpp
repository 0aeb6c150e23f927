// The rewards' rows of table "reward" and a collection's restore from them.
#include "engine/Debug.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/Livery.h"
#include "game/data/core/GameData.h"
#include "game/data/config/RewardCollections.h"
#include "game/data/config/Rewards.h"
#include "game/save/rows/RewardRow.h"
#include "game/services/progression/CurrencyManager.h"

namespace airport {
namespace {

void MissingItem(const RewardRow& row, const char* what) {
    engine::Debug::LogError("[Rewards] A saved reward of collection '" + row.CollectionId() + "' names the " + what + " '" + row.CurrencyId() +
                            "', which the content lacks: it grants nothing");
}

// Over the liveries of every aircraft model, in list order.
Livery* FirstLiveryWithId(const std::string& id) {
    for (AircraftModel* model : GameData::AllAircraftModels()) {
        if (!model) continue;
        for (Livery* livery : model->Liveries())
            if (livery && livery->Id() == id) return livery;
    }
    return nullptr;
}

}  // namespace

RewardRow Reward::Save() const {
    std::string itemId;
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(this); currency && currency->Currency()) itemId = currency->Currency()->Id();
    else if (const auto* buildable = dynamic_cast<const BuildableReward*>(this); buildable && buildable->Buildable()) itemId = buildable->Buildable()->Id();
    else if (const auto* blueprint = dynamic_cast<const BlueprintReward*>(this); blueprint && blueprint->GetBlueprint()) itemId = blueprint->GetBlueprint()->Id();
    else if (const auto* skin = dynamic_cast<const BuildableSkinReward*>(this); skin && skin->Skin()) itemId = skin->Skin()->Id();
    else if (const auto* aircraft = dynamic_cast<const AircraftModelReward*>(this); aircraft && aircraft->GetLivery()) itemId = aircraft->GetLivery()->Id();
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
    } else if (auto* buildable = dynamic_cast<BuildableReward*>(this)) {
        buildable->Set(row.Amount(), GameData::GetBuildableTemplate(row.CurrencyId()));
        if (!buildable->Buildable()) MissingItem(row, "buildable");
    } else if (auto* blueprint = dynamic_cast<BlueprintReward*>(this)) {
        blueprint->Set(GameData::GetBlueprint(row.CurrencyId()));
        if (!blueprint->GetBlueprint()) MissingItem(row, "blueprint");
    } else if (auto* skin = dynamic_cast<BuildableSkinReward*>(this)) {
        skin->Set(GameData::GetBuildableSkin(row.CurrencyId()));
        if (!skin->Skin()) MissingItem(row, "buildable skin");
    } else if (auto* aircraft = dynamic_cast<AircraftModelReward*>(this)) {
        aircraft->Set(FirstLiveryWithId(row.CurrencyId()));
        if (!aircraft->GetLivery()) MissingItem(row, "livery");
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
