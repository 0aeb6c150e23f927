// The shop's purchase-done popup as the UI manager opens it: through the popup screen once it is
// made; before that (or without screens) the request is kept and logged, and its close callback
// runs on the next frame (the popup never reached the screen stack).
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/scene/ui/StorePurchaseDonePopupSlot.h"
#include "game/scene/ui/UIManager.h"
#include "rx/Scheduler.h"

namespace airport {
namespace {

std::optional<StorePurchaseDonePopupContent>& Pending() {
    static std::optional<StorePurchaseDonePopupContent> content;
    return content;
}
IStorePurchaseDonePopup*& Popup() {
    static IStorePurchaseDonePopup* popup = nullptr;
    return popup;
}
const RuntimeReset kReset("ui.UIManager.StorePurchaseDone", [] {
    Pending().reset();
    Popup() = nullptr;
});

}  // namespace

void StorePurchaseDonePopupSlot::Set(IStorePurchaseDonePopup* popup) { Popup() = popup; }
IStorePurchaseDonePopup* StorePurchaseDonePopupSlot::Get() { return Popup(); }

void UIManager::OpenStorePurchaseDonePopup(StorePurchaseDonePopupRequest request) {
    Pending() = request;
    if (IStorePurchaseDonePopup* popup = Popup()) {
        engine::Debug::Log("[UIManager] The purchase-done popup opens (\"" + request.text + "\"" +
                           (request.withFirstPurchaseBonus ? ", with the first-purchase bonus" : "") + ")");
        popup->OpenWith(std::move(request));
        return;
    }
    engine::Debug::Log("[UIManager] The purchase-done popup is asked for (\"" + request.text + "\"" +
                       (request.withFirstPurchaseBonus ? ", with the first-purchase bonus" : "") + "); no popup screen is made");
    std::function<void()> onClosed = request.onClosed;
    if (onClosed) rx::Scheduler::MainThread().Schedule([onClosed] { onClosed(); });
}

const std::optional<StorePurchaseDonePopupContent>& UIManager::PendingStorePurchaseDonePopup() { return Pending(); }

}  // namespace airport
