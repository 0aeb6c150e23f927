#pragma once
// The start of a real-money purchase of a shop bundle: the shop's loading overlay ("Shop") shown,
// the offer event of an in-game price ("sc_offer_clicked", "hc_offer_clicked"; none for real
// money), then the store's purchase with the caller's two callbacks. The completion hides the
// overlay (ShopUtils), a failure the caller. IAPBuyBehaviour serves the shop's buy button and keeps
// one purchase subscription (a new click lets go of the previous one); IAPPurchaseButton serves
// the pack details and the item widgets, closes the pack details first and ignores a click while
// a loading overlay shows.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "game/data/orvelle/BaseButton.h"
#include "game/screens/kit/IUIShopBehaviourButton.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "rx/SerialDisposable.h"

namespace airport {

class PurchasableBundle;

using PurchaseFinished = std::function<void(const QuenbyIAP::Purchase&)>;
using PurchaseFailed = std::function<void(std::exception_ptr)>;

class IAPBuyBehaviour final : public IUIShopBehaviourButton {
public:
    static constexpr const char* PackIdParam = "pack_id";
    static constexpr const char* SCOfferClickedEvent = "sc_offer_clicked";
    static constexpr const char* HCOfferClickedEvent = "hc_offer_clicked";

    IAPBuyBehaviour(const PurchasableBundle& bundle, PurchaseFinished onPurchaseFinished, PurchaseFailed onPurchaseFailed);
    ~IAPBuyBehaviour() override { Dispose(); }
    // False only for a bundle without an id.
    bool OnClick() override;
    void Dispose() override { _purchaseDisposable.Dispose(); }
    const std::string& EventName() const { return _eventName; }

    // The offer event of the bundle's price currency ("" for real money).
    static std::string OfferEventOf(const PurchasableBundle& bundle);
    // Shows the overlay, logs the offer event, starts the store purchase; false for an empty id.
    static bool Start(const std::string& id, const std::string& eventName, const PurchaseFinished& onFinished, const PurchaseFailed& onFailed,
                      rx::Disposable* subscription);

private:
    std::string _id;
    std::string _eventName;
    PurchaseFinished _onPurchaseFinished;
    PurchaseFailed _onPurchaseFailed;
    rx::SerialDisposable _purchaseDisposable;
};

class IAPPurchaseButton : public Orvelle::BaseButton {
public:
    void Init(const PurchasableBundle& bundle, PurchaseFinished onPurchaseFinished, PurchaseFailed onPurchaseFailed);
    void StartPurchase();
    void SetEnabled(bool enable);
    std::string TypeName() const override { return "IAPPurchaseButton"; }
    void OnClick() override;

protected:
    void OnDestroy() override;

private:
    std::string _id;
    std::string _eventName;
    PurchaseFinished _onPurchaseFinished;
    PurchaseFailed _onPurchaseFailed;
    rx::SerialDisposable _purchase;
};

}  // namespace airport
