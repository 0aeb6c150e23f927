#pragma once
// Gives an engine toggle the look of its state: the selected style while on, the normal one while
// off, the locked one while not interactable (watched every frame, applied on change).
#include "engine/MonoBehaviour.h"
#include "game/screens/kit/ButtonStyles.h"

namespace airport::engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace airport::engine::ui

namespace airport {

class ToggleStyleSetter : public engine::MonoBehaviour {
public:
    engine::ui::Image* _background = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _text = nullptr;
    const UIButtonSelector* _style = nullptr;

    engine::ui::Image* Icon() const { return _icon; }
    const UIButtonSelector* Style() const { return _style; }
    const UIButtonStyle* CurrentStyle() const { return _currentStyle; }
    void Refresh();
    virtual void UpdateStyle(bool isOn);
    void SetState(const UIButtonStyle* buttonStyle);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::string TypeName() const override { return "ToggleStyleSetter"; }

private:
    engine::ui::Toggle* _toggle = nullptr;
    const UIButtonStyle* _currentStyle = nullptr;
    int _listener = 0;
    bool _lastInteractable = true;
};

}  // namespace airport
