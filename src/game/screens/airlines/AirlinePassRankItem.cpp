#include "game/screens/airlines/AirlinePassRankItem.h"

#include <set>

#include "engine/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/Livery.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/GameData.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/save/rows/AirlinePassRewardRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using platform::Localization;

const char* StatusKey(AirlinePassRankItemStatus status) {
    switch (status) {
        case AirlinePassRankItemStatus::AirlineLocked: return "Menus/AirlineProfile/AirlinePass/Locked";
        case AirlinePassRankItemStatus::AirlineUnlocked: return "Menus/AirlineProfile/AirlinePass/NotReached";
        case AirlinePassRankItemStatus::ReadyToCollect: return "Menus/AirlineProfile/AirlinePass/ReadyToCollect";
        case AirlinePassRankItemStatus::Collected: return "Menus/AirlineProfile/AirlinePass/Collected";
    }
    return "";
}

}  // namespace

std::string AirlinePassRankItemData::MakeRewardId(const std::string& passId, int32_t rank) { return passId + "_RANK_" + std::to_string(rank); }

std::vector<AirlinePassRankItemData> AirlinePassRankItemData::ForAirline(const PlayerAirlineRow& record) {
    std::vector<AirlinePassRankItemData> items;
    const Airline* airline = record.Airline() ? record.Airline() : GameData::GetAirline(record.AirlineId());
    if (!airline) return items;
    const AirlinePassDataRetriever retriever(*airline);
    const AirlinePassConfig* pass = retriever.Pass();
    if (!pass) return items;
    std::set<std::string> collected;
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen())
        for (const AirlinePassRewardRow& row : save->FetchAirlinePassCollectedRewards(pass->Id())) collected.insert(row.RewardId());
    const int32_t currentRank = retriever.GetCurrentRank();
    for (const AirlinePassReward& reward : pass->Rewards()) {
        AirlinePassRankItemData item;
        item.PassId = pass->Id();
        item.Rank = reward.Rank();
        item.RewardId = MakeRewardId(item.PassId, item.Rank);
        item.PassReward = reward;
        item.Title = Localization::Translate("Menus/AirlineProfile/AirlinePass/Rank");
        Tinkerholt::Extensions::Strings::ReplaceAll(item.Title, "#VALUE", std::to_string(item.Rank));
        if (!record.IsUnlocked())
            item.Status = AirlinePassRankItemStatus::AirlineLocked;
        else if (collected.count(item.RewardId))
            item.Status = AirlinePassRankItemStatus::Collected;
        else if (currentRank >= item.Rank)
            item.Status = AirlinePassRankItemStatus::ReadyToCollect;
        else
            item.Status = AirlinePassRankItemStatus::AirlineUnlocked;
        items.push_back(std::move(item));
    }
    return items;
}

std::unique_ptr<Reward> AirlinePassRankItemData::MakeReward() const {
    const airport::AirlinePassReward& reward = PassReward;
    switch (reward.rewardType) {
        case RewardType::Buildable:
            if (reward._buildable) return std::make_unique<BuildableReward>(1, reward._buildable);
            break;
        case RewardType::Blueprint:
            if (reward._blueprint) {
                auto made = std::make_unique<BlueprintReward>();
                made->Set(reward._blueprint);
                return made;
            }
            break;
        case RewardType::BuildableSkin:
            if (reward._buildableSkin) {
                auto made = std::make_unique<BuildableSkinReward>();
                made->Set(reward._buildableSkin);
                return made;
            }
            break;
        case RewardType::AircraftModel:
            if (reward._livery) {
                auto made = std::make_unique<AircraftModelReward>();
                made->Set(reward._livery);
                return made;
            }
            break;
        default: break;
    }
    return nullptr;
}

std::string AirlinePassRankItemData::RewardName() const {
    const airport::AirlinePassReward& reward = PassReward;
    if (reward.rewardType == RewardType::AircraftModel && reward._livery && reward._livery->GetAircraftModel())
        return reward._livery->GetAircraftModel()->Name();
    if (reward.rewardType == RewardType::BuildableSkin && reward._buildableSkin) return reward._buildableSkin->Id();
    const std::unique_ptr<Reward> made = MakeReward();
    return made ? made->FullName() : std::string("-");
}

void AirlinePassRankItem::Awake() {
    if (_parts._collectButton) _collectListener = _parts._collectButton->onClick.AddListener([this] { CollectReward(); });
    Refresh();
}

void AirlinePassRankItem::OnDestroy() {
    if (_parts._collectButton && _collectListener >= 0) _parts._collectButton->onClick.RemoveListener(_collectListener);
    _collectListener = -1;
}

void AirlinePassRankItem::Refresh() {
    if (_parts._title) _parts._title->SetText(_data.Title);
    if (_parts._reward) _parts._reward->SetText(_data.RewardName());
    if (_parts._status) _parts._status->SetText(Localization::Translate(StatusKey(_data.Status)));
    if (_parts._collectButton) _parts._collectButton->gameObject()->SetActive(_data.Status == AirlinePassRankItemStatus::ReadyToCollect);
}

bool AirlinePassRankItem::CollectReward() {
    if (_data.Status != AirlinePassRankItemStatus::ReadyToCollect) return false;
    // Marked first: a second tap while this one runs collects nothing more.
    _data.Status = AirlinePassRankItemStatus::Collected;
    if (std::unique_ptr<Reward> reward = _data.MakeReward()) reward->Collect(RewardOrigin::AirlinePass);
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen())
        save->UpdateAirlinePassReward(AirlinePassRewardRow(_data.PassId, _data.RewardId, _data.PassReward.rewardType));
    const airport::AirlinePassReward& reward = _data.PassReward;
    if (reward.rewardType == RewardType::AircraftModel && reward._livery && reward._livery->GetAircraftModel()) {
        if (Airline* airline = GameData::GetAirline(_airlineId)) {
            const size_t drawn = ContractGeneration::GenerateContractsForAircraft(*airline, *reward._livery->GetAircraftModel()).size();
            engine::Debug::Log("[AirlinePass] " + std::to_string(drawn) + " offers drawn for the new aircraft of " + _airlineId);
        }
    }
    engine::Debug::Log("[AirlinePass] Collected " + _data.RewardId + " (" +
                       std::string(Tinkerholt::Extensions::EnumNames<RewardType>::Name(reward.rewardType)) + ")");
    Refresh();
    return true;
}

}  // namespace airport
