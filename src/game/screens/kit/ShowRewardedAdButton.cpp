#include "game/screens/kit/ShowRewardedAdButton.h"

#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/services/shop/VeilmarkAdManager.h"

namespace airport {

void ShowRewardedAdButton::Awake() {
    _button = GetComponent<BooleanButton>();
    if (!_button) _button = gameObject()->AddComponent<BooleanButton>();
    _button->SetCallback([this] { return OnClick(); });
    Initialize();
}

bool ShowRewardedAdButton::OnClick() {
    _rewardGranted = false;
    if (engine::ui::Button* button = _button ? _button->Button() : nullptr) button->interactable = false;
    engine::Ref<ShowRewardedAdButton> self(this);
    VeilmarkAdManager::PlayRewardAd(
        _adOrigin,
        [self] {
            if (ShowRewardedAdButton* button = self.Get()) button->GrantReward();
        },
        [self] {
            ShowRewardedAdButton* button = self.Get();
            if (engine::ui::Button* engineButton = button && button->_button ? button->_button->Button() : nullptr) engineButton->interactable = true;
        });
    return true;
}

void ShowRewardedAdButton::GrantReward() {
    if (engine::ui::Button* button = _button ? _button->Button() : nullptr) button->interactable = true;
    _rewardedAdSeen.OnNext(rx::Unit{});
    _rewardGranted = true;
}

}  // namespace airport
