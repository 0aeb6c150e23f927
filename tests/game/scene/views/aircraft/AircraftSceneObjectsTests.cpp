// The aircraft scene objects: one per listed twin, placed, stepped and turned by it, dressed in
// their airline's livery, animated, lit and made tappable by status.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "game/scene/buildables/missions/TapMissions.h"
#include "engine/ScriptableObject.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/Livery.h"
#include "game/data/config/MaterialInfo.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/hud/WorldElements.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/aircraft/Aircraft.h"
#include "game/scene/views/aircraft/AircraftAnimatorManager.h"
#include "game/scene/views/aircraft/AircraftColliders.h"
#include "game/scene/views/aircraft/AircraftGeneratorProxy.h"
#include "game/scene/views/aircraft/AircraftLightManager.h"
#include "game/scene/views/aircraft/AircraftModelTemplates.h"
#include "game/scene/views/aircraft/AircraftModelView.h"
#include "game/scene/views/aircraft/AircraftVisual.h"
#include "game/scene/views/TapToCollect.h"
#include "game/scene/views/aircraft/GeneralAviationAircraft.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/LiveAircraftTwins.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace aircraft_scene_objects_tests {

using S = AircraftStatus;

// Shared stage for the scene tests. A test makes a flight with Flight(), puts its twin in play
// with List(), and finds the scene object that was made for it with ObjectOf(). The generator must
// exist before a twin is listed, as it is the scene's side of that list.
struct AircraftScene : ::testing::Test {
    testing::CurrentPack pack;
    testing::EngineRig rig{1};
    AircraftGeneratorProxy* generator = AircraftGeneratorProxy::CreateInScene();
    // Contracts are declared before flights so that they are destroyed after them: each flight is
    // built on a raw pointer to its contract.
    std::vector<std::unique_ptr<ContractInfo>> contracts;
    std::vector<std::unique_ptr<IFlight>> flights;

    PAXFlight& Flight(const std::string& id, const std::string& model, const std::string& airline) {
        auto contract = std::make_unique<ContractInfo>("C" + id, pack.Model(model), airline, 500, 2.0, 10);
        contract->SetAirline(GameData::GetAirline(airline));
        auto flight = std::make_unique<PAXFlight>(id, "R1", contract.get(), 0, 0, 0);
        // The reference is taken before the pointer moves into the vector. It stays valid as the
        // vector grows, because only the owning pointers are moved and not the flights.
        PAXFlight& made = *flight;
        contracts.push_back(std::move(contract));
        flights.push_back(std::move(flight));
        return made;
    }
    // Listed (and owned by play), with its status set first when given.
    EngineAircraft* List(PAXFlight& flight, engine::Vector3 position = {}, S status = S::None) {
        auto* twin = static_cast<EngineAircraft*>(LiveAircraftTwins::Adopt(AircraftGenerator::CreateEngineAircraft(flight)));
        twin->SetPosition(position);
        twin->Status().SetValue(status);
        // Listing comes last because the scene object is made from the twin as it stands here: its
        // place and first status must already be set. A twin left at the default {0, 0, 0} counts
        // as not placed and its object goes to the generator's start point.
        SimulationEngine::AddAircraft(twin);
        return twin;
    }
    // Searches the host's list by twin address. The result is null when no listed object belongs
    // to the twin, so callers that may meet that case assert on it first.
    Aircraft* ObjectOf(const IEngineAircraft* twin) {
        rx::ReactiveCollection<Aircraft*>& list = rig.engine->AircraftList();
        for (int i = 0; i < list.Count(); ++i)
            if (list.Get(i)->EngineAircraft() == twin) return list.Get(i);
        return nullptr;
    }
};

TEST_F(AircraftScene, EveryListedTwinGetsOneObjectAtItsPlaceOrTheStartPointAndLosesItWhenItLeavesTheList) {
    // The start point differs from both twins' positions, so an object's place tells which of the
    // two rules was used.
    generator->_aircraftStartPosition->SetPosition({500, 0, 300});
    EngineAircraft* atOrigin = List(Flight("F1", "aircraft_model_regional_72", "airline_horizon"));
    EngineAircraft* placed = List(Flight("F2", "aircraft_model_regional_72", "airline_horizon"), {50, 0, 60});
    ASSERT_EQ(rig.engine->AircraftList().Count(), 2);
    EXPECT_EQ(ObjectOf(atOrigin)->transform()->Position(), engine::Vector3(500, 0, 300));
    EXPECT_EQ(ObjectOf(placed)->transform()->Position(), engine::Vector3(50, 0, 60));
    EXPECT_EQ(ObjectOf(placed)->gameObject()->Name(), "Aircraft F2");

    // Listed once more: nothing new is made.
    SimulationEngine::AddAircraft(placed);
    EXPECT_EQ(rig.engine->AircraftList().Count(), 2);

    // Capturing starts only now, so the exact comparison below sees the messages of the removal
    // and not those of the set-up.
    engine::LogCapture log;
    SimulationEngine::RemoveAircraft(atOrigin);
    EXPECT_EQ(log.Messages(engine::LogType::Log), (std::vector<std::string>{"Destroying aircraft F1", "Destroyed aircraft F1"}));
    // Both log lines are there before a frame has run; the list and the number of live twins are
    // read one frame later.
    engine::EngineLoop::Step(1, 0.1);
    EXPECT_EQ(rig.engine->AircraftList().Count(), 1);
    EXPECT_EQ(LiveAircraftTwins::Count(), 1u) << "the twin that left is freed";

    // An object already in the host's list when enabled is reported and not listed twice.
    Aircraft* second = ObjectOf(placed);
    second->gameObject()->SetActive(false);
    // Disabling has taken the object off the list, so this puts the entry back by hand for the
    // enable step to run into. A count of 1 afterwards means that enabling added no second entry.
    rig.engine->AircraftList().Add(second);
    log.Clear();
    second->gameObject()->SetActive(true);
    EXPECT_EQ(rig.engine->AircraftList().Count(), 1);
    // The report may arrive as an exception or as an error, and either will do. The assertion also
    // guarantees that the list chosen next has a first element, since errors are taken only when
    // there are no exceptions.
    ASSERT_FALSE(log.Messages(engine::LogType::Exception).empty() && log.Messages(engine::LogType::Error).empty());
    const std::vector<std::string> errors = log.Messages(engine::LogType::Exception).empty() ? log.Messages(engine::LogType::Error)
                                                                                             : log.Messages(engine::LogType::Exception);
    EXPECT_NE(errors.front().find("Aircraft already in list"), std::string::npos) << errors.front();
}

TEST_F(AircraftScene, ItTakesTheTwinsPositionExactlyAndTurnsAtHalfTheGameSpeedButNotDuringAReplay) {
    const engine::Quaternion east = engine::Quaternion::Euler(0, 90, 0);
    // Position and rotation are expected separately because they follow different rules: at speed
    // 0 the object still moves to its twin but does not turn, at speed 3 it does both, and during
    // a replay it does neither.
    struct Case {
        int speed;
        bool replay;
        bool moves;
        bool turns;
    };
    for (const Case c : {Case{0, false, true, false}, Case{3, false, true, true}, Case{3, true, false, false}}) {
        GameEngine::UpdateGameSpeed(c.speed);
        // The suffix keeps the ids apart, as two of the cases share speed 3: "F0", "F3" and "F3r".
        EngineAircraft* twin = List(Flight("F" + std::to_string(c.speed) + (c.replay ? "r" : ""), "aircraft_model_regional_72", "airline_horizon"),
                                    {10, 0, 10}, S::Parking);
        Aircraft* aircraft = ObjectOf(twin);
        ASSERT_NE(aircraft, nullptr);
        EXPECT_FLOAT_EQ(aircraft->FinalRotationSpeed(), c.speed * 0.5f);
        twin->SetPosition({12, 0, 14});
        twin->SetRotation(east);
        // The flag is static and is raised for this one frame only, so the next case does not
        // start inside a replay.
        LightSimulation::SimulationIsRunning().SetValue(c.replay);
        engine::EngineLoop::Step(1, 0.1);
        LightSimulation::SimulationIsRunning().SetValue(false);
        EXPECT_EQ(aircraft->transform()->Position() == engine::Vector3(12, 0, 14), c.moves) << c.speed;
        const engine::Quaternion now = aircraft->transform()->Rotation();
        // Two unit quaternions describe the same rotation when their dot product is 1 or -1, hence
        // the absolute value. Anything below 0.99999 counts as having turned.
        EXPECT_EQ(std::abs(engine::Quaternion::Dot(now, engine::Quaternion::identity())) < 0.99999f, c.turns) << c.speed;
        if (c.turns) {
            // Speed 3 gives a rotation speed of 1.5, and over a 0.1 second frame that is a
            // fraction of 0.15: the object covers 13.5 of the 90 degrees towards its twin, and
            // does not snap to it as the position does.
            const engine::Quaternion expected = engine::Quaternion::Slerp(engine::Quaternion::identity(), east, 1.5f * 0.1f);
            EXPECT_NEAR(std::abs(engine::Quaternion::Dot(now, expected)), 1.0f, 1e-5f);
        }
        SimulationEngine::RemoveAircraft(twin);
        engine::EngineLoop::Step(1, 0.1);
    }
    // The objects are gone and so are their speed registrations: telling the speed reaches none.
    EXPECT_EQ(rig.engine->AircraftList().Count(), 0);
    GameEngine::UpdateGameSpeed(2);
}

// Both flights use the same model, so the airline is the only thing that can change the look. The
// colours are compared with those of the pack's materials and not with fixed numbers, so a
// recoloured pack does not break the test.
TEST_F(AircraftScene, AnAirlinerWearsItsAirlinesLiveryOrElseTheModelsOwnLook) {
    const auto colorOf = [](const Aircraft& aircraft) {
        return aircraft.GetAircraftVisual()->_aircraftMeshRenderers.front()->GetMaterial()->GetColor(engine::Shader::PropertyToID("_Color"));
    };
    // The id must name a MaterialInfo of the pack, because the result of the cast is dereferenced
    // directly.
    const auto material = [this](const std::string& id) { return dynamic_cast<MaterialInfo*>(pack.pack->Find(id))->GetColor(); };
    Aircraft* horizon = ObjectOf(List(Flight("F1", "aircraft_model_narrowbody_180", "airline_horizon")));
    ASSERT_NE(horizon->GetAircraftVisual()->AssociatedLivery, nullptr);
    EXPECT_EQ(horizon->GetAircraftVisual()->AssociatedLivery->Id(), "livery_narrowbody_180_horizon");
    EXPECT_EQ(colorOf(*horizon), material("material_livery_horizon"));
    // Swiftjet flies no narrowbody: no livery of its own.
    Aircraft* swift = ObjectOf(List(Flight("F2", "aircraft_model_narrowbody_180", "airline_swiftjet")));
    EXPECT_EQ(swift->GetAircraftVisual()->AssociatedLivery, nullptr);
    EXPECT_EQ(colorOf(*swift), material("material_livery_default"));
}

TEST_F(AircraftScene, AStatusChangeConfiguresTheModelLogsTheDelayAndWritesTheDoor) {
    // The capture must be open before the twin is listed: its first status is applied while its
    // object is being made, and the delay is logged then.
    engine::LogCapture log;
    EngineAircraft* twin = List(Flight("F1", "aircraft_model_narrowbody_180", "airline_horizon"), {100, 0, 200}, S::Landing);
    Aircraft* aircraft = ObjectOf(twin);
    AircraftAnimatorManager* animators = aircraft->ModelView()->AnimatorManager();
    // The first status is configured, then the enable step clears its triggers; its lights stay.
    EXPECT_EQ(animators->_flapsAnimator->Triggers().front(), "Landing");
    // Triggers() keeps the history of what was fired, while PendingTriggers() holds only what is
    // still set. The engine's "Open" is therefore found in the first and gone from the second once
    // the enable step has cleared it.
    EXPECT_EQ(animators->_engineAnimator->Triggers().front(), "Open");
    EXPECT_TRUE(animators->_engineAnimator->PendingTriggers().empty());
    EXPECT_TRUE(animators->_aircraftLightManager->_landingLights->ActiveSelf());
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Aircraft Flow Delay] Aircraft Landing process started 0 seconds (= 0 minutes) late"));
    // The twin receives the door's world position, while the door's local position is the model's
    // stair truck hook point.
    EXPECT_EQ(twin->DoorPosition(), aircraft->ModelView()->Door()->Position());
    EXPECT_EQ(aircraft->ModelView()->Door()->LocalPosition(), pack.Model("aircraft_model_narrowbody_180")->StairTruckHookPoint().HookPosition());

    twin->Status().SetValue(S::Disembarking);
    // The clearing belongs to enabling, so a trigger fired by a later status change stays pending.
    EXPECT_TRUE(animators->_mainDoorAnimator->IsTriggerPending("Open"));
    EXPECT_FALSE(animators->_aircraftLightManager->_positionLights->ActiveSelf());
}

// Lights after one status from a fresh model: taxi, landing, position, anticollision, strobe.
TEST(AircraftAnimatorManager, EachStatusAppliesItsConfigurationAndKeepsTheLastOneWhereItHasNone) {
    testing::CurrentPack pack;
    using Lights = std::tuple<bool, bool, bool, bool, bool>;
    const auto lights = [](const AircraftLightManager& l) {
        return Lights{l._taxiLights->ActiveSelf(), l._landingLights->ActiveSelf(), l._positionLights->ActiveSelf(),
                      l._anticollisionLights->ActiveSelf(), l._strobeLights->ActiveSelf()};
    };
    const Lights off{false, false, false, false, false}, all{true, true, true, true, true}, taxi{true, false, true, true, false},
        parked{false, false, true, true, false};
    // These are the lights of a model that has had no earlier status. Parking is off here only for
    // that reason: it has no configuration of its own, and after TaxiwayIn the same status leaves
    // the taxi lights on, as checked further down.
    const std::vector<std::pair<S, Lights>> table = {
        {S::None, off},         {S::Approaching, off},    {S::Landing, all},          {S::LandingOnRunway, all},
        {S::TaxiwayIn, taxi},   {S::Parking, off},        {S::Disembarking, off},     {S::Boarding, off},
        {S::WaitingForPushback, parked}, {S::Pushback, parked}, {S::TaxiwayOut, taxi}, {S::TakingOffOnRunway, all},
        {S::TakingOff, all},    {S::Climbing, off},       {S::Gone, off},
    };
    const engine::Prefab& model = AircraftModelTemplates::For(*pack.Model("aircraft_model_narrowbody_180"));
    for (const auto& [status, expected] : table) {
        // Each row needs its own instance, because a status without a configuration would
        // otherwise show the lights of the row before it.
        engine::GameObject* object = engine::Instantiate(model);
        auto* animators = object->GetComponent<AircraftAnimatorManager>();
        animators->SetNewConfigurationAnimation(status);
        EXPECT_EQ(lights(*animators->_aircraftLightManager), expected) << static_cast<int>(status);
        // The status is recorded even when it brings no configuration, as with Parking.
        EXPECT_EQ(animators->CurrentStatus(), status);
        engine::Object::DestroyImmediate(object);
    }

    engine::GameObject* object = engine::Instantiate(model);
    auto* animators = object->GetComponent<AircraftAnimatorManager>();
    // Parking after taxi-in keeps the taxi-in configuration: engines running, taxi lights on.
    animators->SetNewConfigurationAnimation(S::TaxiwayIn);
    animators->SetNewConfigurationAnimation(S::Parking);
    EXPECT_EQ(lights(*animators->_aircraftLightManager), taxi);
    EXPECT_TRUE(animators->_engineAnimator->IsTriggerPending("Open"));
    EXPECT_EQ(animators->_flapsAnimator->LastTrigger(), "NormalFromLanding");
    // Taking off from the gate: the doors close, the engines run, the flaps and body take off.
    animators->SetNewConfigurationAnimation(S::Disembarking);
    animators->SetNewConfigurationAnimation(S::TakingOff);
    // Disembarking had set "Open" on this door. The exact comparison shows that "Close" replaces
    // it, so the two opposite triggers are not left pending together.
    EXPECT_EQ(animators->_mainDoorAnimator->PendingTriggers(), std::vector<std::string>{"Close"});
    EXPECT_EQ(animators->_flapsAnimator->LastTrigger(), "TakeOff");
    EXPECT_EQ(animators->_aircraftAnimator->LastTrigger(), "TakeOff");
    EXPECT_EQ(lights(*animators->_aircraftLightManager), all);
    // Clearing ends the door, engine and body triggers, with a Reset fired and cleared on each
    // controller; the flaps' own positions (Landing, TakeOff) are no door triggers and stay.
    animators->ResetAnimators();
    for (engine::Animator* a : {animators->_mainDoorAnimator, animators->_engineAnimator, animators->_aircraftAnimator}) {
        EXPECT_TRUE(a->PendingTriggers().empty());
        EXPECT_EQ(a->LastTrigger(), "Reset");
    }
    EXPECT_TRUE(animators->_flapsAnimator->IsTriggerPending("TakeOff"));
    EXPECT_FALSE(animators->_flapsAnimator->IsTriggerPending("Reset"));
    try {
        // The failure line is reached only if the call returns. The exception is caught by hand
        // because its text is checked too: it has to name the argument.
        animators->SetNewConfigurationAnimation(static_cast<S>(20));
        ADD_FAILURE() << "a status above Gone is refused";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("aircraftStatus"), std::string::npos) << e.what();
    }
}

TEST(AircraftColliders, TheSphereIsHalfTheLargestWidthOrHeightOfTheBoxes) {
    engine::GameObject* object = engine::GameObject::Create("Visual");
    auto* a = object->AddComponent<engine::BoxCollider>();
    a->SetSize({10, 4, 60});
    auto* b = object->AddComponent<engine::BoxCollider>();
    b->SetSize({8, 12, 30});
    // The widths are 10 and 8 and the heights 4 and 12, so the largest is 12 and the radius 6. The
    // lengths, 60 and 30, are left out: counting them would give 30.
    EXPECT_FLOAT_EQ(AircraftColliders::SphereRadius({a, b}), 6.0f);
    // Without boxes there is nothing to measure and the radius is 0.
    EXPECT_FLOAT_EQ(AircraftColliders::SphereRadius({}), 0.0f);
}

TEST_F(AircraftScene, CollidersAndSelectionFollowTheStatus) {
    EngineAircraft* twin = List(Flight("F1", "aircraft_model_narrowbody_180", "airline_horizon"), {}, S::Approaching);
    Aircraft* aircraft = ObjectOf(twin);
    auto* colliders = aircraft->GetComponent<AircraftColliders>();
    auto* focusable = aircraft->GetComponent<FocusableObject>();
    ASSERT_EQ(colliders->Boxes().size(), 2u);
    // This comes to 17.86, half of a largest box side of 35.72.
    EXPECT_FLOAT_EQ(colliders->Sphere()->Radius(), 0.5f * 37.6f * 0.95f);
    EXPECT_TRUE(colliders->Sphere()->IsTrigger());
    // In every row at most one kind of collider is on, and the aircraft is selectable exactly when
    // one of them is. A new row should keep to that, or the aircraft could be selectable with
    // nothing to hit.
    struct Row {
        S status;
        bool sphere, boxes, selectable;
    };
    for (const Row r : {Row{S::Approaching, false, false, false}, Row{S::Landing, true, false, true}, Row{S::Parking, true, false, true},
                        Row{S::WaitingForDisembarkation, false, true, true}, Row{S::Boarding, false, true, true},
                        Row{S::WaitingForPushback, false, true, true}, Row{S::Pushback, true, false, true},
                        Row{S::TakingOffOnRunway, true, false, true}, Row{S::Climbing, false, false, false}}) {
        twin->Status().SetValue(r.status);
        EXPECT_EQ(colliders->Sphere()->Enabled(), r.sphere) << static_cast<int>(r.status);
        EXPECT_EQ(colliders->Boxes()[0]->Enabled(), r.boxes) << static_cast<int>(r.status);
        EXPECT_EQ(focusable->IsSelectable().Value(), r.selectable) << static_cast<int>(r.status);
    }
    // Taking off while selected: the selection fades and the aircraft popup closes.
    int closed = 0;
    // The closer is installed after the table has run through its statuses, so the count covers
    // only the steps below.
    UIManager::AircraftPopupCloser() = [&closed] { ++closed; };
    // The table ended on Climbing, which is not selectable, and selecting such an object does
    // nothing. This status makes it selectable again; without it there would be no selection for
    // the take-off to end.
    twin->Status().SetValue(S::TaxiwayOut);
    ObjectFocuser::SetObjectSelected(focusable);
    twin->Status().SetValue(S::TakingOff);
    EXPECT_FALSE(colliders->Sphere()->Enabled());
    EXPECT_FALSE(colliders->Boxes()[0]->Enabled());
    EXPECT_EQ(closed, 1);
}

TEST_F(AircraftScene, AGeneralAviationAircraftLeavesOnATapDuringItsCooldownOnlyAndItsPinIsTheHudsOwn) {
    WorldElementTemplates::CreateInScene(0);
    GameInitializationStatus::TagGameAsReady();
    using Kind = UIElementsDisplayer::UiElementType;
    for (const bool cooldown : {false, true}) {
        // The flight lives for one pass of the loop only, so the twin made from it is taken out of
        // play at the end of the same pass.
        GeneralAviationFlight flight(cooldown ? "GA2" : "GA1", "", 0, pack.GaModel(), 0, 0, 0);
        auto* twin = static_cast<GeneralAviationEngineAircraft*>(LiveAircraftTwins::Adopt(AircraftGenerator::CreateEngineAircraft(flight)));
        twin->Status().SetValue(S::BeingInspected);
        SimulationEngine::AddAircraft(twin);
        auto* aircraft = dynamic_cast<GeneralAviationAircraft*>(ObjectOf(twin));
        ASSERT_NE(aircraft, nullptr);
        EXPECT_FALSE(aircraft->GetComponent<FocusableObject>()->IsSelectable().Value());
        // The pin is looked up by its source, so the aircraft is passed as the interface under
        // which the HUD knows it.
        const auto* pin = static_cast<const IGeneralAviationPinSource*>(aircraft);
        // Waiting for the tap shows the HUD's pin over it.
        if (cooldown) {
            // Being inspected is enough to start the cooldown; nothing else has been set in this
            // pass.
            EXPECT_TRUE(twin->AwaitingForPlayerTap());
            ASSERT_TRUE(twin->CooldownTimerIsRunning());
        } else {
            // This ends the cooldown but not the need for a pin: the pin is expected in both
            // passes, and only the effect of the tap differs.
            twin->ReadyToCollect.SetValue(true);
            ASSERT_FALSE(twin->CooldownTimerIsRunning());
        }
        EXPECT_NE(UIElementsDisplayer::ShownFor(Kind::GeneralAviationTapToLeave, pin), nullptr) << cooldown;
        int taps = 0;
        const rx::Disposable counting = aircraft->OnTapSubject.Subscribe([&taps](const rx::Unit&) { ++taps; });
        aircraft->Tap();
        EXPECT_EQ(taps, cooldown ? 1 : 0);
        EXPECT_EQ(twin->ParkingPaymentProcessed.Value(), cooldown) << "the tap pays the fee now";
        auto* collect = aircraft->GetComponentInChildren<TapToCollect>(true);
        ASSERT_NE(collect, nullptr);
        EXPECT_EQ(collect->Emitter() != nullptr, cooldown) << "the collect sound plays";
        // Outside the cooldown the tap left the fee unpaid, so it is paid by hand here. Both
        // passes then reach the pin check with a paid fee.
        if (!cooldown) twin->ParkingPaymentProcessed.SetValue(true);
        // The fee paid takes the pin away.
        EXPECT_EQ(UIElementsDisplayer::ShownFor(Kind::GeneralAviationTapToLeave, pin), nullptr) << cooldown;
        counting.Dispose();
        SimulationEngine::RemoveAircraft(twin);
        engine::EngineLoop::Step(1, 0.1);
    }
}


TEST_F(AircraftScene, ATapMissionHearsTheTapsOfWaitingGeneralAviationAircraftThatLandAfterItStarts) {
    WorldElementTemplates::CreateInScene(0);
    GameInitializationStatus::TagGameAsReady();
    auto definition = engine::ScriptableObject::CreateInstance<TapOnGAMissionData>();
    definition->SetVariable(10);
    TapOnGAMission mission(*definition);
    // The mission starts listening while no aircraft exists, so it has to pick up each one that is
    // listed later.
    mission.RegisterListeners();
    std::vector<GeneralAviationEngineAircraft*> twins;
    std::vector<std::unique_ptr<GeneralAviationFlight>> flights;  // the twins keep them
    for (const char* id : {"GA1", "GA2", "GA3"}) {
        flights.push_back(std::make_unique<GeneralAviationFlight>(id, "", 0, pack.GaModel(), 0, 0, 0));
        auto* twin =
            static_cast<GeneralAviationEngineAircraft*>(LiveAircraftTwins::Adopt(AircraftGenerator::CreateEngineAircraft(*flights.back())));
        twin->Status().SetValue(S::BeingInspected);
        SimulationEngine::AddAircraft(twin);
        twins.push_back(twin);
    }
    // The first two wait for the tap; the third does not.
    ASSERT_TRUE(twins[0]->AwaitingForPlayerTap());
    ASSERT_TRUE(twins[1]->AwaitingForPlayerTap());
    // The third twin is moved out of its cooldown, so its taps have no effect and must not count.
    twins[2]->ReadyToCollect.SetValue(true);
    for (GeneralAviationEngineAircraft* twin : twins) {
        auto* aircraft = dynamic_cast<GeneralAviationAircraft*>(ObjectOf(twin));
        ASSERT_NE(aircraft, nullptr);
        aircraft->Tap();
        aircraft->Tap();  // a second tap, once it has left the wait, does nothing
    }
    // Six taps are made and two count, the first on GA1 and the first on GA2. A 4 would mean that
    // repeated taps count, a 3 that the third aircraft does.
    EXPECT_FLOAT_EQ(mission.Progress().Value(), 2.0f);
    mission.UnregisterListeners();
    // The twins leave play before the flights they were made from go out of scope.
    for (GeneralAviationEngineAircraft* twin : twins) SimulationEngine::RemoveAircraft(twin);
    engine::EngineLoop::Step(1, 0.1);
}

}  // namespace aircraft_scene_objects_tests
}  // namespace airport
