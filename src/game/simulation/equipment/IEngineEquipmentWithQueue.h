#pragma once
// Queued terminal equipment as passengers and the offline simulation hold it: its points, its
// queue and assigned passengers, the averages and neighbour weights of the offline estimates,
// and (IPAXEngineEquipment) the passenger speed that sets its service time.
// EngineEquipmentWithQueue<T> implements both.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/simulation/equipment/AssignedPassengers.h"

namespace airport {

class EnginePassenger;
class EnginePoint;
class EnginePassengerActionPoint;
class EngineEquipmentSpeed;

class IEngineEquipmentWithQueue;
// Nearby desks and their weight in the density estimate, in the registry's order (so that the
// weighted sum is added up the same way on every run).
using DensityCoefficients = std::vector<std::pair<IEngineEquipmentWithQueue*, float>>;

class IEngineEquipmentWithQueue {
public:
    virtual ~IEngineEquipmentWithQueue() = default;
    virtual std::vector<EnginePassengerActionPoint>& ActionPoints() = 0;
    virtual const std::vector<EnginePassengerActionPoint>& ActionPoints() const = 0;
    virtual const EnginePoint& WaitingPoint() const = 0;
    // Null when the equipment has no exit point.
    virtual const EnginePoint* ExitPoint() const = 0;
    virtual bool WarpToActionPoint() const = 0;
    virtual const AssignedPassengers& CurrentPassengers() const = 0;
    virtual const PassengerList& WaitingPassengers() const = 0;
    virtual float AverageDistanceFromWaitingPointToActionPoint() const = 0;
    virtual float AverageDistanceFromActionPointToExitPoint() const = 0;
    virtual int32_t AverageProcessWithoutEntryPointTime() const = 0;
    virtual int32_t AverageFullProcessTime() const = 0;
    // Null before the first SetupForSimulation.
    virtual const DensityCoefficients* OtherEquipmentsDensityCoefficient() const = 0;
    virtual void AddCurrentPassenger(EnginePassenger* passenger) = 0;
    virtual void RemoveCurrentPassenger(EnginePassenger* passenger) = 0;
    virtual void AddWaitingPassenger(EnginePassenger* passenger) = 0;
    virtual void RemoveWaitingPassenger(EnginePassenger* passenger) = 0;
    virtual int32_t GetPassengerIndexInWaitingPassengers(const EnginePassenger* passenger) const = 0;
    virtual bool QueueIsAlreadyFull() const = 0;
    virtual bool WaitingPassengerShouldStop(const EnginePassenger* passenger, float remainingDistance) const = 0;
    virtual void SetAverageValues() = 0;
    virtual std::string GetFormattedSpeed() const = 0;
    virtual void Reset() = 0;
    virtual int32_t GetDensityFromWaitingTime(int64_t timeAtEntryPoint) const = 0;
    virtual int32_t GetQueueFromWaitingTime(int64_t timeAtEntryPoint) const = 0;
};

class IPAXEngineEquipment {
public:
    virtual ~IPAXEngineEquipment() = default;
    virtual float PAXSpeed(int64_t time) const = 0;
    virtual EngineEquipmentSpeed* EngineEquipmentPAXSpeed() const = 0;
    virtual int32_t TimeAtActionPoint(int64_t time) const = 0;
};

}  // namespace airport
