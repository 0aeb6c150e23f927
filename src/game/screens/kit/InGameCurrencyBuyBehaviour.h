#pragma once
// The one-tap purchase of a shop bundle priced in dollars or the premium currency: no store and no
// confirmation. A tap the balance cannot pay is refused before anything changes (the currency's
// not-enough feedback shows); otherwise the price is taken, then the in-game purchase runs whole
// (InGamePurchase: record, grant, events, popup) with its attribution event, and the tap is a
// success.
#include <memory>
#include <optional>
#include <string>

#include "game/screens/kit/IUIShopBehaviourButton.h"

namespace airport {

class PurchasableBundle;

class InGameCurrencyBuyBehaviour final : public IUIShopBehaviourButton {
public:
    explicit InGameCurrencyBuyBehaviour(std::shared_ptr<const PurchasableBundle> bundle);
    bool OnClick() override;

    const std::optional<std::string>& EventName() const { return _eventName; }
    const std::string& PackId() const { return _packId; }

private:
    std::shared_ptr<const PurchasableBundle> _item;
    std::string _packId;
    std::optional<std::string> _eventName;
};

}  // namespace airport
