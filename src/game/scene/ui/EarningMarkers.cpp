// The money markers over the world: queued here for the HUD, which plays each once.
#include <utility>

#include "base/RuntimeRegistry.h"
#include "game/scene/ui/UIElementsDisplayer.h"

namespace airport {
namespace {

// Bounded: nothing takes them in a run without a HUD, so the oldest go first past this many.
constexpr size_t kMostPendingMarkers = 256;

std::vector<EarningMarker>& Pending() {
    static std::vector<EarningMarker> pending;
    return pending;
}
const RuntimeReset kEarningMarkersReset("ui.UIElementsDisplayer.EarningMarkers", [] { Pending().clear(); });

void Queue(EarningMarker marker) {
    std::vector<EarningMarker>& pending = Pending();
    if (pending.size() >= kMostPendingMarkers) pending.erase(pending.begin());
    pending.push_back(marker);
}

}  // namespace

void UIElementsDisplayer::DisplayNewEarning(int64_t shopEarningAmount, engine::Vector3 worldSpacePosition) {
    Queue({EarningMarker::Kind::NewEarning, shopEarningAmount, worldSpacePosition});
}

void UIElementsDisplayer::MicroInfoBuilder(engine::Vector3 worldSpacePosition, int64_t amount) {
    Queue({EarningMarker::Kind::Amount, amount, worldSpacePosition});
}

const std::vector<EarningMarker>& UIElementsDisplayer::PendingEarningMarkers() { return Pending(); }

std::vector<EarningMarker> UIElementsDisplayer::TakeEarningMarkers() { return std::exchange(Pending(), {}); }

}  // namespace airport
