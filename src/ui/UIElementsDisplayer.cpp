#include "ui/UIElementsDisplayer.h"

#include <unordered_map>

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

// Only shown markers are kept, so an aircraft that left takes nothing with it once hidden.
std::unordered_map<const IEngineAircraft*, int64_t>& Shown() {
    static std::unordered_map<const IEngineAircraft*, int64_t> shown;
    return shown;
}
const RuntimeReset kReset("ui.UIElementsDisplayer", [] { Shown().clear(); });

}  // namespace

void UIElementsDisplayer::UpdateAircraftDelayElement(const IEngineAircraft* aircraft, int64_t delay, bool enable) {
    if (!aircraft) return;
    if (enable)
        Shown()[aircraft] = delay;
    else
        Shown().erase(aircraft);
}

std::optional<int64_t> UIElementsDisplayer::AircraftDelayShown(const IEngineAircraft* aircraft) {
    const auto found = Shown().find(aircraft);
    if (found == Shown().end()) return std::nullopt;
    return found->second;
}

}  // namespace airport
