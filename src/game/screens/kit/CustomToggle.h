#pragma once
// A selectable toggle with its own group: clicked, it turns on (or off, when deselection is
// allowed); turned on, it tells its group, which turns the previous one off. Its look follows its
// state through an optional style selector (normal, selected, locked when not interactable).
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/ui/UIEvent.h"
#include "game/screens/kit/ButtonStyles.h"

namespace airport::engine::ui {
class Image;
class Text;
}  // namespace airport::engine::ui

namespace airport {

class CustomToggleGroup;

class CustomToggle : public engine::MonoBehaviour {
public:
    bool interactable = true;
    const UIButtonSelector* _buttonStyleSelector = nullptr;
    std::string _normal, _selected, _highlighted, _disabled;  // sprites
    engine::ui::Image* _image = nullptr;
    engine::ui::Image* _iconImage = nullptr;
    engine::ui::Text* _text = nullptr;
    bool _allowDeselect = false;
    engine::ui::UIEvent<bool> _onValueChanged;
    engine::ui::UIEvent<> _onSelected;

    engine::ui::UIEvent<bool>& OnValueChanged() { return _onValueChanged; }
    engine::ui::UIEvent<>& OnSelected() { return _onSelected; }
    CustomToggleGroup* ToggleGroup() const { return _toggleGroup; }
    void SetToggleGroup(CustomToggleGroup* group) { _toggleGroup = group; }
    bool Selected() const { return _isSelected; }
    bool Interactable() const { return interactable; }
    void SetSelected(bool value, bool notifyListeners);
    void SetInteractable(bool value);
    void RefreshVisualState();
    // Pointer events (the event system's click and exit reach them through an event trigger).
    void OnPointerClick();
    void OnPointerExit();
    void OnPointerEnter() {}
    void OnDeselect();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    std::string TypeName() const override { return "CustomToggle"; }

private:
    friend class CustomToggleGroup;
    void ApplyStyle(const UIButtonStyle& style);
    CustomToggleGroup* _toggleGroup = nullptr;
    bool _isSelected = false;
    bool _lastInteractable = true;
};

class CustomToggleGroup : public engine::MonoBehaviour {
public:
    CustomToggle* _firstSelected = nullptr;

    void Start() override;
    void Refresh();
    void ResetDefaultSelected(bool notifyListeners);
    // The toggle now on: the previous one (another, interactable) is turned off.
    void SetCurrentlySelected(CustomToggle* value);
    void DeselectEverything();
    CustomToggle* CurrentSelected() const { return _currentSelectedToggle; }
    const std::vector<CustomToggle*>& Toggles() const { return _toggles; }
    std::string TypeName() const override { return "CustomToggleGroup"; }

private:
    CustomToggle* _currentSelectedToggle = nullptr;
    std::vector<CustomToggle*> _toggles;
};

}  // namespace airport
