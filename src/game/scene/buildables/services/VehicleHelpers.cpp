/*
 * Relays service vehicles from their depot to subscribers through one shared subject, and counts
 * assigned trucks by walking the placed depots anew on each call, so there is no stored total to
 * keep in step.
 */
#include "game/scene/buildables/services/VehicleHelpers.h"

#include "base/RuntimeRegistry.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "rx/Subject.h"

namespace airport {
namespace {

// Built on first use, so the order in which files initialise their statics does not matter.
rx::Subject<DepotVehicle*>& Added() {
    static rx::Subject<DepotVehicle*> subject;
    return subject;
}
// A runtime reset puts a new subject in place of the used one.
const RuntimeReset kReset("scene.VehicleHelpers", [] { Added() = rx::Subject<DepotVehicle*>(); });

}  // namespace

rx::Observable<DepotVehicle*> VehicleHelpers::ObserveServiceVehicleAdded() { return Added(); }

void VehicleHelpers::PublishServiceVehicleAdded(DepotVehicle& vehicle) {
    if (vehicle.IsServiceVehicle()) Added().OnNext(&vehicle);
}

int32_t VehicleHelpers::GetAssignedVehicleCount(VehicleType type) {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (!registry) return 0;
    int32_t count = 0;
    for (VehicleDepot* depot : registry->VehicleDepots()) {
        if (!depot) continue;
        for (const auto& truck : depot->AllTrucks())
            if (truck && truck->Type == type && truck->AssignedServiceEquipment()) ++count;
    }
    return count;
}

}  // namespace airport
