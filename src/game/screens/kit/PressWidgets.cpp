/*
 * Turns pointer events and button clicks into richer signals for four independent widgets. The
 * hold widgets only note the press in their pointer handlers and measure time in Update, while the
 * click counter uses a delayed coroutine that a further click cancels.
 */
#include "game/screens/kit/PressWidgets.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"

namespace airport {

namespace {
engine::ui::EventTrigger& TriggerOf(engine::GameObject& object) {
    // Reuses a trigger already on the object, so several widgets there can share one.
    auto* trigger = object.GetComponent<engine::ui::EventTrigger>();
    return trigger ? *trigger : *object.AddComponent<engine::ui::EventTrigger>();
}
}  // namespace

// ---- BooleanButton ----

engine::ui::Button* BooleanButton::Button() {
    // Looked up on demand, since SetCallback may come before the component is first enabled.
    if (!_button) _button = GetComponent<engine::ui::Button>();
    return _button;
}

void BooleanButton::Subscribe() {
    // Both SetCallback and OnEnable lead here; dropping the old listener first keeps one click
    // from emitting twice.
    Unsubscribe();
    if (!Button()) return;
    _listener = _button->onClick.AddListener([this] {
        if (_callback) OnClick.OnNext(_callback());
    });
}

void BooleanButton::Unsubscribe() {
    if (_listener && _button && engine::IsAlive(_button)) _button->onClick.RemoveListener(_listener);
    _listener = 0;
}

void BooleanButton::SetCallback(std::function<bool()> callback) {
    _callback = std::move(callback);
    Subscribe();
}

void BooleanButton::OnEnable() { Subscribe(); }
void BooleanButton::OnDisable() { Unsubscribe(); }

// ---- IncrementalButton ----

void IncrementalButton::Awake() {
    _button = GetComponent<engine::ui::Button>();
    auto& trigger = TriggerOf(*gameObject());
    trigger.AddListener(engine::ui::EventTriggerType::PointerDown, [this](const engine::ui::PointerEventData&) { OnPointerDown(); });
    trigger.AddListener(engine::ui::EventTriggerType::PointerUp, [this](const engine::ui::PointerEventData&) { OnPointerUp(); });
}

float IncrementalButton::Max() const {
    // A value given to SetMax wins over the settings, even when it is 0.
    if (_maxValue) return *_maxValue;
    return _settings ? _settings->DefaultMaxValue() : 0.0f;
}

void IncrementalButton::OnPointerDown() {
    if (_button && !_button->IsInteractable()) return;
    // Step indexes the thresholds without a check, so a hold must never start with an empty list.
    if (!_settings || _settings->Thresholds().empty()) return;
    _isHolding.SetValue(true);
    _timer = 0;
    _sinceTick = 0;
    _thresholdIndex = 0;
    _delayLeft = _settings->DelayOnStartHolding();
    OnIncrement.OnNext(_settings->Thresholds().front().IncrementValue());
}

void IncrementalButton::Update() {
    if (!_isHolding.Value() || !_settings) return;
    const float dt = engine::Time::DeltaTime();
    if (_delayLeft > 0) {
        // The frame that uses up the delay does nothing more, and its excess is not carried over.
        // With a 0.5 s delay and 0.2 s frames, three frames pass and the fourth starts the hold
        // time at 0.2.
        _delayLeft -= dt;
        return;
    }
    _timer += dt;
    _sinceTick += dt;
    // Ticks are sampled on frames: at most one step a frame.
    if (_sinceTick + 1e-6f < _settings->TickInterval()) return;
    // The excess is dropped here as well: at a 0.25 s interval and 0.1 s frames, a step comes
    // every third frame, 0.3 s apart.
    _sinceTick = 0;
    Step();
}

void IncrementalButton::Step() {
    if (_button && !_button->IsInteractable()) {
        StopHolding();
        return;
    }
    const auto& thresholds = _settings->Thresholds();
    // Hold times are all measured on the same clock, which is not reset between thresholds, and
    // must be exceeded. With 1 s for +1 and 3 s for +5, ticking each 0.25 s, the tick at 1.0 still
    // gives +1, the one at 1.25 gives +5, and the one at 3.25 ends the hold without an increment.
    if (_timer > thresholds[static_cast<size_t>(_thresholdIndex)].HoldTime()) {
        if (_thresholdIndex + 1 >= static_cast<int>(thresholds.size())) {
            if (_settings->SetToMaxOnLastThreshold()) OnMaxReached.OnNext(Max());
            StopHolding();
            return;
        }
        ++_thresholdIndex;
    }
    OnIncrement.OnNext(thresholds[static_cast<size_t>(_thresholdIndex)].IncrementValue());
}

// ---- ActOnHold ----

void ActOnHold::Awake() {
    auto& trigger = TriggerOf(*gameObject());
    trigger.AddListener(engine::ui::EventTriggerType::PointerDown, [this](const engine::ui::PointerEventData&) { OnPointerDown(); });
    trigger.AddListener(engine::ui::EventTriggerType::PointerUp, [this](const engine::ui::PointerEventData&) { OnPointerUp(); });
    trigger.AddListener(engine::ui::EventTriggerType::PointerExit, [this](const engine::ui::PointerEventData&) { OnPointerExit(); });
}

void ActOnHold::OnPointerDown() {
    _timer = 0;
    _pressedInsideObject = true;
}
void ActOnHold::OnPointerUp() {
    _pressedInsideObject = false;
    _timer = 0;
}
// Leaving the object cancels the press, so coming back with the finger still down does not resume
// it.
void ActOnHold::OnPointerExit() { OnPointerUp(); }

void ActOnHold::Update() {
    if (!_pressedInsideObject || engine::ui::Input::touchCount() == 0) return;
    // Tested before this frame's time is added: with a 1 s duration and 0.5 s frames, the action
    // runs on the fourth frame.
    if (_timer > _holdDuration) {
        // Cleared before the action so that one press runs it, or reports its absence, once.
        _pressedInsideObject = false;
        if (!_onHoldAction) {
            engine::Debug::Log("Please initialize ActOnHold on object " + gameObject()->Name());
            engine::Debug::LogException(engine::MissingReferenceException("ActOnHold on " + gameObject()->Name() + " has no action"), this);
            return;
        }
        _onHoldAction();
        return;
    }
    _timer += engine::Time::DeltaTime();
}

// ---- CustomClickController ----

void CustomClickController::Start() {
    TriggerOf(*gameObject()).AddListener(engine::ui::EventTriggerType::PointerClick, [this](const engine::ui::PointerEventData&) {
        if (button == PointerButton::Left) OnClick();
    });
}

engine::Routine CustomClickController::Delayed(engine::ui::UIEvent<>* event) {
    co_yield engine::WaitForSeconds{timeLimit};
    // Reset before the event, so a click made by a handler starts a new series.
    _clickCount = 0;
    event->Invoke();
}

void CustomClickController::OnClick() {
    ++_clickCount;
    // Cancels the pending outcome, or a double click would raise the single one too. With a 0.25 s
    // limit, clicks at 0 and 0.1 raise the double click at 0.35; a third at 0.2 cancels that and
    // raises the triple click at once.
    if (_delayedClick.IsRunning()) StopCoroutine(_delayedClick);
    if (_clickCount == 1) {
        onAtLeastOneClick.Invoke();
        _delayedClick = StartCoroutine(Delayed(&onSingleClick));
    } else if (_clickCount == 2) {
        _delayedClick = StartCoroutine(Delayed(&onDoubleClick));
    } else {
        _clickCount = 0;
        onTripleClick.Invoke();
    }
}

}  // namespace airport
