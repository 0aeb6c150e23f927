#pragma once
// A finished contract's entry (the track record's and the airline profile's): the airline and the
// contract's id, its type and aircraft, its flights done and cancelled, its grade (or its break-
// down) and the experience its reward grants; while the reward can be collected, the collect
// button, afterwards the collected mark. And that entry's collect button.
#include <memory>
#include <string>

#include "engine/MonoBehaviour.h"
#include "game/data/orvelle/BaseButton.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

class CollectContractRewardButton;
class PlayerContractRow;

class UITrackRecordContractCompleted : public engine::MonoBehaviour {
public:
    static constexpr float kEntryHeight = 56.0f;
    struct Parts {
        engine::ui::Text* _airline = nullptr;
        engine::ui::Text* _contract = nullptr;
        engine::ui::Text* _flights = nullptr;
        engine::ui::Text* _grade = nullptr;
        engine::ui::Text* _reward = nullptr;
        engine::GameObject* _collectButton = nullptr;
        engine::GameObject* _collected = nullptr;
    };

    explicit UITrackRecordContractCompleted(engine::GameObject* collectButton = nullptr) { _parts._collectButton = collectButton; }
    explicit UITrackRecordContractCompleted(Parts parts) : _parts(parts) {}
    // An entry of that width under `parent`, its top left at (left, top), with its collect button.
    static UITrackRecordContractCompleted* CreateEntry(engine::Transform* parent, float left, float top, float width);

    // Shows the contract; the collect button while `canCollect`, else the collected mark once its
    // reward is collected.
    void SetState(const std::shared_ptr<PlayerContractRow>& playerContract, bool canCollect);
    const std::shared_ptr<PlayerContractRow>& Contract() const { return contract_; }
    bool CanCollect() const { return canCollect_; }
    const Parts& GetParts() const { return _parts; }
    // The collect button's component, handed each contract shown.
    void SetCollectButton(CollectContractRewardButton* button) { _collectComponent = button; }
    // The grade's text: the localized contract status, or the break-down's.
    static std::string GradeText(const PlayerContractRow& contract);
    std::string TypeName() const override { return "UITrackRecordContractCompleted"; }

private:
    Parts _parts;
    CollectContractRewardButton* _collectComponent = nullptr;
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
