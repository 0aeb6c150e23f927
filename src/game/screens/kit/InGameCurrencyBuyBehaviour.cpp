/*
 * Stores the bundle's id and offer event when built, so that a tap only has to take the price and,
 * once it is paid, complete the purchase with default flags.
 */
#include "game/screens/kit/InGameCurrencyBuyBehaviour.h"

#include "game/services/shop/InGamePurchase.h"

namespace airport {

InGameCurrencyBuyBehaviour::InGameCurrencyBuyBehaviour(std::shared_ptr<const PurchasableBundle> bundle) : _item(std::move(bundle)) {
    if (!_item) return;
    _packId = _item->Id;
    _eventName = InGamePurchase::OfferEventName(*_item);
}

bool InGameCurrencyBuyBehaviour::OnClick() {
    if (!_item || !InGamePurchase::PayPrice(*_item)) return false;
    InGamePurchase::Complete(*_item, _eventName, InGamePurchaseFlags{});
    return true;
}

}  // namespace airport
