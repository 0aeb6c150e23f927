#pragma once
// Any ground vehicle as the depots, the aircraft and the offline simulation hold it.
#include <cstdint>
#include <vector>

#include "engine/Vector3.h"
#include "game/data/core/SimulationReservation.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "game/simulation/vehicles/VehicleStatus.h"

namespace airport {

namespace engine {
class Transform;
}
class IEngineAircraft;
class IEngineServiceVehicle;
class VehicleInfo;

class IEngineVehicle {
public:
    virtual ~IEngineVehicle() = default;

    virtual const rx::IReadOnlyReactiveProperty<bool>& ServingAircraft() const = 0;
    virtual int64_t TheoreticalNextTimeItIsAvailable() const = 0;
    virtual const std::vector<SimulationReservation>& SimulationReservations() const = 0;
    virtual int32_t RequiredAgentsCount() const = 0;
    virtual const rx::IReadOnlyReactiveProperty<int32_t>& AssignedAgentsCount() const = 0;
    virtual const rx::IReadOnlyReactiveProperty<VehicleStatus>& Status() const = 0;
    virtual const rx::IReadOnlyReactiveProperty<IEngineAircraft*>& CurrentAircraft() const = 0;

    // The depot's scene object: at purchase (current game time) or restore (saved creation time).
    virtual void Init(engine::Transform* parkingSpotTransform, int64_t creationTime) = 0;
    virtual void EnqueueAircraft(int64_t now, IEngineAircraft* engineAircraft) = 0;
    // Adds i (may be negative) within 0..RequiredAgentsCount; gives how much the count changed.
    virtual int32_t AssignAgents(int32_t i) = 0;
    virtual VehicleInfo* GetVehicleInfo() const = 0;
    virtual const rx::IReadOnlyReactiveProperty<bool>& IsOperational() const = 0;
    virtual bool HasRequiredAgents() const = 0;
    virtual void UpdateVehicleInfo(VehicleInfo* vehicleInfo) = 0;
    virtual void UpdateVehiclePositionIfNeeded() = 0;
    virtual int64_t TimeForTheoreticalFullProcess(IEngineAircraft* engineAircraft) = 0;
    virtual void SetFinalPositionAfterSimulation() = 0;
    virtual engine::Vector3 Position() const = 0;
    // The same vehicle as a service vehicle (fuel, catering, inspection); none for the others. The
    // offline choice asks it of every vehicle at every booking: no cross-cast.
    virtual IEngineServiceVehicle* AsServiceVehicle() { return nullptr; }
};

}  // namespace airport
