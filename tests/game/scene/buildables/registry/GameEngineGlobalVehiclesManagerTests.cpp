// The airport's pushback and stair trucks: the built-in pushback truck taken over as the default
// one, and the engine's usable-truck queries over the lists.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/simulation/core/GameEngine.h"
#include "game/scene/buildables/registry/GameEngineGlobalVehiclesManager.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"
#include "game/scene/host/StartingVehicles.h"
#include "game/scene/views/vehicles/PushbackTruck.h"
#include "game/scene/views/vehicles/StairTruck.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::EngineRig;

// Builds a truck's view on its own scene object. The view gets the address of the caller's twin
// and does not own it, so the twin must live as long as the view is used. The object is placed
// before the twin is set.
template <class View, class Twin>
View* MakeTruck(const char* name, Twin& twin, Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto* view = object->AddComponent<View>();
    view->SetEngineVehicle(&twin);
    return view;
}

TEST(GlobalVehicles, TheDefaultPushbackIsMarkedPlacedListedRegisteredAndUsableWithoutAgents) {
    EngineRig rig;
    GameEngineGlobalVehiclesManager& manager = *rig.engine->GlobalVehiclesManager();
    EnginePushbackTruck builtIn, depotPushback;
    EngineStairTruck depotStairs;
    auto* truck = MakeTruck<PushbackTruck>("DefaultPushbackTruck", builtIn, Vector3(5, 0, 7));
    manager.SetDefaultPushback(truck);

    EXPECT_TRUE(builtIn.IsDefaultPushback());
    // The twin was built without a position, so (5, 0, 7) can only have come from the view's scene
    // object.
    EXPECT_EQ(builtIn.Position(), Vector3(5, 0, 7));
    ASSERT_EQ(manager.PushbackTrucks().size(), 1u);
    EXPECT_EQ(manager.PushbackTrucks()[0].Get(), truck);
    EXPECT_EQ(SimulationEngine::DefaultPushbackTruck(), &builtIn);
    // No agent is assigned, yet the truck must still turn up in the usable list below.
    EXPECT_EQ(builtIn.AssignedAgentsCount().Value(), 0);

    // The depots' trucks follow, in the order added (these need no agent).
    manager.PushbackTrucks().emplace_back(MakeTruck<PushbackTruck>("DepotPushback", depotPushback, Vector3()));
    // Trucks put straight into the lists skip SetDefaultPushback, so the simulation's default
    // truck stays the built-in one.
    manager.StairTrucks().emplace_back(MakeTruck<StairTruck>("DepotStairs", depotStairs, Vector3()));
    EXPECT_EQ(rig.engine->GetAllUsablePushbackTrucks(), (std::vector<EnginePushbackTruck*>{&builtIn, &depotPushback}));
    EXPECT_EQ(rig.engine->GetAllUsableStairTrucks(), std::vector<EngineStairTruck*>{&depotStairs});

    // Setting it again lists it once.
    manager.SetDefaultPushback(truck);
    // Two entries are the default truck and the depot's; a third would be the default one listed
    // twice.
    EXPECT_EQ(manager.PushbackTrucks().size(), 2u);
}

TEST(GlobalVehicles, ATruckWithoutItsTwinIsRefusedAndADestroyedOneIsSkipped) {
    EngineRig rig;
    GameEngineGlobalVehiclesManager& manager = *rig.engine->GlobalVehiclesManager();
    // SetEngineVehicle is never called on this view, so it has no twin to register.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<PushbackTruck>();
    manager.SetDefaultPushback(bare);
    manager.SetDefaultPushback(nullptr);
    EXPECT_TRUE(manager.PushbackTrucks().empty());
    // Neither refused call may leave a trace: no list entry and no default truck in the
    // simulation.
    EXPECT_EQ(SimulationEngine::DefaultPushbackTruck(), nullptr);

    EnginePushbackTruck twin;
    auto* truck = MakeTruck<PushbackTruck>("DefaultPushbackTruck", twin, Vector3());
    manager.SetDefaultPushback(truck);
    // The twin is still alive on the stack, so the empty query result comes from the destroyed
    // view alone.
    engine::Object::DestroyImmediate(truck->gameObject());
    EXPECT_TRUE(rig.engine->GetAllUsablePushbackTrucks().empty());
}

TEST(GlobalVehicles, TheStartingVehiclesHandTheBuiltInTruckToTheManager) {
    EngineRig rig;
    auto defaults = engine::ScriptableObject::CreateInstance<DefaultBuildables>();
    // Building the starting vehicles is enough to reach the manager of the rig's engine; the test
    // never calls SetDefaultPushback itself.
    auto vehicles = StartingVehicles::Build(*defaults);
    EnginePushbackTruck* builtIn = vehicles->DefaultPushbackTruck();
    GameEngineGlobalVehiclesManager& manager = *rig.engine->GlobalVehiclesManager();
    ASSERT_NE(manager.DefaultPushback(), nullptr);
    EXPECT_EQ(manager.DefaultPushback()->EngineVehicle(), builtIn);
    EXPECT_TRUE(builtIn->IsDefaultPushback());
    EXPECT_EQ(SimulationEngine::DefaultPushbackTruck(), builtIn);
    EXPECT_EQ(rig.engine->GetAllUsablePushbackTrucks(), std::vector<EnginePushbackTruck*>{builtIn});
    // Releasing the starting vehicles must also clear the simulation's default truck. The pointer
    // builtIn is not used after this line, because its holder is gone.
    vehicles.reset();
    EXPECT_EQ(SimulationEngine::DefaultPushbackTruck(), nullptr);
    EXPECT_TRUE(rig.engine->GetAllUsablePushbackTrucks().empty());
}

}  // namespace
}  // namespace airport
