#pragma once
// The controls a player taps: a button (click), a toggle (on or off, optionally in a group where
// one is on) and a slider (a value between two bounds). Each is interactable only while its own
// flag and the canvas groups above it allow.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace airport::engine::ui {

class Selectable : public Behaviour {
public:
    bool interactable = true;
    // Own flag, active and enabled, and every canvas group above interactable.
    bool IsInteractable() const;
};

class Button : public Selectable {
public:
    UIEvent<> onClick;
    // A tap as the event system delivers it: runs onClick when interactable. True when it ran.
    bool Press();
    std::string TypeName() const override { return "Button"; }
};

class ToggleGroup;
class Graphic;
class RectTransform;

class Toggle : public Selectable {
public:
    ~Toggle() override;
    UIEvent<bool> onValueChanged;
    // Each tap delivered to the toggle, after the flip it made (none when it stays on in its
    // group, or is not interactable): a click is heard even when the value does not change.
    UIEvent<> onPointerClick;
    // The mark shown while on (its renderer alpha follows the state); null for none.
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    bool isOn() const { return isOn_; }
    // Sets the state; listeners run when it changed.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    // A tap: flips the state when interactable (a toggle of a group that does not allow all off
    // stays on), then tells onPointerClick. True when interactable.
    bool Press();
    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* group);
    std::string TypeName() const override { return "Toggle"; }

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
    Ref<Graphic> graphic_;
};

class ToggleGroup : public Behaviour {
public:
    ~ToggleGroup() override;
    bool allowSwitchOff = false;
    bool AnyTogglesOn() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    std::string TypeName() const override { return "ToggleGroup"; }

private:
    friend class Toggle;
    std::vector<Toggle*> toggles_;
};

class Slider : public Selectable {
public:
    UIEvent<float> onValueChanged;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Left to right: the fill spans from the left edge to the value, the handle sits at it.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
    std::string TypeName() const override { return "Slider"; }

    // Puts the fill and the handle where the value says (done at each change of value).
    void UpdateVisuals();

private:
    void Set(float value, bool notify);
    float value_ = 0.0f;
};

}  // namespace airport::engine::ui
