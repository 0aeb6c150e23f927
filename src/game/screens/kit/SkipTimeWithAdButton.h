#pragma once
// The skip-time panel's rewarded-ad button: its origin is SkipTime; the panel sets its look
// (SetEnabled: enabled, the ad icon and the remaining-count badge with the ad skips left; not
// enabled, the icon and badge hidden and the reset countdown shown faded to 0.3; Disable: not
// clickable) and pays the skip on RewardedAdSeen.
#include <cstdint>
#include <string>

#include "game/screens/kit/ShowRewardedAdButton.h"

namespace airport {
namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

class SkipTimeWithAdButton : public ShowRewardedAdButton {
public:
    engine::GameObject* _skipButtonAdIcon = nullptr;
    engine::ui::Text* _skipButtonAdResetText = nullptr;
    engine::GameObject* _skipButtonAdRemaining = nullptr;
    engine::ui::Text* _skipButtonAdRemainingText = nullptr;

    void SetAdOrigin(AdOrigin origin) { SetOrigin(origin); }
    void SetEnabled(bool enabled, int32_t count, const std::string& text);
    void Disable();
    bool Enabled() const { return _enabled; }
    std::string TypeName() const override { return "SkipTimeWithAdButton"; }

protected:
    void Initialize() override { SetOrigin(AdOrigin::SkipTime); }

private:
    bool _enabled = false;
};

}  // namespace airport
