#pragma once
// The shop's completion of a store purchase. In its least form: the bundle's content cannot be
// granted until the real-money shop exists, so the purchase is left pending with the store (it is
// reported again at the next start) rather than confirmed and lost.
#include <functional>

#include "platform/billing/Billing.h"

namespace airport {

class ShopUtils {
public:
    static constexpr const char* kNotGranted = "[IAP] The shop cannot grant this purchase yet: it stays pending with the store: ";
    // Calls onEnd once the completion is over.
    static void OnIAPPurchaseFinished(const platform::PendingPurchase& purchase, std::function<void()> onEnd);
};

}  // namespace airport
