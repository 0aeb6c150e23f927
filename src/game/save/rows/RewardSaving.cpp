// The rewards' rows of table "reward" and the rewards' and a collection's restore from them.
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

// Only logs; the caller has already set the reward with whatever the lookup returned.
void MissingItem(const RewardRow& row, const char* what) {
    engine::Debug::LogError("[Rewards] A saved reward of collection '" + row.CollectionId() + "' names the " + what + " '" + row.CurrencyId() +
                            "', which the content lacks: it grants nothing");
}

// Over the liveries of every aircraft model, in list order.
Livery* FirstLiveryWithId(const std::string& id) {
    // The row stores just the livery's id and not its aircraft model, so every model has to be
    // searched. If two liveries share an id, the first one found wins.
    for (AircraftModel* model : GameData::AllAircraftModels()) {
        if (!model) continue;
        for (Livery* livery : model->Liveries())
            if (livery && livery->Id() == id) return livery;
    }
    return nullptr;
}

// The id of what the reward gives; empty for experience and workers.
std::string RewardedItemId(const Reward& reward) {
    // The concrete class of the reward decides which item is asked for its id. A reward of a
    // matching class whose item is null fails its test, goes on through the later ones and
    // normally ends with the empty text.
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(&reward); currency && currency->Currency()) return currency->Currency()->Id();
    if (const auto* buildable = dynamic_cast<const BuildableReward*>(&reward); buildable && buildable->Buildable()) return buildable->Buildable()->Id();
    if (const auto* blueprint = dynamic_cast<const BlueprintReward*>(&reward); blueprint && blueprint->GetBlueprint()) return blueprint->GetBlueprint()->Id();
    if (const auto* skin = dynamic_cast<const BuildableSkinReward*>(&reward); skin && skin->Skin()) return skin->Skin()->Id();
    if (const auto* aircraft = dynamic_cast<const AircraftModelReward*>(&reward); aircraft && aircraft->GetLivery()) return aircraft->GetLivery()->Id();
    return std::string();
}

}  // namespace

// The delegated constructor turns the reward type into its member name, the text that Type() later
// parses.
RewardRow::RewardRow(const Reward& reward)
    : RewardRow(reward.CollectionId(), reward.IsCollected().Value(), reward.Amount(), reward.Type(), RewardedItemId(reward)) {}

// The class of the reward picks the branch, and the row's own type text is never consulted. The
// caller must therefore pair row and reward by kind, or an id would be looked up among the wrong
// items.
void RewardRow::Restore(Reward& reward) const {
    const RewardRow& row = *this;
    if (auto* experience = dynamic_cast<ExperienceReward*>(&reward)) {
        // The experience amount is a 32-bit value: its low 32 bits.
        experience->SetAmount(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(row.Amount()))));
    } else if (auto* currency = dynamic_cast<CurrencyReward*>(&reward)) {
        CurrencyInfo* info = CurrencyManager::GetInfo(row.CurrencyId());
        if (!info)
            engine::Debug::LogError("[Rewards] A saved reward of collection '" + row.CollectionId() + "' names the currency '" + row.CurrencyId() +
                                    "', which the content lacks: it grants nothing");
        currency->Set(row.Amount(), info);
    } else if (auto* workers = dynamic_cast<WorkerReward*>(&reward)) {
        workers->SetAmount(row.Amount());
    } else if (auto* buildable = dynamic_cast<BuildableReward*>(&reward)) {
        buildable->Set(row.Amount(), GameData::GetBuildableTemplate(row.CurrencyId()));
        // The reward is asked after Set whether it now holds an item, so an id without a match is
        // reported although the reward has already been updated.
        if (!buildable->Buildable()) MissingItem(row, "buildable");
    } else if (auto* blueprint = dynamic_cast<BlueprintReward*>(&reward)) {
        blueprint->Set(GameData::GetBlueprint(row.CurrencyId()));
        if (!blueprint->GetBlueprint()) MissingItem(row, "blueprint");
    } else if (auto* skin = dynamic_cast<BuildableSkinReward*>(&reward)) {
        skin->Set(GameData::GetBuildableSkin(row.CurrencyId()));
        if (!skin->Skin()) MissingItem(row, "buildable skin");
    } else if (auto* aircraft = dynamic_cast<AircraftModelReward*>(&reward)) {
        aircraft->Set(FirstLiveryWithId(row.CurrencyId()));
        if (!aircraft->GetLivery()) MissingItem(row, "livery");
    }
    // Runs for every kind, also when the item was missing, so a reward that was collected before
    // saving stays collected.
    reward.IsCollected().SetValue(row.Collected());
}

void RewardRow::Restore(RewardCollection& collection, const RewardRow* experience, const std::vector<RewardRow>& currencies) {
    // If either side is missing, the experience reward is left untouched, and its present flag
    // still counts in the total below.
    if (collection.Experience() && experience) experience->Restore(*collection.Experience());
    for (const RewardRow& row : currencies) {
        // Each row gets its own reward object, restored before it is added, so the collection
        // receives it with amount, currency and flag already set.
        auto currency = std::make_shared<CurrencyReward>();
        row.Restore(*currency);
        collection.AddCurrency(std::move(currency));
    }
    // Worked out after the loop so that the restored flags count. A collection without an
    // experience reward starts from true, which leaves the decision to its currencies.
    bool collected = !collection.Experience() || collection.Experience()->IsCollected().Value();
    // Goes over all currencies of the collection, including those it held before this call. One
    // uncollected reward is enough: experience true with currencies true and false gives false.
    for (const auto& currency : collection.Currencies()) collected = collected && currency->IsCollected().Value();
    collection.IsCollected().SetValue(collected);
}

}  // namespace airport
