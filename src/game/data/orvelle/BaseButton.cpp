/*
 * Ties callbacks on an engine widget to the life of a component. Awake finds the widget and
 * registers the virtual handler through AddListener, which keeps the returned id, and OnDestroy
 * hands those ids back to the widget.
 */
#include "game/data/orvelle/BaseButton.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace airport::Orvelle {

void BaseButton::Awake() {
    button_ = gameObject()->GetComponent<engine::ui::Button>();
    if (!button_) {
        engine::Debug::LogError("[BaseButton] no button on " + gameObject()->Name());
        return;
    }
    // The lambda holds a bare this, so its id must be among those OnDestroy removes; a button
    // outliving the component would otherwise call into a dead object.
    AddListener([this] { OnClick(); });
}

// Before Awake has found the button, or when there is none, the listener is dropped, not queued.
void BaseButton::AddListener(std::function<void()> listener) {
    if (button_) listeners_.push_back(button_->onClick.AddListener(std::move(listener)));
}

void BaseButton::OnDestroy() {
    // The button may already be gone with its object.
    if (button_ && button_->IsAlive())
        for (int id : listeners_) button_->onClick.RemoveListener(id);
    listeners_.clear();
}

void BaseToggle::Awake() {
    toggle_ = gameObject()->GetComponent<engine::ui::Toggle>();
    if (!toggle_) {
        engine::Debug::LogError("[BaseToggle] no toggle on " + gameObject()->Name());
        return;
    }
    AddListener([this](bool value) { OnValueChanged(value); });
}

void BaseToggle::AddListener(std::function<void(bool)> listener) {
    if (toggle_) listeners_.push_back(toggle_->onValueChanged.AddListener(std::move(listener)));
}

// Has no effect until Awake has found a toggle; the value is not remembered.
void BaseToggle::SetOn(bool isOn, bool notify) {
    if (!toggle_) return;
    if (notify)
        toggle_->SetIsOn(isOn);
    else
        toggle_->SetIsOnWithoutNotify(isOn);
}

void BaseToggle::Trigger() {
    if (toggle_) toggle_->SetIsOn(!toggle_->isOn());
}

void BaseToggle::OnDestroy() {
    if (toggle_ && toggle_->IsAlive())
        for (int id : listeners_) toggle_->onValueChanged.RemoveListener(id);
    listeners_.clear();
}

}  // namespace airport::Orvelle
