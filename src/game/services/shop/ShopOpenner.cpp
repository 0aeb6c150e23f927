#include "game/services/shop/ShopOpenner.h"

#include "rx/Subject.h"

namespace airport {
namespace {

rx::Subject<ShopOpenner::FeedbackPopupRequest>& Requests() {
    static rx::Subject<ShopOpenner::FeedbackPopupRequest> subject;
    return subject;
}

}  // namespace

void ShopOpenner::OpenShopRedirectionFeedbackPopup(const std::string& text, Sprite* icon, CurrencyType currencyType) {
    Requests().OnNext(FeedbackPopupRequest{text, icon, currencyType});
}

rx::Observable<ShopOpenner::FeedbackPopupRequest> ShopOpenner::FeedbackPopupRequests() { return Requests(); }

}  // namespace airport
