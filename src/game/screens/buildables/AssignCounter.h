#pragma once
// The numeric stepper of the buildable popups: a whole-number value between bounds, a minus and a
// plus button (each in its active or inactive style), and optionally a text field the player
// types the value into. A step down may be refused by a predicate (the trucks it would release
// are busy): the refusal's action runs instead. FuelAssignCounter steps by the press-and-hold
// buttons on its plus and minus instead of plain clicks.
#include <functional>
#include <string>

#include "engine/MonoBehaviour.h"
#include "game/data/config/UIButtonStyle.h"
#include "rx/CompositeDisposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

class IncrementalButton;

class AssignCounter : public engine::MonoBehaviour {
public:
    engine::ui::Text* _valueText = nullptr;
    bool _editable = true;
    engine::ui::InputField* _valueInputField = nullptr;  // optional
    engine::ui::Button* _minus = nullptr;
    engine::ui::Button* _plus = nullptr;
    UIButtonStyle _activeButtonStyle;
    UIButtonStyle _inactiveButtonStyle{{}, {0.35f, 0.36f, 0.4f, 1}, {0.6f, 0.6f, 0.62f, 1}};
    float _min = 0;
    float _max = 0;
    float _increment = 1;

    ~AssignCounter() override;

    // Bounds and step stored, the value set to `current` as it is (not clamped), display refreshed.
    virtual void Initialize(float min, float max, float current, float increment);
    void SetCurrent(float value);
    // value = min(value + step, _max).
    void Increase(float step);
    // value = max(value − step, _min) when no predicate is set or it answers true; else the
    // refusal's action (when set) and nothing more.
    void Decrease(float step);
    void SetCanDecreaseCallback(std::function<bool()> predicate) { _canDecrease = std::move(predicate); }
    void SetUnassignFailedCallback(std::function<void()> action) { _onUnassignFailed = std::move(action); }
    const rx::IReadOnlyReactiveProperty<float>& CurrentValue() const { return _currentValue; }
    // "{0:n0}" of the value.
    virtual std::string GetFormattedCount() const;
    // The text field's handler: empty gives 0; a text that is not a whole number is ignored; a
    // number is clamped to 0 .. _max (digits beyond 64 bits give the bound of their sign), written
    // back into the field without a new change, and becomes the value.
    void ValidateInput(const std::string& text);

    bool CanIncrease() const { return _currentValue.Value() < _max; }
    bool CanDecrease() const { return _currentValue.Value() > _min; }
    std::string TypeName() const override { return "AssignCounter"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The enable step's subscriptions, ended on disable.
    virtual void SubscribeButtons();
    void RefreshDisplay();

    rx::ReactiveProperty<float> _currentValue{0.0f};
    rx::CompositeDisposable _enabledSubscriptions;

private:
    std::function<bool()> _canDecrease;
    std::function<void()> _onUnassignFailed;
    rx::Disposable _inputSubscription;
    bool _started = false;
};

// The counter on two press-and-hold buttons: each increment they emit is a step, and a hold that
// runs through its last threshold jumps to the maximum (plus) or to 0 (minus).
class FuelAssignCounter : public AssignCounter {
public:
    // The hold buttons get `max` as their maximum too.
    void Initialize(float min, float max, float current, float increment) override;
    // The hold buttons on the plus and the minus, looked up at first use.
    IncrementalButton* IncrementalAdd();
    IncrementalButton* IncrementalRemove();
    std::string TypeName() const override { return "FuelAssignCounter"; }

protected:
    void SubscribeButtons() override;

private:
    IncrementalButton* _incrementAdd = nullptr;
    IncrementalButton* _incrementRemove = nullptr;
};

}  // namespace airport
