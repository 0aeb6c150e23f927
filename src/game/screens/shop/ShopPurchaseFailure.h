#pragma once
// What the shop's views do when a real-money purchase fails: the shop's loading overlay ends; a
// failure of the purchase package (a start refused, or the store's own reason) opens the
// information popup with its reason ("Popup/Shop/PurchaseFailureReason/...") and is logged; any
// other error is only logged ("IAP purchase failed: ...").
#include <exception>
#include <optional>
#include <string>

namespace airport {

struct ShopPurchaseFailure {
    // The translated reason of a purchase-package failure; none for any other error.
    static std::optional<std::string> MessageOf(std::exception_ptr error);
    static void OnIAPPurchaseFailed(std::exception_ptr error);
};

}  // namespace airport
