// The buildable information popup as the manager opens and closes it.
#include "base/RuntimeRegistry.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

// Every call here goes through one stored popup pointer, which is null until the setter fills it
// and null again after the reset; while it is null, opening and closing do nothing and the open
// check answers false.
IBuildableInformationPopup*& Popup() {
    static IBuildableInformationPopup* popup = nullptr;
    return popup;
}
const RuntimeReset kReset("scene.UIManager.BuildablePopup", [] { Popup() = nullptr; });

}  // namespace

void UIManager::SetBuildableInformationPopup(IBuildableInformationPopup* popup) { Popup() = popup; }
IBuildableInformationPopup* UIManager::BuildableInformationPopup() { return Popup(); }

void UIManager::OpenBuildableInformationPopup(Buildable* buildable, BuildableInfoPopupTab tab) {
    if (!buildable) return;
    IBuildableInformationPopup* popup = Popup();
    if (!popup) return;
    // SetContent can turn the buildable down: on false the popup is not opened.
    if (popup->SetContent(buildable, tab)) popup->OpenThroughContainer();
}

void UIManager::CloseBuildableInformationPopup() {
    if (IBuildableInformationPopup* popup = Popup(); popup && popup->IsOpen()) popup->CloseThroughContainer();
}

bool UIManager::BuildableInformationPopupIsOpen() { return Popup() && Popup()->IsOpen(); }

}  // namespace airport
