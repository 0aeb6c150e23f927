#pragma once
// The skip-time panel's rewarded-ad button, in its least form: its origin is SkipTime, the panel
// sets its look (SetEnabled: the ad icon and the ad skips left when enabled, the reset countdown
// faded when not; Disable: not clickable) and pays the skip on RewardedAdSeen. The ads' own
// allowance and cooldown per origin come with the rewarded-ad buttons' completion.
#include <cstdint>
#include <string>

#include "game/screens/kit/ShowRewardedAdButton.h"

namespace airport {
namespace engine::ui {
class Text;
}

class SkipTimeWithAdButton : public ShowRewardedAdButton {
public:
    engine::ui::Text* _text = nullptr;
    engine::ui::Text* _countText = nullptr;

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
