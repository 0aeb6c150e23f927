/*
 * Keeps a toggle's selected state and look, and has a group turn off the previous toggle when
 * another comes on. Clicks, SetSelected and OnDeselect change the state and end in
 * RefreshVisualState, which reports a selected toggle to its group; the group then clears and
 * refreshes the one before. A toggle knows its group only after the group's Start has run. Value
 * listeners are called before the state changes.
 */
#include "game/screens/kit/CustomToggle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace airport {

void ApplyButtonStyle(const UIButtonStyle& style, engine::ui::Image* background, engine::ui::Image* icon, engine::ui::Text* text) {
    if (background) {
        background->sprite = style.sprite;
        background->color = style.buttonColor;
    }
    if (icon) icon->color = style.textColor;
    if (text) text->color = style.textColor;
}

void CustomToggle::Awake() {
    auto* trigger = GetComponent<engine::ui::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<engine::ui::EventTrigger>();
    trigger->AddListener(engine::ui::EventTriggerType::PointerClick, [this](const engine::ui::PointerEventData&) { OnPointerClick(); });
    trigger->AddListener(engine::ui::EventTriggerType::PointerExit, [this](const engine::ui::PointerEventData&) { OnPointerExit(); });
    _lastInteractable = interactable;
    // Only the style is set here, with no event; the full refresh comes with OnEnable.
    if (_buttonStyleSelector) ApplyStyle(interactable ? _buttonStyleSelector->normal : _buttonStyleSelector->locked);
}

void CustomToggle::OnEnable() { RefreshVisualState(); }

void CustomToggle::Update() {
    // Catches code that writes the public field directly. SetInteractable updates the remembered
    // value itself, so its change is not refreshed twice.
    if (interactable == _lastInteractable) return;
    _lastInteractable = interactable;
    RefreshVisualState();
}

void CustomToggle::ApplyStyle(const UIButtonStyle& style) { ApplyButtonStyle(style, _image, _iconImage, _text); }

void CustomToggle::OnPointerClick() {
    if (!interactable) return;
    if (_isSelected) {
        if (!_allowDeselect) return;
        // A listener that reads Selected() during this call still gets the old value.
        _onValueChanged.Invoke(false);
        _isSelected = false;
    } else {
        _onValueChanged.Invoke(true);
        _isSelected = true;
    }
    RefreshVisualState();
}

void CustomToggle::OnPointerExit() {
    if (interactable) RefreshVisualState();
}

// Ignored while not interactable, even when called from code. Setting the value it already has
// calls no value listener but still refreshes, so a selected toggle raises _onSelected again.
void CustomToggle::SetSelected(bool value, bool notifyListeners) {
    if (!interactable) return;
    if (value != _isSelected && notifyListeners) _onValueChanged.Invoke(value);
    _isSelected = value;
    RefreshVisualState();
}

void CustomToggle::OnDeselect() {
    if (!interactable) return;
    if (_isSelected) _onValueChanged.Invoke(false);
    _isSelected = false;
    RefreshVisualState();
}

void CustomToggle::SetInteractable(bool value) {
    interactable = value;
    _lastInteractable = value;
    RefreshVisualState();
}

void CustomToggle::RefreshVisualState() {
    // Without a style selector, a toggle that is not interactable still takes this branch when
    // selected. The event below is raised at each refresh of a selected toggle, OnEnable included,
    // not just when it turns on.
    if ((interactable || !_buttonStyleSelector) && _isSelected) {
        if (_toggleGroup) _toggleGroup->SetCurrentlySelected(this);
        if (_image) _image->sprite = _selected;
        // Runs after the line that sets _selected, so the style's sprite replaces it.
        if (_buttonStyleSelector) ApplyStyle(_buttonStyleSelector->selected);
        _onSelected.Invoke();
        return;
    }
    if (_buttonStyleSelector) ApplyStyle(interactable ? _buttonStyleSelector->normal : _buttonStyleSelector->locked);
}

void CustomToggleGroup::Start() {
    _toggles = gameObject()->GetComponentsInChildren<CustomToggle>(true);
    for (CustomToggle* toggle : _toggles) toggle->SetToggleGroup(this);
    // Comes after the loop, because the first selection must find its group to be recorded as
    // current.
    ResetDefaultSelected(false);
}

void CustomToggleGroup::Refresh() {
    for (CustomToggle* toggle : _toggles) toggle->RefreshVisualState();
}

void CustomToggleGroup::ResetDefaultSelected(bool notifyListeners) {
    if (!_firstSelected || std::find(_toggles.begin(), _toggles.end(), _firstSelected) == _toggles.end()) return;
    if (!_firstSelected->interactable) return;
    _firstSelected->SetSelected(true, notifyListeners);
}

void CustomToggleGroup::SetCurrentlySelected(CustomToggle* value) {
    CustomToggle* previous = _currentSelectedToggle;
    // Recorded before the previous toggle is refreshed, so the group already names the new one
    // when listeners run.
    _currentSelectedToggle = value;
    if (!previous || previous == value || !previous->interactable) return;
    if (previous->_isSelected) previous->_onValueChanged.Invoke(false);
    // Must be cleared before the refresh: a toggle still selected would report itself to the group
    // and take the selection back.
    previous->_isSelected = false;
    previous->RefreshVisualState();
}

void CustomToggleGroup::DeselectEverything() {
    for (CustomToggle* toggle : _toggles) {
        if (!toggle->interactable) continue;
        if (toggle->_isSelected) toggle->_onValueChanged.Invoke(false);
        toggle->_isSelected = false;
        toggle->RefreshVisualState();
    }
    _currentSelectedToggle = nullptr;
}

}  // namespace airport
