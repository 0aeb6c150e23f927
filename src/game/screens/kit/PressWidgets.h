#pragma once
// Buttons that do more than click: one that reports a computed boolean, one that repeats
// increments at rising rates while held, an action after a long hold, and a counter of single,
// double and triple clicks.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"
#include "engine/ScriptableObject.h"
#include "engine/ui/UIEvent.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport::engine::ui {
class Button;
}

namespace airport {

// Emits the callback's result at each click; clicks while no callback is set are ignored.
class BooleanButton : public engine::MonoBehaviour {
public:
    rx::Subject<bool> OnClick;
    engine::ui::Button* Button();
    void SetCallback(std::function<bool()> callback);
    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "BooleanButton"; }

private:
    void Subscribe();
    void Unsubscribe();
    engine::ui::Button* _button = nullptr;
    std::function<bool()> _callback;
    int _listener = 0;
};

struct IncrementThreshold {
    float _holdTime = 0;
    float _incrementValue = 1;
    float HoldTime() const { return _holdTime; }
    float IncrementValue() const { return _incrementValue; }
};

class IncrementalButtonSettings : public engine::ScriptableObject {
public:
    float _tickInterval = 0.25f;
    float _delayOnStartHolding = 0.5f;
    bool _setToMaxOnLastThreshold = false;
    float _defaultMaxValue = 0;
    std::vector<IncrementThreshold> _thresholds;
    float TickInterval() const { return _tickInterval; }
    float DelayOnStartHolding() const { return _delayOnStartHolding; }
    bool SetToMaxOnLastThreshold() const { return _setToMaxOnLastThreshold; }
    float DefaultMaxValue() const { return _defaultMaxValue; }
    const std::vector<IncrementThreshold>& Thresholds() const { return _thresholds; }
};

// Press and hold: one increment at once, none during the initial delay, then one step each tick;
// a threshold's hold time (counted from the end of the delay) passed moves to the next, faster
// one, and the last one passed reaches the maximum. The listener applies and clamps.
class IncrementalButton : public engine::MonoBehaviour {
public:
    const IncrementalButtonSettings* _settings = nullptr;
    rx::Subject<float> OnIncrement;
    rx::Subject<float> OnMaxReached;

    float Max() const;
    void SetMax(float value) { _maxValue = value; }
    void StopHolding() { _isHolding.SetValue(false); }
    const rx::ReactiveProperty<bool>& IsHolding() const { return _isHolding; }
    void OnPointerDown();
    void OnPointerUp() { StopHolding(); }

    void Awake() override;
    void Update() override;
    std::string TypeName() const override { return "IncrementalButton"; }

private:
    void Step();
    engine::ui::Button* _button = nullptr;
    float _timer = 0;
    float _delayLeft = 0;
    float _sinceTick = 0;
    int _thresholdIndex = 0;
    std::optional<float> _maxValue;
    rx::ReactiveProperty<bool> _isHolding{false};
};

// Runs its action once when pressed inside the object and held for the hold duration.
class ActOnHold : public engine::MonoBehaviour {
public:
    float _holdDuration = 1.0f;
    void SetAction(std::function<void()> onHoldAction) { _onHoldAction = std::move(onHoldAction); }
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();
    void Awake() override;
    void Update() override;
    std::string TypeName() const override { return "ActOnHold"; }

private:
    bool _pressedInsideObject = false;
    float _timer = 0;
    std::function<void()> _onHoldAction;
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// Tells a single click from a double and a triple one: a first click raises onAtLeastOneClick at
// once and a single click timeLimit later, unless a second comes first (a double click then, a
// timeLimit after it), and a third raises the triple click at once.
class CustomClickController : public engine::MonoBehaviour {
public:
    float timeLimit = 0.25f;
    PointerButton button = PointerButton::Left;
    engine::ui::UIEvent<> onAtLeastOneClick, onSingleClick, onDoubleClick, onTripleClick;

    void Start() override;
    // One click of the configured button (the event system's taps are the left button's).
    void OnClick();
    int ClickCount() const { return _clickCount; }
    std::string TypeName() const override { return "CustomClickController"; }

private:
    engine::Routine Delayed(engine::ui::UIEvent<>* event);
    int _clickCount = 0;
    engine::Coroutine _delayedClick;
};

}  // namespace airport
