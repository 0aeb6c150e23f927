#include "game/screens/contracts/CollectContractRewardButton.h"

#include "engine/GameObject.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/services/airlines/PlayerAirlineRow.h"

namespace airport {

void UITrackRecordContractCompleted::SetState(const std::shared_ptr<PlayerContractRow>& playerContract, bool canCollect) {
    contract_ = playerContract;
    canCollect_ = canCollect;
    if (collectButton_ && collectButton_->IsAlive()) collectButton_->SetActive(canCollect);
}

void CollectContractRewardButton::Initialize(std::shared_ptr<PlayerContractRow> playerContract, UITrackRecordContractCompleted* trackRecordContract) {
    _playerContract = std::move(playerContract);
    _trackRecordContract = trackRecordContract;
}

void CollectContractRewardButton::OnClick() {
    if (_container && _container->IsAlive()) _container->SetActive(false);
    if (!_playerContract) return;
    PlayerAirlineRow::CollectReward(*_playerContract);
    if (_trackRecordContract && _trackRecordContract->IsAlive())
        _trackRecordContract->SetState(_playerContract, _playerContract->CanCollectReward());
}

}  // namespace airport
