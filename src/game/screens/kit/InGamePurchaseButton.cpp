/*
 * Routes a tap by the bundle's price type: an ad price goes through the base rewarded-ad button
 * and returns by the RewardedAdSeen subscription, while another price is paid at once. Both ways
 * meet in AdWatched, which asks about the first-purchase bonus and then completes the purchase.
 * Without a bundle from Init, taps and rewards do nothing.
 */
#include "game/screens/kit/InGamePurchaseButton.h"

#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/services/shop/InGamePurchase.h"
#include "game/services/shop/ShopUtils.h"

namespace airport {

void InGamePurchaseButton::Init(std::shared_ptr<PurchasableBundle> bundle) {
    if (!bundle) return;
    _packId = bundle->Id;
    _item = std::move(bundle);
    // The old subscription goes first; otherwise a button given a currency-priced bundle would
    // still buy on an ad reward.
    _adPurchaseDisposable.Dispose();
    _eventName = InGamePurchase::OfferEventName(*_item, _eventName);
    if (_item->PriceType == PurchasableBundle::PriceTypeEnum::Ads) {
        SetOrigin(AdOrigin::ShopPurchase);
        engine::Ref<InGamePurchaseButton> self(this);
        _adPurchaseDisposable = RewardedAdSeen().Subscribe([self](rx::Unit) {
            if (InGamePurchaseButton* button = self.Get()) button->AdWatched();
        });
    }
}

void InGamePurchaseButton::SetEnabled(bool enabled) {
    engine::ui::Button* button = Button() ? Button()->Button() : nullptr;
    if (!button) return;
    button->SetEnabled(enabled);
    button->interactable = enabled;
}

bool InGamePurchaseButton::OnClick() {
    if (!_item) return false;
    if (_item->PriceType == PurchasableBundle::PriceTypeEnum::Ads) return ShowRewardedAdButton::OnClick();
    if (!InGamePurchase::PayPrice(*_item)) return false;
    // No ad played here: the price is already taken, and the call only shares the steps that
    // follow payment.
    AdWatched();
    return true;
}

void InGamePurchaseButton::AdWatched() {
    if (!_item) return;
    engine::Ref<InGamePurchaseButton> self(this);
    // The callback keeps its own copy, so the bundle paid for is the one granted even if Init
    // replaces _item before the answer.
    std::shared_ptr<PurchasableBundle> bundle = _item;
    std::optional<std::string> eventName = _eventName;
    ShopUtils::CheckForDouble(nullptr, bundle, [self, bundle, eventName](bool withFirstPurchaseBonus) {
        // The price is paid or the ad watched: the purchase completes even when the button is gone.
        if (InGamePurchaseButton* button = self.Get()) {
            button->GrantPurchaseReward(bundle, withFirstPurchaseBonus);
            return;
        }
        InGamePurchase::Complete(*bundle, eventName, InGamePurchaseFlags{true, withFirstPurchaseBonus, true});
    });
}

void InGamePurchaseButton::GrantPurchaseReward(const std::shared_ptr<PurchasableBundle>& bundle, bool withFirstPurchaseBonus) {
    InGamePurchase::Complete(*bundle, _eventName, InGamePurchaseFlags{true, withFirstPurchaseBonus, true});
}

}  // namespace airport
