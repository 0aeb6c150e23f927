// The shop's purchase-done popup as the UI manager opens it. The shop's screens (the popup with the
// bundle's picture and rewards) are not built yet: the request is kept for them and logged.
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

std::optional<StorePurchaseDonePopupContent>& Pending() {
    static std::optional<StorePurchaseDonePopupContent> content;
    return content;
}
const RuntimeReset kReset("ui.UIManager.StorePurchaseDone", [] { Pending().reset(); });

}  // namespace

void UIManager::OpenStorePurchaseDonePopup(const std::string& title, const std::string& text, const std::string& imageUrl,
                                           const std::string& bundleType, const std::vector<ShopBundleItem>& items,
                                           std::optional<int64_t> durationSeconds, bool withFirstPurchaseBonus,
                                           std::function<void()> onClosed) {
    engine::Debug::Log("[UIManager] The purchase-done popup is asked for (\"" + text + "\"); it opens once the shop's screens exist");
    Pending() = StorePurchaseDonePopupContent{title, text, imageUrl, bundleType, items, durationSeconds, withFirstPurchaseBonus, std::move(onClosed)};
}

const std::optional<StorePurchaseDonePopupContent>& UIManager::PendingStorePurchaseDonePopup() { return Pending(); }

}  // namespace airport
