#pragma once
// A service building as its vehicles hold it: where they load or unload and whether they pass a
// waiting place first. EngineServiceEquipment<T, U> implements it.
#include <memory>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace airport {

class EngineVehicleActionPoint;
class IEngineVehicle;

class IEngineServiceEquipment {
public:
    virtual ~IEngineServiceEquipment() = default;
    // A new list of the vehicles assigned to the building.
    virtual std::vector<IEngineVehicle*> GetEngineVehicles() const = 0;
    // Owned by the building, in the scene's order.
    virtual const std::vector<std::unique_ptr<EngineVehicleActionPoint>>& ActionPoints() const = 0;
    virtual bool VehiclesNeedToGoThroughWaitingPoint() const = 0;
    virtual engine::Vector3 Position() const = 0;
    virtual engine::Quaternion Rotation() const = 0;
};

}  // namespace airport
