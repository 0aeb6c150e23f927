#pragma once
// The sounds of UI controls and elements, each through an emitter on the same object: a button's
// clicks (the emitter's own event), a boolean button's success and failure, an incremental
// button's increments, a toggle's on and off, and a world-anchored element's showing and clicks.
#include "game/scene/views/audio/StudioEventEmitter.h"
#include "rx/CompositeDisposable.h"

namespace airport {

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui
class BooleanButton;
class IncrementalButton;

// Plays its own event at each click of the button on its object.
class ButtonEventEmitter : public StudioEventEmitter {
public:
    engine::ui::Button* _button = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int listener_ = 0;
};

// Plays its own event at each increment the incremental button publishes (held ones too).
class IncrementalButtonEventEmitter : public StudioEventEmitter {
public:
    IncrementalButton* _button = nullptr;

protected:
    void Start() override;
};

class BooleanButtonEventEmitter : public engine::MonoBehaviour {
public:
    EventReference _successEvent;
    EventReference _failureEvent;

protected:
    void Awake() override;

private:
    BooleanButton* _button = nullptr;
    StudioEventEmitter* _emitter = nullptr;
};

class ToggleEventEmitter : public engine::MonoBehaviour {
public:
    enum class TriggerEvent { OnValueChanged = 0, OnClick = 1 };
    TriggerEvent _triggerEvent = TriggerEvent::OnValueChanged;
    EventReference _toggleOnEvent;
    EventReference _toggleOffEvent;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayFor(bool value);
    engine::ui::Toggle* _toggle = nullptr;
    StudioEventEmitter* _emitter = nullptr;
    int listener_ = 0;
    bool listensToClicks_ = false;
};

// A world-anchored element's sounds: becoming visible plays _onShow (hiding plays nothing); each
// click of the button on its object plays _onClick.
class UIElementAudio : public engine::MonoBehaviour {
public:
    EventReference _onClick;
    EventReference _onShow;

    void OnElementOpen();
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    StudioEventEmitter* _emitter = nullptr;
    engine::ui::Button* _button = nullptr;
    int listener_ = 0;
};

}  // namespace airport
