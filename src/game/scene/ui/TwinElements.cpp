// The aircraft popup as the UI manager reaches it: set by the popup's screen, opened by a tap on
// an aircraft, closed by its button and by the aircraft scene objects when the selected aircraft
// takes off; and the closer that a closing also runs.
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

std::function<void()>& Closer() {
    static std::function<void()> closer;
    return closer;
}
IAircraftPopup*& Popup() {
    static IAircraftPopup* popup = nullptr;
    return popup;
}
const RuntimeReset kReset("scene.TwinElements", [] {
    Closer() = nullptr;
    Popup() = nullptr;
});

}  // namespace

void UIManager::SetAircraftPopup(IAircraftPopup* popup) { Popup() = popup; }
IAircraftPopup* UIManager::GetAircraftPopup() { return Popup(); }

void UIManager::OpenAircraftPopup(Aircraft* aircraft) {
    IAircraftPopup* popup = Popup();
    if (!aircraft || !popup) return;
    popup->SetContent(aircraft);
    popup->OpenThroughContainer();
}

bool UIManager::AircraftPopupIsOpen() { return Popup() && Popup()->IsOpen(); }

void UIManager::CloseAircraftPopup() {
    if (IAircraftPopup* popup = Popup(); popup && popup->IsOpen()) popup->CloseThroughContainer();
    if (const std::function<void()> closer = Closer()) closer();
}

std::function<void()>& UIManager::AircraftPopupCloser() { return Closer(); }

}  // namespace airport
