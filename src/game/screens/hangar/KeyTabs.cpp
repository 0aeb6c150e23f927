/*
 * Tab buttons write a shared text key and tab views redraw from it, so neither side refers to the
 * other. A view subscribes in OnEnable, lets go in OnDisable, and leaves the visible effect to
 * Refresh. ToggleScreenElement works apart from the key.
 */
#include "game/screens/hangar/KeyTabs.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"

namespace airport {

void ToggleSelectedKeyTab::OnClick() {
    if (!_activeTabKey) return;
    // With the button's key "a", a tap while "a" is active writes the empty text, and a tap while
    // "b" is active writes "a".
    _activeTabKey->SetValue(IsSelected(_activeTabKey->Value()) ? std::string() : _setKeyValue);
}

void TabSelectionView::OnEnable() {
    if (!_activeTabKey) return;
    _following = _activeTabKey->Property.Subscribe([this](const std::string& key) { Refresh(IsSelected(key)); });
}

void ShowOnKeyTabSelection::Refresh(bool selected) {
    if (_toShow) _toShow->SetActive(selected);
}

void SwapSkinOnKeyTabSelection::Refresh(bool selected) {
    if (_selectedImage) {
        _selectedImage->sprite = selected ? _selectedSprite : _unselectedSprite;
        if (_colorSelectedSprite) _selectedImage->color = selected ? _selectedColor : engine::Color::white;
    }
    if (_selectedIconImage) {
        // White leaves the icon's sprite untinted. The selected tint does not depend on
        // _colorSelectedSprite.
        if (!selected) _selectedIconImage->color = engine::Color::white;
        else _selectedIconImage->color = _iconNormalSelectedColor ? _selectedColor : _selectedIconColor;
    }
}

void ToggleScreenElement::OnToggle(bool isOn) {
    (void)isOn;  // the screen's own state decides, not the toggle's
    if (!_screenElement) return;
    if (_screenElement->IsInStack().Value()) _screenElement->Close();
    else _screenElement->Open(_layer);
}

void ToggleScreenElement::OnEnable() {
    if (!_toggle) return;
    _listener = _toggle->onValueChanged.AddListener([this](bool isOn) { OnToggle(isOn); });
    _listening = true;
    OnToggle(_toggle->isOn());
}

void ToggleScreenElement::OnDisable() {
    // The flag prevents removing a listener that OnEnable never added, as when no toggle was set
    // then.
    if (_listening && _toggle) _toggle->onValueChanged.RemoveListener(_listener);
    _listening = false;
}

}  // namespace airport
