#pragma once
// A stand-alone buy button of a bundle priced in an in-game currency: the same purchase as the
// shop's buy button (InGameCurrencyBuyBehaviour) but without the attribution event.
#include <memory>
#include <optional>
#include <string>

#include "game/data/orvelle/BaseButton.h"

namespace airport {

class PurchasableBundle;

class InGameCurrencyPurchaseButton : public Orvelle::BaseButton {
public:
    // The bundle, its id and its offer event (a first item of no offer event keeps the previous).
    void Init(std::shared_ptr<const PurchasableBundle> purchasableItem);
    // The button control's enabled and interactable flags, each set only when it differs.
    void SetEnabled(bool enable);
    const std::optional<std::string>& EventName() const { return _eventName; }
    std::string TypeName() const override { return "InGameCurrencyPurchaseButton"; }
    // A refused purchase (the price not affordable) changes nothing.
    void OnClick() override;

private:
    std::shared_ptr<const PurchasableBundle> _item;
    std::string _packId;
    std::optional<std::string> _eventName;
};

}  // namespace airport
