/*
 * Connects a shop behaviour to the BooleanButton on the same object. Awake has to run before Set,
 * because Set hands the callback to the button that Awake found or added.
 */
#include "game/screens/kit/UIBuyButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/PressWidgets.h"

namespace airport {

void UIBuyButton::Awake() {
    _booleanButton = GetComponent<BooleanButton>();
    if (!_booleanButton) _booleanButton = gameObject()->AddComponent<BooleanButton>();
}

void UIBuyButton::Set(std::shared_ptr<IUIShopBehaviourButton> behaviour) {
    if (!behaviour) return;
    _behaviour = std::move(behaviour);
    if (_booleanButton) {
        // The behaviour is kept alive by the callback while the button may run it.
        std::shared_ptr<IUIShopBehaviourButton> kept = _behaviour;
        _booleanButton->SetCallback([kept] { return kept->OnClick(); });
    }
    SetEnable(true);
}

void UIBuyButton::SetEnable(bool enable) {
    // Both flags are set together on the inner button control; without one the call does nothing.
    engine::ui::Button* button = _booleanButton ? _booleanButton->Button() : nullptr;
    if (!button) return;
    button->SetEnabled(enable);
    button->interactable = enable;
}

}  // namespace airport
