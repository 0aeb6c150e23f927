/*
 * Gates rewarded ads behind a per-period count and keeps two labels in step with it: the ads left
 * and the time the next ad removes. Both buttons compare the count seen with the length of a list
 * of values before passing the click to ShowRewardedAdButton. The fuel button refreshes its labels
 * when UpdateAdsLeft is called; the construction button subscribes to today's count and is driven
 * by it.
 */
#include "game/screens/kit/RewardedAdButtons.h"

#include <cstdio>

#include "base/TimeSpan.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/AdConfig.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/shop/VeilmarkAdManager.h"

namespace airport {
namespace {


void SetTime(engine::ui::Text* text, const std::string& value) {
    if (!text) return;
    text->SetText(value);
    text->gameObject()->SetActive(!value.empty());
}

}  // namespace

void AdsLeft::UpdateAdsLeft(int32_t adsAmount) {
    if (!_adsLeftAmountText) return;
    _adsLeftAmountText->gameObject()->SetActive(adsAmount >= 1);
    if (adsAmount >= 1) _adsLeftAmountText->SetText(std::to_string(adsAmount));
}

// ---- The fuel delivery's button ----

std::string SkipFuelRefillTimeWithAdButton::TimeText(int32_t seconds) {
    // Whole hours drop out: 3725 s is 62 min, 62 % 60 is 2 and the rest is 5, giving "-02min 05s".
    const int32_t minutes = (seconds / 60) % 60;
    const int32_t rest = seconds % 60;
    char text[32];
    if (rest == 0)
        std::snprintf(text, sizeof text, "-%02dmin", minutes);
    else
        std::snprintf(text, sizeof text, "-%02dmin %02ds", minutes, rest);
    return text;
}

bool SkipFuelRefillTimeWithAdButton::OnClick() {
    const int32_t count = VeilmarkAdManager::FuelAdCurrentCount();
    if (count >= VeilmarkAdManager::FuelAdValueCount()) return false;
    ShowRewardedAdButton::OnClick();
    // The count was read before the ad was requested, so this ad is still among those left: 5
    // values and a count of 2 show 3.
    _adsLeft.UpdateAdsLeft(VeilmarkAdManager::FuelAdValueCount() - count);
    return true;
}

void SkipFuelRefillTimeWithAdButton::UpdateAdsLeft() {
    const int32_t count = VeilmarkAdManager::FuelAdCurrentCount();
    _adsLeft.UpdateAdsLeft(VeilmarkAdManager::FuelAdValueCount() - count);
    const std::optional<int32_t> seconds = VeilmarkAdManager::FuelAdSeconds(count);
    SetTime(_timeText, seconds ? TimeText(*seconds) : std::string());
}

// ---- The construction speed-up's button ----

bool SpeedUpBuildableWithAdButton::OnClick() {
    if (VeilmarkAdManager::BuildableAdsSeenToday().Value() >= VeilmarkAdManager::BuildableAdValueCount()) return false;
    return ShowRewardedAdButton::OnClick();
}

void SpeedUpBuildableWithAdButton::UpdateAdsLeft(int32_t adsSeenToday) {
    const int32_t count = VeilmarkAdManager::BuildableAdValueCount();
    const bool left = adsSeenToday < count;
    // Hiding the object does not end the subscription, which lasts until destruction, so a later
    // count below the limit shows the button again.
    gameObject()->SetActive(left);
    _adsLeft.UpdateAdsLeft(count - adsSeenToday);
    const std::optional<int32_t> seconds = left ? VeilmarkAdManager::NextBuildableAdSeconds() : std::nullopt;
    // Without a time the empty string makes SetTime hide the label.
    SetTime(_timeText, seconds ? "-" + Utils::FormatTime(TimeSpan::FromSeconds(*seconds), true, true, true, false) : std::string());
}

void SpeedUpBuildableWithAdButton::Update() {
    // Tried again each frame until both flags are true; _following then keeps a second
    // subscription from being made.
    if (_following || !GameInitializationStatus::GameReady().Value() || !Pelkin::AdsManager::Initialized().Value()) return;
    _following = true;
    engine::Ref<SpeedUpBuildableWithAdButton> self(this);
    _seen = VeilmarkAdManager::BuildableAdsSeenToday().Subscribe([self](const int32_t& seen) {
        if (SpeedUpBuildableWithAdButton* button = self.Get()) button->UpdateAdsLeft(seen);
    });
}

}  // namespace airport
