#pragma once
// The game's completion of a real-money purchase once the store reports its transaction: the
// bought bundle found in the shop's list, the first-purchase bonus of a hard-currency bundle asked
// of the backend ("PurchaseBonus"), then, in this order: the loading overlay hidden, the bundle
// granted, the purchase confirmed to the store, the store event recorded, the purchase-done popup
// asked for, the start callback, "shop_transaction" and the purchase's BasicIAPInfo published.
//
// A product no bundle of the list has ends the completion at once (onEndFlow): nothing is granted
// or confirmed, the purchase stays open with the store and comes back at the next start. Each
// completion keeps its own transaction and callbacks, so a second one never calls the first's.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "game/services/shop/BundlesList.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "rx/Observable.h"
#include "rx/Subject.h"

namespace airport {

// What a finished real-money purchase was: for analytics and attribution.
struct BasicIAPInfo {
    std::string Id;
    double Price = 0.0;
    std::string CurrencyCode;
};

class ShopUtils {
public:
    static constexpr const char* kPurchaseBonusFunction = "PurchaseBonus";
    static constexpr const char* kLoadingKey = "FloatingText/Shop/PurchaseInProgress";

    static void OnIAPPurchaseFinished(const QuenbyIAP::TransactionPtr& transaction, std::function<void()> onStartDisplay = nullptr,
                                      std::function<void()> onEndFlow = nullptr);
    // callback(withFirstPurchaseBonus) once.
    static void CheckForDouble(const QuenbyIAP::TransactionPtr& transaction, const std::shared_ptr<PurchasableBundle>& bundle,
                               std::function<void(bool)> callback);
    static rx::Observable<BasicIAPInfo> OnIAPProcessed();
    // Whether some bundle has an item of that type whose id contains `itemId`.
    static bool IsPurchasable(const std::string& itemId, PurchasableItemType type);
    // Text from outside (the backend's names and messages) made safe for rich text: no tag in it
    // is read as one.
    static std::string EscapeRichText(const std::string& text);
};

}  // namespace airport
