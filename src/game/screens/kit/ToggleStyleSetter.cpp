/*
 * Restyles a toggle from two inputs that arrive differently: on and off through a listener held
 * while enabled, interactable by a comparison each frame. Both paths end in UpdateStyle.
 */
#include "game/screens/kit/ToggleStyleSetter.h"

#include "engine/ui/Selectable.h"

namespace airport {

void ToggleStyleSetter::OnEnable() {
    _toggle = GetComponent<engine::ui::Toggle>();
    if (!_toggle) return;
    _listener = _toggle->onValueChanged.AddListener([this](bool isOn) { UpdateStyle(isOn); });
    // Recorded before the refresh so that Update does not apply the same state again.
    _lastInteractable = _toggle->interactable;
    Refresh();
}

void ToggleStyleSetter::OnDisable() {
    if (_toggle) _toggle->onValueChanged.RemoveListener(_listener);
}

void ToggleStyleSetter::Update() {
    if (!_toggle || _toggle->interactable == _lastInteractable) return;
    _lastInteractable = _toggle->interactable;
    Refresh();
}

void ToggleStyleSetter::Refresh() {
    if (_toggle) UpdateStyle(_toggle->isOn());
}

void ToggleStyleSetter::UpdateStyle(bool isOn) {
    if (!_style) return;
    // Locked wins over on and off.
    if (_toggle && !_toggle->interactable) SetState(&_style->locked);
    else SetState(isOn ? &_style->selected : &_style->normal);
}

void ToggleStyleSetter::SetState(const UIButtonStyle* buttonStyle) {
    // Points into the selector in _style, which must therefore outlive its use here.
    _currentStyle = buttonStyle;
    if (buttonStyle) ApplyButtonStyle(*buttonStyle, _background, _icon, _text);
}

}  // namespace airport
