#pragma once
// The scene side of the engine's object, as the simulation host sees it. The components that
// place and step scene objects (the buildable manager, the global vehicles manager) live in the
// scene tier; the host finds them on its object by these interfaces when it wakes and asks them
// what only the scene knows. The scene objects in the host's collections (passengers, aircraft)
// and the popups are reached through hooks that the scene and the screens set once per program.
#include <functional>
#include <string>
#include <vector>

namespace airport {

class Aircraft;
class EnginePushbackTruck;
class EngineStairTruck;
class GameEngineBuildableManager;
class GameEngineGlobalVehiclesManager;
class Passenger;

class IGameEngineBuildables {
public:
    virtual ~IGameEngineBuildables() = default;
    virtual GameEngineBuildableManager* AsBuildableManager() = 0;
    // How many active registered buildables have the configuration id (see GameEngine).
    virtual int ActiveBuildableCount(const std::string& buildableId, bool includeClosed) const = 0;
};

class IGameEngineGlobalVehicles {
public:
    virtual ~IGameEngineGlobalVehicles() = default;
    virtual GameEngineGlobalVehiclesManager* AsGlobalVehiclesManager() = 0;
    // The twins of the usable trucks, in the manager's order (see GameEngine).
    virtual std::vector<EnginePushbackTruck*> UsablePushbackTrucks() const = 0;
    virtual std::vector<EngineStairTruck*> UsableStairTrucks() const = 0;
};

// Set once per program by the scene objects' own code (Passenger, Aircraft) and the popup
// manager; a hook left unset does nothing (no such object exists in that program).
struct GameEngineSceneHooks {
    static std::function<void(Passenger*)>& UpdatePassengerAgentSpeed();
    static std::function<void(Passenger*)>& RemovePassenger();
    static std::function<void(Aircraft*)>& RemoveAircraft();
    static std::function<void()>& CloseAllUiPopups();
};

}  // namespace airport
