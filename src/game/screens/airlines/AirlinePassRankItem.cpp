/*
 * Turns a rank of an airline pass into the texts and button of its row and carries out the
 * collecting of its reward. AirlinePassRankItems supplies the data a screen builds the items from,
 * and each item then works on its own _data. Awake hooks the button and fills the labels through
 * Refresh; a tap runs CollectReward, which ends in Refresh again. _data.Status steers it: it picks
 * the status text, shows or hides the button and guards the collecting.
 */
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
#include "game/scene/ui/UIManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using platform::Localization;

// AirlineUnlocked reads as a rank not reached yet. The return after the switch serves a value
// outside the four cases.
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

// The vector is moved out of the local optional, which ends here anyway, so the rank items are not
// copied a second time.
std::vector<AirlinePassRankItemData> AirlinePassRankItems(const PlayerAirlineRow& record) {
    std::optional<std::vector<AirlinePassRankItemData>> items = record.PassData().GetCurrentData();
    return items ? std::move(*items) : std::vector<AirlinePassRankItemData>();
}

// Tries the most specific name first: the model's name for a livery reward, then the skin's id,
// then the full name of what GetReward returns. An aircraft reward without livery or model falls
// through to that last step, and a null there gives "-".
std::string AirlinePassRankRewardName(const AirlinePassRankItemData& item) {
    const airport::AirlinePassReward& reward = item.PassReward;
    if (reward.rewardType == RewardType::AircraftModel && reward._livery && reward._livery->GetAircraftModel())
        return reward._livery->GetAircraftModel()->Name();
    if (reward.rewardType == RewardType::BuildableSkin && reward._buildableSkin) return reward._buildableSkin->Id();
    const Reward* made = reward.GetReward();
    return made ? made->FullName() : std::string("-");
}

void AirlinePassRankItem::Awake() {
    if (_parts._collectButton) _collectListener = _parts._collectButton->onClick.AddListener([this] { CollectReward(); });
    Refresh();
}

// The listener holds a bare this, so it is removed before the item goes. -1 means none is
// registered, which makes a second call do nothing.
void AirlinePassRankItem::OnDestroy() {
    if (_parts._collectButton && _collectListener >= 0) _parts._collectButton->onClick.RemoveListener(_collectListener);
    _collectListener = -1;
}

void AirlinePassRankItem::Refresh() {
    if (_parts._title) _parts._title->SetText(_data.Title);
    if (_parts._reward) _parts._reward->SetText(AirlinePassRankRewardName(_data));
    if (_parts._status) _parts._status->SetText(Localization::Translate(StatusKey(_data.Status)));
    if (_parts._collectButton) _parts._collectButton->gameObject()->SetActive(_data.Status == AirlinePassRankItemStatus::ReadyToCollect);
}

bool AirlinePassRankItem::CollectReward() {
    if (_data.Status != AirlinePassRankItemStatus::ReadyToCollect) return false;
    // Marked first: a second tap while this one runs collects nothing more.
    _data.Status = AirlinePassRankItemStatus::Collected;
    _data.PassReward.Collect();
    // Written after the grant, under the pass id and reward id. Without an open save this step is
    // skipped and the rest still runs.
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen())
        save->UpdateAirlinePassReward(AirlinePassRewardRow(_data.PassId, _data.RewardId, _data.PassReward.rewardType));
    if (_data.DataRetriever) {
        // Raised in place through the reference, say from 2 to 3.
        auto& collected = _data.DataRetriever->RewardsCollected();
        collected.SetValue(collected.Value() + 1);
    }
    const airport::AirlinePassReward& reward = _data.PassReward;
    // Offers are drawn only when the reward's model is known and the game data have the airline;
    // the count serves just the log line.
    if (reward.rewardType == RewardType::AircraftModel && reward._livery && reward._livery->GetAircraftModel()) {
        if (Airline* airline = GameData::GetAirline(_airlineId)) {
            const size_t drawn = ContractGeneration::GenerateContractsForAircraft(*airline, *reward._livery->GetAircraftModel()).size();
            engine::Debug::Log("[AirlinePass] " + std::to_string(drawn) + " offers drawn for the new aircraft of " + _airlineId);
        }
    }
    engine::Debug::Log("[AirlinePass] Collected " + _data.RewardId + " (" +
                       std::string(Tinkerholt::Extensions::EnumNames<RewardType>::Name(reward.rewardType)) + ")");
    Refresh();
    // Granted and saved: the popup only shows it.
    if (const Airline* airline = GameData::GetAirline(_airlineId)) UIManager::OpenAirlinePassRewardPopup(reward, *airline);
    return true;
}

}  // namespace airport
