// The parts of higher screens the tutorial steers through the manager: the planning window's side
// panel, ghost and forced flight, and the airline-unlock list's first row; and the screens' states
// it watches.
#include "base/RuntimeRegistry.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

struct TutorialParts {
    IPlanningScreen* planning = nullptr;
    std::function<void(const std::string&)> putAirlineFirst;
    UIManager::TutorialScreenSources sources;
};
TutorialParts& Parts() {
    static TutorialParts parts;
    return parts;
}
const RuntimeReset kReset("scene.UIManager.TutorialParts", [] { Parts() = TutorialParts{}; });

}  // namespace

void UIManager::SetPlanningScreen(IPlanningScreen* screen) { Parts().planning = screen; }
IPlanningScreen* UIManager::PlanningScreen() { return Parts().planning; }
void UIManager::OpenPlanningSidePanel() {
    if (IPlanningScreen* planning = Parts().planning) planning->OpenSidePanel();
}
void UIManager::ClosePlanningSidePanel() {
    if (IPlanningScreen* planning = Parts().planning) planning->CloseSidePanel();
}
std::function<void(const std::string&)>& UIManager::AirlineUnlockListPutFirst() { return Parts().putAirlineFirst; }
UIManager::TutorialScreenSources& UIManager::TutorialSources() { return Parts().sources; }

}  // namespace airport
