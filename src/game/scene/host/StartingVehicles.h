#pragma once
// The vehicles a new airport starts with outside any depot: the built-in pushback truck, parked on
// the default vehicle depot's default parking spot (or at the world origin for a set without a
// depot), so that a pushback request always finds a truck. Its scene object (PushbackTruck) is
// handed to the engine's global vehicles manager as the default pushback, which marks its twin
// IsDefaultPushback, lists it and registers it as SimulationEngine::DefaultPushbackTruck (without
// an engine, this does the marking and the registration itself). The owner of this object keeps
// the truck alive.
#include <memory>

namespace airport {

namespace engine {
class GameObject;
}
class DefaultBuildables;
class EnginePushbackTruck;

class StartingVehicles {
public:
    // Builds and registers the truck at the current game time, with the pushback-truck level in
    // force then (none without a level: it then cannot drive).
    static std::unique_ptr<StartingVehicles> Build(const DefaultBuildables& defaults);
    // Unregisters the truck.
    ~StartingVehicles();
    StartingVehicles(const StartingVehicles&) = delete;
    StartingVehicles& operator=(const StartingVehicles&) = delete;

    EnginePushbackTruck* DefaultPushbackTruck() const { return pushbackTruck_.get(); }

private:
    StartingVehicles() = default;

    engine::GameObject* parkingSpot_ = nullptr;
    engine::GameObject* truckObject_ = nullptr;
    std::unique_ptr<EnginePushbackTruck> pushbackTruck_;
};

}  // namespace airport
