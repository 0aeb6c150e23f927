// The contract popup's opening and closing: set, then through the popup container.
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/airlines/ContractInfo.h"

namespace airport {
namespace {

// Routes the contract popup's calls through one stored pointer, null until it is set and again
// after the reset. Opening fills the popup before showing it, and closing acts only on a popup
// that is open.
IContractPopup*& Popup() {
    static IContractPopup* popup = nullptr;
    return popup;
}
const RuntimeReset kReset("ui.UIManager.ContractPopup", [] { Popup() = nullptr; });

}  // namespace

void UIManager::SetContractPopup(IContractPopup* popup) { Popup() = popup; }
IContractPopup* UIManager::ContractPopup() { return Popup(); }

void UIManager::OpenContractPopup(ContractInfo* contract) {
    IContractPopup* popup = Popup();
    // Tested before the popup, since the warning below reads the contract's id.
    if (!contract) return;
    if (!popup) {
        engine::Debug::LogWarning("[UIManager] No contract popup: the offer " + contract->Id() + " shows nothing");
        return;
    }
    // Passed by reference, so the null test above has to come first.
    popup->SetContent(*contract);
    popup->OpenThroughContainer();
}

void UIManager::CloseContractPopup() {
    if (IContractPopup* popup = Popup(); popup && popup->IsOpen()) popup->CloseThroughContainer();
}

bool UIManager::ContractPopupIsOpen() {
    const IContractPopup* popup = Popup();
    return popup && popup->IsOpen();
}

}  // namespace airport
