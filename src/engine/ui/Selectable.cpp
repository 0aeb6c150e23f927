/*
 * Implements what taps and value changes do to buttons, toggles and sliders. Toggle and
 * ToggleGroup hold raw pointers to each other, and SetGroup and the two destructors keep both
 * sides in step. Changes of a toggle's or slider's value go through its Set, which returns early
 * when nothing changes, then stores the value, updates the visuals and notifies last, so listeners
 * see the finished state.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && EffectiveGroupState(*this).interactable;
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

Toggle::~Toggle() { SetGroup(nullptr); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) std::erase(group_->toggles_, this);
    group_ = group;
    if (group_) {
        group_->toggles_.push_back(this);
        if (isOn_)
            for (Toggle* other : group_->toggles_)
                if (other != this && other->isOn_) other->Set(false, true);
    }
}

bool Toggle::Press() {
    // Read once before the flip, because a listener run by Set could change it. The result tells
    // whether the tap was accepted.
    const bool interactable = IsInteractable();
    if (interactable && !(isOn_ && group_ && !group_->allowSwitchOff)) Set(!isOn_, true);
    onPointerClick.Invoke();
    return interactable;
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    // Applied here as well because Set does nothing when the state is unchanged, which would leave
    // a new mark with the wrong alpha.
    if (graphic) graphic->rendererAlpha = isOn_ ? 1.0f : 0.0f;
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    isOn_ = value;
    if (Graphic* mark = graphic_.Get()) mark->rendererAlpha = value ? 1.0f : 0.0f;
    // Turning one on in a group turns the others off, each telling its own listeners.
    if (value && group_)
        for (Toggle* other : std::vector<Toggle*>(group_->toggles_))
            if (other != this && other->isOn_) other->Set(false, notify);
    if (notify) onValueChanged.Invoke(value);
}

ToggleGroup::~ToggleGroup() {
    // Clears the back pointers, so a toggle that outlives its group does not reach into it from
    // its own destructor.
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. Reversed bounds work: from 10 to 0, a value of 2.5 gives
    // -7.5 / -10 = 0.75.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::Set(float value, bool notify) {
    // std::clamp needs its low bound first, and minValue may be the larger one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {t, 1};
        fill->sizeDelta = {0, 0};
        fill->anchoredPosition = {0, 0};
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {t, 0};
        handle->anchorMax = {t, 1};
        handle->anchoredPosition = {0, 0};
    }
}

}  // namespace airport::engine::ui
