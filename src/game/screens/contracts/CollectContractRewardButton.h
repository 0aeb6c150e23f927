#pragma once
// A completed contract's entry in the track record (least form: the contract it shows and whether
// its reward can be collected, which shows the collect button) and that entry's collect button.
#include <memory>

#include "engine/MonoBehaviour.h"
#include "game/data/orvelle/BaseButton.h"

namespace airport {
namespace engine {
class GameObject;
}

class PlayerContractRow;

// The track record's rows come with the contract screens; this entry refreshes only what the
// collect button needs of it.
class UITrackRecordContractCompleted : public engine::MonoBehaviour {
public:
    explicit UITrackRecordContractCompleted(engine::GameObject* collectButton = nullptr) : collectButton_(collectButton) {}
    void SetState(const std::shared_ptr<PlayerContractRow>& playerContract, bool canCollect);
    const std::shared_ptr<PlayerContractRow>& Contract() const { return contract_; }
    bool CanCollect() const { return canCollect_; }

private:
    engine::GameObject* collectButton_;
    std::shared_ptr<PlayerContractRow> contract_;
    bool canCollect_ = false;
};

class CollectContractRewardButton : public Orvelle::BaseButton {
public:
    explicit CollectContractRewardButton(engine::GameObject* container = nullptr) : _container(container) {}
    void Initialize(std::shared_ptr<PlayerContractRow> playerContract, UITrackRecordContractCompleted* trackRecordContract);

protected:
    void OnClick() override;

private:
    engine::GameObject* _container;
    std::shared_ptr<PlayerContractRow> _playerContract;
    UITrackRecordContractCompleted* _trackRecordContract = nullptr;
};

}  // namespace airport
