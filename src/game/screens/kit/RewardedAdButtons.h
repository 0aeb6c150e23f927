#pragma once
// The rewarded-ad buttons of the fuel delivery and of the construction speed-up. Each shows the
// ads left in its period and, after "-", the time the next ad removes; each refuses a click (false,
// no ad) once its period's ads are used up, or when its list of values is empty. The owning screen
// grants the reward on RewardedAdSeen, which fires once for a completed ad only.
#include <cstdint>
#include <optional>
#include <string>

#include "game/screens/kit/ShowRewardedAdButton.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class Text;
}

// The ads-left widget on an ad button: the amount, hidden below 1.
struct AdsLeft {
    engine::ui::Text* _adsLeftAmountText = nullptr;
    void UpdateAdsLeft(int32_t adsAmount);
};

class SkipFuelRefillTimeWithAdButton : public ShowRewardedAdButton {
public:
    AdsLeft _adsLeft;
    engine::ui::Text* _timeText = nullptr;

    // Refused when "fuel_ad_current_count" has reached the list's length.
    bool OnClick() override;
    // The ads left (list length − count) and the time of the next ad, or no time when none is left.
    void UpdateAdsLeft();
    void SetAdOrigin(AdOrigin origin) { SetOrigin(origin); }
    // "-" + "{0:D2}min", or "{0:D2}min {1:D2}s" when the seconds are not 0 (hours not shown).
    static std::string TimeText(int32_t seconds);
    std::string TypeName() const override { return "SkipFuelRefillTimeWithAdButton"; }
};

class SpeedUpBuildableWithAdButton : public ShowRewardedAdButton {
public:
    AdsLeft _adsLeft;
    engine::ui::Text* _timeText = nullptr;

    // Refused when today's count has reached the list's length.
    bool OnClick() override;
    // Hides the button's object once today's ads are used up; else shows it with the ads left and
    // "-" + the time the next ad removes.
    void UpdateAdsLeft(int32_t adsSeenToday);
    void SetAdOrigin(AdOrigin origin) { SetOrigin(origin); }
    std::string TypeName() const override { return "SpeedUpBuildableWithAdButton"; }
    ~SpeedUpBuildableWithAdButton() override { _seen.Dispose(); }

protected:
    // Follows today's count once the game is ready and the ads library is initialised.
    void Update() override;
    void OnDestroy() override { _seen.Dispose(); }

private:
    rx::Disposable _seen;
    bool _following = false;
};

}  // namespace airport
