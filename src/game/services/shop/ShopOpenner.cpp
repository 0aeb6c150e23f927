#include "game/services/shop/ShopOpenner.h"

#include "game/services/progression/CurrencyManager.h"
#include "rx/Subject.h"

namespace airport {
namespace {

rx::Subject<ShopOpenner::FeedbackPopupRequest>& Requests() {
    static rx::Subject<ShopOpenner::FeedbackPopupRequest> subject;
    return subject;
}

// The currencies' not-enough feedback opens the shop's redirection popup.
const bool kRedirection = ShopOpenner::InstallCurrencyRedirection();

}  // namespace

bool ShopOpenner::InstallCurrencyRedirection() {
    CurrencyManager::ShopRedirection() = &ShopOpenner::OpenShopRedirectionFeedbackPopup;
    return true;
}

void ShopOpenner::OpenShopRedirectionFeedbackPopup(const std::string& text, Sprite* icon, CurrencyType currencyType) {
    Requests().OnNext(FeedbackPopupRequest{text, icon, currencyType});
}

rx::Observable<ShopOpenner::FeedbackPopupRequest> ShopOpenner::FeedbackPopupRequests() { return Requests(); }

}  // namespace airport
