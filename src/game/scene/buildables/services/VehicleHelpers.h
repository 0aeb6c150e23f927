#pragma once
// What the rest of the scene reads of the depots' vehicles as a whole: the stream of every
// service vehicle (fuel truck, catering truck, inspection car) added to the airport, bought or
// restored from the save, and how many of a kind are assigned to a service building.
#include <cstdint>

#include "game/data/core/VehicleType.h"
#include "rx/Observable.h"

namespace airport {

struct DepotVehicle;

class VehicleHelpers {
public:
    // Each service vehicle as its depot lists it (its twin set up); main thread.
    static rx::Observable<DepotVehicle*> ObserveServiceVehicleAdded();
    // The vehicles of the kind, over every placed depot, assigned to a building.
    static int32_t GetAssignedVehicleCount(VehicleType type);

    // Called by the depot when it lists a service vehicle.
    static void PublishServiceVehicleAdded(DepotVehicle& vehicle);
};

}  // namespace airport
