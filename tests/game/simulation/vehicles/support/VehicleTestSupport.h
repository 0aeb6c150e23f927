#pragma once
// A small airport for the truck tests: the default content pack's pushback and stair trucks as the
// airport-wide levels (level 1 bought at kNow), a passenger ramp with its hook points, a parking
// spot and a passenger aircraft of the pack parked on the ramp. Frames are 0.25 s at game speed 1.
#include <memory>
#include <string>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/config/TruckLevelUpgradeInfo.h"
#include "game/data/config/VehicleInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/aircraft/support/AircraftTestSupport.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"

namespace airport::testing {

struct TruckAirport {
    static constexpr int64_t kNow = 1'750'000'000;
    static constexpr float kFrame = 0.25f;

    TruckAirport() {
        GameEngine::InitGameDate(kNow);
        GameEngine::SetSpeed(1);
        engine::EngineLoop::Step(1, kFrame);
        pushbackInfo = dynamic_cast<PushBackTruckInfo*>(airside.pack.pack->Find("pushback_truck_1"));
        stairInfo = dynamic_cast<StairTruckInfo*>(airside.pack.pack->Find("stair_truck_1"));
        pushbackLevels = MakeInfo<TruckLevelUpgradeInfo>("pushback_truck_level", {TruckLevelUpgradeLevel(pushbackInfo, 1)});
        stairLevels = MakeInfo<TruckLevelUpgradeInfo>("stair_truck_level", {TruckLevelUpgradeLevel(stairInfo, 1)});
        managerObject = engine::GameObject::Create("GlobalUpgradesManager");
        managerObject->AddComponent<GlobalUpgradesManager>()->SetLevelInfos(nullptr, nullptr, nullptr, pushbackLevels.get(),
                                                                            stairLevels.get());
        GlobalUpgradesManager::InitializeFactories();

        parking = engine::GameObject::Create("Parking");
        parking->transform()->SetPosition({0, 0, 0});
        ramp.SetPosition({100, 0, 100});
        ramp.SetServicePoints({90, 0, 100}, {110, 0, 100}, kPushbackHook, kStairHook);
        aircraft = airside.MakeProbe({100, 0, 100});
        aircraft->SetEngineRamp(&ramp);
    }

    // Frames until the truck's status leaves `driving` (at most maxFrames); -1 if it never does.
    template <class Truck>
    static int DriveUntilStops(Truck& truck, VehicleStatus driving, int maxFrames = 2000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (truck.Status().Value() != driving) return frame;
            truck.InGameSimulation();
        }
        return -1;
    }

    static constexpr engine::Vector3 kPushbackHook{100, 0, 80};
    static constexpr engine::Vector3 kStairHook{96, 0, 104};

    EngineRig rig;
    Airside airside;
    PushBackTruckInfo* pushbackInfo = nullptr;
    StairTruckInfo* stairInfo = nullptr;
    std::unique_ptr<TruckLevelUpgradeInfo> pushbackLevels;
    std::unique_ptr<TruckLevelUpgradeInfo> stairLevels;
    engine::GameObject* managerObject = nullptr;
    engine::GameObject* parking = nullptr;
    EngineRamp ramp;
    std::unique_ptr<ProbeAircraft> aircraft;
};

}  // namespace airport::testing
