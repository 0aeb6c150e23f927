#pragma once
// The base of the buttons that play a rewarded ad: at creation it binds the BooleanButton of its
// object to OnClick and runs Initialize. The base OnClick plays a rewarded ad for the button's
// origin and gives true: "ad_button_clicked" first, the button unclickable until the ad closes,
// fails or is not eligible; "ad_displayed" and "ad_clicked" as they come; the reward calls
// GrantReward (whose base makes the button clickable again, fires RewardedAdSeen and marks the
// reward granted) before the close's "ad_watched" with "reward_granted". Network failures and
// time-outs show the time-out feedback only; other failures are reported as issues (with the
// network's details) and shown with their message; a request not eligible shows its feedback and
// logs "not_eligible_for_ads". An ad that does not pay grants nothing.
#include <exception>

#include "engine/MonoBehaviour.h"
#include "game/data/core/AdOrigin.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

class BooleanButton;
namespace Pelkin {
struct AdResponse;
}

class ShowRewardedAdButton : public engine::MonoBehaviour {
public:
    rx::Subject<rx::Unit>& RewardedAdSeen() { return _rewardedAdSeen; }
    AdOrigin Origin() const { return _adOrigin; }
    bool RewardGranted() const { return _rewardGranted; }
    BooleanButton* Button() const { return _button; }
    virtual bool OnClick();
    void ShowRewardedAd();
    void OnResponseReceived(const Pelkin::AdResponse& response);
    void OnError(std::exception_ptr error);
    static constexpr const char* kTimeoutKey = "GenericFeedback/Ad/Timeout";
    static constexpr const char* kNotEligibleKey = "GenericFeedback/Ad/NotEligibleError";

protected:
    void Awake() override;
    virtual void Initialize() {}
    virtual void GrantReward();
    void SetOrigin(AdOrigin origin) { _adOrigin = origin; }
    void SetInteractable(bool interactable);

private:
    BooleanButton* _button = nullptr;
    AdOrigin _adOrigin = AdOrigin::ShopPurchase;
    bool _rewardGranted = false;
    rx::Subject<rx::Unit> _rewardedAdSeen;
};

}  // namespace airport
