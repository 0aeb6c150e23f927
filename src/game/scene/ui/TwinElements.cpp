// The closer of the aircraft popup, which the aircraft scene objects call when the selected
// aircraft takes off; the popup's screen sets it.
#include "base/RuntimeRegistry.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

std::function<void()>& Closer() {
    static std::function<void()> closer;
    return closer;
}
const RuntimeReset kReset("scene.TwinElements", [] { Closer() = nullptr; });

}  // namespace

void UIManager::CloseAircraftPopup() {
    if (const std::function<void()> closer = Closer()) closer();
}

std::function<void()>& UIManager::AircraftPopupCloser() { return Closer(); }

}  // namespace airport
