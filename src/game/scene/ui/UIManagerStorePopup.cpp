// The shop's purchase-done popup as the UI manager opens it. The shop's screens (the popup with the
// bundle's picture and rewards) are not built yet: the request is kept for them and logged, and
// its close callback runs on the next frame (the popup never reached the screen stack).
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/scene/ui/UIManager.h"
#include "rx/Scheduler.h"

namespace airport {
namespace {

std::optional<StorePurchaseDonePopupContent>& Pending() {
    static std::optional<StorePurchaseDonePopupContent> content;
    return content;
}
const RuntimeReset kReset("ui.UIManager.StorePurchaseDone", [] { Pending().reset(); });

}  // namespace

void UIManager::OpenStorePurchaseDonePopup(StorePurchaseDonePopupRequest request) {
    engine::Debug::Log("[UIManager] The purchase-done popup is asked for (\"" + request.text + "\"" +
                       (request.withFirstPurchaseBonus ? ", with the first-purchase bonus" : "") + "); it opens once the shop's screens exist");
    std::function<void()> onClosed = request.onClosed;
    Pending() = std::move(request);
    if (onClosed) rx::Scheduler::MainThread().Schedule([onClosed] { onClosed(); });
}

const std::optional<StorePurchaseDonePopupContent>& UIManager::PendingStorePurchaseDonePopup() { return Pending(); }

}  // namespace airport
