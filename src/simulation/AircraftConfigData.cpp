/*
 * Hands out three aircraft settings objects, preferring those published through Set and falling
 * back to the current content pack. A runtime reset drops the published ones.
 */
#include "simulation/AircraftConfigData.h"

#include "base/RuntimeRegistry.h"
#include "foundation/config/AircraftFlowInfo.h"
#include "foundation/config/AircraftSpeedInfo.h"
#include "foundation/config/ContentPack.h"
#include "foundation/config/GeneralAviationInfo.h"

namespace airport {
namespace {

// The pointers are borrowed, so published objects must outlive their use here.
struct Held {
    GeneralAviationInfo* generalAviation = nullptr;
    AircraftFlowInfo* flow = nullptr;
    AircraftSpeedInfo* speed = nullptr;
};
Held& State() {
    static Held held;
    return held;
}
const RuntimeReset kReset("simulation.AircraftConfigData", [] { State() = Held{}; });

// The choice is made per object and per call: null means nothing was published, and the result is
// null when no pack is loaded either.
template <class T>
T* OrFromPack(T* held) {
    if (held) return held;
    return ContentPack::Current() ? ContentPack::Current()->Get<T>() : nullptr;
}

}  // namespace

GeneralAviationInfo* AircraftConfigData::GetGeneralAviationInfo() { return OrFromPack(State().generalAviation); }
AircraftFlowInfo* AircraftConfigData::GetAircraftFlowInfo() { return OrFromPack(State().flow); }
AircraftSpeedInfo* AircraftConfigData::GetAircraftSpeedInfo() { return OrFromPack(State().speed); }

// Replaces all three at once; passing null for one returns that one to the pack.
void AircraftConfigData::Set(GeneralAviationInfo* generalAviation, AircraftFlowInfo* flow, AircraftSpeedInfo* speed) {
    State() = Held{generalAviation, flow, speed};
}

}  // namespace airport
