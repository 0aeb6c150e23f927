/*
 * Connects UI controls and elements to the audio emitter on their own object. The first two
 * classes are emitters themselves and play their own event; the others look up a
 * StudioEventEmitter beside them and hand it the event that fits what happened. Plain listeners
 * are kept by id and removed in OnDestroy, while stream subscriptions are tied to the component
 * through AddTo.
 */
#include "game/screens/audio/ControlEmitters.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/scene/ui/UIElement.h"
#include "game/screens/kit/PressWidgets.h"

namespace airport {

void ButtonEventEmitter::Start() {
    StudioEventEmitter::Start();
    if (!_button) _button = GetComponent<engine::ui::Button>();
    // The lambda captures this, so the id is kept for OnDestroy to remove it; 0 means nothing was
    // registered.
    if (_button) listener_ = _button->onClick.AddListener([this] { Play(); });
}

void ButtonEventEmitter::OnDestroy() {
    if (_button && listener_) _button->onClick.RemoveListener(listener_);
    StudioEventEmitter::OnDestroy();
}

void IncrementalButtonEventEmitter::Start() {
    StudioEventEmitter::Start();
    if (!_button) _button = GetComponent<IncrementalButton>();
    // The size of the increment is ignored: a step of 1 and a step of 50 each sound once.
    if (_button) Tinkerholt::AddTo(_button->OnIncrement.Subscribe([this](const float&) { Play(); }), this);
}

void BooleanButtonEventEmitter::Awake() {
    _button = GetComponent<BooleanButton>();
    _emitter = GetComponent<StudioEventEmitter>();
    if (!_button) return;
    Tinkerholt::AddTo(_button->OnClick.Subscribe([this](const bool& success) {
        StudioEventEmitterExtensions::Play(_emitter, success ? _successEvent : _failureEvent);
    }),
                      this);
}

void ToggleEventEmitter::PlayFor(bool value) { StudioEventEmitterExtensions::Play(_emitter, value ? _toggleOnEvent : _toggleOffEvent); }

void ToggleEventEmitter::Start() {
    _toggle = GetComponent<engine::ui::Toggle>();
    _emitter = GetComponent<StudioEventEmitter>();
    if (!_toggle) return;
    switch (_triggerEvent) {
    // The toggle's listeners hear changes only, so its initial value plays nothing.
    case TriggerEvent::OnValueChanged: listener_ = _toggle->onValueChanged.AddListener([this](bool value) { PlayFor(value); }); break;
    // Every tap, the value it left: a toggle that stays on in its group still sounds its click.
    case TriggerEvent::OnClick:
        listener_ = _toggle->onPointerClick.AddListener([this] { PlayFor(_toggle->isOn()); });
        listensToClicks_ = true;
        break;
    }
}

void ToggleEventEmitter::OnDestroy() {
    if (!_toggle || !listener_) return;
    // An id belongs to the event that issued it, so the flag set in Start picks the event to
    // remove it from.
    if (listensToClicks_)
        _toggle->onPointerClick.RemoveListener(listener_);
    else
        _toggle->onValueChanged.RemoveListener(listener_);
}

void UIElementAudio::Awake() {
    _emitter = GetComponent<StudioEventEmitter>();
    // Without a UIElement the cast of null gives null, and only the button part below is wired.
    if (auto* element = dynamic_cast<IUIElement*>(GetComponent<UIElement>()))
        Tinkerholt::AddTo(element->OnVisibilityChanged().Subscribe([this](const bool& visible) {
            if (visible) OnElementOpen();
        }),
                          this);
    _button = GetComponent<engine::ui::Button>();
    if (_button) listener_ = _button->onClick.AddListener([this] { OnClick(); });
}

void UIElementAudio::OnDestroy() {
    if (_button && listener_) _button->onClick.RemoveListener(listener_);
}

void UIElementAudio::OnElementOpen() { StudioEventEmitterExtensions::Play(_emitter, _onShow); }
void UIElementAudio::OnClick() { StudioEventEmitterExtensions::Play(_emitter, _onClick); }

}  // namespace airport
