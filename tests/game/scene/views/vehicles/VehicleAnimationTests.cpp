// What a ground vehicle shows by status: the bubble texts, the catering truck's door or line, the
// lines' drawing, and the pushback truck's run along the stand's pushback curve.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Transform.h"
#include "engine/Vector4.h"
#include "game/data/config/TruckLineRendererInfo.h"
#include "game/scene/views/vehicles/PushbackAnimation.h"
#include "game/scene/views/vehicles/TruckLineRenderer.h"
#include "game/scene/views/vehicles/VehicleAnimatorManager.h"
#include "game/scene/views/vehicles/VehicleBubble.h"
#include "game/scene/views/vehicles/VehicleParts.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace vehicle_animation_tests {

// Checks what vehicles show by driving their parts directly, without running the engine loop.
// VehicleParts fits a bare object with a truck's components, the animator manager is given a
// status and the served aircraft, and the tests read the resulting triggers, line points and
// pushback pose. The bubble's text and fill are static functions and need no vehicle. The pushback
// run alone depends on time, through Advance and the global game speed.
TEST(VehicleBubble, ServiceVehiclesShowTheirLoadRoundedHalfToEvenAndStandVehiclesTheirRamp) {
    struct Row {
        float load;
        std::string text;
    };
    // 12.5 and 13.5 both lie halfway and go to the even neighbour, 12 and 14; rounding half up
    // would give 13 for the first. The 8 passed in is the sprite number in the text.
    for (const Row& r : {Row{12.5f, "12 <sprite=8 tint=1>"}, Row{13.5f, "14 <sprite=8 tint=1>"}, Row{0.0f, "0 <sprite=8 tint=1>"}})
        EXPECT_EQ(VehicleBubble::LoadText(r.load, 8), r.text);
    EXPECT_FLOAT_EQ(VehicleBubble::LoadFill(12.5f, 20), 0.625f);
    // A capacity of 0 must be caught before the division, which would give infinity for a load of
    // 3.
    EXPECT_FLOAT_EQ(VehicleBubble::LoadFill(3.0f, 0), 0.0f) << "no capacity, no fill";
    EXPECT_EQ(VehicleBubble::RampText(nullptr), "Available");
}

// The order of the members matters: the contract takes its model from the pack, the flight keeps
// the contract's address and the aircraft is made from the flight. Destruction runs in reverse, so
// the aircraft goes first.
struct ServedAircraft : ::testing::Test {
    testing::CurrentPack pack;
    ContractInfo contract{"C1", pack.Model("aircraft_model_regional_72"), "Blue", 500, 2.0, 10};
    PAXFlight flight{"F1", "R1", &contract, 0, 0, 0};
    std::unique_ptr<IEngineAircraft> aircraft = AircraftGenerator::CreateEngineAircraft(flight);
    // An unchecked cast that relies on the generator making an EngineAircraft; it gives access to
    // the setters the tests use.
    EngineAircraft& Twin() { return static_cast<EngineAircraft&>(*aircraft); }
};

TEST_F(ServedAircraft, ACateringTruckOpensAtTheAircraftUnlessItsCateringPointIsTheNoDoorMarker) {
    // 15 gives the marker point and 15.001 misses it by a millimetre, so the match must be tighter
    // than that.
    for (const float z : {15.0f, 15.001f}) {
        engine::GameObject* truck = engine::GameObject::Create("Truck");
        VehicleParts::AddCateringTruckParts(*truck);
        auto* manager = truck->GetComponent<CateringTruckAnimatorManager>();
        Twin().SetCateringHookPosition({12.2f, 0.0f, z});
        // The aircraft stands away from the origin, so the marker has to be recognised whatever
        // the aircraft's own position is.
        Twin().SetPosition({30, 0, 40});
        manager->SetVehicleAnimation(VehicleStatus::ActionAtRamp, aircraft.get());
        const bool marker = z == 15.0f;
        // Door and line exclude each other: the marker shows the line and raises no Open, any
        // other point does the reverse.
        EXPECT_EQ(manager->_truckAnimator->IsTriggerPending("Open"), !marker) << z;
        EXPECT_EQ(manager->_truckLineRenderer->_lineRenderer->Enabled(), marker) << z;
        manager->SetVehicleAnimation(VehicleStatus::BackToParkingPosition, aircraft.get());
        // The whole list is compared. In the 15.001 row this shows that the pending Open is gone,
        // and in the marker row that Close is raised although the door never opened.
        EXPECT_EQ(manager->_truckAnimator->PendingTriggers(), std::vector<std::string>{"Close"});
        EXPECT_FALSE(manager->_truckLineRenderer->_lineRenderer->Enabled());
        engine::Object::DestroyImmediate(truck);
    }
    engine::GameObject* truck = engine::GameObject::Create("Truck");
    VehicleParts::AddStairTruckParts(*truck);
    // Caught by hand and not with EXPECT_THROW, because the message must also name the refused
    // argument.
    try {
        truck->GetComponent<VehicleAnimatorManager>()->SetVehicleAnimation(static_cast<VehicleStatus>(7), nullptr);
        ADD_FAILURE() << "a status above 6 is refused";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("truckStatus"), std::string::npos);
    }
}

TEST(TruckLineRenderer, ALineSwapsTheTargetsHeightAndDepthTilesByHalfItsLengthAndEndsAtItsOriginWhenOff) {
    testing::CurrentPack pack;
    engine::GameObject* truck = engine::GameObject::Create("Truck");
    VehicleParts::AddFuelTruckParts(*truck);
    auto* manager = truck->GetComponent<FuelTruckAnimatorManager>();
    TruckLineRenderer& line = *manager->_truckLineRenderer;
    ASSERT_NE(line._truckLineRendererInfo, nullptr) << "the pack's line look";
    line.ShowLineRenderer(true);
    // The target's second and third components change places, so (3, 4, 0) is drawn to (3, 0, 4).
    // Its length is 5, which gives the tiling of 2.5 below.
    line.SetLineRenderer({3, 4, 0}, false);
    EXPECT_EQ(line._lineRenderer->GetPosition(0), engine::Vector3::zero());
    EXPECT_EQ(line._lineRenderer->GetPosition(1), engine::Vector3(3, 0, 4));
    const engine::Material& material = *line._lineRenderer->GetMaterial();
    EXPECT_FLOAT_EQ(material.GetVector(engine::Shader::PropertyToID("_Tiling")).x, 2.5f);
    EXPECT_EQ(material.GetColor(engine::Shader::PropertyToID("_MainColor")), line._truckLineRendererInfo->GetColor());
    EXPECT_FLOAT_EQ(material.GetFloat("_ScrollSpeed"), line._truckLineRendererInfo->Speed());
    // The flag reverses the line: the target becomes point 0 and the origin point 1.
    line.SetLineRenderer({3, 4, 0}, true);
    EXPECT_EQ(line._lineRenderer->GetPosition(0), engine::Vector3(3, 0, 4));
    EXPECT_EQ(line._lineRenderer->GetPosition(1), engine::Vector3::zero());
    line.ShowLineRenderer(false);
    EXPECT_FALSE(line._lineRenderer->Enabled());
    EXPECT_EQ(line._lineRenderer->GetPosition(1), engine::Vector3::zero());
    // Idle: the action effect is off too.
    manager->SetVehicleAnimation(VehicleStatus::Available, nullptr);
    // Available is passed with a null aircraft, so this status must not need one.
    EXPECT_FALSE(manager->_actionObject->ActiveSelf());
}

TEST_F(ServedAircraft, APushbackTruckStaysHalfTheAircraftLessTwoBehindTheCurvePointAndRunsAtGameSpeed) {
    engine::GameObject* truck = engine::GameObject::Create("Truck");
    VehicleParts::AddPushbackTruckParts(*truck);
    auto* pushback = truck->GetComponent<PushbackAnimation>();
    // The three points lie on one line towards negative z, so the expected poses can be worked out
    // by hand.
    pushback->PushbackPath = engine::BezierCurve({0, 0, 0}, {0, 0, -50}, {0, 0, -100});
    // For a length of 40 the distance is 40 / 2 - 2 = 18. The curve starts towards negative z, so
    // the truck stands at z = 18 and faces positive z.
    pushback->StartPushBack(40.0f);
    EXPECT_EQ(pushback->Position().Value(), engine::Vector3(0, 0, 18)) << "18 back from the point, against the curve";
    EXPECT_EQ(pushback->Rotation().Value(), engine::Quaternion::LookRotation({0, 0, 1}));

    GameEngine::SetSpeed(0);
    pushback->Advance(1.0f);
    EXPECT_FLOAT_EQ(pushback->Progress(), 0.0f) << "at speed 0 it does not move";
    GameEngine::SetSpeed(2);
    pushback->Advance(1.0f);
    // One second at game speed 2 counts as two, so progress is twice the rate per second.
    EXPECT_NEAR(pushback->Progress(), 2 * PushbackAnimation::kProgressPerSecond, 1e-7f);
    EXPECT_LT(pushback->Position().Value().z, 18.0f);
    // Its manager starts it with the served aircraft's model length, and stops it when it moves on.
    auto* manager = truck->GetComponent<PushbackTruckAnimatorManager>();
    manager->SetVehicleAnimation(VehicleStatus::ActionAtRamp, aircraft.get());
    EXPECT_TRUE(pushback->InProgress());
    // Progress was above 0 before this call, so standing at the starting distance again shows that
    // the manager restarts the run. The distance now comes from the model's length and not from
    // the 40 used earlier.
    EXPECT_EQ(pushback->Position().Value(), engine::Vector3(0, 0, aircraft->AircraftModel()->Length() * 0.5f - 2.0f));
    manager->SetVehicleAnimation(VehicleStatus::BackToParkingPosition, aircraft.get());
    EXPECT_FALSE(pushback->InProgress());
    // Even very long advances must not set a stopped run going again; the loop ends early if one
    // does, and the check after it then fails.
    for (int i = 0; i < 2 && !pushback->InProgress(); ++i) pushback->Advance(1000.0f);
    EXPECT_FALSE(pushback->InProgress());
}

}  // namespace vehicle_animation_tests
}  // namespace airport
