#pragma once
// A service building as the vehicle depots reach it, whatever its twin: the kind of vehicle it
// takes, its uid, and the assignment of one depot vehicle to it or away from it.
#include <cstdint>
#include <string>

#include "game/data/core/VehicleType.h"
#include "rx/Observable.h"

namespace airport {

struct DepotVehicle;

class IServiceEquipment {
public:
    virtual ~IServiceEquipment() = default;
    virtual VehicleType ServiceVehicleType() const = 0;
    virtual std::string ServiceUID() const = 0;
    virtual int32_t AssignedVehicleCount() const = 0;
    // Each change of the number of assigned vehicles (the new count).
    virtual rx::Observable<int> ObserveAssignedVehicleCount() const = 0;
    // The vehicle joins the twin's assigned vehicles, then the count is saved.
    virtual void AddVehicle(DepotVehicle& truck) = 0;
    // The vehicle leaves the twin's assigned vehicles, then the count is saved.
    virtual void RemoveVehicle(DepotVehicle& truck) = 0;
    // The same without a write: the depot's vehicles go with the scene, not with the player.
    virtual void ForgetVehicle(DepotVehicle& truck) = 0;
};

}  // namespace airport
