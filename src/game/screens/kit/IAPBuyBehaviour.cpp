/*
 * Starts store purchases from a click and reports how they end through two callbacks. The bundle's
 * price decides which click event is logged, if any; the shared static Start then shows the shop
 * loading, logs the event and subscribes to the purchase. Both the plain behaviour and the button
 * go through Start and keep the resulting subscription in a member.
 */
#include "game/screens/kit/IAPBuyBehaviour.h"

#include "engine/Debug.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/ShopUtils.h"
#include "game/services/startup/InGameLoading.h"

namespace airport {

std::string IAPBuyBehaviour::OfferEventOf(const PurchasableBundle& bundle) {
    // A real-money price sends no click event.
    const CurrencyInfo* currency = bundle.Price.Currency();
    // Real money is ruled out before the currency is looked at, so such a bundle gets no event
    // whatever its currency type.
    if (!currency || bundle.PriceType == PurchasableBundle::PriceTypeEnum::RealMoney) return std::string();
    if (currency->Type() == CurrencyType::Dollar) return SCOfferClickedEvent;
    if (currency->Type() == CurrencyType::HardCurrency) return HCOfferClickedEvent;
    return std::string();
}

// The subscription pointer must not be null: it is written when the purchase starts and left
// untouched when false is returned.
bool IAPBuyBehaviour::Start(const std::string& id, const std::string& eventName, const PurchaseFinished& onFinished, const PurchaseFailed& onFailed,
                            rx::Disposable* subscription) {
    // Checked before anything else, so an empty id neither shows the loading nor logs a click.
    if (id.empty()) {
        engine::Debug::LogError("Tried to purchase an IAP with a null or empty id");
        return false;
    }
    InGameLoading::Show(InGameLoadingIds::Shop, Lingwell::LocalizedString::FromKey(ShopUtils::kLoadingKey).ToString());
    if (!eventName.empty()) Analytics::LogEvent(eventName, true, true, {{PackIdParam, id}});
    *subscription = QuenbyIAP::IAPManager::StartPurchase(id).Subscribe(
        [onFinished](const QuenbyIAP::Purchase& purchase) {
            // Calling an empty std::function throws, so either callback may be left out. The
            // lambdas hold their own copies, independent of the caller's.
            if (onFinished) onFinished(purchase);
        },
        [onFailed](std::exception_ptr error) {
            if (onFailed) onFailed(error);
        });
    return true;
}

IAPBuyBehaviour::IAPBuyBehaviour(const PurchasableBundle& bundle, PurchaseFinished onPurchaseFinished, PurchaseFailed onPurchaseFailed)
    : _id(bundle.Id), _eventName(OfferEventOf(bundle)), _onPurchaseFinished(std::move(onPurchaseFinished)), _onPurchaseFailed(std::move(onPurchaseFailed)) {}

bool IAPBuyBehaviour::OnClick() {
    rx::Disposable subscription;
    if (!Start(_id, _eventName, _onPurchaseFinished, _onPurchaseFailed, &subscription)) return false;
    _purchaseDisposable.Set(subscription);
    return true;
}

void IAPPurchaseButton::Init(const PurchasableBundle& bundle, PurchaseFinished onPurchaseFinished, PurchaseFailed onPurchaseFailed) {
    _id = bundle.Id;
    // The event name is worked out once here, so a later change to the bundle's price needs
    // another Init.
    _eventName = IAPBuyBehaviour::OfferEventOf(bundle);
    _onPurchaseFinished = std::move(onPurchaseFinished);
    _onPurchaseFailed = std::move(onPurchaseFailed);
}

void IAPPurchaseButton::OnClick() {
    // Drops clicks while a loading is showing; StartPurchase itself has no such check.
    if (InGameLoading::InProgress().Value()) return;
    StartPurchase();
}

void IAPPurchaseButton::StartPurchase() {
    // The popup closes before the id is checked, so it goes away even if Start then refuses.
    if (const auto& close = ShopHooks::Hooks().closePackDetailsPopup) close();
    rx::Disposable subscription;
    if (IAPBuyBehaviour::Start(_id, _eventName, _onPurchaseFinished, _onPurchaseFailed, &subscription)) _purchase.Set(subscription);
}

void IAPPurchaseButton::SetEnabled(bool enable) {
    engine::ui::Button* button = Button();
    if (!button) return;
    button->SetEnabled(enable);
    button->interactable = enable;
}

void IAPPurchaseButton::OnDestroy() {
    _purchase.Dispose();
    Orvelle::BaseButton::OnDestroy();
}

}  // namespace airport
