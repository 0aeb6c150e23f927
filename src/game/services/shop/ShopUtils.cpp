#include "game/services/shop/ShopUtils.h"

#include "engine/Debug.h"

namespace airport {

void ShopUtils::OnIAPPurchaseFinished(const platform::PendingPurchase& purchase, std::function<void()> onEnd) {
    engine::Debug::LogWarning(std::string(kNotGranted) + purchase.productId);
    if (onEnd) onEnd();
}

}  // namespace airport
