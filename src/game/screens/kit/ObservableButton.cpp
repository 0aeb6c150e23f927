/*
 * Connects a button's clicks to OnClick while the component is enabled, and in the cooldown
 * variant blocks the button until a timer completes.
 */
#include "game/screens/kit/ObservableButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ObservableTimer.h"

namespace airport {

void ObservableButton::Awake() { button_ = gameObject()->GetComponent<engine::ui::Button>(); }

void ObservableButton::OnEnable() {
    // The flag keeps a repeated enable from adding a second listener.
    if (!button_ || listening_) return;
    listener_ = button_->onClick.AddListener([this] { OnClick(); });
    listening_ = true;
}

void ObservableButton::OnDisable() {
    if (listening_ && button_ && button_->IsAlive()) button_->onClick.RemoveListener(listener_);
    listening_ = false;
}

void ObservableButtonCooldown::OnClick() {
    const engine::Ref<engine::ui::Button> button(Button());
    // Ends a cooldown still running, whose completion would otherwise make the button interactable
    // before the new one is over.
    timer_.Dispose();
    Orvelle::ObservableTimer timer;
    timer_ = timer.CumulativeTimeObservable(_cooldownDuration)
                 .DoOnSubscribe([button] {
                     if (button) button->interactable = false;
                 })
                 .Subscribe([](const float&) {},
                            [button] {
                                if (button) button->interactable = true;
                            });
}

}  // namespace airport
