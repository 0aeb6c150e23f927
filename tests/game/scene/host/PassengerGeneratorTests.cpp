// The passenger generator frees each twin it made once the twin is gone for good (destroyed, out
// of the world, its scene object gone and, when departing, let go of by its flight), a frame
// later, never during a replay; the others stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/support/FixtureTerminal.h"
#include "game/scene/views/Passenger.h"
#include "game/scene/views/PassengerGenerator.h"

namespace airport {
namespace passenger_generator_tests {

// The small terminal with a generator; the game stands still, so the scene objects step nothing.
struct GeneratorTerminal : testing::FixtureTerminal {
    GeneratorTerminal() {
        generator = PassengerGenerator::CreateInScene(&Info());
        GameEngine::SetSpeed(0);
    }
    ~GeneratorTerminal() {
        LightSimulation::SimulationIsRunning().SetValue(false);
        const std::vector<EnginePassenger*> live = SimulationEngine::EnginePassengers();
        for (EnginePassenger* passenger : live) passenger->DestroyPassenger(false);
        engine::Object::DestroyImmediate(generator->gameObject());
    }
    static EnginePassenger* Make(PAXFlight& flight, int32_t index, bool departing) {
        return PassengerGenerator::CreateEnginePassenger(&flight, GameEngine::GetTime(), departing, index, engine::Vector3(0, 0, 0));
    }
    static void Frames(int count) { engine::EngineLoop::Step(count, 0.02); }
    PassengerGenerator* generator = nullptr;
};

TEST(PassengerGenerator, ATwinIsFreedAFrameAfterItLeftForGoodAndADepartingOneOnlyOnceItsFlightLetsGoOfIt) {
    GeneratorTerminal t;
    const size_t before = PassengerGenerator::LiveTwinCount();
    PAXFlight& flight = t.NewFlight("F1");
    EnginePassenger* arriving = GeneratorTerminal::Make(flight, 0, false);
    EnginePassenger* departing = GeneratorTerminal::Make(flight, 1, true);
    // Still in its aircraft's arrival flow: neither in the world nor destroyed.
    EnginePassenger* notYetOut = GeneratorTerminal::Make(flight, 2, false);
    ASSERT_TRUE(arriving && departing && notYetOut);
    ASSERT_EQ(PassengerGenerator::LiveTwinCount(), before + 3);
    SimulationEngine::AddPassenger(arriving);
    SimulationEngine::AddPassenger(departing);
    GeneratorTerminal::Frames(2);
    ASSERT_NE(t.generator->FindView(arriving), nullptr);
    ASSERT_NE(t.generator->FindView(departing), nullptr);

    arriving->DestroyPassenger(false);
    departing->DestroyPassenger(false);
    GeneratorTerminal::Frames(1);
    EXPECT_EQ(t.generator->FindView(arriving), nullptr);
    EXPECT_EQ(PassengerGenerator::LiveTwinCount(), before + 3) << "kept through the frame in which its scene object goes";
    GeneratorTerminal::Frames(1);
    EXPECT_EQ(PassengerGenerator::LiveTwinCount(), before + 2) << "the arriving twin is freed; the departing one is on its flight's list";
    ASSERT_EQ(flight.BoardingPassengers().size(), 1u);
    EXPECT_FALSE(flight.BoardingPassengers()[0]->FlightMissed()) << "the flight's scoring can still read it";

    // A replay holds twins in lists of its own: nothing is freed while it runs.
    LightSimulation::SimulationIsRunning().SetValue(true);
    flight.Reset();
    GeneratorTerminal::Frames(3);
    EXPECT_EQ(PassengerGenerator::LiveTwinCount(), before + 2);
    LightSimulation::SimulationIsRunning().SetValue(false);
    GeneratorTerminal::Frames(2);
    EXPECT_EQ(PassengerGenerator::LiveTwinCount(), before + 1) << "only the twin that never came out is left";
    EXPECT_FALSE(notYetOut->NeedsDestroy());
    EXPECT_EQ(notYetOut->UniqueId() + 1, PassengerGenerator::NextUniquePassengerId()) << "the running ids go on";

    // Twins made after others were freed (in blocks handed out again) are listed under their own addresses.
    EnginePassenger* next = GeneratorTerminal::Make(flight, 3, false);
    EnginePassenger* another = GeneratorTerminal::Make(flight, 4, true);
    ASSERT_TRUE(next && another && next != another && next != notYetOut && another != notYetOut);
    EXPECT_EQ(PassengerGenerator::LiveTwinCount(), before + 3);
    SimulationEngine::AddPassenger(next);
    GeneratorTerminal::Frames(1);
    EXPECT_NE(t.generator->FindView(next), nullptr);
}

// The scene objects follow the world's list however it changed: listed and taken out through the
// registry (in one frame too, or out and back in), changed through the list's writable accessor,
// or an object sent away by other code while its twin stays (it gets a new one).
TEST(PassengerGenerator, SceneObjectsFollowTheWorldHoweverItsListChanged) {
    GeneratorTerminal t;
    PAXFlight& flight = t.NewFlight("F1");
    std::vector<EnginePassenger*> twins;
    for (int i = 0; i < 5; ++i) twins.push_back(GeneratorTerminal::Make(flight, i, false));
    auto shown = [&t, &twins] {
        std::vector<bool> out;
        for (EnginePassenger* twin : twins) out.push_back(t.generator->FindView(twin) != nullptr);
        return out;
    };
    GeneratorTerminal::Frames(1);
    for (int i : {0, 1, 2, 3}) SimulationEngine::AddPassenger(twins[static_cast<size_t>(i)]);
    SimulationEngine::RemovePassenger(twins[3]);
    GeneratorTerminal::Frames(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));

    Passenger* kept = t.generator->FindView(twins[1]);
    SimulationEngine::RemovePassenger(twins[1]);
    SimulationEngine::AddPassenger(twins[1]);
    GeneratorTerminal::Frames(1);
    EXPECT_EQ(t.generator->FindView(twins[1]), kept) << "out and back within a frame: the same object";

    std::vector<EnginePassenger*>& list = SimulationEngine::EnginePassengers();
    list.erase(std::find(list.begin(), list.end(), twins[2]));
    list.push_back(twins[4]);
    GeneratorTerminal::Frames(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false, true}));

    t.generator->FindView(twins[0])->DestroyPassenger();
    EXPECT_EQ(t.generator->FindView(twins[0]), nullptr);
    GeneratorTerminal::Frames(1);
    EXPECT_NE(t.generator->FindView(twins[0]), nullptr) << "still in the world: shown again";
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false, true}));
    SimulationEngine::EnginePassengers().push_back(twins[2]);  // listed again, so that the fixture lets it go
}

}  // namespace passenger_generator_tests
}  // namespace airport
