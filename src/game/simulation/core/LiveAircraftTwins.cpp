/*
 * Holds the owning pointers of aircraft twins in one function-local list and frees those that the
 * engine's aircraft list no longer names. The two lists are compared by pointer, so a twin lives
 * here for as long as it is registered there and goes at the first sweep after that.
 */
#include "game/simulation/core/LiveAircraftTwins.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/core/SimulationEngine.h"

namespace airport {
namespace {

std::vector<std::unique_ptr<IEngineAircraft>>& Owned() {
    static std::vector<std::unique_ptr<IEngineAircraft>> owned;
    return owned;
}
const RuntimeReset kReset("simulation.LiveAircraftTwins", [] { Owned().clear(); });

}  // namespace

// The sweep runs before the new twin joins, so one that is not registered yet outlives this call;
// it has to be registered before the next sweep.
IEngineAircraft* LiveAircraftTwins::Adopt(std::unique_ptr<IEngineAircraft> twin) {
    FreeGone();
    if (!twin) return nullptr;
    IEngineAircraft* kept = twin.get();
    if (!Holds(kept)) Owned().push_back(std::move(twin));
    return kept;
}

void LiveAircraftTwins::FreeGone() {
    auto& owned = Owned();
    if (owned.empty()) return;
    const std::vector<IEngineAircraft*>& listed = SimulationEngine::EngineAircraftList();
    const std::unordered_set<const IEngineAircraft*> live(listed.begin(), listed.end());
    // Moved out first: a twin's destructor may look at the registry or the others.
    std::vector<std::unique_ptr<IEngineAircraft>> gone;
    for (auto& twin : owned)
        if (!live.count(twin.get())) gone.push_back(std::move(twin));
    // The pointers moved out above are null now, so this closes the gaps before a destructor can
    // look at the list.
    owned.erase(std::remove(owned.begin(), owned.end(), nullptr), owned.end());
    gone.clear();
}

size_t LiveAircraftTwins::Count() { return Owned().size(); }

bool LiveAircraftTwins::Holds(const IEngineAircraft* twin) {
    return std::any_of(Owned().begin(), Owned().end(), [twin](const auto& owned) { return owned.get() == twin; });
}

}  // namespace airport
