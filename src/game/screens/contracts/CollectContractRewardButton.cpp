/*
 * Shows a contract's result as one row and lets the player collect its reward from it. CreateEntry
 * builds the row and its button and links them, and SetState then fills the texts and hands the
 * contract on to the button. A click collects the reward and calls SetState again, so the row
 * redraws itself from the contract's new state. Row and button point at each other without owning,
 * and each tests IsAlive before using the other.
 */
#include "game/screens/contracts/CollectContractRewardButton.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractState.h"
#include "game/services/airlines/ContractStatus.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using platform::Localization;

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Replacements run in the order given over the whole text, so a value containing a later
// placeholder would be replaced too. A translation reading "#DONE / #CANCELLED" with 12 and 1
// becomes "12 / 1".
std::string Replaced(const char* key, std::initializer_list<std::pair<const char*, std::string>> values) {
    std::string text = Localization::Translate(key);
    for (const auto& [what, with] : values) Tinkerholt::Extensions::Strings::ReplaceAll(text, what, with);
    return text;
}

const engine::Color kEntryColour{0.14f, 0.17f, 0.23f, 1};

}  // namespace

// A breakdown takes precedence over the completion status. In other cases the enum's name forms
// the translation key, so renaming a ContractStatus value also needs a matching key.
std::string UITrackRecordContractCompleted::GradeText(const PlayerContractRow& contract) {
    if (contract.State() == ContractState::Breakdown) return Localization::Translate("Menus/TrackRecord/Breakdown");
    return Localization::Translate("ContractStatus/" + std::string(Tinkerholt::Extensions::EnumNames<ContractStatus>::Name(contract.CompletionStatus())));
}

// The button and the collected mark never show together: the mark needs canCollect to be false and
// the reward to be collected. If neither holds, both are hidden. A null contract hides the mark
// and leaves the texts as they were.
void UITrackRecordContractCompleted::SetState(const std::shared_ptr<PlayerContractRow>& playerContract, bool canCollect) {
    contract_ = playerContract;
    canCollect_ = canCollect;
    if (_parts._collectButton && _parts._collectButton->IsAlive()) _parts._collectButton->SetActive(canCollect);
    const bool collected = playerContract && playerContract->RewardCollected().Value();
    if (_parts._collected && _parts._collected->IsAlive()) _parts._collected->SetActive(!canCollect && collected);
    // Comes before the null check so that the button also lets go of its former contract when the
    // row is given none.
    if (_collectComponent && _collectComponent->IsAlive()) _collectComponent->Initialize(playerContract, this);
    if (!playerContract) return;
    const ContractInfo* info = playerContract->Info();
    const Airline* airline = info ? info->GetAirline() : nullptr;
    // The name falls back from the airline to the info's own name and then to nothing, and the id
    // from the game id to the contract id. Without any info the field is just two spaces and the
    // contract id.
    SetText(_parts._airline, (airline ? airline->BaseName() : info ? info->AirlineName() : std::string()) + "  " +
                                 (info && !info->GameId().empty() ? info->GameId() : playerContract->ContractId()));
    SetText(_parts._contract, info ? ContractInfo::ContractTypeToString(info->ContractType()) +
                                         (info->GetAircraftModel() ? "  " + info->GetAircraftModel()->Name() : std::string())
                                   : std::string());
    SetText(_parts._flights, Replaced("Menus/TrackRecord/Flights", {{"#DONE", std::to_string(playerContract->CompletedFlightsCount())},
                                                                    {"#CANCELLED", std::to_string(playerContract->CancelledFlightsCount())}}));
    SetText(_parts._grade, GradeText(*playerContract));
    SetText(_parts._reward, Replaced("Menus/TrackRecord/Reward", {{"#VALUE", Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(
                                                                                 PlayerAirlineRow::CalculateExperienceReward(*playerContract))}}));
}

// The parts must be complete before AddComponent, which receives them by value. The row has no
// contract yet, so SetState has to follow.
UITrackRecordContractCompleted* UITrackRecordContractCompleted::CreateEntry(engine::Transform* parent, float left, float top, float width) {
    engine::GameObject* root = stand_in::Box("UITrackRecordContractCompleted", parent, left, top, width, kEntryHeight);
    root->AddComponent<engine::ui::Image>()->color = kEntryColour;
    engine::Transform* at = root->transform();
    Parts parts;
    parts._airline = stand_in::Label("_airline", at, 12, 4, 360, 24, {}, 17);
    parts._contract = stand_in::Label("_contract", at, 12, 28, 360, 22, {}, 14);
    parts._flights = stand_in::Label("_flights", at, 390, 16, 260, 24, {}, 15);
    parts._grade = stand_in::Label("_grade", at, 660, 16, 160, 24, {}, 16);
    parts._reward = stand_in::Label("_reward", at, 830, 16, 110, 24, {}, 15);
    // Button and collected mark share one slot at the right edge: at a width of 1100 it runs from
    // 970 to 1090. The reward label ends at 940, so the slot clears it from a width of 1070
    // upwards.
    engine::ui::Button* collect = stand_in::MakeButton("_collectContractButton", at, width - 130, 10, 120, 36,
                                                       Localization::Translate("Menus/TrackRecord/Collect"), stand_in::kCollect);
    parts._collectButton = collect->gameObject();
    parts._collected = stand_in::Label("_collected", at, width - 130, 16, 120, 24, Localization::Translate("Menus/TrackRecord/Collected"), 15)->gameObject();
    auto* entry = root->AddComponent<UITrackRecordContractCompleted>(parts);
    auto* button = collect->gameObject()->AddComponent<CollectContractRewardButton>();
    entry->SetCollectButton(button);
    return entry;
}

// Takes the pointer by value on purpose of safety in the click path: there SetState's argument
// refers to this very _playerContract, and assigning from a separate copy leaves it holding the
// same contract.
void CollectContractRewardButton::Initialize(std::shared_ptr<PlayerContractRow> playerContract, UITrackRecordContractCompleted* trackRecordContract) {
    _playerContract = std::move(playerContract);
    _trackRecordContract = trackRecordContract;
}

// The container is hidden even when no contract is set. The reward is collected before
// CanCollectReward is asked, so the row is redrawn with the state after collecting.
void CollectContractRewardButton::OnClick() {
    if (_container && _container->IsAlive()) _container->SetActive(false);
    if (!_playerContract) return;
    PlayerAirlineRow::CollectReward(*_playerContract);
    if (_trackRecordContract && _trackRecordContract->IsAlive())
        _trackRecordContract->SetState(_playerContract, _playerContract->CanCollectReward());
}

}  // namespace airport
