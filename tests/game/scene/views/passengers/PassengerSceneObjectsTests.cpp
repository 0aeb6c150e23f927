// The passengers' scene objects: stepped at most 150 a frame round-robin, taken from their pool
// for a twin and given back when it leaves, never made during a replay, dressed the same way each
// time they are shown, playing the clip of their state, and leaving an effect for one in four
// missed flights; the staff figures start their working animation.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "engine/Animator.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/NavMeshAgent.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "game/data/config/AnimationTextureInfo.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/views/Passenger.h"
#include "game/scene/views/PassengerGenerator.h"
#include "game/scene/views/passengers/AirportAgentAnimator.h"
#include "game/scene/views/passengers/PassengerAnimator.h"
#include "game/scene/views/passengers/PassengerParticles.h"
#include "game/scene/views/passengers/PassengerTemplates.h"
#include "game/scene/views/passengers/PassengerVisual.h"
#include "game/scene/views/passengers/PassengersEngine.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/support/FixtureTerminal.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "game/scene/host/GameEngineScene.h"
#include "platform/crashreport/CrashReporter.h"

namespace airport {
namespace passenger_scene_objects_tests {

// Tests passenger views against their simulation twins. The first test calls the frame scheduler
// alone; the fixture tests that need a view enter a twin into the simulation, step the engine loop
// and then ask the generator for the view of that twin. Entering a twin makes no view by itself:
// that takes a step while no replay runs. Engine, game speed, replay flag and passenger list are
// reached through statics, so the fixture's constructor and destructor put them in order around
// each test. The last test needs no fixture and drives the staff animator by switching its object
// off and on.
TEST(PassengersEngine, StepsEveryoneUpTo150AndBeyondThat150AFrameRoundRobin) {
    struct Case {
        int n, start;
        // The first two and the last two indices expected in step order, left empty for the row
        // without passengers.
        std::vector<int> first, last;
        // The cursor after the call. It may equal n, as 150 does for 150 passengers, and a start
        // past n, such as 7 for 3 passengers, begins again at 0.
        int next;
    };
    // With 400 passengers and the cursor at 390, the frame takes 390 to 399 and then 0 to 139, 150
    // in all, and leaves the cursor at 140. With 151 from 150 it takes 150 and then 0 to 148, so
    // only 149 waits, and the next frame begins with it.
    for (const Case& c : {Case{0, 0, {}, {}, 0}, Case{3, 7, {0, 1}, {1, 2}, 3}, Case{150, 0, {0, 1}, {148, 149}, 150},
                          Case{151, 0, {0, 1}, {148, 149}, 150}, Case{151, 150, {150, 0}, {147, 148}, 149},
                          Case{400, 390, {390, 391}, {138, 139}, 140}}) {
        int index = c.start;
        // Schedule moves the cursor it is given by reference, so the row's start is copied into a
        // local first.
        const std::vector<int> stepped = PassengersEngine::Schedule(c.n, index);
        EXPECT_EQ(static_cast<int>(stepped.size()), std::min(c.n, 150)) << c.n;
        EXPECT_EQ(index, c.next) << c.n << " from " << c.start;
        // The checks below read two entries from either end, which an empty frame does not have;
        // the other rows step at least three.
        if (stepped.empty()) continue;
        EXPECT_EQ((std::vector<int>{stepped[0], stepped[1]}), c.first) << c.n;
        EXPECT_EQ((std::vector<int>{stepped[stepped.size() - 2], stepped.back()}), c.last) << c.n;
        EXPECT_EQ(std::set<int>(stepped.begin(), stepped.end()).size(), stepped.size()) << "each once a frame";
    }
}

// The small terminal with a generator (and its pools) and the engine object whose list the
// passengers join.
struct PassengerScene : ::testing::Test {
    // Members are built in this order, and the generator's initialiser reads the terminal, so the
    // terminal has to stay declared before it.
    testing::CurrentPack pack;
    testing::FixtureTerminal terminal;
    PassengerGenerator* generator = PassengerGenerator::CreateInScene(&terminal.Info());

    // The engine is created only when none exists, so tests in one run can share it. The speed is
    // static and is set back to 1 because a test may leave another value, as the replay test does
    // with 3.
    PassengerScene() {
        if (!GameEngine::Instance()) GameEngineScene::Create();
        GameEngine::SetSpeed(1);
    }
    static GameEngine* Engine() { return GameEngine::Instance(); }
    // The replay flag is cleared first, since the steps at the end would leave the scene objects
    // alone during a replay.
    ~PassengerScene() override {
        LightSimulation::SimulationIsRunning().SetValue(false);
        // A copy of the list, so the loop stays valid even if destroying a passenger takes it out
        // of the simulation's own list.
        const std::vector<EnginePassenger*> live = SimulationEngine::EnginePassengers();
        for (EnginePassenger* passenger : live) passenger->DestroyPassenger(false);
        // Views follow their twins on a frame, not at the call, so the loop runs before the next
        // test starts.
        engine::EngineLoop::Step(2, 0.02);
    }
    // Adds the twin to the simulation only; FindView has nothing to return for it until the engine
    // loop has stepped.
    EnginePassenger* Enter(PAXFlight& flight, int32_t index, bool departing = true) {
        EnginePassenger* twin = PassengerGenerator::CreateEnginePassenger(&flight, GameEngine::GetTime(), departing, index, {0, 0, 0});
        SimulationEngine::AddPassenger(twin);
        return twin;
    }
    // What makes up a passenger's appearance. The defaulted comparison covers all three fields, so
    // one EXPECT_EQ compares whole outfits.
    struct Look {
        bool male;
        int atlas;
        PassengerVisual::TexturePosition quarter;
        bool operator==(const Look&) const = default;
    };
    // Uses EXPECT and an early return because gtest's ASSERT macros work only in functions
    // returning void. Call it after a step, when the view exists.
    Look LookOf(const EnginePassenger* twin) {
        Passenger* view = generator->FindView(twin);
        EXPECT_NE(view, nullptr);
        if (!view || !view->Visual()) return {};
        return {view->GenderMale(), view->Visual()->AtlasIndex(), view->Visual()->Quarter()};
    }
};

// Follows one object through its cycle: made on a step, dressed, selected, released when its twin
// is removed, and handed to a later twin.
TEST_F(PassengerScene, APassengerComesFromItsPoolGoesBackWhenItsTwinLeavesAndLooksTheSameEachTimeItIsShown) {
    PAXFlight& flight = terminal.NewFlight("F1");
    EnginePassenger* twin = Enter(flight, 4);
    engine::EngineLoop::Step(1, 0.02);
    Passenger* view = generator->FindView(twin);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Visual(), nullptr) << "it wears a model";
    const Look first = LookOf(twin);
    EXPECT_GE(first.atlas, 0);
    EXPECT_EQ(Engine()->Passengers().Count(), 1);
    // Its tap sphere on the passengers' layer; a departing passenger can be selected.
    ASSERT_NE(view->GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_EQ(view->gameObject()->Layer(), PassengerTemplates::kPassengerLayer);
    EXPECT_TRUE(view->Selectable()->IsSelectable().Value());
    // The selectable flag is checked with no step in between, so it must react to the twin's
    // property at once. The property is then put back so the view can be selected further down.
    twin->PassedBoardingDesk().SetValue(true);
    EXPECT_FALSE(view->Selectable()->IsSelectable().Value()) << "past its boarding desk";
    twin->PassedBoardingDesk().SetValue(false);
    // The window draws it in its outfit's colour.
    const engine::Renderer* renderer = view->Visual()->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->PropertyBlock().GetColor(engine::Shader::PropertyToID("_Color")), PassengerVisual::OutfitColor(first.atlas, first.quarter));

    // Another passenger of the same flight and index looks the same.
    PAXFlight& again = terminal.NewFlight("F1");
    // A separate flight object with the same id and the same index 4. Equal looks show that the
    // outfit comes from these values and not from the object's address or a fresh random draw.
    EnginePassenger* twinAgain = Enter(again, 4);
    EnginePassenger* other = Enter(again, 5);
    // Selected before the twin is removed, so that the null selection checked afterwards proves
    // the release cleared it.
    ObjectFocuser::SetObjectSelected(view->Selectable());
    engine::EngineLoop::Step(1, 0.02);
    EXPECT_EQ(LookOf(twinAgain), first);
    (void)other;

    // Its twin leaves: the selection goes, the object and model go back to their pools, inactive,
    // and the next twin takes that same object.
    engine::GameObject* object = view->gameObject();
    SimulationEngine::RemovePassenger(twin);
    engine::EngineLoop::Step(1, 0.02);
    EXPECT_EQ(generator->FindView(twin), nullptr);
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), nullptr);
    // Alive but inactive is what tells a pooled object from a destroyed one.
    EXPECT_TRUE(engine::IsAlive(object));
    EXPECT_FALSE(object->ActiveSelf());
    // The twins with index 4 and 5 of the second flight remain.
    EXPECT_EQ(Engine()->Passengers().Count(), 2);
    EnginePassenger* next = Enter(flight, 9);
    engine::EngineLoop::Step(1, 0.02);
    ASSERT_NE(generator->FindView(next), nullptr);
    // The same pointer as before shows reuse; a newly built object would differ.
    EXPECT_EQ(generator->FindView(next)->gameObject(), object);
}

TEST_F(PassengerScene, NoSceneObjectIsMadeOrSteppedDuringAReplayAndTheAgentFollowsTheGameSpeed) {
    PAXFlight& flight = terminal.NewFlight("F1");
    // Set before the twin enters, so the three frames below pass with a twin waiting and no view
    // made for it.
    LightSimulation::SimulationIsRunning().SetValue(true);
    EnginePassenger* twin = Enter(flight, 0);
    engine::EngineLoop::Step(3, 0.02);
    EXPECT_EQ(generator->FindView(twin), nullptr) << "no scene shows during a replay";
    EXPECT_EQ(Engine()->Passengers().Count(), 0);
    LightSimulation::SimulationIsRunning().SetValue(false);
    // One step after the replay is enough: the waiting twin gets its view without being added
    // again.
    engine::EngineLoop::Step(1, 0.02);
    Passenger* view = generator->FindView(twin);
    ASSERT_NE(view, nullptr);
    // Speed grows with the game speed and acceleration with its square: at 3 they are 3 and 9
    // times the twin's, at 0 both are 0. The distance needed to reach full speed, v * v / (2 * a),
    // thus stays the same at any running speed.
    for (const int speed : {0, 3}) {
        GameEngine::SetSpeed(speed);
        view->UpdateAgentSpeed();
        EXPECT_FLOAT_EQ(view->Agent()->Speed(), twin->Speed() * static_cast<float>(speed)) << speed;
        EXPECT_FLOAT_EQ(view->Agent()->Acceleration(), twin->Acceleration() * static_cast<float>(speed * speed)) << speed;
    }
}

TEST_F(PassengerScene, TheClipFollowsTheStateIdleWhilePendingAndTheSeatsClipOrSit) {
    PAXFlight& flight = terminal.NewFlight("F1");
    EnginePassenger* twin = Enter(flight, 0);
    engine::EngineLoop::Step(1, 0.02);
    PassengerAnimator* animator = generator->FindView(twin)->Animator();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->_animationTextureInfo, nullptr) << "the pack's clips";
    const engine::Renderer& renderer = *animator->_passengerMeshRenderer;
    // Reads the start and duration from the property block at each call, so it gives what the
    // renderer would be drawn with at that moment.
    auto shown = [&renderer] {
        return std::make_pair(renderer.PropertyBlock().GetFloat(engine::Shader::PropertyToID(PassengerAnimator::AnimationStart)),
                              renderer.PropertyBlock().GetFloat(engine::Shader::PropertyToID(PassengerAnimator::AnimationDuration)));
    };
    auto clip = [animator](const char* name) {
        const AnimationTextureClipInfo* c = animator->_animationTextureInfo->Find(name);
        return std::make_pair(c->StartFrame(), c->ClipLength());
    };
    twin->SetPassengerState(PassengerState::Walking);
    // The second argument says the path is still pending, and it outranks the twin's Walking
    // state. The next call changes only that argument, and the walking clip appears.
    animator->UpdateAnimation(*twin, true);
    EXPECT_EQ(animator->CurrentState(), PassengerState::Idle) << "the path is pending";
    animator->UpdateAnimation(*twin, false);
    EXPECT_EQ(shown(), clip("Walking"));
    // Seated where the seat names no clip: its state's.
    twin->SetPassengerState(PassengerState::Sit);
    animator->UpdateAnimation(*twin, false);
    EXPECT_EQ(shown(), clip("Sit"));
    // A state of no clip keeps the clip shown.
    const auto sit = clip("Sit");
    // The sit frames are read beforehand because clip() looks them up through this pointer.
    // Without the table no clip can be found for Action, so the values already in the property
    // block must stay.
    animator->_animationTextureInfo = nullptr;
    twin->SetPassengerState(PassengerState::Action);
    animator->UpdateAnimation(*twin, false);
    EXPECT_EQ(shown(), sit);
    animator->SetAnimationSpeed(1.25f);
    EXPECT_FLOAT_EQ(renderer.PropertyBlock().GetFloat(engine::Shader::PropertyToID(PassengerAnimator::PassengerSpeed)), 1.25f);
}

TEST_F(PassengerScene, AboutOneInFourWhoMissedTheirFlightLeaveAnEffectAndNoneWhoBoarded) {
    engine::GameObject* object = engine::Instantiate(PassengerTemplates::Passenger(), nullptr, false);
    auto* particles = object->GetComponent<PassengerParticles>();
    // A fixed seed makes the count repeatable. For 2000 draws at one in four the mean is 500 and
    // the standard deviation about 19, so the margin of 60 is roughly three deviations.
    engine::Random::InitState(7);
    int missed = 0, boarded = 0;
    for (int i = 0; i < 2000; ++i) {
        missed += particles->SpawnIfNeeded(true) ? 1 : 0;
        boarded += particles->SpawnIfNeeded(false) ? 1 : 0;
    }
    EXPECT_NEAR(missed, 500, 60);
    EXPECT_EQ(boarded, 0);
    // Each effect outlives the passenger and goes once it has played.
    EXPECT_EQ(PassengerParticles::LiveEffects(), missed);
    // 100 steps of 0.05 are 5 seconds, which must be longer than an effect plays.
    engine::EngineLoop::Step(100, 0.05);
    EXPECT_EQ(PassengerParticles::LiveEffects(), 0);
}

TEST(AirportAgentAnimator, EachEnableStartsTheActionsAnimationAndAnUnknownActionIsReported) {
    struct Case {
        AirportAgentAction action;
        // Null marks the action outside the handled ones, for which a crash report is expected in
        // place of a trigger.
        const char* trigger;
    };
    for (const Case c : {Case{AirportAgentAction::WorkingOnComputer, "Typing"}, Case{AirportAgentAction::SecurityControl, "Security"},
                         Case{static_cast<AirportAgentAction>(7), nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        // The report list is shared by the whole process, so only its growth from here is
        // compared.
        const size_t reports = platform::CrashReporter::Reports().size();
        engine::GameObject* agent = engine::GameObject::Create("Agent");
        auto* animator = agent->AddComponent<engine::Animator>();
        agent->AddComponent<AirportAgentAnimator>(animator, c.action);
        // Adding the component to an active object already enables it once. Switching the object
        // off and on enables it again, hence two triggers, or two reports, for each row.
        agent->SetActive(false);
        agent->SetActive(true);
        if (c.trigger) {
            EXPECT_EQ(animator->Triggers(), (std::vector<std::string>{c.trigger, c.trigger})) << "once an enable";
            EXPECT_EQ(platform::CrashReporter::Reports().size(), reports);
        } else {
            EXPECT_TRUE(animator->Triggers().empty());
            EXPECT_EQ(platform::CrashReporter::Reports().size(), reports + 2);
        }
        engine::Object::DestroyImmediate(agent);
    }
}

}  // namespace passenger_scene_objects_tests
}  // namespace airport
