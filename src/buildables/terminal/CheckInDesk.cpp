/*
 * Lists the registered check-in desks and tells whether exactly one is left.
 */
#include "buildables/terminal/CheckInDesk.h"

#include "buildables/PlacedKinds.h"
#include "buildables/terminal/SelfCheckInKiosk.h"

namespace airport {

std::vector<IEquipment*> CheckInDesk::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->CheckInDesks()) : std::vector<IEquipment*>{};
}

// Counts over the whole registry and is true only at a count of one. With two desks, one of them
// closed, IsLast(false) is true and IsLast(true) is false.
bool CheckInDesk::IsLast(bool includeClosed) const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (!registry) return false;
    // Every active check-in desk of every model together; kiosks never count.
    int32_t count = 0;
    for (Buildable* buildable : registry->Buildables()) {
        const auto* desk = dynamic_cast<const CheckInDesk*>(buildable);
        // A kiosk derives from CheckInDesk and passes the first cast, so it needs its own test.
        if (!desk || dynamic_cast<const SelfCheckInKiosk*>(buildable)) continue;
        if (!includeClosed && desk->Twin().Closed().Value()) continue;
        ++count;
    }
    return count == 1;
}

template class BuildableWithEngineEquivalent<EngineCheckInDesk>;
template class Equipment<EngineCheckInDesk>;
template class QueuedTerminalEquipment<EngineCheckInDesk>;

}  // namespace airport
