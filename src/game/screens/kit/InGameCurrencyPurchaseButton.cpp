/*
 * Init stores the bundle that a click buys; the click takes the price first and completes the
 * purchase, with all three flags off, only when that succeeds.
 */
#include "game/screens/kit/InGameCurrencyPurchaseButton.h"

#include "engine/ui/Selectable.h"
#include "game/services/shop/InGamePurchase.h"

namespace airport {

void InGameCurrencyPurchaseButton::Init(std::shared_ptr<const PurchasableBundle> purchasableItem) {
    // A null bundle clears the item, so later clicks do nothing, though the previous id and event
    // name stay.
    _item = std::move(purchasableItem);
    if (!_item) return;
    _packId = _item->Id;
    _eventName = InGamePurchase::OfferEventName(*_item, _eventName);
}

void InGameCurrencyPurchaseButton::SetEnabled(bool enable) {
    engine::ui::Button* button = Button();
    if (!button) return;
    if (button->Enabled() != enable) button->SetEnabled(enable);
    if (button->interactable != enable) button->interactable = enable;
}

void InGameCurrencyPurchaseButton::OnClick() {
    if (!_item || !InGamePurchase::PayPrice(*_item)) return;
    InGamePurchase::Complete(*_item, _eventName, InGamePurchaseFlags{false, false, false});
}

}  // namespace airport
