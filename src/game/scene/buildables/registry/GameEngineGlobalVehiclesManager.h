#pragma once
// The pushback and stair trucks of the whole airport, on the engine's scene object. The vehicle
// depots append each pushback or stair truck they receive; the airport's built-in pushback truck
// (the default pushback, placed by start-up) is taken over when it is set: its twin is marked as
// the default one, placed at the truck's scene position, listed among the pushback trucks and
// registered as SimulationEngine::DefaultPushbackTruck. The engine's truck queries read the lists.
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "game/simulation/core/GameEngineSceneSide.h"

namespace airport {

class PushbackTruck;
class StairTruck;

class GameEngineGlobalVehiclesManager : public engine::MonoBehaviour, public IGameEngineGlobalVehicles {
public:
    GameEngineGlobalVehiclesManager* AsGlobalVehiclesManager() override { return this; }
    // The pushback trucks that are the default one or have their required agents; the stair
    // trucks that have theirs.
    std::vector<EnginePushbackTruck*> UsablePushbackTrucks() const override;
    std::vector<EngineStairTruck*> UsableStairTrucks() const override;
    // Takes the default pushback over (see above); a second one replaces the first in the
    // registry and in the list. A null or twinless truck is refused with an error.
    void SetDefaultPushback(PushbackTruck* defaultPushback);
    PushbackTruck* DefaultPushback() const { return _defaultPushback.Get(); }

    // In the order added; a destroyed truck reads as null.
    std::vector<engine::Ref<PushbackTruck>>& PushbackTrucks() { return pushbackTrucks_; }
    std::vector<engine::Ref<StairTruck>>& StairTrucks() { return stairTrucks_; }

protected:
    // The default pushback's registration ends with the manager.
    void OnDestroy() override;

private:
    engine::Ref<PushbackTruck> _defaultPushback;
    std::vector<engine::Ref<PushbackTruck>> pushbackTrucks_;
    std::vector<engine::Ref<StairTruck>> stairTrucks_;
};

}  // namespace airport
