#pragma once
// The buy button of a shop bundle priced in ads or in an in-game currency. An ad price plays a
// rewarded ad (origin ShopPurchase) and buys on its reward; another price is paid at once (a tap
// the balance cannot pay is refused, nothing taken). Either way the first-purchase bonus is asked
// for (ShopUtils::CheckForDouble), then the in-game purchase runs whole: the shop's loading overlay
// hidden and the pack details closed first, the bonus shown on the done popup, the attribution
// event last.
#include <memory>
#include <optional>
#include <string>

#include "game/screens/kit/ShowRewardedAdButton.h"
#include "rx/Disposable.h"

namespace airport {

class PurchasableBundle;

class InGamePurchaseButton : public ShowRewardedAdButton {
public:
    void Init(std::shared_ptr<PurchasableBundle> bundle);
    // The button control's enabled and interactable flags together.
    void SetEnabled(bool enabled);
    bool OnClick() override;
    void AdWatched();
    void GrantPurchaseReward(const std::shared_ptr<PurchasableBundle>& bundle, bool withFirstPurchaseBonus);

    const std::optional<std::string>& EventName() const { return _eventName; }
    std::string TypeName() const override { return "InGamePurchaseButton"; }
    ~InGamePurchaseButton() override { _adPurchaseDisposable.Dispose(); }

protected:
    void OnDestroy() override { _adPurchaseDisposable.Dispose(); }

private:
    rx::Disposable _adPurchaseDisposable;
    std::optional<std::string> _eventName;
    std::shared_ptr<PurchasableBundle> _item;
    std::string _packId;
};

}  // namespace airport
