#pragma once
// The base of most of the game's buttons: at creation it takes the engine button of its object
// and listens to its clicks with OnClick; when destroyed it takes every listener it added off the
// button again. BaseToggle does the same with the engine toggle and OnValueChanged.
#include <functional>
#include <vector>

#include "engine/MonoBehaviour.h"

namespace airport::engine::ui {
class Button;
class Toggle;
}  // namespace airport::engine::ui

namespace airport::Orvelle {

class BaseButton : public engine::MonoBehaviour {
public:
    engine::ui::Button* Button() const { return button_; }
    void AddListener(std::function<void()> listener);

protected:
    virtual void OnClick() = 0;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ui::Button* button_ = nullptr;
    std::vector<int> listeners_;
};

class BaseToggle : public engine::MonoBehaviour {
public:
    engine::ui::Toggle* Toggle() const { return toggle_; }
    void AddListener(std::function<void(bool)> listener);
    // Sets the toggle; its listeners run only when notify and the value changes.
    void SetOn(bool isOn, bool notify = true);
    // Flips the toggle, running its listeners.
    void Trigger();

protected:
    virtual void OnValueChanged(bool value) = 0;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ui::Toggle* toggle_ = nullptr;
    std::vector<int> listeners_;
};

}  // namespace airport::Orvelle
