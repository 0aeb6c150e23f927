#pragma once
// The base of the buttons that play a rewarded ad: at creation it binds the BooleanButton of its
// object to OnClick and runs Initialize. The base OnClick plays a rewarded ad for the button's
// origin (the button stays unclickable until the ad answers) and gives true; a completed ad calls
// GrantReward, whose base makes the button clickable again, fires RewardedAdSeen and marks the
// reward granted. An ad that does not complete grants nothing.
#include "engine/MonoBehaviour.h"
#include "game/data/core/AdOrigin.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

class BooleanButton;

class ShowRewardedAdButton : public engine::MonoBehaviour {
public:
    rx::Subject<rx::Unit>& RewardedAdSeen() { return _rewardedAdSeen; }
    AdOrigin Origin() const { return _adOrigin; }
    bool RewardGranted() const { return _rewardGranted; }
    BooleanButton* Button() const { return _button; }
    virtual bool OnClick();

protected:
    void Awake() override;
    virtual void Initialize() {}
    virtual void GrantReward();
    void SetOrigin(AdOrigin origin) { _adOrigin = origin; }

private:
    BooleanButton* _button = nullptr;
    AdOrigin _adOrigin = AdOrigin::ShopPurchase;
    bool _rewardGranted = false;
    rx::Subject<rx::Unit> _rewardedAdSeen;
};

}  // namespace airport
