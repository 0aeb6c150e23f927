#pragma once
// A vehicle that loads at its service building from the building's stock (the catering and fuel
// trucks). The placed building binds the three functions to its twin's stock when it assigns the
// vehicle; until then the vehicle finds the stock empty and takes nothing.
#include <functional>

namespace airport {

class IRefillingAtServiceEngineVehicle {
public:
    virtual ~IRefillingAtServiceEngineVehicle() = default;
    // Takes an amount from the stock (a negative amount gives it back); returns what really moved.
    virtual void SetVehicleRefillFromSupplyBuildingsFunction(std::function<float(float)> function) = 0;
    virtual void SetSupplyBuildingsAreEmptyFunction(std::function<bool()> function) = 0;
    virtual void SetSupplyBuildingsValueFunction(std::function<float()> function) = 0;
};

}  // namespace airport
