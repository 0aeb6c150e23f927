#pragma once
// The shop's purchase-done popup as the UI manager reaches it: the screen sets itself when made.
// Without one (no screens made), the manager keeps the request and runs its callback on the next
// frame.
#include "game/services/shop/ShopHooks.h"

namespace airport {

class IStorePurchaseDonePopup {
public:
    virtual ~IStorePurchaseDonePopup() = default;
    // Opens the popup with that content; the request's callback runs once it has closed.
    virtual void OpenWith(StorePurchaseDonePopupRequest request) = 0;
    virtual bool IsShown() const = 0;
};

struct StorePurchaseDonePopupSlot {
    static void Set(IStorePurchaseDonePopup* popup);
    static IStorePurchaseDonePopup* Get();
};

}  // namespace airport
