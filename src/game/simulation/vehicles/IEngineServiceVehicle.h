#pragma once
// A service vehicle (fuel or catering truck, inspection car) as the aircraft, its service building
// and the offline request computers hold it. EngineServiceVehicle<T> implements it next to
// IEngineVehicle.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {

class IEngineAircraft;
class IEngineServiceEquipment;
class ServiceFlow;

class IEngineServiceVehicle {
public:
    virtual ~IEngineServiceVehicle() = default;
    // A pending offline wait for the vehicle to stop serving; disposed on reset.
    virtual rx::Disposable& EnqueueDisposable() = 0;
    virtual void SetEnqueueDisposable(rx::Disposable disposable) = 0;
    // Keeps one more aircraft's pending wait (each kept until it fires or the vehicle is reset).
    virtual void AddEnqueueDisposable(rx::Disposable disposable) = 0;
    virtual size_t PendingEnqueueWaits() const = 0;
    // Each aircraft whose service by this vehicle has ended.
    virtual rx::Subject<IEngineAircraft*>& OnEndServiceAction() = 0;
    // The service building the vehicle is assigned to; none while unassigned.
    virtual rx::ReactiveProperty<IEngineServiceEquipment*>& AssociatedServiceEquipment() = 0;
    virtual void SetBuildingFlow(ServiceFlow outflow) = 0;
    // Starts serving the queue: drive to the service building or to the ramp, ServingAircraft true.
    virtual void StartProcess() = 0;
    virtual bool VehicleIsAvailableForSimulation(IEngineAircraft* aircraft, int64_t requestTime, int64_t maximumTime) = 0;
    // When available (as above), the earliest start at or after the request between the vehicle's
    // reservations; none when not. One pass of the full process's time for both answers.
    virtual std::optional<int64_t> SimulationFirstStart(IEngineAircraft* aircraft, int64_t requestTime, int64_t maximumTime) = 0;
    // The offline service of one aircraft, placed by time.
    virtual void LightSimulate(int64_t saveTime, int64_t now, int64_t theoreticalRequestTime, IEngineAircraft* aircraft,
                               float quantityToDeliver) = 0;
};

}  // namespace airport
