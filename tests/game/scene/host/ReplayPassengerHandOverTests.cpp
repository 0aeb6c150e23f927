// The passengers an offline replay leaves: the twins it made are freed once it is done with them
// (those handed to play stay, and nothing keeps pointing at a freed one), and a flight whose
// passengers began to come before the replay's end but which lands after it gets them from the
// spawner, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "base/RuntimeRegistry.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshSurface.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PaxDensityInfo.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/data/config/support/TestPack.h"
#include "platform/device/DeviceMemory.h"
#include "rx/Clock.h"
#include "game/scene/host/StartingVehicles.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/PaxDensityManager.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/passengers/EnginePoint.h"
#include "game/simulation/airside/StartingAirside.h"
#include "game/simulation/equipment/StartingTerminal.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/scene/views/PassengerGenerator.h"
#include "game/scene/host/GameEngineScene.h"

namespace airport {
namespace replay_passenger_hand_over_tests {

constexpr int64_t kSaved = 1'748'851'200;  // 2025-06-02 08:00 UTC

// The default pack's starting airport (airside, vehicles, terminal) with the passenger maker,
// flights of the regional model on its ramp, and a replay from kSaved to a given end.
struct ReplayedAirport {
    ReplayedAirport() {
        RuntimeRegistry::ResetAll();
        rx::Clock::UseManual();
        engine::NavMesh::SetSurface(std::make_shared<engine::StraightLineNavMesh>());
        EXPECT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
        ContentPack& content = *ContentPack::Current();
        const DefaultBuildables& defaults = *content.Get<BuilderConfigInfo>()->DefaultBuildables();
        engine = GameEngineScene::Create();
        GameEngine::GetGameDate()->Init(kSaved - 3600);
        engine::GameObject::Create("GlobalUpgradesManager")->AddComponent<GlobalUpgradesManager>()->SetLevelInfosFrom(content);
        GlobalUpgradesManager::Initialize();
        GamePaxSatisfaction::CreateInScene(content.Get<PaxSatisfactionConfig>());
        PassengerGenerator::CreateInScene();
        airside = StartingAirside::Build(defaults);
        vehicles = StartingVehicles::Build(defaults);
        terminal = StartingTerminal::Build(defaults, kSaved - 3600);
        // A second passenger ramp with its desk, a copy of the first on the same spot and links.
        const StartingAirside::LinkLookup links = [this](std::string_view id) { return airside->FindLink(id); };
        StartingAirside::SetUpRamp(secondRamp, *defaults.OfKind(BuildableTemplateKind::Ramp).front(), "second_ramp", links, points);
        StartingAirside::SetUpBoardingDesk(secondDesk, *defaults.OfKind(BuildableTemplateKind::BoardingDesk).front(), "second_desk", points);
        SimulationEngine::AddNewEngineBuildable(&secondDesk);
        secondRamp.AddBoardingDesk(&secondDesk);
        SimulationEngine::AddNewEngineBuildable(&secondRamp);
        model = dynamic_cast<AircraftModel*>(content.Find("aircraft_model_regional_72"));
        contract = std::make_unique<ContractInfo>("replayed", model, "Replayed", 800, 3.0, 100, content.Get<Airline>());
    }
    ~ReplayedAirport() {
        SimulationEngine::FlightList().clear();
        SimulationEngine::RemoveEquipment(&secondDesk);
        SimulationEngine::RemoveEquipment(&secondRamp);
        terminal.reset();
        airside.reset();
        vehicles.reset();
        RuntimeRegistry::ResetAll();
        platform::DeviceMemory::SetTotalMemory(platform::DeviceMemory::kDefaultTotalMemory);
    }
    PAXFlight& Flight(int64_t landing, bool onTheSecondRamp = false) {
        flights.push_back(std::make_unique<PAXFlight>("F" + std::to_string(flights.size()),
                                                      onTheSecondRamp ? secondRamp.UID() : airside->Ramps().front()->UID(),
                                                      contract.get(), landing, 0, 0));
        SimulationEngine::FlightList().push_back(flights.back().get());
        return *flights.back();
    }
    // The replay to `now`, frame by frame to its end.
    void Replay(int64_t now) {
        GameEngine::GetGameDate()->Init(now);
        LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
        LightSimulation::RunSimulations(kSaved, now, nullptr);
        for (int frame = 0; frame < 100'000 && LightSimulation::SimulationIsRunning().Value(); ++frame)
            engine::EngineLoop::RunFrame(1.0 / 60.0);
        ASSERT_FALSE(LightSimulation::SimulationIsRunning().Value());
    }
    // The passengers of the flight arriving from its window's start up to `until`, and in all.
    int64_t DepartureFlow(const PAXFlight& flight, int64_t until) const {
        const int64_t start = flight.TheoreticalLandingStartTime() - flight.AircraftType()->GetPaxDensityInfo()->StartToArriveBeforeLandingInSec();
        return SimulationUtils::GetPassengerFlowOnDeparture(flight, start, std::min(until, flight.TheoreticalTakeOffEndTime())).N();
    }
    std::vector<const PaxDensityProgress*> Progresses(const PAXFlight& flight) const {
        std::vector<const PaxDensityProgress*> found;
        for (const auto& progress : engine->DensityManager().PaxDensityProgressList())
            if (progress->Flight == &flight) found.push_back(progress.get());
        return found;
    }
    static int64_t InWorld(const PAXFlight& flight) {
        int64_t count = 0;
        for (const EnginePassenger* p : SimulationEngine::EnginePassengers()) count += p->Flight() == &flight && p->OnDeparture().Value();
        return count;
    }

    GameEngine* engine = nullptr;
    std::unique_ptr<StartingAirside> airside;
    std::unique_ptr<StartingVehicles> vehicles;
    std::unique_ptr<StartingTerminal> terminal;
    std::vector<std::unique_ptr<EnginePoint>> points;
    EngineRamp secondRamp;
    EngineBoardingDesk secondDesk;
    AircraftModel* model = nullptr;
    std::unique_ptr<ContractInfo> contract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
};

// Every twin play may still reach: in the world, aboard an aircraft handed over, or on the
// boarding list of a flight of one.
std::unordered_set<const EnginePassenger*> ReachableTwins() {
    std::unordered_set<const EnginePassenger*> reachable;
    for (const EnginePassenger* p : SimulationEngine::EnginePassengers()) reachable.insert(p);
    for (IEngineAircraft* aircraft : SimulationEngine::EngineAircraftList()) {
        const auto* pax = dynamic_cast<const EngineAircraft*>(aircraft);
        if (!pax) continue;
        if (pax->DisembarkingPassengerFlow())
            for (const auto& element : pax->DisembarkingPassengerFlow()->Values()) reachable.insert(element->Value);
        if (pax->Flight())
            for (const EnginePassenger* p : pax->Flight()->BoardingPassengers()) reachable.insert(p);
        EXPECT_TRUE(pax->DisembarkingPassengersToSimulate.empty()) << "the replay's record of who left is dropped at the hand-over";
    }
    return reachable;
}

// One chunk and several: the twins of each chunk's journeys (which the next chunk makes again)
// and those that left (arrived at the exit, boarded, missed) are freed; play keeps only those it
// can reach. A freed twin still pointed at shows under the address sanitizer once play goes on.
TEST(ReplayPassengerHandOver, TheReplayFreesTheTwinsItIsDoneWithAndKeepsThoseHandedToPlay) {
    for (const int64_t memory : {int64_t{0}, int64_t{14}}) {
        SCOPED_TRACE(memory == 0 ? "one chunk" : "a chunk per flight");
        ReplayedAirport airport;
        if (memory != 0) platform::DeviceMemory::SetTotalMemory(memory);
        const size_t before = PassengerGenerator::LiveTwinCount();
        const int32_t firstId = PassengerGenerator::NextUniquePassengerId();
        // Flights every three hours on the one ramp: the last one is on the ground at the end.
        for (int i = 0; i < 4; ++i) airport.Flight(kSaved + 600 + i * 3 * 3600);
        const int64_t now = kSaved + 9 * 3600 + 1800;
        airport.Replay(now);
        if (memory != 0) {
            EXPECT_GT(LightSimulation::SimulationEndDates().size(), 2u);
        }

        const size_t made = static_cast<size_t>(PassengerGenerator::NextUniquePassengerId() - firstId);
        const std::unordered_set<const EnginePassenger*> reachable = ReachableTwins();
        ASSERT_GT(made, reachable.size() + 200) << "the replay made passengers that left";
        EXPECT_FALSE(SimulationEngine::EngineAircraftList().empty()) << "an aircraft is handed to play";
        EXPECT_EQ(PassengerGenerator::LiveTwinCount(), before + reachable.size()) << made << " made";
        // Each flight's departing passengers are counted once over the chunks: those in play and
        // the spawner's rest make its flow, none twice.
        for (const auto& flight : airport.flights) {
            const int64_t flow = airport.DepartureFlow(*flight, flight->TheoreticalTakeOffEndTime());
            EXPECT_LE(ReplayedAirport::InWorld(*flight), flow) << flight->FlightId();
            for (const PaxDensityProgress* progress : airport.Progresses(*flight))
                EXPECT_EQ(progress->PaxAlreadyInTerminal + static_cast<int64_t>(progress->PassengerFlow.N()), flow) << flight->FlightId();
            EXPECT_LE(airport.Progresses(*flight).size(), 1u) << flight->FlightId();
        }

        // Play goes on: the handed-over passengers walk and queue, the aircraft finish their stay.
        GameEngine::SetSpeed(1);
        for (int frame = 0; frame < 600; ++frame) {
            GameEngine::GetGameDate()->AddSeconds(10);
            engine::EngineLoop::RunFrame(1.0 / 60.0);
        }
    }
}

// A flight landing minutes after the replay's end: its passengers began to come before that end,
// so the spawner has its whole departure flow and brings those already due in play's first frame;
// the flight the replay did bring passengers of keeps its own rest of the flow. None comes twice.
TEST(ReplayPassengerHandOver, AFlightLandingJustAfterTheReplayGetsItsDepartingPassengersOnce) {
    ReplayedAirport airport;
    const int64_t now = kSaved + 6 * 3600;
    PAXFlight& onTheGround = airport.Flight(now - 60);
    PAXFlight& justAfter = airport.Flight(now + 120);
    PAXFlight& later = airport.Flight(now + 3600);
    airport.Replay(now);

    ASSERT_GT(airport.DepartureFlow(justAfter, now), 0) << "its passengers began to come before the end";
    const std::vector<const PaxDensityProgress*> handed = airport.Progresses(justAfter);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed.front()->PaxAlreadyInTerminal, 0);
    EXPECT_EQ(static_cast<int64_t>(handed.front()->PassengerFlow.N()), airport.DepartureFlow(justAfter, justAfter.TheoreticalTakeOffEndTime()));
    EXPECT_EQ(ReplayedAirport::InWorld(justAfter), 0) << "the replay made none of them";
    EXPECT_TRUE(airport.Progresses(later).empty()) << "not due yet: its own arrival action brings them";

    const std::vector<const PaxDensityProgress*> own = airport.Progresses(onTheGround);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own.front()->PaxAlreadyInTerminal + static_cast<int64_t>(own.front()->PassengerFlow.N()),
              airport.DepartureFlow(onTheGround, onTheGround.TheoreticalTakeOffEndTime()))
        << "the replay's passengers and the spawner's rest make the flow once";

    std::vector<int64_t> arrivals;
    for (const auto& element : handed.front()->PassengerFlow.Values()) arrivals.push_back(element->Time);
    engine::EngineLoop::RunFrame(1.0 / 60.0);
    const auto due = std::count_if(arrivals.begin(), arrivals.end(), [](int64_t t) { return t <= GameEngine::GetTime(); });
    EXPECT_GE(due, airport.DepartureFlow(justAfter, now));
    EXPECT_EQ(ReplayedAirport::InWorld(justAfter), due) << "those due came in the first frame";
    ASSERT_EQ(airport.Progresses(justAfter).size(), 1u);
    EXPECT_EQ(airport.Progresses(justAfter).front()->PaxAlreadyInTerminal, due);
}

// A chunk ends while a flight's passengers are still coming: the spawner holds the rest of its
// flow from that chunk until the next chunk replaces it, and brings none while the replay runs
// (the game's clock then stands at the replay's end, where all of them are due). Each passenger
// of the flight in play is one of its flow: no index twice.
TEST(ReplayPassengerHandOver, AChunkEndingWhileAFlightsPassengersComeMakesNoneOfThemTwice) {
    ReplayedAirport airport;
    platform::DeviceMemory::SetTotalMemory(14);  // a chunk per flight
    PAXFlight& first = airport.Flight(kSaved + 600);
    PAXFlight& second = airport.Flight(kSaved + 600 + 300, true);
    const int64_t now = second.TheoreticalLandingStartTime() + 1200;
    airport.Replay(now);
    ASSERT_GE(LightSimulation::SimulationEndDates().size(), 2u);
    ASSERT_LT(LightSimulation::SimulationEndDates().front(), now);
    for (const PAXFlight* flight : {&first, &second}) {
        std::set<int32_t> indices;
        for (const EnginePassenger* p : SimulationEngine::EnginePassengers())
            if (p->Flight() == flight && p->OnDeparture().Value()) {
                EXPECT_TRUE(indices.insert(p->PassengerIndex()).second) << flight->FlightId() << " passenger " << p->PassengerIndex() << " twice";
            }
        EXPECT_FALSE(indices.empty()) << flight->FlightId();
        for (const PaxDensityProgress* progress : airport.Progresses(*flight))
            EXPECT_EQ(progress->PaxAlreadyInTerminal + static_cast<int64_t>(progress->PassengerFlow.N()),
                      airport.DepartureFlow(*flight, flight->TheoreticalTakeOffEndTime()));
    }
}

}  // namespace replay_passenger_hand_over_tests
}  // namespace airport
