#pragma once
// The shop's buy button: it runs the behaviour it was given (the in-game-currency or the store
// purchase of its bundle) on a tap, through the BooleanButton of its object, whose true or false
// result plays the success or failure sound. Without a behaviour a tap does nothing.
#include <memory>
#include <string>

#include "engine/MonoBehaviour.h"
#include "game/screens/kit/IUIShopBehaviourButton.h"

namespace airport {

class BooleanButton;

class UIBuyButton : public engine::MonoBehaviour {
public:
    // Null is ignored; otherwise the behaviour runs on each tap and the button is enabled.
    void Set(std::shared_ptr<IUIShopBehaviourButton> behaviour);
    // The button control's enabled and interactable flags.
    void SetEnable(bool enable);
    IUIShopBehaviourButton* Behaviour() const { return _behaviour.get(); }
    BooleanButton* Button() const { return _booleanButton; }
    std::string TypeName() const override { return "UIBuyButton"; }

protected:
    void Awake() override;

private:
    BooleanButton* _booleanButton = nullptr;
    std::shared_ptr<IUIShopBehaviourButton> _behaviour;
};

}  // namespace airport
