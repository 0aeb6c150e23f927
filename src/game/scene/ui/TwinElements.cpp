// The world-anchored elements of the aircraft, vehicle and passenger scene objects, held here
// while shown; the HUD draws them from this state.
#include <unordered_set>

#include "base/RuntimeRegistry.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

struct TwinMarkers {
    std::unordered_set<const Aircraft*> tapToLeave;
    std::function<void()> aircraftPopupCloser;
};
TwinMarkers& Markers() {
    static TwinMarkers markers;
    return markers;
}
const RuntimeReset kReset("scene.TwinElements", [] { Markers() = TwinMarkers{}; });

}  // namespace

void UIElementsDisplayer::GeneralAviationTapToLeave(const Aircraft* aircraft, bool enable) {
    if (!aircraft) return;
    if (enable)
        Markers().tapToLeave.insert(aircraft);
    else
        Markers().tapToLeave.erase(aircraft);
}

bool UIElementsDisplayer::GeneralAviationTapToLeaveShown(const Aircraft* aircraft) { return Markers().tapToLeave.contains(aircraft); }

void UIManager::CloseAircraftPopup() {
    if (const std::function<void()> closer = Markers().aircraftPopupCloser) closer();
}

std::function<void()>& UIManager::AircraftPopupCloser() { return Markers().aircraftPopupCloser; }

}  // namespace airport
