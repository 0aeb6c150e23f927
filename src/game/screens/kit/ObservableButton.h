#pragma once
// Button bases whose clicks reach OnClick while the component is enabled. The cooldown variant
// makes its button not interactable for `_cooldownDuration` seconds of game time after each
// click (its action is bound elsewhere on the same button).
#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class Button;
}

class ObservableButton : public engine::MonoBehaviour {
public:
    engine::ui::Button* Button() const { return button_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnClick() = 0;

private:
    engine::ui::Button* button_ = nullptr;
    int listener_ = 0;
    bool listening_ = false;
};

class ObservableButtonCooldown : public ObservableButton {
public:
    explicit ObservableButtonCooldown(float cooldownDuration = 1.0f) : _cooldownDuration(cooldownDuration) {}
    ~ObservableButtonCooldown() override { timer_.Dispose(); }
    float _cooldownDuration;

protected:
    void OnClick() override;
    void OnDestroy() override { timer_.Dispose(); }

private:
    rx::Disposable timer_;
};

}  // namespace airport
