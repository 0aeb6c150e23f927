// The shop's pack-details popup as the UI manager opens it.
#include "base/RuntimeRegistry.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

// Stores the pack-details popup as a plain pointer and opens it with a bundle already set; with no
// popup, opening and closing do nothing.
IPackDetailsPopup*& Popup() {
    static IPackDetailsPopup* popup = nullptr;
    return popup;
}
const RuntimeReset kReset("ui.UIManager.PackDetails", [] { Popup() = nullptr; });

}  // namespace

void UIManager::SetPackDetailsPopup(IPackDetailsPopup* popup) { Popup() = popup; }

IPackDetailsPopup* UIManager::PackDetailsPopup() { return Popup(); }

void UIManager::OpenPackDetailsPopup(std::shared_ptr<PurchasableBundle> bundle) {
    IPackDetailsPopup* popup = Popup();
    if (!popup || !bundle) return;
    // The bundle is moved from here, so its null test must stay above and nothing below may read
    // it.
    popup->SetContent(std::move(bundle));
    popup->Open();
}

void UIManager::ClosePackDetailsPopup() {
    if (IPackDetailsPopup* popup = Popup(); popup && popup->IsOpen()) popup->Close();
}

}  // namespace airport
