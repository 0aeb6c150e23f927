#pragma once
// Opens the shop's screens from elsewhere in the game. The shop screens are not built yet: a
// request is published on a stream, which the shop's feedback popup will subscribe to and show
// (its button leading to the shop section of the currency). Main thread only.
#include <string>

#include "game/data/core/CurrencyType.h"
#include "rx/Observable.h"

namespace airport {

class Sprite;

class ShopOpenner {
public:
    struct FeedbackPopupRequest {
        std::string text;
        Sprite* icon = nullptr;
        CurrencyType currencyType = CurrencyType::None;
    };
    // The not-enough-currency popup with the text and icon.
    static void OpenShopRedirectionFeedbackPopup(const std::string& text, Sprite* icon, CurrencyType currencyType);
    static rx::Observable<FeedbackPopupRequest> FeedbackPopupRequests();
    // Sends the currencies' not-enough feedback here (done at start).
    static bool InstallCurrencyRedirection();
};

}  // namespace airport
